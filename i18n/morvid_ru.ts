<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Не удалось загрузить модель ИИ. Проверьте раздел «Модели ИИ» в настройках.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Эта расшифровка слишком длинная для чата с ИИ на этом компьютере. Попробуйте задать более конкретный вопрос.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>На этот раз ИИ не смог ответить. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Приложение неожиданно остановилось во время &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Интервью</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Лекция</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Совещание</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой вариант</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Восстановленная запись</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Не удаётся подключиться к звуковой системе. Убедитесь, что PulseAudio или PipeWire запущен.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Микрофон не найден.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Устройство вывода звука не найдено.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Не удалось открыть микрофон.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Не удалось записать звук, воспроизводимый компьютером.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Не удалось создать папку для записей.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Не удалось создать файл записи.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Не удалось запустить аудиоустройства.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Краткое содержание</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Чат с ИИ</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Библиотека не найдена</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid не может найти вашу библиотеку в %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Если она находится на внешнем диске, подключите диск и нажмите «Повторить». Если у диска теперь другое имя или буква, выберите папку, в которой сейчас находится библиотека.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Создать новую библиотеку</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Выберите папку вашей библиотеки</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Здесь нет библиотеки</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>В %1 нет библиотеки Morvid. Создать там новую пустую библиотеку?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Создать новую пустую библиотеку в %1?

Существующая библиотека не удаляется. Чтобы позже снова ею пользоваться, выберите её папку в настройках.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Перемещение библиотеки</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Перемещение библиотеки в %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Библиотека перемещена</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Библиотека теперь находится в %1, но не удалось удалить файлы из %3 (количество: %2). Вы можете удалить их сами.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>В %1 уже есть библиотека Morvid.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Открыть вместо этого ту библиотеку? Текущая библиотека останется в %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Открыть ту библиотеку</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Оставить текущую библиотеку</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 находится внутри папки самой библиотеки. Библиотека остаётся в %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>В %1 недостаточно свободного места: библиотеке нужно %2. Библиотека остаётся в %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Перемещение отменено. Библиотека остаётся в %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Не удалось переместить библиотеку в %1. Она остаётся в %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Ключ шифрования не найден</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Не удалось прочитать ключ шифрования базы данных из связки ключей.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Продолжить без шифрования</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Не удалось расшифровать</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Не удалось расшифровать базу данных. Шифрование останется включённым.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Ошибка инициализации базы данных</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Не удалось инициализировать базу данных.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Папка базы данных может быть защищена от записи или недоступна.

Текущий путь: %1

Выбрать другое место хранения?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Выберите папку для хранения</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Нажмите «Повторить», если случайно закрыли запрос системной связки ключей. «Продолжить без шифрования» откроет библиотеку без шифрования и отключит шифрование в настройках.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Нажмите «Повторить», если случайно закрыли запрос системной связки ключей, или «Выйти», чтобы выйти.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>База данных зашифрована, и её нельзя открыть без ключа.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Возможно, доступ к связке ключей был отозван или ключ удалён.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Не удаётся открыть библиотеку</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Файл в папке библиотеки принадлежит другому приложению.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Файл библиотеки повреждён или не является библиотекой Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid оставил его без изменений.

Файл: %1

Выбрать другое место хранения?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Путь к значку</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Отображаемая версия</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Расположение установки</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Команда удаления</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL со сведениями</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Ссылка на справку</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Телефон поддержки</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Путь к приложению</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Идентификатор устройства</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>УСТРОЙСТВО ПО УМОЛЧАНИЮ</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Ошибка подключения к звуковому серверу</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Ошибка получения устройства ввода звука по умолчанию</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Ошибка получения устройства вывода звука по умолчанию</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Модель дикторов не найдена: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Не удалось преобразовать %1 для распознавания дикторов</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>В %1 нет аудиоданных</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Запись слишком длинная, чтобы распознать дикторов при доступном объёме памяти.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Не удалось инициализировать модели дикторов</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Не удалось разделить речь по дикторам</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Аудиофайл этой записи не найден.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Спикер %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Небезопасное перенаправление</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Слишком много перенаправлений</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Недостаточно места на диске: требуется %1 МБ, свободно %2 МБ.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>адрес не является защищённым адресом https</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Не удаётся записать временный файл: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Не удалось сохранить файл модели. Убедитесь, что на диске достаточно свободного места.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Ошибка загрузки: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Загруженный файл не прошёл проверку целостности</translation>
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
        <translation>Самая быстрая. Хорошо работает на любом компьютере.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Точнее. Без GPU заметно медленнее.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Самая точная и на GPU быстрее, чем Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Модель ИИ для кратких содержаний (~1,28 ГБ)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Сегментация дикторов</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Модель определения смены диктора (6 МБ)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Голоса дикторов</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Модель голосовых отпечатков дикторов (30 МБ)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Голоса дикторов в звонках</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Голосовая модель для собеседника в звонке (40 МБ)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Определять автоматически</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Сводка готова</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Расшифровка готова</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Нажмите, чтобы открыть запись.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Доступна версия Morvid %1. У вас установлена версия %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Открыть страницу выпуска</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 — последняя версия.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Не удалось прочитать сведения об обновлении.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Не удалось сохранить говорящих в библиотеке.</translation>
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
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Без папки</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Новая папка...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Переименовать «%1»...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Удалить «%1»...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Расшифровано</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Сводка готова</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Транскрибировать…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Транскрибировать заново…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Переместить в папку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Расшифровано</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Сводка готова</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Запись на паузе</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Сохранение записи…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Готово к записи</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Нет звука с микрофона.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Проверить настройки микрофона</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Запись из приложения</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Запись с микрофона</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>стоп</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Распаковка...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>«%1» — не модель Whisper. Выберите файл модели whisper.cpp (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>«%1» — не модель говорящих. Выберите файл модели ONNX (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>«%1» — не языковая модель. Выберите файл модели GGUF (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Подготовка локального ИИ</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid нужны локальные модели, чтобы расшифровывать и составлять сводки на этом компьютере. Настройка выполняется один раз, а записи остаются на компьютере.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>или выбрать локальный файл</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Общий прогресс</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Некоторые модели не удалось загрузить. Записи подождут и будут расшифрованы, когда модели появятся. Повторите попытку или выберите уже имеющийся файл.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Все загрузки завершены — Morvid полностью готов!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Начать настройку</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Выберите файл модели Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Выберите файл модели говорящих</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Выберите файл модели Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Модели Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Модели говорящих (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Модели Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Точнее</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Всё работает на этом компьютере</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Запишите или перетащите файл</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Расшифровка с говорящими и сводка</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Спрашивайте, ищите, экспортируйте</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. ИИ-модели сейчас загружаются; записывать можно уже сейчас.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. ИИ-модели загрузятся, когда вы начнёте настройку.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. The first time, your computer asks for microphone access, and for screen recording when you record a call.</source>
        <translation>Записывайте микрофон или звонок с помощью «Запись из приложения». Аудио- и видеофайлы можно перетащить в окно. В первый раз компьютер запросит доступ к микрофону, а при записи звонка — к записи экрана.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid различает говорящих, и им можно дать имена. Сводка по желанию: встреча, интервью, лекция или голосовая заметка.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Задавайте вопросы по всем записям, ищите в расшифровках и экспортируйте в Word или PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid полезен уже с первой записи</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (рекомендуется для этого компьютера)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, установлена</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 МБ</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>ИИ-модели готовы</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Загрузка ИИ-моделей, %1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
</TS>
