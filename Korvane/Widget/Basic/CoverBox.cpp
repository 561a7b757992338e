#include "Widget/Basic/CoverBox.h"

#include "Widget/Basic/Colors.h"
#include "Widget/Basic/ViewLayer.h"

namespace korvane {

CoverBox::CoverBox(QWidget* parent) : QWidget(parent)
{
    setBgColor(this, hexWithHex(0x0081FD, 0.3));
    setBorderColor(this, hexWithHex(0x0081FD, 0.5));
    setBorderWidth(this, 1.0);
    // A cover never takes the row's clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace korvane
