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
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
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
        <translation>ГП (%1) — остановлен после сбоя</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>ГП (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>ГП не используется, потому что приложение неожиданно закрылось во время работы с ним. Вместо него используется ЦП.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>ГП (%1) не используется, потому что приложение неожиданно закрылось во время работы с ним. Остальные варианты по-прежнему работают.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Загрузка %1 МБ</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Не удалось связаться с сервером. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Доступны обновления — см. модели выше.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Ваши модели актуальны.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Сведения об обновлениях сейчас недоступны.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Никогда не подключаться к интернету</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Пока этот параметр включён, Morvid сам не устанавливает никаких соединений: никаких проверок обновлений, статистики использования, отчётов о сбоях и уведомлений. Модели загружаются только по вашему нажатию, из общедоступного хранилища моделей.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Модели ИИ</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Модель распознавания речи</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Более крупные модели распознают точнее, но работают дольше и требуют больше памяти.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (устаревшая)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Модель для сводок</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Модель сегментации говорящих</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Голосовая модель говорящих</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Голосовая модель говорящих для звонков</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 МБ)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не установлено</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Доступно обновление: %1 (%2 МБ)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Устройство обработки</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Где выполняются расшифровка и сводки. Изменение действует со следующей записи.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Где выполняется расшифровка. Сводки и чат на этом устройстве всегда используют ЦП.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Список моделей</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Проверить на сервере более новые версии моделей ИИ.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Обновить список моделей</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Автоматически расшифровывать новые записи</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Начинать расшифровку сразу после сохранения записи или добавления файла. Отключите, чтобы сначала выбирать модель и устройство обработки для каждой записи.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Язык речи</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>По умолчанию определяется по речи. Выберите язык, если ваши записи всегда на нём или если определение ошиблось.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Свой словарь</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Имена, названия продуктов и сокращения, которые расшифровка должна писать по-вашему, через запятую или по одному в строке. Применяется к новым и повторным расшифровкам.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>например, Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Автоматически составлять сводку</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Составлять сводку после каждой расшифровки. Отключите, чтобы получать только расшифровку; сводку можно создать позже, например после правки расшифровки.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Тип сводки по умолчанию</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Как составляются новые сводки. Любую запись можно пересоставить с другим типом на её панели сводки.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Свои инструкции</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Объясните модели, какие заметки нужны, например: &quot;Перечисли все запросы клиентов и кто их задал.&quot; Сводка пишется на языке записи.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Опишите, какие заметки вам нужны...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Автоматически называть записи</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Заменять названия вида &quot;Recording - 2026-10-02 14:30&quot; коротким названием по сводке. Названия, которые вы ввели сами, никогда не меняются.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Язык приложения</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Выберите язык интерфейса приложения</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Экспортировать журналы и записи о сбоях в папку, которую можно отправить в поддержку. Записи, расшифровки и сводки никогда не включаются.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Экспортировать диагностику</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Автоматически отправлять отчёты о сбоях</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Выключено, пока включён автономный режим.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>После неожиданной остановки приложения при следующем запуске отправляется краткий отчёт: что делало приложение, тип сбоя и трассировка стека. Никогда не отправляются записи, расшифровки, сводки и чаты.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Помогите понять, где у людей возникают трудности: какие экраны и кнопки вы используете, версия приложения, система и язык, а также объём памяти, процессор и класс видеокарты компьютера. Отправляется со случайным идентификатором устройства, никогда — с записями, расшифровками, сводками или чатами.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Автоматически различать говорящих</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Разделять остальных участников на говорящих 1, 2, … во время расшифровки каждой записи. Работает на этом компьютере; отключите, чтобы экономить время ЦП на длинных записях.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Расшифровка и сводка готовы</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Когда обработка записи завершается, пока вы в другом приложении. Нажмите, чтобы открыть её.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Новости приложения</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Важные новости о Morvid, например новые версии и новые модели ИИ для этого компьютера.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Новости и предложения</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Время от времени новости о продуктах Morvid. Остаётся выключенным, пока вы его не включите.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Пути к файлам</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Папка записей</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Где сохраняются аудиофайлы</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Ваша библиотека будет перемещена в %1 при следующем запуске Morvid.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Перезапустить можно будет после завершения текущей записи или расшифровки.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Отменить перемещение</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Устройство ввода для записи</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Полное шифрование базы данных</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Шифрует базу данных записей по алгоритму AES-256. Создаётся уникальный ключ, который надёжно хранится в связке ключей системы. Система может запросить доступ к связке ключей — это ожидаемо. Изменения вступают в силу после перезапуска Morvid.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Перезапустите Morvid, чтобы применить изменение шифрования.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Выберите папку записей</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Переместить библиотеку</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>При следующем запуске Morvid переместит ваши записи, расшифровки и сводки в %1, а затем удалит их из текущей папки.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Обновление установлено</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Удалить предыдущую модель? Освободится около %1 МБ.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
</context>
</TS>
