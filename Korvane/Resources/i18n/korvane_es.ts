<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>Error del servidor, inténtelo de nuevo más tarde</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>Pantalla POV de 50 cm</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>Red 4G</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>No se pudo añadir el archivo</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>Archivos añadidos</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>Añadir imágenes y vídeos a la lista</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>El ordenador ya está en el punto de acceso del dispositivo.</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>Ángulo de visualización</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>El dispositivo dejará su punto de acceso y se unirá a la red elegida. ¿Continuar?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>El dispositivo se está uniendo a la red. Vuelva a conectarse desde la red local.</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>Número del vídeo que se eliminará (desde 1)</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>Iniciar al encender</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>Máscara inferior</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>Ángulo de la máscara inferior</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>Longitud de la máscara inferior</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>Mezcla inferior</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>Luz de respiración</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>¿Cambiar la contraseña del punto de acceso?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>¿Quitar todos los archivos de la lista?</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>Vaciar la lista de reproducción</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>¿Borrar todos los archivos del almacenamiento del dispositivo? No se puede deshacer.</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>Borrar vídeos</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>Quitar todos los vídeos de todos los dispositivos de la unión</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>¿Apagar el 4G?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>¿Desactivar el punto de acceso del dispositivo?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>Máscaras desactivadas</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>Fondo blanco desactivado</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>Sincronización desactivada</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>Servidor en la nube no configurado</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>Ocultar ajustes avanzados</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>¿Desea eliminarlo</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>¿Cambiar la pausa entre elementos?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>¿Desea realizar esta operación?</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>¿Reiniciar el dispositivo ahora?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>¿Cambiar la velocidad de rotación?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>Conectar un dispositivo Bluetooth</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>No se pudo conectar. Compruebe que el dispositivo está encendido y al alcance e inténtelo de nuevo.</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>¿Cómo está conectado su dispositivo?</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>Conectar dispositivo</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>Error de conexión.</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>el dispositivo maestro no aceptó la orden</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>Distancia exterior de la máscara</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>El llavero del sistema no está disponible. Las contraseñas de los dispositivos solo se recuerdan hasta que se cierre Korvane.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>Red Wi-Fi actual: %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>Preparando el vídeo para los dispositivos</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>Cortar y subir</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>Cortar un vídeo o una imagen en una parte por dispositivo y subir cada parte a su dispositivo</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>Máscaras predeterminadas</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>Dar a cada dispositivo la máscara de su lugar en la cuadrícula</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>¿Eliminar este archivo de la lista?</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>¿Eliminar esta lista de reproducción del dispositivo?</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>¿Borrar este archivo del almacenamiento del dispositivo? No se puede deshacer.</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>Eliminar un vídeo</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>Eliminar el vídeo con un número dado de todos los dispositivos</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>Unirse a la red</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>Punto de acceso del dispositivo</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>Punto de acceso del dispositivo</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>Este ordenador está conectado a la red wifi que abre el propio dispositivo.</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>Red local</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>El dispositivo y este ordenador están en la misma red local.</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>El dispositivo ha rechazado la solicitud.</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>El dispositivo rechazó la solicitud (código %1).</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>Salir de la red</translation>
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
        <translation>Cambiar el nombre, el tamaño y los dispositivos de esta unión</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>Introduzca una contraseña de exactamente 8 dígitos.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>Solucionar problemas</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>el disco informó de un error al escribir %1</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>no se ha podido escribir %1</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>no se ha podido escribir %1 (error del sistema %2)</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>no queda espacio en el disco para %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>no se puede escribir %1: la carpeta es de solo lectura o Korvane no tiene permiso para escribir en ella</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>No enviados (elegidos después de un paquete de firmware): %1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>No se puede apagar el 4G mientras el punto de acceso esté en este estado.</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>El dispositivo ha rechazado la contraseña. Si la ha olvidado, restablezca los ajustes de fábrica del dispositivo y conéctese con su contraseña predeterminada.</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>¿Ha olvidado la wifi del dispositivo?</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>Esta función aún no está disponible.</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>Pulse el botón de punto de acceso del dispositivo para abrir su propia red wifi.</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>Cuando la luz del punto de acceso queda fija, la red wifi del dispositivo está lista.</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>Mantenga pulsado el botón de emparejamiento 3 segundos para emparejar el dispositivo con su red.</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>Si la luz de emparejamiento parpadea, el dispositivo espera unirse a su red.</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>Ayuda para la conexión</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>Nombre del punto de acceso</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>Contraseña del punto de acceso</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>Nombre de la nueva lista</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>Archivo no compatible</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>Todavía hay un trabajo en curso (una subida, una conversión o el control por cable) o hay cambios del control por cable sin guardar. Cambiar el idioma ahora detendrá el trabajo y descartará los cambios sin guardar. ¿Cambiar el idioma de todos modos?</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>Ángulo de la máscara izquierda</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>Longitud de la máscara izquierda</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>Cerrar lista</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>Activo</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>N.º en equipo</translation>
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
        <translation>Control por cable</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>Introduzca la contraseña del control por cable</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>No hay ninguna contraseña de control por cable configurada.</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>Cargar lista</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>Motor apagado</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>Motor encendido</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>Elegir archivos</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>Reproducir número</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>Puerto serie</translation>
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
        <translation>Bajar</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>Temporizador diario: %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>Temporizador diario: desactivado</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>La lista %1 ya no está en el dispositivo.</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>Use de 1 a 64 letras, cifras, "-", "_" o "." (no al principio)</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>La lista no se ha guardado. %1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>El dispositivo reproduce ahora la lista %1, por lo que no se ha borrado.</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>Inicio de sesión en la cuenta en la nube</translation>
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
        <translation>No se pudo reproducir ningún archivo de la lista. La reproducción se ha detenido.</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>Falta el archivo de esta entrada.</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>No se puede reproducir el archivo de esta entrada.</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>El dispositivo no indicó qué lista reproduce.</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>Sin máscara</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>Este ordenador no está conectado a ninguna red wifi.</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>No hay ningún dispositivo seleccionado. Busque dispositivos y elija uno primero.</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>La lista se guardó con su nuevo nombre, pero la lista antigua %1 no se eliminó. Guarde de nuevo para reintentarlo.</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>Máscaras activadas</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>¿Activar el punto de acceso del dispositivo?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>Fondo blanco activado</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>Sincronización activada</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>La operación ha fallado.</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>Otro dispositivo responde en la dirección de este dispositivo. Actualice las direcciones e inténtelo de nuevo.</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>El dispositivo ha rechazado la contraseña.</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>El nombre no puede contener espacios</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>La copia de la lista de reproducción en la carpeta Documentos no se ha guardado: %1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>Con la tecnología de Korvane</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>Introduzca la contraseña del dispositivo</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>La contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>Distancia interior de la máscara</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>Reconectando con el dispositivo…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>Volver a cargar la lista actual del dispositivo</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>Actualizar direcciones</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>Buscar los dispositivos en la red y guardar sus nuevas direcciones</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>Estado de sincronización</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>Preguntar al dispositivo maestro qué dispositivos van sincronizados</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>Mando a distancia</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>No se pudo entender la respuesta del dispositivo. Vuelva a intentarlo.</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>Se perdió la conexión con el dispositivo. Vuelva a intentarlo.</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>No enviado: mientras tanto se conectó otro dispositivo.</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>El dispositivo no respondió. Compruebe que está encendido y al alcance, y vuelva a intentarlo.</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>No se pudo enviar la solicitud al dispositivo.</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>Reiniciar dispositivo</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>El dispositivo se está reiniciando.</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>Ángulo de la máscara derecha</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>Longitud de la máscara derecha</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>Los archivos posteriores al 256 no se pueden eliminar desde aquí.</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>Parada de emergencia</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>Pez</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>Gigante verde</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>Anillo de oro</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>Guardar la lista modificada en el dispositivo</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>No se pudo guardar el vídeo de muestra aquí:</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>Guarde primero la lista: las filas difieren de la lista del dispositivo.</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>Desplazamiento horizontal de la imagen</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>Desplazamiento vertical de la imagen</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>Seleccione primero un puerto serie.</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>Servidor en la nube</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>El dispositivo no aceptó el ángulo.</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>El dispositivo respondió tarde. La página muestra ahora el ajuste que tiene el dispositivo.</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>El dispositivo no aceptó el ajuste.</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>El dispositivo no aceptó el brillo.</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>Brillo ajustado.</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>Velocidad de rotación</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>Ajuste guardado.</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>Temporizador diario</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>No se ha podido leer el archivo de ajustes, así que Korvane se ha iniciado con los ajustes predeterminados (idioma, contraseña recordada del control por cable). El archivo dañado se ha guardado como %1.</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>No se han podido guardar los ajustes; los cambios se perderán al cerrar Korvane: %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>Secundario</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>El nombre no puede contener ( ) &amp; ' ` ; ni ,</translation>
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
        <translation>Volver al punto de acceso del dispositivo</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>El dispositivo ha vuelto a su punto de acceso. Únase a su red para acceder.</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>Dispositivos en la red</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>Imágenes y vídeos</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>Pausa entre elementos</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>Estas partes se cortaron para una cuadrícula de %1, pero esta unión es de %2. ¿Subirlas de todos modos?</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>No se pudieron eliminar las partes anteriores. Elimine esta carpeta y vuelva a cortar: %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>Encender a las</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>Apagar a las</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>Desactivar temporizador</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>Esta hora no está completa: %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>El temporizador no se ha guardado: %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>Activar temporizador</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>Temporizador diario</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Reproducciones</translation>
    </message>
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>Máscara superior</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>Ángulo de la máscara superior</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>Longitud de la máscara superior</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>No se pudo codificar el vídeo.</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>Salir de Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>Mostrar Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>Uniones</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>Todo terminado</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>Respuesta no comprensible</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>Solicitud no enviada</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>Elija el dispositivo principal</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%1 de %2 fallaron</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>El nombre no puede contener comas ni saltos de línea.</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>El dispositivo no responde</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>No aplicado: %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>Rechazado por el dispositivo (código %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>Con el nuevo tamaño, estos dispositivos salen de la unión: %1. ¿Cambiar el tamaño de todos modos?</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>Las filas y columnas deben ser números enteros del 1 al 16.</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>Conexión perdida; detenido: %1 de %2 ajustes no aplicados</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>Sin respuesta del dispositivo; detenido: %1 de %2 ajustes no aplicados</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>La lista de uniones anterior no se pudo leer por completo. Se ha conservado como:</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>No se pudieron leer las uniones guardadas. El archivo se deja como está; al guardar de nuevo se conservará una copia:</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>este dispositivo no lo admite</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 está disponible.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>Está usando la versión %1. Korvane no descarga las actualizaciones por sí mismo: obtenga la nueva versión de su proveedor.</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>Actualización enviada. El dispositivo se reinicia.</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>Subir partes cortadas</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>Subir las partes de un vídeo cortado antes</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>Fallaron %1 de %2 archivos</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>se perdió la conexión</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>falló la conversión</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>detenido, porque mientras tanto se conectó otro dispositivo</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>el dispositivo no respondió</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>no había conexión con el dispositivo</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>el dispositivo rechazó la contraseña</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>no se entendió la respuesta del dispositivo</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>rechazado por el dispositivo (código %1)</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>el dispositivo no admite este tipo de archivo</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>Subir a todos</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>Subir el mismo archivo a todos los dispositivos de la unión</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>Versión base</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>Versión del núcleo</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>Versión de FPGA</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>Los archivos del dispositivo cambiaron de posición antes del borrado: se borró %1 en lugar de %2. La lista muestra ahora los archivos del dispositivo.</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>Lista de vídeos</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>Los archivos del dispositivo han cambiado desde que se leyó la lista, así que no se ha eliminado nada. La lista muestra ahora los archivos del dispositivo; revísela e inténtelo de nuevo.</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>Vídeos de muestra</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>Guarde un vídeo de muestra en este ordenador y luego súbalo a un dispositivo.</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>Espere a que termine la carga actual.</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>Contraseña de la red</translation>
    </message>
</context>
</TS>
