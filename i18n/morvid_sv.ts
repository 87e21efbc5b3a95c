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
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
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
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU:n används inte eftersom appen stängdes oväntat medan den användes. CPU:n används i stället.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) används inte eftersom appen stängdes oväntat medan den användes. De andra alternativen fungerar fortfarande.</translation>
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
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Det gick inte att nå servern. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Uppdateringar finns – se modellerna ovan.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Dina modeller är uppdaterade.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Ingen uppdateringsinformation finns just nu.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Integritet</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Anslut aldrig till internet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Så länge detta är på ansluter Morvid aldrig på eget initiativ: inga uppdateringskontroller, ingen användningsstatistik, inga kraschrapporter och inga aviseringar. Modeller laddas bara ned när du klickar för att ladda ned dem, från den öppna modellhubben.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-modeller</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tal till text-modell</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Större modeller transkriberar mer exakt men tar längre tid och kräver mer minne.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (äldre)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Sammanfattningsmodell</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modell för talarsegmentering</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Röstmodell för talare</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Röstmodell för talare i samtal</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Inte installerad</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Uppdatering finns: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Uppdaterar…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Bearbetningsenhet</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Var transkribering och sammanfattningar körs. En ändring gäller från nästa inspelning.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Var transkriberingen körs. Sammanfattningar och chatt använder alltid CPU:n på den här enheten.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellista</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Sök på servern efter nyare versioner av AI-modellerna.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Kontrollerar...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Uppdatera modellistan</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transkribera nya inspelningar automatiskt</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Starta transkriberingen så snart en inspelning sparas eller en fil läggs till. Stäng av för att först välja modell och bearbetningsenhet för varje inspelning.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talat språk</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Identifieras från talet som standard. Välj ett språk om dina inspelningar alltid är på det språket eller om identifieringen valde fel.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Egen ordlista</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Namn, produkttermer och förkortningar som transkriberingen ska stava på ditt sätt, åtskilda med kommatecken eller ett per rad. Gäller nya transkriberingar och omtranskriberingar.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>t.ex. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Skriv en sammanfattning automatiskt</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Skriv en sammanfattning efter varje transkribering. Stäng av för att bara få transkriptionen; du kan skapa en sammanfattning senare, till exempel efter att ha redigerat transkriptionen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standardtyp för sammanfattning</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hur nya sammanfattningar skrivs. Varje inspelning kan sammanfattas igen med en annan typ från dess sammanfattningspanel.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Egna instruktioner</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Berätta för modellen vilken sorts anteckningar den ska skriva, till exempel: &quot;Lista varje kundönskemål och vem som framförde det.&quot; Sammanfattningen skrivs på inspelningens språk.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Beskriv anteckningarna du vill ha...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Namnge inspelningar automatiskt</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Ersätt titlar som &quot;Recording - 2026-10-02 14:30&quot; med en kort titel baserad på sammanfattningen. Titlar du själv har skrivit ändras aldrig.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Appens språk</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Välj visningsspråk för appen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Exportera loggar och kraschposter till en mapp som du kan skicka till supporten. Inspelningar, transkriptioner och sammanfattningar tas aldrig med.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportera diagnostik</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Skicka kraschrapporter automatiskt</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Av så länge offlineläget är på.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Om appen stoppas oväntat skickas en kort rapport vid nästa start: vad appen gjorde, typen av krasch och stackspårningen. Aldrig inspelningar, transkriptioner, sammanfattningar eller chatt.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Skicka anonym användningsstatistik</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hjälp oss se var folk kör fast: vilka skärmar och knappar du använder, din appversion, ditt system och språk samt datorns minne, processor och grafikkortsklass. Skickas med ett slumpmässigt enhets-ID, aldrig med inspelningar, transkriptioner, sammanfattningar eller chatt.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identifiera enskilda talare automatiskt</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Dela upp de andra deltagarna i Talare 1, 2, … medan varje inspelning transkriberas. Körs på den här datorn; stäng av för att spara CPU-tid vid långa inspelningar.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkription och sammanfattning klara</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>När en inspelning har bearbetats klart medan du är i en annan app. Klicka för att öppna den.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Appnyheter</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Viktiga nyheter om Morvid, till exempel nya versioner och nya AI-modeller för den här datorn.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nyheter och erbjudanden</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Enstaka nyheter om Morvids produkter. Förblir av om du inte slår på det.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Filsökvägar</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Mapp för inspelningar</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Där ljudfiler sparas</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Ditt bibliotek flyttas till %1 när Morvid startar igen.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Du kan starta om när den pågående inspelningen eller transkriberingen är klar.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Avbryt flytt</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Indataenhet för inspelning</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Fullständig databaskryptering</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Krypterar din inspelningsdatabas med AES-256. En unik nyckel skapas och förvaras säkert i systemets nyckelring. Systemet kan be om åtkomst till nyckelringen – det är väntat. Ändringar gäller efter att Morvid har startats om.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Starta om Morvid för att tillämpa ändringen av krypteringen.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Välj mapp för inspelningar</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Flytta biblioteket</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid flyttar dina inspelningar, transkriptioner och sammanfattningar till %1 när appen startar igen och tar sedan bort dem från den nuvarande mappen.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Uppdatering installerad</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Ta bort den tidigare modellen? Det frigör cirka %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
</context>
</TS>
