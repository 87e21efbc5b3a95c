<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
