<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Tekoälymallia ei voitu ladata muistiin. Tarkista Asetusten Tekoälymallit-osio.</translation>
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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodatin</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Kirjastosi on nyt sijainnissa %1, mutta sijainnista %2 ei voitu poistaa %n tiedostoa. Voit poistaa sen itse.</numerusform>
            <numerusform>Kirjastosi on nyt sijainnissa %1, mutta sijainnista %2 ei voitu poistaa %n tiedostoa. Voit poistaa ne itse.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Tietokannan salausavainta ei voitu lukea työpöytäsi Secret Servicestä (esimerkiksi GNOME Keyring tai KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Napsauta ”Yritä uudelleen”, jos suljit avainnipun avauskehotteen vahingossa. ”Jatka ilman salausta” avaa kirjastosi salaamattomana ja poistaa salauksen käytöstä asetuksissa.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Napsauta ”Yritä uudelleen”, jos suljit avainnipun avauskehotteen vahingossa, tai ”Lopeta” lopettaaksesi.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Tietokantasi on salattu, eikä sitä voi avata ilman avainta.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Secret Service ei ehkä ole käynnissä, tai avainnippu jäi lukituksi.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid ei käynnisty</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid ei voi käyttää datakansiotaan %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid pitää siellä lukkoa, jotta se ei koskaan käy kahdesti samalla kirjastolla. Varmista, että kansio on olemassa ja että voit kirjoittaa siihen, ja käynnistä Morvid sitten uudelleen.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid on jo käynnissä</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid on jo käynnissä, mutta se ei vastaa.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Odota hetki ja avaa Morvid uudelleen. Jos se ei vieläkään tule näkyviin, lopeta toinen Morvid-prosessi ja käynnistä Morvid uudelleen.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Kirjasto on jo auki</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Kirjastosi sijainnissa %1 on jo auki toisessa Morvidissa.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Kirjasto voi olla auki vain yhdessä Morvidissa kerrallaan, jotta mikään muutos ei katoa. Sulje toinen Morvid (se voi olla käynnissä toisessa tietokoneessa, joka käyttää tätä kansiota, tai toisena Morvid-asennuksena tässä tietokoneessa) ja käynnistä Morvid sitten uudelleen.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Kirjastoa ei voi lukita</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid ei voi lukita kirjastoasi kohteessa %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid lukitsee kirjastonsa, jotta mikään muu Morvid ei voi avata sitä samaan aikaan eikä mikään muutos katoa. Tämän kansion asema tai verkkojako ei ehkä tue lukituksia, tai tiellä voi olla kansio tai linkki nimeltä &quot;.morvid.lock&quot;. Poista se tai pyydä ottamaan lukitukset käyttöön jaossa ja käynnistä Morvid sitten uudelleen.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Puhujia ei voitu tallentaa kirjastoon.</translation>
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
        <translation>Tarkempi. Selvästi hitaampi ilman näytönohjainta.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Mallitiedosto on vioittunut, eikä sitä voi ladata muistiin. Lataa se uudelleen tai valitse toinen tiedosto.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Valittua tiedostoa ei löydy. Liitä asema, jolla se on, tai valitse toinen tiedosto: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Tiedosto on puhujien äänien malli, ei segmentointimalli. Valitse toinen tiedosto tai lataa malli valinnalla ”Aloita käyttöönotto”.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Tiedosto on segmentointimalli, ei puhujien äänien malli. Valitse toinen tiedosto tai lataa malli valinnalla ”Aloita käyttöönotto”.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Tiedosto ei ole puhujamalli, jota Morvid voi käyttää. Valitse toinen tiedosto tai lataa malli valinnalla ”Aloita käyttöönotto”.</translation>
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
        <translation>Peruuta</translation>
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
        <translation>Tiivistetty</translation>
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
        <translation>Tiivistetty</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Haastattelu</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Kysymyksiä ja vastauksia, yleensä kaksi henkilöä</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Luento</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Esitelmä tai oppitunti, enimmäkseen yksi puhuja</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Äänimuistio</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Omat muistiinpanosi, yksi puhuja</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Useita ihmisiä keskustelemassa</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Jotain muuta</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Käyttää oletusarvoista yhteenvetotyyppiäsi</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Mikä tämä %n tallenne on?</numerusform>
            <numerusform>Mitä nämä %n tallennetta ovat?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Mikä tämä tallenne on?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Tämä valitsee yhteenvedon tyypin ja sen, montako puhujaa Morvid etsii. Voit muuttaa molempia myöhemmin.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallenne</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Puhujien määrä</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ei kansiota</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Valitse lisättävät äänitiedostot</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Ääni- ja videotiedostot (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Näitä tiedostoja ei voi tuoda</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Tätä tiedostoa ei voi tuoda</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Näitä tiedostoja ei voi tuoda. Tuetut: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Pudota ääni- tai videotiedostoja litteroitaviksi</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Tuo muut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…ja %1 muuta</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>siinä ei ole ääniraitaa</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>sen ääni on muodossa, jota Morvid ei osaa purkaa (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>tiedostoa ei enää ole</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>se ei ole Morvidin luettavissa oleva ääni- tai videotiedosto, tai se on vioittunut</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Tiedostot kopioitu</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>%n tiedoston kopiointi epäonnistui</numerusform>
            <numerusform>%n tiedoston kopiointi epäonnistui</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Tuodaan…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Litteroinnit ovat valmiina. Tekoälyn lataus viimeistellään (%1 %); yhteenvedot lisätään, kun se on valmis.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Puhemallia ladataan (%1 %). Voit jo tallentaa; litterointi alkaa automaattisesti.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Tekoälymalleja ei ole vielä asennettu. Voit tallentaa jo nyt, mutta litterointi alkaa vasta, kun ne on asennettu.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Tekoälymallin lataus pysähtyi. Tarkista internetyhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Lisätiedot</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Viimeistele käyttöönotto</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Yritetään pian uudelleen; voit jo tallentaa.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Puhemallia ei voitu ladata (%1). Muita malleja ladataan yhä (%2 %).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Valinnaista mallia ”%1” ei voitu ottaa käyttöön (%2). Morvid toimii ilman sitä.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Tallenna äänimuistiinpano</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Tallenna kokous</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Lopeta tallennus</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Ilmoitukset</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Otetaanko ilmoitukset käyttöön?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid voi kertoa, kun litterointi tai yhteenveto on valmis sinun ollessasi toisessa sovelluksessa, ja kun tälle tietokoneelle on saatavilla parempi tekoälymalli. Voit muuttaa tätä milloin tahansa asetuksista.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ota käyttöön</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Lähetä minulle myös vinkkejä, uutisia ja tarjouksia</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Käsittelyjono</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 kohdetta</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Hae otsikon tai päivämäärän mukaan...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Vanhin ensin</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Uusin ensin</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-litterointi</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Tekoälyyhteenveto</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Käsitellään</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Odottaa</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Tiedostoa ei voitu kirjoittaa: %1</translation>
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
        <source>Save</source>
        <translation>Tallenna</translation>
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
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>K:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>V:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Yhteenvetomalli ei kirjoittanut tästä tallenteesta mitään käyttökelpoista. Yritä uudelleen tai valitse toinen yhteenvetomalli asetuksista.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Yhteenvedettävää litterointitekstiä ei ole. Litteroi tallenne ensin.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Yhteenvetomallia ei voitu ladata muistiin. Lataa se uudelleen asetuksista ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Yhteenvetoa ei voitu kirjoittaa. Yritä uudelleen; jos se epäonnistuu taas, valitse toinen yhteenvetomalli asetuksista.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Yhteenvetoa ei voi kirjoittaa, kun tätä tallennetta litteroidaan. Yritä uudelleen, kun litterointi on valmis.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Puhujaa ei nimetty uudelleen</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Tämän tallenteen puhujia tunnistetaan parhaillaan uudelleen, joten nimeä ei tallennettu. Voit antaa nimen, kun tunnistus on valmis.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Nimeä ei voitu tallentaa, koska tämä puhuja ei ole enää luettelossa. Puhujat on ehkä tunnistettu uudelleen: valitse puhuja päivitetystä luettelosta ja anna nimi uudelleen.</translation>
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
    <message>
        <source>File missing</source>
        <translation>Tiedosto puuttuu</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Vioittunut</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Mallille %1 valitsemaasi tiedostoa ei löydy. Litterointi alkaa heti, kun tiedosto on taas paikallaan; sen tilalle ei ladata mitään.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Mallille %1 valitsemasi tiedosto on vioittunut. Litterointi alkaa heti, kun koko tiedosto on taas paikallaan; sen tilalle ei ladata mitään.</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Tiedosto nimeltä ”%1” on jo olemassa. Korvataanko se?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 kohdetta</translation>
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
        <translation>Lisää tiedostoja</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Lisää ääni- tai videotiedostoja</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Otsikon mukaan</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Tallennusta ei voi aloittaa</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Tallenna mikrofonista</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Tarkista litterointi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Poista kansio</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Poista tallenne</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Poistetaanko ”%1”?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Vie diagnostiikkatiedot</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Suodatin</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Kansiota ei nimetty uudelleen</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Kansion nimi, esim. Työhaastattelut</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Ruudukkonäkymä</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Puhujia tunnistetaan</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Tunnistetaan puhujia...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Tuo ääntä</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Tuo tiedostoja</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>Jonossa...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Pidä Morvid auki</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Luettelonäkymä</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Paikallinen litterointi</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid voi kirjoittaa yhteenvedon heti, kun litterointi on valmis. Jos tarvitset vain tekstin, esimerkiksi muokataksesi tai anonymisoidaksesi sen ensin, voit luoda yhteenvedon myöhemmin yhdellä napsautuksella. Voit muuttaa tätä asetuksissa.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid ei sulkeutunut oikein</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid tunnistaa tallenteen puhujia. Litterointi on tallennettu. Jos lopetat nyt, puhujat tunnistetaan uudelleen, kun avaat Morvidin seuraavan kerran.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid tunnistaa tallenteen puhujia. Litterointi on tallennettu. Jos lopetat nyt, tunnistus keskeytyy, ja voit aloittaa sen uudelleen tallenteesta.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid lataa vielä tekoälymallejaan. Niitä odottavat tallenteet litteroidaan heti, kun lataus on valmis. Jos lopetat nyt, lataus keskeytyy ja jatkuu, kun avaat Morvidin seuraavan kerran.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid litteroi tai tiivistää vielä tallennetta. Jos lopetat nyt, työ keskeytyy ja alkaa uudelleen, kun avaat Morvidin seuraavan kerran.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Uusi tallenne</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Uusimmat ensin</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Ei yhteenvetoa</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Ei litterointia</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Tässä kansiossa ei ole vielä tallenteita. Uudet tallenteet ja tuonnit tulevat tänne, kun kansio on valittuna, ja voit siirtää tallenteen tänne sen ”...”-valikosta.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Morvid ei saanut ääntä, joten tallennetta ei tallennettu. Tarkista asetuksissa valittu mikrofoni.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Ei, teen sen itse</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Käsittelemättömät</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ei vielä litteroitu</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Ei litteroitu</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Mitään ei tallennettu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Vanhimmat ensin</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Käsitellyt</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Käsittely on kesken</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Lopeta silti</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Valmis tallentamaan</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Tallenna mikrofoni</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Tallenna ääniviesti tai tuo ääntä. Morvid tallentaa sen paikallisesti ja aloittaa litteroinnin ja yhteenvedon automaattisesti.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Tallenna ääntä mistä tahansa sovelluksesta</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Tallenne ei ole kirjastossa</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Tallenteen nimi</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Nimeä kansio uudelleen</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Nimeä tallenne uudelleen</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Tallennetaan tallennetta...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Hae otsikoista, litteroinneista ja yhteenvedoista...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Osa tallenteista odottaa tekoälymalleja. Ne litteroidaan, kun mallit on asennettu, kun avaat Morvidin seuraavan kerran.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Aloita ääniviesti</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Aloita yhdellä yksityisellä tallenteella</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Tiivistetään...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Yhteenveto latauksen jälkeen</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Yhteenveto epäonnistui</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Kansio on tyhjä.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Edellinen istunto päättyi odottamatta. Voit viedä sovelluksen lokit ja kaatumistiedot kansioon ja lähettää sen tukeen. Tallenteita, litterointeja ja yhteenvetoja ei koskaan sisällytetä.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>Tallenne tallennettiin, mutta Morvid ei voinut lisätä sitä kirjastoon. Äänitiedosto on tallessa täällä:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Kansio nimeltä ”%1” on jo olemassa.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Tämä poistaa tallenteen ja sen äänitiedoston pysyvästi. Toimintoa ei voi kumota.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Litteroidaan...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Litterointi epäonnistui</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Litteroinnit</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Litterointeja odottaa</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Odottaa malleja (%1 %)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Odottaa malleja</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Kirjoitetaanko yhteenveto jokaisen litteroinnin jälkeen?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Kyllä, automaattisesti</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Kaikki tallenteet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ei kansiota</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Tallenna ohjelmasta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallenne</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Sen %n tallenne jää kirjastoosi ilman kansiota.</numerusform>
            <numerusform>Sen %n tallennetta jää kirjastoosi ilman kansiota.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Tallennus pysähtyi</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Tallennetta ei saatu valmiiksi</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid ei voinut kirjoittaa tallennuskansioonsa, joten tallennus pysähtyi. Siihen asti tallennettu ääni säilyy ja tallennetaan. Tarkista, että levyllä on vapaata tilaa.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid ei voinut tallentaa tallennetta valmiiksi tallennuskansioonsa. Tallennettu ääni säilyy, ja se tallennetaan, kun avaat Morvidin seuraavan kerran. Tarkista, että levyllä on vapaata tilaa.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Tallennetta tallennetaan</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid tallentaa vielä tallennetta. Jos lopetat nyt, se näkyy kirjastossasi vasta, kun avaat Morvidin seuraavan kerran.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Hae litteroinnista...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Tämä litterointi ei näytä vastaavan tallenteen puhetta, joten yhteenvetoa ei kirjoitettu. Kieli tunnistettiin luultavasti väärin. Litteroi uudelleen ja valitse puhuttu kieli.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Litteroi uudelleen</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Uudelleenlitterointi epäonnistui, joten aiempi litterointi säilytettiin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid pysähtyi puhujien tunnistuksen aikana, joten sitä ei ajettu uudelleen tälle tallenteelle. Yritä uudelleen tai valitse ensin muut puhujamallit asetuksista.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Teksti ilmestyy sitä mukaa kuin se tunnistetaan. Voit muokata sitä, kun litterointi on valmis.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Litteroidaan uudelleen...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Tunnistetaan puhujia...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Kirjoitetaan yhteenvetoa...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Käsitellään...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Litteroitu mallilla %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Aikaleimat</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirja</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Puhujat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Litteroitu mallilla %1. Napsauta ajaaksesi uudelleen toisella mallilla.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Aiemmat litteroinnit (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Litteroi uudelleen...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Minä</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Uusi puhuja</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Nimeä ”%1” uudelleen…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Tätä tallennetta ei ole vielä litteroitu.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Tiedostosta ei löytynyt puhetta. Se voi sisältää vain musiikkia, kohinaa tai hiljaisuutta: toista se tarkistaaksesi.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>Tallenteesta ei löytynyt puhetta. Jos joku puhui, mikrofoni ei tallentanut sitä: tarkista, ettei se ole mykistetty ja että ääniasetuksissa on valittu oikea mikrofoni.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid ei pystynyt lukemaan tämän tiedoston ääntä. Se voi olla vioittunut tai muodossa, jota Morvid ei osaa purkaa.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Litterointi epäonnistui. Voit yrittää uudelleen esimerkiksi toisella mallilla tai suorittimella.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Uusimmat</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Litterointi on käynnissä...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofonin asetukset</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Litteroi</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Puhemallia ei voitu ladata muistiin: sen tiedosto on vioittunut. Ota malli käyttöön uudelleen (lataa se tai valitse toinen tiedosto) ja litteroi sitten tämä tallenne uudelleen.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Muutoksiasi ei voitu tallentaa. Morvid yrittää edelleen.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Alkuperäistä litterointia ei voitu palauttaa. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Kaikki muutokset tallennetaan automaattisesti</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Palauta alkuperäinen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Litterointia ei ole saatavilla</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Tallennetaan muutoksia…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Tunnistetaan puhujia %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Tämä tallenne litteroitiin ilman puhujien tunnistusta. Voit suorittaa sen nyt; se kestää muutaman minuutin ja toimii taustalla.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Puhujat tunnistetaan automaattisesti, kun tallenne litteroidaan. Napsauta puhujaa nimetäksesi hänet.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Puhujien määrä</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Tunnista puhujat</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Tunnista uudelleen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Varattu toiselle tallenteelle</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Puhujien tunnistus epäonnistui: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Yhteenveto kirjoitettiin ilman puhujien nimiä.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Luo yhteenveto uudelleen</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 jaksoa · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Sitä ei voitu käynnistää tälle tallenteelle. Yritä hetken kuluttua uudelleen.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>Tästä tallenteesta ei voitu erottaa ääniä. Siinä voi olla liian vähän puhetta; nimeä puhujat itse segmentin valikosta (hiiren oikea painike).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Tämä tallenne</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Tämä kansio</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Kaikki tallenteet</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Vastaa kansion ”%1” tallenteista</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Pitkä tallenne: vastaukset perustuvat yhteenvetoon ja kunkin kysymyksen kannalta olennaisimpiin kohtiin.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Tyhjennä kysymykset</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Napsauta tarvitsemiasi kysymyksiä ja vastauksia</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n valittu</numerusform>
            <numerusform>%n valittu</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Kysy tästä kokouksesta…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Voit kysyä, kun litterointi on valmis…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Litteroi tämä tallenne, niin voit kysyä siitä</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n viesti kopioitu</numerusform>
            <numerusform>%n viestiä kopioitu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopioi kysymys ja vastaus</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Valitse viestejä</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Yhteenvetoa ei vielä ole. Se kirjoitetaan muokkaamastasi litteroinnista.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Yhteenvetoa ei vielä ole.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Luo yhteenveto</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Kirjoitetaan yhteenvetoa</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Kirjoitetaan uutta yhteenvetoa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Tee yhteenveto uudelleen muodossa</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Yhteenvetomallia ei ole vielä asennettu. Lataa malli asetuksista; yhteenveto kirjoitetaan heti, kun malli on saatavilla.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Valmistellaan ääntä</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Litteroidaan tallennetta</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Tunnistetaan puhujia</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Odotetaan muiden tallenteiden käsittelyä</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Odotetaan puhemallin latautumista</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Yhteenveto kirjoitetaan, kun tämä on valmis.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Uusi yhteenveto kirjoitetaan, kun tämä on valmis.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Puhemallia ei ole vielä asennettu. Lataa malli asetuksista; litterointi ja yhteenveto kirjoitetaan heti, kun malli on saatavilla.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Kysy mitä tahansa kaikista tallenteistasi</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Kysy mitä tahansa kansion ”%1” tallenteista</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Kysy mitä tahansa tästä kokouksesta</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid etsii kysymykseesi sopivat tallenteet ja viittaa niihin. Kaikki pysyy tällä tietokoneella.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Vastaukset tulevat vain tämän kansion tallenteista, ja käytettyihin viitataan. Kaikki pysyy tällä tietokoneella.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Vastaukset tulevat litteroinnista ja pysyvät tällä tietokoneella.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Yhteenveto ja keskustelu</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Tiivistä tärkeimmät päätökset</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Mitkä olivat toimenpiteet?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Mitkä kysymykset jäivät avoimiksi?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Mihin kukin osallistuja sitoutui?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Mietitään</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Luetaan %n tallennetta: %1</numerusform>
            <numerusform>Luetaan %n tallennetta: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Haetaan tallenteistasi</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Luetaan litterointia</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Uusimmat</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Virhe: %1</translation>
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
        <translation>Vie diagnostiikkatiedot</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Salaa tallennetietokantasi AES-256:lla. Yksilöllinen avain luodaan, ja työpöytäsi Secret Service (esimerkiksi GNOME Keyring tai KWallet) säilyttää sen. Jos avainnippu on lukittu, sinua voidaan pyytää avaamaan se – se on odotettua. Muutokset tulevat voimaan, kun Morvid käynnistetään uudelleen.</translation>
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
    <message>
        <source>Onboarding tour</source>
        <translation>Esittelykierros</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Neljä vaihetta, jotka näyttävät, mitä Morvid tekee, ja puhemallin valinta.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Näytä uudelleen</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Yritetään uudelleen</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Tiedosto puuttuu</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Vioittunut</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Yritetään pian uudelleen. Siihen asti tallenteet odottavat; voit palata asennettuun malliin.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Tallenteet odottavat tätä mallia; voit palata asennettuun malliin.</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 kt</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mt</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Puretaan...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>”%1” ei ole Whisper-malli. Valitse whisper.cpp-mallitiedosto (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>”%1” ei ole puhujamalli. Valitse ONNX-mallitiedosto (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>”%1” ei ole kielimalli. Valitse GGUF-mallitiedosto (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Valmistele paikallinen tekoäly</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid tarvitsee paikalliset mallit litteroidakseen ja tiivistääkseen tällä tietokoneella. Käyttöönotto tehdään kerran, ja tallenteesi pysyvät koneellasi.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Virhe: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>tai valitse paikallinen tiedosto</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Kokonaisedistyminen</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Joitakin malleja ei voitu ladata. Tallenteet odottavat ja litteroidaan, kun mallit ovat paikalla. Yritä uudelleen tai valitse tiedosto, joka sinulla jo on.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Kaikki lataukset valmiit – Morvid on täysin valmis!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Aloita käyttöönotto</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Valitse Whisper-mallitiedosto</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Valitse puhujamallin tiedosto</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Valitse Llama/Qwen-mallitiedosto</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-mallit (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Puhujamallit (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-mallit (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Yritetään uudelleen</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Yritetään pian uudelleen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>”%1” on vajaa: tiedosto loppuu ennen mallia. Kopioi tai lataa koko tiedosto uudelleen.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Tiedosto puuttuu</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Vioittunut</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Malleja ei voi ladata juuri nyt. Morvid yrittää edelleen; tallenteet odottavat ja litteroidaan, kun mallit ovat paikalla. Voit myös valita tiedostoja, jotka sinulla jo on.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Joitakin mallitiedostoja puuttuu tai ne ovat vioittuneet. Tallenteet odottavat, kunnes malleja voi käyttää. Valitse tiedostot uudelleen tai lataa mallit painikkeella Aloita käyttöönotto.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Tarkistetaan ”%1”…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Yritetään uudelleen...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Väärä malli</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>”%1” on puhujien äänien malli, ei segmentointimalli. Valitse puhujien segmentoinnin mallitiedosto (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>”%1” on segmentointimalli, ei puhujien äänien malli. Valitse puhujien äänien mallitiedosto (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Valinnaista mallia ”%1” ei voitu ottaa käyttöön. Morvid toimii ilman sitä, eivätkä tallenteet odota sitä.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Nopeampi</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Tarkempi</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Kaikki toimii tällä tietokoneella</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Tallenna tai pudota tiedosto</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Litterointi puhujineen ja yhteenveto</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Kysy, hae, vie</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä. Tekoälymalleja ladataan parhaillaan; voit tallentaa sillä aikaa.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä. Tekoälymallit ladataan, kun aloitat käyttöönoton.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Tallenna mikrofonisi tai puhelu toiminnolla ”Tallenna ohjelmasta”. Ääni- ja videotiedostoja voi vetää ikkunaan. Tietokoneen äänen tallentamiseen ei kysytä lupaa.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid erottaa puhujat toisistaan, ja voit nimetä heidät. Yhteenveto on valinnainen: kokous, haastattelu, luento tai äänimuistio.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Kysy kysymyksiä kaikista tallenteistasi, hae litterointien sisältä ja vie Wordiin tai PDF:ksi.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid on hyödyllinen jo ensimmäisestä tallenteesta</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Vaihe %1/%2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (suositeltu tälle tietokoneelle)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, asennettu</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 Mt</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Tekoälymallit ovat valmiina</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Ladataan tekoälymalleja, %1 %</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Yritetään pian uudelleen; voit jo tallentaa.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Puhemallia ei voitu ladata (%1). Muita malleja ladataan yhä (%2 %).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>Mallia %1 ei voitu ladata (%2). Muita malleja ladataan yhä (%3 %).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>Mallia %1 ei voitu ladata (%2). Voit yrittää uudelleen käyttöönotossa, joka seuraa tätä esittelyä.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Tallenteet, litteroinnit ja yhteenvedot tehdään ja säilytetään täällä. Joitakin tekoälymalleja ei ole vielä voitu ladata; voit tallentaa jo nyt, ja litterointi alkaa, kun mallit ovat paikalla.</translation>
    </message>
</context>
</TS>
