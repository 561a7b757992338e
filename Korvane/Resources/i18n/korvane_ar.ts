<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>خطأ في الخادم، يرجى المحاولة مرة أخرى لاحقًا</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>شاشة POV بقطر 50 سم</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>شبكة الجيل الرابع</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>فشلت إضافة الملف</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>تمت إضافة الملفات</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>إضافة صور ومقاطع فيديو إلى القائمة</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>الحاسوب متصل بالفعل بنقطة الاتصال الخاصة بالجهاز.</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>زاوية العرض</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>سيغادر الجهاز نقطة الاتصال الخاصة به وينضم إلى الشبكة المختارة. هل تريد المتابعة؟</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>ينضم الجهاز إلى الشبكة. اتصل به مجددًا من الشبكة المحلية.</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>رقم الفيديو المراد حذفه (بدءًا من 1)</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>التشغيل عند توصيل الطاقة</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>قناع سفلي</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>زاوية القناع السفلي</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>طول القناع السفلي</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>مزيج سفلي</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>ضوء التنفس</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>هل تريد تغيير كلمة مرور نقطة الاتصال؟</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>هل تريد إزالة كل الملفات من القائمة؟</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>مسح قائمة التشغيل</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>هل تريد مسح كل الملفات من ذاكرة تخزين الجهاز؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>مسح الفيديوهات</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>إزالة كل الفيديوهات من كل أجهزة الاتحاد</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>هل تريد إيقاف 4G؟</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>هل تريد إيقاف نقطة اتصال الجهاز؟</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>إيقاف الأقنعة</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>إيقاف الخلفية البيضاء</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>إيقاف المزامنة</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>خادم السحابة غير مُعدّ</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>إخفاء الإعدادات المتقدمة</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>هل تريد حذفه</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>هل تريد تغيير الفاصل بين العناصر؟</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>هل تريد تنفيذ هذه العملية؟</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>هل تريد إعادة تشغيل الجهاز الآن؟</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>هل تريد تغيير سرعة الدوران؟</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>توصيل جهاز بلوتوث</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>فشل الاتصال. تأكد من أن الجهاز قيد التشغيل وفي نطاق الوصول، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>كيف يتصل جهازك؟</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>توصيل الجهاز</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>فشل الاتصال.</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>لم يقبل الجهاز الرئيسي الأمر</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>مسافة القناع الخارجية</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>سلسلة مفاتيح النظام غير متاحة. تُحفظ كلمات مرور الأجهزة فقط حتى إغلاق Korvane.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>شبكة Wi-Fi الحالية: %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>جارٍ تجهيز الفيديو للأجهزة</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>تقطيع ورفع</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>تقطيع فيديو أو صورة إلى جزء لكل جهاز ورفع كل جزء إلى جهازه</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>الأقنعة الافتراضية</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>منح كل جهاز القناع المناسب لموضعه في الشبكة</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>هل تريد حذف هذا الملف من القائمة؟</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>هل تريد حذف قائمة التشغيل هذه من الجهاز؟</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>هل تريد مسح هذا الملف من ذاكرة تخزين الجهاز؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>حذف فيديو</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>حذف الفيديو ذي الرقم المحدد من كل جهاز</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>لون الخلفية</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>بلا لون</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>الانضمام إلى الشبكة</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>نقطة اتصال الجهاز</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>نقطة اتصال الجهاز</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>هذا الحاسوب متصل بشبكة Wi-Fi التي يفتحها الجهاز بنفسه.</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>الشبكة المحلية</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>الجهاز وهذا الحاسوب على الشبكة المحلية نفسها.</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>رفض الجهاز الطلب.</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>رفض الجهاز الطلب (الرمز %1).</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>مغادرة الشبكة</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>تعديل القائمة</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>تغيير اسم هذا الاتحاد وحجمه وأجهزته</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>أدخل كلمة مرور من 8 أرقام بالضبط.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>استكشاف الأخطاء</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>الاسم موجود بالفعل</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>أبلغ القرص عن خطأ أثناء كتابة %1</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>تعذّرت كتابة %1</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>تعذّرت كتابة %1 (خطأ النظام %2)</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>لا توجد مساحة كافية على القرص للملف %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>لا يمكن كتابة %1: المجلد للقراءة فقط أو لا يُسمح لـ Korvane بالكتابة فيه</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>لم تُرسل (اختيرت بعد حزمة البرنامج الثابت): %1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>لا يمكن إيقاف 4G ما دامت نقطة الاتصال في هذه الحالة.</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>رفض الجهاز كلمة المرور. إذا نسيتها، فأعد ضبط الجهاز على إعدادات المصنع واتصل باستخدام كلمة المرور الافتراضية.</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>هل نسيت شبكة Wi-Fi الخاصة بالجهاز؟</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>هذه الوظيفة غير متاحة بعد.</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>اضغط زر نقطة الاتصال في الجهاز لفتح شبكة Wi-Fi الخاصة به.</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>عندما يثبت ضوء نقطة الاتصال، تكون شبكة Wi-Fi الخاصة بالجهاز جاهزة للانضمام.</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>اضغط مطولًا على زر الاقتران لمدة 3 ثوانٍ لبدء اقتران الجهاز بشبكتك.</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>يعني وميض ضوء الاقتران أن الجهاز ينتظر الانضمام إلى شبكتك.</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>مساعدة الاتصال</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>اسم نقطة الاتصال</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>كلمة مرور نقطة الاتصال</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>اسم القائمة الجديدة</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>ملف غير مدعوم</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>لا يزال هناك عمل قيد التنفيذ (رفع أو تحويل ترميز أو تحكم سلكي)، أو توجد تغييرات غير محفوظة في التحكم السلكي. تغيير اللغة الآن سيوقف العمل ويتجاهل التغييرات غير المحفوظة. هل تريد تغيير اللغة على أي حال؟</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>زاوية القناع الأيسر</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>طول القناع الأيسر</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>إغلاق القائمة</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>رقم الجهاز</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>التحكم السلكي</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>أدخل كلمة مرور التحكم السلكي</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>لم يتم تعيين كلمة مرور للتحكم السلكي.</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>تحميل القائمة</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>إيقاف المحرك</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>تشغيل المحرك</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>اختيار الملفات</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>تشغيل الرقم</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>المنفذ التسلسلي</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>حفظ القائمة</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>المؤقت اليومي: %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>المؤقت اليومي: معطّل</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>لم تعد القائمة %1 موجودة على الجهاز.</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>استخدم من 1 إلى 64 حرفًا أو رقمًا أو "-" أو "_" أو "." (ليس في البداية)</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>لم تُحفظ القائمة. %1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>يشغّل الجهاز الآن القائمة %1، لذلك لم تُحذف.</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>تسجيل الدخول إلى الحساب السحابي</translation>
    </message>
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>وضع القناع</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>رئيسي</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>القوائم</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>تعذّر تشغيل أي ملف في القائمة. توقف التشغيل.</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>ملف هذا العنصر غير موجود.</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>لا يمكن تشغيل ملف هذا العنصر.</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>لم يذكر الجهاز القائمة التي يشغّلها.</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>بلا قناع</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>هذا الحاسوب غير متصل بشبكة Wi-Fi.</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>سرعة عادية</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>لم يتم اختيار أي جهاز. ابحث عن الأجهزة واختر واحدًا أولًا.</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>الدور</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>تم حفظ القائمة باسمها الجديد، لكن القائمة القديمة %1 لم تُحذف. احفظ مرة أخرى لإعادة المحاولة.</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>تشغيل الأقنعة</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>هل تريد تشغيل نقطة اتصال الجهاز؟</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>تشغيل الخلفية البيضاء</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>تشغيل المزامنة</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>فشلت العملية.</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>يستجيب جهاز آخر على عنوان هذا الجهاز. حدّث العناوين ثم حاول مرة أخرى.</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>رفض الجهاز كلمة المرور.</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>يجب ألا يحتوي الاسم على مسافات</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>لم يتم حفظ نسخة قائمة التشغيل في مجلد المستندات: %1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>مدعوم من Korvane</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>أدخل كلمة مرور الجهاز</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>يجب أن تتكون كلمة المرور من 8 أحرف على الأقل.</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>مسافة القناع الداخلية</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>جارٍ إعادة الاتصال بالجهاز…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>إعادة تحميل القائمة الحالية للجهاز</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>تحديث العناوين</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>البحث عن الأجهزة في الشبكة وحفظ عناوينها الجديدة</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>حالة المزامنة</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>سؤال الجهاز الرئيسي عن الأجهزة المتزامنة</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>التحكم عن بُعد</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>تعذّر فهم رد الجهاز. حاول مرة أخرى.</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>انقطع الاتصال بالجهاز. حاول مرة أخرى.</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>لم يُرسل: تم الاتصال بجهاز آخر في أثناء ذلك.</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>لم يستجب الجهاز. تأكد من أنه قيد التشغيل وفي نطاق الوصول، ثم حاول مرة أخرى.</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>تعذّر إرسال الطلب إلى الجهاز.</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>إعادة تشغيل الجهاز</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>تتم إعادة تشغيل الجهاز.</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>عكس</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>زاوية القناع الأيمن</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>طول القناع الأيمن</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>لا يمكن حذف الملفات بعد الملف رقم 256 من هنا.</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>إيقاف الطوارئ</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>معايرة</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>ألماسة</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>سمكة</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>العملاق الأخضر</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>خاتم ذهبي</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>حفظ القائمة المعدلة على الجهاز</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>تعذّر حفظ الفيديو النموذجي هنا:</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>احفظ القائمة أولاً: الصفوف تختلف عن قائمة الجهاز.</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>إزاحة الصورة أفقيًا</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>إزاحة الصورة رأسيًا</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>التخزين</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>اختر منفذًا تسلسليًا أولًا.</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>الخادم السحابي</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>لم يقبل الجهاز الزاوية.</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>استجاب الجهاز متأخرًا. تعرض الصفحة الآن الإعداد الموجود في الجهاز.</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>لم يقبل الجهاز الإعداد.</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>لم يقبل الجهاز السطوع.</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>تم ضبط السطوع.</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>سرعة الدوران</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>تم حفظ الإعداد.</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>المؤقت اليومي</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>تعذّرت قراءة ملف الإعدادات، لذا بدأ Korvane بإعداداته الافتراضية (اللغة، وكلمة مرور التحكم السلكي المحفوظة). تم الاحتفاظ بالملف التالف باسم %1.</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>تعذّر حفظ الإعدادات؛ ستُفقد التغييرات التي تُجرى الآن عند إغلاق Korvane: %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>تابع</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>يجب ألا يحتوي الاسم على ( ) &amp; ' ` ; أو ,</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>العودة إلى نقطة اتصال الجهاز</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>عاد الجهاز إلى نقطة الاتصال الخاصة به. انضم إلى شبكته للوصول إليه.</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>الأجهزة على الشبكة</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>تم.</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>الصور ومقاطع الفيديو</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>الفاصل بين العناصر</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>قُطّعت هذه الأجزاء لشبكة %1، لكن هذا الاتحاد %2. هل تريد رفعها على أي حال؟</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>تعذّر حذف الأجزاء السابقة. احذف هذا المجلد ثم أعد التقطيع: %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>التشغيل عند</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>الإيقاف عند</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>إيقاف المؤقت</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>هذا الوقت ليس وقتًا كاملًا من اليوم: %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>لم يتم حفظ المؤقت: %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>تشغيل المؤقت</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>البدء</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>الإيقاف</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>المؤقت اليومي</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>مرات التشغيل</translation>
    </message>
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>قناع علوي</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>زاوية القناع العلوي</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>طول القناع العلوي</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>تعذّر ترميز الفيديو.</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>إنهاء Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>إظهار Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>المجموعات</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>اكتمل الكل</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>رد غير مفهوم</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>لم يُرسَل الطلب</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>اختر الجهاز الرئيسي</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>فشل %1 من %2</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>يجب ألا يحتوي الاسم على فاصلة أو فاصل أسطر.</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>لا رد من الجهاز</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>لم يُطبَّق: %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>رفضه الجهاز (الرمز %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>الحجم الجديد يُخرج هذه الأجهزة من المجموعة: %1. هل تريد تغيير الحجم رغم ذلك؟</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>يجب أن تكون الصفوف والأعمدة أعدادًا صحيحة من 1 إلى 16.</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>انقطع الاتصال؛ توقف: لم يُطبَّق %1 من %2 من الإعدادات</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>لا رد من الجهاز؛ توقف: لم يُطبَّق %1 من %2 من الإعدادات</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>تعذّرت قراءة قائمة الاتحادات السابقة بالكامل. حُفظت باسم:</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>تعذّرت قراءة الاتحادات المحفوظة. تُرك الملف كما هو، وعند الحفظ التالي تُحفظ نسخة منه:</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>هذا الجهاز لا يدعم ذلك</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>يتوفر الإصدار %1 من Korvane.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>أنت تستخدم الإصدار %1. لا ينزّل Korvane التحديثات بنفسه؛ احصل على الإصدار الجديد من المورّد.</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>تم إرسال التحديث. سيُعاد تشغيل الجهاز.</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>رفع الأجزاء المقطّعة</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>رفع أجزاء فيديو تم تقطيعه من قبل</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>و%1 غيرها</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>فشل %1 من %2 ملفات</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>فشل التحويل</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>توقف، لأنه تم الاتصال بجهاز آخر في أثناء ذلك</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>لم يستجب الجهاز</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>لم يكن هناك اتصال بالجهاز</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>رفض الجهاز كلمة المرور</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>تعذر فهم رد الجهاز</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>رفضه الجهاز (الرمز %1)</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>تعذرت قراءة الملف</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>لا يقبل الجهاز هذا النوع من الملفات</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>رفع إلى الكل</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>رفع الملف نفسه إلى كل أجهزة الاتحاد</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>الإصدار الأساسي</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>إصدار النواة</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>إصدار FPGA</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>تغيّرت مواضع ملفات الجهاز قبل الحذف: حُذف %1 بدلًا من %2. تعرض القائمة الآن ملفات الجهاز.</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>قائمة الفيديو</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>تغيّرت ملفات الجهاز منذ قراءة القائمة، لذلك لم يُحذف شيء. تعرض القائمة الآن ملفات الجهاز؛ تحقق منها وحاول مرة أخرى.</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>مقاطع فيديو نموذجية</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>احفظ فيديو نموذجيًا على هذا الحاسوب، ثم ارفعه إلى جهاز.</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>يرجى الانتظار حتى ينتهي الرفع الحالي.</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>كلمة مرور الشبكة</translation>
    </message>
</context>
</TS>
