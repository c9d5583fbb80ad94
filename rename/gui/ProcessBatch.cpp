#include "app/App.h"

#include "app/AppCursor.h"
#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/RenameBatch.h"
#include "rename/RenameJournal.h"
#include "rename/RenameStep.h"
#include "rename/gui/EventTurns.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/ReportDisplay.h"
#include "ui/main/Window1.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// The rename run: applies the previewed names on disk, one file at a time, writes a report line
// per file at the file's index in theFileNames and shows the report in both lists. The files
// are renamed on a thread of their own while the event loop runs here; once per display frame
// the report is shown up to the file last handled.
void App::processBatch()
{
    ListGuard &runGuard = guard();
    if (!runGuard.enterRun([] { theApp()->processBatch(); }))
        return;

    isProcessing = true;
    // A rename that a killed run left half done is finished (or undone) before this run.
    RenameJournal::recover();
    // The wait cursor until the progress note shows (showMessage turns it into the arrow).
    AppCursor::set(Qt::WaitCursor);

    // The window can be closed while events run (the user closes it, and the program quits): the
    // run then stops after the file at hand, and nothing more is shown.
    const QPointer<Window1> window = theWindow1();
    window->FileList()->setFocus();
    if (window->FileList()->firstVisibleRow() > 0) {
        window->FileList()->setFirstVisibleRow(0);
        window->FileListNew()->setFirstVisibleRow(0);
    }
    const QPointer<Message> note = theMessage();
    note->PushButton1()->setVisible(false);
    // The note leaves the keyboard focus with the list: a close asked for from the keyboard
    // (Alt+F4) still reaches the main window, and so stops the run.
    if (!note->isVisible())
        note->setAttribute(Qt::WA_ShowWithoutActivating);
    showMessage(ltProcessing());

    EventTurns turns(40);
    theFileNames.reserve(theFileNames.size() + theFiles.size());
    while (theFilesNew.size() < theFiles.size())
        theFilesNew.append(QString());
    // The names come before any file is handled; a long list lets events run meanwhile. A name
    // that the left list shows at its entry's row (as after a preview) is shared with the list
    // rather than held twice. Meanwhile the entries that no earlier run has handled are noted
    // with their new names (the element of an entry is there by then: the names are appended
    // behind the report of any earlier run).
    std::vector<RenameBatch::Item> todo;
    todo.reserve(size_t(theFiles.size()));
    for (qsizetype i = 0; i < theFiles.size(); ++i) {
        QString name = FileEntry::parse(theFiles.at(i)).name;
        if (window) {
            const QString row = window->FileList()->cell(int(i));
            if (row == name)
                name = row;
        }
        theFileNames.append(name);
        if (!theFileNames.at(i).startsWith(QLatin1String("-->")))
            todo.push_back({i, theFilesNew.at(i)});
        if (i % 1024 == 1023 && turns.due())
            turns.run();
    }
    const bool handled = !todo.empty();

    // The report up to the file last handled, and that file selected and in view. After the
    // first display, only the rows of the files handled since the last one have changed.
    qsizetype shownUpTo = -1;
    const auto showProgress = [&window, &shownUpTo](qsizetype j) {
        if (!window)
            return;
        if (shownUpTo >= 0)
            window->reportDisplay()->onlyChanged(shownUpTo, j + 1);
        shownUpTo = j + 1;
        window->ShowFileList(QStringLiteral("X"));
        FileListBox *left = window->FileList();
        FileListBox *right = window->FileListNew();
        left->setSelectedRow(int(j));
        right->setSelectedRow(int(j));
        if (j > 15) {
            left->setFirstVisibleRow(int(j - 15));
            right->setFirstVisibleRow(int(j - 15));
        }
        left->refresh();
        right->refresh();
    };

    // The files are renamed on a thread of their own; this one takes their report lines over,
    // shows the progress once per display frame and keeps the window answering meanwhile.
    // Closing the window stops the run after the file at hand: the files not reached keep
    // their names, and the program can end at once.
    QEventLoop waiting;
    RenameBatch batch(theFiles, std::move(todo),
                      {ltRenamed(), ltRenameTo(), ltFileExists(), ltNotChanged(), ltNotFound()},
                      listedItems);
    qint64 count = 0;
    qsizetype taken = 0;
    const auto takeOver = [this, &batch, &taken, &count](qsizetype upTo) {
        for (; taken < upTo; ++taken) {
            const qsizetype j = batch.index(taken);
            if (batch.outcome(taken) == RenameStep::Outcome::Renamed)
                ++count;
            theFileNames[j] = batch.takeLine(taken);
            theFilesNew[j] = QString();
        }
    };
    const auto closing = [&window] { return !window || window->isClosed(); };
    if (closing())
        batch.stop();

    if (EventTurns::frameNs() == 0) {
        // A display and a turn of events after every file, as the tests follow the run.
        batch.start(true);
        while (taken < batch.size()) {
            takeOver(batch.allowTo(taken + 1));
            if (batch.finished())
                break;
            showProgress(batch.index(taken - 1));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 40);
            if (closing())
                batch.stop();
        }
    } else {
        batch.start(false, [&waiting] {
            QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
        });
        QTimer frame;
        frame.setInterval(int(EventTurns::frameNs() / 1'000'000));
        connect(&frame, &QTimer::timeout, &waiting, [&] {
            const qsizetype before = taken;
            takeOver(batch.handled());
            if (taken > before)
                showProgress(batch.index(taken - 1));
            if (closing())
                batch.stop();
        });
        frame.start();
        // Quitting the application ends this loop too: the run then stops as for a close.
        if (!batch.finished())
            waiting.exec();
    }
    if (!batch.finished())
        batch.stop();
    batch.wait();
    const qsizetype before = taken;
    takeOver(batch.handled());
    if (taken > before || (taken > 0 && shownUpTo < batch.index(taken - 1) + 1))
        showProgress(batch.index(taken - 1));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 40);

    // Every entry is handled now or carries the done marker (or the window is closing), so no
    // later run renames anything of this list: its folder notes go, and with them the folders held
    // open for them (a removable drive can be ejected once Process is over).
    listedItems.clear();
    if (note)
        note->close();
    const QString word = theFiles.size() == 1 ? ltFile() : ltFiles();
    if (handled) {
        if (window)
            window->ProcInfo()->setText(ltRenameFin() + QStringLiteral(". ") + TextOps::Str(count) +
                                        QLatin1Char(' ') + word + QLatin1Char(' ') + ltRenamed() +
                                        QLatin1Char('.'));
    } else {
        showMessage(ltNothingToDo() + QLatin1Char('.'));
    }

    isProcessing = false;
    cleanList = true;
    AppCursor::clear(); // every window and control shows its own pointer again
    if (window)
        window->repaint();
    runGuard.finish();
}
