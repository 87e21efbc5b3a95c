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
        <source>Library Cannot Be Opened</source>
        <translation>Não é possível abrir a biblioteca</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>O ficheiro na pasta da sua biblioteca pertence a outra aplicação.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>O ficheiro da biblioteca está danificado ou não é uma biblioteca do Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>O Morvid não o alterou.

Ficheiro: %1

Pretende escolher outra localização de armazenamento?</translation>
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
