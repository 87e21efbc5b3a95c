<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>O aplicativo parou inesperadamente durante &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo de voz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gravação recuperada</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Não foi possível ligar ao sistema de som. Verifique se o PulseAudio ou o PipeWire está em execução.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nenhum microfone encontrado.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Nenhum dispositivo de saída de áudio encontrado.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Não foi possível abrir o microfone.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Não foi possível gravar a saída de áudio do computador.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Não foi possível criar a pasta das gravações.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Não foi possível criar o ficheiro de gravação.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Não foi possível iniciar os dispositivos de áudio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat com IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detetar automaticamente</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>O resumo está pronto</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>A transcrição está pronta</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Clique para abrir a gravação.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>O Morvid %1 está disponível. Você tem a versão %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Abrir página da versão</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Nenhuma atualização disponível</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>O Morvid %1 é a versão mais recente.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Não foi possível ler as informações de atualização.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Não foi possível guardar os oradores na biblioteca.</translation>
    </message>
</context>
</TS>
