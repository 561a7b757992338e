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
    <message id="kl_all_files">
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>خادم السحابة غير مُعدّ</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>هل تريد تنفيذ هذه العملية؟</translation>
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
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>سلسلة مفاتيح النظام غير متاحة. تُحفظ كلمات مرور الأجهزة فقط حتى إغلاق Korvane.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>شبكة Wi-Fi الحالية: %1</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>حذف</translation>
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
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>استكشاف الأخطاء</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>الحجم</translation>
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
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control). Changing the language now stops it. Change the language anyway?</source>
        <translation>لا يزال هناك عمل قيد التنفيذ (رفع أو تحويل ترميز أو تحكم سلكي). تغيير اللغة الآن سيوقفه. هل تريد تغيير اللغة على أي حال؟</translation>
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
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>هذا الحاسوب غير متصل بشبكة Wi-Fi.</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>لم يتم اختيار أي جهاز. ابحث عن الأجهزة واختر واحدًا أولًا.</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>فشلت العملية.</translation>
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
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>قائمة التشغيل</translation>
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
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>جارٍ إعادة الاتصال بالجهاز…</translation>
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
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>تعذّر حفظ الفيديو النموذجي هنا:</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>اختر منفذًا تسلسليًا أولًا.</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>الأجهزة على الشبكة</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>الصور ومقاطع الفيديو</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>إيقاف المؤقت</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>هذا الوقت ليس وقتًا كاملًا من اليوم: %1</translation>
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
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>يتوفر الإصدار %1 من Korvane.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>أنت تستخدم الإصدار %1. لا ينزّل Korvane التحديثات بنفسه؛ احصل على الإصدار الجديد من المورّد.</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>مقاطع فيديو نموذجية</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>احفظ فيديو نموذجيًا على هذا الحاسوب، ثم ارفعه إلى جهاز.</translation>
    </message>
</context>
</TS>
