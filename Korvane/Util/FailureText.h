#pragma once
// The screens' sentence for a request that failed: one wording of the failure kinds
// classifySocketCode sorts the codes into, shared by every screen that tells the operator
// in a dialog (play lists, videos, the editor, the parameters page, the union).

#include <QString>

namespace korvane {

// The message for a request that failed with code: refused by the device (with its code),
// no answer, connection lost, not connected (the connection's tip), a request that could
// not be sent, a local file that could not be read, a failed conversion, an answer not
// understood, the password refused, another device at the address (named by answeredBy,
// the operation's, when given), no device connected yet. GUI thread (it looks the text up).
QString requestFailureText(int code, const QString& answeredBy = QString());

// Another device answers at the device's address (506): the device that answers named when
// known, and the step that works wherever a device is connected (search again and connect
// the one that now answers).
QString otherDeviceAnswersText(const QString& answeredBy);

} // namespace korvane
