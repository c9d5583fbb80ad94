#include "app/PictureSet.h"

#include "app/PictureEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <utility>

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}

QHash<QString, int> &readCounts()
{
    static QHash<QString, int> counts;
    return counts;
}
} // namespace

PictureSet::PictureSet(QString name) : m_name(std::move(name)) {}

QIcon PictureSet::picture()
{
    // A null result is not cached, so when no file was readable the next call looks in the folder
    // again.
    if (m_picture.isNull())
        m_picture = load();
    return m_picture;
}

// Every file is read once, here; its header tells whether it is a picture and its size. The
// pixels are decoded when a display first needs that scale factor (see PictureEngine).
QIcon PictureSet::load() const
{
    static const char *const suffixes[] = {".png", "@2x.png", "@3x.png"};
    const QString base = folder() + QLatin1Char('/') + m_name;
    QList<PictureEngine::File> files;
    for (int scale = 1; scale <= 3; ++scale) {
        const QString path = base + QLatin1String(suffixes[scale - 1]);
        if (!QFileInfo(path).isFile())
            continue;
        // Counted before opening, so a file that exists but cannot be opened still counts as a
        // read.
        ++readCounts()[m_name];
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        PictureEngine::File picture;
        picture.data = file.readAll();
        picture.scale = scale;
        QBuffer buffer(&picture.data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        picture.size = reader.canRead() ? reader.size() : QSize();
        buffer.close();
        // A file whose header gives no size, or a zero size, is left out; files keeps the
        // ascending scale order that PictureEngine expects.
        if (picture.size.isValid() && !picture.size.isEmpty())
            files.append(picture);
    }
    if (files.isEmpty())
        return QIcon();
    return QIcon(new PictureEngine(files));
}

QString PictureSet::folder()
{
    const QString &folder = folderOverride();
    if (!folder.isEmpty())
        return folder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
}

void PictureSet::setFolder(const QString &folder)
{
    folderOverride() = folder;
}

int PictureSet::fileReads(const QString &name)
{
    return readCounts().value(name);
}
