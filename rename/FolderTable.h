#pragma once

#include "rename/FileIdentity.h"

#include <QtGlobal>

#include <unordered_map>
#include <vector>

class OpenFolder;

// The distinct folder identities of a set of notes, each under a small index of its own: a note
// holds four bytes instead of an identity. An index stays valid until clear(). A drop from one
// folder has one entry.
//
// A FUSE file system may give a folder a new inode number once the kernel has forgotten it (exFAT
// through FUSE does), and the identity noted would then name no folder: a folder noted there is
// kept open (one O_PATH descriptor per distinct folder, until clear()), so that the kernel keeps
// its inode and its number. Folders on other file systems are never kept.
//
// While any folder is kept, the process's soft limit of open files is raised to its hard limit
// (and set back once none is kept), and all tables together keep at most mostKept() folders open.
// A folder beyond that is noted all the same, without being kept, and its entries count as gone
// should the kernel forget it and give it a new number.
class FolderTable {
public:
    // How many folders all tables may keep open: the hard limit of open files less the
    // descriptors left to the rest of the program (768; a quarter of a limit below 1024).
    static int mostKept();

    FolderTable() = default;
    ~FolderTable();
    FolderTable(const FolderTable &) = delete;
    FolderTable &operator=(const FolderTable &) = delete;

    // The index of the folder, added when it is new; `held`, when given, holds that folder open
    // (its handle is duplicated when the folder is to be kept).
    quint32 indexOf(const FileIdentity &folder, const OpenFolder *held = nullptr);
    // For each of the other table's indices, the index of its folder here, adding the new ones.
    // The folders the other keeps open and this one does not are kept here from then on.
    std::vector<quint32> indicesOf(FolderTable &other);
    const FileIdentity &at(quint32 index) const { return m_folders[index]; }
    void clear();
    void swap(FolderTable &other) noexcept;

private:
    struct Hash {
        size_t operator()(const FileIdentity &folder) const;
    };

    void keep(quint32 index, const OpenFolder &held);
    int keptAt(quint32 index) const { return index < m_kept.size() ? m_kept[index] : -1; }
    void closeKept() noexcept;

    std::vector<FileIdentity> m_folders;
    std::unordered_map<FileIdentity, quint32, Hash> m_indices;
    quint32 m_last = 0;      // the index asked for last: consecutive notes mostly share one folder
    std::vector<int> m_kept; // per index, the descriptor that keeps the folder open, or -1 (empty
                             // while no folder is kept)
};
