#pragma once
// The binary replies of a simulated device: status (query 10) and mask (query 46).

#include "KVSimulator/SimDeviceState.h"

#include <QByteArray>

// The status reply built from the state, cut to `length` bytes (20 to 66). A reply of 20
// bytes carries no time texts (both lengths 0).
QByteArray simStatusReply(const SimDeviceState& state, int length);
// The 27-byte mask reply with the given payload-length byte.
QByteArray simMaskReply(const SimDeviceState& state, int lengthByte = 23);

// Play-list text helpers: entries are "name,size,times," lines ended by CR LF; a size is
// written as the device writes it (KVFile::sizeText, e.g. "0.6M").
QStringList simListLines(const QString& text);
QString simJoinLines(const QStringList& lines);
