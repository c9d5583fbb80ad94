/*
 * Runs work() on a thread from start(), or on the caller's thread when none can be made, applying
 * RenameStep to each item in order with one OpenFolder reused throughout. m_mutex and m_changed
 * tie the worker to allowTo, stop and the destructor: the worker publishes m_handled and
 * m_finished under the lock and notifies, while allowTo raises m_allowed and sleeps until those
 * move.
 */
#include "rename/RenameBatch.h"

#include "rename/ListedItems.h"
#include "rename/OpenFolder.h"

#include <system_error>

RenameBatch::RenameBatch(const QStringList &entries, std::vector<Item> items,
                         const RenameStep::Texts &texts, const ListedItems &listed)
    : m_entries(entries), m_items(std::move(items)), m_texts(texts), m_listed(listed)
{}

RenameBatch::~RenameBatch()
{
    // Stop comes first so that a paced worker asleep waiting for allowance wakes up and ends;
    // without it the join could wait forever.
    stop();
    wait();
}

void RenameBatch::start(bool paced, std::function<void()> done)
{
    m_paced = paced;
    m_done = std::move(done);
    try {
        m_thread = std::thread([this] { work(); });
    } catch (const std::system_error &) {
        work(); // no thread to be had: the files are handled here, without pauses
    }
}

qsizetype RenameBatch::allowTo(qsizetype count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_allowed = count;
    m_changed.notify_all();
    // For example, allowTo(3) with 2 handled lets item 2 go and returns 3 once it is done, or less
    // if the run finishes or stops first.
    m_changed.wait(lock, [this, count] { return handled() >= count || finished(); });
    return handled();
}

void RenameBatch::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop.store(true, std::memory_order_release);
    m_changed.notify_all();
}

void RenameBatch::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void RenameBatch::work()
{
    // Consecutive entries of one folder share its open handle.
    OpenFolder folder;
    for (size_t k = 0; k < m_items.size(); ++k) {
        if (m_paced) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Item k may start once k < m_allowed: with m_allowed at 3, items 0, 1 and 2 go.
            m_changed.wait(lock, [this, k] { return m_stop.load() || qsizetype(k) < m_allowed; });
        }
        if (m_stop.load(std::memory_order_acquire))
            break;
        Item &item = m_items[k];
        const std::optional<FileIdentity> listed = m_listed.folderOf(item.index);
        // The new name goes once it is used, so that it is freed as soon as the list lets go too.
        const QString newName = std::move(item.text);
        RenameStep::Result result = RenameStep::apply(m_entries.at(item.index), newName, m_texts,
                                                      folder, listed ? &*listed : nullptr);
        item.outcome = result.outcome;
        item.text = std::move(result.line);
        {
            // The store is made under the lock so that it cannot fall between allowTo's check of
            // its predicate and its sleep, which would lose the wakeup.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_handled.store(qsizetype(k) + 1, std::memory_order_release);
        }
        m_changed.notify_all();
    }
    // The folder is closed before finished is set, so no waiter or done callback sees the run end
    // with it still open.
    folder.release();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished.store(true, std::memory_order_release);
    }
    m_changed.notify_all();
    // done runs on the worker's thread, after finished is already true.
    if (m_done)
        m_done();
}
