#pragma once

#include <QString>

// The values of the five name rules, read at the moment a rule is applied to a name. The main
// window answers from its rule fields and check boxes; tests answer from plain values.
class RuleValues {
public:
    virtual ~RuleValues() = default;

    virtual QString removeFrom() const = 0; // first character to remove (text of the field)
    virtual QString removeTo() const = 0;   // last character to remove
    virtual QString moveTo() const = 0;     // where the removed text goes
    virtual void setMoveTo(const QString &text) = 0;
    virtual QString replaceFind() const = 0;
    virtual QString replaceWith() const = 0;
    virtual bool replaceAll() const = 0;
    virtual bool useRegex() const = 0;
    virtual QString prependText() const = 0;
    virtual QString appendText() const = 0;
    virtual bool ignoreExtension() const = 0;
    virtual QString seqStart() const = 0;
    virtual QString seqIncrement() const = 0;
    virtual QString seqMask() const = 0;
    virtual QString seqPosition() const = 0;
};
