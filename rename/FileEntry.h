#pragma once

#include <QString>

// A file entry as the lists hold it: the file's native path, "~~~", then its name.
struct FileEntry {
    QString path;
    QString name;

    static QString make(const QString &path, const QString &name);
    // Finds the entry's own file also when the path or the name holds "~~~": the split is the
    // first one where the path ends with "/" + name. Without such a split, the first "~~~"
    // divides (the name is everything after it); an entry without "~~~" is all path.
    static FileEntry parse(const QString &entry);
    // The folder of the entry's file, with its trailing separator: the path without the name.
    // Empty when the path does not end with "/" + name, so that no other item can be addressed
    // through folder() + name.
    QString folder() const;
};
