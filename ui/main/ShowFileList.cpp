#include "ui/main/Window1.h"

#include "app/App.h"
#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/NaturalOrder.h"
#include "ui/main/FileListBox.h"
#include "ui/main/ReportDisplay.h"

#include <QLabel>

// Fills both lists from App's file lists and writes the status line. "S" sorts the entries
// and shows the current names, "N" shows them in the stored order, "X" shows the rename run's
// report; any other mode is "S". The mode's letter case does not count.
void Window1::ShowFileList(const QString &mode)
{
    App *app = theApp();
    FileListBox *left = FileList();
    FileListBox *right = FileListNew();

    if (app->theFiles.isEmpty()) {
        m_reportDisplay->forget();
        left->removeAllRows();
        right->removeAllRows();
        ProcInfo()->setText(QString());
        left->addRow(App::ltDragFiles());
        left->setColumnWidths(QStringLiteral("100%"));
        right->setColumnWidths(QStringLiteral("100%"));
        return;
    }

    if (TextOps::Equals(mode, QStringLiteral("X"))) {
        m_reportDisplay->show(); // the status line stays as it is
        return;
    }
    qint64 longest = 0;
    std::vector<qsizetype> order;
    const bool sort = !TextOps::Equals(mode, QStringLiteral("N"));
    const QStringList names = arrangeEntries(app->theFiles, app->theFilesNew, sort, longest, order);
    if (sort)
        app->listedItems.reorder(order); // the notes move with their entries
    showNames(names, longest);
}

QStringList Window1::arrangeEntries(QStringList &files, QStringList &fresh, bool sort,
                                    qint64 &longest, std::vector<qsizetype> &order)
{
    if (sort) {
        // The new names must move with their entries; should they ever have fallen out of step,
        // they are first made index-parallel again (a missing one becomes the current name).
        if (fresh.size() > files.size())
            fresh.resize(files.size());
        while (fresh.size() < files.size())
            fresh.append(FileEntry::parse(files.at(fresh.size())).name);
        order = NaturalOrder::sortEntries(files, fresh);
    }

    // A new name that still equals the current name (as after adding files) is shared with the
    // list rather than held twice.
    QStringList names;
    names.reserve(files.size());
    longest = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = FileEntry::parse(files.at(i)).name;
        names.append(i < fresh.size() && fresh.at(i) == name ? fresh.at(i) : name);
        longest = qMax(longest, TextOps::Len(names.constLast()));
    }
    return names;
}

void Window1::showNames(const QStringList &names, qint64 longest)
{
    m_reportDisplay->forget();
    FileListBox *left = FileList();
    FileListBox *right = FileListNew();
    left->setRows(names);
    right->setRows(names);
    // Both widths follow the longest name, but only beyond 570 points (81 characters): the
    // width written last is the one of the longest name.
    if (longest * 7 > 570) {
        left->setColumnWidths(TextOps::Str(longest * 7));
        right->setColumnWidths(TextOps::Str(longest * 7));
    }
    ProcInfo()->setText(App::ltNumFiles() + QStringLiteral(" : ") +
                        TextOps::Str(theApp()->theFiles.size()));
}
