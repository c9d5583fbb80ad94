#include "app/core/TextOps.h"

// Stub: filled in by the text-operations work.
namespace TextOps {
qint64 Len(const QString &t) { return t.size(); }
QString Left(const QString &t, qint64 n) { return t.left(n); }
QString Right(const QString &t, qint64 n) { return t.right(n); }
QString Mid(const QString &t, qint64 start, qint64 n) { return t.mid(start - 1, n); }
QString Mid(const QString &t, qint64 start) { return t.mid(start - 1); }
qint64 InStr(qint64 start, const QString &t, const QString &find) { return t.indexOf(find, start - 1, Qt::CaseInsensitive) + 1; }
qint64 IndexOf(const QString &t, const QString &find) { return t.indexOf(find, 0, Qt::CaseInsensitive); }
bool Equals(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
int Compare(const QString &a, const QString &b, bool caseSensitive) { return a.compare(b, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive); }
QStringList Split(const QString &t, const QString &sep) { return t.split(sep); }
QString Join(const QStringList &pieces, const QString &sep) { return pieces.join(sep); }
QString Replace(const QString &t, const QString &, const QString &) { return t; }
QString ReplaceAll(const QString &t, const QString &find, const QString &r) { return QString(t).replace(find, r, Qt::CaseInsensitive); }
QString ReplaceB(const QString &t, const QString &, const QString &) { return t; }
QString ReplaceAllB(const QString &t, const QString &find, const QString &r) { return QString(t).replace(find, r); }
double Val(const QString &t) { return t.toDouble(); }
QString Str(qint64 n) { return QString::number(n); }
QString Format(double x, const QString &) { return QString::number(x); }
QString Trim(const QString &t) { return t.trimmed(); }
QString Lowercase(const QString &t) { return t.toLower(); }
uint Asc(const QString &t) { return t.isEmpty() ? 0 : t.at(0).unicode(); }
QString Chr(uint code) { return QString(QChar(code)); }
qint64 ToWhole(double x) { return static_cast<qint64>(x); }
} // namespace TextOps
