#include "rename/RegexReplace.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// Every match runs under these limits on the engine's work (start-of-pattern settings of PCRE2).
// A file name is short, so a sound pattern stays far below them; one that backtracks without
// end hits them within a few milliseconds and its match reports an error. A pattern may name
// its own limits after these; the engine's built-in ceiling still holds then.
const QString LimitPrefix = QStringLiteral("(*LIMIT_MATCH=1000000)(*LIMIT_DEPTH=10000)");

// The preview applies one pattern to every listed name: compile it once. A handful of recent
// patterns is plenty; the cache starts over when it is full.
QRegularExpression compiled(const QString &pattern)
{
    static QMutex mutex;
    static QHash<QString, QRegularExpression> cache;
    QMutexLocker lock(&mutex);
    const auto found = cache.constFind(pattern);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() >= 16)
        cache.clear();
    QRegularExpression expression(LimitPrefix + pattern);
    if (expression.isValid())
        expression.optimize();
    cache.insert(pattern, expression);
    return expression;
}

// One piece of a parsed replacement pattern: literal text, or the text of a group.
struct Piece {
    QString literal;
    int group = -1;
};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The group number written in digits, or -1 when it is beyond the groups of the pattern.
int groupNumber(QStringView digits, int groupCount)
{
    qint64 number = 0;
    for (const QChar c : digits) {
        number = number * 10 + (c.unicode() - u'0');
        if (number > groupCount)
            return -1;
    }
    return int(number);
}

// Parses the replacement pattern against the groups of the expression; false when it names a
// group that does not exist or holds a malformed "${".
bool parseReplacement(const QString &replacement, const QRegularExpression &expression,
                      QList<Piece> *pieces)
{
    const int groupCount = expression.captureCount();
    const QStringList names = expression.namedCaptureGroups();
    QString literal;
    const auto addGroup = [&](int group) {
        if (!literal.isEmpty())
            pieces->append({literal, -1});
        literal.clear();
        pieces->append({QString(), group});
    };

    const qsizetype n = replacement.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = replacement.at(i);
        if (c != u'$' || i + 1 >= n) {
            literal.append(c);
            continue;
        }
        const QChar next = replacement.at(i + 1);
        if (next == u'$') {
            literal.append(u'$');
            ++i;
        } else if (isAsciiDigit(next)) {
            qsizetype end = i + 1;
            while (end < n && isAsciiDigit(replacement.at(end)))
                ++end;
            const int group =
                groupNumber(QStringView(replacement).mid(i + 1, end - i - 1), groupCount);
            if (group < 0)
                return false;
            addGroup(group);
            i = end - 1;
        } else if (next == u'{') {
            const qsizetype close = replacement.indexOf(u'}', i + 2);
            if (close < 0 || close == i + 2)
                return false;
            const QStringView inside = QStringView(replacement).mid(i + 2, close - i - 2);
            int group = -1;
            if (std::all_of(inside.begin(), inside.end(), isAsciiDigit))
                group = groupNumber(inside, groupCount);
            else
                group = int(names.indexOf(inside.toString()));
            if (group < 0)
                return false;
            addGroup(group);
            i = close;
        } else {
            literal.append(c);
        }
    }
    if (!literal.isEmpty())
        pieces->append({literal, -1});
    return true;
}

} // namespace

bool RegexReplace::replace(const QString &text, const QString &pattern, const QString &replacement,
                           bool all, QString *result)
{
    const QRegularExpression expression = compiled(pattern);
    if (!expression.isValid())
        return false;
    QList<Piece> pieces;
    if (!parseReplacement(replacement, expression, &pieces))
        return false;

    QString out;
    qsizetype copied = 0; // text before this offset is in out
    qsizetype from = 0;   // where the next search starts
    const qsizetype n = text.size();
    while (from <= n) {
        const QRegularExpressionMatch match = expression.match(text, from);
        if (!match.isValid())
            return false; // the engine gave up (work limit) or refused the text
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedStart(0);
        const qsizetype end = match.capturedEnd(0);
        out.append(QStringView(text).mid(copied, start - copied));
        for (const Piece &piece : pieces)
            out.append(piece.group < 0 ? piece.literal : match.captured(piece.group));
        copied = end;
        if (!all)
            break;
        if (end > start) {
            from = end;
        } else {
            // An empty match: go on one character (a surrogate pair is one) further.
            if (end >= n)
                break;
            from = end + ((text.at(end).isHighSurrogate() && end + 1 < n &&
                           text.at(end + 1).isLowSurrogate())
                              ? 2
                              : 1);
        }
    }
    out.append(QStringView(text).mid(copied));
    *result = out;
    return true;
}
