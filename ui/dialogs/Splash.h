#pragma once

#include "ui/dialogs/SingleInstance.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class PictureCanvas;

// The About window: icon, version and copyright, the product-page link, the About text, two
// donation buttons and Close. At most one is open at a time, reached through theSplash().
class Splash : public SingleInstance<QDialog> {
    Q_OBJECT

public:
    explicit Splash(QWidget *parent = nullptr);

    QLabel *StaticText1() const { return m_StaticText1; }
    QLabel *StaticText2() const { return m_StaticText2; }
    QPlainTextEdit *EditField1() const { return m_EditField1; }
    PictureCanvas *PPbutton() const { return m_PPbutton; }
    PictureCanvas *PPbutton1() const { return m_PPbutton1; }
    QPushButton *PushButton1() const { return m_PushButton1; }
    PictureCanvas *Canvas2() const { return m_Canvas2; }

    bool StaticText2_MouseDown(QLabel *label, int x, int y);
    void EditField1_Open(QPlainTextEdit *area);
    bool PPbutton_MouseDown(PictureCanvas *canvas, int x, int y);
    void PPbutton_MouseEnter(PictureCanvas *canvas);
    bool PPbutton1_MouseDown(PictureCanvas *canvas, int x, int y);
    void PPbutton1_MouseEnter(PictureCanvas *canvas);
    void PushButton1_Action(QPushButton *button);
    void Event_Open();

    // Shows the window and brings it to the front; returns at once.
    void Show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls0();

    QLabel *m_StaticText1 = nullptr;
    QLabel *m_StaticText2 = nullptr;
    QPlainTextEdit *m_EditField1 = nullptr;
    PictureCanvas *m_PPbutton = nullptr;
    PictureCanvas *m_PPbutton1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    PictureCanvas *m_Canvas2 = nullptr;
};

// The open About window, or a fresh one when none is open.
Splash *theSplash();
