#include "rename/FolderTable.h"

#include <QHashFunctions>

#include <utility>

size_t FolderTable::Hash::operator()(const FileIdentity &folder) const
{
    return qHashMulti(0, folder.device, folder.inode, folder.kind);
}

quint32 FolderTable::indexOf(const FileIdentity &folder)
{
    if (m_last < m_folders.size() && m_folders[m_last] == folder)
        return m_last;
    const auto [known, added] = m_indices.try_emplace(folder, quint32(m_folders.size()));
    if (added)
        m_folders.push_back(folder);
    m_last = known->second;
    return m_last;
}

std::vector<quint32> FolderTable::indicesOf(const FolderTable &other)
{
    std::vector<quint32> indices;
    indices.reserve(other.m_folders.size());
    for (const FileIdentity &folder : other.m_folders)
        indices.push_back(indexOf(folder));
    return indices;
}

void FolderTable::clear()
{
    m_folders = std::vector<FileIdentity>();
    m_indices = std::unordered_map<FileIdentity, quint32, Hash>();
    m_last = 0;
}

void FolderTable::swap(FolderTable &other) noexcept
{
    m_folders.swap(other.m_folders);
    m_indices.swap(other.m_indices);
    std::swap(m_last, other.m_last);
}
