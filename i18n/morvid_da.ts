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
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisk (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – stoppet efter et nedbrud</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU&apos;en bruges ikke, fordi appen lukkede uventet, mens den brugte den. CPU&apos;en bruges i stedet.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) bruges ikke, fordi appen lukkede uventet, mens den brugte den. De andre muligheder virker stadig.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB at downloade</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Serveren kunne ikke nås. Tjek din forbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Der er opdateringer – se modellerne ovenfor.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Dine modeller er opdaterede.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Der er ingen opdateringsoplysninger lige nu.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privatliv</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Opret aldrig forbindelse til internettet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Så længe dette er slået til, opretter Morvid ingen forbindelse på egen hånd: ingen søgning efter opdateringer, ingen brugsstatistik, ingen nedbrudsrapporter og ingen notifikationer. Modeller downloades kun, når du klikker for at downloade dem, fra den offentlige modelhub.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-modeller</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale til tekst-model</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Større modeller transskriberer mere præcist, men tager længere tid og kræver mere hukommelse.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (ældre)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Opsummeringsmodel</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Model til talersegmentering</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Stemmemodel for talere</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Stemmemodel for talere i opkald</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installeret</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Opdatering tilgængelig: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Opdaterer…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Anvend opdatering</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhed</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Hvor transskription og opsummeringer kører. En ændring gælder fra næste optagelse.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Hvor transskriptionen kører. Opsummeringer og chat bruger altid CPU&apos;en på denne enhed.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modelliste</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Søg på serveren efter nyere versioner af AI-modellerne.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tjekker...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Opdater modellisten</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transskriber nye optagelser automatisk</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Start transskriptionen, så snart en optagelse er gemt eller en fil er tilføjet. Slå fra for først at vælge model og behandlingsenhed for hver optagelse.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talt sprog</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Genkendes som standard ud fra talen. Vælg et sprog, hvis dine optagelser altid er på det, eller hvis genkendelsen valgte forkert.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Eget ordforråd</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Navne, produktudtryk og forkortelser, som transskriptionen skal stave på din måde, adskilt med kommaer eller ét pr. linje. Gælder nye transskriptioner og gentranskriptioner.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>f.eks. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Opsummering</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Skriv en opsummering automatisk</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Skriv en opsummering efter hver transskription. Slå fra for kun at få transskriptionen; du kan lave en opsummering senere, for eksempel efter at have redigeret transskriptionen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standardtype for opsummering</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hvordan nye opsummeringer skrives. Enhver optagelse kan opsummeres igen med en anden type fra dens opsummeringspanel.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Egne instruktioner</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Fortæl modellen, hvilken slags noter den skal skrive, for eksempel: &quot;Skriv hver kundeforespørgsel op, og hvem der stillede den.&quot; Opsummeringen skrives på optagelsens sprog.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Beskriv de noter, du ønsker...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Navngiv optagelser automatisk</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Erstat titler som &quot;Recording - 2026-10-02 14:30&quot; med en kort titel baseret på opsummeringen. Titler, du selv har skrevet, ændres aldrig.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Appens sprog</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Vælg visningssprog for appen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnosticering</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Eksportér logfiler og nedbrudsoplysninger til en mappe, du kan sende til support. Optagelser, transskriptioner og opsummeringer kommer aldrig med.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportér diagnosticering</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Send nedbrudsrapporter automatisk</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Slået fra, så længe offlinetilstand er slået til.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Når appen stopper uventet, sendes en kort rapport ved næste start: hvad appen lavede, typen af nedbrud og stacksporet. Aldrig optagelser, transskriptioner, opsummeringer eller chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonym brugsstatistik</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hjælp med at finde ud af, hvor folk går i stå: hvilke skærme og knapper du bruger, din appversion, dit system og sprog samt computerens hukommelse, processor og grafikkortklasse. Sendes med et tilfældigt enheds-id, aldrig med optagelser, transskriptioner, opsummeringer eller chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Genkend de enkelte talere automatisk</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Opdel de andre deltagere i Taler 1, 2, … mens hver optagelse transskriberes. Kører på denne computer; slå fra for at spare CPU-tid på lange optagelser.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transskription og opsummering klar</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Når en optagelse er færdigbehandlet, mens du er i en anden app. Klik for at åbne den.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Appnyheder</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Vigtige nyheder om Morvid, f.eks. nye versioner og nye AI-modeller til denne computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nyheder og tilbud</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Lejlighedsvise nyheder om Morvids produkter. Forbliver slået fra, medmindre du slår det til.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Filstier</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Mappe til optagelser</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Hvor lydfiler gemmes</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Dit bibliotek flyttes til %1, når Morvid starter igen.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Du kan genstarte, når den aktuelle optagelse eller transskription er færdig.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Genstart nu</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Annuller flytning</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Lydindstillinger</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Inputenhed til optagelse</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Fuld databasekryptering</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Krypterer din optagelsesdatabase med AES-256. En unik nøgle oprettes og gemmes sikkert i systemets nøglering. Systemet beder dig måske om adgang til nøgleringen – det er forventet. Ændringer træder i kraft, når Morvid er genstartet.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Slået til</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Slået fra</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Genstart Morvid for at anvende ændringen af krypteringen.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Vælg mappe til optagelser</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Flyt biblioteket</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid flytter dine optagelser, transskriptioner og opsummeringer til %1, når appen starter igen, og sletter dem derefter fra den nuværende mappe.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Opdatering installeret</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Slet den tidligere model? Det frigør cirka %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
</context>
</TS>
