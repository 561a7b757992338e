#include "Modules/Union/UnionScreens.h"

#include "App/ScreenRegistry.h"
#include "Modules/Settings/FunctionConfigViewController.h"
#include "Modules/Union/Controller/UnionConfigViewController.h"
#include "Modules/Union/Controller/UnionListViewController.h"

namespace korvane {

void registerUnionScreens()
{
    registerScreen(QStringLiteral("UnionListViewController"),
                   [](ContentChildDelegate*) -> QWidget* { return new UnionListViewController; });
    UnionListViewController::setUnionScreenFactory(
        [](std::shared_ptr<UnionData> data) -> QWidget* { return new UnionConfigViewController(std::move(data)); });
    UnionConfigViewController::setSettingsScreenFactory([](std::shared_ptr<NetworkingDevice> device) -> QWidget* {
        return FunctionConfigViewController::instance(std::move(device));
    });
    // The play-list screen of a member (PlaylistViewController::initWithDevice) is set here
    // once that screen is part of the application; until then its control says so.
}

} // namespace korvane
