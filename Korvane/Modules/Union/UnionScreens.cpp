/*
 * Joins the union screens to one another through factories, so the list and union controllers can
 * open further screens without this wiring in their own code. Registering creates no screen; each
 * lambda builds or fetches one only when it is called.
 */
#include "Modules/Union/UnionScreens.h"

#include "App/ScreenRegistry.h"
#include "Modules/Playlist/PlaylistViewController.h"
#include "Modules/Settings/FunctionConfigViewController.h"
#include "Modules/Union/Controller/UnionConfigViewController.h"
#include "Modules/Union/Controller/UnionListViewController.h"

namespace korvane {

void registerUnionScreens()
{
    registerScreen(QStringLiteral("UnionListViewController"),
                   [](ContentChildDelegate*) -> QWidget* { return new UnionListViewController; });
    UnionListViewController::setUnionScreenFactory([](std::shared_ptr<UnionData> data) -> QWidget* {
        // The factory holds its own shared pointer by value, so moving it hands that reference on
        // without touching the caller's.
        return new UnionConfigViewController(std::move(data));
    });
    UnionConfigViewController::setSettingsScreenFactory(
        [](std::shared_ptr<NetworkingDevice> device) -> QWidget* {
            return FunctionConfigViewController::instance(std::move(device));
        });
    UnionConfigViewController::setPlaylistScreenFactory(
        [](std::shared_ptr<NetworkingDevice> device) -> QWidget* {
            return PlaylistViewController::initWithDevice(std::move(device));
        });
}

} // namespace korvane
