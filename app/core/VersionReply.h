#pragma once

#include <QByteArray>
#include <QString>

// Reading the product web server's version file: the published version is the three characters
// after the first "ite('v" (found ignoring letter case), and it is newer when its leading number
// is greater than the running short version's.
namespace VersionReply {

// The reply body as text (UTF-8; invalid bytes become U+FFFD).
QString decode(const QByteArray &body);

// The three characters after the first marker, fewer at the end of the reply. Without a marker
// these are the characters 6 to 8 of the reply.
QString publishedVersion(const QString &reply);

// True when Val(published) * 10 > Val(shortVersion) * 10; equal is not newer.
bool isNewer(const QString &published, const QString &shortVersion);

// The update prompt: the first "%v" of the text (found ignoring letter case) replaced by the
// published version.
QString promptText(const QString &text, const QString &published);

} // namespace VersionReply
