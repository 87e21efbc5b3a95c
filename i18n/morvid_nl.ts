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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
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
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Je bibliotheek staat nu in %1, maar %n bestand kon niet uit %2 worden verwijderd. Je kunt het zelf verwijderen.</numerusform>
            <numerusform>Je bibliotheek staat nu in %1, maar %n bestanden konden niet uit %2 worden verwijderd. Je kunt ze zelf verwijderen.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>De versleutelingssleutel van de database kon niet worden gelezen uit de Secret Service van je bureaublad (bijvoorbeeld GNOME Keyring of KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klik op &quot;Opnieuw proberen&quot; als je de ontgrendelvraag van de sleutelbos per ongeluk hebt gesloten. &quot;Doorgaan zonder versleuteling&quot; opent je bibliotheek onversleuteld en schakelt versleuteling uit in Instellingen.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klik op &quot;Opnieuw proberen&quot; als je de ontgrendelvraag van de sleutelbos per ongeluk hebt gesloten, of op &quot;Afsluiten&quot; om te stoppen.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Je database is versleuteld en kan niet worden geopend zonder de sleutel.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Mogelijk draait er geen Secret Service, of de sleutelbos is vergrendeld gebleven.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Bibliotheek kan niet worden geopend</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Het bestand in je bibliotheekmap hoort bij een andere toepassing.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid kan niet starten</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid kan zijn gegevensmap %1 niet gebruiken.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid bewaart daar een vergrendeling zodat het nooit twee keer op je bibliotheek draait. Controleer of de map bestaat en of je erin mag schrijven, en start Morvid daarna opnieuw.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid is al actief</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid is al actief, maar reageert niet.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Wacht even en open Morvid opnieuw. Verschijnt het nog steeds niet, beëindig dan het andere Morvid-proces en start Morvid opnieuw.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Bibliotheek al geopend</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Je bibliotheek in %1 is al geopend in een andere Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Een bibliotheek kan maar in één Morvid tegelijk geopend zijn, zodat er geen wijziging verloren gaat. Sluit de andere Morvid af (die draait misschien op een andere computer die deze map gebruikt, of als een andere installatie van Morvid op deze computer) en start Morvid daarna opnieuw.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Bibliotheek kan niet worden vergrendeld</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid kan je bibliotheek in %1 niet vergrendelen.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid vergrendelt zijn bibliotheek zodat geen andere Morvid hem tegelijk kan openen en er geen wijziging verloren gaat. Het station of de netwerkshare van deze map ondersteunt misschien geen vergrendelingen, of een map of koppeling met de naam &quot;.morvid.lock&quot; staat in de weg. Verwijder die, of laat vergrendelingen op de share inschakelen, en start Morvid daarna opnieuw.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>De sprekers konden niet in de bibliotheek worden opgeslagen.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Het modelbestand is beschadigd en kan niet worden geladen. Download het opnieuw of kies een ander bestand.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Het gekozen bestand is er niet. Sluit de schijf aan waarop het staat, of kies een ander bestand: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Het bestand is een model voor sprekerstemmen, geen segmentatiemodel. Kies een ander bestand of download het model met ‘Installatie starten’.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Het bestand is een segmentatiemodel, geen model voor sprekerstemmen. Kies een ander bestand of download het model met ‘Installatie starten’.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Het bestand is geen sprekersmodel dat Morvid kan gebruiken. Kies een ander bestand of download het model met ‘Installatie starten’.</translation>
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
        <translation>Uitgeschreven</translation>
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
        <translation>Uitgeschreven</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Vragen en antwoorden, meestal twee personen</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>College</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Een lezing of les, meestal één spreker</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Spraakmemo</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Je eigen notities, één spreker</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Meerdere mensen in gesprek</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Iets anders</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Gebruikt je standaard samenvattingstype</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Wat is deze %n opname?</numerusform>
            <numerusform>Wat zijn deze %n opnames?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Wat is deze opname?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Dit bepaalt het soort samenvatting en hoeveel sprekers Morvid zoekt. Je kunt beide later wijzigen.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Aantal sprekers</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Geen map</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Selecteer audiobestanden om toe te voegen</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Audio- en videobestanden (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Deze bestanden kunnen niet worden geïmporteerd</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Dit bestand kan niet worden geïmporteerd</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Deze bestanden kunnen niet worden geïmporteerd. Ondersteund: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Zet audio- of videobestanden hier neer om ze te transcriberen</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>De andere importeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…en nog %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>het heeft geen geluidsspoor</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>het geluid heeft een formaat dat Morvid niet kan decoderen (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>het bestand is er niet meer</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>het is geen audio- of videobestand dat Morvid kan lezen, of het is beschadigd</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Bestanden gekopieerd</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Kopiëren van %n bestand mislukt</numerusform>
            <numerusform>Kopiëren van %n bestanden mislukt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importeren…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transcripties zijn klaar voor gebruik. De AI-download wordt afgerond (%1%); samenvattingen volgen zodra die klaar is.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Het spraakmodel wordt gedownload (%1%). Je kunt nu al opnemen; transcripties starten vanzelf.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>De AI-modellen zijn nog niet geïnstalleerd. Je kunt nu opnemen, maar transcripties starten pas daarna.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Het downloaden van het AI-model is gestopt. Controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Installatie voltooien</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Zo meteen opnieuw; je kunt nu al opnemen.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Het spraakmodel kon niet worden gedownload (%1). De andere modellen worden nog gedownload (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Het optionele model ‘%1’ kon niet worden ingesteld (%2). Morvid werkt ook zonder.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Spraaknotitie opnemen</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Vergadering opnemen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Meldingen inschakelen?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid kan je laten weten wanneer een transcriptie of samenvatting klaar is terwijl je in een andere app bent, en wanneer er een beter AI-model voor deze computer klaarstaat. Je kunt dit altijd wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Stuur me ook tips, nieuws en aanbiedingen</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Verwerkingswachtrij</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Zoeken op titel of datum...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oudste eerst</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nieuwste eerst</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-transcriptie</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI-samenvatting</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wacht</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Het bestand kon niet worden geschreven: %1</translation>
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
        <source>Save</source>
        <translation>Opslaan</translation>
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
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>V:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Het samenvattingsmodel schreef niets bruikbaars voor deze opname. Probeer het opnieuw of kies een ander samenvattingsmodel in Instellingen.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Er is geen transcripttekst om samen te vatten. Transcribeer eerst de opname.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Het samenvattingsmodel kon niet worden geladen. Download het opnieuw in Instellingen en probeer het dan nog eens.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>De samenvatting kon niet worden geschreven. Probeer het opnieuw; mislukt het weer, kies dan een ander samenvattingsmodel in Instellingen.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Er kan geen samenvatting worden geschreven terwijl deze opname wordt getranscribeerd. Probeer het opnieuw als het transcript klaar is.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Spreker niet hernoemd</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>De sprekers van deze opname worden opnieuw herkend, daarom is de naam niet opgeslagen. Je kunt de naam geven zodra de herkenning klaar is.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>De naam kon niet worden opgeslagen omdat deze spreker niet meer in de lijst staat. De sprekers zijn mogelijk opnieuw herkend: kies de spreker in de bijgewerkte lijst en geef de naam nogmaals op.</translation>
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
    <message>
        <source>File missing</source>
        <translation>Bestand ontbreekt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschadigd</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Het bestand dat je voor %1 hebt gekozen, is er niet. Het transcriberen begint zodra het terug is; er wordt niets voor in de plaats gedownload.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Het bestand dat je voor %1 hebt gekozen, is beschadigd. Het transcriberen begint zodra het hele bestand terug is; er wordt niets voor in de plaats gedownload.</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Er bestaat al een bestand met de naam ‘%1’. Vervangen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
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
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Audio- of videobestanden toevoegen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Op titel</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Opname kan niet starten</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Opnemen via je microfoon</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Transcript controleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Opname verwijderen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; verwijderen?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnose exporteren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Map niet hernoemd</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Mapnaam, bijv. Sollicitatiegesprekken</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasterweergave</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Sprekers herkennen</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Sprekers herkennen...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Audio importeren</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Bestanden importeren</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>In de wachtrij...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Morvid open houden</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Lokale transcriptie</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid kan een samenvatting schrijven zodra een transcript klaar is. Heb je alleen de tekst nodig, bijvoorbeeld om die eerst te bewerken of te anonimiseren, dan kun je later met één klik een samenvatting maken. Je kunt dit wijzigen in Instellingen.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid is niet goed afgesloten</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid herkent de sprekers in een opname. Het transcript is opgeslagen. Als je nu afsluit, worden de sprekers opnieuw herkend wanneer je Morvid de volgende keer opent.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid herkent de sprekers in een opname. Het transcript is opgeslagen. Als je nu afsluit, stopt dit en kun je het vanuit de opname opnieuw starten.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid is nog bezig de AI-modellen te downloaden. Opnamen die erop wachten, worden getranscribeerd zodra de download klaar is. Als je nu afsluit, wordt de download gepauzeerd en gaat die verder wanneer je Morvid de volgende keer opent.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid is nog bezig een opname te transcriberen of samen te vatten. Als je nu afsluit, stopt dit en begint het opnieuw wanneer je Morvid de volgende keer opent.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nieuwe opname</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nieuwste eerst</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Zonder samenvatting</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Zonder transcript</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Nog geen opnamen in deze map. Nieuwe opnamen en imports komen hier terecht zolang de map is geselecteerd, en je kunt een opname hierheen verplaatsen via het menu &quot;...&quot;.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Er kwam geen geluid binnen bij Morvid, dus de opname is niet opgeslagen. Controleer de microfoon die in Instellingen is gekozen.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nee, dat doe ik zelf</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Niet verwerkt</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Nog niet getranscribeerd</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Niet getranscribeerd</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Er is niets opgenomen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oudste eerst</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verwerkt</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Bezig met verwerken</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Klaar om op te nemen</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Microfoon opnemen</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Neem een spraaknotitie op of importeer audio. Morvid slaat die lokaal op en start automatisch het transcript en de samenvatting.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Audio van elke app opnemen</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Opname staat niet in de bibliotheek</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Naam van de opname</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Map hernoemen</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Opname hernoemen</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Opname opslaan...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Zoek in titels, transcripten en samenvattingen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Sommige opnamen wachten op de AI-modellen. Ze worden getranscribeerd zodra de modellen zijn geïnstalleerd, de volgende keer dat je Morvid opent.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Spraaknotitie starten</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Begin met één privéopname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Samenvatten...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Samenvatting na download</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Samenvatting mislukt</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>De map is leeg.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>De vorige sessie is onverwacht beëindigd. Je kunt de logboeken en crashrapporten van de app naar een map exporteren en die naar de ondersteuning sturen. Opnamen, transcripten en samenvattingen worden nooit meegenomen.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>De opname is opgeslagen, maar Morvid kon die niet aan de bibliotheek toevoegen. Het audiobestand staat hier:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Er is al een map met de naam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Hiermee worden de opname en het audiobestand definitief verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transcriberen...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transcriptie mislukt</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcripties</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Er wachten transcripten</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Wachten op modellen (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Wachten op modellen</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Na elke transcriptie een samenvatting schrijven?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisch</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opnamen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>App opnemen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>De %n opname erin blijft in je bibliotheek, zonder map.</numerusform>
            <numerusform>De %n opnamen erin blijven in je bibliotheek, zonder map.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Opname niet afgerond</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid kon niet naar de opslagmap schrijven, dus de opname is gestopt. Wat tot dan toe is opgenomen, blijft bewaard en wordt opgeslagen. Controleer of er nog ruimte vrij is op de schijf.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid kon het opslaan van de opname in de opslagmap niet afronden. Het opgenomen geluid blijft bewaard en wordt opgeslagen wanneer je Morvid de volgende keer opent. Controleer of er nog ruimte vrij is op de schijf.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Opname opslaan</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid is nog bezig een opname op te slaan. Als je nu afsluit, verschijnt die pas in je bibliotheek wanneer je Morvid de volgende keer opent.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Transcript doorzoeken...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Dit transcript lijkt niet op wat er in de opname wordt gezegd, dus er is geen samenvatting geschreven. De taal is waarschijnlijk verkeerd herkend. Transcribeer opnieuw en kies de gesproken taal.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Opnieuw transcriberen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Opnieuw transcriberen is mislukt, dus het vorige transcript is behouden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid stopte tijdens de sprekerherkenning, dus die is voor deze opname niet opnieuw uitgevoerd. Probeer het opnieuw, of kies eerst andere sprekermodellen in Instellingen.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>De tekst verschijnt terwijl hij wordt herkend. Je kunt hem bewerken zodra het transcript klaar is.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Opnieuw transcriberen...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Sprekers herkennen...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Samenvatting schrijven...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verwerken...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Getranscribeerd met %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Tijdstempels</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Sprekers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Getranscribeerd met %1. Klik om het opnieuw uit te voeren met een ander model.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Eerdere transcripties (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Opnieuw transcriberen...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Ik</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Ik</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nieuwe spreker</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>‘%1’ hernoemen…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Deze opname is nog niet getranscribeerd.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Er is geen spraak gevonden in dit bestand. Het bevat misschien alleen muziek, ruis of stilte: speel het af om het te controleren.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>Er is geen spraak gevonden in deze opname. Als iemand sprak, heeft de microfoon het niet opgevangen: controleer of hij niet gedempt is en of de juiste microfoon is gekozen in de geluidsinstellingen.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid kon de audio in dit bestand niet lezen. Het is misschien beschadigd of in een formaat dat Morvid niet kan decoderen.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transcriberen is mislukt. Je kunt het opnieuw proberen, bijvoorbeeld met een ander model of op de CPU.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nieuwste</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transcriberen is bezig...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Microfooninstellingen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcriberen</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Het spraakmodel kon niet worden geladen: het bestand is beschadigd. Stel het model opnieuw in (download het of kies een ander bestand) en transcribeer deze opname daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Je wijzigingen konden niet worden opgeslagen. Morvid blijft het proberen.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Het oorspronkelijke transcript kon niet worden hersteld. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle wijzigingen worden automatisch opgeslagen</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Origineel herstellen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Geen transcript beschikbaar</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Wijzigingen opslaan…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Sprekers herkennen %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Deze opname is getranscribeerd zonder sprekerherkenning. Je kunt die nu uitvoeren; het duurt een paar minuten en gebeurt op de achtergrond.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Sprekers worden automatisch herkend terwijl een opname wordt getranscribeerd. Klik op een spreker om die een naam te geven.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Aantal sprekers</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Sprekers herkennen</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Opnieuw herkennen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Bezig met een andere opname</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Sprekerherkenning mislukt: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>De samenvatting is geschreven zonder namen van sprekers.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Samenvatting opnieuw maken</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segmenten · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Het kon niet starten voor deze opname. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>In deze opname konden geen stemmen worden onderscheiden. Er zit misschien te weinig spraak in; geef de sprekers zelf een naam via het menu van een segment (rechtsklik).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Deze opname</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Deze map</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle opnamen</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Antwoorden op basis van de opnamen in ‘%1’</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lange opname: antwoorden gebruiken de samenvatting en de passages die het meest relevant zijn voor elke vraag.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Vragen wissen</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klik op de vragen en antwoorden die je nodig hebt</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n geselecteerd</numerusform>
            <numerusform>%n geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Stel een vraag over deze vergadering…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Je kunt vragen stellen zodra de transcriptie klaar is…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcribeer deze opname om er vragen over te stellen</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n bericht gekopieerd</numerusform>
            <numerusform>%n berichten gekopieerd</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Vraag en antwoord kopiëren</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Berichten selecteren</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Nog geen samenvatting. Die wordt geschreven op basis van je bewerkte transcriptie.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Nog geen samenvatting.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Samenvatting maken</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Samenvatting wordt geschreven</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Nieuwe samenvatting wordt geschreven</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Opnieuw samenvatten als</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Er is nog geen samenvattingsmodel geïnstalleerd. Download er een in Instellingen; de samenvatting wordt geschreven zodra het er is.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Audio voorbereiden</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Opname transcriberen</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Sprekers herkennen</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Wacht tot andere opnames zijn verwerkt</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Wacht tot het spraakmodel is gedownload</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>De samenvatting wordt geschreven zodra dit klaar is.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Er wordt een nieuwe samenvatting geschreven zodra dit klaar is.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Er is nog geen spraakmodel geïnstalleerd. Download er een in Instellingen; het transcript en de samenvatting worden geschreven zodra het er is.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Vraag alles over al je opnamen</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Vraag alles over de opnamen in ‘%1’</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Vraag alles over deze vergadering</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid zoekt de opnamen die bij je vraag passen en verwijst ernaar. Alles blijft op deze computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Antwoorden komen alleen uit de opnamen in deze map, met verwijzing naar de gebruikte. Alles blijft op deze computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Antwoorden komen uit de transcriptie en blijven op deze computer.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Samenvatting en chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Vat de belangrijkste besluiten samen</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Wat waren de actiepunten?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Welke vragen bleven open?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Waartoe heeft elke deelnemer zich verbonden?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Aan het nadenken</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>%n opname lezen: %1</numerusform>
            <numerusform>%n opnamen lezen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Je opnamen doorzoeken</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Transcriptie lezen</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Nieuwste</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Versleutelt je opnamedatabase met AES-256. Er wordt een unieke sleutel gemaakt die de Secret Service van je bureaublad bewaart (bijvoorbeeld GNOME Keyring of KWallet). Is de sleutelbos vergrendeld, dan wordt je misschien gevraagd die te ontgrendelen — dat is de bedoeling. Wijzigingen gaan in nadat Morvid opnieuw is gestart.</translation>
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
    <message>
        <source>Onboarding tour</source>
        <translation>Introductierondleiding</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>De vier stappen die laten zien wat Morvid doet, met de keuze van het spraakmodel.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Opnieuw tonen</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Bestand ontbreekt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschadigd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Zo meteen opnieuw. Tot het er is, wachten opnamen; je kunt teruggaan naar een geïnstalleerd model.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Opnamen wachten op dit model; je kunt teruggaan naar een geïnstalleerd model.</translation>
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
        <translation>Uitpakken...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>‘%1’ is geen Whisper-model. Kies een whisper.cpp-modelbestand (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>‘%1’ is geen sprekersmodel. Kies een ONNX-modelbestand (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>‘%1’ is geen taalmodel. Kies een GGUF-modelbestand (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Lokale AI voorbereiden</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid heeft lokale modellen nodig om op deze computer te transcriberen en samen te vatten. De installatie gebeurt één keer en je opnamen blijven lokaal.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>of kies een lokaal bestand</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Sommige modellen konden niet worden gedownload. Opnamen wachten en worden getranscribeerd zodra de modellen er zijn. Probeer het opnieuw of kies een bestand dat je al hebt.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Alle downloads voltooid – Morvid is helemaal klaar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Installatie starten</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisper-modelbestand kiezen</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Sprekersmodelbestand kiezen</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwen-modelbestand kiezen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-modellen (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Sprekersmodellen (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-modellen (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>&quot;%1&quot; is onvolledig: het bestand houdt op voordat het model af is. Kopieer of download het hele bestand opnieuw.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Bestand ontbreekt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschadigd</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>De modellen kunnen nu niet worden gedownload. Morvid blijft het proberen; opnamen wachten en worden getranscribeerd zodra de modellen er zijn. Je kunt ook bestanden kiezen die je al hebt.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Sommige modelbestanden ontbreken of zijn beschadigd. Opnamen wachten tot de modellen bruikbaar zijn. Kies de bestanden opnieuw of download de modellen met Installatie starten.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>&quot;%1&quot; wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Opnieuw proberen...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Verkeerd model</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>‘%1’ is een model voor sprekerstemmen, geen segmentatiemodel. Kies het modelbestand voor sprekersegmentatie (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>‘%1’ is een segmentatiemodel, geen model voor sprekerstemmen. Kies een modelbestand voor sprekerstemmen (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Het optionele model ‘%1’ kon niet worden ingesteld. Morvid werkt ook zonder, en opnamen wachten er niet op.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Nauwkeuriger</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alles draait op deze computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Neem op, of sleep een bestand erin</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Een transcript met sprekers, en een samenvatting</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Vragen, zoeken, exporteren</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard. De AI-modellen worden nu gedownload; je kunt intussen opnemen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard. De AI-modellen worden gedownload zodra je de installatie start.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Neem je microfoon op, of een gesprek met ‘App opnemen’. Audio- en videobestanden kun je naar het venster slepen. Voor het opnemen van het geluid van je computer wordt geen toestemming gevraagd.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid houdt de sprekers uit elkaar en je kunt ze een naam geven. Een samenvatting is optioneel: vergadering, interview, college of spraakmemo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Stel vragen over al je opnamen, zoek in transcripten en exporteer naar Word of PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid is al na één opname nuttig</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (aanbevolen voor deze computer)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, geïnstalleerd</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>De AI-modellen zijn klaar</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>AI-modellen downloaden, %1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Zo meteen opnieuw; je kunt nu al opnemen.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Het spraakmodel kon niet worden gedownload (%1). De andere modellen worden nog gedownload (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 kon niet worden gedownload (%2). De andere modellen worden nog gedownload (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 kon niet worden gedownload (%2). Je kunt het opnieuw proberen in de installatie na deze rondleiding.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Opnamen, transcripten en samenvattingen worden hier gemaakt en bewaard. Sommige AI-modellen konden nog niet worden gedownload; je kunt nu al opnemen, en de transcripten beginnen zodra de modellen er zijn.</translation>
    </message>
</context>
</TS>
