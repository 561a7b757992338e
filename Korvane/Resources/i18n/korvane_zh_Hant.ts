<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>伺服器異常,請稍後重試</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>POV 顯示屏 50 公分</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>4G網路</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>新增檔案失敗</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>檔案已新增</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>向列表新增圖片和影片</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>電腦已連接到裝置自身的熱點。</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>顯示角度</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>裝置將關閉自身熱點並加入所選網路。是否繼續?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>裝置正在加入網路,請從區域網路重新連線。</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>要刪除的影片序號（從 1 開始）</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>開機自動啟動</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>下遮罩</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>下遮罩角度</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>下遮罩長度</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>下混合</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>呼吸燈</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>要修改熱點密碼嗎?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>確定清空列表中的所有檔案嗎？</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>清空播放列表</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>確定從裝置儲存空間中刪除所有檔案嗎？此操作無法復原。</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>清空影片</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>刪除拼接中所有裝置上的全部影片</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>要關閉4G嗎?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>要關閉裝置熱點嗎?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>關閉遮罩</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>關閉白底</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>關閉同步</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>未設定雲端伺服器</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>收起進階設定</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>行數</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>確定要刪除嗎</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>要修改切換間隔嗎?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>確定要執行此操作嗎？</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>現在重新啟動裝置嗎?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>要修改轉速嗎?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>連接藍牙裝置</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>連線失敗。請確認裝置已開機並在通訊範圍內，然後再試一次。</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>您的裝置如何連線？</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>連接裝置</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>連線失敗。</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>主機未接受該命令</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>外遮罩距離</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>系統鑰匙圈無法使用。裝置密碼僅在 Korvane 結束前有效。</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>目前的 Wi-Fi 網路：%1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>正在為裝置準備影片</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>切割並上傳</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>將影片或圖片按裝置切割，並把每一部分上傳到對應裝置</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>預設遮罩</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>按每台裝置在網格中的位置設定遮罩</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>確定從列表中刪除此檔案嗎？</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>確定從裝置刪除此播放列表嗎？</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>確定從裝置儲存空間中刪除此檔案嗎？此操作無法復原。</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>刪除影片</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>從每台裝置刪除指定序號的影片</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>背景顏色</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>無</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>加入網路</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>裝置熱點</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>裝置熱點</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>本電腦已連上裝置自行開啟的 Wi-Fi 網路。</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>區域網路</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>裝置與本電腦位於同一個區域網路。</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>裝置拒絕了該要求。</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>裝置拒絕了該請求（代碼 %1）。</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>斷開網路</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>編輯列表</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>修改此拼接的名稱、尺寸和裝置</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>請輸入8位數字密碼。</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>疑難排解</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>名稱已存在</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>寫入 %1 時磁碟回報了錯誤</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>無法寫入 %1（系統錯誤 %2）</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>磁碟上沒有足夠的空間寫入 %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>無法寫入 %1：資料夾為唯讀，或 Korvane 無權在其中寫入</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>未傳送（在韌體套件之後選擇）：%1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>熱點處於目前狀態時無法關閉4G。</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>裝置拒絕了此密碼。如果忘記密碼，請將裝置恢復原廠設定，然後使用預設密碼連線。</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>忘記裝置的 Wi-Fi？</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>此功能暫不可用。</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>按下裝置的熱點按鈕，開啟裝置自身的 Wi-Fi 網路。</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>熱點指示燈恆亮時，即可連上裝置的 Wi-Fi 網路。</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>按住配對按鈕 3 秒，開始將裝置與您的網路配對。</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>配對指示燈閃爍表示裝置正在等待加入您的網路。</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>連線說明</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>熱點名稱</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>熱點密碼</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>新列表的名稱</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>不支援的檔案</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>仍有工作正在進行（上傳、轉檔或有線控制），或有線控制的變更尚未儲存。現在切換語言會中斷工作並捨棄未儲存的變更。仍要切換語言嗎？</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>左遮罩角度</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>左遮罩長度</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>新增檔案</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>關閉列表</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>啟用</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>裝置編號</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>有線控制</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>請輸入有線控制密碼</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>尚未設定有線控制密碼。</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>密碼錯誤。</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>載入列表</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>馬達關</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>馬達開</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>選擇檔案</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>播放編號</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>序列埠</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>儲存列表</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>每日定時：%1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>每日定時：關閉</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>裝置上已沒有列表 %1。</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>請使用 1 到 64 個字母、數字、「-」、「_」或「.」（不能開頭）</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>列表未儲存。%1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>裝置現在正在播放列表 %1，因此未刪除。</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>登入失敗</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>雲端帳號登入</translation>
    </message>
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>遮罩模式</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>主機</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>多列表</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>列表中沒有可播放的檔案。播放已停止。</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>此項目的檔案不存在。</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>無法播放此項目的檔案。</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>裝置沒有告知正在播放哪個列表。</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>無遮罩</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>本電腦未連上 Wi-Fi 網路。</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>正常</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>尚未選擇裝置。請先搜尋裝置並選擇一台。</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>列表已以新名稱儲存，但舊列表 %1 未被刪除。請再次儲存以重試。</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>開啟遮罩</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>要開啟裝置熱點嗎?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>開啟白底</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>開啟同步</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>操作失敗。</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>此裝置的位址上回應的是另一台裝置。請重新整理位址後再試一次。</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>參數設定</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>裝置拒絕了密碼。</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>名稱不能包含空格</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>播放清單</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>「文件」檔案夾中的播放列表副本未儲存：%1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>由 Korvane 提供技術支援</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>請輸入裝置密碼</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>密碼至少需要 8 個字元。</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>內遮罩距離</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>正在重新連線裝置…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>重新載入裝置的目前列表</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>重新整理位址</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>在網路中搜尋裝置並儲存新位址</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>同步狀態</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>向主機查詢哪些裝置已同步</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>遙控器</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>無法識別裝置的回應。請再試一次。</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>與裝置的連線已中斷。請再試一次。</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>未傳送：期間連線了另一台裝置。</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>裝置沒有回應。請確認裝置已開機並在通訊範圍內，然後再試一次。</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>無法將請求傳送到裝置。</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>重新啟動裝置</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>裝置正在重新啟動。</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>右遮罩角度</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>右遮罩長度</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>第 256 個之後的檔案無法在此刪除。</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>列數</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>急停</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>鑽石</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>魚</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>綠巨人</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>金戒指</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>將修改後的列表儲存到裝置</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>無法將範例影片儲存到此處：</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>請先儲存列表：行與裝置的列表不同。</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>已儲存。</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>畫面水平偏移</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>畫面垂直偏移</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>儲存空間</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>請先選擇序列埠。</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>雲端伺服器</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>裝置未接受該角度。</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>裝置回應較晚。頁面現在顯示的是裝置目前的設定。</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>裝置未接受該設定。</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>裝置未接受該亮度。</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>亮度設定成功。</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>轉速</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>設定成功。</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>定時開關</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>無法讀取設定檔，因此 Korvane 以預設設定啟動（語言、記住的有線控制密碼）。損壞的檔案已保留為 %1。</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>無法儲存設定，關閉 Korvane 後現在所做的變更將會遺失：%1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>從機</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>名稱不能包含 ( ) &amp; ' ` ; 或 ,</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>切換回裝置熱點</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>裝置已切換回自身熱點,請連接其網路。</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>網路上的裝置</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>操作成功。</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>圖片和影片</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>切換間隔</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>這些部分是為 %1 的網格切割的，但此拼接為 %2。仍要上傳嗎？</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>無法刪除先前的部分。請刪除此資料夾，然後重新切割：%1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>開啟時間</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>關閉時間</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>關閉定時</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>此時間不完整：%1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>定時未儲存：%1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>開啟定時</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>結束</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>每日定時</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>播放次數</translation>
    </message>
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>上遮罩</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>上遮罩角度</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>上遮罩長度</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>影片轉碼失敗。</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>結束 Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>顯示 Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>拼接組</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>全部完成</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>無法識別回應</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>請求未傳送</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>選擇主機</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>連線已中斷</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%2 項中有 %1 項失敗</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>名稱不能包含逗號或換行。</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>裝置無回應</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>未套用：%1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>被裝置拒絕（代碼 %1）</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>新的尺寸會將這些裝置移出拼接組：%1。仍要變更尺寸嗎？</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>列數和行數必須是 1 到 16 之間的整數。</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>連線已中斷，已停止：%2 項設定中有 %1 項未套用</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>裝置無回應，已停止：%2 項設定中有 %1 項未套用</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>無法完整讀取先前的拼接列表，已保留為：</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>無法讀取已儲存的拼接。檔案保持原樣，下次儲存時會保留一份副本：</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>此裝置不支援</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 現已推出。</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>您目前使用的是 %1 版。Korvane 不會自行下載更新，請向供應商取得新版本。</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>更新已傳送，裝置將重新啟動。</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>上傳已切割檔案</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>上傳之前切割好的影片各部分</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>另有 %1 個</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>%2 個檔案中有 %1 個失敗</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>連線已中斷</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>轉換失敗</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>已停止，因為期間連線了另一台裝置</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>裝置沒有回應</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>未連線到裝置</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>裝置拒絕了密碼</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>無法識別裝置的回應</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>被裝置拒絕（代碼 %1）</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>裝置不接受此類檔案</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>全部上傳同一檔案</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>把同一個檔案上傳到拼接的所有裝置</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>底層版本</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>核心版本</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>FPGA版本</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>刪除前裝置上的檔案位置發生了變更：被刪除的是 %1，而不是 %2。列表現在顯示裝置上的檔案。</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>影片列表</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>讀取列表後裝置上的檔案已有變更，因此未刪除任何檔案。列表現在顯示裝置上的檔案，請檢查後再試一次。</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>範例影片</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>將範例影片儲存到本電腦，然後上傳到裝置。</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>請等待目前的上傳完成。</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>網路密碼</translation>
    </message>
</context>
</TS>
