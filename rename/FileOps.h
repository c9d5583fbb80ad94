#pragma once

#include <QByteArray>
#include <QString>

// File-system operations of the rename engine, on native paths (Linux). A path is addressed only
// when it is absolute and its text turns back into exact bytes (see NativeText: no NUL, and no
// lone surrogate other than a held byte that is not valid UTF-8); any other path addresses
// nothing: it does not exist, and nothing is renamed through it. A path longer than the system's
// limit (PATH_MAX) is opened one stretch of folders at a time, so deep folders work too.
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
    int code = 0;      // the system's error code behind the reason, when there is one
};

// Renames the item `name` in `folder` (with its trailing separator) to `newName`, in place.
// Never replaces or writes through another item, also when one appears at the new name after
// any test or is a dangling symbolic link (renameat2 with RENAME_NOREPLACE). A new name that is
// not one plain file name ("", ".", "..", holding "/" or NUL, too long) is refused with a
// reason. A rename that only changes letter case renames the item itself; where the file
// system ignores letter case, it goes through a temporary name in the same folder.
//
// More exactly: the old name must be one plain file name too (a name holding "/" would reach
// into another folder), and the folder is opened once, so that both names are looked up in the
// same folder. A symbolic link is renamed itself, never its target. A new name held by another
// hard link of the item is taken like any other. Where a new name that differs only in letter
// case is found taken (a file system that folds letter case finds the item itself under it), the
// item goes through a temporary name (the new name followed by " (renaming " and eight hex digits
// ")") in the same folder; the step is recorded in the RenameJournal first where it can be, and
// the item is moved back when the second step finds the name taken by another item or fails.
// Where the file system does not offer RENAME_NOREPLACE, a hard link takes the new name and the
// old one is removed; only items that cannot be linked (folders, file systems without hard
// links) have the new name tested just before a plain rename.
// Errors carry the system's own text ("File exists", "No such file or directory", ...).
RenameResult renameInFolder(const QString &folder, const QString &name, const QString &newName);

// Renames `from` to `to` in the folder open as `folder`, never replacing an item at `to`, as
// renameInFolder does it. With `hardLinks` (the folder's own note, true at first): a file system
// found to refuse hard links has it set to false, and is not asked for one again (each refusal
// costs a call to a FUSE file system). 0, or the system's error code.
int renameNoReplace(int folder, const QByteArray &from, const QByteArray &to,
                    bool *hardLinks = nullptr);

// The system's own text for an error code, in the language of the system's locale.
QString systemError(int code);

// The reason a new name cannot be one plain file name, or "" when it can.
QString plainNameProblem(const QString &newName);

// The same, giving the name's bytes in the file system's encoding when it is one plain name.
QString plainName(const QString &name, QByteArray *bytes);

// The reason of plainName for a name whose bytes (nativeName) are already known.
QString plainNameProblem(const QString &name, const QByteArray &bytes);

// The exact bytes of a text in the file system's encoding (NativeText::encode); false when they
// would not name exactly this text (a NUL would cut the name short, a lone surrogate that holds
// no byte has no bytes of its own).
bool nativeName(const QString &text, QByteArray *bytes);

// Opens the folder at the path (absolute, as bytes) as an O_PATH handle, following symbolic links
// as open() does, also when the path is longer than PATH_MAX. -1 with errno when it cannot.
int openFolderPath(const QByteArray &path);

} // namespace FileOps
