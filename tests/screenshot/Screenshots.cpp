// Takes the pictures of the program for its documentation: the main window with a previewed
// batch of holiday photos, and the About window. Starts the program the way main() does, drops
// twelve files on the main window, types two rules, confirms them with Return and saves both
// windows as PNG files.
//
// Usage: vornalix_screenshots OUTPUT-FOLDER
// Meant for tools/screenshots.sh, which runs it on a virtual X server with a fresh preferences
// folder, so that the About window opens at start-up as on a first start.

#include "app/App.h"
#include "app/Startup.h"
#include "support/DropSimulator.h"
#include "ui/dialogs/Splash.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

const char *const photoNames[] = {
    "beach sunset.jpg", "harbour at dawn.jpg", "old town square.jpg", "fish market.jpg",
    "lighthouse.jpg",   "cliff walk.jpg",      "ferry crossing.jpg",  "dinner on the terrace.jpg",
    "castle ruins.jpg", "vineyard tour.jpg",   "mountain lake.jpg",   "last evening.jpg",
};

bool makePhotos(const QDir &folder, QList<QUrl> *urls)
{
    for (const char *name : photoNames) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        urls->append(QUrl::fromLocalFile(file.fileName()));
    }
    return true;
}

void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->setText(text);
}

void pressReturn(QLineEdit *field)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field, &release);
}

// Lets the program work until the condition holds; false when it did not within the time.
template <typename Condition> bool runUntil(Condition condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void settle(int ms)
{
    runUntil([] { return false; }, ms);
}

bool save(QWidget *window, const QString &path)
{
    const bool saved = window->grab().save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

bool takePictures(const QString &outputFolder)
{
    QTemporaryDir photos;
    QList<QUrl> urls;
    if (!photos.isValid() || !makePhotos(QDir(photos.path()), &urls))
        return false;

    Window1 *window = theWindow1();
    if (!runUntil([window] { return window->isVisible(); }, 15000))
        return false;

    if (!DropSimulator::dropUrls(window->FileList()->viewport(), urls))
        return false;
    typeInto(window->TFAddSeqStart(), QStringLiteral("1"));
    typeInto(window->TFAddSeqIncr(), QStringLiteral("1"));
    typeInto(window->TFPrepend(), QStringLiteral("IMG_"));
    pressReturn(window->TFPrepend());

    FileListBox *preview = window->FileListNew();
    const bool previewed = runUntil(
        [preview] {
            return preview->rowCount() == int(std::size(photoNames)) &&
                   preview->cell(preview->rowCount() - 1).startsWith(QStringLiteral("IMG_"));
        },
        15000);
    if (!previewed) {
        std::fprintf(stderr, "the preview did not show the new names\n");
        return false;
    }
    settle(300); // the last repaints

    bool saved = save(window, QDir(outputFolder).filePath(QStringLiteral("main-window.png")));
    Splash *about = theSplash();
    about->show();
    settle(300);
    saved = save(about, QDir(outputFolder).filePath(QStringLiteral("about-window.png"))) && saved;
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QString outputFolder = QString::fromLocal8Bit(argv[1]);

    App *app = InitializeApplication(argc, argv);
    OpenDefaultWindow();
    int result = 1;
    QTimer::singleShot(0, app, [app, &result, outputFolder] {
        app->Event_Open();
        result = takePictures(outputFolder) ? 0 : 1;
        QCoreApplication::exit(result);
    });
    App::exec();
    delete app;
    return result;
}
