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
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
</context>
</TS>
