#include "app/core/TextOps.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <limits>

namespace TextOps {

namespace {

inline bool isHigh(char16_t u)
{
    return (u & 0xFC00) == 0xD800;
}
inline bool isLow(char16_t u)
{
    return (u & 0xFC00) == 0xDC00;
}

// The code point at i (a valid surrogate pair is one code point); i moves past it.
inline char32_t readCodePoint(const char16_t *d, qsizetype n, qsizetype &i)
{
    const char16_t u = d[i++];
    if (isHigh(u) && i < n && isLow(d[i]))
        return QChar::surrogateToUcs4(u, d[i++]);
    return u;
}

// True when i lies between the two halves of a surrogate pair.
inline bool insidePair(const char16_t *d, qsizetype n, qsizetype i)
{
    return i > 0 && i < n && isLow(d[i]) && isHigh(d[i - 1]);
}

// Simple case folding, one code point to one code point. It never moves a code point between
// the Basic Multilingual Plane and the others, so texts that are equal when folded have the same
// UTF-16 length.
inline char32_t fold(char32_t c)
{
    if (c < 0x80)
        return c - U'A' < 26u ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// UTF-16 offset just after the first count characters of t (its size when it has fewer).
qsizetype offsetAfter(QStringView t, qint64 count)
{
    const qsizetype n = t.size();
    if (count <= 0)
        return 0;
    if (count >= n) // never fewer UTF-16 units than characters
        return n;
    const char16_t *d = t.utf16();
    qsizetype i = 0;
    for (qint64 k = 0; k < count && i < n; ++k)
        i += (isHigh(d[i]) && i + 1 < n && isLow(d[i + 1])) ? 2 : 1;
    return i;
}

// UTF-16 offset at which the last count characters of t begin (0 when it has fewer).
qsizetype offsetOfLast(QStringView t, qint64 count)
{
    const qsizetype n = t.size();
    if (count <= 0)
        return n;
    if (count >= n)
        return 0;
    const char16_t *d = t.utf16();
    qsizetype i = n;
    for (qint64 k = 0; k < count && i > 0; ++k)
        i -= (i >= 2 && isLow(d[i - 1]) && isHigh(d[i - 2])) ? 2 : 1;
    return i;
}

// Number of characters in the first units UTF-16 units of t.
qint64 charactersIn(const char16_t *d, qsizetype units)
{
    qint64 pairs = 0;
    for (qsizetype i = 1; i < units; ++i) {
        if (isLow(d[i]) && isHigh(d[i - 1])) {
            ++pairs;
            ++i; // a low surrogate cannot start the next pair
        }
    }
    return units - pairs;
}

// A text to search for, case-folded once.
class FoldedNeedle {
public:
    explicit FoldedNeedle(QStringView find) : units(find.size())
    {
        const char16_t *d = find.utf16();
        for (qsizetype i = 0; i < units;)
            folded.append(fold(readCodePoint(d, units, i)));
    }
    QVarLengthArray<char32_t, 64> folded;
    qsizetype units;
};

// First occurrence of needle in t at or after the UTF-16 offset from, letter case ignored;
// -1 when none. *end receives the offset just after the match.
qsizetype findFolded(QStringView t, const FoldedNeedle &needle, qsizetype from, qsizetype *end)
{
    const char16_t *d = t.utf16();
    const qsizetype n = t.size();
    const qsizetype count = needle.folded.size();
    if (count == 0)
        return -1;
    const char32_t first = needle.folded[0];
    // Folding keeps UTF-16 lengths, so a match is exactly as long as the needle.
    for (qsizetype i = from; i <= n - needle.units; ++i) {
        if (insidePair(d, n, i))
            continue;
        qsizetype j = i;
        if (fold(readCodePoint(d, n, j)) != first)
            continue;
        qsizetype k = 1;
        while (k < count && j < n && fold(readCodePoint(d, n, j)) == needle.folded[k])
            ++k;
        if (k == count) {
            *end = j;
            return i;
        }
    }
    return -1;
}

// First exact occurrence of find in t at or after the UTF-16 offset from that neither begins
// nor ends inside a surrogate pair; -1 when none.
qsizetype findExact(QStringView t, QStringView find, qsizetype from)
{
    const char16_t *d = t.utf16();
    const qsizetype n = t.size();
    while (from <= n - find.size()) {
        const qsizetype i = t.indexOf(find, from, Qt::CaseSensitive);
        if (i < 0)
            return -1;
        if (!insidePair(d, n, i) && !insidePair(d, n, i + find.size()))
            return i;
        from = i + 1;
    }
    return -1;
}

// t with the first or every occurrence that find(from, &end) reports replaced.
template <typename Finder>
QString replaced(const QString &t, const QString &replacement, bool all, Finder find)
{
    qsizetype end = 0;
    qsizetype pos = find(0, &end);
    if (pos < 0)
        return t;
    QString out;
    out.reserve(t.size() + replacement.size() + (all ? replacement.size() * 3 : 0));
    qsizetype copied = 0;
    while (pos >= 0) {
        out.append(t.constData() + copied, pos - copied);
        out.append(replacement);
        copied = end;
        if (!all)
            break;
        pos = find(copied, &end);
    }
    out.append(t.constData() + copied, t.size() - copied);
    return out;
}

// Decimal text of a whole, finite, non-negative double.
QByteArray wholeDigits(double r)
{
    char buffer[400]; // the largest double has 309 digits
    std::to_chars_result result;
    if (r < 1e18)
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<qint64>(r));
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::fixed, 0);
    return QByteArray(buffer, result.ptr - buffer);
}

} // namespace

qint64 Len(const QString &t)
{
    return charactersIn(QStringView(t).utf16(), t.size());
}

QString Left(const QString &t, qint64 n)
{
    if (n <= 0)
        return {};
    return t.left(offsetAfter(t, n));
}

QString Right(const QString &t, qint64 n)
{
    if (n <= 0)
        return {};
    return t.mid(offsetOfLast(t, n));
}

QString Mid(const QString &t, qint64 start, qint64 n)
{
    if (n <= 0)
        return {};
    if (start < 1) {
        n = (n + start) - 1; // no overflow: n > 0 and start <= 0
        if (n <= 0)
            return {};
        start = 1;
    }
    const qsizetype begin = offsetAfter(t, start - 1);
    if (begin >= t.size())
        return {};
    const qsizetype length = offsetAfter(QStringView(t).mid(begin), n);
    return t.mid(begin, length);
}

QString Mid(const QString &t, qint64 start)
{
    if (start <= 1)
        return t;
    return t.mid(offsetAfter(t, start - 1));
}

qint64 InStr(qint64 start, const QString &t, const QString &find)
{
    if (find.isEmpty())
        return 0;
    const qsizetype from = start <= 1 ? 0 : offsetAfter(t, start - 1);
    if (start > 1 && from >= t.size())
        return 0;
    qsizetype end = 0;
    const qsizetype pos = findFolded(t, FoldedNeedle(find), from, &end);
    return pos < 0 ? 0 : charactersIn(QStringView(t).utf16(), pos) + 1;
}

qint64 IndexOf(const QString &t, const QString &find)
{
    if (t.isEmpty() || find.isEmpty())
        return -1;
    qsizetype end = 0;
    const qsizetype pos = findFolded(t, FoldedNeedle(find), 0, &end);
    return pos < 0 ? -1 : charactersIn(QStringView(t).utf16(), pos);
}

bool Equals(const QString &a, const QString &b)
{
    // Equal folded texts have equal UTF-16 lengths (see fold()).
    return a.size() == b.size() && Compare(a, b, false) == 0;
}

int Compare(const QString &a, const QString &b, bool caseSensitive)
{
    const char16_t *da = QStringView(a).utf16();
    const char16_t *db = QStringView(b).utf16();
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < na && j < nb) {
        if (da[i] == db[j] && !isHigh(da[i])) { // the common case: one identical unit
            ++i;
            ++j;
            continue;
        }
        char32_t ca = readCodePoint(da, na, i);
        char32_t cb = readCodePoint(db, nb, j);
        if (!caseSensitive) {
            ca = fold(ca);
            cb = fold(cb);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < na)
        return 1;
    return j < nb ? -1 : 0;
}

QStringList Split(const QString &t, const QString &sep)
{
    QStringList pieces;
    if (sep.isEmpty()) {
        pieces.append(t);
        return pieces;
    }
    qsizetype copied = 0;
    for (qsizetype pos = findExact(t, sep, 0); pos >= 0; pos = findExact(t, sep, copied)) {
        pieces.append(t.mid(copied, pos - copied));
        copied = pos + sep.size();
    }
    pieces.append(copied == 0 ? t : t.mid(copied));
    return pieces;
}

QString Join(const QStringList &pieces, const QString &sep)
{
    return pieces.join(sep);
}

QString Replace(const QString &t, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return t;
    const FoldedNeedle needle(find);
    return replaced(t, replacement, false, [&](qsizetype from, qsizetype *end) {
        return findFolded(t, needle, from, end);
    });
}

QString ReplaceAll(const QString &t, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return t;
    const FoldedNeedle needle(find);
    return replaced(t, replacement, true, [&](qsizetype from, qsizetype *end) {
        return findFolded(t, needle, from, end);
    });
}

QString ReplaceB(const QString &t, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return t;
    return replaced(t, replacement, false, [&](qsizetype from, qsizetype *end) {
        const qsizetype pos = findExact(t, find, from);
        *end = pos + find.size();
        return pos;
    });
}

QString ReplaceAllB(const QString &t, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return t;
    return replaced(t, replacement, true, [&](qsizetype from, qsizetype *end) {
        const qsizetype pos = findExact(t, find, from);
        *end = pos + find.size();
        return pos;
    });
}

double Val(const QString &t)
{
    const char16_t *d = QStringView(t).utf16();
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && QChar::isSpace(d[i]))
        ++i;
    bool negative = false;
    if (i < n && (d[i] == u'+' || d[i] == u'-'))
        negative = d[i++] == u'-';

    const auto isDigit = [&](qsizetype k) { return k < n && d[k] >= u'0' && d[k] <= u'9'; };
    QVarLengthArray<char, 64> text;
    qsizetype integerDigits = 0;   // integer digits after the leading zeros
    qsizetype zerosAfterPoint = 0; // zeros between the point and the first other digit
    bool anyDigit = false;
    bool nonZero = false;
    for (; isDigit(i); ++i) {
        text.append(char(d[i]));
        anyDigit = true;
        nonZero = nonZero || d[i] != u'0';
        integerDigits += nonZero ? 1 : 0;
    }
    if (i < n && d[i] == u'.' && (anyDigit || isDigit(i + 1))) {
        text.append('.');
        for (++i; isDigit(i); ++i) {
            text.append(char(d[i]));
            anyDigit = true;
            zerosAfterPoint += !nonZero && d[i] == u'0' ? 1 : 0;
            nonZero = nonZero || d[i] != u'0';
        }
    }
    if (!anyDigit || !nonZero)
        return 0.0;

    qint64 exponent = 0;
    if (i < n && (d[i] == u'e' || d[i] == u'E')) {
        qsizetype k = i + 1;
        const bool negativeExponent = k < n && d[k] == u'-';
        if (k < n && (d[k] == u'+' || d[k] == u'-'))
            ++k;
        if (isDigit(k)) {
            text.append('e');
            if (negativeExponent)
                text.append('-');
            for (; isDigit(k); ++k) {
                text.append(char(d[k]));
                if (exponent < 1000000000)
                    exponent = exponent * 10 + (d[k] - u'0');
            }
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range one way or the other: the decimal magnitude tells which.
        const qint64 magnitude =
            (integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1)) + exponent;
        value = magnitude >= 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

QString Str(qint64 n)
{
    return QString::number(n);
}

QString Format(double x, const QString &mask)
{
    if (std::isnan(x))
        x = 0.0;
    else if (std::isinf(x))
        x = x > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    const double rounded = std::round(x); // halves away from zero
    const bool negative = rounded < 0;

    const char16_t *m = QStringView(mask).utf16();
    const qsizetype length = mask.size();
    qsizetype places = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (m[i] == u'\\')
            ++i;
        else if (m[i] == u'0')
            ++places;
    }

    QByteArray digits;
    if (places > 0) {
        digits = wholeDigits(std::fabs(rounded));
        if (digits.size() < places)
            digits.prepend(QByteArray(places - digits.size(), '0'));
    }
    // The first digit place takes every digit beyond the places that follow it.
    qsizetype next = 0;
    const qsizetype firstWidth = digits.size() - places + 1;

    QString out;
    out.reserve(length + digits.size() + 1);
    bool first = true;
    for (qsizetype i = 0; i < length; ++i) {
        if (m[i] == u'\\') {
            if (++i < length)
                out.append(QChar(m[i]));
        } else if (m[i] == u'0') {
            const qsizetype take = first ? firstWidth : 1;
            if (first && negative)
                out.append(QLatin1Char('-'));
            out.append(QLatin1StringView(digits.constData() + next, take));
            next += take;
            first = false;
        } else {
            out.append(QChar(m[i]));
        }
    }
    return out;
}

QString Trim(const QString &t)
{
    return t.trimmed();
}

// Qt's lower-casing turns a lone surrogate into U+FFFD; a name's byte that is not UTF-8 is held
// as one, so the text is lower-cased between them and they are kept as they are.
QString Lowercase(const QString &t)
{
    const char16_t *d = QStringView(t).utf16();
    const qsizetype n = t.size();
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!QChar::isSurrogate(d[i]))
            continue;
        if (isHigh(d[i]) && i + 1 < n && isLow(d[i + 1])) {
            ++i; // a pair is one character, lower-cased with its run
            continue;
        }
        out.append(QStringView(t).mid(copied, i - copied).toString().toLower());
        out.append(QChar(d[i]));
        copied = i + 1;
    }
    if (copied == 0)
        return t.toLower();
    out.append(QStringView(t).mid(copied).toString().toLower());
    return out;
}

uint Asc(const QString &t)
{
    if (t.isEmpty())
        return 0;
    qsizetype i = 0;
    return readCodePoint(QStringView(t).utf16(), t.size(), i);
}

QString Chr(uint code)
{
    if (code > 0x10FFFF)
        return {};
    if (code <= 0xFFFF)
        return QString(QChar(char16_t(code)));
    const QChar pair[2] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
    return QString(pair, 2);
}

qint64 ToWhole(double x)
{
    if (std::isnan(x))
        return 0;
    // 2^63 is exact as a double; every double below it and above -2^63 fits after the cut.
    constexpr double limit = 9223372036854775808.0;
    if (x >= limit)
        return std::numeric_limits<qint64>::max();
    if (x <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(x);
}

} // namespace TextOps
