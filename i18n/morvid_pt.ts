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
        <translation>O aplicativo parou inesperadamente durante &apos;%1&apos;</translation>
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
        <translation>Chat com IA</translation>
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
    <message>
        <source>Your library is now in %1, but %2 file(s) could not be deleted from %3. You can delete them yourself.</source>
        <translation>A sua biblioteca está agora em %1, mas não foi possível eliminar %2 ficheiro(s) de %3. Pode eliminá-los manualmente.</translation>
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
        <source>The database encryption key could not be read from your keychain.</source>
        <translation>Não foi possível ler a chave de encriptação da base de dados a partir do seu porta-chaves.</translation>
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
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake. &quot;Continue Without Encryption&quot; opens your library unencrypted and turns encryption off in Settings.</source>
        <translation>Clique em &quot;Tentar novamente&quot; se fechou por engano o pedido do porta-chaves do sistema. &quot;Continuar sem encriptação&quot; abre a sua biblioteca sem encriptação e desativa a encriptação nas Definições.</translation>
    </message>
    <message>
        <source>Click &quot;Try Again&quot; if you dismissed the system keychain prompt by mistake, or &quot;Quit&quot; to exit.</source>
        <translation>Clique em &quot;Tentar novamente&quot; se fechou por engano o pedido do porta-chaves do sistema, ou em &quot;Sair&quot; para sair.</translation>
    </message>
    <message>
        <source>Your database is encrypted and cannot be opened without the key.</source>
        <translation>A sua base de dados está encriptada e não pode ser aberta sem a chave.</translation>
    </message>
    <message>
        <source>Keychain access may have been revoked or the key deleted.</source>
        <translation>O acesso ao porta-chaves pode ter sido revogado ou a chave eliminada.</translation>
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
        <translation>O mais preciso e, com GPU, mais rápido do que o Medium.</translation>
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
        <translation>Modelo de voz para o outro lado de uma chamada (40 MB)</translation>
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
    <name>DiarizationManager</name>
    <message>
        <source>The speakers could not be saved in the library.</source>
        <translation>Não foi possível guardar os oradores na biblioteca.</translation>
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
        <translation>Excluir &quot;%1&quot;...</translation>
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
        <translation>Excluir</translation>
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
        <translation>Verificar as configurações do microfone</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Gravar do aplicativo</translation>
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
        <translation>A GPU não é usada porque o app fechou inesperadamente enquanto a usava. A CPU é usada no lugar dela.</translation>
    </message>
    <message>
        <source>GPU (%1) is not used because the app closed unexpectedly while using it. The other options still work.</source>
        <translation>A GPU (%1) não é usada porque o app fechou inesperadamente enquanto a usava. As outras opções continuam funcionando.</translation>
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
        <translation>Configurações</translation>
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
        <translation>Enquanto isto estiver ativado, o Morvid não faz nenhuma conexão por conta própria: nada de verificação de atualizações, estatísticas de uso, relatórios de falhas ou notificações. Os modelos só são baixados quando você clica para baixá-los, do repositório público de modelos.</translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>Speech-to-Text Model</source>
        <translation>Modelo de fala para texto</translation>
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
        <translation>Modelo de segmentação de falantes</translation>
    </message>
    <message>
        <source>Speaker Voice Model</source>
        <translation>Modelo de voz dos falantes</translation>
    </message>
    <message>
        <source>Speaker Voice Model for Calls</source>
        <translation>Modelo de voz dos falantes para chamadas</translation>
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
        <translation>Inicia a transcrição assim que uma gravação é salva ou um arquivo é adicionado. Desative para escolher primeiro o modelo e o dispositivo de processamento de cada gravação.</translation>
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
        <translation>Idioma do aplicativo</translation>
    </message>
    <message>
        <source>Choose display language for the app</source>
        <translation>Escolha o idioma de exibição do app</translation>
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
        <translation>Depois que o app parar inesperadamente, envia um breve relatório na próxima abertura: o que o app estava fazendo, o tipo de falha e o rastreamento de pilha. Nunca gravações, transcrições, resumos ou chat.</translation>
    </message>
    <message>
        <source>Send anonymous usage statistics</source>
        <translation>Enviar estatísticas de uso anônimas</translation>
    </message>
    <message>
        <source>Help work out where people get stuck: which screens and buttons you use, your app version, system and language, and your computer&apos;s memory, processor and graphics card class. Sent with a random device ID, never with recordings, transcripts, summaries or chat.</source>
        <translation>Ajude a descobrir onde as pessoas travam: quais telas e botões você usa, sua versão do app, sistema e idioma, e a memória, o processador e a classe da placa de vídeo do seu computador. Enviado com um ID de dispositivo aleatório, nunca com gravações, transcrições, resumos ou chat.</translation>
    </message>
    <message>
        <source>Identify individual speakers automatically</source>
        <translation>Identificar cada falante automaticamente</translation>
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
        <translation>Quando uma gravação termina de ser processada enquanto você está em outro app. Clique para abri-la.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Novidades do app</translation>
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
        <translation>Caminhos de arquivos</translation>
    </message>
    <message>
        <source>Recordings Directory</source>
        <translation>Pasta de gravações</translation>
    </message>
    <message>
        <source>Where audio files are saved</source>
        <translation>Onde os arquivos de áudio são salvos</translation>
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
        <translation>Configurações de áudio</translation>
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
        <source>Encrypts your recordings database with AES-256. A unique key is generated and stored securely in your system keychain. You may see a system prompt asking keychain access — this is expected. Changes take effect after restarting Morvid.</source>
        <translation>Criptografa seu banco de dados de gravações com AES-256. Uma chave única é gerada e guardada com segurança no chaveiro do sistema. O sistema pode pedir acesso ao chaveiro — isso é esperado. As alterações valem depois de reiniciar o Morvid.</translation>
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
        <translation>O Morvid moverá suas gravações, transcrições e resumos para %1 quando iniciar novamente e depois os excluirá da pasta atual.</translation>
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
        <translation>Excluir o modelo anterior? Isso libera cerca de %1 MB.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
</context>
</TS>
