#pragma once

// A real exFAT file system for the engine tests and the benchmark: an image file attached to a
// loop device and mounted through FUSE (as a USB stick is mounted on many desktops), unmounted
// and detached when the object goes. QtCore only. Needs the superuser, /dev/fuse and the tools
// of exfatprogs, exfat-fuse and mount (tools/install-deps.sh installs them).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <unistd.h>

class ExfatImage {
public:
    ExfatImage() = default;
    ExfatImage(const ExfatImage &) = delete;
    ExfatImage &operator=(const ExfatImage &) = delete;
    ~ExfatImage()
    {
        if (m_mounted)
            run(tool(QStringLiteral("umount")), {m_mount});
        if (!m_loop.isEmpty())
            run(tool(QStringLiteral("losetup")), {"--detach", m_loop});
        if (!m_image.isEmpty())
            QFile::remove(m_image);
    }

    // Makes an image of `megabytes` in `folder` and mounts it at folder/mount. "" once it is
    // mounted, else why it cannot be here (no FUSE, not the superuser, a tool or a loop device
    // missing, a tool that failed).
    QString mount(const QString &folder, int megabytes)
    {
        if (!QFile::exists(QStringLiteral("/dev/fuse")))
            return QStringLiteral("no /dev/fuse: FUSE file systems cannot be mounted here");
        if (::geteuid() != 0)
            return QStringLiteral("attaching a loop device needs the superuser");
        const QString mkfs = tool(QStringLiteral("mkfs.exfat"));
        const QString mountFuse = tool(QStringLiteral("mount.exfat-fuse"));
        const QString losetup = tool(QStringLiteral("losetup"));
        if (mkfs.isEmpty() || mountFuse.isEmpty() || losetup.isEmpty())
            return QStringLiteral("mkfs.exfat, mount.exfat-fuse or losetup is missing (packages "
                                  "exfatprogs, exfat-fuse, mount)");
        m_image = folder + QStringLiteral("/exfat.img");
        QFile file(m_image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) * 1024 * 1024))
            return QStringLiteral("the image cannot be made: ") + file.errorString();
        file.close();
        if (const QString made = run(mkfs, {m_image}); !made.isEmpty())
            return made;
        if (const QString attached = run(losetup, {"--find", "--show", m_image}, &m_loop);
            !attached.isEmpty())
            return QStringLiteral("no loop device: ") + attached;
        const QString point = folder + QStringLiteral("/mount");
        if (!QDir().mkpath(point))
            return QStringLiteral("the mount point cannot be made");
        if (const QString mounted = run(mountFuse, {m_loop, point}); !mounted.isEmpty())
            return QStringLiteral("the exFAT image cannot be mounted: ") + mounted;
        m_mount = point;
        m_mounted = true;
        return QString();
    }

    // The mount point (without a trailing "/"); empty until mounted.
    QString path() const { return m_mount; }

private:
    static QString tool(const QString &name)
    {
        return QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    }

    // Runs a tool; its error output when it fails, else an empty text.
    static QString run(const QString &program, const QStringList &arguments,
                       QString *output = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
            return program + QLatin1String(": ") +
                   (error.isEmpty() ? process.errorString() : error);
        }
        if (output)
            *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        return QString();
    }

    QString m_image;
    QString m_loop;
    QString m_mount;
    bool m_mounted = false;
};
