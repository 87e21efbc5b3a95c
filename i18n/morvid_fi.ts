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
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Tunnista automaattisesti</translation>
    </message>
</context>
</TS>
