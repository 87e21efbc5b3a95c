<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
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
</TS>
