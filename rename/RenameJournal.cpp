#include "rename/RenameJournal.h"

#include "app/core/TextOps.h"
#include "rename/FileOps.h"
#include "rename/NativeText.h"
#include "rename/RenameFaults.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Heading = QByteArrayLiteral("Vornalix rename step");
const QByteArray EndLine = QByteArrayLiteral("end");
const QByteArray RecordPrefix = QByteArrayLiteral("step-");
const QByteArray StagingPrefix = QByteArrayLiteral("new-");
// No record is longer (a folder path of millions of bytes); one that would be is not written, so
// that every record the program writes is read back whole.
constexpr qint64 MaxRecord = 16 * 1024 * 1024;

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

// Writes the data from the start of the file.
bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written =
            ::pwrite(fd, data.constData() + done, size_t(data.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The whole of a regular file, or false (a longer one is no record).
bool readAll(int fd, QByteArray *data)
{
    data->clear();
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (data->size() + got > MaxRecord)
            return false;
        data->append(buffer, got);
    }
}

// A random name for a file in the journal folder.
QByteArray journalName(const QByteArray &prefix)
{
    return prefix +
           QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
}

bool isMark(const QByteArray &mark)
{
    if (mark.size() != 8)
        return false;
    for (const char c : mark) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// A path or name of a record: its exact bytes, never empty, and without a NUL, at which the
// system would cut it short and so reach another item than the one recorded.
bool name(const QByteArray &line, const char *key, QByteArray *bytes)
{
    const QByteArray prefix = QByteArray(key) + ' ';
    if (!line.startsWith(prefix))
        return false;
    const QByteArray hex = line.mid(prefix.size());
    *bytes = QByteArray::fromHex(hex);
    return !bytes->isEmpty() && bytes->toHex() == hex && !bytes->contains('\0');
}

bool occupied(int folder, const QByteArray &name)
{
    struct stat info;
    return ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Puts the item of one record on its new name, or back on its old one. True when the record
// has served: the item is off the temporary name, or the rename never started or was done (the
// folder holds the old or the new name). *moved tells whether this call moved it.
bool recoverStep(const RenameJournal::Step &step, bool *moved)
{
    *moved = false;
    const int folder = FileOps::openFolderPath(step.folder);
    if (folder < 0)
        return false;
    const QByteArray temporary = step.temporary();
    bool served = false;
    if (occupied(folder, temporary)) {
        *moved = FileOps::renameNoReplace(folder, temporary, step.to) == 0 ||
                 FileOps::renameNoReplace(folder, temporary, step.from) == 0;
        served = *moved;
    } else if (errno == ENOENT) {
        served = occupied(folder, step.from) || occupied(folder, step.to);
    }
    ::close(folder);
    return served;
}

// Opens a file of the journal folder for its owner's lock, without waiting on a pipe and without
// following a link: only a regular file is taken. -1 when it is none, or is locked (in use).
int openLocked(int folder, const QByteArray &name)
{
    const int fd =
        ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QByteArray RenameJournal::temporaryName(const QByteArray &to, const QByteArray &mark)
{
    const QByteArray note = QByteArrayLiteral(" (renaming ") + mark + ')';
    QByteArray base = to.left(NAME_MAX - note.size());
    // Never end in the middle of a UTF-8 sequence.
    qsizetype cut = base.size();
    while (cut > 0 && cut < to.size() && (uchar(to.at(cut)) & 0xC0) == 0x80)
        --cut;
    base.truncate(cut);
    return base + note;
}

QByteArray RenameJournal::newMark()
{
    return QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
}

bool RenameJournal::caseOnly(const QByteArray &from, const QByteArray &to)
{
    return from != to && TextOps::Equals(NativeText::decode(from), NativeText::decode(to));
}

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
    text += "old " + step.from.toHex() + '\n';
    text += "new " + step.to.toHex() + '\n';
    text += "mark " + step.mark + '\n';
    text += EndLine + '\n';
    return text;
}

bool RenameJournal::decode(const QByteArray &text, Step *step)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() != 7 || lines.at(0) != Heading || lines.at(5) != EndLine ||
        !lines.at(6).isEmpty() || !lines.at(4).startsWith("mark "))
        return false;
    step->mark = lines.at(4).mid(5);
    return name(lines.at(1), "folder", &step->folder) && step->folder.startsWith('/') &&
           step->folder.endsWith('/') && name(lines.at(2), "old", &step->from) &&
           name(lines.at(3), "new", &step->to) && isMark(step->mark) && !step->from.contains('/') &&
           !step->to.contains('/') && caseOnly(step->from, step->to);
}

int RenameJournal::recover()
{
    const QString where = folder();
    if (where.isEmpty())
        return 0;
    const int dir =
        ::open(QFile::encodeName(where).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    const QStringList names = QDir(where).entryList(
        {QString::fromLatin1(RecordPrefix + '*'), QString::fromLatin1(StagingPrefix + '*')},
        QDir::Files | QDir::Hidden | QDir::System);
    int moved = 0;
    for (const QString &entry : names) {
        const QByteArray name = QFile::encodeName(entry);
        // A record that another running copy of the program holds is a rename under way.
        const int fd = openLocked(dir, name);
        if (fd < 0)
            continue;
        // A staging file unlocked is one whose writer was killed before it became a record.
        Step step;
        QByteArray text;
        bool stepMoved = false;
        const bool served = name.startsWith(StagingPrefix) || !readAll(fd, &text) ||
                            !decode(text, &step) || recoverStep(step, &stepMoved);
        if (served)
            ::unlinkat(dir, name.constData(), 0);
        ::close(fd);
        if (stepMoved)
            ++moved;
    }
    ::close(dir);
    return moved;
}

RenameJournal::~RenameJournal()
{
    close();
}

// The record file is made under a staging name, locked before it is given its record name, so
// that no other copy of the program ever takes it for one that a killed program left. A recovery
// that removed the staging file in the moment before it was locked makes the record name
// missing: another attempt follows.
int RenameJournal::makeFile()
{
    const QString where = folder();
    if (where.isEmpty())
        return ENOENT;
    if (!QDir().mkpath(where))
        return EACCES;
    const QByteArray folderBytes = QFile::encodeName(QDir(where).absolutePath()) + '/';
    const int dir = ::open(folderBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno;
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && (error == EEXIST || error == ENOENT); ++attempt) {
        const QByteArray staging = journalName(StagingPrefix);
        const QByteArray record = journalName(RecordPrefix);
        m_fd = ::openat(dir, staging.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            error = errno;
            continue;
        }
        RenameFaults::reach(RenameFaults::Point::RecordCreated);
        error =
            ::flock(m_fd, LOCK_EX) == 0 ? FileOps::renameNoReplace(dir, staging, record) : errno;
        if (error == 0) {
            m_path = folderBytes + record;
            break;
        }
        ::unlinkat(dir, staging.constData(), 0);
        ::close(m_fd);
        m_fd = -1;
    }
    ::close(dir);
    return error;
}

// The record is emptied before the next one is written, so that a kill in the middle of the
// write leaves a record cut short, which moves nothing, never a mix of two.
//
// Nothing is synced: what the record has to outlast is a kill of the program, and the system
// keeps what the program wrote for the next start to read. Waiting for the disk at every step
// would cost more than the two renames it records. A crash of the system or a power loss can
// lose the record of a step under way or cut it short; the item then keeps whichever of its
// names the disk holds (at worst the temporary one), and a record that is not whole moves
// nothing.
int RenameJournal::begin(const Step &step)
{
    finish();
    const QByteArray data = encode(step);
    if (data.size() > MaxRecord)
        return ENAMETOOLONG;
    if (m_fd < 0) {
        if (const int error = makeFile(); error != 0)
            return error;
    }
    errno = 0;
    if (!writeAll(m_fd, data)) {
        const int error = errno ? errno : EIO;
        close(); // nothing is left behind
        return error;
    }
    m_written = true;
    return 0;
}

void RenameJournal::finish()
{
    if (m_written && ::ftruncate(m_fd, 0) != 0)
        close();
    m_written = false;
}

void RenameJournal::keep()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
    m_written = false;
}

void RenameJournal::close()
{
    if (!m_path.isEmpty())
        ::unlink(m_path.constData());
    keep();
}
