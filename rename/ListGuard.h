#pragma once

#include <QList>

#include <functional>

// Only one name preview or rename run may work on the file lists at a time, and both let
// pending events run every few milliseconds while they work (rename/gui/EventTurns). Every
// command that can arrive meanwhile goes through this guard, which decides whether it runs now,
// waits, or is dropped:
//
//   arriving \ working   idle      preview                         rename run
//   preview request      runs      the running preview starts over waits for the end of the run
//   rename run           runs      waits for the preview to end    ignored
//   list change          runs      stops the preview, then runs    waits for the end of the run
//
// (List changes are drops, open-documents requests, removals and Start over.) A list change
// does not stop a preview for which a rename run waits: it waits behind the run. Work that waited
// runs in arrival order as soon as nothing works; a preview request that is already waiting is
// not queued twice. The user's latest intent wins and nothing is silently lost.
class ListGuard {
public:
    using Task = std::function<void()>;
    enum class Work { Idle, Preview, Run };

    // A preview wants to start. True: the caller runs it now and calls finish() at its end.
    // False: it has been arranged (restart or waiting); the caller returns at once.
    bool enterPreview(const Task &retry);
    // A rename run wants to start; the same contract as enterPreview.
    bool enterRun(const Task &retry);
    // A command that changes the lists. True: the caller runs it now (no finish() needed).
    bool enterChange(const Task &retry);

    // Ends the current preview or run and runs the work that waited.
    void finish();

    // For the running preview, checked after each turn of events: a list change waits, so stop
    // now.
    bool stopRequested() const { return m_stop; }
    // For the running preview: a new preview was asked for; true once, then start over.
    bool takeRestart();

    Work work() const { return m_work; }
    int waiting() const { return static_cast<int>(m_queue.size()); }

private:
    enum class Kind { Preview, Run, Change };
    struct Pending {
        Kind kind;
        Task task;
    };

    void enqueue(Kind kind, const Task &task);
    void drain();

    Work m_work = Work::Idle;
    bool m_stop = false;
    bool m_restart = false;
    bool m_draining = false;
    QList<Pending> m_queue;
};
