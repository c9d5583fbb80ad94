#include "rename/RegexReplace.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <memory>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace {

// Every match runs under these limits on the engine's work, set on the match context: a
// pattern's own (*LIMIT_MATCH=...) or (*LIMIT_DEPTH=...) can only lower them. A file name is
// short, so a sound pattern stays far below them; one that backtracks without end hits them
// within a few milliseconds and its match reports an error.
constexpr uint32_t MatchLimit = 1000000;
constexpr uint32_t DepthLimit = 10000;

// A compiled pattern with what the replacement needs to know of its groups.
struct Expression {
    std::shared_ptr<pcre2_code> code; // null when the pattern is not valid
    int groupCount = 0;
    QStringList names; // the name of each group by number ("" for unnamed ones and for $0)
    bool crlfIsOneBreak = false; // whether CR LF is a line break of the pattern's own
};

Expression compile(const QString &pattern)
{
    Expression expression;
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()), PCRE2_SIZE(pattern.size()),
                      PCRE2_UTF, &error, &offset, nullptr);
    if (!code)
        return expression;
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE); // without it, the interpreter matches
    expression.code.reset(code, pcre2_code_free);

    uint32_t newline = 0;
    pcre2_pattern_info(code, PCRE2_INFO_NEWLINE, &newline);
    expression.crlfIsOneBreak = newline != PCRE2_NEWLINE_CR && newline != PCRE2_NEWLINE_LF;

    uint32_t count = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &count);
    expression.groupCount = int(count);
    expression.names = QStringList(expression.groupCount + 1, QString());
    uint32_t nameCount = 0;
    uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    for (uint32_t i = 0; i < nameCount && table; ++i) {
        // Each entry: the group number, then the name ending with a zero.
        const PCRE2_SPTR entry = table + size_t(i) * entrySize;
        const int group = int(entry[0]);
        if (group >= 1 && group <= expression.groupCount && expression.names.at(group).isEmpty())
            expression.names[group] =
                QString::fromUtf16(reinterpret_cast<const char16_t *>(entry + 1));
    }
    return expression;
}

// The preview applies one pattern to every listed name: compile it once. A handful of recent
// patterns is plenty; the cache starts over when it is full.
Expression compiled(const QString &pattern)
{
    static QMutex mutex;
    static QHash<QString, Expression> cache;
    QMutexLocker lock(&mutex);
    const auto found = cache.constFind(pattern);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() >= 16)
        cache.clear();
    const Expression expression = compile(pattern);
    cache.insert(pattern, expression);
    return expression;
}

// The match context of this thread: the work limits and a machine stack for compiled
// patterns that is larger than the default.
class MatchContext {
public:
    MatchContext()
        : m_context(pcre2_match_context_create(nullptr)),
          m_stack(pcre2_jit_stack_create(32 * 1024, 512 * 1024, nullptr))
    {
        if (m_context) {
            pcre2_set_match_limit(m_context, MatchLimit);
            pcre2_set_depth_limit(m_context, DepthLimit);
            if (m_stack)
                pcre2_jit_stack_assign(m_context, nullptr, m_stack);
        }
    }
    ~MatchContext()
    {
        pcre2_jit_stack_free(m_stack);
        pcre2_match_context_free(m_context);
    }
    MatchContext(const MatchContext &) = delete;
    MatchContext &operator=(const MatchContext &) = delete;
    pcre2_match_context *get() const { return m_context; }

private:
    pcre2_match_context *m_context;
    pcre2_jit_stack *m_stack;
};

pcre2_match_context *matchContext()
{
    thread_local const MatchContext context;
    return context.get();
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
bool parseReplacement(const QString &replacement, const Expression &expression,
                      QList<Piece> *pieces)
{
    const int groupCount = expression.groupCount;
    const QStringList &names = expression.names;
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
    const Expression expression = compiled(pattern);
    if (!expression.code)
        return false;
    QList<Piece> pieces;
    if (!parseReplacement(replacement, expression, &pieces))
        return false;
    pcre2_match_context *context = matchContext();
    if (!context)
        return false;
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data *)> data(
        pcre2_match_data_create_from_pattern(expression.code.get(), nullptr),
        pcre2_match_data_free);
    if (!data)
        return false;
    const PCRE2_SIZE *offsets = pcre2_get_ovector_pointer(data.get());
    const QStringView view(text);
    const auto captured = [&](int group) {
        const PCRE2_SIZE start = offsets[2 * group];
        const PCRE2_SIZE end = offsets[2 * group + 1];
        if (start == PCRE2_UNSET || end < start)
            return QStringView(); // the group took no part in the match
        return view.mid(qsizetype(start), qsizetype(end - start));
    };

    // The search goes as PCRE2's own global substitution goes. After an empty match, a match at
    // the same place that is not empty is tried first (PCRE2_NOTEMPTY_ATSTART, anchored there);
    // only when there is none does the search move on by one character: a surrogate pair is one,
    // and so is a CR LF where the pattern takes CR LF as a line break. An empty match found
    // beyond the start of its search is searched for once more from where it is, because "\G"
    // is that start.
    QString out;
    qsizetype from = 0; // where the next search starts; the text before it is in out
    uint32_t options = 0;
    uint32_t afterEmpty = 0; // the options of the search right after an empty match
    qsizetype lastStart = -1;
    qsizetype lastEnd = -1;
    qsizetype lastFrom = -1;
    const qsizetype n = text.size();
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.utf16());
    for (;;) {
        const int found = pcre2_match(expression.code.get(), subject, PCRE2_SIZE(n),
                                      PCRE2_SIZE(from), options | afterEmpty, data.get(), context);
        // The first search checked the whole text for valid UTF-16.
        options |= PCRE2_NO_UTF_CHECK;
        if (found == PCRE2_ERROR_NOMATCH) {
            if (afterEmpty == 0 || from >= n)
                break;
            qsizetype next = from + 1;
            if (text.at(from) == u'\r' && expression.crlfIsOneBreak && next < n &&
                text.at(next) == u'\n')
                ++next;
            else if (next < n && text.at(next).isLowSurrogate())
                ++next;
            out.append(view.mid(from, next - from));
            from = next;
            afterEmpty = 0;
            continue;
        }
        if (found < 0)
            return false; // the engine gave up (work limit) or refused the text
        const qsizetype start = qsizetype(offsets[0]);
        const qsizetype end = qsizetype(offsets[1]);
        if (start < from || end < start)
            return false; // \K or a look-behind put the match before what is already written
        if (start == lastStart && end == lastEnd) {
            // The empty match found beyond the start of the last search, found again from its
            // own place: now look for a longer one there.
            if (start != end || lastFrom == from)
                return false; // cannot happen: the same match twice would never end
            afterEmpty = PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED;
            lastFrom = from;
            continue;
        }
        out.append(view.mid(from, start - from));
        for (const Piece &piece : pieces) {
            if (piece.group < 0)
                out.append(piece.literal);
            else
                out.append(captured(piece.group));
        }
        lastStart = start;
        lastEnd = end;
        lastFrom = from;
        afterEmpty = (start != end || start > from) ? 0 : PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED;
        from = end;
        if (!all)
            break;
    }
    out.append(view.mid(from));
    *result = out;
    return true;
}
