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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>File name</translation>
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
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>Your library is now in %1, but %n file could not be deleted from %2. You can delete it yourself.</numerusform>
            <numerusform>Your library is now in %1, but %n files could not be deleted from %2. You can delete them yourself.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>Your database is encrypted and cannot be opened without the key.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>The Secret Service may not be running, or the keyring stayed locked.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid Cannot Start</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid cannot use its data folder %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid Is Already Running</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid is already running, but it does not respond.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Library Already Open</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>Your library in %1 is already open in another Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Library Cannot Be Locked</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid cannot lock your library in %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>The speakers could not be saved in the library.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>The model file is damaged and cannot be loaded. Download it again, or choose another file.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>The chosen file is not there. Connect the drive it is on, or choose another file: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Questions and answers, usually two people</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>A talk or class, mostly one speaker</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Voice memo</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>Your own notes, one speaker</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Several people discussing</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Something else</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Uses your default summary type</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>What is this %n recording?</numerusform>
            <numerusform>What are these %n recordings?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>What is this recording?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Number of speakers</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>No folder</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Select audio files to add</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Audio &amp; video files (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Can&apos;t Import These Files</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Can&apos;t Import This File</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>These files can&apos;t be imported. Supported: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Drop audio or video files to transcribe them</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Import the others</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…and %1 more</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>it has no sound track</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>its sound is in a format Morvid can&apos;t decode (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>the file is no longer there</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>it isn&apos;t an audio or video file Morvid can read, or it is damaged</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Files Copied</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Failed to copy %n file</numerusform>
            <numerusform>Failed to copy %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importing…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>Downloading the speech model (%1%). You can record now; transcripts start automatically.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI models are not installed yet. You can record now, but transcripts will not start until they are.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>The AI model download stopped. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Finish setup</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Trying again shortly; you can record now.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Record Voice Note</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Record Meeting</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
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
        <translation>Turn on notifications?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Also send me tips, news and offers</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Processing Queue</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Search by title or date...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oldest First</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Newest First</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper Transcription</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI Summary</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>Transcribing… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>Preparing the audio…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Recording not found</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>This recording is no longer in your library.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Speakers are identified again. Names you gave them are kept where the voices match.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>The file could not be written. Choose another folder or file name and try again.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>The file could not be written: %1</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Could not rename</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>The new title could not be saved. The recording keeps its previous title.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Add to folder</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Export to TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Include AI chat (%n selected)</numerusform>
            <numerusform>Include AI chat (%n selected)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Include AI chat</translation>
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
        <translation>Plain text (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI chat</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Hide summary &amp; chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Show summary &amp; chat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Rename Speaker</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Speaker name</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Re-run transcription?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Re-run</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Replace your edited transcript?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Re-run and replace</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Save as Word Document</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word documents (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Save as Plain Text</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Save as Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown files (*.md)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>There is no transcript text to summarize. Transcribe the recording first.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>The summary model could not be loaded. Download it again in Settings, then try again.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>Speaker not renamed</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>No summary is written. You can generate one afterwards.</translation>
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
        <source>Transcribe again</source>
        <translation>Transcribe again</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Speech-to-Text Model</translation>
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
        <source>Processing device</source>
        <translation>Processing device</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Spoken language</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Damaged</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 of %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Could not download %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Downloading %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancel download</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Previous transcripts</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Kept when this recording was re-run with a different model, so you can compare them.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (includes your edits)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>A file named “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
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
        <translation>%1 items</translation>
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
        <translation>Add Files</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Add audio or video files</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>By Title</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Cannot Start Recording</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Capture from your microphone</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Check transcript</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Delete Folder</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Delete Recording</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Delete &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Export diagnostics</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Folder Not Renamed</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Folder name, e.g. Job interviews</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Grid view</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identifying speakers</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identifying speakers...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Import Audio</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Import Files</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>In queue...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Keep Morvid open</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>List view</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Local Transcription</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid did not close properly</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>New Recording</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Newest First</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>No Summary</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>No Transcription</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>No, I&apos;ll do it myself</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Not Processed</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Not transcribed yet</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Not transcribed</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Nothing Was Recorded</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oldest First</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Processing in progress</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quit anyway</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Ready to record</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Record Microphone</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Record audio from any app</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Recording Not in the Library</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Recording name</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Rename Folder</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Rename Recording</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>Saving recording...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Search titles, transcripts and summaries...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Start Voice Note</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Start with one private recording</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>Summarizing...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Summary after download</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>Summary failed</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>The folder is empty.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>There is already a folder called &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>This will permanently delete the recording and its audio file. This action cannot be undone.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>Transcribing...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>Transcription failed</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcriptions</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Transcripts are waiting</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>Waiting for models (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>Waiting for models</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Write a summary after each transcription?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Yes, automatically</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>All recordings</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>No folder</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Record from App</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>Its %n recording stays in your library, without a folder.</numerusform>
            <numerusform>Its %n recordings stay in your library, without a folder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Recording Stopped</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Recording Not Finished</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>Saving a recording</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Search transcript...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcribe again</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>Transcribing again failed, so the previous transcript was kept.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>Re-transcribing...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>Identifying speakers...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>Writing summary...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transcribed with %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Timestamps</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transcribed with %1. Click to re-run with another model.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Previous transcripts (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transcribe again...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>New speaker</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Rename “%1”…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>This recording has not been transcribed yet.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>No speech was found in this file. It may contain only music, noise or silence: play it to check.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>Transcription failed. You can try again, for example with another model or on the CPU.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Latest</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transcribing is in progress...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Microphone settings</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Your changes could not be saved. Morvid keeps trying.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>The original transcript could not be restored. Try again.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>All changes are saved automatically</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Reset to original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>No transcript available</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>Saving changes…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>Identifying speakers %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Number of speakers</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identify speakers</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identify again</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Busy with another recording</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>Speaker identification failed: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>The summary was written without speaker names.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Regenerate summary</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segments · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>It could not start on this recording. Try again in a moment.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>This recording</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>This folder</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>All recordings</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Answer from the recordings in &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Long recording: answers use the summary and the passages most relevant to each question.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Clear questions</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Click the questions and answers you need</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Ask about this meeting…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>You can ask once the transcript is ready…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcribe this recording to ask about it</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n message copied</numerusform>
            <numerusform>%n messages copied</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copy question and answer</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Select messages</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>No summary yet. It will be written from your edited transcript.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>No summary yet.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Generate summary</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>Writing the summary</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>Writing a new summary</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Summarize again as</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>Preparing the audio</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>Transcribing the recording</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>Identifying speakers</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>Waiting for other recordings to be processed</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>Waiting for the speech model to download</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>The summary is written when this is done.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>A new summary is written when this is done.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Ask anything about all your recordings</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Ask anything about the recordings in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Ask anything about this meeting</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>Answers come from the transcript and stay on this computer.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Summary &amp; chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Summarize the key decisions</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>What were the action items?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Which questions were left open?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>What did each participant commit to?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Thinking</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>Reading %n recording: %1</numerusform>
            <numerusform>Reading %n recordings: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>Searching your recordings</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>Reading the transcript</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Latest</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</translation>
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
    <message>
        <source>Onboarding tour</source>
        <translation>Onboarding tour</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>The four steps that show what Morvid does, with the choice of speech model.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Show Again</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Retrying</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Damaged</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. Recordings wait for this model; you can go back to an installed model.</translation>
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
        <translation>Extracting...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Prepare local AI</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>or choose local file</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Overall progress</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>All downloads complete - Morvid is fully ready!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Start Setup</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Select Whisper model file</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Select speaker model file</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Select Llama/Qwen model file</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper models (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Speaker models (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen models (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Retrying</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Trying again shortly.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>File missing</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Damaged</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Checking &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Trying again...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Wrong model</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>More accurate</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Everything runs on this computer</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Record, or drop in a file</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>A transcript with speakers, and a summary</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Ask, search, export</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Recordings, transcripts and summaries are made and kept here.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid gets useful in one recording</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (recommended for this computer)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, installed</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI models are ready</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>Downloading AI models, %1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Trying again shortly; you can record now.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 could not be downloaded (%2). The other models are still downloading (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</translation>
    </message>
</context>
</TS>
