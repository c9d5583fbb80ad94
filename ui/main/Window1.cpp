#include "ui/main/Window1.h"

#include "ui/dialogs/Contrast.h"
#include "ui/dialogs/DarkMode.h"
#include "ui/dialogs/FitText.h"
#include "ui/main/AnchorLayout.h"
#include "ui/main/FileListBox.h"
#include "ui/main/MenuBar1.h"
#include "ui/main/ReportDisplay.h"
#include "ui/main/Toolbar1.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

constexpr int MaximumExtent = 32000;

// The window member that holds a control; its type is the control's kind.
using ControlSlot =
    std::variant<QLabel * Window1::*, QLineEdit * Window1::*, QCheckBox * Window1::*,
                 QGroupBox * Window1::*, FileListBox * Window1::*, Toolbar1 * Window1::*>;

enum class In { Window, Frame };

// One control of the designed layout.
struct ControlDesign {
    const char *name;
    ControlSlot slot;
    In in;                         // parent: the content area, or the frame GroupBox1
    QRect rect;                    // in content-area coordinates, also inside the frame
    AnchorLayout::Anchors anchors; // edges of the parent the control keeps its distance to
    int tab;                       // position in its parent's tab order
    const char *text;              // caption, or initial text of a text field
    const char *hint;              // placeholder text of a text field
    const char *tooltip;
    Qt::Alignment alignment; // labels
    bool italic;             // labels
    QRgb textColour;         // labels
};

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb DarkRed = qRgb(126, 1, 0);

void setTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The designed text colours are made for the light window they were designed on. On a dark
// desktop the designed black gives way to the theme's own text colour, and every other colour
// (the status line's dark red) to a readable shade of it; nothing behind the labels is filled,
// so the window's colour is what they stand on.
void setLabelColour(QWidget *label, QRgb designed)
{
    if (!DarkMode::isDark())
        setTextColour(label, QPalette::WindowText, QColor::fromRgb(designed));
    else if (designed == Black)
        Contrast::makeReadable(label, QPalette::WindowText, QPalette::Window);
    else
        Contrast::setReadable(label, QPalette::WindowText, QPalette::Window,
                              QColor::fromRgb(designed));
}

// The settings of each kind of control.
void setUp(QLabel *label, const ControlDesign &design)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(design.alignment | Qt::AlignVCenter);
    label->setText(QString::fromUtf8(design.text));
    setLabelColour(label, design.textColour);
    if (design.italic) {
        QFont font = label->font();
        font.setItalic(true);
        label->setFont(font);
    }
}

void setUp(QLineEdit *field, const ControlDesign &design)
{
    field->setFrame(true);
    field->setMaxLength(std::numeric_limits<int>::max());
    if (!DarkMode::isDark()) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        field->setPalette(palette);
    }
    // A white field in a dark window would glare: there the fields keep the theme's colours.
    // The hint's colour is made readable in both: a theme's light grey hint on the designed
    // white field could not be seen at all.
    if (DarkMode::isDark())
        Contrast::makeReadable(field, QPalette::Text, QPalette::Base);
    Contrast::makeReadable(field, QPalette::PlaceholderText, QPalette::Base);
    field->setText(QString::fromUtf8(design.text));
    if (design.hint)
        field->setPlaceholderText(QString::fromUtf8(design.hint));
}

void setUp(QCheckBox *box, const ControlDesign &design)
{
    box->setText(QString::fromUtf8(design.text));
    if (DarkMode::isDark())
        Contrast::makeReadable(box, QPalette::WindowText, QPalette::Window);
    box->setChecked(false);
}

void setUp(QGroupBox *frame, const ControlDesign &)
{
    // No caption; the frame's border groups the rule fields, the window shows through it.
    frame->setTitle(QString());
    frame->setAutoFillBackground(false);
}

void setUp(FileListBox *, const ControlDesign &) {}

void setUp(Toolbar1 *toolbar, const ControlDesign &)
{
    // Fixed along the window's top edge, so that the content area below keeps its layout.
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
}

} // namespace

Window1::Window1(QWidget *parent) : SingleInstance(parent)
{
    // The one menu bar of the program; the destructor hands it back.
    setMenuBar(theMenuBar1());
    setWindowTitle(QStringLiteral("Vornalix"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMaximumSize(MaximumExtent, MaximumExtent);

    CreateControls();
    connectControls();
    m_reportDisplay = std::make_unique<ReportDisplay>(this);

    // Open with the designed content area; the menu bar and the toolbar come on top of it.
    ensurePolished();
    resize(sizeHint());
}

Window1::~Window1()
{
    // The menu bar lives for the whole run: take it back before the window deletes its children.
    if (auto *bar = qobject_cast<MenuBar1 *>(menuWidget()); bar && bar->parentWidget() == this)
        bar->setParent(nullptr);
}

void Window1::CreateControls()
{
    using A = AnchorLayout;
    const A::Anchors LT = A::Left | A::Top;
    // clang-format off
    static const ControlDesign table[] = {
        {"ProcInfo", &Window1::m_ProcInfo, In::Window, {147, 409, 448, 20}, A::Left | A::Right | A::Bottom, 4, "", nullptr, nullptr, Qt::AlignHCenter, true, DarkRed},
        {"Toolbar11", &Window1::m_Toolbar11, In::Window, {}, {}, -1, nullptr, nullptr, nullptr, {}, false, Black},
        {"GroupBox1", &Window1::m_GroupBox1, In::Window, {20, 438, 711, 194}, A::Left | A::Bottom, 5, nullptr, nullptr, nullptr, {}, false, Black},
        {"Label1", &Window1::m_Label1, In::Frame, {29, 526, 125, 20}, LT, 12, "Prepend with", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"Label2", &Window1::m_Label2, In::Frame, {29, 494, 125, 20}, LT, 7, "Replace", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"Label3", &Window1::m_Label3, In::Frame, {29, 558, 125, 20}, LT, 14, "Append with", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"TFPrepend", &Window1::m_TFPrepend, In::Frame, {166, 526, 160, 22}, LT, 13, "", nullptr, nullptr, {}, false, Black},
        {"TFAppend", &Window1::m_TFAppend, In::Frame, {166, 558, 160, 22}, LT, 15, "", nullptr, nullptr, {}, false, Black},
        {"TFReplace1", &Window1::m_TFReplace1, In::Frame, {166, 494, 160, 22}, LT, 8, "", nullptr, nullptr, {}, false, Black},
        {"Label4", &Window1::m_Label4, In::Frame, {334, 494, 33, 20}, LT, 9, "with", nullptr, nullptr, Qt::AlignHCenter, false, Black},
        {"TFReplace2", &Window1::m_TFReplace2, In::Frame, {374, 494, 160, 22}, LT, 10, "", nullptr, nullptr, {}, false, Black},
        {"Label5", &Window1::m_Label5, In::Frame, {29, 458, 125, 24}, LT, 0, "Remove from", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"TFRemove1", &Window1::m_TFRemove1, In::Frame, {166, 458, 60, 26}, LT, 1, "", nullptr, nullptr, {}, false, Black},
        {"Label6", &Window1::m_Label6, In::Frame, {229, 458, 23, 24}, LT, 2, "to", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"TFRemove2", &Window1::m_TFRemove2, In::Frame, {266, 458, 60, 26}, LT, 3, "", nullptr, nullptr, {}, false, Black},
        {"cbIgnoreExt", &Window1::m_cbIgnoreExt, In::Frame, {336, 559, 232, 20}, LT, 16, "Ignore extension", nullptr, nullptr, {}, false, Black},
        {"cbReplaceAll", &Window1::m_cbReplaceAll, In::Frame, {546, 484, 179, 20}, LT, 6, "Replace all", nullptr, nullptr, {}, false, Black},
        {"cbUseRegex", &Window1::m_cbUseRegex, In::Frame, {546, 504, 179, 20}, LT, 11, "Use Regex", nullptr, nullptr, {}, false, Black},
        {"Label8", &Window1::m_Label8, In::Frame, {30, 590, 124, 20}, LT, 17, "Sequence numbers", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"TFAddSeqStart", &Window1::m_TFAddSeqStart, In::Frame, {242, 590, 32, 22}, LT, 19, "", "1", nullptr, {}, false, Black},
        {"TFAddSeqIncr", &Window1::m_TFAddSeqIncr, In::Frame, {393, 590, 32, 22}, LT, 21, "", nullptr, nullptr, {}, false, Black},
        {"Label9", &Window1::m_Label9, In::Frame, {285, 590, 102, 20}, LT, 20, "Increment with", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"TFAddSeqMask", &Window1::m_TFAddSeqMask, In::Frame, {496, 590, 52, 22}, LT, 23, "_###", "###",
         "Use # for digits. Defaults to ### or more if the number of files read is greater than 999.", {}, false, Black},
        {"Label10", &Window1::m_Label10, In::Frame, {436, 590, 55, 20}, LT, 22, "Mask", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"Label11", &Window1::m_Label11, In::Frame, {166, 590, 70, 20}, LT, 18, "Start at", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"TFAddSeqPos", &Window1::m_TFAddSeqPos, In::Frame, {657, 590, 52, 22}, LT, 25, "999", "999",
         "Defaults to 999 when left empty, which means 'at the end of the file name'.", {}, false, Black},
        {"Label12", &Window1::m_Label12, In::Frame, {562, 590, 88, 20}, LT, 24, "At position", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"Label13", &Window1::m_Label13, In::Frame, {334, 458, 52, 24}, LT, 4, "Move to", nullptr, nullptr, Qt::AlignRight, false, Black},
        {"TFMove", &Window1::m_TFMove, In::Frame, {398, 458, 60, 26}, LT, 5, "", nullptr, nullptr, {}, false, Black},
        {"FileList", &Window1::m_FileList, In::Window, {20, 34, 348, 366}, A::Left | A::Top | A::Bottom, 2, nullptr, nullptr, nullptr, {}, false, Black},
        {"FileListNew", &Window1::m_FileListNew, In::Window, {384, 34, 348, 366}, A::Top | A::Right | A::Bottom, 3, nullptr, nullptr, nullptr, {}, false, Black},
        {"Label7", &Window1::m_Label7, In::Window, {20, 9, 348, 20}, LT, 0, "Current name", nullptr, nullptr, Qt::AlignLeft, false, Black},
        {"LabelNew", &Window1::m_LabelNew, In::Window, {384, 9, 347, 20}, LT, 1, "New name preview", nullptr, nullptr, Qt::AlignLeft, false, Black},
    };
    // clang-format on

    const QSize designed(DesignedWidth, DesignedHeight);
    auto *content = new QWidget(this);
    content->setMinimumSize(DesignedWidth, MinimumHeight);
    content->setMaximumSize(MaximumExtent, MaximumExtent);
    content->resize(designed);
    auto *contentLayout = new AnchorLayout(content, designed, QSize(DesignedWidth, MinimumHeight));
    setCentralWidget(content);

    AnchorLayout *frameLayout = nullptr;
    QPoint frameOrigin;
    std::vector<std::pair<const ControlDesign *, QWidget *>> built;

    for (const ControlDesign &design : table) {
        QWidget *control = std::visit(
            [&](auto member) -> QWidget * {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                QWidget *parent =
                    design.in == In::Frame ? static_cast<QWidget *>(m_GroupBox1) : content;
                if constexpr (std::is_same_v<Control, Toolbar1>)
                    parent = this;
                auto *made = new Control(parent);
                made->setObjectName(QLatin1String(design.name));
                this->*member = made;
                setUp(made, design);
                if (design.tooltip)
                    made->setToolTip(QString::fromUtf8(design.tooltip));
                if constexpr (std::is_same_v<Control, Toolbar1>) {
                    addToolBar(Qt::TopToolBarArea, made);
                } else {
                    if (design.in == In::Frame)
                        frameLayout->addControl(made, design.rect.translated(-frameOrigin),
                                                design.anchors);
                    else
                        contentLayout->addControl(made, design.rect, design.anchors);
                }
                if constexpr (std::is_same_v<Control, QGroupBox>) {
                    frameOrigin = design.rect.topLeft();
                    frameLayout = new AnchorLayout(made, design.rect.size(), design.rect.size());
                }
                return made;
            },
            design.slot);
        built.emplace_back(&design, control);
    }

    // Tab order: the window's controls by their tab position, the frame's controls (by theirs)
    // in the frame's place. Labels and the frame take no focus and drop out.
    auto byTab = [](const auto &a, const auto &b) { return a.first->tab < b.first->tab; };
    decltype(built) windowControls;
    decltype(built) frameControls;
    for (const auto &entry : built) {
        if (entry.first->tab < 0)
            continue;
        (entry.first->in == In::Frame ? frameControls : windowControls).push_back(entry);
    }
    std::stable_sort(windowControls.begin(), windowControls.end(), byTab);
    std::stable_sort(frameControls.begin(), frameControls.end(), byTab);
    QWidget *previous = nullptr;
    auto chain = [&previous](QWidget *control) {
        if (!(control->focusPolicy() & Qt::TabFocus))
            return;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    };
    for (const auto &entry : windowControls) {
        chain(entry.second);
        if (entry.second == m_GroupBox1) {
            for (const auto &inFrame : frameControls)
                chain(inFrame.second);
        }
    }
}

QAction *Window1::menuItem(const char *name) const
{
    // The window's current menu bar (menuBar() would make one when there is none).
    auto *bar = qobject_cast<MenuBar1 *>(menuWidget());
    return bar ? bar->item(QLatin1String(name)) : nullptr;
}

QAction *Window1::EditMenu() const
{
    return menuItem("EditMenu");
}
QAction *Window1::FileQuit() const
{
    return menuItem("FileQuit");
}
QAction *Window1::About() const
{
    return menuItem("About");
}
QAction *Window1::EditSelectAll() const
{
    return menuItem("EditSelectAll");
}
QAction *Window1::UntitledMenu0() const
{
    return menuItem("UntitledMenu0");
}
QAction *Window1::EditClear() const
{
    return menuItem("EditClear");
}
QAction *Window1::EditPaste() const
{
    return menuItem("EditPaste");
}
QAction *Window1::EditCopy() const
{
    return menuItem("EditCopy");
}
QAction *Window1::EditCut() const
{
    return menuItem("EditCut");
}
QAction *Window1::UntitledMenu1() const
{
    return menuItem("UntitledMenu1");
}
QAction *Window1::EditUndo() const
{
    return menuItem("EditUndo");
}

namespace {
QPointer<Window1> &currentWindow1()
{
    static QPointer<Window1> window;
    return window;
}
} // namespace

Window1 *theWindow1()
{
    return openInstance(currentWindow1(), nullptr, [](Window1 *made) {
        made->Event_Open();
        // The main window shows as soon as it has been made.
        made->show();
        FitText::fitCaptions(made);
    });
}

Window1 *openWindow1()
{
    const QPointer<Window1> &window = currentWindow1();
    return window && !window->isClosed() ? window.data() : nullptr;
}

void OpenDefaultWindow()
{
    theWindow1();
}
