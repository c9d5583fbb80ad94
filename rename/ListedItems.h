#pragma once

#include "rename/FileIdentity.h"
#include "rename/FolderTable.h"
#include "rename/OpenFolder.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct FileEntry;

// Which folder each listed entry's path led to when the entry was listed, kept beside the
// entries by index: the owner of the list appends, reorders and removes the notes as it does the
// entries. The rename run renames an entry only in that same folder. The item itself is not
// noted: whatever bears its name there is the user's file. Consecutive entries of one folder
// share one open folder; endOfList closes it. Folders on a FUSE file system stay open until
// clear() (FolderTable), so that their inode numbers stay.
class ListedItems {
public:
    // Notes the folder that the path of an entry ("path~~~name") appended to the list leads to
    // now.
    void append(const QString &entry);
    // The same for an entry whose path and name are at hand (FileEntry::parse of the entry).
    void append(const FileEntry &file);
    // Appends the notes of the entries, in their order, as append(entry) does; a long list a
    // stretch of it on each of several threads at once.
    void appendAll(const QStringList &entries);
    void endOfList();
    void clear();
    // Appends the other's notes (of the entries that follow this one's) and leaves it empty.
    void takeOver(ListedItems &other);
    // The entries were put into a new order: the entry now at k was at order[k].
    void reorder(const std::vector<qsizetype> &order);
    void removeAt(qsizetype index);
    qsizetype size() const { return qsizetype(m_notes.size()); }
    // The identity of the folder of the entry at the index when the entry was listed (an empty
    // one when the folder could not be opened then), or nothing when it has no note.
    std::optional<FileIdentity> folderOf(qsizetype index) const;

private:
    // Per entry, the index of its folder's identity in m_folders.
    std::vector<quint32> m_notes;
    FolderTable m_folders;
    OpenFolder m_folder;
};
