/*
 * Shrinks captions that overflow their controls. fitCaptions walks a window's labels, check boxes
 * and push buttons and asks fits whether each text shows whole. While it does not, shrink lowers
 * that control's font one step and fits is asked again, until the text fits or the font reaches
 * its floor. Pixel-sized fonts step by one pixel down to 8 pixels; point-sized ones step by half a
 * point down to 6 points.
 */
#include "ui/dialogs/FitText.h"

#include "ui/dialogs/LineBreakLabel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include <limits>

namespace {

// No caption is made smaller than this; below it a text is no longer readable.
constexpr qreal FloorPointSize = 6.0;
constexpr int FloorPixelSize = 8;

bool labelFits(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return true;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect();
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) <= room.width();
    const auto *lines = qobject_cast<const LineBreakLabel *>(label);
    // The height is effectively unbounded so that the wrapped text is laid out in full and its
    // real height can be compared with the room; a LineBreakLabel is measured on its drawn text,
    // so CR-only breaks count as lines.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), std::numeric_limits<int>::max() / 2),
                             Qt::TextWordWrap, lines ? lines->displayText() : text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// One step smaller; false when the font is at the floor already.
bool shrink(QWidget *control)
{
    QFont font = control->font();
    // pixelSize() is -1 for a font set in points, so only pixel-sized fonts take this branch.
    if (font.pixelSize() > 0) {
        if (font.pixelSize() <= FloorPixelSize)
            return false;
        font.setPixelSize(font.pixelSize() - 1);
    } else {
        if (font.pointSizeF() <= FloorPointSize)
            return false;
        // The max keeps a step from going under the floor: 6.3 points becomes 6.0, not 5.8.
        font.setPointSizeF(std::max(FloorPointSize, font.pointSizeF() - 0.5));
    }
    control->setFont(font);
    return true;
}

bool buttonFits(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The style's contents rectangle leaves out the button's frame and padding, so the text is
    // compared with the room it really has.
    return button->fontMetrics().horizontalAdvance(option.text) <= room.width();
}

} // namespace

bool FitText::fits(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelFits(label);
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return box->text().isEmpty() || box->sizeHint().width() <= box->width();
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return buttonFits(button);
    return true;
}

void FitText::fitCaptions(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() != window)
            continue; // a dialog that belongs to the window fits its own captions
        if (!qobject_cast<QLabel *>(control) && !qobject_cast<QCheckBox *>(control) &&
            !qobject_cast<QPushButton *>(control))
            continue;
        // The loop body is empty because the condition both tests and takes the step; shrink
        // returning false at the floor ends the loop even if the text still does not fit.
        while (!fits(control) && shrink(control)) {
        }
    }
}
