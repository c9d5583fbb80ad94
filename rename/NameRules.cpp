#include "rename/NameRules.h"

#include "rename/RuleValues.h"

// Stub: filled in by the rename-engine work.
namespace NameRules {
QString removeAndMove(const QString &name, RuleValues &) { return name; }
QString replace(const QString &name, const RuleValues &) { return name; }
QString prepend(const QString &name, const RuleValues &) { return name; }
QString append(const QString &name, const RuleValues &) { return name; }
QString sequence(const QString &name, const RuleValues &, double &, qint64) { return name; }
QString applyAll(const QString &name, RuleValues &, double &, qint64) { return name; }
} // namespace NameRules
