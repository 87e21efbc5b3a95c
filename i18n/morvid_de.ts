<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Das KI-Modell konnte nicht geladen werden. Sieh in den Einstellungen im Bereich „KI-Modelle“ nach.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Dieses Transkript ist für den KI-Chat auf diesem Computer zu lang. Versuche es mit einer genaueren Frage.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>Die KI konnte diesmal nicht antworten. Bitte versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Die App wurde während &apos;%1&apos; unerwartet beendet</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Vorlesung</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Wiederhergestellte Aufnahme</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Keine Verbindung zum Audiosystem. Prüfe, ob PulseAudio oder PipeWire läuft.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Es wurde kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Es wurde kein Audioausgabegerät gefunden.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Das Mikrofon konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Die Audioausgabe des Computers konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Der Ordner für Aufnahmen konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Die Aufnahmedatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Die Audiogeräte konnten nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>KI-Chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid findet deine Bibliothek in %1 nicht.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Wenn sie auf einem externen Laufwerk liegt, schließe das Laufwerk an und klicke auf „Erneut versuchen“. Hat das Laufwerk jetzt einen anderen Namen oder Buchstaben, wähle den Ordner, in dem die Bibliothek jetzt liegt.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Neue Bibliothek anlegen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Ordner deiner Bibliothek wählen</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Hier ist keine Bibliothek</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>In %1 gibt es keine Morvid-Bibliothek. Dort eine neue, leere Bibliothek anlegen?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Eine neue, leere Bibliothek in %1 anlegen?

Deine bisherige Bibliothek wird nicht gelöscht. Um sie später wieder zu verwenden, wähle ihren Ordner in den Einstellungen.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Bibliothek wird verschoben</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Deine Bibliothek wird nach %1 verschoben...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliothek verschoben</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Deine Bibliothek liegt jetzt in %1, aber %n Datei konnte nicht aus %2 gelöscht werden. Du kannst sie selbst löschen.</numerusform>
            <numerusform>Deine Bibliothek liegt jetzt in %1, aber %n Dateien konnten nicht aus %2 gelöscht werden. Du kannst sie selbst löschen.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>In %1 gibt es bereits eine Morvid-Bibliothek.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Stattdessen diese Bibliothek öffnen? Deine aktuelle Bibliothek bleibt in %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Diese Bibliothek öffnen</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Aktuelle Bibliothek behalten</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 liegt im eigenen Ordner der Bibliothek. Deine Bibliothek bleibt in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>In %1 ist nicht genügend Speicherplatz frei: Die Bibliothek benötigt %2. Deine Bibliothek bleibt in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Das Verschieben wurde abgebrochen. Deine Bibliothek bleibt in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Deine Bibliothek konnte nicht nach %1 verschoben werden. Sie bleibt in %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Verschlüsselungsschlüssel nicht gefunden</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Der Verschlüsselungsschlüssel der Datenbank konnte nicht aus dem Secret Service deines Desktops gelesen werden (etwa GNOME Keyring oder KWallet).</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Ohne Verschlüsselung fortfahren</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Entschlüsselung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Die Datenbank konnte nicht entschlüsselt werden. Die Verschlüsselung bleibt aktiviert.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Fehler beim Initialisieren der Datenbank</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Die Datenbank konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>Der Datenbankordner ist möglicherweise schreibgeschützt oder nicht verfügbar.

Aktueller Pfad: %1

Möchtest du einen anderen Speicherort wählen?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Speicherordner wählen</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klicke auf „Erneut versuchen“, wenn du die Entsperrabfrage des Schlüsselbunds versehentlich geschlossen hast. „Ohne Verschlüsselung fortfahren“ öffnet deine Bibliothek unverschlüsselt und schaltet die Verschlüsselung in den Einstellungen aus.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klicke auf „Erneut versuchen“, wenn du die Entsperrabfrage des Schlüsselbunds versehentlich geschlossen hast, oder auf „Beenden“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Deine Datenbank ist verschlüsselt und kann ohne den Schlüssel nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Möglicherweise läuft kein Secret Service, oder der Schlüsselbund blieb gesperrt.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Bibliothek kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Die Datei in deinem Bibliotheksordner gehört zu einer anderen Anwendung.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>Die Bibliotheksdatei ist beschädigt oder keine Morvid-Bibliothek.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid hat sie nicht verändert.

Datei: %1

Möchtest du einen anderen Speicherort wählen?</translation>
    </message>
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid kann nicht starten</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid kann seinen Datenordner %1 nicht verwenden.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid legt dort eine Sperre an, damit es nie zweimal mit deiner Bibliothek läuft. Stelle sicher, dass der Ordner existiert und du darin schreiben darfst, und starte Morvid dann erneut.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid läuft bereits</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid läuft bereits, reagiert aber nicht.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Warte einen Moment und öffne Morvid erneut. Wenn es weiterhin nicht erscheint, beende den anderen Morvid-Prozess und starte Morvid neu.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Bibliothek bereits geöffnet</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Deine Bibliothek in %1 ist bereits in einem anderen Morvid geöffnet.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Eine Bibliothek kann immer nur in einem Morvid geöffnet sein, damit keine Änderung daran verloren geht. Beende das andere Morvid (es läuft vielleicht auf einem anderen Computer, der diesen Ordner nutzt, oder als weitere Morvid-Installation auf diesem) und starte Morvid dann erneut.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Bibliothek kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid kann deine Bibliothek in %1 nicht sperren.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid sperrt seine Bibliothek, damit kein anderes Morvid sie gleichzeitig öffnen kann und keine Änderung daran verloren geht. Das Laufwerk oder die Netzwerkfreigabe dieses Ordners unterstützt vielleicht keine Sperren, oder ein Ordner oder Link namens &quot;.morvid.lock&quot; steht im Weg. Entferne ihn oder lass Sperren auf der Freigabe aktivieren und starte Morvid dann erneut.</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Pfad des Anzeigesymbols</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Angezeigte Version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Herausgeber</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Installationsort</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Deinstallationsbefehl</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>Info-URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Hilfe-Link</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Hilfe-Telefon</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Programmpfad</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>STANDARDGERÄT</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Fehler beim Verbinden mit dem Soundserver</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Fehler beim Abrufen des Standard-Audioeingabegeräts</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Fehler beim Abrufen des Standard-Audioausgabegeräts</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Sprechermodell nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>%1 konnte nicht für die Sprechererkennung umgewandelt werden</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Keine Audiodaten in %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Diese Aufnahme ist zu lang, um mit dem verfügbaren Arbeitsspeicher die Sprecher zu erkennen.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Die Sprechermodelle konnten nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Die Sprechertrennung ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>Die Audiodatei dieser Aufnahme wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Die Sprecher konnten nicht in der Bibliothek gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Sprecher %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Unsichere Weiterleitung</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Nicht genügend freier Speicherplatz: %1 MB benötigt, %2 MB frei.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>die Adresse ist keine sichere https-Adresse</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Temporäre Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Die Modelldatei konnte nicht gespeichert werden. Prüfe, ob auf dem Datenträger genügend Speicherplatz frei ist.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download fehlgeschlagen: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Die heruntergeladene Datei hat die Integritätsprüfung nicht bestanden</translation>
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
        <translation>Am schnellsten. Läuft gut auf jedem Rechner.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Genauer. Ohne GPU merklich langsamer.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Am genauesten und auf einer GPU schneller als Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>KI-Modell für Zusammenfassungen (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Sprechersegmentierung</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modell zur Erkennung von Sprecherwechseln (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Sprecherstimmen</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modell für Stimmprofile der Sprecher (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Sprecherstimmen in Anrufen</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Stimmmodell für die Gegenseite eines Anrufs (40 MB)</translation>
    </message>
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>Die Modelldatei ist beschädigt und kann nicht geladen werden. Lade sie erneut herunter oder wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>Die gewählte Datei ist nicht da. Schließe das Laufwerk an, auf dem sie liegt, oder wähle eine andere Datei: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>Die Datei ist ein Sprecherstimmen-Modell, kein Segmentierungsmodell. Wähle eine andere Datei oder lade das Modell mit „Einrichtung starten“ herunter.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>Die Datei ist ein Segmentierungsmodell, kein Sprecherstimmen-Modell. Wähle eine andere Datei oder lade das Modell mit „Einrichtung starten“ herunter.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>Die Datei ist kein Sprechermodell, das Morvid verwenden kann. Wähle eine andere Datei oder lade das Modell mit „Einrichtung starten“ herunter.</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Die Zusammenfassung ist fertig</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Das Transkript ist fertig</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Klicken, um die Aufnahme zu öffnen.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 ist verfügbar. Du hast Version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Release-Seite öffnen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Alle Aufnahmen</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Neuer Ordner...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>„%1“ umbenennen...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>„%1“ löschen...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transkribiert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resümiert</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transkribieren…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Erneut transkribieren…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transkribiert</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resümiert</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Aufnahme wird gespeichert…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Bereit zur Aufnahme</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Kein Ton vom Mikrofon.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Mikrofoneinstellungen prüfen</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Von App aufnehmen</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonaufnahme</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Fragen und Antworten, meist zwei Personen</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Vorlesung</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Ein Vortrag oder Unterricht, meist ein Sprecher</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Eigene Notizen, ein Sprecher</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Mehrere Personen im Gespräch</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Etwas anderes</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Nutzt deine Standard-Zusammenfassungsart</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>Was ist diese %n Aufnahme?</numerusform>
            <numerusform>Was sind diese %n Aufnahmen?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>Was ist diese Aufnahme?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Davon hängen die Art der Zusammenfassung und die Zahl der Sprecher ab, nach denen Morvid sucht. Du kannst beides später ändern.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Anzahl der Sprecher</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Kein Ordner</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Audiodateien zum Hinzufügen auswählen</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Audio- und Videodateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Diese Dateien können nicht importiert werden</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Diese Datei kann nicht importiert werden</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Diese Dateien können nicht importiert werden. Unterstützt: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Audio- oder Videodateien hier ablegen, um sie zu transkribieren</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Die anderen importieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…und %1 weitere</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>sie hat keine Tonspur</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>ihr Ton liegt in einem Format vor, das Morvid nicht dekodieren kann (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>die Datei ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>es ist keine Audio- oder Videodatei, die Morvid lesen kann, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Dateien kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>%n Datei konnte nicht kopiert werden</numerusform>
            <numerusform>%n Dateien konnten nicht kopiert werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transkripte sind startklar. Der KI-Download wird abgeschlossen (%1%); Zusammenfassungen folgen, sobald er fertig ist.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Das Sprachmodell wird heruntergeladen (%1%). Du kannst schon aufnehmen; Transkripte starten automatisch.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Die KI-Modelle sind noch nicht installiert. Du kannst schon aufnehmen, aber Transkripte starten erst danach.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>Der Download des KI-Modells wurde angehalten. Prüfe deine Internetverbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Einrichtung abschließen</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Gleich ein neuer Versuch; du kannst schon aufnehmen.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Das Sprachmodell konnte nicht heruntergeladen werden (%1). Die anderen Modelle werden weiter heruntergeladen (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Das optionale Modell „%1“ konnte nicht eingerichtet werden (%2). Morvid funktioniert auch ohne.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Sprachnotiz aufnehmen</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Besprechung aufnehmen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Benachrichtigungen einschalten?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid kann dir Bescheid geben, wenn ein Transkript oder eine Zusammenfassung fertig ist, während du in einer anderen App bist, und wenn ein besseres KI-Modell für diesen Computer bereitsteht. Du kannst das jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Schick mir auch Tipps, Neuigkeiten und Angebote</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Verarbeitungswarteschlange</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Nach Titel oder Datum suchen...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper-Transkription</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>KI-Zusammenfassung</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transkribiere… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Audio wird vorbereitet…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Aufnahme nicht gefunden</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Diese Aufnahme ist nicht mehr in deiner Bibliothek.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 ist noch nicht heruntergeladen. Vor Beginn der Transkription werden etwa %2 MB heruntergeladen.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Die Sprecher werden neu erkannt. Von dir vergebene Namen bleiben erhalten, wo die Stimmen übereinstimmen.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Die Datei konnte nicht geschrieben werden. Wähle einen anderen Ordner oder Dateinamen und versuche es erneut.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Umbenennen nicht möglich</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Der neue Titel konnte nicht gespeichert werden. Die Aufnahme behält ihren bisherigen Titel.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Zu Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportiere…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Als TXT, PDF, MD exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>KI-Chat einbeziehen (%n ausgewählt)</numerusform>
            <numerusform>KI-Chat einbeziehen (%n ausgewählt)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>KI-Chat einbeziehen</translation>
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
        <translation>Nur Text (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>KI-Chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Zusammenfassung &amp; Chat ausblenden</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Zusammenfassung &amp; Chat einblenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Sprecher umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Name des Sprechers</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Transkription erneut ausführen?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Diese Aufnahme wird mit %1 erneut transkribiert, und aus dem Ergebnis wird eine neue Zusammenfassung geschrieben. Das aktuelle Transkript bleibt erhalten und unter „Frühere Transkripte“ lesbar, sodass du die beiden Modelle vergleichen kannst.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Diese Aufnahme wird mit %1 erneut transkribiert. Das aktuelle Transkript bleibt erhalten und unter „Frühere Transkripte“ lesbar, sodass du die beiden Modelle vergleichen kannst.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Dein bearbeitetes Transkript ersetzen?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Du hast dieses Transkript von Hand bearbeitet. Eine erneute Ausführung mit %1 ersetzt den angezeigten Text durch eine neue Transkription. Deine bearbeitete Fassung wird nicht gelöscht. Sie bleibt zusammen mit dem Modell, das sie erzeugt hat, unter „Frühere Transkripte“ erhalten, ist aber nicht mehr die angezeigte oder exportierte Fassung.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Als Word-Dokument speichern</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word-Dokumente (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Als reinen Text speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Als Markdown speichern</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>F:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>Das Zusammenfassungsmodell hat für diese Aufnahme nichts Brauchbares geschrieben. Versuche es erneut oder wähle in den Einstellungen ein anderes Zusammenfassungsmodell.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Es gibt keinen Transkripttext zum Zusammenfassen. Transkribiere die Aufnahme zuerst.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Das Zusammenfassungsmodell konnte nicht geladen werden. Lade es in den Einstellungen erneut herunter und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Die Zusammenfassung konnte nicht geschrieben werden. Versuche es erneut; schlägt es wieder fehl, wähle in den Einstellungen ein anderes Zusammenfassungsmodell.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Solange diese Aufnahme transkribiert wird, kann keine Zusammenfassung geschrieben werden. Versuche es erneut, wenn das Transkript fertig ist.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Sprecher nicht umbenannt</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Die Sprecher dieser Aufnahme werden gerade neu erkannt, daher wurde der Name nicht gespeichert. Du kannst den Namen vergeben, sobald die Erkennung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Der Name konnte nicht gespeichert werden, weil dieser Sprecher nicht mehr in der Liste steht. Die Sprecher wurden vielleicht neu erkannt: Wähle den Sprecher in der aktualisierten Liste und gib den Namen erneut ein.</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Eine GPU-Option wurde gestoppt, nachdem die App bei ihrer Nutzung unerwartet beendet wurde. Du kannst sie in den Einstellungen erneut versuchen.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Es wird keine Zusammenfassung geschrieben. Du kannst sie danach erstellen.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – nach einem Absturz gestoppt</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Erneut transkribieren</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Sprache-zu-Text-Modell</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB Download</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Verarbeitungsgerät</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>Die Datei, die du für %1 gewählt hast, ist nicht da. Die Transkription beginnt, sobald sie wieder da ist; an ihrer Stelle wird nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>Die Datei, die du für %1 gewählt hast, ist beschädigt. Die Transkription beginnt, sobald die ganze Datei wieder da ist; an ihrer Stelle wird nichts heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1 %  ·  %2 von %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>%1 konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Warte, bis %1 heruntergeladen ist. Danach folgt %2, dann beginnt die Transkription.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Die Transkription beginnt automatisch, sobald das Modell bereit ist. Du kannst dieses Fenster ausblenden und die App inzwischen weiter nutzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Frühere Transkripte</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Aufbewahrt, als diese Aufnahme mit einem anderen Modell erneut ausgeführt wurde, damit du sie vergleichen kannst.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (mit deinen Änderungen)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Eine Datei namens „%1“ gibt es schon. Möchtest du sie ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Audio- oder Videodateien hinzufügen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Nach Titel</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Aufnahme kann nicht starten</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Vom Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Transkript prüfen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Ordner nicht umbenannt</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Ordnername, z. B. Vorstellungsgespräche</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Sprecher werden erkannt</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Sprecher werden erkannt...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Audio importieren</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Dateien importieren</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>In der Warteschlange...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Morvid geöffnet lassen</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Lokale Transkription</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid kann eine Zusammenfassung schreiben, sobald ein Transkript fertig ist. Wenn du nur den Text brauchst, etwa um ihn erst zu bearbeiten oder zu anonymisieren, kannst du die Zusammenfassung später mit einem Klick erstellen. Du kannst das in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid wurde nicht ordnungsgemäß beendet</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid erkennt gerade die Sprecher in einer Aufnahme. Das Transkript ist gespeichert. Wenn du jetzt beendest, werden die Sprecher beim nächsten Start von Morvid erneut erkannt.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid erkennt gerade die Sprecher in einer Aufnahme. Das Transkript ist gespeichert. Wenn du jetzt beendest, bricht das ab, und du kannst es in der Aufnahme erneut starten.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid lädt noch seine KI-Modelle herunter. Aufnahmen, die darauf warten, werden transkribiert, sobald der Download fertig ist. Wenn du jetzt beendest, wird der Download angehalten und beim nächsten Start von Morvid fortgesetzt.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid transkribiert oder fasst noch eine Aufnahme zusammen. Wenn du jetzt beendest, bricht das ab und beginnt beim nächsten Start von Morvid von Neuem.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Neue Aufnahme</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Ohne Zusammenfassung</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Ohne Transkript</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Noch keine Aufnahmen in diesem Ordner. Neue Aufnahmen und Importe landen hier, solange er ausgewählt ist, und du kannst eine Aufnahme über ihr Menü „...“ hierher verschieben.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Bei Morvid ist kein Ton angekommen, daher wurde die Aufnahme nicht gespeichert. Prüfe das in den Einstellungen gewählte Mikrofon.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Nein, das mache ich selbst</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Nicht verarbeitet</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Noch nicht transkribiert</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Nicht transkribiert</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Nichts aufgenommen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verarbeitet</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Verarbeitung läuft</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Bereit zur Aufnahme</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Nimm eine Sprachnotiz auf oder importiere Audio. Morvid speichert sie lokal und startet Transkript und Zusammenfassung automatisch.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Ton aus beliebigen Apps aufnehmen</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Aufnahme nicht in der Bibliothek</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Name der Aufnahme</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Aufnahme umbenennen</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Aufnahme wird gespeichert...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Titel, Transkripte, Zusammenfassungen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Einige Aufnahmen warten auf die KI-Modelle. Sie werden transkribiert, sobald die Modelle installiert sind, beim nächsten Start von Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Sprachnotiz starten</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Beginne mit einer privaten Aufnahme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Wird zusammengefasst...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Zusammenfassung nach Download</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Zusammenfassung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Der Ordner ist leer.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Die letzte Sitzung wurde unerwartet beendet. Du kannst die Protokolle und Absturzberichte der App in einen Ordner exportieren und ihn an den Support schicken. Aufnahmen, Transkripte und Zusammenfassungen sind nie enthalten.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>Die Aufnahme wurde gespeichert, aber Morvid konnte sie nicht zur Bibliothek hinzufügen. Die Audiodatei liegt hier:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Es gibt bereits einen Ordner namens „%1“.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>Die Aufnahme und ihre Audiodatei werden endgültig gelöscht. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Wird transkribiert...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transkription fehlgeschlagen</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkriptionen</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transkripte stehen noch aus</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Wartet auf Modelle (%1 %)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Wartet auf Modelle</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Nach jeder Transkription eine Zusammenfassung schreiben?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Ja, automatisch</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle Aufnahmen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Von App aufnehmen</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Die %n Aufnahme darin bleibt ohne Ordner in deiner Bibliothek.</numerusform>
            <numerusform>Die %n Aufnahmen darin bleiben ohne Ordner in deiner Bibliothek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Aufnahme nicht fertig gespeichert</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid konnte nicht in seinen Speicherordner schreiben, deshalb wurde die Aufnahme gestoppt. Was bis dahin aufgenommen wurde, bleibt erhalten und wird gespeichert. Prüfe, ob auf dem Datenträger noch Platz frei ist.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid konnte die Aufnahme nicht fertig in seinem Speicherordner speichern. Der aufgenommene Ton bleibt erhalten und wird gespeichert, wenn du Morvid das nächste Mal öffnest. Prüfe, ob auf dem Datenträger noch Platz frei ist.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Aufnahme wird gespeichert</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid speichert noch eine Aufnahme. Wenn du jetzt beendest, erscheint sie erst beim nächsten Start von Morvid in deiner Bibliothek.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Transkript durchsuchen...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Dieses Transkript passt nicht zur Sprache in der Aufnahme, daher wurde keine Zusammenfassung geschrieben. Die Sprache wurde wahrscheinlich falsch erkannt. Transkribiere erneut und wähle die gesprochene Sprache.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Erneut transkribieren</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Die erneute Transkription ist fehlgeschlagen, daher wurde das bisherige Transkript behalten.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid wurde während der Sprechererkennung unerwartet beendet, daher wurde sie für diese Aufnahme nicht erneut ausgeführt. Versuche es erneut oder wähle zuerst in den Einstellungen andere Sprechermodelle.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>Der Text erscheint, während er erkannt wird. Du kannst ihn bearbeiten, sobald das Transkript fertig ist.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Wird neu transkribiert...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Sprecher werden erkannt...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Zusammenfassung wird geschrieben...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transkribiert mit %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Sprecher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transkribiert mit %1. Klicken, um es mit einem anderen Modell erneut auszuführen.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Frühere Transkripte (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Erneut transkribieren...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Neuer Sprecher</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>„%1“ umbenennen…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Diese Aufnahme wurde noch nicht transkribiert.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>In dieser Datei wurde keine Sprache gefunden. Sie enthält vielleicht nur Musik, Rauschen oder Stille: Spiele sie zur Kontrolle ab.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>In dieser Aufnahme wurde keine Sprache gefunden. Falls jemand gesprochen hat, hat das Mikrofon es nicht aufgenommen: Prüfe, ob es stummgeschaltet ist und ob in den Audioeinstellungen das richtige Mikrofon gewählt ist.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid konnte den Ton in dieser Datei nicht lesen. Sie ist vielleicht beschädigt oder in einem Format, das Morvid nicht dekodieren kann.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Die Transkription ist fehlgeschlagen. Du kannst es erneut versuchen, zum Beispiel mit einem anderen Modell oder auf der CPU.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Neueste</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transkription läuft...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Mikrofoneinstellungen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Das Sprachmodell konnte nicht geladen werden: Seine Datei ist beschädigt. Richte das Modell neu ein (lade es herunter oder wähle eine andere Datei) und transkribiere diese Aufnahme dann noch einmal.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Deine Änderungen konnten nicht gespeichert werden. Morvid versucht es weiter.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Das ursprüngliche Transkript konnte nicht wiederhergestellt werden. Versuche es erneut.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Alle Änderungen werden automatisch gespeichert</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Auf Original zurücksetzen</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Kein Transkript vorhanden</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Änderungen werden gespeichert…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Sprecher werden erkannt: %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Diese Aufnahme wurde ohne Sprechererkennung transkribiert. Du kannst sie jetzt ausführen; das dauert einige Minuten und läuft im Hintergrund.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Sprecher werden beim Transkribieren einer Aufnahme automatisch erkannt. Klicke auf einen Sprecher, um ihm einen Namen zu geben.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Anzahl der Sprecher</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Sprecher erkennen</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Erneut erkennen</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Mit einer anderen Aufnahme beschäftigt</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Sprechererkennung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>Die Zusammenfassung wurde ohne Sprechernamen geschrieben.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Zusammenfassung neu erstellen</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 Abschnitte · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Sie konnte für diese Aufnahme nicht gestartet werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>In dieser Aufnahme ließen sich keine Stimmen unterscheiden. Sie enthält vielleicht zu wenig Sprache; benenne die Sprecher selbst über das Menü eines Abschnitts (Rechtsklick).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Diese Aufnahme</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Dieser Ordner</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Alle Aufnahmen</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Antworten aus den Aufnahmen in „%1“</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Lange Aufnahme: Die Antworten stützen sich auf die Zusammenfassung und die für jede Frage wichtigsten Passagen.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Fragen löschen</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Klicke auf die Fragen und Antworten, die du brauchst</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Frag etwas zu diesem Meeting…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Du kannst fragen, sobald das Transkript fertig ist…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transkribiere diese Aufnahme, um Fragen dazu zu stellen</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n Nachricht kopiert</numerusform>
            <numerusform>%n Nachrichten kopiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Frage und Antwort kopieren</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Nachrichten auswählen</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Noch keine Zusammenfassung. Sie wird aus deinem bearbeiteten Transkript erstellt.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Noch keine Zusammenfassung.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Zusammenfassung erstellen</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Zusammenfassung wird geschrieben</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Neue Zusammenfassung wird geschrieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Erneut zusammenfassen als</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Es ist noch kein Zusammenfassungsmodell installiert. Lade eines in den Einstellungen herunter; die Zusammenfassung wird geschrieben, sobald es da ist.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Audio wird vorbereitet</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Aufnahme wird transkribiert</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Sprecher werden erkannt</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Wartet, bis andere Aufnahmen verarbeitet sind</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Wartet auf den Download des Sprachmodells</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>Die Zusammenfassung wird geschrieben, sobald das erledigt ist.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Eine neue Zusammenfassung wird geschrieben, sobald das erledigt ist.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Es ist noch kein Sprachmodell installiert. Lade eines in den Einstellungen herunter; Transkript und Zusammenfassung werden geschrieben, sobald es da ist.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Frag alles zu all deinen Aufnahmen</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Frag alles zu den Aufnahmen in „%1“</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Frag alles zu diesem Meeting</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid findet die Aufnahmen, die zu deiner Frage passen, und nennt sie als Quellen. Alles bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Die Antworten stammen nur aus den Aufnahmen dieses Ordners, die verwendeten werden genannt. Alles bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Die Antworten stammen aus dem Transkript und bleiben auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Zusammenfassung &amp; Chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Die wichtigsten Entscheidungen zusammenfassen</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Welche Aufgaben wurden vereinbart?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Welche Fragen sind offen geblieben?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Wozu hat sich jede Person verpflichtet?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Denkt nach</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Lese %n Aufnahme: %1</numerusform>
            <numerusform>Lese %n Aufnahmen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Durchsuche deine Aufnahmen</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Lese das Transkript</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Neueste</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatisch (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) – nach einem Absturz angehalten</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>Die GPU wird nicht verwendet, weil die App bei ihrer Nutzung unerwartet beendet wurde. Stattdessen wird die CPU verwendet.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) wird nicht verwendet, weil die App bei ihrer Nutzung unerwartet beendet wurde. Die anderen Optionen funktionieren weiterhin.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB Download</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Der Server ist nicht erreichbar. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Updates sind verfügbar – siehe die Modelle oben.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Deine Modelle sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Derzeit sind keine Update-Informationen verfügbar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nie mit dem Internet verbinden</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Solange dies aktiviert ist, stellt Morvid von sich aus keine Verbindung her: keine Update-Prüfungen, keine Nutzungsstatistiken, keine Absturzberichte und keine Benachrichtigungen. Modelle werden nur heruntergeladen, wenn du dafür klickst, und zwar vom öffentlichen Modell-Hub.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>KI-Modelle</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Sprache-zu-Text-Modell</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Größere Modelle transkribieren genauer, brauchen aber länger und mehr Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (veraltet)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Zusammenfassungsmodell</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modell zur Sprechersegmentierung</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Stimmmodell für Sprecher</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Stimmmodell für Sprecher in Anrufen</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Update verfügbar: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Update anwenden</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Verarbeitungsgerät</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Wo Transkription und Zusammenfassungen laufen. Eine Änderung gilt ab der nächsten Aufnahme.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Wo die Transkription läuft. Zusammenfassungen und Chat nutzen auf diesem Gerät immer die CPU.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Modellliste</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Auf dem Server nach neueren Versionen der KI-Modelle suchen.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Modellliste aktualisieren</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkription</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Neue Aufnahmen automatisch transkribieren</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Die Transkription startet, sobald eine Aufnahme gespeichert oder eine Datei hinzugefügt wird. Schalte dies aus, um für jede Aufnahme zuerst Modell und Verarbeitungsgerät zu wählen.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Wird standardmäßig aus der Sprache erkannt. Wähle eine Sprache, wenn deine Aufnahmen immer in dieser Sprache sind oder die Erkennung falsch lag.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Eigenes Vokabular</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Namen, Produktbegriffe und Abkürzungen, die die Transkription in deiner Schreibweise verwenden soll, durch Kommas getrennt oder einer pro Zeile. Gilt für neue Transkriptionen und erneute Transkriptionen.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>z. B. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Automatisch zusammenfassen</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Nach jeder Transkription eine Zusammenfassung schreiben. Schalte dies aus, um nur das Transkript zu erhalten; eine Zusammenfassung kannst du später erstellen, etwa nachdem du das Transkript bearbeitet hast.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Standard-Zusammenfassungstyp</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Wie neue Zusammenfassungen geschrieben werden. Jede Aufnahme kann im Zusammenfassungsbereich erneut mit einem anderen Typ zusammengefasst werden.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Eigene Anweisungen</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Sag dem Modell, welche Art von Notizen es schreiben soll, zum Beispiel: &quot;Liste jede Kundenanfrage auf und wer sie gestellt hat.&quot; Die Zusammenfassung wird in der Sprache der Aufnahme geschrieben.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Beschreibe die gewünschten Notizen...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Aufnahmen automatisch benennen</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Titel wie &quot;Recording - 2026-10-02 14:30&quot; durch einen kurzen Titel auf Grundlage der Zusammenfassung ersetzen. Selbst eingegebene Titel werden nie geändert.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Anwendungssprache</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Anzeigesprache der App wählen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Protokolle und Absturzberichte in einen Ordner exportieren, den du an den Support senden kannst. Aufnahmen, Transkripte und Zusammenfassungen sind nie enthalten.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnosedaten exportieren</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Absturzberichte automatisch senden</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Aus, solange der Offline-Modus aktiv ist.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Nach einem unerwarteten Beenden der App beim nächsten Start einen kurzen Bericht senden: was die App gerade tat, die Art des Absturzes und den Stacktrace. Nie Aufnahmen, Transkripte, Zusammenfassungen oder Chats.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Anonyme Nutzungsstatistiken senden</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Hilf herauszufinden, wo Menschen nicht weiterkommen: welche Bildschirme und Schaltflächen du nutzt, deine App-Version, dein System und deine Sprache sowie Arbeitsspeicher, Prozessor und Grafikkartenklasse deines Computers. Gesendet mit einer zufälligen Geräte-ID, nie mit Aufnahmen, Transkripten, Zusammenfassungen oder Chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Einzelne Sprecher automatisch erkennen</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Die anderen Teilnehmer beim Transkribieren jeder Aufnahme in Sprecher 1, 2, … aufteilen. Läuft auf diesem Computer; schalte es aus, um bei langen Aufnahmen CPU-Zeit zu sparen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transkript und Zusammenfassung fertig</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Wenn eine Aufnahme fertig verarbeitet ist, während du in einer anderen App bist. Zum Öffnen klicken.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>App-Neuigkeiten</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Wichtige Neuigkeiten zu Morvid, etwa neue Versionen und neue KI-Modelle für diesen Computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Neuigkeiten und Angebote</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Gelegentliche Neuigkeiten zu Morvid-Produkten. Bleibt aus, bis du es einschaltest.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Dateipfade</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Aufnahmeverzeichnis</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Wo Audiodateien gespeichert werden</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Deine Bibliothek wird beim nächsten Start von Morvid nach %1 verschoben.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Du kannst neu starten, sobald die aktuelle Aufnahme oder Transkription abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Verschieben abbrechen</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Eingabegerät für Aufnahmen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Vollständige Datenbankverschlüsselung</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Verschlüsselt deine Aufnahmedatenbank mit AES-256. Ein eindeutiger Schlüssel wird erzeugt und vom Secret Service deines Desktops verwahrt (etwa GNOME Keyring oder KWallet). Ist der Schlüsselbund gesperrt, wirst du möglicherweise gebeten, ihn zu entsperren – das ist erwartet. Änderungen werden nach einem Neustart von Morvid wirksam.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Starte Morvid neu, um die Änderung der Verschlüsselung anzuwenden.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Aufnahmeverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Bibliothek verschieben</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid verschiebt deine Aufnahmen, Transkripte und Zusammenfassungen beim nächsten Start nach %1 und löscht sie dann aus dem aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Update installiert</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Das vorherige Modell löschen? Dadurch werden etwa %1 MB frei.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>Einführungstour</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Die vier Schritte, die zeigen, was Morvid kann, mit der Wahl des Sprachmodells.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Erneut zeigen</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Neuer Versuch</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Gleich ein neuer Versuch. Bis es da ist, warten Aufnahmen; du kannst zu einem installierten Modell zurückwechseln.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Aufnahmen warten auf dieses Modell; du kannst zu einem installierten Modell zurückwechseln.</translation>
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
        <translation>Wird entpackt...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>„%1“ ist kein Whisper-Modell. Wähle eine whisper.cpp-Modelldatei (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>„%1“ ist kein Sprechermodell. Wähle eine ONNX-Modelldatei (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>„%1“ ist kein Sprachmodell. Wähle eine GGUF-Modelldatei (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Lokale KI vorbereiten</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid braucht lokale Modelle, um auf diesem Computer zu transkribieren und zusammenzufassen. Die Einrichtung läuft einmal, und deine Aufnahmen bleiben lokal.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>oder lokale Datei wählen</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Einige Modelle konnten nicht heruntergeladen werden. Aufnahmen warten und werden transkribiert, sobald die Modelle da sind. Versuche es erneut oder wähle eine vorhandene Datei.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Alle Downloads abgeschlossen – Morvid ist startklar!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Einrichtung starten</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisper-Modelldatei auswählen</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Sprechermodell-Datei auswählen</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwen-Modelldatei auswählen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper-Modelle (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Sprechermodelle (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen-Modelle (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Neuer Versuch</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Gleich ein neuer Versuch.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>„%1“ ist unvollständig: Die Datei endet vor dem Modell. Kopiere oder lade die ganze Datei noch einmal.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Die Modelle können gerade nicht heruntergeladen werden. Morvid versucht es weiter; Aufnahmen warten und werden transkribiert, sobald die Modelle da sind. Du kannst auch Dateien wählen, die du schon hast.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Einige Modelldateien fehlen oder sind beschädigt. Aufnahmen warten, bis die Modelle verwendet werden können. Wähle die Dateien erneut oder lade die Modelle mit „Einrichtung starten“ herunter.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>„%1“ wird geprüft…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Neuer Versuch...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Falsches Modell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>„%1“ ist ein Sprecherstimmen-Modell, kein Segmentierungsmodell. Wähle die Modelldatei für die Sprechersegmentierung (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>„%1“ ist ein Segmentierungsmodell, kein Sprecherstimmen-Modell. Wähle eine Modelldatei für Sprecherstimmen (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Das optionale Modell „%1“ konnte nicht eingerichtet werden. Morvid funktioniert auch ohne, und Aufnahmen warten nicht darauf.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Genauer</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Alles läuft auf diesem Computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Aufnehmen oder Datei hineinziehen</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Ein Transkript mit Sprechern und eine Zusammenfassung</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Fragen, suchen, exportieren</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen entstehen und bleiben hier.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen entstehen und bleiben hier. Die KI-Modelle werden gerade heruntergeladen; du kannst währenddessen aufnehmen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen entstehen und bleiben hier. Die KI-Modelle werden heruntergeladen, wenn du die Einrichtung startest.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Nimm dein Mikrofon auf oder ein Gespräch mit „Von App aufnehmen“. Audio- und Videodateien kannst du ins Fenster ziehen. Für die Aufnahme des Computertons wird keine Erlaubnis abgefragt.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid unterscheidet die Sprecher, und du kannst sie benennen. Eine Zusammenfassung ist optional: Besprechung, Interview, Vorlesung oder Sprachnotiz.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Stelle Fragen über alle Aufnahmen hinweg, durchsuche Transkripte und exportiere nach Word oder PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid hilft schon ab der ersten Aufnahme</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (für diesen Computer empfohlen)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installiert</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Die KI-Modelle sind bereit</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>KI-Modelle werden heruntergeladen, %1 %</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Gleich ein neuer Versuch; du kannst schon aufnehmen.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Das Sprachmodell konnte nicht heruntergeladen werden (%1). Die anderen Modelle werden weiter heruntergeladen (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 konnte nicht heruntergeladen werden (%2). Die anderen Modelle werden weiter heruntergeladen (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 konnte nicht heruntergeladen werden (%2). In der Einrichtung nach dieser Einführung kannst du es erneut versuchen.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Aufnahmen, Transkripte und Zusammenfassungen entstehen und bleiben hier. Einige KI-Modelle konnten noch nicht heruntergeladen werden; du kannst schon aufnehmen, und die Transkripte starten, sobald die Modelle da sind.</translation>
    </message>
</context>
</TS>
