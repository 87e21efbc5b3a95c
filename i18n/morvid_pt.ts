<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Não foi possível carregar o modelo de IA. Verifique a secção Modelos de IA nas Definições.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Esta transcrição é demasiado longa para o chat de IA neste computador. Experimente uma pergunta mais específica.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>A IA não conseguiu responder desta vez. Tente novamente.</translation>
    </message>
</context>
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
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detetar automaticamente</translation>
    </message>
</context>
</TS>
