#include "ui/dialogs/Splash.h"

#include <QPointer>

// Stub: filled in by the dialogs work.
Splash::Splash(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}
bool Splash::StaticText2_MouseDown(QLabel *, int, int) { return false; }
void Splash::EditField1_Open(QPlainTextEdit *) {}
bool Splash::PPbutton_MouseDown(PictureCanvas *, int, int) { return false; }
void Splash::PPbutton_MouseEnter(PictureCanvas *) {}
bool Splash::PPbutton1_MouseDown(PictureCanvas *, int, int) { return false; }
void Splash::PPbutton1_MouseEnter(PictureCanvas *) {}
void Splash::PushButton1_Action(QPushButton *) {}
void Splash::Event_Open() {}
void Splash::Show()
{
    show();
}

Splash *theSplash()
{
    static QPointer<Splash> window;
    if (!window)
        window = new Splash;
    return window;
}
