#include "app/App.h"

#include "app/OpenDocumentsRequest.h"
#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "ui/main/Window1.h"

#include <QDir>
#include <QFileInfo>

using TextOps::Equals;

bool App::Event_HandleAppleEvent(const OpenDocumentsRequest &request, const QString &eventClass,
                                 const QString &eventID)
{
    // Every open window is looked at; a closed main window may linger until it is deleted, so
    // only a visible one counts.
    bool mainWindowOpen = false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<Window1 *>(window) && window->isVisible())
            mainWindowOpen = true;
    }
    if (isProcessing || !mainWindowOpen)
        return false;

    const bool openDocuments =
        Equals(eventClass, QStringLiteral("aevt")) && Equals(eventID, QStringLiteral("odoc"));
    const std::optional<QStringList> files =
        openDocuments ? request.parameter(QStringLiteral("----")) : std::nullopt;

    // A request that changes the lists while a name preview lets events run waits for the
    // preview to stop, then runs whole (its checks included). Meanwhile it answers what it will
    // answer then: handled when it opens documents.
    if ((cleanList || files.has_value()) &&
        !guard().enterChange([=] { Event_HandleAppleEvent(request, eventClass, eventID); }))
        return openDocuments;

    if (cleanList)
        initFields(QStringLiteral("A"));
    if (!openDocuments)
        return false;
    if (!files)
        return true;

    for (const QString &item : *files) {
        // An item that is no file path at all is skipped.
        if (item.isEmpty())
            continue;
        const QString path = QDir::cleanPath(QFileInfo(item).absoluteFilePath());
        const QString name = QFileInfo(path).fileName();
        theFiles.append(FileEntry::make(QDir::toNativeSeparators(path), name));
        theFilesNew.append(name);
        listedItems.append(theFiles.constLast());
    }
    listedItems.endOfList();
    theWindow1()->ShowFileList(QStringLiteral("S"));
    theWindow1()->Vornalix();
    return true;
}
