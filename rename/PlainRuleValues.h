/*
 * Each override returns one public field unchanged and setMoveTo writes one, so a test fills only
 * the fields it needs and passes the object wherever RuleValues is expected.
 */
#pragma once

#include "rename/RuleValues.h"

// Rule values held as plain data: the engine's tests and tools use them in place of a window.
class PlainRuleValues : public RuleValues {
public:
    // Every text starts empty except mask and position, so a test that sets neither still reads
    // "_###" and "999".
    QString from, to, move, find, with, prependWith, appendWith, start, increment,
        mask = QStringLiteral("_###"), position = QStringLiteral("999");
    bool all = false, regex = false, ignoreExt = false;

    QString removeFrom() const override { return from; }
    QString removeTo() const override { return to; }
    QString moveTo() const override { return move; }
    // The only override here that writes: moveTo then returns what was set last.
    void setMoveTo(const QString &text) override { move = text; }
    QString replaceFind() const override { return find; }
    QString replaceWith() const override { return with; }
    bool replaceAll() const override { return all; }
    bool useRegex() const override { return regex; }
    QString prependText() const override { return prependWith; }
    QString appendText() const override { return appendWith; }
    bool ignoreExtension() const override { return ignoreExt; }
    QString seqStart() const override { return start; }
    QString seqIncrement() const override { return increment; }
    QString seqMask() const override { return mask; }
    QString seqPosition() const override { return position; }
};
