#pragma once

#include <QString>

class RuleValues;

// The five name rules. Each takes the current name and gives the name after the rule; a rule
// whose condition is not met gives the name unchanged.
namespace NameRules {

QString removeAndMove(const QString &name, RuleValues &values);
QString replace(const QString &name, const RuleValues &values);
QString prepend(const QString &name, const RuleValues &values);
QString append(const QString &name, const RuleValues &values);
// running: the preview's running sequence number (-1 at the start of a preview).
// lastIndex: the last index of the file list, for the default mask.
QString sequence(const QString &name, const RuleValues &values, double &running,
                 qint64 lastIndex);

// All five, in their order.
QString applyAll(const QString &name, RuleValues &values, double &running, qint64 lastIndex);

} // namespace NameRules
