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
        <source>Library Cannot Be Opened</source>
        <translation>라이브러리를 열 수 없습니다</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>라이브러리 폴더의 파일은 다른 애플리케이션의 파일입니다.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>라이브러리 파일이 손상되었거나 Morvid 라이브러리가 아닙니다.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>Morvid는 이 파일을 변경하지 않았습니다.

파일: %1

다른 저장 위치를 선택하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>자동 감지</translation>
    </message>
</context>
</TS>
