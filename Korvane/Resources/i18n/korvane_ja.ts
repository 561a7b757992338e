<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>POV ディスプレイ 50 cm</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>ファイルの追加に失敗しました</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>ファイルを追加しました</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>リストに画像と動画を追加</translation>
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
    <message id="kl_clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>リストからすべてのファイルを削除しますか？</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>再生リストをクリア</translation>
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
    <message id="kl_copy">
        <source>Copy</source>
        <translation>コピー</translation>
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
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>このファイルをリストから削除しますか？</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>この再生リストをデバイスから削除しますか？</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>詳細</translation>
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
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>リストを編集</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>その名前は既に存在します</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>送信されませんでした（ファームウェアパッケージの後に選択）：%1</translation>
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
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>新しいリストの名前</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>対応していないファイル</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control). Changing the language now stops it. Change the language anyway?</source>
        <translation>処理を実行中です（アップロード、変換、または有線制御）。今言語を切り替えると処理は停止します。それでも言語を切り替えますか？</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>有線制御</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>1～64 文字の文字・数字・「-」「_」「.」（先頭以外）を使用してください</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>リスト</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>このコンピューターは Wi-Fi ネットワークに接続されていません。</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>デバイスが選択されていません。先にデバイスを検索して選択してください。</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>リストは新しい名前で保存されましたが、古いリスト %1 は削除されませんでした。もう一度保存して再試行してください。</translation>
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
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>デバイスがパスワードを拒否しました。</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>名前に空白を含めることはできません</translation>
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
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>デバイスの現在のリストを再読み込み</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>256 番目以降のファイルはここから削除できません。</translation>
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
    <message id="kl_save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>変更したリストをデバイスに保存</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>サンプル動画を次の場所に保存できませんでした:</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>先にリストを保存してください。行がデバイスのリストと異なります。</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>先にシリアルポートを選択してください。</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>名前に ( ) &amp; ' ` ; , を含めることはできません</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>ネットワーク上のデバイス</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>画像と動画</translation>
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
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>アップデートを送信しました。デバイスが再起動します。</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>%2 個中 %1 個のファイルが失敗しました</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>動画リスト</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>サンプル動画</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>サンプル動画をこのコンピューターに保存してから、デバイスにアップロードしてください。</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>現在のアップロードが終わるまでお待ちください。</translation>
    </message>
</context>
</TS>
