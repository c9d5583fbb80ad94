#pragma once

#include "rename/RenameStep.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ListedItems;

// The files of one rename run, handled one after another on a thread of their own, so that the
// run costs what the file system costs while the window shows the progress on its own schedule.
// The run gives the entries to handle (their indexes in the list) with their new names; once an
// entry is handled, its outcome and its report line take the new name's place until the run
// takes them over (for k < handled(), on one thread only). The
// lists and the notes it is given must not change until wait() has returned (the list guard holds
// every change back while a run works).
class RenameBatch {
public:
    struct Item {
        qsizetype index = 0; // in the list
        QString text;        // the new name; once handled, the report line
        RenameStep::Outcome outcome = RenameStep::Outcome::NotFound; // once handled
    };

    RenameBatch(const QStringList &entries, std::vector<Item> items, const RenameStep::Texts &texts,
                const ListedItems &listed);
    ~RenameBatch(); // stops after the file at hand and waits
    RenameBatch(const RenameBatch &) = delete;
    RenameBatch &operator=(const RenameBatch &) = delete;

    // Starts the thread; `done` is called on it once it has handled its last file (or stopped).
    // Paced, it handles one file at a time, each once allowed (allowTo).
    void start(bool paced, std::function<void()> done = {});
    // Paced: lets it go on up to `count` handled entries, and waits until it got there (or
    // stopped); gives handled().
    qsizetype allowTo(qsizetype count);
    // Handles no file after the one at hand.
    void stop();
    // Returns once the thread has ended.
    void wait();

    qsizetype size() const { return qsizetype(m_items.size()); }
    // The list index of the k-th entry to handle.
    qsizetype index(qsizetype k) const { return m_items[size_t(k)].index; }
    // How many entries have been handled; their results may be read.
    qsizetype handled() const { return m_handled.load(std::memory_order_acquire); }
    RenameStep::Outcome outcome(qsizetype k) const { return m_items[size_t(k)].outcome; }
    // The k-th report line, moved out.
    QString takeLine(qsizetype k) { return std::move(m_items[size_t(k)].text); }
    bool finished() const { return m_finished.load(std::memory_order_acquire); }

private:
    void work();

    const QStringList m_entries;
    std::vector<Item> m_items;
    const RenameStep::Texts m_texts;
    const ListedItems &m_listed;
    std::function<void()> m_done;

    std::atomic<qsizetype> m_handled{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    bool m_paced = false;
    qsizetype m_allowed = 0; // paced: the handled count it may reach; under m_mutex
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
};
