#include "ui/dialogs/Message.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "ui/dialogs/DarkMode.h"
#include "ui/dialogs/LineBreakLabel.h"
#include "ui/dialogs/PictureCanvas.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>

Message::Message(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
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
    // palette's own text colour stays readable.
    if (!DarkMode::isDark()) {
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
}

void Message::Show()
{
    show();
    raise();
}

void Message::ShowModal()
{
    // exec() deletes the dialog (it is deleted on close) before it returns; nothing of this
    // object may be touched afterwards.
    exec();
}

void Message::done(int result)
{
    m_closed = true;
    QDialog::done(result);
}

void Message::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        m_closed = true;
}

Message *theMessage()
{
    static QPointer<Message> dialog;
    // A closed dialog may still exist for a moment, waiting to be deleted; it no longer counts.
    if (!dialog || dialog->isClosed()) {
        dialog = new Message;
        dialog->Event_Open();
    }
    return dialog;
}
