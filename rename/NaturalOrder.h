#pragma once

#include <QStringList>

// The order in which listed files are shown and numbered: ascending by the whole file entry,
// natural (photo2 before photo10) and ignoring letter case, stable for equal entries.
namespace NaturalOrder {

// Sorts entries and moves the elements of parallel along (same length as entries).
void sortEntries(QStringList &entries, QStringList &parallel);

// < 0, 0, > 0 as a sorts before, with, or after b.
int compare(const QString &a, const QString &b);

} // namespace NaturalOrder
