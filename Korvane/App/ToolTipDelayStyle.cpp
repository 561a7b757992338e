/*
 * Answers one style hint, the tool-tip wake-up delay, with its own constant and passes all others
 * to the wrapped style.
 */
#include "App/ToolTipDelayStyle.h"

namespace korvane {

ToolTipDelayStyle::ToolTipDelayStyle(QStyle* base) : QProxyStyle(base) {}

int ToolTipDelayStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kToolTipDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace korvane
