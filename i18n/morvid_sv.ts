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
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Packar upp...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>”%1” är inte en Whisper-modell. Välj en whisper.cpp-modellfil (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>”%1” är inte en talarmodell. Välj en ONNX-modellfil (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>”%1” är inte en språkmodell. Välj en GGUF-modellfil (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Förbered lokal AI</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid behöver lokala modeller för att transkribera och sammanfatta på den här datorn. Installationen görs en gång, och dina inspelningar stannar lokalt.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fel: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>eller välj lokal fil</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Totalt förlopp</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Vissa modeller kunde inte laddas ned. Inspelningar väntar och transkriberas när modellerna finns. Försök igen, eller välj en fil du redan har.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Alla nedladdningar klara – Morvid är redo!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Starta installation</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Välj Whisper-modellfil</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Välj talarmodellfil</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Välj Llama/Qwen-modellfil</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-modeller (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Talarmodeller (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-modeller (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Snabbare</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Mer exakt</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Allt körs på den här datorn</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Spela in eller släpp en fil</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>En transkription med talare, och en sammanfattning</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Fråga, sök, exportera</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar görs och sparas här.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar görs och sparas här. AI-modellerna laddas ned nu; du kan spela in under tiden.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar görs och sparas här. AI-modellerna laddas ned när du startar installationen.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. The first time, your computer asks for microphone access, and for screen recording when you record a call.</source>
        <translation>Spela in mikrofonen, eller ett samtal med ”Spela in från app”. Ljud- och videofiler kan dras in i fönstret. Första gången ber datorn om åtkomst till mikrofonen, och till skärminspelning när du spelar in ett samtal.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid skiljer talarna åt, och du kan namnge dem. En sammanfattning är valfri: möte, intervju, föreläsning eller röstmemo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Ställ frågor om alla dina inspelningar, sök i transkriptioner och exportera till Word eller PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid gör nytta redan efter en inspelning</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Steg %1 av %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (rekommenderas för den här datorn)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installerad</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI-modellerna är klara</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Laddar ned AI-modeller, %1 %</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
</context>
</TS>
