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

// The note of an entry that has none (an order that names an entry the notes never had).
constexpr quint32 NoNote = ~quint32(0);

// From this many entries on, appendAll notes them on several threads.
constexpr qsizetype LongList = 2048;

} // namespace

void ListedItems::append(const QString &entry)
{
    append(FileEntry::parse(entry));
}

void ListedItems::append(const FileEntry &file)
{
    m_notes.push_back(note(file, m_folder, m_folders));
}

void ListedItems::appendAll(const QStringList &entries)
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
    m_notes.reserve(m_notes.size() + size_t(count));
    for (int k = 0; k < threads; ++k) {
        const std::vector<quint32> indices = m_folders.indicesOf(folders[size_t(k)]);
        for (qsizetype i = stretchFrom(k); i < stretchFrom(k + 1); ++i)
            m_notes.push_back(indices[notes[size_t(i)]]);
    }
}

void ListedItems::endOfList()
{
    m_folder.release();
}

void ListedItems::clear()
{
    m_folder.release();
    m_notes = std::vector<quint32>();
    m_folders.clear();
}

void ListedItems::takeOver(ListedItems &other)
{
    other.m_folder.release();
    if (m_notes.empty()) {
        m_notes.swap(other.m_notes);
        m_folders.swap(other.m_folders);
    } else {
        const std::vector<quint32> indices = m_folders.indicesOf(other.m_folders);
        m_notes.reserve(m_notes.size() + other.m_notes.size());
        for (const quint32 note : other.m_notes)
            m_notes.push_back(indices[note]);
    }
    other.m_notes = std::vector<quint32>();
    other.m_folders.clear();
}

void ListedItems::reorder(const std::vector<qsizetype> &order)
{
    std::vector<quint32> notes(order.size(), NoNote);
    for (size_t k = 0; k < order.size(); ++k) {
        if (order[k] >= 0 && size_t(order[k]) < m_notes.size())
            notes[k] = m_notes[size_t(order[k])];
    }
    m_notes.swap(notes);
}

void ListedItems::removeAt(qsizetype index)
{
    if (index >= 0 && size_t(index) < m_notes.size())
        m_notes.erase(m_notes.begin() + index);
}

std::optional<FileIdentity> ListedItems::folderOf(qsizetype index) const
{
    if (index < 0 || size_t(index) >= m_notes.size() || m_notes[size_t(index)] == NoNote)
        return std::nullopt;
    return m_folders.at(m_notes[size_t(index)]);
}
