#include "support/ForeignDragData.h"

ForeignDragData::ForeignDragData(const QString &format, const QByteArray &bytes)
    : m_format(format), m_bytes(bytes)
{}

QStringList ForeignDragData::formats() const
{
    return {m_format};
}

bool ForeignDragData::hasFormat(const QString &mimeType) const
{
    return mimeType == m_format;
}

QVariant ForeignDragData::retrieveData(const QString &mimeType, QMetaType type) const
{
    Q_UNUSED(type) // QMimeData turns the bytes into the type asked for, as for a real drop
    if (mimeType != m_format)
        return {};
    ++m_fetches;
    return m_bytes;
}
