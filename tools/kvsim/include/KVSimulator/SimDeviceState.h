#pragma once
// Everything a simulated device remembers. Plain data; SimDevice guards it.
//
// kvsim's --config seeds it per device (stateFromJson below), e.g.
//   {"devices":[{"index":0,
//      "state":{"running":1,"playing":true,"playingIndex":2},
//      "lists":[{"name":"playlist.txt","rows":200},{"name":"a.txt","text":"x.mp4,1.0M,1,\r\n"}],
//      "currentList":1,
//      "files":[{"name":"x.mp4","size":1048576}],
//      "faults":{...}}]}
// "state" takes any field of SimDeviceState below by its name (numbers, texts, true/false;
// the arrays version, capability55 and flags63 as arrays of numbers). "lists" replaces the
// play lists in order: each has "name" and either "text" (the list text as the device keeps
// it, sizes as the device writes them: "1.0M") or "rows" (n generated entries "clip001.mp4"
// ..., each also stored as a file of 1 MiB).
// "currentList" is an index into the lists or a list's name. "files" replaces the stored
// files: "name" and "size" in bytes. Keys not given keep the defaults.
// A "type" without a "name" also gives the name that type's model token, so the client
// reads the same type from it. "bluetoothDevices" is an array of {"address", "name"}
// (either may be missing; duplicates allowed).

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

struct SimStoredFile {
    QString name;
    qint64 size = 0;
    QByteArray xxh3_128; // the upload checksum the device computed
};

struct SimDeviceState {
    QString name;
    QString ip;
    int type = 1002;
    QString password;
    bool authRequired = true;
    int profileLength = 66;

    // Status reply fields, stored as the bytes the reply carries.
    quint8 running = 1;
    quint8 conductType = 2;
    quint8 light = 8;
    qint16 playingIndex = 0;
    quint8 timerOn = 0;
    qint64 storageBytes = qint64(8) << 30;
    QString openTime = QStringLiteral("08:00:00");
    QString closeTime = QStringLiteral("22:00:00");
    qint16 angle = 0;
    quint8 volume = 8;
    quint8 breathLamp = 1; // 0 = on
    quint8 bluetooth = 1;
    quint8 autoStart = 0;
    quint8 version[6] = {1, 2, 3, 4, 5, 6}; // base, core, FPGA pairs
    quint8 serverIndex = 0;
    quint8 cutTime = 6;
    quint8 rotationRate = 0;
    quint8 remoteControl = 1; // 0 = on
    // As byte 53 of the status reply: non-zero = on. Instruction 57 carries the opposite
    // (0 = on), so a stop set and read back shows the same state.
    quint8 emergencyStop = 0;
    quint8 capability54 = 1;
    quint8 capability55[2] = {0, 1};
    quint8 master = 1;
    quint8 capability58 = 1;
    quint8 hotspot = 0;
    quint8 fourG = 0;
    quint8 flags63[3] = {1, 1, 1};
    bool playing = false; // 6 / 7; not part of the reply

    // Mask fields as raw bytes (offsets + 128, absolute angles on the 2048 circle).
    quint8 maskMoveX = 128;
    quint8 maskMoveY = 128;
    quint8 maskMode = 0;
    quint8 backgroundMode = 0;
    quint16 innerDistance = 330;
    quint8 outerDistance = 30;
    quint16 rightAngle = 0, rightDistance = 500;
    quint16 topAngle = 512, topDistance = 500;
    quint16 leftAngle = 1024, leftDistance = 500;
    quint16 bottomAngle = 1536, bottomDistance = 500;

    // Play lists in order, name -> text; the first is "playlist.txt".
    QList<QPair<QString, QString>> lists{{QStringLiteral("playlist.txt"), QString()}};
    int currentList = 0;
    QList<SimStoredFile> files;

    // (address, name); an empty name is left out of the list reply, and so is an empty
    // address (a malformed entry, which the client drops).
    QList<QPair<QString, QString>> bluetoothDevices{
        {QStringLiteral("00:11:22:33:44:55"), QStringLiteral("Speaker")},
        {QStringLiteral("66:77:88:99:AA:BB"), QString()}};
    QString bluetoothConnected;
    QJsonArray slaves;
    QString hotspotPassword;
    QString timerNow;
    QString joinedSsid;
    QString joinedPassword; // the network password of the last join; never logged
    int restarts = 0;
    int firmwareUpdates = 0;

    qint64 usedBytes() const
    {
        qint64 used = 0;
        for (const auto& f : files)
            used += f.size;
        return used;
    }
};

// Applies the content keys of one --config device entry ("state", "lists", "currentList",
// "files"; see the top of this file) to the state. False with a message for a key of the
// wrong shape; the state may then be partly changed.
bool stateFromJson(const QJsonObject& device, SimDeviceState* state, QString* error);
