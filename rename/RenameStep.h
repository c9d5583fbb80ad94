#pragma once

#include <QString>

class OpenFolder;
struct FileEntry;
struct FileIdentity;

// One entry of the rename run: decides the entry's outcome, renames its file when the outcome is
// "renamed", and gives the entry's report line. Works on the file system only; the run itself
// (lists, window, progress note) lives with the application object.
namespace RenameStep {

enum class Outcome {
    NotFound,   // the entry's own file is not there (any more)
    NotChanged, // the new name equals the current one
    FileExists, // another item already has the new name
    Renamed,    // the file now bears the new name
    Refused,    // the system refused the rename, or the new name is not one plain file name
};

// The localized pieces of the report lines.
struct Texts {
    QString renamed;    // "renamed"
    QString renameTo;   // "to"
    QString fileExists; // "A file with this name already exists"
    QString notChanged; // "Not changed"
    QString notFound;   // "Not found"
};

struct Result {
    Outcome outcome = Outcome::NotFound;
    QString line;      // the report line, "--> ...", as shown (a byte not UTF-8 as U+FFFD)
    QString nameAfter; // the file's name read back after the rename (Renamed only)
};

// Whether the file at a listed path can be addressed and exists (a symbolic link counts by its
// target). The path is addressed by its exact bytes (NativeText), so a name that is not valid
// UTF-8 on disk is found as itself and never as another name.
bool listedFileExists(const QString &path);
// The same for a parsed entry, looked up in its folder held open in `folder` (a folder already
// held there under the entry's folder path is used as it is, any other is replaced).
bool listedFileExists(const FileEntry &entry, OpenFolder &folder);

// The outcome of one entry ("path~~~name") whose previewed new name is newName. Renames the file
// within its folder when nothing speaks against it; never replaces another item.
Result apply(const QString &entry, const QString &newName, const Texts &texts);
// The same, with the entry's folder held open in `folder` for the entries that follow: a folder
// already held there under the entry's folder path is used as it is, any other is replaced.
// With `listedFolder`, the entry counts as not found unless its folder path still leads to the
// folder that it led to when the entry was listed (not, say, to another folder through a
// symbolic link put in its place); whatever bears the entry's name in that folder is its file.
Result apply(const QString &entry, const QString &newName, const Texts &texts, OpenFolder &folder,
             const FileIdentity *listedFolder = nullptr);

} // namespace RenameStep
