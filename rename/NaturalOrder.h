#pragma once

#include <QStringList>

#include <vector>

// The order in which listed files are shown and numbered: ascending by the whole file entry,
// natural (photo2 before photo10) and ignoring letter case, stable for equal entries.
//
// Texts are compared code point by code point after simple case folding, except that a run of
// ASCII digits is one number, compared by its value (of any length, leading zeros aside) and
// placed where the digit characters stand among the others. Texts equal by that measure
// ("a01" and "a1", "Photo" and "photo") are ordered by their exact code units, so that only
// identical texts compare equal.
namespace NaturalOrder {

// Sorts entries and moves the elements of parallel along (same length as entries; when the
// lengths differ, only entries are sorted). Equal entries keep their order. Gives the order:
// the entry now at k was at order[k] before.
std::vector<qsizetype> sortEntries(QStringList &entries, QStringList &parallel);

// < 0, 0, > 0 as a sorts before, with, or after b.
int compare(const QString &a, const QString &b);

} // namespace NaturalOrder
