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
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. The first time, your computer asks for microphone access, and for screen recording when you record a call.</source>
        <translation>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. The first time, your computer asks for microphone access, and for screen recording when you record a call.</translation>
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
        <source>Morvid could not write the recording to its storage folder. Check that the folder exists, that you may write to it and that the disk has free space.</source>
        <translation>Morvid could not write the recording to its storage folder. Check that the folder exists, that you may write to it and that the disk has free space.</translation>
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
        <source>Recording Not Saved</source>
        <translation>Recording Not Saved</translation>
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
</context>
</TS>
