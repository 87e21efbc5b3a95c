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
        <translation>Эта расшифровка слишком длинная для чата ИИ на этом компьютере. Попробуйте задать более конкретный вопрос.</translation>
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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Встреча</translation>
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
        <translation>Сводка</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Чат ИИ</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Библиотека теперь находится в %1, но не удалось удалить %n файл из %2. Вы можете удалить его сами.</numerusform>
            <numerusform>Библиотека теперь находится в %1, но не удалось удалить %n файла из %2. Вы можете удалить их сами.</numerusform>
            <numerusform>Библиотека теперь находится в %1, но не удалось удалить %n файлов из %2. Вы можете удалить их сами.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Не удалось прочитать ключ шифрования базы данных из Secret Service вашего рабочего стола (например, GNOME Keyring или KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Нажмите «Повторить», если случайно закрыли запрос на разблокировку связки ключей. «Продолжить без шифрования» откроет библиотеку без шифрования и отключит шифрование в настройках.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Нажмите «Повторить», если случайно закрыли запрос на разблокировку связки ключей, или «Выйти», чтобы выйти.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>База данных зашифрована, и её нельзя открыть без ключа.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Возможно, Secret Service не запущен или связка ключей осталась заблокированной.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Не удаётся запустить Morvid</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid не может использовать свою папку данных %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid хранит там блокировку, чтобы никогда не работать с вашей библиотекой дважды. Убедитесь, что папка существует и у вас есть право записи в неё, затем снова запустите Morvid.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid уже запущен</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid уже запущен, но не отвечает.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Подождите немного и снова откройте Morvid. Если он так и не появится, завершите другой процесс Morvid и запустите Morvid заново.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Библиотека уже открыта</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Ваша библиотека в %1 уже открыта в другом Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Библиотеку можно открыть только в одном Morvid одновременно, чтобы не потерять изменения. Закройте другой Morvid (он может работать на другом компьютере, который использует эту папку, или как другая установка Morvid на этом компьютере), а затем снова запустите Morvid.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Невозможно заблокировать библиотеку</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid не может заблокировать вашу библиотеку в %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid блокирует свою библиотеку, чтобы никакой другой Morvid не мог открыть её одновременно и ни одно изменение не потерялось. Диск или сетевой ресурс этой папки, возможно, не поддерживает блокировки, или мешает папка или ссылка с именем «.morvid.lock». Удалите её или попросите включить блокировки на сетевом ресурсе, затем снова запустите Morvid.</translation>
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
        <translation>Модель говорящих не найдена: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Не удалось преобразовать %1 для определения говорящих</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>В %1 нет аудиоданных</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Запись слишком длинная, чтобы определить говорящих при доступном объёме памяти.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Не удалось инициализировать модели говорящих</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Не удалось разделить речь по говорящим</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Аудиофайл этой записи не найден.</translation>
    </message>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Не удалось сохранить говорящих в библиотеке.</translation>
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
        <translation>Говорящий %1</translation>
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
        <translation>Ошибка скачивания: %1</translation>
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
        <translation>Ошибка скачивания: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Скачанный файл не прошёл проверку целостности</translation>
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
        <translation>Самая быстрая. Работает на любом компьютере.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Точнее. Без ГП заметно медленнее.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Самая точная и на ГП быстрее, чем Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Модель ИИ для сводок (~1,28 ГБ)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Сегментация говорящих</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Модель определения смены говорящего (6 МБ)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Голоса говорящих</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Модель голосовых отпечатков говорящих (30 МБ)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Голоса говорящих в звонках</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Модель голоса собеседника в звонке (40 МБ)</translation>
    </message>
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Файл модели повреждён и не может быть загружен. Скачайте его заново или выберите другой файл.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Выбранного файла нет на месте. Подключите диск, на котором он находится, или выберите другой файл: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Этот файл — модель голосов говорящих, а не модель сегментации. Выберите другой файл или скачайте модель кнопкой «Начать настройку».</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Этот файл — модель сегментации, а не модель голосов говорящих. Выберите другой файл или скачайте модель кнопкой «Начать настройку».</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Этот файл — не модель говорящих, которую может использовать Morvid. Выберите другой файл или скачайте модель кнопкой «Начать настройку».</translation>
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
        <translation>Сводка</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Расшифровать…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Расшифровать заново…</translation>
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
        <translation>Сводка</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Интервью</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Вопросы и ответы, обычно два человека</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Лекция</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Доклад или занятие, в основном один говорящий</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Ваши собственные заметки, один говорящий</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Обсуждение нескольких человек</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Используется ваш тип сводки по умолчанию</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Что это за %n запись?</numerusform>
            <numerusform>Что это за %n записи?</numerusform>
            <numerusform>Что это за %n записей?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Что это за запись?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>От этого зависят тип сводки и число говорящих, которых ищет Morvid. И то и другое можно изменить позже.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Число говорящих</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Без папки</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Выберите аудиофайлы для добавления</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Аудио- и видеофайлы (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Не удаётся импортировать эти файлы</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Не удаётся импортировать этот файл</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Эти файлы нельзя импортировать. Поддерживаются: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Перетащите аудио- или видеофайлы, чтобы расшифровать их</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Импортировать остальные</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…и ещё %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>в нём нет звуковой дорожки</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>звук в формате, который Morvid не может декодировать (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>файла больше нет</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>это не аудио- или видеофайл, который может прочитать Morvid, или он повреждён</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Копирование файлов</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Не удалось скопировать %n файл</numerusform>
            <numerusform>Не удалось скопировать %n файла</numerusform>
            <numerusform>Не удалось скопировать %n файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Импорт…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Расшифровка уже работает. Скачивание моделей ИИ завершается (%1%); сводки появятся, когда оно закончится.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Скачивается речевая модель (%1%). Записывать можно уже сейчас; расшифровка начнётся автоматически.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Модели ИИ ещё не установлены. Записывать можно уже сейчас, но расшифровка начнётся только после установки.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Скачивание модели ИИ остановилось. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Завершить настройку</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Скоро попробуем снова; записывать можно уже сейчас.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Не удалось скачать речевую модель (%1). Остальные модели ещё скачиваются (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Не удалось настроить необязательную модель «%1» (%2). Morvid работает и без неё.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Записать голосовую заметку</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Записать встречу</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Включить уведомления?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid может сообщать, когда расшифровка или сводка готова, пока вы работаете в другом приложении, и когда для этого компьютера готова более подходящая модель ИИ. Это можно в любой момент изменить в настройках.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Присылать также советы, новости и предложения</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Очередь обработки</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Элементов: %1</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Поиск по названию или дате...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Расшифровка Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Сводка ИИ</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Расшифровка… %1%</translation>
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
        <translation>%1 ещё не скачана. Перед началом расшифровки будет скачано около %2 МБ.</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Не удалось записать файл: %1</translation>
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
        <translation>Повторить расшифровку?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Эта запись будет заново расшифрована с помощью %1, и по результату будет написана новая сводка. Текущая расшифровка сохранится и останется доступной в разделе «Предыдущие расшифровки», чтобы вы могли сравнить две модели.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Эта запись будет заново расшифрована с помощью %1. Текущая расшифровка сохранится и останется доступной в разделе «Предыдущие расшифровки», чтобы вы могли сравнить две модели.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Заменить отредактированную расшифровку?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Вы редактировали эту расшифровку вручную. Повторный запуск с %1 заменит текст на экране новой расшифровкой. Ваша версия не будет удалена: она сохранится вместе с создавшей её моделью в разделе «Предыдущие расшифровки», но больше не будет показываться и экспортироваться.</translation>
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
        <source>Save</source>
        <translation>Сохранить</translation>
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
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>В:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>О:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Модель сводок не написала ничего пригодного для этой записи. Попробуйте ещё раз или выберите другую модель сводок в настройках.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Нет текста расшифровки для сводки. Сначала расшифруйте запись.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Не удалось загрузить модель сводок. Скачайте её заново в настройках и повторите попытку.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Не удалось написать сводку. Попробуйте ещё раз; если снова не получится, выберите другую модель сводок в настройках.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Пока эта запись расшифровывается, сводку написать нельзя. Попробуйте ещё раз, когда расшифровка будет готова.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Говорящий не переименован</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Говорящие в этой записи сейчас определяются заново, поэтому имя не сохранено. Вы сможете задать имя, когда определение завершится.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Не удалось сохранить имя, так как этого говорящего больше нет в списке. Возможно, говорящие были определены заново: выберите говорящего в обновлённом списке и введите имя ещё раз.</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Вариант ГП отключён после неожиданного закрытия приложения во время его использования. Вы можете попробовать снова в настройках.</translation>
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
        <translation>ГП (%1) — остановлен после сбоя</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>ГП (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Расшифровать заново</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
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
        <translation>Скачивание %1 МБ</translation>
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
    <message>
        <source>File missing</source>
        <translation>Нет файла</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреждён</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Файла, выбранного для модели %1, нет на месте. Расшифровка начнётся, как только он вернётся; вместо него ничего не скачивается.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Файл, выбранный для модели %1, повреждён. Расшифровка начнётся, как только вернётся весь файл; вместо него ничего не скачивается.</translation>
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
        <translation>Не удалось скачать %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Скачивание %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Ожидание окончания скачивания %1. Затем будет скачана %2, и начнётся расшифровка.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Расшифровка начнётся автоматически, когда модель будет готова. Пока можно скрыть это окно и продолжать пользоваться приложением.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Отменить скачивание</translation>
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
        <translation>Предыдущие расшифровки</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Файл с именем «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Элементов: %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Добавить аудио- или видеофайлы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>По названию</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Не удаётся начать запись</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Запись с микрофона</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Проверьте расшифровку</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Экспортировать диагностику</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Папка не переименована</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Имя папки, например «Собеседования»</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Определение говорящих</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Определение говорящих...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Импортировать аудио</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Импортировать файлы</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>В очереди...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Не закрывать Morvid</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid — локальная расшифровка</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid может составлять сводку, как только готова расшифровка. Если вам нужен только текст, например чтобы сначала отредактировать или обезличить его, сводку можно создать позже одним щелчком. Это можно изменить в настройках.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid не был закрыт правильно</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid определяет говорящих в записи. Расшифровка сохранена. Если выйти сейчас, говорящие будут определены заново при следующем запуске Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid определяет говорящих в записи. Расшифровка сохранена. Если выйти сейчас, процесс остановится, и его можно будет запустить снова из записи.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid всё ещё скачивает модели ИИ. Записи, которые их ждут, будут расшифрованы сразу после окончания скачивания. Если выйти сейчас, скачивание приостановится и продолжится при следующем запуске Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid всё ещё расшифровывает или кратко излагает запись. Если выйти сейчас, работа остановится и начнётся заново при следующем запуске Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Без сводки</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Без расшифровки</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>В этой папке пока нет записей. Пока она выбрана, сюда попадают новые записи и импортированные файлы, а перенести запись сюда можно через её меню «...».</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>В Morvid не поступил звук, поэтому запись не сохранена. Проверьте микрофон, выбранный в настройках.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Нет, я сам</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Необработанные</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ещё не расшифровано</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Не расшифровано</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Ничего не записано</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Обработанные</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Идёт обработка</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Всё равно выйти</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Готово к записи</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Запись микрофона</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Запишите голосовую заметку или импортируйте аудио. Morvid сохранит её на компьютере и автоматически начнёт расшифровку и составление сводки.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Запись звука из любого приложения</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Записи нет в библиотеке</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Название записи</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Переименовать запись</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Сохранение записи...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Поиск по названиям, расшифровкам и сводкам...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Некоторые записи ждут моделей ИИ. Они будут расшифрованы после установки моделей при следующем запуске Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Начать голосовую заметку</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Начните с одной личной записи</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Создание сводки...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Сводка после скачивания</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Ошибка сводки</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Папка пуста.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Последний сеанс завершился неожиданно. Вы можете экспортировать журналы и отчёты о сбоях приложения в папку и отправить её в поддержку. Записи, расшифровки и сводки туда никогда не попадают.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>Запись сохранена, но Morvid не удалось добавить её в библиотеку. Аудиофайл находится здесь:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Папка «%1» уже существует.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Запись и её аудиофайл будут удалены безвозвратно. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Расшифровка...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Ошибка расшифровки</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Расшифровки</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Расшифровки ожидают</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Ожидание моделей (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Ожидание моделей</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Составлять сводку после каждой расшифровки?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Да, автоматически</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Без папки</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Запись из приложения</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Её %n запись останется в библиотеке, без папки.</numerusform>
            <numerusform>Её %n записи останутся в библиотеке, без папки.</numerusform>
            <numerusform>Её %n записей останутся в библиотеке, без папки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Запись не сохранена до конца</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid не удалось записать данные в папку хранения, поэтому запись остановлена. Всё, что было записано до этого момента, не потеряно и будет сохранено. Проверьте, что на диске есть свободное место.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid не удалось до конца сохранить запись в папке хранения. Записанный звук не потерян и будет сохранён при следующем запуске Morvid. Проверьте, что на диске есть свободное место.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Сохранение записи</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid всё ещё сохраняет запись. Если выйти сейчас, она появится в библиотеке только при следующем запуске Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Поиск по расшифровке...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Эта расшифровка не похожа на речь в записи, поэтому сводка не составлена. Вероятно, язык был определён неверно. Расшифруйте запись заново и выберите язык речи.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Расшифровать заново</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Повторная расшифровка не удалась, поэтому сохранена прежняя.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid остановился во время определения говорящих, поэтому для этой записи оно не запускалось повторно. Попробуйте ещё раз или сначала выберите другие модели говорящих в настройках.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Текст появляется по мере распознавания. Его можно будет изменить, когда расшифровка будет готова.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Повторная расшифровка...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Определение говорящих...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Составление сводки...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Расшифровано с помощью %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Таймкоды</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Говорящие</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Расшифровано с помощью %1. Нажмите, чтобы повторить с другой моделью.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Предыдущие расшифровки (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Расшифровать заново...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Я</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Новый говорящий</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Переименовать «%1»…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Эта запись ещё не расшифрована.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>В этом файле не найдено речи. Возможно, в нём только музыка, шум или тишина: воспроизведите его, чтобы проверить.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>В этой записи не найдено речи. Если кто-то говорил, микрофон этого не уловил: проверьте, что он не выключен и что в настройках звука выбран нужный микрофон.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid не удалось прочитать звук в этом файле. Возможно, он повреждён или в формате, который Morvid не умеет декодировать.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Расшифровка не удалась. Можно попробовать снова, например с другой моделью или на процессоре.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Последнее</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Идёт расшифровка...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Настройки микрофона</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Не удалось загрузить речевую модель: её файл повреждён. Настройте модель заново (скачайте её или выберите другой файл), а затем расшифруйте эту запись ещё раз.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Не удалось сохранить изменения. Morvid продолжает попытки.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Не удалось восстановить исходную расшифровку. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Все изменения сохраняются автоматически</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Вернуть исходный текст</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Расшифровки нет</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Сохранение изменений…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Определение говорящих %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Эта запись расшифрована без определения говорящих. Его можно запустить сейчас: это займёт несколько минут и пройдёт в фоновом режиме.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Говорящие определяются автоматически во время расшифровки записи. Нажмите на говорящего, чтобы дать ему имя.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Число говорящих</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Определить говорящих</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Определить заново</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Занято другой записью</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Не удалось определить говорящих: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Сводка составлена без имён говорящих.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Составить заново</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>Фрагментов: %1 · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Не удалось запустить её для этой записи. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>В этой записи не удалось различить голоса. Возможно, в ней слишком мало речи; назовите говорящих сами через меню фрагмента (правый щелчок).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Эта запись</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Эта папка</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Ответы по записям из папки «%1»</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Длинная запись: ответы опираются на сводку и фрагменты, наиболее важные для каждого вопроса.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Очистить вопросы</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Нажмите на нужные вопросы и ответы</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>Выбран %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Спросите об этой встрече…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Вопросы можно задать, когда расшифровка будет готова…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Расшифруйте эту запись, чтобы задавать по ней вопросы</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>Скопировано %n сообщение</numerusform>
            <numerusform>Скопировано %n сообщения</numerusform>
            <numerusform>Скопировано %n сообщений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Копировать вопрос и ответ</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Выбрать сообщения</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Сводки пока нет. Она будет составлена по отредактированной расшифровке.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Сводки пока нет.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Составить сводку</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Составляется сводка</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Составляется новая сводка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Пересоставить как</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Модель сводок ещё не установлена. Скачайте её в настройках; сводка будет написана, как только модель появится.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Подготовка аудио</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Расшифровка записи</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Определение говорящих</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Ожидание обработки других записей</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Ожидание скачивания речевой модели</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Сводка будет составлена после завершения этого этапа.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Новая сводка будет составлена после завершения этого этапа.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Речевая модель ещё не установлена. Скачайте её в настройках; расшифровка и сводка будут составлены, как только модель появится.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Спрашивайте что угодно обо всех своих записях</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Спрашивайте что угодно о записях в папке «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Спрашивайте что угодно об этой встрече</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid находит записи, подходящие к вашему вопросу, и ссылается на них. Всё остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Ответы строятся только по записям этой папки со ссылками на использованные. Всё остаётся на этом компьютере.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Ответы строятся по расшифровке и остаются на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Сводка и чат</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Кратко изложи ключевые решения</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Какие были задачи?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Какие вопросы остались открытыми?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Что пообещал каждый участник?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Думаю</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Читаю %n запись: %1</numerusform>
            <numerusform>Читаю %n записи: %1</numerusform>
            <numerusform>Читаю %n записей: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Ищу в ваших записях</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Читаю расшифровку</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Новые</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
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
        <translation>Скачивание %1 МБ</translation>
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
        <translation>Пока этот параметр включён, Morvid сам не устанавливает никаких соединений: никаких проверок обновлений, статистики использования, отчётов о сбоях и уведомлений. Модели скачиваются только по вашему нажатию, из общедоступного хранилища моделей.</translation>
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
        <translation>Модель сводок</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Шифрует базу данных записей по алгоритму AES-256. Создаётся уникальный ключ, который хранит Secret Service вашего рабочего стола (например, GNOME Keyring или KWallet). Если связка ключей заблокирована, вас могут попросить её разблокировать — это ожидаемо. Изменения вступают в силу после перезапуска Morvid.</translation>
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
    <message>
        <source>Onboarding tour</source>
        <translation>Вводный тур</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Четыре шага о том, что умеет Morvid, и выбор речевой модели.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Показать снова</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Нет файла</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреждён</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Скоро попробуем снова. До тех пор записи ждут; можно вернуться к установленной модели.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Записи ждут эту модель; можно вернуться к установленной модели.</translation>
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
        <translation>Некоторые модели не удалось скачать. Записи подождут и будут расшифрованы, когда модели появятся. Повторите попытку или выберите уже имеющийся файл.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Все скачивания завершены — Morvid полностью готов!</translation>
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
        <translation>Скачивание...</translation>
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
    <message>
        <source>Retrying</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Скоро попробуем снова.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>«%1» неполный: файл обрывается раньше, чем модель. Скопируйте или скачайте весь файл заново.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Нет файла</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреждён</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Сейчас модели не удаётся скачать. Morvid продолжает попытки; записи подождут и будут расшифрованы, когда модели появятся. Можно также выбрать уже имеющиеся файлы.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Некоторые файлы моделей отсутствуют или повреждены. Записи подождут, пока модели можно будет использовать. Выберите файлы заново или скачайте модели кнопкой «Начать настройку».</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Проверка «%1»…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Повторная попытка...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Не та модель</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>«%1» — модель голосов говорящих, а не модель сегментации. Выберите файл модели сегментации говорящих (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>«%1» — модель сегментации, а не модель голосов говорящих. Выберите файл модели голосов говорящих (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Не удалось настроить необязательную модель «%1». Morvid работает и без неё, а записи её не ждут.</translation>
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
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. ИИ-модели сейчас скачиваются; записывать можно уже сейчас.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. ИИ-модели скачаются, когда вы начнёте настройку.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Записывайте микрофон или звонок с помощью «Запись из приложения». Аудио- и видеофайлы можно перетащить в окно. Для записи звука компьютера разрешение не запрашивается.</translation>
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
        <translation>Скачивание ИИ-моделей, %1%</translation>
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
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Скоро попробуем снова; записывать можно уже сейчас.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Не удалось скачать речевую модель (%1). Остальные модели ещё скачиваются (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>Не удалось скачать модель %1 (%2). Остальные модели ещё скачиваются (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>Не удалось скачать модель %1 (%2). Повторить попытку можно в настройке, которая откроется после этого обзора.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Записи, расшифровки и сводки создаются и хранятся здесь. Некоторые ИИ-модели пока не удалось скачать; записывать можно уже сейчас, а расшифровка начнётся, когда модели появятся.</translation>
    </message>
</context>
</TS>
