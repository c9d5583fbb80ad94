#include "rename/ListedItems.h"

#include "rename/FileEntry.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// What the entry's path addresses now, its folder held in `held`.
ListedItem note(const FileEntry &file, OpenFolder &held)
{
    const QString folder = file.folder();
    ListedItem listed;
    if (!folder.isEmpty() && held.hold(folder)) {
        held.exists(file.name, &listed.item);
        listed.folder = held.identity();
        listed.found = listed.item != FileIdentity();
    }
    return listed;
}

// From this many entries on, recordAll looks them up on several threads.
constexpr qsizetype LongList = 2048;

} // namespace

void ListedItems::record(const QString &entry)
{
    record(entry, FileEntry::parse(entry));
}

void ListedItems::record(const QString &entry, const FileEntry &file)
{
    m_items.insert(entry, note(file, m_folder));
}

void ListedItems::recordAll(const QStringList &entries)
{
    const qsizetype count = entries.size();
    const int threads = count < LongList ? 1 : std::clamp(QThread::idealThreadCount(), 1, 4);
    std::vector<ListedItem> notes(static_cast<size_t>(count));
    // Each thread its stretch of the entries, consecutive entries of one folder sharing its
    // open handle.
    const auto noteStretch = [&entries, &notes](qsizetype from, qsizetype to) {
        OpenFolder held;
        for (qsizetype i = from; i < to; ++i)
            notes[size_t(i)] = note(FileEntry::parse(entries.at(i)), held);
    };
    std::vector<std::thread> workers;
    const qsizetype stretch = (count + threads - 1) / threads;
    for (int k = 1; k < threads; ++k) {
        const qsizetype from = std::min(count, k * stretch);
        const qsizetype to = std::min(count, from + stretch);
        try {
            workers.emplace_back(noteStretch, from, to);
        } catch (const std::system_error &) {
            noteStretch(from, to); // no thread to be had: this one does it
        }
    }
    noteStretch(0, std::min(count, stretch));
    for (std::thread &worker : workers)
        worker.join();

    m_items.reserve(m_items.size() + count);
    for (qsizetype i = 0; i < count; ++i)
        m_items.insert(entries.at(i), notes[size_t(i)]);
}

void ListedItems::endOfList()
{
    m_folder.release();
}

void ListedItems::clear()
{
    m_folder.release();
    m_items = QHash<QString, ListedItem>();
}

void ListedItems::takeOver(ListedItems &other)
{
    other.m_folder.release();
    if (m_items.isEmpty()) {
        m_items.swap(other.m_items);
        return;
    }
    for (auto note = other.m_items.cbegin(); note != other.m_items.cend(); ++note)
        m_items.insert(note.key(), note.value());
    other.m_items = QHash<QString, ListedItem>();
}

const ListedItem *ListedItems::find(const QString &entry) const
{
    const auto found = m_items.constFind(entry);
    return found == m_items.constEnd() ? nullptr : &*found;
}
