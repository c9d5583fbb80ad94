#include "app/App.h"

#include "app/AppCursor.h"
#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/OpenFolder.h"
#include "rename/RenameJournal.h"
#include "rename/RenameStep.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/ReportDisplay.h"
#include "ui/main/Window1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// The rename run: applies the previewed names on disk, one file at a time, writes a report line
// per file at the file's index in theFileNames and shows the report in both lists.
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

    ReportDisplay::forget(); // the first report display of this run rebuilds both lists
    theFileNames.reserve(theFileNames.size() + theFiles.size());
    for (const QString &entry : std::as_const(theFiles))
        theFileNames.append(FileEntry::parse(entry).name);

    const RenameStep::Texts texts{ltRenamed(), ltRenameTo(), ltFileExists(), ltNotChanged(),
                                  ltNotFound()};
    // Consecutive entries of one folder share its open handle, closed when the run ends.
    OpenFolder folder;
    qint64 count = 0;
    bool handled = false;
    for (qsizetype j = 0; j <= theFiles.size() - 1; ++j) {
        if (j >= theFileNames.size())
            break; // the report always covers every entry; never read past its end
        if (theFileNames.at(j).startsWith(QLatin1String("-->")))
            continue; // handled by an earlier run
        handled = true;

        while (theFilesNew.size() <= j)
            theFilesNew.append(QString());
        const RenameStep::Result result = RenameStep::apply(
            theFiles.at(j), theFilesNew.at(j), texts, folder, listedItems.find(theFiles.at(j)));
        if (result.outcome == RenameStep::Outcome::Renamed) {
            theFilesNew[j] = result.nameAfter;
            ++count;
        }
        theFileNames[j] = result.line;
        theFilesNew[j] = QString();
        ReportDisplay::rowChanged(j);

        if (window) {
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
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 40);
    }

    folder.release();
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
