#include "rename/OpenFolder.h"

#include "rename/NativeText.h"
#include "rename/ReasonTexts.h"
#include "rename/RenameFaults.h"
#include "rename/RenameJournal.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's own text, in the language of its locale (Qt's texts for some codes stay English).
QString systemError(int code)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(code, buffer, sizeof buffer));
}

bool sameItem(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The temporary name of an item on its way to `to`: the new name with a note, so that a user
// who meets it knows the file, cut short where the whole would be too long for a name.
QByteArray temporaryName(const QByteArray &to)
{
    const quint32 random = QRandomGenerator::global()->generate();
    const QByteArray note = QByteArrayLiteral(" (renaming ") +
                            QByteArray::number(random, 16).rightJustified(8, '0') + ')';
    QByteArray base = to.left(NAME_MAX - note.size());
    // Never end in the middle of a UTF-8 sequence.
    qsizetype cut = base.size();
    while (cut > 0 && cut < to.size() && (uchar(to.at(cut)) & 0xC0) == 0x80)
        --cut;
    base.truncate(cut);
    return base + note;
}

FileOps::RenameResult failed(int code)
{
    FileOps::RenameResult result;
    result.error = systemError(code);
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

// Whether the old and the new name are one directory entry (a file system that folds letter
// case finds the entry under both), rather than two hard links of one item. An item with one
// link, or a folder, has one entry; otherwise the folder tells which names it holds exactly.
// *spelled is set when the one entry already bears the new spelling.
bool oneEntry(int folder, const QByteArray &from, const QByteArray &to, const struct stat &item,
              bool *spelled)
{
    *spelled = false;
    if (RenameFaults::switches().namesFoldCase || S_ISDIR(item.st_mode) || item.st_nlink == 1)
        return true;
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return false; // cannot tell: treat the new name as taken
    }
    bool hasFrom = false;
    bool hasTo = false;
    while (const struct dirent *entry = ::readdir(dir)) {
        hasFrom = hasFrom || from == entry->d_name;
        hasTo = hasTo || to == entry->d_name;
    }
    ::closedir(dir);
    *spelled = hasTo && !hasFrom;
    return !hasTo || !hasFrom;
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
    struct stat source;
    if (from == to && sameItemAllowed) {
        if (::fstatat(m_fd, from.constData(), &source, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(errno);
        return succeeded(newName);
    }

    const int error = FileOps::renameNoReplace(m_fd, from, to);
    if (error == EEXIST && sameItemAllowed) {
        // The new name is taken; by the item itself only where the file system sees both
        // spellings as its one entry. Another hard link of the item is another entry: taken.
        struct stat target;
        bool spelled = false;
        if (::fstatat(m_fd, from.constData(), &source, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fstatat(m_fd, to.constData(), &target, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameItem(source, target) && oneEntry(m_fd, from, to, source, &spelled))
            return spelled ? succeeded(newName) : renameThroughTemporary(from, to, newName, source);
    }
    if (error != 0)
        return failed(error);
    return succeeded(newName);
}

// The item leaves its name for a temporary one and then takes the new name. The step is recorded
// in the journal first, so that a kill between the two renames can be finished or undone later;
// without a journal the rename is refused. When the second step fails, the item goes back.
FileOps::RenameResult OpenFolder::renameThroughTemporary(const QByteArray &from,
                                                         const QByteArray &to,
                                                         const QString &newName,
                                                         const struct stat &item) const
{
    RenameJournal journal;
    RenameJournal::Step step;
    step.folder = m_bytes.endsWith('/') ? m_bytes : m_bytes + '/';
    step.folderDevice = m_identity.device;
    step.folderInode = m_identity.inode;
    step.device = quint64(item.st_dev);
    step.inode = quint64(item.st_ino);
    step.from = from;
    step.to = to;
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        step.temporary = temporaryName(to);
        error = journal.begin(step);
        if (error != 0)
            return failed(QStringLiteral("The rename cannot be recorded (") + systemError(error) +
                          QLatin1Char(')'));
        error = FileOps::renameNoReplace(m_fd, from, step.temporary);
    }
    if (error != 0) {
        journal.finish();
        return failed(error);
    }
    RenameFaults::reach(RenameFaults::Point::AfterFirstStep);

    error = FileOps::renameNoReplace(m_fd, step.temporary, to);
    if (error == 0) {
        journal.finish();
        return succeeded(newName);
    }
    if (FileOps::renameNoReplace(m_fd, step.temporary, from) != 0) {
        // Neither name can be taken now: the record stays, and the next start tries again.
        FileOps::RenameResult result = failed(error);
        result.nameAfter = NativeText::decode(step.temporary);
        result.error += QStringLiteral(" (") +
                        ReasonTexts::ltLeftAs().arg(NativeText::display(result.nameAfter)) +
                        QLatin1Char(')');
        result.code = 0; // not a name that is taken: the file sits on neither
        return result;
    }
    journal.finish();
    return failed(error);
}
