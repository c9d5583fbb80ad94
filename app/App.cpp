#include "app/App.h"

#include "app/OpenDocumentsRequest.h"
#include "rename/ListGuard.h"

#include <QFileOpenEvent>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

App::App(int &argc, char **argv) : QApplication(argc, argv), m_guard(new ListGuard)
{
#ifdef __GLIBC__
    // The workers of a big drop make most of its lists; in arenas of their own, what they free
    // would not serve the window's thread, and each big list would leave memory held beside the
    // next one. The one arena's lock costs the drop no measurable time.
    mallopt(M_ARENA_MAX, 1);
#endif
    const QString host = QStringLiteral(VNX_PRODUCT_HOST);
    versionCheckUrl =
        QUrl(QStringLiteral("https://%1/downloads/vornalix/files/vnx-version.js").arg(host));
    downloadPageUrl = QUrl(QStringLiteral("https://%1/downloads/vornalix/index.html").arg(host));
    productPageUrl = QUrl(QStringLiteral("https://%1/downloads/vornalix/").arg(host));
    donationPage1Url = QUrl(QStringLiteral(VNX_DONATION_URL_1));
    donationPage2Url = QUrl(QStringLiteral(VNX_DONATION_URL_2));
}

App::~App()
{
    delete m_guard;
}

void App::setVersionData(const VersionData &data)
{
    m_version = data;
    setApplicationVersion(data.longVersion);
}

App *theApp()
{
    auto *app = qobject_cast<App *>(QCoreApplication::instance());
    Q_ASSERT_X(app, "theApp", "the application object is not an App");
    return app;
}

bool App::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        queueOpenedFile(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QApplication::event(event);
}

void App::queueOpenedFile(const QString &path)
{
    // The platform hands over one file per event; the files of one turn of the event loop
    // form one open-documents request.
    m_openedFiles.append(path);
    if (m_openDeliveryQueued)
        return;
    m_openDeliveryQueued = true;
    QTimer::singleShot(0, this, &App::deliverOpenedFiles);
}

void App::holdOpenedFiles(bool hold)
{
    m_openedFilesHeld = hold;
    if (!hold && !m_openedFiles.isEmpty() && !m_openDeliveryQueued) {
        m_openDeliveryQueued = true;
        QTimer::singleShot(0, this, &App::deliverOpenedFiles);
    }
}

void App::deliverOpenedFiles()
{
    m_openDeliveryQueued = false;
    if (m_openedFilesHeld)
        return; // holdOpenedFiles(false) hands them over
    const OpenDocumentsRequest request(m_openedFiles);
    m_openedFiles.clear();
    Event_HandleAppleEvent(request, QStringLiteral("aevt"), QStringLiteral("odoc"));
}
