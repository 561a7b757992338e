/*
 * Defines the device log category, with debug messages off by default, and the log texts for reply
 * outcomes.
 */
#include "DeviceLog.h"

#include "KVDevice/ReplyParse.h"

Q_LOGGING_CATEGORY(lcDevice, "korvane.device", QtInfoMsg)

const char* replyParseName(ReplyParse result)
{
    switch (result) {
    case ReplyParse::Ok:
        return "Ok";
    case ReplyParse::TooShort:
        return "TooShort";
    case ReplyParse::BadPrefix:
        return "BadPrefix";
    }
    return "?";
}
