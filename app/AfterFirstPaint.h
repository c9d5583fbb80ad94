#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Runs a call once, right after a window has been painted for the first time, so that work
// which can wait does not hold up the window's first appearance on screen. Should the window
// not be painted within the given time (it may be hidden, or its platform may show it late),
// the call runs then all the same. The call always runs from the event loop.
class AfterFirstPaint : public QObject {
public:
    static void run(QWidget *window, int latestMs, std::function<void()> call);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstPaint(QWidget *window, std::function<void()> call);
    void fire();

    QPointer<QWidget> m_window;
    std::function<void()> m_call;
    bool m_painted = false;
    bool m_done = false;
};
