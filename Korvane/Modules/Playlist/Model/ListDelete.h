#pragma once
// Deleting a play list by its name. Every list delete (52) the application sends is built
// here: the device's names are read again and the delete goes out with the index the name
// holds now, so a list renumbered or removed since the operator chose it is never hit by
// its old index. The default list "playlist.txt" (and index 0, where it stands) is never
// deleted, whatever asks for it, and neither is the list the device plays (asked together
// with the names, else by its status record: it may have changed while a question was open).

#include <KVDevice/KVDevice.h>
#include <KVSocket/KVInsSocket.h>

#include <QString>

#include <functional>
#include <memory>

namespace korvane {

struct ListDeleteOutcome {
    enum Kind {
        deleted, // the device deleted the list
        gone,    // the device no longer has a list of that name: nothing was sent
        kept,    // the default list: nothing was sent
        playing, // the list the device plays: nothing was sent
        failed,  // the names could not be read, or the device refused the delete
    };
    Kind kind = failed;
    int index = -1; // deleted: the index the list stood at
    int code = 0;   // failed: the request's code
    QString answeredBy; // failed with 506: the device that answers at the address
};

// record: the device's record, whose status says which list it plays when the device does
// not answer that itself (none: not looked at).
// done runs exactly once, on the socket's thread (or at once for the default list).
void deletePlayListNamed(const std::shared_ptr<KVInsSocket>& ins, const QString& name,
                         const std::shared_ptr<KVDevice>& record,
                         std::function<void(const ListDeleteOutcome&)> done);

// Playing a play list by its name: the device's names are read again and the list is played
// at the index the name holds now, as a delete is made, so a list renumbered since the
// operator chose it is never played in its place.
struct ListUseOutcome {
    enum Kind {
        used,   // the device plays the list now
        gone,   // the device no longer has a list of that name: nothing was sent
        failed, // the names could not be read, or the device refused
    };
    Kind kind = failed;
    int index = -1; // used: the index the list stands at
    int code = 0;   // failed: the request's code
    QString answeredBy; // failed with 506: the device that answers at the address
};

// done runs exactly once, on the socket's thread.
void usePlayListNamed(const std::shared_ptr<KVInsSocket>& ins, const QString& name,
                      std::function<void(const ListUseOutcome&)> done);

} // namespace korvane
