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
</TS>
