#pragma once

#include <QIcon>
#include <QWidget>

// A canvas that shows a picture as its backdrop, drawn at the widget's size for the screen's
// scale factor. Without a picture it shows nothing. A canvas given a focus policy draws a focus
// ring while it has the focus.
class PictureCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PictureCanvas(QWidget *parent = nullptr);

    void setBackdrop(const QIcon &picture);
    QIcon backdrop() const { return m_backdrop; }

Q_SIGNALS:
    void mouseDown(int x, int y);
    void mouseEnter();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QIcon m_backdrop;
};
