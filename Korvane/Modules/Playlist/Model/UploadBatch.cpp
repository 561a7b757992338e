/*
 * Turns chosen paths into files ready for upload and turns the results of sending them into text
 * for the operator. buildUploadBatch filters the paths in order and reports refusals through a
 * callback, so the batch it returns holds files that passed its checks. The results then go into
 * UploadSummary::record, and its texts are meaningful after the last one, since they compare what
 * was recorded with the total given at construction. uploadFailureReason supplies the reason in
 * the failure lines of the report.
 */
#include "Modules/Playlist/Model/UploadBatch.h"

#include "Util/FailureText.h"

#include <Ambrel/Localized.h>
#include <KVSocket/KVCodes.h>

#include <QFileInfo>

namespace korvane {

namespace {

QString refusal(const QString& key, const QString& name)
{
    return QStringLiteral("%1：%2").arg(am::localized(key), name);
}

} // namespace

UploadBatch buildUploadBatch(const QStringList& paths, const QStringList& existingNames,
                             const std::function<void(const QString& text)>& refuse)
{
    UploadBatch batch;
    QStringList taken = existingNames;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString name = QFileInfo(paths.at(i)).fileName().remove(QLatin1Char(' '));
        // "a.b.mp4" gives "a.b", while ".mp4" has nothing before its last dot and keeps the whole
        // name, so that KVFile::create is not given an empty name for it.
        const QString baseName = QFileInfo(name).completeBaseName().isEmpty() ? name
                                                                              : QFileInfo(name).completeBaseName();
        const std::shared_ptr<KVFile> file = KVFile::create(paths.at(i), baseName);
        if (!file || file->type() == fileTypeUnreadable || file->type() == fileTypeUnsupported) {
            if (refuse)
                refuse(refusal(QStringLiteral("kl_invalid_file"), name));
            continue;
        }
        // The comparison uses the name KVFile reports, not the one computed above, and is
        // case-sensitive. A refused file does not reach the append below, so it blocks no later
        // file of the same name.
        if (taken.contains(file->name())) {
            if (refuse)
                refuse(refusal(QStringLiteral("kl_file_name_duplicate"), file->name()));
            continue;
        }
        taken.append(file->name());
        batch.files.append(file);
        if (file->isFirmware()) {
            // With paths a, firmware, b, c the loop stops at i = 1 and leaves out b and c. They
            // are listed without being opened, so an unreadable one is named here too.
            for (qsizetype j = i + 1; j < paths.size(); ++j)
                batch.leftOut.append(QFileInfo(paths.at(j)).fileName().remove(QLatin1Char(' ')));
            break;
        }
    }
    return batch;
}

QString filesLeftOutText(const QStringList& names)
{
    return am::localized(QStringLiteral("kl_files_left_out")).arg(names.join(QStringLiteral(", ")));
}

QString uploadFailureReason(int code, const QString& answeredBy)
{
    switch (classifySocketCode(code)) {
    case KVFailureKind::passwordRefused:
        return am::localized(QStringLiteral("kl_upload_reason_password"));
    case KVFailureKind::noAnswer:
        return am::localized(QStringLiteral("kl_upload_reason_no_answer"));
    case KVFailureKind::connectionLost:
        return am::localized(QStringLiteral("kl_upload_reason_connection_lost"));
    case KVFailureKind::notConnected:
        return am::localized(QStringLiteral("kl_upload_reason_not_connected"));
    case KVFailureKind::conversionFailed:
        return am::localized(QStringLiteral("kl_upload_reason_conversion"));
    case KVFailureKind::fileUnreadable:
        return am::localized(QStringLiteral("kl_upload_reason_unreadable"));
    case KVFailureKind::badRequest:
        return am::localized(QStringLiteral("kl_upload_reason_unsupported"));
    case KVFailureKind::badAnswer:
        return am::localized(QStringLiteral("kl_upload_reason_protocol"));
    case KVFailureKind::wrongDevice:
        if (answeredBy.isEmpty())
            return otherDeviceAnswersText(answeredBy);
        return am::localized(QStringLiteral("kl_upload_reason_other_device")).arg(answeredBy);
    case KVFailureKind::deviceChanged:
        return am::localized(QStringLiteral("kl_upload_reason_device_changed"));
    case KVFailureKind::noDevice:
        return am::localized(QStringLiteral("kl_upload_reason_no_device"));
    case KVFailureKind::refused:
        break;
    }
    // Reached through the break of `refused`, and also by a kind without a case above; the number
    // in the text is then the only clue to the cause.
    return am::localized(QStringLiteral("kl_upload_reason_refused")).arg(code);
}

void UploadSummary::record(bool succeeded, const QString& name, int code, const QString& answeredBy)
{
    if (succeeded)
        ++m_succeeded;
    else
        m_failures.append({name, code, answeredBy});
}

QString UploadSummary::text() const
{
    if (m_failures.isEmpty())
        return am::localized(QStringLiteral("kl_add_file_success"));
    // At least one failure is certain here, so zero successes means that nothing recorded was
    // stored.
    if (m_succeeded == 0)
        return am::localized(QStringLiteral("kl_add_file_fail"));
    return am::localized(QStringLiteral("kl_upload_partly_failed")).arg(m_failures.size()).arg(m_total);
}

QString UploadSummary::failureReport() const
{
    if (m_failures.isEmpty())
        return QString();
    QStringList lines{text()};
    // mid copes with a list shorter than the limit. Seven failures give five named lines and then
    // a line counting the other 2.
    for (const Failure& failure : m_failures.mid(0, kNamedFailures))
        lines << am::localized(QStringLiteral("kl_upload_failure_line"))
                     .arg(failure.name, uploadFailureReason(failure.code, failure.answeredBy));
    if (m_failures.size() > kNamedFailures)
        lines << am::localized(QStringLiteral("kl_upload_more_failures"))
                     .arg(m_failures.size() - kNamedFailures);
    return lines.join(QLatin1Char('\n'));
}

} // namespace korvane
