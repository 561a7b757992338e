/*
 * Holds the factories in two function-local statics, one table for screens by identifier and one
 * slot for the gate, and builds a new widget on each request. A lookup without a registered
 * factory gives null, which leaves the caller to put FunctionUnavailableView in its place.
 */
#include "App/ScreenRegistry.h"

#include "App/KeyedLabel.h"
#include "Widget/Basic/Colors.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Factories are registered at start and read on the GUI thread only.
QHash<QString, ScreenFactory>& screenFactories()
{
    // Built on first use, so a registration made during static initialisation finds the table
    // ready.
    static QHash<QString, ScreenFactory> factories;
    return factories;
}

AuthorizeGateFactory& gateFactory()
{
    static AuthorizeGateFactory factory;
    return factory;
}

} // namespace

void registerScreen(const QString& identifier, ScreenFactory factory)
{
    // Registering an identifier again replaces its factory, and an empty factory removes the
    // entry, so a stored factory can be called without a check.
    if (factory)
        screenFactories().insert(identifier, std::move(factory));
    else
        screenFactories().remove(identifier);
}

QWidget* makeRegisteredScreen(const QString& identifier, ContentChildDelegate* home)
{
    const auto found = screenFactories().constFind(identifier);
    return found == screenFactories().constEnd() ? nullptr : (*found)(home);
}

void registerAuthorizeGate(AuthorizeGateFactory factory)
{
    // An empty factory takes the gate away again.
    gateFactory() = std::move(factory);
}

bool hasAuthorizeGate()
{
    return bool(gateFactory());
}

QWidget* makeAuthorizeGate(const QString& saveKey, const QString& passwordMD5,
                           std::function<void()> authorizedAction)
{
    return gateFactory() ? gateFactory()(saveKey, passwordMD5, std::move(authorizedAction)) : nullptr;
}

FunctionUnavailableView::FunctionUnavailableView(const QString& titleKey, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FunctionUnavailableView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(16);
    layout->addStretch(1);
    for (QLabel* label : {keyedLabel(titleKey, 22, globalTextColor()),
                          keyedLabel(QStringLiteral("kl_function_unavailable"), 15, secondaryTextColor())}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    // Stretches of 1 above and 2 below put the text above the middle: 300 spare pixels split into
    // 100 and 200.
    layout->addStretch(2);
}

} // namespace korvane
