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
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch detecteren</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>Qt date pattern: d is the day, M the month number, MMM the short month name, yyyy the year. German: &quot;d. MMM yyyy&quot;.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle opnamen</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nieuwe map...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; hernoemen...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; verwijderen...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Getranscribeerd</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Samengevat</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transcriberen…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Opnieuw transcriberen…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Naar map verplaatsen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Getranscribeerd</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Samengevat</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Opname gepauzeerd</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Opname wordt opgeslagen…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klaar om op te nemen</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Geen geluid van de microfoon.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Microfooninstellingen controleren</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>App opnemen</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Microfoonopname</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pauzeren</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>hervatten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
