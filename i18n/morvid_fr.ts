<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Impossible de charger le modèle d’IA. Vérifiez la section Modèles d’IA dans les Réglages.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Cette transcription est trop longue pour le chat IA sur cet ordinateur. Essayez une question plus précise.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>L’IA n’a pas pu répondre cette fois-ci. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>L&apos;application s&apos;est arrêtée de façon inattendue pendant &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Mémo vocal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Enregistrement récupéré</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Impossible de se connecter au système audio. Vérifiez que PulseAudio ou PipeWire est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Aucun microphone n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Aucun périphérique de sortie audio n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Le microphone n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>La sortie audio de l&apos;ordinateur n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Le dossier des enregistrements n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Le fichier d&apos;enregistrement n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Les périphériques audio n&apos;ont pas pu être démarrés.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Discussion avec l’IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliothèque introuvable</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid ne trouve pas votre bibliothèque dans %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Si elle se trouve sur un disque externe, branchez le disque et cliquez sur « Réessayer ». Si le disque porte maintenant un autre nom ou une autre lettre, choisissez le dossier où se trouve désormais la bibliothèque.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Créer une nouvelle bibliothèque</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Choisissez le dossier de votre bibliothèque</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Aucune bibliothèque ici</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>Il n&apos;y a pas de bibliothèque Morvid dans %1. Y créer une nouvelle bibliothèque vide ?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Créer une nouvelle bibliothèque vide dans %1 ?

Votre bibliothèque actuelle n&apos;est pas supprimée. Pour la réutiliser plus tard, choisissez son dossier dans les Paramètres.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Déplacement de la bibliothèque</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Déplacement de votre bibliothèque vers %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliothèque déplacée</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Votre bibliothèque se trouve maintenant dans %1, mais %2 fichier(s) n&apos;ont pas pu être supprimés de %3. Vous pouvez les supprimer vous-même.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Il existe déjà une bibliothèque Morvid dans %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Ouvrir plutôt cette bibliothèque ? Votre bibliothèque actuelle reste dans %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Ouvrir cette bibliothèque</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Garder la bibliothèque actuelle</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 se trouve dans le dossier même de la bibliothèque. Votre bibliothèque reste dans %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre dans %1 : la bibliothèque a besoin de %2. Votre bibliothèque reste dans %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Le déplacement a été annulé. Votre bibliothèque reste dans %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Votre bibliothèque n&apos;a pas pu être déplacée vers %1. Elle reste dans %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Clé de chiffrement introuvable</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>La clé de chiffrement de la base de données n&apos;a pas pu être lue dans votre trousseau.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continuer sans chiffrement</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Échec du déchiffrement</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Impossible de déchiffrer la base de données. Le chiffrement reste activé.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Erreur d&apos;initialisation de la base de données</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Impossible d&apos;initialiser la base de données.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Le dossier de la base de données est peut-être protégé en écriture ou indisponible.

Chemin actuel : %1

Voulez-vous choisir un autre emplacement de stockage ?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Sélectionner le dossier de stockage</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Cliquez sur « Réessayer » si vous avez fermé par erreur la demande du trousseau système. « Continuer sans chiffrement » ouvre votre bibliothèque sans chiffrement et désactive le chiffrement dans les Paramètres.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Cliquez sur « Réessayer » si vous avez fermé par erreur la demande du trousseau système, ou sur « Quitter » pour quitter.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Votre base de données est chiffrée et ne peut pas être ouverte sans la clé.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>L&apos;accès au trousseau a peut-être été révoqué ou la clé supprimée.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Impossible d&apos;ouvrir la bibliothèque</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Le fichier de votre dossier de bibliothèque appartient à une autre application.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Le fichier de la bibliothèque est endommagé ou n&apos;est pas une bibliothèque Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid ne l&apos;a pas modifié.

Fichier : %1

Voulez-vous choisir un autre emplacement de stockage ?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Chemin de l&apos;icône</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Version affichée</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Emplacement d&apos;installation</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Commande de désinstallation</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL d&apos;informations</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Lien d&apos;aide</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Téléphone d&apos;assistance</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Chemin de l&apos;application</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID du périphérique</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom du périphérique</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>PÉRIPHÉRIQUE PAR DÉFAUT</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Erreur de connexion au serveur de son</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Erreur lors de l&apos;obtention du périphérique d&apos;entrée audio par défaut</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Erreur lors de l&apos;obtention du périphérique de sortie audio par défaut</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Modèle de locuteurs introuvable : %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Impossible de convertir %1 pour l&apos;identification des locuteurs</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Aucun échantillon audio dans %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Cet enregistrement est trop long pour identifier les locuteurs avec la mémoire disponible.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Impossible d&apos;initialiser les modèles de locuteurs</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>La séparation des locuteurs a échoué</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Le fichier audio de cet enregistrement est introuvable.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Intervenant %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Redirection non sécurisée</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Espace disque insuffisant : %1 Mo nécessaires, %2 Mo disponibles.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>l&apos;adresse n&apos;est pas une adresse https sécurisée</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Impossible d&apos;écrire le fichier temporaire : %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Impossible d&apos;enregistrer le fichier du modèle. Vérifiez que le disque dispose de suffisamment d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Échec du téléchargement : HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Le fichier téléchargé n&apos;a pas passé la vérification d&apos;intégrité</translation>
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
        <translation>Le plus rapide. Fonctionne bien sur n&apos;importe quel ordinateur.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Plus précis. Nettement plus lent sans GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Le plus précis, et plus rapide que Medium sur un GPU.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Modèle d&apos;IA pour les résumés (~1,28 Go)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentation des locuteurs</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modèle de détection des changements de locuteur (6 Mo)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Voix des locuteurs</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modèle d&apos;empreintes vocales des locuteurs (30 Mo)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Voix des locuteurs en appel</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Modèle vocal pour l&apos;interlocuteur d&apos;un appel (40 Mo)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Le résumé est prêt</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>La transcription est prête</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Cliquez pour ouvrir l’enregistrement.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 est disponible. Vous avez la version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Ouvrir la page de la version</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 est la version la plus récente.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Les informations de mise à jour n’ont pas pu être lues.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Impossible d’enregistrer les intervenants dans la bibliothèque.</translation>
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
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Tous les enregistrements</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nouveau dossier...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Renommer « %1 »...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Supprimer « %1 »...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transcrit</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transcrire…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transcrire à nouveau…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Déplacer vers un dossier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcrit</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Résumé</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Enregistrement en pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Sauvegarde de l&apos;enregistrement…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Prêt à enregistrer</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Aucun son du microphone.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Vérifier les paramètres du microphone</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Enregistrer depuis l&apos;application</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Enregistrement microphone</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>reprendre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcription… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Préparation de l’audio…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Enregistrement introuvable</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Cet enregistrement ne se trouve plus dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 n’a pas encore été téléchargé. Environ %2 Mo seront téléchargés avant le début de la transcription.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Les intervenants seront de nouveau identifiés. Les noms que vous leur avez donnés sont conservés lorsque les voix correspondent.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Impossible d’écrire le fichier. Choisissez un autre dossier ou un autre nom de fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Impossible de renommer</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Le nouveau titre n’a pas pu être enregistré. L’enregistrement garde son titre précédent.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Ajouter à un dossier</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exporter en TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Inclure le chat IA (%n sélectionné)</numerusform>
            <numerusform>Inclure le chat IA (%n sélectionnés)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Inclure le chat IA</translation>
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
        <translation>Texte brut (.txt)</translation>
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
        <translation>Masquer le résumé et le chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Afficher le résumé et le chat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Renommer l’intervenant</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nom de l’intervenant</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Relancer la transcription ?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Cet enregistrement sera de nouveau transcrit avec %1, et un nouveau résumé sera rédigé à partir du résultat. La transcription actuelle est conservée et reste lisible dans Transcriptions précédentes, pour comparer les deux modèles.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Cet enregistrement sera de nouveau transcrit avec %1. La transcription actuelle est conservée et reste lisible dans Transcriptions précédentes, pour comparer les deux modèles.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Remplacer votre transcription modifiée ?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Vous avez modifié cette transcription à la main. Relancer avec %1 remplace ce qui est affiché par une nouvelle transcription. Votre version modifiée n’est pas supprimée : elle est conservée, avec le modèle qui l’a produite, dans Transcriptions précédentes, mais ce ne sera plus la version affichée ni exportée.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Enregistrer en document Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documents Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Enregistrer en texte brut</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Enregistrer en Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Fichiers Markdown (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Une option GPU a été arrêtée après une fermeture inattendue de l’application pendant son utilisation. Vous pouvez la réessayer dans les Réglages.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Aucun résumé n’est rédigé. Vous pourrez en générer un ensuite.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Processeur (CPU)</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — arrêté après un plantage</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrire à nouveau</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modèle de reconnaissance vocale</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 Mo à télécharger</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Appareil de traitement</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1 %  ·  %2 sur %3 Mo</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Impossible de télécharger %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>En attente de la fin du téléchargement de %1. %2 suivra, puis la transcription commencera.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>La transcription commencera automatiquement dès que le modèle sera prêt. Vous pouvez masquer cette fenêtre et continuer à utiliser l’application en attendant.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Transcriptions précédentes</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Conservées lorsque cet enregistrement a été relancé avec un autre modèle, pour que vous puissiez les comparer.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (avec vos modifications)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
