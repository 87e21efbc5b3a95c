<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>No se pudo cargar el modelo de IA. Revisa la sección Modelos de IA en Ajustes.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Esta transcripción es demasiado larga para el chat de IA en este ordenador. Prueba con una pregunta más concreta.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>La IA no ha podido responder esta vez. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>La aplicación se detuvo inesperadamente durante &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Grabación recuperada</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>No se puede conectar con el sistema de sonido. Comprueba que PulseAudio o PipeWire se esté ejecutando.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>No se encontró ningún dispositivo de salida de audio.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>No se pudo abrir el micrófono.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>No se pudo grabar la salida de audio del ordenador.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>No se pudo crear la carpeta de grabaciones.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>No se pudo crear el archivo de grabación.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>No se pudieron iniciar los dispositivos de audio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>No se encuentra la biblioteca</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid no encuentra tu biblioteca en %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Si está en una unidad externa, conecta la unidad y haz clic en &quot;Reintentar&quot;. Si la unidad tiene ahora otro nombre u otra letra, elige la carpeta donde está ahora la biblioteca.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Crear una biblioteca nueva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Elige la carpeta de tu biblioteca</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Aquí no hay ninguna biblioteca</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>No hay ninguna biblioteca de Morvid en %1. ¿Crear allí una biblioteca nueva y vacía?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>¿Crear una biblioteca nueva y vacía en %1?

Tu biblioteca actual no se elimina. Para volver a usarla más adelante, elige su carpeta en Ajustes.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Moviendo la biblioteca</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Moviendo tu biblioteca a %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteca movida</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Tu biblioteca está ahora en %1, pero no se pudo eliminar %n archivo de %2. Puedes eliminarlo tú mismo.</numerusform>
            <numerusform>Tu biblioteca está ahora en %1, pero no se pudieron eliminar %n archivos de %2. Puedes eliminarlos tú mismo.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Ya hay una biblioteca de Morvid en %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>¿Abrir esa biblioteca en su lugar? Tu biblioteca actual se queda en %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Abrir esa biblioteca</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Mantener la biblioteca actual</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 está dentro de la propia carpeta de la biblioteca. Tu biblioteca se queda en %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>No hay suficiente espacio libre en %1: la biblioteca necesita %2. Tu biblioteca se queda en %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Se canceló el traslado. Tu biblioteca se queda en %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>No se pudo mover tu biblioteca a %1. Se queda en %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>No se encuentra la clave de cifrado</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>No se pudo leer la clave de cifrado de la base de datos desde el Secret Service de tu escritorio (como GNOME Keyring o KWallet).</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continuar sin cifrado</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Error al descifrar</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>No se pudo descifrar la base de datos. El cifrado seguirá activado.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Error al inicializar la base de datos</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>No se pudo inicializar la base de datos.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Es posible que la carpeta de la base de datos esté protegida contra escritura o no esté disponible.

Ruta actual: %1

¿Quieres elegir otra ubicación de almacenamiento?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Seleccionar carpeta de almacenamiento</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Haz clic en &quot;Reintentar&quot; si cerraste por error la solicitud para desbloquear el depósito de claves. &quot;Continuar sin cifrado&quot; abre tu biblioteca sin cifrar y desactiva el cifrado en Ajustes.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Haz clic en &quot;Reintentar&quot; si cerraste por error la solicitud para desbloquear el depósito de claves, o en &quot;Salir&quot; para salir.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Tu base de datos está cifrada y no se puede abrir sin la clave.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Puede que el Secret Service no esté en ejecución o que el depósito de claves siga bloqueado.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>No se puede abrir la biblioteca</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>El archivo de la carpeta de tu biblioteca pertenece a otra aplicación.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>El archivo de la biblioteca está dañado o no es una biblioteca de Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid no lo ha modificado.

Archivo: %1

¿Quieres elegir otra ubicación de almacenamiento?</translation>
    </message>
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid no puede iniciarse</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid no puede usar tu carpeta de datos %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid guarda allí un bloqueo para no ejecutarse nunca dos veces sobre tu biblioteca. Comprueba que la carpeta existe y que puedes escribir en ella, y vuelve a iniciar Morvid.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid ya se está ejecutando</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid ya se está ejecutando, pero no responde.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Espera un momento y vuelve a abrir Morvid. Si sigue sin aparecer, finaliza el otro proceso de Morvid y vuelve a iniciar Morvid.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>La biblioteca ya está abierta</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Tu biblioteca en %1 ya está abierta en otro Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Una biblioteca solo puede estar abierta en un Morvid a la vez, para que no se pierda ningún cambio. Cierra el otro Morvid (puede estar en otro ordenador que usa esta carpeta o ser otra instalación de Morvid en este) y vuelve a iniciar Morvid.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>No se puede bloquear la biblioteca</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid no puede bloquear tu biblioteca en %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid bloquea la biblioteca para que ningún otro Morvid pueda abrirla al mismo tiempo y no se pierda ningún cambio. Es posible que la unidad o el recurso compartido de red de esta carpeta no admita bloqueos, o que una carpeta o un enlace llamado &quot;.morvid.lock&quot; lo impida. Elimínalo o haz que se habiliten los bloqueos en el recurso compartido y vuelve a iniciar Morvid.</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Ruta del icono</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Versión mostrada</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Ubicación de instalación</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Comando de desinstalación</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL de información</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Enlace de ayuda</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Teléfono de ayuda</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Ruta de la aplicación</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>DISPOSITIVO PREDETERMINADO</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Error al conectar con el servidor de sonido</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Error al obtener el dispositivo de entrada de audio predeterminado</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Error al obtener el dispositivo de salida de audio predeterminado</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>No se encontró el modelo de hablantes: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>No se pudo convertir %1 para identificar a los hablantes</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>No hay muestras de audio en %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Esta grabación es demasiado larga para identificar a los hablantes con la memoria disponible.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>No se pudieron inicializar los modelos de hablantes</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>No se pudo separar a los hablantes</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>No se encontró el archivo de audio de esta grabación.</translation>
    </message>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>No se han podido guardar los hablantes en la biblioteca.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Hablante %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Redirección no segura</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>No hay suficiente espacio libre en el disco: se necesitan %1 MB y hay %2 MB libres.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>la dirección no es una dirección https segura</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>No se puede escribir el archivo temporal: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>No se pudo guardar el archivo del modelo. Comprueba que el disco tenga suficiente espacio libre.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Error en la descarga: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>El archivo descargado no superó la comprobación de integridad</translation>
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
        <translation>El más rápido. Funciona bien en cualquier equipo.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Más preciso. Notablemente más lento sin GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>El más preciso y, con GPU, más rápido que Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Modelo de IA para resúmenes (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentación de hablantes</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modelo de detección de turnos de palabra (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Voces de hablantes</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modelo de huellas de voz de los hablantes (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Voces de hablantes en llamadas</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Modelo de voz para el otro lado de una llamada (40 MB)</translation>
    </message>
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>El archivo del modelo está dañado y no se puede cargar. Descárgalo de nuevo o elige otro archivo.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>El archivo elegido no está. Conecta la unidad en la que se encuentra o elige otro archivo: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>El archivo es un modelo de voces de hablantes, no un modelo de segmentación. Elige otro archivo o descarga el modelo con «Iniciar configuración».</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>El archivo es un modelo de segmentación, no un modelo de voces de hablantes. Elige otro archivo o descarga el modelo con «Iniciar configuración».</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>El archivo no es un modelo de hablantes que Morvid pueda usar. Elige otro archivo o descarga el modelo con «Iniciar configuración».</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>El resumen está listo</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>La transcripción está lista</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Haz clic para abrir la grabación.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 está disponible. Tienes la versión %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Abrir la página de la versión</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>No hay actualizaciones</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 es la versión más reciente.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de actualización.</translation>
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
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Todas las grabaciones</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sin carpeta</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nueva carpeta...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Renombrar &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Eliminar &quot;%1&quot;...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transcrito</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumido</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transcribir…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Volver a transcribir…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mover a carpeta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcrito</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumido</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Grabación en pausa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Guardando grabación…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Listo para grabar</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>No llega sonido del micrófono.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Revisar los ajustes del micrófono</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Grabar desde la aplicación</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Grabación de micrófono</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>detener</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausar</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>reanudar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Preguntas y respuestas, normalmente dos personas</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Una charla o clase, casi siempre un hablante</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Tus propias notas, un hablante</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Varias personas conversando</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Otra cosa</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Usa tu tipo de resumen predeterminado</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>¿Qué es esta %n grabación?</numerusform>
            <numerusform>¿Qué son estas %n grabaciones?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>¿Qué es esta grabación?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Esto elige el tipo de resumen y cuántos hablantes busca Morvid. Puedes cambiar ambas cosas más tarde.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de hablantes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sin carpeta</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Selecciona los archivos de audio que quieres añadir</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Archivos de audio y vídeo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>No se pueden importar estos archivos</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>No se puede importar este archivo</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Estos archivos no se pueden importar. Formatos admitidos: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Suelta archivos de audio o vídeo para transcribirlos</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importar los demás</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…y %1 más</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>no tiene pista de sonido</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>su sonido está en un formato que Morvid no puede decodificar (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>el archivo ya no está ahí</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>no es un archivo de audio o vídeo que Morvid pueda leer, o está dañado</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Archivos copiados</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>No se pudo copiar %n archivo</numerusform>
            <numerusform>No se pudieron copiar %n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Las transcripciones ya funcionan. Terminando la descarga de la IA (%1%); los resúmenes se añadirán cuando acabe.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Descargando el modelo de voz (%1%). Ya puedes grabar; las transcripciones empezarán solas.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Los modelos de IA aún no están instalados. Ya puedes grabar, pero las transcripciones no empezarán hasta que lo estén.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>La descarga del modelo de IA se detuvo. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminar la configuración</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Se volverá a intentar en breve; ya puedes grabar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>No se pudo descargar el modelo de voz (%1). Los demás modelos se siguen descargando (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>No se pudo configurar el modelo opcional «%1» (%2). Morvid funciona sin él.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Grabar nota de voz</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Grabar reunión</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>¿Activar las notificaciones?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid puede avisarte cuando una transcripción o un resumen esté listo mientras usas otra aplicación, y cuando haya un modelo de IA mejor para este ordenador. Puedes cambiarlo cuando quieras en Ajustes.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Envíame también consejos, novedades y ofertas</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Cola de procesamiento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Buscar por título o fecha...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transcripción de Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Resumen de IA</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcribiendo… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Preparando el audio…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>No se encontró la grabación</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Esta grabación ya no está en tu biblioteca.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 aún no se ha descargado. Se descargarán unos %2 MB antes de que empiece la transcripción.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Los hablantes se identificarán de nuevo. Los nombres que les diste se conservan donde coinciden las voces.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>No se pudo escribir el archivo. Elige otra carpeta u otro nombre de archivo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>No se pudo renombrar</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>No se pudo guardar el nuevo título. La grabación conserva su título anterior.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Añadir a carpeta</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exportar a TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Incluir chat de IA (%n seleccionado)</numerusform>
            <numerusform>Incluir chat de IA (%n seleccionados)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Incluir chat de IA</translation>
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
        <translation>Texto sin formato (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Ocultar resumen y chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Mostrar resumen y chat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Renombrar hablante</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nombre del hablante</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>¿Volver a transcribir?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta grabación se transcribirá de nuevo con %1 y se escribirá un nuevo resumen a partir del resultado. La transcripción actual se conserva y sigue disponible en Transcripciones anteriores, para que puedas comparar los dos modelos.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta grabación se transcribirá de nuevo con %1. La transcripción actual se conserva y sigue disponible en Transcripciones anteriores, para que puedas comparar los dos modelos.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>¿Reemplazar tu transcripción editada?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Has editado esta transcripción a mano. Volver a ejecutarla con %1 reemplaza lo que ves por una transcripción nueva. Tu versión editada no se elimina: se conserva, junto con el modelo que la produjo, en Transcripciones anteriores, pero dejará de ser la versión que se muestra o se exporta.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Guardar como documento de Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documentos de Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Guardar como texto sin formato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Guardar como Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Archivos Markdown (*.md)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>P:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>El modelo de resúmenes no escribió nada útil para esta grabación. Inténtalo de nuevo o elige otro modelo de resúmenes en Ajustes.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>No hay texto de transcripción que resumir. Transcribe primero la grabación.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>No se pudo cargar el modelo de resúmenes. Vuelve a descargarlo en Ajustes y luego inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>No se pudo escribir el resumen. Inténtalo de nuevo; si vuelve a fallar, elige otro modelo de resúmenes en Ajustes.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>No se puede escribir un resumen mientras se transcribe esta grabación. Inténtalo de nuevo cuando la transcripción esté lista.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Hablante no renombrado</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Los hablantes de esta grabación se están identificando de nuevo, por lo que el nombre no se ha guardado. Podrá asignar el nombre cuando termine la identificación.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>No se ha podido guardar el nombre porque este hablante ya no está en la lista. Es posible que los hablantes se hayan identificado de nuevo: elija el hablante en la lista actualizada y escriba el nombre otra vez.</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Se detuvo una opción de GPU después de que la aplicación se cerrara inesperadamente mientras la usaba. Puedes volver a probarla en Ajustes.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>No se escribirá ningún resumen. Puedes generarlo después.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1): detenida tras un fallo</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Volver a transcribir</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de voz a texto</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Descarga de %1 MB</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de procesamiento</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma hablado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>El archivo que elegiste para %1 no está. La transcripción empieza en cuanto vuelva; no se descarga nada en su lugar.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>El archivo que elegiste para %1 está dañado. La transcripción empieza en cuanto vuelva el archivo completo; no se descarga nada en su lugar.</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1 %  ·  %2 de %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>No se pudo descargar %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Esperando a que termine la descarga de %1. Después se descargará %2 y empezará la transcripción.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>La transcripción empezará automáticamente cuando el modelo esté listo. Puedes ocultar esta ventana y seguir usando la aplicación mientras tanto.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar descarga</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Transcripciones anteriores</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Se guardaron al volver a procesar esta grabación con otro modelo, para que puedas compararlas.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (incluye tus cambios)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Ya existe un archivo llamado «%1». ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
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
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Añadir archivos de audio o vídeo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Por título</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>No se puede iniciar la grabación</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Grabar desde tu micrófono</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Revisar transcripción</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Carpeta no renombrada</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nombre de la carpeta, p. ej. Entrevistas</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificando hablantes</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identificando hablantes...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importar audio</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importar archivos</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>En cola...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Mantener Morvid abierto</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Transcripción local</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid puede escribir un resumen en cuanto una transcripción esté lista. Si solo necesitas el texto, por ejemplo para editarlo o anonimizarlo antes, puedes generar un resumen más tarde con un clic. Puedes cambiar esto en Ajustes.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid no se cerró correctamente</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid está identificando a los hablantes de una grabación. Su transcripción está guardada. Si sales ahora, los hablantes se identificarán de nuevo la próxima vez que abras Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid está identificando a los hablantes de una grabación. Su transcripción está guardada. Si sales ahora, el proceso se detiene y podrás iniciarlo de nuevo desde la grabación.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid todavía está descargando sus modelos de IA. Las grabaciones que los esperan se transcribirán en cuanto termine la descarga. Si sales ahora, la descarga se pausará y continuará la próxima vez que abras Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid todavía está transcribiendo o resumiendo una grabación. Si sales ahora, se detendrá y volverá a empezar la próxima vez que abras Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nueva grabación</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Sin resumen</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Sin transcripción</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Todavía no hay grabaciones en esta carpeta. Las nuevas grabaciones e importaciones se guardan aquí mientras esté seleccionada, y puedes mover una grabación aquí desde su menú «...».</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>No llegó ningún sonido a Morvid, así que la grabación no se guardó. Comprueba el micrófono elegido en Ajustes.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>No, lo haré yo</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Sin procesar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Aún sin transcribir</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Sin transcribir</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>No se grabó nada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Procesadas</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Procesamiento en curso</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Listo para grabar</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Grabar micrófono</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Grabe una nota de voz o importe audio. Morvid la guarda localmente y empieza la transcripción y el resumen automáticamente.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Grabar el audio de cualquier aplicación</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>La grabación no está en la biblioteca</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nombre de la grabación</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Renombrar grabación</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Guardando grabación...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Buscar en títulos, textos y resúmenes...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Algunas grabaciones esperan los modelos de IA. Se transcribirán cuando los modelos estén instalados, la próxima vez que abras Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Iniciar nota de voz</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Empiece con una grabación privada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Resumiendo...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Resumen tras la descarga</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Error en el resumen</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>La carpeta está vacía.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>La última sesión terminó de forma inesperada. Puedes exportar los registros y los informes de fallos de la aplicación a una carpeta y enviarla al soporte. Nunca se incluyen grabaciones, transcripciones ni resúmenes.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>La grabación se guardó, pero Morvid no pudo añadirla a la biblioteca. El archivo de audio se conserva aquí:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Ya existe una carpeta llamada «%1».</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Se eliminarán para siempre la grabación y su archivo de audio. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transcribiendo...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Error en la transcripción</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcripciones</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Hay transcripciones pendientes</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Esperando modelos (%1 %)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Esperando modelos</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>¿Escribir un resumen después de cada transcripción?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Sí, automáticamente</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas las grabaciones</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sin carpeta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Grabar desde la aplicación</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Su %n grabación se queda en la biblioteca, sin carpeta.</numerusform>
            <numerusform>Sus %n grabaciones se quedan en la biblioteca, sin carpeta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Grabación sin terminar</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid no pudo escribir en tu carpeta de almacenamiento, así que la grabación se detuvo. Lo grabado hasta ese momento se conserva y se guarda. Comprueba que hay espacio libre en el disco.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid no pudo terminar de guardar la grabación en tu carpeta de almacenamiento. El audio grabado se conserva y se guardará la próxima vez que abras Morvid. Comprueba que hay espacio libre en el disco.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Guardando una grabación</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid todavía está guardando una grabación. Si sales ahora, no aparecerá en tu biblioteca hasta la próxima vez que abras Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Buscar en la transcripción...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Esta transcripción no parece corresponder a lo que se dice en la grabación, así que no se escribió ningún resumen. Probablemente el idioma se detectó mal. Vuelve a transcribir y elige el idioma hablado.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Volver a transcribir</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>La nueva transcripción falló, así que se conservó la anterior.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid se detuvo durante la identificación de hablantes, así que no se volvió a ejecutar para esta grabación. Inténtalo de nuevo o elige antes otros modelos de hablantes en Ajustes.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>El texto aparece a medida que se reconoce. Podrás editarlo cuando la transcripción esté lista.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Retranscribiendo...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identificando hablantes...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Escribiendo el resumen...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transcrito con %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Marcas de tiempo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hablantes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transcrito con %1. Haz clic para repetirlo con otro modelo.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Transcripciones anteriores (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Volver a transcribir...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nuevo hablante</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renombrar «%1»…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Esta grabación aún no se ha transcrito.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>No se encontró voz en este archivo. Puede que solo contenga música, ruido o silencio: reprodúcelo para comprobarlo.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>No se encontró voz en esta grabación. Si alguien habló, el micrófono no lo captó: comprueba que no esté silenciado y que el micrófono correcto esté elegido en los ajustes de sonido.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid no pudo leer el audio de este archivo. Puede estar dañado o en un formato que Morvid no puede descodificar.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>La transcripción falló. Puedes volver a intentarlo, por ejemplo con otro modelo o en la CPU.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Lo último</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transcripción en curso...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Ajustes del micrófono</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>No se pudo cargar el modelo de voz: su archivo está dañado. Vuelve a configurar el modelo (descárgalo o elige otro archivo) y luego transcribe de nuevo esta grabación.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>No se pudieron guardar los cambios. Morvid sigue intentándolo.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>No se pudo restaurar la transcripción original. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Todos los cambios se guardan automáticamente</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Restablecer el original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>No hay transcripción disponible</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Guardando los cambios…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identificando hablantes %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Esta grabación se transcribió sin identificar a los hablantes. Puedes hacerlo ahora; tarda unos minutos y se realiza en segundo plano.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Los hablantes se identifican automáticamente al transcribir una grabación. Haz clic en un hablante para ponerle nombre.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de hablantes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identificar hablantes</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Volver a identificar</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Ocupado con otra grabación</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>La identificación de hablantes falló: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>El resumen se escribió sin los nombres de los hablantes.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Volver a generar el resumen</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segmentos · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>No se pudo iniciar en esta grabación. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>No se pudieron distinguir voces en esta grabación. Puede que contenga muy poca voz; pon nombre a los hablantes tú mismo desde el menú de un segmento (clic derecho).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Esta grabación</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Esta carpeta</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas las grabaciones</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Responder a partir de las grabaciones de «%1»</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Grabación larga: las respuestas usan el resumen y los pasajes más relevantes para cada pregunta.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Borrar preguntas</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Haz clic en las preguntas y respuestas que necesites</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Pregunta sobre esta reunión…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Podrás preguntar cuando la transcripción esté lista…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcribe esta grabación para hacer preguntas sobre ella</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n mensaje copiado</numerusform>
            <numerusform>%n mensajes copiados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copiar pregunta y respuesta</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Seleccionar mensajes</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Aún no hay resumen. Se escribirá a partir de tu transcripción editada.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Aún no hay resumen.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Generar resumen</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Escribiendo el resumen</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Escribiendo un resumen nuevo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Resumir de nuevo como</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Todavía no hay ningún modelo de resúmenes instalado. Descarga uno en Ajustes; el resumen se escribirá en cuanto esté disponible.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Preparando el audio</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Transcribiendo la grabación</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificando hablantes</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Esperando a que se procesen otras grabaciones</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Esperando a que se descargue el modelo de voz</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>El resumen se escribirá cuando esto termine.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Se escribirá un resumen nuevo cuando esto termine.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Todavía no hay ningún modelo de voz instalado. Descarga uno en Ajustes; la transcripción y el resumen se escribirán en cuanto esté disponible.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Pregunta lo que quieras sobre todas tus grabaciones</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Pregunta lo que quieras sobre las grabaciones de «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Pregunta lo que quieras sobre esta reunión</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid encuentra las grabaciones que encajan con tu pregunta y las cita. Todo se queda en este ordenador.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Las respuestas salen solo de las grabaciones de esta carpeta y citan las que se usaron. Todo se queda en este ordenador.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Las respuestas salen de la transcripción y se quedan en este ordenador.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Resumen y chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Resume las decisiones clave</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>¿Cuáles fueron las tareas pendientes?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>¿Qué preguntas quedaron abiertas?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>¿A qué se comprometió cada participante?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pensando</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Leyendo %n grabación: %1</numerusform>
            <numerusform>Leyendo %n grabaciones: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Buscando en tus grabaciones</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Leyendo la transcripción</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Lo último</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1): detenida tras un fallo</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>La GPU no se usa porque la app se cerró inesperadamente mientras la usaba. En su lugar se usa la CPU.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>La GPU (%1) no se usa porque la app se cerró inesperadamente mientras la usaba. Las demás opciones siguen funcionando.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Descarga de %1 MB</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>No se pudo conectar con el servidor. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Hay actualizaciones disponibles: consulta los modelos de arriba.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Tus modelos están actualizados.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>No hay información de actualizaciones disponible en este momento.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>No conectarse nunca a Internet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Mientras esté activado, Morvid no establece ninguna conexión por su cuenta: ni búsqueda de actualizaciones, ni estadísticas de uso, ni informes de fallos, ni notificaciones. Los modelos solo se descargan cuando haces clic para descargarlos, desde el repositorio público de modelos.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de voz a texto</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Los modelos más grandes transcriben con más precisión, pero tardan más y necesitan más memoria.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (antiguo)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modelo de resúmenes</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modelo de segmentación de hablantes</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modelo de voz de hablantes</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modelo de voz de hablantes para llamadas</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Actualización disponible: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Aplicar actualización</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de procesamiento</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Dónde se ejecutan la transcripción y los resúmenes. Un cambio se aplica a partir de la próxima grabación.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Dónde se ejecuta la transcripción. Los resúmenes y el chat siempre usan la CPU en este dispositivo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Buscar en el servidor versiones más recientes de los modelos de IA.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Actualizar lista de modelos</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transcribir automáticamente las grabaciones nuevas</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Empieza a transcribir en cuanto se guarda una grabación o se añade un archivo. Desactívalo para elegir primero el modelo y el dispositivo de procesamiento de cada grabación.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma hablado</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Se detecta a partir del habla de forma predeterminada. Elige un idioma si tus grabaciones siempre están en él o si la detección se equivocó.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabulario personalizado</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nombres, términos de productos y siglas que la transcripción debe escribir a tu manera, separados por comas o uno por línea. Se aplica a las transcripciones nuevas y a las repetidas.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>p. ej. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Escribir un resumen automáticamente</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Escribir un resumen después de cada transcripción. Desactívalo para obtener solo la transcripción; puedes generar un resumen más tarde, por ejemplo después de editar la transcripción.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Tipo de resumen predeterminado</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Cómo se escriben los resúmenes nuevos. Cualquier grabación puede resumirse de nuevo con otro tipo desde su panel de resumen.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instrucciones personalizadas</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Dile al modelo qué tipo de notas escribir, por ejemplo: &quot;Enumera cada petición de cliente y quién la hizo.&quot; El resumen se escribe en el idioma de la grabación.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Describe las notas que quieres...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Poner nombre a las grabaciones automáticamente</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Sustituir títulos como &quot;Recording - 2026-10-02 14:30&quot; por un título breve basado en el resumen. Los títulos que hayas escrito tú nunca se cambian.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Elige el idioma de la app</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Exporta los registros y los informes de fallos a una carpeta que puedes enviar al soporte. Nunca se incluyen grabaciones, transcripciones ni resúmenes.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Enviar informes de fallos automáticamente</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Desactivado mientras el modo sin conexión esté activo.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Si la app se detiene inesperadamente, enviar un breve informe en el siguiente inicio: qué estaba haciendo la app, el tipo de fallo y la traza de la pila. Nunca grabaciones, transcripciones, resúmenes ni chats.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Ayuda a descubrir dónde se atasca la gente: qué pantallas y botones usas, tu versión de la app, tu sistema e idioma, y la memoria, el procesador y el tipo de tarjeta gráfica de tu ordenador. Se envían con un ID de dispositivo aleatorio, nunca con grabaciones, transcripciones, resúmenes ni chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identificar automáticamente a cada hablante</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Separar a los demás participantes en Hablante 1, 2, … mientras se transcribe cada grabación. Se ejecuta en este ordenador; desactívalo para ahorrar tiempo de CPU en grabaciones largas.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcripción y resumen listos</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Cuando una grabación termina de procesarse mientras estás en otra app. Haz clic para abrirla.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Novedades de la app</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Noticias importantes sobre Morvid, como nuevas versiones y nuevos modelos de IA para este ordenador.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Noticias y ofertas</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Noticias ocasionales sobre los productos de Morvid. Permanece desactivado a menos que lo actives.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Rutas de archivos</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Dónde se guardan los archivos de audio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Tu biblioteca se moverá a %1 cuando Morvid vuelva a iniciarse.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Podrás reiniciar cuando termine la grabación o transcripción en curso.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Cancelar traslado</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Dispositivo de entrada para grabar</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Cifrado completo de la base de datos</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Cifra tu base de datos de grabaciones con AES-256. Se genera una clave única que guarda el Secret Service de tu escritorio (como GNOME Keyring o KWallet). Si el depósito de claves está bloqueado, puede que se te pida desbloquearlo; es lo esperado. Los cambios se aplican después de reiniciar Morvid.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Reinicia Morvid para aplicar el cambio de cifrado.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Seleccionar carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Mover biblioteca</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid moverá tus grabaciones, transcripciones y resúmenes a %1 cuando vuelva a iniciarse y después los borrará de la carpeta actual.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Actualización instalada</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>¿Eliminar el modelo anterior? Así se liberan unos %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>Recorrido de bienvenida</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Los cuatro pasos que muestran lo que hace Morvid, con la elección del modelo de voz.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Ver de nuevo</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Reintentando</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Se volverá a intentar en breve. Hasta que esté aquí, las grabaciones esperan; puedes volver a un modelo instalado.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Las grabaciones esperan a este modelo; puedes volver a un modelo instalado.</translation>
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
        <translation>Extrayendo...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>«%1» no es un modelo de Whisper. Elige un archivo de modelo de whisper.cpp (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>«%1» no es un modelo de hablantes. Elige un archivo de modelo ONNX (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>«%1» no es un modelo de lenguaje. Elige un archivo de modelo GGUF (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Preparar la IA local</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid necesita modelos locales para transcribir y resumir en este ordenador. La configuración se hace una sola vez y tus grabaciones se quedan en local.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>o elige un archivo local</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Algunos modelos no se pudieron descargar. Las grabaciones esperan y se transcriben cuando los modelos estén aquí. Vuelve a intentarlo o elige un archivo que ya tengas.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Todas las descargas terminadas: ¡Morvid está listo!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuración</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Seleccionar archivo de modelo Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Seleccionar archivo de modelo de hablantes</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Seleccionar archivo de modelo Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modelos Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modelos de hablantes (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modelos Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Reintentando</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Se volverá a intentar en breve.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>«%1» está incompleto: el archivo termina antes que el modelo. Copia o descarga de nuevo el archivo completo.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Ahora mismo no se pueden descargar los modelos. Morvid lo sigue intentando; las grabaciones esperan y se transcriben cuando los modelos estén aquí. También puedes elegir archivos que ya tengas.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Faltan algunos archivos de modelo o están dañados. Las grabaciones esperan hasta que se puedan usar los modelos. Vuelve a elegir los archivos o descarga los modelos con Iniciar configuración.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Comprobando «%1»…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Reintentando...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Modelo equivocado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>«%1» es un modelo de voces de hablantes, no un modelo de segmentación. Elige el archivo del modelo de segmentación de hablantes (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>«%1» es un modelo de segmentación, no un modelo de voces de hablantes. Elige un archivo de modelo de voces de hablantes (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>No se pudo configurar el modelo opcional «%1». Morvid funciona sin él y las grabaciones no lo esperan.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Más preciso</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Todo se ejecuta en este ordenador</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Graba o arrastra un archivo</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Una transcripción con hablantes y un resumen</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Pregunta, busca, exporta</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí. Los modelos de IA se están descargando; puedes grabar mientras tanto.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí. Los modelos de IA se descargan cuando inicies la configuración.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Graba tu micrófono, o una llamada con «Grabar desde la aplicación». Puedes arrastrar archivos de audio y vídeo a la ventana. Grabar el sonido del ordenador no requiere ningún permiso.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid distingue a los hablantes y puedes ponerles nombre. El resumen es opcional: reunión, entrevista, clase o nota de voz.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Haz preguntas sobre todas tus grabaciones, busca dentro de las transcripciones y exporta a Word o PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid resulta útil desde la primera grabación</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (recomendado para este ordenador)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, instalado</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Los modelos de IA están listos</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Descargando modelos de IA, %1 %</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Se volverá a intentar en breve; ya puedes grabar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>No se pudo descargar el modelo de voz (%1). Los demás modelos se siguen descargando (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>No se pudo descargar %1 (%2). Los demás modelos se siguen descargando (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>No se pudo descargar %1 (%2). Puedes volver a intentarlo en la configuración que sigue a esta presentación.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Las grabaciones, transcripciones y resúmenes se crean y se guardan aquí. Algunos modelos de IA aún no se han podido descargar; puedes grabar ya, y las transcripciones empiezan cuando los modelos estén aquí.</translation>
    </message>
</context>
</TS>
