#include "app/PictureEngine.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <utility>

PictureEngine::PictureEngine(QList<File> files) : m_files(std::move(files)) {}

// Up to the first file that decodes and is made for this scale factor or a larger one: the file
// that the toolkit's icon engine would pick among all of them.
void PictureEngine::decodeFor(qreal scale)
{
    for (File &file : m_files) {
        if (!file.tried) {
            file.tried = true;
            QBuffer buffer(&file.data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "png");
            const QImage image = reader.read();
            buffer.close();
            file.data = QByteArray();
            if (!image.isNull()) {
                QPixmap pixmap = QPixmap::fromImage(image);
                pixmap.setDevicePixelRatio(file.scale);
                m_decoded.addPixmap(pixmap);
                file.size = pixmap.size();
            } else {
                file.size = QSize();
            }
        }
        if (file.size.isValid() && file.scale >= scale)
            return;
    }
}

void PictureEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                          QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

// The size of the file for scale factor 1 (or the next one that decodes), fitted into the size
// asked for.
QSize PictureEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(mode);
    Q_UNUSED(state);
    decodeFor(1);
    QSize actual;
    for (const File &file : std::as_const(m_files)) {
        if (file.size.isValid()) {
            actual = file.size;
            break;
        }
    }
    if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap PictureEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1);
}

// The size comes in device pixels; the icon of the decoded files takes it in points at the
// scale factor.
QPixmap PictureEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                    qreal scale)
{
    decodeFor(scale);
    if (!(scale > 1))
        return m_decoded.pixmap(size, 1, mode, state);
    return m_decoded.pixmap(size / scale, scale, mode, state);
}

QList<QSize> PictureEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    decodeAll();
    return m_decoded.availableSizes(mode, state);
}

bool PictureEngine::isNull()
{
    decodeFor(1);
    if (!m_decoded.isNull())
        return false;
    decodeAll();
    return m_decoded.isNull();
}

QString PictureEngine::key() const
{
    return QStringLiteral("PictureEngine");
}

QIconEngine *PictureEngine::clone() const
{
    return new PictureEngine(*this);
}
