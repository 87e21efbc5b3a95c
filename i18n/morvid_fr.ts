<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Impossible de charger le modèle d’IA. Vérifiez la section Modèles d’IA dans les Paramètres.</translation>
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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Chat IA</translation>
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
        <translation>Si elle se trouve sur un disque externe, branchez le disque et cliquez sur « Réessayer ». Si le disque porte maintenant un autre nom ou une autre lettre, choisissez le dossier où se trouve désormais la bibliothèque.</translation>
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
        <translation>Il n&apos;y a pas de bibliothèque Morvid dans %1. Y créer une nouvelle bibliothèque vide ?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Créer une nouvelle bibliothèque vide dans %1 ?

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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Votre bibliothèque se trouve maintenant dans %1, mais %n fichier n&apos;a pas pu être supprimé de %2. Vous pouvez le supprimer vous-même.</numerusform>
            <numerusform>Votre bibliothèque se trouve maintenant dans %1, mais %n fichiers n&apos;ont pas pu être supprimés de %2. Vous pouvez les supprimer vous-même.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Il existe déjà une bibliothèque Morvid dans %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Ouvrir plutôt cette bibliothèque ? Votre bibliothèque actuelle reste dans %1.</translation>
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
        <translation>Il n&apos;y a pas assez d&apos;espace libre dans %1 : la bibliothèque a besoin de %2. Votre bibliothèque reste dans %3.</translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>La clé de chiffrement de la base de données n&apos;a pas pu être lue dans le Secret Service de votre bureau (par exemple GNOME Keyring ou KWallet).</translation>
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

Chemin actuel : %1

Voulez-vous choisir un autre emplacement de stockage ?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Sélectionner le dossier de stockage</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Cliquez sur « Réessayer » si vous avez fermé par erreur la demande de déverrouillage du trousseau. « Continuer sans chiffrement » ouvre votre bibliothèque sans chiffrement et désactive le chiffrement dans les Paramètres.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Cliquez sur « Réessayer » si vous avez fermé par erreur la demande de déverrouillage du trousseau, ou sur « Quitter » pour quitter.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Votre base de données est chiffrée et ne peut pas être ouverte sans la clé.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Le Secret Service n&apos;est peut-être pas lancé, ou le trousseau est resté verrouillé.</translation>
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

Fichier : %1

Voulez-vous choisir un autre emplacement de stockage ?</translation>
    </message>
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid ne peut pas utiliser son dossier de données %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid y conserve un verrou afin de ne jamais s’exécuter deux fois sur votre bibliothèque. Vérifiez que le dossier existe et que vous pouvez y écrire, puis relancez Morvid.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid est déjà ouvert</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid est déjà ouvert, mais ne répond pas.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Patientez un instant et rouvrez Morvid. S’il n’apparaît toujours pas, arrêtez l’autre processus Morvid et relancez Morvid.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Bibliothèque déjà ouverte</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Votre bibliothèque dans %1 est déjà ouverte dans un autre Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Une bibliothèque ne peut être ouverte que dans un seul Morvid à la fois, afin qu’aucune modification ne soit perdue. Quittez l’autre Morvid (il s’exécute peut-être sur un autre ordinateur qui utilise ce dossier, ou comme autre installation de Morvid sur celui-ci), puis relancez Morvid.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Impossible de verrouiller la bibliothèque</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid ne peut pas verrouiller votre bibliothèque dans %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid verrouille sa bibliothèque afin qu’aucun autre Morvid ne puisse l’ouvrir en même temps et qu’aucune modification ne soit perdue. Le lecteur ou le partage réseau de ce dossier ne prend peut-être pas en charge les verrous, ou un dossier ou un lien nommé « .morvid.lock » gêne. Supprimez-le, ou faites activer les verrous sur le partage, puis relancez Morvid.</translation>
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
        <translation>Modèle d’intervenants introuvable : %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Impossible de convertir %1 pour l&apos;identification des intervenants</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Aucun échantillon audio dans %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Cet enregistrement est trop long pour identifier les intervenants avec la mémoire disponible.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Impossible d&apos;initialiser les modèles d’intervenants</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>La séparation des intervenants a échoué</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Le fichier audio de cet enregistrement est introuvable.</translation>
    </message>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Impossible d’enregistrer les intervenants dans la bibliothèque.</translation>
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
        <translation>Espace disque insuffisant : %1 Mo nécessaires, %2 Mo disponibles.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>l&apos;adresse n&apos;est pas une adresse https sécurisée</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Impossible d&apos;écrire le fichier temporaire : %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Impossible d&apos;enregistrer le fichier du modèle. Vérifiez que le disque dispose de suffisamment d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Échec du téléchargement : HTTP %1</translation>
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
        <translation>Le plus rapide. Fonctionne bien sur tout ordinateur.</translation>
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
        <translation>Segmentation des intervenants</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modèle de détection des tours de parole (6 Mo)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Voix des intervenants</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modèle d&apos;empreintes vocales des intervenants (30 Mo)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Voix des intervenants en appel</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Modèle vocal pour l&apos;interlocuteur d&apos;un appel (40 Mo)</translation>
    </message>
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Le fichier du modèle est endommagé et ne peut pas être chargé. Téléchargez-le à nouveau, ou choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Le fichier choisi est introuvable. Branchez le disque sur lequel il se trouve, ou choisissez un autre fichier : %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Le fichier est un modèle de voix des intervenants, pas un modèle de segmentation. Choisissez un autre fichier, ou téléchargez le modèle avec « Lancer la configuration ».</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Le fichier est un modèle de segmentation, pas un modèle de voix des intervenants. Choisissez un autre fichier, ou téléchargez le modèle avec « Lancer la configuration ».</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Le fichier n’est pas un modèle d’intervenants que Morvid peut utiliser. Choisissez un autre fichier, ou téléchargez le modèle avec « Lancer la configuration ».</translation>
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
        <translation>Renommer « %1 »...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Supprimer « %1 »...</translation>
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
        <translation>Enregistrer depuis l’application</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Questions et réponses, généralement deux personnes</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Une conférence ou un cours, surtout un intervenant</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Mémo vocal</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Vos propres notes, un seul intervenant</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Plusieurs personnes qui discutent</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Autre chose</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Utilise votre type de résumé par défaut</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Quel est cet enregistrement (%n) ?</numerusform>
            <numerusform>Que sont ces %n enregistrements ?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Qu’est-ce que cet enregistrement ?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Cela détermine le type de résumé et le nombre d’intervenants que Morvid recherche. Vous pourrez modifier les deux plus tard.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Nombre d’intervenants</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Aucun dossier</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Sélectionner les fichiers audio à ajouter</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Fichiers audio et vidéo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Impossible d’importer ces fichiers</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Impossible d’importer ce fichier</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Ces fichiers ne peuvent pas être importés. Formats pris en charge : %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Déposez des fichiers audio ou vidéo pour les transcrire</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importer les autres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…et %1 de plus</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>il n’a pas de piste audio</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>son audio est dans un format que Morvid ne sait pas décoder (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>le fichier n’existe plus</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>ce n’est pas un fichier audio ou vidéo lisible par Morvid, ou il est endommagé</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Fichiers copiés</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Échec de la copie de %n fichier</numerusform>
            <numerusform>Échec de la copie de %n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Les transcriptions sont prêtes. Fin du téléchargement de l’IA (%1%) ; les résumés seront ajoutés ensuite.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Téléchargement du modèle vocal (%1%). Vous pouvez déjà enregistrer ; les transcriptions démarreront automatiquement.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Les modèles d’IA ne sont pas encore installés. Vous pouvez enregistrer, mais les transcriptions ne démarreront qu’après.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Le téléchargement du modèle d’IA s’est arrêté. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Terminer la configuration</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1 : %2. Nouvel essai dans un instant ; vous pouvez déjà enregistrer.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Le modèle vocal n’a pas pu être téléchargé (%1). Les autres modèles sont encore en téléchargement (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Le modèle facultatif « %1 » n’a pas pu être installé (%2). Morvid fonctionne sans lui.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Enregistrer une note vocale</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Enregistrer une réunion</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Activer les notifications ?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid peut vous prévenir quand une transcription ou un résumé est prêt pendant que vous êtes dans une autre app, et quand un meilleur modèle d’IA est disponible pour cet ordinateur. Vous pouvez changer cela à tout moment dans les Paramètres.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>M’envoyer aussi des astuces, des nouveautés et des offres</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>File de traitement</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Rechercher par titre ou date...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Plus anciens d’abord</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Plus récents d’abord</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transcription Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Résumé IA</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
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
        <source>The file could not be written: %1</source>
        <translation>Impossible d’écrire le fichier : %1</translation>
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
        <translation>Relancer la transcription ?</translation>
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
        <translation>Remplacer votre transcription modifiée ?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Vous avez modifié cette transcription à la main. Relancer avec %1 remplace ce qui est affiché par une nouvelle transcription. Votre version modifiée n’est pas supprimée : elle est conservée, avec le modèle qui l’a produite, dans Transcriptions précédentes, mais ce ne sera plus la version affichée ni exportée.</translation>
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
        <source>Save</source>
        <translation>Enregistrer</translation>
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
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q :</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>R :</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Le modèle de résumé n’a rien écrit d’utilisable pour cet enregistrement. Réessayez ou choisissez un autre modèle de résumé dans les Paramètres.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Il n’y a aucun texte de transcription à résumer. Transcrivez d’abord l’enregistrement.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Le modèle de résumé n’a pas pu être chargé. Téléchargez-le à nouveau dans les Paramètres, puis réessayez.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Le résumé n’a pas pu être rédigé. Réessayez ; si cela échoue encore, choisissez un autre modèle de résumé dans les Paramètres.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Aucun résumé ne peut être rédigé pendant la transcription de cet enregistrement. Réessayez une fois la transcription terminée.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Intervenant non renommé</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Les intervenants de cet enregistrement sont en cours de réidentification, le nom n’a donc pas été enregistré. Vous pourrez donner le nom une fois l’identification terminée.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Le nom n’a pas pu être enregistré car cet intervenant ne figure plus dans la liste. Les intervenants ont peut-être été identifiés à nouveau : choisissez l’intervenant dans la liste mise à jour et saisissez de nouveau le nom.</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Une option GPU a été arrêtée après une fermeture inattendue de l’application pendant son utilisation. Vous pouvez la réessayer dans les Paramètres.</translation>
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
        <translation>CPU</translation>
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
    <message>
        <source>File missing</source>
        <translation>Fichier absent</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Endommagé</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Le fichier choisi pour %1 est introuvable. La transcription commence dès qu’il est de retour ; rien n’est téléchargé à sa place.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Le fichier choisi pour %1 est endommagé. La transcription commence dès que le fichier complet est de retour ; rien n’est téléchargé à sa place.</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Un fichier nommé « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>%1 éléments</translation>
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
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Ajouter des fichiers audio ou vidéo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Par titre</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Impossible de démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Enregistrer depuis votre micro</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Vérifier la transcription</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Supprimer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exporter les diagnostics</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Dossier non renommé</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nom du dossier, p. ex. Entretiens d&apos;embauche</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vue en grille</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identification des intervenants</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identification des intervenants...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importer un audio</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importer des fichiers</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>En file d&apos;attente...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Garder Morvid ouvert</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Transcription locale</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid peut rédiger un résumé dès qu&apos;une transcription est prête. Si vous n&apos;avez besoin que du texte, par exemple pour le modifier ou l&apos;anonymiser d&apos;abord, vous pourrez générer un résumé plus tard en un clic. Vous pouvez modifier ce choix dans les Paramètres.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid ne s&apos;est pas fermé correctement</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid identifie les intervenants d&apos;un enregistrement. Sa transcription est enregistrée. Si vous quittez maintenant, les intervenants seront identifiés à nouveau la prochaine fois que vous ouvrirez Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid identifie les intervenants d&apos;un enregistrement. Sa transcription est enregistrée. Si vous quittez maintenant, l&apos;opération s&apos;arrête et vous pourrez la relancer depuis l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid télécharge encore ses modèles d&apos;IA. Les enregistrements qui les attendent seront transcrits dès la fin du téléchargement. Si vous quittez maintenant, le téléchargement est mis en pause et reprendra la prochaine fois que vous ouvrirez Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid transcrit ou résume encore un enregistrement. Si vous quittez maintenant, l&apos;opération s&apos;arrête et reprendra la prochaine fois que vous ouvrirez Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nouvel enregistrement</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Plus récents d’abord</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Sans résumé</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Sans transcription</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Aucun enregistrement dans ce dossier pour l&apos;instant. Les nouveaux enregistrements et imports y sont placés tant qu&apos;il est sélectionné, et vous pouvez y déplacer un enregistrement depuis son menu « ... ».</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Aucun son n&apos;est parvenu à Morvid, l&apos;enregistrement n&apos;a donc pas été conservé. Vérifiez le micro choisi dans les Paramètres.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Non, je le ferai moi-même</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Non traités</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Pas encore transcrit</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Non transcrit</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Plus anciens d’abord</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Traités</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Prêt à enregistrer</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Enregistrer le micro</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Enregistrez une note vocale ou importez un audio. Morvid le conserve sur votre ordinateur et lance automatiquement la transcription et le résumé.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Enregistrer le son de n&apos;importe quelle app</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Enregistrement absent de la bibliothèque</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nom de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Renommer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Enregistrement en cours de sauvegarde...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Titres, transcriptions, résumés...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Certains enregistrements attendent les modèles d&apos;IA. Ils seront transcrits une fois les modèles installés, la prochaine fois que vous ouvrirez Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Démarrer une note vocale</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Commencez par un enregistrement privé</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Résumé en cours...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Résumé après téléchargement</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Échec du résumé</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Le dossier est vide.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>La dernière session s&apos;est terminée de façon inattendue. Vous pouvez exporter les journaux et rapports de plantage de l&apos;application dans un dossier et l&apos;envoyer au support. Les enregistrements, transcriptions et résumés n&apos;y figurent jamais.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>L&apos;enregistrement a été sauvegardé, mais Morvid n&apos;a pas pu l&apos;ajouter à la bibliothèque. Le fichier audio est conservé ici :</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Un dossier nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>L&apos;enregistrement et son fichier audio seront définitivement supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transcription en cours...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Échec de la transcription</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcriptions</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Des transcriptions sont en attente</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>En attente des modèles (%1 %)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>En attente des modèles</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Rédiger un résumé après chaque transcription ?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Oui, automatiquement</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tous les enregistrements</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Aucun dossier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Enregistrer depuis l’application</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Son %n enregistrement reste dans votre bibliothèque, sans dossier.</numerusform>
            <numerusform>Ses %n enregistrements restent dans votre bibliothèque, sans dossier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Enregistrement non terminé</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid n&apos;a pas pu écrire dans son dossier de stockage, l&apos;enregistrement s&apos;est donc arrêté. Ce qui a été enregistré jusque-là est conservé et sauvegardé. Vérifiez que le disque dispose d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid n&apos;a pas pu terminer la sauvegarde de l&apos;enregistrement dans son dossier de stockage. Le son enregistré est conservé et sera sauvegardé à la prochaine ouverture de Morvid. Vérifiez que le disque dispose d&apos;espace libre.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Sauvegarde d’un enregistrement</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid sauvegarde encore un enregistrement. Si vous quittez maintenant, il n’apparaîtra dans votre bibliothèque qu’à la prochaine ouverture de Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Rechercher dans la transcription...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Cette transcription ne ressemble pas à ce qui est dit dans l&apos;enregistrement, aucun résumé n&apos;a donc été rédigé. La langue a probablement été mal détectée. Relancez la transcription et choisissez la langue parlée.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrire à nouveau</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>La nouvelle transcription a échoué, la transcription précédente a donc été conservée.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid s’est arrêté pendant l’identification des intervenants : elle n’a donc pas été relancée pour cet enregistrement. Réessayez, ou choisissez d’abord d’autres modèles d’intervenants dans les Paramètres.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Le texte s&apos;affiche au fur et à mesure de la reconnaissance. Vous pourrez le modifier une fois la transcription prête.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Retranscription...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identification des intervenants...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Rédaction du résumé...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transcrit avec %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Intervenants</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transcrit avec %1. Cliquez pour relancer avec un autre modèle.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Transcriptions précédentes (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transcrire à nouveau...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Nouvel intervenant</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renommer « %1 »…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Cet enregistrement n&apos;a pas encore été transcrit.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Aucune parole n&apos;a été trouvée dans ce fichier. Il ne contient peut-être que de la musique, du bruit ou du silence : écoutez-le pour vérifier.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>Aucune parole n&apos;a été trouvée dans cet enregistrement. Si quelqu&apos;un a parlé, le micro ne l&apos;a pas capté : vérifiez qu&apos;il n&apos;est pas coupé et que le bon micro est choisi dans les paramètres de son.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid n&apos;a pas pu lire l&apos;audio de ce fichier. Il est peut-être endommagé ou dans un format que Morvid ne sait pas décoder.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>La transcription a échoué. Vous pouvez réessayer, par exemple avec un autre modèle ou sur le processeur.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Dernier</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transcription en cours...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Paramètres du micro</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Le modèle vocal n’a pas pu être chargé : son fichier est endommagé. Configurez de nouveau le modèle (téléchargez-le, ou choisissez un autre fichier), puis transcrivez à nouveau cet enregistrement.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées. Morvid continue d&apos;essayer.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>La transcription d&apos;origine n&apos;a pas pu être restaurée. Réessayez.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Toutes les modifications sont enregistrées automatiquement</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Rétablir l&apos;original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Aucune transcription disponible</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Enregistrement des modifications…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identification des intervenants %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Cet enregistrement a été transcrit sans identification des intervenants. Vous pouvez la lancer maintenant ; elle prend quelques minutes et s&apos;exécute en arrière-plan.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Les intervenants sont identifiés automatiquement pendant la transcription. Cliquez sur un intervenant pour lui donner un nom.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Nombre d’intervenants</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identifier les intervenants</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identifier à nouveau</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Occupé avec un autre enregistrement</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>L&apos;identification des intervenants a échoué : %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Le résumé a été rédigé sans les noms des intervenants.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Régénérer le résumé</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segments · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Elle n’a pas pu démarrer sur cet enregistrement. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>Aucune voix n’a pu être distinguée dans cet enregistrement. Il contient peut-être trop peu de parole ; nommez vous-même les intervenants depuis le menu d’un segment (clic droit).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Cet enregistrement</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Ce dossier</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Tous les enregistrements</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Répondre à partir des enregistrements de « %1 »</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Enregistrement long : les réponses s’appuient sur le résumé et les passages les plus pertinents pour chaque question.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Effacer les questions</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Cliquez sur les questions et réponses dont vous avez besoin</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Posez une question sur cette réunion…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Vous pourrez poser vos questions une fois la transcription prête…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcrivez cet enregistrement pour poser des questions à son sujet</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n message copié</numerusform>
            <numerusform>%n messages copiés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copier la question et la réponse</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Sélectionner des messages</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Pas encore de résumé. Il sera rédigé à partir de votre transcription modifiée.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Pas encore de résumé.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Générer un résumé</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Rédaction du résumé</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Rédaction d’un nouveau résumé</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Résumer à nouveau en tant que</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Aucun modèle de résumé n’est encore installé. Téléchargez-en un dans les Paramètres ; le résumé sera rédigé dès qu’il sera là.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Préparation de l’audio</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Transcription de l’enregistrement</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identification des intervenants</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>En attente du traitement d’autres enregistrements</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>En attente du téléchargement du modèle vocal</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Le résumé sera rédigé une fois cette étape terminée.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Un nouveau résumé sera rédigé une fois cette étape terminée.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Aucun modèle vocal n’est encore installé. Téléchargez-en un dans les Paramètres ; la transcription et le résumé seront rédigés dès qu’il sera là.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Posez n’importe quelle question sur tous vos enregistrements</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Posez n’importe quelle question sur les enregistrements de « %1 »</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Posez n’importe quelle question sur cette réunion</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid trouve les enregistrements qui correspondent à votre question et les cite. Tout reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Les réponses proviennent uniquement des enregistrements de ce dossier, avec les sources citées. Tout reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Les réponses proviennent de la transcription et restent sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Résumé et chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Résumer les décisions clés</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Quelles étaient les actions à mener ?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Quelles questions sont restées ouvertes ?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>À quoi chaque participant s’est-il engagé ?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Réflexion</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Lecture de %n enregistrement : %1</numerusform>
            <numerusform>Lecture de %n enregistrements : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Recherche dans vos enregistrements</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Lecture de la transcription</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Plus récent</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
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
        <translation>CPU</translation>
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
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>Le GPU n’est pas utilisé, car l’app s’est fermée de manière inattendue pendant son utilisation. Le CPU est utilisé à la place.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>Le GPU (%1) n’est pas utilisé, car l’app s’est fermée de manière inattendue pendant son utilisation. Les autres options fonctionnent toujours.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Téléchargement de %1 Mo</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Des mises à jour sont disponibles — voir les modèles ci-dessus.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Vos modèles sont à jour.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Aucune information de mise à jour n’est disponible pour le moment.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Ne jamais se connecter à Internet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Tant que cette option est activée, Morvid n’établit aucune connexion de lui-même : aucune recherche de mises à jour, aucune statistique d’utilisation, aucun rapport de plantage et aucune notification. Les modèles ne sont téléchargés que lorsque vous cliquez pour les télécharger, depuis le hub public de modèles.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modèles d’IA</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modèle de reconnaissance vocale</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Les modèles plus grands transcrivent plus précisément, mais prennent plus de temps et demandent plus de mémoire.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (ancien)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modèle de résumé</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modèle de segmentation des intervenants</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modèle vocal des intervenants</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modèle vocal des intervenants pour les appels</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 Mo)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Mise à jour disponible : %1 (%2 Mo)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Appliquer la mise à jour</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Appareil de traitement</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Où s’exécutent la transcription et les résumés. Un changement s’applique à partir du prochain enregistrement.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Où s’exécute la transcription. Les résumés et le chat utilisent toujours le CPU sur cet appareil.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Liste des modèles</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Chercher sur le serveur des versions plus récentes des modèles d’IA.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Mettre à jour la liste des modèles</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transcrire automatiquement les nouveaux enregistrements</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Lancer la transcription dès qu’un enregistrement est sauvegardé ou qu’un fichier est ajouté. Désactivez pour choisir d’abord le modèle et l’appareil de traitement de chaque enregistrement.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Détectée à partir de la parole par défaut. Choisissez une langue si vos enregistrements sont toujours dans cette langue, ou si la détection s’est trompée.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabulaire personnalisé</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Noms, termes de produits et sigles que la transcription doit écrire à votre façon, séparés par des virgules ou un par ligne. S’applique aux nouvelles transcriptions et aux retranscriptions.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>p. ex. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Écrire un résumé automatiquement</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Écrire un résumé après chaque transcription. Désactivez pour n’obtenir que la transcription ; vous pourrez générer un résumé plus tard, par exemple après avoir modifié la transcription.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Type de résumé par défaut</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Comment les nouveaux résumés sont rédigés. Chaque enregistrement peut être résumé à nouveau avec un autre type depuis son panneau de résumé.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instructions personnalisées</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Dites au modèle quel type de notes rédiger, par exemple : &quot;Liste chaque demande de client avec la personne qui l’a faite.&quot; Le résumé est rédigé dans la langue de l’enregistrement.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Décrivez les notes souhaitées...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Nommer les enregistrements automatiquement</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Remplacer les titres comme &quot;Recording - 2026-10-02 14:30&quot; par un titre court fondé sur le résumé. Les titres que vous avez saisis vous-même ne sont jamais modifiés.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Langue de l’application</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Choisissez la langue d’affichage de l’app</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Exporter les journaux et les rapports de plantage dans un dossier que vous pouvez envoyer au support. Les enregistrements, transcriptions et résumés n’y figurent jamais.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exporter les diagnostics</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Envoyer automatiquement les rapports de plantage</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Désactivé tant que le mode hors ligne est activé.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Après un arrêt inattendu de l’app, envoyer un court rapport au prochain lancement : ce que faisait l’app, le type de plantage et la pile d’appels. Jamais d’enregistrements, de transcriptions, de résumés ni de chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Envoyer des statistiques d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Aidez-nous à comprendre où les gens bloquent : quels écrans et boutons vous utilisez, votre version de l’app, votre système et votre langue, ainsi que la mémoire, le processeur et la classe de carte graphique de votre ordinateur. Envoyé avec un identifiant d’appareil aléatoire, jamais avec des enregistrements, transcriptions, résumés ou chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identifier automatiquement chaque intervenant</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Répartir les autres participants en Intervenant 1, 2, … pendant la transcription de chaque enregistrement. S’exécute sur cet ordinateur ; désactivez pour économiser du temps CPU sur les longs enregistrements.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcription et résumé prêts</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Quand un enregistrement a fini d’être traité pendant que vous êtes dans une autre app. Cliquez pour l’ouvrir.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Nouveautés de l’app</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Informations importantes sur Morvid, comme les nouvelles versions et les nouveaux modèles d’IA pour cet ordinateur.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Actualités et offres</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Actualités occasionnelles sur les produits Morvid. Reste désactivé tant que vous ne l’activez pas.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Chemins des fichiers</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Où les fichiers audio sont enregistrés</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Votre bibliothèque sera déplacée vers %1 au prochain démarrage de Morvid.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Vous pourrez redémarrer une fois l’enregistrement ou la transcription en cours terminé.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Annuler le déplacement</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Périphérique d’entrée pour l’enregistrement</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Chiffrement complet de la base de données</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Chiffre votre base de données d’enregistrements avec AES-256. Une clé unique est générée et conservée par le Secret Service de votre bureau (par exemple GNOME Keyring ou KWallet). Si le trousseau est verrouillé, il peut vous être demandé de le déverrouiller — c’est normal. Les changements prennent effet après le redémarrage de Morvid.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Redémarrez Morvid pour appliquer le changement de chiffrement.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Choisir le dossier des enregistrements</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Déplacer la bibliothèque</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid déplacera vos enregistrements, transcriptions et résumés vers %1 au prochain démarrage, puis les supprimera du dossier actuel.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Mise à jour installée</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Supprimer le modèle précédent ? Cela libère environ %1 Mo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>Visite de présentation</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Les quatre étapes qui montrent ce que fait Morvid, avec le choix du modèle vocal.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Nouvel essai</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fichier absent</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Endommagé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Nouvel essai dans un instant. D’ici là, les enregistrements attendent ; vous pouvez revenir à un modèle installé.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Les enregistrements attendent ce modèle ; vous pouvez revenir à un modèle installé.</translation>
    </message>
</context>
<context>
    <name>SetupScreen</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Extraction...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>« %1 » n’est pas un modèle Whisper. Choisissez un fichier de modèle whisper.cpp (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>« %1 » n’est pas un modèle d’intervenants. Choisissez un fichier de modèle ONNX (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>« %1 » n’est pas un modèle de langage. Choisissez un fichier de modèle GGUF (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Préparer l’IA locale</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid a besoin de modèles locaux pour transcrire et résumer sur cet ordinateur. La configuration ne se fait qu’une fois, et vos enregistrements restent en local.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>ou choisir un fichier local</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Certains modèles n’ont pas pu être téléchargés. Les enregistrements attendent et seront transcrits dès que les modèles seront là. Réessayez, ou choisissez un fichier que vous avez déjà.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Tous les téléchargements sont terminés – Morvid est prêt !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Lancer la configuration</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Sélectionner un fichier de modèle Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Sélectionner un fichier de modèle d’intervenants</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Sélectionner un fichier de modèle Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modèles Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modèles d’intervenants (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modèles Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Nouvel essai</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Nouvel essai dans un instant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>« %1 » est incomplet : le fichier s’arrête avant la fin du modèle. Copiez ou téléchargez à nouveau le fichier complet.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fichier absent</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Endommagé</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Les modèles ne peuvent pas être téléchargés pour le moment. Morvid continue d’essayer ; les enregistrements attendent et seront transcrits dès que les modèles seront là. Vous pouvez aussi choisir des fichiers que vous avez déjà.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Certains fichiers de modèle sont absents ou endommagés. Les enregistrements attendent que les modèles soient utilisables. Choisissez à nouveau les fichiers, ou téléchargez les modèles avec Lancer la configuration.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Vérification de « %1 »…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Nouvel essai...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Mauvais modèle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>« %1 » est un modèle de voix des intervenants, pas un modèle de segmentation. Choisissez le fichier du modèle de segmentation des intervenants (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>« %1 » est un modèle de segmentation, pas un modèle de voix des intervenants. Choisissez un fichier de modèle de voix des intervenants (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Le modèle facultatif « %1 » n’a pas pu être installé. Morvid fonctionne sans lui, et les enregistrements ne l’attendent pas.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Plus précis</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Tout fonctionne sur cet ordinateur</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Enregistrez, ou déposez un fichier</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Une transcription avec les intervenants, et un résumé</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Demandez, cherchez, exportez</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici. Les modèles d’IA sont en cours de téléchargement ; vous pouvez enregistrer en attendant.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici. Les modèles d’IA se téléchargent quand vous lancez la configuration.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Enregistrez votre micro, ou un appel avec « Enregistrer depuis l’application ». Vous pouvez glisser des fichiers audio et vidéo dans la fenêtre. Aucune autorisation n’est demandée pour enregistrer le son de l’ordinateur.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid distingue les intervenants, et vous pouvez les nommer. Le résumé est facultatif : réunion, entretien, cours ou mémo vocal.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Posez des questions sur l’ensemble de vos enregistrements, cherchez dans les transcriptions et exportez en Word ou PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid devient utile dès le premier enregistrement</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (recommandé pour cet ordinateur)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installé</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 Mo</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Les modèles d’IA sont prêts</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Téléchargement des modèles d’IA, %1 %</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1 : %2. Nouvel essai dans un instant ; vous pouvez déjà enregistrer.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Le modèle vocal n’a pas pu être téléchargé (%1). Les autres modèles sont encore en téléchargement (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 n’a pas pu être téléchargé (%2). Les autres modèles sont encore en téléchargement (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 n’a pas pu être téléchargé (%2). Vous pourrez réessayer dans la configuration qui suit cette présentation.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Les enregistrements, transcriptions et résumés sont créés et conservés ici. Certains modèles d’IA n’ont pas encore pu être téléchargés ; vous pouvez déjà enregistrer, et les transcriptions commenceront dès que les modèles seront là.</translation>
    </message>
</context>
</TS>
