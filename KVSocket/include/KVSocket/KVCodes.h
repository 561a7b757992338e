#pragma once
// The device protocol's vocabulary: instruction codes, result codes of every socket
// callback, the JSON command types of the union's Wi-Fi synchronisation, and the type
// values of a file to upload. The numbers are fixed by the devices.

#include <QtGlobal>

// Instruction codes sent with one signed 16-bit value (sendInsWithType).
enum KVInsCode : int {
    insNone = -1, // no instruction: the idle value of an instruction socket's currentIns
    insPowerOn = 1,
    insPowerOff = 2,
    insSetBrightness = 3,
    insDeleteVideo = 4,
    insClearVideos = 5,
    insPause = 6,
    insPlay = 7,
    insPlayIndex = 8,
    insQueryStatus = 10,
    insSetTimerSwitch = 14,
    insSetAngle = 17,
    insSetVolume = 20,
    insSetBreathLamp = 21,
    insSetAutoStart = 23,
    insSta2Ap = 24,
    insSetMaskMoveX = 32,
    insSetMaskMoveY = 33,
    insSetMaskMode = 34,
    insSetBackgroundMode = 35,
    insSetMaskInnerDistance = 36,
    insSetMaskOuterDistance = 37,
    insSetMaskRightAngle = 38,
    insSetMaskRightDistance = 39,
    insSetMaskTopAngle = 40,
    insSetMaskTopDistance = 41,
    insSetMaskLeftAngle = 42,
    insSetMaskLeftDistance = 43,
    insSetMaskBottomAngle = 44,
    insSetMaskBottomDistance = 45,
    insQueryMask = 46,
    insSetServerIndex = 49,
    insRestart = 51,
    insDeletePlayList = 52,
    insUsePlayList = 53,
    insSetCutTime = 54,
    insSetRotationRate = 55,
    insSetRemoteControl = 56,
    insSetEmergencyStop = 57,
    insSetHotSpot = 67,
    insSet4G = 68,
    insSetMasterSlave = 82,
};

// Result code: the second argument of every completion callback. 200, 300, 301 and 302
// come from the device; the others are raised by the client side of the socket layer.
enum KVSocketCode : int {
    socketCodeSuccess = 200,
    socketCodeRefused = 300,          // bad value, index out of range, default list, storage full
    socketCodeUnsupported = 301,      // unknown instruction, operation or JSON "type"
    socketCodeVerifyFailed = 302,     // the device refused the password
    socketCodeDeviceNotProven = 303,  // the device did not prove it knows the password
    socketCodeBadRequest = 400,       // bad request or nothing to send
    socketCodeFileUnreadable = 404,   // a local file could not be read
    socketCodeConversionFailed = 406, // ffmpeg failed or produced no output
    socketCodeConnectFailed = 500,
    socketCodeConnectTimeout = 501,
    socketCodeReplyTimeout = 502,
    socketCodeConnectionClosed = 503, // closed by the peer, or cancelled by a disconnect
    socketCodeProtocolError = 504,
    socketCodeWriteTimeout = 505,
    socketCodeWrongDevice = 506,   // the device at the address greeted with another name
    socketCodeDeviceChanged = 507, // the socket serves another device now; never sent
    socketCodeNoDevice = 508,      // no device was chosen: the socket has neither address nor name
};

// What a failed request's code says happened. Every report of a failure reads the code
// through this one classification and words each kind in its own sentence form (a dialog,
// a reason in an upload report, a union member's row).
enum class KVFailureKind {
    refused,          // the device said no (300, 301 and any other code of the device's own)
    passwordRefused,  // 302, 303: the password check failed
    noAnswer,         // 500, 501, 502, 505: the device could not be reached or answered too late
    connectionLost,   // 503: the connection closed while the request waited
    notConnected,     // 0: nothing was sent, there was no connection
    badRequest,       // 400: the request could not be sent as asked
    fileUnreadable,   // 404: a local file could not be read
    conversionFailed, // 406: the conversion failed
    badAnswer,        // 504: the device's answer could not be understood
    wrongDevice,      // 506: another device answers at the device's address
    deviceChanged,    // 507: not sent, another device was connected meanwhile
    noDevice,         // 508: not sent, no device has been chosen to connect to
};

constexpr KVFailureKind classifySocketCode(int code)
{
    switch (code) {
    case 0:
        return KVFailureKind::notConnected;
    case socketCodeVerifyFailed:
    case socketCodeDeviceNotProven:
        return KVFailureKind::passwordRefused;
    case socketCodeConnectFailed:
    case socketCodeConnectTimeout:
    case socketCodeReplyTimeout:
    case socketCodeWriteTimeout:
        return KVFailureKind::noAnswer;
    case socketCodeConnectionClosed:
        return KVFailureKind::connectionLost;
    case socketCodeBadRequest:
        return KVFailureKind::badRequest;
    case socketCodeFileUnreadable:
        return KVFailureKind::fileUnreadable;
    case socketCodeConversionFailed:
        return KVFailureKind::conversionFailed;
    case socketCodeProtocolError:
        return KVFailureKind::badAnswer;
    case socketCodeWrongDevice:
        return KVFailureKind::wrongDevice;
    case socketCodeDeviceChanged:
        return KVFailureKind::deviceChanged;
    case socketCodeNoDevice:
        return KVFailureKind::noDevice;
    default:
        return KVFailureKind::refused;
    }
}

// "type" of the JSON commands sent to a union's master device.
enum KVJsonCommandType : int {
    jsonQuery = 10,
    jsonOpenWifiSync = 64,
    jsonCloseWifiSync = 65,
};

// KVFile::type(): what a local file is to the device.
enum KVFileType : int {
    fileTypeUnreadable = 0,   // the file cannot be read
    fileTypePicture = 400,    // picture or GIF, converted to a video before upload
    fileTypeVideo = 401,      // video, converted before upload
    fileTypeFirmware = 402,   // firmware package, sent unchanged
    fileTypeUnsupported = 403 // anything the device cannot take
};

// currentIns() of a file socket while it transfers, and while it is idle.
constexpr int kFileSocketBusy = 1;
constexpr int kFileSocketIdle = -2;
