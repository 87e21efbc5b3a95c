<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Tekoälymallia ei voitu ladata. Tarkista Asetusten Tekoälymallit-osio.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Tämä litterointi on liian pitkä tämän tietokoneen tekoälykeskustelulle. Kokeile tarkempaa kysymystä.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Tekoäly ei pystynyt vastaamaan tällä kertaa. Yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Sovellus pysähtyi odottamatta vaiheessa &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Haastattelu</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Luento</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Äänimuistio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Oma</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Palautettu tallenne</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Äänijärjestelmään ei saada yhteyttä. Tarkista, että PulseAudio tai PipeWire on käynnissä.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Mikrofonia ei löytynyt.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Äänilähtölaitetta ei löytynyt.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonia ei voitu avata.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Tietokoneen äänilähtöä ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Tallenteiden kansiota ei voitu luoda.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Tallennetiedostoa ei voitu luoda.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Äänilaitteita ei voitu käynnistää.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallenne</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Tekoälykeskustelu</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Kirjastoa ei löydy</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid ei löydä kirjastoasi sijainnista %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Jos se on ulkoisella asemalla, liitä asema ja napsauta ”Yritä uudelleen”. Jos asemalla on nyt eri nimi tai kirjain, valitse kansio, jossa kirjasto nyt on.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Valitse kansio...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Aloita uusi kirjasto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Valitse kirjastosi kansio</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Täällä ei ole kirjastoa</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>Sijainnissa %1 ei ole Morvid-kirjastoa. Aloitetaanko sinne uusi, tyhjä kirjasto?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Aloitetaanko uusi, tyhjä kirjasto sijaintiin %1?

Nykyistä kirjastoasi ei poisteta. Jos haluat käyttää sitä myöhemmin uudelleen, valitse sen kansio asetuksista.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Siirretään kirjastoa</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Siirretään kirjastoasi sijaintiin %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Kirjasto siirretty</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Kirjastosi on nyt sijainnissa %1, mutta sijainnista %3 ei voitu poistaa tiedostoja (%2 kpl). Voit poistaa ne itse.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Sijainnissa %1 on jo Morvid-kirjasto.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Avataanko se kirjasto sen sijaan? Nykyinen kirjastosi pysyy sijainnissa %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Avaa se kirjasto</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Pidä nykyinen kirjasto</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 on kirjaston omassa kansiossa. Kirjastosi pysyy sijainnissa %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Sijainnissa %1 ei ole tarpeeksi vapaata tilaa: kirjasto tarvitsee %2. Kirjastosi pysyy sijainnissa %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Siirto peruutettiin. Kirjastosi pysyy sijainnissa %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Kirjastoasi ei voitu siirtää sijaintiin %1. Se pysyy sijainnissa %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Salausavainta ei löydy</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Tietokannan salausavainta ei voitu lukea avainnipustasi.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Jatka ilman salausta</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Salauksen purku epäonnistui</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Tietokannan salausta ei voitu purkaa. Salaus pysyy käytössä.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Tietokannan alustusvirhe</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Tietokantaa ei voitu alustaa.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Tietokannan kansio voi olla kirjoitussuojattu tai poissa käytöstä.

Nykyinen polku: %1

Haluatko valita toisen tallennussijainnin?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Valitse tallennuskansio</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Napsauta ”Yritä uudelleen”, jos suljit järjestelmän avainnippukehotteen vahingossa. ”Jatka ilman salausta” avaa kirjastosi salaamattomana ja poistaa salauksen käytöstä asetuksissa.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Napsauta ”Yritä uudelleen”, jos suljit järjestelmän avainnippukehotteen vahingossa, tai ”Lopeta” lopettaaksesi.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Tietokantasi on salattu, eikä sitä voi avata ilman avainta.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Pääsy avainnippuun on ehkä peruttu tai avain poistettu.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Kirjastoa ei voi avata</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Kirjastokansiosi tiedosto kuuluu toiselle sovellukselle.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Kirjastotiedosto on vioittunut tai se ei ole Morvid-kirjasto.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid ei muuttanut sitä.

Tiedosto: %1

Haluatko valita toisen tallennussijainnin?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Näyttönimi</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Näyttökuvakkeen polku</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Näytettävä versio</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Julkaisija</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Asennussijainti</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Asennuksen poistokomento</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Tietoja-URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentit</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Ohjelinkki</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Tukipuhelin</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Sovelluksen polku</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Laitetunnus</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>OLETUSLAITE</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Virhe yhdistettäessä äänipalvelimeen</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Virhe haettaessa oletusäänitulolaitetta</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Virhe haettaessa oletusäänilähtölaitetta</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Puhujamallia ei löytynyt: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Tiedostoa %1 ei voitu muuntaa puhujien tunnistusta varten</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Tiedostossa %1 ei ole ääninäytteitä</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Tämä tallenne on liian pitkä puhujien tunnistamiseen käytettävissä olevalla muistilla.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Puhujamalleja ei voitu alustaa</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Puhujien erottelu epäonnistui</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Tämän tallenteen äänitiedostoa ei löytynyt.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Puhuja %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Suojaamaton uudelleenohjaus</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Liian monta uudelleenohjausta</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Levytilaa ei ole tarpeeksi: tarvitaan %1 Mt, vapaana %2 Mt.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Lataus epäonnistui: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>osoite ei ole suojattu https-osoite</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Väliaikaistiedostoa ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Mallitiedostoa ei voitu tallentaa. Tarkista, että levyllä on tarpeeksi vapaata tilaa.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Lataus epäonnistui: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Ladattu tiedosto ei läpäissyt eheystarkistusta</translation>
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
        <translation>Nopein. Toimii hyvin millä tahansa koneella.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Tarkempi. Huomattavasti hitaampi ilman näytönohjainta.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Tarkin, ja näytönohjaimella nopeampi kuin Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Tekoälymalli yhteenvetoihin (~1,28 Gt)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Puhujien segmentointi</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Puhujanvaihtojen tunnistusmalli (6 Mt)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Puhujien äänet</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Puhujien äänijälkimalli (30 Mt)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Puhujien äänet puheluissa</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Äänimalli puhelun toiselle osapuolelle (40 Mt)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Tunnista automaattisesti</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Yhteenveto on valmis</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Litterointi on valmis</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Avaa tallenne napsauttamalla.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 on saatavilla. Sinulla on versio %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Avaa julkaisusivu</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Päivityksiä ei ole saatavilla</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 on uusin versio.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Päivitystietoja ei voitu lukea.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Puhujia ei voitu tallentaa kirjastoon.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kumoa</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Kaikki tallenteet</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ei kansiota</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Uusi kansio...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Nimeä ”%1” uudelleen...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Poista ”%1”...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Litteroitu</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Yhteenveto valmis</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Litteroi…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Litteroi uudelleen…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Siirrä kansioon</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Litteroitu</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Yhteenveto valmis</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Tallennus keskeytetty</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallennetaan</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Tallennetta tallennetaan…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Valmis tallentamaan</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Mikrofonista ei kuulu ääntä.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Tarkista mikrofonin asetukset</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Tallenna ohjelmasta</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonitallennus</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>lopeta</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>tauko</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>jatka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kumoa</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Litteroidaan… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Valmistellaan ääntä…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Tallennetta ei löytynyt</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Tämä tallenne ei ole enää kirjastossasi.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 ei ole vielä ladattu. Noin %2 Mt ladataan ennen litteroinnin alkua.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Puhujat tunnistetaan uudelleen. Antamasi nimet säilyvät, kun äänet vastaavat toisiaan.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Tiedostoa ei voitu kirjoittaa. Valitse toinen kansio tai tiedostonimi ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Nimeäminen epäonnistui</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Uutta otsikkoa ei voitu tallentaa. Tallenne säilyttää aiemman otsikkonsa.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Lisää kansioon</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Viedään…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Vie muotoon TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Sisällytä tekoälykeskustelu (%n valittu)</numerusform>
            <numerusform>Sisällytä tekoälykeskustelu (%n valittu)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Sisällytä tekoälykeskustelu</translation>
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
        <translation>Pelkkä teksti (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Tekoälykeskustelu</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Piilota yhteenveto ja keskustelu</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Näytä yhteenveto ja keskustelu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Nimeä puhuja uudelleen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Puhujan nimi</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Litteroidaanko uudelleen?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Aja uudelleen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Tämä tallenne litteroidaan uudelleen mallilla %1, ja tuloksesta kirjoitetaan uusi yhteenveto. Nykyinen litterointi säilyy ja on luettavissa kohdassa Aiemmat litteroinnit, joten voit verrata malleja.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Tämä tallenne litteroidaan uudelleen mallilla %1. Nykyinen litterointi säilyy ja on luettavissa kohdassa Aiemmat litteroinnit, joten voit verrata malleja.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Korvataanko muokattu litterointisi?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Olet muokannut tätä litterointia käsin. Uusi ajo mallilla %1 korvaa näytöllä olevan tekstin uudella litteroinnilla. Muokattua versiotasi ei poisteta. Se säilyy tuottaneen mallin kanssa kohdassa Aiemmat litteroinnit, mutta sitä ei enää näytetä eikä viedä.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Tallenna PDF-tiedostona</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Tallenna Word-asiakirjana</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-asiakirjat (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Tallenna pelkkänä tekstinä</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Tallenna Markdown-tiedostona</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-tiedostot (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>GPU-vaihtoehto pysäytettiin, koska sovellus sulkeutui odottamatta sitä käytettäessä. Voit kokeilla sitä uudelleen asetuksissa.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Yhteenvetoa ei kirjoiteta. Voit luoda sen jälkeenpäin.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automaattinen (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Suoritin (CPU)</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – pysäytetty kaatumisen jälkeen</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Litteroi uudelleen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Puheentunnistusmalli</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 Mt ladattavaa</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Käsittelylaite</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Puhuttu kieli</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1 %  ·  %2 / %3 Mt</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Mallin %1 lataus epäonnistui</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Ladataan %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Odotetaan, että %1 on ladattu. Sen jälkeen ladataan %2, ja litterointi alkaa.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Litterointi alkaa automaattisesti, kun malli on valmis. Voit piilottaa tämän ikkunan ja jatkaa sovelluksen käyttöä sillä välin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Peruuta lataus</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Aiemmat litteroinnit</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Säilytetty, kun tämä tallenne ajettiin uudelleen toisella mallilla, jotta voit verrata niitä.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (sisältää muokkauksesi)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Piilota</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
</TS>
