/*
 * Keeps text keys on widgets as dynamic properties, so that their texts can be looked up again
 * after a change of language. The setters store a key and show its text at once;
 * applyInternationalKeys() later walks a widget tree and repeats the lookup from the stored keys.
 */
#include "Ambrel/LocalizedKey.h"

#include "Ambrel/Localized.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace am {

namespace {

// A line edit gets the text as its placeholder, so what the user typed stays; text edits have
// their content replaced. A widget of no listed type changes only if it is a window, through its
// title.
void showText(QWidget* widget, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setPlaceholderText(text);
    else if (auto* edit = qobject_cast<QTextEdit*>(widget))
        edit->setPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        plain->setPlainText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else if (widget->isWindow())
        widget->setWindowTitle(text);
}

QString storedKey(const QWidget* widget, const char* property)
{
    return widget ? widget->property(property).toString() : QString();
}

} // namespace

void setInternationalKey(QWidget* widget, const QString& key)
{
    if (!widget)
        return;
    if (key.isEmpty()) {
        // An invalid QVariant removes the property. The text on show stays, whereas
        // setToolTipKey() clears the tool tip too.
        widget->setProperty(kInternationalKeyProperty, QVariant());
        return;
    }
    widget->setProperty(kInternationalKeyProperty, key);
    showText(widget, localized(key));
}

QString internationalKey(const QWidget* widget)
{
    return storedKey(widget, kInternationalKeyProperty);
}

void setToolTipKey(QWidget* widget, const QString& key)
{
    if (!widget)
        return;
    if (key.isEmpty()) {
        widget->setProperty(kToolTipKeyProperty, QVariant());
        widget->setToolTip(QString());
        return;
    }
    widget->setProperty(kToolTipKeyProperty, key);
    widget->setToolTip(localized(key));
}

QString toolTipKey(const QWidget* widget)
{
    return storedKey(widget, kToolTipKeyProperty);
}

void applyInternationalKeys(QWidget* root)
{
    if (!root)
        return;
    // findChildren() goes down through all levels but leaves out the root itself.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString key = internationalKey(widget);
        if (!key.isEmpty())
            showText(widget, localized(key));
        const QString tipKey = toolTipKey(widget);
        if (!tipKey.isEmpty())
            widget->setToolTip(localized(tipKey));
    }
}

} // namespace am
