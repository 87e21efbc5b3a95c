<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI モデルを読み込めませんでした。設定の「AI モデル」を確認してください。</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>この文字起こしは、このコンピューターの AI チャットには長すぎます。もっと具体的な質問をお試しください。</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>今回は AI が回答できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>&apos;%1&apos; の実行中にアプリが予期せず停止しました</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>インタビュー</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>講義</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>復元された録音</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>サウンドシステムに接続できません。PulseAudio または PipeWire が実行中か確認してください。</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>マイクが見つかりません。</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>オーディオ出力デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>マイクを開けませんでした。</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>コンピューターの音声出力を録音できませんでした。</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>録音用のフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>録音ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>オーディオデバイスを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AIチャット</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>ライブラリが見つかりません</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid は %1 にライブラリを見つけられません。</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>外付けドライブにある場合は、ドライブを接続して「再試行」をクリックしてください。ドライブの名前や文字が変わった場合は、ライブラリが現在あるフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>フォルダーを選択...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>新しいライブラリを作成</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>ライブラリのフォルダーを選択</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>ここにライブラリはありません</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>%1 に Morvid のライブラリはありません。ここに新しい空のライブラリを作成しますか?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>%1 に新しい空のライブラリを作成しますか?

既存のライブラリは削除されません。後で再び使うには、設定でそのフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>ライブラリを移動中</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>ライブラリを %1 に移動しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>ライブラリを移動しました</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>ライブラリは %1 に移動しましたが、%3 から %2 個のファイルを削除できませんでした。手動で削除できます。</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>%1 には既に Morvid のライブラリがあります。</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>代わりにそのライブラリを開きますか? 現在のライブラリは %1 に残ります。</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>そのライブラリを開く</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>現在のライブラリを使い続ける</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 はライブラリ自体のフォルダー内にあります。ライブラリは %2 に残ります。</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>%1 の空き容量が不足しています。ライブラリには %2 必要です。ライブラリは %3 に残ります。</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>移動はキャンセルされました。ライブラリは %1 に残ります。</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>ライブラリを %1 に移動できませんでした。ライブラリは %2 に残ります。

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>暗号化キーが見つかりません</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>データベースの暗号化キーをキーチェーンから読み取れませんでした。</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>暗号化せずに続行</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>復号に失敗しました</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>データベースを復号できませんでした。暗号化は有効のままです。</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>データベースの初期化エラー</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>データベースを初期化できませんでした。</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>データベースのフォルダーが書き込み禁止になっているか、利用できない可能性があります。

現在のパス: %1

別の保存場所を選択しますか?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>システムのキーチェーンの確認を誤って閉じた場合は、「再試行」をクリックしてください。「暗号化せずに続行」を選ぶと、ライブラリを暗号化せずに開き、設定で暗号化をオフにします。</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>システムのキーチェーンの確認を誤って閉じた場合は「再試行」を、終了するには「終了」をクリックしてください。</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>データベースは暗号化されているため、キーがないと開けません。</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>キーチェーンへのアクセスが取り消されたか、キーが削除された可能性があります。</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>ライブラリを開けません</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>ライブラリフォルダー内のファイルは別のアプリケーションのものです。</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>ライブラリファイルが破損しているか、Morvid のライブラリではありません。</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid はこのファイルを変更していません。

ファイル: %1

別の保存場所を選びますか?</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>表示アイコンのパス</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>表示バージョン</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>発行元</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>インストール場所</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>アンインストール コマンド</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>情報 URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>ヘルプ リンク</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>サポート電話番号</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>アプリケーションのパス</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>既定のデバイス</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>サウンドサーバーへの接続中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>既定のオーディオ入力デバイスの取得中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>既定のオーディオ出力デバイスの取得中にエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>話者モデルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>話者識別のために %1 を変換できませんでした</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>%1 に音声サンプルがありません</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>この録音は長すぎるため、使用可能なメモリでは話者を識別できません。</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>話者モデルを初期化できませんでした</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>話者の分離に失敗しました</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>この録音の音声ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>話者をライブラリに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>話者 %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>安全でないリダイレクト</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>ディスクの空き容量が不足しています: 必要 %1 MB、空き %2 MB。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>アドレスが安全な https アドレスではありません</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>一時ファイルを書き込めません: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>モデル ファイルを保存できませんでした。ディスクに十分な空き容量があるか確認してください。</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>ダウンロードに失敗しました: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>ダウンロードしたファイルが整合性チェックに合格しませんでした</translation>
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
        <translation>最速。どのマシンでも快適に動作します。</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>より高精度。GPU がないとかなり遅くなります。</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>最も高精度で、GPU では Medium より高速です。</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>要約用 AI モデル (約 1.28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>話者セグメンテーション</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>話者交代検出モデル (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>話者の声</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>話者の声の埋め込みモデル (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>通話中の話者の声</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>通話相手側の音声モデル (40 MB)</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>自動検出</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>要約の準備ができました</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>文字起こしの準備ができました</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>クリックして録音を開きます。</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1 が利用可能です。現在のバージョンは %2 です。</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>リリースページを開く</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>アップデートはありません</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1 は最新バージョンです。</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>アップデート情報を読み取れませんでした。</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>話者をライブラリに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>yyyy年M月d日</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>すべての録音</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>フォルダなし</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>新規フォルダ...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>「%1」の名前を変更...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>「%1」を削除...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>文字起こし済み</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>要約済み</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>文字起こし...</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>もう一度文字起こし...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>フォルダに移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>文字起こし済み</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>要約済み</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>録音を一時停止中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>録音を保存中…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>録音の準備ができました</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>マイクから音が入力されていません。</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>マイクの設定を確認</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>アプリから録音</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>マイク録音</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>展開中...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>「%1」は Whisper モデルではありません。whisper.cpp のモデルファイル (.bin) を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>「%1」は話者モデルではありません。ONNX モデルファイル (.onnx) を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>「%1」は言語モデルではありません。GGUF モデルファイル (.gguf) を選んでください。</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>ローカル AI を準備</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid がこのコンピューターで文字起こしと要約を行うには、ローカルモデルが必要です。セットアップは一度だけで、録音はこのコンピューターから出ません。</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>エラー: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>またはローカルファイルを選択</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>一部のモデルをダウンロードできませんでした。録音は待機し、モデルがそろうと文字起こしされます。もう一度試すか、お持ちのファイルを選んでください。</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>すべてのダウンロードが完了しました。Morvid の準備ができました！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>セットアップを開始</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisper モデルファイルを選択</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>話者モデルファイルを選択</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwen モデルファイルを選択</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper モデル (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>話者モデル (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen モデル (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>高精度</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>すべてこのコンピューターで動きます</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>録音するか、ファイルをドロップ</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>話者付きの文字起こしと要約</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>質問・検索・書き出し</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>録音、文字起こし、要約はここで作られ、ここに保存されます。</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>録音、文字起こし、要約はここで作られ、ここに保存されます。AI モデルをダウンロード中です。その間も録音できます。</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>録音、文字起こし、要約はここで作られ、ここに保存されます。AI モデルはセットアップを開始するとダウンロードされます。</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. The first time, your computer asks for microphone access, and for screen recording when you record a call.</source>
        <translation>マイクを録音するか、「アプリから録音」で通話を録音します。音声や動画のファイルはウィンドウにドラッグできます。初回は、マイクへのアクセスと、通話を録音する場合は画面収録の許可をコンピューターが求めます。</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid は話者を聞き分け、名前を付けることもできます。要約は任意で、会議・インタビュー・講義・ボイスメモから選べます。</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>録音全体に質問し、文字起こしの中を検索し、Word や PDF に書き出せます。</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid は最初の録音から役立ちます</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1（このコンピューターにおすすめ）</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1、インストール済み</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1、%2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI モデルの準備ができました</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>AI モデルをダウンロード中、%1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>始める</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>文字起こし中… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>音声を準備しています…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>録音が見つかりません</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>この録音はライブラリにありません。</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 はまだダウンロードされていません。文字起こしの開始前に約 %2 MB を取得します。</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>話者をもう一度識別します。声が一致する話者には、付けた名前がそのまま残ります。</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>ファイルを書き込めませんでした。別のフォルダーまたはファイル名を選んで、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>新しいタイトルを保存できませんでした。録音は以前のタイトルのままです。</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>フォルダーに追加</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>書き出し中…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>TXT、PDF、MD に書き出し</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>AI チャットを含める（%n 件選択）</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>AI チャットを含める</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF（.pdf）</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word（.docx）</translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation>テキスト（.txt）</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown（.md）</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI チャット</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>要約とチャットを隠す</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>要約とチャットを表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>話者の名前を変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>話者の名前</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>文字起こしをやり直しますか？</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>この録音を %1 でもう一度文字起こしし、その結果から新しい要約を作成します。現在の文字起こしは「以前の文字起こし」に残り、2 つのモデルを比較できます。</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>この録音を %1 でもう一度文字起こしします。現在の文字起こしは「以前の文字起こし」に残り、2 つのモデルを比較できます。</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>編集した文字起こしを置き換えますか？</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>やり直して置き換える</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>この文字起こしは手動で編集されています。%1 でやり直すと、表示中の内容が新しい文字起こしに置き換わります。編集したバージョンは削除されず、作成したモデルと一緒に「以前の文字起こし」に残りますが、表示や書き出しには使われなくなります。</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word 文書として保存</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word 文書 (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>テキストとして保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Markdown として保存</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown ファイル (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>GPU の使用中にアプリが予期せず終了したため、その GPU オプションを停止しました。設定でもう一度試せます。</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>要約は作成されません。後から作成できます。</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動（%1）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU（%1）— クラッシュ後に停止</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU（%1）</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>もう一度文字起こし</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>音声認識モデル</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB のダウンロード</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>処理デバイス</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>話されている言語</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>%1 をダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 をダウンロード中</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>%1 のダウンロード完了を待っています。その後 %2 をダウンロードし、文字起こしを開始します。</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>モデルの準備ができると文字起こしが自動的に始まります。その間、このウィンドウを隠してアプリを使い続けられます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>ダウンロードをキャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>以前の文字起こし</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>この録音を別のモデルでやり直したときに保存されたものです。比較に使えます。</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation>（編集を含む）</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>音声・動画ファイルを追加</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>タイトル順</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>録音を開始できません</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>マイクから録音</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>文字起こしを確認</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>フォルダを削除</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>録音を削除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>診断情報を書き出す</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>フォルダ名を変更できませんでした</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>フォルダ名(例: 採用面接)</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>話者を識別しています</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>話者を識別中...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>音声を読み込む</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>ファイルを読み込む</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>待機中...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Morvid を開いたままにする</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - ローカル文字起こし</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>文字起こしが完了するとすぐに、Morvid が要約を作成できます。先にテキストを編集したり匿名化したりしたいなど、テキストだけが必要な場合は、後からワンクリックで要約を作成できます。この設定は「設定」で変更できます。</translation>
    </message>
    <message>
        <source>Morvid could not write the recording to its storage folder. Check that the folder exists, that you may write to it and that the disk has free space.</source>
        <translation>Morvid は録音を保存フォルダに書き込めませんでした。フォルダが存在すること、書き込み権限があること、ディスクに空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid が正常に終了しませんでした</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid は録音の話者を識別しています。文字起こしは保存済みです。今終了すると、次回 Morvid を開いたときに話者の識別がやり直されます。</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid は録音の話者を識別しています。文字起こしは保存済みです。今終了すると識別は中止されますが、録音からもう一度開始できます。</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid は AI モデルをまだダウンロードしています。モデルを待っている録音は、ダウンロードが終わり次第文字起こしされます。今終了するとダウンロードは一時停止し、次回 Morvid を開いたときに再開します。</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid はまだ録音の文字起こしまたは要約を行っています。今終了すると処理は中止され、次回 Morvid を開いたときに最初からやり直されます。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダ</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>新規録音</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>要約なし</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>文字起こしなし</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>このフォルダにはまだ録音がありません。このフォルダを選択している間は、新しい録音や読み込んだファイルがここに入ります。録音の「...」メニューからここへ移動することもできます。</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Morvid に音声が届かなかったため、録音は保存されませんでした。「設定」で選択しているマイクを確認してください。</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>いいえ、自分で行います</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>未処理</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>まだ文字起こしされていません</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>未文字起こし</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>何も録音されませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>処理済み</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>処理中です</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>それでも終了</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>録音の準備ができました</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>マイクを録音</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>ボイスメモを録音するか、音声を読み込んでください。Morvid はローカルに保存し、文字起こしと要約を自動で開始します。</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>任意のアプリの音声を録音</translation>
    </message>
    <message>
        <source>Recording Not Saved</source>
        <translation>録音は保存されませんでした</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>録音がライブラリにありません</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>録音の名前</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダ名を変更</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>録音名を変更</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>録音を保存中...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>タイトル・文字起こし・要約を検索...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>AI モデルを待っている録音があります。次回 Morvid を開いたとき、モデルのインストール後に文字起こしされます。</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>ボイスメモを開始</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>まずはプライベートな録音をひとつ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>要約中...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>ダウンロード後に要約</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>要約に失敗しました</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>フォルダは空です。</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>前回のセッションは予期せず終了しました。アプリのログとクラッシュ記録をフォルダに書き出して、サポートに送ることができます。録音、文字起こし、要約は含まれません。</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>録音は保存されましたが、Morvid はライブラリに追加できませんでした。音声ファイルはここにあります:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>「%1」という名前のフォルダはすでにあります。</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>録音とその音声ファイルが完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>文字起こし中...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>文字起こしに失敗しました</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>文字起こしが待機中です</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>モデルを待機中 (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>モデルを待機中</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>文字起こしのたびに要約を作成しますか?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>はい、自動で</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>すべての録音</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>フォルダなし</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>アプリから録音</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>このフォルダの %n 件の録音は、フォルダなしでライブラリに残ります。</numerusform>
        </translation>
    </message>
</context>
</TS>
