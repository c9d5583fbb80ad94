#include "rename/FileEntry.h"

// Stub: filled in by the rename-engine work.
QString FileEntry::make(const QString &path, const QString &name)
{
    return path + QStringLiteral("~~~") + name;
}

FileEntry FileEntry::parse(const QString &entry)
{
    const auto at = entry.indexOf(QStringLiteral("~~~"));
    if (at < 0)
        return {entry, QString()};
    return {entry.left(at), entry.mid(at + 3)};
}

QString FileEntry::folder() const
{
    return path.left(path.size() - name.size());
}
