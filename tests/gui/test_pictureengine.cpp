/*
 * Checks that a PictureSet, which decodes its files lazily, draws exactly like a reference QIcon
 * built by decoding all three files up front. For each of three sets, the test goes through seven
 * scale factors in rising or falling order, three modes and five sizes. For each combination it
 * compares the pixmap's pixels, its device pixel ratio and the image produced by painting. It then
 * compares actualSize and availableSizes, so lazy decoding cannot change what the icon reports.
 */
#include "app/App.h"
#include "app/PictureSet.h"
#include "support/TestSupport.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// The icon that holds every file of the set decoded, built the plain way.
QIcon everyFileDecoded(const QString &name)
{
    // Index scale - 1 picks the suffix; for scale 2 that is "@2x.png".
    static const char *const suffixes[] = {".png", "@2x.png", "@3x.png"};
    QIcon icon;
    for (int scale = 1; scale <= 3; ++scale) {
        QImageReader reader(PictureSet::folder() + '/' + name + suffixes[scale - 1], "png");
        QPixmap pixmap = QPixmap::fromImage(reader.read());
        // Gives the pixmap its file's scale factor, so a 64x64 "@2x" file of build1 counts as
        // 32x32 points.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Paints the icon into a transparent image of points * scale pixels at that device pixel ratio;
// for example, 32x32 points at 1.5 gives a 48x48 image. This checks what QIcon::paint chooses, not
// only what pixmap() returns.
QImage painted(const QIcon &icon, const QSize &points, qreal scale, QIcon::Mode mode)
{
    QImage image(points * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), points), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class PictureEngineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A picture set decodes its files when a scale factor first needs them, and gives exactly
    // what an icon of every file decoded gives: the same pixels, sizes and scale factors, for
    // every size, scale factor and mode, whatever scale factor comes first.
    void drawsAsAnIconOfEveryFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("points");
        QTest::addColumn<bool>("largestFirst");
        for (const bool largestFirst : {false, true}) {
            const char *order = largestFirst ? "largest first" : "smallest first";
            QTest::addRow("build1, %s", order) << "build1" << QSize(32, 32) << largestFirst;
            QTest::addRow("Plimbo, %s", order) << "Plimbo" << QSize(259, 64) << largestFirst;
            QTest::addRow("icon23_128, %s", order)
                << "icon23_128" << QSize(128, 128) << largestFirst;
        }
    }

    void drawsAsAnIconOfEveryFile()
    {
        QFETCH(QString, name);
        QFETCH(QSize, points);
        QFETCH(bool, largestFirst);
        PictureSet set(name);
        const QIcon ours = set.picture();
        const QIcon theirs = everyFileDecoded(name);
        QVERIFY(!ours.isNull());

        // The fractional factors force a choice between the files. Reversing the list makes the
        // largest file be decoded first.
        QList<qreal> scales{1, 1.25, 1.5, 2, 2.5, 3, 4};
        if (largestFirst)
            std::reverse(scales.begin(), scales.end());
        // For build1 the sizes are 32x32, 16x16, 24x24, 64x64 and a fixed 24x24.
        const QList<QSize> sizes{points, points / 2, points * 3 / 4, points * 2, QSize(24, 24)};
        for (const qreal scale : scales) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                for (const QSize &size : sizes) {
                    const QString what = QStringLiteral("%1x%2 at %3, mode %4")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(scale)
                                             .arg(int(mode));
                    const QPixmap a = ours.pixmap(size, scale, mode);
                    const QPixmap b = theirs.pixmap(size, scale, mode);
                    // Comparing the images compares pixels, not pixmap identity.
                    QVERIFY2(a.toImage() == b.toImage(), qPrintable(what));
                    QCOMPARE(a.devicePixelRatio(), b.devicePixelRatio());
                    QVERIFY2(painted(ours, size, scale, mode) == painted(theirs, size, scale, mode),
                             qPrintable(what));
                }
            }
        }
        // Runs after every pixmap request, so by now all files have been decoded in ours.
        for (const QSize &size : sizes)
            QCOMPARE(ours.actualSize(size), theirs.actualSize(size));
        QCOMPARE(ours.availableSizes(), theirs.availableSizes());
    }
};

VNX_GUI_TEST_MAIN(PictureEngineTest)
#include "test_pictureengine.moc"
