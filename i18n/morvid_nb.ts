<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI-modellen kunne ikke lastes inn. Sjekk delen AI-modeller under Innstillinger.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Denne transkripsjonen er for lang for AI-chatten på denne datamaskinen. Prøv et mer presist spørsmål.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>AI-en kunne ikke svare denne gangen. Prøv igjen.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Appen stoppet uventet under &apos;%1&apos;</translation>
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
        <translation>Forelesning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talenotat</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gjenopprettet opptak</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Kan ikke koble til lydsystemet. Kontroller at PulseAudio eller PipeWire kjører.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Fant ingen mikrofon.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Fant ingen lydutgangsenhet.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonen kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Datamaskinens lydutgang kunne ikke tas opp.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Mappen for opptak kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Opptaksfilen kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Lydenhetene kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>KI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripsjon</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Fant ikke biblioteket</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid finner ikke biblioteket ditt i %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Hvis det ligger på en ekstern stasjon, kobler du til stasjonen og klikker «Prøv igjen». Hvis stasjonen nå har et annet navn eller en annen bokstav, velger du mappen der biblioteket ligger nå.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Velg mappe...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Opprett et nytt bibliotek</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Velg mappen til biblioteket ditt</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Ikke noe bibliotek her</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>Det finnes ikke noe Morvid-bibliotek i %1. Vil du opprette et nytt, tomt bibliotek der?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Vil du opprette et nytt, tomt bibliotek i %1?

Det eksisterende biblioteket ditt slettes ikke. Vil du bruke det igjen senere, velger du mappen i Innstillinger.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Flytter biblioteket</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Flytter biblioteket ditt til %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteket er flyttet</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Biblioteket ditt ligger nå i %1, men %2 fil(er) kunne ikke slettes fra %3. Du kan slette dem selv.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Det finnes allerede et Morvid-bibliotek i %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Vil du åpne det biblioteket i stedet? Det nåværende biblioteket ditt blir værende i %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Åpne det biblioteket</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Behold det nåværende biblioteket</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 ligger inne i bibliotekets egen mappe. Biblioteket ditt blir værende i %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Det er ikke nok ledig plass i %1: biblioteket trenger %2. Biblioteket ditt blir værende i %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Flyttingen ble avbrutt. Biblioteket ditt blir værende i %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Biblioteket ditt kunne ikke flyttes til %1. Det blir værende i %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Fant ikke krypteringsnøkkelen</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Databasens krypteringsnøkkel kunne ikke leses fra nøkkelringen din.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Fortsett uten kryptering</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Dekrypteringen mislyktes</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Databasen kunne ikke dekrypteres. Krypteringen forblir slått på.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Feil ved initialisering av databasen</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Databasen kunne ikke initialiseres.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Databasemappen kan være skrivebeskyttet eller utilgjengelig.

Gjeldende bane: %1

Vil du velge en annen lagringsplassering?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Velg lagringsmappe</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klikk «Prøv igjen» hvis du lukket systemets nøkkelring-forespørsel ved en feil. «Fortsett uten kryptering» åpner biblioteket ditt ukryptert og slår av kryptering i Innstillinger.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klikk «Prøv igjen» hvis du lukket systemets nøkkelring-forespørsel ved en feil, eller «Avslutt» for å avslutte.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Databasen din er kryptert og kan ikke åpnes uten nøkkelen.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Tilgangen til nøkkelringen kan ha blitt trukket tilbake, eller nøkkelen kan være slettet.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Biblioteket kan ikke åpnes</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Filen i biblioteksmappen din tilhører et annet program.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Biblioteksfilen er skadet eller er ikke et Morvid-bibliotek.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid har ikke endret den.

Fil: %1

Vil du velge en annen lagringsplassering?</translation>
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
        <translation>Bane til visningsikon</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Visningsversjon</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Utgiver</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installasjonsplassering</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Avinstalleringskommando</translation>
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
        <translation>Hjelpekobling</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefonstøtte</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programbane</translation>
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
        <translation>Enhetsnavn</translation>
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
        <translation>Feil ved tilkobling til lydserveren</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Feil ved henting av standard lydinngangsenhet</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Feil ved henting av standard lydutgangsenhet</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Fant ikke talermodellen: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Kunne ikke konvertere %1 for gjenkjenning av talere</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Ingen lydsampler i %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Opptaket er for langt til å gjenkjenne talerne med tilgjengelig minne.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Kunne ikke initialisere talermodellene</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Inndelingen etter talere mislyktes</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Fant ikke lydfilen til dette opptaket.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Meg</translation>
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
        <translation>Ikke nok ledig diskplass: %1 MB trengs, %2 MB er ledig.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Nedlastingen mislyktes: %1</translation>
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
        <translation>Modellfilen kunne ikke lagres. Kontroller at disken har nok ledig plass.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Nedlastingen mislyktes: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Den nedlastede filen besto ikke integritetskontrollen</translation>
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
        <translation>Raskest. Fungerer godt på alle maskiner.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Mer nøyaktig. Merkbart tregere uten GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Mest nøyaktig, og raskere enn Medium på en GPU.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>KI-modell for sammendrag (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Talersegmentering</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modell for gjenkjenning av talerbytter (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Talerstemmer</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modell for stemmeavtrykk av talere (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Talerstemmer i samtaler</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Stemmemodell for den andre parten i en samtale (40 MB)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Oppdag automatisk</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Sammendraget er klart</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkripsjonen er klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klikk for å åpne opptaket.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 er tilgjengelig. Du har versjon %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Åpne utgivelsessiden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Ingen oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 er den nyeste versjonen.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Oppdateringsinformasjonen kunne ikke leses.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talerne kunne ikke lagres i biblioteket.</translation>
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
        <translation>Bekreft</translation>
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
        <translation>Alle opptak</translation>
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
        <translation>Gi «%1» nytt navn...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Slett «%1»...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkribert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Oppsummert</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transkriber…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transkriber på nytt…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Flytt til mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transkribert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Oppsummert</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Opptaket er satt på pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tar opp</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Lagrer opptaket…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klar til å ta opp</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Ingen lyd fra mikrofonen.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Sjekk mikrofoninnstillingene</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Ta opp fra app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonopptak</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stopp</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>fortsett</translation>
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
        <translation>Transkriberer… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Forbereder lyden…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Fant ikke opptaket</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Dette opptaket finnes ikke lenger i biblioteket ditt.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 er ikke lastet ned ennå. Omtrent %2 MB hentes før transkriberingen starter.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Talerne identifiseres på nytt. Navn du har gitt dem, beholdes der stemmene stemmer overens.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksporten mislyktes</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Filen kunne ikke skrives. Velg en annen mappe eller et annet filnavn, og prøv igjen.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Kunne ikke gi nytt navn</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Den nye tittelen kunne ikke lagres. Opptaket beholder den forrige tittelen.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Legg til i mappe</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Eksporterer…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Eksporter til TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Ta med KI-chat (%n valgt)</numerusform>
            <numerusform>Ta med KI-chat (%n valgt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Ta med KI-chat</translation>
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
        <translation>KI-chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Skjul sammendrag og chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Vis sammendrag og chat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Gi taleren nytt navn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Talerens navn</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Kjøre transkriberingen på nytt?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Kjør på nytt</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Dette opptaket transkriberes på nytt med %1, og et nytt sammendrag skrives ut fra resultatet. Den nåværende transkripsjonen beholdes og kan fortsatt leses under Tidligere transkripsjoner, slik at du kan sammenligne de to modellene.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Dette opptaket transkriberes på nytt med %1. Den nåværende transkripsjonen beholdes og kan fortsatt leses under Tidligere transkripsjoner, slik at du kan sammenligne de to modellene.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Erstatte den redigerte transkripsjonen?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Du har redigert denne transkripsjonen for hånd. En ny kjøring med %1 erstatter det som vises, med en ny transkripsjon. Den redigerte versjonen din slettes ikke. Den beholdes sammen med modellen som laget den, under Tidligere transkripsjoner, men den blir ikke lenger vist eller eksportert.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Lagre som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Lagre som Word-dokument</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-dokumenter (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Lagre som ren tekst</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Lagre som Markdown</translation>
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
        <translation>Et GPU-alternativ ble stoppet etter at appen lukket seg uventet mens det var i bruk. Du kan prøve det igjen i Innstillinger.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Det skrives ikke noe sammendrag. Du kan lage et etterpå.</translation>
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
        <translation>GPU (%1) – stoppet etter et krasj</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkriber på nytt</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkriber</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-modell</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB å laste ned</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhet</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talt språk</translation>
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
        <translation>Kunne ikke laste ned %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Laster ned %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Venter på at %1 blir ferdig lastet ned. Deretter kommer %2, og så starter transkriberingen.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transkriberingen starter automatisk når modellen er klar. Du kan skjule dette vinduet og bruke appen i mellomtiden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Avbryt nedlasting</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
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
        <translation>Tidligere transkripsjoner</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Tatt vare på da dette opptaket ble kjørt på nytt med en annen modell, slik at du kan sammenligne dem.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (med endringene dine)</translation>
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
        <translation>Lukk</translation>
    </message>
</context>
</TS>
