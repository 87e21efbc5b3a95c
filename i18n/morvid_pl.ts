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
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Czat z AI</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Wykryj automatycznie</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Podsumowanie jest gotowe</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transkrypcja jest gotowa</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Kliknij, aby otworzyć nagranie.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Dostępny jest Morvid %1. Masz wersję %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Otwórz stronę wydania</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Brak dostępnych aktualizacji</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 to najnowsza wersja.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Nie udało się odczytać informacji o aktualizacji.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Nie udało się zapisać mówców w bibliotece.</translation>
    </message>
</context>
</TS>
