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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Filnavn</translation>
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
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Dit bibliotek ligger nu i %1, men %n fil kunne ikke slettes fra %2. Du kan selv slette den.</numerusform>
            <numerusform>Dit bibliotek ligger nu i %1, men %n filer kunne ikke slettes fra %2. Du kan selv slette dem.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Databasens krypteringsnøgle kunne ikke læses fra skrivebordets Secret Service (f.eks. GNOME Keyring eller KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klik på »Prøv igen«, hvis du ved en fejl lukkede nøgleringens dialog til oplåsning. »Fortsæt uden kryptering« åbner dit bibliotek ukrypteret og slår kryptering fra under Indstillinger.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klik på »Prøv igen«, hvis du ved en fejl lukkede nøgleringens dialog til oplåsning, eller på »Afslut« for at afslutte.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Din database er krypteret og kan ikke åbnes uden nøglen.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Secret Service kører måske ikke, eller nøgleringen forblev låst.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid kan ikke starte</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid kan ikke bruge sin datamappe %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid har en lås der, så programmet aldrig kører to gange på dit bibliotek. Sørg for, at mappen findes, og at du må skrive i den, og start så Morvid igen.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid kører allerede</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid kører allerede, men svarer ikke.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Vent et øjeblik, og åbn Morvid igen. Hvis det stadig ikke vises, så afslut den anden Morvid-proces, og start Morvid igen.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Biblioteket er allerede åbent</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Dit bibliotek i %1 er allerede åbent i en anden Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Et bibliotek kan kun være åbent i én Morvid ad gangen, så ingen ændringer går tabt. Afslut den anden Morvid (den kører måske på en anden computer, der bruger denne mappe, eller som en anden installation af Morvid på denne), og start derefter Morvid igen.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Biblioteket kan ikke låses</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid kan ikke låse dit bibliotek i %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid låser sit bibliotek, så intet andet Morvid kan åbne det samtidig, og ingen ændringer går tabt. Drevet eller netværksdelingen for denne mappe understøtter måske ikke låse, eller en mappe eller et link med navnet &quot;.morvid.lock&quot; står i vejen. Fjern det, eller få låse slået til på delingen, og start derefter Morvid igen.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talerne kunne ikke gemmes i biblioteket.</translation>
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
        <translation>Hentning mislykkedes: %1</translation>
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
        <translation>Hentning mislykkedes: HTTP %1</translation>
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
        <translation>Talersegmentering</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Modelfilen er beskadiget og kan ikke indlæses. Hent den igen, eller vælg en anden fil.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Den valgte fil findes ikke. Tilslut det drev, den ligger på, eller vælg en anden fil: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen er en model for talerstemmer, ikke en segmenteringsmodel. Vælg en anden fil, eller hent modellen med “Start opsætning”.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen er en segmenteringsmodel, ikke en model for talerstemmer. Vælg en anden fil, eller hent modellen med “Start opsætning”.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen er ikke en talermodel, som Morvid kan bruge. Vælg en anden fil, eller hent modellen med “Start opsætning”.</translation>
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
        <translation>Resumeret</translation>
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
        <translation>Resumeret</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Spørgsmål og svar, som regel to personer</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Forelæsning</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Et foredrag eller en undervisningstime, mest én taler</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talememo</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Dine egne noter, én taler</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Flere personer i samtale</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Noget andet</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Bruger din standardtype af resumé</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Hvad er denne %n optagelse?</numerusform>
            <numerusform>Hvad er disse %n optagelser?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Hvad er denne optagelse?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Det afgør, hvilken slags resumé Morvid laver, og hvor mange talere den leder efter. Du kan ændre begge dele senere.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talere</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Vælg lydfiler, der skal tilføjes</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Lyd- og videofiler (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Disse filer kan ikke importeres</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Denne fil kan ikke importeres</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Disse filer kan ikke importeres. Understøttet: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Slip lyd- eller videofiler her for at transskribere dem</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importér de andre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…og %1 mere</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>den har intet lydspor</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>lyden er i et format, Morvid ikke kan afkode (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>filen findes ikke længere</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>det er ikke en lyd- eller videofil, Morvid kan læse, eller den er beskadiget</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Filer kopieret</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>%n fil kunne ikke kopieres</numerusform>
            <numerusform>%n filer kunne ikke kopieres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importerer…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transskriptioner kan laves nu. Hentningen af AI-modellerne gøres færdig (%1%); resuméer tilføjes, når den er klar.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Talemodellen hentes (%1%). Du kan optage nu; transskriptionen starter automatisk.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI-modellerne er ikke installeret endnu. Du kan optage nu, men transskriptionen starter først, når de er.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Hentningen af AI-modellen stoppede. Tjek din internetforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Gør opsætningen færdig</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Prøver igen om lidt; du kan optage nu.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Talemodellen kunne ikke hentes (%1). De andre modeller hentes stadig (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Den valgfri model “%1” kunne ikke sættes op (%2). Morvid fungerer uden den.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Optag stemmenotat</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Optag møde</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Slå notifikationer til?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid kan give dig besked, når en transskription eller et resumé er klar, mens du er i en anden app, og når en bedre AI-model er klar til denne computer. Du kan altid ændre det under Indstillinger.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Send mig også tips, nyheder og tilbud</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Behandlingskø</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementer</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Søg efter titel eller dato...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Ældste først</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transskription</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-resumé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandles</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Venter</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transskriberer… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Forbereder lyden…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Optagelsen blev ikke fundet</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Denne optagelse findes ikke længere i dit bibliotek.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 er ikke hentet endnu. Cirka %2 MB hentes, før transskriptionen starter.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Talerne identificeres igen. Navne, du har givet dem, bevares, hvor stemmerne passer.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksporten mislykkedes</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Filen kunne ikke skrives. Vælg en anden mappe eller et andet filnavn, og prøv igen.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Filen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Kunne ikke omdøbe</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Den nye titel kunne ikke gemmes. Optagelsen beholder sin tidligere titel.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Føj til mappe</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Eksporterer…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Eksportér til TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Medtag AI-chat (%n valgt)</numerusform>
            <numerusform>Medtag AI-chat (%n valgt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Medtag AI-chat</translation>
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
        <translation>Ren tekst (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Skjul resumé og chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Vis resumé og chat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Omdøb taler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Talerens navn</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Kør transskriptionen igen?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Kør igen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Denne optagelse transskriberes igen med %1, og der skrives et nyt resumé ud fra resultatet. Den nuværende transskription bevares og kan stadig læses under Tidligere transskriptioner, så du kan sammenligne de to modeller.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Denne optagelse transskriberes igen med %1. Den nuværende transskription bevares og kan stadig læses under Tidligere transskriptioner, så du kan sammenligne de to modeller.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Erstat din redigerede transskription?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Du har redigeret denne transskription i hånden. En ny kørsel med %1 erstatter det, der vises, med en ny transskription. Din redigerede version slettes ikke. Den bevares sammen med den model, der lavede den, under Tidligere transskriptioner, men den vil ikke længere være den version, der vises eller eksporteres.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Gem som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Gem som Word-dokument</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-dokumenter (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Gem som ren tekst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Gem som Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-filer (*.md)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Spørgsmål:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>Svar:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Resumémodellen skrev intet brugbart for denne optagelse. Prøv igen, eller vælg en anden resumémodel i Indstillinger.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Der er ingen transskriptionstekst at opsummere. Transskribér optagelsen først.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Resumémodellen kunne ikke indlæses. Hent den igen i Indstillinger, og prøv så igen.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Resuméet kunne ikke skrives. Prøv igen; hvis det mislykkes igen, så vælg en anden resumémodel i Indstillinger.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Der kan ikke skrives et resumé, mens denne optagelse transskriberes. Prøv igen, når transskriptionen er færdig.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Taleren blev ikke omdøbt</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Talerne i denne optagelse bliver identificeret igen, så navnet blev ikke gemt. Du kan give navnet, når identifikationen er færdig.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Navnet kunne ikke gemmes, fordi denne taler ikke længere er på listen. Talerne er måske blevet identificeret igen: vælg taleren på den opdaterede liste, og angiv navnet igen.</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>En GPU-indstilling blev stoppet, efter at appen lukkede uventet under brug. Du kan prøve den igen i Indstillinger.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Der skrives intet resumé. Du kan oprette et bagefter.</translation>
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
        <translation>GPU (%1) — stoppet efter et nedbrud</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transskribér igen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribér</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-model</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB at hente</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhed</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talt sprog</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fil mangler</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beskadiget</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Filen, du valgte til %1, er der ikke. Transskriptionen starter, så snart den er tilbage; intet hentes i stedet for den.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Filen, du valgte til %1, er beskadiget. Transskriptionen starter, så snart hele filen er tilbage; intet hentes i stedet for den.</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1 %  ·  %2 af %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Kunne ikke hente %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Henter %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Venter på, at %1 bliver færdig med at hente. Derefter kommer %2, og så starter transskriptionen.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transskriptionen starter automatisk, når modellen er klar. Du kan skjule dette vindue og bruge appen imens.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annuller hentning</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Tidligere transskriptioner</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Gemt, da denne optagelse blev kørt igen med en anden model, så du kan sammenligne dem.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (med dine rettelser)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Der findes allerede en fil med navnet ”%1”. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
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
        <translation>%1 t %2 min</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementer</translation>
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
        <translation>Tilføj filer</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Tilføj lyd- eller videofiler</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Efter titel</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Optagelsen kan ikke starte</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Optag fra din mikrofon</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Tjek transskriptionen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Slet mappe</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Slet optagelse</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Slet »%1«?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportér diagnosticering</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Mappen blev ikke omdøbt</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mappenavn, f.eks. Jobsamtaler</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Gittervisning</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Talere identificeres</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identificerer talere...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importér lyd</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importér filer</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>I kø...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Lad Morvid være åben</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Lokal transskription</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid kan skrive et resumé, så snart en transskription er klar. Hvis du kun har brug for teksten, for eksempel for at redigere eller anonymisere den først, kan du lave et resumé senere med ét klik. Du kan ændre dette i Indstillinger.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid blev ikke lukket korrekt</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid identificerer talerne i en optagelse. Transskriptionen er gemt. Hvis du afslutter nu, identificeres talerne igen, næste gang du åbner Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid identificerer talerne i en optagelse. Transskriptionen er gemt. Hvis du afslutter nu, stopper det, og du kan starte det igen fra optagelsen.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid henter stadig sine AI-modeller. Optagelser, der venter på dem, transskriberes, så snart overførslen er færdig. Hvis du afslutter nu, sættes overførslen på pause og fortsætter, næste gang du åbner Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid er stadig i gang med at transskribere eller opsummere en optagelse. Hvis du afslutter nu, stopper det og starter igen, næste gang du åbner Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Ny optagelse</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Uden resumé</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Uden transskription</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Ingen optagelser i denne mappe endnu. Nye optagelser og importer havner her, mens mappen er valgt, og du kan flytte en optagelse hertil fra dens &quot;...&quot;-menu.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Morvid modtog ingen lyd, så optagelsen blev ikke gemt. Kontrollér den mikrofon, der er valgt i Indstillinger.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nej, det gør jeg selv</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Ikke behandlet</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Endnu ikke transskriberet</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Ikke transskriberet</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Intet blev optaget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Ældste først</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Behandlet</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Behandling i gang</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Afslut alligevel</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Klar til at optage</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Optag mikrofon</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Optag et stemmenotat, eller importér lyd. Morvid gemmer det lokalt og starter transskription og resumé automatisk.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Optag lyd fra enhver app</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Optagelsen er ikke i biblioteket</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Navn på optagelse</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Omdøb mappe</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Omdøb optagelse</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Gemmer optagelse...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Søg i titler, transskriptioner og resuméer...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Nogle optagelser venter på AI-modellerne. De transskriberes, når modellerne er installeret, næste gang du åbner Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Start stemmenotat</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Start med én privat optagelse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Opsummerer...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Resumé efter overførsel</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Resumé mislykkedes</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Mappen er tom.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Den seneste session sluttede uventet. Du kan eksportere appens logfiler og nedbrudsrapporter til en mappe og sende den til support. Optagelser, transskriptioner og resuméer kommer aldrig med.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>Optagelsen blev gemt, men Morvid kunne ikke føje den til biblioteket. Lydfilen ligger her:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Der findes allerede en mappe med navnet »%1«.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Dette sletter optagelsen og dens lydfil permanent. Handlingen kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transskriberer...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transskription mislykkedes</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transskriptioner</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transskriptioner venter</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Venter på modeller (%1 %)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Venter på modeller</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Skal der skrives et resumé efter hver transskription?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisk</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle optagelser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Optag fra app</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Dens %n optagelse bliver i dit bibliotek, uden mappe.</numerusform>
            <numerusform>Dens %n optagelser bliver i dit bibliotek, uden mappe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Optagelsen stoppede</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Optagelsen blev ikke gjort færdig</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid kunne ikke skrive til sin lagermappe, så optagelsen stoppede. Det, der var optaget indtil da, er bevaret og bliver gemt. Kontrollér, at der er ledig plads på disken.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid kunne ikke gøre optagelsen færdig i sin lagermappe. Den optagede lyd er bevaret og bliver gemt, næste gang du åbner Morvid. Kontrollér, at der er ledig plads på disken.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Gemmer en optagelse</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid gemmer stadig en optagelse. Hvis du afslutter nu, kommer den først i dit bibliotek, næste gang du åbner Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Søg i transskriptionen...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Denne transskription ligner ikke talen i optagelsen, så der blev ikke skrevet et resumé. Sproget blev sandsynligvis registreret forkert. Transskribér igen, og vælg det talte sprog.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transskribér igen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Den nye transskription mislykkedes, så den tidligere transskription blev bevaret.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid stoppede under identifikationen af talere, så den blev ikke kørt igen for denne optagelse. Prøv igen, eller vælg først andre talermodeller i Indstillinger.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Teksten vises, efterhånden som den genkendes. Du kan redigere den, når transskriptionen er klar.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Transskriberer igen...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identificerer talere...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Skriver resumé...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Behandler...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transskriberet med %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Tidsstempler</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Talere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transskriberet med %1. Klik for at køre igen med en anden model.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Tidligere transskriptioner (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transskribér igen...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Mig</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Mig</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Ny taler</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Omdøb “%1”…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Denne optagelse er ikke blevet transskriberet endnu.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Der blev ikke fundet tale i denne fil. Den indeholder måske kun musik, støj eller stilhed: afspil den for at tjekke.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>Der blev ikke fundet tale i denne optagelse. Hvis nogen talte, opfangede mikrofonen det ikke: tjek, at den ikke er slået fra, og at den rigtige mikrofon er valgt i lydindstillingerne.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid kunne ikke læse lyden i denne fil. Den er måske beskadiget eller i et format, som Morvid ikke kan afkode.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transskriptionen mislykkedes. Du kan prøve igen, for eksempel med en anden model eller på CPU&apos;en.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Seneste</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transskribering er i gang...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofonindstillinger</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transskribér</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Talemodellen kunne ikke indlæses: filen er beskadiget. Opsæt modellen igen (hent den, eller vælg en anden fil), og transskribér så denne optagelse igen.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Dine ændringer kunne ikke gemmes. Morvid bliver ved med at prøve.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Den oprindelige transskription kunne ikke gendannes. Prøv igen.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle ændringer gemmes automatisk</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Gendan originalen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Ingen transskription tilgængelig</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Gemmer ændringer…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identificerer talere %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Denne optagelse blev transskriberet uden identifikation af talere. Du kan køre den nu; det tager et par minutter og sker i baggrunden.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Talere identificeres automatisk, mens en optagelse transskriberes. Klik på en taler for at give den et navn.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antal talere</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identificér talere</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identificér igen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Optaget af en anden optagelse</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Identifikation af talere mislykkedes: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Resuméet blev skrevet uden talernes navne.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Generér resumé igen</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segmenter · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Den kunne ikke starte på denne optagelse. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>Der kunne ikke skelnes mellem stemmer i denne optagelse. Den indeholder måske for lidt tale; navngiv selv talerne fra et segments menu (højreklik).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Denne optagelse</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Denne mappe</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle optagelser</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Svar ud fra optagelserne i &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lang optagelse: svarene bygger på resuméet og de passager, der er mest relevante for hvert spørgsmål.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Ryd spørgsmål</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klik på de spørgsmål og svar, du har brug for</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n valgt</numerusform>
            <numerusform>%n valgt</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Spørg om dette møde…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Du kan spørge, når transskriptionen er klar…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transskribér denne optagelse for at stille spørgsmål om den</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n besked kopieret</numerusform>
            <numerusform>%n beskeder kopieret</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopiér spørgsmål og svar</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Vælg beskeder</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Intet resumé endnu. Det skrives ud fra din redigerede transskription.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Intet resumé endnu.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Lav resumé</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Skriver resuméet</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Skriver et nyt resumé</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Opsummer igen som</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Der er endnu ikke installeret nogen resumémodel. Hent en i Indstillinger; resuméet skrives, så snart den er der.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Forbereder lyden</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Transskriberer optagelsen</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificerer talere</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Venter på, at andre optagelser bliver behandlet</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Venter på, at talemodellen bliver hentet</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Resuméet skrives, når dette er færdigt.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Et nyt resumé skrives, når dette er færdigt.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Der er endnu ikke installeret nogen talemodel. Hent en i Indstillinger; transskriptionen og resuméet skrives, så snart den er der.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Spørg om alt i alle dine optagelser</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Spørg om alt i optagelserne i &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Spørg om alt i dette møde</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid finder de optagelser, der passer til dit spørgsmål, og henviser til dem. Alt bliver på denne computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Svarene kommer kun fra optagelserne i denne mappe, med henvisning til dem, der blev brugt. Alt bliver på denne computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Svarene kommer fra transskriptionen og bliver på denne computer.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Resumé og chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Opsummer de vigtigste beslutninger</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Hvilke opgaver blev aftalt?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Hvilke spørgsmål blev ikke afklaret?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Hvad forpligtede hver deltager sig til?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Tænker</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Læser %n optagelse: %1</numerusform>
            <numerusform>Læser %n optagelser: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Søger i dine optagelser</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Læser transskriptionen</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nyeste</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fejl: %1</translation>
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
        <translation>%1 MB at hente</translation>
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
        <translation>Så længe dette er slået til, opretter Morvid ingen forbindelse på egen hånd: ingen søgning efter opdateringer, ingen brugsstatistik, ingen nedbrudsrapporter og ingen notifikationer. Modeller hentes kun, når du klikker for at hente dem, fra den offentlige modelhub.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-modeller</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-model</translation>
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
        <translation>Resumémodel</translation>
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
        <translation>Hvor transskription og resuméer kører. En ændring gælder fra næste optagelse.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Hvor transskriptionen kører. Resuméer og chat bruger altid CPU&apos;en på denne enhed.</translation>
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
        <translation>Resumé</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Skriv et resumé automatisk</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Skriv et resumé efter hver transskription. Slå fra for kun at få transskriptionen; du kan lave et resumé senere, for eksempel efter at have redigeret transskriptionen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standardtype for resumé</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hvordan nye resuméer skrives. Enhver optagelse kan opsummeres igen med en anden type fra dens resumépanel.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Egne instruktioner</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Fortæl modellen, hvilken slags noter den skal skrive, for eksempel: &quot;Skriv hver kundeforespørgsel op, og hvem der stillede den.&quot; Resuméet skrives på optagelsens sprog.</translation>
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
        <translation>Erstat titler som &quot;Recording - 2026-10-02 14:30&quot; med en kort titel baseret på resuméet. Titler, du selv har skrevet, ændres aldrig.</translation>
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
        <translation>Eksportér logfiler og nedbrudsoplysninger til en mappe, du kan sende til support. Optagelser, transskriptioner og resuméer kommer aldrig med.</translation>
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
        <translation>Når appen stopper uventet, sendes en kort rapport ved næste start: hvad appen lavede, typen af nedbrud og stacksporet. Aldrig optagelser, transskriptioner, resuméer eller chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonym brugsstatistik</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hjælp med at finde ud af, hvor folk går i stå: hvilke skærme og knapper du bruger, din appversion, dit system og sprog samt computerens hukommelse, processor og grafikkortklasse. Sendes med et tilfældigt enheds-id, aldrig med optagelser, transskriptioner, resuméer eller chat.</translation>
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
        <translation>Transskription og resumé klar</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Krypterer din optagelsesdatabase med AES-256. En unik nøgle oprettes og opbevares af skrivebordets Secret Service (f.eks. GNOME Keyring eller KWallet). Er nøgleringen låst, bliver du måske bedt om at låse den op – det er forventet. Ændringer træder i kraft, når Morvid er genstartet.</translation>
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
        <translation>Morvid flytter dine optagelser, transskriptioner og resuméer til %1, når appen starter igen, og sletter dem derefter fra den nuværende mappe.</translation>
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
    <message>
        <source>Onboarding tour</source>
        <translation>Introduktionsrundvisning</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>De fire trin, der viser, hvad Morvid gør, med valget af talemodel.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Vis igen</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Prøver igen</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fil mangler</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beskadiget</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Prøver igen om lidt. Indtil den er her, venter optagelser; du kan gå tilbage til en installeret model.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Optagelser venter på denne model; du kan gå tilbage til en installeret model.</translation>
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
    <message>
        <source>Retrying</source>
        <translation>Prøver igen</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Prøver igen om lidt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>&quot;%1&quot; er ufuldstændig: filen slutter, før modellen gør. Kopiér eller hent hele filen igen.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fil mangler</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beskadiget</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Modellerne kan ikke hentes lige nu. Morvid bliver ved med at prøve; optagelser venter og transskriberes, når modellerne er her. Du kan også vælge filer, du allerede har.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Nogle modelfiler mangler eller er beskadigede. Optagelser venter, til modellerne kan bruges. Vælg filerne igen, eller hent modellerne med Start opsætning.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Kontrollerer &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Prøver igen...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Forkert model</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>“%1” er en model for talerstemmer, ikke en segmenteringsmodel. Vælg modelfilen til talersegmentering (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>“%1” er en segmenteringsmodel, ikke en model for talerstemmer. Vælg en modelfil til talerstemmer (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Den valgfri model “%1” kunne ikke sættes op. Morvid fungerer uden den, og optagelser venter ikke på den.</translation>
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
        <translation>En transskription med talere og et resumé</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Spørg, søg, eksportér</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og gemmes her.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og gemmes her. AI-modellerne hentes nu; du kan optage imens.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og gemmes her. AI-modellerne hentes, når du starter opsætningen.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Optag din mikrofon, eller et opkald med “Optag fra app”. Lyd- og videofiler kan trækkes ind i vinduet. Der bedes ikke om tilladelse til at optage computerens lyd.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid skelner mellem talerne, og du kan navngive dem. Et resumé er valgfrit: møde, interview, forelæsning eller talememo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Stil spørgsmål på tværs af dine optagelser, søg i transskriptioner, og eksportér til Word eller PDF.</translation>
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
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Prøver igen om lidt; du kan optage nu.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Talemodellen kunne ikke hentes (%1). De andre modeller hentes stadig (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 kunne ikke hentes (%2). De andre modeller hentes stadig (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 kunne ikke hentes (%2). Du kan prøve igen i opsætningen, der følger efter denne introduktion.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Optagelser, transskriptioner og resuméer laves og gemmes her. Nogle AI-modeller kunne ikke hentes endnu; du kan optage nu, og transskriptionerne starter, når modellerne er her.</translation>
    </message>
</context>
</TS>
