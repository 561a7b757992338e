/*
 * Judges the whole text of a field against one pattern and answers Acceptable or Invalid, never
 * Intermediate.
 */
#include "Widget/IntegerFormatter.h"

#include <QRegularExpression>

namespace korvane {

bool IntegerFormatter::isPartialStringValid(const QString& partial)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (partial.isEmpty())
        return true;
    // Decimal digits only (not digits of other scripts).
    for (QChar c : partial) {
        if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    }
    // The text -12 passes, with or without blanks around it; 3.5 and a lone sign fail.
    return integer.match(partial).hasMatch();
}

QValidator::State IntegerFormatter::validate(QString& input, int&) const
{
    return isPartialStringValid(input) ? Acceptable : Invalid;
}

} // namespace korvane
