#pragma once
// How the screens inside the home screen's tabs talk to it: a child screen asks for
// another row, and the connect screen reports how a connection attempt ended.

#include <QtGlobal>

class QWidget;

namespace korvane {

class ConnectViewController;

// Rows of the home screen (also its tab indexes).
enum HomeRow : int {
    homeRowConnect = 0,
    homeRowPlaylist = 1,
    homeRowParameters = 2,
    homeRowSampleVideos = 3,
    homeRowLineControl = 4,
    homeRowUnions = 5,
};
constexpr int kHomeRowCount = 6;

class ContentChildDelegate {
public:
    virtual ~ContentChildDelegate() = default;
    // childVC:shouldGoToDestination: show row `destination` now.
    virtual void childVC(QWidget* child, qint64 destination) = 0;
};

// The connect screen's delegate (the home screen). The reports may come from any thread.
class ConnecgViewControllerDelegate : public ContentChildDelegate {
public:
    // connectViewController:succeededConnectAtMode: (mode 11 or 12)
    virtual void connectViewControllerSucceededConnectAtMode(ConnectViewController* controller,
                                                             qint64 mode) = 0;
    // connectViewController:failedConnectAtMode:
    virtual void connectViewControllerFailedConnectAtMode(ConnectViewController* controller, qint64 mode) = 0;
};

} // namespace korvane
