#pragma once

#include "rename/FolderTable.h"
#include "rename/ListedItem.h"
#include "rename/OpenFolder.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

struct FileEntry;

// The identities of the listed entries' items, noted when the entries are listed, by entry text
// (so that sorting or removing entries needs no care here). Consecutive entries of one folder
// share one open folder; endOfList closes it.
class ListedItems {
public:
    // Notes what the entry's path ("path~~~name") addresses now, replacing an older note.
    void record(const QString &entry);
    // The same for an entry whose path and name are at hand (FileEntry::parse of the entry).
    void record(const QString &entry, const FileEntry &file);
    // Notes every entry as record(entry) does; a long list a stretch of it on each of several
    // threads at once.
    void recordAll(const QStringList &entries);
    void endOfList();
    void clear();
    // Adds the other's notes, replacing older notes of the same entries, and leaves it empty.
    void takeOver(ListedItems &other);
    // The note for the entry, or nothing when it was never noted.
    std::optional<ListedItem> find(const QString &entry) const;

private:
    // A note as kept, for a list of many thousands of entries: the item's inode and kind, and
    // the index in m_folders of its folder's identity and the item's device. Nothing found is an
    // empty item identity.
    struct Note {
        quint64 inode = 0;
        quint32 place = 0;
        quint32 kind = 0;
    };
    static_assert(sizeof(Note) <= 16, "a note is kept for every listed entry");

    static Note compact(const ListedItem &listed, FolderTable &folders);

    QHash<QString, Note> m_items;
    FolderTable m_folders;
    OpenFolder m_folder;
};
