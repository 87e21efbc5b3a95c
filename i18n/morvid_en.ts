<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>The AI model could not be loaded. Check the AI Models section in Settings.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>This transcript is too long for the AI chat on this computer. Try a more specific question.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>The AI could not answer this time. Please try again.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>The app stopped unexpectedly during &apos;%1&apos;</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Voice memo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Recovered recording</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>No microphone was found.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>No audio output device was found.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>The microphone could not be opened.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>The computer&apos;s audio output could not be recorded.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>The folder for recordings could not be created.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>The recording file could not be created.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>The audio devices could not be started.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI chat</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Library Not Found</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid cannot find your library in %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Choose Folder...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Start a New Library</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Choose the Folder of Your Library</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>No Library Here</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>There is no Morvid library in %1. Start a new, empty library there?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>Moving Library</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>Moving your library to %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Library Moved</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>There is already a Morvid library in %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Open that library instead? Your current library stays in %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Open That Library</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Keep the Current Library</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 is inside the library&apos;s own folder. Your library stays in %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>There is not enough free space in %1: the library needs %2. Your library stays in %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>The move was cancelled. Your library stays in %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Your library could not be moved to %1. It stays in %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Encryption Key Not Found</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>The database encryption key could not be read from your keychain.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continue Without Encryption</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>Decryption Failed</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Could not decrypt the database. Encryption will remain enabled.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Database Initialization Error</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Failed to initialize database.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Select Storage Directory</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Your database is encrypted and cannot be opened without the key.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>Keychain access may have been revoked or the key deleted.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Library Cannot Be Opened</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>The file in your library folder belongs to another application.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>The library file is damaged or is not a Morvid library.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Display icon path</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Display version</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Install location</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Uninstall string</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL info about</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Help link</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Help telephone</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Application path</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>IS DEFAULT DEVICE</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Error connecting to the sound server</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Error get default audio input device</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Error get default audio output device</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Speaker model not found: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Could not convert %1 for speaker identification</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>No audio samples in %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>This recording is too long to identify speakers with the memory available.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Could not initialize the speaker models</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>Speaker diarization failed</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>The audio file of this recording was not found.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Speaker %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Insecure redirect</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Not enough free disk space: %1 MB needed, %2 MB free.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>the address is not a secure https address</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Cannot write temp file: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Could not save the model file. Check that the disk has enough free space.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>Download failed: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>Downloaded file failed integrity check</translation>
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
        <translation>Fastest. Works well on any machine.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>More accurate. Noticeably slower without a GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>Most accurate, and faster than Medium on a GPU.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>AI summarization model (~1.28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Speaker segmentation</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Speaker turn detection model (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Speaker voices</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Speaker voice embedding model (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Speaker voices on calls</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Voice model for the other side of a call (40 MB)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detect automatically</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>Summary is ready</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>Transcript is ready</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Click to open the recording.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 is available. You have version %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Open Release Page</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>No Update Available</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 is the latest version.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>The update information could not be read.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>The speakers could not be saved in the library.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>MMM d, yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>All recordings</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>No folder</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>New folder...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Rename &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Delete &quot;%1&quot;...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transcribed</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Summarized</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transcribe...</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transcribe again...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Move to folder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcribed</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Summarized</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Recording Paused</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Saving recording…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Ready to Record</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>No sound from the microphone.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Check microphone settings</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Record from App</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Microphone Recording</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>resume</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegian</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automatic (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — stopped after a crash</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB download</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Could not reach the server. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Updates are available — see the models above.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Your models are up to date.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>No update information is available right now.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Never connect to the internet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI Models</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Speech-to-Text Model</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Larger models transcribe more accurately but take longer and need more memory.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (legacy)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Summarization Model</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Speaker Segmentation Model</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Speaker Voice Model</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Speaker Voice Model for Calls</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Not installed</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Update available: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Updating…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Apply Update</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Processing device</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Where transcription and summaries run. A change applies from the next recording.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Where transcription runs. Summaries and chat always use the CPU on this device.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Model list</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Check the server for newer versions of the AI models.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Update model list</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transcribe new recordings automatically</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Spoken language</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Custom vocabulary</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>e.g. Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Write a summary automatically</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Default summary type</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Custom instructions</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Describe the notes you want...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Name recordings automatically</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Application Language</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Choose display language for the app</translation>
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
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Export diagnostics</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Send crash reports automatically</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Off while offline mode is on.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Send anonymous usage statistics</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identify individual speakers automatically</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcript and summary ready</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>When a recording finishes processing while you&apos;re in another app. Click to open it.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>App updates</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Important news about Morvid, such as new versions and new AI models for this computer.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>News and offers</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Occasional news about Morvid products. Stays off unless you turn it on.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>File Paths</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Recordings Directory</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Where audio files are saved</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Your library moves to %1 when Morvid starts again.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>You can restart once the current recording or transcription has finished.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Cancel Move</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Audio Settings</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Input device for recording</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Full Database Encryption</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Restart Morvid to apply the encryption change.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Select Recordings Directory</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Move Library</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Update Installed</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Delete the previous model? This frees about %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
</context>
</TS>
