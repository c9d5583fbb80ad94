#pragma once

#include "rename/FileIdentity.h"
#include "rename/FileOps.h"
#include "rename/RenameJournal.h"

#include <QByteArray>
#include <QString>

// A folder held open while the items in it are tested and renamed one after another: every
// operation looks its names up in that same folder, without walking the folder's path again.
// The run keeps one across consecutive entries of one folder, so that an entry costs the
// lookups of its own names and the rename, nothing more.
//
// The folder is the one found at its path when it was opened: should the path come to name
// another folder later, the operations still work in the folder that was opened.
class OpenFolder {
public:
    OpenFolder() = default;
    ~OpenFolder();
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    // Holds the folder at `path` (absolute, with its trailing separator) open; a folder already
    // held under the same path is kept. False, with nothing held, when the path cannot be
    // written in the file system's encoding or the folder cannot be opened. A path longer than
    // PATH_MAX is opened a stretch of folders at a time.
    bool hold(const QString &path);
    void release();
    bool isHeld() const { return m_fd >= 0; }
    const QString &path() const { return m_path; }
    // The held folder's own identity (found when it was opened).
    FileIdentity identity() const { return m_identity; }
    // The held folder's descriptor (O_PATH), or -1: it stays this object's own, to be duplicated
    // by a caller that keeps the folder beyond release(), never closed.
    int handle() const { return m_fd; }

    // Whether an item of this name exists in the folder, a symbolic link counting by its
    // target, as FileOps::exists(path() + name). The name is not empty and holds no "/".
    bool exists(const QString &name) const;
    // The same, also giving the identity of the item of that name itself (a symbolic link's
    // own, not its target's), or an empty one when nothing has the name.
    bool exists(const QString &name, FileIdentity *own) const;
    // Whether anything at all has this name in the folder, a symbolic link even when its target
    // is gone, as FileOps::occupied(path() + name). The name is not empty and holds no "/".
    bool occupied(const QString &name) const;
    // Renames the item `name` in the folder to `newName`, exactly as FileOps::renameInFolder
    // does with path() as the folder.
    FileOps::RenameResult rename(const QString &name, const QString &newName) const;

    // The same operations on names already given as their bytes (FileOps::nativeName), for a
    // caller that tests and renames one name several times and converts it only once.
    bool existsNative(const QByteArray &name, FileIdentity *own) const;
    bool occupiedNative(const QByteArray &name) const;
    // Renames `from` (one plain name, as bytes) to `to` (the bytes of the plain name newName).
    // Where the new name differs only in letter case and the rename finds it taken, only with
    // `sameItemAllowed` does the item go through a temporary name, which renames it where the
    // taker was the item itself (a file system that folds letter case) and counts the name as
    // taken (EEXIST) where it is another item; without, the name counts as taken at once. Once
    // the taker has been the item itself, the folder's file system folds letter case, and the
    // case-only renames that follow in the folder take the temporary name at once.
    FileOps::RenameResult renameNative(const QByteArray &from, const QByteArray &to,
                                       const QString &newName, bool sameItemAllowed = true) const;

private:
    bool statName(const QString &name, int flags) const;
    FileOps::RenameResult renameThroughTemporary(const QByteArray &from, const QByteArray &to,
                                                 const QString &newName) const;

    int m_fd = -1;
    QString m_path;
    QByteArray m_bytes; // the path in the file system's encoding
    FileIdentity m_identity;
    // What the renames in the folder have found out about its file system so far.
    mutable bool m_hardLinks = true;  // not refused yet
    mutable bool m_foldsCase = false; // a new spelling was taken by the item itself
    mutable RenameJournal m_journal;  // the record of a rename through a temporary name
};
