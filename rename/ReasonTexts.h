#pragma once

#include <QString>

// The reasons the rename engine gives of its own when it does not rename a file, as localized
// texts: each getter looks its text up at every use (Localized) and the empty language is the
// user's, as for the other texts of the rename run's report lines, whose keys they share ("App."
// and the getter's name). The system's own reasons (strerror) come from the system, in the
// language of its locale.
namespace ReasonTexts {

QString ltNameEmpty(const QString &language = QString());    // "The name is empty"
QString ltNotAName(const QString &language = QString());     // "\"%1\" is not a file name"
QString ltNameSlash(const QString &language = QString());    // "A file name cannot hold \"/\""
QString ltNameNul(const QString &language = QString());      // ... "the NUL character"
QString ltNameEncoding(const QString &language = QString()); // ... "the file system's encoding"
QString ltNotRenamed(const QString &language = QString());   // "Not renamed"
QString ltLeftAs(const QString &language = QString());       // "the file is left as %1"

} // namespace ReasonTexts
