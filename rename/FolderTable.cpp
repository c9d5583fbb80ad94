#include "rename/FolderTable.h"

#include <QHashFunctions>

#include <utility>

size_t FolderTable::Hash::operator()(const Place &place) const
{
    return qHashMulti(0, place.folder.device, place.folder.inode, place.folder.kind, place.device);
}

quint32 FolderTable::indexOf(const Place &place)
{
    if (m_last < m_places.size() && m_places[m_last] == place)
        return m_last;
    const auto [known, added] = m_indices.try_emplace(place, quint32(m_places.size()));
    if (added)
        m_places.push_back(place);
    m_last = known->second;
    return m_last;
}

std::vector<quint32> FolderTable::indicesOf(const FolderTable &other)
{
    std::vector<quint32> indices;
    indices.reserve(other.m_places.size());
    for (const Place &place : other.m_places)
        indices.push_back(indexOf(place));
    return indices;
}

void FolderTable::clear()
{
    m_places = std::vector<Place>();
    m_indices = std::unordered_map<Place, quint32, Hash>();
    m_last = 0;
}

void FolderTable::swap(FolderTable &other) noexcept
{
    m_places.swap(other.m_places);
    m_indices.swap(other.m_indices);
    std::swap(m_last, other.m_last);
}
