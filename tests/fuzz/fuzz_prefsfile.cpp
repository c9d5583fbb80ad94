// Fuzzes the preferences file reader with any bytes, and the saved file's round trip. Reading
// never fails: it gives the whole number of the first line, or 0 when a version section holds
// another version. What format() writes reads back as the flag it saved (1 stays 1 only under
// the version that saved it; any other flag comes back as 0 once a version is set).

#include "FuzzSupport.h"

#include "app/core/PrefsFile.h"
#include "app/core/TextOps.h"

using namespace TextOps;

namespace {

// A short version as the program has one: one line, not a header.
QString versionText(FuzzedDataProvider &in)
{
    if (in.ConsumeBool())
        return QStringLiteral("2.7");
    QString version = QString::fromUtf8(in.ConsumeRandomLengthString(12));
    version.remove(u'\n');
    while (version.endsWith(u'\r'))
        version.chop(1);
    // A byte-order mark opens no line that the program writes (the reader drops one there).
    while (version.startsWith(u'[') || version.startsWith(QChar(0xFEFF)))
        version.remove(0, 1);
    return version;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString running = versionText(in);

    if (in.ConsumeBool()) {
        // Any file.
        const std::string rest = in.ConsumeRemainingBytesAsString();
        const QByteArray bytes(rest.data(), qsizetype(rest.size()));
        const QStringList lines = PrefsFile::splitLines(bytes);
        for (const QString &line : lines)
            FUZZ_CHECK(!line.contains(u'\n'));
        const qint64 flag = PrefsFile::parse(bytes, running);
        FUZZ_CHECK(flag == PrefsFile::parse(lines, running));
        // The first line's whole number, or 0 when a version line did not match.
        FUZZ_CHECK(flag == 0 || flag == ToWhole(Val(lines.value(0))));
        return 0;
    }

    // A saved file, read by the version that saved it and by another one.
    const qint64 saved =
        in.ConsumeBool() ? in.ConsumeIntegralInRange<qint64>(-2, 3) : in.ConsumeIntegral<qint64>();
    const QString other = versionText(in);
    const QByteArray file = PrefsFile::format(saved, running);
    FUZZ_CHECK(PrefsFile::splitLines(file).size() == 7);

    const qint64 sameVersion = PrefsFile::parse(file, running);
    const qint64 otherVersion = PrefsFile::parse(file, other);
    if (saved == 1) {
        FUZZ_CHECK(sameVersion == 1);
        FUZZ_CHECK(otherVersion == (Equals(other, running) ? 1 : 0));
    } else if (!running.isEmpty()) {
        FUZZ_CHECK(sameVersion == 0);
    } else if (saved > -(qint64(1) << 53) && saved < (qint64(1) << 53)) {
        // The empty version line matches an empty running version: the flag stays as saved
        // (exactly, for every flag that a double holds exactly).
        FUZZ_CHECK(sameVersion == saved);
    }
    return 0;
}
