#pragma once

#include <QByteArray>
#include <QMimeData>

// The data of a drag that another program (a file manager) started, as the platform hands it to
// the window: it offers its formats without their data, and every request for the data fetches
// the bytes anew, as a transfer from the other program does. QMimeData::setData would not do for
// a URI list: it parses the list into URLs at once, so that a later urls() costs nothing.
class ForeignDragData : public QMimeData {
public:
    ForeignDragData(const QString &format, const QByteArray &bytes);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;
    // How many times the data has been fetched.
    int fetches() const { return m_fetches; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QString m_format;
    QByteArray m_bytes;
    mutable int m_fetches = 0;
};
