<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>L&apos;app si è interrotta inaspettatamente durante &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Intervista</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo vocale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Registrazione recuperata</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Impossibile connettersi al sistema audio. Verifica che PulseAudio o PipeWire sia in esecuzione.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nessun microfono trovato.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Nessun dispositivo di uscita audio trovato.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Impossibile aprire il microfono.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Impossibile registrare l&apos;uscita audio del computer.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Impossibile creare la cartella delle registrazioni.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Impossibile creare il file di registrazione.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Impossibile avviare i dispositivi audio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Impossibile aprire la libreria</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Il file nella cartella della libreria appartiene a un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Il file della libreria è danneggiato o non è una libreria di Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid non l&apos;ha modificato.

File: %1

Vuoi scegliere un&apos;altra posizione di archiviazione?</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
</context>
</TS>
