/*
 * Runs a call once after a window's first paint. run makes a waiter, parented to the application
 * object, that filters the window's events and starts a deadline timer; the first paint or the
 * deadline, whichever comes first, leads to fire.
 */
#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

AfterFirstPaint::AfterFirstPaint(QWidget *window, std::function<void()> call)
    : QObject(QCoreApplication::instance()), m_window(window), m_call(std::move(call))
{}

void AfterFirstPaint::run(QWidget *window, int latestMs, std::function<void()> call)
{
    auto *waiter = new AfterFirstPaint(window, std::move(call));
    if (window)
        window->installEventFilter(waiter);
    // With no window nothing will paint, so the timer is set to 0 ms instead of the deadline.
    QTimer::singleShot(window ? latestMs : 0, waiter, [waiter] { waiter->fire(); });
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && watched == m_window && event->type() == QEvent::Paint) {
        m_painted = true;
        // The window's own paint comes first in a frame: the call waits until the whole frame
        // has been drawn and shown.
        QTimer::singleShot(0, this, [this] { fire(); });
    }
    return QObject::eventFilter(watched, event);
}

void AfterFirstPaint::fire()
{
    // Both the paint path and the deadline timer reach here; only the first one runs the call.
    if (m_done)
        return;
    m_done = true;
    if (m_window)
        m_window->removeEventFilter(this);
    const std::function<void()> call = std::move(m_call);
    deleteLater();
    call();
}
