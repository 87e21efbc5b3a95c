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
        <source>Could not rename</source>
        <translation>Não foi possível mudar o nome</translation>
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
        <translation>Mudar o nome do orador</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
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
        <translation>Língua falada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
</TS>
