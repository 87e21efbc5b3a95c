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
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>自動検出</translation>
    </message>
</context>
</TS>
