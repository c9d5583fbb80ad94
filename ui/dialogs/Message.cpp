#include "ui/dialogs/Message.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "ui/dialogs/Contrast.h"
#include "ui/dialogs/DarkMode.h"
#include "ui/dialogs/FitText.h"
#include "ui/dialogs/LineBreakLabel.h"
#include "ui/dialogs/PictureCanvas.h"
#include "ui/main/Window1.h"

#include <QPointer>
#include <QPushButton>

Message::Message(QWidget *parent) : SingleInstance(parent)
{
    Layout();
    CreateControls0();
}

void Message::Layout()
{
    setObjectName(QStringLiteral("Message"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Vornalix"));
    setFixedSize(445, 178);
    setSizeGripEnabled(false);
}

void Message::CreateControls0()
{
    m_Canvas1 = new PictureCanvas(this);
    m_Canvas1->setObjectName(QStringLiteral("Canvas1"));
    m_Canvas1->setBackdrop(icon23_64());
    m_Canvas1->setGeometry(20, 15, 64, 64);
    m_Canvas1->setFocusPolicy(Qt::NoFocus);

    auto *label = new LineBreakLabel(this);
    m_StaticText1 = label;
    m_StaticText1->setObjectName(QStringLiteral("StaticText1"));
    m_StaticText1->setGeometry(107, 24, 318, 102);
    m_StaticText1->setWordWrap(true);
    m_StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Black text, except on a dark desktop, where the dialog's background is dark too and the
    // theme's own text colour (made readable, should the theme's be too faint) is used.
    if (DarkMode::isDark()) {
        Contrast::makeReadable(m_StaticText1, QPalette::WindowText, QPalette::Window);
    } else {
        QPalette palette = m_StaticText1->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        m_StaticText1->setPalette(palette);
    }

    m_PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    m_PushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_PushButton1->setGeometry(345, 138, 80, 20);
    m_PushButton1->setDefault(true);
    connect(m_PushButton1, &QPushButton::clicked, this,
            [this] { PushButton1_Action(m_PushButton1); });

    m_PushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    m_PushButton2->setObjectName(QStringLiteral("PushButton2"));
    m_PushButton2->setGeometry(253, 138, 80, 20);
    m_PushButton2->setAutoDefault(false);
    m_PushButton2->setVisible(false);
    m_PushButton2->setEnabled(false);
    connect(m_PushButton2, &QPushButton::clicked, this,
            [this] { PushButton2_Action(m_PushButton2); });

    setTabOrder(m_PushButton1, m_PushButton2);
}

void Message::PushButton1_Action(QPushButton *button)
{
    Q_UNUSED(button);
    theApp()->msgOK = 1;
    theMessage()->close();
}

void Message::PushButton2_Action(QPushButton *button)
{
    Q_UNUSED(button);
    theApp()->msgOK = 0;
    theMessage()->close();
}

void Message::Event_Open()
{
    m_PushButton2->setText(App::ltCancel());
    FitText::fitCaptions(this);
}

void Message::Show()
{
    show();
    raise();
}

void Message::ShowModal()
{
    // exec() on a dialog that is already on screen (a note shown with Show) leaves it modeless:
    // the window system learns of the modality only when the window is shown. Shown anew, it
    // blocks the other windows in every case.
    if (isVisible())
        hide();
    // exec() deletes the dialog (it is deleted on close) before it returns; nothing of this
    // object may be touched afterwards.
    exec();
}

Message *theMessage()
{
    static QPointer<Message> dialog;
    // The dialog belongs to the main window, so that it stays in front of it.
    return openInstance(dialog, openWindow1(), [](Message *made) { made->Event_Open(); });
}
