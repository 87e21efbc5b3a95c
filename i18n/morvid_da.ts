<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI-modellen kunne ikke indlæses. Se afsnittet AI-modeller under Indstillinger.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Denne transskription er for lang til AI-chatten på denne computer. Prøv et mere præcist spørgsmål.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI&apos;en kunne ikke svare denne gang. Prøv igen.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Appen stoppede uventet under &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Forelæsning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talememo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gendannet optagelse</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Kan ikke oprette forbindelse til lydsystemet. Kontrollér, at PulseAudio eller PipeWire kører.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Der blev ikke fundet nogen mikrofon.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Der blev ikke fundet nogen lydudgangsenhed.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonen kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Computerens lydudgang kunne ikke optages.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Mappen til optagelser kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Optagelsesfilen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Lydenhederne kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Biblioteket blev ikke fundet</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid kan ikke finde dit bibliotek i %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Hvis det ligger på et eksternt drev, så tilslut drevet og klik på »Prøv igen«. Hvis drevet nu har et andet navn eller bogstav, så vælg den mappe, hvor biblioteket ligger nu.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Vælg mappe...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Opret et nyt bibliotek</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Vælg mappen med dit bibliotek</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Intet bibliotek her</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>Der er intet Morvid-bibliotek i %1. Vil du oprette et nyt, tomt bibliotek der?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Vil du oprette et nyt, tomt bibliotek i %1?

Dit eksisterende bibliotek slettes ikke. Hvis du vil bruge det igen senere, skal du vælge dets mappe under Indstillinger.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Flytter bibliotek</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Flytter dit bibliotek til %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteket er flyttet</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Dit bibliotek ligger nu i %1, men %2 fil(er) kunne ikke slettes fra %3. Du kan selv slette dem.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Der er allerede et Morvid-bibliotek i %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Vil du åbne det bibliotek i stedet? Dit nuværende bibliotek bliver i %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Åbn det bibliotek</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Behold det nuværende bibliotek</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 ligger inde i bibliotekets egen mappe. Dit bibliotek bliver i %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Der er ikke nok ledig plads i %1: biblioteket kræver %2. Dit bibliotek bliver i %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Flytningen blev annulleret. Dit bibliotek bliver i %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Dit bibliotek kunne ikke flyttes til %1. Det bliver i %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Krypteringsnøglen blev ikke fundet</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Databasens krypteringsnøgle kunne ikke læses fra din nøglering.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Fortsæt uden kryptering</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Dekryptering mislykkedes</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Databasen kunne ikke dekrypteres. Krypteringen forbliver slået til.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fejl ved initialisering af databasen</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Databasen kunne ikke initialiseres.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Databasemappen er muligvis skrivebeskyttet eller utilgængelig.

Nuværende sti: %1

Vil du vælge en anden lagerplacering?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Vælg lagermappe</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klik på »Prøv igen«, hvis du lukkede systemets nøgleringsdialog ved en fejl. »Fortsæt uden kryptering« åbner dit bibliotek ukrypteret og slår kryptering fra under Indstillinger.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klik på »Prøv igen«, hvis du lukkede systemets nøgleringsdialog ved en fejl, eller på »Afslut« for at afslutte.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Din database er krypteret og kan ikke åbnes uden nøglen.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Adgangen til nøgleringen kan være blevet tilbagekaldt, eller nøglen kan være slettet.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Biblioteket kan ikke åbnes</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Filen i din biblioteksmappe tilhører et andet program.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Biblioteksfilen er beskadiget eller er ikke et Morvid-bibliotek.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid har ikke ændret den.

Fil: %1

Vil du vælge en anden lagerplacering?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Sti til visningsikon</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Visningsversion</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Udgiver</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installationsplacering</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Afinstallationskommando</translation>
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
        <translation>Hjælpelink</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefonsupport</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programsti</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Enheds-id</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Enhedsnavn</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>STANDARDENHED</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Fejl ved forbindelse til lydserveren</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Fejl ved hentning af standardenheden til lydindgang</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Fejl ved hentning af standardenheden til lydudgang</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Talermodel ikke fundet: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>%1 kunne ikke konverteres til genkendelse af talere</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Ingen lydsamples i %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Optagelsen er for lang til at genkende talerne med den tilgængelige hukommelse.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Talermodellerne kunne ikke initialiseres</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Opdelingen efter talere mislykkedes</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Lydfilen til denne optagelse blev ikke fundet.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Mig</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andre</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Taler %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Usikker omdirigering</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>For mange omdirigeringer</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Ikke nok ledig diskplads: %1 MB kræves, %2 MB er ledig.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download mislykkedes: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>adressen er ikke en sikker https-adresse</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Kan ikke skrive midlertidig fil: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Modelfilen kunne ikke gemmes. Kontrollér, at der er nok ledig plads på disken.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download mislykkedes: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Den hentede fil bestod ikke integritetskontrollen</translation>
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
        <translation>Hurtigst. Fungerer godt på enhver computer.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Mere præcis. Mærkbart langsommere uden GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Mest præcis og hurtigere end Medium på en GPU.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>AI-model til resuméer (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Taleropdeling</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Model til registrering af talerskift (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Talerstemmer</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Model til stemmeaftryk af talere (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Talerstemmer i opkald</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Stemmemodel til den anden part i et opkald (40 MB)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Registrer automatisk</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Resuméet er klar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transskriptionen er klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klik for at åbne optagelsen.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 er tilgængelig. Du har version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Åbn udgivelsessiden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Ingen opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 er den nyeste version.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Opdateringsoplysningerne kunne ikke læses.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talerne kunne ikke gemmes i biblioteket.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle optagelser</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Ny mappe...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Omdøb &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Slet &quot;%1&quot;...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transskriberet</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumé lavet</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transskriber…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transskriber igen…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Flyt til mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transskriberet</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumé lavet</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Optagelse sat på pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optager</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Gemmer optagelse…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klar til at optage</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Ingen lyd fra mikrofonen.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Tjek mikrofonindstillingerne</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Optag fra app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonoptagelse</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>genoptag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Udpakker...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>“%1” er ikke en Whisper-model. Vælg en whisper.cpp-modelfil (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>“%1” er ikke en talermodel. Vælg en ONNX-modelfil (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>“%1” er ikke en sprogmodel. Vælg en GGUF-modelfil (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Klargør lokal AI</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid skal bruge lokale modeller for at transskribere og opsummere på denne computer. Opsætningen kører én gang, og dine optagelser forbliver lokale.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fejl: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>eller vælg lokal fil</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Samlet fremskridt</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Nogle modeller kunne ikke hentes. Optagelser venter og transskriberes, når modellerne er her. Prøv igen, eller vælg en fil, du allerede har.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Alle overførsler er færdige – Morvid er helt klar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Henter...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Start opsætning</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Vælg Whisper-modelfil</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Vælg talermodelfil</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Vælg Llama/Qwen-modelfil</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-modeller (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Talermodeller (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-modeller (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Hurtigere</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Mere præcis</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alt kører på denne computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Optag, eller træk en fil ind</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>En udskrift med talere og et resumé</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Spørg, søg, eksportér</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Optagelser, udskrifter og resuméer laves og gemmes her.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Optagelser, udskrifter og resuméer laves og gemmes her. AI-modellerne hentes nu; du kan optage imens.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Optagelser, udskrifter og resuméer laves og gemmes her. AI-modellerne hentes, når du starter opsætningen.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. The first time, your computer asks for microphone access, and for screen recording when you record a call.</source>
        <translation>Optag din mikrofon, eller et opkald med “Optag fra app”. Lyd- og videofiler kan trækkes ind i vinduet. Første gang beder computeren om adgang til mikrofonen og til skærmoptagelse, når du optager et opkald.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid skelner mellem talerne, og du kan navngive dem. Et resumé er valgfrit: møde, interview, forelæsning eller talememo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Stil spørgsmål på tværs af dine optagelser, søg i udskrifter, og eksportér til Word eller PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid bliver nyttig med én optagelse</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Trin %1 af %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (anbefales til denne computer)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installeret</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI-modellerne er klar</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Henter AI-modeller, %1 %</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
