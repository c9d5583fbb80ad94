// Fuzzes the text that holds a file name's bytes. Any bytes must come back exactly from their
// text, and two different byte strings never give the same text; any text that has bytes must
// keep them through canonical(), and the regular-expression placeholders must map back. The same
// bytes, read as a dropped URI list, give as many paths as the list counts, and as the path of a
// file URL they come back exactly.

#include "FuzzSupport.h"

#include "rename/NativeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);

    if (in.ConsumeBool()) {
        std::string raw = in.ConsumeRandomLengthString(512);
        for (char &c : raw) {
            if (c == 0)
                c = '_'; // a name holds no NUL
        }
        const QByteArray bytes(raw.data(), qsizetype(raw.size()));
        const QString text = NativeText::decode(bytes);
        QByteArray back;
        FUZZ_CHECK(NativeText::encode(text, &back));
        FUZZ_CHECK(back == bytes);
        FUZZ_CHECK(NativeText::canonical(text) == text);
        FUZZ_CHECK(NativeText::display(text).size() == text.size());
        QString mapped = text;
        if (NativeText::toPlaceholders(&mapped))
            FUZZ_CHECK(!NativeText::holdsBytes(mapped) &&
                       NativeText::fromPlaceholders(mapped) == text);

        const qsizetype paths = NativeText::localPaths(bytes).size();
        FUZZ_CHECK(NativeText::countLocalFiles(bytes, paths + 1) == paths);
        FUZZ_CHECK(NativeText::countLocalFiles(bytes, 1) == std::min<qsizetype>(paths, 1));
        const QByteArray path = '/' + bytes;
        const QByteArray list = "file://" + path.toPercentEncoding("/") + "\r\n";
        FUZZ_CHECK(NativeText::localPaths(list) == QStringList{NativeText::decode(path)});
        return 0;
    }

    // Any text, as rules and typed fields may leave it.
    const QString text = Fuzz::text(in, 512);
    QByteArray bytes;
    if (!NativeText::encode(text, &bytes))
        return 0;
    const QString again = NativeText::canonical(text);
    QByteArray againBytes;
    FUZZ_CHECK(NativeText::encode(again, &againBytes) && againBytes == bytes);
    FUZZ_CHECK(NativeText::decode(bytes) == again);
    return 0;
}
