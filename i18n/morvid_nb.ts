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
    <message>
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>KI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripsjon</translation>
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
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Sammendraget er klart</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkripsjonen er klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klikk for å åpne opptaket.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 er tilgjengelig. Du har versjon %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Åpne utgivelsessiden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Ingen oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 er den nyeste versjonen.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Oppdateringsinformasjonen kunne ikke leses.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talerne kunne ikke lagres i biblioteket.</translation>
    </message>
</context>
</TS>
