#include "rename/FileOps.h"

#include "rename/NativeText.h"
#include "rename/OpenFolder.h"
#include "rename/ReasonTexts.h"
#include "rename/RenameFaults.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

// Qt's own texts for some codes stay English, so the system is asked.
QString systemError(int code)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(code, buffer, sizeof buffer));
}

namespace {

bool encodePath(const QString &path, QByteArray *bytes)
{
    return path.startsWith(u'/') && nativeName(path, bytes);
}

// Looks the item at the path up, following a symbolic link at its end or not. A path beyond the
// system's limit is looked up in its folder, opened step by step.
bool statPath(const QByteArray &path, bool follow, struct stat *info)
{
    if (path.size() < PATH_MAX)
        return (follow ? ::stat(path.constData(), info) : ::lstat(path.constData(), info)) == 0;
    const qsizetype slash = path.lastIndexOf('/');
    const int folder = openFolderPath(path.left(slash + 1));
    if (folder < 0)
        return false;
    const QByteArray name = path.mid(slash + 1);
    const int result = name.isEmpty() ? ::fstat(folder, info)
                                      : ::fstatat(folder, name.constData(), info,
                                                  follow ? 0 : AT_SYMLINK_NOFOLLOW);
    const int error = errno;
    ::close(folder);
    errno = error;
    return result == 0;
}

// Link errors that mean the file system (or the item: a folder) has no hard links.
bool linksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK ||
           error == EXDEV;
}

// Without RENAME_NOREPLACE: a hard link takes the new name only when it is free, at once, and
// the old name is then removed (a symbolic link is linked itself, never its target). Where the
// item cannot be linked (a folder, a file system without hard links), a plain rename follows a
// test of the new name: `tested` when the refused renameat2 call has just found it free.
int renameWithoutFlag(int folder, const QByteArray &from, const QByteArray &to, bool tested,
                      bool &hardLinks)
{
    if (hardLinks && !RenameFaults::switches().hardLinksUnsupported) {
        RenameFaults::reach(RenameFaults::Point::BeforeFallbackChange);
        if (::linkat(folder, from.constData(), folder, to.constData(), 0) == 0) {
            if (::unlinkat(folder, from.constData(), 0) == 0)
                return 0;
            const int error = errno;
            ::unlinkat(folder, to.constData(), 0); // the item keeps its old name
            return error;
        }
        const int error = errno;
        if (!linksUnsupported(error))
            return error;
        // A folder is never linked and a file may have all the links it can: only another
        // item's refusal says that the file system has no hard links.
        struct stat item;
        if (error != EMLINK &&
            ::fstatat(folder, from.constData(), &item, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISDIR(item.st_mode))
            hardLinks = false;
    }
    if (!tested) {
        struct stat target;
        if (::fstatat(folder, to.constData(), &target, AT_SYMLINK_NOFOLLOW) == 0)
            return EEXIST;
        if (errno != ENOENT)
            return errno;
    }
    RenameFaults::reach(RenameFaults::Point::BeforeFallbackChange);
    if (::renameat(folder, from.constData(), folder, to.constData()) == 0)
        return 0;
    return errno;
}

} // namespace

bool nativeName(const QString &text, QByteArray *bytes)
{
    return NativeText::encode(text, bytes);
}

// A path within the system's limit is opened at once. A longer one is opened a stretch of whole
// components at a time, each stretch within the limit and looked up from the folder the one
// before it opened; symbolic links on the way are followed just as when the whole path is opened
// at once, so the same folder is reached.
int openFolderPath(const QByteArray &path)
{
    constexpr int Flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (path.size() < PATH_MAX)
        return ::open(path.constData(), Flags);
    if (!path.startsWith('/')) {
        errno = ENOENT;
        return -1;
    }
    int folder = ::open("/", Flags);
    qsizetype at = 1;
    while (folder >= 0 && at < path.size()) {
        qsizetype end = path.size();
        if (end - at >= PATH_MAX) {
            end = path.lastIndexOf('/', at + PATH_MAX - 1);
            if (end <= at) { // one component beyond the limit
                ::close(folder);
                errno = ENAMETOOLONG;
                return -1;
            }
        }
        const QByteArray stretch = path.mid(at, end - at);
        at = end + 1;
        if (stretch.isEmpty())
            continue;
        const int next = ::openat(folder, stretch.constData(), Flags);
        const int error = errno;
        ::close(folder);
        errno = error;
        folder = next;
    }
    return folder;
}

bool exists(const QString &path)
{
    QByteArray bytes;
    struct stat info;
    return encodePath(path, &bytes) && statPath(bytes, true, &info);
}

bool occupied(const QString &path)
{
    QByteArray bytes;
    struct stat info;
    return encodePath(path, &bytes) && statPath(bytes, false, &info);
}

QString plainNameProblem(const QString &newName)
{
    QByteArray bytes;
    return plainName(newName, &bytes);
}

namespace {

// What keeps a text from being one file name, whatever its bytes: "" when nothing does.
QString namingProblem(const QString &name)
{
    if (name.isEmpty())
        return ReasonTexts::ltNameEmpty();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return ReasonTexts::ltNotAName().arg(name);
    if (name.contains(u'/'))
        return ReasonTexts::ltNameSlash();
    return QString();
}

} // namespace

QString plainName(const QString &name, QByteArray *bytes)
{
    if (QString problem = namingProblem(name); !problem.isEmpty())
        return problem;
    if (name.contains(QChar(u'\0')))
        return ReasonTexts::ltNameNul();
    if (!nativeName(name, bytes))
        return ReasonTexts::ltNameEncoding();
    if (bytes->size() > NAME_MAX)
        return systemError(ENAMETOOLONG);
    return QString();
}

QString plainNameProblem(const QString &name, const QByteArray &bytes)
{
    if (QString problem = namingProblem(name); !problem.isEmpty())
        return problem;
    if (bytes.size() > NAME_MAX)
        return systemError(ENAMETOOLONG);
    return QString();
}

// A file system that refuses the flag (FUSE, network shares) answers EINVAL only after the system
// has looked the new name up afresh, under the folder's lock, and found it free (a taken name
// gives EEXIST first): that is the test before the plain rename. A plain lookup could answer from
// the cache instead, which on FUSE can still hold the spelling of a name that has just left it.
// A kernel without renameat2 (ENOSYS) has looked at nothing.
int renameNoReplace(int folder, const QByteArray &from, const QByteArray &to, bool *hardLinks)
{
    bool tested = false;
    if (!RenameFaults::switches().noReplaceUnsupported) {
        if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        const int error = errno;
        if (error != EINVAL && error != ENOSYS)
            return error;
        tested = error == EINVAL;
    }
    bool links = true;
    return renameWithoutFlag(folder, from, to, tested, hardLinks ? *hardLinks : links);
}

RenameResult renameInFolder(const QString &folder, const QString &name, const QString &newName)
{
    QByteArray folderBytes;
    if (!encodePath(folder, &folderBytes))
        return RenameResult{false, systemError(ENOENT), QString()};
    for (const QString &plain : {name, newName}) {
        const QString problem = plainNameProblem(plain);
        if (!problem.isEmpty())
            return RenameResult{false, problem, QString()};
    }
    OpenFolder open;
    if (!open.hold(folder))
        return RenameResult{false, systemError(errno), QString()};
    return open.rename(name, newName);
}

} // namespace FileOps
