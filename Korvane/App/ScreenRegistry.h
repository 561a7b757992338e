#pragma once
// Where the home screen gets the screens of the other parts of the application: each part
// registers a factory under the identifier the home screen asks for. A row whose screen is
// not registered shows FunctionUnavailableView instead.
//
// Identifiers the home screen asks for: "ShowPlaylistViewController" (row 1),
// "KVFunctionConfigViewController" (row 2), "UnionListViewController" (row 5),
// "LineControlViewController" (pushed on row 4 behind the gate); and the gate itself
// through registerAuthorizeGate.

#include <QString>
#include <QWidget>

#include <functional>

namespace korvane {

class ContentChildDelegate;

// Makes a screen; `home` is the home screen, for the screens that keep it as their
// delegate (the settings screen's functionDelegate). The caller takes ownership.
using ScreenFactory = std::function<QWidget*(ContentChildDelegate* home)>;
void registerScreen(const QString& identifier, ScreenFactory factory);
// A new screen of the identifier; null when none is registered.
QWidget* makeRegisteredScreen(const QString& identifier, ContentChildDelegate* home);

// The line-control gate (initWithSaveKey:passwordMD5:): the settings key under which it
// keeps the digest of the typed password, the digest it expects, and the action it runs
// whenever it is (or becomes) authorized.
using AuthorizeGateFactory = std::function<QWidget*(const QString& saveKey, const QString& passwordMD5,
                                                    std::function<void()> authorizedAction)>;
void registerAuthorizeGate(AuthorizeGateFactory factory);
bool hasAuthorizeGate();
QWidget* makeAuthorizeGate(const QString& saveKey, const QString& passwordMD5,
                           std::function<void()> authorizedAction);

// Stands in for a screen that is not part of the application yet: the row's title and a
// line saying that the function is not available yet.
class FunctionUnavailableView : public QWidget {
    Q_OBJECT

public:
    explicit FunctionUnavailableView(const QString& titleKey, QWidget* parent = nullptr);
};

} // namespace korvane
