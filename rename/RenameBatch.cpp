#include "rename/RenameBatch.h"

#include "rename/ListedItems.h"
#include "rename/OpenFolder.h"

#include <system_error>

RenameBatch::RenameBatch(const QStringList &entries, const QStringList &newNames,
                         std::vector<qsizetype> todo, const RenameStep::Texts &texts,
                         const ListedItems &listed)
    : m_entries(entries), m_newNames(newNames), m_todo(std::move(todo)), m_texts(texts),
      m_listed(listed), m_results(m_todo.size())
{}

RenameBatch::~RenameBatch()
{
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
    for (size_t k = 0; k < m_todo.size(); ++k) {
        if (m_paced) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this, k] { return m_stop.load() || qsizetype(k) < m_allowed; });
        }
        if (m_stop.load(std::memory_order_acquire))
            break;
        const qsizetype j = m_todo[k];
        const std::optional<FileIdentity> listed = m_listed.folderOf(j);
        const QString &newName = j < m_newNames.size() ? m_newNames.at(j) : QString();
        m_results[k] = RenameStep::apply(m_entries.at(j), newName, m_texts, folder,
                                         listed ? &*listed : nullptr);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_handled.store(qsizetype(k) + 1, std::memory_order_release);
        }
        m_changed.notify_all();
    }
    folder.release();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished.store(true, std::memory_order_release);
    }
    m_changed.notify_all();
    if (m_done)
        m_done();
}
