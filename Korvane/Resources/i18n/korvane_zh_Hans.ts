<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>服务器异常,请稍后重试</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>POV 显示屏 50 厘米</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>4G网络</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>添加文件失败</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>文件已添加</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>向列表添加图片和视频</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>电脑已连接到设备自身的热点。</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>显示角度</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>设备将关闭自身热点并加入所选网络。是否继续?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>设备正在加入网络,请从局域网重新连接。</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>要删除的视频序号（从 1 开始）</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>开机自启动</translation>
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
        <translation>下遮罩长度</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>下混合</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>呼吸灯</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>要修改热点密码吗?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>确定清空列表中的所有文件吗？</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>清空播放列表</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>确定从设备存储中删除所有文件吗？此操作无法撤销。</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>清空视频</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>删除拼接中所有设备上的全部视频</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>要关闭4G吗?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>要关闭设备热点吗?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>关闭遮罩</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>关闭白底</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>关闭同步</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>未配置云服务器</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>收起高级设置</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>确定要删除吗</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>要修改切换间隔吗?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>确定要执行此操作吗？</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>现在重启设备吗?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>要修改转速吗?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>连接蓝牙设备</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>连接失败。请确认设备已开机并在通信范围内，然后重试。</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>您的设备如何连接？</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>连接设备</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>连接失败。</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>主机未接受该命令</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>外遮罩距离</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>系统钥匙串不可用。设备密码仅在 Korvane 退出前有效。</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>当前 Wi-Fi 网络：%1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>正在为设备准备视频</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>切割并上传</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>将视频或图片按设备切割，并把每一部分上传到对应设备</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>默认遮罩</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>按每台设备在网格中的位置设置遮罩</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>确定从列表中删除此文件吗？</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>确定从设备删除此播放列表吗？</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>确定从设备存储中删除此文件吗？此操作无法撤销。</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>删除视频</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>从每台设备删除指定序号的视频</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>加入网络</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>设备热点</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>设备热点</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>本电脑已连接到设备自身开启的 Wi-Fi 网络。</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>局域网</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>设备和本电脑位于同一局域网中。</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>设备拒绝了该请求。</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>设备拒绝了该请求（代码 %1）。</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>断开网络</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>编辑列表</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>修改此拼接的名称、尺寸和设备</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>请输入8位数字密码。</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>故障排查</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>名称已存在</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>写入 %1 时磁盘报告了错误</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>无法写入 %1（系统错误 %2）</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>磁盘上没有足够的空间写入 %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>无法写入 %1：文件夹为只读，或 Korvane 无权在其中写入</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>未发送（在固件包之后选择）：%1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>热点处于当前状态时无法关闭4G。</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>设备拒绝了该密码。如果忘记了密码，请将设备恢复出厂设置，然后使用默认密码连接。</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>忘记设备的 Wi-Fi？</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>此功能暂不可用。</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>按下设备的热点按钮，开启设备自身的 Wi-Fi 网络。</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>热点指示灯常亮时，即可连接设备的 Wi-Fi 网络。</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>按住配对按钮 3 秒，开始将设备与您的网络配对。</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>配对指示灯闪烁表示设备正在等待加入您的网络。</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>连接帮助</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>热点名称</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>热点密码</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>新列表的名称</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>不支持的文件</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>仍有任务正在进行（上传、转码或有线控制），或有线控制的更改尚未保存。现在切换语言会中断任务并丢弃未保存的更改。仍要切换语言吗？</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>左遮罩角度</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>左遮罩长度</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>关闭列表</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>启用</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>设备编号</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>有线控制</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>请输入有线控制密码</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>尚未设置有线控制密码。</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>密码错误。</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>加载列表</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>电机关</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>电机开</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>选择文件</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>播放编号</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>保存列表</translation>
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
        <translation>已暂停</translation>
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
        <translation>每日定时：%1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>每日定时：关闭</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>设备上已没有列表 %1。</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>请使用 1 到 64 个字母、数字、“-”、“_”或“.”（不能开头）</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>列表未保存。%1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>设备现在正在播放列表 %1，因此未删除。</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>云账号登录</translation>
    </message>
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>遮罩模式</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>主机</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>多列表</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>列表中没有可播放的文件。播放已停止。</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>此条目的文件不存在。</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>无法播放此条目的文件。</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>设备没有告知正在播放哪个列表。</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>无遮罩</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>本电脑未连接到 Wi-Fi 网络。</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>正常</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>未选择设备。请先搜索设备并选择一个。</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>列表已以新名称保存，但旧列表 %1 未被删除。请再次保存以重试。</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>开启遮罩</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>要打开设备热点吗?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>开启白底</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>开启同步</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>操作失败。</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>此设备的地址上应答的是另一台设备。请刷新地址后重试。</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>参数设置</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>设备拒绝了密码。</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>名称不能包含空格</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>播放列表</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>“文稿”文件夹中的播放列表副本未保存：%1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>由 Korvane 提供支持</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>请输入设备密码</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>密码至少需要 8 个字符。</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>内遮罩距离</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>正在重新连接设备…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>重新加载设备的当前列表</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>刷新地址</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>在网络中搜索设备并保存新地址</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>同步状态</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>向主机查询哪些设备已同步</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>遥控器</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>无法识别设备的应答。请重试。</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>与设备的连接已断开。请重试。</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>未发送：期间连接了另一台设备。</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>设备没有应答。请确认设备已开机并在通信范围内，然后重试。</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>无法将请求发送到设备。</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>重启设备</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>设备正在重启。</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>右遮罩角度</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>右遮罩长度</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>第 256 个之后的文件无法在此删除。</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>行数</translation>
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
        <translation>钻石</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>鱼</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>绿巨人</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>金戒指</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>将修改后的列表保存到设备</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>无法将示例视频保存到此处：</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>请先保存列表：行与设备的列表不同。</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>画面水平偏移</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>画面垂直偏移</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>存储空间</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>请先选择串口。</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>云服务器</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>设备未接受该角度。</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>设备响应较晚。页面现在显示的是设备当前的设置。</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>设备未接受该设置。</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>设备未接受该亮度。</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>亮度设置成功。</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>转速</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>设置成功。</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>定时开关</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>无法读取设置文件，因此 Korvane 以默认设置启动（语言、记住的有线控制密码）。损坏的文件已保留为 %1。</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>无法保存设置，关闭 Korvane 后现在所做的更改将丢失：%1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>从机</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>名称不能包含 ( ) &amp; ' ` ; 或 ,</translation>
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
        <translation>切换回设备热点</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>设备已切换回自身热点,请连接其网络。</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>网络中的设备</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>操作成功。</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>图片和视频</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>切换间隔</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>这些部分是为 %1 的网格切割的，但此拼接为 %2。仍要上传吗？</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>无法删除先前的部分。请删除此文件夹，然后重新切割：%1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>开启时间</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>关闭时间</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>关闭定时</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>此时间不完整：%1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>定时未保存：%1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>开启定时</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>结束</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>每日定时</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>播放次数</translation>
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
        <translation>上遮罩长度</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>视频转码失败。</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>退出 Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>显示 Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>拼接组</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>全部完成</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>无法识别应答</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>请求未发送</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>选择主机</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%2 项中有 %1 项失败</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>名称不能包含逗号或换行。</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>设备无响应</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>未应用：%1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>被设备拒绝（代码 %1）</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>新的尺寸会将这些设备移出拼接组：%1。仍要更改尺寸吗？</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>行数和列数必须是 1 到 16 之间的整数。</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>连接已断开，已停止：%2 项设置中有 %1 项未应用</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>设备无应答，已停止：%2 项设置中有 %1 项未应用</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>无法完整读取之前的拼接列表，已保留为：</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>无法读取已保存的拼接。文件保持原样，下次保存时会保留一份副本：</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>此设备不支持</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 现已推出。</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>您当前使用的是 %1 版。Korvane 不会自行下载更新，请向供应商获取新版本。</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>更新已发送，设备将重新启动。</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>上传已切割文件</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>上传之前切割好的视频各部分</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>另有 %1 个</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>%2 个文件中有 %1 个失败</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>连接已断开</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>已停止，因为期间连接了另一台设备</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>设备没有应答</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>未连接到设备</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>设备拒绝了密码</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>无法识别设备的应答</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>被设备拒绝（代码 %1）</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>设备不接受此类文件</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>全部上传同一文件</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>把同一个文件上传到拼接的所有设备</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>底层版本</translation>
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
        <translation>删除前设备上的文件位置发生了变化：被删除的是 %1，而不是 %2。列表现在显示设备上的文件。</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>视频列表</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>读取列表后设备上的文件已发生变化，因此未删除任何文件。列表现在显示设备上的文件，请检查后重试。</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>示例视频</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>将示例视频保存到本电脑，然后上传到设备。</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>请等待当前上传完成。</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>网络密码</translation>
    </message>
</context>
</TS>
