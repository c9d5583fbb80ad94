#pragma once

#include "rename/ListedItems.h"

#include <QApplication>
#include <QStringList>
#include <QUrl>

class ListGuard;
class OpenDocumentsRequest;

// Version data of the running program. The short version is the only item read back; every
// reader takes it from the application object (App::shortVersion).
struct VersionData {
    int major = 0;
    int minor = 0;
    int bug = 0;
    int nonRelease = 0;
    int stage = 0; // 3 = final release
    QString longVersion;
    QString shortVersion;
    QString packageInfo;
};

// The application object: one per run, home of the state that all windows share. Windows own
// no file data; they show and edit what App holds.
class App : public QApplication {
    Q_OBJECT

public:
    App(int &argc, char **argv);
    ~App() override;

    // --- Shared state -------------------------------------------------------------------
    QStringList theFiles;      // one entry per listed file: native path + "~~~" + name
    bool isProcessing = false; // true while a rename run is in progress
    qint64 msgOK = 0;          // the message dialog's result: 1 after OK, 0 after Cancel
    qint64 hasDonated = 0;     // the donation flag, read from and saved to the preferences
    QStringList theFileNames;  // the report of the rename run
    bool cleanList = false;    // set when a rename run has ended, until the next list reset
    QStringList theFilesNew;   // the name preview, index-parallel to theFiles
    ListedItems listedItems;   // the folder each entry's path led to when it was listed

    // --- Application events -------------------------------------------------------------
    void Event_Open();
    bool Event_HandleAppleEvent(const OpenDocumentsRequest &request, const QString &eventClass,
                                const QString &eventID);

    // --- Methods --------------------------------------------------------------------------
    bool About_Action();
    void Preferences(const QString &action);
    void processBatch(); // the rename run, in rename/gui/ProcessBatch.cpp (docs/ARCHITECTURE.md)
    void showMessage(const QString &text);
    void initFields(const QString &mode);
    QString incrDecrField(qint64 value, const QString &key, qint64 minimum, qint64 maximum) const;
    void Constructor() {}

    // --- Localized texts ------------------------------------------------------------------
    static QString ltClose(const QString &language = QString());
    static QString ltAbout(const QString &language = QString());
    static QString ltDragFiles(const QString &language = QString());
    static QString ltNumFiles(const QString &language = QString());
    static QString ltProcessing(const QString &language = QString());
    static QString ltFileExists(const QString &language = QString());
    static QString ltNotChanged(const QString &language = QString());
    static QString ltNotFound(const QString &language = QString());
    static QString ltRenamed(const QString &language = QString());
    static QString ltRenameFin(const QString &language = QString());
    static QString ltRenameTo(const QString &language = QString());
    static QString ltFile(const QString &language = QString());
    static QString ltFiles(const QString &language = QString());
    static QString ltNothingToDo(const QString &language = QString());
    static QString ltCancel(const QString &language = QString());
    static QString ltNewVersion(const QString &language = QString());

    // --- Version data -----------------------------------------------------------------------
    void setVersionData(const VersionData &data);
    const VersionData &versionData() const { return m_version; }
    QString shortVersion() const { return m_version.shortVersion; }

    // --- Settings that are fixed at build time; tests may point them elsewhere -------------
    QUrl versionCheckUrl;             // the version file on the product web server
    int versionCheckTimeoutMs = 5000; // the version request's time-out
    QUrl downloadPageUrl;             // opened when the user accepts the update prompt
    QUrl productPageUrl;              // the About window's link
    QUrl donationPage1Url;            // the lower donation button
    QUrl donationPage2Url;            // the upper donation button

    // The one guard that keeps a second preview or rename run, and the commands that change
    // the lists, from working on the lists while a preview or a run lets events run.
    ListGuard &guard() { return *m_guard; }

    // While held, the files that the platform asks the program to open wait; releasing them
    // hands them over as one open-documents request. Start-up holds them until the open event
    // has emptied the lists, so that no file asked for at launch is dropped by it.
    void holdOpenedFiles(bool hold);

protected:
    bool event(QEvent *event) override;

private:
    void queueOpenedFile(const QString &path);
    void deliverOpenedFiles();

    VersionData m_version;
    ListGuard *m_guard = nullptr;
    QStringList m_openedFiles; // files of QFileOpenEvents that arrived in this event-loop turn
    bool m_openDeliveryQueued = false;
    bool m_openedFilesHeld = false;
};

// The application object, for code outside App's own methods.
App *theApp();
