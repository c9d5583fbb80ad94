#include "rename/OpenFolder.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return qt_error_string(code);
}

bool sameItem(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Renames from to to within the folder, never replacing an item at to. 0 or the error code.
int renameNoReplace(int folder, const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS)
        return error;
    // The file system (or the kernel) does not offer the flag: test, then rename at once.
    struct stat target;
    if (::fstatat(folder, to.constData(), &target, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    if (::renameat(folder, from.constData(), folder, to.constData()) == 0)
        return 0;
    return errno;
}

QByteArray temporaryName()
{
    const quint32 random = QRandomGenerator::global()->generate();
    return QByteArrayLiteral(".vnx-tmp-") + QByteArray::number(random, 16).rightJustified(8, '0');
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

// The new name is taken by the item itself (letter case ignored by the file system, or another
// hard link of it): go through a temporary name, and back again when the second step fails.
FileOps::RenameResult renameThroughTemporary(int folder, const QByteArray &from,
                                             const QByteArray &to, const QString &newName)
{
    QByteArray temporary;
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        temporary = temporaryName();
        error = renameNoReplace(folder, from, temporary);
    }
    if (error != 0)
        return failed(systemError(error));

    error = renameNoReplace(folder, temporary, to);
    if (error == 0)
        return succeeded(newName);
    if (renameNoReplace(folder, temporary, from) != 0) {
        FileOps::RenameResult result =
            failed(systemError(error) + QStringLiteral(" (the file is left as ") +
                   QFile::decodeName(temporary) + QLatin1Char(')'));
        result.nameAfter = QFile::decodeName(temporary);
        return result;
    }
    return failed(systemError(error));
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
    QByteArray bytes;
    if (!path.startsWith(u'/') || !FileOps::nativeName(path, &bytes))
        return false;
    m_fd = FileOps::openFolderPath(bytes);
    if (m_fd < 0)
        return false;
    m_path = path;
    return true;
}

void OpenFolder::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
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
        return failed(systemError(ENOENT));
    QByteArray from;
    const QString nameProblem = FileOps::plainName(name, &from);
    if (!nameProblem.isEmpty())
        return failed(nameProblem);
    QByteArray to;
    const QString newNameProblem = FileOps::plainName(newName, &to);
    if (!newNameProblem.isEmpty())
        return failed(newNameProblem);

    struct stat source;
    if (name == newName) {
        if (::fstatat(m_fd, from.constData(), &source, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(systemError(errno));
        return succeeded(name);
    }

    const int error = renameNoReplace(m_fd, from, to);
    if (error == EEXIST) {
        struct stat target;
        if (::fstatat(m_fd, from.constData(), &source, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstatat(m_fd, to.constData(), &target, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameItem(source, target))
            return renameThroughTemporary(m_fd, from, to, newName);
    }
    if (error != 0)
        return failed(systemError(error));
    return succeeded(newName);
}
