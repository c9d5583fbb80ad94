// Measures the name preview and the rename run of the real program against what the file
// system itself costs, and the program's start-up against a minimal Qt Widgets program.
//
//   vornalix_bench [--sizes 1000,10000,100000] [--repeats 3] [--startup-runs 7] [--dir FOLDER]
//                  [--exfat-files N]
//
// For each size N it creates N empty files in a fresh folder beside the build (or in --dir, say
// /dev/shm for a run on tmpfs), drops them on the real main window (a drag whose data is the
// bytes of a URI list of N file URLs, as a file manager's drop brings them) with the rules Prepend
// "IMG_" and a sequence number (start 1, mask "_#####"), times the drop until the preview has
// finished, then times App::processBatch and checks that every file carries its new name. On an
// identical fresh set it times the floor: per file a stat of the old name, a stat of the new name
// and one renameat2(RENAME_NOREPLACE).
//
// The file system's own times vary from one run to the next (its journal is written back in
// the background), so each size is measured several times on fresh sets, the floor and the
// program taking turns to go first, with the disk's pending writes flushed before every timed
// phase; the table gives the medians, and a line per size the spread of the repeats (each
// repeat's ratio against the floor measured beside it).
//
// While the program works, a precise 1 ms timer notes every turn of the event loop: the largest
// gap between two turns is the longest the window could not answer the user. It is given per
// phase (the drop with its preview, the rename run), and for the first turn after each phase
// began (how long a drop or a run blocks before anything can show).
//
// Then, where FUSE and a loop device can be used (as the superuser), it renames files that differ
// only in letter case (Replace "a" with "A") on an exFAT image mounted through FUSE, through the
// real window as above, against the bare loop of the two renames per file that such a rename
// takes on a file system that folds letter case (old name to a temporary one, then to the new
// name). --exfat-files N sets their number (0 skips it); it is 2,000, or the largest of the sizes
// when that is smaller.

#include "app/App.h"
#include "app/Startup.h"
#include "rename/ListGuard.h"
#include "support/DropSimulator.h"
#include "support/ExfatImage.h"
#include "support/ForeignDragData.h"
#include "ui/main/Window1.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fileName(int i)
{
    return QStringLiteral("photo%1.jpg").arg(i);
}

QString newFileName(int i)
{
    return QStringLiteral("IMG_photo%1_%2.jpg").arg(i).arg(i, 5, 10, QLatin1Char('0'));
}

// The names of the case-only renames on exFAT.
QString caseFileName(int i)
{
    return QStringLiteral("a_photo%1.jpg").arg(i);
}

QString caseNewFileName(int i)
{
    return QStringLiteral("A_photo%1.jpg").arg(i);
}

using NameOf = QString (*)(int);

// Files are numbered in the order the program sorts them (natural order), so file i gets the
// sequence number i.
void makeFiles(const QString &folder, int count, NameOf name = fileName)
{
    for (int i = 1; i <= count; ++i) {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name(i));
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

// Writes back what the file system still holds in memory, so that a timed phase does not pay
// for the writes of the phase before it.
void flushDisk(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

double floorMs(const QString &folder, int count)
{
    const QByteArray dir = QFile::encodeName(folder);
    const int dirFd = ::open(dir.constData(), O_PATH | O_DIRECTORY);
    std::vector<QByteArray> oldNames;
    std::vector<QByteArray> newNames;
    for (int i = 1; i <= count; ++i) {
        oldNames.push_back(QFile::encodeName(fileName(i)));
        newNames.push_back(QFile::encodeName(newFileName(i)));
    }
    QElapsedTimer timer;
    timer.start();
    struct stat info {};
    for (int i = 0; i < count; ++i) {
        ::fstatat(dirFd, oldNames[i].constData(), &info, 0);
        ::fstatat(dirFd, newNames[i].constData(), &info, 0);
        ::renameat2(dirFd, oldNames[i].constData(), dirFd, newNames[i].constData(),
                    RENAME_NOREPLACE);
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    ::close(dirFd);
    return ms;
}

// The new names found in the folder's listing, spelt exactly so (a file system that folds letter
// case finds a file under any spelling of its name).
int countRenamed(const QString &folder, int count, NameOf newName = newFileName)
{
    // Read one name at a time: a listing made whole (QDir::entryList) would hold a file info
    // per name and raise the process's peak above the program's own.
    QSet<QString> names;
    names.reserve(count);
    QDirIterator listing(folder, QDir::Files);
    while (listing.hasNext()) {
        listing.next();
        names.insert(listing.fileName());
    }
    int renamed = 0;
    for (int i = 1; i <= count; ++i) {
        if (names.contains(newName(i)))
            ++renamed;
    }
    return renamed;
}

long peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

struct Row {
    QString phase;
    int n;
    double ours;
    double floor;
    long peakMb;
};

struct Timing {
    double preview = 0;
    double rename = 0;
    double floor = 0;
    double previewFirstTurn = 0; // ms from the drop to the first turn of the event loop
    double previewGap = 0;       // the largest gap between two turns, drop and preview
    double renameFirstTurn = 0;
    double renameGap = 0;
    long previewPeakMb = 0; // peak resident memory so far, after the preview
    long renamePeakMb = 0;  // and after the rename run
};

// Notes the turns of the event loop with a precise 1 ms timer.
class TurnWatch {
public:
    TurnWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { turn(); });
    }
    void start()
    {
        m_firstGapNs = -1;
        m_largestGapNs = 0;
        m_sinceTurn.start();
        m_timer.start();
    }
    // Ends the watch; the time since the last turn counts as a gap too.
    void stop()
    {
        turn();
        m_timer.stop();
    }
    double firstGapMs() const { return m_firstGapNs / 1e6; }
    double largestGapMs() const { return m_largestGapNs / 1e6; }

private:
    void turn()
    {
        const qint64 gap = m_sinceTurn.nsecsElapsed();
        m_sinceTurn.restart();
        if (m_firstGapNs < 0)
            m_firstGapNs = gap;
        m_largestGapNs = std::max(m_largestGapNs, gap);
    }

    QTimer m_timer;
    QElapsedTimer m_sinceTurn;
    qint64 m_firstGapNs = -1;
    qint64 m_largestGapNs = 0;
};

void printRow(const Row &row)
{
    std::printf("%-10s %8d %12.1f %12.1f %8.2f %10ld\n", qPrintable(row.phase), row.n, row.ours,
                row.floor, row.floor > 0 ? row.ours / row.floor : 0.0, row.peakMb);
    std::fflush(stdout);
}

// Lets the event loop run for a moment, as it does between two actions of a user.
void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A user's drop of the drag's data over the left list: enter, move, drop. Qt delivers the drop
// to the widget that accepted the drag. Returns once the window has handled the drop.
void dropFiles(Window1 *window, const QMimeData *mime)
{
    QWidget *target = window->childAt(QPoint(100, 200));
    if (!target)
        target = window;
    DropSimulator::drag(target, mime, target->mapFrom(window, QPoint(100, 200)));
}

// Lets the event loop run until the name preview (and any work waiting for it) has ended.
void waitForIdle()
{
    while (theApp()->guard().work() != ListGuard::Work::Idle)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

// The drop of n files on the left list, timed until the preview has finished, then the rename
// run. False when a file did not get its new name.
bool timeProgram(const QString &folder, int n, Timing &timing, NameOf name = fileName,
                 NameOf newName = newFileName)
{
    Window1 *window = theWindow1();
    // The drag's data, made by the drag source before the drag starts: the bytes of the URI
    // list, as the platform hands them over at the drop. It lives as long as the drag and is gone
    // once the drop has been handled.
    std::unique_ptr<QMimeData> mime;
    {
        QList<QUrl> urls;
        urls.reserve(n);
        for (int i = 1; i <= n; ++i)
            urls.append(QUrl::fromLocalFile(folder + QLatin1Char('/') + name(i)));
        mime = std::make_unique<ForeignDragData>(QStringLiteral("text/uri-list"),
                                                 DropSimulator::uriList(urls));
    }

    TurnWatch turns;
    QElapsedTimer timer;
    timer.start();
    turns.start();
    dropFiles(window, mime.get()); // a refused drop renames nothing
    mime.reset();
    waitForIdle();
    timing.preview = timer.nsecsElapsed() / 1e6;
    turns.stop();
    timing.previewFirstTurn = turns.firstGapMs();
    timing.previewGap = turns.largestGapMs();
    timing.previewPeakMb = peakResidentMb();

    flushDisk(folder);
    timer.restart();
    turns.start();
    theApp()->processBatch();
    timing.rename = timer.nsecsElapsed() / 1e6;
    turns.stop();
    timing.renameFirstTurn = turns.firstGapMs();
    timing.renameGap = turns.largestGapMs();
    timing.renamePeakMb = peakResidentMb();
    theApp()->initFields(QStringLiteral("N"));
    settle(); // the emptied lists are shown, as they would be before a user's next drop
    return countRenamed(folder, n, newName) == n;
}

bool measureSize(const QString &base, int n, int repeats, QList<Row> &rows)
{
    Window1 *window = theWindow1();
    window->TFPrepend()->setText(QStringLiteral("IMG_"));
    window->TFAddSeqStart()->setText(QStringLiteral("1"));
    window->TFAddSeqIncr()->setText(QStringLiteral("1"));
    window->TFAddSeqMask()->setText(QStringLiteral("_#####"));

    QList<double> previews;
    QList<double> renames;
    QList<double> floors;
    Timing worst; // the largest gaps of all repeats
    long previewPeakMb = 0;
    long renamePeakMb = 0;
    bool ok = true;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        QTemporaryDir ours(base + QStringLiteral("/ours-XXXXXX"));
        QTemporaryDir floor(base + QStringLiteral("/floor-XXXXXX"));
        makeFiles(ours.path(), n);
        makeFiles(floor.path(), n);
        flushDisk(base);

        Timing timing;
        bool renamed = true;
        if (repeat % 2 == 0) {
            timing.floor = floorMs(floor.path(), n);
            flushDisk(base);
            renamed = timeProgram(ours.path(), n, timing);
        } else {
            renamed = timeProgram(ours.path(), n, timing);
            flushDisk(base);
            timing.floor = floorMs(floor.path(), n);
        }
        const int floorRenamed = countRenamed(floor.path(), n);
        if (!renamed || floorRenamed != n) {
            std::fprintf(stderr, "N=%d: not every file was renamed by the %s\n", n,
                         renamed ? "floor loop" : "program");
            ok = false;
        }
        previews.append(timing.preview);
        renames.append(timing.rename);
        floors.append(timing.floor);
        worst.previewFirstTurn = std::max(worst.previewFirstTurn, timing.previewFirstTurn);
        worst.previewGap = std::max(worst.previewGap, timing.previewGap);
        worst.renameFirstTurn = std::max(worst.renameFirstTurn, timing.renameFirstTurn);
        worst.renameGap = std::max(worst.renameGap, timing.renameGap);
        previewPeakMb = std::max(previewPeakMb, timing.previewPeakMb);
        renamePeakMb = std::max(renamePeakMb, timing.renamePeakMb);
    }
    rows.append({QStringLiteral("preview"), n, median(previews), median(floors), previewPeakMb});
    printRow(rows.last());
    rows.append({QStringLiteral("rename"), n, median(renames), median(floors), renamePeakMb});
    printRow(rows.last());
    std::printf("%-10s %8d   event loop: drop and preview first turn %.1f ms, largest gap %.1f "
                "ms; rename run first turn %.1f ms, largest gap %.1f ms\n",
                "gaps", n, worst.previewFirstTurn, worst.previewGap, worst.renameFirstTurn,
                worst.renameGap);
    // The spread of the repeats: each one's own ratio against the floor measured beside it.
    const auto range = [&floors](const QList<double> &times) {
        QList<double> ratios;
        for (qsizetype i = 0; i < times.size(); ++i)
            ratios.append(floors.at(i) > 0 ? times.at(i) / floors.at(i) : 0.0);
        std::sort(ratios.begin(), ratios.end());
        return std::make_pair(ratios.value(0), ratios.value(ratios.size() - 1));
    };
    const auto [previewLow, previewHigh] = range(previews);
    const auto [renameLow, renameHigh] = range(renames);
    QList<double> sortedFloors = floors;
    std::sort(sortedFloors.begin(), sortedFloors.end());
    std::printf("%-10s %8d   ratio per repeat: preview %.2f to %.2f, rename %.2f to %.2f; floor "
                "%.1f to %.1f ms\n",
                "spread", n, previewLow, previewHigh, renameLow, renameHigh, sortedFloors.value(0),
                sortedFloors.value(sortedFloors.size() - 1));
    std::fflush(stdout);
    return ok;
}

// How the cost per file grows from one size to the next: 1.0 is linear.
void printGrowth(const QList<Row> &rows)
{
    for (qsizetype i = 2; i + 1 < rows.size(); i += 2) {
        const Row &smallPreview = rows.at(i - 2);
        const Row &smallRename = rows.at(i - 1);
        const Row &preview = rows.at(i);
        const Row &rename = rows.at(i + 1);
        const double scale = double(smallPreview.n) / preview.n;
        std::printf("per-file growth %d -> %d: preview %.2f, rename %.2f, floor %.2f\n",
                    smallPreview.n, preview.n, preview.ours * scale / smallPreview.ours,
                    rename.ours * scale / smallRename.ours,
                    preview.floor * scale / smallPreview.floor);
    }
}

// The two renames per file of a case-only rename on a file system that folds letter case, bare:
// the old name to a temporary one, then the temporary name to the new one.
double twoStepFloorMs(const QString &folder, int count)
{
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY);
    std::vector<QByteArray> oldNames;
    std::vector<QByteArray> newNames;
    std::vector<QByteArray> temporaryNames;
    for (int i = 1; i <= count; ++i) {
        oldNames.push_back(QFile::encodeName(caseFileName(i)));
        newNames.push_back(QFile::encodeName(caseNewFileName(i)));
        temporaryNames.push_back(newNames.back() + " (renaming 0000abcd)");
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        ::renameat(dirFd, oldNames[i].constData(), dirFd, temporaryNames[i].constData());
        ::renameat(dirFd, temporaryNames[i].constData(), dirFd, newNames[i].constData());
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    ::close(dirFd);
    return ms;
}

// Case-only renames of n files on exFAT through FUSE, through the real window, against the bare
// two-step loop on the same file system; a line saying why it is skipped where it cannot run.
bool measureCaseOnExfat(const QString &base, int n, int repeats)
{
    QTemporaryDir where(base + QStringLiteral("/exfat-XXXXXX"));
    ExfatImage exfat;
    // Empty files take only their entries in the folder: 1 KiB each is ample for every repeat.
    const QString unavailable = exfat.mount(where.path(), 32 + n / 1024);
    if (!unavailable.isEmpty()) {
        std::printf("case-only renames on exFAT through FUSE: skipped (%s)\n",
                    qPrintable(unavailable));
        std::fflush(stdout);
        return true;
    }
    Window1 *window = theWindow1();
    for (QLineEdit *field : {window->TFPrepend(), window->TFAddSeqStart(), window->TFAddSeqIncr()})
        field->clear();
    window->TFReplace1()->setText(QStringLiteral("a"));
    window->TFReplace2()->setText(QStringLiteral("A"));

    QList<double> ours;
    QList<double> floors;
    bool ok = true;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        const QString program = exfat.path() + QStringLiteral("/ours-%1").arg(repeat);
        const QString floor = exfat.path() + QStringLiteral("/floor-%1").arg(repeat);
        QDir().mkdir(program);
        QDir().mkdir(floor);
        makeFiles(program, n, caseFileName);
        makeFiles(floor, n, caseFileName);
        flushDisk(exfat.path());
        flushDisk(base);

        Timing timing;
        bool renamed = true;
        if (repeat % 2 == 0) {
            timing.floor = twoStepFloorMs(floor, n);
            flushDisk(exfat.path());
            renamed = timeProgram(program, n, timing, caseFileName, caseNewFileName);
        } else {
            renamed = timeProgram(program, n, timing, caseFileName, caseNewFileName);
            flushDisk(exfat.path());
            timing.floor = twoStepFloorMs(floor, n);
        }
        if (!renamed || countRenamed(floor, n, caseNewFileName) != n) {
            std::fprintf(stderr, "exFAT, N=%d: not every file was renamed by the %s\n", n,
                         renamed ? "floor loop" : "program");
            ok = false;
        }
        ours.append(timing.rename);
        floors.append(timing.floor);
    }
    window->TFReplace1()->clear();
    window->TFReplace2()->clear();
    std::printf("case-only renames on exFAT through FUSE, %d files: ours %.1f ms, bare two-step "
                "loop %.1f ms, ratio %.2f (medians of %d)\n",
                n, median(ours), median(floors), median(ours) / std::max(median(floors), 1e-3),
                repeats);
    std::fflush(stdout);
    return ok;
}

// Start-up: a child process that runs the program's own start-up (or a minimal Qt Widgets
// program) and says "shown" when its main window first paints.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Expose) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            ::_exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

int startupChild(int argc, char **argv, bool program)
{
    static FirstPaint watcher;
    if (program) {
        App *app = InitializeApplication(argc, argv);
        app->versionCheckUrl = QUrl(QStringLiteral("http://127.0.0.1:9/"));
        theWindow1()->installEventFilter(&watcher);
        ScheduleOpenEvent(app);
        return App::exec();
    }
    QApplication app(argc, argv);
    QMainWindow window;
    window.installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}

double timeChild(const QString &mode)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child"), mode});
    child.waitForReadyRead(30000);
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QList<int> sizes{1000, 10000, 100000};
    int startupRuns = 7;
    int repeats = 3;
    int exfatFiles = -1;
    QString dir;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--startup-child" && i + 1 < argc)
            return startupChild(argc, argv, QByteArray(argv[i + 1]) == "program");
        if (arg == "--sizes" && i + 1 < argc) {
            sizes.clear();
            for (const QByteArray &size : QByteArray(argv[++i]).split(','))
                sizes.append(size.toInt());
        } else if (arg == "--repeats" && i + 1 < argc) {
            repeats = std::max(1, QByteArray(argv[++i]).toInt());
        } else if (arg == "--dir" && i + 1 < argc) {
            dir = QFile::decodeName(argv[++i]);
        } else if (arg == "--exfat-files" && i + 1 < argc) {
            exfatFiles = std::max(0, QByteArray(argv[++i]).toInt());
        } else if (arg == "--startup-runs" && i + 1 < argc) {
            startupRuns = std::max(1, QByteArray(argv[++i]).toInt());
        }
    }

    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    std::unique_ptr<App> app(InitializeApplication(argc, argv));
    app->setQuitOnLastWindowClosed(false);
    // Beside the build, so on the same disk as the build, unless a folder is given.
    const QString base =
        dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-files")
                      : QDir(dir).absoluteFilePath(QStringLiteral("vornalix-bench"));
    QDir().mkpath(base);
    // The main window as a user finds it: on screen and painted before the first drop.
    theWindow1();
    settle();

    std::printf("cores: %ld, files in %s\n", sysconf(_SC_NPROCESSORS_ONLN), qPrintable(base));
    std::printf("%-10s %8s %12s %12s %8s %10s\n", "phase", "N", "ours (ms)", "floor (ms)", "ratio",
                "peak (MB)");
    QList<Row> rows;
    bool ok = true;
    for (int n : sizes)
        ok = measureSize(base, n, repeats, rows) && ok;
    printGrowth(rows);
    if (exfatFiles < 0)
        exfatFiles =
            sizes.isEmpty() ? 2000 : std::min(2000, *std::max_element(sizes.begin(), sizes.end()));
    if (exfatFiles > 0)
        ok = measureCaseOnExfat(base, exfatFiles, repeats) && ok;

    // The files of the sizes above are still being written back: start-up is timed on a
    // quiet disk.
    flushDisk(base);
    QList<double> ratios;
    QList<double> programTimes;
    QList<double> minimalTimes;
    for (int run = 0; run < startupRuns; ++run) {
        // Each goes first every other time, so that neither always starts in the other's wake.
        double program = 0;
        double minimal = 0;
        if (run % 2 == 0) {
            program = timeChild(QStringLiteral("program"));
            minimal = timeChild(QStringLiteral("minimal"));
        } else {
            minimal = timeChild(QStringLiteral("minimal"));
            program = timeChild(QStringLiteral("program"));
        }
        minimalTimes.append(minimal);
        programTimes.append(program);
        ratios.append(minimal > 0 ? program / minimal : 0);
    }
    std::printf("start-up: program %.1f ms, minimal Qt program %.1f ms (medians of %d), median "
                "ratio %.2f\n",
                median(programTimes), median(minimalTimes), startupRuns, median(ratios));
    return ok ? 0 : 1;
}
