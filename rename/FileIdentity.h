#pragma once

#include <QtGlobal>

// Which item a directory entry is: its device, inode and kind (file, folder, link, ...). Two
// entries of one identity are the same item (hard links of it, or the one entry under two
// spellings); the kind tells apart an item made later on an inode number that was freed.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 kind = 0; // the file type bits of st_mode

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.device == b.device && a.inode == b.inode && a.kind == b.kind;
    }
    friend bool operator!=(const FileIdentity &a, const FileIdentity &b) { return !(a == b); }
};
