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
        <translation>Keine Verbindung zum Audiosystem. Prüfen Sie, ob PulseAudio oder PipeWire läuft.</translation>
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
        <translation>Morvid findet Ihre Bibliothek in %1 nicht.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Wenn sie auf einem externen Laufwerk liegt, schließen Sie das Laufwerk an und klicken Sie auf „Erneut versuchen“. Hat das Laufwerk jetzt einen anderen Namen oder Buchstaben, wählen Sie den Ordner, in dem die Bibliothek jetzt liegt.</translation>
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
        <translation>Ordner Ihrer Bibliothek wählen</translation>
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

Ihre bisherige Bibliothek wird nicht gelöscht. Um sie später wieder zu verwenden, wählen Sie ihren Ordner in den Einstellungen.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Bibliothek wird verschoben</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Ihre Bibliothek wird nach %1 verschoben...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Bibliothek verschoben</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Ihre Bibliothek liegt jetzt in %1, aber %2 Datei(en) konnten nicht aus %3 gelöscht werden. Sie können sie selbst löschen.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>In %1 gibt es bereits eine Morvid-Bibliothek.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Stattdessen diese Bibliothek öffnen? Ihre aktuelle Bibliothek bleibt in %1.</translation>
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
        <translation>%1 liegt im eigenen Ordner der Bibliothek. Ihre Bibliothek bleibt in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>In %1 ist nicht genügend Speicherplatz frei: Die Bibliothek benötigt %2. Ihre Bibliothek bleibt in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>Das Verschieben wurde abgebrochen. Ihre Bibliothek bleibt in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Ihre Bibliothek konnte nicht nach %1 verschoben werden. Sie bleibt in %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Verschlüsselungsschlüssel nicht gefunden</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Der Verschlüsselungsschlüssel der Datenbank konnte nicht aus Ihrem Schlüsselbund gelesen werden.</translation>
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

Möchten Sie einen anderen Speicherort wählen?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Speicherordner wählen</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Klicken Sie auf „Erneut versuchen“, wenn Sie die Schlüsselbund-Abfrage des Systems versehentlich geschlossen haben. „Ohne Verschlüsselung fortfahren“ öffnet Ihre Bibliothek unverschlüsselt und schaltet die Verschlüsselung in den Einstellungen aus.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Klicken Sie auf „Erneut versuchen“, wenn Sie die Schlüsselbund-Abfrage des Systems versehentlich geschlossen haben, oder auf „Beenden“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Ihre Datenbank ist verschlüsselt und kann ohne den Schlüssel nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Möglicherweise wurde der Zugriff auf den Schlüsselbund entzogen oder der Schlüssel gelöscht.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Bibliothek kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>Die Datei in Ihrem Bibliotheksordner gehört zu einer anderen Anwendung.</translation>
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

Möchten Sie einen anderen Speicherort wählen?</translation>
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
        <translation>Die Modelldatei konnte nicht gespeichert werden. Prüfen Sie, ob auf dem Datenträger genügend Speicherplatz frei ist.</translation>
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
        <translation>Morvid %1 ist verfügbar. Sie haben Version %2.</translation>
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
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Die Sprecher konnten nicht in der Bibliothek gespeichert werden.</translation>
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
        <translation>Zusammengefasst</translation>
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
        <translation>Zusammengefasst</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Aufnahme pausiert</translation>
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
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Updates sind verfügbar – siehe die Modelle oben.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Ihre Modelle sind auf dem neuesten Stand.</translation>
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
        <translation>Solange dies aktiviert ist, stellt Morvid von sich aus keine Verbindung her: keine Update-Prüfungen, keine Nutzungsstatistiken, keine Absturzberichte und keine Benachrichtigungen. Modelle werden nur heruntergeladen, wenn Sie dafür klicken, und zwar vom öffentlichen Modell-Hub.</translation>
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
        <translation>Die Transkription startet, sobald eine Aufnahme gespeichert oder eine Datei hinzugefügt wird. Schalten Sie dies aus, um für jede Aufnahme zuerst Modell und Verarbeitungsgerät zu wählen.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Wird standardmäßig aus der Sprache erkannt. Wählen Sie eine Sprache, wenn Ihre Aufnahmen immer in dieser Sprache sind oder die Erkennung falsch lag.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Eigenes Vokabular</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Namen, Produktbegriffe und Abkürzungen, die die Transkription in Ihrer Schreibweise verwenden soll, durch Kommas getrennt oder einer pro Zeile. Gilt für neue Transkriptionen und erneute Transkriptionen.</translation>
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
        <translation>Nach jeder Transkription eine Zusammenfassung schreiben. Schalten Sie dies aus, um nur das Transkript zu erhalten; eine Zusammenfassung können Sie später erstellen, etwa nachdem Sie das Transkript bearbeitet haben.</translation>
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
        <translation>Sagen Sie dem Modell, welche Art von Notizen es schreiben soll, zum Beispiel: &quot;Liste jede Kundenanfrage auf und wer sie gestellt hat.&quot; Die Zusammenfassung wird in der Sprache der Aufnahme geschrieben.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Beschreiben Sie die gewünschten Notizen...</translation>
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
        <translation>Protokolle und Absturzberichte in einen Ordner exportieren, den Sie an den Support senden können. Aufnahmen, Transkripte und Zusammenfassungen sind nie enthalten.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Diagnose exportieren</translation>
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
        <translation>Helfen Sie herauszufinden, wo Menschen nicht weiterkommen: welche Bildschirme und Schaltflächen Sie nutzen, Ihre App-Version, Ihr System und Ihre Sprache sowie Arbeitsspeicher, Prozessor und Grafikkartenklasse Ihres Computers. Gesendet mit einer zufälligen Geräte-ID, nie mit Aufnahmen, Transkripten, Zusammenfassungen oder Chats.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Einzelne Sprecher automatisch erkennen</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Die anderen Teilnehmer beim Transkribieren jeder Aufnahme in Sprecher 1, 2, … aufteilen. Läuft auf diesem Computer; schalten Sie es aus, um bei langen Aufnahmen CPU-Zeit zu sparen.</translation>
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
        <translation>Wenn eine Aufnahme fertig verarbeitet ist, während Sie in einer anderen App sind. Zum Öffnen klicken.</translation>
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
        <translation>Gelegentliche Neuigkeiten zu Morvid-Produkten. Bleibt aus, bis Sie es einschalten.</translation>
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
        <translation>Ihre Bibliothek wird beim nächsten Start von Morvid nach %1 verschoben.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Sie können neu starten, sobald die aktuelle Aufnahme oder Transkription abgeschlossen ist.</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Verschlüsselt Ihre Aufnahmedatenbank mit AES-256. Ein eindeutiger Schlüssel wird erzeugt und sicher im Schlüsselbund Ihres Systems gespeichert. Möglicherweise fragt das System nach Zugriff auf den Schlüsselbund – das ist erwartet. Änderungen werden nach einem Neustart von Morvid wirksam.</translation>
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
        <translation>Starten Sie Morvid neu, um die Änderung der Verschlüsselung anzuwenden.</translation>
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
        <translation>Morvid verschiebt Ihre Aufnahmen, Transkripte und Zusammenfassungen beim nächsten Start nach %1 und löscht sie dann aus dem aktuellen Ordner.</translation>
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
</context>
</TS>
