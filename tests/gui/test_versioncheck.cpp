/*
 * Tests the update check that the application's open event makes. Each test points
 * `versionCheckUrl` at a loopback `VersionServer`, which records the last request it got and sends
 * back a canned reply. `runOpen` then drives `Event_Open` while `ModalAnswer` answers any prompt,
 * and the `Browser` object catches every page the program hands to `QDesktopServices`. `init` runs
 * before each test: it closes leftover windows, writes preferences under which no About window
 * appears, and restores the default timeout. The tests check the request form, how the reply is
 * read, the prompt and its answers, TLS trust, timeouts and quitting while the request waits.
 */
#include "app/App.h"
#include "app/VersionCheck.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"
#include "ui/dialogs/Message.h"
#include "ui/dialogs/Splash.h"
#include "ui/main/MenuBar1.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// The path that `url()` appends to the server address and that `reply()` expects in the request
// line.
const char VersionPath[] = "/downloads/vornalix/files/vnx-version.js";

// A loopback HTTP server (HTTPS with a TLS server) that answers every request with one canned
// reply and leaves the connection open, so that the client's closing it can be seen.
class VersionServer {
public:
    // Written straight after "HTTP/1.1 " in each reply, so a row can send an error status such as
    // "404 Not Found" with an ordinary body.
    QByteArray status = "200 OK";
    // Sent as the reply body, with a Content-Length taken from its size.
    QByteArray body;
    // When false, requests are still parsed and counted but never answered, so the client can only
    // time out or be stopped.
    bool answers = true;

    // What the last request brought.
    int requests = 0;
    // `method` and `path` are the first two space-separated words of the request line, or empty
    // when that line is shorter.
    QByteArray method, path, requestBody;
    bool hadContentType = false;
    // Taken at the moment a complete request has been parsed, so a test can tell whether the About
    // window was already up before the request went out.
    bool splashShownAtRequest = false;
    // Goes up on accept and down on disconnect. The server never closes a connection itself, so
    // this falls to zero only when the client lets go.
    int openConnections = 0;

    // Listens on plain TCP by default, and `tlsServer()` passes a TLS server instead. A failed
    // listen is recorded as a test failure, but `QVERIFY` only returns from the constructor.
    explicit VersionServer(std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>())
        : m_server(std::move(server))
    {
        // A TLS server has a connection to hand over only once its handshake is done.
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                         [this] {
                             // One signal can stand for several waiting connections, so they are
                             // all taken.
                             while (QTcpSocket *socket = m_server->nextPendingConnection())
                                 accept(socket);
                         });
        // No port is given, so the system picks a free one, which `url()` reads back.
        QVERIFY(m_server->listen(QHostAddress::LocalHost));
    }

    QUrl url(const QString &scheme = "http") const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(scheme)
                        .arg(m_server->serverPort())
                        .arg(QLatin1String(VersionPath)));
    }

private:
    void accept(QTcpSocket *socket)
    {
        ++openConnections;
        // Each connection gets its own buffer, shared with the read handler so that bytes from
        // several `readyRead` calls add up.
        auto buffer = std::make_shared<QByteArray>();
        // The socket is the context object, so both handlers go away with it. `deleteLater` defers
        // the deletion, since the signal comes from the socket itself.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            --openConnections;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // Nothing is parsed until the blank line that ends the headers has arrived.
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            // Splitting on '\n' leaves a '\r' on each line, which the `trimmed()` calls remove.
            // The first line is the request line, so the header loop skips it.
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            qsizetype length = 0;
            bool contentType = false;
            // Header names are compared in lower case. Content-Length is 0 when absent, and
            // `contentType` records whether any Content-Type header came.
            for (const QByteArray &line : lines.mid(1)) {
                const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
                if (name == "content-length")
                    length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                contentType = contentType || name == "content-type";
            }
            // Waits for the whole body. For example, `headerEnd` 100 with a length of 5 needs at
            // least 109 bytes.
            if (buffer->size() < headerEnd + 4 + length)
                return;
            const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
            ++requests;
            method = requestLine.value(0);
            path = requestLine.value(1);
            requestBody = buffer->mid(headerEnd + 4, length);
            hadContentType = contentType;
            splashShownAtRequest = isSplashShown();
            // The parsed request is dropped from the buffer, so a further request on the same
            // connection is read fresh and overwrites the recorded fields.
            buffer->remove(0, headerEnd + 4 + length);
            // The reply has no "Connection: close", so the connection stays open until the client
            // closes it.
            if (answers)
                socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/javascript\r\n" +
                              "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                              body);
        });
    }

    // True when any top-level widget is a visible `Splash`.
    static bool isSplashShown()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](QWidget *window) {
            return qobject_cast<Splash *>(window) && window->isVisible();
        });
    }

    std::unique_ptr<QTcpServer> m_server;
};

// Builds a TLS server with the self-signed test certificate and its EC key. The default
// configuration does not trust that certificate, so clients refuse it unless a test adds it as a
// CA. Missing files abort the whole test run through `qFatal`.
std::unique_ptr<QTcpServer> tlsServer()
{
    auto server = std::make_unique<QSslServer>();
    QFile certificate(QFINDTESTDATA("../data/test-only-selfsigned.crt"));
    QFile key(QFINDTESTDATA("../data/test-only-selfsigned.key"));
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        qFatal("test certificate missing");
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(&certificate));
    configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
    server->setSslConfiguration(configuration);

    return server;
}

// `kind.cast` is non-null for the class and its subclasses, so this returns the visible top-level
// windows of that kind, in the order Qt lists them.
QList<QWidget *> visibleWindows(const QMetaObject &kind)
{
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && kind.cast(window))
            found.append(window);
    }
    return found;
}

} // namespace

// Receives the pages that the program opens in the browser.
class Browser : public QObject {
    Q_OBJECT
public:
    // The URLs in the order they were opened.
    QList<QUrl> opened;
public Q_SLOTS:
    // Registered by name as the handler in `initTestCase`, so URLs arrive here instead of in a
    // browser.
    void open(const QUrl &url) { opened.append(url); }
};

class VersionCheckTest : public QObject {
    Q_OBJECT

private:
    Browser m_browser;

    // Closes every visible top-level window except the main one, then runs any pending deferred
    // deletions so the next test starts without them.
    static void closeAllWindows()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !qobject_cast<Window1 *>(window))
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The openEvent rows show how this file is read: a first line "1" together with version 2.7
    // under "[v]" gives `hasDonated` 1, and the other rows give 0.
    static void writePrefs(const QByteArray &data)
    {
        QFile file(TestSupport::configFolder() + "/vnx-prefs.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Runs the application's open event, the update prompt (if any) answered as given; what
    // each prompt showed.
    static QList<ModalAnswer::Seen> runOpen(ModalAnswer::Answer answer = ModalAnswer::Cancel)
    {
        // Answers each prompt that appears during the open event for as long as this object lives;
        // `seen()` reports what each prompt showed.
        const ModalAnswer answering(answer);
        theApp()->msgOK = 0; // as at start-up
        theApp()->Event_Open();
        // Set again after the open event, so that later window closes in a test do not end the
        // application.
        theApp()->setQuitOnLastWindowClosed(false);
        return answering.seen();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both schemes go to `m_browser`, so no test ever launches a real browser.
        QDesktopServices::setUrlHandler("https", &m_browser, "open");
        QDesktopServices::setUrlHandler("http", &m_browser, "open");
        // The tls test needs a working TLS backend, so the test case fails here without one.
        QVERIFY2(QSslSocket::supportsSsl(), "Qt's TLS backend (OpenSSL) is needed");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    void init()
    {
        closeAllWindows();
        m_browser.opened.clear();
        // `init` writes preferences for version 2.7, so only a newer published version should
        // prompt.
        writePrefs("1\n\n[output]\n\n[v]\n2.7\n\n"); // no About window unless a test wants it
        theApp()->versionCheckTimeoutMs = 5000;
    }

    // The rows set how the reply is read. Letter case is ignored and only the first marker counts.
    // "2.1" and "2.10" do not prompt against 2.7. The shown text can be cut short ("v10.5" shows
    // "10."), and a body with no marker still gives "9.9". The status is not checked: a 404 page
    // with a newer version prompts, while a 500 with no version does not.
    void reply_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("published"); // empty: no prompt
        QTest::newRow("2.8") << QByteArray("200 OK") << QByteArray("document.write('v2.8');")
                             << "2.8";
        QTest::newRow("capitals, 3.0")
            << QByteArray("200 OK") << QByteArray("WRITE('V3.0')") << "3.0";
        QTest::newRow("2.7") << QByteArray("200 OK") << QByteArray("write('v2.7')") << "";
        QTest::newRow("2.1") << QByteArray("200 OK") << QByteArray("write('v2.1')") << "";
        QTest::newRow("2.10") << QByteArray("200 OK") << QByteArray("write('v2.10')") << "";
        QTest::newRow("10.") << QByteArray("200 OK") << QByteArray("write('v10.5')") << "10.";
        QTest::newRow("marker at 1") << QByteArray("200 OK") << QByteArray("ite('v2.9')") << "2.9";
        QTest::newRow("reply ends after the marker")
            << QByteArray("200 OK") << QByteArray("x ite('v3") << "3";
        QTest::newRow("first marker counts")
            << QByteArray("200 OK") << QByteArray("write('v2.0') write('v9.9')") << "";
        QTest::newRow("no marker, 9.9 at 6")
            << QByteArray("200 OK") << QByteArray("abcde9.9fgh") << "9.9";
        QTest::newRow("no marker, letters")
            << QByteArray("200 OK") << QByteArray("abcdefghijk") << "";
        QTest::newRow("empty") << QByteArray("200 OK") << QByteArray() << "";
        QTest::newRow("UTF-8 before the marker")
            << QByteArray("200 OK") << QByteArray("/* \xc3\xa9\xe2\x82\xac */ write('v2.9')")
            << "2.9";
        QTest::newRow("error page")
            << QByteArray("404 Not Found") << QByteArray("<p>write('v2.8')</p>") << "2.8";
        QTest::newRow("server error")
            << QByteArray("500 Internal Server Error") << QByteArray("oops") << "";
    }
    void reply()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, published);
        VersionServer server;
        server.status = status;
        server.body = body;
        theApp()->versionCheckUrl = server.url();

        const QList<ModalAnswer::Seen> prompts = runOpen(ModalAnswer::Cancel);
        // Exactly one request per open event: a POST with an empty body and no Content-Type
        // header.
        QCOMPARE(server.requests, 1);
        QCOMPARE(server.method, QByteArray("POST"));
        QCOMPARE(server.path, QByteArray(VersionPath));
        QCOMPARE(server.requestBody, QByteArray());
        QVERIFY(!server.hadContentType);
        if (published.isEmpty()) {
            QCOMPARE(prompts.size(), 0);
        } else {
            QCOMPARE(prompts.size(), 1);
            // The prompt's text is `ltNewVersion()` with "%v" replaced by the published version.
            // It shows both OK and an enabled Cancel.
            QCOMPARE(prompts.first().text, App::ltNewVersion().replace("%v", published));
            QVERIFY(prompts.first().okVisible);
            QVERIFY(prompts.first().cancelVisible);
            QVERIFY(prompts.first().cancelEnabled);
        }
        // The prompt is answered with Cancel, so no page is opened.
        QVERIFY(m_browser.opened.isEmpty());
        // The connection is let go of once the reply is in.
        QTRY_COMPARE(server.openConnections, 0);
        // A request that got its answer leaves no lookup behind: the exit tears down in full.
        QVERIFY(!VersionCheck::lookupMayBeRunning());
    }

    // Only OK opens the download page. Closing from the title bar counts as a refusal.
    void answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("OK") << int(ModalAnswer::Ok) << true;
        QTest::newRow("Cancel") << int(ModalAnswer::Cancel) << false;
        QTest::newRow("title-bar close") << int(ModalAnswer::TitleBarClose) << false;
    }
    void answers()
    {
        QFETCH(int, answer);
        QFETCH(bool, opens);
        VersionServer server;
        server.body = "document.write('v2.8');";
        theApp()->versionCheckUrl = server.url();
        QCOMPARE(runOpen(ModalAnswer::Answer(answer)).size(), 1);
        QCOMPARE(m_browser.opened, opens ? QList<QUrl>{theApp()->downloadPageUrl} : QList<QUrl>());
    }

    // A message dialog is already open when the reply arrives ("Nothing to process.", shown
    // without waiting): the prompt reuses it and is still the modal window, so a click on
    // Process cannot start a run that would close the prompt and lose its answer.
    void promptOverAnOpenMessage()
    {
        VersionServer server;
        server.body = "document.write('v2.8');";
        theApp()->versionCheckUrl = server.url();
        // The message dialog is opened before the open event, so the prompt finds it already
        // visible.
        theApp()->showMessage(App::ltNothingToDo() + QStringLiteral("."));
        // Becomes null if the dialog is deleted, which the poll checks before touching it.
        const QPointer<Message> open = theMessage();
        QVERIFY(open->isVisible());

        Window1 *window = theWindow1();
        QSignalSpy pressed(window->Toolbar11(), &QToolBar::actionTriggered);
        bool modal = false;
        // Polls every 10 ms. It fires while the open event waits, because the event loop keeps
        // running under the prompt.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            // `PushButton2` becoming visible marks the moment the dialog turns into the prompt.
            if (!open || !open->PushButton2()->isVisible())
                return; // not the prompt yet
            poll.stop();
            modal = QApplication::activeModalWidget() == open &&
                    QGuiApplication::modalWindow() == open->windowHandle();
            QWidget *process =
                window->Toolbar11()->widgetForAction(window->Toolbar11()->tbProcess());
            // The click goes to the window handle at the Process button's position, so it passes
            // through Qt's modal blocking the way a real click would.
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              process->mapTo(window, process->rect().center()));
            QVERIFY(open && open->isVisible());
            // Pressing `PushButton1` gives the answer that opens the download page checked below.
            open->PushButton1()->click();
        });
        poll.start(10);
        theApp()->msgOK = 0;
        theApp()->Event_Open();
        // Stopped here as well, in case the prompt never appeared.
        poll.stop();
        theApp()->setQuitOnLastWindowClosed(false);

        QVERIFY(modal);
        QCOMPARE(pressed.size(), 0);
        QCOMPARE(m_browser.opened, QList<QUrl>{theApp()->downloadPageUrl});
    }

    // A failed request shows nothing and returns in time.
    void serverNeverAnswers()
    {
        VersionServer server;
        server.answers = false;
        server.body = "write('v9.9')";
        theApp()->versionCheckUrl = server.url();
        // The timeout is 300 ms and the bound below is 4000 ms, which leaves room for a slow
        // machine while still catching a wait on the default timeout.
        theApp()->versionCheckTimeoutMs = 300;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(runOpen().size(), 0);
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(server.requests, 1);
        // After giving up, the client closes its connection.
        QTRY_COMPARE(server.openConnections, 0);
        // Given up, its name lookup could still be running: the exit does not wait for it.
        QVERIFY(VersionCheck::lookupMayBeRunning());
    }

    void connectionRefused()
    {
        QUrl url;
        {
            // The server is destroyed when this block ends, so nothing listens on the port and the
            // connection is refused.
            VersionServer closed;
            url = closed.url();
        }
        theApp()->versionCheckUrl = url;
        QCOMPARE(runOpen().size(), 0);
        QVERIFY(theWindow1()->isVisible());
    }

    // An HTTPS server whose certificate is not trusted gets no request at all; trusted, the same
    // server is asked.
    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("self-signed") << false;
        QTest::newRow("trusted") << true;
    }
    void tls()
    {
        QFETCH(bool, trusted);
        VersionServer server(tlsServer());
        server.body = "document.write('v2.8');";
        theApp()->versionCheckUrl = server.url("https");
        // The original default configuration is restored right after the run, so the test
        // certificate is never trusted in later tests.
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration configuration = original;
            // The test relies on the update request using the default TLS configuration, which now
            // trusts the test certificate as a CA.
            configuration.addCaCertificates(QFINDTESTDATA("../data/test-only-selfsigned.crt"));
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
        const QList<ModalAnswer::Seen> prompts = runOpen();
        QSslConfiguration::setDefaultConfiguration(original);
        // Untrusted, the handshake fails before any request can be parsed, so nothing is counted
        // and no prompt appears.
        QCOMPARE(server.requests, trusted ? 1 : 0);
        QCOMPARE(prompts.size(), trusted ? 1 : 0);
    }

    void openEvent_data()
    {
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<qint64>("hasDonated");
        QTest::newRow("donated") << QByteArray("1\n\n[output]\n\n[v]\n2.7\n\n") << qint64(1);
        QTest::newRow("not donated") << QByteArray("0\n\n[output]\n\n[v]\n\n\n") << qint64(0);
        QTest::newRow("other version") << QByteArray("1\n\n[output]\n\n[v]\n2.6\n\n") << qint64(0);
    }
    void openEvent()
    {
        QFETCH(QByteArray, prefs);
        QFETCH(qint64, hasDonated);
        writePrefs(prefs);
        VersionServer server;
        server.body = "write('v2.7')";
        theApp()->versionCheckUrl = server.url();
        // The lists are filled beforehand so that the open event's emptying of them can be
        // checked.
        theApp()->theFiles = QStringList{"/a/b.txt~~~b.txt"};
        theApp()->theFileNames = QStringList{"b.txt"};
        theApp()->setQuitOnLastWindowClosed(false);

        QCOMPARE(runOpen().size(), 0);
        QCOMPARE(theApp()->hasDonated, hasDonated);
        // The About window reminds of the donation buttons before the request is sent.
        QCOMPARE(server.splashShownAtRequest, hasDonated == 0);
        QCOMPARE(visibleWindows(Splash::staticMetaObject).size(), hasDonated == 0 ? 1 : 0);
        QVERIFY(theWindow1()->isVisible());
        QCOMPARE(theWindow1()->windowTitle(), QString("Vornalix"));
        QVERIFY(theApp()->theFiles.isEmpty());
        QVERIFY(theApp()->theFileNames.isEmpty());
        QVERIFY(AboutMenuItem());
        QCOMPARE(AboutMenuItem()->text(), QString("About Vornalix..."));
    }

    // A file the platform asks to open at launch, before the open event, is listed after it:
    // the open event's emptying of the lists comes first.
    void fileOpenedAtLaunch()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("launch.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        VersionServer server;
        server.body = "write('v2.7')";
        theApp()->versionCheckUrl = server.url();
        theApp()->setQuitOnLastWindowClosed(false);
        theApp()->initFields("A");

        theApp()->holdOpenedFiles(true);
        QFileOpenEvent opened(file.fileName());
        // The event is sent straight to the application, as the platform does when it asks for a
        // file to be opened at launch.
        QCoreApplication::sendEvent(theApp(), &opened);
        QCOMPARE(runOpen().size(), 0);
        // Waits, because the file is listed only once events have run after the open event.
        QTRY_COMPARE(theApp()->theFiles.size(), 1);
        QVERIFY(theApp()->theFiles.first().startsWith(file.fileName()));
        // Called again after the test, as it was before it.
        theApp()->initFields("A");
    }

    void aboutAction()
    {
        QVERIFY(visibleWindows(Splash::staticMetaObject).isEmpty());
        // A second call keeps the About window that is already shown and does not create another.
        QCOMPARE(theApp()->About_Action(), false);
        const QList<QWidget *> shown = visibleWindows(Splash::staticMetaObject);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(theApp()->About_Action(), false);
        QCOMPARE(visibleWindows(Splash::staticMetaObject), shown);
        QCOMPARE(theSplash(), shown.first());
    }

    // The user closes the main window while the request waits: the application quits, the open
    // event returns without touching any window, and the event loop ends normally.
    void quitWhileWaiting()
    {
        VersionServer server;
        server.answers = false;
        theApp()->versionCheckUrl = server.url();
        // The long timeout means only closing the window can end the wait within the test.
        theApp()->versionCheckTimeoutMs = 60000;
        bool returned = false;
        // The open event starts from inside `QApplication::exec`, so closing the main window can
        // end that loop.
        QTimer::singleShot(0, theApp(), [&] {
            theApp()->Event_Open();
            returned = true;
        });
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            // The window is closed only once the request has reached the server, so the close
            // happens while the request waits.
            if (server.requests == 0)
                return;
            closer.stop();
            theWindow1()->close();
        });
        closer.start(10);
        QTimer failsafe;
        failsafe.setSingleShot(true);
        // If the wait hangs, this ends the loop with 99 and the comparison below fails instead of
        // the test hanging.
        QObject::connect(&failsafe, &QTimer::timeout, theApp(), [] { QCoreApplication::exit(99); });
        failsafe.start(20000);

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(returned);
        // Still active means the failsafe never fired and the loop ended through the quit.
        QVERIFY(failsafe.isActive());
    }
};

VNX_GUI_TEST_MAIN(VersionCheckTest)
#include "test_versioncheck.moc"
