#include "ui/main/Window1.h"

#include "app/App.h"
#include "app/AppCursor.h"
#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Toolbar1.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

using namespace TextOps;

namespace {

constexpr uint KeyEnter = 3;
constexpr uint KeyReturn = 13;
constexpr uint KeyBackspace = 8;
constexpr uint KeyDelete = 127;

bool isReturnOrEnter(const QString &key)
{
    const uint code = Asc(key);
    return code == KeyEnter || code == KeyReturn;
}

void setTextIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

// After a removal both lists show the current names: the earlier preview no longer matches
// what is on screen (its sequence numbers have a gap, and rules may have changed since), so a
// rename run before the next preview must leave every file as it is.
void discardPreview(App &app)
{
    app.theFilesNew.resize(app.theFiles.size());
    for (qsizetype i = 0; i < app.theFiles.size(); ++i)
        app.theFilesNew[i] = FileEntry::parse(app.theFiles.at(i)).name;
}

} // namespace

QString Window1::keyText(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        return Chr(KeyReturn);
    case Qt::Key_Enter:
        return Chr(KeyEnter);
    case Qt::Key_Up:
        return Chr(30);
    case Qt::Key_Down:
        return Chr(31);
    case Qt::Key_Backspace:
        return Chr(KeyBackspace);
    case Qt::Key_Delete:
        return Chr(KeyDelete);
    default:
        return event->text();
    }
}

void Window1::connectControls()
{
    connect(m_Toolbar11, &QToolBar::actionTriggered, this, &Window1::Toolbar11_Action);

    // Key releases of the rule fields reach their handlers through the event filter, which also
    // hands file drops on the fields to the window.
    m_keyUpHandlers = {
        {m_TFPrepend, &Window1::TFPrepend_KeyUp},
        {m_TFAppend, &Window1::TFAppend_KeyUp},
        {m_TFReplace1, &Window1::TFReplace1_KeyUp},
        {m_TFReplace2, &Window1::TFReplace2_KeyUp},
        {m_TFRemove1, &Window1::TFRemove1_KeyUp},
        {m_TFRemove2, &Window1::TFRemove2_KeyUp},
        {m_TFAddSeqStart, &Window1::TFAddSeqStart_KeyUp},
        {m_TFAddSeqIncr, &Window1::TFAddSeqIncr_KeyUp},
        {m_TFAddSeqMask, &Window1::TFAddSeqMask_KeyUp},
        {m_TFAddSeqPos, &Window1::TFAddSeqPos_KeyUp},
        {m_TFMove, &Window1::TFMove_KeyUp},
    };
    for (auto it = m_keyUpHandlers.cbegin(); it != m_keyUpHandlers.cend(); ++it)
        it.key()->installEventFilter(this);

    connect(m_TFRemove1, &QLineEdit::textChanged, this,
            [this] { TFRemove1_TextChange(m_TFRemove1); });
    connect(m_TFRemove2, &QLineEdit::textChanged, this,
            [this] { TFRemove2_TextChange(m_TFRemove2); });
    connect(m_cbIgnoreExt, &QCheckBox::toggled, this,
            [this] { cbIgnoreExt_ValueChanged(m_cbIgnoreExt); });
    connect(m_cbReplaceAll, &QCheckBox::toggled, this,
            [this] { cbReplaceAll_Action(m_cbReplaceAll); });
    connect(m_cbUseRegex, &QCheckBox::toggled, this, [this] { cbUseRegex_Action(m_cbUseRegex); });
    connect(m_TFAddSeqStart, &QLineEdit::textChanged, this,
            [this] { TFAddSeqStart_TextChange(m_TFAddSeqStart); });
    connect(m_TFAddSeqIncr, &QLineEdit::textChanged, this,
            [this] { TFAddSeqIncr_TextChange(m_TFAddSeqIncr); });
    connect(m_TFAddSeqPos, &QLineEdit::textChanged, this,
            [this] { TFAddSeqPos_TextChange(m_TFAddSeqPos); });
    connect(m_TFMove, &QLineEdit::textChanged, this, [this] { TFMove_TextChange(m_TFMove); });

    // Key presses, and the pointer entering and leaving, reach the list handlers through the
    // event filter; whichever list scrolls, the other follows.
    m_FileList->installEventFilter(this);
    m_FileListNew->installEventFilter(this);
    connect(m_FileList, &FileListBox::firstVisibleRowChanged, this,
            [this] { FileList_CellBackgroundPaint(m_FileList, nullptr, -1, 0); });
    connect(m_FileListNew, &FileListBox::firstVisibleRowChanged, this,
            [this] { FileListNew_CellBackgroundPaint(m_FileListNew, nullptr, -1, 0); });
}

bool Window1::dispatchControlEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto handler = m_keyUpHandlers.constFind(qobject_cast<QLineEdit *>(watched));
        if (handler != m_keyUpHandlers.cend()) {
            (this->*handler.value())(handler.key(), keyText(static_cast<QKeyEvent *>(event)));
            return false;
        }
    }
    if (watched == m_FileList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab move the focus between controls; they are not keys of the list.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        return FileList_KeyDown(m_FileList, keyText(key));
    }
    if (watched == m_FileList || watched == m_FileListNew) {
        auto *list = watched == m_FileList ? m_FileList : m_FileListNew;
        if (event->type() == QEvent::Enter)
            list == m_FileList ? FileList_MouseEnter(list) : FileListNew_MouseEnter(list);
        else if (event->type() == QEvent::Leave)
            list == m_FileList ? FileList_MouseExit(list) : FileListNew_MouseExit(list);
    }
    return false;
}

// --- Toolbar ---------------------------------------------------------------------------------

void Window1::Toolbar11_Action(QAction *item)
{
    const QString name = Lowercase(item->objectName());
    if (name == QLatin1String("tbstartover")) {
        // Start over changes the lists: it stops a preview first and waits for a rename run.
        const QPointer<Window1> self(this);
        const auto startOver = [self] {
            if (self)
                theApp()->initFields(QStringLiteral("N"));
        };
        if (theApp()->guard().enterChange(startOver))
            startOver();
    } else if (name == QLatin1String("tbprocess")) {
        theApp()->processBatch();
    }
}

// --- Rule fields -------------------------------------------------------------------------------

void Window1::textFieldKey(QLineEdit *field, const QString &key)
{
    Q_UNUSED(field);
    if (isReturnOrEnter(key))
        Vornalix();
}

void Window1::numericFieldKey(QLineEdit *field, const QString &key)
{
    const qint64 value = ToWhole(Val(field->text()));
    setTextIfChanged(field, theApp()->incrDecrField(value, key, 0, 999));
    if (isReturnOrEnter(key))
        Vornalix();
}

void Window1::emptyWhenNotPositive(QLineEdit *field)
{
    if (!field->text().isEmpty() && Val(field->text()) <= 0)
        field->setText(QString());
}

void Window1::TFPrepend_KeyUp(QLineEdit *field, const QString &key)
{
    textFieldKey(field, key);
}

void Window1::TFAppend_KeyUp(QLineEdit *field, const QString &key)
{
    textFieldKey(field, key);
}

void Window1::TFReplace1_KeyUp(QLineEdit *field, const QString &key)
{
    textFieldKey(field, key);
}

void Window1::TFReplace2_KeyUp(QLineEdit *field, const QString &key)
{
    textFieldKey(field, key);
}

void Window1::TFAddSeqMask_KeyUp(QLineEdit *field, const QString &key)
{
    textFieldKey(field, key);
}

void Window1::TFRemove1_KeyUp(QLineEdit *field, const QString &key)
{
    numericFieldKey(field, key);
}

void Window1::TFRemove2_KeyUp(QLineEdit *field, const QString &key)
{
    numericFieldKey(field, key);
}

void Window1::TFAddSeqStart_KeyUp(QLineEdit *field, const QString &key)
{
    numericFieldKey(field, key);
}

void Window1::TFAddSeqIncr_KeyUp(QLineEdit *field, const QString &key)
{
    numericFieldKey(field, key);
}

void Window1::TFAddSeqPos_KeyUp(QLineEdit *field, const QString &key)
{
    numericFieldKey(field, key);
}

void Window1::TFMove_KeyUp(QLineEdit *field, const QString &key)
{
    numericFieldKey(field, key);
}

void Window1::TFRemove1_TextChange(QLineEdit *field)
{
    emptyWhenNotPositive(field);
}

void Window1::TFRemove2_TextChange(QLineEdit *field)
{
    emptyWhenNotPositive(field);
}

void Window1::TFAddSeqStart_TextChange(QLineEdit *field)
{
    emptyWhenNotPositive(field);
}

void Window1::TFAddSeqIncr_TextChange(QLineEdit *field)
{
    emptyWhenNotPositive(field);
}

void Window1::TFMove_TextChange(QLineEdit *field)
{
    emptyWhenNotPositive(field);
}

void Window1::TFAddSeqPos_TextChange(QLineEdit *field)
{
    if (Val(field->text()) < 0)
        field->setText(QStringLiteral("999"));
}

// --- Check boxes -------------------------------------------------------------------------------

void Window1::checkBoxChanged(QCheckBox *box)
{
    Q_UNUSED(box);
    Vornalix();
}

void Window1::cbIgnoreExt_ValueChanged(QCheckBox *box)
{
    checkBoxChanged(box);
}

void Window1::cbReplaceAll_Action(QCheckBox *box)
{
    checkBoxChanged(box);
}

void Window1::cbUseRegex_Action(QCheckBox *box)
{
    checkBoxChanged(box);
}

// --- Lists -------------------------------------------------------------------------------------

bool Window1::FileList_KeyDown(FileListBox *list, const QString &key)
{
    const uint code = Asc(key);
    if (list->selectedRowCount() >= 1 && (code == KeyBackspace || code == KeyDelete)) {
        // The row shown now names the file to remove. When the removal has to wait (for a
        // preview to stop or a rename run to end), work that waited before it may have sorted
        // the lists again, so it then looks for the same entry.
        App *app = theApp();
        const int row = list->selectedRow();
        const bool isFile = row >= 0 && row < app->theFiles.size();
        const QString entry = isFile ? app->theFiles.at(row) : QString();
        const QPointer<Window1> self(this);
        const auto removeRow = [self, row, isFile, entry] {
            if (!self)
                return;
            App *lists = theApp();
            if (isFile) {
                qsizetype at = row;
                if (at >= lists->theFiles.size() || lists->theFiles.at(at) != entry)
                    at = lists->theFiles.indexOf(entry);
                if (at >= 0) {
                    lists->theFiles.removeAt(at);
                    lists->listedItems.removeAt(at);
                    if (at < lists->theFilesNew.size())
                        lists->theFilesNew.removeAt(at);
                    discardPreview(*lists);
                }
            }
            self->ShowFileList(QStringLiteral("N"));
        };
        if (app->guard().enterChange(removeRow))
            removeRow();
    }
    // Every key counts as handled: the list's own key handling never runs.
    return true;
}

void Window1::pointingHand(FileListBox *list)
{
    Q_UNUSED(list);
    AppCursor::set(Qt::PointingHandCursor);
}

void Window1::cursorCleared(FileListBox *list)
{
    Q_UNUSED(list);
    AppCursor::clear();
}

void Window1::FileList_MouseEnter(FileListBox *list)
{
    pointingHand(list);
}

void Window1::FileList_MouseExit(FileListBox *list)
{
    cursorCleared(list);
}

void Window1::FileListNew_MouseEnter(FileListBox *list)
{
    pointingHand(list);
}

void Window1::FileListNew_MouseExit(FileListBox *list)
{
    cursorCleared(list);
}

// The list that scrolled leads. Reading the other list's first visible row brings that list up
// to date, which may move it (a first visible row that was waiting); that move must not lead in
// turn, or each list would take the other's old row, frame after frame.
bool Window1::FileList_CellBackgroundPaint(FileListBox *list, QPainter *g, int row, int column)
{
    Q_UNUSED(g);
    Q_UNUSED(row);
    Q_UNUSED(column);
    if (m_followingScroll)
        return false;
    const QScopedValueRollback<bool> following(m_followingScroll, true);
    const int top = list->firstVisibleRow();
    if (m_FileListNew->firstVisibleRow() != top)
        m_FileListNew->setFirstVisibleRow(top);
    return false;
}

bool Window1::FileListNew_CellBackgroundPaint(FileListBox *list, QPainter *g, int row, int column)
{
    Q_UNUSED(g);
    Q_UNUSED(row);
    Q_UNUSED(column);
    if (m_followingScroll)
        return false;
    const QScopedValueRollback<bool> following(m_followingScroll, true);
    const int top = list->firstVisibleRow();
    if (m_FileList->firstVisibleRow() != top)
        m_FileList->setFirstVisibleRow(top);
    return false;
}
