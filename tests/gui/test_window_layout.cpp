/*
 * Qt Test suite that checks the main window's layout and initial state: each designed control's
 * rectangle, parent, accessor, object name, texts and tooltips, and how the lists, status line and
 * frame move or stretch when the shown window's content area changes size. The designedControls
 * table feeds the data-driven tests, and the resize tests reuse it to check that every frame child
 * shifts as one block. The helpers resize through the window frame and wait for the platform, and
 * handlerPlacement reruns the resize handler without keeping its effects. Separate tests drive
 * AnchorLayout on plain widgets and ScreenFit::fitted on bare rectangles. cleanup drops the window
 * after each test.
 */
#include "app/App.h"
#include "support/TestSupport.h"
#include "ui/main/AnchorLayout.h"
#include "ui/main/FileListBox.h"
#include "ui/main/MenuBar1.h"
#include "ui/main/ScreenFit.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <memory>

namespace {

// The designed controls: rectangle in content-area coordinates and parent.
struct Designed {
    // Object name of the control; the data-driven tests also use it as the row tag, which
    // control() then looks up.
    const char *name;
    // Rectangle at the designed content size of 751 x 652, measured from the central widget's
    // origin even for children of GroupBox1.
    QRect rect;
    // True when the control's parent is GroupBox1 rather than the central widget.
    bool inFrame;
};

// clang-format off
const Designed designedControls[] = {
    {"ProcInfo", {147, 409, 448, 20}, false},
    {"GroupBox1", {20, 438, 711, 194}, false},
    {"Label1", {29, 526, 125, 20}, true},
    {"Label2", {29, 494, 125, 20}, true},
    {"Label3", {29, 558, 125, 20}, true},
    {"TFPrepend", {166, 526, 160, 22}, true},
    {"TFAppend", {166, 558, 160, 22}, true},
    {"TFReplace1", {166, 494, 160, 22}, true},
    {"Label4", {334, 494, 33, 20}, true},
    {"TFReplace2", {374, 494, 160, 22}, true},
    {"Label5", {29, 458, 125, 24}, true},
    {"TFRemove1", {166, 458, 60, 26}, true},
    {"Label6", {229, 458, 23, 24}, true},
    {"TFRemove2", {266, 458, 60, 26}, true},
    {"cbIgnoreExt", {336, 559, 232, 20}, true},
    {"cbReplaceAll", {546, 484, 179, 20}, true},
    {"cbUseRegex", {546, 504, 179, 20}, true},
    {"Label8", {30, 590, 124, 20}, true},
    {"TFAddSeqStart", {242, 590, 32, 22}, true},
    {"TFAddSeqIncr", {393, 590, 32, 22}, true},
    {"Label9", {285, 590, 102, 20}, true},
    {"TFAddSeqMask", {496, 590, 52, 22}, true},
    {"Label10", {436, 590, 55, 20}, true},
    {"Label11", {166, 590, 70, 20}, true},
    {"TFAddSeqPos", {657, 590, 52, 22}, true},
    {"Label12", {562, 590, 88, 20}, true},
    {"Label13", {334, 458, 52, 24}, true},
    {"TFMove", {398, 458, 60, 26}, true},
    {"FileList", {20, 34, 348, 366}, false},
    {"FileListNew", {384, 34, 348, 366}, false},
    {"Label7", {20, 9, 348, 20}, false},
    {"LabelNew", {384, 9, 347, 20}, false},
};
// clang-format on

QRect inContent(const Window1 *window, const QWidget *control)
{
    // mapTo converts the control's origin into central-widget coordinates, so a frame child's
    // rectangle includes GroupBox1's offset; the central widget must be an ancestor of the
    // control.
    return QRect(control->mapTo(window->centralWidget(), QPoint(0, 0)), control->size());
}

// Resizes the window so that its content area gets the given size (or as close as the window's
// limits allow) and waits until the platform has delivered it.
void resizeContent(Window1 *window, const QSize &content)
{
    // The difference covers everything outside the central widget (frame parts, menu bar,
    // toolbar), so adding it to the wanted content gives the window size to ask for.
    const QSize extra = window->size() - window->centralWidget()->size();
    window->resize(content + extra);
    // A request below the central widget's minimum is clamped, so the wait compares against the
    // clamped size, not the one asked for.
    const QSize expected = content.expandedTo(window->centralWidget()->minimumSize());
    // The platform may deliver the resize later, so the comparison is retried until it holds or
    // times out.
    QTRY_COMPARE(window->centralWidget()->size(), expected);
}

// The geometry of the controls that the resize handler places.
QList<QRect> placement(const Window1 *window)
{
    // Only these three controls are positioned by Event_Resizing in these tests; the others follow
    // the anchor layout.
    return {window->FileList()->geometry(), window->FileListNew()->geometry(),
            window->LabelNew()->geometry()};
}

// The same after the resize handler has run once more for the current size.
QList<QRect> handlerPlacement(Window1 *window)
{
    // The geometries are saved first because Event_Resizing moves the widgets and the caller's
    // window must come back unchanged.
    const QList<QRect> before = placement(window);
    window->Event_Resizing();
    const QList<QRect> after = placement(window);
    // Restoring the saved rectangles lets a caller compare the result with placement() and so
    // check that the handler changes nothing at the current size.
    window->FileList()->setGeometry(before.at(0));
    window->FileListNew()->setGeometry(before.at(1));
    window->LabelNew()->setGeometry(before.at(2));
    return after;
}

} // namespace

// Each test function builds its own Window1 in m_window; cleanup destroys it afterwards, so no
// window state carries over between tests.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private:
    // Owns the window under test; reset before each new window is made and in cleanup.
    std::unique_ptr<Window1> m_window;

    // Replaces any previous window with a fresh, shown one and returns null if it was never
    // exposed, so callers must QVERIFY the result before using it.
    Window1 *shownWindow()
    {
        m_window = std::make_unique<Window1>();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return m_window.get();
    }

    // Searches the whole window tree by object name and returns null when no widget has that name.
    QWidget *control(const char *name) const
    {
        return m_window->findChild<QWidget *>(QLatin1String(name));
    }

private Q_SLOTS:
    // QtTest calls cleanup after every test function and every data row, so each row starts with
    // no window.
    void cleanup() { m_window.reset(); }

    // One row per entry of designedControls, tagged with the control's name so the test can find
    // the widget from the tag alone.
    void designedRectangles_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("inFrame");
        for (const Designed &designed : designedControls)
            QTest::addRow("%s", designed.name) << designed.rect << designed.inFrame;
    }

    // A new window places every control at its designed rectangle, in its designed parent.
    void designedRectangles()
    {
        // The window is built but not shown, so the rectangles checked are the ones the
        // constructor sets.
        QFETCH(QRect, rect);
        QFETCH(bool, inFrame);
        m_window = std::make_unique<Window1>();
        // The current data tag is the object name given in designedControls.
        QWidget *widget = control(QTest::currentDataTag());
        QVERIFY(widget);
        // The cast gives both branches of the conditional the same type, QWidget *.
        QCOMPARE(widget->parentWidget(), inFrame ? static_cast<QWidget *>(m_window->GroupBox1())
                                                 : m_window->centralWidget());
        // Compared in content coordinates so that frame children are checked against the same
        // numbers as top-level controls.
        QCOMPARE(inContent(m_window.get(), widget), rect);
        // isHidden, not isVisible, is tested because the window itself is never shown here.
        QVERIFY(!widget->isHidden());
    }

    // Checks that each accessor returns a widget and that its object name matches the accessor's
    // name.
    void accessorsAndObjectNames()
    {
        m_window = std::make_unique<Window1>();
        Window1 *w = m_window.get();
        // Toolbar11 is listed here but not in designedControls, so it is checked only by this
        // test.
        const QList<QPair<QWidget *, const char *>> controls = {
            {w->ProcInfo(), "ProcInfo"},
            {w->Toolbar11(), "Toolbar11"},
            {w->GroupBox1(), "GroupBox1"},
            {w->Label1(), "Label1"},
            {w->Label2(), "Label2"},
            {w->Label3(), "Label3"},
            {w->TFPrepend(), "TFPrepend"},
            {w->TFAppend(), "TFAppend"},
            {w->TFReplace1(), "TFReplace1"},
            {w->Label4(), "Label4"},
            {w->TFReplace2(), "TFReplace2"},
            {w->Label5(), "Label5"},
            {w->TFRemove1(), "TFRemove1"},
            {w->Label6(), "Label6"},
            {w->TFRemove2(), "TFRemove2"},
            {w->cbIgnoreExt(), "cbIgnoreExt"},
            {w->cbReplaceAll(), "cbReplaceAll"},
            {w->cbUseRegex(), "cbUseRegex"},
            {w->Label8(), "Label8"},
            {w->TFAddSeqStart(), "TFAddSeqStart"},
            {w->TFAddSeqIncr(), "TFAddSeqIncr"},
            {w->Label9(), "Label9"},
            {w->TFAddSeqMask(), "TFAddSeqMask"},
            {w->Label10(), "Label10"},
            {w->Label11(), "Label11"},
            {w->TFAddSeqPos(), "TFAddSeqPos"},
            {w->Label12(), "Label12"},
            {w->Label13(), "Label13"},
            {w->TFMove(), "TFMove"},
            {w->FileList(), "FileList"},
            {w->FileListNew(), "FileListNew"},
            {w->Label7(), "Label7"},
            {w->LabelNew(), "LabelNew"},
        };
        // QVERIFY2 stops the test on a null accessor before objectName() would dereference it.
        for (const auto &[widget, name] : controls) {
            QVERIFY2(widget, name);
            QCOMPARE(widget->objectName(), QLatin1String(name));
            // One control of each name in the whole window.
            QCOMPARE(w->findChildren<QWidget *>(QLatin1String(name)).size(), 1);
        }
        // The toolbar must be docked in the main window's top toolbar area.
        QCOMPARE(w->toolBarArea(w->Toolbar11()), Qt::TopToolBarArea);
    }

    // Rows are tagged with object names; the alignment column is checked only for labels, so the
    // rows for line edits and check boxes carry none.
    void initialTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<Qt::Alignment>("alignment");
        // none is an empty flag set, used where the column is ignored.
        const Qt::Alignment right = Qt::AlignRight, centre = Qt::AlignHCenter, left = Qt::AlignLeft,
                            none = {};
        QTest::newRow("ProcInfo") << ""
                                  << "" << centre;
        QTest::newRow("Label1") << "Prepend with"
                                << "" << right;
        QTest::newRow("Label2") << "Replace"
                                << "" << right;
        QTest::newRow("Label3") << "Append with"
                                << "" << right;
        QTest::newRow("Label4") << "with"
                                << "" << centre;
        QTest::newRow("Label5") << "Remove from"
                                << "" << right;
        QTest::newRow("Label6") << "to"
                                << "" << right;
        QTest::newRow("Label8") << "Sequence numbers"
                                << "" << right;
        QTest::newRow("Label9") << "Increment with"
                                << "" << right;
        QTest::newRow("Label10") << "Mask"
                                 << "" << right;
        QTest::newRow("Label11") << "Start at"
                                 << "" << right;
        QTest::newRow("Label12") << "At position"
                                 << "" << right;
        QTest::newRow("Label13") << "Move to"
                                 << "" << right;
        QTest::newRow("Label7") << "Current name"
                                << "" << left;
        QTest::newRow("LabelNew") << "New name preview"
                                  << "" << left;
        QTest::newRow("TFPrepend") << ""
                                   << "" << none;
        QTest::newRow("TFAppend") << ""
                                  << "" << none;
        QTest::newRow("TFReplace1") << ""
                                    << "" << none;
        QTest::newRow("TFReplace2") << ""
                                    << "" << none;
        QTest::newRow("TFRemove1") << ""
                                   << "" << none;
        QTest::newRow("TFRemove2") << ""
                                   << "" << none;
        QTest::newRow("TFMove") << ""
                                << "" << none;
        QTest::newRow("TFAddSeqStart") << ""
                                       << "1" << none;
        QTest::newRow("TFAddSeqIncr") << ""
                                      << "" << none;
        // The mask field starts with a text and also carries a hint.
        QTest::newRow("TFAddSeqMask") << "_###"
                                      << "###" << none;
        // Here the text and the hint are the same value.
        QTest::newRow("TFAddSeqPos") << "999"
                                     << "999" << none;
        QTest::newRow("cbIgnoreExt") << "Ignore extension"
                                     << "" << none;
        QTest::newRow("cbReplaceAll") << "Replace all"
                                      << "" << none;
        QTest::newRow("cbUseRegex") << "Use Regex"
                                    << "" << none;
    }

    // Before the window opens it shows the designed texts, hints and settings.
    void initialTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(Qt::Alignment, alignment);
        m_window = std::make_unique<Window1>();
        QWidget *widget = control(QTest::currentDataTag());
        QVERIFY(widget);
        // The kind of widget picks which columns apply: labels use text and alignment, line edits
        // text and hint, check boxes only the text.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            QCOMPARE(label->text(), text);
            // Only the horizontal bits are compared, so a vertical alignment the window may set
            // does not affect the check.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, alignment);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->wordWrap());
            QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY(label->toolTip().isEmpty());
            // ProcInfo is the one label checked for italic text and the colour below; every other
            // label must be upright and black.
            const bool status = label == m_window->ProcInfo();
            QCOMPARE(label->font().italic(), status);
            QCOMPARE(label->palette().color(QPalette::WindowText),
                     status ? QColor(126, 1, 0) : QColor(Qt::black));
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            QCOMPARE(field->text(), text);
            QCOMPARE(field->placeholderText(), hint);
            QVERIFY(!field->isReadOnly());
            QCOMPARE(field->echoMode(), QLineEdit::Normal);
            QVERIFY(field->inputMask().isEmpty());
            QVERIFY(field->hasFrame());
            // Every line edit must be left-aligned whatever the row's alignment column holds.
            QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
            // No length limit: a long text arrives whole (the field's own handlers stay out).
            const QSignalBlocker quiet(field);
            // A 100 000-character text would be cut short by any maximum length lower than that.
            const QString longText(100000, QLatin1Char('x'));
            field->setText(longText);
            // The blocker stays in scope until the end of this branch, so no textChanged handler
            // runs for the long text.
            QCOMPARE(field->text(), longText);
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            QCOMPARE(box->text(), text);
            QVERIFY(!box->isChecked());
            QVERIFY(box->toolTip().isEmpty());
        } else {
            // Fails any row whose widget is not a label, a line edit or a check box.
            QFAIL("unexpected kind of control");
        }
    }

    // Only the mask and position fields carry tooltips; every other designed control must have
    // none.
    void tooltips()
    {
        m_window = std::make_unique<Window1>();
        QCOMPARE(m_window->TFAddSeqMask()->toolTip(),
                 QStringLiteral("Use # for digits. Defaults to ### or more if the number of "
                                "files read is greater than 999."));
        QCOMPARE(m_window->TFAddSeqPos()->toolTip(),
                 QStringLiteral("Defaults to 999 when left empty, which means 'at the end of "
                                "the file name'."));
        for (const Designed &designed : designedControls) {
            const QWidget *widget = control(designed.name);
            // The two fields with tooltips are skipped; all others are checked by name.
            if (widget != m_window->TFAddSeqMask() && widget != m_window->TFAddSeqPos())
                QVERIFY2(widget->toolTip().isEmpty(), designed.name);
        }
        // The frame has no visible title.
        QVERIFY(m_window->GroupBox1()->title().isEmpty());
    }

    void windowProperties()
    {
        Window1 *window = shownWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Vornalix"));
        // A fresh shown window gets the designed content size of 751 x 652.
        QCOMPARE(window->centralWidget()->size(), QSize(751, 652));
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!window->autoFillBackground());

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Close and minimise are offered, maximise and full screen are not.
        QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));

        // The menu widget is the one program-wide menu bar returned by theMenuBar1, not a bar made
        // per window.
        QCOMPARE(window->menuWidget(), theMenuBar1());
        QVERIFY(theMenuBar1()->isVisible());
        QVERIFY(window->Toolbar11()->isVisible());

        // Never smaller than the designed width and the lowest height.
        resizeContent(window, QSize(200, 100));
        // A request for 200 x 100 yields 751 x 420: the designed width and the lowest height.
        QCOMPARE(window->centralWidget()->size(), QSize(751, 420));
        QVERIFY(window->maximumWidth() >= 32000 && window->maximumHeight() >= 32000);
        // The maximum is at least 32000 in each direction, and the width's upper bound allows for
        // the frame extra of the window (its width minus 751).
        QVERIFY(window->maximumWidth() <= 32000 + window->width() - 751);
    }

    // At the lowest height the lists shrink to 134 points and everything below them moves up.
    void lowestHeight()
    {
        // At 420 the content is 232 points below the designed height of 652, so every value that
        // follows the bottom edge moves or shrinks by 232.
        Window1 *window = shownWindow();
        QVERIFY(window);
        resizeContent(window, QSize(751, 420));

        for (QWidget *list : {static_cast<QWidget *>(window->FileList()),
                              static_cast<QWidget *>(window->FileListNew())}) {
            QCOMPARE(list->y(), 34);
            // 366 - 232 = 134: the lists keep their top and lose the whole difference in height.
            QCOMPARE(list->height(), 134);
        }
        QCOMPARE(window->FileList()->x(), 20);
        // Status line: 409 - 232 = 177, width unchanged.
        QCOMPARE(window->ProcInfo()->geometry(), QRect(147, 177, 448, 20));
        // Frame: 438 - 232 = 206, size unchanged.
        QCOMPARE(window->GroupBox1()->geometry(), QRect(20, 206, 711, 194));
        for (const Designed &designed : designedControls) {
            if (designed.inFrame)
                QCOMPARE(inContent(window, control(designed.name)),
                         designed.rect.translated(0, -232));
        }
        // The caption above the left list is anchored to the top and does not move.
        QCOMPARE(window->Label7()->geometry(), QRect(20, 9, 348, 20));
        QCOMPARE(window->LabelNew()->y(), 9);
    }

    void taller_data()
    {
        // Rows of 1 and 150 extra points check both the smallest change and a large one.
        QTest::addColumn<int>("extra");
        QTest::newRow("1") << 1;
        QTest::newRow("150") << 150;
    }

    // Taller: the lists grow by the same amount, the status line and the frame move down, the
    // captions above the lists stay.
    void taller()
    {
        QFETCH(int, extra);
        Window1 *window = shownWindow();
        QVERIFY(window);
        // Only the height grows; the width stays at the designed 751.
        resizeContent(window, QSize(751, 652 + extra));

        QCOMPARE(window->FileList()->geometry().topLeft(), QPoint(20, 34));
        // With extra 150 the lists are 366 + 150 = 516 high and still start at y 34.
        QCOMPARE(window->FileList()->height(), 366 + extra);
        QCOMPARE(window->FileListNew()->y(), 34);
        QCOMPARE(window->FileListNew()->height(), 366 + extra);
        // With extra 150 the status line moves from 409 to 559.
        QCOMPARE(window->ProcInfo()->geometry(), QRect(147, 409 + extra, 448, 20));
        QCOMPARE(window->GroupBox1()->geometry(), QRect(20, 438 + extra, 711, 194));
        for (const Designed &designed : designedControls) {
            if (designed.inFrame)
                QCOMPARE(inContent(window, control(designed.name)),
                         designed.rect.translated(0, extra));
        }
        QCOMPARE(window->Label7()->geometry(), QRect(20, 9, 348, 20));
        QCOMPARE(window->LabelNew()->y(), 9);
        // The right caption keeps its height of 20 when the window grows taller.
        QCOMPARE(window->LabelNew()->height(), 20);
    }

    // Wider: the status line stretches; the frame and the rule fields stay left; the lists'
    // widths are the resize handler's.
    void wider()
    {
        Window1 *window = shownWindow();
        QVERIFY(window);
        // 249 points wider than designed, at the designed height.
        resizeContent(window, QSize(751 + 249, 652));

        // The status line keeps its left edge and grows by all 249: 448 + 249 = 697.
        QCOMPARE(window->ProcInfo()->geometry(), QRect(147, 409, 448 + 249, 20));
        // The frame is not anchored on the right, so it keeps its designed rectangle.
        QCOMPARE(window->GroupBox1()->geometry(), QRect(20, 438, 711, 194));
        for (const Designed &designed : designedControls) {
            if (designed.inFrame)
                QCOMPARE(inContent(window, control(designed.name)), designed.rect);
        }
        // The lists' heights and tops are checked here; their x and widths come from the resize
        // handler and are checked against it below.
        QCOMPARE(window->FileList()->geometry().topLeft(), QPoint(20, 34));
        QCOMPARE(window->FileList()->height(), 366);
        QCOMPARE(window->FileListNew()->y(), 34);
        QCOMPARE(window->FileListNew()->height(), 366);
        QCOMPARE(window->Label7()->geometry(), QRect(20, 9, 348, 20));
        QCOMPARE(window->LabelNew()->y(), 9);

        // What the resize handler placed stays when the layouts run again at this size.
        const QList<QRect> placed = placement(window);
        // The resize handler, run again at this size, must produce the same geometry it already
        // placed.
        QCOMPARE(handlerPlacement(window), placed);
        // Invalidating both layouts and activating the outer one makes the anchor layout run again
        // at the same size; the handler's placement must survive it.
        window->centralWidget()->layout()->invalidate();
        window->layout()->invalidate();
        window->layout()->activate();
        // Lets any deferred layout requests run before the comparison.
        QCoreApplication::processEvents();
        QCOMPARE(placement(window), placed);

        // Back to the designed size: the status line is as designed again.
        resizeContent(window, QSize(751, 652));
        // After shrinking back, the status line loses its extra width and is exactly as designed.
        QCOMPARE(window->ProcInfo()->geometry(), QRect(147, 409, 448, 20));
    }

    // Sizes set before the window is first shown are laid out when it shows (the window still
    // fits the test's screen of 800 x 800).
    void resizedBeforeShown()
    {
        // The window is built here rather than by shownWindow because the size must be set before
        // the first show.
        m_window = std::make_unique<Window1>();
        Window1 *window = m_window.get();
        // Adds 40 to both sides of the window, which gives a content area of 751 + 40 by 652 + 40.
        window->resize(window->size() + QSize(40, 40));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // 791 x 692: the size set while hidden reaches the content area once shown.
        QTRY_COMPARE(window->centralWidget()->size(), QSize(791, 692));
        // The lists grow by the extra 40 in height: 366 + 40 = 406.
        QCOMPARE(window->FileList()->height(), 406);
        QCOMPARE(window->FileListNew()->height(), 406);
        // The status line moves down 40 (409 to 449) and widens 40 (448 to 488).
        QCOMPARE(window->ProcInfo()->geometry(), QRect(147, 449, 488, 20));
        // The frame moves down 40 and keeps its size.
        QCOMPARE(window->GroupBox1()->geometry(), QRect(20, 478, 711, 194));
        // The handler, run again, must agree with what the window showed on its own.
        QCOMPARE(handlerPlacement(window), placement(window));
    }

    // Tab from the left list visits the controls that take the focus in the designed order, and
    // comes back to the left list.
    void tabOrder()
    {
        Window1 *window = shownWindow();
        QVERIFY(window);
        // Tab keys reach only the active window, so the test waits for activation before sending
        // any.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The walk starts from the left list with a tab focus reason, as if reached by Tab.
        window->FileList()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->FileList()));

        // Labels take no focus and are absent; the list ends with FileList, so the 16th Tab must
        // wrap back to the start.
        const QStringList expected = {
            "FileListNew",  "TFRemove1",    "TFRemove2",   "TFMove",
            "cbReplaceAll", "TFReplace1",   "TFReplace2",  "cbUseRegex",
            "TFPrepend",    "TFAppend",     "cbIgnoreExt", "TFAddSeqStart",
            "TFAddSeqIncr", "TFAddSeqMask", "TFAddSeqPos", "FileList",
        };
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            // Each Tab goes to whatever widget has focus now, so every step continues from the
            // previous one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Records where focus went after each press.
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // The window shows the one menu bar of the program, which outlives the window; its items
    // are found by name.
    void menuBarOutlivesWindow()
    {
        // QPointer becomes null if the bar is destroyed, which is how the test detects that the
        // bar does not outlive the window.
        QPointer<MenuBar1> bar = theMenuBar1();
        // A raw window, never shown, so it can be deleted by hand below while the bar is watched.
        auto *first = new Window1;
        QCOMPARE(first->menuWidget(), bar.data());
        const QList<QPair<QAction *, const char *>> items = {
            {first->EditMenu(), "EditMenu"},
            {first->FileQuit(), "FileQuit"},
            {first->About(), "About"},
            {first->EditSelectAll(), "EditSelectAll"},
            {first->UntitledMenu0(), "UntitledMenu0"},
            {first->EditClear(), "EditClear"},
            {first->EditPaste(), "EditPaste"},
            {first->EditCopy(), "EditCopy"},
            {first->EditCut(), "EditCut"},
            {first->UntitledMenu1(), "UntitledMenu1"},
            {first->EditUndo(), "EditUndo"},
        };
        for (const auto &[item, name] : items) {
            QVERIFY2(item, name);
            // Each window accessor must return the very action the bar finds by that name.
            QCOMPARE(item, bar->item(QLatin1String(name)));
            QCOMPARE(item->objectName(), QLatin1String(name));
        }

        // Destroying the window must leave the shared bar alive and still registered.
        delete first;
        QVERIFY(bar);
        QCOMPARE(theMenuBar1(), bar.data());
        // The bar's items stay reachable by name after the window that showed them is gone.
        QVERIFY(bar->item(QStringLiteral("About")));

        m_window = std::make_unique<Window1>();
        // A second window reuses the same bar and the same actions.
        QCOMPARE(m_window->menuWidget(), bar.data());
        QCOMPARE(m_window->About(), bar->item(QStringLiteral("About")));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(bar->isVisible());
        // Showing the shared bar again must not change the content area's designed size.
        QCOMPARE(m_window->centralWidget()->size(), QSize(751, 652));
    }

    // --- The anchor layout on its own -------------------------------------------------------

    void anchorLayout()
    {
        QWidget parent;
        // Designed size 300 x 200 and minimum 300 x 100; anchors are measured against the designed
        // size.
        auto *layout = new AnchorLayout(&parent, QSize(300, 200), QSize(300, 100));
        QWidget fixed, both, rightOnly, bottomOnly, tall;
        // Left and top only: the control keeps its rectangle as the parent grows.
        layout->addControl(&fixed, QRect(10, 10, 50, 20), AnchorLayout::Left | AnchorLayout::Top);
        // Left and right: the width follows the parent's width.
        layout->addControl(&both, QRect(10, 40, 280, 20), AnchorLayout::Left | AnchorLayout::Right);
        // Right only: the control moves sideways and keeps its width.
        layout->addControl(&rightOnly, QRect(240, 70, 50, 20), AnchorLayout::Right);
        // Bottom only: the control moves down with the bottom edge; with no horizontal anchor it
        // keeps its x.
        layout->addControl(&bottomOnly, QRect(10, 170, 50, 20), AnchorLayout::Bottom);
        // Top and bottom: the height follows the parent's height.
        layout->addControl(&tall, QRect(100, 70, 50, 90), AnchorLayout::Top | AnchorLayout::Bottom);
        // addControl reparents the widget to the layout's parent.
        QCOMPARE(fixed.parentWidget(), &parent);
        // The designed rectangle is applied at once, before any layout pass.
        QCOMPARE(both.geometry(), QRect(10, 40, 280, 20));

        parent.resize(300, 200);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // From 300 x 200 to 400 x 250 the parent grows by 100 in width and 50 in height.
        parent.resize(400, 250);
        QTRY_COMPARE(parent.size(), QSize(400, 250));
        QCOMPARE(fixed.geometry(), QRect(10, 10, 50, 20));
        // 280 + 100 = 380 wide.
        QCOMPARE(both.geometry(), QRect(10, 40, 380, 20));
        // 240 + 100 = 340.
        QCOMPARE(rightOnly.geometry(), QRect(340, 70, 50, 20));
        // 170 + 50 = 220.
        QCOMPARE(bottomOnly.geometry(), QRect(10, 220, 50, 20));
        // 90 + 50 = 140 high, top unchanged.
        QCOMPARE(tall.geometry(), QRect(100, 70, 50, 140));
        // The layout reports the minimum and designed sizes passed to its constructor as its
        // minimum and hint.
        QCOMPARE(layout->minimumSize(), QSize(300, 100));
        QCOMPARE(layout->sizeHint(), QSize(300, 200));
    }

    // A left edge or width set by hand holds when the layout runs again at the same size, and
    // the anchors work on from it when the size changes.
    void anchorLayoutKeepsHandSetValues()
    {
        QWidget parent;
        auto *layout = new AnchorLayout(&parent, QSize(300, 200), QSize(300, 100));
        QWidget list;
        layout->addControl(&list, QRect(200, 10, 90, 150),
                           AnchorLayout::Top | AnchorLayout::Right | AnchorLayout::Bottom);
        parent.resize(300, 200);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        // The setters are static and take the widget, so they work without the layout object.
        AnchorLayout::setControlLeft(&list, 150);
        AnchorLayout::setControlWidth(&list, 140);
        QCOMPARE(list.geometry(), QRect(150, 10, 140, 150));
        layout->invalidate();
        layout->activate();
        QCoreApplication::processEvents();
        // A fresh pass at the same size must not bring back the designed 200 x 90.
        QCOMPARE(list.geometry(), QRect(150, 10, 140, 150));

        // Grows by 20 wide and 30 high.
        parent.resize(320, 230);
        QTRY_COMPARE(parent.size(), QSize(320, 230));
        // Anchored right without left, the hand-set left moves 150 + 20 = 170 and the hand-set
        // width 140 stays; height 150 + 30 = 180.
        QCOMPARE(list.geometry(), QRect(170, 10, 140, 180));
    }

    // A value set by hand after the parent changed size while hidden (before the layout has
    // run for that size) holds, and the other edges follow the new size.
    void anchorLayoutCatchesUpBeforeHandSetValue()
    {
        QWidget outer;
        auto *inner = new QWidget(&outer);
        inner->resize(300, 200);
        // The layout's parent is a hidden child, so its resize below sends no resize event until
        // the outer widget is shown.
        auto *layout = new AnchorLayout(inner, QSize(300, 200), QSize(300, 100));
        QWidget list;
        layout->addControl(&list, QRect(10, 10, 140, 150),
                           AnchorLayout::Left | AnchorLayout::Top | AnchorLayout::Bottom);
        // 60 points taller than the designed 200 while still hidden.
        inner->resize(400, 260); // hidden: no resize event yet
        AnchorLayout::setControlWidth(&list, 190);
        // The height already follows the new size (150 + 60 = 210) while the hand-set width holds,
        // so setting a value first applies the pending size.
        QCOMPARE(list.geometry(), QRect(10, 10, 190, 210));
        outer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outer));
        QCoreApplication::processEvents();
        // Showing and the resize events it brings must keep both the width of 190 and the height
        // of 210.
        QCOMPARE(list.geometry(), QRect(10, 10, 190, 210));
    }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QRect>("content");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // Frame margins are left, top, right, bottom.
        const QMargins frame(1, 20, 1, 5);
        const QRect screen(0, 0, 1600, 1000);
        // A window that already fits is returned as given.
        QTest::newRow("fits") << QRect(100, 100, 751, 736) << frame << screen
                              << QRect(100, 100, 751, 736);
        // 1600 x 1000 pixels at 144 dpi: 1066 x 666 points.
        QTest::newRow("too tall") << QRect(300, 200, 751, 736) << QMargins(1, 13, 1, 3)
                                  << QRect(0, 0, 1066, 666) << QRect(300, 13, 751, 650);
        // With no margins the content is clamped to the full free height of 666 and keeps its
        // origin.
        QTest::newRow("no frame yet") << QRect(0, 0, 751, 736) << QMargins()
                                      << QRect(0, 0, 1066, 666) << QRect(0, 0, 751, 666);
        // 1000 + 751 + 1 = 1752 passes the 1600 edge, so x becomes 1600 - 1 - 751 = 848.
        QTest::newRow("beyond the right edge")
            << QRect(1000, 100, 751, 600) << frame << screen << QRect(848, 100, 751, 600);
        // The top margin of 20 would start at y -15, so y becomes 20 and the frame top sits at 0.
        QTest::newRow("above the top edge")
            << QRect(10, 5, 751, 600) << frame << screen << QRect(10, 20, 751, 600);
        // 500 + 736 + 5 = 1241 passes the second screen's bottom at 1024, so y becomes 1024 - 5 -
        // 736 = 283; x is already inside the screen.
        QTest::newRow("second screen") << QRect(1700, 500, 751, 736) << frame
                                       << QRect(1600, 0, 1280, 1024) << QRect(1700, 283, 751, 736);
        // Never below the minimum: the frame's top-left corner stays on the screen.
        QTest::newRow("screen below the minimum")
            << QRect(50, 50, 751, 736) << frame << QRect(0, 0, 533, 400) << QRect(1, 20, 751, 504);
    }

    // The window and its frame within the screen's free area, as large as designed where that
    // fits and never below the window's minimum (751 x 504 here).
    void fitsTheScreen()
    {
        QFETCH(QRect, content);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        // 751 x 504 is the minimum passed to fitted, which bounds the content size from below.
        QCOMPARE(ScreenFit::fitted(content, frame, QSize(751, 504), available), expected);
    }
};

// Q_OBJECT in a .cpp file needs the generated moc file included after the class, as the next line
// does.
VNX_GUI_TEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
