#include "rename/RenameJournal.h"

#include "rename/FileOps.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Heading = QByteArrayLiteral("Vornalix rename step");
const QString RecordPrefix = QStringLiteral("step-");

QMutex &folderMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &journalFolder()
{
    static QString folder;
    return folder;
}

void syncFolder(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

QByteArray readAll(int fd)
{
    QByteArray data;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return data;
        data.append(buffer, got);
        if (data.size() > 65536)
            return QByteArray(); // no record is this long
    }
}

bool sameItem(const struct stat &info, quint64 device, quint64 inode)
{
    return quint64(info.st_dev) == device && quint64(info.st_ino) == inode;
}

// Puts the item of one record on its new name, or back on its old one. True when the record
// has served (the item is off the temporary name, or the temporary name is not the item's any
// more); *moved tells whether this call moved it.
bool recoverStep(const RenameJournal::Step &step, bool *moved)
{
    *moved = false;
    const int folder = FileOps::openFolderPath(step.folder);
    if (folder < 0)
        return false;
    bool served = false;
    struct stat info;
    if (::fstat(folder, &info) == 0 && sameItem(info, step.folderDevice, step.folderInode)) {
        if (::fstatat(folder, step.temporary.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            served = errno == ENOENT; // never started, or done
        } else if (!sameItem(info, step.device, step.inode)) {
            served = true; // another item took the name since: not ours to move
        } else if (FileOps::renameNoReplace(folder, step.temporary, step.to) == 0 ||
                   FileOps::renameNoReplace(folder, step.temporary, step.from) == 0) {
            served = true;
            *moved = true;
        }
    }
    ::close(folder);
    return served;
}

QByteArray field(const QList<QByteArray> &lines, const char *key)
{
    const QByteArray prefix = QByteArray(key) + ' ';
    for (const QByteArray &line : lines) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QByteArray();
}

bool identity(const QByteArray &text, quint64 *device, quint64 *inode)
{
    const QList<QByteArray> parts = text.split(' ');
    bool deviceOk = false;
    bool inodeOk = false;
    if (parts.size() == 2) {
        *device = parts.at(0).toULongLong(&deviceOk);
        *inode = parts.at(1).toULongLong(&inodeOk);
    }
    return deviceOk && inodeOk;
}

bool name(const QByteArray &hex, QByteArray *bytes)
{
    *bytes = QByteArray::fromHex(hex);
    return !bytes->isEmpty() && bytes->toHex() == hex;
}

} // namespace

void RenameJournal::setFolder(const QString &folder)
{
    QMutexLocker lock(&folderMutex());
    journalFolder() = folder;
}

QString RenameJournal::folder()
{
    QMutexLocker lock(&folderMutex());
    return journalFolder();
}

QByteArray RenameJournal::encode(const Step &step)
{
    QByteArray text = Heading + '\n';
    text += "folder " + step.folder.toHex() + '\n';
    text += "folder-id " + QByteArray::number(step.folderDevice) + ' ' +
            QByteArray::number(step.folderInode) + '\n';
    text +=
        "item-id " + QByteArray::number(step.device) + ' ' + QByteArray::number(step.inode) + '\n';
    text += "temporary " + step.temporary.toHex() + '\n';
    text += "old " + step.from.toHex() + '\n';
    text += "new " + step.to.toHex() + '\n';
    return text;
}

bool RenameJournal::decode(const QByteArray &text, Step *step)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != Heading)
        return false;
    return name(field(lines, "folder"), &step->folder) && step->folder.startsWith('/') &&
           step->folder.endsWith('/') &&
           identity(field(lines, "folder-id"), &step->folderDevice, &step->folderInode) &&
           identity(field(lines, "item-id"), &step->device, &step->inode) &&
           name(field(lines, "temporary"), &step->temporary) &&
           name(field(lines, "old"), &step->from) && name(field(lines, "new"), &step->to) &&
           !step->temporary.contains('/') && !step->from.contains('/') && !step->to.contains('/');
}

int RenameJournal::recover()
{
    const QString where = folder();
    if (where.isEmpty())
        return 0;
    const QDir dir(where);
    const QStringList records =
        dir.entryList({RecordPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    int moved = 0;
    for (const QString &record : records) {
        const QByteArray path = QFile::encodeName(dir.filePath(record));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A record that another running copy of the program holds is a rename under way.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        Step step;
        bool stepMoved = false;
        // A record that cannot be read was cut short while it was written: its rename never
        // started.
        const bool served = !decode(readAll(fd), &step) || recoverStep(step, &stepMoved);
        if (served)
            ::unlink(path.constData());
        ::close(fd);
        if (stepMoved)
            ++moved;
    }
    return moved;
}

RenameJournal::~RenameJournal()
{
    close();
}

int RenameJournal::begin(const Step &step)
{
    finish();
    const QString where = folder();
    if (where.isEmpty() || !QDir().mkpath(where))
        return where.isEmpty() ? ENOENT : EACCES;
    const QByteArray folderBytes = QFile::encodeName(QDir(where).absolutePath());
    const QByteArray data = encode(step);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray path = folderBytes + '/' + QFile::encodeName(RecordPrefix) +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                                    .rightJustified(16, '0');
        m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        m_path = path;
        if (::flock(m_fd, LOCK_EX) != 0 || !writeAll(m_fd, data) || ::fsync(m_fd) != 0) {
            const int error = errno ? errno : EIO;
            finish();
            return error;
        }
        syncFolder(folderBytes);
        return 0;
    }
    return EEXIST;
}

void RenameJournal::finish()
{
    if (!m_path.isEmpty())
        ::unlink(m_path.constData());
    close();
}

void RenameJournal::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
