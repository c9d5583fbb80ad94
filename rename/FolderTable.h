#pragma once

#include "rename/FileIdentity.h"

#include <QtGlobal>

#include <unordered_map>
#include <vector>

// The distinct folders of a set of notes, each with the device of the items noted in it, under a
// small index of its own: a note holds four bytes for them instead of an identity and a device.
// An index stays valid until clear(). A drop from one folder has one entry, and one more for
// each other device it holds items of (mount points) or when some of its items were not found.
class FolderTable {
public:
    struct Place {
        FileIdentity folder;
        quint64 device = 0; // the item's device; 0 where nothing was found

        friend bool operator==(const Place &a, const Place &b)
        {
            return a.folder == b.folder && a.device == b.device;
        }
    };

    // The index of the place, added when it is new.
    quint32 indexOf(const Place &place);
    // For each of the other table's indices, the index of its place here, adding the new ones.
    std::vector<quint32> indicesOf(const FolderTable &other);
    const Place &at(quint32 index) const { return m_places[index]; }
    void clear();
    void swap(FolderTable &other) noexcept;

private:
    struct Hash {
        size_t operator()(const Place &place) const;
    };

    std::vector<Place> m_places;
    std::unordered_map<Place, quint32, Hash> m_indices;
    quint32 m_last = 0; // the index asked for last: consecutive notes mostly share one place
};
