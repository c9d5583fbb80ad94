/*
 * Tests the name rules (remove-and-move, replace, prepend, append and sequence numbering) one at a
 * time and chained by applyAll. The values come from off(), with only the fields each row needs
 * filled in. Each rule takes a name and the values and returns the new name. removeAndMove may
 * also rewrite the move field, and sequence carries a running number from one name to the next
 * through its caller. The regular-expression mode is checked against fixed results and, row by
 * row, against PCRE2's own substitution from pcre2Substitute, including patterns that exceed the
 * engine's work limit.
 */
#include "rename/NameRules.h"
#include "rename/PlainRuleValues.h"

#include <QTest>

#include <memory>
#include <vector>

// Must be defined before pcre2.h is included, so that the pcre2_* names map to the 16-bit library,
// whose code units match QString's UTF-16.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace {

// PCRE2's own substitution, the measure of the regular-expression mode: true and the result in
// *result when it worked. Unset groups give the empty text, as in the rule.
bool pcre2Substitute(const QString &subject, const QString &pattern, const QString &replacement,
                     bool all, QString *result)
{
    // error and offset receive a compile error code and its position; pcre2_compile's signature
    // needs them, and nothing here reads them.
    int error = 0;
    PCRE2_SIZE offset = 0;
    // pcre2_compile returns null for an invalid pattern, and the unique_ptr frees the compiled
    // code through pcre2_code_free on every return path. PCRE2_UTF makes a surrogate pair one
    // character, as the rule counts it.
    const std::unique_ptr<pcre2_code, void (*)(pcre2_code *)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()), PCRE2_SIZE(pattern.size()),
                      PCRE2_UTF, &error, &offset, nullptr),
        pcre2_code_free);
    if (!code)
        return false;
    // Room for the output in code units: 16 per subject unit plus one, and 64 more; a 9-unit name
    // gets (9 + 1) * 16 + 64 = 224. A longer result makes pcre2_substitute return a negative code,
    // so the caller's QVERIFY catches it instead of comparing a cut result.
    std::vector<PCRE2_UCHAR> buffer(size_t(subject.size() + 1) * 16 + 64);
    // Goes in as the buffer's capacity and comes back as the length of the result, not counting
    // its terminating zero.
    PCRE2_SIZE length = buffer.size();
    // Unset groups expand to nothing instead of raising an error, and GLOBAL replaces every match
    // instead of only the first.
    const uint32_t options =
        PCRE2_SUBSTITUTE_UNSET_EMPTY | (all ? PCRE2_SUBSTITUTE_GLOBAL : uint32_t(0));
    // The search starts at offset 0. With no match data and no match context, PCRE2 uses its own
    // match data and default limits. The return value is the number of substitutions, or a
    // negative error code.
    const int found = pcre2_substitute(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.utf16()),
                                       PCRE2_SIZE(subject.size()), 0, options, nullptr, nullptr,
                                       reinterpret_cast<PCRE2_SPTR>(replacement.utf16()),
                                       PCRE2_SIZE(replacement.size()), buffer.data(), &length);
    // Any error, including a result too long for the buffer, reports failure; zero substitutions
    // still succeed, with the subject copied as the result.
    if (found < 0)
        return false;
    // The units as they are: fromUtf16() would take a leading U+FEFF or U+FFFE for a byte order
    // mark.
    *result = QString(reinterpret_cast<const QChar *>(buffer.data()), qsizetype(length));
    return true;
}

} // namespace

// The five name rules on plain rule values. Every rule reads its fields when it is applied, so
// a table row sets only the fields that matter to it.
class NameRulesTest : public QObject {
    Q_OBJECT

private:
    // Rule values with every rule off.
    static PlainRuleValues off()
    {
        // Only mask and position are cleared; every other field keeps what a default-built
        // PlainRuleValues holds, which the rows below count on being off.
        PlainRuleValues values;
        values.mask.clear();
        values.position.clear();
        return values;
    }

private Q_SLOTS:
    void removeAndMove_data()
    {
        // from and to are 1-based positions in the base, the part before the last point. move is
        // where the removed text goes back in. moveAfter is the move field once the call has
        // returned, because removeAndMove may rewrite it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("moveAfter");

        // clang-format off
        QTest::newRow("two characters")                << "photo.jpg"         << "1"                    << "2"                    << ""   << "oto.jpg"           << "";
        // When from equals to, only that character is removed: position 2 of "photo" is the h.
        QTest::newRow("from = to: one")                << "photo.jpg"         << "2"                    << "2"                    << ""   << "poto.jpg"          << "";
        // When to is below from, nothing is removed and the move field is left as typed.
        QTest::newRow("to < from: none")               << "photo.jpg"         << "3"                    << "2"                    << "1"  << "photo.jpg"         << "1";
        QTest::newRow("both empty: move ignored")      << "photo.jpg"         << ""                     << ""                     << "1"  << "photo.jpg"         << "1";
        // Only the last point ends the base, so positions 1 to 3 of "archive.tar" are "arc".
        QTest::newRow("base before last point")        << "archive.tar.gz"    << "1"                    << "3"                    << ""   << "hive.tar.gz"       << "";
        // Worked: removing positions 2 to 3 from "abcdef" leaves "adef", and move 1 puts "bc" back
        // in front, giving "bcadef".
        QTest::newRow("move to front")                 << "abcdef.txt"        << "2"                    << "3"                    << "1"  << "bcadef.txt"        << "1";
        // move counts in the shortened base "adef", so inserting after its second character gives
        // "adbcef".
        QTest::newRow("move counts in shortened base") << "abcdef.txt"        << "2"                    << "3"                    << "3"  << "adbcef.txt"        << "3";
        // A move past the end appends "bc" and rewrites the field to the shortened base's length
        // plus one: "adef" has 4, so the field becomes 5.
        QTest::newRow("move past end rewrites field")  << "abcdef.txt"        << "2"                    << "3"                    << "99" << "adefbc.txt"        << "5";
        // A range beyond the base removes nothing, so the move field is not rewritten.
        QTest::newRow("nothing removed: field kept")   << "abc.txt"           << "10"                   << "12"                   << "99" << "abc.txt"           << "99";
        // A leading point leaves an empty base, so there is nothing to remove.
        QTest::newRow("leading point: empty base")     << ".profile"          << "1"                    << "1"                    << "5"  << ".profile"          << "5";
        QTest::newRow("trailing point")                << "notes."            << "1"                    << "1"                    << ""   << "otes."             << "";
        // A name without a point is left whole.
        QTest::newRow("no point: unchanged")           << "README"            << "1"                    << "2"                    << "99" << "README"            << "99";
        // An empty from reads as 0 and removal still starts at the first character; from 0 to 0
        // further down removes nothing.
        QTest::newRow("from empty reads 0")            << "photo.jpg"         << ""                     << "2"                    << ""   << "oto.jpg"           << "";
        QTest::newRow("from 0 to 0: nothing")          << "photo.jpg"         << "0"                    << "0"                    << "1"  << "photo.jpg"         << "1";
        // A to past the end removes up to the end of the base: removing from position 3 of "photo"
        // keeps "ph".
        QTest::newRow("to past end")                   << "photo.jpg"         << "3"                    << "99"                   << ""   << "ph.jpg"            << "";
        QTest::newRow("non-numeric from")              << "photo.jpg"         << "abc"                  << "2"                    << ""   << "oto.jpg"           << "";
        // The row expects 1.9 to 2.2 to remove three characters, "pho", so fractions are not
        // rounded to the nearest whole number.
        QTest::newRow("fractions cut per count")       << "photo.jpg"         << "1.9"                  << "2.2"                  << ""   << "to.jpg"            << "";
        // A move below 1, or one that is not a number, puts the text in front and keeps the field
        // as typed.
        QTest::newRow("move below 1: in front")        << "abcdef.txt"        << "2"                    << "3"                    << "-5" << "bcadef.txt"        << "-5";
        QTest::newRow("non-numeric move: in front")    << "abcdef.txt"        << "2"                    << "3"                    << "x"  << "bcadef.txt"        << "x";
        // Values far beyond the base length must not overflow; equal huge values remove nothing.
        QTest::newRow("huge equal values")             << "photo.jpg"         << "1e300"                << "1e300"                << "1"  << "photo.jpg"         << "1";
        // Worked: to 1e300 takes all of "photo" and leaves an empty base. Move 9 is past its end,
        // so the text goes back after nothing and the field becomes 0 + 1 = 1.
        QTest::newRow("huge to: all of base")          << "photo.jpg"         << "1"                    << "1e300"                << "9"  << "photo.jpg"         << "1";
        // Twenty digits are more than a 64-bit integer holds; the row expects nothing removed and
        // the field kept as typed.
        QTest::newRow("20 digits")                     << "photo.jpg"         << "99999999999999999999" << "99999999999999999999" << ""   << "photo.jpg"         << "";
        QTest::newRow("hugely negative from")          << "photo.jpg"         << "-1e300"               << "2"                    << ""   << "oto.jpg"           << "";
        // An emoji is a surrogate pair in UTF-16 but counts as one character.
        QTest::newRow("emoji is one character")        << "\U0001F600ab.txt"  << "1"                    << "1"                    << ""   << "ab.txt"            << "";
        // Worked: removing the first é of "été" leaves "té". Move 9 is past the end, so é is
        // appended and the field becomes 2 + 1 = 3.
        QTest::newRow("non-ASCII moved")               << "\u00e9t\u00e9.txt" << "1"                    << "1"                    << "9"  << "t\u00e9\u00e9.txt" << "3";
        // Tildes are ordinary characters here: positions 2 to 4 are the three of them.
        QTest::newRow("name with ~~~")                 << "a~~~b.txt"         << "2"                    << "4"                    << ""   << "ab.txt"            << "";
        // clang-format on
    }

    void removeAndMove()
    {
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, move);
        PlainRuleValues values = off();
        values.from = from;
        values.to = to;
        values.move = move;
        QTEST(NameRules::removeAndMove(name, values), "expected");
        // values is passed by reference, so this reads the move field as removeAndMove left it.
        QTEST(values.move, "moveAfter");
    }

    // A move field rewritten for a short name stays rewritten for the names after it.
    void moveFieldStaysRewritten()
    {
        PlainRuleValues values = off();
        values.from = QStringLiteral("1");
        values.to = QStringLiteral("1");
        values.move = QStringLiteral("50");
        QCOMPARE(NameRules::removeAndMove(QStringLiteral("ab.txt"), values),
                 QStringLiteral("ba.txt"));
        // The shortened base "b" has length 1, so 50 became 1 + 1 = 2.
        QCOMPARE(values.move, QStringLiteral("2"));
        // The rewritten 2, not 50, now places "a" after the first character of the longer name.
        QCOMPARE(NameRules::removeAndMove(QStringLiteral("abcdefgh.txt"), values),
                 QStringLiteral("bacdefgh.txt"));
    }

    void replace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("regex");
        QTest::addColumn<QString>("expected");

        // ff and fe are lone low surrogates, which no valid UTF-16 text holds; bad puts both of
        // them between "bad" and "name.txt".
        const QString ff(QChar(0xDCFF));
        const QString fe(QChar(0xDCFE));
        const QString bad = "bad" + ff + fe + "name.txt";
        // clang-format off
        QTest::newRow("plain: case differs")                        << "Photo.JPG"        << "jpg"                       << "png"       << false << false << "Photo.JPG";
        // Plain mode is case-sensitive and, with all off, replaces only the first occurrence.
        QTest::newRow("plain: first")                               << "a.jpg.jpg"        << "jpg"                       << "png"       << false << false << "a.png.jpg";
        QTest::newRow("plain: all")                                 << "a.jpg.jpg"        << "jpg"                       << "png"       << true  << false << "a.png.png";
        // A point is ordinary text in plain mode, and the one in the extension is replaced too
        // when all is on.
        QTest::newRow("plain: point first")                         << "a.b.txt"          << "."                         << "_"         << false << false << "a_b.txt";
        QTest::newRow("plain: point all")                           << "a.b.txt"          << "."                         << "_"         << true  << false << "a_b_txt";
        // The first exact match counts: "Photo" is skipped when looking for "photo" because the
        // case differs.
        QTest::newRow("plain: exact occurrence after another case") << "Photo photo.txt"  << "photo"                     << "x"         << false << false << "Photo x.txt";
        QTest::newRow("plain: empty replacement deletes")           << "a-b-c.txt"        << "-"                         << ""          << true  << false << "abc.txt";
        QTest::newRow("plain: not found")                           << "a.txt"            << "zz"                        << "y"         << true  << false << "a.txt";
        QTest::newRow("plain: emoji")                               << "\U0001F600 a.txt" << "\U0001F600"                << "smile"     << false << false << "smile a.txt";
        // A plain find takes regex characters literally, so "(1)" matches itself.
        QTest::newRow("plain: regex characters are text")           << "a(1).txt"         << "(1)"                       << ""          << false << false << "a.txt";
        // An empty find changes nothing, even in regex mode, where an empty pattern would match at
        // every position.
        QTest::newRow("empty find: nothing")                        << "a.txt"            << ""                          << "x"         << true  << true  << "a.txt";
        // $1 inserts group 1; with all off, only the first run of digits is wrapped.
        QTest::newRow("regex: first")                               << "img12_34.jpg"     << "(\\d+)"                    << "<$1>"      << false << true  << "img<12>_34.jpg";
        QTest::newRow("regex: all")                                 << "img12_34.jpg"     << "(\\d+)"                    << "<$1>"      << true  << true  << "img<12>_<34>.jpg";
        QTest::newRow("regex: whole match $0")                      << "ab.txt"           << "b"                         << "[$0]"      << false << true  << "a[b].txt";
        // Named groups are referenced as ${name}.
        QTest::newRow("regex: named groups")                        << "2024-05 trip.jpg" << "(?<y>\\d{4})-(?<m>\\d\\d)" << "${m}.${y}" << false << true  << "05.2024 trip.jpg";
        // Braces end the group number, so ${1}0 is group 1 followed by a literal 0, whereas $10
        // would mean group 10.
        QTest::newRow("regex: braced number then digit")            << "a.txt"            << "(a)"                       << "${1}0"     << false << true  << "a0.txt";
        // $$ gives one dollar, so $$1 becomes "$1". A $ followed by something other than a digit,
        // a brace or a dollar stays literal, as the next two rows show.
        QTest::newRow("regex: $$ is a dollar")                      << "a.txt"            << "a"                         << "$$1"       << false << true  << "$1.txt";
        QTest::newRow("regex: lone $ is literal")                   << "a.txt"            << "a"                         << "x$"        << false << true  << "x$.txt";
        QTest::newRow("regex: $ before other character")            << "a.txt"            << "a"                         << "$x"        << false << true  << "$x.txt";
        // A backslash has no special meaning in the replacement, so \1 stays as typed.
        QTest::newRow("regex: backslash is literal")                << "a.txt"            << "(a)"                       << "\\1"       << false << true  << "\\1.txt";
        QTest::newRow("regex: unset group is empty")                << "a.txt"            << "(x)?a"                     << "[$1]"      << false << true  << "[].txt";
        // A reference that the pattern cannot fill makes the whole replace fail and keeps the
        // name, unlike an unset group, which gives empty text.
        QTest::newRow("regex: group beyond pattern fails")          << "a.txt"            << "(a)"                       << "$10"       << true  << true  << "a.txt";
        QTest::newRow("regex: unknown name fails")                  << "a.txt"            << "(a)"                       << "${nope}"   << true  << true  << "a.txt";
        QTest::newRow("regex: unclosed brace fails")                << "a.txt"            << "(a)"                       << "${1"       << true  << true  << "a.txt";
        // An invalid pattern leaves the name as it was.
        QTest::newRow("regex: invalid pattern")                     << "a(b.txt"          << "("                         << "x"         << true  << true  << "a(b.txt";
        // The regex mode is case-sensitive as well.
        QTest::newRow("regex: letter case counts")                  << "a.jpg"            << "JPG"                       << "png"       << true  << true  << "a.jpg";
        // Worked: x* matches empty before a, b and c and at the end, giving four dashes around
        // three letters.
        QTest::newRow("regex: empty matches, all")                  << "abc"              << "x*"                        << "-"         << true  << true  << "-a-b-c-";
        // Worked: an empty match at 0, "xx" at 1, then an empty match at 3 right after it and one
        // at the end give "-a--b-".
        QTest::newRow("regex: empty and full matches")              << "axxb"             << "x*"                        << "-"         << true  << true  << "-a--b-";
        QTest::newRow("regex: empty match, first")                  << "abc"              << "x*"                        << "-"         << false << true  << "-abc";
        // Worked: at 0 the empty alternative matches, and a retry at the same place takes "a". The
        // same happens at 1, and then the end matches: five matches, five dashes.
        QTest::newRow("regex: non-empty match after an empty one")  << "aa"               << "|a"                        << "-"         << true  << true  << "-----";
        // The lazy \d*? first matches empty before "1", then the retry takes "1" alone. The same
        // happens for "2", then an empty match comes before the point, giving five dashes between
        // g and the point.
        QTest::newRow("regex: lazy digits after an empty match")    << "img12.jpg"        << "\\d*?"                     << "-"         << true  << true  << "-i-m-g-----.-j-p-g-";
        QTest::newRow("regex: end anchor")                          << "a.txt"            << "$"                         << "_end"      << true  << true  << "a.txt_end";
        // ^ matches only at the start of the name, not at each place where the search resumes.
        QTest::newRow("regex: start anchor matches once")           << "aaa.txt"          << "^a"                        << "b"         << true  << true  << "baa.txt";
        // The dot takes the whole surrogate pair, so two characters give two underscores.
        QTest::newRow("regex: emoji is one character")              << "\U0001F600a"      << "."                         << "_"         << true  << true  << "__";
        // Empty matches fall before and after the emoji, never between its two halves.
        QTest::newRow("regex: empty matches around emoji")          << "\U0001F600"       << "(?:)"                      << "-"         << true  << true  << "-\U0001F600-";
        QTest::newRow("regex: ~~~ in name")                         << "a~~~b.txt"        << "~+"                        << "-"         << true  << true  << "a-b.txt";
        // Bytes of a name that are not valid UTF-8 (held as U+DC80 to U+DCFF) are one character
        // each, for a plain find as for a pattern, and come through as they were.
        QTest::newRow("held bytes: plain")                    << bad << "name"       << "x"       << false << false << "bad" + ff + fe + "x.txt";
        // A held byte can be found on its own in plain mode.
        QTest::newRow("held bytes: plain find of a byte")     << bad << ff           << "_"       << false << false << "bad_" + fe + "name.txt";
        // The dot takes a single held byte, so the two groups swap them.
        QTest::newRow("held bytes: regex dot takes one byte") << bad << "^bad(.)(.)" << "bad$2$1" << false << true  << "bad" + fe + ff + "name.txt";
        // The letter class stops at held bytes, which stay where they are.
        QTest::newRow("held bytes: regex on the rest")        << bad << "[a-z]+"     << "X"       << true  << true  << "X" + ff + fe + "X.X";
        // A negated class matches held bytes, so both are removed.
        QTest::newRow("held bytes: regex removes them")       << bad << "[^a-z.]"    << ""        << true  << true  << "badname.txt";
        // Empty matches fall between the two held bytes, each counted as one character.
        QTest::newRow("held bytes: empty matches around them") << ff + fe << "x*"      << "-"       << true  << true  << "-" + ff + "-" + fe + "-";
        QTest::newRow("held bytes: non-empty after empty")     << ff + fe << "|[^a]"   << "-"       << true  << true  << "-----";
        // The private-use characters that carry the bytes through the engine are in the name
        // already: they could not be told apart afterwards, so the name stays.
        QTest::newRow("held bytes: placeholder in the name")        << "\uF7FF" + ff + "a.txt" << "a"    << "b"      << false << true << "\uF7FF" + ff + "a.txt";
        // The same holds when the character would come in through the replacement.
        QTest::newRow("held bytes: placeholder in the replacement") << bad                     << "name" << "\uF7FF" << false << true << bad;
        // clang-format on
    }

    void replace()
    {
        QFETCH(QString, name);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(bool, all);
        QFETCH(bool, regex);
        PlainRuleValues values = off();
        // Only the four replace fields are set; the rest stay off, so replace alone decides the
        // result.
        values.find = find;
        values.with = with;
        values.all = all;
        values.regex = regex;
        QTEST(NameRules::replace(name, values), "expected");
        // The same pattern again comes from the cache of compiled patterns: same result.
        QTEST(NameRules::replace(name, values), "expected");
    }

    // A pattern that backtracks without end gives up under the engine's work limit: the name
    // stays whole, also when replace-all already found matches before the one that gave up.
    void runawayPatternLeavesNameUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("all");

        // Thirty a's followed by "!": "(a+)+$" fails at the "!" only after trying every way of
        // splitting the run of a's, so the work grows steeply with the run's length.
        const QString shortName = QString(30, u'a') + u'!';
        // Two hundred a's would run far longer still; the limit stops it in the same way.
        const QString longName = QString(200, u'a') + u'!';
        // About four million steps: past our limit, well within the pattern's own ones, which
        // can only lower ours.
        const QString mediumName = QString(22, u'a') + u'!';
        // Without the limit, "!" would match in the end and be replaced.
        // clang-format off
        QTest::newRow("short, first")                   << shortName                       << "(a+)+$|!"                                              << false;
        // In replace-all mode the failure also keeps the whole name instead of replacing what
        // matched before it.
        QTest::newRow("short, all")                     << shortName                       << "(a+)+$|!"                                              << true;
        QTest::newRow("200 characters")                 << longName                        << "(a+)+$|!"                                              << true;
        // Here "b" matches first and would become "x"; the later runaway match must still leave
        // the whole name unchanged.
        QTest::newRow("after an earlier match")         << QStringLiteral("b") + shortName << "b|(a+)+$"                                              << true;
        // The pattern asks for a higher match limit, which must not lift the rule's own.
        QTest::newRow("own higher limit")               << shortName                       << "(*LIMIT_MATCH=100000000)(a+)+$|!"                      << true;
        QTest::newRow("own higher limits, medium name") << mediumName                      << "(*LIMIT_MATCH=100000000)(*LIMIT_DEPTH=100000)(a+)+$|!" << true;
        // clang-format on
    }

    void runawayPatternLeavesNameUnchanged()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, all);
        PlainRuleValues values = off();
        values.find = pattern;
        values.with = QStringLiteral("x");
        values.all = all;
        values.regex = true;
        // The expected result is the name unchanged, although "!" or "b" would be replaced without
        // the limit.
        QCOMPARE(NameRules::replace(name, values), name);
    }

    // A pattern may lower the limit: a match that needs more work than it allows fails.
    void ownLowerLimitHolds()
    {
        PlainRuleValues values = off();
        values.with = QStringLiteral("x");
        values.regex = true;
        // Twelve a's keep the backtracking within the rule's limit, so "!" is found and replaced.
        const QString name = QString(12, u'a') + u'!';
        values.find = QStringLiteral("(a+)+$|!");
        QCOMPARE(NameRules::replace(name, values), QString(12, u'a') + u'x');
        // LIMIT_MATCH=100 allows too little work for that same match, so the match fails and the
        // name stays.
        values.find = QStringLiteral("(*LIMIT_MATCH=100)(a+)+$|!");
        QCOMPARE(NameRules::replace(name, values), name);
    }

    // Replace in the regular-expression mode gives what PCRE2's own substitution gives, above
    // all for patterns that can match the empty text: after an empty match, a non-empty match at
    // the same place is tried before the search moves on by one character (a surrogate pair, or
    // a CR LF where the pattern takes CR LF as a line break, is one). The replacements here mean
    // the same in both syntaxes.
    void regexAgreesWithPcre2_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("with");

        const QString emoji = QStringLiteral("\U0001F600");
        // clang-format off
        QTest::newRow("alternative empty first")   << "aa"                << "|a"              << "-";
        QTest::newRow("lazy digits")               << "img12.jpg"         << "\\d*?"           << "-";
        // With <$0> each match shows its own text, so empty and non-empty matches can be told
        // apart in the result.
        QTest::newRow("lazy digits, shown")        << "img12.jpg"         << "\\d*?"           << "<$0>";
        QTest::newRow("star")                      << "axxb.txt"          << "x*"              << "<$0>";
        QTest::newRow("lazy optional")             << "abab"              << "a??"             << "<$0>";
        QTest::newRow("lazy with a group")         << "a1b22"             << "(\\d)*?"         << "[$1]";
        QTest::newRow("look-ahead")                << "banana"            << "(?=a)"           << "-";
        QTest::newRow("look-ahead or letter")      << "banana"            << "(?=a)|n"         << "<$0>";
        QTest::newRow("look-behind")               << "banana"            << "(?<=a)"          << "-";
        QTest::newRow("word boundary")             << "ab cd.txt"         << "\\b"             << "|";
        // \b gives empty matches at word edges and \w+ gives non-empty ones starting at the same
        // places; the retry after each empty match decides which of them are replaced.
        QTest::newRow("word boundary or word")     << "ab cd.txt"         << "\\b|\\w+"        << "<$0>";
        QTest::newRow("start")                     << "abc"               << "^"               << "-";
        QTest::newRow("start or letter")           << "abc"               << "^|a"             << "<$0>";
        QTest::newRow("end")                       << "abc"               << "$"               << "-";
        // Where $ matches around a final LF is left for PCRE2 to decide, and the rule must agree
        // with it.
        QTest::newRow("end before a final LF")     << "ab\n"              << "$"               << "-";
        QTest::newRow("multi-line anchors")        << "a\nb\n"            << "(?m)^|$"         << "-";
        // \G matches only where the search resumes, so its matches depend on how the search moves
        // on after each one.
        QTest::newRow("start of search")           << "aab"               << "\\G"             << "-";
        QTest::newRow("start of search, letter")   << "aab"               << "\\Ga?"           << "<$0>";
        QTest::newRow("behind start of search")    << "abc"               << "(?<=\\G.)"       << "-";
        QTest::newRow("empty group")               << "abc"               << "()"              << "[$1]";
        // \K moves the reported start of a match past text it has consumed, so a match can start
        // after the place where the search stood.
        QTest::newRow("K after empty")             << "abab"              << "a\\K|"           << "-";
        // After an empty match the search must step over a whole surrogate pair, never into its
        // middle.
        QTest::newRow("emoji, star")               << emoji + "a" + emoji << "x*"              << "-";
        QTest::newRow("emoji, alternative")        << emoji + emoji       << "|" + emoji       << "-";
        QTest::newRow("emoji, lazy dot")           << "a" + emoji + "b"   << ".??"             << "<$0>";
        QTest::newRow("CR LF, default line break") << "a\r\nb"            << "x*"              << "-";
        // With (*CRLF), CR LF is one line break and the search steps over both characters after an
        // empty match.
        QTest::newRow("CR LF as one line break")   << "a\r\nb"            << "(*CRLF)x*"       << "-";
        QTest::newRow("any line break")            << "a\r\nb\r"          << "(*ANYCRLF)(?m)$" << "-";
        // An empty name still has one empty match, so x* yields a single dash.
        QTest::newRow("empty name")                << ""                  << "x*"              << "-";
        // A pattern with no empty matches checks the ordinary case as a baseline.
        QTest::newRow("no empty match")            << "a.b.c"             << "\\."             << "_";
        // clang-format on
    }

    void regexAgreesWithPcre2()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, with);
        // Each row runs twice: first match only, then replace-all.
        for (const bool all : {false, true}) {
            QString expected;
            // The reference must succeed, so a row that PCRE2 itself rejects fails here instead of
            // comparing two failures.
            QVERIFY(pcre2Substitute(name, pattern, with, all, &expected));
            PlainRuleValues values = off();
            values.find = pattern;
            values.with = with;
            values.all = all;
            values.regex = true;
            QCOMPARE(NameRules::replace(name, values), expected);
        }
    }

    void prependAndAppend_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prependText");
        QTest::addColumn<QString>("appendText");
        QTest::addColumn<bool>("ignoreExt");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("before extension")           << "photo.jpg"      << "IMG_"       << "_x"         << false << "IMG_photo_x.jpg";
        // With ignoreExt the appended text goes after the whole name, extension included; prepend
        // is unaffected.
        QTest::newRow("ignore extension")           << "photo.jpg"      << "IMG_"       << "_x"         << true  << "IMG_photo.jpg_x";
        // Without a point, the row expects "X.README": the appended text and a point go before the
        // name.
        QTest::newRow("no point")                   << "README"         << ""           << "X"          << false << "X.README";
        QTest::newRow("no point, ignore extension") << "README"         << ""           << "X"          << true  << "READMEX";
        // Only the last point marks the extension, so "1" goes before ".gz".
        QTest::newRow("last point only")            << "a.tar.gz"       << ""           << "1"          << false << "a.tar1.gz";
        QTest::newRow("nothing")                    << "a.txt"          << ""           << ""           << false << "a.txt";
        QTest::newRow("emoji")                      << "\U0001F600.png" << "\U0001F389" << "\U0001F389" << false << "\U0001F389\U0001F600\U0001F389.png";
        // clang-format on
    }

    void prependAndAppend()
    {
        QFETCH(QString, name);
        PlainRuleValues values = off();
        QFETCH(QString, prependText);
        QFETCH(QString, appendText);
        QFETCH(bool, ignoreExt);
        values.prependWith = prependText;
        values.appendWith = appendText;
        values.ignoreExt = ignoreExt;
        // prepend runs first, and append works on its result.
        QTEST(NameRules::append(NameRules::prepend(name, values), values), "expected");
    }

    void sequence_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("increment");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("position");
        // lastIndex is the index of the last name in the list being numbered; the default mask's
        // width follows it, not the names passed in.
        QTest::addColumn<qint64>("lastIndex");
        QTest::addColumn<QStringList>("expected");

        const QStringList ab{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
        const QStringList abc{QStringLiteral("abc.txt")};
        const QStringList three{QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                QStringLiteral("c.txt")};
        // clang-format off
        QTest::newRow("at the end")                   << ab                                      << "1"    << "1"  << "_###"        << "999"                  << qint64(1)  << QStringList{"a_001.txt", "b_002.txt"};
        // Position n puts the number before the n-th character of the base, so 1 is the front.
        QTest::newRow("position 1")                   << QStringList{"a.txt"}                    << "1"    << "1"  << "_###"        << "1"                    << qint64(0)  << QStringList{"_001a.txt"};
        QTest::newRow("position 2")                   << abc                                     << "1"    << "1"  << "_###"        << "2"                    << qint64(0)  << QStringList{"a_001bc.txt"};
        QTest::newRow("position 3")                   << abc                                     << "1"    << "1"  << "_###"        << "3"                    << qint64(0)  << QStringList{"ab_001c.txt"};
        // Position 4 on the three-letter base "abc" is just past its end, which is the same as the
        // end.
        QTest::newRow("position 4")                   << abc                                     << "1"    << "1"  << "_###"        << "4"                    << qint64(0)  << QStringList{"abc_001.txt"};
        // An empty, zero, huge or non-numeric position puts the number at the end of the base.
        QTest::newRow("position empty")               << abc                                     << "1"    << "1"  << "_###"        << ""                     << qint64(0)  << QStringList{"abc_001.txt"};
        QTest::newRow("position 0")                   << abc                                     << "1"    << "1"  << "_###"        << "0"                    << qint64(0)  << QStringList{"abc_001.txt"};
        // The row expects 0.5 to put the number in front, while a typed 0 puts it at the end.
        QTest::newRow("position 0.5 cut to 0")        << abc                                     << "1"    << "1"  << "_###"        << "0.5"                  << qint64(0)  << QStringList{"_001abc.txt"};
        QTest::newRow("position huge")                << abc                                     << "1"    << "1"  << "_###"        << "99999999999999999999" << qint64(0)  << QStringList{"abc_001.txt"};
        QTest::newRow("position non-numeric")         << abc                                     << "1"    << "1"  << "_###"        << "x"                    << qint64(0)  << QStringList{"abc_001.txt"};
        // Worked: start 10 with step 5 gives 10, 15 and 20, each padded to the mask's three
        // digits.
        QTest::newRow("start 10 step 5")              << three                                   << "10"   << "5"  << "_###"        << "999"                  << qint64(2)  << QStringList{"a_010.txt", "b_015.txt", "c_020.txt"};
        // An empty increment reads as 0, so every name gets the start number.
        QTest::newRow("increment empty")              << three                                   << "4"    << ""   << "_###"        << "999"                  << qint64(2)  << QStringList{"a_004.txt", "b_004.txt", "c_004.txt"};
        // Only # is a digit place; a 0, a backslash or an emoji in the mask is copied as it is.
        QTest::newRow("typed 0 is literal")           << QStringList{"a.txt"}                    << "7"    << ""   << "0#"          << "999"                  << qint64(0)  << QStringList{"a07.txt"};
        QTest::newRow("backslash is literal")         << QStringList{"a.txt"}                    << "7"    << ""   << "\\#"         << "999"                  << qint64(0)  << QStringList{"a\\7.txt"};
        QTest::newRow("emoji in mask")                << QStringList{"a.txt"}                    << "7"    << ""   << "\U0001F600#" << "999"                  << qint64(0)  << QStringList{"a\U0001F6007.txt"};
        // A number wider than the mask is written in full, not cut.
        QTest::newRow("number wider than mask")       << QStringList{"a.txt"}                    << "1234" << ""   << "_#"          << "999"                  << qint64(0)  << QStringList{"a_1234.txt"};
        // With an empty mask the width follows lastIndex: 2 gives three digits, 4 gives four, 9
        // gives nine and 11 gives ten, while -1, an empty list, gives three.
        QTest::newRow("default mask, 3 files")        << three                                   << "1"    << "1"  << ""            << "999"                  << qint64(2)  << QStringList{"a_001.txt", "b_002.txt", "c_003.txt"};
        QTest::newRow("default mask, 5 files")        << QStringList{"a.txt"}                    << "1"    << "1"  << ""            << "999"                  << qint64(4)  << QStringList{"a_0001.txt"};
        QTest::newRow("default mask, 10 files")       << QStringList{"a.txt"}                    << "1"    << "1"  << ""            << "999"                  << qint64(9)  << QStringList{"a_000000001.txt"};
        QTest::newRow("default mask, 12 files")       << QStringList{"a.txt"}                    << "1"    << "1"  << ""            << "999"                  << qint64(11) << QStringList{"a_0000000001.txt"};
        QTest::newRow("default mask, empty list")     << QStringList{"a.txt"}                    << "1"    << "1"  << ""            << "999"                  << qint64(-1) << QStringList{"a_001.txt"};
        // Without a point, the number and a new point go before the name.
        QTest::newRow("no point")                     << QStringList{"README"}                   << "1"    << "1"  << "_###"        << "999"                  << qint64(0)  << QStringList{"_001.README"};
        // An empty or negative start turns numbering off and leaves the names as they are.
        QTest::newRow("start empty: off")             << ab                                      << ""     << "1"  << "_###"        << "1"                    << qint64(1)  << ab;
        QTest::newRow("start negative: off")          << ab                                      << "-1"   << "1"  << "_###"        << "1"                    << qint64(1)  << ab;
        // A non-numeric start reads as 0, and counting goes on from there.
        QTest::newRow("start non-numeric reads 0")    << ab                                      << "x"    << "1"  << "_###"        << "999"                  << qint64(1)  << QStringList{"a_000.txt", "b_001.txt"};
        // A start of 1.5 is written as 002, and the next number as 003.
        QTest::newRow("fraction rounded by the mask") << ab                                      << "1.5"  << "1"  << "_###"        << "999"                  << qint64(1)  << QStringList{"a_002.txt", "b_003.txt"};
        // Worked: 0 is shown first, then 0 - 1 = -1 is shown as -001. With the running number
        // below 0, the third name starts over at 0, just as each list here begins with running at
        // -1.
        QTest::newRow("running below 0 starts over")  << three                                   << "0"    << "-1" << "_###"        << "999"                  << qint64(2)  << QStringList{"a_000.txt", "b_-001.txt", "c_000.txt"};
        // Position counts characters, so 2 falls after the first emoji, not inside its surrogate
        // pair.
        QTest::newRow("emoji base")                   << QStringList{"\U0001F600\U0001F600.txt"} << "1"    << "1"  << "_#"          << "2"                    << qint64(0)  << QStringList{"\U0001F600_1\U0001F600.txt"};
        // clang-format on
    }

    void sequence()
    {
        QFETCH(QStringList, names);
        QFETCH(qint64, lastIndex);
        PlainRuleValues values = off();
        QFETCH(QString, start);
        QFETCH(QString, increment);
        QFETCH(QString, mask);
        QFETCH(QString, position);
        values.start = start;
        values.increment = increment;
        values.mask = mask;
        values.position = position;
        // running carries the last number from name to name by reference, and each pass starts it
        // at -1.
        double running = -1;
        QStringList result;
        for (const QString &name : names)
            result << NameRules::sequence(name, values, running, lastIndex);
        QTEST(result, "expected");

        // The same with the fields parsed once for all names, as a preview does.
        NameRules::SequenceFields fields;
        // running is reset so that the second pass numbers from the start again; fields keeps the
        // parsed values between calls, and the results must match the pass that parses each time.
        running = -1;
        result.clear();
        for (const QString &name : names)
            result << NameRules::sequence(name, values, running, lastIndex, fields);
        QTEST(result, "expected");
    }

    // Fields parsed once still follow a field that changes between two names.
    void sequenceFieldsFollowChanges()
    {
        PlainRuleValues values = off();
        values.start = QStringLiteral("1");
        values.increment = QStringLiteral("1");
        values.mask = QStringLiteral("_##");
        values.position = QStringLiteral("999");
        NameRules::SequenceFields fields;
        double running = -1;
        // Worked: start 1 with mask _## gives 01.
        QCOMPARE(NameRules::sequence("a.txt", values, running, 5, fields), "a_01.txt");
        values.mask = QStringLiteral("-#");
        values.increment = QStringLiteral("10");
        // The new increment and mask apply at once: 1 + 10 = 11, written with one digit place.
        QCOMPARE(NameRules::sequence("b.txt", values, running, 5, fields), "b-11.txt");
        values.position = QStringLiteral("1");
        // Position 1 now puts -21 in front.
        QCOMPARE(NameRules::sequence("c.txt", values, running, 5, fields), "-21c.txt");
        values.mask.clear();
        // An emptied mask falls back to the default for lastIndex 5, five digits, so 31 becomes
        // 00031.
        QCOMPARE(NameRules::sequence("d.txt", values, running, 5, fields), "_00031d.txt");
        values.start.clear();
        // Clearing the start turns numbering off for this name.
        QCOMPARE(NameRules::sequence("e.txt", values, running, 5, fields), "e.txt");
    }

    void hugeStartStaysWhole()
    {
        PlainRuleValues values = off();
        values.start = QStringLiteral("1e300");
        values.mask = QStringLiteral("_###");
        double running = -1;
        // The mask's three digit places don't cap a larger number.
        const QString result = NameRules::sequence(QStringLiteral("a.txt"), values, running, 0);
        QVERIFY(result.startsWith(QStringLiteral("a_1")));
        QVERIFY(result.endsWith(QStringLiteral(".txt")));
        // Worked: 1e300 written out is a 1 followed by 300 zeros, 301 digits, between "a_" and
        // ".txt".
        QCOMPARE(result.size(), 2 + 301 + 4);
    }

    // The five rules in their order, each on the result of the one before.
    void applyAll_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("prependText");
        QTest::addColumn<QString>("appendText");
        QTest::addColumn<bool>("ignoreExt");
        QTest::addColumn<QString>("start");

        // clang-format off
        QTest::newRow("sequence after append, ignoring extension") << "a.txt"      << "a_001.txtX"          << ""  << ""    << ""    << ""     << "X"    << true  << "1";
        // The row above shows that sequence still numbers before the last point, "a_001.txtX",
        // after append has ignored the extension. This row shows replace running before prepend,
        // because the prepended "jpg_" is not replaced.
        QTest::newRow("replace before prepend")                    << "photo.jpg"  << "jpg_photo.png"       << ""  << "jpg" << "png" << "jpg_" << ""     << false << "";
        QTest::newRow("remove before replace")                     << "xphoto.jpg" << "Photo.jpg"           << "1" << "p"   << "P"   << ""     << ""     << false << "";
        // Worked: remove takes the x, replace turns only the first point into _ to give "a_b.txt",
        // and then IMG_, _end and _001 follow in that order.
        QTest::newRow("all five")                                  << "xa.b.txt"   << "IMG_a_b_end_001.txt" << "1" << "."   << "_"   << "IMG_" << "_end" << false << "1";
        // The bytes C3 and A9 that a removal brings together are "é" on disk: the preview
        // shows the name as the file will bear it.
        QTest::newRow("held bytes joined") << QChar(0xDCC3) + QStringLiteral("x") + QChar(0xDCA9) + ".txt" << "\u00E9.txt" << "" << "x" << "" << "" << "" << false << "";
        // clang-format on
    }

    void applyAll()
    {
        QFETCH(QString, name);
        PlainRuleValues values = off();
        QFETCH(QString, from);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, prependText);
        QFETCH(QString, appendText);
        QFETCH(bool, ignoreExt);
        QFETCH(QString, start);
        values.from = from;
        // to is set equal to from, so removal takes only the one character at that position, or
        // nothing when both are empty.
        values.to = from;
        values.find = find;
        values.with = with;
        values.prependWith = prependText;
        values.appendWith = appendText;
        values.ignoreExt = ignoreExt;
        values.start = start;
        // Mask and position are the same for every row, so numbering goes at the end of the base
        // with three digits.
        values.mask = QStringLiteral("_###");
        values.position = QStringLiteral("999");
        // running starts at -1, and lastIndex 0 is passed, as for a list of one name.
        double running = -1;
        QTEST(NameRules::applyAll(name, values, running, 0), "expected");
    }
};

QTEST_GUILESS_MAIN(NameRulesTest)
#include "test_namerules.moc"
