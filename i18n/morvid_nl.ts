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
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcriberen… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Audio voorbereiden…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Opname niet gevonden</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Deze opname staat niet meer in je bibliotheek.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 is nog niet gedownload. Voordat het transcriberen begint, wordt ongeveer %2 MB opgehaald.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Sprekers worden opnieuw herkend. Namen die je ze gaf, blijven behouden waar de stemmen overeenkomen.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Het bestand kon niet worden geschreven. Kies een andere map of bestandsnaam en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Naam wijzigen mislukt</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>De nieuwe titel kon niet worden opgeslagen. De opname houdt haar vorige titel.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Aan map toevoegen</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exporteren naar TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>AI-chat meenemen (%n geselecteerd)</numerusform>
            <numerusform>AI-chat meenemen (%n geselecteerd)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>AI-chat meenemen</translation>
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
        <translation>Platte tekst (.txt)</translation>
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
        <translation>Samenvatting en chat verbergen</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Samenvatting en chat tonen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Spreker hernoemen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Naam van de spreker</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Transcriptie opnieuw uitvoeren?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Deze opname wordt opnieuw getranscribeerd met %1 en op basis van het resultaat wordt een nieuwe samenvatting geschreven. De huidige transcriptie blijft bewaard en leesbaar onder Eerdere transcripties, zodat je de twee modellen kunt vergelijken.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Deze opname wordt opnieuw getranscribeerd met %1. De huidige transcriptie blijft bewaard en leesbaar onder Eerdere transcripties, zodat je de twee modellen kunt vergelijken.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Je bewerkte transcriptie vervangen?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Je hebt deze transcriptie met de hand bewerkt. Opnieuw uitvoeren met %1 vervangt wat je ziet door een nieuwe transcriptie. Je bewerkte versie wordt niet verwijderd. Ze blijft, samen met het model dat haar maakte, bewaard onder Eerdere transcripties, maar is niet langer de versie die wordt getoond of geëxporteerd.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Opslaan als Word-document</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-documenten (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Opslaan als platte tekst</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Opslaan als Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-bestanden (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Een GPU-optie is gestopt nadat de app onverwacht sloot tijdens het gebruik ervan. Je kunt het opnieuw proberen in Instellingen.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Er wordt geen samenvatting geschreven. Je kunt er achteraf een maken.</translation>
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
        <source>Transcribe again</source>
        <translation>Opnieuw transcriberen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcriberen</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Spraak-naar-tekstmodel</translation>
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
        <source>Processing device</source>
        <translation>Verwerkingsapparaat</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesproken taal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 van %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>%1 kon niet worden gedownload</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Wachten tot %1 klaar is met downloaden. Daarna volgt %2 en begint het transcriberen.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Het transcriberen begint automatisch zodra het model klaar is. Je kunt dit venster verbergen en de app intussen blijven gebruiken.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Download annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Eerdere transcripties</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Bewaard toen deze opname opnieuw werd verwerkt met een ander model, zodat je ze kunt vergelijken.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (met je bewerkingen)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
