#pragma once

#include "ui/dialogs/SingleInstance.h"

class QLabel;
class QPushButton;
class PictureCanvas;

// The program's own small dialog: an icon, a text, OK and an optional second button. At most
// one is open at a time, reached through theMessage(); it is destroyed when it closes.
class Message : public SingleInstance<QDialog> {
    Q_OBJECT

public:
    explicit Message(QWidget *parent = nullptr);

    PictureCanvas *Canvas1() const { return m_Canvas1; }
    QLabel *StaticText1() const { return m_StaticText1; }
    QPushButton *PushButton1() const { return m_PushButton1; }
    QPushButton *PushButton2() const { return m_PushButton2; }

    void PushButton1_Action(QPushButton *button);
    void PushButton2_Action(QPushButton *button);
    void Event_Open();

    // Show returns at once; ShowModal returns when the dialog has closed. The dialog deletes
    // itself when it closes, so after ShowModal the caller must not use it any more.
    void Show();
    void ShowModal();

private:
    void Layout();
    void CreateControls0();

    PictureCanvas *m_Canvas1 = nullptr;
    QLabel *m_StaticText1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    QPushButton *m_PushButton2 = nullptr;
};

// The open message dialog, or a fresh one when none is open.
Message *theMessage();
