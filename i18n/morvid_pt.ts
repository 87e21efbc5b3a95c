<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ChatEngine</name>
    <message>
        <source>The AI model could not be loaded. Check the AI Models section in Settings.</source>
        <translation>Não foi possível carregar o modelo de IA. Verifique a secção Modelos de IA nas Definições.</translation>
    </message>
    <message>
        <source>This transcript is too long for the AI chat on this computer. Try a more specific question.</source>
        <translation>Esta transcrição é demasiado longa para o chat de IA neste computador. Experimente uma pergunta mais específica.</translation>
    </message>
    <message>
        <source>The AI could not answer this time. Please try again.</source>
        <translation>A IA não conseguiu responder desta vez. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>A aplicação parou inesperadamente durante &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo de voz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Gravação recuperada</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Não foi possível ligar ao sistema de som. Verifique se o PulseAudio ou o PipeWire está em execução.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Nenhum microfone encontrado.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Nenhum dispositivo de saída de áudio encontrado.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Não foi possível abrir o microfone.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Não foi possível gravar a saída de áudio do computador.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Não foi possível criar a pasta das gravações.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Não foi possível criar o ficheiro de gravação.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Não foi possível iniciar os dispositivos de áudio.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Biblioteca não encontrada</translation>
    </message>
    <message>
        <source>Morvid cannot find your library in %1.</source>
        <translation>O Morvid não encontra a sua biblioteca em %1.</translation>
    </message>
    <message>
        <source>If it is on an external drive, connect the drive and click &quot;Try Again&quot;. If the drive now has another name or letter, choose the folder where the library is now.</source>
        <translation>Se estiver numa unidade externa, ligue a unidade e clique em &quot;Tentar novamente&quot;. Se a unidade tiver agora outro nome ou outra letra, escolha a pasta onde a biblioteca se encontra agora.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Start a New Library</source>
        <translation>Criar uma nova biblioteca</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Choose the Folder of Your Library</source>
        <translation>Escolha a pasta da sua biblioteca</translation>
    </message>
    <message>
        <source>No Library Here</source>
        <translation>Não há biblioteca aqui</translation>
    </message>
    <message>
        <source>There is no Morvid library in %1. Start a new, empty library there?</source>
        <translation>Não existe nenhuma biblioteca do Morvid em %1. Criar lá uma biblioteca nova e vazia?</translation>
    </message>
    <message>
        <source>Start a new, empty library in %1?

Your existing library is not deleted. To use it again later, choose its folder in Settings.</source>
        <translation>Criar uma biblioteca nova e vazia em %1?

A sua biblioteca atual não é eliminada. Para a voltar a usar mais tarde, escolha a respetiva pasta nas Definições.</translation>
    </message>
    <message>
        <source>Moving Library</source>
        <translation>A mover a biblioteca</translation>
    </message>
    <message>
        <source>Moving your library to %1...</source>
        <translation>A mover a sua biblioteca para %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Library Moved</source>
        <translation>Biblioteca movida</translation>
    </message>
    <message numerus="yes">
        <source>Your library is now in %1, but %n file(s) could not be deleted from %2. You can delete them yourself.</source>
        <translation>
            <numerusform>A sua biblioteca está agora em %1, mas não foi possível eliminar %n ficheiro de %2. Pode eliminá-lo manualmente.</numerusform>
            <numerusform>A sua biblioteca está agora em %1, mas não foi possível eliminar %n ficheiros de %2. Pode eliminá-los manualmente.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a Morvid library in %1.</source>
        <translation>Já existe uma biblioteca do Morvid em %1.</translation>
    </message>
    <message>
        <source>Open that library instead? Your current library stays in %1.</source>
        <translation>Abrir antes essa biblioteca? A sua biblioteca atual fica em %1.</translation>
    </message>
    <message>
        <source>Open That Library</source>
        <translation>Abrir essa biblioteca</translation>
    </message>
    <message>
        <source>Keep the Current Library</source>
        <translation>Manter a biblioteca atual</translation>
    </message>
    <message>
        <source>%1 is inside the library&apos;s own folder. Your library stays in %2.</source>
        <translation>%1 está dentro da própria pasta da biblioteca. A sua biblioteca fica em %2.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1: the library needs %2. Your library stays in %3.</source>
        <translation>Não há espaço livre suficiente em %1: a biblioteca precisa de %2. A sua biblioteca fica em %3.</translation>
    </message>
    <message>
        <source>The move was cancelled. Your library stays in %1.</source>
        <translation>A mudança de local foi cancelada. A sua biblioteca fica em %1.</translation>
    </message>
    <message>
        <source>Your library could not be moved to %1. It stays in %2.

%3</source>
        <translation>Não foi possível mover a sua biblioteca para %1. Fica em %2.

%3</translation>
    </message>
    <message>
        <source>Encryption Key Not Found</source>
        <translation>Chave de encriptação não encontrada</translation>
    </message>
    <message>
        <source>The database encryption key could not be read from your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet).</source>
        <translation>Não foi possível ler a chave de encriptação da base de dados a partir do Secret Service do seu ambiente de trabalho (como o GNOME Keyring ou o KWallet).</translation>
    </message>
    <message>
        <source>Continue Without Encryption</source>
        <translation>Continuar sem encriptação</translation>
    </message>
    <message>
        <source>Decryption Failed</source>
        <translation>A desencriptação falhou</translation>
    </message>
    <message>
        <source>Could not decrypt the database. Encryption will remain enabled.</source>
        <translation>Não foi possível desencriptar a base de dados. A encriptação continuará ativada.</translation>
    </message>
    <message>
        <source>Database Initialization Error</source>
        <translation>Erro de inicialização da base de dados</translation>
    </message>
    <message>
        <source>Failed to initialize database.</source>
        <translation>Não foi possível inicializar a base de dados.</translation>
    </message>
    <message>
        <source>The database directory may be write-protected or unavailable.

Current path: %1

Would you like to choose a different storage location?</source>
        <translation>A pasta da base de dados pode estar protegida contra escrita ou indisponível.

Caminho atual: %1

Pretende escolher outra localização de armazenamento?</translation>
    </message>
    <message>
        <source>Select Storage Directory</source>
        <translation>Selecionar pasta de armazenamento</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Clique em &quot;Tentar novamente&quot; se fechou por engano o pedido de desbloqueio do porta-chaves. &quot;Continuar sem encriptação&quot; abre a sua biblioteca sem encriptação e desativa a encriptação nas Definições.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you closed the keyring&apos;s unlock prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Clique em &quot;Tentar novamente&quot; se fechou por engano o pedido de desbloqueio do porta-chaves, ou em &quot;Sair&quot; para sair.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>A sua base de dados está encriptada e não pode ser aberta sem a chave.</translation>
    </message>
    <message>
        <source>The Secret Service may not be running, or the keyring stayed locked.</source>
        <translation>O Secret Service pode não estar em execução, ou o porta-chaves continuou bloqueado.</translation>
    </message>
    <message>
        <source>Library Cannot Be Opened</source>
        <translation>Não é possível abrir a biblioteca</translation>
    </message>
    <message>
        <source>The file in your library folder belongs to another application.</source>
        <translation>O ficheiro na pasta da sua biblioteca pertence a outra aplicação.</translation>
    </message>
    <message>
        <source>The library file is damaged or is not a Morvid library.</source>
        <translation>O ficheiro da biblioteca está danificado ou não é uma biblioteca do Morvid.</translation>
    </message>
    <message>
        <source>Morvid has left it unchanged.

File: %1

Would you like to choose a different storage location?</source>
        <translation>O Morvid não o alterou.

Ficheiro: %1

Pretende escolher outra localização de armazenamento?</translation>
    </message>
    <message>
        <source>Morvid Cannot Start</source>
        <translation>Não é possível iniciar o Morvid</translation>
    </message>
    <message>
        <source>Morvid cannot use its data folder %1.</source>
        <translation>O Morvid não consegue usar a sua pasta de dados %1.</translation>
    </message>
    <message>
        <source>Morvid keeps a lock there so that it never runs twice on your library. Make sure the folder exists and that you may write to it, then start Morvid again.</source>
        <translation>O Morvid guarda aí um bloqueio para nunca ser executado duas vezes sobre a sua biblioteca. Confirme que a pasta existe e que pode escrever nela e, depois, inicie novamente o Morvid.</translation>
    </message>
    <message>
        <source>Morvid Is Already Running</source>
        <translation>O Morvid já está em execução</translation>
    </message>
    <message>
        <source>Morvid is already running, but it does not respond.</source>
        <translation>O Morvid já está em execução, mas não responde.</translation>
    </message>
    <message>
        <source>Wait a moment and open Morvid again. If it still does not appear, end the other Morvid process and start Morvid again.</source>
        <translation>Aguarde um momento e abra novamente o Morvid. Se continuar a não aparecer, termine o outro processo do Morvid e inicie o Morvid de novo.</translation>
    </message>
    <message>
        <source>Library Already Open</source>
        <translation>Biblioteca já aberta</translation>
    </message>
    <message>
        <source>Your library in %1 is already open in another Morvid.</source>
        <translation>A sua biblioteca em %1 já está aberta noutro Morvid.</translation>
    </message>
    <message>
        <source>A library can be open in only one Morvid at a time, so that no change to it is lost. Quit the other Morvid (it may run on another computer that uses this folder, or as another installation of Morvid on this one), then start Morvid again.</source>
        <translation>Uma biblioteca só pode estar aberta num Morvid de cada vez, para que nenhuma alteração se perca. Feche o outro Morvid (pode estar a ser executado noutro computador que usa esta pasta ou como outra instalação do Morvid neste) e depois inicie o Morvid de novo.</translation>
    </message>
    <message>
        <source>Library Cannot Be Locked</source>
        <translation>Não é possível bloquear a biblioteca</translation>
    </message>
    <message>
        <source>Morvid cannot lock your library in %1.</source>
        <translation>O Morvid não consegue bloquear sua biblioteca em %1.</translation>
    </message>
    <message>
        <source>Morvid locks its library so that no other Morvid can open it at the same time and no change to it is lost. The drive or network share of this folder may not support locks, or a folder or link named &quot;.morvid.lock&quot; may be in the way. Remove it, or have locks enabled on the share, then start Morvid again.</source>
        <translation>O Morvid bloqueia a biblioteca para que nenhum outro Morvid possa abri-la ao mesmo tempo e nenhuma alteração seja perdida. A unidade ou o compartilhamento de rede desta pasta talvez não suporte bloqueios, ou uma pasta ou um link chamado &quot;.morvid.lock&quot; pode estar atrapalhando. Remova-o, ou peça que os bloqueios sejam ativados no compartilhamento, e inicie o Morvid novamente.</translation>
    </message>
</context>
<context>
    <name>ApplicationInfoModel</name>
    <message>
        <source>Display name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Display icon path</source>
        <translation>Caminho do ícone</translation>
    </message>
    <message>
        <source>Display version</source>
        <translation>Versão apresentada</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Install location</source>
        <translation>Local de instalação</translation>
    </message>
    <message>
        <source>Uninstall string</source>
        <translation>Comando de desinstalação</translation>
    </message>
    <message>
        <source>URL info about</source>
        <translation>URL de informações</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Ligação de ajuda</translation>
    </message>
    <message>
        <source>Help telephone</source>
        <translation>Telefone de apoio</translation>
    </message>
    <message>
        <source>Application path</source>
        <translation>Caminho da aplicação</translation>
    </message>
</context>
<context>
    <name>AudioDeviceModel</name>
    <message>
        <source>Device ID</source>
        <translation>ID do dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>IS DEFAULT DEVICE</source>
        <translation>DISPOSITIVO PREDEFINIDO</translation>
    </message>
</context>
<context>
    <name>AudioSessionControlManager</name>
    <message>
        <source>Error connecting to the sound server</source>
        <translation>Erro ao ligar ao servidor de som</translation>
    </message>
    <message>
        <source>Error get default audio input device</source>
        <translation>Erro ao obter o dispositivo de entrada de áudio predefinido</translation>
    </message>
    <message>
        <source>Error get default audio output device</source>
        <translation>Erro ao obter o dispositivo de saída de áudio predefinido</translation>
    </message>
</context>
<context>
    <name>DiarizationEngine</name>
    <message>
        <source>Speaker model not found: %1</source>
        <translation>Modelo de oradores não encontrado: %1</translation>
    </message>
    <message>
        <source>Could not convert %1 for speaker identification</source>
        <translation>Não foi possível converter %1 para a identificação de oradores</translation>
    </message>
    <message>
        <source>No audio samples in %1</source>
        <translation>Sem amostras de áudio em %1</translation>
    </message>
    <message>
        <source>This recording is too long to identify speakers with the memory available.</source>
        <translation>Esta gravação é demasiado longa para identificar os oradores com a memória disponível.</translation>
    </message>
    <message>
        <source>Could not initialize the speaker models</source>
        <translation>Não foi possível inicializar os modelos de oradores</translation>
    </message>
    <message>
        <source>Speaker diarization failed</source>
        <translation>A separação de oradores falhou</translation>
    </message>
</context>
<context>
    <name>DiarizationManager</name>
    <message>
        <source>The audio file of this recording was not found.</source>
        <translation>O ficheiro de áudio desta gravação não foi encontrado.</translation>
    </message>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Não foi possível guardar os oradores na biblioteca.</translation>
    </message>
</context>
<context>
    <name>RecordingManager</name>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Speaker %1</source>
        <translation>Orador %1</translation>
    </message>
</context>
<context>
    <name>ModelSetupManager</name>
    <message>
        <source>Insecure redirect</source>
        <translation>Redirecionamento inseguro</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiados redirecionamentos</translation>
    </message>
    <message>
        <source>Not enough free disk space: %1 MB needed, %2 MB free.</source>
        <translation>Espaço livre em disco insuficiente: são necessários %1 MB, estão livres %2 MB.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>A transferência falhou: %1</translation>
    </message>
    <message>
        <source>the address is not a secure https address</source>
        <translation>o endereço não é um endereço https seguro</translation>
    </message>
    <message>
        <source>Cannot write temp file: %1</source>
        <translation>Não é possível escrever o ficheiro temporário: %1</translation>
    </message>
    <message>
        <source>Could not save the model file. Check that the disk has enough free space.</source>
        <translation>Não foi possível guardar o ficheiro do modelo. Verifique se o disco tem espaço livre suficiente.</translation>
    </message>
    <message>
        <source>Download failed: HTTP %1</source>
        <translation>A transferência falhou: HTTP %1</translation>
    </message>
    <message>
        <source>Downloaded file failed integrity check</source>
        <translation>O ficheiro transferido não passou na verificação de integridade</translation>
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
        <translation>O mais rápido. Funciona bem em qualquer computador.</translation>
    </message>
    <message>
        <source>More accurate. Noticeably slower without a GPU.</source>
        <translation>Mais preciso. Visivelmente mais lento sem GPU.</translation>
    </message>
    <message>
        <source>Most accurate, and faster than Medium on a GPU.</source>
        <translation>O mais preciso e, com GPU, mais rápido que o Medium.</translation>
    </message>
    <message>
        <source>AI summarization model (~1.28 GB)</source>
        <translation>Modelo de IA para resumos (~1,28 GB)</translation>
    </message>
    <message>
        <source>Speaker segmentation</source>
        <translation>Segmentação de oradores</translation>
    </message>
    <message>
        <source>Speaker turn detection model (6 MB)</source>
        <translation>Modelo de deteção de mudanças de orador (6 MB)</translation>
    </message>
    <message>
        <source>Speaker voices</source>
        <translation>Vozes dos oradores</translation>
    </message>
    <message>
        <source>Speaker voice embedding model (30 MB)</source>
        <translation>Modelo de impressões vocais dos oradores (30 MB)</translation>
    </message>
    <message>
        <source>Speaker voices on calls</source>
        <translation>Vozes dos oradores em chamadas</translation>
    </message>
    <message>
        <source>Voice model for the other side of a call (40 MB)</source>
        <translation>Modelo de voz do interlocutor numa chamada (40 MB)</translation>
    </message>
    <message>
        <source>The model file is damaged and cannot be loaded. Download it again, or choose another file.</source>
        <translation>O ficheiro do modelo está danificado e não pode ser carregado. Transfira-o novamente ou escolha outro ficheiro.</translation>
    </message>
    <message>
        <source>The chosen file is not there. Connect the drive it is on, or choose another file: %1</source>
        <translation>O ficheiro escolhido não está disponível. Conecte a unidade em que ele está ou escolha outro ficheiro: %1</translation>
    </message>
    <message>
        <source>The file is a speaker-voices model, not a segmentation model. Choose another file, or download the model with Start Setup.</source>
        <translation>O ficheiro é um modelo de vozes dos oradores, não um modelo de segmentação. Escolha outro ficheiro ou transfira o modelo com “Iniciar configuração”.</translation>
    </message>
    <message>
        <source>The file is a segmentation model, not a speaker-voices model. Choose another file, or download the model with Start Setup.</source>
        <translation>O ficheiro é um modelo de segmentação, não um modelo de vozes dos oradores. Escolha outro ficheiro ou transfira o modelo com “Iniciar configuração”.</translation>
    </message>
    <message>
        <source>The file is not a speaker model Morvid can use. Choose another file, or download the model with Start Setup.</source>
        <translation>O ficheiro não é um modelo de oradores que o Morvid possa usar. Escolha outro ficheiro ou transfira o modelo com “Iniciar configuração”.</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Detetar automaticamente</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>Summary is ready</source>
        <translation>O resumo está pronto</translation>
    </message>
    <message>
        <source>Transcript is ready</source>
        <translation>A transcrição está pronta</translation>
    </message>
    <message>
        <source>Click to open the recording.</source>
        <translation>Clique para abrir a gravação.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Morvid %1 is available. You have version %2.</source>
        <translation>O Morvid %1 está disponível. Você tem a versão %2.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Abrir página da versão</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Nenhuma atualização disponível</translation>
    </message>
    <message>
        <source>Morvid %1 is the latest version.</source>
        <translation>O Morvid %1 é a versão mais recente.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Não foi possível ler as informações de atualização.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Todas as gravações</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sem pasta</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nova pasta...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Renomear &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Eliminar &quot;%1&quot;...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Transcrito</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumido</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Transcrever…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transcrever novamente…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Mover para pasta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Transcrito</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Resumido</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Gravação pausada</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Salvando gravação…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Pronto para gravar</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Nenhum som do microfone.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Verificar as definições do microfone</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Gravar da aplicação</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Gravação de microfone</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>parar</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausar</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>retomar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportKindDialog</name>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Questions and answers, usually two people</source>
        <translation>Perguntas e respostas, geralmente duas pessoas</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>A talk or class, mostly one speaker</source>
        <translation>Uma palestra ou aula, geralmente um orador</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Memo de voz</translation>
    </message>
    <message>
        <source>Your own notes, one speaker</source>
        <translation>As suas próprias notas, um orador</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Several people discussing</source>
        <translation>Várias pessoas conversando</translation>
    </message>
    <message>
        <source>Something else</source>
        <translation>Outra coisa</translation>
    </message>
    <message>
        <source>Uses your default summary type</source>
        <translation>Usa seu tipo de resumo padrão</translation>
    </message>
    <message numerus="yes">
        <source>What are these %n recordings?</source>
        <translation>
            <numerusform>O que é esta %n gravação?</numerusform>
            <numerusform>O que são estas %n gravações?</numerusform>
        </translation>
    </message>
    <message>
        <source>What is this recording?</source>
        <translation>O que é esta gravação?</translation>
    </message>
    <message>
        <source>This picks the kind of summary and how many speakers Morvid looks for. You can change both later.</source>
        <translation>Isto define o tipo de resumo e quantos oradores o Morvid procura. Pode mudar as duas coisas depois.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de oradores</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sem pasta</translation>
    </message>
</context>
<context>
    <name>ImportController</name>
    <message>
        <source>Select audio files to add</source>
        <translation>Selecione os ficheiros de áudio para adicionar</translation>
    </message>
    <message>
        <source>Audio &amp; video files (%1)</source>
        <translation>Ficheiros de áudio e vídeo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Can&apos;t Import These Files</source>
        <translation>Não é possível importar estes ficheiros</translation>
    </message>
    <message>
        <source>Can&apos;t Import This File</source>
        <translation>Não é possível importar este ficheiro</translation>
    </message>
    <message>
        <source>These files can&apos;t be imported. Supported: %1</source>
        <translation>Estes ficheiros não podem ser importados. Formatos aceitos: %1</translation>
    </message>
    <message>
        <source>Drop audio or video files to transcribe them</source>
        <translation>Solte ficheiros de áudio ou vídeo para transcrevê-los</translation>
    </message>
    <message>
        <source>Import the others</source>
        <translation>Importar os outros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…e mais %1</translation>
    </message>
    <message>
        <source>it has no sound track</source>
        <translation>não tem faixa de áudio</translation>
    </message>
    <message>
        <source>its sound is in a format Morvid can&apos;t decode (%1)</source>
        <translation>o áudio está em um formato que o Morvid não consegue decodificar (%1)</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>o ficheiro não está mais lá</translation>
    </message>
    <message>
        <source>it isn&apos;t an audio or video file Morvid can read, or it is damaged</source>
        <translation>não é um ficheiro de áudio ou vídeo que o Morvid consiga ler, ou está danificado</translation>
    </message>
    <message>
        <source>Files Copied</source>
        <translation>Ficheiros copiados</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s)</source>
        <translation>
            <numerusform>Não foi possível copiar %n ficheiro</numerusform>
            <numerusform>Não foi possível copiar %n ficheiros</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportStrip</name>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
</context>
<context>
    <name>DownloadBanner</name>
    <message>
        <source>Transcripts are ready to go. Finishing the AI download (%1%); summaries are added when it&apos;s done.</source>
        <translation>As transcrições já funcionam. Concluindo o download da IA (%1%); os resumos serão adicionados quando terminar.</translation>
    </message>
    <message>
        <source>Downloading the speech model (%1%). You can record now; transcripts start automatically.</source>
        <translation>A transferir o modelo de voz (%1%). Já pode gravar; as transcrições começam automaticamente.</translation>
    </message>
    <message>
        <source>AI models are not installed yet. You can record now, but transcripts will not start until they are.</source>
        <translation>Os modelos de IA ainda não estão instalados. Você já pode gravar, mas as transcrições só começam depois.</translation>
    </message>
    <message>
        <source>The AI model download stopped. Check your internet connection and try again.</source>
        <translation>O download do modelo de IA parou. Verifique sua conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation>Concluir a configuração</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Tentaremos de novo em instantes; você já pode gravar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Não foi possível transferir o modelo de voz (%1). Os outros modelos continuam a ser transferidos (%2%).</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up (%2). Morvid works without it.</source>
        <translation>Não foi possível configurar o modelo opcional “%1” (%2). O Morvid funciona sem ele.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Record Voice Note</source>
        <translation>Gravar nota de voz</translation>
    </message>
    <message>
        <source>Record Meeting</source>
        <translation>Gravar reunião</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>Turn on notifications?</source>
        <translation>Ativar notificações?</translation>
    </message>
    <message>
        <source>Morvid can let you know when a transcript or summary is ready while you&apos;re in another app, and when a better AI model is ready for this computer. You can change this any time in Settings.</source>
        <translation>O Morvid pode avisar quando uma transcrição ou um resumo estiver pronto enquanto usa outra aplicação, e quando houver um modelo de IA melhor para este computador. Pode mudar isto a qualquer momento nas Definições.</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Also send me tips, news and offers</source>
        <translation>Envie-me também dicas, novidades e ofertas</translation>
    </message>
</context>
<context>
    <name>ProcessingQueueScreen</name>
    <message>
        <source>Processing Queue</source>
        <translation>Fila de processamento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Search by title or date...</source>
        <translation>Pesquisar por título ou data...</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>Whisper Transcription</source>
        <translation>Transcrição do Whisper</translation>
    </message>
    <message>
        <source>AI Summary</source>
        <translation>Resumo de IA</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
</context>
<context>
    <name>RecordingReviewScreen</name>
    <message>
        <source>Transcribing… %1%</source>
        <translation>A transcrever… %1%</translation>
    </message>
    <message>
        <source>Preparing the audio…</source>
        <translation>A preparar o áudio…</translation>
    </message>
    <message>
        <source>Recording not found</source>
        <translation>Gravação não encontrada</translation>
    </message>
    <message>
        <source>This recording is no longer in your library.</source>
        <translation>Esta gravação já não está na sua biblioteca.</translation>
    </message>
    <message>
        <source>%1 has not been downloaded yet. About %2 MB will be fetched before transcription starts.</source>
        <translation>%1 ainda não foi transferido. Cerca de %2 MB serão transferidos antes de a transcrição começar.</translation>
    </message>
    <message>
        <source>Speakers are identified again. Names you gave them are kept where the voices match.</source>
        <translation>Os oradores são identificados novamente. Os nomes que lhes deu mantêm-se onde as vozes coincidem.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>The file could not be written. Choose another folder or file name and try again.</source>
        <translation>Não foi possível escrever o ficheiro. Escolha outra pasta ou outro nome de ficheiro e tente novamente.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro: %1</translation>
    </message>
    <message>
        <source>Could not rename</source>
        <translation>Não foi possível renomear</translation>
    </message>
    <message>
        <source>The new title could not be saved. The recording keeps its previous title.</source>
        <translation>Não foi possível guardar o novo título. A gravação mantém o título anterior.</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Adicionar a pasta</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>A exportar…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to TXT, PDF, MD</source>
        <translation>Exportar para TXT, PDF, MD</translation>
    </message>
    <message numerus="yes">
        <source>Include AI chat (%n selected)</source>
        <translation>
            <numerusform>Incluir chat de IA (%n selecionado)</numerusform>
            <numerusform>Incluir chat de IA (%n selecionados)</numerusform>
        </translation>
    </message>
    <message>
        <source>Include AI chat</source>
        <translation>Incluir chat de IA</translation>
    </message>
    <message>
        <source>PDF (.pdf)</source>
        <translation>PDF (.pdf)</translation>
    </message>
    <message>
        <source>Word (.docx)</source>
        <translation>Word (.docx)</translation>
    </message>
    <message>
        <source>Plain text (.txt)</source>
        <translation>Texto simples (.txt)</translation>
    </message>
    <message>
        <source>Markdown (.md)</source>
        <translation>Markdown (.md)</translation>
    </message>
    <message>
        <source>AI chat</source>
        <translation>Chat de IA</translation>
    </message>
    <message>
        <source>Hide summary &amp; chat</source>
        <translation>Ocultar resumo e chat</translation>
    </message>
    <message>
        <source>Show summary &amp; chat</source>
        <translation>Mostrar resumo e chat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename Speaker</source>
        <translation>Renomear orador</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Speaker name</source>
        <translation>Nome do orador</translation>
    </message>
    <message>
        <source>Re-run transcription?</source>
        <translation>Repetir a transcrição?</translation>
    </message>
    <message>
        <source>Re-run</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1, and a new summary written from the result. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta gravação será transcrita novamente com %1 e será escrito um novo resumo a partir do resultado. A transcrição atual é mantida e continua legível em Transcrições anteriores, para poder comparar os dois modelos.</translation>
    </message>
    <message>
        <source>This recording will be transcribed again with %1. The current transcript is kept and stays readable under Previous transcripts, so you can compare the two models.</source>
        <translation>Esta gravação será transcrita novamente com %1. A transcrição atual é mantida e continua legível em Transcrições anteriores, para poder comparar os dois modelos.</translation>
    </message>
    <message>
        <source>Replace your edited transcript?</source>
        <translation>Substituir a transcrição editada?</translation>
    </message>
    <message>
        <source>Re-run and replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>You have edited this transcript by hand. Re-running with %1 replaces what is on screen with a fresh transcription. Your edited version is not deleted. It is kept, together with the model that produced it, under Previous transcripts, but it will no longer be the version shown or exported.</source>
        <translation>Editou esta transcrição à mão. Repetir com %1 substitui o que está no ecrã por uma nova transcrição. A sua versão editada não é eliminada. Fica guardada, juntamente com o modelo que a produziu, em Transcrições anteriores, mas deixará de ser a versão mostrada ou exportada.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as Word Document</source>
        <translation>Guardar como documento Word</translation>
    </message>
    <message>
        <source>Word documents (*.docx)</source>
        <translation>Documentos Word (*.docx)</translation>
    </message>
    <message>
        <source>Save as Plain Text</source>
        <translation>Guardar como texto simples</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save as Markdown</source>
        <translation>Guardar como Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md)</source>
        <translation>Ficheiros Markdown (*.md)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>P:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>The summary model wrote nothing usable for this recording. Try again, or choose another summary model in Settings.</source>
        <translation>O modelo de resumos não escreveu nada utilizável para esta gravação. Tente novamente ou escolha outro modelo de resumos nas Definições.</translation>
    </message>
    <message>
        <source>There is no transcript text to summarize. Transcribe the recording first.</source>
        <translation>Não há texto de transcrição para resumir. Transcreva primeiro a gravação.</translation>
    </message>
    <message>
        <source>The summary model could not be loaded. Download it again in Settings, then try again.</source>
        <translation>Não foi possível carregar o modelo de resumos. Transfira-o novamente nas Definições e depois tente outra vez.</translation>
    </message>
    <message>
        <source>The summary could not be written. Try again; if it fails again, choose another summary model in Settings.</source>
        <translation>Não foi possível escrever o resumo. Tente novamente; se voltar a falhar, escolha outro modelo de resumos nas Definições.</translation>
    </message>
    <message>
        <source>A summary cannot be written while this recording is being transcribed. Try again when the transcript is done.</source>
        <translation>Não é possível escrever um resumo enquanto esta gravação está a ser transcrita. Tente novamente quando a transcrição estiver pronta.</translation>
    </message>
    <message>
        <source>Speaker not renamed</source>
        <translation>O orador não foi renomeado</translation>
    </message>
    <message>
        <source>The speakers of this recording are being identified again, so the name was not saved. You can give the name once the identification has finished.</source>
        <translation>Os oradores desta gravação estão a ser identificados novamente, por isso o nome não foi guardado. Pode dar o nome quando a identificação terminar.</translation>
    </message>
    <message>
        <source>The name could not be saved because this speaker is no longer in the list. The speakers may have been identified again: choose the speaker in the updated list and give the name once more.</source>
        <translation>Não foi possível guardar o nome porque este orador já não está na lista. Os oradores podem ter sido identificados novamente: escolha o orador na lista atualizada e introduza o nome outra vez.</translation>
    </message>
</context>
<context>
    <name>TranscribeDialog</name>
    <message>
        <source>A GPU option stopped after the app closed unexpectedly while using it. You can try it again in Settings.</source>
        <translation>Uma opção de GPU foi parada depois de a aplicação fechar inesperadamente enquanto a usava. Pode tentar novamente nas Definições.</translation>
    </message>
    <message>
        <source>No summary is written. You can generate one afterwards.</source>
        <translation>Não é escrito nenhum resumo. Pode gerar um depois.</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — parada após uma falha</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrever novamente</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de voz para texto</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>%1 MB a transferir</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de processamento</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma falado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Ficheiro ausente</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danificado</translation>
    </message>
    <message>
        <source>The file you chose for %1 is not there. The transcription starts once it is back; nothing is downloaded in its place.</source>
        <translation>O ficheiro que escolheu para %1 não está lá. A transcrição começa assim que ele voltar; nada é transferido no lugar dele.</translation>
    </message>
    <message>
        <source>The file you chose for %1 is damaged. The transcription starts once the whole file is back; nothing is downloaded in its place.</source>
        <translation>O ficheiro que escolheu para %1 está danificado. A transcrição começa assim que o ficheiro inteiro voltar; nada é transferido no lugar dele.</translation>
    </message>
</context>
<context>
    <name>RerunDownloadDialog</name>
    <message>
        <source>%1%  ·  %2 of %3 MB</source>
        <translation>%1%  ·  %2 de %3 MB</translation>
    </message>
    <message>
        <source>Could not download %1</source>
        <translation>Não foi possível transferir %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>A transferir %1</translation>
    </message>
    <message>
        <source>Waiting for %1 to finish downloading. %2 follows, then transcription starts.</source>
        <translation>A aguardar que %1 termine de transferir. Segue-se %2 e depois começa a transcrição.</translation>
    </message>
    <message>
        <source>Transcription starts automatically once the model is ready. You can hide this window and keep using the app meanwhile.</source>
        <translation>A transcrição começa automaticamente quando o modelo estiver pronto. Pode ocultar esta janela e continuar a usar a aplicação entretanto.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Cancelar transferência</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>PreviousTranscriptsDialog</name>
    <message>
        <source>Previous transcripts</source>
        <translation>Transcrições anteriores</translation>
    </message>
    <message>
        <source>Kept when this recording was re-run with a different model, so you can compare them.</source>
        <translation>Guardadas quando esta gravação foi repetida com outro modelo, para as poder comparar.</translation>
    </message>
    <message>
        <source> (includes your edits)</source>
        <translation> (inclui as suas edições)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>A file named “%1” already exists. Replace it?</source>
        <translation>Já existe um ficheiro chamado “%1”. Substituí-lo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>Add audio or video files</source>
        <translation>Adicionar ficheiros de áudio ou vídeo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>By Title</source>
        <translation>Por título</translation>
    </message>
    <message>
        <source>Cannot Start Recording</source>
        <translation>Não é possível iniciar a gravação</translation>
    </message>
    <message>
        <source>Capture from your microphone</source>
        <translation>Gravar a partir do seu microfone</translation>
    </message>
    <message>
        <source>Check transcript</source>
        <translation>Verificar transcrição</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar pasta</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>Eliminar gravação</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Folder Not Renamed</source>
        <translation>Pasta não renomeada</translation>
    </message>
    <message>
        <source>Folder name, e.g. Job interviews</source>
        <translation>Nome da pasta, p. ex. Entrevistas de emprego</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista em grelha</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>A identificar oradores</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>A identificar oradores...</translation>
    </message>
    <message>
        <source>Import Audio</source>
        <translation>Importar áudio</translation>
    </message>
    <message>
        <source>Import Files</source>
        <translation>Importar ficheiros</translation>
    </message>
    <message>
        <source>In queue...</source>
        <translation>Na fila...</translation>
    </message>
    <message>
        <source>Keep Morvid open</source>
        <translation>Manter o Morvid aberto</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista em lista</translation>
    </message>
    <message>
        <source>Morvid - Local Transcription</source>
        <translation>Morvid - Transcrição local</translation>
    </message>
    <message>
        <source>Morvid can write a summary as soon as a transcript is ready. If you only need the text, for example to edit or anonymise it first, you can generate a summary later with one click. You can change this in Settings.</source>
        <translation>O Morvid pode escrever um resumo assim que uma transcrição estiver pronta. Se só precisa do texto, por exemplo para o editar ou anonimizar primeiro, pode gerar um resumo mais tarde com um clique. Pode alterar isto nas Definições.</translation>
    </message>
    <message>
        <source>Morvid did not close properly</source>
        <translation>O Morvid não fechou corretamente</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, the speakers are identified again the next time you open Morvid.</source>
        <translation>O Morvid está a identificar os oradores de uma gravação. A transcrição está guardada. Se sair agora, os oradores voltam a ser identificados da próxima vez que abrir o Morvid.</translation>
    </message>
    <message>
        <source>Morvid is identifying the speakers in a recording. Its transcript is saved. If you quit now, this stops, and you can start it again from the recording.</source>
        <translation>O Morvid está a identificar os oradores de uma gravação. A transcrição está guardada. Se sair agora, isto para e pode voltar a iniciá-lo a partir da gravação.</translation>
    </message>
    <message>
        <source>Morvid is still downloading its AI models. Recordings waiting for them are transcribed as soon as the download finishes. If you quit now, the download pauses and continues the next time you open Morvid.</source>
        <translation>O Morvid ainda está a transferir os modelos de IA. As gravações que aguardam por eles são transcritas assim que a transferência terminar. Se sair agora, a transferência fica em pausa e continua da próxima vez que abrir o Morvid.</translation>
    </message>
    <message>
        <source>Morvid is still transcribing or summarizing a recording. If you quit now, it stops, and starts again the next time you open Morvid.</source>
        <translation>O Morvid ainda está a transcrever ou a resumir uma gravação. Se sair agora, isto para e recomeça da próxima vez que abrir o Morvid.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>Nova gravação</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>No Summary</source>
        <translation>Sem resumo</translation>
    </message>
    <message>
        <source>No Transcription</source>
        <translation>Sem transcrição</translation>
    </message>
    <message>
        <source>No recordings in this folder yet. New recordings and imports go here while it&apos;s selected, and you can move a recording here from its &quot;...&quot; menu.</source>
        <translation>Ainda não há gravações nesta pasta. As novas gravações e importações ficam aqui enquanto estiver selecionada, e pode mover uma gravação para aqui a partir do menu «...».</translation>
    </message>
    <message>
        <source>No sound reached Morvid, so the recording was not saved. Check the microphone chosen in Settings.</source>
        <translation>Nenhum som chegou ao Morvid, por isso a gravação não foi guardada. Verifique o microfone escolhido nas Definições.</translation>
    </message>
    <message>
        <source>No, I&apos;ll do it myself</source>
        <translation>Não, faço eu</translation>
    </message>
    <message>
        <source>Not Processed</source>
        <translation>Não processadas</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Not transcribed yet</source>
        <translation>Ainda não transcrito</translation>
    </message>
    <message>
        <source>Not transcribed</source>
        <translation>Não transcrito</translation>
    </message>
    <message>
        <source>Nothing Was Recorded</source>
        <translation>Nada foi gravado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Mais antigas primeiro</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processadas</translation>
    </message>
    <message>
        <source>Processing in progress</source>
        <translation>Processamento em curso</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Ready to record</source>
        <translation>Pronto para gravar</translation>
    </message>
    <message>
        <source>Record Microphone</source>
        <translation>Gravar microfone</translation>
    </message>
    <message>
        <source>Record a voice note or import audio. Morvid saves it locally and starts the transcript and summary automatically.</source>
        <translation>Grave uma nota de voz ou importe áudio. O Morvid guarda-a localmente e inicia a transcrição e o resumo automaticamente.</translation>
    </message>
    <message>
        <source>Record audio from any app</source>
        <translation>Gravar áudio de qualquer aplicação</translation>
    </message>
    <message>
        <source>Recording Not in the Library</source>
        <translation>Gravação não está na biblioteca</translation>
    </message>
    <message>
        <source>Recording name</source>
        <translation>Nome da gravação</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renomear pasta</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>Renomear gravação</translation>
    </message>
    <message>
        <source>Saving recording...</source>
        <translation>A guardar a gravação...</translation>
    </message>
    <message>
        <source>Search titles, transcripts and summaries...</source>
        <translation>Pesquisar títulos, textos e resumos...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Some recordings are waiting for the AI models. They are transcribed once the models are installed, the next time you open Morvid.</source>
        <translation>Algumas gravações aguardam os modelos de IA. Serão transcritas quando os modelos estiverem instalados, da próxima vez que abrir o Morvid.</translation>
    </message>
    <message>
        <source>Start Voice Note</source>
        <translation>Iniciar nota de voz</translation>
    </message>
    <message>
        <source>Start with one private recording</source>
        <translation>Comece com uma gravação privada</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Summarizing...</source>
        <translation>A resumir...</translation>
    </message>
    <message>
        <source>Summary after download</source>
        <translation>Resumo após a transferência</translation>
    </message>
    <message>
        <source>Summary failed</source>
        <translation>O resumo falhou</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>A pasta está vazia.</translation>
    </message>
    <message>
        <source>The last session ended unexpectedly. You can export the app&apos;s logs and crash records to a folder and send it to support. Recordings, transcripts and summaries are never included.</source>
        <translation>A última sessão terminou inesperadamente. Pode exportar os registos e os relatórios de falhas da aplicação para uma pasta e enviá-la ao suporte. Gravações, transcrições e resumos nunca são incluídos.</translation>
    </message>
    <message>
        <source>The recording was saved, but Morvid could not add it to the library. The audio file is kept here:</source>
        <translation>A gravação foi guardada, mas o Morvid não a conseguiu adicionar à biblioteca. O ficheiro de áudio está aqui:</translation>
    </message>
    <message>
        <source>There is already a folder called &quot;%1&quot;.</source>
        <translation>Já existe uma pasta chamada «%1».</translation>
    </message>
    <message>
        <source>This will permanently delete the recording and its audio file. This action cannot be undone.</source>
        <translation>A gravação e o respetivo ficheiro de áudio serão eliminados permanentemente. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Transcribing...</source>
        <translation>A transcrever...</translation>
    </message>
    <message>
        <source>Transcription failed</source>
        <translation>A transcrição falhou</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcrições</translation>
    </message>
    <message>
        <source>Transcripts are waiting</source>
        <translation>Há transcrições em espera</translation>
    </message>
    <message>
        <source>Waiting for models (%1%)</source>
        <translation>A aguardar modelos (%1%)</translation>
    </message>
    <message>
        <source>Waiting for models</source>
        <translation>A aguardar modelos</translation>
    </message>
    <message>
        <source>Write a summary after each transcription?</source>
        <translation>Escrever um resumo após cada transcrição?</translation>
    </message>
    <message>
        <source>Yes, automatically</source>
        <translation>Sim, automaticamente</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas as gravações</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Sem pasta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Gravar da aplicação</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message numerus="yes">
        <source>Its %n recording(s) stay in your library, without a folder.</source>
        <translation>
            <numerusform>A sua %n gravação fica na biblioteca, sem pasta.</numerusform>
            <numerusform>As suas %n gravações ficam na biblioteca, sem pasta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Recording Not Finished</source>
        <translation>Gravação não concluída</translation>
    </message>
    <message>
        <source>Morvid could not write to its storage folder, so the recording stopped. What was recorded until then is kept and saved. Check that the disk has free space.</source>
        <translation>O Morvid não conseguiu escrever na sua pasta de armazenamento, por isso a gravação parou. O que foi gravado até então é mantido e guardado. Verifique se o disco tem espaço livre.</translation>
    </message>
    <message>
        <source>Morvid could not finish saving the recording in its storage folder. The recorded audio is kept and is saved the next time you open Morvid. Check that the disk has free space.</source>
        <translation>O Morvid não conseguiu concluir a gravação na sua pasta de armazenamento. O áudio gravado é mantido e será guardado da próxima vez que abrir o Morvid. Verifique se o disco tem espaço livre.</translation>
    </message>
    <message>
        <source>Saving a recording</source>
        <translation>A guardar uma gravação</translation>
    </message>
    <message>
        <source>Morvid is still saving a recording. If you quit now, it appears in your library only the next time you open Morvid.</source>
        <translation>O Morvid ainda está a guardar uma gravação. Se sair agora, ela só aparece na sua biblioteca da próxima vez que abrir o Morvid.</translation>
    </message>
</context>
<context>
    <name>TranscriptSearchBar</name>
    <message>
        <source>Search transcript...</source>
        <translation>Pesquisar na transcrição...</translation>
    </message>
</context>
<context>
    <name>TranscriptNotices</name>
    <message>
        <source>This transcript doesn&apos;t look like the speech in the recording, so no summary was written. The language was probably detected wrongly. Transcribe again and choose the spoken language.</source>
        <translation>Esta transcrição não parece corresponder à fala da gravação, por isso nenhum resumo foi escrito. O idioma provavelmente foi detectado de forma errada. Transcreva novamente e escolha o idioma falado.</translation>
    </message>
    <message>
        <source>Transcribe again</source>
        <translation>Transcrever novamente</translation>
    </message>
    <message>
        <source>Transcribing again failed, so the previous transcript was kept.</source>
        <translation>A nova transcrição falhou, por isso a transcrição anterior foi mantida.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Morvid stopped during speaker identification, so it was not run again for this recording. Try again, or choose other speaker models in Settings first.</source>
        <translation>O Morvid parou durante a identificação de oradores, por isso não voltou a ser executada para esta gravação. Tente novamente ou escolha primeiro outros modelos de oradores nas Definições.</translation>
    </message>
</context>
<context>
    <name>LiveProgressRow</name>
    <message>
        <source>The text appears as it&apos;s recognized. You can edit it when the transcript is ready.</source>
        <translation>O texto aparece à medida que é reconhecido. Poderá editá-lo quando a transcrição estiver pronta.</translation>
    </message>
</context>
<context>
    <name>TranscriptHeader</name>
    <message>
        <source>Re-transcribing...</source>
        <translation>A transcrever novamente...</translation>
    </message>
    <message>
        <source>Identifying speakers...</source>
        <translation>A identificar oradores...</translation>
    </message>
    <message>
        <source>Writing summary...</source>
        <translation>A escrever o resumo...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>A processar...</translation>
    </message>
    <message>
        <source>Transcribed with %1</source>
        <translation>Transcrito com %1</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Marcas de tempo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Oradores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Transcribed with %1. Click to re-run with another model.</source>
        <translation>Transcrito com %1. Clique para executar novamente com outro modelo.</translation>
    </message>
    <message>
        <source>Previous transcripts (%1)</source>
        <translation>Transcrições anteriores (%1)</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Transcrever novamente...</translation>
    </message>
</context>
<context>
    <name>SegmentRow</name>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
</context>
<context>
    <name>SegmentSpeakerMenu</name>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>New speaker</source>
        <translation>Novo orador</translation>
    </message>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renomear “%1”…</translation>
    </message>
</context>
<context>
    <name>TimestampsView</name>
    <message>
        <source>This recording has not been transcribed yet.</source>
        <translation>Esta gravação ainda não foi transcrita.</translation>
    </message>
    <message>
        <source>No speech was found in this file. It may contain only music, noise or silence: play it to check.</source>
        <translation>Não foi encontrada fala neste ficheiro. Pode conter apenas música, ruído ou silêncio: reproduza-o para verificar.</translation>
    </message>
    <message>
        <source>No speech was found in this recording. If someone spoke, the microphone did not pick it up: check that it isn&apos;t muted and that the right microphone is chosen in the sound settings.</source>
        <translation>Não foi encontrada fala nesta gravação. Se alguém falou, o microfone não captou: verifique se não está silenciado e se o microfone certo está escolhido nas definições de som.</translation>
    </message>
    <message>
        <source>Morvid couldn&apos;t read the audio in this file. It may be damaged, or in a format Morvid can&apos;t decode.</source>
        <translation>O Morvid não conseguiu ler o áudio deste ficheiro. Pode estar danificado ou num formato que o Morvid não consegue descodificar.</translation>
    </message>
    <message>
        <source>Transcription failed. You can try again, for example with another model or on the CPU.</source>
        <translation>A transcrição falhou. Pode tentar novamente, por exemplo com outro modelo ou no CPU.</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Mais recente</translation>
    </message>
    <message>
        <source>Transcribing is in progress...</source>
        <translation>Transcrição em curso...</translation>
    </message>
    <message>
        <source>Microphone settings</source>
        <translation>Definições do microfone</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>The speech model could not be loaded: its file is damaged. Set the model up again (download it, or choose another file), then transcribe this recording again.</source>
        <translation>Não foi possível carregar o modelo de voz: o ficheiro está danificado. Configure o modelo novamente (transfira-o ou escolha outro ficheiro) e depois transcreva esta gravação de novo.</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Your changes could not be saved. Morvid keeps trying.</source>
        <translation>Não foi possível guardar as alterações. O Morvid continua a tentar.</translation>
    </message>
    <message>
        <source>The original transcript could not be restored. Try again.</source>
        <translation>Não foi possível restaurar a transcrição original. Tente novamente.</translation>
    </message>
    <message>
        <source>All changes are saved automatically</source>
        <translation>Todas as alterações são guardadas automaticamente</translation>
    </message>
    <message>
        <source>Reset to original</source>
        <translation>Repor o original</translation>
    </message>
    <message>
        <source>No transcript available</source>
        <translation>Nenhuma transcrição disponível</translation>
    </message>
    <message>
        <source>Saving changes…</source>
        <translation>A guardar as alterações…</translation>
    </message>
</context>
<context>
    <name>SpeakersSection</name>
    <message>
        <source>Identifying speakers %1%</source>
        <translation>A identificar oradores %1%</translation>
    </message>
    <message>
        <source>This recording was transcribed without speaker identification. You can run it now; it takes a few minutes and works in the background.</source>
        <translation>Esta gravação foi transcrita sem identificação de oradores. Pode executá-la agora; demora alguns minutos e funciona em segundo plano.</translation>
    </message>
    <message>
        <source>Speakers are identified automatically while a recording is transcribed. Click a speaker to name them.</source>
        <translation>Os oradores são identificados automaticamente enquanto uma gravação é transcrita. Clique num orador para lhe dar um nome.</translation>
    </message>
    <message>
        <source>Number of speakers</source>
        <translation>Número de oradores</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Identify speakers</source>
        <translation>Identificar oradores</translation>
    </message>
    <message>
        <source>Identify again</source>
        <translation>Identificar novamente</translation>
    </message>
    <message>
        <source>Busy with another recording</source>
        <translation>Ocupado com outra gravação</translation>
    </message>
    <message>
        <source>Speaker identification failed: %1</source>
        <translation>A identificação de oradores falhou: %1</translation>
    </message>
    <message>
        <source>The summary was written without speaker names.</source>
        <translation>O resumo foi escrito sem os nomes dos oradores.</translation>
    </message>
    <message>
        <source>Regenerate summary</source>
        <translation>Gerar o resumo novamente</translation>
    </message>
    <message>
        <source>%1 segments · %2</source>
        <translation>%1 segmentos · %2</translation>
    </message>
    <message>
        <source>It could not start on this recording. Try again in a moment.</source>
        <translation>Não foi possível iniciá-la nesta gravação. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>No voices could be told apart in this recording. It may hold too little speech; name the speakers yourself from a segment&apos;s menu (right click).</source>
        <translation>Não foi possível distinguir vozes nesta gravação. Pode conter pouca fala; dê nome aos oradores a partir do menu de um segmento (clique direito).</translation>
    </message>
</context>
<context>
    <name>ChatScopeRow</name>
    <message>
        <source>This recording</source>
        <translation>Esta gravação</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Esta pasta</translation>
    </message>
    <message>
        <source>All recordings</source>
        <translation>Todas as gravações</translation>
    </message>
    <message>
        <source>Answer from the recordings in &quot;%1&quot;</source>
        <translation>Responder com base nas gravações em «%1»</translation>
    </message>
</context>
<context>
    <name>ChatContextNote</name>
    <message>
        <source>Long recording: answers use the summary and the passages most relevant to each question.</source>
        <translation>Gravação longa: as respostas usam o resumo e as passagens mais relevantes para cada pergunta.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Clear questions</source>
        <translation>Limpar perguntas</translation>
    </message>
</context>
<context>
    <name>ChatSelectionToolbar</name>
    <message>
        <source>Click the questions and answers you need</source>
        <translation>Clique nas perguntas e respostas de que precisa</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ChatComposer</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Pergunte sobre esta reunião…</translation>
    </message>
    <message>
        <source>You can ask once the transcript is ready…</source>
        <translation>Poderá perguntar quando a transcrição estiver pronta…</translation>
    </message>
    <message>
        <source>Transcribe this recording to ask about it</source>
        <translation>Transcreva esta gravação para fazer perguntas sobre ela</translation>
    </message>
</context>
<context>
    <name>ChatCopyToast</name>
    <message numerus="yes">
        <source>%n message(s) copied</source>
        <translation>
            <numerusform>%n mensagem copiada</numerusform>
            <numerusform>%n mensagens copiadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatTurn</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>ChatMessageMenu</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy question and answer</source>
        <translation>Copiar pergunta e resposta</translation>
    </message>
    <message>
        <source>Select messages</source>
        <translation>Selecionar mensagens</translation>
    </message>
</context>
<context>
    <name>SummaryTurn</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>No summary yet. It will be written from your edited transcript.</source>
        <translation>Ainda não há resumo. Será escrito a partir da sua transcrição editada.</translation>
    </message>
    <message>
        <source>No summary yet.</source>
        <translation>Ainda não há resumo.</translation>
    </message>
    <message>
        <source>Generate summary</source>
        <translation>Gerar resumo</translation>
    </message>
    <message>
        <source>Writing the summary</source>
        <translation>A escrever o resumo</translation>
    </message>
    <message>
        <source>Writing a new summary</source>
        <translation>A escrever um novo resumo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Summarize again as</source>
        <translation>Resumir novamente como</translation>
    </message>
    <message>
        <source>No summary model is installed yet. Download one in Settings; the summary is written as soon as it is there.</source>
        <translation>Ainda não está instalado nenhum modelo de resumos. Transfira um nas Definições; o resumo será escrito assim que estiver disponível.</translation>
    </message>
    <message>
        <source>Preparing the audio</source>
        <translation>A preparar o áudio</translation>
    </message>
    <message>
        <source>Transcribing the recording</source>
        <translation>A transcrever a gravação</translation>
    </message>
    <message>
        <source>Identifying speakers</source>
        <translation>A identificar oradores</translation>
    </message>
    <message>
        <source>Waiting for other recordings to be processed</source>
        <translation>A aguardar o processamento de outras gravações</translation>
    </message>
    <message>
        <source>Waiting for the speech model to download</source>
        <translation>A aguardar a transferência do modelo de voz</translation>
    </message>
    <message>
        <source>The summary is written when this is done.</source>
        <translation>O resumo será escrito quando isto terminar.</translation>
    </message>
    <message>
        <source>A new summary is written when this is done.</source>
        <translation>Será escrito um novo resumo quando isto terminar.</translation>
    </message>
    <message>
        <source>No speech model is installed yet. Download one in Settings; the transcript and the summary are written as soon as it is there.</source>
        <translation>Ainda não está instalado nenhum modelo de voz. Transfira um nas Definições; a transcrição e o resumo serão escritos assim que estiver disponível.</translation>
    </message>
</context>
<context>
    <name>ChatEmptyState</name>
    <message>
        <source>Ask anything about all your recordings</source>
        <translation>Pergunte o que quiser sobre todas as suas gravações</translation>
    </message>
    <message>
        <source>Ask anything about the recordings in &quot;%1&quot;</source>
        <translation>Pergunte o que quiser sobre as gravações em «%1»</translation>
    </message>
    <message>
        <source>Ask anything about this meeting</source>
        <translation>Pergunte o que quiser sobre esta reunião</translation>
    </message>
    <message>
        <source>Morvid finds the recordings that match your question and cites them. Everything stays on this computer.</source>
        <translation>O Morvid encontra as gravações que correspondem à sua pergunta e cita-as. Tudo fica neste computador.</translation>
    </message>
    <message>
        <source>Answers come only from this folder&apos;s recordings, with the ones used cited. Everything stays on this computer.</source>
        <translation>As respostas vêm apenas das gravações desta pasta, com as utilizadas citadas. Tudo fica neste computador.</translation>
    </message>
    <message>
        <source>Answers come from the transcript and stay on this computer.</source>
        <translation>As respostas vêm da transcrição e ficam neste computador.</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Summary &amp; chat</source>
        <translation>Resumo e chat</translation>
    </message>
    <message>
        <source>Summarize the key decisions</source>
        <translation>Resumir as decisões principais</translation>
    </message>
    <message>
        <source>What were the action items?</source>
        <translation>Quais foram as ações a realizar?</translation>
    </message>
    <message>
        <source>Which questions were left open?</source>
        <translation>Que perguntas ficaram em aberto?</translation>
    </message>
    <message>
        <source>What did each participant commit to?</source>
        <translation>Com o que se comprometeu cada participante?</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>A pensar</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n recording(s): %1</source>
        <translation>
            <numerusform>A ler %n gravação: %1</numerusform>
            <numerusform>A ler %n gravações: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching your recordings</source>
        <translation>A pesquisar nas suas gravações</translation>
    </message>
    <message>
        <source>Reading the transcript</source>
        <translation>A ler a transcrição</translation>
    </message>
    <message>
        <source>↓ Latest</source>
        <translation>↓ Mais recente</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Automatic (%1)</source>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU (%1) — stopped after a crash</source>
        <translation>GPU (%1) — parada após uma falha</translation>
    </message>
    <message>
        <source>GPU (%1)</source>
        <translation>GPU (%1)</translation>
    </message>
    <message>
        <source>The GPU is not used because the app closed unexpectedly while using it. The CPU is used instead.</source>
        <translation>A GPU não é usada porque a aplicação fechou inesperadamente enquanto a usava. A CPU é usada no lugar dela.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>A GPU (%1) não é usada porque a aplicação fechou inesperadamente enquanto a usava. As outras opções continuam a funcionar.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>%1 MB download</source>
        <translation>Download de %1 MB</translation>
    </message>
    <message>
        <source>Could not reach the server. Check your connection and try again.</source>
        <translation>Não foi possível acessar o servidor. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Updates are available — see the models above.</source>
        <translation>Há atualizações disponíveis — veja os modelos acima.</translation>
    </message>
    <message>
        <source>Your models are up to date.</source>
        <translation>Seus modelos estão atualizados.</translation>
    </message>
    <message>
        <source>No update information is available right now.</source>
        <translation>Nenhuma informação de atualização disponível no momento.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Never connect to the internet</source>
        <translation>Nunca conectar à internet</translation>
    </message>
    <message>
        <source>While this is on, Morvid makes no connection on its own: no update checks, no usage statistics, no crash reports and no notifications. Models download only when you click to download them, from the public model hub.</source>
        <translation>Enquanto isto estiver ativado, o Morvid não faz nenhuma conexão por conta própria: nada de verificação de atualizações, estatísticas de uso, relatórios de falhas ou notificações. Os modelos só são transferidos quando clica para os transferir, do repositório público de modelos.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de voz para texto</translation>
    </message>
    <message>
        <source>Larger models transcribe more accurately but take longer and need more memory.</source>
        <translation>Modelos maiores transcrevem com mais precisão, mas demoram mais e precisam de mais memória.</translation>
    </message>
    <message>
        <source>%1 (legacy)</source>
        <translation>%1 (antigo)</translation>
    </message>
    <message>
        <source>Summarization Model</source>
        <translation>Modelo de resumo</translation>
    </message>
    <message>
        <source>Speaker Segmentation Model</source>
        <translation>Modelo de segmentação de oradores</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modelo de voz dos oradores</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modelo de voz dos oradores para chamadas</translation>
    </message>
    <message>
        <source>%1 (%2 MB)</source>
        <translation>%1 (%2 MB)</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Update available: %1 (%2 MB)</source>
        <translation>Atualização disponível: %1 (%2 MB)</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Aplicar atualização</translation>
    </message>
    <message>
        <source>Processing device</source>
        <translation>Dispositivo de processamento</translation>
    </message>
    <message>
        <source>Where transcription and summaries run. A change applies from the next recording.</source>
        <translation>Onde a transcrição e os resumos são executados. Uma alteração vale a partir da próxima gravação.</translation>
    </message>
    <message>
        <source>Where transcription runs. Summaries and chat always use the CPU on this device.</source>
        <translation>Onde a transcrição é executada. Resumos e chat sempre usam a CPU neste dispositivo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>Check the server for newer versions of the AI models.</source>
        <translation>Procurar no servidor versões mais novas dos modelos de IA.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>Update model list</source>
        <translation>Atualizar lista de modelos</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Transcribe new recordings automatically</source>
        <translation>Transcrever novas gravações automaticamente</translation>
    </message>
    <message>
        <source>Start transcription as soon as a recording is saved or a file is added. Turn off to choose the model and processing device for each recording first.</source>
        <translation>Inicia a transcrição assim que uma gravação é guardada ou um ficheiro é adicionado. Desative para escolher primeiro o modelo e o dispositivo de processamento de cada gravação.</translation>
    </message>
    <message>
        <source>Spoken language</source>
        <translation>Idioma falado</translation>
    </message>
    <message>
        <source>Detected from the speech by default. Choose a language if your recordings are always in it, or if detection picked the wrong one.</source>
        <translation>Detectado a partir da fala por padrão. Escolha um idioma se suas gravações estiverem sempre nele ou se a detecção errou.</translation>
    </message>
    <message>
        <source>Custom vocabulary</source>
        <translation>Vocabulário personalizado</translation>
    </message>
    <message>
        <source>Names, product terms and acronyms the transcription should spell your way, separated by commas or one per line. Applies to new transcriptions and re-transcriptions.</source>
        <translation>Nomes, termos de produtos e siglas que a transcrição deve escrever do seu jeito, separados por vírgulas ou um por linha. Vale para novas transcrições e retranscrições.</translation>
    </message>
    <message>
        <source>e.g. Morvid, Sigma, OKR</source>
        <translation>ex.: Morvid, Sigma, OKR</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Write a summary automatically</source>
        <translation>Escrever um resumo automaticamente</translation>
    </message>
    <message>
        <source>Write a summary after each transcription. Turn off to get the transcript only; you can generate a summary later, for example after editing the transcript.</source>
        <translation>Escreve um resumo após cada transcrição. Desative para obter só a transcrição; você pode gerar um resumo depois, por exemplo após editar a transcrição.</translation>
    </message>
    <message>
        <source>Default summary type</source>
        <translation>Tipo de resumo padrão</translation>
    </message>
    <message>
        <source>How new summaries are written. Any recording can be summarized again with a different type from its summary panel.</source>
        <translation>Como os novos resumos são escritos. Qualquer gravação pode ser resumida de novo com outro tipo no painel de resumo.</translation>
    </message>
    <message>
        <source>Custom instructions</source>
        <translation>Instruções personalizadas</translation>
    </message>
    <message>
        <source>Tell the model what kind of notes to write, for example: &quot;List every customer request with who asked for it.&quot; The summary is written in the recording&apos;s language.</source>
        <translation>Diga ao modelo que tipo de notas escrever, por exemplo: &quot;Liste cada pedido de cliente e quem o fez.&quot; O resumo é escrito no idioma da gravação.</translation>
    </message>
    <message>
        <source>Describe the notes you want...</source>
        <translation>Descreva as notas que você quer...</translation>
    </message>
    <message>
        <source>Name recordings automatically</source>
        <translation>Nomear gravações automaticamente</translation>
    </message>
    <message>
        <source>Replace titles like &quot;Recording - 2026-10-02 14:30&quot; with a short title based on the summary. Titles you typed yourself are never changed.</source>
        <translation>Substitui títulos como &quot;Recording - 2026-10-02 14:30&quot; por um título curto baseado no resumo. Títulos que você mesmo digitou nunca são alterados.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Application Language</source>
        <translation>Idioma da aplicação</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Escolha o idioma de apresentação da aplicação</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Export logs and crash records to a folder you can send to support. Recordings, transcripts and summaries are never included.</source>
        <translation>Exporta registros e relatórios de falhas para uma pasta que você pode enviar ao suporte. Gravações, transcrições e resumos nunca são incluídos.</translation>
    </message>
    <message>
        <source>Export diagnostics</source>
        <translation>Exportar diagnóstico</translation>
    </message>
    <message>
        <source>Send crash reports automatically</source>
        <translation>Enviar relatórios de falhas automaticamente</translation>
    </message>
    <message>
        <source>Off while offline mode is on.</source>
        <translation>Desativado enquanto o modo offline estiver ativado.</translation>
    </message>
    <message>
        <source>After the app stops unexpectedly, send a short report on the next launch: what the app was doing, the crash type and the stack trace. Never recordings, transcripts, summaries or chat.</source>
        <translation>Depois de a aplicação parar inesperadamente, envia um breve relatório na próxima abertura: o que a aplicação estava a fazer, o tipo de falha e o rastreamento de pilha. Nunca gravações, transcrições, resumos ou chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Ajude a descobrir onde as pessoas travam: que ecrãs e botões usa, a sua versão da aplicação, sistema e idioma, e a memória, o processador e a classe da placa de vídeo do seu computador. Enviado com um ID de dispositivo aleatório, nunca com gravações, transcrições, resumos ou chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identificar cada orador automaticamente</translation>
    </message>
    <message>
        <source>Split the other participants into Speaker 1, 2, … while each recording is transcribed. Runs on this computer; turn off to save CPU time on long recordings.</source>
        <translation>Separa os outros participantes em Falante 1, 2, … enquanto cada gravação é transcrita. Roda neste computador; desative para economizar tempo de CPU em gravações longas.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Transcript and summary ready</source>
        <translation>Transcrição e resumo prontos</translation>
    </message>
    <message>
        <source>When a recording finishes processing while you&apos;re in another app. Click to open it.</source>
        <translation>Quando uma gravação termina de ser processada enquanto está noutra aplicação. Clique para a abrir.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Novidades da aplicação</translation>
    </message>
    <message>
        <source>Important news about Morvid, such as new versions and new AI models for this computer.</source>
        <translation>Notícias importantes sobre o Morvid, como novas versões e novos modelos de IA para este computador.</translation>
    </message>
    <message>
        <source>News and offers</source>
        <translation>Notícias e ofertas</translation>
    </message>
    <message>
        <source>Occasional news about Morvid products. Stays off unless you turn it on.</source>
        <translation>Notícias ocasionais sobre os produtos Morvid. Fica desativado, a menos que você o ative.</translation>
    </message>
    <message>
        <source>File Paths</source>
        <translation>Caminhos de ficheiros</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Pasta de gravações</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Onde os ficheiros de áudio são guardados</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Your library moves to %1 when Morvid starts again.</source>
        <translation>Sua biblioteca será movida para %1 quando o Morvid iniciar novamente.</translation>
    </message>
    <message>
        <source>You can restart once the current recording or transcription has finished.</source>
        <translation>Você poderá reiniciar quando a gravação ou transcrição atual terminar.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Cancelar mudança</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Definições de áudio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Input device for recording</source>
        <translation>Dispositivo de entrada para gravação</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Full Database Encryption</source>
        <translation>Criptografia completa do banco de dados</translation>
    </message>
    <message>
        <source>Encrypts your recordings database with AES-256. A unique key is generated and kept by your desktop&apos;s Secret Service (such as GNOME Keyring or KWallet). If your keyring is locked, you may be asked to unlock it — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Criptografa seu banco de dados de gravações com AES-256. Uma chave única é gerada e guardada pelo Secret Service do seu ambiente de trabalho (como o GNOME Keyring ou o KWallet). Se o chaveiro estiver bloqueado, pode ser pedido que o desbloqueie — isso é esperado. As alterações valem depois de reiniciar o Morvid.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Restart Morvid to apply the encryption change.</source>
        <translation>Reinicie o Morvid para aplicar a mudança de criptografia.</translation>
    </message>
    <message>
        <source>Select Recordings Directory</source>
        <translation>Selecionar pasta de gravações</translation>
    </message>
    <message>
        <source>Move Library</source>
        <translation>Mover biblioteca</translation>
    </message>
    <message>
        <source>Morvid moves your recordings, transcripts and summaries to %1 when it starts again, then deletes them from the current folder.</source>
        <translation>O Morvid moverá suas gravações, transcrições e resumos para %1 quando iniciar novamente e depois eliminá-los-á da pasta atual.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Update Installed</source>
        <translation>Atualização instalada</translation>
    </message>
    <message>
        <source>Delete the previous model? This frees about %1 MB.</source>
        <translation>Eliminar o modelo anterior? Isto liberta cerca de %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Onboarding tour</source>
        <translation>Tour de introdução</translation>
    </message>
    <message>
        <source>The four steps that show what Morvid does, with the choice of speech model.</source>
        <translation>Os quatro passos que mostram o que o Morvid faz, com a escolha do modelo de voz.</translation>
    </message>
    <message>
        <source>Show Again</source>
        <translation>Mostrar novamente</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Tentando novamente</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Ficheiro ausente</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danificado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>%1. Trying again shortly. Until it is here, recordings wait; you can go back to an installed model.</source>
        <translation>%1. Tentaremos de novo em instantes. Até lá, as gravações aguardam; você pode voltar para um modelo instalado.</translation>
    </message>
    <message>
        <source>%1. Recordings wait for this model; you can go back to an installed model.</source>
        <translation>%1. As gravações aguardam este modelo; você pode voltar para um modelo instalado.</translation>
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
        <translation>Extraindo...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Whisper model. Choose a whisper.cpp model file (.bin).</source>
        <translation>“%1” não é um modelo Whisper. Escolha um ficheiro de modelo do whisper.cpp (.bin).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a speaker model. Choose an ONNX model file (.onnx).</source>
        <translation>“%1” não é um modelo de oradores. Escolha um ficheiro de modelo ONNX (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language model. Choose a GGUF model file (.gguf).</source>
        <translation>“%1” não é um modelo de linguagem. Escolha um ficheiro de modelo GGUF (.gguf).</translation>
    </message>
    <message>
        <source>Prepare local AI</source>
        <translation>Preparar a IA local</translation>
    </message>
    <message>
        <source>Morvid needs local models to transcribe and summarize on this computer. Setup runs once, and your recordings stay local.</source>
        <translation>O Morvid precisa de modelos locais para transcrever e resumir neste computador. A configuração é feita uma vez, e suas gravações ficam no computador.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <source>or choose local file</source>
        <translation>ou escolha um ficheiro local</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progresso geral</translation>
    </message>
    <message>
        <source>Some models could not be downloaded. Recordings wait and are transcribed once the models are here. Try again, or choose a file you already have.</source>
        <translation>Alguns modelos não puderam ser transferidos. As gravações aguardam e são transcritas quando os modelos chegarem. Tente novamente ou escolha um ficheiro que já tenha.</translation>
    </message>
    <message>
        <source>All downloads complete - Morvid is fully ready!</source>
        <translation>Todos os downloads concluídos – o Morvid está pronto!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Iniciar configuração</translation>
    </message>
    <message>
        <source>Select Whisper model file</source>
        <translation>Selecionar ficheiro de modelo Whisper</translation>
    </message>
    <message>
        <source>Select speaker model file</source>
        <translation>Selecionar ficheiro de modelo de oradores</translation>
    </message>
    <message>
        <source>Select Llama/Qwen model file</source>
        <translation>Selecionar ficheiro de modelo Llama/Qwen</translation>
    </message>
    <message>
        <source>Whisper models (*.bin)</source>
        <translation>Modelos Whisper (*.bin)</translation>
    </message>
    <message>
        <source>Speaker models (*.onnx)</source>
        <translation>Modelos de oradores (*.onnx)</translation>
    </message>
    <message>
        <source>Llama/Qwen models (*.gguf)</source>
        <translation>Modelos Llama/Qwen (*.gguf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Retrying</source>
        <translation>Tentando novamente</translation>
    </message>
    <message>
        <source>%1. Trying again shortly.</source>
        <translation>%1. Tentaremos de novo em instantes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incomplete: the file ends before the model does. Copy or download the whole file again.</source>
        <translation>&quot;%1&quot; está incompleto: o ficheiro termina antes do modelo. Copie ou transfira o ficheiro inteiro de novo.</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Ficheiro ausente</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danificado</translation>
    </message>
    <message>
        <source>The models cannot be downloaded right now. Morvid keeps trying; recordings wait and are transcribed once the models are here. You can also choose files you already have.</source>
        <translation>Não é possível transferir os modelos agora. O Morvid continua a tentar; as gravações aguardam e são transcritas quando os modelos chegarem. Também pode escolher ficheiros que já tenha.</translation>
    </message>
    <message>
        <source>Some model files are missing or damaged. Recordings wait until the models can be used. Choose the files again, or download the models with Start Setup.</source>
        <translation>Alguns ficheiros de modelo estão ausentes ou danificados. As gravações aguardam até que os modelos possam ser usados. Escolha os ficheiros novamente ou transfira os modelos com Iniciar configuração.</translation>
    </message>
    <message>
        <source>Checking &quot;%1&quot;…</source>
        <translation>Verificando &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Trying again...</source>
        <translation>Tentando novamente...</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Modelo errado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a speaker-voices model, not a segmentation model. Choose the speaker segmentation model file (.onnx).</source>
        <translation>“%1” é um modelo de vozes dos oradores, não um modelo de segmentação. Escolha o ficheiro do modelo de segmentação de oradores (.onnx).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a segmentation model, not a speaker-voices model. Choose a speaker-voices model file (.onnx).</source>
        <translation>“%1” é um modelo de segmentação, não um modelo de vozes dos oradores. Escolha um ficheiro de modelo de vozes dos oradores (.onnx).</translation>
    </message>
    <message>
        <source>The optional model &quot;%1&quot; could not be set up. Morvid works without it, and recordings do not wait for it.</source>
        <translation>Não foi possível configurar o modelo opcional “%1”. O Morvid funciona sem ele, e as gravações não esperam por ele.</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>More accurate</source>
        <translation>Mais preciso</translation>
    </message>
    <message>
        <source>Everything runs on this computer</source>
        <translation>Tudo roda neste computador</translation>
    </message>
    <message>
        <source>Record, or drop in a file</source>
        <translation>Grave ou solte um ficheiro</translation>
    </message>
    <message>
        <source>A transcript with speakers, and a summary</source>
        <translation>Uma transcrição com oradores e um resumo</translation>
    </message>
    <message>
        <source>Ask, search, export</source>
        <translation>Pergunte, pesquise, exporte</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here.</source>
        <translation>Gravações, transcrições e resumos são feitos e guardados aqui.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models are downloading now; you can record while they do.</source>
        <translation>Gravações, transcrições e resumos são feitos e guardados aqui. Os modelos de IA estão a ser transferidos; pode gravar entretanto.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. The AI models download when you start setup.</source>
        <translation>Gravações, transcrições e resumos são feitos e guardados aqui. Os modelos de IA são transferidos quando iniciar a configuração.</translation>
    </message>
    <message>
        <source>Record your microphone, or a call with &quot;Record from App&quot;. Audio and video files can be dragged onto the window. No permission is asked to record the computer&apos;s audio.</source>
        <translation>Grave o seu microfone, ou uma chamada com “Gravar da aplicação”. Ficheiros de áudio e vídeo podem ser arrastados para a janela. Não é pedida nenhuma permissão para gravar o som do computador.</translation>
    </message>
    <message>
        <source>Morvid tells the speakers apart, and you can name them. A summary is optional: meeting, interview, lecture or voice memo.</source>
        <translation>O Morvid distingue os oradores, e pode dar-lhes nomes. O resumo é opcional: reunião, entrevista, aula ou memo de voz.</translation>
    </message>
    <message>
        <source>Ask questions across your recordings, search inside transcripts, and export to Word or PDF.</source>
        <translation>Faça perguntas sobre todas as suas gravações, pesquise nas transcrições e exporte para Word ou PDF.</translation>
    </message>
    <message>
        <source>Morvid gets useful in one recording</source>
        <translation>O Morvid já é útil desde a primeira gravação</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <source>%1 (recommended for this computer)</source>
        <translation>%1 (recomendado para este computador)</translation>
    </message>
    <message>
        <source>%1, installed</source>
        <translation>%1, instalado</translation>
    </message>
    <message>
        <source>%1, %2 MB</source>
        <translation>%1, %2 MB</translation>
    </message>
    <message>
        <source>AI models are ready</source>
        <translation>Os modelos de IA estão prontos</translation>
    </message>
    <message>
        <source>Downloading AI models, %1%</source>
        <translation>A transferir modelos de IA, %1%</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>%1: %2. Trying again shortly; you can record now.</source>
        <translation>%1: %2. Tentaremos de novo em instantes; você já pode gravar.</translation>
    </message>
    <message>
        <source>The speech model could not be downloaded (%1). The other models are still downloading (%2%).</source>
        <translation>Não foi possível transferir o modelo de voz (%1). Os outros modelos continuam a ser transferidos (%2%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). The other models are still downloading (%3%).</source>
        <translation>Não foi possível transferir %1 (%2). Os outros modelos continuam a ser transferidos (%3%).</translation>
    </message>
    <message>
        <source>%1 could not be downloaded (%2). You can try again in the setup that follows this tour.</source>
        <translation>Não foi possível transferir %1 (%2). Pode tentar de novo na configuração que vem depois deste tour.</translation>
    </message>
    <message>
        <source>Recordings, transcripts and summaries are made and kept here. Some AI models could not be downloaded yet; you can record now, and transcripts start once the models are here.</source>
        <translation>Gravações, transcrições e resumos são feitos e guardados aqui. Alguns modelos de IA ainda não puderam ser transferidos; já pode gravar, e as transcrições começam quando os modelos chegarem.</translation>
    </message>
</context>
</TS>
