#pragma once

#include "rename/ListedItem.h"
#include "rename/OpenFolder.h"

#include <QHash>
#include <QString>
#include <QStringList>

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
    // The note for the entry, or null when it was never noted.
    const ListedItem *find(const QString &entry) const;

private:
    QHash<QString, ListedItem> m_items;
    OpenFolder m_folder;
};
