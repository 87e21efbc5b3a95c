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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>AI チャット</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>ライブラリは %1 に移動しましたが、%2 から %n 個のファイルを削除できませんでした。手動で削除できます。</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>データベースの暗号化キーをデスクトップの Secret Service（GNOME Keyring や KWallet など）から読み取れませんでした。</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>キーリングのロック解除の確認を誤って閉じた場合は、「再試行」をクリックしてください。「暗号化せずに続行」を選ぶと、ライブラリを暗号化せずに開き、設定で暗号化をオフにします。</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>キーリングのロック解除の確認を誤って閉じた場合は「再試行」を、終了するには「終了」をクリックしてください。</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>データベースは暗号化されているため、キーがないと開けません。</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Secret Service が動作していないか、キーリングがロックされたままの可能性があります。</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid を起動できません</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid はデータフォルダー %1 を使用できません。</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid はライブラリで二重に起動しないよう、そこにロックを置いています。フォルダーが存在し、書き込みできることを確認してから、Morvid をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid はすでに実行中です</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid はすでに実行中ですが、応答がありません。</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>しばらく待ってから Morvid をもう一度開いてください。それでも表示されない場合は、もう一方の Morvid プロセスを終了してから Morvid を起動し直してください。</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>ライブラリはすでに開かれています</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>%1 のライブラリは、別の Morvid ですでに開かれています。</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>変更が失われないよう、ライブラリは一度に 1 つの Morvid でしか開けません。もう一方の Morvid（このフォルダーを使っている別のコンピューター上、またはこのコンピューターにある別の Morvid のインストール）を終了してから、Morvid を起動し直してください。</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>ライブラリをロックできません</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>%1 のライブラリを Morvid でロックできません。</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid は、ほかの Morvid が同時に開いて変更が失われることのないよう、ライブラリをロックします。このフォルダーのドライブまたはネットワーク共有がロックに対応していないか、「.morvid.lock」という名前のフォルダーまたはリンクが妨げになっている可能性があります。それを削除するか、共有でロックを有効にしてもらってから、Morvid を起動し直してください。</translation>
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
        <translation>話者分割</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>モデルファイルが破損しているため読み込めません。もう一度ダウンロードするか、別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>選択したファイルが見つかりません。ファイルのあるドライブを接続するか、別のファイルを選んでください：%1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>このファイルは話者の声のモデルで、セグメンテーションモデルではありません。別のファイルを選ぶか、「セットアップを開始」でモデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>このファイルはセグメンテーションモデルで、話者の声のモデルではありません。別のファイルを選ぶか、「セットアップを開始」でモデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>このファイルは Morvid で使える話者モデルではありません。別のファイルを選ぶか、「セットアップを開始」でモデルをダウンロードしてください。</translation>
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
        <translation>フォルダーなし</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>新規フォルダー...</translation>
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
        <translation>フォルダーに移動</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>インタビュー</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>質疑応答。通常は2人</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>講義</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>講演や授業。主に話者は1人</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>自分用のメモ。話者は1人</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>複数人での話し合い</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>既定の要約タイプを使います</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>この%n件の録音は何ですか？</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>この録音は何ですか？</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>要約の種類と、Morvid が探す話者の人数が決まります。どちらも後で変更できます。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>話者の人数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>フォルダーなし</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>追加する音声ファイルを選択</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>音声・動画ファイル (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>これらのファイルはインポートできません</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>このファイルはインポートできません</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>これらのファイルはインポートできません。対応形式: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>音声・動画ファイルをドロップして文字起こし</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>残りをインポート</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…ほか%1件</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>音声トラックがありません</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>Morvid がデコードできない音声形式です (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>ファイルがもうありません</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>Morvid が読める音声・動画ファイルではないか、破損しています</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>ファイルのコピー</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>%n 件のファイルをコピーできませんでした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>インポート中…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>文字起こしは使えます。AI のダウンロードを完了中です (%1%)。終わると要約が追加されます。</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>音声モデルをダウンロード中です (%1%)。録音はすぐにできます。文字起こしは自動で始まります。</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI モデルはまだインストールされていません。録音はできますが、文字起こしはインストール後に始まります。</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>AI モデルのダウンロードが止まりました。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>セットアップを完了</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2。まもなく再試行します。録音は今すぐできます。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>音声モデルをダウンロードできませんでした (%1)。ほかのモデルはダウンロードを続けています (%2%)。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>任意のモデル「%1」を設定できませんでした (%2)。Morvid はこれがなくても動作します。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>ボイスメモを録音</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>会議を録音</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>通知をオンにしますか？</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>別のアプリを使っている間に文字起こしや要約ができたときや、このコンピューターに合うより良い AI モデルが用意できたときに、Morvid がお知らせします。設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>ヒントやお知らせ、特典も受け取る</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>処理キュー</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>タイトルまたは日付で検索...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper 文字起こし</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI 要約</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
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
        <source>The file could not be written: %1</source>
        <translation>ファイルを書き込めませんでした：%1</translation>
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
        <source>Save</source>
        <translation>保存</translation>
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
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>質問:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>回答:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>要約モデルはこの録音から使える内容を書き出せませんでした。もう一度試すか、設定で別の要約モデルを選んでください。</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>要約する文字起こしのテキストがありません。先に録音を文字起こししてください。</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>要約モデルを読み込めませんでした。設定でもう一度ダウンロードしてから、やり直してください。</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>要約を作成できませんでした。もう一度試してください。再び失敗する場合は、設定で別の要約モデルを選んでください。</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>この録音の文字起こし中は要約を作成できません。文字起こしが終わってからもう一度試してください。</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>話者の名前を変更できませんでした</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>この録音の話者を再識別しているため、名前は保存されませんでした。識別が終わってから名前を付けてください。</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>この話者は一覧にもう存在しないため、名前を保存できませんでした。話者が再識別された可能性があります。更新された一覧で話者を選び、もう一度名前を入力してください。</translation>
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
    <message>
        <source>File missing</source>
        <translation>ファイルなし</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>%1 に選んだファイルが見つかりません。ファイルが戻りしだい文字起こしを始めます。代わりに何かをダウンロードすることはありません。</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>%1 に選んだファイルが破損しています。ファイル全体が戻りしだい文字起こしを始めます。代わりに何かをダウンロードすることはありません。</translation>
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
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>「%1」という名前のファイルはすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>フォルダーを削除</translation>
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
        <translation>フォルダー名を変更できませんでした</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>フォルダー名(例: 採用面接)</translation>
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
        <translation>新規フォルダー</translation>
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
        <translation>このフォルダーにはまだ録音がありません。このフォルダーを選択している間は、新しい録音や読み込んだファイルがここに入ります。録音の「...」メニューからここへ移動することもできます。</translation>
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
        <source>Recording Not in the Library</source>
        <translation>録音がライブラリにありません</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>録音の名前</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名を変更</translation>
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
        <translation>フォルダーは空です。</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>前回のセッションは予期せず終了しました。アプリのログとクラッシュ記録をフォルダーに書き出して、サポートに送ることができます。録音、文字起こし、要約は含まれません。</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>録音は保存されましたが、Morvid はライブラリに追加できませんでした。音声ファイルはここにあります:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>「%1」という名前のフォルダーはすでにあります。</translation>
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
        <translation>フォルダーなし</translation>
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
            <numerusform>このフォルダーの %n 件の録音は、フォルダーなしでライブラリに残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>録音を停止しました</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>録音を保存し終えていません</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid は保存フォルダーに書き込めなかったため、録音を停止しました。それまでに録音した音声は失われず、保存されます。ディスクに空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid は録音を保存フォルダーに保存し終えられませんでした。録音した音声は失われず、次に Morvid を開いたときに保存されます。ディスクに空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>録音を保存しています</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid はまだ録音を保存しています。今終了すると、その録音がライブラリに表示されるのは次回 Morvid を開いたときになります。</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>文字起こしを検索...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>この文字起こしは録音の音声と一致していないようなので、要約は作成されませんでした。言語の検出が誤っていた可能性があります。話されている言語を選んで、もう一度文字起こししてください。</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>もう一度文字起こし</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>再文字起こしに失敗したため、以前の文字起こしをそのまま残しました。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>話者識別の途中で Morvid が停止したため、この録音では自動で再実行していません。もう一度試すか、先に設定で別の話者モデルを選んでください。</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>認識された順にテキストが表示されます。文字起こしが完了すると編集できます。</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>再文字起こし中...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>話者を識別中...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>要約を作成中...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>%1 で文字起こし</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>話者</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>%1 で文字起こししました。クリックすると別のモデルでやり直せます。</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>以前の文字起こし (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>もう一度文字起こし...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>新しい話者</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>「%1」の名前を変更…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>この録音はまだ文字起こしされていません。</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>このファイルには音声が見つかりませんでした。音楽、ノイズ、無音だけかもしれません。再生して確認してください。</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>この録音には音声が見つかりませんでした。誰かが話していた場合、マイクが拾えていません。マイクがミュートになっていないか、サウンド設定で正しいマイクが選ばれているか確認してください。</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid はこのファイルの音声を読み込めませんでした。ファイルが壊れているか、Morvid がデコードできない形式の可能性があります。</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>文字起こしに失敗しました。別のモデルや CPU などで再試行できます。</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 最新</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>文字起こし中です...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>マイクの設定</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>音声モデルを読み込めませんでした。ファイルが破損しています。モデルをもう一度セットアップし（ダウンロードするか、別のファイルを選択）、この録音をもう一度文字起こししてください。</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>変更を保存できませんでした。Morvid は保存を再試行し続けます。</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>元の文字起こしに戻せませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>変更はすべて自動的に保存されます</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>文字起こしはありません</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>変更を保存しています…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>話者を識別中 %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>この録音は話者識別なしで文字起こしされました。今すぐ実行できます。数分かかり、バックグラウンドで動作します。</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>話者は録音の文字起こし中に自動的に識別されます。話者をクリックすると名前を付けられます。</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>話者の人数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>話者を識別</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>もう一度識別</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>別の録音を処理中</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>話者識別に失敗しました: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>要約は話者名なしで作成されました。</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>要約を再作成</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 セグメント · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>この録音では開始できませんでした。少ししてからもう一度試してください。</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>この録音では声を聞き分けられませんでした。話し声が少なすぎる可能性があります。話者の名前はセグメントのメニュー（右クリック）から自分で付けてください。</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>この録音</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>このフォルダー</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>すべての録音</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>「%1」の録音から回答</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>長い録音です。回答には要約と、各質問に最も関連する箇所が使われます。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>質問を消去</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>必要な質問と回答をクリックしてください</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n 件選択</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>この会議について質問…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>文字起こしが完了したら質問できます…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>質問するには、この録音を文字起こししてください</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n 件のメッセージをコピーしました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>質問と回答をコピー</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>メッセージを選択</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>要約</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>要約はまだありません。編集した文字起こしから作成されます。</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>要約はまだありません。</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>要約を作成</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>要約を作成中</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>新しい要約を作成中</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>別の形式で再要約</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>要約モデルがまだインストールされていません。設定でダウンロードしてください。モデルが揃いしだい要約が作成されます。</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>音声を準備しています</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>録音を文字起こし中</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>話者を識別中</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>他の録音の処理を待っています</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>音声モデルのダウンロードを待っています</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>これが終わると要約が作成されます。</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>これが終わると新しい要約が作成されます。</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>音声モデルがまだインストールされていません。設定でダウンロードしてください。モデルが揃いしだい文字起こしと要約が作成されます。</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>すべての録音について何でも質問できます</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>「%1」の録音について何でも質問できます</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>この会議について何でも質問できます</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid は質問に合う録音を探して出典として示します。すべてこのコンピューター内で処理されます。</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>回答はこのフォルダーの録音だけから作られ、使われた録音が示されます。すべてこのコンピューター内で処理されます。</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>回答は文字起こしから作られ、このコンピューターの外には出ません。</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>要約とチャット</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>主な決定事項をまとめて</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>アクションアイテムは何でしたか？</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>未解決の質問はどれですか？</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>各参加者は何を約束しましたか？</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>考え中</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>%n 件の録音を読み込み中: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>録音を検索中</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>文字起こしを読み込み中</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 最新</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>録音データベースを AES-256 で暗号化します。固有の鍵が生成され、デスクトップの Secret Service（GNOME Keyring や KWallet など）に保管されます。キーリングがロックされている場合は、ロック解除を求められることがありますが、これは想定どおりです。変更は Morvid の再起動後に有効になります。</translation>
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
    <message>
        <source>Onboarding tour</source>
        <translation>紹介ツアー</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Morvid でできることを紹介する 4 つのステップと、音声モデルの選択です。</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>もう一度表示</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>再試行中</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>ファイルなし</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1。まもなく再試行します。そろうまで録音は待機します。インストール済みのモデルに戻すこともできます。</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1。録音はこのモデルを待機しています。インストール済みのモデルに戻すこともできます。</translation>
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
    <message>
        <source>Retrying</source>
        <translation>再試行中</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1。まもなく再試行します。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>「%1」は不完全です。モデルの途中でファイルが終わっています。ファイル全体をもう一度コピーするかダウンロードしてください。</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>ファイルなし</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>現在モデルをダウンロードできません。Morvid は再試行を続けます。録音は待機し、モデルがそろうと文字起こしされます。お持ちのファイルを選ぶこともできます。</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>一部のモデルファイルが見つからないか破損しています。録音はモデルを使えるようになるまで待機します。ファイルを選び直すか、「セットアップを開始」でモデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>「%1」を確認しています…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>再試行中...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>モデルが違います</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>「%1」は話者の声のモデルで、セグメンテーションモデルではありません。話者分割のモデルファイル (.onnx) を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>「%1」はセグメンテーションモデルで、話者の声のモデルではありません。話者の声のモデルファイル (.onnx) を選んでください。</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>任意のモデル「%1」を設定できませんでした。Morvid はこれがなくても動作し、録音はこのモデルを待ちません。</translation>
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
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>マイクを録音するか、「アプリから録音」で通話を録音します。音声や動画のファイルはウィンドウにドラッグできます。コンピューターの音声の録音に許可は求められません。</translation>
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
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2。まもなく再試行します。録音は今すぐできます。</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>音声モデルをダウンロードできませんでした (%1)。ほかのモデルはダウンロードを続けています (%2%)。</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1 をダウンロードできませんでした (%2)。ほかのモデルはダウンロードを続けています (%3%)。</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1 をダウンロードできませんでした (%2)。このツアーの後に表示されるセットアップで再試行できます。</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>録音、文字起こし、要約はここで作られ、ここに保存されます。一部の AI モデルをまだダウンロードできていません。今すぐ録音でき、モデルがそろうと文字起こしが始まります。</translation>
    </message>
</context>
</TS>
