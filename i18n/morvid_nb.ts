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
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Biblioteket ditt ligger nå i %1, men %n fil kunne ikke slettes fra %2. Du kan slette den selv.</numerusform>
            <numerusform>Biblioteket ditt ligger nå i %1, men %n filer kunne ikke slettes fra %2. Du kan slette dem selv.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Databasens krypteringsnøkkel kunne ikke leses fra skrivebordets Secret Service (for eksempel GNOME Keyring eller KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klikk «Prøv igjen» hvis du lukket nøkkelringens forespørsel om opplåsing ved en feil. «Fortsett uten kryptering» åpner biblioteket ditt ukryptert og slår av kryptering i Innstillinger.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klikk «Prøv igjen» hvis du lukket nøkkelringens forespørsel om opplåsing ved en feil, eller «Avslutt» for å avslutte.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Databasen din er kryptert og kan ikke åpnes uten nøkkelen.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Secret Service kjører kanskje ikke, eller nøkkelringen forble låst.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid kan ikke starte</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid kan ikke bruke datamappen sin %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid har en lås der slik at programmet aldri kjører to ganger på biblioteket ditt. Sørg for at mappen finnes og at du kan skrive til den, og start deretter Morvid på nytt.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid kjører allerede</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid kjører allerede, men svarer ikke.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Vent litt og åpne Morvid igjen. Hvis det fortsatt ikke vises, avslutter du den andre Morvid-prosessen og starter Morvid på nytt.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Biblioteket er allerede åpent</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Biblioteket ditt i %1 er allerede åpent i en annen Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Et bibliotek kan bare være åpent i én Morvid om gangen, slik at ingen endringer går tapt. Avslutt den andre Morvid (den kjører kanskje på en annen datamaskin som bruker denne mappen, eller som en annen installasjon av Morvid på denne), og start deretter Morvid på nytt.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Biblioteket kan ikke låses</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid kan ikke låse biblioteket ditt i %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid låser biblioteket sitt slik at ingen andre Morvid kan åpne det samtidig og ingen endringer går tapt. Stasjonen eller nettverksdelingen for denne mappen støtter kanskje ikke låser, eller en mappe eller lenke med navnet &quot;.morvid.lock&quot; er i veien. Fjern den, eller få låser slått på for delingen, og start deretter Morvid på nytt.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talerne kunne ikke lagres i biblioteket.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Modellfilen er skadet og kan ikke lastes inn. Last den ned på nytt, eller velg en annen fil.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Den valgte filen finnes ikke. Koble til stasjonen den ligger på, eller velg en annen fil: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen er en modell for talerstemmer, ikke en segmenteringsmodell. Velg en annen fil, eller last ned modellen med «Start oppsett».</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen er en segmenteringsmodell, ikke en modell for talerstemmer. Velg en annen fil, eller last ned modellen med «Start oppsett».</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Filen er ikke en talermodell som Morvid kan bruke. Velg en annen fil, eller last ned modellen med «Start oppsett».</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Spørsmål og svar, vanligvis to personer</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Forelesning</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Et foredrag eller en undervisningstime, stort sett én taler</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talenotat</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Dine egne notater, én taler</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Flere personer som diskuterer</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Noe annet</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Bruker standardtypen for sammendrag</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Hva er dette %n opptaket?</numerusform>
            <numerusform>Hva er disse %n opptakene?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Hva er dette opptaket?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Dette bestemmer typen sammendrag og hvor mange talere Morvid ser etter. Du kan endre begge deler senere.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antall talere</translation>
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
        <translation>Velg lydfiler som skal legges til</translation>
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
        <translation>Kan ikke importere disse filene</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Kan ikke importere denne filen</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Disse filene kan ikke importeres. Støttet: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Slipp lyd- eller videofiler her for å transkribere dem</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importer de andre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…og %1 til</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>den har ikke noe lydspor</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>lyden er i et format Morvid ikke kan dekode (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>filen finnes ikke lenger</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>det er ikke en lyd- eller videofil Morvid kan lese, eller den er skadet</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Filer kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Kunne ikke kopiere %n fil</numerusform>
            <numerusform>Kunne ikke kopiere %n filer</numerusform>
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
        <translation>Transkripsjoner er klare. AI-nedlastingen fullføres (%1%); sammendrag legges til når den er ferdig.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Talemodellen lastes ned (%1%). Du kan ta opp nå; transkripsjonen starter automatisk.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI-modellene er ikke installert ennå. Du kan ta opp nå, men transkripsjonen starter ikke før de er det.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Nedlastingen av AI-modellen stoppet. Sjekk internettforbindelsen og prøv igjen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Fullfør oppsettet</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Prøver igjen om litt; du kan ta opp nå.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Talemodellen kunne ikke lastes ned (%1). De andre modellene lastes fortsatt ned (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Den valgfrie modellen «%1» kunne ikke settes opp (%2). Morvid fungerer uten den.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Ta opp talenotat</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Ta opp møte</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stopp opptak</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Slå på varsler?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid kan si fra når en transkripsjon eller et sammendrag er klart mens du er i en annen app, og når en bedre AI-modell er klar for denne datamaskinen. Du kan endre dette når som helst i Innstillinger.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Send meg også tips, nyheter og tilbud</translation>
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
        <translation>Søk etter tittel eller dato...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Eldste først</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transkripsjon</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-sammendrag</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Behandles</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Filen kunne ikke skrives: %1</translation>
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
        <source>Save</source>
        <translation>Lagre</translation>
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
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Spørsmål:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>Svar:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Sammendragsmodellen skrev ikke noe brukbart for dette opptaket. Prøv igjen, eller velg en annen sammendragsmodell i Innstillinger.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Det finnes ingen transkripsjonstekst å oppsummere. Transkriber opptaket først.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Sammendragsmodellen kunne ikke lastes inn. Last den ned på nytt i Innstillinger, og prøv så igjen.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Sammendraget kunne ikke skrives. Prøv igjen; hvis det mislykkes igjen, velg en annen sammendragsmodell i Innstillinger.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Det kan ikke skrives et sammendrag mens dette opptaket transkriberes. Prøv igjen når transkripsjonen er ferdig.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Taleren ble ikke gitt nytt navn</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Talerne i dette opptaket blir identifisert på nytt, så navnet ble ikke lagret. Du kan gi navnet når identifiseringen er ferdig.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Navnet kunne ikke lagres fordi denne taleren ikke lenger er i listen. Talerne kan ha blitt identifisert på nytt: velg taleren i den oppdaterte listen og skriv inn navnet igjen.</translation>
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
    <message>
        <source>File missing</source>
        <translation>Fil mangler</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Skadet</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Filen du valgte for %1, er ikke der. Transkriberingen starter så snart den er tilbake; ingenting lastes ned i stedet.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Filen du valgte for %1, er skadet. Transkriberingen starter så snart hele filen er tilbake; ingenting lastes ned i stedet.</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Det finnes allerede en fil med navnet «%1». Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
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
        <translation>Legg til filer</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Legg til lyd- eller videofiler</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Etter tittel</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Kan ikke starte opptaket</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Ta opp fra mikrofonen</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Sjekk transkripsjonen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Slett mappe</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Slett opptak</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Slette «%1»?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighet</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksporter diagnostikk</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Mappen ble ikke gitt nytt navn</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mappenavn, f.eks. Jobbintervjuer</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutenettvisning</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identifiserer talere</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identifiserer talere...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importer lyd</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importer filer</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>I kø...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>La Morvid være åpen</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Lokal transkripsjon</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid kan skrive et sammendrag så snart en transkripsjon er klar. Hvis du bare trenger teksten, for eksempel for å redigere eller anonymisere den først, kan du lage et sammendrag senere med ett klikk. Du kan endre dette i Innstillinger.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid ble ikke avsluttet riktig</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid identifiserer talerne i et opptak. Transkripsjonen er lagret. Hvis du avslutter nå, identifiseres talerne på nytt neste gang du åpner Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid identifiserer talerne i et opptak. Transkripsjonen er lagret. Hvis du avslutter nå, stopper dette, og du kan starte det igjen fra opptaket.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid laster fortsatt ned AI-modellene sine. Opptak som venter på dem, transkriberes så snart nedlastingen er ferdig. Hvis du avslutter nå, settes nedlastingen på pause og fortsetter neste gang du åpner Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid transkriberer eller oppsummerer fortsatt et opptak. Hvis du avslutter nå, stopper det og starter på nytt neste gang du åpner Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nytt opptak</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Uten sammendrag</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Uten transkripsjon</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Ingen opptak i denne mappen ennå. Nye opptak og importer havner her mens mappen er valgt, og du kan flytte et opptak hit fra &quot;...&quot;-menyen.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Morvid mottok ingen lyd, så opptaket ble ikke lagret. Kontroller mikrofonen som er valgt i Innstillinger.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nei, det gjør jeg selv</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Ikke behandlet</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ikke transkribert ennå</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Ikke transkribert</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Ingenting ble tatt opp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Eldste først</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Behandlet</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Behandling pågår</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Avslutt likevel</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Klar til å ta opp</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Ta opp mikrofon</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Ta opp et talenotat eller importer lyd. Morvid lagrer det lokalt og starter transkripsjon og sammendrag automatisk.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Ta opp lyd fra hvilken som helst app</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Opptaket er ikke i biblioteket</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Navn på opptak</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Gi mappen nytt navn</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Gi opptaket nytt navn</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Lagrer opptak...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Søk i titler, transkripsjoner og sammendrag...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Noen opptak venter på AI-modellene. De transkriberes når modellene er installert, neste gang du åpner Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Start talenotat</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Start med ett privat opptak</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Oppsummerer...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Sammendrag etter nedlasting</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Sammendrag mislyktes</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Mappen er tom.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Den forrige økten ble avsluttet uventet. Du kan eksportere appens logger og krasjrapporter til en mappe og sende den til kundestøtte. Opptak, transkripsjoner og sammendrag blir aldri tatt med.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>Opptaket ble lagret, men Morvid kunne ikke legge det til i biblioteket. Lydfilen ligger her:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Det finnes allerede en mappe som heter «%1».</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Dette sletter opptaket og lydfilen permanent. Handlingen kan ikke angres.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transkriberer...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkripsjon mislyktes</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkripsjoner</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkripsjoner venter</translation>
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
        <translation>Skrive et sammendrag etter hver transkripsjon?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisk</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opptak</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Ta opp fra app</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Det %n opptaket blir værende i biblioteket, uten mappe.</numerusform>
            <numerusform>De %n opptakene blir værende i biblioteket, uten mappe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Opptaket stoppet</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Opptaket ble ikke ferdig lagret</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid kunne ikke skrive til lagringsmappen, så opptaket stoppet. Det som ble tatt opp fram til da, er beholdt og blir lagret. Kontroller at disken har ledig plass.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid kunne ikke gjøre ferdig lagringen av opptaket i lagringsmappen. Lyden som ble tatt opp, er beholdt og blir lagret neste gang du åpner Morvid. Kontroller at disken har ledig plass.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Lagrer et opptak</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid lagrer fortsatt et opptak. Hvis du avslutter nå, vises det i biblioteket ditt først neste gang du åpner Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Søk i transkripsjonen...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Denne transkripsjonen ser ikke ut til å stemme med talen i opptaket, så det ble ikke skrevet noe sammendrag. Språket ble sannsynligvis gjenkjent feil. Transkriber på nytt og velg talespråket.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkriber på nytt</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Ny transkribering mislyktes, så den forrige transkripsjonen ble beholdt.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid stoppet under identifiseringen av talere, så den ble ikke kjørt på nytt for dette opptaket. Prøv igjen, eller velg først andre talermodeller i Innstillinger.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Teksten vises etter hvert som den gjenkjennes. Du kan redigere den når transkripsjonen er klar.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Transkriberer på nytt...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identifiserer talere...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Skriver sammendrag...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Behandler...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkribert med %1</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkribert med %1. Klikk for å kjøre på nytt med en annen modell.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Tidligere transkripsjoner (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transkriber på nytt...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Meg</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Meg</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Ny taler</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Gi nytt navn til «%1»…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Dette opptaket er ikke transkribert ennå.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Fant ingen tale i denne filen. Den inneholder kanskje bare musikk, støy eller stillhet: spill den av for å sjekke.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>Fant ingen tale i dette opptaket. Hvis noen snakket, fanget ikke mikrofonen det opp: sjekk at den ikke er dempet, og at riktig mikrofon er valgt i lydinnstillingene.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid kunne ikke lese lyden i denne filen. Den kan være skadet eller i et format Morvid ikke kan dekode.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transkripsjonen mislyktes. Du kan prøve igjen, for eksempel med en annen modell eller på prosessoren.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nyeste</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transkribering pågår...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofoninnstillinger</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkriber</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Talemodellen kunne ikke lastes inn: filen er skadet. Sett opp modellen på nytt (last den ned, eller velg en annen fil), og transkriber deretter dette opptaket på nytt.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Endringene dine kunne ikke lagres. Morvid fortsetter å prøve.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Den opprinnelige transkripsjonen kunne ikke gjenopprettes. Prøv igjen.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle endringer lagres automatisk</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Tilbakestill til originalen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Ingen transkripsjon tilgjengelig</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Lagrer endringer…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identifiserer talere %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Dette opptaket ble transkribert uten identifisering av talere. Du kan kjøre det nå; det tar noen minutter og skjer i bakgrunnen.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Talere identifiseres automatisk mens et opptak transkriberes. Klikk på en taler for å gi den et navn.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Antall talere</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identifiser talere</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identifiser på nytt</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Opptatt med et annet opptak</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Identifisering av talere mislyktes: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Sammendraget ble skrevet uten navn på talerne.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Lag sammendraget på nytt</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segmenter · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Den kunne ikke starte på dette opptaket. Prøv igjen om et øyeblikk.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>Ingen stemmer kunne skilles fra hverandre i dette opptaket. Det inneholder kanskje for lite tale; gi talerne navn selv fra menyen til et segment (høyreklikk).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Dette opptaket</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Denne mappen</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opptak</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Svar ut fra opptakene i «%1»</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Langt opptak: svarene bygger på sammendraget og de delene som er mest relevante for hvert spørsmål.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Fjern spørsmål</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klikk på spørsmålene og svarene du trenger</translation>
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
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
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
        <translation>Spør om dette møtet…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Du kan spørre når transkripsjonen er klar…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transkriber dette opptaket for å stille spørsmål om det</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n melding kopiert</numerusform>
            <numerusform>%n meldinger kopiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopier spørsmål og svar</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Velg meldinger</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Ingen sammendrag ennå. Det skrives ut fra den redigerte transkripsjonen din.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Ingen sammendrag ennå.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Lag sammendrag</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Skriver sammendraget</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Skriver et nytt sammendrag</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Oppsummer på nytt som</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Ingen sammendragsmodell er installert ennå. Last ned en i Innstillinger; sammendraget skrives så snart den er på plass.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Forbereder lyden</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Transkriberer opptaket</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identifiserer talere</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Venter på at andre opptak blir behandlet</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Venter på at talemodellen lastes ned</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Sammendraget skrives når dette er ferdig.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Et nytt sammendrag skrives når dette er ferdig.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Ingen talemodell er installert ennå. Last ned en i Innstillinger; transkripsjonen og sammendraget skrives så snart den er på plass.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Spør om hva som helst i alle opptakene dine</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Spør om hva som helst i opptakene i «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Spør om hva som helst i dette møtet</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid finner opptakene som passer til spørsmålet ditt, og viser til dem. Alt blir på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Svarene kommer bare fra opptakene i denne mappen, og de som ble brukt, vises. Alt blir på denne datamaskinen.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Svarene kommer fra transkripsjonen og blir på denne datamaskinen.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Sammendrag og chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Oppsummer de viktigste beslutningene</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Hvilke oppgaver ble avtalt?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Hvilke spørsmål ble ikke avklart?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Hva forpliktet hver deltaker seg til?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Tenker</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Leser %n opptak: %1</numerusform>
            <numerusform>Leser %n opptak: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Søker i opptakene dine</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Leser transkripsjonen</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nyeste</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Feil: %1</translation>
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
        <translation>GPU (%1) – stoppet etter et krasj</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU-en brukes ikke fordi appen lukket seg uventet mens den brukte den. CPU-en brukes i stedet.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) brukes ikke fordi appen lukket seg uventet mens den brukte den. De andre alternativene virker fortsatt.</translation>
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
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Fikk ikke kontakt med serveren. Sjekk tilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Oppdateringer er tilgjengelige – se modellene ovenfor.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Modellene dine er oppdatert.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Ingen oppdateringsinformasjon er tilgjengelig akkurat nå.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Personvern</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Koble aldri til internett</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Så lenge dette er på, kobler Morvid seg aldri til på egen hånd: ingen oppdateringssjekk, ingen bruksstatistikk, ingen krasjrapporter og ingen varsler. Modeller lastes bare ned når du klikker for å laste dem ned, fra den offentlige modellhuben.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-modeller</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Tale-til-tekst-modell</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Større modeller transkriberer mer nøyaktig, men bruker lengre tid og trenger mer minne.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (eldre)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Sammendragsmodell</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modell for talersegmentering</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Stemmemodell for talere</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Stemmemodell for talere i samtaler</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installert</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Oppdatering tilgjengelig: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Oppdaterer…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Behandlingsenhet</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Hvor transkripsjon og sammendrag kjører. En endring gjelder fra neste opptak.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Hvor transkripsjonen kjører. Sammendrag og chat bruker alltid CPU-en på denne enheten.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modelliste</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Se etter nyere versjoner av AI-modellene på serveren.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sjekker...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Oppdater modellisten</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripsjon</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transkriber nye opptak automatisk</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Start transkripsjonen så snart et opptak er lagret eller en fil er lagt til. Slå av for å velge modell og behandlingsenhet for hvert opptak først.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Talt språk</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Gjenkjennes fra talen som standard. Velg et språk hvis opptakene dine alltid er på det språket, eller hvis gjenkjenningen valgte feil.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Egen ordliste</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Navn, produktbegreper og forkortelser som transkripsjonen skal stave på din måte, skilt med komma eller ett per linje. Gjelder nye transkripsjoner og nye kjøringer av transkripsjonen.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>f.eks. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Skriv et sammendrag automatisk</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Skriv et sammendrag etter hver transkripsjon. Slå av for å få bare transkripsjonen; du kan lage et sammendrag senere, for eksempel etter at du har redigert transkripsjonen.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standard sammendragstype</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hvordan nye sammendrag skrives. Ethvert opptak kan oppsummeres på nytt med en annen type fra sammendragspanelet.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Egne instruksjoner</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Fortell modellen hva slags notater den skal skrive, for eksempel: &quot;List opp hver kundeforespørsel og hvem som kom med den.&quot; Sammendraget skrives på opptakets språk.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Beskriv notatene du vil ha...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Gi opptak navn automatisk</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Erstatt titler som &quot;Recording - 2026-10-02 14:30&quot; med en kort tittel basert på sammendraget. Titler du har skrevet selv, endres aldri.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Appspråk</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Velg visningsspråk for appen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostikk</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Eksporter logger og krasjposter til en mappe du kan sende til kundestøtte. Opptak, transkripsjoner og sammendrag er aldri med.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksporter diagnostikk</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Send krasjrapporter automatisk</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Av så lenge frakoblet modus er på.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Når appen stopper uventet, sendes en kort rapport ved neste oppstart: hva appen holdt på med, typen krasj og stabelsporingen. Aldri opptak, transkripsjoner, sammendrag eller chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonym bruksstatistikk</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hjelp oss å finne ut hvor folk står fast: hvilke skjermer og knapper du bruker, appversjon, system og språk, og datamaskinens minne, prosessor og grafikkortklasse. Sendes med en tilfeldig enhets-ID, aldri med opptak, transkripsjoner, sammendrag eller chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Gjenkjenn enkelttalere automatisk</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Del de andre deltakerne inn i Taler 1, 2, … mens hvert opptak transkriberes. Kjører på denne datamaskinen; slå av for å spare CPU-tid på lange opptak.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkripsjon og sammendrag klar</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Når et opptak er ferdig behandlet mens du er i en annen app. Klikk for å åpne det.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Appnyheter</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Viktige nyheter om Morvid, som nye versjoner og nye AI-modeller for denne datamaskinen.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nyheter og tilbud</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Nyheter om Morvid-produkter av og til. Forblir av med mindre du slår det på.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Filbaner</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Mappe for opptak</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Hvor lydfiler lagres</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Biblioteket ditt flyttes til %1 når Morvid starter igjen.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Du kan starte på nytt når det pågående opptaket eller transkripsjonen er ferdig.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Start på nytt nå</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Avbryt flytting</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Lydinnstillinger</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Inndataenhet for opptak</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Full databasekryptering</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Krypterer opptaksdatabasen med AES-256. En unik nøkkel lages og oppbevares av skrivebordets Secret Service (for eksempel GNOME Keyring eller KWallet). Er nøkkelringen låst, kan du bli bedt om å låse den opp – det er forventet. Endringer trer i kraft etter at Morvid er startet på nytt.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktivert</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Start Morvid på nytt for å ta i bruk endringen av krypteringen.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Velg mappe for opptak</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Flytt biblioteket</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid flytter opptak, transkripsjoner og sammendrag til %1 når appen starter igjen, og sletter dem deretter fra den nåværende mappen.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Oppdatering installert</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Slette den forrige modellen? Det frigjør omtrent %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>Introduksjonsomvisning</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>De fire trinnene som viser hva Morvid gjør, med valg av talemodell.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Vis igjen</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Prøver igjen</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fil mangler</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Skadet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Prøver igjen om litt. Til den er her, venter opptak; du kan gå tilbake til en installert modell.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Opptak venter på denne modellen; du kan gå tilbake til en installert modell.</translation>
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
        <translation>Pakker ut...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>«%1» er ikke en Whisper-modell. Velg en whisper.cpp-modellfil (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>«%1» er ikke en talermodell. Velg en ONNX-modellfil (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>«%1» er ikke en språkmodell. Velg en GGUF-modellfil (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Klargjør lokal KI</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid trenger lokale modeller for å transkribere og oppsummere på denne datamaskinen. Oppsettet kjøres én gang, og opptakene dine blir værende lokalt.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Feil: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>eller velg lokal fil</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Samlet fremdrift</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Noen modeller kunne ikke lastes ned. Opptak venter og transkriberes når modellene er her. Prøv igjen, eller velg en fil du allerede har.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Alle nedlastinger er fullført – Morvid er helt klar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laster ned...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Start oppsett</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Velg Whisper-modellfil</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Velg talermodellfil</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Velg Llama/Qwen-modellfil</translation>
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
        <translation>Prøver igjen</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Prøver igjen om litt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>«%1» er ufullstendig: filen slutter før modellen gjør det. Kopier eller last ned hele filen på nytt.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fil mangler</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Skadet</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Modellene kan ikke lastes ned akkurat nå. Morvid fortsetter å prøve; opptak venter og transkriberes når modellene er her. Du kan også velge filer du allerede har.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Noen modellfiler mangler eller er skadet. Opptak venter til modellene kan brukes. Velg filene på nytt, eller last ned modellene med Start oppsett.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Kontrollerer «%1»…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Prøver igjen...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Feil modell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>«%1» er en modell for talerstemmer, ikke en segmenteringsmodell. Velg modellfilen for talersegmentering (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>«%1» er en segmenteringsmodell, ikke en modell for talerstemmer. Velg en modellfil for talerstemmer (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Den valgfrie modellen «%1» kunne ikke settes opp. Morvid fungerer uten den, og opptak venter ikke på den.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Raskere</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Mer nøyaktig</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alt kjører på denne datamaskinen</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Ta opp, eller slipp inn en fil</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>En transkripsjon med talere, og et sammendrag</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Spør, søk, eksporter</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her. KI-modellene lastes ned nå; du kan ta opp mens det pågår.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her. KI-modellene lastes ned når du starter oppsettet.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Ta opp mikrofonen, eller en samtale med «Ta opp fra app». Lyd- og videofiler kan dras inn i vinduet. Det spørres ikke om tillatelse til å ta opp lyden fra datamaskinen.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid skiller talerne fra hverandre, og du kan gi dem navn. Et sammendrag er valgfritt: møte, intervju, forelesning eller talenotat.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Still spørsmål på tvers av opptakene, søk i transkripsjoner, og eksporter til Word eller PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid blir nyttig allerede etter ett opptak</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Trinn %1 av %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (anbefalt for denne datamaskinen)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installert</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>KI-modellene er klare</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Laster ned KI-modeller, %1 %</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Prøver igjen om litt; du kan ta opp nå.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Talemodellen kunne ikke lastes ned (%1). De andre modellene lastes fortsatt ned (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 kunne ikke lastes ned (%2). De andre modellene lastes fortsatt ned (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 kunne ikke lastes ned (%2). Du kan prøve igjen i oppsettet som følger etter denne introduksjonen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Opptak, transkripsjoner og sammendrag lages og lagres her. Noen KI-modeller kunne ikke lastes ned ennå; du kan ta opp nå, og transkripsjonene starter når modellene er her.</translation>
    </message>
</context>
</TS>
