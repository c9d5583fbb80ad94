#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The preferences file "vnx-prefs.ini": seven plain lines that hold the donation flag and the
// short version of the program that saved it. Only the layout lives here; App::Preferences
// finds, reads and writes the file itself.
namespace PrefsFile {

// The file's name inside the per-user configuration folder.
QString fileName();

// The most of the file that is read: the file as saved is about 20 bytes, and a file edited by
// hand is read whole up to this size. A larger file is read as the whole lines of its first
// ReadLimit bytes, so that any file, however large, is read at once and in little memory.
constexpr qint64 ReadLimit = 64 * 1024;

// What is read of a file, given its first ReadLimit + 1 bytes (or all of a shorter file): a file
// of up to ReadLimit bytes is read whole; of a longer one, the line that the bound cuts is not
// read, since its beginning is not its text (a version "2.7" cut to "2." is another version).
QByteArray readablePart(const QByteArray &head);

// The file's lines. Lines end at "\n"; one "\r" right before it (or at the very end) is dropped
// too, so files saved with CRLF read the same. The last line needs no line ending, and a final
// line ending does not start another line. Bytes are read as UTF-8 (invalid ones become U+FFFD).
QStringList splitLines(const QByteArray &data);

// The donation flag that the file's lines give: the whole-number part of the first line, then 0
// when the first data line of a version section ("[v]" or "[--]") is not the running short
// version. Never fails: any text gives some flag. The data is read one line at a time: memory
// goes to the longest line, not to the number of lines.
qint64 parse(const QStringList &lines, const QString &shortVersion);
qint64 parse(const QByteArray &data, const QString &shortVersion);

// The file as it is saved: the flag, "", "[output]", "", "[v]", the short version when the flag
// is 1 (else ""), "", each line ended by "\n". With the flag 0 this is also the file made when
// none exists.
QByteArray format(qint64 flag, const QString &shortVersion);

} // namespace PrefsFile
