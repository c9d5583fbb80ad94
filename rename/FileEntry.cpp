#include "rename/FileEntry.h"

namespace {

const QString Separator = QStringLiteral("~~~");

// Whether name is the last component of path. A file name never holds "/", so a split whose
// name would hold one is not the entry's own file (it would address an item further up).
bool pathEndsWithName(QStringView path, QStringView name)
{
    return path.size() > name.size() && path.endsWith(name) &&
           path.at(path.size() - name.size() - 1) == u'/' && !name.contains(u'/');
}

} // namespace

// Built at its exact size: the lists hold one entry per file for as long as the file is listed.
QString FileEntry::make(const QString &path, const QString &name)
{
    QString entry;
    entry.reserve(path.size() + Separator.size() + name.size());
    entry.append(path).append(Separator).append(name);
    return entry;
}

FileEntry FileEntry::parse(const QString &entry)
{
    const qsizetype first = entry.indexOf(Separator);
    if (first < 0)
        return {entry, QString()};
    // Overlapping occurrences count too: "a~~~~b" can divide after "a" or after "a~".
    for (qsizetype at = first; at >= 0; at = entry.indexOf(Separator, at + 1)) {
        const QStringView path = QStringView(entry).left(at);
        const QStringView name = QStringView(entry).mid(at + Separator.size());
        if (pathEndsWithName(path, name))
            return {path.toString(), name.toString()};
    }
    return {entry.left(first), entry.mid(first + Separator.size())};
}

QString FileEntry::folder() const
{
    if (!pathEndsWithName(path, name))
        return QString();
    return path.left(path.size() - name.size());
}
