#pragma once

#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>

// The picture of a picture set: its image files, read once, decoded when a scale factor first
// needs them. A display of scale factor 1 decodes the file for scale 1 only, never the twice and
// three times larger ones.
//
// It draws exactly what an icon holding every decoded file would draw: for a given scale factor
// that icon picks the file of the lowest scale factor that reaches it (or the largest one), so
// the files up to that one are decoded first. A file that cannot be decoded is left out, as it
// would have been from that icon; when none can be decoded the picture is null.
class PictureEngine : public QIconEngine {
public:
    struct File {
        QByteArray data; // the PNG file's contents; emptied once decoded
        QSize size;      // in pixels, from the file's header
        int scale = 1;   // the display scale factor the file is made for
        bool tried = false;
    };

    // The files in ascending order of scale factor, each with a readable header.
    explicit PictureEngine(QList<File> files);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    // Decodes the files that a request at this scale factor may use.
    void decodeFor(qreal scale);
    void decodeAll() { decodeFor(qInf()); }

    QList<File> m_files;
    QIcon m_decoded; // the decoded files, drawn by the toolkit's own icon engine
};
