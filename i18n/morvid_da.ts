<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Appen stoppede uventet under &apos;%1&apos;</translation>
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
        <translation>Forelæsning</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Talememo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gendannet optagelse</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Kan ikke oprette forbindelse til lydsystemet. Kontrollér, at PulseAudio eller PipeWire kører.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Der blev ikke fundet nogen mikrofon.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Der blev ikke fundet nogen lydudgangsenhed.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonen kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Computerens lydudgang kunne ikke optages.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Mappen til optagelser kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Optagelsesfilen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Lydenhederne kunne ikke startes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI-chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transskription</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Registrer automatisk</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Resuméet er klar</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transskriptionen er klar</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klik for at åbne optagelsen.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 er tilgængelig. Du har version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Åbn udgivelsessiden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Ingen opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 er den nyeste version.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Opdateringsoplysningerne kunne ikke læses.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Talerne kunne ikke gemmes i biblioteket.</translation>
    </message>
</context>
</TS>
