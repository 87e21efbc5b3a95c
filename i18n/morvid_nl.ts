<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Het AI-model kon niet worden geladen. Controleer het onderdeel AI-modellen in Instellingen.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Dit transcript is te lang voor de AI-chat op deze computer. Probeer een specifiekere vraag.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>De AI kon deze keer geen antwoord geven. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>De app is onverwacht gestopt tijdens &apos;%1&apos;</translation>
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
        <translation>College</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Spraakmemo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigen</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Herstelde opname</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Kan geen verbinding maken met het geluidssysteem. Controleer of PulseAudio of PipeWire actief is.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Er is geen microfoon gevonden.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Er is geen audio-uitvoerapparaat gevonden.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>De microfoon kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>De audio-uitvoer van de computer kon niet worden opgenomen.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>De map voor opnamen kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Het opnamebestand kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>De audioapparaten konden niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliotheek niet gevonden</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid kan je bibliotheek in %1 niet vinden.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Als de bibliotheek op een externe schijf staat, sluit de schijf dan aan en klik op &quot;Opnieuw proberen&quot;. Heeft de schijf nu een andere naam of letter, kies dan de map waarin de bibliotheek nu staat.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Map kiezen...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Nieuwe bibliotheek beginnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Kies de map van je bibliotheek</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Hier staat geen bibliotheek</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>Er staat geen Morvid-bibliotheek in %1. Daar een nieuwe, lege bibliotheek beginnen?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Een nieuwe, lege bibliotheek beginnen in %1?

Je bestaande bibliotheek wordt niet verwijderd. Wil je die later weer gebruiken, kies dan de map ervan in Instellingen.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Bibliotheek verplaatsen</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Je bibliotheek wordt verplaatst naar %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliotheek verplaatst</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Je bibliotheek staat nu in %1, maar %2 bestand(en) konden niet uit %3 worden verwijderd. Je kunt ze zelf verwijderen.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Er staat al een Morvid-bibliotheek in %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Die bibliotheek in plaats daarvan openen? Je huidige bibliotheek blijft in %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Die bibliotheek openen</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Huidige bibliotheek behouden</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 staat in de eigen map van de bibliotheek. Je bibliotheek blijft in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Er is niet genoeg vrije ruimte in %1: de bibliotheek heeft %2 nodig. Je bibliotheek blijft in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Het verplaatsen is geannuleerd. Je bibliotheek blijft in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Je bibliotheek kon niet naar %1 worden verplaatst. Ze blijft in %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Versleutelingssleutel niet gevonden</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>De versleutelingssleutel van de database kon niet uit je sleutelhanger worden gelezen.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Doorgaan zonder versleuteling</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Ontsleutelen mislukt</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>De database kon niet worden ontsleuteld. Versleuteling blijft ingeschakeld.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fout bij initialiseren van de database</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>De database kon niet worden geïnitialiseerd.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>De databasemap is mogelijk beveiligd tegen schrijven of niet beschikbaar.

Huidig pad: %1

Wil je een andere opslaglocatie kiezen?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Opslagmap selecteren</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klik op &quot;Opnieuw proberen&quot; als je de sleutelhangervraag van het systeem per ongeluk hebt gesloten. &quot;Doorgaan zonder versleuteling&quot; opent je bibliotheek onversleuteld en schakelt versleuteling uit in Instellingen.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klik op &quot;Opnieuw proberen&quot; als je de sleutelhangervraag van het systeem per ongeluk hebt gesloten, of op &quot;Afsluiten&quot; om te stoppen.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Je database is versleuteld en kan niet worden geopend zonder de sleutel.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Mogelijk is de toegang tot de sleutelhanger ingetrokken of is de sleutel verwijderd.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Bibliotheek kan niet worden geopend</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Het bestand in uw bibliotheekmap hoort bij een andere toepassing.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Het bibliotheekbestand is beschadigd of is geen Morvid-bibliotheek.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid heeft het niet gewijzigd.

Bestand: %1

Wilt u een andere opslaglocatie kiezen?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Pad van weergavepictogram</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Weergaveversie</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Uitgever</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installatielocatie</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Verwijderopdracht</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Info-URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Koppeling naar hulp</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefoonnummer voor hulp</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programmapad</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>STANDAARDAPPARAAT</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Fout bij verbinden met de geluidsserver</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Fout bij ophalen van het standaard audio-invoerapparaat</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Fout bij ophalen van het standaard audio-uitvoerapparaat</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Sprekermodel niet gevonden: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Kan %1 niet converteren voor sprekerherkenning</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Geen audiosamples in %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Deze opname is te lang om met het beschikbare geheugen de sprekers te herkennen.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>De sprekermodellen konden niet worden geïnitialiseerd</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Sprekerscheiding is mislukt</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Het audiobestand van deze opname is niet gevonden.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Ik</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Anderen</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Spreker %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Onveilige omleiding</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Te veel omleidingen</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Onvoldoende vrije schijfruimte: %1 MB nodig, %2 MB vrij.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Downloaden mislukt: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>het adres is geen beveiligd https-adres</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Kan tijdelijk bestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Het modelbestand kon niet worden opgeslagen. Controleer of de schijf voldoende vrije ruimte heeft.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Downloaden mislukt: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Het gedownloade bestand heeft de integriteitscontrole niet doorstaan</translation>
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
        <translation>Snelst. Werkt goed op elke computer.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Nauwkeuriger. Merkbaar trager zonder GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Het nauwkeurigst, en op een GPU sneller dan Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>AI-model voor samenvattingen (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Sprekersegmentatie</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Model voor het herkennen van sprekerwisselingen (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Sprekerstemmen</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Model voor stemkenmerken van sprekers (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Sprekerstemmen in gesprekken</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Stemmodel voor de andere kant van een gesprek (40 MB)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch detecteren</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>De samenvatting is klaar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Het transcript is klaar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klik om de opname te openen.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 is beschikbaar. Je hebt versie %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Releasepagina openen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Geen update beschikbaar</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 is de nieuwste versie.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>De update-informatie kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>De sprekers konden niet in de bibliotheek worden opgeslagen.</translation>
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
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle opnamen</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nieuwe map...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; hernoemen...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; verwijderen...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Getranscribeerd</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Samengevat</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transcriberen…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Opnieuw transcriberen…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Naar map verplaatsen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Getranscribeerd</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Samengevat</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Opname gepauzeerd</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Opname wordt opgeslagen…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klaar om op te nemen</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Geen geluid van de microfoon.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Microfooninstellingen controleren</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>App opnemen</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Microfoonopname</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauzeren</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>hervatten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugees</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — gestopt na een crash</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>De GPU wordt niet gebruikt omdat de app onverwacht werd afgesloten terwijl die hem gebruikte. In plaats daarvan wordt de CPU gebruikt.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) wordt niet gebruikt omdat de app onverwacht werd afgesloten terwijl die hem gebruikte. De andere opties werken nog steeds.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB downloaden</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Kan de server niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Er zijn updates beschikbaar — zie de modellen hierboven.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Je modellen zijn up-to-date.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Er is op dit moment geen update-informatie beschikbaar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nooit verbinding maken met internet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Zolang dit aan staat, maakt Morvid uit zichzelf geen verbinding: geen updatecontroles, geen gebruiksstatistieken, geen crashrapporten en geen meldingen. Modellen worden alleen gedownload als je erop klikt om ze te downloaden, van de openbare modelhub.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI-modellen</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Spraak-naar-tekstmodel</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Grotere modellen transcriberen nauwkeuriger, maar doen er langer over en hebben meer geheugen nodig.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (verouderd)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Samenvattingsmodel</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Model voor sprekersegmentatie</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Stemmodel voor sprekers</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Stemmodel voor sprekers in gesprekken</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Update beschikbaar: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Bijwerken…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Update toepassen</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Verwerkingsapparaat</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Waar transcriptie en samenvattingen draaien. Een wijziging geldt vanaf de volgende opname.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Waar transcriptie draait. Samenvattingen en chat gebruiken op dit apparaat altijd de CPU.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellenlijst</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Op de server zoeken naar nieuwere versies van de AI-modellen.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Modellenlijst bijwerken</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcriptie</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Nieuwe opnamen automatisch transcriberen</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Start de transcriptie zodra een opname is opgeslagen of een bestand is toegevoegd. Zet dit uit om voor elke opname eerst het model en het verwerkingsapparaat te kiezen.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesproken taal</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Wordt standaard uit de spraak herkend. Kies een taal als je opnamen altijd in die taal zijn of als de herkenning de verkeerde koos.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Eigen woordenlijst</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Namen, producttermen en afkortingen die de transcriptie op jouw manier moet spellen, gescheiden door komma&apos;s of één per regel. Geldt voor nieuwe transcripties en hertranscripties.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>bijv. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Automatisch een samenvatting schrijven</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Schrijf na elke transcriptie een samenvatting. Zet dit uit om alleen het transcript te krijgen; je kunt later een samenvatting maken, bijvoorbeeld nadat je het transcript hebt bewerkt.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standaard samenvattingstype</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Hoe nieuwe samenvattingen worden geschreven. Elke opname kan via het samenvattingspaneel opnieuw worden samengevat met een ander type.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Eigen instructies</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Vertel het model wat voor notities het moet schrijven, bijvoorbeeld: &quot;Noem elk klantverzoek en wie erom vroeg.&quot; De samenvatting wordt geschreven in de taal van de opname.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Beschrijf de notities die je wilt...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Opnamen automatisch een naam geven</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Vervang titels zoals &quot;Recording - 2026-10-02 14:30&quot; door een korte titel op basis van de samenvatting. Titels die je zelf hebt getypt, worden nooit gewijzigd.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Taal van de app</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Kies de weergavetaal van de app</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Exporteer logboeken en crashgegevens naar een map die je naar support kunt sturen. Opnamen, transcripties en samenvattingen worden nooit meegenomen.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnose exporteren</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Crashrapporten automatisch verzenden</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Uit zolang de offlinemodus aan staat.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Stuur na een onverwachte stop van de app bij de volgende start een kort rapport: wat de app aan het doen was, het type crash en de stacktrace. Nooit opnamen, transcripties, samenvattingen of chats.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonieme gebruiksstatistieken verzenden</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Help uitzoeken waar mensen vastlopen: welke schermen en knoppen je gebruikt, je app-versie, systeem en taal, en het geheugen, de processor en de klasse van de videokaart van je computer. Verzonden met een willekeurige apparaat-ID, nooit met opnamen, transcripties, samenvattingen of chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Afzonderlijke sprekers automatisch herkennen</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Verdeel de andere deelnemers in Spreker 1, 2, … terwijl elke opname wordt getranscribeerd. Draait op deze computer; zet dit uit om CPU-tijd te besparen bij lange opnamen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcript en samenvatting klaar</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Wanneer een opname klaar is met verwerken terwijl je in een andere app bent. Klik om hem te openen.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>App-nieuws</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Belangrijk nieuws over Morvid, zoals nieuwe versies en nieuwe AI-modellen voor deze computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Nieuws en aanbiedingen</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Af en toe nieuws over Morvid-producten. Blijft uit tenzij je het aanzet.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Bestandspaden</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Opnamemap</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Waar audiobestanden worden opgeslagen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Je bibliotheek wordt naar %1 verplaatst wanneer Morvid opnieuw start.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Je kunt opnieuw starten zodra de huidige opname of transcriptie klaar is.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Verplaatsen annuleren</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Invoerapparaat voor opnemen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Volledige databaseversleuteling</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Versleutelt je opnamedatabase met AES-256. Er wordt een unieke sleutel gemaakt en veilig bewaard in de sleutelhanger van je systeem. Mogelijk vraagt het systeem om toegang tot de sleutelhanger — dat is de bedoeling. Wijzigingen gaan in nadat Morvid opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Start Morvid opnieuw om de wijziging van de versleuteling toe te passen.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Opnamemap selecteren</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Bibliotheek verplaatsen</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid verplaatst je opnamen, transcripties en samenvattingen naar %1 wanneer het opnieuw start en verwijdert ze daarna uit de huidige map.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Update geïnstalleerd</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Het vorige model verwijderen? Dit maakt ongeveer %1 MB vrij.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
</context>
</TS>
