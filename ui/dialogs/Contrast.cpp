/*
 * Computes contrast ratios from sRGB relative luminance, as the common accessibility guidelines
 * do, and finds readable text colours: readable keeps a colour that already reaches Readable, else
 * steps its lightness toward white or black until it does. setReadable and makeReadable apply this
 * to one palette role in each colour group.
 */
#include "ui/dialogs/Contrast.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB gamma: values up to 0.04045 are linear and the rest follow the power curve,
    // so 0 maps to 0 and 255 to 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

int mix(int from, int to, double share)
{
    return static_cast<int>(std::lround(from + (to - from) * share));
}

QColor mix(const QColor &from, const QColor &to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor(mix(a.red(), b.red(), share), mix(a.green(), b.green(), share),
                  mix(a.blue(), b.blue(), share));
}

// A translucent text colour (themes draw hints so) as it shows on its background.
QColor drawnOn(const QColor &text, const QColor &background)
{
    // Blends by the text's alpha: red (255,0,0) at alpha 0.5 on black gives (128,0,0), because
    // lround rounds 127.5 up.
    return mix(background, text, text.alphaF());
}

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

} // namespace

namespace Contrast {

double ratio(const QColor &text, const QColor &background)
{
    const double la = luminance(drawnOn(text, background));
    const double lb = luminance(background);
    // The added 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable(const QColor &wanted, const QColor &background)
{
    if (ratio(wanted, background) >= Readable)
        return wanted;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // Heads toward whichever extreme contrasts more with the background, so a dark background
    // makes the text lighter.
    const bool lighter = ratio(white, background) >= ratio(black, background);
    // Only the lightness changes, in small steps: hue and saturation stay, so that dark red
    // becomes a light red rather than a pink or a grey.
    const QColor from = drawnOn(wanted, background).toHsl();
    // Qt gives a hue of -1 for greys; clamping it to 0 keeps fromHslF valid, and their saturation
    // of 0 leaves them grey.
    const double hue = std::max(0.0, double(from.hslHueF()));
    const double lightness = from.lightnessF();
    constexpr int Steps = 64;
    for (int step = 1; step < Steps; ++step) {
        const double share = double(step) / Steps;
        const double next =
            lighter ? lightness + (1.0 - lightness) * share : lightness * (1.0 - share);
        const QColor candidate = QColor::fromHslF(hue, from.hslSaturationF(), next).toRgb();
        if (ratio(candidate, background) >= Readable)
            return candidate;
    }
    // Pure white or black when no step reached Readable.
    return lighter ? white : black;
}

void setReadable(QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole background,
                 const QColor &wanted)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : Groups)
        palette.setColor(group, text, readable(wanted, palette.color(group, background)));
    widget->setPalette(palette);
}

void makeReadable(QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole background)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : Groups) {
        palette.setColor(group, text,
                         readable(palette.color(group, text), palette.color(group, background)));
    }
    widget->setPalette(palette);
}

} // namespace Contrast
