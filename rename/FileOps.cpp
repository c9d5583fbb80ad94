#include "rename/FileOps.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

namespace {

QString systemError(int code)
{
    return qt_error_string(code);
}

// The bytes of a text in the file system's encoding; false when they would not name exactly
// this text (a NUL would cut the name short, an unpaired surrogate has no bytes of its own).
bool encode(const QString &text, QByteArray *bytes)
{
    if (text.contains(QChar(u'\0')))
        return false;
    *bytes = QFile::encodeName(text);
    return QFile::decodeName(*bytes) == text;
}

bool encodePath(const QString &path, QByteArray *bytes)
{
    return path.startsWith(u'/') && encode(path, bytes);
}

bool sameItem(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An open folder, closed again when it goes.
class FolderHandle {
public:
    explicit FolderHandle(const QByteArray &path)
        : m_fd(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
    {}
    ~FolderHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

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

RenameResult failed(const QString &reason)
{
    RenameResult result;
    result.error = reason;
    return result;
}

RenameResult succeeded(const QString &nameAfter)
{
    RenameResult result;
    result.ok = true;
    result.nameAfter = nameAfter;
    return result;
}

// The new name is taken by the item itself (letter case ignored by the file system, or another
// hard link of it): go through a temporary name, and back again when the second step fails.
RenameResult renameThroughTemporary(int folder, const QByteArray &from, const QByteArray &to,
                                    const QString &newName)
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
        RenameResult result = failed(systemError(error) + QStringLiteral(" (the file is left as ") +
                                     QFile::decodeName(temporary) + QLatin1Char(')'));
        result.nameAfter = QFile::decodeName(temporary);
        return result;
    }
    return failed(systemError(error));
}

} // namespace

bool exists(const QString &path)
{
    QByteArray bytes;
    struct stat info;
    return encodePath(path, &bytes) && ::stat(bytes.constData(), &info) == 0;
}

bool occupied(const QString &path)
{
    QByteArray bytes;
    struct stat info;
    return encodePath(path, &bytes) && ::lstat(bytes.constData(), &info) == 0;
}

QString plainNameProblem(const QString &newName)
{
    if (newName.isEmpty())
        return QStringLiteral("The name is empty");
    if (newName == QLatin1String(".") || newName == QLatin1String(".."))
        return QStringLiteral("\"%1\" is not a file name").arg(newName);
    if (newName.contains(u'/'))
        return QStringLiteral("A file name cannot hold \"/\"");
    if (newName.contains(QChar(u'\0')))
        return QStringLiteral("A file name cannot hold the NUL character");
    QByteArray bytes;
    if (!encode(newName, &bytes))
        return QStringLiteral("The name cannot be written in the file system's encoding");
    if (bytes.size() > NAME_MAX)
        return systemError(ENAMETOOLONG);
    return QString();
}

RenameResult renameInFolder(const QString &folder, const QString &name, const QString &newName)
{
    QByteArray folderBytes;
    if (!encodePath(folder, &folderBytes))
        return failed(systemError(ENOENT));
    const QString nameProblem = plainNameProblem(name);
    if (!nameProblem.isEmpty())
        return failed(nameProblem);
    const QString newNameProblem = plainNameProblem(newName);
    if (!newNameProblem.isEmpty())
        return failed(newNameProblem);
    const QByteArray from = QFile::encodeName(name);
    const QByteArray to = QFile::encodeName(newName);

    const FolderHandle handle(folderBytes);
    if (handle.fd() < 0)
        return failed(systemError(errno));
    struct stat source;
    if (::fstatat(handle.fd(), from.constData(), &source, AT_SYMLINK_NOFOLLOW) != 0)
        return failed(systemError(errno));
    if (name == newName)
        return succeeded(name);

    const int error = renameNoReplace(handle.fd(), from, to);
    if (error == EEXIST) {
        struct stat target;
        if (::fstatat(handle.fd(), to.constData(), &target, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameItem(source, target))
            return renameThroughTemporary(handle.fd(), from, to, newName);
    }
    if (error != 0)
        return failed(systemError(error));
    return succeeded(newName);
}

} // namespace FileOps
