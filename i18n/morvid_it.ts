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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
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
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Chat IA</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>La libreria ora si trova in %1, ma non è stato possibile eliminare %n file da %2. Puoi eliminarlo manualmente.</numerusform>
            <numerusform>La libreria ora si trova in %1, ma non è stato possibile eliminare %n file da %2. Puoi eliminarli manualmente.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Impossibile leggere la chiave di crittografia del database dal Secret Service del desktop (ad esempio GNOME Keyring o KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Fai clic su &quot;Riprova&quot; se hai chiuso per errore la richiesta di sblocco del portachiavi. &quot;Continua senza crittografia&quot; apre la libreria senza crittografia e disattiva la crittografia nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Fai clic su &quot;Riprova&quot; se hai chiuso per errore la richiesta di sblocco del portachiavi, oppure su &quot;Esci&quot; per uscire.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Il database è crittografato e non può essere aperto senza la chiave.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Il Secret Service potrebbe non essere in esecuzione, oppure il portachiavi è rimasto bloccato.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Impossibile avviare Morvid</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid non può usare la sua cartella dei dati %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid vi tiene un blocco per non essere mai eseguito due volte sulla tua libreria. Assicurati che la cartella esista e che tu possa scriverci, poi avvia di nuovo Morvid.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid è già in esecuzione</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid è già in esecuzione, ma non risponde.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Attendi un momento e apri di nuovo Morvid. Se ancora non compare, termina l’altro processo di Morvid e avvia di nuovo Morvid.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Libreria già aperta</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>La tua libreria in %1 è già aperta in un altro Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Una libreria può essere aperta in un solo Morvid alla volta, così nessuna modifica va persa. Chiudi l’altro Morvid (potrebbe essere in esecuzione su un altro computer che usa questa cartella o come altra installazione di Morvid su questo), poi avvia di nuovo Morvid.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Impossibile bloccare la libreria</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid non riesce a bloccare la tua libreria in %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid blocca la sua libreria in modo che nessun altro Morvid possa aprirla contemporaneamente e nessuna modifica vada persa. L&apos;unità o la condivisione di rete di questa cartella potrebbe non supportare i blocchi, oppure una cartella o un collegamento chiamato &quot;.morvid.lock&quot; potrebbe essere d&apos;intralcio. Rimuovilo o fai abilitare i blocchi sulla condivisione, poi avvia di nuovo Morvid.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Non è stato possibile salvare i parlanti nella libreria.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Il file del modello è danneggiato e non può essere caricato. Scaricalo di nuovo o scegli un altro file.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Il file scelto non è presente. Collega l’unità su cui si trova o scegli un altro file: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Il file è un modello delle voci dei parlanti, non un modello di segmentazione. Scegli un altro file o scarica il modello con “Avvia configurazione”.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Il file è un modello di segmentazione, non un modello delle voci dei parlanti. Scegli un altro file o scarica il modello con “Avvia configurazione”.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Il file non è un modello dei parlanti che Morvid può usare. Scegli un altro file o scarica il modello con “Avvia configurazione”.</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Intervista</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Domande e risposte, di solito due persone</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Un intervento o una lezione, per lo più un solo parlante</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo vocale</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Le tue note, un solo parlante</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Più persone che discutono</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Usa il tipo di riepilogo predefinito</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Cos&apos;è questa %n registrazione?</numerusform>
            <numerusform>Cosa sono queste %n registrazioni?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Che cos’è questa registrazione?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Determina il tipo di riepilogo e quanti parlanti cerca Morvid. Puoi cambiare entrambi in seguito.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Numero di parlanti</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Nessuna cartella</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Seleziona i file audio da aggiungere</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>File audio e video (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Impossibile importare questi file</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Impossibile importare questo file</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Questi file non possono essere importati. Formati supportati: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Trascina qui file audio o video per trascriverli</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importa gli altri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…e altri %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>non ha una traccia audio</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>il suo audio è in un formato che Morvid non sa decodificare (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>il file non c’è più</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>non è un file audio o video che Morvid può leggere, oppure è danneggiato</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>File copiati</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Impossibile copiare %n file</numerusform>
            <numerusform>Impossibile copiare %n file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importazione…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Le trascrizioni sono pronte. Completamento del download dell’IA (%1%); i riepiloghi verranno aggiunti al termine.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Download del modello vocale (%1%). Puoi già registrare; le trascrizioni partiranno automaticamente.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>I modelli di IA non sono ancora installati. Puoi già registrare, ma le trascrizioni partiranno solo dopo.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Il download del modello di IA si è interrotto. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Completa la configurazione</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Nuovo tentativo a breve; puoi già registrare.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Impossibile scaricare il modello vocale (%1). Gli altri modelli sono ancora in download (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Impossibile configurare il modello facoltativo “%1” (%2). Morvid funziona anche senza.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Registra nota vocale</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Registra riunione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Attivare le notifiche?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid può avvisarti quando una trascrizione o un riepilogo è pronto mentre sei in un’altra app, e quando è disponibile un modello di IA migliore per questo computer. Puoi cambiarlo in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Inviami anche suggerimenti, novità e offerte</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Coda di elaborazione</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Cerca per titolo o data...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Prima i meno recenti</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Prima i più recenti</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Trascrizione Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Riepilogo IA</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In elaborazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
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
        <translation>I parlanti vengono identificati di nuovo. I nomi che hai assegnato restano dove le voci corrispondono.</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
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
        <translation>Rinomina parlante</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nome del parlante</translation>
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
        <source>Save</source>
        <translation>Salva</translation>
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
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>D:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Il modello di riepilogo non ha scritto nulla di utilizzabile per questa registrazione. Riprova oppure scegli un altro modello di riepilogo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Non c’è testo della trascrizione da riassumere. Trascrivi prima la registrazione.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Impossibile caricare il modello di riepilogo. Scaricalo di nuovo nelle Impostazioni, poi riprova.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Impossibile scrivere il riepilogo. Riprova; se non riesce di nuovo, scegli un altro modello di riepilogo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Non è possibile scrivere un riepilogo mentre questa registrazione viene trascritta. Riprova quando la trascrizione è pronta.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Parlante non rinominato</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>I parlanti di questa registrazione sono in corso di nuova identificazione, quindi il nome non è stato salvato. Potrai assegnare il nome al termine dell’identificazione.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Impossibile salvare il nome perché questo parlante non è più nell’elenco. I parlanti potrebbero essere stati identificati di nuovo: scegli il parlante nell’elenco aggiornato e inserisci di nuovo il nome.</translation>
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
    <message>
        <source>File missing</source>
        <translation>File mancante</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danneggiato</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Il file che hai scelto per %1 non c’è. La trascrizione parte appena il file torna; al suo posto non viene scaricato nulla.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Il file che hai scelto per %1 è danneggiato. La trascrizione parte appena torna il file completo; al suo posto non viene scaricato nulla.</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Esiste già un file denominato “%1”. Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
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
        <translation>%1 elementi</translation>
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
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Aggiungi file audio o video</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Per titolo</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Impossibile avviare la registrazione</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Registra dal tuo microfono</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Controlla la trascrizione</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Elimina cartella</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Elimina registrazione</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Esporta diagnostica</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Cartella non rinominata</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nome della cartella, ad es. Colloqui di lavoro</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista a griglia</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificazione dei parlanti</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identificazione dei parlanti...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importa audio</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>In coda...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Tieni aperto Morvid</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista a elenco</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Trascrizione locale</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid può scrivere un riepilogo appena una trascrizione è pronta. Se ti serve solo il testo, ad esempio per modificarlo o renderlo anonimo prima, puoi generare il riepilogo più tardi con un clic. Puoi cambiare questa scelta nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid non si è chiuso correttamente</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid sta identificando i parlanti di una registrazione. La trascrizione è salvata. Se esci ora, i parlanti verranno identificati di nuovo la prossima volta che apri Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid sta identificando i parlanti di una registrazione. La trascrizione è salvata. Se esci ora, l&apos;operazione si interrompe e potrai riavviarla dalla registrazione.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid sta ancora scaricando i suoi modelli di IA. Le registrazioni in attesa verranno trascritte appena il download sarà completato. Se esci ora, il download si mette in pausa e riprende la prossima volta che apri Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid sta ancora trascrivendo o riassumendo una registrazione. Se esci ora, si interrompe e ricomincia la prossima volta che apri Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nuova registrazione</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Più recenti prima</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Senza riepilogo</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Senza trascrizione</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Ancora nessuna registrazione in questa cartella. Le nuove registrazioni e importazioni finiscono qui finché è selezionata, e puoi spostarci una registrazione dal suo menu «...».</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Nessun suono è arrivato a Morvid, quindi la registrazione non è stata salvata. Controlla il microfono scelto nelle Impostazioni.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>No, lo faccio io</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Non elaborate</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Non ancora trascritta</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Non trascritta</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Non è stato registrato nulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Meno recenti prima</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Elaborate</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Elaborazione in corso</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Pronto per registrare</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Registra microfono</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Registra una nota vocale o importa un audio. Morvid la salva in locale e avvia automaticamente trascrizione e riepilogo.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Registra l&apos;audio di qualsiasi app</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Registrazione non presente nella libreria</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nome della registrazione</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Rinomina registrazione</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Salvataggio della registrazione...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Cerca in titoli, trascrizioni e riepiloghi...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Alcune registrazioni attendono i modelli di IA. Verranno trascritte una volta installati i modelli, la prossima volta che apri Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Avvia nota vocale</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Inizia con una registrazione privata</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Riepilogo in corso...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Riepilogo dopo il download</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Riepilogo non riuscito</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>La cartella è vuota.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>L&apos;ultima sessione si è chiusa in modo imprevisto. Puoi esportare i log e i rapporti sugli arresti anomali dell&apos;app in una cartella e inviarla all&apos;assistenza. Registrazioni, trascrizioni e riepiloghi non sono mai inclusi.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>La registrazione è stata salvata, ma Morvid non è riuscito ad aggiungerla alla libreria. Il file audio si trova qui:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Esiste già una cartella chiamata «%1».</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>La registrazione e il suo file audio verranno eliminati definitivamente. Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Trascrizione in corso...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Trascrizione non riuscita</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Trascrizioni</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Ci sono trascrizioni in attesa</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>In attesa dei modelli (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>In attesa dei modelli</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Scrivere un riepilogo dopo ogni trascrizione?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Sì, automaticamente</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tutte le registrazioni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Registra da app</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>La sua %n registrazione resta nella libreria, senza cartella.</numerusform>
            <numerusform>Le sue %n registrazioni restano nella libreria, senza cartella.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Registrazione non completata</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid non è riuscito a scrivere nella sua cartella di archiviazione, quindi la registrazione si è interrotta. Quanto registrato fino a quel momento è conservato e viene salvato. Controlla che sul disco ci sia spazio libero.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid non è riuscito a completare il salvataggio della registrazione nella sua cartella di archiviazione. L&apos;audio registrato è conservato e verrà salvato la prossima volta che apri Morvid. Controlla che sul disco ci sia spazio libero.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Salvataggio di una registrazione</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid sta ancora salvando una registrazione. Se esci ora, comparirà nella tua libreria solo la prossima volta che apri Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Cerca nella trascrizione...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Questa trascrizione non sembra corrispondere al parlato della registrazione, quindi non è stato scritto alcun riepilogo. Probabilmente la lingua è stata rilevata in modo errato. Trascrivi di nuovo e scegli la lingua parlata.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Trascrivi di nuovo</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>La nuova trascrizione non è riuscita, quindi è stata mantenuta quella precedente.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid si è interrotto durante l’identificazione dei parlanti, quindi non è stata eseguita di nuovo per questa registrazione. Riprova, oppure scegli prima altri modelli dei parlanti nelle Impostazioni.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Il testo compare man mano che viene riconosciuto. Potrai modificarlo quando la trascrizione sarà pronta.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Nuova trascrizione...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identificazione dei parlanti...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Scrittura del riepilogo...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Trascritto con %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Marcatempo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Parlanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Trascritto con %1. Fai clic per ripetere con un altro modello.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Trascrizioni precedenti (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Trascrivi di nuovo...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nuovo parlante</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Rinomina «%1»…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Questa registrazione non è ancora stata trascritta.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>In questo file non è stato trovato parlato. Potrebbe contenere solo musica, rumore o silenzio: riproducilo per controllare.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>In questa registrazione non è stato trovato parlato. Se qualcuno ha parlato, il microfono non l&apos;ha captato: controlla che non sia disattivato e che nelle impostazioni audio sia scelto il microfono giusto.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid non è riuscito a leggere l&apos;audio di questo file. Potrebbe essere danneggiato o in un formato che Morvid non sa decodificare.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>La trascrizione non è riuscita. Puoi riprovare, ad esempio con un altro modello o sulla CPU.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Più recente</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Trascrizione in corso...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Impostazioni del microfono</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Non è stato possibile caricare il modello vocale: il suo file è danneggiato. Configura di nuovo il modello (scaricalo o scegli un altro file), poi trascrivi di nuovo questa registrazione.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Non è stato possibile salvare le modifiche. Morvid continua a provare.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Non è stato possibile ripristinare la trascrizione originale. Riprova.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Tutte le modifiche vengono salvate automaticamente</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Ripristina l&apos;originale</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Nessuna trascrizione disponibile</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Salvataggio delle modifiche…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identificazione dei parlanti %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Questa registrazione è stata trascritta senza identificare i parlanti. Puoi farlo ora: richiede qualche minuto e avviene in background.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>I parlanti vengono identificati automaticamente durante la trascrizione. Fai clic su un parlante per dargli un nome.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Numero di parlanti</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identifica i parlanti</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identifica di nuovo</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Occupato con un&apos;altra registrazione</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Identificazione dei parlanti non riuscita: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Il riepilogo è stato scritto senza i nomi dei parlanti.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Rigenera il riepilogo</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segmenti · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Non è stato possibile avviarla su questa registrazione. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>Non è stato possibile distinguere voci in questa registrazione. Forse contiene troppo poco parlato; assegna tu i nomi ai parlanti dal menu di un segmento (clic destro).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Questa registrazione</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Questa cartella</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tutte le registrazioni</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Rispondi in base alle registrazioni in «%1»</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Registrazione lunga: le risposte usano il riepilogo e i passaggi più pertinenti a ogni domanda.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Cancella domande</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Fai clic sulle domande e risposte che ti servono</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Chiedi di questa riunione…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Potrai fare domande quando la trascrizione sarà pronta…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Trascrivi questa registrazione per fare domande</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n messaggio copiato</numerusform>
            <numerusform>%n messaggi copiati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copia domanda e risposta</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Seleziona messaggi</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Nessun riepilogo ancora. Verrà scritto dalla trascrizione modificata.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Nessun riepilogo ancora.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Genera riepilogo</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Scrittura del riepilogo</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Scrittura di un nuovo riepilogo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Riassumi di nuovo come</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Non è ancora installato alcun modello di riepilogo. Scaricane uno nelle Impostazioni; il riepilogo verrà scritto non appena sarà disponibile.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Preparazione dell’audio</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Trascrizione della registrazione</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identificazione dei parlanti</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>In attesa che vengano elaborate altre registrazioni</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>In attesa del download del modello vocale</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Il riepilogo verrà scritto al termine di questa fase.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Un nuovo riepilogo verrà scritto al termine di questa fase.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Non è ancora installato alcun modello vocale. Scaricane uno nelle Impostazioni; la trascrizione e il riepilogo verranno scritti non appena sarà disponibile.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Chiedi qualsiasi cosa su tutte le tue registrazioni</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Chiedi qualsiasi cosa sulle registrazioni in «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Chiedi qualsiasi cosa su questa riunione</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid trova le registrazioni pertinenti alla tua domanda e le cita. Tutto resta su questo computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Le risposte provengono solo dalle registrazioni di questa cartella, con quelle usate citate. Tutto resta su questo computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Le risposte provengono dalla trascrizione e restano su questo computer.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Riepilogo e chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Riassumi le decisioni principali</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Quali erano le azioni da svolgere?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Quali domande sono rimaste aperte?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>A cosa si è impegnato ogni partecipante?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Sto pensando</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Lettura di %n registrazione: %1</numerusform>
            <numerusform>Lettura di %n registrazioni: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Ricerca nelle tue registrazioni</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Lettura della trascrizione</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Più recenti</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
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
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>La GPU non viene usata perché l’app si è chiusa inaspettatamente mentre la usava. Al suo posto viene usata la CPU.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>La GPU (%1) non viene usata perché l’app si è chiusa inaspettatamente mentre la usava. Le altre opzioni funzionano ancora.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Download di %1 MB</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Sono disponibili aggiornamenti: vedi i modelli qui sopra.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>I tuoi modelli sono aggiornati.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Al momento non sono disponibili informazioni sugli aggiornamenti.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Non connettersi mai a internet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Finché questa opzione è attiva, Morvid non effettua alcuna connessione di sua iniziativa: niente controllo degli aggiornamenti, statistiche d’uso, segnalazioni di arresti anomali o notifiche. I modelli vengono scaricati solo quando fai clic per scaricarli, dall’hub pubblico dei modelli.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelli di IA</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modello di trascrizione vocale</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>I modelli più grandi trascrivono con più precisione, ma richiedono più tempo e più memoria.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (precedente)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modello di riepilogo</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modello di segmentazione dei parlanti</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modello vocale dei parlanti</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modello vocale dei parlanti per le chiamate</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Aggiornamento disponibile: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Applica aggiornamento</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo di elaborazione</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Dove vengono eseguiti trascrizione e riepiloghi. Una modifica vale dalla prossima registrazione.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Dove viene eseguita la trascrizione. Riepiloghi e chat usano sempre la CPU su questo dispositivo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Elenco dei modelli</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Cerca sul server versioni più recenti dei modelli IA.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Aggiorna elenco modelli</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Trascrivi automaticamente le nuove registrazioni</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Avvia la trascrizione non appena una registrazione viene salvata o un file viene aggiunto. Disattiva per scegliere prima il modello e il dispositivo di elaborazione di ogni registrazione.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Rilevata dal parlato per impostazione predefinita. Scegli una lingua se le tue registrazioni sono sempre in quella lingua o se il rilevamento ha sbagliato.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabolario personalizzato</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nomi, termini di prodotto e sigle che la trascrizione deve scrivere a modo tuo, separati da virgole o uno per riga. Vale per le nuove trascrizioni e per quelle ripetute.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>ad es. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Scrivi automaticamente un riepilogo</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Scrive un riepilogo dopo ogni trascrizione. Disattiva per avere solo la trascrizione; potrai generare un riepilogo in seguito, ad esempio dopo aver modificato la trascrizione.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Tipo di riepilogo predefinito</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Come vengono scritti i nuovi riepiloghi. Ogni registrazione può essere riassunta di nuovo con un altro tipo dal suo pannello di riepilogo.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Istruzioni personalizzate</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Indica al modello che tipo di note scrivere, ad esempio: &quot;Elenca ogni richiesta dei clienti con chi l’ha fatta.&quot; Il riepilogo è scritto nella lingua della registrazione.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Descrivi le note che desideri...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Assegna automaticamente un nome alle registrazioni</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Sostituisce titoli come &quot;Recording - 2026-10-02 14:30&quot; con un titolo breve basato sul riepilogo. I titoli che hai scritto tu non vengono mai modificati.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Lingua dell’applicazione</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Scegli la lingua di visualizzazione dell’app</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Esporta log e segnalazioni di arresti anomali in una cartella da inviare all’assistenza. Registrazioni, trascrizioni e riepiloghi non sono mai inclusi.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Esporta diagnostica</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Invia automaticamente le segnalazioni di arresti anomali</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Disattivato finché la modalità offline è attiva.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Dopo un arresto inatteso dell’app, invia un breve rapporto all’avvio successivo: cosa stava facendo l’app, il tipo di arresto e lo stack trace. Mai registrazioni, trascrizioni, riepiloghi o chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Invia statistiche d’uso anonime</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Aiuta a capire dove le persone si bloccano: quali schermate e pulsanti usi, la versione dell’app, il sistema e la lingua, e la memoria, il processore e la classe della scheda grafica del tuo computer. Inviate con un ID dispositivo casuale, mai con registrazioni, trascrizioni, riepiloghi o chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identifica automaticamente i singoli parlanti</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Suddivide gli altri partecipanti in Parlante 1, 2, … durante la trascrizione di ogni registrazione. Viene eseguito su questo computer; disattiva per risparmiare tempo di CPU sulle registrazioni lunghe.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Trascrizione e riepilogo pronti</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Quando l’elaborazione di una registrazione termina mentre sei in un’altra app. Fai clic per aprirla.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Novità dell’app</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Notizie importanti su Morvid, come nuove versioni e nuovi modelli IA per questo computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Notizie e offerte</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Notizie occasionali sui prodotti Morvid. Resta disattivato finché non lo attivi.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Percorsi dei file</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Dove vengono salvati i file audio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>La tua libreria verrà spostata in %1 al prossimo avvio di Morvid.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Potrai riavviare quando la registrazione o la trascrizione in corso sarà terminata.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Annulla spostamento</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Dispositivo di ingresso per la registrazione</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Crittografia completa del database</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Crittografa il database delle registrazioni con AES-256. Viene generata una chiave univoca, custodita dal Secret Service del desktop (ad esempio GNOME Keyring o KWallet). Se il portachiavi è bloccato, potrebbe esserti chiesto di sbloccarlo: è normale. Le modifiche hanno effetto dopo il riavvio di Morvid.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Riavvia Morvid per applicare la modifica della crittografia.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Seleziona la cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Sposta libreria</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid sposterà registrazioni, trascrizioni e riepiloghi in %1 al prossimo avvio, poi li eliminerà dalla cartella attuale.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Aggiornamento installato</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Eliminare il modello precedente? Si liberano circa %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>Tour introduttivo</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>I quattro passaggi che mostrano cosa fa Morvid, con la scelta del modello vocale.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Mostra di nuovo</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Nuovo tentativo</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>File mancante</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danneggiato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Nuovo tentativo a breve. Finché non è disponibile, le registrazioni attendono; puoi tornare a un modello installato.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Le registrazioni attendono questo modello; puoi tornare a un modello installato.</translation>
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
        <translation>Estrazione...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>“%1” non è un modello Whisper. Scegli un file di modello whisper.cpp (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>“%1” non è un modello dei parlanti. Scegli un file di modello ONNX (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>“%1” non è un modello linguistico. Scegli un file di modello GGUF (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Prepara l’IA locale</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid ha bisogno di modelli locali per trascrivere e riassumere su questo computer. La configurazione si fa una sola volta e le tue registrazioni restano in locale.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Errore: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>o scegli un file locale</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Avanzamento complessivo</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Alcuni modelli non sono stati scaricati. Le registrazioni attendono e vengono trascritte appena i modelli sono disponibili. Riprova o scegli un file che hai già.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Tutti i download completati: Morvid è pronto!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Avvia configurazione</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Seleziona il file del modello Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Seleziona il file del modello dei parlanti</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Seleziona il file del modello Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modelli Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modelli dei parlanti (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modelli Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Nuovo tentativo</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Nuovo tentativo a breve.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>«%1» è incompleto: il file finisce prima del modello. Copia o scarica di nuovo il file intero.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>File mancante</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danneggiato</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Al momento i modelli non possono essere scaricati. Morvid continua a provare; le registrazioni attendono e vengono trascritte appena i modelli sono disponibili. Puoi anche scegliere file che hai già.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Alcuni file dei modelli mancano o sono danneggiati. Le registrazioni attendono finché i modelli non sono utilizzabili. Scegli di nuovo i file o scarica i modelli con Avvia configurazione.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Verifica di «%1»…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Nuovo tentativo...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Modello sbagliato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>“%1” è un modello delle voci dei parlanti, non un modello di segmentazione. Scegli il file del modello di segmentazione dei parlanti (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>“%1” è un modello di segmentazione, non un modello delle voci dei parlanti. Scegli un file di modello delle voci dei parlanti (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Impossibile configurare il modello facoltativo “%1”. Morvid funziona anche senza, e le registrazioni non lo aspettano.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Più preciso</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Tutto funziona su questo computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Registra o trascina un file</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Una trascrizione con i parlanti e un riepilogo</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Chiedi, cerca, esporta</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui. I modelli di IA si stanno scaricando; puoi registrare nel frattempo.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui. I modelli di IA vengono scaricati quando avvii la configurazione.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Registra il microfono, o una chiamata con “Registra da app”. Puoi trascinare file audio e video nella finestra. Per registrare l’audio del computer non viene chiesto alcun permesso.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid distingue i parlanti e puoi dare loro un nome. Il riepilogo è facoltativo: riunione, intervista, lezione o memo vocale.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Fai domande su tutte le tue registrazioni, cerca nelle trascrizioni ed esporta in Word o PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid è utile già dalla prima registrazione</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (consigliato per questo computer)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installato</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>I modelli di IA sono pronti</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Download dei modelli di IA, %1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Nuovo tentativo a breve; puoi già registrare.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Impossibile scaricare il modello vocale (%1). Gli altri modelli sono ancora in download (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>Impossibile scaricare %1 (%2). Gli altri modelli sono ancora in download (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>Impossibile scaricare %1 (%2). Puoi riprovare nella configurazione che segue questa presentazione.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Registrazioni, trascrizioni e riepiloghi vengono creati e conservati qui. Alcuni modelli di IA non sono ancora stati scaricati; puoi già registrare, e le trascrizioni partono appena i modelli sono disponibili.</translation>
    </message>
</context>
</TS>
