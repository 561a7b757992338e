/*
 * Builds labels without a parent, so the caller must give each one a parent or delete it, and
 * works out the alignment for their text.
 */
#include "Widget/Basic/MakeLabel.h"

#include <QGuiApplication>
#include <QLabel>

namespace korvane {

QLabel* makeLabel(const std::optional<QString>& string, const std::optional<QColor>& textColor,
                  const std::optional<QFont>& font)
{
    auto* label = new QLabel;
    // QLabel's default format guesses, and would render text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (string)
        label->setText(*string);
    if (textColor) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *textColor);
        palette.setColor(QPalette::Text, *textColor);
        label->setPalette(palette);
    }
    if (font)
        label->setFont(*font);
    return label;
}

Qt::Alignment leadingAlignment()
{
    // Without AlignAbsolute, Qt mirrors left and right in a right-to-left layout, turning this
    // AlignRight back into left.
    return Qt::AlignAbsolute | Qt::AlignVCenter | (QGuiApplication::isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace korvane
