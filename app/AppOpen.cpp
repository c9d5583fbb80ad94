#include "app/App.h"

#include "app/VersionCheck.h"
#include "app/core/VersionReply.h"
#include "ui/dialogs/Message.h"
#include "ui/dialogs/Splash.h"
#include "ui/main/MenuBar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

void App::Event_Open()
{
    VersionCheck connection;

    setQuitOnLastWindowClosed(true);
    if (QAction *about = AboutMenuItem())
        about->setText(ltAbout() + QStringLiteral(" Vornalix..."));
    theWindow1()->setWindowTitle(QStringLiteral("Vornalix"));
    theWindow1()->show();

    theFiles.clear();
    listedItems.clear();
    theFileNames.clear();
    holdOpenedFiles(false);

    Preferences(QStringLiteral("R"));
    if (hasDonated == 0)
        theSplash()->Show();

    // The version check. Only windows made after the wait are touched from here on: the user
    // may close any window (or quit) while the request waits.
    const std::optional<QByteArray> body = connection.post(versionCheckUrl, versionCheckTimeoutMs);
    connection.close();
    if (!body)
        return; // no reply: nothing to offer, nothing to tell
    const QString published = VersionReply::publishedVersion(VersionReply::decode(*body));
    if (!VersionReply::isNewer(published, shortVersion()))
        return;

    theMessage()->StaticText1()->setText(VersionReply::promptText(ltNewVersion(), published));
    theMessage()->PushButton2()->setVisible(true);
    theMessage()->PushButton2()->setEnabled(true);
    theMessage()->ShowModal();
    if (msgOK == 1)
        QDesktopServices::openUrl(downloadPageUrl);
}

bool App::About_Action()
{
    theSplash()->Show();
    return false;
}
