#include "app/App.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/ListedItems.h"
#include "rename/NativeText.h"
#include "rename/OpenFolder.h"
#include "support/FolderPicture.h"
#include "support/ForeignDragData.h"
#include "support/TestSupport.h"
#include "support/UserDriver.h"
#include "support/WindowTestHelpers.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace WindowTest;

namespace {

const QString SlashMessage =
    QStringLiteral("Some files are not accepted because of a / in the name.");

QString status(const Window1 *window)
{
    return window->ProcInfo()->text();
}

QString count(int files)
{
    return App::ltNumFiles() + QStringLiteral(" : ") + QString::number(files);
}

// Both lists show these names in this order, previewed with the prefix "new_", the status line
// counts them, and no work is running or waiting.
void checkListedAndPreviewed(Window1 *window, const QStringList &names)
{
    QStringList previewed;
    for (const QString &name : names)
        previewed.append("new_" + name);
    QCOMPARE(rows(window->FileList()), names);
    QCOMPARE(theApp()->theFilesNew, previewed);
    QCOMPARE(rows(window->FileListNew()), previewed);
    QCOMPARE(status(window), count(names.size()));
    QCOMPARE(theApp()->guard().work(), ListGuard::Work::Idle);
    QCOMPARE(theApp()->guard().waiting(), 0);
}

// The cursor the whole application shows over its windows, Qt::ArrowCursor when none is set.
Qt::CursorShape shownCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

class WindowDropTest : public QObject {
    Q_OBJECT

private:
    Window1 *window = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    QWidget *target(const QString &name) const
    {
        if (name == QLatin1String("window"))
            return window;
        if (name == QLatin1String("FileList"))
            return window->FileList()->viewport();
        if (name == QLatin1String("FileListNew"))
            return window->FileListNew()->viewport();
        return window->findChild<QWidget *>(name);
    }

    QString path(const QString &name) const { return dir->filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        window = theWindow1();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        resetWindow(window, QStringLiteral("new_"));
    }

    // The temporary folder's own clean-up cannot name what is not valid UTF-8.
    void cleanup() { FolderPicture::emptyFolder(QFile::encodeName(dir->path())); }

    void cleanupTestCase() { closeMessages(); }

    // Opening sets the localized captions, takes file drops and resets the lists.
    void open()
    {
        theApp()->theFiles = QStringList{FileEntry::make(path("x.txt"), "x.txt")};
        theApp()->theFilesNew = QStringList{"x.txt"};
        theApp()->cleanList = true;
        window->ShowFileList("N");
        window->Label7()->setText("?");
        window->Toolbar11()->tbStartOver()->setText("?");

        window->Event_Open();

        const QList<QPair<QString, QString>> captions = {
            {window->Label7()->text(), "Current name"},
            {window->LabelNew()->text(), "New name preview"},
            {window->Label5()->text(), "Remove from"},
            {window->Label6()->text(), "to"},
            {window->Label2()->text(), "Replace"},
            {window->Label4()->text(), "with"},
            {window->cbReplaceAll()->text(), "Replace all"},
            {window->cbUseRegex()->text(), "Use Regex"},
            {window->Label1()->text(), "Prepend with"},
            {window->Label3()->text(), "Append with"},
            {window->cbIgnoreExt()->text(), "Ignore extension"},
            {window->Label8()->text(), "Sequence numbers"},
            {window->Label11()->text(), "Start at"},
            {window->Label9()->text(), "Increment with"},
            {window->Label10()->text(), "Mask"},
            {window->Label12()->text(), "At position"},
            {window->Toolbar11()->tbProcess()->text(), "Process"},
            {window->Toolbar11()->tbStartOver()->text(), "Start over"},
        };
        for (const auto &[shown, english] : captions)
            QCOMPARE(shown, english);
        QCOMPARE(window->Label13()->text(), QStringLiteral("Move to"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Vornalix"));

        QVERIFY(window->acceptDrops());
        QVERIFY(theApp()->theFiles.isEmpty());
        QVERIFY(!theApp()->cleanList);
        QCOMPARE(rows(window->FileList()), QStringList{App::ltDragFiles()});
        QVERIFY(rows(window->FileListNew()).isEmpty());
        QVERIFY(status(window).isEmpty());
        // The rule fields keep their values.
        QCOMPARE(window->TFPrepend()->text(), QStringLiteral("new_"));
    }

    void dropTargets_data()
    {
        QTest::addColumn<QString>("where");
        for (const char *where :
             {"window", "FileList", "FileListNew", "TFPrepend", "TFRemove1", "TFAddSeqMask",
              "GroupBox1", "ProcInfo", "cbUseRegex", "Toolbar11"})
            QTest::newRow(where) << QString::fromLatin1(where);
    }

    // Files dropped anywhere on the window are listed sorted, and previewed; a rule field keeps
    // its text.
    void dropTargets()
    {
        QFETCH(QString, where);
        QWidget *on = target(where);
        QVERIFY(on);
        auto *field = qobject_cast<QLineEdit *>(on);
        const QString fieldText = field ? field->text() : QString();

        QVERIFY(dropUrls(on, makeFiles(dir->path(), {"b.txt", "a.txt"})));

        App *app = theApp();
        QCOMPARE(app->theFiles, (QStringList{FileEntry::make(path("a.txt"), "a.txt"),
                                             FileEntry::make(path("b.txt"), "b.txt")}));
        QCOMPARE(app->theFilesNew, (QStringList{"new_a.txt", "new_b.txt"}));
        QCOMPARE(rows(window->FileList()), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(rows(window->FileListNew()), (QStringList{"new_a.txt", "new_b.txt"}));
        QCOMPARE(status(window), count(2));
        if (field)
            QCOMPARE(field->text(), fieldText);
        QVERIFY(!shownMessage());
    }

    // Folders (also with a trailing "/") are listed under their own names, a file dropped twice
    // twice; items that are not local files are skipped.
    void droppedItems()
    {
        QVERIFY(QDir(dir->path()).mkdir("folder"));
        const QList<QUrl> files = makeFiles(dir->path(), {"c.txt"});
        const QList<QUrl> items = {
            QUrl::fromLocalFile(path("folder") + "/"),
            QUrl("https://example.org/page.html"),
            files.at(0),
            files.at(0),
        };
        QVERIFY(dropUrls(window, items));

        App *app = theApp();
        QCOMPARE(app->theFiles, (QStringList{FileEntry::make(path("c.txt"), "c.txt"),
                                             FileEntry::make(path("c.txt"), "c.txt"),
                                             FileEntry::make(path("folder"), "folder")}));
        QCOMPARE(app->theFilesNew, (QStringList{"new_c.txt", "new_c.txt", "new_folder"}));
        QCOMPARE(status(window), count(3));

        // A second drop adds to the list.
        QVERIFY(dropUrls(window->FileListNew()->viewport(), makeFiles(dir->path(), {"a.txt"})));
        QCOMPARE(rows(window->FileList()), (QStringList{"a.txt", "c.txt", "c.txt", "folder"}));
        QCOMPARE(app->theFilesNew,
                 (QStringList{"new_a.txt", "new_c.txt", "new_c.txt", "new_folder"}));
    }

    // A drag without local files is not taken; a rule field takes dragged text as text.
    void dragsWithoutFiles()
    {
        QMimeData text;
        text.setText("some text");
        QMimeData link;
        link.setUrls({QUrl("https://example.org/a.txt")});
        for (const QMimeData *mime : {&text, &link}) {
            QVERIFY(!drag(window, mime));
            QVERIFY(!drag(window->FileList()->viewport(), mime));
        }
        QVERIFY(theApp()->theFiles.isEmpty());
        QCOMPARE(rows(window->FileList()), QStringList{App::ltDragFiles()});

        window->TFAppend()->clear();
        QVERIFY(drag(window->TFAppend(), &text));
        QCOMPARE(window->TFAppend()->text(), QStringLiteral("some text"));
        // A link that comes with its text: the window lets it pass at the drop.
        QMimeData linkAndText;
        linkAndText.setUrls(link.urls());
        linkAndText.setText(QStringLiteral("-link"));
        QVERIFY(drag(window->TFAppend(), &linkAndText));
        QCOMPARE(window->TFAppend()->text(), QStringLiteral("some text-link"));
        QVERIFY(theApp()->theFiles.isEmpty());
    }

    // A drag is taken by the format it offers: its list of files, which may be long, is read
    // once, at the drop, however often the drag enters and moves over the window, its lists
    // and its rule fields.
    void dragReadsItsListOnlyAtTheDrop()
    {
        const ForeignDragData mime(QStringLiteral("text/uri-list"),
                                   DropSimulator::uriList(makeFiles(dir->path(), {"a.txt"})));
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        for (QWidget *on : {static_cast<QWidget *>(window), window->FileList()->viewport(),
                            static_cast<QWidget *>(window->TFPrepend()),
                            static_cast<QWidget *>(window->TFRemove1())}) {
            const QPoint at = on->rect().center();
            QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(on, &enter);
            QVERIFY(enter.isAccepted());
            QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(on, &move);
            QVERIFY(move.isAccepted());
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(on, &leave);
        }
        QCOMPARE(mime.fetches(), 0);

        QVERIFY(drag(window->TFAppend(), &mime));
        QCOMPARE(mime.fetches(), 1);
        QCOMPARE(rows(window->FileList()), QStringList{"a.txt"});
    }

    // A drop that adds nothing still sorts and shows the list, and previews it.
    void dropAddingNothing()
    {
        makeFiles(dir->path(), {"a.txt", "b.txt"});
        App *app = theApp();
        app->theFiles = {FileEntry::make(path("b.txt"), "b.txt"),
                         FileEntry::make(path("a.txt"), "a.txt")};
        app->theFilesNew = {"b.txt", "a.txt"};
        window->ShowFileList("N");

        window->Event_DropObject("https://example.org/x\r\nmailto:someone@example.org\r\n");

        QCOMPARE(rows(window->FileList()), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(app->theFilesNew, (QStringList{"new_a.txt", "new_b.txt"}));
        QCOMPARE(rows(window->FileListNew()), (QStringList{"new_a.txt", "new_b.txt"}));
    }

    // The root folder has no name but "/": it is refused, the others are listed, and the
    // message comes once, after the preview.
    void slashRefused()
    {
        const QList<QUrl> files = makeFiles(dir->path(), {"a.txt", "b.txt"});
        // Looks at the message each time events run during the drop.
        int looks = 0;
        bool shownEarly = false;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            ++looks;
            shownEarly = shownEarly || shownMessage();
        });
        watch.start();
        QVERIFY(dropUrls(window,
                         {files.at(0), QUrl::fromLocalFile("/"), QUrl("file:///"), files.at(1)}));
        watch.stop();

        Message *message = shownMessage();
        QVERIFY(message);
        QCOMPARE(message->StaticText1()->text(), SlashMessage);
        QCOMPARE(theApp()->theFiles, (QStringList{FileEntry::make(path("a.txt"), "a.txt"),
                                                  FileEntry::make(path("b.txt"), "b.txt")}));
        QCOMPARE(theApp()->theFilesNew, (QStringList{"new_a.txt", "new_b.txt"}));
        QCOMPARE(rows(window->FileList()), (QStringList{"a.txt", "b.txt"}));
        // The preview let events run, and the message was not up yet.
        QVERIFY(looks > 0);
        QVERIFY(!shownEarly);
    }

    // While a rename run is in progress a drop changes nothing and shows nothing.
    void refusedDuringRun()
    {
        QVERIFY(dropUrls(window, makeFiles(dir->path(), {"a.txt"})));
        const QStringList files = theApp()->theFiles;
        theApp()->isProcessing = true;
        QVERIFY(dropUrls(window, makeFiles(dir->path(), {"b.txt"})));
        QVERIFY(dropUrls(window, {QUrl::fromLocalFile("/")}));
        theApp()->isProcessing = false;

        QCOMPARE(theApp()->theFiles, files);
        QCOMPARE(theApp()->theFilesNew, QStringList{"new_a.txt"});
        QCOMPARE(rows(window->FileList()), QStringList{"a.txt"});
        QCOMPARE(status(window), count(1));
        QVERIFY(!shownMessage());
    }

    // After a finished run the next drop starts a fresh list.
    void freshListAfterRun()
    {
        QVERIFY(dropUrls(window, makeFiles(dir->path(), {"a.txt", "b.txt"})));
        window->TFPrepend()->setText("done_");
        QTest::keyClick(window->TFPrepend(), Qt::Key_Return);
        window->Toolbar11()->tbProcess()->trigger();
        QVERIFY(theApp()->cleanList);
        QVERIFY(QFile::exists(path("done_a.txt")));
        closeMessages();

        QVERIFY(dropUrls(window, makeFiles(dir->path(), {"c.txt"})));
        QCOMPARE(theApp()->theFiles, QStringList{FileEntry::make(path("c.txt"), "c.txt")});
        QCOMPARE(theApp()->theFilesNew, QStringList{"done_c.txt"});
        QVERIFY(theApp()->theFileNames.isEmpty());
        QVERIFY(!theApp()->cleanList);
        QCOMPARE(rows(window->FileList()), QStringList{"c.txt"});
        QCOMPARE(status(window), count(1));
    }

    // A drop that arrives while the preview of an earlier drop runs stops that preview, then
    // is listed and previewed with it; the lists stay index-parallel throughout.
    void dropDuringPreview()
    {
        QStringList first;
        for (int i = 0; i < 40; ++i)
            first.append(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        const QList<QUrl> firstUrls = makeFiles(dir->path(), first);
        const QList<QUrl> secondUrls = makeFiles(dir->path(), {"a.txt", "z.txt"});

        int delivered = 0;
        bool duringPreview = false;
        QTimer::singleShot(0, this, [&] {
            duringPreview = theApp()->guard().work() == ListGuard::Work::Preview;
            delivered = dropUrls(window->FileList()->viewport(), secondUrls) ? 1 : -1;
        });
        QVERIFY(dropUrls(window, firstUrls));
        QCOMPARE(delivered, 1);
        QVERIFY(duringPreview);

        checkListedAndPreviewed(window, QStringList{"a.txt"} + first + QStringList{"z.txt"});
    }

    // A new preview request while a preview runs restarts it with the new rules.
    void returnDuringPreview()
    {
        QStringList names;
        for (int i = 0; i < 30; ++i)
            names.append(QStringLiteral("g%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        const QList<QUrl> urls = makeFiles(dir->path(), names);
        bool duringPreview = false;
        QTimer::singleShot(0, this, [&] {
            duringPreview = theApp()->guard().work() == ListGuard::Work::Preview;
            window->TFPrepend()->setText("other_");
            QTest::keyClick(window->TFPrepend(), Qt::Key_Return);
        });
        QVERIFY(dropUrls(window, urls));
        QVERIFY(duringPreview);
        for (const QString &name : theApp()->theFilesNew)
            QVERIFY2(name.startsWith("other_"), qPrintable(name));
        QCOMPARE(theApp()->theFilesNew.size(), names.size());
    }

    // Many files are taken in beside the event loop: the window answers meanwhile, with the
    // wait cursor (also while the pointer comes onto a list, whose pointing hand shows once the
    // files are listed), and a drop that arrives then waits and is listed with them afterwards.
    void largeDropKeepsWindowAnswering()
    {
        QStringList names;
        for (int i = 6000; i >= 1; --i)
            names.append(QStringLiteral("h%1.txt").arg(i));
        const QList<QUrl> urls = makeFiles(dir->path(), names);
        QCOMPARE(urls.size(), names.size());
        const QList<QUrl> laterUrls = makeFiles(dir->path(), {"a.txt"});

        bool beforeListed = false;
        bool waitCursor = false;
        int delivered = 0;
        QTimer::singleShot(0, this, [&] {
            beforeListed = theApp()->theFiles.isEmpty();
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(window->FileList(), &enter);
            waitCursor = shownCursor() == Qt::WaitCursor;
            delivered = dropUrls(window->FileList()->viewport(), laterUrls) ? 1 : -1;
        });
        QVERIFY(dropUrls(window, urls));
        // The preview follows the drop.
        QTRY_COMPARE_WITH_TIMEOUT(theApp()->guard().work(), ListGuard::Work::Idle, 30000);
        QCOMPARE(delivered, 1);
        QVERIFY(beforeListed);
        QVERIFY(waitCursor);
        QCOMPARE(shownCursor(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window->FileList(), &leave);
        QVERIFY(!QGuiApplication::overrideCursor());

        QStringList all{"a.txt"};
        for (int i = 1; i <= 6000; ++i)
            all.append(QStringLiteral("h%1.txt").arg(i));
        checkListedAndPreviewed(window, all);
    }

    // A large drop takes its items in as a small one does: a name that is not UTF-8 keeps its
    // bytes, and the folder that every entry's path leads to is noted for the run, beside the
    // entry in the sorted list (the items of a subfolder come first in the drop, last in the
    // list).
    void largeDropKeepsBytesAndNotesItems()
    {
        QStringList names;
        for (int i = 1; i <= 5000; ++i)
            names.append(QStringLiteral("k%1.txt").arg(i));
        QVERIFY(QDir(dir->path()).mkdir("sub"));
        QList<QUrl> urls = makeFiles(dir->path() + "/sub", {"s1.txt", "s2.txt"});
        urls += makeFiles(dir->path(), names);
        QCOMPARE(urls.size(), names.size() + 2);
        const QByteArray bad = "bad\xff.txt";
        QVERIFY(FolderPicture::createFile(QFile::encodeName(dir->path()) + '/' + bad, "bad bytes"));
        urls.append(UserDriver::fileUrl(QFile::encodeName(dir->path()) + '/' + bad));

        QVERIFY(dropUrls(window, urls));
        QTRY_COMPARE_WITH_TIMEOUT(theApp()->guard().work(), ListGuard::Work::Idle, 30000);

        const App *app = theApp();
        QCOMPARE(app->theFiles.size(), urls.size());
        const QString badName = NativeText::decode(bad);
        QVERIFY(app->theFiles.contains(FileEntry::make(path(badName), badName)));
        OpenFolder folder;
        QVERIFY(folder.hold(dir->path() + u'/'));
        OpenFolder sub;
        QVERIFY(sub.hold(dir->path() + "/sub/"));
        QCOMPARE(app->listedItems.size(), app->theFiles.size());
        for (qsizetype i = 0; i < app->theFiles.size(); ++i) {
            const bool inSub = app->theFiles.at(i).contains("/sub/");
            QVERIFY2(app->listedItems.folderOf(i) == (inSub ? sub : folder).identity(),
                     qPrintable(app->theFiles.at(i)));
        }
        QVERIFY(app->theFiles.constLast().contains("/sub/"));
    }
};

VNX_GUI_TEST_MAIN(WindowDropTest)
#include "test_window_drop.moc"
