<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Impossibile caricare il modello di IA. Controlla la sezione Modelli di IA nelle Impostazioni.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Questa trascrizione è troppo lunga per la chat IA su questo computer. Prova con una domanda più specifica.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Questa volta l’IA non è riuscita a rispondere. Riprova.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>L&apos;app si è interrotta inaspettatamente durante &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Intervista</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo vocale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Registrazione recuperata</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Impossibile connettersi al sistema audio. Verifica che PulseAudio o PipeWire sia in esecuzione.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nessun microfono trovato.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Nessun dispositivo di uscita audio trovato.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Impossibile aprire il microfono.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Impossibile registrare l&apos;uscita audio del computer.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Impossibile creare la cartella delle registrazioni.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Impossibile creare il file di registrazione.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Impossibile avviare i dispositivi audio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat con l’IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Libreria non trovata</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid non trova la tua libreria in %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Se si trova su un&apos;unità esterna, collega l&apos;unità e fai clic su &quot;Riprova&quot;. Se ora l&apos;unità ha un altro nome o un&apos;altra lettera, scegli la cartella in cui si trova ora la libreria.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Crea una nuova libreria</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Scegli la cartella della tua libreria</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Nessuna libreria qui</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>In %1 non c&apos;è nessuna libreria di Morvid. Vuoi creare lì una nuova libreria vuota?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Creare una nuova libreria vuota in %1?

La libreria esistente non viene eliminata. Per usarla di nuovo in seguito, scegli la sua cartella nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Spostamento della libreria</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Spostamento della libreria in %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Libreria spostata</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>La libreria ora si trova in %1, ma non è stato possibile eliminare %2 file da %3. Puoi eliminarli manualmente.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>In %1 c&apos;è già una libreria di Morvid.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Aprire invece quella libreria? La libreria attuale resta in %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Apri quella libreria</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Mantieni la libreria attuale</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 si trova nella cartella stessa della libreria. La libreria resta in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Non c&apos;è abbastanza spazio libero in %1: la libreria richiede %2. La libreria resta in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Lo spostamento è stato annullato. La libreria resta in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Impossibile spostare la libreria in %1. Resta in %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Chiave di crittografia non trovata</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Impossibile leggere la chiave di crittografia del database dal portachiavi.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continua senza crittografia</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Decrittografia non riuscita</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Impossibile decrittografare il database. La crittografia resterà attiva.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Errore di inizializzazione del database</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Impossibile inizializzare il database.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>La cartella del database potrebbe essere protetta da scrittura o non disponibile.

Percorso attuale: %1

Vuoi scegliere un&apos;altra posizione di archiviazione?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Seleziona la cartella di archiviazione</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Fai clic su &quot;Riprova&quot; se hai chiuso per errore la richiesta del portachiavi di sistema. &quot;Continua senza crittografia&quot; apre la libreria senza crittografia e disattiva la crittografia nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Fai clic su &quot;Riprova&quot; se hai chiuso per errore la richiesta del portachiavi di sistema, oppure su &quot;Esci&quot; per uscire.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Il database è crittografato e non può essere aperto senza la chiave.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>L&apos;accesso al portachiavi potrebbe essere stato revocato oppure la chiave potrebbe essere stata eliminata.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Impossibile aprire la libreria</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Il file nella cartella della libreria appartiene a un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Il file della libreria è danneggiato o non è una libreria di Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid non l&apos;ha modificato.

File: %1

Vuoi scegliere un&apos;altra posizione di archiviazione?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Percorso dell&apos;icona</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Versione visualizzata</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editore</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Percorso di installazione</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Comando di disinstallazione</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL informazioni</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Link della guida</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefono di assistenza</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Percorso dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>DISPOSITIVO PREDEFINITO</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Errore di connessione al server audio</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Errore nel recupero del dispositivo di ingresso audio predefinito</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Errore nel recupero del dispositivo di uscita audio predefinito</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Modello dei parlanti non trovato: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Impossibile convertire %1 per il riconoscimento dei parlanti</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Nessun campione audio in %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Questa registrazione è troppo lunga per riconoscere i parlanti con la memoria disponibile.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Impossibile inizializzare i modelli dei parlanti</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Separazione dei parlanti non riuscita</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Il file audio di questa registrazione non è stato trovato.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Parlante %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Reindirizzamento non sicuro</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Spazio su disco insufficiente: servono %1 MB, liberi %2 MB.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download non riuscito: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>l&apos;indirizzo non è un indirizzo https sicuro</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Impossibile scrivere il file temporaneo: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Impossibile salvare il file del modello. Verifica che sul disco ci sia abbastanza spazio libero.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download non riuscito: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Il file scaricato non ha superato il controllo di integrità</translation>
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
        <translation>Il più veloce. Funziona bene su qualsiasi computer.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Più preciso. Notevolmente più lento senza GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Il più preciso e, su GPU, più veloce di Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Modello di IA per i riepiloghi (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentazione dei parlanti</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modello di rilevamento dei cambi di parlante (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Voci dei parlanti</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modello delle impronte vocali dei parlanti (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Voci dei parlanti nelle chiamate</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Modello vocale per l&apos;altra parte di una chiamata (40 MB)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Il riepilogo è pronto</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>La trascrizione è pronta</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Fai clic per aprire la registrazione.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 è disponibile. Hai la versione %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Apri la pagina della versione</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 è la versione più recente.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Impossibile leggere le informazioni sull’aggiornamento.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Non è stato possibile salvare gli interlocutori nella libreria.</translation>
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
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Tutte le registrazioni</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nuova cartella...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Rinomina «%1»...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Elimina «%1»...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Trascritta</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Con riepilogo</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Trascrivi...</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Trascrivi di nuovo...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Sposta in cartella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Trascritta</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Con riepilogo</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Registrazione in pausa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Salvataggio della registrazione…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Pronto per registrare</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Nessun suono dal microfono.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Controlla le impostazioni del microfono</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Registra da app</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Registrazione microfono</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>interrompi</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>riprendi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Trascrizione… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Preparazione dell’audio…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Registrazione non trovata</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Questa registrazione non è più nella tua libreria.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 non è ancora stato scaricato. Verranno scaricati circa %2 MB prima che inizi la trascrizione.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Gli interlocutori vengono identificati di nuovo. I nomi che hai assegnato restano dove le voci corrispondono.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Impossibile scrivere il file. Scegli un’altra cartella o un altro nome e riprova.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Impossibile rinominare</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Impossibile salvare il nuovo titolo. La registrazione mantiene il titolo precedente.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Aggiungi a cartella</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Esporta in TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Includi chat IA (%n selezionato)</numerusform>
            <numerusform>Includi chat IA (%n selezionati)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Includi chat IA</translation>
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
        <translation>Testo semplice (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat IA</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Nascondi riepilogo e chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Mostra riepilogo e chat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Rinomina interlocutore</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nome dell’interlocutore</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Ripetere la trascrizione?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Questa registrazione verrà trascritta di nuovo con %1 e dal risultato verrà scritto un nuovo riepilogo. La trascrizione attuale viene conservata e resta leggibile in Trascrizioni precedenti, così puoi confrontare i due modelli.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Questa registrazione verrà trascritta di nuovo con %1. La trascrizione attuale viene conservata e resta leggibile in Trascrizioni precedenti, così puoi confrontare i due modelli.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Sostituire la trascrizione modificata?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Hai modificato questa trascrizione a mano. Ripeterla con %1 sostituisce ciò che vedi con una nuova trascrizione. La tua versione modificata non viene eliminata: resta, insieme al modello che l’ha prodotta, in Trascrizioni precedenti, ma non sarà più la versione mostrata o esportata.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Salva come documento Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documenti Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Salva come testo semplice</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Salva come Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>File Markdown (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Un’opzione GPU è stata fermata dopo una chiusura imprevista dell’app durante il suo utilizzo. Puoi riprovarla nelle Impostazioni.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Non viene scritto alcun riepilogo. Puoi generarlo in seguito.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatico (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — fermata dopo un arresto anomalo</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Trascrivi di nuovo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modello di trascrizione vocale</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB da scaricare</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo di elaborazione</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 di %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Impossibile scaricare %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>In attesa che finisca il download di %1. Seguirà %2, poi inizierà la trascrizione.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>La trascrizione inizierà automaticamente quando il modello sarà pronto. Puoi nascondere questa finestra e continuare a usare l’app nel frattempo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Trascrizioni precedenti</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Conservate quando questa registrazione è stata rielaborata con un altro modello, così puoi confrontarle.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (con le tue modifiche)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
