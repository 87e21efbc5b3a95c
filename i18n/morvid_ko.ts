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
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>자동 감지</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>Qt date pattern: d is the day, M the month number, MMM the short month name, yyyy the year. German: &quot;d. MMM yyyy&quot;.</extracomment>
        <translation>yyyy년 M월 d일</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>모든 녹음</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>새 폴더...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; 이름 변경...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; 삭제...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>전사 완료</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>요약 완료</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>전사...</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>다시 전사...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>폴더로 이동</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>전사 완료</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>요약 완료</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>녹음 일시 정지됨</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>녹음 저장 중…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>녹음 준비 완료</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>마이크에서 소리가 들어오지 않습니다.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>마이크 설정 확인</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>앱에서 녹음</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>마이크 녹음</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
