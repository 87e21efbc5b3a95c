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
        <translation>置き換える</translation>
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
</TS>
