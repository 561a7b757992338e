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
    <message id="kl_all_files">
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>未配置云服务器</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>确定要执行此操作吗？</translation>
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
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>系统钥匙串不可用。设备密码仅在 Korvane 退出前有效。</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>当前 Wi-Fi 网络：%1</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>删除</translation>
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
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>故障排查</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>大小</translation>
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
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control). Changing the language now stops it. Change the language anyway?</source>
        <translation>仍有任务正在进行（上传、转码或有线控制）。现在切换语言会中断它。仍要切换语言吗？</translation>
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
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>本电脑未连接到 Wi-Fi 网络。</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>未选择设备。请先搜索设备并选择一个。</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>操作失败。</translation>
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
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>播放列表</translation>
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
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>正在重新连接设备…</translation>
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
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>无法将示例视频保存到此处：</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>请先选择串口。</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>网络中的设备</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>图片和视频</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>关闭定时</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>此时间不完整：%1</translation>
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
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 现已推出。</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>您当前使用的是 %1 版。Korvane 不会自行下载更新，请向供应商获取新版本。</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>示例视频</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>将示例视频保存到本电脑，然后上传到设备。</translation>
    </message>
</context>
</TS>
