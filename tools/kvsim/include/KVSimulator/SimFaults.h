#pragma once
// The simulator's failure modes. Tests switch them through SimDevice::updateFaults();
// kvsim reads the same names from --config (see faultsFromJson).
//
//   mode                  knob
//   wrong password        authAlwaysFail
//   no or false proof     omitDeviceMac / badDeviceMac
//   silent device         noHello
//   slow reply            ops[op].delayMs
//   slow password check   handshakeDelayMs
//   not found by searches silentDiscovery
//   sync command refused  syncStatus (in the open/close answers); empty query: syncQueryEmpty
//   lost reply            ops[op].dropReplies
//   refused request       ops[op].forceCode (e.g. 300 on FILE_BEGIN: refuse uploads)
//   dropped connection    ops[op].closeInsteadOfReply / closeAfterReply
//   refused connections   refuseConnections
//   unknown JSON command  jsonSupported = false
//   broken upload         failUploadAfterBytes
//   damaged upload        damageUploadAtByte (one bit of that byte flips on the way in)
//   storage full          storageFull
//   refused upload        refuseUploadNames (uploads of these stored names get 300)
//   re-sorting lists      sortedListNames (a new list goes where its name sorts after
//                         "playlist.txt", moving the later lists' indexes)
//   files moved between   reorderFilesAfterListing (each of the next n file-list replies is
//   two requests          followed by a new order of the stored files: the last moves to
//                         the front, as when another operator uploads or deletes meanwhile)
//   odd status reply      profile, statusTruncateTo, statusBadPrefix
//   odd mask reply        maskLengthByte, maskTruncateTo

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Length of the status reply: head 20 bytes (no time texts), 36, v38, v46, v51, v60,
// full 66.
enum class SimProfile { Head, P36, V38, V46, V51, V60, Full };

int statusLength(SimProfile profile);
QString profileName(SimProfile profile);
std::optional<SimProfile> profileFromName(const QString& name);

struct SimOpFault {
    int delayMs = 0;     // answer this late
    int dropReplies = 0; // answer the next n requests not at all
    int forceCode = 0;   // answer with this code (and no payload) in place of the real answer;
                         // a refused instruction or command then has no effect on the device
    bool closeAfterReply = false;
    bool closeInsteadOfReply = false;
};

struct SimDeviceFaults {
    QMap<quint16, SimOpFault> ops; // by wire op (1-255: the instruction code)
    int statusTruncateTo = -1;     // cut the status reply to n bytes
    bool statusBadPrefix = false;
    std::optional<SimProfile> profile; // overrides the device's profile
    int maskLengthByte = 23;
    int maskTruncateTo = -1;
    bool refuseConnections = false;
    bool authAlwaysFail = false;
    bool omitDeviceMac = false;
    bool badDeviceMac = false;
    bool noHello = false;
    bool jsonSupported = true;
    qint64 failUploadAfterBytes = -1;
    qint64 damageUploadAtByte = -1; // offset in the file
    qint64 progressEveryBytes = 1 << 20;
    bool storageFull = false;
    int handshakeDelayMs = 0; // answer the password check this late (a connection step that takes time)
    bool silentDiscovery = false; // never answers a discovery probe (missing from every search)
    int syncStatus = 1;           // "status" of the answers to the synchronisation open and close
    bool syncQueryEmpty = false;  // answers the synchronisation query with no bytes
    QStringList refuseUploadNames;
    bool sortedListNames = false;
    int reorderFilesAfterListing = 0;

    SimOpFault op(quint16 op) const { return ops.value(op); }
};

// Reads the fault names above from a JSON object; unknown names are reported in *error.
bool faultsFromJson(const QJsonObject& json, SimDeviceFaults* faults, QString* error);
