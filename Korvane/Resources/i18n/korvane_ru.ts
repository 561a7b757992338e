<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>Ошибка сервера, повторите попытку позже</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>POV-дисплей, 50 см</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>Сеть 4G</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>Не удалось добавить файл</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>Файлы добавлены</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>Добавить изображения и видео в список</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>Компьютер уже подключён к точке доступа устройства.</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>Угол отображения</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>Устройство отключит точку доступа и подключится к выбранной сети. Продолжить?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>Устройство подключается к сети. Подключитесь к нему снова из локальной сети.</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>Номер удаляемого видео (с 1)</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>Запуск при включении</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>Нижняя маска</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>Угол нижней маски</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>Длина нижней маски</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>Смешанная снизу</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>Дыхательная подсветка</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>Изменить пароль точки доступа?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>Удалить все файлы из списка?</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>Очистить список воспроизведения</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>Стереть все файлы из памяти устройства? Это действие нельзя отменить.</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>Очистить видео</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>Удалить все видео со всех устройств объединения</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>Выключить 4G?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>Выключить точку доступа устройства?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>Маски выкл.</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>Белый фон выкл.</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>Синхронизация выкл.</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>Облачный сервер не настроен</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>Скрыть дополнительные настройки</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>Удалить</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>Изменить паузу между элементами?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>Выполнить эту операцию?</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>Перезапустить устройство сейчас?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>Изменить скорость вращения?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>Подключить Bluetooth-устройство</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>Не удалось подключиться. Убедитесь, что устройство включено и находится в зоне доступа, и повторите попытку.</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>Как подключено ваше устройство?</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>Подключить</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>Не удалось подключиться.</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>ведущее устройство не приняло команду</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>Внешнее расстояние маски</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>Системная связка ключей недоступна. Пароли устройств сохраняются только до выхода из Korvane.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>Текущая сеть Wi-Fi: %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>Подготовка видео для устройств</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>Разрезать и загрузить</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>Разрезать видео или изображение на части по числу устройств и загрузить каждую часть на своё устройство</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>Маски по умолчанию</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>Задать каждому устройству маску по его месту в сетке</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>Удалить этот файл из списка?</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>Удалить этот список воспроизведения с устройства?</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>Стереть этот файл из памяти устройства? Это действие нельзя отменить.</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>Удалить видео</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>Удалить видео с указанным номером со всех устройств</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>Подключить к сети</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>Точка доступа устройства</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>Точка доступа устройства</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>Компьютер подключён к сети Wi-Fi, которую создаёт само устройство.</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>Устройство и этот компьютер находятся в одной локальной сети.</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>Устройство отклонило запрос.</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>Устройство отклонило запрос (код %1).</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>Покинуть сеть</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>Изменить список</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>Изменить название, размер и устройства объединения</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>Введите пароль ровно из 8 цифр.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>Диагностика</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>Не удалось</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>Такое имя уже существует</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>при записи %1 диск сообщил об ошибке</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>не удалось записать %1</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>не удалось записать %1 (системная ошибка %2)</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>на диске не осталось места для %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>не удаётся записать %1: папка доступна только для чтения или у Korvane нет права записи в неё</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>Не отправлено (выбрано после пакета прошивки): %1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>4G нельзя выключить, пока точка доступа в этом состоянии.</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>Устройство отклонило пароль. Если вы его забыли, сбросьте устройство к заводским настройкам и подключитесь с паролем по умолчанию.</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>Забыли Wi-Fi устройства?</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>Эта функция пока недоступна.</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>Нажмите кнопку точки доступа на устройстве, чтобы оно создало свою сеть Wi-Fi.</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>Когда индикатор точки доступа горит постоянно, к сети Wi-Fi устройства можно подключиться.</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>Удерживайте кнопку сопряжения 3 секунды, чтобы начать сопряжение устройства с вашей сетью.</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>Мигающий индикатор сопряжения означает, что устройство ждёт подключения к вашей сети.</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>Помощь по подключению</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>Имя точки доступа</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>Пароль точки доступа</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>Имя нового списка</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>Неподдерживаемый файл</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>Ещё выполняется работа (загрузка, перекодирование или проводной режим) или изменения проводного режима не сохранены. Смена языка сейчас прервёт работу, а несохранённые изменения будут потеряны. Всё равно сменить язык?</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>Угол левой маски</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>Длина левой маски</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>Закрыть список</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>№ на устройстве</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>Проводной режим</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>Введите пароль проводного режима</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>Пароль проводного режима не задан.</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>Загрузить список</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>Мотор выкл.</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>Мотор вкл.</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>Играть номер</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>Сохранить список</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>Ежедневный таймер: %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>Ежедневный таймер: выключен</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>Списка %1 больше нет на устройстве.</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>Используйте от 1 до 64 букв, цифр, «-», «_» или «.» (не в начале)</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>Список не сохранён. %1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>Устройство теперь воспроизводит список %1, поэтому он не удалён.</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>Вход в облачную учётную запись</translation>
    </message>
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>Режим маски</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>Ведущий</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>Не удалось воспроизвести ни один файл списка. Воспроизведение остановлено.</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>Файл этого элемента отсутствует.</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>Файл этого элемента невозможно воспроизвести.</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>Устройство не сообщило, какой список оно воспроизводит.</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>Без маски</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>Этот компьютер не подключён к сети Wi-Fi.</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>Обычная</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>Устройство не выбрано. Сначала найдите устройства и выберите одно из них.</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>Список сохранён под новым именем, но старый список %1 не удалён. Сохраните ещё раз, чтобы повторить.</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>Маски вкл.</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>Включить точку доступа устройства?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>Белый фон вкл.</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>Синхронизация вкл.</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>Операция не выполнена.</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>По адресу этого устройства отвечает другое устройство. Обновите адреса и повторите попытку.</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>Устройство отклонило пароль.</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>Имя не должно содержать пробелов</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>Плейлист</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>Копия списка воспроизведения в папке «Документы» не сохранена: %1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>Работает на Korvane</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>Введите пароль устройства</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>Пароль должен содержать не менее 8 символов.</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>Внутреннее расстояние маски</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>Повторное подключение к устройству…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>Снова загрузить текущий список устройства</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>Обновить адреса</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>Найти устройства в сети и сохранить их новые адреса</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>Состояние синхронизации</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>Спросить у ведущего устройства, какие устройства синхронизированы</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>Пульт ДУ</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>Не удалось разобрать ответ устройства. Повторите попытку.</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>Соединение с устройством потеряно. Повторите попытку.</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>Не отправлено: тем временем было подключено другое устройство.</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>Устройство не ответило. Убедитесь, что оно включено и находится в зоне доступа, и повторите попытку.</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>Не удалось отправить запрос на устройство.</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>Перезапустить устройство</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>Устройство перезапускается.</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>Обратный порядок</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>Угол правой маски</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>Длина правой маски</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>Файлы после 256-го нельзя удалить отсюда.</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>Аварийная остановка</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>Бриллиант</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>Рыбка</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>Зелёный великан</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>Золотое кольцо</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>Сохранить изменённый список на устройстве</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>Не удалось сохранить пример видео сюда:</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>Сначала сохраните список: строки отличаются от списка устройства.</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>Смещение изображения по горизонтали</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>Смещение изображения по вертикали</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>Память</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>Сначала выберите последовательный порт.</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>Облачный сервер</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>Устройство не приняло угол.</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>Устройство ответило с опозданием. Теперь на странице показана настройка, действующая на устройстве.</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>Устройство не приняло настройку.</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>Устройство не приняло яркость.</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>Яркость установлена.</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>Скорость вращения</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>Настройка сохранена.</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>Ежедневный таймер</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>Не удалось прочитать файл настроек, поэтому Korvane запущен с настройками по умолчанию (язык, сохранённый пароль проводного режима). Повреждённый файл сохранён как %1.</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>Не удалось сохранить настройки; изменения будут потеряны при закрытии Korvane: %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>Ведомый</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>Имя не должно содержать ( ) &amp; ' ` ; или ,</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>Медленная</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>Вернуть точку доступа устройства</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>Устройство вернулось к своей точке доступа. Подключитесь к его сети.</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>Устройства в сети</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>Изображения и видео</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>Пауза между элементами</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>Эти части нарезаны для сетки %1, а это объединение — %2. Всё равно загрузить?</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>Не удалось удалить прежние части. Удалите эту папку и нарежьте заново: %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>Включить в</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>Выключить в</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>Выключить таймер</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>Это время указано не полностью: %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>Таймер не сохранён: %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>Включить таймер</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>Конец</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>Ежедневный таймер</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Повторы</translation>
    </message>
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>Верхняя маска</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>Угол верхней маски</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>Длина верхней маски</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>Не удалось перекодировать видео.</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>Выйти из Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>Показать Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>Объединения</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>Все завершено</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>Ответ не распознан</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>Запрос не отправлен</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>Выберите ведущее устройство</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>Соединение потеряно</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>Не выполнено: %1 из %2</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>Название не должно содержать запятую или перевод строки.</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>Устройство не отвечает</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>Нет подключения</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>Не применено: %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>Отклонено устройством (код %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>При новом размере эти устройства выпадут из объединения: %1. Всё равно изменить размер?</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>Число строк и столбцов должно быть целым от 1 до 16.</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>Соединение потеряно; остановлено: не применено %1 из %2 настроек</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>Устройство не отвечает; остановлено: не применено %1 из %2 настроек</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>Прежний список объединений не удалось прочитать полностью. Он сохранён как:</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>Не удалось прочитать сохранённые объединения. Файл оставлен без изменений; при следующем сохранении будет сохранена его копия:</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>это устройство этого не поддерживает</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Доступна версия Korvane %1.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>У вас установлена версия %1. Korvane не загружает обновления сам: получите новую версию у своего поставщика.</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>Обновление отправлено. Устройство перезапускается.</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>Загрузить нарезанные части</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>Загрузить части ранее разрезанного видео</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>Не удалось: %1 из %2 файлов</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>соединение прервалось</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>не удалось преобразовать файл</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>остановлено: тем временем было подключено другое устройство</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>устройство не ответило</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>не было соединения с устройством</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>устройство отклонило пароль</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>не удалось разобрать ответ устройства</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>отклонено устройством (код %1)</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>устройство не принимает файлы этого типа</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>Загрузить на все</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>Загрузить один и тот же файл на все устройства объединения</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>Используется</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>Базовая версия</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>Версия ядра</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>Версия FPGA</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>Файлы устройства сместились перед удалением: вместо %2 удалён %1. Теперь список показывает файлы устройства.</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>Список видео</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>Файлы на устройстве изменились после чтения списка, поэтому ничего не удалено. Теперь список показывает файлы устройства; проверьте его и повторите попытку.</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>Примеры видео</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>Сохраните пример видео на этот компьютер, а затем загрузите его на устройство.</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>Дождитесь окончания текущей загрузки.</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>Пароль сети</translation>
    </message>
</context>
</TS>
