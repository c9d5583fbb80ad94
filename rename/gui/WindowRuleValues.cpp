/*
 * Implements the rule values by reading the main window's line edits and check boxes through two
 * helpers that take a pointer to one of the window's accessor member functions. The window is held
 * in a QPointer, so once it is destroyed every getter yields an empty string or false instead of
 * touching a dangling window. setMoveTo is the only writer, and it writes only while both the
 * window and its Move field exist.
 */
#include "rename/gui/WindowRuleValues.h"

#include "ui/main/Window1.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// A field's text, or "" once the window is gone.
QString textOf(const QPointer<Window1> &window, QLineEdit *(Window1::*field)() const)
{
    if (!window)
        return QString();
    // Calls the accessor through the member pointer on the live window; a null field also gives
    // "".
    QLineEdit *edit = (window.data()->*field)();
    return edit ? edit->text() : QString();
}

bool checked(const QPointer<Window1> &window, QCheckBox *(Window1::*box)() const)
{
    if (!window)
        return false;
    QCheckBox *check = (window.data()->*box)();
    // A missing box counts as unchecked, the same as a closed window.
    return check && check->isChecked();
}

} // namespace

// The QPointer does not own the window; it turns null when the window is destroyed.
WindowRuleValues::WindowRuleValues(Window1 *window) : m_window(window) {}

QString WindowRuleValues::removeFrom() const
{
    return textOf(m_window, &Window1::TFRemove1);
}
QString WindowRuleValues::removeTo() const
{
    return textOf(m_window, &Window1::TFRemove2);
}
QString WindowRuleValues::moveTo() const
{
    return textOf(m_window, &Window1::TFMove);
}

void WindowRuleValues::setMoveTo(const QString &text)
{
    // With the window or its field gone, the corrected position is dropped without notice.
    if (m_window && m_window->TFMove())
        m_window->TFMove()->setText(text);
}

QString WindowRuleValues::replaceFind() const
{
    return textOf(m_window, &Window1::TFReplace1);
}
QString WindowRuleValues::replaceWith() const
{
    return textOf(m_window, &Window1::TFReplace2);
}
bool WindowRuleValues::replaceAll() const
{
    return checked(m_window, &Window1::cbReplaceAll);
}
bool WindowRuleValues::useRegex() const
{
    return checked(m_window, &Window1::cbUseRegex);
}
QString WindowRuleValues::prependText() const
{
    return textOf(m_window, &Window1::TFPrepend);
}
QString WindowRuleValues::appendText() const
{
    return textOf(m_window, &Window1::TFAppend);
}
bool WindowRuleValues::ignoreExtension() const
{
    return checked(m_window, &Window1::cbIgnoreExt);
}
QString WindowRuleValues::seqStart() const
{
    return textOf(m_window, &Window1::TFAddSeqStart);
}
QString WindowRuleValues::seqIncrement() const
{
    return textOf(m_window, &Window1::TFAddSeqIncr);
}
QString WindowRuleValues::seqMask() const
{
    return textOf(m_window, &Window1::TFAddSeqMask);
}
QString WindowRuleValues::seqPosition() const
{
    return textOf(m_window, &Window1::TFAddSeqPos);
}
