// Fuzzes the file entry (path, "~~~", name). An entry made from a path that ends with "/" + name
// must give back exactly that path and name, also when either holds "~~~"; any other text must
// parse without harm into pieces that make the entry again.

#include "FuzzSupport.h"

#include "rename/FileEntry.h"

namespace {

// A file or folder name: no "/" (nor NUL) in it. Drawn from a few characters most of the time,
// so that "~~~" and repeats of the name turn up often.
QString pathPiece(FuzzedDataProvider &in)
{
    QString piece;
    if (in.ConsumeBool()) {
        static const char16_t alphabet[] = {u'~', u'a', u'b', u'.'};
        const std::string picks = in.ConsumeRandomLengthString(16);
        for (const char pick : picks)
            piece.append(QChar(alphabet[static_cast<unsigned char>(pick) % 4]));
    } else {
        piece = Fuzz::text(in, 32);
    }
    piece.replace(u'/', u'_');
    piece.replace(QChar(0), u'_');
    return piece;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);

    if (in.ConsumeBool()) {
        // Any text at all.
        const QString entry = Fuzz::text(in, 1024);
        const FileEntry parsed = FileEntry::parse(entry);
        if (entry.contains(QStringLiteral("~~~")))
            FUZZ_CHECK(FileEntry::make(parsed.path, parsed.name) == entry);
        else
            FUZZ_CHECK(parsed.path == entry && parsed.name.isEmpty());
        const QString folder = parsed.folder();
        if (!folder.isEmpty())
            FUZZ_CHECK(folder.endsWith(u'/') && folder + parsed.name == parsed.path);
        return 0;
    }

    // A real path: folders, then the file's own name.
    QString folder = in.ConsumeBool() ? QStringLiteral("/") : QString();
    const int folders = in.ConsumeIntegralInRange(0, 5);
    for (int i = 0; i < folders; ++i)
        folder += pathPiece(in) + u'/';
    if (folder.isEmpty())
        folder = QStringLiteral("/");
    QString name = pathPiece(in);
    if (name.isEmpty())
        name = QStringLiteral("~~~");
    const QString path = folder + name;

    const FileEntry parsed = FileEntry::parse(FileEntry::make(path, name));
    if (parsed.path != path || parsed.name != name) {
        Fuzz::show("path", path);
        Fuzz::show("name", name);
        Fuzz::show("parsed path", parsed.path);
        Fuzz::show("parsed name", parsed.name);
        Fuzz::fail(__FILE__, __LINE__, "parse(make(path, name)) gives back path and name");
    }
    FUZZ_CHECK(parsed.folder() == folder);
    return 0;
}
