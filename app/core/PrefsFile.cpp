#include "app/core/PrefsFile.h"

#include "app/core/TextOps.h"

using namespace TextOps;

namespace PrefsFile {

QString fileName()
{
    return QStringLiteral("vnx-prefs.ini");
}

QStringList splitLines(const QByteArray &data)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        const qsizetype next = end < 0 ? data.size() : end + 1;
        if (end < 0)
            end = data.size();
        qsizetype length = end - start;
        if (length > 0 && data.at(end - 1) == '\r')
            --length;
        lines.append(QString::fromUtf8(data.constData() + start, length));
        start = next;
    }
    return lines;
}

namespace {
enum class Section { None, Output, Version, Z };
}

qint64 parse(const QStringList &lines, const QString &shortVersion)
{
    // Reading past the end gives an empty line, as a text stream at its end does.
    qsizetype next = 0;
    const auto readLine = [&] { return next < lines.size() ? lines.at(next++) : QString(); };
    const auto atEnd = [&] { return next >= lines.size(); };

    qint64 flag = ToWhole(Val(readLine()));
    Section section = Section::None;
    // The first read comes before any end test: a file of one line (or none) gets one more,
    // empty, line.
    do {
        const QString line = readLine();
        if (Left(line, 1) != QLatin1String("[")) {
            if (section == Section::Output || section == Section::Z) {
                if (Trim(line).isEmpty())
                    section = Section::None;
            } else if (section == Section::Version) {
                // Compared whole: "2.7 " is not "2.7".
                if (!Equals(line, shortVersion))
                    flag = 0;
                section = Section::None;
            }
        }
        if (Equals(line, QStringLiteral("[output]")))
            section = Section::Output;
        else if (Equals(line, QStringLiteral("[v]")) || Equals(line, QStringLiteral("[--]")))
            section = Section::Version;
        else if (Equals(line, QStringLiteral("[z]")))
            section = Section::Z;
    } while (!atEnd());
    return flag;
}

qint64 parse(const QByteArray &data, const QString &shortVersion)
{
    return parse(splitLines(data), shortVersion);
}

QByteArray format(qint64 flag, const QString &shortVersion)
{
    const QStringList lines{Str(flag),
                            QString(),
                            QStringLiteral("[output]"),
                            QString(),
                            QStringLiteral("[v]"),
                            flag == 1 ? shortVersion : QString(),
                            QString()};
    QByteArray data;
    for (const QString &line : lines)
        data += line.toUtf8() + '\n';
    return data;
}

} // namespace PrefsFile
