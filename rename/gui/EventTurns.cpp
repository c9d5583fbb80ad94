/*
 * Keeps the slice and frame lengths in file-wide values that each EventTurns copies when it is
 * made, so setSlices changes only objects made afterwards; run lets events run for at most
 * maxTimeMs.
 */
#include "rename/gui/EventTurns.h"

#include <QCoreApplication>

namespace {
qint64 g_sliceNs = EventTurns::SliceNs;
qint64 g_frameNs = EventTurns::FrameNs;
} // namespace

void EventTurns::setSlices(qint64 sliceNs, qint64 frameNs)
{
    g_sliceNs = sliceNs;
    g_frameNs = frameNs;
}

qint64 EventTurns::frameNs()
{
    return g_frameNs;
}

EventTurns::EventTurns(int maxTimeMs)
    : m_maxTimeMs(maxTimeMs), m_sliceNs(g_sliceNs), m_frameNs(g_frameNs)
{
    m_since.start();
    m_sinceShown.start();
}

void EventTurns::run()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, m_maxTimeMs);
    // Restarted after the turn, so the next slice counts from the turn's end.
    m_since.restart();
}

bool EventTurns::showDue()
{
    if (m_sinceShown.nsecsElapsed() < m_frameNs)
        return false;
    // Restarted only when a frame has passed, so showDue gives true at most once per frame.
    m_sinceShown.restart();
    return true;
}
