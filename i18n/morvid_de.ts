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
        <translation>%1 ist noch nicht heruntergeladen. Vor Beginn der Transkription werden etwa %2 MB geladen.</translation>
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
</TS>
