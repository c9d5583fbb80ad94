#include "rename/ListGuard.h"

#include <algorithm>

bool ListGuard::enterPreview(const Task &retry)
{
    switch (m_work) {
    case Work::Idle:
        m_work = Work::Preview;
        m_stop = false;
        m_restart = false;
        return true;
    case Work::Preview:
        m_restart = true;
        return false;
    case Work::Run:
        enqueue(Kind::Preview, retry);
        return false;
    }
    return false;
}

bool ListGuard::enterRun(const Task &retry)
{
    switch (m_work) {
    case Work::Idle:
        m_work = Work::Run;
        return true;
    case Work::Preview:
        enqueue(Kind::Run, retry);
        return false;
    case Work::Run:
        return false; // a second Process while one runs is ignored
    }
    return false;
}

bool ListGuard::enterChange(const Task &retry)
{
    switch (m_work) {
    case Work::Idle:
        return true;
    case Work::Preview: {
        // A rename run that waits for this preview needs its new names whole: then the change
        // waits behind the run instead of stopping the preview.
        const bool runWaits = std::any_of(m_queue.cbegin(), m_queue.cend(),
                                          [](const Pending &p) { return p.kind == Kind::Run; });
        if (!runWaits)
            m_stop = true;
        enqueue(Kind::Change, retry);
        return false;
    }
    case Work::Run:
        enqueue(Kind::Change, retry);
        return false;
    }
    return false;
}

bool ListGuard::takeRestart()
{
    const bool restart = m_restart;
    m_restart = false;
    return restart;
}

void ListGuard::finish()
{
    m_work = Work::Idle;
    m_stop = false;
    m_restart = false;
    drain();
}

void ListGuard::enqueue(Kind kind, const Task &task)
{
    if (!task)
        return;
    if (kind == Kind::Preview) {
        for (const Pending &pending : m_queue) {
            if (pending.kind == Kind::Preview)
                return;
        }
    }
    m_queue.append({kind, task});
}

void ListGuard::drain()
{
    // A task that starts a preview or run may let events run, and those may queue more work
    // or finish() again; only the outermost drain takes tasks, one at a time, while idle.
    if (m_draining)
        return;
    m_draining = true;
    while (m_work == Work::Idle && !m_queue.isEmpty()) {
        const Pending next = m_queue.takeFirst();
        next.task();
    }
    m_draining = false;
}
