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
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat con l’IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Il riepilogo è pronto</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>La trascrizione è pronta</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Fai clic per aprire la registrazione.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 è disponibile. Hai la versione %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Apri la pagina della versione</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 è la versione più recente.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Impossibile leggere le informazioni sull’aggiornamento.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Non è stato possibile salvare gli interlocutori nella libreria.</translation>
    </message>
</context>
</TS>
