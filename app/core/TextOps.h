#pragma once

#include <QString>
#include <QStringList>

// The text operations that names, numbers and files are computed with. Texts are Unicode:
// positions and lengths count characters (code points, so an emoji is one character), never
// bytes or UTF-16 units. Positions given by users are 1-based. Searching and equality that
// ignore letter case use Unicode case folding.
namespace TextOps {

// Number of characters.
qint64 Len(const QString &t);
// The first or last n characters; all of t when n is at least its length; "" when n <= 0.
QString Left(const QString &t, qint64 n);
QString Right(const QString &t, qint64 n);
// n characters from the 1-based position start (fewer at the end). A start below 1 counts the
// missing characters against n; a start past the end or n <= 0 gives "".
QString Mid(const QString &t, qint64 start, qint64 n);
// Mid without a count: from start to the end.
QString Mid(const QString &t, qint64 start);
// 1-based position of the first occurrence of find at or after start, letter case ignored;
// 0 when none. A start below 1 searches from the beginning.
qint64 InStr(qint64 start, const QString &t, const QString &find);
// 0-based position of the first occurrence, letter case ignored; -1 when none or t is empty.
qint64 IndexOf(const QString &t, const QString &find);
// Text equality "=": equal when letter case is ignored.
bool Equals(const QString &a, const QString &b);
// 0 when equal (exactly, in the case-sensitive mode), else -1 or 1.
int Compare(const QString &a, const QString &b, bool caseSensitive);
// The pieces between occurrences of sep (case-sensitive); t itself when sep is absent or empty.
QStringList Split(const QString &t, const QString &sep);
QString Join(const QStringList &pieces, const QString &sep);
// First or every occurrence replaced, found ignoring letter case.
QString Replace(const QString &t, const QString &find, const QString &replacement);
QString ReplaceAll(const QString &t, const QString &find, const QString &replacement);
// The same, found exactly (letter case counts).
QString ReplaceB(const QString &t, const QString &find, const QString &replacement);
QString ReplaceAllB(const QString &t, const QString &find, const QString &replacement);
// The decimal number that t begins with, as a double; 0 when there is none.
double Val(const QString &t);
// A whole number as plain decimal text.
QString Str(qint64 n);
// x through mask: "0" is a digit place (leading zeros), "\" makes the next character literal.
QString Format(double x, const QString &mask);
QString Trim(const QString &t);
QString Lowercase(const QString &t);
// Code of the first character (0 for ""); one-character text of a code.
uint Asc(const QString &t);
QString Chr(uint code);
// A double cut toward zero to a whole number, saturating at the ends of the 64-bit range;
// NaN gives 0. Never undefined behaviour.
qint64 ToWhole(double x);

} // namespace TextOps
