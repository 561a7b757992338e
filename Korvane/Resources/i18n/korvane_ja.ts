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
    <message id="kl_4g">
        <source>4G network</source>
        <translation>4Gネットワーク</translation>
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
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>詳細設定</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>コンピューターはすでにデバイスのホットスポットに接続しています。</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>表示角度</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>デバイスはホットスポットを終了し、選んだネットワークに接続します。続けますか?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>デバイスはネットワークに接続中です。ローカルネットワークから再接続してください。</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>削除する動画の番号（1 から）</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>電源投入時に開始</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>下マスク</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>下マスクの角度</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>下マスクの長さ</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>下ミックス</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>呼吸ランプ</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>ホットスポットのパスワードを変更しますか?</translation>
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
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>デバイスのストレージからすべてのファイルを消去しますか？元に戻すことはできません。</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>動画を消去</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>ユニオンのすべてのデバイスからすべての動画を削除します</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>4Gをオフにしますか?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>デバイスのホットスポットをオフにしますか?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>マスクオフ</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>白背景オフ</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>同期オフ</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>クラウドサーバーが設定されていません</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>詳細設定を隠す</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>削除しますか</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>項目間の間隔を変更しますか?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>この操作を実行しますか？</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>今すぐデバイスを再起動しますか?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>回転速度を変更しますか?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>Bluetoothデバイスを接続</translation>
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
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>マスターデバイスがコマンドを受け付けませんでした</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>外側マスクの距離</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>システムのキーリングを利用できません。デバイスのパスワードは Korvane を終了するまでしか記憶されません。</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>現在の Wi-Fi ネットワーク: %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>デバイス用に動画を準備しています</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>分割してアップロード</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>動画や画像をデバイスごとに分割し、それぞれのデバイスにアップロードします</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>既定のマスク</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>各デバイスにグリッド上の位置に応じたマスクを設定します</translation>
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
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>このファイルをデバイスのストレージから消去しますか？元に戻すことはできません。</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>動画を削除</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>指定した番号の動画をすべてのデバイスから削除します</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>背景色</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>白</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>ネットワークに接続</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>デバイスのホットスポット</translation>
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
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>デバイスが要求を拒否しました。</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>デバイスが要求を拒否しました（コード %1）。</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>ネットワークを離れる</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>リストを編集</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>このユニオンの名前、サイズ、デバイスを変更します</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>8桁の数字のパスワードを入力してください。</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>トラブルシューティング</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>失敗しました</translation>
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
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>%1 の書き込み中にディスクがエラーを報告しました</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>%1 を書き込めませんでした</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>%1 を書き込めませんでした（システムエラー %2）</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>ディスクに %1 を書き込む空き容量がありません</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>%1 に書き込めません。フォルダーが読み取り専用か、Korvane に書き込み権限がありません</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>送信されませんでした（ファームウェアパッケージの後に選択）：%1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>ホットスポットがこの状態の間は4Gをオフにできません。</translation>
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
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>ホットスポット名</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>ホットスポットのパスワード</translation>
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
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>処理を実行中（アップロード、変換、または有線制御）か、有線制御の変更が保存されていません。今言語を切り替えると処理は停止し、保存されていない変更は破棄されます。それでも言語を切り替えますか？</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>左マスクの角度</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>左マスクの長さ</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>明るさ</translation>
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
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>毎日のタイマー: %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>毎日のタイマー: オフ</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>リスト %1 はデバイスにもうありません。</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>1～64 文字の文字・数字・「-」「_」「.」（先頭以外）を使用してください</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>リストは保存されませんでした。%1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>デバイスが現在リスト %1 を再生しているため、削除しませんでした。</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>ログアウト</translation>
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
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>マスクモード</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>リスト</translation>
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
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>デバイスは再生中のリストを知らせませんでした。</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>マスクなし</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>このコンピューターは Wi-Fi ネットワークに接続されていません。</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>標準</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>デバイスが選択されていません。先にデバイスを検索して選択してください。</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>リストは新しい名前で保存されましたが、古いリスト %1 は削除されませんでした。もう一度保存して再試行してください。</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>マスクオン</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>デバイスのホットスポットをオンにしますか?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>白背景オン</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>同期オン</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>操作に失敗しました。</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>このデバイスのアドレスでは別のデバイスが応答しています。アドレスを更新してから、もう一度お試しください。</translation>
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
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>名前に空白を含めることはできません</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>プレイリスト</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>書類フォルダー内のプレイリストのコピーは保存されませんでした: %1</translation>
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
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>内側マスクの距離</translation>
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
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>アドレスを更新</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>ネットワーク上でデバイスを探し、新しいアドレスを保存します</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>同期状態</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>マスターデバイスに同期中のデバイスを問い合わせます</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>リモコン</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>デバイスの応答を解釈できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>デバイスとの接続が切れました。もう一度お試しください。</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>送信されませんでした：途中で別のデバイスに接続しました。</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>デバイスが応答しませんでした。電源が入っていて通信範囲内にあることを確認してから、もう一度お試しください。</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>要求をデバイスに送信できませんでした。</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>デバイスを再起動</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>デバイスを再起動しています。</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>右マスクの角度</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>右マスクの長さ</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>256 番目以降のファイルはここから削除できません。</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>緊急停止</translation>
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
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>画像の水平オフセット</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>画像の垂直オフセット</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>先にシリアルポートを選択してください。</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>クラウドサーバー</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>デバイスが角度を受け付けませんでした。</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>デバイスの応答が遅れました。このページには、現在デバイスに設定されている値が表示されています。</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>デバイスが設定を受け付けませんでした。</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>デバイスが明るさを受け付けませんでした。</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>明るさを設定しました。</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>回転速度</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>設定しました。</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>毎日のタイマー</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>設定ファイルを読み込めなかったため、Korvane は既定の設定（言語、記憶された有線制御のパスワード）で起動しました。破損したファイルは %1 として保存されています。</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>設定を保存できませんでした。今行った変更は Korvane を閉じると失われます: %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>スレーブ</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>名前に ( ) &amp; ' ` ; , を含めることはできません</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>デバイスのホットスポットに戻す</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>デバイスは自身のホットスポットに戻りました。接続するにはそのネットワークに参加してください。</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>ネットワーク上のデバイス</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>画像と動画</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>項目間の間隔</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>これらのパーツは %1 のグリッド用に分割されていますが、このユニオンは %2 です。それでもアップロードしますか？</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>以前のパーツを削除できませんでした。このフォルダを削除してから、もう一度分割してください: %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>オン時刻</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>オフ時刻</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>タイマーをオフ</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>この時刻は正しい時刻ではありません: %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>タイマーは保存されませんでした: %1</translation>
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
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>上マスク</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>上マスクの角度</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>上マスクの長さ</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>動画をエンコードできませんでした。</translation>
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
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>すべて完了しました</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>応答を解釈できません</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>要求は送信されませんでした</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>マスターデバイスを選択</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>接続が切れました</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%2 件中 %1 件が失敗しました</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>名前にカンマや改行は使えません。</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>デバイスから応答がありません</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>接続されていません</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>適用されませんでした: %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>デバイスに拒否されました (コード %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>新しいサイズではこれらのデバイスがユニオンから外れます: %1。サイズを変更しますか?</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>行数と列数は 1 から 16 までの整数で指定してください。</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>接続が切れたため中止しました: %2 件中 %1 件の設定が適用されていません</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>デバイスから応答がないため中止しました: %2 件中 %1 件の設定が適用されていません</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>以前のユニオン一覧を完全には読み込めませんでした。次の名前で保管しました:</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>保存されたユニオンを読み込めませんでした。ファイルはそのまま残され、次回の保存時にそのコピーが保管されます:</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>このデバイスは対応していません</translation>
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
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>分割済みをアップロード</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>以前に分割した動画のパーツをアップロードします</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>%2 個中 %1 個のファイルが失敗しました</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>接続が切れました</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>途中で別のデバイスに接続したため、中止しました</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>デバイスから応答がありません</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>デバイスに接続されていませんでした</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>デバイスがパスワードを拒否しました</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>デバイスの応答を解釈できませんでした</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>デバイスに拒否されました（コード %1）</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>デバイスはこの種類のファイルを受け付けません</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>全台にアップロード</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>ユニオンのすべてのデバイスに同じファイルをアップロードします</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>ベースバージョン</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>コアバージョン</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>FPGAバージョン</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>削除の前にデバイスのファイルの位置が変わりました。%2 の代わりに %1 が削除されました。リストには現在デバイスのファイルが表示されています。</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>動画リスト</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>リストを読み込んだ後にデバイスのファイルが変更されたため、何も削除されませんでした。リストにはデバイスの現在のファイルが表示されています。確認してからもう一度お試しください。</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>サンプル動画</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>サンプル動画をこのコンピューターに保存してから、デバイスにアップロードしてください。</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>現在のアップロードが終わるまでお待ちください。</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>ネットワークのパスワード</translation>
    </message>
</context>
</TS>
