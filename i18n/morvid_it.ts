<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Impossibile caricare il modello di IA. Controlla la sezione Modelli di IA nelle Impostazioni.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Questa trascrizione è troppo lunga per la chat IA su questo computer. Prova con una domanda più specifica.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Questa volta l’IA non è riuscita a rispondere. Riprova.</translation>
    </message>
</context>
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
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
</context>
</TS>
