#pragma once
// The frame in which every setting item sends a change to the device, without widgets so
// that tests drive it directly:
//
//   1. connected check: a disconnected socket is told once ("kl_conn_fail_tip");
//   2. the item's own guard, if any (it tells the operator itself);
//   3. idle check: while an instruction is in flight the change is dropped silently;
//   4. optional confirmation (a modal question that answers before it returns);
//   5. the item's one send, for the device whose values the item shows (a change made
//      from one device's values never reaches another: it fails unsent with 507, and the
//      operator is told that another device was connected meanwhile).
//
// Whatever stops the change before the send, the item puts its control back to the last
// confirmed value. After the send, completions (socket thread) write the confirmed value
// into the device record first and then hop to the GUI thread, where the item updates its
// controls. A reply for an item that has gone does nothing: the item's life token (a
// shared pointer it holds) is tested on the socket thread, its QPointer on the GUI thread.
//
// A refusal puts the control back. A time-out is no refusal: the device may have taken
// the change and answered late. Then status and mask are read again into the record, the
// item shows what they hold, and the operator is told that the device answered late.

#include <KVDevice/KVDevice.h>
#include <KVSocket/KVInsSocket.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

class SettingSend {
public:
    // gone: the item went away while its question was open (nothing may touch it then).
    enum class Outcome { sent, notConnected, refusedByGuard, busy, cancelled, gone };

    // How the frame asks the operator: inform shows a key's text, confirm asks a key's
    // question and answers before it returns.
    struct Asking {
        std::function<void(const QString& key)> inform;
        std::function<bool(const QString& key)> confirm;
    };

    static constexpr const char* kNotConnectedKey = "kl_conn_fail_tip";
    static constexpr const char* kAnsweredLateKey = "kl_set_answered_late";
    // The code `done` gets after a time-out once the device's state has been read again;
    // the item shows that state right after, so it says nothing of a failure itself.
    static constexpr int kAnsweredLate = -1;

    // Steps 1 to 5 on the GUI thread; `guard` returns false to stop (after telling the
    // operator), `send` makes the one request. Dialogs run a nested event loop in which
    // `item` (when given) may go away: then nothing is sent and the answer is gone.
    static Outcome run(const std::shared_ptr<KVInsSocket>& socket, const Asking& asking,
                       const QString& confirmKey, const std::function<void()>& send,
                       const std::function<bool()>& guard = {}, QObject* item = nullptr);

    // Who a request answers: the item (GUI thread) and its life token (socket thread);
    // after a time-out, the socket the device's state is read again through, the record it
    // goes into, how the item shows that record and how it tells the operator (GUI thread).
    // Without a socket a time-out counts as a refusal.
    struct Owner {
        QPointer<QObject> context;
        std::weak_ptr<const void> life;
        std::weak_ptr<KVInsSocket> socket;
        std::shared_ptr<KVDevice> record;
        std::function<void()> showDevice;
        std::function<void(const QString& key)> inform;
        // The device the request is for (see KVRequestDevice.h); none: the one connected.
        std::optional<QString> device;
    };

    // The completions of one request. On success `confirmed` runs on the socket's thread
    // (the write-back into the device record), then `done(true, code)` on the GUI thread;
    // on a refusal only `done(false, code)` on the GUI thread. On a time-out the state is
    // read again first: then `done(false, kAnsweredLate)`, the owner's showDevice and the
    // message; when that reading fails too, `done(false, code)` as for a refusal. Nothing
    // runs once the owner has gone. Either may be empty.
    struct Completions {
        KVCompletion success;
        KVCompletion failure;
    };
    static Completions completions(const Owner& owner, std::function<void(const KVResult& result)> confirmed,
                                   std::function<void(bool ok, int code)> done);

    // One instruction with one value through completions().
    static void sendValue(const std::shared_ptr<KVInsSocket>& socket, KVInsCode code, qint16 value,
                          const Owner& owner, std::function<void()> confirmed,
                          std::function<void(bool ok, int code)> done);
};

} // namespace korvane
