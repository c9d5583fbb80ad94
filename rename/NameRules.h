#pragma once

#include <QString>

class RuleValues;

// The five name rules. Each takes the current name and gives the name after the rule; a rule
// whose condition is not met gives the name unchanged. Each reads its values from RuleValues at
// the moment it is applied. Numbers typed into the fields are read with TextOps::Val as doubles;
// every count and position handed to a text operation is computed in doubles and then cut
// toward zero (TextOps::ToWhole), so huge, negative or fractional values never overflow.
//
// Base and extension: the name split at its last point; the last piece is the extension, the
// others joined with "." the base, and the name is put back together as base + "." + extension.
namespace NameRules {

// The sequence rule's fields as last parsed. A preview keeps one for all its names: the fields
// are still read for every name, but parsed again only when one of their texts has changed.
struct SequenceFields {
    bool parsed = false;
    QString startText;
    QString incrementText;
    QString userMask;
    QString positionText;
    qint64 lastIndex = 0;
    double start = 0;
    double increment = 0;
    QString mask;        // the user's mask as a Format mask
    qint64 position = 0; // where the number goes in the base
};

// Removes the characters from..to of the base and, when the move field is filled, puts them back
// at position move of the shortened base (a move beyond its end is written back into the field
// as its length + 1). A name without a point has no base to remove from: it stays unchanged, and
// the move field is not looked at.
QString removeAndMove(const QString &name, RuleValues &values);
// Plain: the first or every exact occurrence of the find text, when the name contains it with
// letter case ignored. Regular expression: see RegexReplace for the dialect and the replacement
// syntax; a pattern that fails leaves the name unchanged.
QString replace(const QString &name, const RuleValues &values);
QString prepend(const QString &name, const RuleValues &values);
QString append(const QString &name, const RuleValues &values);
// running: the preview's running sequence number (-1 at the start of a preview).
// lastIndex: the last index of the file list, for the default mask.
QString sequence(const QString &name, const RuleValues &values, double &running, qint64 lastIndex);
QString sequence(const QString &name, const RuleValues &values, double &running, qint64 lastIndex,
                 SequenceFields &fields);

// All five, in their order.
QString applyAll(const QString &name, RuleValues &values, double &running, qint64 lastIndex);
QString applyAll(const QString &name, RuleValues &values, double &running, qint64 lastIndex,
                 SequenceFields &fields);

} // namespace NameRules
