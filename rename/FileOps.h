#pragma once

#include <QString>

// File-system operations of the rename engine, on native paths.
namespace FileOps {

// Whether an item exists at the path, a symbolic link counting by its target (a link whose
// target is gone does not exist).
bool exists(const QString &path);

// Whether anything at all occupies the path: a file, a folder, or a symbolic link even when its
// target is gone.
bool occupied(const QString &path);

struct RenameResult {
    bool ok = false;
    QString error;     // the system's reason when not ok (for example "Permission denied")
    QString nameAfter; // the item's name read back after the rename (when ok)
};

// Renames the item `name` in `folder` (with its trailing separator) to `newName`, in place.
// Never replaces or writes through another item, also when one appears at the new name after
// any test or is a dangling symbolic link (renameat2 with RENAME_NOREPLACE). A new name that is
// not one plain file name ("", ".", "..", holding "/" or NUL, too long) is refused with a
// reason. A rename that only changes letter case renames the item itself; where the file
// system ignores letter case, it goes through a temporary name in the same folder.
RenameResult renameInFolder(const QString &folder, const QString &name, const QString &newName);

// The reason a new name cannot be one plain file name, or "" when it can.
QString plainNameProblem(const QString &newName);

} // namespace FileOps
