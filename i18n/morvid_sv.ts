<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Appen stoppades oväntat under &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Intervju</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Föreläsning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Röstmemo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eget</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Återställd inspelning</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Det går inte att ansluta till ljudsystemet. Kontrollera att PulseAudio eller PipeWire körs.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Ingen mikrofon hittades.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Ingen ljudutgångsenhet hittades.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonen kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Datorns ljudutgång kunde inte spelas in.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Mappen för inspelningar kunde inte skapas.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Inspelningsfilen kunde inte skapas.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Ljudenheterna kunde inte startas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Möte</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chatt</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Identifiera automatiskt</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Sammanfattningen är klar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkriptionen är klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klicka för att öppna inspelningen.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 finns tillgänglig. Du har version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Öppna versionssidan</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Ingen uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 är den senaste versionen.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Uppdateringsinformationen kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talarna kunde inte sparas i biblioteket.</translation>
    </message>
</context>
</TS>
