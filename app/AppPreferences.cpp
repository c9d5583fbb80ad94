#include "app/App.h"

#include "app/core/PrefsFile.h"
#include "app/core/TextOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Writes the whole file anew through a temporary file that replaces it only when complete: a
// crash or a full disk never leaves half a file behind. False when it could not be written.
//
// The temporary file is written through a buffer, so a full disk may show only when the buffer
// is flushed; commit() would then still put the short file in place. Every step is checked and
// the save is cancelled at the first error, which keeps the old file whole.
bool writePrefs(const QString &folder, const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false; // the temporary file is removed with `file`
    }
    return file.commit();
}

} // namespace

// Problems with the folder or the file (missing, not writable, not readable, not a file) are not
// reported: reading leaves hasDonated as it was, saving leaves the file as it was, and the
// caller goes on either way.
void App::Preferences(const QString &action)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString path = QDir(folder).filePath(PrefsFile::fileName());
    if (folder.isEmpty())
        return; // no configuration folder known: never fall back to the working folder

    if (TextOps::Equals(action, QStringLiteral("R"))) {
        const QFileInfo info(path);
        if (!info.exists() && !writePrefs(folder, path, PrefsFile::format(0, shortVersion())))
            return;
        // Only a regular file is read: a folder or a pipe of that name would give nothing or
        // block start-up.
        if (!QFileInfo(path).isFile())
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // Only a bounded prefix: a huge file (by mistake or malice) must not take start-up's
        // memory or time. One byte more tells whether the bound cuts the file.
        const QByteArray head = file.read(PrefsFile::ReadLimit + 1);
        if (file.error() != QFileDevice::NoError)
            return;
        hasDonated = PrefsFile::parse(PrefsFile::readablePart(head), shortVersion());
    } else if (TextOps::Equals(action, QStringLiteral("S"))) {
        writePrefs(folder, path, PrefsFile::format(hasDonated, shortVersion()));
    }
}
