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
};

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
