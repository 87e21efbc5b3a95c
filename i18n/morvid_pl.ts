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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Czat AI</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Biblioteka znajduje się teraz w %1, ale nie udało się usunąć %n pliku z %2. Możesz usunąć go samodzielnie.</numerusform>
            <numerusform>Biblioteka znajduje się teraz w %1, ale nie udało się usunąć %n plików z %2. Możesz usunąć je samodzielnie.</numerusform>
            <numerusform>Biblioteka znajduje się teraz w %1, ale nie udało się usunąć %n plików z %2. Możesz usunąć je samodzielnie.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Nie można odczytać klucza szyfrowania bazy danych z usługi Secret Service Twojego pulpitu (np. GNOME Keyring lub KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Kliknij „Spróbuj ponownie”, jeśli przez pomyłkę zamknięto okno odblokowania pęku kluczy. „Kontynuuj bez szyfrowania” otwiera bibliotekę bez szyfrowania i wyłącza szyfrowanie w Ustawieniach.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Kliknij „Spróbuj ponownie”, jeśli przez pomyłkę zamknięto okno odblokowania pęku kluczy, lub „Zakończ”, aby wyjść.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Baza danych jest zaszyfrowana i nie można jej otworzyć bez klucza.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Usługa Secret Service może nie działać albo pęk kluczy pozostał zablokowany.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Nie można uruchomić Morvid</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid nie może użyć swojego folderu danych %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid trzyma tam blokadę, aby nigdy nie działać dwa razy na Twojej bibliotece. Upewnij się, że folder istnieje i że możesz w nim zapisywać, a potem uruchom Morvid ponownie.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid już działa</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid już działa, ale nie odpowiada.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Poczekaj chwilę i otwórz Morvid ponownie. Jeśli nadal się nie pojawi, zakończ drugi proces Morvid i uruchom Morvid jeszcze raz.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Biblioteka jest już otwarta</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Twoja biblioteka w %1 jest już otwarta w innym Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Biblioteka może być otwarta tylko w jednym Morvid naraz, aby żadna zmiana nie została utracona. Zamknij drugi Morvid (może działać na innym komputerze, który korzysta z tego folderu, lub jako inna instalacja Morvid na tym komputerze), a następnie uruchom Morvid ponownie.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Nie można zablokować biblioteki</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid nie może zablokować Twojej biblioteki w %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid blokuje swoją bibliotekę, aby żaden inny Morvid nie mógł jej otworzyć w tym samym czasie i żadna zmiana nie została utracona. Dysk lub udział sieciowy tego folderu może nie obsługiwać blokad albo przeszkadza folder lub łącze o nazwie &quot;.morvid.lock&quot;. Usuń go lub poproś o włączenie blokad w udziale, a następnie uruchom Morvid ponownie.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Plik modelu jest uszkodzony i nie można go wczytać. Pobierz go ponownie lub wybierz inny plik.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Wybranego pliku nie ma. Podłącz dysk, na którym się znajduje, lub wybierz inny plik: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Plik to model głosów mówców, a nie model segmentacji. Wybierz inny plik lub pobierz model przyciskiem „Rozpocznij konfigurację”.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Plik to model segmentacji, a nie model głosów mówców. Wybierz inny plik lub pobierz model przyciskiem „Rozpocznij konfigurację”.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Plik nie jest modelem mówców, którego Morvid może użyć. Wybierz inny plik lub pobierz model przyciskiem „Rozpocznij konfigurację”.</translation>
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
        <translation>Spisane</translation>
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
        <translation>Spisane</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Pytania i odpowiedzi, zwykle dwie osoby</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Wykład</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Wykład lub zajęcia, głównie jeden mówca</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Twoje własne notatki, jeden mówca</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Rozmowa kilku osób</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Coś innego</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Używa domyślnego typu podsumowania</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Czym jest to %n nagranie?</numerusform>
            <numerusform>Czym są te %n nagrania?</numerusform>
            <numerusform>Czym jest tych %n nagrań?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Czym jest to nagranie?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Od tego zależy rodzaj podsumowania i liczba mówców, których szuka Morvid. Oba ustawienia możesz później zmienić.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagranie</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Liczba mówców</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Bez folderu</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Wybierz pliki audio do dodania</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Pliki audio i wideo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Nie można zaimportować tych plików</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Nie można zaimportować tego pliku</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Tych plików nie można zaimportować. Obsługiwane: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Upuść pliki audio lub wideo, aby je przepisać</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importuj pozostałe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…i %1 więcej</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>nie ma ścieżki dźwiękowej</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>dźwięk jest w formacie, którego Morvid nie umie zdekodować (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>plik już nie istnieje</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>to nie jest plik audio ani wideo, który Morvid potrafi odczytać, albo jest uszkodzony</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Skopiowane pliki</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Nie udało się skopiować %n pliku</numerusform>
            <numerusform>Nie udało się skopiować %n plików</numerusform>
            <numerusform>Nie udało się skopiować %n plików</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importowanie…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transkrypcje są gotowe. Kończenie pobierania AI (%1%); podsumowania zostaną dodane po zakończeniu.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Pobieranie modelu mowy (%1%). Możesz już nagrywać; transkrypcje uruchomią się automatycznie.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Modele AI nie są jeszcze zainstalowane. Możesz już nagrywać, ale transkrypcje ruszą dopiero po ich instalacji.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Pobieranie modelu AI zostało przerwane. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Dokończ konfigurację</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Za chwilę ponowna próba; możesz już nagrywać.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Nie udało się pobrać modelu mowy (%1). Pozostałe modele wciąż się pobierają (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Nie udało się skonfigurować opcjonalnego modelu „%1” (%2). Morvid działa bez niego.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Nagraj notatkę głosową</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Nagraj spotkanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Włączyć powiadomienia?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid może dać Ci znać, gdy transkrypcja lub podsumowanie będzie gotowe, a Ty korzystasz z innej aplikacji, oraz gdy dla tego komputera będzie dostępny lepszy model AI. Możesz to zmienić w każdej chwili w Ustawieniach.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Wysyłaj mi też porady, nowości i oferty</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Kolejka przetwarzania</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Elementy: %1</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Szukaj według tytułu lub daty...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Najstarsze najpierw</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Najnowsze najpierw</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transkrypcja Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Podsumowanie AI</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekuje</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Nie można zapisać pliku: %1</translation>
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
        <source>Save</source>
        <translation>Zapisz</translation>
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
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>P:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>O:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Model podsumowań nie napisał nic użytecznego dla tego nagrania. Spróbuj ponownie lub wybierz inny model podsumowań w Ustawieniach.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Brak tekstu transkrypcji do podsumowania. Najpierw wykonaj transkrypcję nagrania.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Nie udało się wczytać modelu podsumowań. Pobierz go ponownie w Ustawieniach, a potem spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Nie udało się napisać podsumowania. Spróbuj ponownie; jeśli znów się nie uda, wybierz inny model podsumowań w Ustawieniach.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Nie można napisać podsumowania, dopóki trwa transkrypcja tego nagrania. Spróbuj ponownie, gdy transkrypcja będzie gotowa.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Nie zmieniono nazwy mówcy</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Mówcy w tym nagraniu są właśnie ponownie rozpoznawani, więc nazwa nie została zapisana. Możesz nadać nazwę po zakończeniu rozpoznawania.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Nie udało się zapisać nazwy, ponieważ tego mówcy nie ma już na liście. Mówcy mogli zostać ponownie rozpoznani: wybierz mówcę na zaktualizowanej liście i wpisz nazwę jeszcze raz.</translation>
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
        <translation>CPU</translation>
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
        <translation>Język mówiony</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Brak pliku</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Uszkodzony</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Pliku wybranego dla modelu %1 nie ma na miejscu. Transkrypcja zacznie się, gdy tylko wróci; nic nie zostanie pobrane w jego miejsce.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Plik wybrany dla modelu %1 jest uszkodzony. Transkrypcja zacznie się, gdy tylko wróci cały plik; nic nie zostanie pobrane w jego miejsce.</translation>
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
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Plik o nazwie „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Szukaj w tytułach, tekstach i podsumowaniach...</translation>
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
    <message>
        <source>Recording Stopped</source>
        <translation>Nagrywanie zatrzymane</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Nie dokończono zapisu nagrania</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid nie mógł zapisywać w swoim folderze, więc nagrywanie zostało zatrzymane. To, co nagrano do tej chwili, zostaje zachowane i zapisane. Sprawdź, czy na dysku jest wolne miejsce.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid nie mógł dokończyć zapisu nagrania w swoim folderze. Nagrany dźwięk zostaje zachowany i zostanie zapisany przy następnym otwarciu Morvida. Sprawdź, czy na dysku jest wolne miejsce.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Zapisywanie nagrania</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid wciąż zapisuje nagranie. Jeśli zakończysz teraz, pojawi się ono w bibliotece dopiero przy następnym otwarciu Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Szukaj w transkrypcji...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Ta transkrypcja nie wygląda na mowę z nagrania, więc nie utworzono podsumowania. Język został prawdopodobnie błędnie rozpoznany. Transkrybuj ponownie i wybierz język mówiony.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transkrybuj ponownie</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Ponowna transkrypcja nie powiodła się, więc zachowano poprzednią.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid zatrzymał się podczas rozpoznawania mówców, więc nie zostało ono ponownie uruchomione dla tego nagrania. Spróbuj ponownie albo najpierw wybierz inne modele mówców w Ustawieniach.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Tekst pojawia się w miarę rozpoznawania. Możesz go edytować, gdy transkrypcja będzie gotowa.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Ponowna transkrypcja...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Rozpoznawanie mówców...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Pisanie podsumowania...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkrybowano za pomocą %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Znaczniki czasu</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Mówcy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkrybowano za pomocą %1. Kliknij, aby uruchomić ponownie z innym modelem.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Poprzednie transkrypcje (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transkrybuj ponownie...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nowy mówca</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Zmień nazwę „%1”…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>To nagranie nie zostało jeszcze przetranskrybowane.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>W tym pliku nie znaleziono mowy. Może zawierać tylko muzykę, szum lub ciszę: odtwórz go, aby sprawdzić.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>W tym nagraniu nie znaleziono mowy. Jeśli ktoś mówił, mikrofon tego nie nagrał: sprawdź, czy nie jest wyciszony i czy w ustawieniach dźwięku wybrano właściwy mikrofon.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid nie może odczytać dźwięku z tego pliku. Może być uszkodzony albo w formacie, którego Morvid nie potrafi zdekodować.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transkrypcja nie powiodła się. Możesz spróbować ponownie, na przykład z innym modelem lub na procesorze.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Najnowsze</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Trwa transkrypcja...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Ustawienia mikrofonu</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkrybuj</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Nie udało się wczytać modelu mowy: jego plik jest uszkodzony. Skonfiguruj model ponownie (pobierz go lub wybierz inny plik), a potem ponownie przetranskrybuj to nagranie.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Nie udało się zapisać zmian. Morvid próbuje dalej.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Nie udało się przywrócić oryginalnej transkrypcji. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Wszystkie zmiany są zapisywane automatycznie</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Przywróć oryginał</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Brak transkrypcji</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Zapisywanie zmian…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Rozpoznawanie mówców %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>To nagranie przetranskrybowano bez rozpoznawania mówców. Możesz je uruchomić teraz; potrwa kilka minut i działa w tle.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Mówcy są rozpoznawani automatycznie podczas transkrypcji nagrania. Kliknij mówcę, aby nadać mu nazwę.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Liczba mówców</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Rozpoznaj mówców</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Rozpoznaj ponownie</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Zajęte innym nagraniem</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Rozpoznawanie mówców nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Podsumowanie powstało bez nazw mówców.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Wygeneruj podsumowanie ponownie</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>Segmenty: %1 · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Nie udało się jej uruchomić dla tego nagrania. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>W tym nagraniu nie udało się rozróżnić głosów. Może zawierać za mało mowy; nazwij mówców samodzielnie z menu segmentu (prawy przycisk myszy).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>To nagranie</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Ten folder</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Wszystkie nagrania</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Odpowiedzi na podstawie nagrań z „%1”</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Długie nagranie: odpowiedzi korzystają z podsumowania i fragmentów najbardziej związanych z każdym pytaniem.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Wyczyść pytania</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Kliknij potrzebne pytania i odpowiedzi</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n zaznaczony</numerusform>
            <numerusform>%n zaznaczone</numerusform>
            <numerusform>%n zaznaczonych</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Zapytaj o to spotkanie…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Możesz zadawać pytania, gdy transkrypcja będzie gotowa…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Wykonaj transkrypcję tego nagrania, aby o nie zapytać</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>Skopiowano %n wiadomość</numerusform>
            <numerusform>Skopiowano %n wiadomości</numerusform>
            <numerusform>Skopiowano %n wiadomości</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Kopiuj pytanie i odpowiedź</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Zaznacz wiadomości</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Brak podsumowania. Zostanie napisane na podstawie edytowanej transkrypcji.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Brak podsumowania.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Utwórz podsumowanie</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Piszę podsumowanie</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Piszę nowe podsumowanie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Podsumuj ponownie jako</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Nie zainstalowano jeszcze żadnego modelu podsumowań. Pobierz model w Ustawieniach; podsumowanie zostanie napisane, gdy tylko będzie dostępny.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Przygotowywanie dźwięku</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Transkrybowanie nagrania</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Rozpoznawanie mówców</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Oczekiwanie na przetworzenie innych nagrań</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Oczekiwanie na pobranie modelu mowy</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Podsumowanie zostanie napisane po zakończeniu tego etapu.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Nowe podsumowanie zostanie napisane po zakończeniu tego etapu.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Nie zainstalowano jeszcze żadnego modelu mowy. Pobierz model w Ustawieniach; transkrypcja i podsumowanie zostaną napisane, gdy tylko będzie dostępny.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Zapytaj o cokolwiek we wszystkich nagraniach</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Zapytaj o cokolwiek w nagraniach z „%1”</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Zapytaj o cokolwiek na temat tego spotkania</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid znajduje nagrania pasujące do pytania i je cytuje. Wszystko zostaje na tym komputerze.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Odpowiedzi pochodzą tylko z nagrań w tym folderze, a użyte są cytowane. Wszystko zostaje na tym komputerze.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Odpowiedzi pochodzą z transkrypcji i zostają na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Podsumowanie i czat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Podsumuj najważniejsze decyzje</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Jakie były zadania do wykonania?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Które pytania pozostały otwarte?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Do czego zobowiązał się każdy uczestnik?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Myślę</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Czytam %n nagranie: %1</numerusform>
            <numerusform>Czytam %n nagrania: %1</numerusform>
            <numerusform>Czytam %n nagrań: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Przeszukuję nagrania</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Czytam transkrypcję</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Najnowsze</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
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
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — zatrzymany po awarii</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>GPU nie jest używany, ponieważ aplikacja nieoczekiwanie zamknęła się podczas jego używania. Zamiast niego używany jest CPU.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) nie jest używany, ponieważ aplikacja nieoczekiwanie zamknęła się podczas jego używania. Pozostałe opcje nadal działają.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowano</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Do pobrania %1 MB</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Dostępne są aktualizacje — zobacz modele powyżej.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Twoje modele są aktualne.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Informacje o aktualizacjach nie są teraz dostępne.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nigdy nie łącz się z internetem</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Gdy to jest włączone, Morvid nie nawiązuje żadnych połączeń z własnej inicjatywy: bez sprawdzania aktualizacji, statystyk użycia, raportów o awariach i powiadomień. Modele są pobierane tylko wtedy, gdy klikniesz, aby je pobrać, z publicznego repozytorium modeli.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modele AI</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Model zamiany mowy na tekst</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Większe modele transkrybują dokładniej, ale działają dłużej i potrzebują więcej pamięci.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (starszy)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Model podsumowań</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Model segmentacji mówców</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Model głosu mówców</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Model głosu mówców dla rozmów</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nie zainstalowano</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Dostępna aktualizacja: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Zastosuj aktualizację</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Urządzenie przetwarzające</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Gdzie działają transkrypcja i podsumowania. Zmiana obowiązuje od następnego nagrania.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Gdzie działa transkrypcja. Podsumowania i czat zawsze używają CPU na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista modeli</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Sprawdź na serwerze nowsze wersje modeli AI.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Aktualizuj listę modeli</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Automatycznie transkrybuj nowe nagrania</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Rozpoczyna transkrypcję zaraz po zapisaniu nagrania lub dodaniu pliku. Wyłącz, aby najpierw wybrać model i urządzenie przetwarzające dla każdego nagrania.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Język mówiony</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Domyślnie rozpoznawany z mowy. Wybierz język, jeśli Twoje nagrania są zawsze w tym języku lub jeśli rozpoznawanie wybrało błędnie.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Własne słownictwo</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nazwy, terminy produktowe i skróty, które transkrypcja ma zapisywać po Twojemu, oddzielone przecinkami lub po jednym w wierszu. Dotyczy nowych transkrypcji i ponownych transkrypcji.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>np. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Automatycznie pisz podsumowanie</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Pisze podsumowanie po każdej transkrypcji. Wyłącz, aby otrzymać tylko transkrypcję; podsumowanie możesz wygenerować później, na przykład po edycji transkrypcji.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Domyślny typ podsumowania</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Jak pisane są nowe podsumowania. Każde nagranie można podsumować ponownie innym typem w jego panelu podsumowania.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Własne instrukcje</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Powiedz modelowi, jakie notatki ma pisać, na przykład: &quot;Wypisz każdą prośbę klienta i kto ją zgłosił.&quot; Podsumowanie jest pisane w języku nagrania.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Opisz notatki, których potrzebujesz...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Automatycznie nazywaj nagrania</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Zastępuje tytuły takie jak &quot;Recording - 2026-10-02 14:30&quot; krótkim tytułem opartym na podsumowaniu. Tytuły wpisane przez Ciebie nigdy nie są zmieniane.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Język aplikacji</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Wybierz język wyświetlania aplikacji</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Eksportuj dzienniki i zapisy awarii do folderu, który możesz wysłać do pomocy technicznej. Nagrania, transkrypcje i podsumowania nigdy nie są dołączane.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Eksportuj diagnostykę</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Automatycznie wysyłaj raporty o awariach</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Wyłączone, gdy tryb offline jest włączony.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Po nieoczekiwanym zatrzymaniu aplikacji wysyła przy następnym uruchomieniu krótki raport: co robiła aplikacja, typ awarii i ślad stosu. Nigdy nagrań, transkrypcji, podsumowań ani czatu.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Wysyłaj anonimowe statystyki użycia</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Pomóż ustalić, gdzie ludzie napotykają trudności: których ekranów i przycisków używasz, wersja aplikacji, system i język oraz pamięć, procesor i klasa karty graficznej komputera. Wysyłane z losowym identyfikatorem urządzenia, nigdy z nagraniami, transkrypcjami, podsumowaniami ani czatem.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Automatycznie rozpoznawaj poszczególnych mówców</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Dzieli pozostałych uczestników na Mówcę 1, 2, … podczas transkrypcji każdego nagrania. Działa na tym komputerze; wyłącz, aby oszczędzić czas CPU przy długich nagraniach.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkrypcja i podsumowanie gotowe</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Gdy przetwarzanie nagrania skończy się, gdy jesteś w innej aplikacji. Kliknij, aby je otworzyć.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Nowości w aplikacji</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Ważne wiadomości o Morvid, takie jak nowe wersje i nowe modele AI dla tego komputera.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Wiadomości i oferty</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Okazjonalne wiadomości o produktach Morvid. Pozostaje wyłączone, dopóki go nie włączysz.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Ścieżki plików</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Folder nagrań</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Gdzie zapisywane są pliki audio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Twoja biblioteka zostanie przeniesiona do %1 przy następnym uruchomieniu Morvid.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Możesz uruchomić ponownie, gdy bieżące nagranie lub transkrypcja się zakończy.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Anuluj przeniesienie</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Urządzenie wejściowe do nagrywania</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Pełne szyfrowanie bazy danych</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Szyfruje bazę danych nagrań algorytmem AES-256. Tworzony jest unikalny klucz, który przechowuje usługa Secret Service Twojego pulpitu (np. GNOME Keyring lub KWallet). Jeśli pęk kluczy jest zablokowany, możesz zostać poproszony o jego odblokowanie — to normalne. Zmiany zaczną obowiązywać po ponownym uruchomieniu Morvid.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Uruchom ponownie Morvid, aby zastosować zmianę szyfrowania.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Wybierz folder nagrań</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Przenieś bibliotekę</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid przeniesie Twoje nagrania, transkrypcje i podsumowania do %1 przy następnym uruchomieniu, a następnie usunie je z bieżącego folderu.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Zainstalowano aktualizację</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Usunąć poprzedni model? Zwolni to około %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>Przewodnik na start</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Cztery kroki pokazujące, co robi Morvid, wraz z wyborem modelu mowy.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Pokaż ponownie</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Ponawianie</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Brak pliku</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Uszkodzony</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Za chwilę ponowna próba. Do tego czasu nagrania czekają; możesz wrócić do zainstalowanego modelu.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Nagrania czekają na ten model; możesz wrócić do zainstalowanego modelu.</translation>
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
    <message>
        <source>Retrying</source>
        <translation>Ponawianie</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Za chwilę ponowna próba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>„%1” jest niekompletny: plik kończy się przed końcem modelu. Skopiuj lub pobierz cały plik jeszcze raz.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Brak pliku</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Uszkodzony</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Nie można teraz pobrać modeli. Morvid wciąż próbuje; nagrania czekają i zostaną przetranskrybowane, gdy modele będą na miejscu. Możesz też wybrać pliki, które już masz.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Brakuje niektórych plików modeli lub są uszkodzone. Nagrania czekają, aż modeli będzie można użyć. Wybierz pliki ponownie lub pobierz modele przyciskiem Rozpocznij konfigurację.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Sprawdzanie „%1”…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Ponawianie...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Niewłaściwy model</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>„%1” to model głosów mówców, a nie model segmentacji. Wybierz plik modelu segmentacji mówców (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>„%1” to model segmentacji, a nie model głosów mówców. Wybierz plik modelu głosów mówców (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Nie udało się skonfigurować opcjonalnego modelu „%1”. Morvid działa bez niego, a nagrania na niego nie czekają.</translation>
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
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Nagrywaj mikrofon albo rozmowę za pomocą „Nagraj z aplikacji”. Pliki audio i wideo możesz przeciągnąć do okna. Nagrywanie dźwięku komputera nie wymaga żadnej zgody.</translation>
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
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Za chwilę ponowna próba; możesz już nagrywać.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Nie udało się pobrać modelu mowy (%1). Pozostałe modele wciąż się pobierają (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>Nie udało się pobrać modelu %1 (%2). Pozostałe modele wciąż się pobierają (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>Nie udało się pobrać modelu %1 (%2). Możesz spróbować ponownie w konfiguracji, która pojawi się po tym przewodniku.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Nagrania, transkrypcje i podsumowania powstają i są przechowywane tutaj. Niektórych modeli AI nie udało się jeszcze pobrać; możesz już nagrywać, a transkrypcje zaczną się, gdy modele będą na miejscu.</translation>
    </message>
</context>
</TS>
