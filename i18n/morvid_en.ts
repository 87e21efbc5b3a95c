<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>The app stopped unexpectedly during &apos;%1&apos;</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Voice memo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Recovered recording</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No microphone was found.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>No audio output device was found.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>The microphone could not be opened.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>The computer&apos;s audio output could not be recorded.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>The folder for recordings could not be created.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>The recording file could not be created.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>The audio devices could not be started.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detect automatically</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Summary is ready</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transcript is ready</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Click to open the recording.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 is available. You have version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Open Release Page</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>No Update Available</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 is the latest version.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>The update information could not be read.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>The speakers could not be saved in the library.</translation>
    </message>
</context>
</TS>
