<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Das KI-Modell konnte nicht geladen werden. Sieh in den Einstellungen im Bereich „KI-Modelle“ nach.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Dieses Transkript ist für den KI-Chat auf diesem Computer zu lang. Versuche es mit einer genaueren Frage.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Die KI konnte diesmal nicht antworten. Bitte versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Die App wurde während &apos;%1&apos; unerwartet beendet</translation>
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
        <translation>Vorlesung</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Wiederhergestellte Aufnahme</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Keine Verbindung zum Audiosystem. Prüfen Sie, ob PulseAudio oder PipeWire läuft.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Es wurde kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Es wurde kein Audioausgabegerät gefunden.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Das Mikrofon konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Die Audioausgabe des Computers konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Der Ordner für Aufnahmen konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Die Aufnahmedatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Die Audiogeräte konnten nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
</context>
</TS>
