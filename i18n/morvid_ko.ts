<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>AI 모델을 불러올 수 없습니다. 설정의 AI 모델 섹션을 확인하세요.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>이 전사본은 이 컴퓨터의 AI 채팅에 사용하기에 너무 깁니다. 더 구체적인 질문을 해 보세요.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>이번에는 AI가 답변하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
</context>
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
    <message>
        <source>Library Not Found</source>
        <translation>라이브러리를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>Morvid가 %1에서 라이브러리를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>외장 드라이브에 있다면 드라이브를 연결한 후 &apos;다시 시도&apos;를 클릭하세요. 드라이브의 이름이나 문자가 바뀌었다면 라이브러리가 현재 있는 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>폴더 선택...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>새 라이브러리 시작</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>라이브러리 폴더 선택</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>여기에 라이브러리가 없음</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>%1에 Morvid 라이브러리가 없습니다. 그곳에 비어 있는 새 라이브러리를 만들까요?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>%1에 비어 있는 새 라이브러리를 만들까요?

기존 라이브러리는 삭제되지 않습니다. 나중에 다시 사용하려면 설정에서 해당 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>라이브러리 이동 중</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>라이브러리를 %1(으)로 이동하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>라이브러리 이동됨</translation>
    </message>
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>라이브러리가 이제 %1에 있지만 %3에서 파일 %2개를 삭제할 수 없습니다. 직접 삭제할 수 있습니다.</translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>%1에 이미 Morvid 라이브러리가 있습니다.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>대신 그 라이브러리를 열까요? 현재 라이브러리는 %1에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>그 라이브러리 열기</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>현재 라이브러리 유지</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1은(는) 라이브러리 자체 폴더 안에 있습니다. 라이브러리는 %2에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>%1에 여유 공간이 부족합니다. 라이브러리에 %2이(가) 필요합니다. 라이브러리는 %3에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>이동이 취소되었습니다. 라이브러리는 %1에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>라이브러리를 %1(으)로 이동할 수 없습니다. 라이브러리는 %2에 그대로 있습니다.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>암호화 키를 찾을 수 없음</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>키체인에서 데이터베이스 암호화 키를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>암호화 없이 계속</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>복호화 실패</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>데이터베이스를 복호화할 수 없습니다. 암호화가 계속 사용됩니다.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>데이터베이스 초기화 오류</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>데이터베이스를 초기화하지 못했습니다.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>데이터베이스 폴더가 쓰기 금지되어 있거나 사용할 수 없는 상태일 수 있습니다.

현재 경로: %1

다른 저장 위치를 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>저장 폴더 선택</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>시스템 키체인 요청을 실수로 닫았다면 &apos;다시 시도&apos;를 클릭하세요. &apos;암호화 없이 계속&apos;을 선택하면 라이브러리를 암호화하지 않은 상태로 열고 설정에서 암호화를 끕니다.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>시스템 키체인 요청을 실수로 닫았다면 &apos;다시 시도&apos;를, 끝내려면 &apos;종료&apos;를 클릭하세요.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>데이터베이스가 암호화되어 있어 키 없이는 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>키체인 접근 권한이 취소되었거나 키가 삭제되었을 수 있습니다.</translation>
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
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>표시 아이콘 경로</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>표시 버전</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>게시자</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>설치 위치</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>제거 명령</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>정보 URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>도움말 링크</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>지원 전화</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>애플리케이션 경로</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>기본 장치</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>사운드 서버에 연결하는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>기본 오디오 입력 장치를 가져오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>기본 오디오 출력 장치를 가져오는 중 오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>화자 모델을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>화자 식별을 위해 %1을(를) 변환할 수 없습니다</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>%1에 오디오 샘플이 없습니다</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>이 녹음은 너무 길어서 사용 가능한 메모리로는 화자를 식별할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>화자 모델을 초기화할 수 없습니다</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>화자 분리에 실패했습니다</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>이 녹음의 오디오 파일을 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>화자 %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>안전하지 않은 리디렉션</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>리디렉션이 너무 많습니다</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>디스크 여유 공간이 부족합니다. 필요: %1MB, 여유: %2MB.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>주소가 안전한 https 주소가 아닙니다</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>임시 파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>모델 파일을 저장할 수 없습니다. 디스크에 여유 공간이 충분한지 확인하세요.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>다운로드 실패: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>다운로드한 파일이 무결성 검사를 통과하지 못했습니다</translation>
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
        <translation>가장 빠릅니다. 어떤 컴퓨터에서도 잘 작동합니다.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>더 정확합니다. GPU가 없으면 눈에 띄게 느립니다.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>가장 정확하며, GPU에서는 Medium보다 빠릅니다.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>요약용 AI 모델(약 1.28GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>화자 구간 분할</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>화자 전환 감지 모델(6MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>화자 음성</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>화자 음성 임베딩 모델(30MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>통화 중 화자 음성</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>통화 상대방용 음성 모델(40MB)</translation>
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
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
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
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>전사 중… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>오디오 준비 중…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>녹음을 찾을 수 없음</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>이 녹음은 더 이상 보관함에 없습니다.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1은(는) 아직 다운로드되지 않았습니다. 전사를 시작하기 전에 약 %2MB를 받습니다.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>화자를 다시 식별합니다. 목소리가 일치하면 지정한 이름이 유지됩니다.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>파일을 쓸 수 없습니다. 다른 폴더나 파일 이름을 선택한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>이름을 바꿀 수 없음</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>새 제목을 저장할 수 없습니다. 녹음은 이전 제목을 유지합니다.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>폴더에 추가</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>내보내는 중…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>TXT, PDF, MD로 내보내기</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>AI 채팅 포함(%n개 선택)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>AI 채팅 포함</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF(.pdf)</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word(.docx)</translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation>일반 텍스트(.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown(.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>AI 채팅</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>요약 및 채팅 숨기기</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>요약 및 채팅 표시</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>화자 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>화자 이름</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>전사를 다시 실행할까요?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>이 녹음을 %1(으)로 다시 전사하고 그 결과로 새 요약을 작성합니다. 현재 전사본은 보관되며 &apos;이전 전사본&apos;에서 계속 읽을 수 있으므로 두 모델을 비교할 수 있습니다.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>이 녹음을 %1(으)로 다시 전사합니다. 현재 전사본은 보관되며 &apos;이전 전사본&apos;에서 계속 읽을 수 있으므로 두 모델을 비교할 수 있습니다.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>편집한 전사본을 바꿀까요?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>이 전사본을 직접 편집했습니다. %1(으)로 다시 실행하면 화면의 내용이 새 전사본으로 바뀝니다. 편집한 버전은 삭제되지 않고 이를 만든 모델과 함께 &apos;이전 전사본&apos;에 보관되지만, 더 이상 표시되거나 내보내지지 않습니다.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Word 문서로 저장</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Word 문서 (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>일반 텍스트로 저장</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Markdown으로 저장</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Markdown 파일 (*.md)</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>GPU 옵션을 사용하던 중 앱이 예기치 않게 종료되어 해당 옵션을 중지했습니다. 설정에서 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>요약은 작성되지 않습니다. 나중에 생성할 수 있습니다.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>자동(%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU(%1) — 충돌 후 중지됨</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU(%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>다시 전사</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>음성 인식 모델</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1MB 다운로드</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>처리 장치</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>말하는 언어</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2/%3MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>%1을(를) 다운로드할 수 없음</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>%1의 다운로드가 끝나기를 기다리는 중입니다. 이어서 %2을(를) 받은 후 전사를 시작합니다.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>모델이 준비되면 전사가 자동으로 시작됩니다. 그동안 이 창을 숨기고 앱을 계속 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>다운로드 취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>이전 전사본</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>이 녹음을 다른 모델로 다시 실행할 때 보관된 전사본으로, 서로 비교할 수 있습니다.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (편집 내용 포함)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
