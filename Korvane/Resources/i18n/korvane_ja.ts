<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>サーバーエラーです。しばらくしてからもう一度お試しください</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>POV ディスプレイ 50 cm</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>クラウドサーバーが設定されていません</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>この操作を実行しますか？</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>接続に失敗しました。デバイスの電源が入っていて通信範囲内にあることを確認してから、もう一度お試しください。</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>デバイスの接続方法を選んでください</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>デバイス接続</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>システムのキーリングを利用できません。デバイスのパスワードは Korvane を終了するまでしか記憶されません。</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>現在の Wi-Fi ネットワーク: %1</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>デバイスのホットスポット</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>このコンピューターは、デバイス自身が開いている Wi-Fi ネットワークに接続されています。</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>デバイスとこのコンピューターは同じローカルネットワークにあります。</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>デバイスがパスワードを拒否しました。パスワードを忘れた場合は、デバイスを工場出荷時の設定に戻し、初期パスワードで接続してください。</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>デバイスの Wi-Fi を忘れましたか？</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>この機能はまだ利用できません。</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>デバイスのホットスポットボタンを押すと、デバイス自身の Wi-Fi ネットワークが開きます。</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>ホットスポットのランプが点灯し続けたら、デバイスの Wi-Fi ネットワークに接続できます。</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>ペアリングボタンを3秒間押し続けると、デバイスとネットワークのペアリングが始まります。</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>ペアリングランプの点滅は、デバイスがネットワークへの参加を待っていることを示します。</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>接続のヘルプ</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control). Changing the language now stops it. Change the language anyway?</source>
        <translation>処理を実行中です（アップロード、変換、または有線制御）。今言語を切り替えると処理は停止します。それでも言語を切り替えますか？</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>リストを閉じる</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>有効</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>デバイス番号</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>再開</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>有線制御</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>有線制御のパスワードを入力してください</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>有線制御のパスワードが設定されていません。</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>パスワードが違います。</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>リストを読み込む</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>モーターオフ</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>モーターオン</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>番号を再生</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>シリアルポート</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>リストを保存</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>クラウドアカウントにログイン</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>リストのどのファイルも再生できませんでした。再生を停止しました。</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>この項目のファイルが見つかりません。</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>この項目のファイルは再生できません。</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>このコンピューターは Wi-Fi ネットワークに接続されていません。</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>デバイスが選択されていません。先にデバイスを検索して選択してください。</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>操作に失敗しました。</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>パラメーター設定</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>デバイスがパスワードを拒否しました。</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>プレイリスト</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>Korvane により提供</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>デバイスのパスワードを入力してください</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>パスワードは8文字以上で入力してください。</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>デバイスに再接続しています…</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>ダイヤモンド</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>魚</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>緑の巨人</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>金の指輪</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>サンプル動画を次の場所に保存できませんでした:</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>先にシリアルポートを選択してください。</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>ネットワーク上のデバイス</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>画像と動画</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>タイマーをオフ</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>この時刻は正しい時刻ではありません: %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>タイマーをオン</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>終了</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>毎日のタイマー</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>再生回数</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>Korvane を終了</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>Korvane を表示</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>ユニオン</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 が利用可能です。</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>現在のバージョンは %1 です。Korvane は更新を自動でダウンロードしません。新しいバージョンは販売元から入手してください。</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>サンプル動画</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>サンプル動画をこのコンピューターに保存してから、デバイスにアップロードしてください。</translation>
    </message>
</context>
</TS>
