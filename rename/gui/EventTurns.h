#pragma once

#include <QElapsedTimer>

// Lets pending events run during long work on the lists, on a short time slice rather than
// after every file: a turn of the event loop costs far more than a file does, and almost never
// finds anything to do. Input waits at most one slice, well within a display frame, so the
// window answers a key or a click as quickly as it would with a turn after every file.
class EventTurns {
public:
    // A few milliseconds: well below one display frame.
    static constexpr qint64 SliceNs = 4'000'000;
    // One display frame: the lists need not be told of the progress more often.
    static constexpr qint64 FrameNs = 16'000'000;

    // Other lengths of the slice and of the frame for the work started from now on; 0 and 0
    // give a turn, and a display, after every file.
    static void setSlices(qint64 sliceNs, qint64 frameNs);
    // The length of a display frame for the work started from now on.
    static qint64 frameNs();

    explicit EventTurns(int maxTimeMs);

    // Whether a slice has passed since the last turn.
    bool due() const { return m_since.nsecsElapsed() >= m_sliceNs; }
    // Whether a display frame has passed since the progress was last shown; true at most once
    // per frame (the caller then shows the progress).
    bool showDue();
    // Lets the pending events run now.
    void run();

private:
    QElapsedTimer m_since;
    QElapsedTimer m_sinceShown;
    int m_maxTimeMs;
    qint64 m_sliceNs;
    qint64 m_frameNs;
};
