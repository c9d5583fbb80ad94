/*
 * Turns the version file's reply into text, takes the published version after its marker, compares
 * it with the running one and fills it into the update prompt.
 */
#include "app/core/VersionReply.h"

#include "app/core/TextOps.h"

using namespace TextOps;

namespace VersionReply {

QString decode(const QByteArray &body)
{
    return QString::fromUtf8(body);
}

QString publishedVersion(const QString &reply)
{
    const qint64 pos = InStr(1, reply, QStringLiteral("ite('v"));
    // InStr gives the marker's 1-based start, so adding its six characters reaches the first one
    // after it: a marker at 10 gives characters 16 to 18.
    return Mid(reply, pos + 6, 3);
}

bool isNewer(const QString &published, const QString &shortVersion)
{
    return Val(published) * 10 > Val(shortVersion) * 10;
}

QString promptText(const QString &text, const QString &published)
{
    return Replace(text, QStringLiteral("%v"), published);
}

} // namespace VersionReply
