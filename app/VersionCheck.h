#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

// The start-up version request: one "POST" without body or headers of our own, waited for in a
// local event loop (the windows stay responsive meanwhile) for at most the time-out. TLS errors
// are never ignored.
class VersionCheck {
public:
    VersionCheck();
    ~VersionCheck();
    VersionCheck(const VersionCheck &) = delete;
    VersionCheck &operator=(const VersionCheck &) = delete;

    // The reply body, also of an error page; none when no reply came: the request failed (name
    // not resolved, connection refused or broken, certificate not trusted, ...), the time-out
    // passed, or the application began to quit while it waited.
    std::optional<QByteArray> post(const QUrl &url, int timeoutMs);

    // Lets go of the connection; a kept-alive connection to the server is closed.
    void close();

    // True once a request of this process was given up before it ended by itself (its time-out
    // passed, or the application began to quit): its host-name lookup may still be running in
    // Qt's lookup threads. Such a lookup cannot be stopped and ends only when the system's
    // resolver gives up, seconds later when no name server answers.
    static bool lookupMayBeRunning();

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
};
