/*
 * Deletes or plays a list in two steps: the names are read from the device, then the instruction
 * is sent with the index the name has in that reply. Each path through the names and instruction
 * callbacks ends in one call of finish, which fills an outcome and passes it to done. A delete
 * also asks for the playing index first and keeps the answer in a shared value that the names
 * callback reads. The callbacks capture what they need by value, because they run after the
 * starting function has returned.
 */
#include "Modules/Playlist/Model/ListDelete.h"

#include "Modules/Playlist/Model/MultyListRules.h"
#include "Modules/Playlist/Model/PlaylistRules.h"

#include <Ambrel/Log.h>

namespace korvane {

namespace {

// Hands `done` the outcome of a delete or a Use, once.
template <class Outcome> auto finisher(std::function<void(const Outcome&)> done)
{
    // The kind is taken from the outcome type, so one lambda serves both deletes and uses. It is
    // copied into the success and the failure callback of a request. answeredBy is passed only by
    // the failure callbacks and stays empty otherwise.
    return [done = std::move(done)](typename Outcome::Kind kind, int index, int code,
                                    const QString& answeredBy = QString()) {
        Outcome outcome;
        outcome.kind = kind;
        outcome.index = index;
        outcome.code = code;
        outcome.answeredBy = answeredBy;
        done(outcome);
    };
}

} // namespace

void deletePlayListNamed(const std::shared_ptr<KVInsSocket>& ins, const QString& name,
                         const std::shared_ptr<KVDevice>& record,
                         std::function<void(const ListDeleteOutcome&)> done)
{
    const auto finish = finisher(std::move(done));
    if (name == kDefaultPlayListName) {
        finish(ListDeleteOutcome::kept, -1, 0);
        return;
    }
    // The list the device plays, by its own answer, else by its last status. Both requests go
    // out at once; their answers come in order on the socket's thread.
    auto playing = std::make_shared<std::optional<qint64>>();
    ins->fetchCurrentPlayListIndexWithSuccess(
        [playing](const KVOperation&, int, const KVResult& result) {
            // A result of another type leaves the value empty, just as a failed request does.
            // Neither ends the delete: the names callback then turns to the device's status.
            if (const auto* index = std::get_if<qint64>(&result))
                *playing = *index;
        },
        [](const KVOperation&, int code, const KVResult&) {
            AM_LOG_DEBUG(QStringLiteral("current list index failed: %1").arg(code));
        });
    ins->fetchPlaylistsWithSuccess(
        [ins, name, record, playing, finish](const KVOperation&, int, const KVResult& result) {
            const auto* text = std::get_if<QString>(&result);
            // A reply that is not text counts as an empty list of names and so ends as gone.
            const QStringList names = text ? readListNames(*text) : QStringList();
            if (!names.contains(name)) {
                finish(ListDeleteOutcome::gone, -1, 0);
                return;
            }
            // The status is read only when the device gave no index itself, so it never replaces a
            // direct answer. If it gives none either, the value stays empty, which compares
            // unequal to every index, and the delete goes on.
            if (!*playing)
                if (const std::optional<KVDeviceStatus> status = record ? record->statusIfPresent() : std::nullopt)
                    *playing = status->listIndex();
            // The name is known to be present, so indexOf cannot be -1 here. With the names
            // playlist.txt, a.txt, b.txt and a playing index of 2, deleting b.txt stops here,
            // while a.txt at 1 goes on.
            if (*playing == names.indexOf(name)) {
                AM_LOG_INFO(QStringLiteral("list %1 is the one the device plays: not deleted").arg(name));
                finish(ListDeleteOutcome::playing, -1, 0);
                return;
            }
            // The default name and a missing name have been dealt with above, so an empty value
            // here means index 0 or an index too large for the instruction.
            const std::optional<qint16> value = listDeleteValue(names, name);
            if (!value) {
                AM_LOG_INFO(QStringLiteral("list %1 stands where nothing is deleted").arg(name));
                finish(ListDeleteOutcome::kept, -1, 0);
                return;
            }
            ins->sendInsWithType(
                insDeletePlayList, *value,
                [finish, index = *value](const KVOperation&, int, const KVResult&) {
                    finish(ListDeleteOutcome::deleted, index, 0);
                },
                [finish, name](const KVOperation& operation, int code, const KVResult&) {
                    AM_LOG_INFO(QStringLiteral("delete list %1 failed: %2").arg(name).arg(code));
                    finish(ListDeleteOutcome::failed, -1, code, operation.answeredBy);
                });
        },
        [finish](const KVOperation& operation, int code, const KVResult&) {
            // Without the names there is no index to send, so the delete ends here even if the
            // playing index was answered.
            AM_LOG_INFO(QStringLiteral("list names failed: %1").arg(code));
            finish(ListDeleteOutcome::failed, -1, code, operation.answeredBy);
        });
}

void usePlayListNamed(const std::shared_ptr<KVInsSocket>& ins, const QString& name,
                      std::function<void(const ListUseOutcome&)> done)
{
    const auto finish = finisher(std::move(done));
    ins->fetchPlaylistsWithSuccess(
        [ins, name, finish](const KVOperation&, int, const KVResult& result) {
            const auto* text = std::get_if<QString>(&result);
            // -1 stands both for a reply that is not text and for a name not in it; the two end
            // alike as gone.
            const qsizetype index = text ? readListNames(*text).indexOf(name) : -1;
            // The range test comes before the cast to qint16 below, which would otherwise change a
            // large index into another one. Index 0 passes, unlike in a delete: the default list
            // can be played.
            if (index < 0 || !fitsInstructionValue(int(index))) {
                finish(ListUseOutcome::gone, -1, 0);
                return;
            }
            ins->sendInsWithType(
                insUsePlayList, qint16(index),
                [finish, index](const KVOperation&, int, const KVResult&) {
                    finish(ListUseOutcome::used, int(index), 0);
                },
                [finish, name](const KVOperation& operation, int code, const KVResult&) {
                    AM_LOG_INFO(QStringLiteral("use list %1 failed: %2").arg(name).arg(code));
                    finish(ListUseOutcome::failed, -1, code, operation.answeredBy);
                });
        },
        [finish](const KVOperation& operation, int code, const KVResult&) {
            AM_LOG_INFO(QStringLiteral("list names failed: %1").arg(code));
            finish(ListUseOutcome::failed, -1, code, operation.answeredBy);
        });
}

} // namespace korvane
