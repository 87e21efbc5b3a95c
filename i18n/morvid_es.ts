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
        <translation>No se puede conectar con el sistema de sonido. Compruebe que PulseAudio o PipeWire se esté ejecutando.</translation>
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
        <translation>Chat con IA</translation>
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
        <translation>Morvid no encuentra su biblioteca en %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Si está en una unidad externa, conecte la unidad y haga clic en &quot;Reintentar&quot;. Si la unidad tiene ahora otro nombre u otra letra, elija la carpeta donde está ahora la biblioteca.</translation>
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
        <translation>Elija la carpeta de su biblioteca</translation>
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

Su biblioteca actual no se elimina. Para volver a usarla más adelante, elija su carpeta en Configuración.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Moviendo la biblioteca</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Moviendo su biblioteca a %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteca movida</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Su biblioteca está ahora en %1, pero no se pudieron eliminar %2 archivo(s) de %3. Puede eliminarlos usted mismo.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Ya hay una biblioteca de Morvid en %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>¿Abrir esa biblioteca en su lugar? Su biblioteca actual se queda en %1.</translation>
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
        <translation>%1 está dentro de la propia carpeta de la biblioteca. Su biblioteca se queda en %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>No hay suficiente espacio libre en %1: la biblioteca necesita %2. Su biblioteca se queda en %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Se canceló el traslado. Su biblioteca se queda en %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>No se pudo mover su biblioteca a %1. Se queda en %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>No se encuentra la clave de cifrado</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>No se pudo leer la clave de cifrado de la base de datos desde su llavero.</translation>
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

¿Desea elegir otra ubicación de almacenamiento?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Seleccionar carpeta de almacenamiento</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Haga clic en &quot;Reintentar&quot; si cerró por error la solicitud del llavero del sistema. &quot;Continuar sin cifrado&quot; abre su biblioteca sin cifrar y desactiva el cifrado en Configuración.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Haga clic en &quot;Reintentar&quot; si cerró por error la solicitud del llavero del sistema, o en &quot;Salir&quot; para salir.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Su base de datos está cifrada y no se puede abrir sin la clave.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Es posible que se haya revocado el acceso al llavero o que se haya eliminado la clave.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>No se puede abrir la biblioteca</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>El archivo de la carpeta de su biblioteca pertenece a otra aplicación.</translation>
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

¿Desea elegir otra ubicación de almacenamiento?</translation>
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
        <translation>No se pudo guardar el archivo del modelo. Compruebe que el disco tenga suficiente espacio libre.</translation>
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
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>No se han podido guardar los hablantes en la biblioteca.</translation>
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
        <translation>Transcribir de nuevo…</translation>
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
        <source>Could not rename</source>
        <translation>No se pudo cambiar el nombre</translation>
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
        <translation>Cambiar nombre del hablante</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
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
</TS>
