#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// File names on Linux are bytes, most often but not always UTF-8. The lists hold names and paths
// as text that turns back into exactly the bytes on disk: every byte that is not part of a valid
// UTF-8 sequence is held as the lone surrogate U+DC00 + byte (U+DC80 to U+DCFF), as Python's
// "surrogateescape" does. A valid name never yields a lone surrogate, so the mapping is
// unambiguous: two names that differ only in such bytes are different texts.
//
// Such a held byte is one character for the rules; it is shown as U+FFFD, and only at display
// time: the stored texts keep the held bytes.
namespace NativeText {

// The text of a name or path given as bytes. Strict UTF-8: overlong forms, encoded surrogates
// and code points beyond U+10FFFF are invalid, and each of their bytes is held on its own.
QString decode(const QByteArray &bytes);

// The exact bytes of a text: each held byte as itself, everything else as UTF-8. False when the
// text has no such bytes: a NUL (it would cut a name short) or a lone surrogate other than a
// held byte.
bool encode(const QString &text, QByteArray *bytes);

// The text as its bytes read back: held bytes that a rule has brought together into a valid
// UTF-8 sequence become that character. A text without bytes (or without held bytes) is given
// back as it is.
QString canonical(const QString &text);

// Whether the text holds a byte that is not valid UTF-8 (a lone U+DC80 to U+DCFF).
bool holdsBytes(QStringView text);

// The text as it is shown: every lone surrogate (a held byte among them) as U+FFFD.
QString display(const QString &text);

// A URI list (text/uri-list) as a drop from another program brings it: one URI a line, lines
// ended by CRLF (or LF alone), white space around a URI ignored, lines that start with "#"
// comments. A URI names a local file when it is "file:" with no host (or the host "localhost")
// and an absolute path; a query or a fragment ("?", "#") ends the path.

// How many URIs of the list name a local file, counted up to `enough` (the count stops there).
// Only the beginning of each line is looked at: nothing is decoded.
qsizetype countLocalFiles(QByteArrayView uriList, qsizetype enough);

// The paths of the list's local files, in the list's order, each decoded from its
// percent-encoded bytes, so that a name that is not valid UTF-8 keeps its bytes (as `decode`
// holds them). The other URIs are left out.
QStringList localPaths(QByteArrayView uriList);

// Every held byte of the text as a private-use character (U+F780 to U+F7FF), and back, for
// engines that refuse lone surrogates (PCRE2 in UTF mode). The mapping keeps the text's length.
// toPlaceholders gives false, leaving the text as it is, when the text already holds one of
// those private-use characters: mapping back could not tell them apart.
bool toPlaceholders(QString *text);
QString fromPlaceholders(const QString &text);
// Whether the text holds one of the placeholder characters.
bool holdsPlaceholders(QStringView text);

} // namespace NativeText
