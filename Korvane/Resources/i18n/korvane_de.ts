<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>Serverfehler, bitte später erneut versuchen</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>POV-Display, 50 cm</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>4G-Netz</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>Hinzufügen der Datei fehlgeschlagen</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>Dateien hinzugefügt</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>Bilder und Videos zur Liste hinzufügen</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>Der Computer ist bereits mit dem Hotspot des Geräts verbunden.</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>Anzeigewinkel</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>Das Gerät verlässt seinen Hotspot und verbindet sich mit dem gewählten Netz. Fortfahren?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>Das Gerät verbindet sich mit dem Netz. Verbinden Sie sich erneut über das lokale Netz.</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>Nummer des zu löschenden Videos (ab 1)</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>Beim Einschalten starten</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>Untere Maske</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>Winkel der unteren Maske</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>Länge der unteren Maske</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>Unten gemischt</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>Atemlicht</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>Hotspot-Passwort ändern?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>Alle Dateien aus der Liste entfernen?</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>Wiedergabeliste leeren</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>Alle Dateien aus dem Speicher des Geräts löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>Videos leeren</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>Alle Videos von allen Geräten des Verbunds entfernen</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>4G ausschalten?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>Hotspot des Geräts ausschalten?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>Masken aus</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>Weißer Hintergrund aus</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>Synchronisation aus</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>Cloud-Server nicht eingerichtet</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>Erweiterte Einstellungen ausblenden</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>Möchten Sie es löschen</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>Pause zwischen Einträgen ändern?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>Möchten Sie diesen Vorgang ausführen?</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>Gerät jetzt neu starten?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>Drehgeschwindigkeit ändern?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>Bluetooth-Gerät verbinden</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>Verbindung fehlgeschlagen. Prüfen Sie, ob das Gerät eingeschaltet und in Reichweite ist, und versuchen Sie es erneut.</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>Wie ist Ihr Gerät verbunden?</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>das Hauptgerät hat den Befehl nicht angenommen</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>Äußerer Maskenabstand</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>Der Schlüsselbund des Systems ist nicht verfügbar. Gerätepasswörter werden nur bis zum Beenden von Korvane gespeichert.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>Aktuelles WLAN: %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>Video wird für die Geräte vorbereitet</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>Zerteilen und hochladen</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>Ein Video oder Bild in ein Teil je Gerät zerteilen und jedes Teil auf sein Gerät laden</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>Standardmasken</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>Jedem Gerät die Maske seines Platzes im Raster geben</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>Diese Datei aus der Liste löschen?</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>Diese Wiedergabeliste vom Gerät löschen?</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>Diese Datei aus dem Speicher des Geräts löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>Ein Video löschen</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>Das Video mit einer Nummer von jedem Gerät löschen</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>Netz beitreten</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>Hotspot des Geräts</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>Geräte-Hotspot</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>Dieser Computer ist mit dem WLAN verbunden, das das Gerät selbst öffnet.</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>Das Gerät und dieser Computer befinden sich im selben lokalen Netzwerk.</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>Das Gerät hat die Anfrage abgelehnt.</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>Das Gerät hat die Anfrage abgelehnt (Code %1).</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>Netz verlassen</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>Liste bearbeiten</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>Name, Größe und Geräte dieses Verbunds ändern</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>Geben Sie ein Passwort aus genau 8 Ziffern ein.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>Fehlersuche</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>Der Name existiert bereits</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>der Datenträger meldete beim Schreiben von %1 einen Fehler</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>%1 konnte nicht geschrieben werden (Systemfehler %2)</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>auf dem Datenträger ist kein Platz mehr für %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner ist schreibgeschützt oder Korvane darf dort nicht schreiben</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>Nicht gesendet (nach einem Firmware-Paket gewählt): %1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>4G kann in diesem Hotspot-Zustand nicht ausgeschaltet werden.</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>Das Gerät hat das Passwort abgelehnt. Wenn Sie es vergessen haben, setzen Sie das Gerät auf die Werkseinstellungen zurück und verbinden Sie sich mit dem Standardpasswort.</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>WLAN des Geräts vergessen?</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>Diese Funktion ist noch nicht verfügbar.</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>Drücken Sie die Hotspot-Taste des Geräts, um sein eigenes WLAN zu öffnen.</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>Leuchtet die Hotspot-Lampe dauerhaft, kann dem WLAN des Geräts beigetreten werden.</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>Halten Sie die Kopplungstaste 3 Sekunden lang gedrückt, um das Gerät mit Ihrem Netzwerk zu koppeln.</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>Blinkt die Kopplungslampe, wartet das Gerät darauf, Ihrem Netzwerk beizutreten.</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>Hilfe zur Verbindung</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>Hotspot-Name</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>Hotspot-Passwort</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>Name der neuen Liste</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>Nicht unterstützte Datei</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>Es läuft noch ein Vorgang (ein Upload, eine Umwandlung oder die Kabelsteuerung), oder Änderungen der Kabelsteuerung sind nicht gespeichert. Ein Sprachwechsel bricht den Vorgang jetzt ab und verwirft die nicht gespeicherten Änderungen. Sprache trotzdem wechseln?</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>Winkel der linken Maske</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>Länge der linken Maske</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>Liste schließen</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>Aktiv</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>Gerätenr.</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>Kabelsteuerung</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>Geben Sie das Passwort der Kabelsteuerung ein</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>Es ist kein Passwort für die Kabelsteuerung festgelegt.</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>Abstand</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>Liste laden</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>Motor aus</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>Motor ein</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>Dateien wählen</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>Nummer abspielen</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>Liste speichern</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>Läuft</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>Tägliche Zeitschaltung: %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>Tägliche Zeitschaltung: aus</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>Die Liste %1 ist nicht mehr auf dem Gerät.</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>Verwenden Sie 1 bis 64 Buchstaben, Ziffern, „-“, „_“ oder „.“ (nicht am Anfang)</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>Die Liste wurde nicht gespeichert. %1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>Das Gerät spielt jetzt die Liste %1, daher wurde sie nicht gelöscht.</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>Anmeldung beim Cloud-Konto</translation>
    </message>
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>Maskenmodus</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>Hauptgerät</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>Keine Datei der Liste konnte abgespielt werden. Die Wiedergabe wurde beendet.</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>Die Datei dieses Eintrags fehlt.</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>Die Datei dieses Eintrags kann nicht abgespielt werden.</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>Das Gerät hat nicht mitgeteilt, welche Liste es spielt.</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>Keine Maske</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>Dieser Computer ist mit keinem WLAN verbunden.</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>Standardtempo</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>Kein Gerät ausgewählt. Suchen Sie zuerst nach Geräten und wählen Sie eines aus.</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>Die Liste wurde unter dem neuen Namen gespeichert, die alte Liste %1 aber nicht gelöscht. Erneut speichern, um es noch einmal zu versuchen.</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>Masken an</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>Hotspot des Geräts einschalten?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>Weißer Hintergrund an</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>Synchronisation an</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>Der Vorgang ist fehlgeschlagen.</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>Unter der Adresse dieses Geräts antwortet ein anderes Gerät. Aktualisieren Sie die Adressen und versuchen Sie es erneut.</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>Das Gerät hat das Passwort abgelehnt.</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>Der Name darf keine Leerzeichen enthalten</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>Die Kopie der Wiedergabeliste im Ordner „Dokumente“ wurde nicht gespeichert: %1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>Bereitgestellt von Korvane</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>Geben Sie das Gerätepasswort ein</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein.</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>Innerer Maskenabstand</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>Verbindung zum Gerät wird wiederhergestellt …</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>Aktuelle Liste des Geräts neu laden</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>Adressen aktualisieren</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>Die Geräte im Netz suchen und ihre neuen Adressen speichern</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>Synchronisationsstand</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>Das Hauptgerät fragen, welche Geräte synchron spielen</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>Fernbedienung</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>Die Antwort des Geräts war nicht verständlich. Versuchen Sie es erneut.</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>Die Verbindung zum Gerät ist abgebrochen. Versuchen Sie es erneut.</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>Nicht gesendet: Inzwischen wurde ein anderes Gerät verbunden.</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>Das Gerät hat nicht geantwortet. Prüfen Sie, ob es eingeschaltet und in Reichweite ist, und versuchen Sie es erneut.</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>Die Anfrage konnte nicht an das Gerät gesendet werden.</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>Das Gerät startet neu.</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>Winkel der rechten Maske</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>Länge der rechten Maske</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>Dateien nach der 256. können hier nicht gelöscht werden.</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>Not-Halt</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>Grüner Riese</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>Goldring</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>Geänderte Liste auf dem Gerät speichern</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>Das Beispielvideo konnte hier nicht gespeichert werden:</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>Speichern Sie zuerst die Liste: Die Zeilen weichen von der Liste des Geräts ab.</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>Bildversatz horizontal</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>Bildversatz vertikal</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>Wählen Sie zuerst eine serielle Schnittstelle.</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>Cloud-Server</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>Cloud-Server</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>Das Gerät hat den Winkel nicht übernommen.</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>Das Gerät hat zu spät geantwortet. Die Seite zeigt jetzt die Einstellung, die auf dem Gerät gilt.</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>Das Gerät hat die Einstellung nicht übernommen.</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>Das Gerät hat die Helligkeit nicht übernommen.</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>Helligkeit eingestellt.</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>Drehgeschwindigkeit</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>Einstellung gespeichert.</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>Tägliche Zeitschaltung</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden; Korvane wurde daher mit den Standardeinstellungen gestartet (Sprache, gespeichertes Passwort der Kabelsteuerung). Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden; Änderungen gehen beim Beenden von Korvane verloren: %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>Nebengerät</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>Der Name darf weder ( ) &amp; ' ` ; noch , enthalten</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>Zurück zum Hotspot des Geräts</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>Das Gerät nutzt wieder seinen eigenen Hotspot. Verbinden Sie sich mit dessen Netz.</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>Geräte im Netzwerk</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>Erledigt.</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>Bilder und Videos</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>Pause zwischen Einträgen</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>Diese Teile wurden für ein Raster %1 zerteilt, dieser Verbund ist aber %2. Trotzdem hochladen?</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>Die früheren Teile konnten nicht entfernt werden. Entfernen Sie diesen Ordner und zerteilen Sie dann erneut: %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>Einschalten um</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>Ausschalten um</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>Zeitschaltung aus</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>Diese Uhrzeit ist unvollständig: %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>Der Timer wurde nicht gespeichert: %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>Zeitschaltung ein</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>Ende</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>Tägliche Zeitschaltung</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Wiedergaben</translation>
    </message>
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>Obere Maske</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>Winkel der oberen Maske</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>Länge der oberen Maske</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>Das Video konnte nicht umgewandelt werden.</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>Korvane beenden</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>Korvane anzeigen</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>Verbünde</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>Alle abgeschlossen</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>Antwort nicht verständlich</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>Anfrage nicht gesendet</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>Hauptgerät auswählen</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>Verbindung abgebrochen</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%1 von %2 fehlgeschlagen</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>Der Name darf kein Komma und keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>Keine Antwort vom Gerät</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>Nicht übernommen: %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>Vom Gerät abgelehnt (Code %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>Mit der neuen Größe fallen diese Geräte aus dem Verbund: %1. Größe trotzdem ändern?</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>Zeilen und Spalten müssen ganze Zahlen von 1 bis 16 sein.</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>Verbindung verloren; abgebrochen: %1 von %2 Einstellungen nicht übernommen</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>Keine Antwort vom Gerät; abgebrochen: %1 von %2 Einstellungen nicht übernommen</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>Die bisherige Liste der Verbünde konnte nicht vollständig gelesen werden. Sie wurde aufbewahrt als:</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>Die gespeicherten Verbünde konnten nicht gelesen werden. Die Datei bleibt unverändert; beim nächsten Speichern wird eine Kopie davon aufbewahrt:</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>dieses Gerät unterstützt das nicht</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 ist verfügbar.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>Sie verwenden Version %1. Korvane lädt Updates nicht selbst herunter; Sie erhalten die neue Version bei Ihrem Lieferanten.</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>Update gesendet. Das Gerät startet neu.</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>Zerteilte Teile hochladen</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>Die Teile eines früher zerteilten Videos hochladen</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>%1 von %2 Dateien fehlgeschlagen</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>die Verbindung ist abgebrochen</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>die Umwandlung ist fehlgeschlagen</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>abgebrochen, weil inzwischen ein anderes Gerät verbunden wurde</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>das Gerät hat nicht geantwortet</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>es bestand keine Verbindung zum Gerät</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>das Gerät hat das Passwort abgelehnt</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>die Antwort des Geräts war unverständlich</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>vom Gerät abgelehnt (Code %1)</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>das Gerät kann diese Art von Datei nicht annehmen</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>An alle hochladen</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>Dieselbe Datei auf jedes Gerät des Verbunds laden</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>In Verwendung</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>Basisversion</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>Kernversion</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>FPGA-Version</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>Die Dateien des Geräts haben sich vor dem Löschen verschoben: %1 wurde anstelle von %2 gelöscht. Die Liste zeigt jetzt die Dateien des Geräts.</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>Videoliste</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>Die Dateien des Geräts haben sich geändert, seit die Liste gelesen wurde, daher wurde nichts gelöscht. Die Liste zeigt jetzt die Dateien des Geräts; prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>Beispielvideos</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>Speichern Sie ein Beispielvideo auf diesem Computer und laden Sie es dann auf ein Gerät hoch.</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>Bitte warten Sie, bis der laufende Upload beendet ist.</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>Netzwerkpasswort</translation>
    </message>
</context>
</TS>
