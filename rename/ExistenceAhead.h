#pragma once

#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

struct FileEntry;
class OpenFolder;

// Whether each listed file exists, looked up on worker threads a little ahead of the name
// preview, which asks file by file in list order: the preview's own thread then mostly applies
// the rules. The workers take the files in order, a block at a time; a file that no worker has
// reached yet is looked up by the caller itself, so an answer never waits. Short lists get no
// workers. The entries are a copy: the caller's list may change meanwhile without harm.
class ExistenceAhead {
public:
    explicit ExistenceAhead(const QStringList &entries);
    // Stops the workers (each after the file it is looking at) and waits for them.
    ~ExistenceAhead();
    ExistenceAhead(const ExistenceAhead &) = delete;
    ExistenceAhead &operator=(const ExistenceAhead &) = delete;

    // Whether the file of entry `index` (parsed as `entry`) exists, as
    // RenameStep::listedFileExists(entry, folder) tells; `folder` serves the caller's own look.
    bool exists(qsizetype index, const FileEntry &entry, OpenFolder &folder) const;

private:
    enum : quint8 { Unknown, Missing, Present };

    void work();

    const QStringList m_entries;
    std::unique_ptr<std::atomic<quint8>[]> m_found;
    std::atomic<qsizetype> m_nextBlock{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_workers;
};
