#pragma once
// Building an upload batch from the files the operator chose, and summing up its results.
//
//   UploadBatch batch = buildUploadBatch(paths, namesOnDevice, [](const QString& text) { show(text); });
//   UploadSummary summary(batch.files.size());
//   ... summary.record(ok, file->name(), code) per result; summary.text() and
//   summary.failureReport() after the last one.

#include <KVSocket/KVFile.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace korvane {

struct UploadBatch {
    QList<std::shared_ptr<KVFile>> files;
    // Files chosen after a firmware package: not sent (their names, spaces removed).
    QStringList leftOut;
};

// Looks at the chosen paths in order: every space is removed from the name; a file that
// cannot be read or that the device cannot take is refused ("kl_invalid_file"), as is a
// file whose stored name (KVFile::name) is already among `existingNames` or earlier in the
// batch ("kl_file_name_duplicate"); a firmware package ends the batch. `refuse` gets each
// refusal's text before the next path is looked at (the screen shows it modally).
UploadBatch buildUploadBatch(const QStringList& paths, const QStringList& existingNames,
                             const std::function<void(const QString& text)>& refuse);

// The text that names the files left out after a firmware package.
QString filesLeftOutText(const QStringList& names);

// Why one file of a batch was not stored, from the code of its failure (as
// classifySocketCode sorts it): the password was refused, the device did not answer, the
// connection was lost, there was no connection, the conversion failed, the file could not be
// read or sent, the answer was not understood, another device answers at the address (named
// by answeredBy, the failed operation's, when given), no device has been connected yet, or
// the device refused it (with its code).
QString uploadFailureReason(int code, const QString& answeredBy = QString());

// Counts a batch's results; the text after the last one: every file sent
// "kl_add_file_success", none "kl_add_file_fail", otherwise "kl_upload_partly_failed".
class UploadSummary {
public:
    // Failed files named one by one in the report; the rest are counted.
    static constexpr int kNamedFailures = 5;

    explicit UploadSummary(int total = 0) : m_total(total) {}
    // One file's result: its stored name and, for a failure, the code it failed with (and
    // for 506 the name of the device that answered).
    void record(bool succeeded, const QString& name = QString(), int code = 0,
                const QString& answeredBy = QString());
    int total() const { return m_total; }
    int failed() const { return int(m_failures.size()); }
    int succeeded() const { return m_succeeded; }
    QString text() const;
    // For the operator to read once the batch has ended: text(), then one line per failed
    // file with its reason (the first kNamedFailures), then how many more failed. Empty when
    // nothing failed.
    QString failureReport() const;

private:
    struct Failure {
        QString name;
        int code = 0;
        QString answeredBy;
    };
    int m_total = 0;
    int m_succeeded = 0;
    QList<Failure> m_failures;
};

} // namespace korvane
