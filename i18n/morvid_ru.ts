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
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Транскрипция… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Подготовка аудио…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Запись не найдена</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Этой записи больше нет в вашей библиотеке.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 ещё не загружена. Перед началом транскрипции будет загружено около %2 МБ.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Говорящие будут определены заново. Заданные вами имена сохранятся там, где совпадают голоса.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Не удалось записать файл. Выберите другую папку или другое имя файла и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Не удалось сохранить новое название. У записи остаётся прежнее название.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Добавить в папку</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Экспорт в TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Включить чат ИИ (%n выбран)</numerusform>
            <numerusform>Включить чат ИИ (%n выбрано)</numerusform>
            <numerusform>Включить чат ИИ (%n выбрано)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Включить чат ИИ</translation>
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
        <translation>Обычный текст (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Чат ИИ</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Скрыть сводку и чат</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Показать сводку и чат</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Переименовать говорящего</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Имя говорящего</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Повторить транскрипцию?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Эта запись будет заново транскрибирована с помощью %1, и по результату будет написана новая сводка. Текущая транскрипция сохранится и останется доступной в разделе «Предыдущие транскрипции», чтобы вы могли сравнить две модели.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Эта запись будет заново транскрибирована с помощью %1. Текущая транскрипция сохранится и останется доступной в разделе «Предыдущие транскрипции», чтобы вы могли сравнить две модели.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Заменить отредактированную транскрипцию?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Вы редактировали эту транскрипцию вручную. Повторный запуск с %1 заменит текст на экране новой транскрипцией. Ваша версия не будет удалена: она сохранится вместе с создавшей её моделью в разделе «Предыдущие транскрипции», но больше не будет показываться и экспортироваться.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Сохранить как документ Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Документы Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Сохранить как обычный текст</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Сохранить как Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Файлы Markdown (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Вариант GPU отключён после неожиданного закрытия приложения во время его использования. Вы можете попробовать снова в настройках.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Сводка не будет написана. Её можно создать позже.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Автоматически (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — остановлен после сбоя</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Транскрибировать снова</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Транскрибировать</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Модель распознавания речи</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлена</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Загрузка %1 МБ</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Устройство обработки</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Язык речи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 из %3 МБ</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Ожидание окончания загрузки %1. Затем будет загружена %2, и начнётся транскрипция.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Транскрипция начнётся автоматически, когда модель будет готова. Пока можно скрыть это окно и продолжать пользоваться приложением.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Отменить загрузку</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Предыдущие транскрипции</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Сохранены при повторной обработке записи другой моделью, чтобы их можно было сравнить.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (с вашими правками)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
