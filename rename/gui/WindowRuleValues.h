#pragma once

#include "rename/RuleValues.h"

#include <QPointer>

class Window1;

// The rule values as the main window's rule fields and check boxes hold them, read anew at every
// call, so that a value typed while the preview lets events run takes effect from its next use.
// The Move rule writes its corrected position back into the field.
class WindowRuleValues : public RuleValues {
public:
    explicit WindowRuleValues(Window1 *window);

    QString removeFrom() const override;
    QString removeTo() const override;
    QString moveTo() const override;
    void setMoveTo(const QString &text) override;
    QString replaceFind() const override;
    QString replaceWith() const override;
    bool replaceAll() const override;
    bool useRegex() const override;
    QString prependText() const override;
    QString appendText() const override;
    bool ignoreExtension() const override;
    QString seqStart() const override;
    QString seqIncrement() const override;
    QString seqMask() const override;
    QString seqPosition() const override;

private:
    QPointer<Window1> m_window;
};
