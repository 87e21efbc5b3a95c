<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI-modellen kunde inte läsas in. Kontrollera avsnittet AI-modeller i Inställningar.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Den här transkriptionen är för lång för AI-chatten på den här datorn. Prova en mer specifik fråga.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI:n kunde inte svara den här gången. Försök igen.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Appen stoppades oväntat under &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Föreläsning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eget</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Återställd inspelning</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Det går inte att ansluta till ljudsystemet. Kontrollera att PulseAudio eller PipeWire körs.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Ingen mikrofon hittades.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Ingen ljudutgångsenhet hittades.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonen kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Datorns ljudutgång kunde inte spelas in.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Mappen för inspelningar kunde inte skapas.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Inspelningsfilen kunde inte skapas.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Ljudenheterna kunde inte startas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chatt</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Biblioteket hittades inte</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid hittar inte ditt bibliotek i %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Om det finns på en extern enhet ansluter du enheten och klickar på ”Försök igen”. Om enheten nu har ett annat namn eller en annan bokstav väljer du mappen där biblioteket finns nu.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Välj mapp...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Skapa ett nytt bibliotek</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Välj mappen för ditt bibliotek</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Inget bibliotek här</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>Det finns inget Morvid-bibliotek i %1. Vill du skapa ett nytt, tomt bibliotek där?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Vill du skapa ett nytt, tomt bibliotek i %1?

Ditt befintliga bibliotek tas inte bort. Om du vill använda det igen senare väljer du dess mapp i Inställningar.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Flyttar biblioteket</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Flyttar ditt bibliotek till %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteket har flyttats</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Ditt bibliotek finns nu i %1, men %2 fil(er) kunde inte tas bort från %3. Du kan ta bort dem själv.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Det finns redan ett Morvid-bibliotek i %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Vill du öppna det biblioteket i stället? Ditt nuvarande bibliotek stannar i %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Öppna det biblioteket</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Behåll det nuvarande biblioteket</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 ligger i bibliotekets egen mapp. Ditt bibliotek stannar i %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme i %1: biblioteket behöver %2. Ditt bibliotek stannar i %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Flytten avbröts. Ditt bibliotek stannar i %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Ditt bibliotek kunde inte flyttas till %1. Det stannar i %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Krypteringsnyckeln hittades inte</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Databasens krypteringsnyckel kunde inte läsas från din nyckelring.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Fortsätt utan kryptering</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Dekrypteringen misslyckades</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Databasen kunde inte dekrypteras. Krypteringen förblir aktiverad.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fel vid initiering av databasen</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Databasen kunde inte initieras.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Databasmappen kan vara skrivskyddad eller otillgänglig.

Aktuell sökväg: %1

Vill du välja en annan lagringsplats?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Välj lagringsmapp</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klicka på ”Försök igen” om du stängde systemets nyckelringsfråga av misstag. ”Fortsätt utan kryptering” öppnar ditt bibliotek okrypterat och stänger av krypteringen i Inställningar.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klicka på ”Försök igen” om du stängde systemets nyckelringsfråga av misstag, eller på ”Avsluta” för att avsluta.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Din databas är krypterad och kan inte öppnas utan nyckeln.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Åtkomsten till nyckelringen kan ha återkallats eller nyckeln tagits bort.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Biblioteket kan inte öppnas</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Filen i din biblioteksmapp tillhör ett annat program.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Biblioteksfilen är skadad eller är inte ett Morvid-bibliotek.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid har inte ändrat den.

Fil: %1

Vill du välja en annan lagringsplats?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Visningsnamn</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Sökväg till visningsikon</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Visningsversion</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installationsplats</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Avinstallationskommando</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Info-URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Hjälplänk</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Supporttelefon</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programsökväg</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Enhets-ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>STANDARDENHET</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Fel vid anslutning till ljudservern</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Fel vid hämtning av standardenheten för ljudingång</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Fel vid hämtning av standardenheten för ljudutgång</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Talarmodellen hittades inte: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Det gick inte att konvertera %1 för talaridentifiering</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Inga ljudsampel i %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Inspelningen är för lång för att identifiera talarna med det tillgängliga minnet.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Talarmodellerna kunde inte initieras</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Talaruppdelningen misslyckades</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Ljudfilen för den här inspelningen hittades inte.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Jag</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andra</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Talare %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Osäker omdirigering</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>För många omdirigeringar</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Inte tillräckligt med ledigt diskutrymme: %1 MB behövs, %2 MB är ledigt.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedladdningen misslyckades: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>adressen är inte en säker https-adress</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Det går inte att skriva den tillfälliga filen: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Modellfilen kunde inte sparas. Kontrollera att disken har tillräckligt med ledigt utrymme.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Nedladdningen misslyckades: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Den nedladdade filen klarade inte integritetskontrollen</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Snabbast. Fungerar bra på alla datorer.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Mer exakt. Märkbart långsammare utan GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Mest exakt, och snabbare än Medium på en GPU.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>AI-modell för sammanfattningar (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Talarsegmentering</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modell för att upptäcka talarbyten (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Talarröster</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modell för talarnas röstavtryck (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Talarröster i samtal</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Röstmodell för den andra parten i ett samtal (40 MB)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Identifiera automatiskt</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Sammanfattningen är klar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkriptionen är klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klicka för att öppna inspelningen.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 finns tillgänglig. Du har version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Öppna versionssidan</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Ingen uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 är den senaste versionen.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Uppdateringsinformationen kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talarna kunde inte sparas i biblioteket.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alla inspelningar</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mapp</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Ny mapp...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Byt namn på ”%1”...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Radera ”%1”...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkriberad</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Sammanfattad</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transkribera…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transkribera igen…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Flytta till mapp</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transkriberad</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Sammanfattad</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Inspelningen pausad</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Inspelningen sparas…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Redo att spela in</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Inget ljud från mikrofonen.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Kontrollera mikrofoninställningarna</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Spela in från app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofoninspelning</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppa</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>återuppta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transkriberar… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Förbereder ljudet…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Inspelningen hittades inte</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Den här inspelningen finns inte längre i ditt bibliotek.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 har inte laddats ned än. Cirka %2 MB hämtas innan transkriberingen börjar.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Talarna identifieras igen. Namn du har gett dem behålls där rösterna stämmer överens.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Filen kunde inte skrivas. Välj en annan mapp eller ett annat filnamn och försök igen.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Det gick inte att byta namn</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Den nya titeln kunde inte sparas. Inspelningen behåller sin tidigare titel.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Lägg till i mapp</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exporterar…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exportera till TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Ta med AI-chatt (%n vald)</numerusform>
            <numerusform>Ta med AI-chatt (%n valda)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Ta med AI-chatt</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF (.pdf)</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word (.docx)</translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation>Oformaterad text (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chatt</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Dölj sammanfattning och chatt</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Visa sammanfattning och chatt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Byt namn på talare</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Talarens namn</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Kör transkriberingen igen?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Kör igen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Inspelningen transkriberas igen med %1, och en ny sammanfattning skrivs utifrån resultatet. Den nuvarande transkriptionen behålls och går att läsa under Tidigare transkriptioner, så att du kan jämföra de två modellerna.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Inspelningen transkriberas igen med %1. Den nuvarande transkriptionen behålls och går att läsa under Tidigare transkriptioner, så att du kan jämföra de två modellerna.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Ersätta din redigerade transkription?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Du har redigerat den här transkriptionen för hand. En ny körning med %1 ersätter det som visas med en ny transkription. Din redigerade version tas inte bort. Den behålls tillsammans med modellen som skapade den under Tidigare transkriptioner, men den är inte längre den version som visas eller exporteras.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Spara som Word-dokument</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-dokument (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Spara som oformaterad text</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Spara som Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Ett GPU-alternativ stoppades efter att appen stängdes oväntat när det användes. Du kan prova igen i Inställningar.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Ingen sammanfattning skrivs. Du kan skapa en efteråt.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatiskt (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – stoppad efter en krasch</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkribera igen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribera</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tal-till-text-modell</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB att ladda ned</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Bearbetningsenhet</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talat språk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1 %  ·  %2 av %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Det gick inte att ladda ned %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Laddar ned %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Väntar på att %1 ska laddas ned klart. Därefter kommer %2, och sedan börjar transkriberingen.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transkriberingen börjar automatiskt när modellen är klar. Du kan dölja det här fönstret och fortsätta använda appen under tiden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Avbryt nedladdning</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Tidigare transkriptioner</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Sparade när inspelningen kördes igen med en annan modell, så att du kan jämföra dem.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (med dina ändringar)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
