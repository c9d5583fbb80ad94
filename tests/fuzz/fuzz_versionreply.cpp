// Fuzzes the reading of the version reply with any bytes. It never fails, the published version
// is at most three characters, and a reply whose first marker is followed by 2.8 is newer than
// the running 2.7 whatever comes before (without a marker) or after it.

#include "FuzzSupport.h"

#include "app/core/TextOps.h"
#include "app/core/VersionReply.h"

using namespace TextOps;

namespace {

// True when the text holds the marker "ite('v", letter case ignored (checked here unit by unit,
// apart from the text operations).
bool holdsMarker(const QString &text)
{
    static const QString marker = QStringLiteral("ite('v");
    for (qsizetype i = 0; i + marker.size() <= text.size(); ++i) {
        qsizetype k = 0;
        while (k < marker.size() && text.at(i + k).toCaseFolded() == marker.at(k))
            ++k;
        if (k == marker.size())
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string frontBytes = in.ConsumeRandomLengthString(512);
    const QString front =
        VersionReply::decode(QByteArray(frontBytes.data(), qsizetype(frontBytes.size())));
    const bool capitals = in.ConsumeBool();
    const std::string backBytes = in.ConsumeRemainingBytesAsString();
    const QString back =
        VersionReply::decode(QByteArray(backBytes.data(), qsizetype(backBytes.size())));

    // Whatever the reply.
    const QString published = VersionReply::publishedVersion(front);
    FUZZ_CHECK(Len(published) <= 3);
    VersionReply::isNewer(published, QStringLiteral("2.7"));
    VersionReply::isNewer(front, back);
    VersionReply::promptText(back, published);
    VersionReply::promptText(QStringLiteral("A new version (v%v) is available."), front);

    // The first marker decides.
    if (!holdsMarker(front)) {
        const QString reply =
            front + (capitals ? QStringLiteral("ITE('V2.8") : QStringLiteral("ite('v2.8")) + back;
        const QString version = VersionReply::publishedVersion(reply);
        if (version != QStringLiteral("2.8")) {
            Fuzz::show("reply", reply);
            Fuzz::show("published", version);
            Fuzz::fail(__FILE__, __LINE__, "the first marker followed by 2.8 gives 2.8");
        }
        FUZZ_CHECK(VersionReply::isNewer(version, QStringLiteral("2.7")));
    }
    return 0;
}
