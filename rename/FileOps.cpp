#include "rename/FileOps.h"

#include "rename/OpenFolder.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <climits>

#include <sys/stat.h>

namespace FileOps {

namespace {

QString systemError(int code)
{
    return qt_error_string(code);
}

bool encodePath(const QString &path, QByteArray *bytes)
{
    return path.startsWith(u'/') && nativeName(path, bytes);
}

} // namespace

// A text of plain ASCII is written as itself; any other text must come back unchanged from its
// bytes (an unpaired surrogate has no bytes of its own).
bool nativeName(const QString &text, QByteArray *bytes)
{
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() == 0)
            return false; // a NUL would cut the name short
        if (c.unicode() >= 0x80)
            ascii = false;
    }
    if (ascii) {
        *bytes = text.toLatin1();
        return true;
    }
    *bytes = QFile::encodeName(text);
    return QFile::decodeName(*bytes) == text;
}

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
    QByteArray bytes;
    return plainName(newName, &bytes);
}

QString plainName(const QString &name, QByteArray *bytes)
{
    if (name.isEmpty())
        return QStringLiteral("The name is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("\"%1\" is not a file name").arg(name);
    if (name.contains(u'/'))
        return QStringLiteral("A file name cannot hold \"/\"");
    if (name.contains(QChar(u'\0')))
        return QStringLiteral("A file name cannot hold the NUL character");
    if (!nativeName(name, bytes))
        return QStringLiteral("The name cannot be written in the file system's encoding");
    if (bytes->size() > NAME_MAX)
        return systemError(ENAMETOOLONG);
    return QString();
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
