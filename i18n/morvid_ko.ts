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
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>전사본</translation>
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
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>라이브러리가 이제 %1에 있지만 %2에서 파일 %n개를 삭제할 수 없습니다. 직접 삭제할 수 있습니다.</numerusform>
        </translation>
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
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>데스크톱의 Secret Service(GNOME Keyring 또는 KWallet 등)에서 데이터베이스 암호화 키를 읽을 수 없습니다.</translation>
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
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>키링 잠금 해제 요청을 실수로 닫았다면 &apos;다시 시도&apos;를 클릭하세요. &apos;암호화 없이 계속&apos;을 선택하면 라이브러리를 암호화하지 않은 상태로 열고 설정에서 암호화를 끕니다.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>키링 잠금 해제 요청을 실수로 닫았다면 &apos;다시 시도&apos;를, 끝내려면 &apos;종료&apos;를 클릭하세요.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>데이터베이스가 암호화되어 있어 키 없이는 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>Secret Service가 실행 중이 아니거나 키링이 잠긴 상태로 남아 있을 수 있습니다.</translation>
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
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Morvid를 시작할 수 없음</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>Morvid가 데이터 폴더 %1을(를) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>Morvid는 라이브러리에서 두 번 실행되지 않도록 그곳에 잠금 파일을 둡니다. 폴더가 있고 쓰기 권한이 있는지 확인한 다음 Morvid를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>Morvid가 이미 실행 중임</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>Morvid가 이미 실행 중이지만 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>잠시 기다린 후 Morvid를 다시 여세요. 그래도 나타나지 않으면 다른 Morvid 프로세스를 종료한 다음 Morvid를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>라이브러리가 이미 열려 있음</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>%1의 라이브러리가 이미 다른 Morvid에서 열려 있습니다.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>변경 사항이 손실되지 않도록 라이브러리는 한 번에 하나의 Morvid에서만 열 수 있습니다. 다른 Morvid(이 폴더를 사용하는 다른 컴퓨터에서 실행 중이거나 이 컴퓨터에 설치된 다른 Morvid일 수 있습니다)를 종료한 다음 Morvid를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>라이브러리를 잠글 수 없음</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>Morvid가 %1에 있는 라이브러리를 잠글 수 없습니다.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>Morvid는 다른 Morvid가 동시에 열어 변경 내용이 사라지는 일이 없도록 라이브러리를 잠급니다. 이 폴더의 드라이브나 네트워크 공유가 잠금을 지원하지 않거나, &quot;.morvid.lock&quot;이라는 이름의 폴더나 링크가 방해하고 있을 수 있습니다. 그것을 제거하거나 공유에서 잠금을 사용하도록 한 다음 Morvid를 다시 시작하세요.</translation>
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
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>화자를 라이브러리에 저장할 수 없습니다.</translation>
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
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>모델 파일이 손상되어 불러올 수 없습니다. 다시 다운로드하거나 다른 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>선택한 파일이 없습니다. 파일이 있는 드라이브를 연결하거나 다른 파일을 선택하세요: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>이 파일은 화자 음성 모델이며 구간 분할 모델이 아닙니다. 다른 파일을 선택하거나 “설정 시작”으로 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>이 파일은 구간 분할 모델이며 화자 음성 모델이 아닙니다. 다른 파일을 선택하거나 “설정 시작”으로 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>이 파일은 Morvid에서 사용할 수 있는 화자 모델이 아닙니다. 다른 파일을 선택하거나 “설정 시작”으로 모델을 다운로드하세요.</translation>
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
        <translation>&quot;%1&quot; 이름 바꾸기...</translation>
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
        <translation>이름 바꾸기</translation>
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
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>질문과 답변, 보통 두 사람</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>강의</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>강연이나 수업, 주로 한 명의 화자</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>음성 메모</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>나의 메모, 한 명의 화자</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>여러 사람의 토론</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>기본 요약 유형을 사용합니다</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>이 녹음 %n개는 어떤 녹음인가요?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>어떤 녹음인가요?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>요약 유형과 Morvid가 찾을 화자 수가 정해집니다. 둘 다 나중에 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>화자 수</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>폴더 없음</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>추가할 오디오 파일 선택</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>오디오 및 동영상 파일 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>이 파일들을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>이 파일을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>이 파일들은 가져올 수 없습니다. 지원 형식: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>오디오나 동영상 파일을 놓으면 전사합니다</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>나머지 가져오기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…외 %1개</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>오디오 트랙이 없습니다</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>Morvid가 디코딩할 수 없는 오디오 형식입니다 (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>파일이 더 이상 없습니다</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>Morvid가 읽을 수 있는 오디오나 동영상 파일이 아니거나 손상되었습니다</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>파일 복사</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>파일 %n개를 복사하지 못했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>가져오는 중…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>전사를 사용할 수 있습니다. AI 다운로드를 마무리하는 중입니다(%1%). 완료되면 요약이 추가됩니다.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>음성 모델을 다운로드하는 중입니다(%1%). 지금 녹음할 수 있으며 전사는 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>AI 모델이 아직 설치되지 않았습니다. 지금 녹음할 수는 있지만 전사는 설치 후에 시작됩니다.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>AI 모델 다운로드가 중단되었습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>설정 마치기</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. 잠시 후 다시 시도합니다. 지금 녹음할 수 있습니다.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>음성 모델을 다운로드하지 못했습니다(%1). 다른 모델은 계속 다운로드하는 중입니다(%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>선택 모델 “%1”을(를) 설정하지 못했습니다(%2). Morvid는 이 모델 없이도 작동합니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>음성 메모 녹음</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>알림을 켤까요?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>다른 앱을 사용하는 동안 전사본이나 요약이 준비되면, 그리고 이 컴퓨터에 더 나은 AI 모델이 준비되면 Morvid가 알려 드립니다. 설정에서 언제든지 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>팁, 소식, 혜택도 받기</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>처리 대기열</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1개 항목</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>제목이나 날짜로 검색...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>오래된 순</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>최신 순</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Whisper 전사</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>AI 요약</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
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
        <source>The file could not be written: %1</source>
        <translation>파일을 쓸 수 없습니다: %1</translation>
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
        <source>Save</source>
        <translation>저장</translation>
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
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>질문:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>답변:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>요약 모델이 이 녹음에 대해 쓸 만한 내용을 작성하지 못했습니다. 다시 시도하거나 설정에서 다른 요약 모델을 선택하세요.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>요약할 전사본 텍스트가 없습니다. 먼저 녹음을 전사하세요.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>요약 모델을 불러올 수 없습니다. 설정에서 다시 다운로드한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>요약을 작성할 수 없습니다. 다시 시도하세요. 다시 실패하면 설정에서 다른 요약 모델을 선택하세요.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>이 녹음을 전사하는 동안에는 요약을 작성할 수 없습니다. 전사본이 완성되면 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>화자 이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>이 녹음의 화자를 다시 식별하는 중이므로 이름이 저장되지 않았습니다. 식별이 끝난 후 이름을 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>이 화자가 더 이상 목록에 없어서 이름을 저장할 수 없습니다. 화자가 다시 식별되었을 수 있습니다. 업데이트된 목록에서 화자를 선택하고 이름을 다시 입력하세요.</translation>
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
        <translation>음성 언어</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>%1에 선택한 파일이 없습니다. 파일이 돌아오는 대로 전사를 시작하며, 대신 다운로드하는 것은 없습니다.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>%1에 선택한 파일이 손상되었습니다. 전체 파일이 돌아오는 대로 전사를 시작하며, 대신 다운로드하는 것은 없습니다.</translation>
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
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>“%1” 파일이 이미 있습니다. 바꿀까요?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1개 항목</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>오디오 또는 동영상 파일 추가</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>제목순</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>녹음을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>마이크에서 녹음</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>전사본 확인</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>녹음 삭제</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&apos;%1&apos;을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>폴더 이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>폴더 이름(예: 채용 면접)</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>격자 보기</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>화자 식별 중</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>화자 식별 중...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>오디오 가져오기</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>파일 가져오기</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>대기 중...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Morvid 계속 열어 두기</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - 로컬 전사</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>전사가 완료되는 즉시 Morvid가 요약을 작성할 수 있습니다. 먼저 텍스트를 편집하거나 익명화하는 등 텍스트만 필요하다면 나중에 클릭 한 번으로 요약을 만들 수 있습니다. 이 설정은 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>Morvid가 제대로 종료되지 않았습니다</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>Morvid가 녹음의 화자를 식별하고 있습니다. 전사본은 저장되었습니다. 지금 종료하면 다음에 Morvid를 열 때 화자를 다시 식별합니다.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>Morvid가 녹음의 화자를 식별하고 있습니다. 전사본은 저장되었습니다. 지금 종료하면 식별이 중단되며, 녹음에서 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>Morvid가 아직 AI 모델을 다운로드하고 있습니다. 모델을 기다리는 녹음은 다운로드가 끝나는 즉시 전사됩니다. 지금 종료하면 다운로드가 일시 중지되고 다음에 Morvid를 열 때 계속됩니다.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>Morvid가 아직 녹음을 전사하거나 요약하고 있습니다. 지금 종료하면 작업이 중단되고 다음에 Morvid를 열 때 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>새 녹음</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>최신순</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>요약 없음</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>전사 없음</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>이 폴더에는 아직 녹음이 없습니다. 이 폴더가 선택되어 있는 동안 새 녹음과 가져온 파일이 여기에 들어가며, 녹음의 &quot;...&quot; 메뉴에서 녹음을 여기로 옮길 수도 있습니다.</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Morvid에 소리가 들어오지 않아 녹음을 저장하지 않았습니다. 설정에서 선택한 마이크를 확인하세요.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>아니요, 직접 할게요</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>처리 안 됨</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>아직 전사되지 않음</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>전사 안 됨</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>녹음된 내용이 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>오래된순</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>처리됨</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>그래도 종료</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>녹음 준비 완료</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>마이크 녹음</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>음성 메모를 녹음하거나 오디오를 가져오세요. Morvid가 로컬에 저장하고 전사와 요약을 자동으로 시작합니다.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>모든 앱의 오디오 녹음</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>녹음이 라이브러리에 없습니다</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>녹음 이름</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>녹음 이름 바꾸기</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>녹음 저장 중...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>제목, 전사본, 요약 검색...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>AI 모델을 기다리는 녹음이 있습니다. 다음에 Morvid를 열 때 모델이 설치되면 전사됩니다.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>음성 메모 시작</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>비공개 녹음 하나로 시작하세요</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>요약 중...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>다운로드 후 요약</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>요약 실패</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>폴더가 비어 있습니다.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>지난 세션이 예기치 않게 종료되었습니다. 앱의 로그와 충돌 기록을 폴더로 내보내 지원팀에 보낼 수 있습니다. 녹음, 전사본, 요약은 절대 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>녹음은 저장되었지만 Morvid가 라이브러리에 추가하지 못했습니다. 오디오 파일은 다음 위치에 있습니다:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>&apos;%1&apos; 폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>녹음과 오디오 파일이 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>전사 중...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>전사 실패</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>전사가 대기 중입니다</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>모델 대기 중 (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>모델 대기 중</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>전사할 때마다 요약을 작성할까요?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>예, 자동으로</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>모든 녹음</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>폴더 없음</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>앱에서 녹음</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>이 폴더의 녹음 %n개는 폴더 없이 라이브러리에 남습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>녹음이 중지되었습니다</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>녹음 저장을 마치지 못했습니다</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>Morvid가 저장 폴더에 쓸 수 없어 녹음을 중지했습니다. 그때까지 녹음된 내용은 보존되어 저장됩니다. 디스크에 여유 공간이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>Morvid가 저장 폴더에 녹음 저장을 마치지 못했습니다. 녹음된 오디오는 보존되며 다음에 Morvid를 열 때 저장됩니다. 디스크에 여유 공간이 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>녹음 저장 중</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>Morvid가 아직 녹음을 저장하고 있습니다. 지금 종료하면 다음에 Morvid를 열 때에야 라이브러리에 나타납니다.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>전사 내용 검색...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>이 전사는 녹음의 음성과 맞지 않는 것 같아 요약을 작성하지 않았습니다. 언어가 잘못 감지되었을 가능성이 높습니다. 사용된 언어를 선택해 다시 전사하세요.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>다시 전사</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>다시 전사하지 못해 이전 전사를 유지했습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>화자 식별 중에 Morvid가 중지되어 이 녹음에서는 다시 실행하지 않았습니다. 다시 시도하거나 먼저 설정에서 다른 화자 모델을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>인식되는 대로 텍스트가 표시됩니다. 전사가 완료되면 편집할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>다시 전사하는 중...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>화자 식별 중...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>요약 작성 중...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>%1(으)로 전사됨</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>화자</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>%1(으)로 전사되었습니다. 다른 모델로 다시 실행하려면 클릭하세요.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>이전 전사본 (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>다시 전사...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>나</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>새 화자</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>“%1” 이름 바꾸기…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>이 녹음은 아직 전사되지 않았습니다.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>이 파일에서 음성을 찾지 못했습니다. 음악, 소음 또는 무음만 있을 수 있으니 재생해서 확인하세요.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>이 녹음에서 음성을 찾지 못했습니다. 누군가 말했다면 마이크가 소리를 받지 못한 것입니다. 마이크가 음소거되지 않았는지, 소리 설정에서 올바른 마이크가 선택되었는지 확인하세요.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>Morvid가 이 파일의 오디오를 읽지 못했습니다. 파일이 손상되었거나 Morvid가 디코딩할 수 없는 형식일 수 있습니다.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>전사에 실패했습니다. 다른 모델이나 CPU 등으로 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 최신</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>전사 진행 중...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>마이크 설정</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>음성 모델을 불러오지 못했습니다. 파일이 손상되었습니다. 모델을 다시 설정한 다음(다시 다운로드하거나 다른 파일 선택) 이 녹음을 다시 전사하세요.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>변경 내용을 저장하지 못했습니다. Morvid가 계속 다시 시도합니다.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>원래 전사를 복원하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>모든 변경 내용이 자동으로 저장됩니다</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>원래대로 되돌리기</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>전사 내용이 없습니다</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>변경 내용을 저장하는 중…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>화자 식별 중 %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>이 녹음은 화자 식별 없이 전사되었습니다. 지금 실행할 수 있으며, 몇 분 정도 걸리고 백그라운드에서 진행됩니다.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>화자는 녹음을 전사하는 동안 자동으로 식별됩니다. 화자를 클릭해 이름을 지정하세요.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>화자 수</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>화자 식별</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>다시 식별</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>다른 녹음을 처리하는 중</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>화자 식별 실패: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>요약이 화자 이름 없이 작성되었습니다.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>요약 다시 만들기</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>세그먼트 %1개 · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>이 녹음에서 시작할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>이 녹음에서는 목소리를 구분할 수 없었습니다. 말소리가 너무 적을 수 있습니다. 세그먼트 메뉴(오른쪽 클릭)에서 화자 이름을 직접 지정하세요.</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>이 녹음</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>이 폴더</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>모든 녹음</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>&quot;%1&quot;의 녹음에서 답변</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>긴 녹음: 답변에는 요약과 각 질문에 가장 관련 있는 구간이 사용됩니다.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>질문 지우기</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>필요한 질문과 답변을 클릭하세요</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>이 회의에 대해 질문하세요…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>전사본이 준비되면 질문할 수 있습니다…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>질문하려면 이 녹음을 먼저 전사하세요</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>메시지 %n개를 복사했습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>질문과 답변 복사</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>메시지 선택</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>아직 요약이 없습니다. 편집한 전사본으로 작성됩니다.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>아직 요약이 없습니다.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>요약 생성</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>요약 작성 중</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>새 요약 작성 중</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>다른 형식으로 다시 요약</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>아직 설치된 요약 모델이 없습니다. 설정에서 하나를 다운로드하세요. 모델이 준비되는 대로 요약이 작성됩니다.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>오디오 준비 중</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>녹음을 전사하는 중</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>화자 식별 중</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>다른 녹음의 처리를 기다리는 중</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>음성 모델 다운로드를 기다리는 중</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>이 작업이 끝나면 요약이 작성됩니다.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>이 작업이 끝나면 새 요약이 작성됩니다.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>아직 설치된 음성 모델이 없습니다. 설정에서 하나를 다운로드하세요. 모델이 준비되는 대로 전사본과 요약이 작성됩니다.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>모든 녹음에 대해 무엇이든 물어보세요</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>&quot;%1&quot;의 녹음에 대해 무엇이든 물어보세요</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>이 회의에 대해 무엇이든 물어보세요</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>Morvid가 질문에 맞는 녹음을 찾아 출처로 표시합니다. 모든 데이터는 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>답변은 이 폴더의 녹음에서만 나오며 사용된 녹음이 표시됩니다. 모든 데이터는 이 컴퓨터에 남습니다.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>답변은 전사본에서 나오며 이 컴퓨터에만 남습니다.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>요약 및 채팅</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>주요 결정 사항 요약</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>실행 항목은 무엇이었나요?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>어떤 질문이 미해결로 남았나요?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>각 참가자는 무엇을 약속했나요?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>생각하는 중</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>녹음 %n개 읽는 중: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>녹음 검색 중</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>전사본 읽는 중</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ 최신</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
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
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>사용 중에 앱이 예기치 않게 종료되어 GPU를 사용하지 않습니다. 대신 CPU를 사용합니다.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>사용 중에 앱이 예기치 않게 종료되어 GPU(%1)를 사용하지 않습니다. 다른 옵션은 계속 사용할 수 있습니다.</translation>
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
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>업데이트가 있습니다 — 위의 모델을 확인하세요.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>모델이 최신 상태입니다.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>현재 업데이트 정보가 없습니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>인터넷에 연결하지 않음</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>켜져 있는 동안 Morvid는 스스로 연결하지 않습니다. 업데이트 확인, 사용 통계, 충돌 보고서, 알림이 모두 중지됩니다. 모델은 다운로드를 클릭할 때만 공개 모델 허브에서 다운로드됩니다.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>AI 모델</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>음성 인식 모델</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>큰 모델일수록 더 정확하게 전사하지만 시간이 더 걸리고 메모리가 더 필요합니다.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1(이전 버전)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>요약 모델</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>화자 구간 분할 모델</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>화자 음성 모델</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>통화용 화자 음성 모델</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1(%2MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>업데이트 있음: %1(%2MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>업데이트 적용</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>처리 장치</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>전사와 요약이 실행되는 곳입니다. 변경 사항은 다음 녹음부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>전사가 실행되는 곳입니다. 이 기기에서 요약과 채팅은 항상 CPU를 사용합니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>모델 목록</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>서버에서 AI 모델의 최신 버전을 확인합니다.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>확인 중...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>모델 목록 업데이트</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>새 녹음 자동 전사</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>녹음이 저장되거나 파일이 추가되면 바로 전사를 시작합니다. 끄면 녹음마다 먼저 모델과 처리 장치를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>음성 언어</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>기본적으로 음성에서 감지합니다. 녹음이 항상 같은 언어이거나 감지가 잘못된 경우 언어를 선택하세요.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>사용자 어휘</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>전사에서 원하는 대로 표기할 이름, 제품 용어, 약어입니다. 쉼표로 구분하거나 한 줄에 하나씩 입력하세요. 새 전사와 다시 전사에 적용됩니다.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>예: Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>요약 자동 작성</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>전사가 끝날 때마다 요약을 작성합니다. 끄면 전사본만 받으며, 예를 들어 전사본을 편집한 뒤 나중에 요약을 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>기본 요약 유형</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>새 요약을 작성하는 방식입니다. 모든 녹음은 요약 패널에서 다른 유형으로 다시 요약할 수 있습니다.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>사용자 지침</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>모델에게 어떤 메모를 쓸지 알려 주세요. 예: &quot;고객 요청을 모두 나열하고 누가 요청했는지 적어 줘.&quot; 요약은 녹음의 언어로 작성됩니다.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>원하는 메모를 설명하세요...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>녹음 이름 자동 지정</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>&quot;Recording - 2026-10-02 14:30&quot; 같은 제목을 요약을 바탕으로 한 짧은 제목으로 바꿉니다. 직접 입력한 제목은 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>앱 언어</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>앱의 표시 언어 선택</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>로그와 충돌 기록을 지원팀에 보낼 수 있는 폴더로 내보냅니다. 녹음, 전사본, 요약은 포함되지 않습니다.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>진단 정보 내보내기</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>충돌 보고서 자동 전송</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>오프라인 모드가 켜져 있는 동안 꺼집니다.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>앱이 예기치 않게 중지되면 다음 실행 시 짧은 보고서를 보냅니다. 앱이 하던 작업, 충돌 유형, 스택 추적이 포함됩니다. 녹음, 전사본, 요약, 채팅은 절대 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>익명 사용 통계 보내기</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>사용자가 어디서 막히는지 파악하는 데 도움을 주세요. 사용한 화면과 버튼, 앱 버전, 시스템과 언어, 컴퓨터의 메모리·프로세서·그래픽 카드 등급을 보냅니다. 무작위 기기 ID와 함께 보내며 녹음, 전사본, 요약, 채팅은 절대 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>개별 화자 자동 식별</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>각 녹음을 전사하는 동안 다른 참가자를 화자 1, 2, …로 나눕니다. 이 컴퓨터에서 실행되며, 긴 녹음에서 CPU 시간을 아끼려면 끄세요.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>전사본 및 요약 완료</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>다른 앱을 사용하는 동안 녹음 처리가 끝나면 알려 줍니다. 클릭하면 열립니다.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>앱 소식</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>새 버전, 이 컴퓨터용 새 AI 모델 등 Morvid에 관한 중요한 소식입니다.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>뉴스 및 혜택</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Morvid 제품에 관한 가끔씩의 소식입니다. 직접 켜지 않으면 꺼진 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>파일 경로</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>녹음 폴더</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>오디오 파일이 저장되는 위치</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Morvid를 다시 시작하면 라이브러리가 %1(으)로 이동합니다.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>현재 녹음이나 전사가 끝나면 다시 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>이동 취소</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>녹음에 사용할 입력 장치</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>데이터베이스 전체 암호화</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>녹음 데이터베이스를 AES-256으로 암호화합니다. 고유한 키가 생성되어 데스크톱의 Secret Service(GNOME Keyring 또는 KWallet 등)에 보관됩니다. 키링이 잠겨 있으면 잠금 해제를 요청받을 수 있으며 이는 정상입니다. 변경 사항은 Morvid를 다시 시작한 후 적용됩니다.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>암호화 변경 사항을 적용하려면 Morvid를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>녹음 폴더 선택</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>라이브러리 이동</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>Morvid는 다음에 시작할 때 녹음, 전사본, 요약을 %1(으)로 옮긴 다음 현재 폴더에서 삭제합니다.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>업데이트 설치됨</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>이전 모델을 삭제할까요? 약 %1MB가 확보됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>소개 둘러보기</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Morvid가 하는 일을 보여 주는 네 단계와 음성 모델 선택입니다.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>다시 시도 중</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. 잠시 후 다시 시도합니다. 준비될 때까지 녹음은 대기합니다. 설치된 모델로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. 녹음이 이 모델을 기다립니다. 설치된 모델로 되돌릴 수 있습니다.</translation>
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
        <translation>압축 해제 중...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>“%1”은(는) Whisper 모델이 아닙니다. whisper.cpp 모델 파일(.bin)을 선택하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>“%1”은(는) 화자 모델이 아닙니다. ONNX 모델 파일(.onnx)을 선택하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>“%1”은(는) 언어 모델이 아닙니다. GGUF 모델 파일(.gguf)을 선택하세요.</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>로컬 AI 준비</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>Morvid가 이 컴퓨터에서 전사와 요약을 하려면 로컬 모델이 필요합니다. 설정은 한 번만 하면 되고, 녹음은 이 컴퓨터에만 남습니다.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>오류: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>또는 로컬 파일 선택</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>전체 진행률</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>일부 모델을 다운로드하지 못했습니다. 녹음은 대기하다가 모델이 준비되면 전사됩니다. 다시 시도하거나 이미 가진 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>모든 다운로드 완료 - Morvid가 준비되었습니다!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>설정 시작</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Whisper 모델 파일 선택</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>화자 모델 파일 선택</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Llama/Qwen 모델 파일 선택</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Whisper 모델 (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>화자 모델 (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Llama/Qwen 모델 (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>다시 시도 중</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. 잠시 후 다시 시도합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>&quot;%1&quot; 파일이 불완전합니다. 모델이 끝나기 전에 파일이 끝납니다. 전체 파일을 다시 복사하거나 다운로드하세요.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>지금은 모델을 다운로드할 수 없습니다. Morvid가 계속 시도합니다. 녹음은 대기하다가 모델이 준비되면 전사됩니다. 이미 가진 파일을 선택할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>일부 모델 파일이 없거나 손상되었습니다. 녹음은 모델을 사용할 수 있을 때까지 대기합니다. 파일을 다시 선택하거나 설정 시작으로 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>&quot;%1&quot; 확인 중…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>다시 시도 중...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>잘못된 모델</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>“%1”은(는) 화자 음성 모델이며 구간 분할 모델이 아닙니다. 화자 구간 분할 모델 파일(.onnx)을 선택하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>“%1”은(는) 구간 분할 모델이며 화자 음성 모델이 아닙니다. 화자 음성 모델 파일(.onnx)을 선택하세요.</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>선택 모델 “%1”을(를) 설정하지 못했습니다. Morvid는 이 모델 없이도 작동하며 녹음은 이 모델을 기다리지 않습니다.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>더 빠름</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>더 정확함</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>모든 작업이 이 컴퓨터에서 실행됩니다</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>녹음하거나 파일을 끌어 놓으세요</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>화자가 구분된 전사본과 요약</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>질문, 검색, 내보내기</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>녹음, 전사본, 요약은 모두 여기에서 만들어지고 저장됩니다.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>녹음, 전사본, 요약은 모두 여기에서 만들어지고 저장됩니다. AI 모델을 다운로드하는 중입니다. 그동안에도 녹음할 수 있습니다.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>녹음, 전사본, 요약은 모두 여기에서 만들어지고 저장됩니다. AI 모델은 설정을 시작하면 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>마이크를 녹음하거나 “앱에서 녹음”으로 통화를 녹음하세요. 오디오와 동영상 파일은 창으로 끌어다 놓을 수 있습니다. 컴퓨터 소리를 녹음할 때 권한을 묻지 않습니다.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>Morvid가 화자를 구분하고, 이름을 붙일 수 있습니다. 요약은 선택 사항입니다: 회의, 인터뷰, 강의 또는 음성 메모.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>모든 녹음에 대해 질문하고, 전사본 안에서 검색하고, Word나 PDF로 내보내세요.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>Morvid는 첫 녹음부터 유용합니다</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (이 컴퓨터에 권장)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, 설치됨</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>AI 모델이 준비되었습니다</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>AI 모델 다운로드 중, %1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. 잠시 후 다시 시도합니다. 지금 녹음할 수 있습니다.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>음성 모델을 다운로드하지 못했습니다(%1). 다른 모델은 계속 다운로드하는 중입니다(%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>%1을(를) 다운로드하지 못했습니다(%2). 다른 모델은 계속 다운로드하는 중입니다(%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>%1을(를) 다운로드하지 못했습니다(%2). 이 안내 다음에 나오는 설정에서 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>녹음, 전사본, 요약은 모두 여기에서 만들어지고 저장됩니다. 일부 AI 모델을 아직 다운로드하지 못했습니다. 지금 녹음할 수 있으며, 모델이 준비되면 전사가 시작됩니다.</translation>
    </message>
</context>
</TS>
