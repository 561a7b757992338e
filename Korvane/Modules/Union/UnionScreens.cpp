#include "Modules/Union/UnionScreens.h"

#include "App/ScreenRegistry.h"
#include "Modules/Union/Controller/UnionListViewController.h"

namespace korvane {

void registerUnionScreens()
{
    registerScreen(QStringLiteral("UnionListViewController"),
                   [](ContentChildDelegate*) -> QWidget* { return new UnionListViewController; });
}

} // namespace korvane
