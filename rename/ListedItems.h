#pragma once

#include "rename/FileIdentity.h"
#include "rename/FolderTable.h"
#include "rename/OpenFolder.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

struct FileEntry;

// Which folder each listed entry's path led to when the entry was listed, by entry text (so that
// sorting or removing entries needs no care here): the rename run renames an entry only in that
// same folder. The item itself is not noted: whatever bears its name there is the user's file.
// Consecutive entries of one folder share one open folder; endOfList closes it. Folders on a FUSE
// file system stay open until clear() (FolderTable), so that their inode numbers stay.
class ListedItems {
public:
    // Notes the folder that the entry's path ("path~~~name") leads to now, replacing an older
    // note.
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
    // The identity of the entry's folder when the entry was listed (an empty one when the folder
    // could not be opened then), or nothing when the entry was never noted.
    std::optional<FileIdentity> folderOf(const QString &entry) const;

private:
    // Per entry, the index of its folder's identity in m_folders.
    QHash<QString, quint32> m_items;
    FolderTable m_folders;
    OpenFolder m_folder;
};
