<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>No se pudo cargar el modelo de IA. Revisa la sección Modelos de IA en Ajustes.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Esta transcripción es demasiado larga para el chat de IA en este ordenador. Prueba con una pregunta más concreta.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>La IA no ha podido responder esta vez. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>La aplicación se detuvo inesperadamente durante &apos;%1&apos;</translation>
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
        <translation>Clase</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Nota de voz</translation>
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
        <translation>Grabación recuperada</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>No se puede conectar con el sistema de sonido. Compruebe que PulseAudio o PipeWire se esté ejecutando.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>No se encontró ningún dispositivo de salida de audio.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>No se pudo abrir el micrófono.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>No se pudo grabar la salida de audio del ordenador.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>No se pudo crear la carpeta de grabaciones.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>No se pudo crear el archivo de grabación.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>No se pudieron iniciar los dispositivos de audio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
</context>
</TS>
