#include "rename/NaturalOrder.h"

// Stub: filled in by the rename-engine work.
namespace NaturalOrder {
void sortEntries(QStringList &, QStringList &) {}
int compare(const QString &a, const QString &b) { return a.compare(b); }
} // namespace NaturalOrder
