/*
 * Builds the About window's texts as strings whose lines are separated by carriage returns (QChar
 * 13): a version block from a given version and year, and a fixed change history whose contact
 * line is put together at run time.
 */
#include "ui/dialogs/AboutText.h"

#include <QStringList>

namespace AboutText {

QString makerName()
{
    // versionBlock ends with this, so the version block and any other caller show the same maker
    // name.
    return QStringLiteral("The Vornalix developers");
}

QString versionBlock(const QString &shortVersion, int currentYear)
{
    // Lines end in a carriage return rather than a newline, as in text(); two in a row leave an
    // empty line.
    const QChar cr(13);
    return QStringLiteral("Vornalix v") + shortVersion + cr + cr +
           QStringLiteral("Copyright \u00A9 2020-%1").arg(currentYear) + cr + makerName();
}

QString text()
{
    // A null entry marks where the contact line goes; every other entry is written as it stands,
    // and an empty string gives an empty line.
    static const char *const lines[] = {
        "v2.7",
        "(08 Mar 2024)",
        "- Fixed moving text, which went wrong after an update of the development tools.",
        "v2.6",
        "(15 Dec 2023)",
        "- Fixed Remove from/to: you can now also remove 1 character.",
        "- Added: 'Move to' to enable moving the cut string to a position in the new string. "
        "The 'Move to' position is the position in the NEW string, not in the old string..",
        "v2.5",
        "(24 May 2023)",
        "- Supports Dark Mode.",
        "- New icons for Light and Dark Mode.",
        "- Fixed increment fields: when < 0 or <= 0, the field is set to empty.",
        "v2.4",
        "(02 Feb 2023)",
        "- Case sensitive file name comparison, whether or not on a case-insensitive file "
        "system.",
        "v2.3",
        "(30 Jan 2023)",
        "- Previewing your changes is not done anymore with every keystroke; instead hit the "
        "Return or Enter key after making changes.",
        "- When scrolling one list, the other scrolls too.",
        "v2.2",
        "(27 Jan 2023)",
        "- Arrow keys are not starting a rename anymore.",
        "- Notifications now reflect the number of actual renamed files.",
        "v2.1",
        "(11 Jan 2023)",
        "- Translation fixes",
        "v2.0",
        "(10 Jan 2023)",
        "- Dual pane: see what will happen before you click on 'Process'",
        "- To remove a file from the list: select the line and press a delete key.",
        "- Localized for EN (default), FR, DE, IT, ES and NL.",
        "- Improved checks on file naming and various bug fixes.",
        "",
        "- Added the possibility to use Regex for replacing text in the file name.",
        "- Added the possibility to place a sequence number in the file name.",
        "- Increased the row height for better readability.",
        "- Use the up/down arrow keys to in-/decrement numeric fieds.",
        "v1.3",
        "(28-dec-2022)",
        "Fix:",
        "- Reading of files and folders with special characters is improved.",
        "Changes:",
        "- Replaced the large text field with a list box.",
        "- Added 'Remove from - to' positions. Removing text takes place in the file name part, "
        "excluding the extension.",
        "",
        "v1.2",
        "(02-may-2022)",
        "Fix:",
        "- Reading of files and folders with special characters is improved.",
        "v1.1",
        "(11-apr-2022)",
        "Changes:",
        "- Replace is now done first, otherwise you might be replacing your prepended text.",
        "- Added a 'Replace All' checkbox.",
        "- Added a 'Ignore extension' checkbox.",
        "",
        "v1.0",
        "(10-aug-2020)",
        "",
        "Initial release.",
        "",
        "Vornalix' purpose is to use a fast an easy way to:",
        "",
        "- Prepend file names with text,",
        "- Replace text in a file name, and",
        "- Append file names with text.",
        "",
        "-------------------------------------",
        "Copyright \u00A9 2020-2023 the Vornalix developers.",
        "Application icon: drawn for Vornalix by the Vornalix developers.",
        "",
        "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
        "WARRANTY. Use at your own risk.",
        "",
        nullptr, // the contact line, built below from the product host
        "",
    };

    // The result is built anew on every call; only the table is static.
    QString result;
    // Every entry, the last empty one included, gets a carriage return after it, so the text ends
    // in two of them.
    for (const char *line : lines) {
        // Entries are decoded as UTF-8; the null entry takes the contact line, built from the
        // product host that the build defines.
        if (line)
            result += QString::fromUtf8(line);
        else
            result += QStringLiteral("Contact: support@") + QStringLiteral(VNX_PRODUCT_HOST);
        result += QChar(13);
    }
    return result;
}

} // namespace AboutText
