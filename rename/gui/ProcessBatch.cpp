#include "app/App.h"

#include "app/AppCursor.h"
#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/OpenFolder.h"
#include "rename/RenameJournal.h"
#include "rename/RenameStep.h"
#include "rename/gui/EventTurns.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/ReportDisplay.h"
#include "ui/main/Window1.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

// The rename run: applies the previewed names on disk, one file at a time, writes a report line
// per file at the file's index in theFileNames and shows the report in both lists. Pending
// events run every few milliseconds; once per display frame, a turn first shows the report up
// to the file last handled.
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

    // The window can go away while events run (the user closes it and the program quits); the
    // files are still handled to the end, only the display is skipped then.
    const QPointer<Window1> window = theWindow1();
    window->FileList()->setFocus();
    if (window->FileList()->firstVisibleRow() > 0) {
        window->FileList()->setFirstVisibleRow(0);
        window->FileListNew()->setFirstVisibleRow(0);
    }
    const QPointer<Message> note = theMessage();
    note->PushButton1()->setVisible(false);
    showMessage(ltProcessing());

    EventTurns turns(40);
    theFileNames.reserve(theFileNames.size() + theFiles.size());
    // The names come before any file is handled; a long list lets events run meanwhile. A name
    // that the left list shows at its entry's row (as after a preview) is shared with the list
    // rather than held twice.
    for (qsizetype i = 0; i < theFiles.size(); ++i) {
        QString name = FileEntry::parse(theFiles.at(i)).name;
        if (window) {
            const QString row = window->FileList()->cell(int(i));
            if (row == name)
                name = row;
        }
        theFileNames.append(name);
        if (i % 1024 == 1023 && turns.due())
            turns.run();
    }

    const RenameStep::Texts texts{ltRenamed(), ltRenameTo(), ltFileExists(), ltNotChanged(),
                                  ltNotFound()};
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
    // Consecutive entries of one folder share its open handle, closed when the run ends.
    OpenFolder folder;
    qint64 count = 0;
    bool handled = false;
    qsizetype unshown = -1; // the last file handled since the last display
    for (qsizetype j = 0; j <= theFiles.size() - 1; ++j) {
        if (j >= theFileNames.size())
            break; // the report always covers every entry; never read past its end
        if (theFileNames.at(j).startsWith(QLatin1String("-->")))
            continue; // handled by an earlier run
        handled = true;

        while (theFilesNew.size() <= j)
            theFilesNew.append(QString());
        const std::optional<FileIdentity> listed = listedItems.folderOf(theFiles.at(j));
        const RenameStep::Result result = RenameStep::apply(
            theFiles.at(j), theFilesNew.at(j), texts, folder, listed ? &*listed : nullptr);
        if (result.outcome == RenameStep::Outcome::Renamed)
            ++count;
        theFileNames[j] = result.line;
        theFilesNew[j] = QString();
        unshown = j;

        if (turns.due()) {
            if (turns.showDue()) {
                showProgress(j);
                unshown = -1;
            }
            turns.run();
        }
    }
    if (unshown >= 0) {
        showProgress(unshown);
        turns.run();
    }

    folder.release();
    // Every entry is handled now or carries the done marker, so no later run renames anything of
    // this list: its folder notes go, and with them the folders held open for them (a removable
    // drive can be ejected once Process is over).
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
