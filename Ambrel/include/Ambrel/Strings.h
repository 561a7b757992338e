#pragma once
// Text helpers: classification tests, regular-expression searches, the drawn size of a
// text, Base64, the check for characters a device file name must not hold, and the MD5
// digest. Each is a plain function of the text (`text.am.md5` elsewhere is
// am::md5(text) here); none keeps state, and all but size() may run on any thread.
//
// Patterns are compiled case-insensitively with Unicode classes (\d is any decimal
// digit, as the expressions were written for), at every call.

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace am {

// A found range of a text, in UTF-16 positions.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// An ASCII letter occurs (also one carrying a combining mark that has no precomposed form).
bool containsLetter(const QString& text);
// Every character is a decimal digit of any script; true for the empty text.
bool isNumber(const QString& text);
// A mainland mobile number: "1" and ten more digits, the whole text.
bool isChineseMobile(const QString& text);
// The whole text is exactly one match of the pattern (false when it does not compile).
bool pureMatcesRegEx(const QString& text, const QString& pattern);
bool isEmail(const QString& text);
// A resident identity number: 18 characters whose check character agrees with the first
// 17, or the older 15-digit form (which carries no check character).
bool isChineseIDNum(const QString& text);
// A character from U+4E00 to U+9FA5 occurs.
bool containsChines(const QString& text);
// The pattern matches somewhere (false when it does not compile).
bool matcesRegEx(const QString& text, const QString& pattern);
// Every successive match of the pattern (case-sensitive), in order, never overlapping.
QList<TextRange> ranges(const QString& text, const QString& pattern);

// The size of the text drawn in the font within the given size, with Qt::TextFlag /
// Qt::AlignmentFlag flags (e.g. Qt::TextWordWrap). GUI thread.
QSizeF size(const QString& text, const QFont& font, const QSizeF& constrainedSize, int flags);

// Standard Base64 of the UTF-8 bytes, padded, without line breaks.
QString base64Encoded(const QString& text);
// The text that standard, padded Base64 encodes; absent when the Base64 is malformed
// (a line break or any character outside the alphabet included) or the bytes are not UTF-8.
std::optional<QString> base64Decoded(const QString& text);

// The characters a name sent to a device must not hold: space ( ) & ' ` ; and ",".
// The one place this rule is written (play-list and file names check it here).
bool containsUnsupportedCharactor(const QString& text);

// MD5 (RFC 1321) of the UTF-8 bytes: 32 lowercase hexadecimal characters.
QString md5(const QString& text);

// The text set apart to read left to right inside a sentence of any direction (a path, a
// port, a time range in an Arabic sentence): left-to-right isolate ... pop directional isolate.
QString leftToRight(const QString& text);

// Absent or empty.
bool isEmpty(const std::optional<QString>& text);

} // namespace am
