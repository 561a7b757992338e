#pragma once
// A way for other code to obtain the cloud login screen whose destination is the union
// list. Nothing in the application calls it: the union tab opens the union list directly.

class QWidget;

namespace korvane {

class SpecialBridge {
public:
    // A new LoginViewController that opens the registered "UnionListViewController" after
    // login (FunctionUnavailableView while none is registered). The caller takes ownership.
    static QWidget* fetchLoginVCForUnion();
};

} // namespace korvane
