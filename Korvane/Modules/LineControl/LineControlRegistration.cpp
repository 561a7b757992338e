#include "Modules/LineControl/LineControlRegistration.h"

#include "App/ScreenRegistry.h"
#include "Modules/LineControl/AuthorizeViewController.h"

namespace korvane {

void registerLineControl()
{
    registerAuthorizeGate([](const QString& saveKey, const QString& passwordMD5, std::function<void()> action) {
        auto* gate = new AuthorizeViewController(saveKey, passwordMD5);
        gate->setAuthorizedAction(std::move(action));
        gate->viewDidLoad();
        return gate;
    });
}

} // namespace korvane
