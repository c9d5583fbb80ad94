/*
 * Builds the About window and wires up its controls. The constructor places fixed-position
 * widgets; theSplash then fills in the About text and calls Event_Open, which sets the version
 * block, hides the donation canvases once a donation is recorded and shrinks any overflowing
 * captions. Each colour step checks DarkMode::isDark: light desktops get fixed dark-on-light
 * colours, while dark ones hand the theme's colours to Contrast. Clicks on the link label arrive
 * through the event filter and clicks on the two donation canvases through their mouseDown
 * signals; both kinds open pages in the browser.
 */
#include "ui/dialogs/Splash.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "ui/dialogs/AboutText.h"
#include "ui/dialogs/Contrast.h"
#include "ui/dialogs/DarkMode.h"
#include "ui/dialogs/FitText.h"
#include "ui/dialogs/LineBreakLabel.h"
#include "ui/dialogs/PictureCanvas.h"
#include "ui/main/Window1.h"

#include <QDate>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Works on a copy of the widget's palette, so only the one role changes and every other role keeps
// what the widget had.
void setTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The donation buttons sit inside the text area's frame; their places are given in window
// coordinates and turned into the text area's own here.
QRect insideTextArea(const QWidget *area, int left, int top, int width, int height)
{
    // Example: the lower button at window point (68, 304), in a text area placed at (20, 181),
    // lands at (48, 123) in the area.
    return QRect(left - area->x(), top - area->y(), width, height);
}

// A donation button was clicked: it is noted in the preferences (the About window then no
// longer opens at start-up) and the page opens in the browser.
void donate(const QUrl &page)
{
    theApp()->hasDonated = 1;
    theApp()->Preferences(QStringLiteral("S"));
    QDesktopServices::openUrl(page);
}

} // namespace

Splash::Splash(QWidget *parent) : SingleInstance(parent)
{
    Layout();
    CreateControls0();
}

void Splash::Layout()
{
    setObjectName(QStringLiteral("Splash"));
    // Only a title and a close button; together with setFixedSize below, the window can't be
    // resized.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Vornalix"));
    setFixedSize(394, 440);
    setSizeGripEnabled(false);
    // Without this the Window colour set below would not be painted as the dialog's background.
    setAutoFillBackground(true);
    // On a dark desktop the window keeps the theme's dark background, which the dark-mode
    // colours of the link and the About text are made for.
    if (!DarkMode::isDark())
        setTextColour(this, QPalette::Window, QColor(245, 245, 238));
}

void Splash::CreateControls0()
{
    auto *versionLabel = new LineBreakLabel(this);
    m_StaticText1 = versionLabel;
    m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
    m_StaticText1->setGeometry(214, 30, 160, 68);
    m_StaticText1->setWordWrap(true);
    m_StaticText1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Dark desktops keep the theme's text colour, passed to Contrast against the window colour;
    // light ones get fixed black to match the fixed light background.
    if (DarkMode::isDark())
        Contrast::makeReadable(m_StaticText1, QPalette::WindowText, QPalette::Window);
    else
        setTextColour(m_StaticText1, QPalette::WindowText, Qt::black);

    m_StaticText2 = new QLabel(QStringLiteral("Vornalix Web Page"), this);
    m_StaticText2->setObjectName(QStringLiteral("StaticText2"));
    m_StaticText2->setTextFormat(Qt::PlainText);
    m_StaticText2->setTextInteractionFlags(Qt::NoTextInteraction);
    m_StaticText2->setGeometry(224, 134, 150, 19);
    m_StaticText2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont linkFont = m_StaticText2->font();
    linkFont.setUnderline(true);
    m_StaticText2->setFont(linkFont);
    // Fixed blue for the light background; on a dark desktop Event_Open replaces it with a
    // different blue through Contrast.
    setTextColour(m_StaticText2, QPalette::WindowText, QColor(0, 0, 255));
    m_StaticText2->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so presses on the link are caught by this dialog's
    // eventFilter.
    m_StaticText2->installEventFilter(this);

    m_EditField1 = new QPlainTextEdit(this);
    m_EditField1->setObjectName(QStringLiteral("EditField1"));
    m_EditField1->setGeometry(20, 181, 354, 207);
    m_EditField1->setReadOnly(true);
    // With the horizontal scroll bar off and lines wrapped at the widget width, every line stays
    // inside the area's width.
    m_EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_EditField1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_EditField1->setFrameShape(QFrame::StyledPanel);
    // Size 12 in the units of the layout, where a point is one logical pixel.
    QFont areaFont = m_EditField1->font();
    areaFont.setPixelSize(12);
    m_EditField1->setFont(areaFont);
    if (DarkMode::isDark()) {
        Contrast::makeReadable(m_EditField1, QPalette::Text, QPalette::Base);
    } else {
        QPalette palette = m_EditField1->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        m_EditField1->setPalette(palette);
    }

    // Parented to the text area itself rather than its viewport, so the canvas sits inside the
    // frame and does not scroll with the text; its geometry is in the area's coordinates, hence
    // insideTextArea.
    m_PPbutton = new PictureCanvas(m_EditField1);
    m_PPbutton->setObjectName(QStringLiteral("PPbutton"));
    m_PPbutton->setBackdrop(Plimbo());
    m_PPbutton->setGeometry(insideTextArea(m_EditField1, 68, 304, 259, 64));
    // StrongFocus lets the canvas take focus by Tab and by click, which makes PictureCanvas draw
    // its focus ring.
    m_PPbutton->setFocusPolicy(Qt::StrongFocus);
    connect(m_PPbutton, &PictureCanvas::mouseDown, this,
            [this](int x, int y) { PPbutton_MouseDown(m_PPbutton, x, y); });
    connect(m_PPbutton, &PictureCanvas::mouseEnter, this,
            [this] { PPbutton_MouseEnter(m_PPbutton); });

    m_PPbutton1 = new PictureCanvas(m_EditField1);
    m_PPbutton1->setObjectName(QStringLiteral("PPbutton1"));
    m_PPbutton1->setBackdrop(buymesomething());
    m_PPbutton1->setGeometry(insideTextArea(m_EditField1, 68, 228, 259, 64));
    m_PPbutton1->setFocusPolicy(Qt::StrongFocus);
    connect(m_PPbutton1, &PictureCanvas::mouseDown, this,
            [this](int x, int y) { PPbutton1_MouseDown(m_PPbutton1, x, y); });
    connect(m_PPbutton1, &PictureCanvas::mouseEnter, this,
            [this] { PPbutton1_MouseEnter(m_PPbutton1); });

    m_PushButton1 = new QPushButton(QStringLiteral("Close"), this);
    m_PushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_PushButton1->setGeometry(150, 400, 93, 20);
    m_PushButton1->setAutoDefault(false);
    m_PushButton1->setDefault(false);
    connect(m_PushButton1, &QPushButton::clicked, this,
            [this] { PushButton1_Action(m_PushButton1); });

    m_Canvas2 = new PictureCanvas(this);
    m_Canvas2->setObjectName(QStringLiteral("Canvas2"));
    m_Canvas2->setBackdrop(icon23_128());
    m_Canvas2->setGeometry(20, 30, 128, 128);
    m_Canvas2->setFocusPolicy(Qt::NoFocus);

    // Keyboard order: the text area, the lower then the upper donation button, Close.
    setTabOrder(m_EditField1, m_PPbutton);
    setTabOrder(m_PPbutton, m_PPbutton1);
    setTabOrder(m_PPbutton1, m_PushButton1);
}

// Only presses on the link label are handled here; every other object and event goes on to
// QDialog's filter.
bool Splash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_StaticText2 && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // StaticText2_MouseDown returns false, so the press is not consumed and the label still
        // receives it.
        return StaticText2_MouseDown(m_StaticText2, at.x(), at.y());
    }
    return QDialog::eventFilter(watched, event);
}

bool Splash::StaticText2_MouseDown(QLabel *label, int x, int y)
{
    Q_UNUSED(label);
    Q_UNUSED(x);
    Q_UNUSED(y);
    // x and y are ignored: a press anywhere on the label opens the product page.
    QDesktopServices::openUrl(theApp()->productPageUrl);
    return false;
}

void Splash::EditField1_Open(QPlainTextEdit *area)
{
    // The About text is set here, not in Event_Open; theSplash calls this first, once for each new
    // window.
    area->setPlainText(AboutText::text());
    const QColor grey(170, 170, 170);
    // A dark desktop gets grey made readable through Contrast against the base colour; a light one
    // shows grey only while no donation is recorded, and otherwise keeps the black set in
    // CreateControls0.
    if (DarkMode::isDark())
        Contrast::setReadable(area, QPalette::Text, QPalette::Base, grey);
    else if (theApp()->hasDonated == 0)
        setTextColour(area, QPalette::Text, grey);
}

bool Splash::PPbutton_MouseDown(PictureCanvas *canvas, int x, int y)
{
    Q_UNUSED(canvas);
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Both donation canvases go through donate and differ only in the page they open.
    donate(theApp()->donationPage1Url);
    return false;
}

void Splash::PPbutton_MouseEnter(PictureCanvas *canvas)
{
    // The cursor stays set on the canvas, so later entries set it again to the same value.
    canvas->setCursor(Qt::PointingHandCursor);
}

bool Splash::PPbutton1_MouseDown(PictureCanvas *canvas, int x, int y)
{
    Q_UNUSED(canvas);
    Q_UNUSED(x);
    Q_UNUSED(y);
    donate(theApp()->donationPage2Url);
    return false;
}

void Splash::PPbutton1_MouseEnter(PictureCanvas *canvas)
{
    // Same cursor handling as the other donation canvas.
    PPbutton_MouseEnter(canvas);
}

void Splash::PushButton1_Action(QPushButton *button)
{
    Q_UNUSED(button);
    // Goes through theSplash(), which hands back the window held as open; WA_DeleteOnClose from
    // SingleInstance makes close() delete it afterwards.
    theSplash()->close();
}

void Splash::Event_Open()
{
    const int year = QDate::currentDate().year();
    // Only a value of exactly 1 hides the two donation canvases; with any other value they stay
    // visible.
    if (theApp()->hasDonated == 1) {
        m_PPbutton1->setVisible(false);
        m_PPbutton->setVisible(false);
    }
    // The version block gets the current year read above.
    m_StaticText1->setText(AboutText::versionBlock(theApp()->shortVersion(), year));
    m_PushButton1->setText(App::ltClose());
    // Replaces the fixed link blue with one made readable against the dark window colour.
    if (DarkMode::isDark())
        Contrast::setReadable(m_StaticText2, QPalette::WindowText, QPalette::Window,
                              QColor(0, 178, 238));
    // Runs last, after every caption has its final text, because fitting measures the text that is
    // present at this moment.
    FitText::fitCaptions(this);
}

void Splash::Show()
{
    show();
    raise();
    // raise only stacks the window in front; activateWindow also gives it keyboard focus.
    activateWindow();
}

Splash *theSplash()
{
    static QPointer<Splash> window;
    // The window belongs to the main window, so that it stays in front of it.
    return openInstance(window, openWindow1(), [](Splash *made) {
        // Runs only when a new window is built, with EditField1_Open before Event_Open; a window
        // that is already open is returned unchanged.
        made->EditField1_Open(made->EditField1());
        made->Event_Open();
    });
}
