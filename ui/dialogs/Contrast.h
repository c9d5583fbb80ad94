#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Text colours that stay readable. The windows keep their designed colours on a light desktop;
// on a dark one, where the designed black and dark red would vanish into the dark background,
// each text colour is replaced by the nearest colour that reads well against what is behind it.
namespace Contrast {

// The least contrast a text needs against its background to read well: 4.5 to 1, the ratio of
// the common accessibility guidelines for text of normal size.
constexpr double Readable = 4.5;

// The contrast ratio of a text colour drawn on an opaque background colour, from 1 (the same)
// to 21 (black on white), computed from their relative luminance in sRGB. A translucent text
// colour counts as it shows on the background.
double ratio(const QColor &text, const QColor &background);

// wanted, when it is readable on background; otherwise wanted (as it shows on background) mixed
// with white (on a dark background) or black (on a light one), just enough to be readable.
QColor readable(const QColor &wanted, const QColor &background);

// Sets the widget's text role to wanted, made readable on its background role, in every colour
// group (the active, inactive and disabled colours of a theme may differ).
void setReadable(QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole background,
                 const QColor &wanted);
// The same, keeping the colour of the text role that the widget's palette has now.
void makeReadable(QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole background);

} // namespace Contrast
