<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch detecteren</translation>
    </message>
</context>
</TS>
