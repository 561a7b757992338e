/*
 * Builds the login screen with a callback that consults the registry when called, so a union list
 * registered later is still found.
 */
#include "App/SpecialBridge.h"

#include "App/ScreenRegistry.h"
#include "Modules/Account/LoginViewController.h"

namespace korvane {

QWidget* SpecialBridge::fetchLoginVCForUnion()
{
    return new LoginViewController([]() -> QWidget* {
        if (QWidget* list = makeRegisteredScreen(QStringLiteral("UnionListViewController"), nullptr))
            return list;
        return new FunctionUnavailableView(QStringLiteral("kl_union"));
    });
}

} // namespace korvane
