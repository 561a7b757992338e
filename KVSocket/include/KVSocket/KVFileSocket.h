#pragma once
// The file socket (device port 8002): uploads of pictures, videos and firmware, and play
// lists stored under a name.

#include <KVSocket/KVAsyncSocket.h>
#include <KVSocket/KVFile.h>

class KVFileSocket : public KVAsyncSocket {
public:
    static std::shared_ptr<KVFileSocket> create(const QString& host = QString(), quint16 port = 0);

    // The device password used while the check is on.
    virtual void setWifiPwd(const QString& password) = 0;
    // The device's Wi-Fi name, which is its name: the same as setDeviceName.
    virtual void setWifiName(const QString& name) = 0;
    // Conversion settings: resolution text ("720" or "1300x512"), bit rate ("1M"),
    // frame rate ("24") and the ffmpeg runner.
    virtual void setResolution(const QString& resolution) = 0;
    virtual void setRate(const QString& rate) = 0;
    virtual void setFps(const QString& fps) = 0;
    virtual void setFfmpeg_mac(KVFfmpegRunner runner) = 0;
    // How long a password question may stay unanswered (kv::kPasswordAskTimeoutSec unless
    // set); then the connect fails with 302. A socket that never asks ignores it.
    virtual void setPasswordAskTimeout(double seconds) { (void)seconds; }

    // Sends the files one after another, each converted unless already transcoded or
    // firmware. translate reports each conversion; progress is the current file's
    // fraction, first of its conversion (as far as the runner reports it, seq 0), then of
    // its sending; success or failure runs once per file with that KVFile as result. An
    // empty list gives one failure with 400 and no file. Connects by itself.
    virtual void sendFiles(const QList<std::shared_ptr<KVFile>>& files, KVTranslate translate,
                           KVProgressFn progress, KVCompletion success, KVCompletion failure) = 0;
    // Stores a play list under its name; the success result is the stored text (QString).
    virtual void sendListWithName(const QString& name, const QString& content, KVProgressFn progress,
                                  KVCompletion success, KVCompletion failure) = 0;
};
