<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Nie udało się wczytać modelu AI. Sprawdź sekcję Modele AI w Ustawieniach.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Ta transkrypcja jest za długa dla czatu AI na tym komputerze. Spróbuj zadać bardziej konkretne pytanie.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Tym razem AI nie udało się odpowiedzieć. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Aplikacja nieoczekiwanie zatrzymała się podczas &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Wykład</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Odzyskane nagranie</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Nie można połączyć się z systemem dźwięku. Sprawdź, czy działa PulseAudio lub PipeWire.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nie znaleziono mikrofonu.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Nie znaleziono urządzenia wyjścia audio.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Nie można otworzyć mikrofonu.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Nie można nagrać dźwięku odtwarzanego przez komputer.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Nie można utworzyć folderu nagrań.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Nie można utworzyć pliku nagrania.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Nie można uruchomić urządzeń audio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagranie</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Wykryj automatycznie</translation>
    </message>
</context>
</TS>
