#pragma once

#include <QString>
#include <QStringList>

// The text operations that names, numbers and files are computed with. Texts are Unicode:
// positions and lengths count characters (code points, so an emoji is one character), never
// bytes or UTF-16 units; a lone surrogate counts as one character. Positions given by users are
// 1-based. Searching and equality that ignore letter case use simple Unicode case folding, code
// point by code point: "É" matches "é", "Σ" matches "ς" and "ẞ" matches "ß", but "ß" does not
// match "ss" and Turkish "İ" matches only itself. A match is never found inside an emoji (a
// surrogate pair), and every position returned refers to the original text.
//
// An empty find is found nowhere: InStr gives 0, IndexOf -1, and the replace operations give
// the text unchanged.
namespace TextOps {

// Number of characters.
qint64 Len(const QString &t);
// The first or last n characters; all of t when n is at least its length; "" when n <= 0.
QString Left(const QString &t, qint64 n);
QString Right(const QString &t, qint64 n);
// n characters from the 1-based position start (fewer at the end). A start below 1 counts the
// missing characters against n, so Mid(t, 0, 3) gives the first two characters and
// Left(t, s - 1) + Mid(t, s, n) is always the first s + n - 1 characters; a start past the end or
// n <= 0 gives "".
QString Mid(const QString &t, qint64 start, qint64 n);
// Mid without a count: from start to the end (all of t when start is below 1).
QString Mid(const QString &t, qint64 start);
// 1-based position of the first occurrence of find at or after start, letter case ignored;
// 0 when none. A start below 1 searches from the beginning; a start past the end gives 0.
qint64 InStr(qint64 start, const QString &t, const QString &find);
// 0-based position of the first occurrence, letter case ignored; -1 when none or t is empty.
qint64 IndexOf(const QString &t, const QString &find);
// Text equality "=": equal when letter case is ignored.
bool Equals(const QString &a, const QString &b);
// 0 when equal (exactly, in the case-sensitive mode), else -1 or 1 by code point order (of the
// case-folded code points when case is ignored).
int Compare(const QString &a, const QString &b, bool caseSensitive);
// The pieces between occurrences of sep (case-sensitive), empty pieces kept; t itself when sep
// is absent or empty.
QStringList Split(const QString &t, const QString &sep);
QString Join(const QStringList &pieces, const QString &sep);
// First or every occurrence replaced, found ignoring letter case. Occurrences do not overlap and
// the replacement is never searched again.
QString Replace(const QString &t, const QString &find, const QString &replacement);
QString ReplaceAll(const QString &t, const QString &find, const QString &replacement);
// The same, found exactly (letter case counts).
QString ReplaceB(const QString &t, const QString &find, const QString &replacement);
QString ReplaceAllB(const QString &t, const QString &find, const QString &replacement);
// The decimal number that t begins with, as a double; 0 when there is none. Leading white space
// is skipped; then an optional sign ("+" or "-"), decimal digits with an optional "." and
// fraction ("1." is 1, ".5" is 0.5), and an optional exponent ("1e3" is 1000; an "e" without
// digits ends the number, so "2e" is 2). The point is always ".", whatever the locale; "1,5" is
// 1. Anything else ends the number: "12abc" is 12, "- 3" and "inf" and "nan" are 0. The result
// is always finite: a number beyond the range of a double gives the largest double (with its
// sign), one too small to represent gives 0.
double Val(const QString &t);
// A whole number as plain decimal text ("-12").
QString Str(qint64 n);
// x through mask: "0" is a digit place, "\" makes the next character literal (a "\" at the end
// is dropped), every other character is written as itself. x is first rounded to a whole number,
// halves away from zero (2.5 gives 3, -2.5 gives -3). Its digits fill the digit places from the
// right, with leading zeros; a number with more digits than the mask has places shows all of
// them, the extra ones in the first place ("000" with 12345 gives "12345"). A negative number
// gets its "-" just before its first digit ("\_000" with -7 gives "_-007"); one that rounds to 0
// is written without a sign. A mask without digit places writes no number. NaN is written as 0,
// infinities as the largest double.
QString Format(double x, const QString &mask);
// Without leading and trailing white space; in lower case (full Unicode lower-casing; a lone
// surrogate stays as it is).
QString Trim(const QString &t);
QString Lowercase(const QString &t);
// Code point of the first character (0 for ""); one-character text of a code ("" for a code
// beyond U+10FFFF).
uint Asc(const QString &t);
QString Chr(uint code);
// A double cut toward zero to a whole number, saturating at the ends of the 64-bit range;
// NaN gives 0. Never undefined behaviour.
qint64 ToWhole(double x);

} // namespace TextOps
