<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 중에 앱이 예기치 않게 중지되었습니다</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>강의</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>복구된 녹음</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>사운드 시스템에 연결할 수 없습니다. PulseAudio 또는 PipeWire가 실행 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>마이크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>오디오 출력 장치를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>마이크를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>컴퓨터의 오디오 출력을 녹음할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>녹음 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>녹음 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>오디오 장치를 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI 채팅</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>녹취록</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>자동 감지</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>요약이 준비되었습니다</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>전사가 준비되었습니다</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>클릭하여 녹음을 엽니다.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>Morvid %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>릴리스 페이지 열기</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>업데이트 없음</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>Morvid %1이(가) 최신 버전입니다.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>업데이트 정보를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>화자를 라이브러리에 저장할 수 없습니다.</translation>
    </message>
</context>
</TS>
