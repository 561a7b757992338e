<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="cloud_server_error">
        <source>Server error, please try again later</source>
        <translation>Erreur du serveur, veuillez réessayer plus tard</translation>
    </message>
    <message id="deviceType_50">
        <source>POV display, 50 cm</source>
        <translation>Écran POV de 50 cm</translation>
    </message>
    <message id="kl_4g">
        <source>4G network</source>
        <translation>Réseau 4G</translation>
    </message>
    <message id="kl_add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="kl_add_file_fail">
        <source>Adding the file failed</source>
        <translation>Échec de l'ajout du fichier</translation>
    </message>
    <message id="kl_add_file_success">
        <source>Files added</source>
        <translation>Fichiers ajoutés</translation>
    </message>
    <message id="kl_add_file_to_list">
        <source>Add pictures and videos to the list</source>
        <translation>Ajouter des images et des vidéos à la liste</translation>
    </message>
    <message id="kl_advanced">
        <source>Advanced settings</source>
        <translation>Réglages avancés</translation>
    </message>
    <message id="kl_all_files">
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="kl_already_normal_mode">
        <source>The computer is already on the device's own hotspot.</source>
        <translation>L'ordinateur est déjà sur le point d'accès de l'appareil.</translation>
    </message>
    <message id="kl_angle_adj">
        <source>Display angle</source>
        <translation>Angle d'affichage</translation>
    </message>
    <message id="kl_ap2sta_tip">
        <source>The device will leave its hotspot and join the chosen network. Continue?</source>
        <translation>L'appareil va quitter son point d'accès et rejoindre le réseau choisi. Continuer ?</translation>
    </message>
    <message id="kl_ap2stp_success">
        <source>The device is joining the network. Connect to it again from the local network.</source>
        <translation>L'appareil rejoint le réseau. Reconnectez-vous depuis le réseau local.</translation>
    </message>
    <message id="kl_ask_delete_index">
        <source>Number of the video to delete (from 1)</source>
        <translation>Numéro de la vidéo à supprimer (à partir de 1)</translation>
    </message>
    <message id="kl_auto_start">
        <source>Start on power-up</source>
        <translation>Démarrer à la mise sous tension</translation>
    </message>
    <message id="kl_back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="kl_bottom_mask">
        <source>Bottom mask</source>
        <translation>Masque inférieur</translation>
    </message>
    <message id="kl_bottom_mask_angle">
        <source>Bottom mask angle</source>
        <translation>Angle du masque inférieur</translation>
    </message>
    <message id="kl_bottom_mask_long">
        <source>Bottom mask length</source>
        <translation>Longueur du masque inférieur</translation>
    </message>
    <message id="kl_bottom_mix">
        <source>Bottom mix</source>
        <translation>Mélange inférieur</translation>
    </message>
    <message id="kl_breath">
        <source>Breathing light</source>
        <translation>Lumière respirante</translation>
    </message>
    <message id="kl_cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="kl_change_password_confirm">
        <source>Change the hotspot password?</source>
        <translation>Modifier le mot de passe du point d'accès ?</translation>
    </message>
    <message id="kl_clear">
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message id="kl_clear_list_tip">
        <source>Remove every file from the list?</source>
        <translation>Retirer tous les fichiers de la liste ?</translation>
    </message>
    <message id="kl_clear_playlist">
        <source>Clear the play list</source>
        <translation>Vider la liste de lecture</translation>
    </message>
    <message id="kl_clear_stored_files_tip">
        <source>Erase every file from the device's storage? This cannot be undone.</source>
        <translation>Effacer tous les fichiers de la mémoire de l'appareil ? Cette action est irréversible.</translation>
    </message>
    <message id="kl_clear_video">
        <source>Clear videos</source>
        <translation>Effacer les vidéos</translation>
    </message>
    <message id="kl_clear_video_tip">
        <source>Remove every video from every device of the union</source>
        <translation>Supprimer toutes les vidéos de tous les appareils de l’union</translation>
    </message>
    <message id="kl_close_4g_confirm">
        <source>Switch off 4G?</source>
        <translation>Couper la 4G ?</translation>
    </message>
    <message id="kl_close_hot_spot_confirm">
        <source>Switch off the device's hotspot?</source>
        <translation>Désactiver le point d'accès de l'appareil ?</translation>
    </message>
    <message id="kl_close_mask">
        <source>Masks off</source>
        <translation>Masques désactivés</translation>
    </message>
    <message id="kl_close_white_blank">
        <source>White background off</source>
        <translation>Fond blanc désactivé</translation>
    </message>
    <message id="kl_close_wifi_sync">
        <source>Sync off</source>
        <translation>Synchronisation désactivée</translation>
    </message>
    <message id="kl_cloud_not_configured">
        <source>Cloud server not configured</source>
        <translation>Serveur cloud non configuré</translation>
    </message>
    <message id="kl_collapse">
        <source>Hide advanced settings</source>
        <translation>Masquer les réglages avancés</translation>
    </message>
    <message id="kl_columns">
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message id="kl_confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="kl_confirm_delete">
        <source>Do you want to delete it</source>
        <translation>Voulez-vous le supprimer</translation>
    </message>
    <message id="kl_confirm_gap">
        <source>Change the gap between items?</source>
        <translation>Modifier la pause entre les éléments ?</translation>
    </message>
    <message id="kl_confirm_operate">
        <source>Do you want to carry out this operation?</source>
        <translation>Voulez-vous effectuer cette opération ?</translation>
    </message>
    <message id="kl_confirm_restart">
        <source>Restart the device now?</source>
        <translation>Redémarrer l'appareil maintenant ?</translation>
    </message>
    <message id="kl_confirm_set_speed">
        <source>Change the rotation speed?</source>
        <translation>Modifier la vitesse de rotation ?</translation>
    </message>
    <message id="kl_conn_bluetooth">
        <source>Connect a Bluetooth device</source>
        <translation>Connecter un appareil Bluetooth</translation>
    </message>
    <message id="kl_conn_fail_tip">
        <source>Connection failed. Check that the device is switched on and within reach, then try again.</source>
        <translation>La connexion a échoué. Vérifiez que l'appareil est allumé et à portée, puis réessayez.</translation>
    </message>
    <message id="kl_conn_tip">
        <source>How is your device connected?</source>
        <translation>Comment votre appareil est-il connecté ?</translation>
    </message>
    <message id="kl_connect_device">
        <source>Connect device</source>
        <translation>Connecter l'appareil</translation>
    </message>
    <message id="kl_connect_failed">
        <source>Connection failed.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message id="kl_connecting">
        <source>the master device did not take the command</source>
        <translation>l’appareil maître n’a pas accepté la commande</translation>
    </message>
    <message id="kl_copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="kl_cover_length">
        <source>Outer mask distance</source>
        <translation>Distance extérieure du masque</translation>
    </message>
    <message id="kl_credential_store_unavailable">
        <source>The system keyring is not available. Device passwords are remembered only until Korvane quits.</source>
        <translation>Le trousseau du système n’est pas disponible. Les mots de passe des appareils ne sont conservés que jusqu’à la fermeture de Korvane.</translation>
    </message>
    <message id="kl_current_wifi">
        <source>Current Wi-Fi network: %1</source>
        <translation>Réseau Wi-Fi actuel : %1</translation>
    </message>
    <message id="kl_cut_transcode">
        <source>Preparing the video for the devices</source>
        <translation>Préparation de la vidéo pour les appareils</translation>
    </message>
    <message id="kl_cut_upload">
        <source>Cut and upload</source>
        <translation>Découper et envoyer</translation>
    </message>
    <message id="kl_cut_upload_tip">
        <source>Cut a video or picture into one part per device and upload each part to its device</source>
        <translation>Découper une vidéo ou une image en une partie par appareil et envoyer chaque partie à son appareil</translation>
    </message>
    <message id="kl_default_mask">
        <source>Default masks</source>
        <translation>Masques par défaut</translation>
    </message>
    <message id="kl_default_mask_tip">
        <source>Give every device the mask of its place in the grid</source>
        <translation>Donner à chaque appareil le masque de sa place dans la grille</translation>
    </message>
    <message id="kl_delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="kl_delete_file_ensure">
        <source>Delete this file from the list?</source>
        <translation>Supprimer ce fichier de la liste ?</translation>
    </message>
    <message id="kl_delete_list_ensure">
        <source>Delete this play list from the device?</source>
        <translation>Supprimer cette liste de lecture de l'appareil ?</translation>
    </message>
    <message id="kl_delete_stored_file_ensure">
        <source>Erase this file from the device's storage? This cannot be undone.</source>
        <translation>Effacer ce fichier de la mémoire de l'appareil ? Cette action est irréversible.</translation>
    </message>
    <message id="kl_delete_video">
        <source>Delete a video</source>
        <translation>Supprimer une vidéo</translation>
    </message>
    <message id="kl_delete_video_tip">
        <source>Delete the video with a given number from every device</source>
        <translation>Supprimer la vidéo d’un numéro donné de chaque appareil</translation>
    </message>
    <message id="kl_detail">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="kl_device_background_color">
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message id="kl_device_background_color_black">
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message id="kl_device_background_color_none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="kl_device_background_color_white">
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message id="kl_device_conn_net">
        <source>Join network</source>
        <translation>Rejoindre le réseau</translation>
    </message>
    <message id="kl_device_hot_spot">
        <source>Device hotspot</source>
        <translation>Point d'accès de l'appareil</translation>
    </message>
    <message id="kl_device_is_ap">
        <source>Device hotspot</source>
        <translation>Point d'accès de l'appareil</translation>
    </message>
    <message id="kl_device_is_ap_tip">
        <source>This computer is joined to the Wi-Fi network that the device opens itself.</source>
        <translation>Cet ordinateur est connecté au réseau Wi-Fi ouvert par l'appareil lui-même.</translation>
    </message>
    <message id="kl_device_is_sta">
        <source>Local network</source>
        <translation>Réseau local</translation>
    </message>
    <message id="kl_device_is_sta_des">
        <source>The device and this computer are on the same local network.</source>
        <translation>L'appareil et cet ordinateur sont sur le même réseau local.</translation>
    </message>
    <message id="kl_device_refused">
        <source>The device refused the request.</source>
        <translation>L'appareil a refusé la demande.</translation>
    </message>
    <message id="kl_device_refused_code">
        <source>The device refused the request (code %1).</source>
        <translation>L'appareil a refusé la demande (code %1).</translation>
    </message>
    <message id="kl_disconn_wifi">
        <source>Leave network</source>
        <translation>Quitter le réseau</translation>
    </message>
    <message id="kl_edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="kl_edit_list">
        <source>Edit list</source>
        <translation>Modifier la liste</translation>
    </message>
    <message id="kl_edit_union_tip">
        <source>Change the name, the size and the devices of this union</source>
        <translation>Modifier le nom, la taille et les appareils de cette union</translation>
    </message>
    <message id="kl_enter_8_pure_int_password">
        <source>Enter a password of exactly 8 digits.</source>
        <translation>Saisissez un mot de passe d'exactement 8 chiffres.</translation>
    </message>
    <message id="kl_err_check">
        <source>Troubleshoot</source>
        <translation>Dépannage</translation>
    </message>
    <message id="kl_fail">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="kl_file_name">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="kl_file_name_duplicate">
        <source>The name already exists</source>
        <translation>Le nom existe déjà</translation>
    </message>
    <message id="kl_file_size">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="kl_file_write_disk_error">
        <source>the disk reported an error while %1 was being written</source>
        <translation>le disque a signalé une erreur pendant l’écriture de %1</translation>
    </message>
    <message id="kl_file_write_failed">
        <source>%1 could not be written</source>
        <translation>%1 n’a pas pu être écrit</translation>
    </message>
    <message id="kl_file_write_failed_code">
        <source>%1 could not be written (system error %2)</source>
        <translation>%1 n’a pas pu être écrit (erreur système %2)</translation>
    </message>
    <message id="kl_file_write_no_room">
        <source>there is no room left on the disk for %1</source>
        <translation>il n’y a plus de place sur le disque pour %1</translation>
    </message>
    <message id="kl_file_write_refused">
        <source>%1 cannot be written: its folder is read-only or Korvane may not write there</source>
        <translation>impossible d’écrire %1 : le dossier est en lecture seule ou Korvane n’a pas le droit d’y écrire</translation>
    </message>
    <message id="kl_files_left_out">
        <source>Not sent (chosen after a firmware package): %1</source>
        <translation>Non envoyés (choisis après un paquet de micrologiciel) : %1</translation>
    </message>
    <message id="kl_forbidden_close_4g">
        <source>4G cannot be switched off while the hotspot is in this state.</source>
        <translation>La 4G ne peut pas être coupée tant que le point d'accès est dans cet état.</translation>
    </message>
    <message id="kl_forget_password_hint">
        <source>The device refused the password. If you have forgotten it, reset the device to its factory settings and connect with its default password.</source>
        <translation>L'appareil a refusé le mot de passe. Si vous l'avez oublié, rétablissez les réglages d'usine de l'appareil et connectez-vous avec son mot de passe par défaut.</translation>
    </message>
    <message id="kl_forget_wifi">
        <source>Forgot the device's Wi-Fi?</source>
        <translation>Wi-Fi de l'appareil oublié ?</translation>
    </message>
    <message id="kl_function_unavailable">
        <source>This function is not available yet.</source>
        <translation>Cette fonction n’est pas encore disponible.</translation>
    </message>
    <message id="kl_help">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="kl_help_ap_btn">
        <source>Press the device's hotspot button to open its own Wi-Fi network.</source>
        <translation>Appuyez sur le bouton point d'accès de l'appareil pour ouvrir son propre réseau Wi-Fi.</translation>
    </message>
    <message id="kl_help_ap_light">
        <source>When the hotspot light is steady, the device's Wi-Fi network is ready to join.</source>
        <translation>Lorsque le voyant du point d'accès reste allumé, le réseau Wi-Fi de l'appareil est prêt.</translation>
    </message>
    <message id="kl_help_pair_btn">
        <source>Hold the pairing button for 3 seconds to start pairing the device with your network.</source>
        <translation>Maintenez le bouton d'appairage 3 secondes pour appairer l'appareil avec votre réseau.</translation>
    </message>
    <message id="kl_help_pair_light">
        <source>A blinking pairing light means the device is waiting to join your network.</source>
        <translation>Un voyant d'appairage clignotant signifie que l'appareil attend de rejoindre votre réseau.</translation>
    </message>
    <message id="kl_help_title">
        <source>Connection help</source>
        <translation>Aide à la connexion</translation>
    </message>
    <message id="kl_hot_spot_name">
        <source>Hotspot name</source>
        <translation>Nom du point d'accès</translation>
    </message>
    <message id="kl_hot_spot_password">
        <source>Hotspot password</source>
        <translation>Mot de passe du point d'accès</translation>
    </message>
    <message id="kl_input_list_name">
        <source>Name of the new list</source>
        <translation>Nom de la nouvelle liste</translation>
    </message>
    <message id="kl_invalid_file">
        <source>Unsupported file</source>
        <translation>Fichier non pris en charge</translation>
    </message>
    <message id="kl_language_switch_busy">
        <source>Work is still running (an upload, a transcode or line control), or line-control changes are not saved. Changing the language now stops that work and discards the unsaved changes. Change the language anyway?</source>
        <translation>Une tâche est encore en cours (un envoi, un transcodage ou le contrôle filaire), ou des modifications du contrôle filaire ne sont pas enregistrées. Changer de langue maintenant arrêtera la tâche et abandonnera les modifications non enregistrées. Changer de langue quand même ?</translation>
    </message>
    <message id="kl_left_mask_angle">
        <source>Left mask angle</source>
        <translation>Angle du masque gauche</translation>
    </message>
    <message id="kl_left_mask_long">
        <source>Left mask length</source>
        <translation>Longueur du masque gauche</translation>
    </message>
    <message id="kl_light_adj">
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message id="kl_line_add_files">
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message id="kl_line_close">
        <source>Close list</source>
        <translation>Fermer la liste</translation>
    </message>
    <message id="kl_line_column_enabled">
        <source>On</source>
        <translation>Actif</translation>
    </message>
    <message id="kl_line_column_index">
        <source>Device no.</source>
        <translation>N° appareil</translation>
    </message>
    <message id="kl_line_column_row">
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message id="kl_line_continue">
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message id="kl_line_control">
        <source>Line control</source>
        <translation>Contrôle filaire</translation>
    </message>
    <message id="kl_line_control_password_prompt">
        <source>Enter the line-control password</source>
        <translation>Saisissez le mot de passe du contrôle filaire</translation>
    </message>
    <message id="kl_line_control_password_unset">
        <source>No line-control password is set.</source>
        <translation>Aucun mot de passe de contrôle filaire n’est défini.</translation>
    </message>
    <message id="kl_line_control_password_wrong">
        <source>Wrong password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message id="kl_line_interval">
        <source>Interval</source>
        <translation>Délai</translation>
    </message>
    <message id="kl_line_load">
        <source>Load list</source>
        <translation>Charger la liste</translation>
    </message>
    <message id="kl_line_motor_off">
        <source>Motor off</source>
        <translation>Moteur arrêt</translation>
    </message>
    <message id="kl_line_motor_on">
        <source>Motor on</source>
        <translation>Moteur marche</translation>
    </message>
    <message id="kl_line_next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="kl_line_pause">
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message id="kl_line_pick_files">
        <source>Choose files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message id="kl_line_play_number">
        <source>Play number</source>
        <translation>Lire le numéro</translation>
    </message>
    <message id="kl_line_port">
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message id="kl_line_previous">
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message id="kl_line_save">
        <source>Save list</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message id="kl_line_sort_down">
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message id="kl_line_sort_up">
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message id="kl_line_state_paused">
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message id="kl_line_state_playing">
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message id="kl_line_state_stopped">
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message id="kl_line_timer_armed">
        <source>Daily timer: %1</source>
        <translation>Minuterie quotidienne : %1</translation>
    </message>
    <message id="kl_line_timer_off">
        <source>Daily timer: off</source>
        <translation>Minuterie quotidienne : désactivée</translation>
    </message>
    <message id="kl_list_gone">
        <source>The list %1 is no longer on the device.</source>
        <translation>La liste %1 n'est plus sur l'appareil.</translation>
    </message>
    <message id="kl_list_name_rule">
        <source>Use 1 to 64 letters, digits, "-", "_" or "." (not first)</source>
        <translation>Utilisez de 1 à 64 lettres, chiffres, « - », « _ » ou « . » (pas en premier)</translation>
    </message>
    <message id="kl_list_not_saved">
        <source>The list was not saved. %1</source>
        <translation>La liste n'a pas été enregistrée. %1</translation>
    </message>
    <message id="kl_list_playing_not_deleted">
        <source>The device now plays the list %1, so it was not deleted.</source>
        <translation>L'appareil lit maintenant la liste %1 ; elle n'a donc pas été supprimée.</translation>
    </message>
    <message id="kl_log_out">
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="kl_login">
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="kl_login_failed">
        <source>Login failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message id="kl_login_tip">
        <source>Cloud account login</source>
        <translation>Connexion au compte cloud</translation>
    </message>
    <message id="kl_mask_mode">
        <source>Mask mode</source>
        <translation>Mode de masque</translation>
    </message>
    <message id="kl_master">
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message id="kl_multi_list">
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message id="kl_music_all_failed">
        <source>No file of the list could be played. Playback has stopped.</source>
        <translation>Aucun fichier de la liste n’a pu être lu. La lecture est arrêtée.</translation>
    </message>
    <message id="kl_music_gone">
        <source>The file of this entry is missing.</source>
        <translation>Le fichier de cette entrée est introuvable.</translation>
    </message>
    <message id="kl_music_unplayable">
        <source>The file of this entry cannot be played.</source>
        <translation>Le fichier de cette entrée ne peut pas être lu.</translation>
    </message>
    <message id="kl_no_current_list_name">
        <source>The device did not say which list it plays.</source>
        <translation>L'appareil n'a pas indiqué quelle liste il lit.</translation>
    </message>
    <message id="kl_no_mask">
        <source>No mask</source>
        <translation>Sans masque</translation>
    </message>
    <message id="kl_no_wifi">
        <source>This computer is not connected to a Wi-Fi network.</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau Wi-Fi.</translation>
    </message>
    <message id="kl_normal">
        <source>Normal speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message id="kl_not_selected_device">
        <source>No device is selected. Search for devices and choose one first.</source>
        <translation>Aucun appareil n'est sélectionné. Recherchez d'abord les appareils et choisissez-en un.</translation>
    </message>
    <message id="kl_now_status">
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message id="kl_old_list_not_deleted">
        <source>The list was stored under its new name, but the old list %1 was not deleted. Save again to retry.</source>
        <translation>La liste a été enregistrée sous son nouveau nom, mais l'ancienne liste %1 n'a pas été supprimée. Enregistrez à nouveau pour réessayer.</translation>
    </message>
    <message id="kl_only_open_mask">
        <source>Masks on</source>
        <translation>Masques activés</translation>
    </message>
    <message id="kl_open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="kl_open_hot_spot_confirm_client">
        <source>Switch on the device's hotspot?</source>
        <translation>Activer le point d'accès de l'appareil ?</translation>
    </message>
    <message id="kl_open_white_blank">
        <source>White background on</source>
        <translation>Fond blanc activé</translation>
    </message>
    <message id="kl_open_wifi_sync">
        <source>Sync on</source>
        <translation>Synchronisation activée</translation>
    </message>
    <message id="kl_operation">
        <source>Actions</source>
        <translation>Opérations</translation>
    </message>
    <message id="kl_operation_failed">
        <source>The operation failed.</source>
        <translation>L'opération a échoué.</translation>
    </message>
    <message id="kl_other_device_answers">
        <source>Another device answers at this device's address. Refresh the addresses and try again.</source>
        <translation>Un autre appareil répond à l&apos;adresse de cet appareil. Actualisez les adresses et réessayez.</translation>
    </message>
    <message id="kl_param_conf">
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message id="kl_password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="kl_password_refused">
        <source>The device refused the password.</source>
        <translation>L'appareil a refusé le mot de passe.</translation>
    </message>
    <message id="kl_path_nospace_tip">
        <source>The name must not contain spaces</source>
        <translation>Le nom ne doit pas contenir d'espaces</translation>
    </message>
    <message id="kl_playlist">
        <source>Play list</source>
        <translation>Liste de lecture</translation>
    </message>
    <message id="kl_playlist_copy_not_saved">
        <source>The copy of the play list in the Documents folder was not saved: %1</source>
        <translation>La copie de la liste de lecture dans le dossier Documents n’a pas été enregistrée : %1</translation>
    </message>
    <message id="kl_power_by">
        <source>Powered by Korvane</source>
        <translation>Propulsé par Korvane</translation>
    </message>
    <message id="kl_psd">
        <source>Enter the device password</source>
        <translation>Saisissez le mot de passe de l'appareil</translation>
    </message>
    <message id="kl_psd_wrong">
        <source>The password must have at least 8 characters.</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères.</translation>
    </message>
    <message id="kl_radius_length">
        <source>Inner mask distance</source>
        <translation>Distance intérieure du masque</translation>
    </message>
    <message id="kl_reconnecting">
        <source>Reconnecting to the device…</source>
        <translation>Reconnexion à l’appareil…</translation>
    </message>
    <message id="kl_refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="kl_refresh_current_list">
        <source>Load the device's current list again</source>
        <translation>Recharger la liste actuelle de l'appareil</translation>
    </message>
    <message id="kl_refresh_ip">
        <source>Refresh addresses</source>
        <translation>Actualiser les adresses</translation>
    </message>
    <message id="kl_refresh_ip_tip">
        <source>Search the network for the devices and keep their new addresses</source>
        <translation>Rechercher les appareils sur le réseau et garder leurs nouvelles adresses</translation>
    </message>
    <message id="kl_refresh_wifi_sync">
        <source>Sync state</source>
        <translation>État de la synchronisation</translation>
    </message>
    <message id="kl_refresh_wifi_sync_tip">
        <source>Ask the master device which devices play in step</source>
        <translation>Demander à l’appareil maître quels appareils sont synchronisés</translation>
    </message>
    <message id="kl_remote">
        <source>Remote control</source>
        <translation>Télécommande</translation>
    </message>
    <message id="kl_request_bad_answer">
        <source>The device's answer could not be understood. Try again.</source>
        <translation>La réponse de l'appareil n'a pas pu être comprise. Réessayez.</translation>
    </message>
    <message id="kl_request_connection_lost">
        <source>The connection to the device was lost. Try again.</source>
        <translation>La connexion à l'appareil a été perdue. Réessayez.</translation>
    </message>
    <message id="kl_request_device_changed">
        <source>Not sent: another device was connected meanwhile.</source>
        <translation>Non envoyé : un autre appareil a été connecté entre-temps.</translation>
    </message>
    <message id="kl_request_file_unreadable">
        <source>The file could not be read.</source>
        <translation>Le fichier n'a pas pu être lu.</translation>
    </message>
    <message id="kl_request_no_answer">
        <source>The device did not answer. Check that it is switched on and within reach, then try again.</source>
        <translation>L'appareil n'a pas répondu. Vérifiez qu'il est allumé et à portée, puis réessayez.</translation>
    </message>
    <message id="kl_request_not_sent">
        <source>The request could not be sent to the device.</source>
        <translation>La demande n'a pas pu être envoyée à l'appareil.</translation>
    </message>
    <message id="kl_restart_device">
        <source>Restart device</source>
        <translation>Redémarrer l'appareil</translation>
    </message>
    <message id="kl_restart_success">
        <source>The device is restarting.</source>
        <translation>L'appareil redémarre.</translation>
    </message>
    <message id="kl_reverse">
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message id="kl_right_mask_angle">
        <source>Right mask angle</source>
        <translation>Angle du masque droit</translation>
    </message>
    <message id="kl_right_mask_long">
        <source>Right mask length</source>
        <translation>Longueur du masque droit</translation>
    </message>
    <message id="kl_row_cannot_delete">
        <source>Files after the 256th cannot be deleted from here.</source>
        <translation>Les fichiers après le 256e ne peuvent pas être supprimés d'ici.</translation>
    </message>
    <message id="kl_rows">
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message id="kl_safe_stop">
        <source>Emergency stop</source>
        <translation>Arrêt d'urgence</translation>
    </message>
    <message id="kl_sample_calibration">
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message id="kl_sample_diamond">
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message id="kl_sample_fish">
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message id="kl_sample_hulk">
        <source>Green giant</source>
        <translation>Géant vert</translation>
    </message>
    <message id="kl_sample_ring">
        <source>Gold ring</source>
        <translation>Bague en or</translation>
    </message>
    <message id="kl_save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="kl_save_changed_content">
        <source>Save the changed list on the device</source>
        <translation>Enregistrer la liste modifiée sur l'appareil</translation>
    </message>
    <message id="kl_save_failed">
        <source>The sample video could not be saved here:</source>
        <translation>Impossible d’enregistrer la vidéo d’exemple ici :</translation>
    </message>
    <message id="kl_save_first">
        <source>Save the list first: the rows differ from the device's list.</source>
        <translation>Enregistrez d'abord la liste : les lignes diffèrent de la liste de l'appareil.</translation>
    </message>
    <message id="kl_save_success">
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message id="kl_screen_movex">
        <source>Picture offset, horizontal</source>
        <translation>Décalage horizontal de l'image</translation>
    </message>
    <message id="kl_screen_movey">
        <source>Picture offset, vertical</source>
        <translation>Décalage vertical de l'image</translation>
    </message>
    <message id="kl_sd_remain">
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message id="kl_search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="kl_select_port">
        <source>Select a serial port first.</source>
        <translation>Sélectionnez d'abord un port série.</translation>
    </message>
    <message id="kl_server_conn">
        <source>Cloud server</source>
        <translation>Serveur cloud</translation>
    </message>
    <message id="kl_service_tip">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="kl_set_angle_error">
        <source>The device did not take the angle.</source>
        <translation>L'appareil n'a pas accepté l'angle.</translation>
    </message>
    <message id="kl_set_answered_late">
        <source>The device answered late. The page now shows the setting the device holds.</source>
        <translation>L’appareil a répondu en retard. La page affiche maintenant le réglage de l’appareil.</translation>
    </message>
    <message id="kl_set_fail">
        <source>The device did not take the setting.</source>
        <translation>L'appareil n'a pas accepté le réglage.</translation>
    </message>
    <message id="kl_set_light_error">
        <source>The device did not take the brightness.</source>
        <translation>L'appareil n'a pas accepté la luminosité.</translation>
    </message>
    <message id="kl_set_light_success">
        <source>Brightness set.</source>
        <translation>Luminosité réglée.</translation>
    </message>
    <message id="kl_set_speed">
        <source>Rotation speed</source>
        <translation>Vitesse de rotation</translation>
    </message>
    <message id="kl_set_success">
        <source>Setting saved.</source>
        <translation>Réglage enregistré.</translation>
    </message>
    <message id="kl_set_timer">
        <source>Daily timer</source>
        <translation>Minuterie quotidienne</translation>
    </message>
    <message id="kl_settings_damaged_kept">
        <source>The settings file could not be read, so Korvane started with its default settings (language, remembered line-control password). The damaged file was kept as %1.</source>
        <translation>Le fichier des réglages n’a pas pu être lu ; Korvane a donc démarré avec ses réglages par défaut (langue, mot de passe mémorisé du contrôle filaire). Le fichier endommagé a été conservé sous %1.</translation>
    </message>
    <message id="kl_settings_not_saved">
        <source>The settings could not be saved; changes made now will be lost when Korvane closes: %1</source>
        <translation>Les réglages n’ont pas pu être enregistrés ; les modifications seront perdues à la fermeture de Korvane : %1</translation>
    </message>
    <message id="kl_slave">
        <source>Slave</source>
        <translation>Esclave</translation>
    </message>
    <message id="kl_spec_chars_tip">
        <source>The name must not contain ( ) &amp; ' ` ; or ,</source>
        <translation>Le nom ne doit contenir ni ( ) &amp; ' ` ; ni ,</translation>
    </message>
    <message id="kl_speed_fast">
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message id="kl_speed_slow">
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message id="kl_sta2ap">
        <source>Back to the device's own hotspot</source>
        <translation>Revenir au point d'accès de l'appareil</translation>
    </message>
    <message id="kl_sta2ap_success">
        <source>The device is back on its own hotspot. Join its network to reach it.</source>
        <translation>L'appareil est revenu à son point d'accès. Rejoignez son réseau pour l'atteindre.</translation>
    </message>
    <message id="kl_sta_device_list">
        <source>Devices on the network</source>
        <translation>Appareils sur le réseau</translation>
    </message>
    <message id="kl_success">
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message id="kl_supported_files">
        <source>Pictures and videos</source>
        <translation>Images et vidéos</translation>
    </message>
    <message id="kl_switch_gap">
        <source>Gap between items</source>
        <translation>Pause entre les éléments</translation>
    </message>
    <message id="kl_tile_size_mismatch">
        <source>These parts were cut for a %1 grid, but this union is %2. Upload them anyway?</source>
        <translation>Ces parties ont été découpées pour une grille %1, mais cette union est %2. Les envoyer quand même ?</translation>
    </message>
    <message id="kl_tiles_earlier_left">
        <source>The earlier parts could not be removed. Remove this folder, then cut again: %1</source>
        <translation>Les parties précédentes n’ont pas pu être supprimées. Supprimez ce dossier, puis découpez à nouveau : %1</translation>
    </message>
    <message id="kl_time_start">
        <source>Switch on at</source>
        <translation>Allumer à</translation>
    </message>
    <message id="kl_time_stop">
        <source>Switch off at</source>
        <translation>Éteindre à</translation>
    </message>
    <message id="kl_timer_close">
        <source>Turn timer off</source>
        <translation>Désactiver la minuterie</translation>
    </message>
    <message id="kl_timer_incomplete">
        <source>This time is not a complete time of day: %1</source>
        <translation>Cette heure est incomplète : %1</translation>
    </message>
    <message id="kl_timer_not_saved">
        <source>The timer was not saved: %1</source>
        <translation>Le minuteur n’a pas été enregistré : %1</translation>
    </message>
    <message id="kl_timer_open">
        <source>Turn timer on</source>
        <translation>Activer la minuterie</translation>
    </message>
    <message id="kl_timer_start">
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message id="kl_timer_stop">
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message id="kl_timer_title">
        <source>Daily timer</source>
        <translation>Minuterie quotidienne</translation>
    </message>
    <message id="kl_times">
        <source>Plays</source>
        <translation>Lectures</translation>
    </message>
    <message id="kl_top_mask">
        <source>Top mask</source>
        <translation>Masque supérieur</translation>
    </message>
    <message id="kl_top_mask_angle">
        <source>Top mask angle</source>
        <translation>Angle du masque supérieur</translation>
    </message>
    <message id="kl_top_mask_long">
        <source>Top mask length</source>
        <translation>Longueur du masque supérieur</translation>
    </message>
    <message id="kl_transcode_failed">
        <source>The video could not be encoded.</source>
        <translation>La vidéo n’a pas pu être encodée.</translation>
    </message>
    <message id="kl_tray_quit">
        <source>Quit Korvane</source>
        <translation>Quitter Korvane</translation>
    </message>
    <message id="kl_tray_show_window">
        <source>Show Korvane</source>
        <translation>Afficher Korvane</translation>
    </message>
    <message id="kl_union">
        <source>Unions</source>
        <translation>Groupements</translation>
    </message>
    <message id="kl_union_all_finished">
        <source>All finished</source>
        <translation>Tout est terminé</translation>
    </message>
    <message id="kl_union_bad_answer">
        <source>Answer not understood</source>
        <translation>Réponse incompréhensible</translation>
    </message>
    <message id="kl_union_bad_request">
        <source>Request not sent</source>
        <translation>Demande non envoyée</translation>
    </message>
    <message id="kl_union_choose_master">
        <source>Choose the master device</source>
        <translation>Choisissez l'appareil maître</translation>
    </message>
    <message id="kl_union_connection_lost">
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message id="kl_union_failed_count">
        <source>%1 of %2 failed</source>
        <translation>%1 sur %2 en échec</translation>
    </message>
    <message id="kl_union_name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="kl_union_name_invalid">
        <source>The name must not contain a comma or a line break.</source>
        <translation>Le nom ne doit contenir ni virgule ni saut de ligne.</translation>
    </message>
    <message id="kl_union_no_answer">
        <source>No answer from the device</source>
        <translation>Pas de réponse de l'appareil</translation>
    </message>
    <message id="kl_union_not_connected">
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message id="kl_union_not_taken">
        <source>Not applied: %1</source>
        <translation>Non appliqué : %1</translation>
    </message>
    <message id="kl_union_refused_code">
        <source>Refused by the device (code %1)</source>
        <translation>Refusé par l'appareil (code %1)</translation>
    </message>
    <message id="kl_union_shrink_drops">
        <source>The new size leaves these devices out of the union: %1. Change the size anyway?</source>
        <translation>Avec la nouvelle taille, ces appareils sortent du groupement : %1. Changer la taille quand même ?</translation>
    </message>
    <message id="kl_union_size_invalid">
        <source>Rows and columns must be whole numbers from 1 to 16.</source>
        <translation>Les lignes et les colonnes doivent être des nombres entiers de 1 à 16.</translation>
    </message>
    <message id="kl_union_stopped_connection_lost">
        <source>Connection lost; stopped: %1 of %2 settings not applied</source>
        <translation>Connexion perdue ; arrêté : %1 réglages sur %2 non appliqués</translation>
    </message>
    <message id="kl_union_stopped_no_answer">
        <source>No answer from the device; stopped: %1 of %2 settings not applied</source>
        <translation>Aucune réponse de l’appareil ; arrêté : %1 réglages sur %2 non appliqués</translation>
    </message>
    <message id="kl_union_store_kept_aside">
        <source>The earlier union list could not be read completely. It was kept as:</source>
        <translation>L’ancienne liste des unions n’a pas pu être lue entièrement. Elle a été conservée sous :</translation>
    </message>
    <message id="kl_union_store_unreadable">
        <source>The saved unions could not be read. The file is left as it is; the next save keeps a copy of it:</source>
        <translation>Les unions enregistrées n’ont pas pu être lues. Le fichier reste tel quel ; le prochain enregistrement en gardera une copie :</translation>
    </message>
    <message id="kl_unsupport_tip">
        <source>this device does not support it</source>
        <translation>cet appareil ne le prend pas en charge</translation>
    </message>
    <message id="kl_update_available">
        <source>Korvane %1 is available.</source>
        <translation>Korvane %1 est disponible.</translation>
    </message>
    <message id="kl_update_available_info">
        <source>You are using version %1. Korvane does not download updates itself: get the new version from your supplier.</source>
        <translation>Vous utilisez la version %1. Korvane ne télécharge pas les mises à jour lui-même : procurez-vous la nouvelle version auprès de votre fournisseur.</translation>
    </message>
    <message id="kl_update_success">
        <source>Update sent. The device restarts.</source>
        <translation>Mise à jour envoyée. L'appareil redémarre.</translation>
    </message>
    <message id="kl_upload_cutted">
        <source>Upload cut parts</source>
        <translation>Envoyer les parties découpées</translation>
    </message>
    <message id="kl_upload_cutted_tip">
        <source>Upload the parts of a video that was cut earlier</source>
        <translation>Envoyer les parties d’une vidéo découpée auparavant</translation>
    </message>
    <message id="kl_upload_failure_line">
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message id="kl_upload_more_failures">
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message id="kl_upload_partly_failed">
        <source>%1 of %2 files failed</source>
        <translation>%1 fichiers sur %2 ont échoué</translation>
    </message>
    <message id="kl_upload_reason_connection_lost">
        <source>the connection was lost</source>
        <translation>la connexion a été perdue</translation>
    </message>
    <message id="kl_upload_reason_conversion">
        <source>the conversion failed</source>
        <translation>la conversion a échoué</translation>
    </message>
    <message id="kl_upload_reason_device_changed">
        <source>stopped, because another device was connected meanwhile</source>
        <translation>arrêté, car un autre appareil a été connecté entre-temps</translation>
    </message>
    <message id="kl_upload_reason_no_answer">
        <source>the device did not answer</source>
        <translation>l’appareil n’a pas répondu</translation>
    </message>
    <message id="kl_upload_reason_not_connected">
        <source>there was no connection to the device</source>
        <translation>il n'y avait pas de connexion à l'appareil</translation>
    </message>
    <message id="kl_upload_reason_password">
        <source>the device refused the password</source>
        <translation>l’appareil a refusé le mot de passe</translation>
    </message>
    <message id="kl_upload_reason_protocol">
        <source>the device's answer could not be understood</source>
        <translation>la réponse de l’appareil est incompréhensible</translation>
    </message>
    <message id="kl_upload_reason_refused">
        <source>refused by the device (code %1)</source>
        <translation>refusé par l’appareil (code %1)</translation>
    </message>
    <message id="kl_upload_reason_unreadable">
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message id="kl_upload_reason_unsupported">
        <source>the device cannot take this kind of file</source>
        <translation>l’appareil n’accepte pas ce type de fichier</translation>
    </message>
    <message id="kl_upload_same">
        <source>Upload to all</source>
        <translation>Envoyer à tous</translation>
    </message>
    <message id="kl_upload_same_tip">
        <source>Upload the same file to every device of the union</source>
        <translation>Envoyer le même fichier à chaque appareil de l’union</translation>
    </message>
    <message id="kl_use">
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message id="kl_username">
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message id="kl_using">
        <source>In use</source>
        <translation>En cours d'utilisation</translation>
    </message>
    <message id="kl_version_b">
        <source>Base version</source>
        <translation>Version de base</translation>
    </message>
    <message id="kl_version_c">
        <source>Core version</source>
        <translation>Version du cœur</translation>
    </message>
    <message id="kl_version_f">
        <source>FPGA version</source>
        <translation>Version FPGA</translation>
    </message>
    <message id="kl_video_deleted_other">
        <source>The device's files moved before the delete: %1 was erased in place of %2. The list now shows the device's files.</source>
        <translation>Les fichiers de l'appareil ont changé de place avant la suppression : %1 a été effacé à la place de %2. La liste montre maintenant les fichiers de l'appareil.</translation>
    </message>
    <message id="kl_video_list">
        <source>Video list</source>
        <translation>Liste des vidéos</translation>
    </message>
    <message id="kl_video_list_changed">
        <source>The device's files have changed since the list was read, so nothing was deleted. The list now shows the device's files; check it and try again.</source>
        <translation>Les fichiers de l'appareil ont changé depuis la lecture de la liste, rien n'a donc été supprimé. La liste affiche maintenant les fichiers de l'appareil ; vérifiez-la et réessayez.</translation>
    </message>
    <message id="kl_video_store">
        <source>Sample videos</source>
        <translation>Vidéos d'exemple</translation>
    </message>
    <message id="kl_video_store_tip">
        <source>Save a sample video to this computer, then upload it to a device.</source>
        <translation>Enregistrez une vidéo d’exemple sur cet ordinateur, puis envoyez-la vers un appareil.</translation>
    </message>
    <message id="kl_volume_adj">
        <source>Volume</source>
        <translation>Volume sonore</translation>
    </message>
    <message id="kl_wait_for_upload">
        <source>Please wait until the current upload has finished.</source>
        <translation>Veuillez attendre la fin du téléversement en cours.</translation>
    </message>
    <message id="kl_wifi_name">
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message id="kl_wifi_psd">
        <source>Network password</source>
        <translation>Mot de passe du réseau</translation>
    </message>
</context>
</TS>
