<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>Erro do servidor, tente novamente mais tarde</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>Ecrã POV de 50 cm</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>Todos os ficheiros</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>Servidor na nuvem não configurado</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>Pretende realizar esta operação?</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>A ligação falhou. Verifique se o dispositivo está ligado e ao alcance e tente novamente.</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>Como está ligado o seu dispositivo?</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>Ligar dispositivo</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>Falha na ligação.</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>O porta-chaves do sistema não está disponível. As palavras-passe dos dispositivos só são lembradas até sair do Korvane.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>Rede Wi-Fi atual: %1</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>Ponto de acesso do dispositivo</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>Este computador está ligado à rede Wi-Fi aberta pelo próprio dispositivo.</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>Rede local</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>O dispositivo e este computador estão na mesma rede local.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>Resolver problemas</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>O dispositivo recusou a palavra-passe. Se a esqueceu, reponha as definições de fábrica do dispositivo e ligue-se com a palavra-passe predefinida.</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>Esqueceu a rede Wi-Fi do dispositivo?</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>Esta função ainda não está disponível.</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>Prima o botão de ponto de acesso do dispositivo para abrir a sua própria rede Wi-Fi.</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>Quando a luz do ponto de acesso fica fixa, a rede Wi-Fi do dispositivo está pronta.</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>Mantenha premido o botão de emparelhamento durante 3 segundos para emparelhar o dispositivo com a sua rede.</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>Uma luz de emparelhamento intermitente indica que o dispositivo aguarda ligar-se à sua rede.</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>Ajuda com a ligação</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control). Changing the language now stops it. Change the language anyway?</source>
        <translation>Ainda há trabalho em curso (um envio, uma conversão ou o controlo por cabo). Mudar de idioma agora interrompe-o. Mudar de idioma mesmo assim?</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>Fechar lista</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>Ativo</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>N.º no aparelho</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>Controlo por cabo</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>Introduza a palavra-passe do controlo por cabo</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>Não está definida nenhuma palavra-passe do controlo por cabo.</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>Palavra-passe incorreta.</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>Intervalo de tempo</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>Carregar lista</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>Motor desligado</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>Motor ligado</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>Escolher ficheiros</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>Reproduzir número</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>Porta série</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>Guardar lista</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>Falha ao iniciar sessão</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>Início de sessão na conta na nuvem</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>Não foi possível reproduzir nenhum ficheiro da lista. A reprodução parou.</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>O ficheiro desta entrada não existe.</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>Não é possível reproduzir o ficheiro desta entrada.</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>Este computador não está ligado a nenhuma rede Wi-Fi.</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>Nenhum dispositivo selecionado. Procure dispositivos e escolha um primeiro.</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>A operação falhou.</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>O dispositivo recusou a palavra-passe.</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>Com tecnologia Korvane</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>Introduza a palavra-passe do dispositivo</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>A palavra-passe deve ter pelo menos 8 caracteres.</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>A restabelecer a ligação ao dispositivo…</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>Peixe</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>Gigante verde</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>Anel de ouro</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>Não foi possível guardar o vídeo de exemplo aqui:</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>Selecione primeiro uma porta série.</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>Dispositivos na rede</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>Imagens e vídeos</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>Desativar temporizador</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>Esta hora não está completa: %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>Ativar temporizador</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>Fim</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>Temporizador diário</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Reproduções</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>Sair do Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>Mostrar o Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>Uniões</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>O Korvane %1 está disponível.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>Está a utilizar a versão %1. O Korvane não transfere atualizações por si: obtenha a nova versão junto do seu fornecedor.</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>Vídeos de exemplo</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>Guarde um vídeo de exemplo neste computador e, depois, carregue-o num dispositivo.</translation>
    </message>
</context>
</TS>
