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
</TS>
