#include "ui/main/Window1.h"

#include "app/App.h"
#include "rename/ExistenceAhead.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/NameRules.h"
#include "rename/OpenFolder.h"
#include "rename/gui/EventTurns.h"
#include "rename/gui/WindowRuleValues.h"
#include "ui/main/FileListBox.h"

#include <QPointer>

// The name preview: computes every listed file's new name from the rule fields into
// App::theFilesNew and shows it in the right list, one file at a time, letting pending events
// run every few milliseconds so that the window stays responsive.
void Window1::Vornalix()
{
    ListGuard &guard = theApp()->guard();
    const QPointer<Window1> self(this);
    if (!guard.enterPreview([self] {
            if (self)
                self->Vornalix();
        }))
        return;
    previewPass();
    guard.finish();
}

bool Window1::previewPass()
{
    App *app = theApp();
    ListGuard &guard = app->guard();
    FileListBox *left = FileList();
    FileListBox *right = FileListNew();
    WindowRuleValues values(this);

    // The new names from before: a stopped preview leaves these in place of the ones it could
    // not compute.
    const QStringList previous = app->theFilesNew;
    // Consecutive entries of one folder share its open handle.
    OpenFolder folder;
    NameRules::SequenceFields sequenceFields;

    for (;;) {
        app->theFilesNew.clear();
        app->theFilesNew.reserve(app->theFiles.size());

        if (left->firstVisibleRow() > 0) {
            left->setFirstVisibleRow(0);
            right->setFirstVisibleRow(0);
        }
        double running = -1;
        bool restart = false;
        EventTurns turns(10);
        // Looked up anew at every start: files may have come or gone since the last one.
        const ExistenceAhead found(app->theFiles);

        for (qsizetype i = 0; i < app->theFiles.size(); ++i) {
            const qsizetype lastIndex = app->theFiles.size() - 1;
            const FileEntry entry = FileEntry::parse(app->theFiles.at(i));
            app->theFilesNew.append(QString());

            if (found.exists(i, entry, folder)) {
                QString result;
                try {
                    result =
                        NameRules::applyAll(entry.name, values, running, lastIndex, sequenceFields);
                } catch (...) {
                    result = entry.name; // a name the rules cannot handle stays as it is
                }
                app->theFilesNew[i] = result;
                right->setCell(int(i), 0, result);
            }
            if (i + 1 < app->theFiles.size() && !turns.due())
                continue;

            // The lists follow the preview: the file last worked on stays in view.
            if (turns.showDue() || i + 1 == app->theFiles.size()) {
                if (i > 15) {
                    left->setFirstVisibleRow(int(i - 15));
                    right->setFirstVisibleRow(int(i - 15));
                }
                left->refresh();
                right->refresh();
            }
            turns.run();

            if (guard.stopRequested()) {
                // A change of the lists waits for us: leave now, with one new name per entry
                // (the name shown before, or the current name).
                for (qsizetype k = app->theFilesNew.size(); k < app->theFiles.size(); ++k) {
                    app->theFilesNew.append(k < previous.size()
                                                ? previous.at(k)
                                                : FileEntry::parse(app->theFiles.at(k)).name);
                }
                return false;
            }
            if (guard.takeRestart()) {
                restart = true; // the rules changed meanwhile: start over from the first file
                break;
            }
        }
        if (restart)
            continue;

        left->setSelectedRow(-1);
        right->setSelectedRow(-1);
        return true;
    }
}
