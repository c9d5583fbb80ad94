#include "rename/OpenFolder.h"

#include "rename/NativeText.h"
#include "rename/ReasonTexts.h"
#include "rename/RenameFaults.h"
#include "rename/RenameJournal.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileOps::RenameResult failed(int code)
{
    FileOps::RenameResult result;
    result.error = FileOps::systemError(code);
    result.code = code;
    return result;
}

FileOps::RenameResult failed(const QString &reason)
{
    FileOps::RenameResult result;
    result.error = reason;
    return result;
}

FileOps::RenameResult succeeded(const QString &nameAfter)
{
    FileOps::RenameResult result;
    result.ok = true;
    result.nameAfter = nameAfter;
    return result;
}

} // namespace

OpenFolder::~OpenFolder()
{
    release();
}

bool OpenFolder::hold(const QString &path)
{
    if (isHeld() && path == m_path)
        return true;
    release();
    if (!path.startsWith(u'/') || !FileOps::nativeName(path, &m_bytes))
        return false;
    m_fd = FileOps::openFolderPath(m_bytes);
    struct stat info;
    if (m_fd >= 0 && ::fstat(m_fd, &info) != 0) {
        const int error = errno;
        release();
        errno = error;
    }
    if (m_fd < 0) {
        m_bytes.clear();
        return false;
    }
    m_identity = {quint64(info.st_dev), quint64(info.st_ino), quint32(info.st_mode & S_IFMT)};
    m_path = path;
    return true;
}

void OpenFolder::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
    m_bytes.clear();
    m_identity = FileIdentity();
    m_hardLinks = true;
    m_foldsCase = false;
    m_journal.close();
}

bool OpenFolder::statName(const QString &name, int flags) const
{
    QByteArray bytes;
    struct stat info;
    return isHeld() && !name.isEmpty() && FileOps::nativeName(name, &bytes) &&
           ::fstatat(m_fd, bytes.constData(), &info, flags) == 0;
}

bool OpenFolder::exists(const QString &name) const
{
    return statName(name, 0);
}

bool OpenFolder::exists(const QString &name, FileIdentity *own) const
{
    *own = FileIdentity();
    QByteArray bytes;
    return !name.isEmpty() && FileOps::nativeName(name, &bytes) && existsNative(bytes, own);
}

// One lstat for an item that is no symbolic link; a link is followed once more to its target.
bool OpenFolder::existsNative(const QByteArray &name, FileIdentity *own) const
{
    *own = FileIdentity();
    struct stat info;
    if (!isHeld() || name.isEmpty() ||
        ::fstatat(m_fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    *own = {quint64(info.st_dev), quint64(info.st_ino), quint32(info.st_mode & S_IFMT)};
    return !S_ISLNK(info.st_mode) || ::fstatat(m_fd, name.constData(), &info, 0) == 0;
}

bool OpenFolder::occupiedNative(const QByteArray &name) const
{
    struct stat info;
    return isHeld() && !name.isEmpty() &&
           ::fstatat(m_fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool OpenFolder::occupied(const QString &name) const
{
    return statName(name, AT_SYMLINK_NOFOLLOW);
}

// The old name must be one plain file name too (a name holding "/" would reach into another
// folder). The rename itself tells when the old name is missing; the two items are compared only
// when the new name turns out to be taken.
FileOps::RenameResult OpenFolder::rename(const QString &name, const QString &newName) const
{
    if (!isHeld())
        return failed(ENOENT);
    QByteArray from;
    const QString nameProblem = FileOps::plainName(name, &from);
    if (!nameProblem.isEmpty())
        return failed(nameProblem);
    QByteArray to;
    const QString newNameProblem = FileOps::plainName(newName, &to);
    if (!newNameProblem.isEmpty())
        return failed(newNameProblem);

    return renameNative(from, to, newName);
}

FileOps::RenameResult OpenFolder::renameNative(const QByteArray &from, const QByteArray &to,
                                               const QString &newName, bool sameItemAllowed) const
{
    if (!isHeld())
        return failed(ENOENT);
    if (from == to && sameItemAllowed) {
        struct stat source;
        if (::fstatat(m_fd, from.constData(), &source, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(errno);
        return succeeded(newName);
    }

    if (m_foldsCase && sameItemAllowed && RenameJournal::caseOnly(from, to))
        return renameThroughTemporary(from, to, newName);
    const int error = RenameFaults::switches().namesFoldCase && RenameJournal::caseOnly(from, to)
                          ? EEXIST
                          : FileOps::renameNoReplace(m_fd, from, to, &m_hardLinks);
    // A new name that differs only in letter case can be taken by the item itself (a file system
    // that folds letter case finds the one entry under both spellings) or by another item (one
    // that tells letter case apart). The item's identity cannot tell, since some file systems give
    // each spelling an inode number of its own; the rename through a temporary name tells.
    if (error == EEXIST && sameItemAllowed && RenameJournal::caseOnly(from, to))
        return renameThroughTemporary(from, to, newName);
    if (error != 0)
        return failed(error);
    return succeeded(newName);
}

// The item leaves its name for a temporary one and then takes the new name; where the new name
// is still taken then (by another item), or the second step fails, the item goes back. The step
// is recorded in the journal first, so that a kill between the two renames can be finished or
// undone later; where the journal cannot be written, the steps run all the same.
FileOps::RenameResult OpenFolder::renameThroughTemporary(const QByteArray &from,
                                                         const QByteArray &to,
                                                         const QString &newName) const
{
    RenameJournal::Step step;
    step.folder = m_bytes.endsWith('/') ? m_bytes : m_bytes + '/';
    step.from = from;
    step.to = to;
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        step.mark = RenameJournal::newMark();
        // Without a record, a kill between the steps leaves the item on its temporary name.
        m_journal.begin(step);
        error = FileOps::renameNoReplace(m_fd, from, step.temporary(), &m_hardLinks);
    }
    if (error != 0) {
        m_journal.finish();
        return failed(error);
    }
    RenameFaults::reach(RenameFaults::Point::AfterFirstStep);

    const QByteArray temporary = step.temporary();
    error = FileOps::renameNoReplace(m_fd, temporary, to, &m_hardLinks);
    if (error == 0) {
        m_journal.finish();
        m_foldsCase = true;
        return succeeded(newName);
    }
    if (FileOps::renameNoReplace(m_fd, temporary, from, &m_hardLinks) != 0) {
        // Neither name can be taken now: the record stays, and the next start tries again.
        m_journal.keep();
        FileOps::RenameResult result = failed(error);
        result.nameAfter = NativeText::decode(temporary);
        result.error += QStringLiteral(" (") +
                        ReasonTexts::ltLeftAs().arg(NativeText::display(result.nameAfter)) +
                        QLatin1Char(')');
        result.code = 0; // not a name that is taken: the file sits on neither
        return result;
    }
    m_journal.finish();
    return failed(error);
}
