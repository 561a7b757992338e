#pragma once

#include <QValidator>

namespace korvane {

// Keeps non-numeric text out of a field: a partial text passes when it is empty or
// reads as one decimal integer (optional sign, digits, blanks around allowed).
class IntegerFormatter : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    // Stored and read back only.
    qint64 maxLength() const { return m_maxLength; }
    void setMaxLength(qint64 length) { m_maxLength = length; }

    static bool isPartialStringValid(const QString& partial);

    State validate(QString& input, int& pos) const override;

private:
    qint64 m_maxLength = 0;
};

} // namespace korvane
