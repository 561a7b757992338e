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
    <message id="kl_4g">
        <source>4G network</source>
        <translation>Rede 4G</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>Falha ao adicionar o ficheiro</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>Ficheiros adicionados</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>Adicionar imagens e vídeos à lista</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>Todos os ficheiros</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>O computador já está no ponto de acesso do dispositivo.</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>Ângulo de apresentação</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>O dispositivo vai sair do ponto de acesso e ligar-se à rede escolhida. Continuar?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>O dispositivo está a ligar-se à rede. Volte a ligar-se a partir da rede local.</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>Número do vídeo a eliminar (a partir de 1)</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>Iniciar ao ligar</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>Máscara inferior</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>Ângulo da máscara inferior</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>Comprimento da máscara inferior</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>Mistura inferior</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>Luz de respiração</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>Alterar a palavra-passe do ponto de acesso?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>Remover todos os ficheiros da lista?</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>Limpar a lista de reprodução</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>Apagar todos os ficheiros do armazenamento do dispositivo? Esta ação não pode ser anulada.</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>Limpar vídeos</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>Remover todos os vídeos de todos os dispositivos da união</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>Desligar o 4G?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>Desligar o ponto de acesso do dispositivo?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>Máscaras desligadas</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>Fundo branco desligado</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>Sincronização desligada</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>Servidor na nuvem não configurado</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>Ocultar definições avançadas</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>Pretende eliminá-lo</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>Alterar a pausa entre itens?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>Pretende realizar esta operação?</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>Reiniciar o dispositivo agora?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>Alterar a velocidade de rotação?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>Ligar um dispositivo Bluetooth</translation>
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
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>o dispositivo principal não aceitou o comando</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>Distância exterior da máscara</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>O porta-chaves do sistema não está disponível. As palavras-passe dos dispositivos só são lembradas até sair do Korvane.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>Rede Wi-Fi atual: %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>A preparar o vídeo para os dispositivos</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>Cortar e carregar</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>Cortar um vídeo ou imagem numa parte por dispositivo e carregar cada parte no seu dispositivo</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>Máscaras predefinidas</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>Dar a cada dispositivo a máscara do seu lugar na grelha</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>Eliminar este ficheiro da lista?</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>Eliminar esta lista de reprodução do dispositivo?</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>Apagar este ficheiro do armazenamento do dispositivo? Esta ação não pode ser anulada.</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>Eliminar um vídeo</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>Eliminar o vídeo com um número indicado de todos os dispositivos</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>Ligar à rede</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>Ponto de acesso do dispositivo</translation>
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
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>O dispositivo recusou o pedido.</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>O dispositivo recusou o pedido (código %1).</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>Sair da rede</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>Editar lista</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>Alterar o nome, o tamanho e os dispositivos desta união</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>Introduza uma palavra-passe de exatamente 8 algarismos.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>Resolver problemas</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>O nome já existe</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>o disco comunicou um erro ao escrever %1</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>não foi possível escrever %1</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>não foi possível escrever %1 (erro do sistema %2)</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>não há espaço livre no disco para %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>não é possível escrever %1: a pasta é só de leitura ou o Korvane não tem permissão para escrever nela</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>Não enviados (escolhidos depois de um pacote de firmware): %1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>Não é possível desligar o 4G enquanto o ponto de acesso estiver neste estado.</translation>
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
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>Nome do ponto de acesso</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>Palavra-passe do ponto de acesso</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>Nome da nova lista</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>Ficheiro não suportado</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>Ainda há trabalho em curso (um envio, uma conversão ou o controlo por cabo) ou há alterações do controlo por cabo por guardar. Mudar de idioma agora interrompe o trabalho e descarta as alterações não guardadas. Mudar de idioma mesmo assim?</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>Ângulo da máscara esquerda</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>Comprimento da máscara esquerda</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>Brilho</translation>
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
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>A reproduzir</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>Temporizador diário: %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>Temporizador diário: desligado</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>A lista %1 já não está no dispositivo.</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>Use de 1 a 64 letras, algarismos, "-", "_" ou "." (não no início)</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>A lista não foi guardada. %1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>O dispositivo reproduz agora a lista %1, por isso não foi eliminada.</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>Terminar sessão</translation>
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
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>Modo de máscara</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>Principal</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>Listas</translation>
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
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>O dispositivo não indicou que lista reproduz.</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>Sem máscara</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>Este computador não está ligado a nenhuma rede Wi-Fi.</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>Velocidade normal</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>Nenhum dispositivo selecionado. Procure dispositivos e escolha um primeiro.</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>A lista foi guardada com o novo nome, mas a lista antiga %1 não foi eliminada. Guarde novamente para tentar outra vez.</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>Máscaras ligadas</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>Ligar o ponto de acesso do dispositivo?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>Fundo branco ligado</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>Sincronização ligada</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>A operação falhou.</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>Outro dispositivo responde no endereço deste dispositivo. Atualize os endereços e tente novamente.</translation>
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
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>O nome não pode conter espaços</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>A cópia da lista de reprodução na pasta Documentos não foi guardada: %1</translation>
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
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>Distância interior da máscara</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>A restabelecer a ligação ao dispositivo…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>Voltar a carregar a lista atual do dispositivo</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>Atualizar endereços</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>Procurar os dispositivos na rede e guardar os novos endereços</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>Estado da sincronização</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>Perguntar ao dispositivo principal que dispositivos estão sincronizados</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>Controlo remoto</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>Não foi possível compreender a resposta do dispositivo. Tente novamente.</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>A ligação ao dispositivo perdeu-se. Tente novamente.</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>Não enviado: entretanto foi ligado outro dispositivo.</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o ficheiro.</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>O dispositivo não respondeu. Verifique se está ligado e ao alcance e tente novamente.</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>Não foi possível enviar o pedido ao dispositivo.</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>O dispositivo está a reiniciar.</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>Ângulo da máscara direita</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>Comprimento da máscara direita</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>Os ficheiros depois do 256.º não podem ser eliminados aqui.</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>Paragem de emergência</translation>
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
    <message id="kl_save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>Guardar a lista alterada no dispositivo</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>Não foi possível guardar o vídeo de exemplo aqui:</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>Guarde primeiro a lista: as linhas diferem da lista do dispositivo.</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>Deslocamento horizontal da imagem</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>Deslocamento vertical da imagem</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>Selecione primeiro uma porta série.</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>Servidor na nuvem</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>O dispositivo não aceitou o ângulo.</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>O dispositivo respondeu com atraso. A página mostra agora a definição que o dispositivo tem.</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>O dispositivo não aceitou a definição.</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>O dispositivo não aceitou o brilho.</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>Brilho definido.</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>Velocidade de rotação</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>Definição guardada.</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>Temporizador diário</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>Não foi possível ler o ficheiro de definições, pelo que o Korvane arrancou com as definições predefinidas (idioma, palavra-passe memorizada do controlo por cabo). O ficheiro danificado foi guardado como %1.</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>Não foi possível guardar as definições; as alterações perdem-se quando o Korvane for fechado: %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>Secundário</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>O nome não pode conter ( ) &amp; ' ` ; nem ,</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>Voltar ao ponto de acesso do dispositivo</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>O dispositivo voltou ao seu ponto de acesso. Ligue-se à rede dele para o alcançar.</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>Dispositivos na rede</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>Imagens e vídeos</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>Pausa entre itens</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>Estas partes foram cortadas para uma grelha %1, mas esta união é %2. Carregá-las mesmo assim?</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>Não foi possível remover as partes anteriores. Remova esta pasta e volte a cortar: %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>Ligar às</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>Desligar às</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>Desativar temporizador</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>Esta hora não está completa: %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>O temporizador não foi guardado: %1</translation>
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
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>Máscara superior</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>Ângulo da máscara superior</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>Comprimento da máscara superior</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>Não foi possível codificar o vídeo.</translation>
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
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>Tudo concluído</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>Resposta não compreendida</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>Pedido não enviado</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>Escolha o dispositivo principal</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>Ligação perdida</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%1 de %2 falharam</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>O nome não pode conter vírgulas nem quebras de linha.</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>O dispositivo não responde</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>Não aplicado: %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>Recusado pelo dispositivo (código %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>Com o novo tamanho, estes dispositivos saem da união: %1. Alterar o tamanho mesmo assim?</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>As linhas e colunas têm de ser números inteiros de 1 a 16.</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>Ligação perdida; parado: %1 de %2 definições não aplicadas</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>Sem resposta do dispositivo; parado: %1 de %2 definições não aplicadas</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>Não foi possível ler por completo a lista de uniões anterior. Foi mantida como:</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>Não foi possível ler as uniões guardadas. O ficheiro fica como está; ao guardar novamente será mantida uma cópia:</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>este dispositivo não o suporta</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>O Korvane %1 está disponível.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>Está a utilizar a versão %1. O Korvane não transfere atualizações por si: obtenha a nova versão junto do seu fornecedor.</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>Atualização enviada. O dispositivo reinicia.</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>Carregar partes cortadas</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>Carregar as partes de um vídeo cortado anteriormente</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>Falharam %1 de %2 ficheiros</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>a ligação perdeu-se</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>a conversão falhou</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>interrompido, porque entretanto foi ligado outro dispositivo</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>o dispositivo não respondeu</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>não havia ligação ao dispositivo</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>o dispositivo recusou a palavra-passe</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>não foi possível entender a resposta do dispositivo</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>recusado pelo dispositivo (código %1)</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>não foi possível ler o ficheiro</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>o dispositivo não aceita este tipo de ficheiro</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>Carregar em todos</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>Carregar o mesmo ficheiro em todos os dispositivos da união</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>Versão base</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>Versão do núcleo</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>Versão FPGA</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>Os ficheiros do dispositivo mudaram de posição antes da eliminação: %1 foi apagado em vez de %2. A lista mostra agora os ficheiros do dispositivo.</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>Lista de vídeos</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>Os ficheiros do dispositivo mudaram desde que a lista foi lida, por isso nada foi eliminado. A lista mostra agora os ficheiros do dispositivo; verifique-a e tente novamente.</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>Vídeos de exemplo</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>Guarde um vídeo de exemplo neste computador e, depois, carregue-o num dispositivo.</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>Volume sonoro</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>Aguarde até o envio atual terminar.</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>Palavra-passe da rede</translation>
    </message>
</context>
</TS>
