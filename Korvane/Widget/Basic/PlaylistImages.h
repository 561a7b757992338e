#pragma once
// The images of the play-list screens and rows (resources under ":/playlist"): the power
// states "mainView_PowerBtn_On" / "_Off", play and pause "NSTouchBarPlayTemplate" /
// "NSTouchBarPauseTemplate", the playing mark "ShowListView_itemSelect" / "_itemUnSelect",
// and the row buttons "list_up", "list_down", "list_play", "list_delete".

#include <QIcon>
#include <QString>

namespace korvane {

QIcon playlistImage(const QString& name);

} // namespace korvane
