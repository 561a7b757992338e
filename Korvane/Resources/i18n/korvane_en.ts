<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>Server error, please try again later</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>POV display, 50 cm</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>4G network</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>Adding the file failed</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>Files added</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>Add pictures and videos to the list</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>The computer is already on the device's own hotspot.</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>Display angle</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>The device will leave its hotspot and join the chosen network. Continue?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>The device is joining the network. Connect to it again from the local network.</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>Number of the video to delete (from 1)</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>Start on power-up</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>Bottom mask</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>Bottom mask angle</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>Bottom mask length</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>Bottom mix</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>Breathing light</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>Change the hotspot password?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>Remove every file from the list?</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>Clear the play list</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>Erase every file from the device's storage? This cannot be undone.</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>Clear videos</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>Remove every video from every device of the union</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>Switch off 4G?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>Switch off the device's hotspot?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>Masks off</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>White background off</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>Sync off</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>Cloud server not configured</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>Hide advanced settings</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>Do you want to delete it</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>Change the gap between items?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>Do you want to carry out this operation?</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>Restart the device now?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>Change the rotation speed?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>Connect a Bluetooth device</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>Connection failed. Check that the device is switched on and within reach, then try again.</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>How is your device connected?</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>Connect device</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>Connection failed.</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>the master device did not take the command</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>Outer mask distance</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>The system keyring is not available. Device passwords are remembered only until Korvane quits.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>Current Wi-Fi network: %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>Preparing the video for the devices</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>Cut and upload</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>Cut a video or picture into one part per device and upload each part to its device</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>Default masks</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>Give every device the mask of its place in the grid</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>Delete this file from the list?</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>Delete this play list from the device?</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>Erase this file from the device's storage? This cannot be undone.</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>Delete a video</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>Delete the video with a given number from every device</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>Background colour</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>White</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>Join network</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>Device hotspot</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>Device hotspot</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>This computer is joined to the Wi-Fi network that the device opens itself.</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>Local network</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>The device and this computer are on the same local network.</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>The device refused the request.</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>The device refused the request (code %1).</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>Leave network</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>Edit list</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>Change the name, the size and the devices of this union</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>Enter a password of exactly 8 digits.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>Troubleshoot</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>The name already exists</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>the disk reported an error while %1 was being written</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>%1 could not be written</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>%1 could not be written (system error %2)</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>there is no room left on the disk for %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>%1 cannot be written: its folder is read-only or Korvane may not write there</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>Not sent (chosen after a firmware package): %1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>4G cannot be switched off while the hotspot is in this state.</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>Forgot the device's Wi-Fi?</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>Press the device's hotspot button to open its own Wi-Fi network.</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>Hold the pairing button for 3 seconds to start pairing the device with your network.</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>A blinking pairing light means the device is waiting to join your network.</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>Connection help</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>Hotspot name</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>Hotspot password</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>Name of the new list</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>Unsupported file</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>Left mask angle</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>Left mask length</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>Add files</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>Close list</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>Device no.</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>Line control</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>Enter the line-control password</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>No line-control password is set.</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>Wrong password.</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>Load list</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>Motor off</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>Motor on</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>Choose files</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>Play number</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>Serial port</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>Save list</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>Playing</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>Daily timer: %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>Daily timer: off</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>The list %1 is no longer on the device.</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>The list was not saved. %1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>The device now plays the list %1, so it was not deleted.</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>Login failed</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>Cloud account login</translation>
    </message>
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>Mask mode</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>Lists</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>No file of the list could be played. Playback has stopped.</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>The file of this entry is missing.</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>The file of this entry cannot be played.</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>The device did not say which list it plays.</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>No mask</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>This computer is not connected to a Wi-Fi network.</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>Normal speed</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>No device is selected. Search for devices and choose one first.</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>Masks on</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>Switch on the device's hotspot?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>White background on</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>Sync on</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>The operation failed.</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>Another device answers at this device's address. Refresh the addresses and try again.</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>The device refused the password.</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>The name must not contain spaces</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>Play list</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>The copy of the play list in the Documents folder was not saved: %1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>Powered by Korvane</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>Enter the device password</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>The password must have at least 8 characters.</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>Inner mask distance</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>Reconnecting to the device…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>Load the device's current list again</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>Refresh addresses</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>Search the network for the devices and keep their new addresses</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>Sync state</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>Ask the master device which devices play in step</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>Remote control</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>The device's answer could not be understood. Try again.</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>The connection to the device was lost. Try again.</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>Not sent: another device was connected meanwhile.</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>The device did not answer. Check that it is switched on and within reach, then try again.</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>The request could not be sent to the device.</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>Restart device</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>The device is restarting.</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>Right mask angle</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>Right mask length</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>Files after the 256th cannot be deleted from here.</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>Emergency stop</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>Diamond</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>Fish</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>Green giant</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>Gold ring</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>Save the changed list on the device</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>The sample video could not be saved here:</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>Save the list first: the rows differ from the device's list.</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>Saved.</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>Picture offset, horizontal</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>Picture offset, vertical</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>Select a serial port first.</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>Cloud server</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>The device did not take the angle.</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>The device answered late. The page now shows the setting the device holds.</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>The device did not take the setting.</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>The device did not take the brightness.</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>Brightness set.</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>Rotation speed</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>Setting saved.</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>Daily timer</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>The settings could not be saved; changes made now will be lost when Korvane closes: %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>The name must not contain ( ) &amp; ' ` ; or ,</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>Back to the device's own hotspot</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>The device is back on its own hotspot. Join its network to reach it.</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>Devices on the network</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>Pictures and videos</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>Gap between items</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>The earlier parts could not be removed. Remove this folder, then cut again: %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>Switch on at</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>Switch off at</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>Turn timer off</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>This time is not a complete time of day: %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>The timer was not saved: %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>Turn timer on</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>Daily timer</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Plays</translation>
    </message>
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>Top mask</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>Top mask angle</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>Top mask length</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>The video could not be encoded.</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>Quit Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>Show Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>Unions</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>All finished</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>Answer not understood</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>Request not sent</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>Choose the master device</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>Connection lost</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%1 of %2 failed</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>The name must not contain a comma or a line break.</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>No answer from the device</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>Not applied: %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>Refused by the device (code %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>The new size leaves these devices out of the union: %1. Change the size anyway?</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>Rows and columns must be whole numbers from 1 to 16.</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>Connection lost; stopped: %1 of %2 settings not applied</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>No answer from the device; stopped: %1 of %2 settings not applied</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>The earlier union list could not be read completely. It was kept as:</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>this device does not support it</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 is available.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>Update sent. The device restarts.</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>Upload cut parts</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>Upload the parts of a video that was cut earlier</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>%1 of %2 files failed</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>the connection was lost</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>the conversion failed</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>stopped, because another device was connected meanwhile</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>the device did not answer</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>there was no connection to the device</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>the device refused the password</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>the device's answer could not be understood</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>refused by the device (code %1)</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>the file could not be read</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>the device cannot take this kind of file</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>Upload to all</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>Upload the same file to every device of the union</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>Base version</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>Core version</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>FPGA version</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>Video list</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>Sample videos</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>Save a sample video to this computer, then upload it to a device.</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>Please wait until the current upload has finished.</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>Network password</translation>
    </message>
</context>
</TS>
