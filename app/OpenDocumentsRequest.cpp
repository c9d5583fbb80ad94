/*
 * Only the keyword "----" yields the stored list; any other keyword gives none.
 */
#include "app/OpenDocumentsRequest.h"

std::optional<QStringList> OpenDocumentsRequest::parameter(const QString &keyword) const
{
    if (keyword != QLatin1String("----"))
        return std::nullopt;
    return m_files;
}
