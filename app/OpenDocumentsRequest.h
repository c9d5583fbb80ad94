#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A request of the operating system to open documents: its direct object (parameter "----")
// is a list of file items, or absent.
class OpenDocumentsRequest {
public:
    OpenDocumentsRequest() = default;
    explicit OpenDocumentsRequest(const QStringList &paths) : m_files(paths) {}

    // The list of native paths under the keyword "----", or none.
    std::optional<QStringList> parameter(const QString &keyword) const;

private:
    std::optional<QStringList> m_files;
};
