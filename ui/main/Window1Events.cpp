#include "ui/main/Window1.h"

#include "app/AnyFileType.h"
#include "app/App.h"
#include "app/AppCursor.h"
#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/ListedItems.h"
#include "rename/NativeText.h"
#include "ui/main/AnchorLayout.h"
#include "ui/main/FileListBox.h"
#include "ui/main/ScreenFit.h"
#include "ui/main/Toolbar1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QShowEvent>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The format of the list of files that a drag from another program brings.
const QString UriListType = QStringLiteral("text/uri-list");

// Whether a drag may carry items of the accepted file type: "special/any" stands for any file or
// folder, which a drag brings as a URI list. Only the offered formats are looked at, so that a
// drag of many files is not read while it moves over the window; what the list holds is read
// at the drop.
bool offersFiles(const QMimeData *mime, const QString &acceptedType)
{
    return acceptedType == AnyFileTypeName() && mime && mime->hasFormat(UriListType);
}

// The bytes of a dropped URI list that names at least one local file, else none. They are read
// from the drag once.
QByteArray droppedFiles(const QMimeData *mime, const QString &acceptedType)
{
    if (!offersFiles(mime, acceptedType))
        return {};
    QByteArray uriList = mime->data(UriListType);
    if (NativeText::countLocalFiles(uriList, 1) == 0)
        return {};
    return uriList;
}

// The lists only refer to the dropped files: take them as a copy (or a link), never as a move,
// so that the drag source keeps its files whatever it proposed.
void acceptAsReference(QDropEvent *event)
{
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else if (event->possibleActions() & Qt::LinkAction) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

// From this many listed files on, a drop is taken in beside the event loop.
constexpr qsizetype LargeDrop = 5000;

// Appends the dropped items (the local paths of a URI list) to the entries and their new names, and
// notes what each entry's path addresses in `listed` when given; `refusal` tells why an item was
// not taken. Works only on what it is given, so it may run beside the event loop.
void takeIn(const QStringList &items, QStringList &files, QStringList &fresh, ListedItems *listed,
            QString &refusal)
{
    files.reserve(files.size() + items.size());
    fresh.reserve(fresh.size() + items.size());
    for (const QString &item : items) {
        // A folder's URL may end with "/": the clean path names the folder itself. The path
        // keeps the exact bytes of the URL, also those that are not valid UTF-8.
        const QString path = QDir::cleanPath(item);
        QString name = path.mid(path.lastIndexOf(u'/') + 1);
        if (name.isEmpty())
            name = path; // the root folder has no name but its path, "/"
        if (TextOps::InStr(1, name, QStringLiteral("/")) > 0) {
            // Like the window's title and its menu, this message reads the same in every
            // language.
            refusal = QStringLiteral("Some files are not accepted because of a / in the name.");
            continue;
        }
        const FileEntry entry{QDir::toNativeSeparators(path), name};
        files.append(FileEntry::make(entry.path, entry.name));
        fresh.append(name);
        if (!listed)
            continue;
        // Without "~~~" in the path or the name, the entry divides only where it was joined.
        const QLatin1String separator("~~~");
        if (entry.path.contains(separator) || name.contains(separator))
            listed->append(files.constLast());
        else
            listed->append(entry);
    }
    if (listed)
        listed->endOfList();
}

// Notes what each entry's path addresses.
void noteItems(const QStringList &entries, ListedItems &listed)
{
    listed.appendAll(entries);
    listed.endOfList();
}

// Runs the work on a thread of its own while the event loop runs here; returns when it is done.
void runBeside(const std::function<void()> &work)
{
    QThread *worker = QThread::create(work);
    QEventLoop waiting;
    QObject::connect(worker, &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec();
    worker->wait();
    delete worker;
}

// Waits for a worker started earlier, while the event loop runs here.
void waitBeside(QThread &worker)
{
    QEventLoop waiting;
    QObject::connect(&worker, &QThread::finished, &waiting, &QEventLoop::quit);
    // The worker may have finished just before the connection: the timer looks again.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &waiting, [&] {
        if (worker.isFinished())
            waiting.quit();
    });
    if (!worker.isFinished()) {
        look.start(5);
        waiting.exec();
    }
    worker.wait();
}

} // namespace

void Window1::Event_Open()
{
    m_Label7->setText(ltCurrentName());
    m_LabelNew->setText(ltNewName());
    m_Label5->setText(ltRemoveFrom());
    m_Label6->setText(ltRemoveTo());
    m_Label2->setText(ltReplace());
    m_Label4->setText(ltReplaceWith());
    m_cbReplaceAll->setText(ltReplaceAll());
    m_cbUseRegex->setText(ltRexeg());
    m_Label1->setText(ltPrependWith());
    m_Label3->setText(ltAppendWith());
    m_cbIgnoreExt->setText(ltIgnoreExt());
    m_Label8->setText(ltSeqNum());
    m_Label11->setText(ltSeqStart());
    m_Label9->setText(ltSeqIncr());
    m_Label10->setText(ltSeqMask());
    m_Label12->setText(ltSeqPos());
    m_Toolbar11->tbProcess()->setText(ltProcess());
    m_Toolbar11->tbStartOver()->setText(ltStartOver());

    // Drops of the file type "special/any": any file or folder, anywhere on the window. The
    // lists' viewports leave drops to the window; the rule fields would take a file drop as
    // text, so the event filter (installed on every rule field in connectControls) hands file
    // drops on them to the window as well.
    m_acceptedDropType = AnyFileTypeName();
    setAcceptDrops(true);

    theApp()->initFields(QStringLiteral("A"));
}

void Window1::Event_DropObject(const QByteArray &uriList)
{
    App *app = theApp();
    if (app->isProcessing)
        return;
    // A drop changes the lists: during a preview it stops the preview and then runs.
    const QPointer<Window1> self(this);
    if (!app->guard().enterChange([self, uriList] {
            if (self)
                self->Event_DropObject(uriList);
        }))
        return;
    if (app->cleanList)
        app->initFields(QStringLiteral("A"));
    const qsizetype large = LargeDrop - app->theFiles.size();
    if (NativeText::countLocalFiles(uriList, large) >= large) {
        takeInDrop(uriList);
        return;
    }

    QString refusal;
    takeIn(NativeText::localPaths(uriList), app->theFiles, app->theFilesNew, &app->listedItems,
           refusal);
    ShowFileList(QStringLiteral("S"));
    Vornalix();
    if (!refusal.isEmpty())
        app->showMessage(refusal);
}

// Many files take a while to take in, sort and show: that work runs beside the event loop, so
// that the window keeps answering (with the wait cursor) and shows the files as soon as they
// are ready, and then their preview. Until the preview ends, the drop counts as its start:
// commands that arrive wait for it or restart it as they would for the preview itself.
void Window1::takeInDrop(const QByteArray &uriList)
{
    App *app = theApp();
    if (!app->guard().enterPreview({}))
        return; // not reached: a drop only runs while nothing else works
    AppCursor::setBusy(true);

    QStringList files = app->theFiles;
    QStringList fresh = app->theFilesNew;
    const qsizetype firstNew = files.size();
    QString refusal;
    // The list is read into paths on the worker, and the paths are freed there too.
    runBeside([&] { takeIn(NativeText::localPaths(uriList), files, fresh, nullptr, refusal); });

    // What the new entries' paths address is noted on a worker of its own while the entries are
    // sorted, shown and previewed; the notes are handed to App's notes on this thread (App's
    // notes are only ever touched here) when the preview has ended, before any command that
    // waits for the drop can work with the lists.
    const auto listed = std::make_shared<ListedItems>();
    const std::shared_ptr<QThread> noting(
        QThread::create([listed, added = files.mid(firstNew)] { noteItems(added, *listed); }),
        [](QThread *worker) {
            worker->wait();
            delete worker;
        });

    // The drag's data, as long as the list of files, is gone once the drop has been handled:
    // sorting and the preview follow then.
    const QPointer<Window1> self(this);
    QTimer::singleShot(0, app, [self, files, fresh, listed, noting, refusal]() mutable {
        if (self)
            self->showDrop(files, fresh, *listed, *noting);
        AppCursor::setBusy(false);
        theApp()->guard().finish();
        if (!refusal.isEmpty())
            theApp()->showMessage(refusal);
    });
}

void Window1::showDrop(QStringList &files, QStringList &fresh, ListedItems &listed, QThread &noting)
{
    // The notes start only now: the drag's data, freed on this thread, is gone, and its many
    // small blocks go back to the one heap without waiting on the noting threads' turns at it.
    noting.start();
    QStringList names;
    qint64 longest = 0;
    std::vector<qsizetype> order;
    runBeside([&] { names = arrangeEntries(files, fresh, true, longest, order); });

    // Nothing changed App's lists meanwhile: every change waited for this drop.
    App *app = theApp();
    app->theFiles = std::move(files);
    app->theFilesNew = std::move(fresh);
    AppCursor::setBusy(false);
    if (app->theFiles.isEmpty())
        ShowFileList(QStringLiteral("S"));
    else
        showNames(names, longest);
    names = QStringList();
    previewPass();
    waitBeside(noting);
    // The new entries' notes follow App's, in the order the entries had before the sort.
    app->listedItems.takeOver(listed);
    app->listedItems.reorder(order);
}

void Window1::Event_Resizing()
{
    const qint64 half = TextOps::ToWhole(width() / 2.0);
    const int listWidth = static_cast<int>(half - 28);
    const int rightLeft = static_cast<int>(half + 8);
    setDesignedGeometry(m_FileList,
                        QRect(m_FileList->x(), m_FileList->y(), listWidth, m_FileList->height()));
    setDesignedGeometry(m_FileListNew,
                        QRect(rightLeft, m_FileListNew->y(), listWidth, m_FileListNew->height()));
    setDesignedGeometry(
        m_LabelNew, QRect(rightLeft, m_LabelNew->y(), m_LabelNew->width(), m_LabelNew->height()));
}

void Window1::setDesignedGeometry(QWidget *control, const QRect &rect)
{
    // Only the left edge and the width are ours; the anchors keep the top and the height. The
    // layout keeps both values when it runs again and works on from them at the next size.
    if (control->x() != rect.left())
        AnchorLayout::setControlLeft(control, rect.left());
    if (control->width() != rect.width())
        AnchorLayout::setControlWidth(control, rect.width());
}

void Window1::Event_Close()
{
    theApp()->Preferences(QStringLiteral("S"));
    QCoreApplication::quit();
}

// The window opens at its designed size where that fits its screen, and else as large as the
// screen's free area allows (never below its minimum). Once the window manager has framed it,
// which is told by a move of the platform's own, and at the latest when it is first painted,
// the window with its frame is kept within that area.
void Window1::showEvent(QShowEvent *event)
{
    SingleInstance::showEvent(event);
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    m_placing = true;
    ScreenFit::keepOnScreen(this, false);
}

bool Window1::event(QEvent *event)
{
    const bool placed = m_placing && ((event->type() == QEvent::Move && event->spontaneous()) ||
                                      event->type() == QEvent::Paint);
    if (placed && event->type() == QEvent::Paint)
        m_placing = false;
    if (placed)
        ScreenFit::keepOnScreen(this, true);
    return SingleInstance::event(event);
}

void Window1::closeEvent(QCloseEvent *event)
{
    SingleInstance::closeEvent(event);
    if (!event->isAccepted())
        return;
    // A preview or a rename run that lets events run still works with this window: it is
    // deleted once they have returned (a preview stops at once, a run after the file at hand),
    // not while they are in the middle of a file.
    ListGuard &guard = theApp()->guard();
    if (guard.work() != ListGuard::Work::Idle && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        const QPointer<Window1> self(this);
        const auto deleteWindow = [self] {
            if (self)
                self->deleteLater();
        };
        if (guard.enterChange(deleteWindow))
            deleteWindow();
    }
    Event_Close();
}

void Window1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Event_Resizing();
}

void Window1::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptDrops() && offersFiles(event->mimeData(), m_acceptedDropType))
        acceptAsReference(event);
    else
        event->ignore();
}

void Window1::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptDrops() && offersFiles(event->mimeData(), m_acceptedDropType))
        acceptAsReference(event);
    else
        event->ignore();
}

// A drop whose list names no local file (only links, say) is refused here.
void Window1::dropEvent(QDropEvent *event)
{
    const QByteArray uriList =
        acceptDrops() ? droppedFiles(event->mimeData(), m_acceptedDropType) : QByteArray();
    if (uriList.isEmpty()) {
        event->ignore();
        return;
    }
    acceptAsReference(event);
    Event_DropObject(uriList);
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    // File drops on a rule field belong to the window, not to the field's text.
    if (qobject_cast<QLineEdit *>(watched) && acceptDrops()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (offersFiles(drag->mimeData(), m_acceptedDropType)) {
                acceptAsReference(drag);
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            // A list without local files goes on to the field, which takes any text it brings.
            auto *drop = static_cast<QDropEvent *>(event);
            const QByteArray uriList = droppedFiles(drop->mimeData(), m_acceptedDropType);
            if (!uriList.isEmpty()) {
                acceptAsReference(drop);
                Event_DropObject(uriList);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    if (dispatchControlEvent(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}
