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
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message>
        <source>English</source>
        <translation>englanti</translation>
    </message>
    <message>
        <source>German</source>
        <translation>saksa</translation>
    </message>
    <message>
        <source>French</source>
        <translation>ranska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espanja</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugali</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>venäjä</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>hollanti</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>ruotsi</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>tanska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>norja</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>suomi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>puola</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italia</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>korea</translation>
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
        <translation>CPU</translation>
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
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU:ta ei käytetä, koska sovellus sulkeutui odottamatta sitä käyttäessään. Sen sijaan käytetään CPU:ta.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU:ta (%1) ei käytetä, koska sovellus sulkeutui odottamatta sitä käyttäessään. Muut vaihtoehdot toimivat edelleen.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Asennettu</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Lataus %1 Mt</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Palvelimeen ei saatu yhteyttä. Tarkista yhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Päivityksiä on saatavilla – katso mallit yllä.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Mallisi ovat ajan tasalla.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Päivitystietoja ei ole juuri nyt saatavilla.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Yksityisyys</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Älä koskaan muodosta yhteyttä internetiin</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Kun tämä on käytössä, Morvid ei muodosta yhteyksiä omin päin: ei päivitystarkistuksia, käyttötilastoja, kaatumisraportteja eikä ilmoituksia. Mallit ladataan vain, kun napsautat niiden latausta, julkisesta mallikeskuksesta.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Tekoälymallit</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Puheentunnistusmalli</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Suuremmat mallit litteroivat tarkemmin, mutta ovat hitaampia ja tarvitsevat enemmän muistia.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (vanha)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Yhteenvetomalli</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Puhujien segmentointimalli</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Puhujien äänimalli</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Puhujien äänimalli puheluille</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 Mt)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ei asennettu</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Päivitys saatavilla: %1 (%2 Mt)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Päivitetään…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Ota päivitys käyttöön</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Käsittelylaite</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Missä litterointi ja yhteenvedot ajetaan. Muutos koskee seuraavasta tallenteesta alkaen.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Missä litterointi ajetaan. Yhteenvedot ja keskustelu käyttävät tällä laitteella aina CPU:ta.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Malliluettelo</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Etsi palvelimelta tekoälymallien uudempia versioita.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Tarkistetaan...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Päivitä malliluettelo</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Litterointi</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Litteroi uudet tallenteet automaattisesti</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Aloita litterointi heti, kun tallenne on tallennettu tai tiedosto lisätty. Poista käytöstä, jos haluat valita ensin mallin ja käsittelylaitteen jokaiselle tallenteelle.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Puhuttu kieli</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Tunnistetaan oletuksena puheesta. Valitse kieli, jos tallenteesi ovat aina samalla kielellä tai jos tunnistus valitsi väärin.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Oma sanasto</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nimet, tuotetermit ja lyhenteet, jotka litteroinnin tulee kirjoittaa haluamallasi tavalla, pilkuilla eroteltuina tai yksi riviä kohden. Koskee uusia litterointeja ja uudelleenlitterointeja.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>esim. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Kirjoita yhteenveto automaattisesti</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Kirjoita yhteenveto jokaisen litteroinnin jälkeen. Poista käytöstä, jos haluat pelkän litteroinnin; voit luoda yhteenvedon myöhemmin, esimerkiksi muokattuasi litterointia.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Yhteenvedon oletustyyppi</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Miten uudet yhteenvedot kirjoitetaan. Minkä tahansa tallenteen voi tiivistää uudelleen toisella tyypillä sen yhteenvetopaneelista.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Omat ohjeet</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Kerro mallille, millaisia muistiinpanoja sen pitää kirjoittaa, esimerkiksi: &quot;Luettele jokainen asiakkaan pyyntö ja kuka sen esitti.&quot; Yhteenveto kirjoitetaan tallenteen kielellä.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Kuvaile haluamasi muistiinpanot...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Nimeä tallenteet automaattisesti</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Korvaa otsikot kuten &quot;Recording - 2026-10-02 14:30&quot; lyhyellä, yhteenvetoon perustuvalla otsikolla. Itse kirjoittamiasi otsikoita ei koskaan muuteta.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Sovelluksen kieli</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Valitse sovelluksen näyttökieli</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Päivitykset</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Vianmääritys</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Vie lokit ja kaatumistiedot kansioon, jonka voit lähettää tukeen. Tallenteita, litterointeja ja yhteenvetoja ei koskaan sisällytetä.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Vie vianmääritystiedot</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Lähetä kaatumisraportit automaattisesti</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Pois käytöstä, kun offline-tila on käytössä.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Kun sovellus pysähtyy odottamatta, lähetä seuraavalla käynnistyskerralla lyhyt raportti: mitä sovellus teki, kaatumisen tyyppi ja pinojäljitys. Ei koskaan tallenteita, litterointeja, yhteenvetoja tai keskusteluja.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Lähetä nimettömiä käyttötilastoja</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Auta selvittämään, missä ihmiset juuttuvat: mitä näkymiä ja painikkeita käytät, sovellusversiosi, järjestelmäsi ja kielesi sekä tietokoneesi muisti, suoritin ja näytönohjaimen luokka. Lähetetään satunnaisella laitetunnuksella, ei koskaan tallenteiden, litterointien, yhteenvetojen tai keskustelujen kanssa.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Tunnista yksittäiset puhujat automaattisesti</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Jaa muut osallistujat puhujiksi 1, 2, … jokaisen tallenteen litteroinnin aikana. Toimii tällä tietokoneella; poista käytöstä säästääksesi CPU-aikaa pitkissä tallenteissa.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ilmoitukset</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Litterointi ja yhteenveto valmiina</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Kun tallenteen käsittely valmistuu, kun olet toisessa sovelluksessa. Avaa se napsauttamalla.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Sovelluksen uutiset</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Tärkeitä uutisia Morvidista, kuten uusia versioita ja uusia tekoälymalleja tälle tietokoneelle.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Uutiset ja tarjoukset</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Satunnaisia uutisia Morvidin tuotteista. Pysyy pois käytöstä, ellet ota sitä käyttöön.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Tiedostopolut</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Tallennekansio</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Mihin äänitiedostot tallennetaan</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Kirjastosi siirretään kohteeseen %1, kun Morvid käynnistyy seuraavan kerran.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Voit käynnistää uudelleen, kun nykyinen tallennus tai litterointi on valmis.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Käynnistä uudelleen nyt</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Peruuta siirto</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ääniasetukset</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Tallennuksen syöttölaite</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Tietokannan täysi salaus</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Salaa tallennetietokantasi AES-256:lla. Yksilöllinen avain luodaan ja säilytetään turvallisesti järjestelmäsi avainnipussa. Järjestelmä voi pyytää lupaa avainnipun käyttöön – se on odotettua. Muutokset tulevat voimaan, kun Morvid käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Pois käytöstä</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Käynnistä Morvid uudelleen, jotta salauksen muutos tulee voimaan.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Valitse tallennekansio</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Siirrä kirjasto</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid siirtää tallenteesi, litterointisi ja yhteenvetosi kohteeseen %1 seuraavalla käynnistyskerralla ja poistaa ne sitten nykyisestä kansiosta.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Päivitys asennettu</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Poistetaanko edellinen malli? Näin vapautuu noin %1 Mt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Säilytä</translation>
    </message>
</context>
</TS>
