#include "rename/NativeText.h"

#include <algorithm>

namespace NativeText {

namespace {

constexpr char16_t HeldByteBase = 0xDC00;    // a held byte b is U+DC00 + b, b from 0x80 to 0xFF
constexpr char16_t PlaceholderBase = 0xF700; // its placeholder is U+F700 + b

inline bool isHigh(char16_t u)
{
    return (u & 0xFC00) == 0xD800;
}
inline bool isLow(char16_t u)
{
    return (u & 0xFC00) == 0xDC00;
}
inline bool isHeldByte(char16_t u)
{
    return u >= 0xDC80 && u <= 0xDCFF;
}
inline bool isPlaceholder(char16_t u)
{
    return u >= 0xF780 && u <= 0xF7FF;
}
inline bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at d[i] (1 to 4) and its code point, or 0 when the
// byte at i does not begin one.
int sequenceAt(const uchar *d, qsizetype n, qsizetype i, char32_t *code)
{
    const uchar b = d[i];
    if (b < 0x80) {
        *code = b;
        return 1;
    }
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
        least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
        least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (n - i < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        if (!isContinuation(d[i + k]))
            return 0;
        c = (c << 6) | (d[i + k] & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0; // overlong, beyond Unicode, or an encoded surrogate
    *code = c;
    return length;
}

// One line of a URI list without the white space around it, or an empty view for a blank line
// or a comment; `from` moves on to the next line.
QByteArrayView nextUri(QByteArrayView list, qsizetype &from)
{
    const qsizetype end = list.indexOf('\n', from);
    const qsizetype stop = end < 0 ? list.size() : end;
    const QByteArrayView line = list.sliced(from, stop - from).trimmed();
    from = stop + 1;
    if (line.startsWith('#'))
        return {};
    return line;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The value of a hexadecimal digit, -1 for any other character.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether the bytes are the lower-case ASCII text, letter case aside.
bool equalsIgnoringCase(QByteArrayView bytes, QByteArrayView lower)
{
    if (bytes.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (asciiLower(bytes[i]) != lower[i])
            return false;
    }
    return true;
}

// The still percent-encoded path of a local file's URI, or an empty view when the URI names no
// local file: "file:" then "//" with an empty host or "localhost", or no host at all, and an
// absolute path, which ends at a query or a fragment.
QByteArrayView encodedLocalPath(QByteArrayView uri)
{
    constexpr qsizetype SchemeLength = 5; // "file:"
    if (uri.size() < SchemeLength || !equalsIgnoringCase(uri.first(SchemeLength), "file:"))
        return {};
    QByteArrayView rest = uri.sliced(SchemeLength);
    if (rest.startsWith("//")) {
        rest = rest.sliced(2);
        qsizetype hostEnd = 0;
        while (hostEnd < rest.size() && rest[hostEnd] != '/' && rest[hostEnd] != '?' &&
               rest[hostEnd] != '#')
            ++hostEnd;
        const QByteArrayView host = rest.first(hostEnd);
        if (!host.isEmpty() && !equalsIgnoringCase(host, "localhost"))
            return {};
        rest = rest.sliced(hostEnd);
    }
    if (!rest.startsWith('/'))
        return {};
    qsizetype pathEnd = 0;
    while (pathEnd < rest.size() && rest[pathEnd] != '?' && rest[pathEnd] != '#')
        ++pathEnd;
    return rest.first(pathEnd);
}

// The bytes of a percent-encoded path; a "%" that is not followed by two hexadecimal digits
// stands for itself.
QByteArray percentDecoded(QByteArrayView encoded)
{
    if (!encoded.contains('%'))
        return encoded.toByteArray();
    QByteArray bytes;
    bytes.reserve(encoded.size());
    const qsizetype n = encoded.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (encoded[i] == '%' && i + 2 < n) {
            const int high = hexValue(encoded[i + 1]);
            const int low = hexValue(encoded[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes.append(char((high << 4) | low));
                i += 2;
                continue;
            }
        }
        bytes.append(encoded[i]);
    }
    return bytes;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    const auto *d = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    QString text;
    text.reserve(n);
    for (qsizetype i = 0; i < n;) {
        char32_t code = 0;
        const int length = sequenceAt(d, n, i, &code);
        if (length == 0) {
            text.append(QChar(char16_t(HeldByteBase + d[i])));
            ++i;
            continue;
        }
        if (code > 0xFFFF) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(char16_t(code)));
        }
        i += length;
    }
    return text;
}

bool encode(const QString &text, QByteArray *bytes)
{
    const char16_t *d = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i) {
        if (d[i] == 0)
            return false; // a NUL would cut the name short
        ascii = d[i] < 0x80;
    }
    if (ascii) { // the common case, written as it is
        *bytes = text.toLatin1();
        return true;
    }
    QByteArray out;
    out.reserve(n * 3);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = d[i];
        char32_t c = u;
        if (u == 0)
            return false;
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        if (isHigh(u) && i + 1 < n && isLow(d[i + 1])) {
            c = QChar::surrogateToUcs4(u, d[++i]);
        } else if (isHeldByte(u)) {
            out.append(char(u - HeldByteBase));
            continue;
        } else if (isHigh(u) || isLow(u)) {
            return false; // a lone surrogate that stands for no byte
        }
        if (c < 0x800) {
            out.append(char(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            out.append(char(0xE0 | (c >> 12)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
        } else {
            out.append(char(0xF0 | (c >> 18)));
            out.append(char(0x80 | ((c >> 12) & 0x3F)));
            out.append(char(0x80 | ((c >> 6) & 0x3F)));
        }
        out.append(char(0x80 | (c & 0x3F)));
    }
    *bytes = out;
    return true;
}

QString canonical(const QString &text)
{
    QByteArray bytes;
    if (!holdsBytes(text) || !encode(text, &bytes))
        return text;
    return decode(bytes);
}

bool holdsBytes(QStringView text)
{
    const char16_t *d = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (isHeldByte(d[i]) && !(i > 0 && isHigh(d[i - 1])))
            return true;
    }
    return false;
}

QString display(const QString &text)
{
    QString shown = text;
    const qsizetype n = shown.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = shown.at(i).unicode();
        if (isHigh(u) && i + 1 < n && isLow(shown.at(i + 1).unicode()))
            ++i; // a pair: one character beyond the Basic Multilingual Plane
        else if (isHigh(u) || isLow(u))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

qsizetype countLocalFiles(QByteArrayView uriList, qsizetype enough)
{
    qsizetype count = 0;
    for (qsizetype from = 0; from < uriList.size() && count < enough;) {
        if (!encodedLocalPath(nextUri(uriList, from)).isEmpty())
            ++count;
    }
    return count;
}

QStringList localPaths(QByteArrayView uriList)
{
    QStringList paths;
    for (qsizetype from = 0; from < uriList.size();) {
        const QByteArrayView encoded = encodedLocalPath(nextUri(uriList, from));
        if (encoded.isEmpty())
            continue;
        const QByteArray bytes = percentDecoded(encoded);
        // Most paths are ASCII: each byte is its character.
        const bool ascii =
            std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
        paths.append(ascii ? QString::fromLatin1(bytes) : decode(bytes));
    }
    return paths;
}

bool holdsPlaceholders(QStringView text)
{
    for (const QChar c : text) {
        if (isPlaceholder(c.unicode()))
            return true;
    }
    return false;
}

bool toPlaceholders(QString *text)
{
    if (holdsPlaceholders(*text))
        return false;
    const qsizetype n = text->size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text->at(i).unicode();
        if (isHigh(u) && i + 1 < n && isLow(text->at(i + 1).unicode()))
            ++i;
        else if (isHeldByte(u))
            (*text)[i] = QChar(char16_t(u - HeldByteBase + PlaceholderBase));
    }
    return true;
}

QString fromPlaceholders(const QString &text)
{
    if (!holdsPlaceholders(text))
        return text;
    QString held = text;
    for (QChar &c : held) {
        if (isPlaceholder(c.unicode()))
            c = QChar(char16_t(c.unicode() - PlaceholderBase + HeldByteBase));
    }
    return held;
}

} // namespace NativeText
