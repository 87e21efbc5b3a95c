<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Appen stoppet uventet under &apos;%1&apos;</translation>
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
        <translation>Forelesning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talenotat</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gjenopprettet opptak</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Kan ikke koble til lydsystemet. Kontroller at PulseAudio eller PipeWire kjører.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Fant ingen mikrofon.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Fant ingen lydutgangsenhet.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonen kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Datamaskinens lydutgang kunne ikke tas opp.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Mappen for opptak kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Opptaksfilen kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Lydenhetene kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Møte</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opptak</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Oppdag automatisk</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>Qt date pattern: d is the day, M the month number, MMM the short month name, yyyy the year. German: &quot;d. MMM yyyy&quot;.</extracomment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle opptak</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ingen mappe</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Ny mappe...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Gi «%1» nytt navn...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Slett «%1»...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkribert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Oppsummert</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transkriber…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transkriber på nytt…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Flytt til mappe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transkribert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Oppsummert</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Opptaket er satt på pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tar opp</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Lagrer opptaket…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Klar til å ta opp</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Ingen lyd fra mikrofonen.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Sjekk mikrofoninnstillingene</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Ta opp fra app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonopptak</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stopp</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>fortsett</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>
