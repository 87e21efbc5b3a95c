<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Nie można otworzyć biblioteki</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Plik w folderze biblioteki należy do innej aplikacji.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Plik biblioteki jest uszkodzony lub nie jest biblioteką Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid pozostawił go bez zmian.

Plik: %1

Czy chcesz wybrać inne miejsce przechowywania?</translation>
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
