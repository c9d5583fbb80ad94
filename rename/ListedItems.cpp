#include "rename/ListedItems.h"

#include "rename/FileEntry.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The index in `folders` of the folder that the entry's path leads to now, held in `held` (from
// which the table takes the folder's handle when it keeps the folder open).
quint32 note(const FileEntry &file, OpenFolder &held, FolderTable &folders)
{
    const QString folder = file.folder();
    const bool open = !folder.isEmpty() && held.hold(folder);
    return open ? folders.indexOf(held.identity(), &held) : folders.indexOf(FileIdentity());
}

// From this many entries on, recordAll notes them on several threads.
constexpr qsizetype LongList = 2048;

} // namespace

void ListedItems::record(const QString &entry)
{
    record(entry, FileEntry::parse(entry));
}

void ListedItems::record(const QString &entry, const FileEntry &file)
{
    m_items.insert(entry, note(file, m_folder, m_folders));
}

void ListedItems::recordAll(const QStringList &entries)
{
    const qsizetype count = entries.size();
    const int threads = count < LongList ? 1 : std::clamp(QThread::idealThreadCount(), 1, 4);
    const qsizetype stretch = (count + threads - 1) / threads;
    const auto stretchFrom = [count, stretch](int k) { return std::min(count, k * stretch); };
    std::vector<quint32> notes(static_cast<size_t>(count));
    // Each thread its stretch of the entries and a table of their folders, consecutive entries
    // of one folder sharing its open handle.
    std::vector<FolderTable> folders(static_cast<size_t>(threads));
    const auto noteStretch = [&](int k) {
        OpenFolder held;
        FolderTable &table = folders[size_t(k)];
        for (qsizetype i = stretchFrom(k); i < stretchFrom(k + 1); ++i)
            notes[size_t(i)] = note(FileEntry::parse(entries.at(i)), held, table);
    };
    std::vector<std::thread> workers;
    for (int k = 1; k < threads; ++k) {
        try {
            workers.emplace_back(noteStretch, k);
        } catch (const std::system_error &) {
            noteStretch(k); // no thread to be had: this one does it
        }
    }
    noteStretch(0);
    for (std::thread &worker : workers)
        worker.join();

    // The stretches' own indices become indices of this one's table.
    m_items.reserve(m_items.size() + count);
    for (int k = 0; k < threads; ++k) {
        const std::vector<quint32> indices = m_folders.indicesOf(folders[size_t(k)]);
        for (qsizetype i = stretchFrom(k); i < stretchFrom(k + 1); ++i)
            m_items.insert(entries.at(i), indices[notes[size_t(i)]]);
    }
}

void ListedItems::endOfList()
{
    m_folder.release();
}

void ListedItems::clear()
{
    m_folder.release();
    m_items = QHash<QString, quint32>();
    m_folders.clear();
}

void ListedItems::takeOver(ListedItems &other)
{
    other.m_folder.release();
    if (m_items.isEmpty()) {
        m_items.swap(other.m_items);
        m_folders.swap(other.m_folders);
    } else {
        const std::vector<quint32> indices = m_folders.indicesOf(other.m_folders);
        for (auto note = other.m_items.cbegin(); note != other.m_items.cend(); ++note)
            m_items.insert(note.key(), indices[note.value()]);
    }
    other.m_items = QHash<QString, quint32>();
    other.m_folders.clear();
}

std::optional<FileIdentity> ListedItems::folderOf(const QString &entry) const
{
    const auto found = m_items.constFind(entry);
    if (found == m_items.constEnd())
        return std::nullopt;
    return m_folders.at(*found);
}
