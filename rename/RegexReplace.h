#pragma once

#include <QString>

// Replaces the matches of a regular expression in a text: the engine of the Replace rule's
// regular-expression mode. The dialect is that of PCRE2 in UTF mode with its default options
// (as QRegularExpression uses it): letter case counts, "." does not match a line break, "^" and
// "$" anchor at the ends of the whole text.
//
// Replacement pattern:
//   $0 ... $n    the text of group n ($0 is the whole match); every digit that follows the "$"
//                belongs to the number, so "$10" is group 10 (write "${1}0" for group 1 and "0")
//   ${n}         the same, with the number in braces
//   ${name}      the text of the named group (?<name>...)
//   $$           one "$"
//   any other "$" (one not followed by a digit, "{" or "$") is written as it is, and so is
//   every other character, "\" included.
// A group that took no part in the match gives the empty text.
//
// The replace fails, and the text stays as it was, when the pattern is not a valid expression,
// when the replacement names a group that the pattern does not have (or has an unclosed or
// empty "${"), or when the engine gives up on a match: every match runs under a limit on its
// work, so a pattern that backtracks without end (such as "(a+)+$") fails promptly instead of
// hanging; a pattern's own (*LIMIT_MATCH=...) or (*LIMIT_DEPTH=...) can lower that limit, never
// raise it. A failure after some matches were already found fails the whole replace.
//
// With all, every match is replaced, left to right and never overlapping, as PCRE2's own global
// substitution does it: after an empty match, a match that is not empty is tried at the same
// place, and only when there is none does the search go on one character further. So "|a" on
// "aa" gives "-----" with "-", a pattern that can match the empty text (such as "x*") replaces
// at every position, and the replace always ends.
class RegexReplace {
public:
    // True and the result in *result when the replace worked (also when nothing matched).
    static bool replace(const QString &text, const QString &pattern, const QString &replacement,
                        bool all, QString *result);
};
