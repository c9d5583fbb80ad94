#include "app/core/PrefsFile.h"

#include "app/core/TextOps.h"

using namespace TextOps;

namespace PrefsFile {

QString fileName()
{
    return QStringLiteral("vnx-prefs.ini");
}

QByteArray readablePart(const QByteArray &head)
{
    if (head.size() <= ReadLimit)
        return head;
    const QByteArray bounded = head.left(ReadLimit);
    return bounded.left(bounded.lastIndexOf('\n') + 1);
}

namespace {

// The lines of the data, one at a time, as splitLines() gives them; past the end, empty lines.
class ByteLines {
public:
    explicit ByteLines(const QByteArray &data) : m_data(data) {}
    bool atEnd() const { return m_start >= m_data.size(); }
    QString next()
    {
        if (atEnd())
            return QString();
        const qsizetype start = m_start;
        qsizetype end = m_data.indexOf('\n', start);
        m_start = end < 0 ? m_data.size() : end + 1;
        if (end < 0)
            end = m_data.size();
        qsizetype length = end - start;
        if (length > 0 && m_data.at(end - 1) == '\r')
            --length;
        return QString::fromUtf8(m_data.constData() + start, length);
    }

private:
    const QByteArray &m_data;
    qsizetype m_start = 0;
};

// Lines already split; past the end, empty lines.
class ListLines {
public:
    explicit ListLines(const QStringList &lines) : m_lines(lines) {}
    bool atEnd() const { return m_next >= m_lines.size(); }
    QString next() { return atEnd() ? QString() : m_lines.at(m_next++); }

private:
    const QStringList &m_lines;
    qsizetype m_next = 0;
};

} // namespace

QStringList splitLines(const QByteArray &data)
{
    QStringList lines;
    ByteLines source(data);
    while (!source.atEnd())
        lines.append(source.next());
    return lines;
}

namespace {

enum class Section { None, Output, Version, Z };

// Reading past the end gives an empty line, as a text stream at its end does. Only one line is
// held at a time.
template <typename Lines> qint64 parseLines(Lines &source, const QString &shortVersion)
{
    qint64 flag = ToWhole(Val(source.next()));
    Section section = Section::None;
    // The first read comes before any end test: a file of one line (or none) gets one more,
    // empty, line.
    do {
        const QString line = source.next();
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
    } while (!source.atEnd());
    return flag;
}

} // namespace

qint64 parse(const QStringList &lines, const QString &shortVersion)
{
    ListLines source(lines);
    return parseLines(source, shortVersion);
}

qint64 parse(const QByteArray &data, const QString &shortVersion)
{
    ByteLines source(data);
    return parseLines(source, shortVersion);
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
