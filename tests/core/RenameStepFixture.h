#pragma once

#include "rename/RenameStep.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

// What the rename-step tests share: the English report texts, writing a file's contents and
// reading back what a folder holds.
namespace RenameStepFixture {

inline const RenameStep::Texts English{QStringLiteral("renamed"), QStringLiteral("to"),
                                       QStringLiteral("A file with this name already exists"),
                                       QStringLiteral("Not changed"), QStringLiteral("Not found")};

inline void write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(contents);
}

// Every item of the folder (symbolic links by their own name) with its contents; a link whose
// target is gone shows as "->" and its target.
inline QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> found;
    const QDir dir(folder);
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : entries) {
        if (info.isSymLink() && !info.exists()) {
            found.insert(info.fileName(), "->" + info.symLinkTarget().toUtf8());
            continue;
        }
        QFile file(info.absoluteFilePath());
        found.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "<dir>");
    }
    return found;
}

// Every file of the folder by the exact bytes of its name, with its contents ("<dir>" for a
// folder): names that are not valid UTF-8 show as they are on disk.
inline QMap<QByteArray, QByteArray> rawContents(const QByteArray &folder)
{
    QMap<QByteArray, QByteArray> found;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        QByteArray data = "<dir>";
        const int fd = ::open((folder + '/' + name).constData(), O_RDONLY | O_NOFOLLOW);
        if (fd >= 0) {
            char buffer[256];
            const ssize_t size = ::read(fd, buffer, sizeof buffer);
            if (size >= 0)
                data = QByteArray(buffer, size);
            ::close(fd);
        }
        found.insert(name, data);
    }
    ::closedir(dir);
    return found;
}

// Creates a file at the raw path with the contents.
inline bool writeRaw(const QByteArray &path, const QByteArray &contents)
{
    const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, contents.constData(), contents.size()) == contents.size();
    return ::close(fd) == 0 && written;
}

// Removes the item called name in the folder parent, and all it holds, however deep.
inline void removeTree(int parent, const char *name)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(parent, name, 0);
        return;
    }
    DIR *dir = ::fdopendir(fd);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray child(entry->d_name);
        if (child == "." || child == "..")
            continue;
        if (entry->d_type == DT_DIR)
            removeTree(fd, child.constData());
        else
            ::unlinkat(fd, child.constData(), 0);
    }
    ::closedir(dir);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

} // namespace RenameStepFixture
