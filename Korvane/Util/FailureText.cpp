/*
 * Turns a request's failure code into one localised sentence. requestFailureText lets
 * classifySocketCode sort the code into a kind and looks up that kind's text. Two kinds need more
 * than a fixed text: wrongDevice goes through otherDeviceAnswersText, and refused puts the code
 * itself into the sentence.
 */
#include "Util/FailureText.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVCodes.h>

namespace korvane {

QString otherDeviceAnswersText(const QString& answeredBy)
{
    // An empty name takes a text of its own, as filling the named one would leave a gap.
    if (answeredBy.isEmpty())
        return am::localized(QStringLiteral("kl_other_device_answers"));
    return am::localized(QStringLiteral("kl_named_device_answers")).arg(answeredBy);
}

QString requestFailureText(int code, const QString& answeredBy)
{
    // There is no default label, so a kind without a case ends at the return below the switch and
    // shows its code.
    switch (classifySocketCode(code)) {
    case KVFailureKind::passwordRefused:
        return am::localized(QStringLiteral("kl_password_refused"));
    case KVFailureKind::noAnswer:
        return am::localized(QStringLiteral("kl_request_no_answer"));
    case KVFailureKind::connectionLost:
        return am::localized(QStringLiteral("kl_request_connection_lost"));
    case KVFailureKind::notConnected:
        return am::localized(QStringLiteral("kl_conn_fail_tip"));
    case KVFailureKind::badRequest:
        return am::localized(QStringLiteral("kl_request_not_sent"));
    case KVFailureKind::fileUnreadable:
        return am::localized(QStringLiteral("kl_request_file_unreadable"));
    case KVFailureKind::conversionFailed:
        return am::localized(QStringLiteral("kl_transcode_failed"));
    case KVFailureKind::badAnswer:
        return am::localized(QStringLiteral("kl_request_bad_answer"));
    case KVFailureKind::wrongDevice:
        return otherDeviceAnswersText(answeredBy);
    case KVFailureKind::deviceChanged:
        return am::localized(QStringLiteral("kl_request_device_changed"));
    case KVFailureKind::noDevice:
        return am::localized(QStringLiteral("kl_no_device_connected"));
    case KVFailureKind::refused:
        break;
    }
    return am::localized(QStringLiteral("kl_device_refused_code")).arg(code);
}

} // namespace korvane
