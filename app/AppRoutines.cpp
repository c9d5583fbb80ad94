#include "app/App.h"

#include "app/AppCursor.h"
#include "app/core/TextOps.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/ReportDisplay.h"
#include "ui/main/Window1.h"

#include <QLabel>

#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void App::showMessage(const QString &text)
{
    // The standard arrow in place of a cursor set for the whole application (the rename run's
    // wait cursor); when none is set, every control already shows its own pointer.
    if (AppCursor::isSet())
        AppCursor::set(Qt::ArrowCursor);
    Message *message = theMessage();
    message->StaticText1()->setText(text);
    message->Show();
}

void App::initFields(const QString &mode)
{
    Q_UNUSED(mode); // "A" and "N" do the same
    // Emptied with their memory: a list of 100,000 files leaves no arrays of that size behind.
    const bool large = theFiles.size() >= 5000;
    theFiles = QStringList();
    theFileNames = QStringList();
    theFilesNew = QStringList();
    listedItems.clear();

    Window1 *window = theWindow1();
    window->reportDisplay()->forget();
    window->FileList()->removeAllRows();
    window->FileList()->setColumnWidths(QStringLiteral("100%"));
    window->FileList()->addRow(ltDragFiles());
    window->FileListNew()->removeAllRows();
    window->FileListNew()->setColumnWidths(QStringLiteral("100%"));
    window->ProcInfo()->setText(QString());
    cleanList = false;
#ifdef __GLIBC__
    // The memory of a long list goes back to the system rather than stay reserved beside the
    // next list. The list boxes let go of their rows when they next catch up with their
    // contents: that is done now, so that their memory is free before it is given back. Given
    // back all at once, it costs a few milliseconds (about 3 ms for 100,000 files).
    if (large) {
        window->FileList()->syncNow();
        window->FileListNew()->syncNow();
        malloc_trim(0);
    }
#endif
}

QString App::incrDecrField(qint64 value, const QString &key, qint64 minimum, qint64 maximum) const
{
    constexpr qint64 Highest = std::numeric_limits<qint64>::max();
    constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
    switch (TextOps::Asc(key)) {
    case 30: { // Up: one more, never past the maximum (nor past the 64-bit end)
        const qint64 next = value == Highest ? Highest : value + 1;
        return TextOps::Str(next > maximum ? maximum : next);
    }
    case 31: // Down: one less, or empty below the minimum (below the 64-bit end is below it too)
        if (value == Lowest || value - 1 < minimum)
            return QString();
        return TextOps::Str(value - 1);
    case 8:
    case 127: // Backspace, Delete: a single digit left empties the field
        return TextOps::Len(TextOps::Str(value)) <= 1 ? QString() : TextOps::Str(value);
    default:
        return TextOps::Str(value);
    }
}
