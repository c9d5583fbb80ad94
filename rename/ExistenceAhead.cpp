#include "rename/ExistenceAhead.h"

#include "rename/FileEntry.h"
#include "rename/OpenFolder.h"
#include "rename/RenameStep.h"

#include <QThread>

#include <algorithm>
#include <system_error>

namespace {

// Below this many files the preview looks them up itself: threads would cost more than they
// save.
constexpr qsizetype LongList = 2048;
// Files a worker takes at a time: large enough that the workers rarely meet at the counter,
// small enough that the first answers are there at once.
constexpr qsizetype Block = 256;

int workerCount(qsizetype files)
{
    if (files < LongList)
        return 0;
    // The preview's own thread keeps a core; three workers already look files up faster than
    // the preview applies its rules.
    return std::clamp(QThread::idealThreadCount() - 1, 0, 3);
}

} // namespace

ExistenceAhead::ExistenceAhead(const QStringList &entries) : m_entries(entries)
{
    const int workers = workerCount(entries.size());
    if (workers == 0)
        return;
    m_found.reset(new std::atomic<quint8>[size_t(entries.size())]);
    for (qsizetype i = 0; i < entries.size(); ++i)
        m_found[size_t(i)].store(Unknown, std::memory_order_relaxed);
    m_workers.reserve(size_t(workers));
    for (int k = 0; k < workers; ++k) {
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (const std::system_error &) {
            break; // no more threads to be had: the caller looks up what the others do not
        }
    }
}

ExistenceAhead::~ExistenceAhead()
{
    m_stop.store(true, std::memory_order_relaxed);
    for (std::thread &worker : m_workers)
        worker.join();
}

bool ExistenceAhead::exists(qsizetype index, const FileEntry &entry, OpenFolder &folder) const
{
    if (m_found && index >= 0 && index < m_entries.size()) {
        const quint8 found = m_found[size_t(index)].load(std::memory_order_acquire);
        if (found != Unknown)
            return found == Present;
    }
    return RenameStep::listedFileExists(entry, folder);
}

void ExistenceAhead::work()
{
    // Consecutive files of one folder share its open handle, as in the preview itself.
    OpenFolder folder;
    const qsizetype count = m_entries.size();
    try {
        for (;;) {
            const qsizetype first = m_nextBlock.fetch_add(1, std::memory_order_relaxed) * Block;
            if (first >= count)
                return;
            const qsizetype end = std::min(first + Block, count);
            for (qsizetype i = first; i < end; ++i) {
                if (m_stop.load(std::memory_order_relaxed))
                    return;
                const bool present =
                    RenameStep::listedFileExists(FileEntry::parse(m_entries.at(i)), folder);
                m_found[size_t(i)].store(present ? Present : Missing, std::memory_order_release);
            }
        }
    } catch (...) {
        // Out of memory, say: the files this worker did not reach are looked up by the caller.
    }
}
