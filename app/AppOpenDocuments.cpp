#include "app/App.h"
#include "app/OpenDocumentsRequest.h"

// Stub: filled in by the start-up work.
bool App::Event_HandleAppleEvent(const OpenDocumentsRequest &request, const QString &eventClass,
                                 const QString &eventID)
{
    Q_UNUSED(request);
    Q_UNUSED(eventClass);
    Q_UNUSED(eventID);
    return false;
}
