#pragma once

#include <QString>

// A file entry as the lists hold it: the file's native path, "~~~", then its name.
struct FileEntry {
    QString path;
    QString name;

    static QString make(const QString &path, const QString &name);
    // Finds the entry's own file also when the path or the name holds "~~~": the split is the
    // one where the path ends with "/" + name. Without such a split, the first "~~~" divides.
    static FileEntry parse(const QString &entry);
    // The folder of the entry's file, with its trailing separator.
    QString folder() const;
};
