#pragma once

// A byte-exact picture of what a folder holds on disk, so that a test can tell that no file was
// lost or overwritten, whatever bytes its name holds. QtCore and the system calls only: the
// engine tests use it as the window tests do. Also makes files and clears folders by raw byte
// paths.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace FolderPicture {

// Item path relative to the folder, as raw bytes -> what it holds.
using Picture = QMap<QByteArray, QByteArray>;

// Everything below `relative` in the folder, recursively: a file's contents, "<folder>" for a
// folder, "-> target" for a symbolic link (never followed, whether its target exists or not).
inline void takePicture(const QByteArray &root, const QByteArray &relative, Picture *picture)
{
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *item = ::readdir(dir)) {
        const QByteArray name(item->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        const QByteArray key = relative.isEmpty() ? name : relative + '/' + name;
        struct stat info;
        if (::lstat(path.constData(), &info) != 0)
            continue;
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t size = ::readlink(path.constData(), target, sizeof target);
            picture->insert(key, "-> " + QByteArray(target, int(std::max<ssize_t>(size, 0))));
        } else if (S_ISDIR(info.st_mode)) {
            picture->insert(key, "<folder>");
            takePicture(root, key, picture);
        } else {
            QByteArray contents;
            const int fd = ::open(path.constData(), O_RDONLY);
            char buffer[4096];
            ssize_t got = 0;
            while (fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
                contents.append(buffer, int(got));
            if (fd >= 0)
                ::close(fd);
            picture->insert(key, contents);
        }
    }
    ::closedir(dir);
}

inline Picture picture(const QString &folder)
{
    Picture items;
    takePicture(QFile::encodeName(folder), QByteArray(), &items);
    return items;
}

// The picture as readable lines ("name = contents", bytes outside printable ASCII as \xNN), so
// that a comparison shows the item that differs.
inline QStringList describe(const Picture &items)
{
    const auto escaped = [](const QByteArray &bytes) {
        QString text;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            text += byte >= 0x20 && byte < 0x7f
                        ? QString(QLatin1Char(c))
                        : QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
        return text;
    };
    QStringList lines;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        lines.append(escaped(it.key()) + QStringLiteral(" = ") + escaped(it.value()));
    return lines;
}

// The picture after the item at `from` (and everything in it) took the name `to`.
inline Picture moved(const Picture &items, const QByteArray &from, const QByteArray &to)
{
    Picture result;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        QByteArray key = it.key();
        if (key == from)
            key = to;
        else if (key.startsWith(from + '/'))
            key = to + key.mid(from.size());
        result.insert(key, it.value());
    }
    return result;
}

// Creates a file with contents of its own, from a raw byte path; false if it exists already.
inline bool createFile(const QByteArray &path, const QByteArray &contents)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, contents.constData(), size_t(contents.size())) == ssize_t(contents.size());
    return ::close(fd) == 0 && written;
}

// Removes the item called name in the folder parent (AT_FDCWD for a path), and everything in it
// however deep: each folder is opened from the one above it, so no path grows past PATH_MAX.
inline void removeTree(int parent, const char *name)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(parent, name, 0);
        return;
    }
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray child(entry->d_name);
        if (child != "." && child != "..")
            removeTree(fd, child.constData());
    }
    ::closedir(dir);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// Removes everything in the folder at the raw path and keeps the folder, whatever bytes the
// names hold (the temporary folder's own clean-up cannot name what is not valid UTF-8).
inline void emptyFolder(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray child(entry->d_name);
        if (child != "." && child != "..")
            removeTree(::dirfd(dir), child.constData());
    }
    ::closedir(dir);
}

} // namespace FolderPicture
