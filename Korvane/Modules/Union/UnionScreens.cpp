#include "Modules/Union/UnionScreens.h"

#include "App/ScreenRegistry.h"
#include "Modules/Union/Controller/UnionConfigViewController.h"
#include "Modules/Union/Controller/UnionListViewController.h"

namespace korvane {

void registerUnionScreens()
{
    registerScreen(QStringLiteral("UnionListViewController"),
                   [](ContentChildDelegate*) -> QWidget* { return new UnionListViewController; });
    UnionListViewController::setUnionScreenFactory(
        [](std::shared_ptr<UnionData> data) -> QWidget* { return new UnionConfigViewController(std::move(data)); });
}

} // namespace korvane
