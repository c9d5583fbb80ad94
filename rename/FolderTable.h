#pragma once

#include "rename/FileIdentity.h"

#include <QtGlobal>

#include <unordered_map>
#include <vector>

// The distinct folder identities of a set of notes, each under a small index of its own: a note
// holds four bytes instead of an identity. An index stays valid until clear(). A drop from one
// folder has one entry.
class FolderTable {
public:
    // The index of the folder, added when it is new.
    quint32 indexOf(const FileIdentity &folder);
    // For each of the other table's indices, the index of its folder here, adding the new ones.
    std::vector<quint32> indicesOf(const FolderTable &other);
    const FileIdentity &at(quint32 index) const { return m_folders[index]; }
    void clear();
    void swap(FolderTable &other) noexcept;

private:
    struct Hash {
        size_t operator()(const FileIdentity &folder) const;
    };

    std::vector<FileIdentity> m_folders;
    std::unordered_map<FileIdentity, quint32, Hash> m_indices;
    quint32 m_last = 0; // the index asked for last: consecutive notes mostly share one folder
};
