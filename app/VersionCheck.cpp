#include "app/VersionCheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <atomic>

namespace {

std::atomic<bool> requestGivenUp{false};

// Errors that come from the reply's HTTP status: a body came with them, and it counts like any
// other.
bool isStatusError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

} // namespace

VersionCheck::VersionCheck() : m_manager(std::make_unique<QNetworkAccessManager>()) {}

VersionCheck::~VersionCheck() = default;

std::optional<QByteArray> VersionCheck::post(const QUrl &url, int timeoutMs)
{
    if (!m_manager)
        return std::nullopt;

    QNetworkRequest request(url);
    // Stalls in the transfer end it early; the deadline below bounds the whole request, name
    // lookup and connecting included.
    request.setTransferTimeout(timeoutMs);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    std::unique_ptr<QNetworkReply> reply(m_manager->post(request, QByteArray()));

    bool finished = reply->isFinished();
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    deadline.start(timeoutMs);
    if (!finished)
        loop.exec();

    // Quitting the application ends every running event loop, this one too: the request is
    // dropped and nothing waits for it.
    if (!finished) {
        requestGivenUp = true;
        reply->abort();
        return std::nullopt;
    }

    const QNetworkReply::NetworkError error = reply->error();
    // The deadline above and the transfer time-out end the request this way.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        requestGivenUp = true;
    const bool answered = error == QNetworkReply::NoError ||
                          (isStatusError(error) &&
                           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
    if (!answered)
        return std::nullopt;
    return reply->readAll();
}

void VersionCheck::close()
{
    m_manager.reset();
}

bool VersionCheck::lookupMayBeRunning()
{
    return requestGivenUp;
}
