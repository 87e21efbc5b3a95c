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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Ditt bibliotek finns nu i %1, men %n fil kunde inte tas bort från %2. Du kan ta bort den själv.</numerusform>
            <numerusform>Ditt bibliotek finns nu i %1, men %n filer kunde inte tas bort från %2. Du kan ta bort dem själv.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Databasens krypteringsnyckel kunde inte läsas från skrivbordets Secret Service (till exempel GNOME Keyring eller KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klicka på ”Försök igen” om du stängde nyckelringens upplåsningsfråga av misstag. ”Fortsätt utan kryptering” öppnar ditt bibliotek okrypterat och stänger av krypteringen i Inställningar.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klicka på ”Försök igen” om du stängde nyckelringens upplåsningsfråga av misstag, eller på ”Avsluta” för att avsluta.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Din databas är krypterad och kan inte öppnas utan nyckeln.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Secret Service kanske inte körs, eller så förblev nyckelringen låst.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid kan inte starta</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid kan inte använda sin datamapp %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid har ett lås där så att programmet aldrig körs två gånger på ditt bibliotek. Kontrollera att mappen finns och att du får skriva i den, och starta sedan Morvid igen.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid körs redan</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid körs redan men svarar inte.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Vänta en stund och öppna Morvid igen. Om det fortfarande inte visas avslutar du den andra Morvid-processen och startar Morvid igen.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Biblioteket är redan öppet</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Ditt bibliotek i %1 är redan öppet i en annan Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Ett bibliotek kan bara vara öppet i en Morvid i taget, så att inga ändringar går förlorade. Avsluta den andra Morvid (den kanske körs på en annan dator som använder den här mappen, eller som en annan installation av Morvid på den här), och starta sedan Morvid igen.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Biblioteket kan inte låsas</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid kan inte låsa ditt bibliotek i %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid låser sitt bibliotek så att inget annat Morvid kan öppna det samtidigt och inga ändringar går förlorade. Enheten eller nätverksresursen för den här mappen kanske inte stöder lås, eller så står en mapp eller länk med namnet &quot;.morvid.lock&quot; i vägen. Ta bort den, eller se till att lås aktiveras på resursen, och starta sedan Morvid igen.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talarna kunde inte sparas i biblioteket.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Modellfilen är skadad och kan inte läsas in. Ladda ned den igen, eller välj en annan fil.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Den valda filen finns inte. Anslut enheten den ligger på, eller välj en annan fil: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen är en modell för talarröster, inte en segmenteringsmodell. Välj en annan fil, eller ladda ned modellen med ”Starta installation”.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen är en segmenteringsmodell, inte en modell för talarröster. Välj en annan fil, eller ladda ned modellen med ”Starta installation”.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen är inte en talarmodell som Morvid kan använda. Välj en annan fil, eller ladda ned modellen med ”Starta installation”.</translation>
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
        <translation>Ta bort ”%1”...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Utskriven</translation>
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
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Utskriven</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Frågor och svar, oftast två personer</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Föreläsning</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Ett föredrag eller en lektion, mest en talare</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Dina egna anteckningar, en talare</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Flera personer som diskuterar</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Något annat</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Använder din standardtyp av sammanfattning</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Vad är den här %n inspelningen?</numerusform>
            <numerusform>Vad är de här %n inspelningarna?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Vad är det här för inspelning?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Det här avgör vilken sorts sammanfattning och hur många talare Morvid letar efter. Du kan ändra båda senare.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talare</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mapp</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Välj ljudfiler att lägga till</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Ljud- och videofiler (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>De här filerna kan inte importeras</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Den här filen kan inte importeras</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>De här filerna kan inte importeras. Format som stöds: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Släpp ljud- eller videofiler här för att transkribera dem</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importera de andra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…och %1 till</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>den har inget ljudspår</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>ljudet är i ett format som Morvid inte kan avkoda (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>filen finns inte längre</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>det är inte en ljud- eller videofil som Morvid kan läsa, eller så är den skadad</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Filer kopierade</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Det gick inte att kopiera %n fil</numerusform>
            <numerusform>Det gick inte att kopiera %n filer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importerar…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transkriptioner fungerar redan. AI-nedladdningen slutförs (%1 %); sammanfattningar läggs till när den är klar.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Talmodellen laddas ned (%1 %). Du kan spela in nu; transkriptionen startar automatiskt.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI-modellerna är inte installerade än. Du kan spela in nu, men transkriptionen startar först när de är det.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Nedladdningen av AI-modellen avbröts. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Slutför installationen</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Försöker igen om en stund; du kan spela in nu.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Talmodellen kunde inte laddas ned (%1). De andra modellerna laddas fortfarande ned (%2 %).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Den valfria modellen ”%1” kunde inte konfigureras (%2). Morvid fungerar utan den.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Spela in röstanteckning</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Spela in möte</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Slå på aviseringar?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid kan meddela dig när en transkription eller sammanfattning är klar medan du är i en annan app, och när en bättre AI-modell finns för den här datorn. Du kan ändra det när som helst i Inställningar.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Skicka mig även tips, nyheter och erbjudanden</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Bearbetningskö</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 objekt</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Sök på titel eller datum...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Äldst först</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyast först</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transkription</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-sammanfattning</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bearbetas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Väntar</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Filen kunde inte skrivas: %1</translation>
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
        <source>Save</source>
        <translation>Spara</translation>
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
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>F:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Sammanfattningsmodellen skrev inget användbart för den här inspelningen. Försök igen eller välj en annan sammanfattningsmodell i Inställningar.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Det finns ingen transkriptionstext att sammanfatta. Transkribera inspelningen först.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Sammanfattningsmodellen kunde inte läsas in. Ladda ned den igen i Inställningar och försök sedan igen.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Sammanfattningen kunde inte skrivas. Försök igen; om det misslyckas igen, välj en annan sammanfattningsmodell i Inställningar.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Ingen sammanfattning kan skrivas medan den här inspelningen transkriberas. Försök igen när transkriptionen är klar.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Talaren bytte inte namn</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Talarna i den här inspelningen identifieras på nytt, så namnet sparades inte. Du kan ge namnet när identifieringen är klar.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Namnet kunde inte sparas eftersom talaren inte längre finns i listan. Talarna kan ha identifierats på nytt: välj talaren i den uppdaterade listan och ange namnet igen.</translation>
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
    <message>
        <source>File missing</source>
        <translation>Fil saknas</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Skadad</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Filen du valde för %1 finns inte där. Transkriberingen börjar så snart den är tillbaka; inget laddas ned i dess ställe.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Filen du valde för %1 är skadad. Transkriberingen börjar så snart hela filen är tillbaka; inget laddas ned i dess ställe.</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Det finns redan en fil med namnet ”%1”. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 objekt</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Lägg till ljud- eller videofiler</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Efter titel</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Det går inte att starta inspelningen</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Spela in från mikrofonen</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Kontrollera transkriptionen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Ta bort inspelning</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Ta bort ”%1”?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportera diagnostik</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Mappen bytte inte namn</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mappnamn, t.ex. Anställningsintervjuer</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutnätsvy</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identifierar talare</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identifierar talare...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importera ljud</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importera filer</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>I kö...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Låt Morvid vara öppet</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listvy</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Lokal transkription</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid kan skriva en sammanfattning så snart en transkription är klar. Om du bara behöver texten, till exempel för att redigera eller anonymisera den först, kan du skapa en sammanfattning senare med ett klick. Du kan ändra detta i Inställningar.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid stängdes inte korrekt</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid identifierar talarna i en inspelning. Transkriptionen är sparad. Om du avslutar nu identifieras talarna igen nästa gång du öppnar Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid identifierar talarna i en inspelning. Transkriptionen är sparad. Om du avslutar nu avbryts detta, och du kan starta det igen från inspelningen.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid laddar fortfarande ned sina AI-modeller. Inspelningar som väntar på dem transkriberas så snart nedladdningen är klar. Om du avslutar nu pausas nedladdningen och fortsätter nästa gång du öppnar Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid transkriberar eller sammanfattar fortfarande en inspelning. Om du avslutar nu avbryts det och börjar om nästa gång du öppnar Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Ny inspelning</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyaste först</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Utan sammanfattning</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Utan transkription</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Inga inspelningar i den här mappen ännu. Nya inspelningar och importer hamnar här medan mappen är vald, och du kan flytta hit en inspelning från dess ”...”-meny.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Inget ljud nådde Morvid, så inspelningen sparades inte. Kontrollera mikrofonen som är vald i Inställningar.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nej, jag gör det själv</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Ej bearbetade</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Inte transkriberad än</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Inte transkriberad</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Inget spelades in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Äldsta först</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Bearbetade</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Bearbetning pågår</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Avsluta ändå</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Redo att spela in</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Spela in mikrofon</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Spela in en röstanteckning eller importera ljud. Morvid sparar den lokalt och startar transkription och sammanfattning automatiskt.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Spela in ljud från valfri app</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Inspelningen finns inte i biblioteket</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Inspelningens namn</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Byt namn på mapp</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Byt namn på inspelning</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Sparar inspelning...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Sök i titlar, transkriptioner och sammanfattningar...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Några inspelningar väntar på AI-modellerna. De transkriberas när modellerna är installerade, nästa gång du öppnar Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Starta röstanteckning</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Börja med en privat inspelning</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Sammanfattar...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Sammanfattning efter nedladdning</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Sammanfattningen misslyckades</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Mappen är tom.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Den senaste sessionen avslutades oväntat. Du kan exportera appens loggar och kraschrapporter till en mapp och skicka den till supporten. Inspelningar, transkriptioner och sammanfattningar ingår aldrig.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>Inspelningen sparades, men Morvid kunde inte lägga till den i biblioteket. Ljudfilen finns här:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Det finns redan en mapp som heter ”%1”.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Inspelningen och dess ljudfil tas bort permanent. Åtgärden kan inte ångras.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transkriberar...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkriptionen misslyckades</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkriptioner</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkriptioner väntar</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Väntar på modeller (%1 %)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Väntar på modeller</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Skriva en sammanfattning efter varje transkription?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatiskt</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alla inspelningar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mapp</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Spela in från app</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Dess %n inspelning blir kvar i biblioteket, utan mapp.</numerusform>
            <numerusform>Dess %n inspelningar blir kvar i biblioteket, utan mapp.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Inspelningen stoppades</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Inspelningen sparades inte klart</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid kunde inte skriva till sin lagringsmapp, så inspelningen stoppades. Det som spelats in dittills behålls och sparas. Kontrollera att det finns ledigt utrymme på disken.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid kunde inte spara klart inspelningen i sin lagringsmapp. Det inspelade ljudet behålls och sparas nästa gång du öppnar Morvid. Kontrollera att det finns ledigt utrymme på disken.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Sparar en inspelning</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid sparar fortfarande en inspelning. Om du avslutar nu visas den i ditt bibliotek först nästa gång du öppnar Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Sök i transkriptionen...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Den här transkriptionen ser inte ut att motsvara talet i inspelningen, så ingen sammanfattning skrevs. Språket identifierades troligen fel. Transkribera igen och välj det talade språket.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkribera igen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Den nya transkriberingen misslyckades, så den tidigare transkriptionen behölls.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid stoppade under identifieringen av talare, så den kördes inte igen för den här inspelningen. Försök igen, eller välj först andra talarmodeller i Inställningar.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Texten visas allteftersom den känns igen. Du kan redigera den när transkriptionen är klar.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Transkriberar igen...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identifierar talare...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Skriver sammanfattning...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bearbetar...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkriberad med %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Tidsstämplar</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Talare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkriberad med %1. Klicka för att köra igen med en annan modell.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Tidigare transkriptioner (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transkribera igen...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Jag</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Jag</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Ny talare</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Byt namn på ”%1”…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Den här inspelningen har inte transkriberats än.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Inget tal hittades i den här filen. Den kanske bara innehåller musik, brus eller tystnad: spela upp den för att kontrollera.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>Inget tal hittades i den här inspelningen. Om någon talade fångade mikrofonen inte upp det: kontrollera att den inte är avstängd och att rätt mikrofon är vald i ljudinställningarna.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid kunde inte läsa ljudet i den här filen. Den kan vara skadad eller i ett format som Morvid inte kan avkoda.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transkriberingen misslyckades. Du kan försöka igen, till exempel med en annan modell eller på processorn.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Senaste</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transkribering pågår...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofoninställningar</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribera</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Talmodellen kunde inte läsas in: filen är skadad. Konfigurera modellen igen (ladda ned den eller välj en annan fil) och transkribera sedan inspelningen igen.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Dina ändringar kunde inte sparas. Morvid fortsätter att försöka.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Den ursprungliga transkriptionen kunde inte återställas. Försök igen.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alla ändringar sparas automatiskt</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Återställ originalet</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Ingen transkription tillgänglig</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Sparar ändringar…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identifierar talare %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Den här inspelningen transkriberades utan identifiering av talare. Du kan köra den nu; det tar några minuter och sker i bakgrunden.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Talare identifieras automatiskt när en inspelning transkriberas. Klicka på en talare för att ge den ett namn.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talare</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identifiera talare</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identifiera igen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Upptagen med en annan inspelning</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Identifieringen av talare misslyckades: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Sammanfattningen skrevs utan talarnas namn.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Skapa sammanfattningen igen</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segment · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Den kunde inte starta för den här inspelningen. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>Inga röster kunde särskiljas i den här inspelningen. Den innehåller kanske för lite tal; namnge talarna själv från ett segments meny (högerklick).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Den här inspelningen</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Den här mappen</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alla inspelningar</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Svara utifrån inspelningarna i ”%1”</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lång inspelning: svaren bygger på sammanfattningen och de avsnitt som är mest relevanta för varje fråga.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Rensa frågor</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klicka på de frågor och svar du behöver</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n markerad</numerusform>
            <numerusform>%n markerade</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Fråga om det här mötet…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Du kan fråga när transkriptionen är klar…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transkribera inspelningen för att ställa frågor om den</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n meddelande kopierat</numerusform>
            <numerusform>%n meddelanden kopierade</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopiera fråga och svar</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Markera meddelanden</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Ingen sammanfattning än. Den skrivs utifrån din redigerade transkription.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Ingen sammanfattning än.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Skapa sammanfattning</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Skriver sammanfattningen</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Skriver en ny sammanfattning</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Sammanfatta igen som</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Ingen sammanfattningsmodell är installerad än. Ladda ned en i Inställningar; sammanfattningen skrivs så snart den finns på plats.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Förbereder ljudet</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Transkriberar inspelningen</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identifierar talare</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Väntar på att andra inspelningar bearbetas</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Väntar på att talmodellen laddas ned</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Sammanfattningen skrivs när detta är klart.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>En ny sammanfattning skrivs när detta är klart.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Ingen talmodell är installerad än. Ladda ned en i Inställningar; transkriptionen och sammanfattningen skrivs så snart den finns på plats.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Fråga vad du vill om alla dina inspelningar</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Fråga vad du vill om inspelningarna i ”%1”</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Fråga vad du vill om det här mötet</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid hittar inspelningarna som passar din fråga och hänvisar till dem. Allt stannar på den här datorn.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Svaren kommer bara från inspelningarna i den här mappen, med hänvisning till de som användes. Allt stannar på den här datorn.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Svaren kommer från transkriptionen och stannar på den här datorn.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Sammanfattning och chatt</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Sammanfatta de viktigaste besluten</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Vilka åtgärdspunkter fanns?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Vilka frågor lämnades öppna?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Vad åtog sig varje deltagare?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Tänker</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Läser %n inspelning: %1</numerusform>
            <numerusform>Läser %n inspelningar: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Söker i dina inspelningar</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Läser transkriptionen</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Senaste</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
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
        <translation>Tal-till-text-modell</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Krypterar din inspelningsdatabas med AES-256. En unik nyckel skapas och förvaras av skrivbordets Secret Service (till exempel GNOME Keyring eller KWallet). Är nyckelringen låst kan du bli ombedd att låsa upp den – det är väntat. Ändringar gäller efter att Morvid har startats om.</translation>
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
    <message>
        <source>Onboarding tour</source>
        <translation>Introduktionsrundtur</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>De fyra stegen som visar vad Morvid gör, med valet av talmodell.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Visa igen</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Försöker igen</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fil saknas</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Skadad</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Försöker igen om en stund. Tills den finns väntar inspelningar; du kan gå tillbaka till en installerad modell.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Inspelningar väntar på den här modellen; du kan gå tillbaka till en installerad modell.</translation>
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
    <message>
        <source>Retrying</source>
        <translation>Försöker igen</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Försöker igen om en stund.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>”%1” är ofullständig: filen tar slut innan modellen gör det. Kopiera eller ladda ned hela filen igen.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fil saknas</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Skadad</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Modellerna kan inte laddas ned just nu. Morvid fortsätter att försöka; inspelningar väntar och transkriberas när modellerna finns. Du kan också välja filer du redan har.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Vissa modellfiler saknas eller är skadade. Inspelningar väntar tills modellerna kan användas. Välj filerna igen, eller ladda ned modellerna med Starta installation.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Kontrollerar ”%1”…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Försöker igen...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Fel modell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>”%1” är en modell för talarröster, inte en segmenteringsmodell. Välj modellfilen för talarsegmentering (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>”%1” är en segmenteringsmodell, inte en modell för talarröster. Välj en modellfil för talarröster (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Den valfria modellen ”%1” kunde inte konfigureras. Morvid fungerar utan den, och inspelningar väntar inte på den.</translation>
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
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Spela in mikrofonen, eller ett samtal med ”Spela in från app”. Ljud- och videofiler kan dras in i fönstret. Ingen behörighet efterfrågas för att spela in datorns ljud.</translation>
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
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Försöker igen om en stund; du kan spela in nu.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Talmodellen kunde inte laddas ned (%1). De andra modellerna laddas fortfarande ned (%2 %).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 kunde inte laddas ned (%2). De andra modellerna laddas fortfarande ned (%3 %).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 kunde inte laddas ned (%2). Du kan försöka igen i installationen som följer efter den här introduktionen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Inspelningar, transkriptioner och sammanfattningar görs och sparas här. Vissa AI-modeller kunde inte laddas ned ännu; du kan spela in nu, och transkriptionerna startar när modellerna finns.</translation>
    </message>
</context>
</TS>
