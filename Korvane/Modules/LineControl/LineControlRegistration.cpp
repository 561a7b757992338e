/*
 * Registers two factories: one builds the password gate, giving it its authorized action and then
 * calling viewDidLoad() before handing it back; the other makes a new line-control screen for the
 * home screen's identifier.
 */
#include "Modules/LineControl/LineControlRegistration.h"

#include "App/HomeViewController.h"
#include "App/ScreenRegistry.h"
#include "Modules/LineControl/AuthorizeViewController.h"
#include "Modules/LineControl/LineControlViewController.h"

namespace korvane {

void registerLineControl()
{
    registerAuthorizeGate([](const QString& saveKey, const QString& passwordMD5, std::function<void()> action) {
        auto* gate = new AuthorizeViewController(saveKey, passwordMD5);
        gate->setAuthorizedAction(std::move(action));
        gate->viewDidLoad();
        return gate;
    });
    registerScreen(HomeViewController::kLineControlIdentifier,
                   [](ContentChildDelegate*) -> QWidget* { return new LineControlViewController; });
}

} // namespace korvane
