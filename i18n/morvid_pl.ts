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
        <translation>Zastąp</translation>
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
</TS>
