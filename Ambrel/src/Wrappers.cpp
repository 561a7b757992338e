/*
 * Prints a decoding error to stdout as one quoted line, escaping quotes, backslashes, line breaks
 * and tabs.
 */
#include "Ambrel/Wrappers.h"

#include <cstdio>

namespace am {

void detail::printLossyArrayLoss(const DecodingError& error)
{
    const QString message = QStringLiteral("LossyArray losses value for error:") + error.description();
    QString line = QStringLiteral("\"");
    // One pass over the message, so added backslashes are not escaped again: a"b becomes a\"b.
    for (const QChar c : message) {
        switch (c.unicode()) {
        case '"':
            line += QStringLiteral("\\\"");
            break;
        case '\\':
            line += QStringLiteral("\\\\");
            break;
        case '\n':
            line += QStringLiteral("\\n");
            break;
        case '\r':
            line += QStringLiteral("\\r");
            break;
        case '\t':
            line += QStringLiteral("\\t");
            break;
        default:
            line += c;
        }
    }
    line += QStringLiteral("\"\n");
    std::fputs(line.toUtf8().constData(), stdout);
    // Without a terminal stdout is usually block-buffered, and the line would show up late.
    std::fflush(stdout);
}

} // namespace am
