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
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>自動 (%1)</translation>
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
        <translation>GPU (%1) — クラッシュ後に停止</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>使用中にアプリが予期せず終了したため、GPU は使用されていません。代わりに CPU が使用されます。</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>使用中にアプリが予期せず終了したため、GPU (%1) は使用されていません。ほかの選択肢は引き続き使えます。</translation>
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
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>サーバーに接続できませんでした。接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>アップデートがあります — 上のモデルをご覧ください。</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>モデルは最新です。</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>現在、アップデート情報はありません。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>インターネットに接続しない</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>オンの間、Morvid が自分から接続することはありません。アップデートの確認、利用統計、クラッシュレポート、通知はすべて行われません。モデルは、ダウンロードをクリックしたときにだけ公開モデルハブからダウンロードされます。</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI モデル</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>音声認識モデル</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>大きいモデルほど正確に文字起こしできますが、時間がかかり、より多くのメモリが必要です。</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (旧版)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>要約モデル</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>話者分割モデル</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>話者音声モデル</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>通話用の話者音声モデル</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>アップデートあり: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>更新中…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>アップデートを適用</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>処理デバイス</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>文字起こしと要約を実行する場所です。変更は次の録音から適用されます。</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>文字起こしを実行する場所です。このデバイスでは要約とチャットは常に CPU を使います。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>モデル一覧</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>AI モデルの新しいバージョンをサーバーで確認します。</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>モデル一覧を更新</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>新しい録音を自動で文字起こし</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>録音が保存されるかファイルが追加されるとすぐに文字起こしを始めます。オフにすると、録音ごとに先にモデルと処理デバイスを選べます。</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>話されている言語</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>既定では音声から判定します。録音がいつも同じ言語の場合や、判定が間違っていた場合は言語を選んでください。</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>カスタム語彙</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>文字起こしで指定どおりに表記してほしい名前、製品用語、略語です。カンマ区切りか 1 行に 1 つずつ入力します。新しい文字起こしと再文字起こしに適用されます。</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>例: Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>要約を自動で作成</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>文字起こしのたびに要約を作成します。オフにすると文字起こしだけを取得し、あとで要約を作成できます (文字起こしを編集した後など)。</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>既定の要約タイプ</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>新しい要約の書き方です。どの録音も、要約パネルから別のタイプで要約し直せます。</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>カスタム指示</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>どのようなメモを書いてほしいかをモデルに伝えます。例: &quot;顧客からの要望をすべて、誰が出したかとともに挙げて。&quot; 要約は録音の言語で書かれます。</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>欲しいメモの内容を説明してください...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>録音に自動で名前を付ける</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>&quot;Recording - 2026-10-02 14:30&quot; のようなタイトルを、要約に基づく短いタイトルに置き換えます。自分で入力したタイトルは変更されません。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>アプリの表示言語を選択</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>ログとクラッシュ記録を、サポートに送れるフォルダーに書き出します。録音、文字起こし、要約は含まれません。</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>診断情報を書き出す</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>クラッシュレポートを自動で送信</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>オフラインモードがオンの間はオフです。</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>アプリが予期せず停止した後、次回起動時に短いレポートを送信します。内容は、アプリが行っていた処理、クラッシュの種類、スタックトレースです。録音、文字起こし、要約、チャットは送信しません。</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>匿名の利用統計を送信</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>ユーザーがつまずく箇所の把握にご協力ください。送信するのは、使用した画面とボタン、アプリのバージョン、システムと言語、コンピューターのメモリ・プロセッサ・グラフィックカードの種類です。ランダムなデバイス ID とともに送信し、録音、文字起こし、要約、チャットは送信しません。</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>話者を自動で識別</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>各録音の文字起こし中に、ほかの参加者を話者 1、2… に分けます。このコンピューター上で実行されます。長い録音で CPU 時間を節約するにはオフにしてください。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>文字起こしと要約の完了</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>ほかのアプリを使っている間に録音の処理が終わったときに通知します。クリックすると開きます。</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>アプリのお知らせ</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>新しいバージョンや、このコンピューター向けの新しい AI モデルなど、Morvid に関する重要なお知らせです。</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>ニュースとお得な情報</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Morvid 製品に関するときどきのニュースです。オンにしない限りオフのままです。</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>ファイルの場所</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>録音フォルダー</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>音声ファイルの保存先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>ライブラリは Morvid の次回起動時に %1 へ移動します。</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>現在の録音または文字起こしが終わると再起動できます。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>移動をキャンセル</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>録音に使う入力デバイス</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>データベースの完全暗号化</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>録音データベースを AES-256 で暗号化します。固有の鍵が生成され、システムのキーチェーンに安全に保管されます。キーチェーンへのアクセスを求めるシステムのダイアログが表示されることがありますが、これは想定どおりです。変更は Morvid の再起動後に有効になります。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>暗号化の変更を適用するには Morvid を再起動してください。</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>録音フォルダーを選択</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>ライブラリを移動</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid は次回の起動時に録音、文字起こし、要約を %1 へ移動し、その後現在のフォルダーから削除します。</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>アップデートをインストールしました</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>以前のモデルを削除しますか? 約 %1 MB が解放されます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
</context>
</TS>
