#include "rename/FileOps.h"

// Stub: filled in by the rename-engine work.
namespace FileOps {
bool exists(const QString &) { return false; }
bool occupied(const QString &) { return false; }
RenameResult renameInFolder(const QString &, const QString &, const QString &) { return {}; }
QString plainNameProblem(const QString &) { return {}; }
} // namespace FileOps
