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
    <message>
        <source>Library Not Found</source>
        <translation>Nie znaleziono biblioteki</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid nie może znaleźć biblioteki w %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Jeśli znajduje się na dysku zewnętrznym, podłącz dysk i kliknij „Spróbuj ponownie”. Jeśli dysk ma teraz inną nazwę lub literę, wybierz folder, w którym biblioteka znajduje się teraz.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Utwórz nową bibliotekę</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Wybierz folder swojej biblioteki</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Brak biblioteki w tym miejscu</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>W %1 nie ma biblioteki Morvid. Utworzyć tam nową, pustą bibliotekę?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Utworzyć nową, pustą bibliotekę w %1?

Istniejąca biblioteka nie zostanie usunięta. Aby później znów z niej korzystać, wybierz jej folder w Ustawieniach.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Przenoszenie biblioteki</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Przenoszenie biblioteki do %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteka przeniesiona</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Biblioteka znajduje się teraz w %1, ale nie udało się usunąć plików z %3 (liczba: %2). Możesz usunąć je samodzielnie.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>W %1 jest już biblioteka Morvid.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Otworzyć zamiast tego tamtą bibliotekę? Bieżąca biblioteka pozostanie w %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Otwórz tamtą bibliotekę</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Zachowaj bieżącą bibliotekę</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 znajduje się w folderze samej biblioteki. Biblioteka pozostaje w %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>W %1 nie ma wystarczająco dużo wolnego miejsca: biblioteka potrzebuje %2. Biblioteka pozostaje w %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Przenoszenie zostało anulowane. Biblioteka pozostaje w %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Nie można przenieść biblioteki do %1. Pozostaje w %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Nie znaleziono klucza szyfrowania</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Nie można odczytać klucza szyfrowania bazy danych z pęku kluczy.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Kontynuuj bez szyfrowania</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Odszyfrowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Nie można odszyfrować bazy danych. Szyfrowanie pozostanie włączone.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Błąd inicjowania bazy danych</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Nie można zainicjować bazy danych.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Folder bazy danych może być chroniony przed zapisem lub niedostępny.

Bieżąca ścieżka: %1

Czy chcesz wybrać inne miejsce przechowywania?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Wybierz folder przechowywania</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Kliknij „Spróbuj ponownie”, jeśli przez pomyłkę zamknięto systemowe okno pęku kluczy. „Kontynuuj bez szyfrowania” otwiera bibliotekę bez szyfrowania i wyłącza szyfrowanie w Ustawieniach.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Kliknij „Spróbuj ponownie”, jeśli przez pomyłkę zamknięto systemowe okno pęku kluczy, lub „Zakończ”, aby wyjść.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Baza danych jest zaszyfrowana i nie można jej otworzyć bez klucza.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Dostęp do pęku kluczy mógł zostać cofnięty lub klucz mógł zostać usunięty.</translation>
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
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Ścieżka ikony</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Wyświetlana wersja</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Lokalizacja instalacji</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Polecenie odinstalowania</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Adres URL z informacjami</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Link pomocy</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefon pomocy</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Ścieżka aplikacji</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Identyfikator urządzenia</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>URZĄDZENIE DOMYŚLNE</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Błąd połączenia z serwerem dźwięku</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Błąd pobierania domyślnego urządzenia wejścia audio</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Błąd pobierania domyślnego urządzenia wyjścia audio</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Nie znaleziono modelu mówców: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Nie można przekonwertować %1 na potrzeby rozpoznawania mówców</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Brak próbek dźwięku w %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>To nagranie jest zbyt długie, aby rozpoznać mówców przy dostępnej pamięci.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Nie można zainicjować modeli mówców</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Rozpoznawanie mówców nie powiodło się</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Nie znaleziono pliku dźwiękowego tego nagrania.</translation>
    </message>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Nie udało się zapisać mówców w bibliotece.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inni</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Mówca %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Niebezpieczne przekierowanie</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Za mało wolnego miejsca na dysku: potrzeba %1 MB, wolne %2 MB.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Pobieranie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>adres nie jest bezpiecznym adresem https</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Nie można zapisać pliku tymczasowego: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Nie można zapisać pliku modelu. Sprawdź, czy na dysku jest wystarczająco dużo wolnego miejsca.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Pobieranie nie powiodło się: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Pobrany plik nie przeszedł kontroli integralności</translation>
    </message>
    <message>
        <source>Whisper Small</source>
        <translation>Whisper Small</translation>
    </message>
    <message>
        <source>Whisper Medium</source>
        <translation>Whisper Medium</translation>
    </message>
    <message>
        <source>Whisper Large v3 Turbo</source>
        <translation>Whisper Large v3 Turbo</translation>
    </message>
    <message>
        <source>Qwen 3.5 2B</source>
        <translation>Qwen 3.5 2B</translation>
    </message>
    <message>
        <source>Fastest. Works well on any machine.</source>
        <translation>Najszybszy. Działa dobrze na każdym komputerze.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Dokładniejszy. Bez GPU wyraźnie wolniejszy.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Najdokładniejszy, a na GPU szybszy niż Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Model AI do podsumowań (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentacja mówców</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Model wykrywania zmian mówcy (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Głosy mówców</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Model osadzeń głosu mówców (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Głosy mówców w rozmowach</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Model głosu drugiej strony rozmowy (40 MB)</translation>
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
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Wszystkie nagrania</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Bez folderu</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nowy folder...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Zmień nazwę „%1”...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Usuń „%1”...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Przetranskrybowane</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Podsumowane</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transkrybuj...</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transkrybuj ponownie...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Przenieś do folderu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Przetranskrybowane</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Podsumowane</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Nagrywanie wstrzymane</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Zapisywanie nagrania…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Gotowe do nagrywania</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Brak dźwięku z mikrofonu.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Sprawdź ustawienia mikrofonu</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Nagraj z aplikacji</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Nagrywanie mikrofonu</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Rozpakowywanie...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>„%1” nie jest modelem Whisper. Wybierz plik modelu whisper.cpp (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>„%1” nie jest modelem mówców. Wybierz plik modelu ONNX (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>„%1” nie jest modelem językowym. Wybierz plik modelu GGUF (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Przygotuj lokalną AI</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid potrzebuje lokalnych modeli, aby transkrybować i streszczać na tym komputerze. Konfiguracja odbywa się raz, a nagrania pozostają lokalnie.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>lub wybierz plik lokalny</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Postęp całkowity</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Nie udało się pobrać niektórych modeli. Nagrania czekają i zostaną przetranskrybowane, gdy modele będą na miejscu. Spróbuj ponownie lub wybierz plik, który już masz.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Wszystkie pobrania zakończone – Morvid jest gotowy!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Rozpocznij konfigurację</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Wybierz plik modelu Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Wybierz plik modelu mówców</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Wybierz plik modelu Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modele Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modele mówców (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modele Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Szybszy</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Dokładniejszy</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Wszystko działa na tym komputerze</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Nagrywaj lub upuść plik</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Transkrypcja z podziałem na mówców i podsumowanie</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Pytaj, szukaj, eksportuj</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj. Modele AI są teraz pobierane; w tym czasie możesz nagrywać.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj. Modele AI zostaną pobrane, gdy rozpoczniesz konfigurację.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. The first time, your computer asks for microphone access, and for screen recording when you record a call.</source>
        <translation>Nagrywaj mikrofon albo rozmowę za pomocą „Nagraj z aplikacji”. Pliki audio i wideo możesz przeciągnąć do okna. Za pierwszym razem komputer poprosi o dostęp do mikrofonu, a przy nagrywaniu rozmowy – do nagrywania ekranu.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid rozróżnia mówców, a Ty możesz nadać im imiona. Podsumowanie jest opcjonalne: spotkanie, wywiad, wykład lub notatka głosowa.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Zadawaj pytania dotyczące wszystkich nagrań, przeszukuj transkrypcje i eksportuj do Worda lub PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid przydaje się już od pierwszego nagrania</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (zalecany dla tego komputera)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, zainstalowany</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Modele AI są gotowe</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Pobieranie modeli AI, %1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Zaczynamy</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transkrypcja… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Przygotowywanie dźwięku…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Nie znaleziono nagrania</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Tego nagrania nie ma już w Twojej bibliotece.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 nie został jeszcze pobrany. Przed rozpoczęciem transkrypcji zostanie pobrane około %2 MB.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Rozmówcy zostaną ponownie rozpoznani. Nadane przez Ciebie nazwy zostaną zachowane tam, gdzie głosy się zgadzają.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Nie można zapisać pliku. Wybierz inny folder lub inną nazwę pliku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Nie można zmienić nazwy</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Nie można zapisać nowego tytułu. Nagranie zachowuje poprzedni tytuł.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Dodaj do folderu</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Eksportowanie…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Eksportuj do TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Dołącz czat AI (%n wybrany)</numerusform>
            <numerusform>Dołącz czat AI (%n wybrane)</numerusform>
            <numerusform>Dołącz czat AI (%n wybranych)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Dołącz czat AI</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF (.pdf)</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word (.docx)</translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation>Zwykły tekst (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Czat AI</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Ukryj podsumowanie i czat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Pokaż podsumowanie i czat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Zmień nazwę rozmówcy</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nazwa rozmówcy</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Ponowić transkrypcję?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>To nagranie zostanie ponownie przetranskrybowane modelem %1, a na podstawie wyniku powstanie nowe podsumowanie. Obecna transkrypcja zostanie zachowana i będzie dostępna w sekcji Poprzednie transkrypcje, aby można było porównać oba modele.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>To nagranie zostanie ponownie przetranskrybowane modelem %1. Obecna transkrypcja zostanie zachowana i będzie dostępna w sekcji Poprzednie transkrypcje, aby można było porównać oba modele.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Zastąpić edytowaną transkrypcję?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Ponów i zastąp</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Ta transkrypcja została przez Ciebie ręcznie zmieniona. Ponowienie z modelem %1 zastąpi to, co widać, nową transkrypcją. Twoja wersja nie zostanie usunięta. Zostanie zachowana razem z modelem, który ją utworzył, w sekcji Poprzednie transkrypcje, ale nie będzie już wyświetlana ani eksportowana.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Zapisz jako dokument Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Dokumenty Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Zapisz jako zwykły tekst</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Zapisz jako Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Pliki Markdown (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Opcja GPU została wyłączona po nieoczekiwanym zamknięciu aplikacji podczas jej używania. Możesz spróbować ponownie w Ustawieniach.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Podsumowanie nie zostanie napisane. Możesz je wygenerować później.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatycznie (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Procesor (CPU)</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — wyłączony po awarii</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkrybuj ponownie</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkrybuj</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Model zamiany mowy na tekst</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowany</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB do pobrania</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Urządzenie przetwarzające</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Język wypowiedzi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 z %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Nie można pobrać %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Oczekiwanie na zakończenie pobierania %1. Następnie zostanie pobrany %2 i rozpocznie się transkrypcja.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transkrypcja rozpocznie się automatycznie, gdy model będzie gotowy. W tym czasie możesz ukryć to okno i dalej korzystać z aplikacji.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Anuluj pobieranie</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Poprzednie transkrypcje</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Zachowane, gdy to nagranie przetworzono ponownie innym modelem, aby można je było porównać.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (z Twoimi zmianami)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Elementy: %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Dodaj pliki audio lub wideo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Według tytułu</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Nie można rozpocząć nagrywania</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Nagrywaj z mikrofonu</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Sprawdź transkrypcję</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Usuń nagranie</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportuj diagnostykę</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Nie zmieniono nazwy folderu</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nazwa folderu, np. Rozmowy o pracę</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Widok siatki</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Rozpoznawanie mówców</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Rozpoznawanie mówców...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importuj audio</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importuj pliki</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>W kolejce...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Nie zamykaj Morvid</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Lokalna transkrypcja</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid może napisać podsumowanie, gdy tylko transkrypcja będzie gotowa. Jeśli potrzebujesz tylko tekstu, na przykład żeby najpierw go poprawić lub zanonimizować, podsumowanie możesz utworzyć później jednym kliknięciem. Możesz to zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Morvid could not write the recording to its storage folder. Check that the folder exists, that you may write to it and that the disk has free space.</source>
        <translation>Morvid nie mógł zapisać nagrania w swoim folderze. Sprawdź, czy folder istnieje, czy masz do niego prawo zapisu i czy na dysku jest wolne miejsce.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid nie zamknął się prawidłowo</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid rozpoznaje mówców w nagraniu. Transkrypcja jest zapisana. Jeśli zakończysz teraz, mówcy zostaną rozpoznani ponownie przy następnym otwarciu Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid rozpoznaje mówców w nagraniu. Transkrypcja jest zapisana. Jeśli zakończysz teraz, proces zostanie przerwany, a możesz go uruchomić ponownie z poziomu nagrania.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid wciąż pobiera modele AI. Nagrania, które na nie czekają, zostaną przetranskrybowane zaraz po zakończeniu pobierania. Jeśli zakończysz teraz, pobieranie zostanie wstrzymane i wznowi się przy następnym otwarciu Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid wciąż transkrybuje lub podsumowuje nagranie. Jeśli zakończysz teraz, proces zostanie przerwany i zacznie się od nowa przy następnym otwarciu Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nowe nagranie</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Od najnowszych</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Bez podsumowania</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Bez transkrypcji</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>W tym folderze nie ma jeszcze nagrań. Gdy jest zaznaczony, trafiają tu nowe nagrania i importowane pliki, a nagranie możesz przenieść tutaj z jego menu „...”.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Do Morvid nie dotarł żaden dźwięk, więc nagranie nie zostało zapisane. Sprawdź mikrofon wybrany w Ustawieniach.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nie, zrobię to sam</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Nieprzetworzone</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Jeszcze nieprzetranskrybowane</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Nieprzetranskrybowane</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Nic nie zostało nagrane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Od najstarszych</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Przetworzone</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Trwa przetwarzanie</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Zakończ mimo to</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Gotowe do nagrywania</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Nagraj mikrofon</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Nagraj notatkę głosową lub zaimportuj dźwięk. Morvid zapisze ją lokalnie i automatycznie rozpocznie transkrypcję oraz podsumowanie.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Nagrywaj dźwięk z dowolnej aplikacji</translation>
    </message>
    <message>
        <source>Recording Not Saved</source>
        <translation>Nie zapisano nagrania</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Nagrania nie ma w bibliotece</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nazwa nagrania</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Zmień nazwę nagrania</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Zapisywanie nagrania...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Szukaj w tytułach, transkrypcjach i podsumowaniach...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Niektóre nagrania czekają na modele AI. Zostaną przetranskrybowane po zainstalowaniu modeli, przy następnym otwarciu Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Rozpocznij notatkę głosową</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Zacznij od jednego prywatnego nagrania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Podsumowywanie...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Podsumowanie po pobraniu</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Podsumowanie nie powiodło się</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Folder jest pusty.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Ostatnia sesja zakończyła się nieoczekiwanie. Możesz wyeksportować dzienniki i raporty awarii aplikacji do folderu i wysłać go do pomocy technicznej. Nagrania, transkrypcje i podsumowania nigdy nie są dołączane.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>Nagranie zostało zapisane, ale Morvid nie mógł dodać go do biblioteki. Plik audio znajduje się tutaj:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Folder o nazwie „%1” już istnieje.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Nagranie i jego plik audio zostaną trwale usunięte. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transkrybowanie...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkrypcja nie powiodła się</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkrypcje</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkrypcje czekają</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Oczekiwanie na modele (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Oczekiwanie na modele</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Pisać podsumowanie po każdej transkrypcji?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Tak, automatycznie</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Wszystkie nagrania</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Bez folderu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Nagraj z aplikacji</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagranie</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Jego %n nagranie pozostanie w bibliotece, bez folderu.</numerusform>
            <numerusform>Jego %n nagrania pozostaną w bibliotece, bez folderu.</numerusform>
            <numerusform>Jego %n nagrań pozostanie w bibliotece, bez folderu.</numerusform>
        </translation>
    </message>
</context>
</TS>
