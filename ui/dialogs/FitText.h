#pragma once

class QWidget;

// The windows are laid out for the desktop's usual font size. A desktop that sets a larger font
// would cut the captions short at their designed places; these functions make the font of such a
// caption smaller, just as much as it needs to show whole.
namespace FitText {

// True when the text of control (a label, a check box or a push button) shows whole at its present
// size.
bool fits(const QWidget *control);

// Every label, check box and push button of window whose text does not show whole gets a smaller
// font, step by step down to a floor, until it does. Controls that fit keep their font.
void fitCaptions(QWidget *window);

} // namespace FitText
