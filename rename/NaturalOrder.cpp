#include "rename/NaturalOrder.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace NaturalOrder {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// UTF-16 units ranked in code point order: a surrogate stands for a code point above U+FFFF.
unsigned rank(char16_t u)
{
    if (u < 0xD800)
        return u;
    return u >= 0xE000 ? u - 0x800u : u + 0x2000u;
}

// Appends the text as the natural order reads it to key: case-folded, in UTF-16.
void appendKey(QStringView text, std::u16string &key)
{
    const qsizetype n = text.size();
    const QChar *d = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = d[i].unicode();
        if (c < 0x80) {
            key.push_back(char16_t(c - U'A' < 26u ? c + 32 : c));
            continue;
        }
        if (d[i].isHighSurrogate() && i + 1 < n && d[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(d[i], d[i + 1]);
            ++i;
        }
        c = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            key.push_back(QChar::highSurrogate(c));
            key.push_back(QChar::lowSurrogate(c));
        } else {
            key.push_back(char16_t(c));
        }
    }
}

// The digit run of s that begins at i: [i, end), and where its significant digits begin.
void digitRun(std::u16string_view s, size_t i, size_t *significant, size_t *end)
{
    size_t k = i;
    while (k < s.size() && isDigit(s[k]))
        ++k;
    *end = k;
    size_t first = i;
    while (first < k && s[first] == u'0')
        ++first;
    *significant = first;
}

// The length of the common beginning of a and b, four units at a time.
size_t commonLength(std::u16string_view a, std::u16string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 x = 0;
        quint64 y = 0;
        std::memcpy(&x, a.data() + i, sizeof x);
        std::memcpy(&y, b.data() + i, sizeof y);
        if (x != y)
            break;
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

int compareKeys(std::u16string_view a, std::u16string_view b)
{
    // Long common beginnings (the folder of every file) are passed over at once; the walk then
    // starts at the beginning of the digit run that the first difference may lie in, where both
    // texts are at the same token boundary.
    size_t start = commonLength(a, b);
    while (start > 0 && isDigit(a[start - 1]))
        --start;
    size_t i = start;
    size_t j = start;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            size_t ia = 0, ea = 0, jb = 0, eb = 0;
            digitRun(a, i, &ia, &ea);
            digitRun(b, j, &jb, &eb);
            // More significant digits: the larger number; else digit by digit.
            const size_t lengthA = ea - ia;
            const size_t lengthB = eb - jb;
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            for (; ia < ea; ++ia, ++jb) {
                if (a[ia] != b[jb])
                    return a[ia] < b[jb] ? -1 : 1;
            }
            i = ea;
            j = eb;
            continue;
        }
        // At most one side is a digit: a number stands where the digits stand.
        if (a[i] != b[j])
            return rank(a[i]) < rank(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

// How many leading code units every entry shares, cut back to where the natural order would
// compare the rest alone the same way: not inside a digit run that may go on after it, nor
// between the two halves of a surrogate pair.
qsizetype sharedBeginning(const QStringList &entries)
{
    if (entries.isEmpty())
        return 0;
    const QString &first = entries.first();
    const std::u16string_view firstUnits(QStringView(first).utf16(), size_t(first.size()));
    qsizetype shared = first.size();
    for (const QString &entry : entries) {
        const std::u16string_view units(QStringView(entry).utf16(),
                                        size_t(std::min(shared, entry.size())));
        shared = qsizetype(commonLength(firstUnits, units));
    }
    while (shared > 0 &&
           (isDigit(first.at(shared - 1).unicode()) || first.at(shared - 1).isHighSurrogate()))
        --shared;
    return shared;
}

// Whether folding changes the code unit, or may (any unit outside ASCII).
bool changesWhenFolded(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x80 || (u >= u'A' && u <= u'Z');
}

// Puts the list in the given order (order[i] is the index of the element that comes i-th), in
// place, one cycle of the permutation after the other.
void arrange(QStringList &list, const std::vector<qsizetype> &order)
{
    const size_t count = order.size();
    QString *items = list.data();
    std::vector<bool> placed(count);
    for (size_t start = 0; start < count; ++start) {
        if (placed[start])
            continue;
        QString first = std::move(items[start]);
        size_t at = start;
        for (;;) {
            placed[at] = true;
            const size_t from = size_t(order[at]);
            if (from == start) {
                items[at] = std::move(first);
                break;
            }
            items[at] = std::move(items[from]);
            at = from;
        }
    }
}

int tieBreak(const QString &a, const QString &b)
{
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

int compare(const QString &a, const QString &b)
{
    std::u16string keyA;
    std::u16string keyB;
    appendKey(a, keyA);
    appendKey(b, keyB);
    const int natural = compareKeys(keyA, keyB);
    return natural != 0 ? natural : tieBreak(a, b);
}

std::vector<qsizetype> sortEntries(QStringList &entries, QStringList &parallel)
{
    // Every key is made once, without the beginning that all entries share (the folder of a
    // drop): it orders nothing. A key that folding would leave as it is (ASCII without capitals)
    // is the entry's own text; the others are made in one block of memory.
    const size_t count = size_t(entries.size());
    const qsizetype shared = sharedBeginning(entries);
    std::vector<std::u16string_view> keys(count);
    std::u16string pool;
    std::vector<std::pair<size_t, size_t>> pooled; // entry, where its key ends in the pool
    for (size_t k = 0; k < count; ++k) {
        const QStringView rest = QStringView(entries.at(qsizetype(k))).mid(shared);
        if (std::none_of(rest.begin(), rest.end(), changesWhenFolded)) {
            keys[k] = std::u16string_view(rest.utf16(), size_t(rest.size()));
            continue;
        }
        appendKey(rest, pool);
        pooled.emplace_back(k, pool.size());
    }
    size_t begin = 0;
    for (const auto &[k, end] : pooled) {
        keys[k] = std::u16string_view(pool.data() + begin, end - begin);
        begin = end;
    }

    std::vector<qsizetype> order(count);
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        const int natural = compareKeys(keys[size_t(x)], keys[size_t(y)]);
        if (natural != 0)
            return natural < 0;
        return tieBreak(entries.at(x), entries.at(y)) < 0;
    });
    keys = std::vector<std::u16string_view>();
    pool = std::u16string();

    if (parallel.size() == entries.size())
        arrange(parallel, order);
    arrange(entries, order);
    return order;
}

} // namespace NaturalOrder
