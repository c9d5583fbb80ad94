#include "ui/dialogs/Message.h"

#include <QPointer>

// Stub: filled in by the dialogs work.
Message::Message(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}
void Message::PushButton1_Action(QPushButton *) {}
void Message::PushButton2_Action(QPushButton *) {}
void Message::Event_Open() {}
void Message::Show()
{
    show();
}
void Message::ShowModal()
{
    exec();
}

Message *theMessage()
{
    static QPointer<Message> dialog;
    if (!dialog) {
        dialog = new Message;
        dialog->Event_Open();
    }
    return dialog;
}
