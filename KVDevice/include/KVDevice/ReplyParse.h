#pragma once

// Outcome of parsing a binary device reply. A refused reply (anything but Ok) must not
// replace what the device record already knows.
enum class ReplyParse {
    Ok,
    TooShort,  // shorter than the reply's fixed part (or, for a mask, a payload length of 22 or less)
    BadPrefix, // not 0x35 0xA4 followed by the query's code
};

// "Ok", "TooShort" or "BadPrefix", for log lines.
const char* replyParseName(ReplyParse result);
