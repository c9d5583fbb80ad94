// Measures the name preview and the rename run of the real program with a very long rule text:
// a Prepend of 1,000,000 characters for 200 files, typed into the field that keeps the focus.
//
//   vornalix_bench_longrule [--files 200] [--chars 1000000]
//
// It drops the files on the real main window offscreen, times the drop until the preview has
// finished and then App::processBatch, and, while both run, the longest time that the event loop
// went without a turn: how long a key press or a click would have waited for an answer. Every
// new name is too long for the file system, so each file gets a report line and none is renamed.

#include "app/App.h"
#include "app/Startup.h"
#include "support/DropSimulator.h"
#include "ui/main/Window1.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

// The longest gap between two turns of the event loop while it runs.
class LoopWatch {
public:
    LoopWatch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        tick();
        m_timer.stop();
        return m_longest;
    }

private:
    void tick()
    {
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() / 1e6);
        m_clock.restart();
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A user's drop of these files over the left list.
void drop(Window1 *window, const QList<QUrl> &urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QWidget *target = window->childAt(QPoint(100, 200));
    if (!target)
        target = window;
    DropSimulator::drag(target, &mime, target->mapFrom(window, QPoint(100, 200)));
}

} // namespace

int main(int argc, char **argv)
{
    int files = 200;
    int chars = 1000000;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--files")
            files = std::max(1, QByteArray(argv[++i]).toInt());
        else if (arg == "--chars")
            chars = std::max(1, QByteArray(argv[++i]).toInt());
    }

    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    std::unique_ptr<App> app(InitializeApplication(argc, argv));
    app->setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    QList<QUrl> urls;
    for (int i = 0; i < files; ++i) {
        const QString path = folder.filePath(QStringLiteral("f%1.txt").arg(i, 3, 10, QChar(u'0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        urls.append(QUrl::fromLocalFile(path));
    }

    Window1 *window = theWindow1();
    settle();
    QElapsedTimer timer;
    timer.start();
    window->TFPrepend()->setText(QString(chars, QLatin1Char('p')));
    window->TFPrepend()->setFocus();
    const double typed = timer.nsecsElapsed() / 1e6;
    settle();

    LoopWatch watch;
    watch.start();
    timer.restart();
    drop(window, urls);
    const double preview = timer.nsecsElapsed() / 1e6;
    const double previewWait = watch.stop();

    watch.start();
    timer.restart();
    app->processBatch();
    const double run = timer.nsecsElapsed() / 1e6;
    const double runWait = watch.stop();

    const bool complete = app->theFilesNew.size() == files && app->theFileNames.size() == files;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d files, Prepend of %d characters\n", files, chars);
    std::printf("text set:  %10.1f ms\n", typed);
    std::printf("preview:   %10.1f ms, longest wait for input %8.1f ms\n", preview, previewWait);
    std::printf("run:       %10.1f ms, longest wait for input %8.1f ms\n", run, runWait);
    std::printf("peak:      %10ld MB\n", usage.ru_maxrss / 1024);
    return complete ? 0 : 1;
}
