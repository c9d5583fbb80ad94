#include "app/PictureSet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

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
    if (m_picture.isNull())
        m_picture = load();
    return m_picture;
}

QIcon PictureSet::load() const
{
    static const char *const suffixes[] = {".png", "@2x.png", "@3x.png"};
    const QString base = folder() + QLatin1Char('/') + m_name;
    QIcon icon;
    for (int scale = 1; scale <= 3; ++scale) {
        const QString path = base + QLatin1String(suffixes[scale - 1]);
        if (!QFileInfo(path).isFile())
            continue;
        ++readCounts()[m_name];
        QImageReader reader(path, "png");
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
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
