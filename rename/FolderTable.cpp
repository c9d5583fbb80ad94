#include "rename/FolderTable.h"

#include "rename/OpenFolder.h"
#include "rename/RenameFaults.h"

#include <QHashFunctions>

#include <atomic>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// How many folders all tables keep open now.
std::atomic<int> keptFolders{0};

// Whether the folder's file system may give it a new inode number once the kernel has forgotten
// it: FUSE file systems number their nodes as they are looked up, unless they give inode numbers
// of their own (which the kernel cannot tell).
bool numbersMayChange(int folder)
{
    if (RenameFaults::switches().inodesChange)
        return true;
    struct statfs info;
    return ::fstatfs(folder, &info) == 0 && info.f_type == FUSE_SUPER_MAGIC;
}

} // namespace

FolderTable::~FolderTable()
{
    closeKept();
}

size_t FolderTable::Hash::operator()(const FileIdentity &folder) const
{
    return qHashMulti(0, folder.device, folder.inode, folder.kind);
}

quint32 FolderTable::indexOf(const FileIdentity &folder, const OpenFolder *held)
{
    if (m_last < m_folders.size() && m_folders[m_last] == folder)
        return m_last;
    const auto [known, added] = m_indices.try_emplace(folder, quint32(m_folders.size()));
    if (added) {
        m_folders.push_back(folder);
        if (held && held->isHeld())
            keep(known->second, *held);
    }
    m_last = known->second;
    return m_last;
}

// Once per distinct folder: a folder held open on a file system that keeps its numbers costs
// one fstatfs.
void FolderTable::keep(quint32 index, const OpenFolder &held)
{
    if (!numbersMayChange(held.handle()))
        return;
    if (m_kept.size() <= index)
        m_kept.resize(size_t(index) + 1, -1);
    if (keptFolders.fetch_add(1) >= MostKept) {
        keptFolders.fetch_sub(1);
        return;
    }
    m_kept[index] = ::fcntl(held.handle(), F_DUPFD_CLOEXEC, 0);
    if (m_kept[index] < 0)
        keptFolders.fetch_sub(1);
}

std::vector<quint32> FolderTable::indicesOf(FolderTable &other)
{
    std::vector<quint32> indices;
    indices.reserve(other.m_folders.size());
    for (quint32 i = 0; i < quint32(other.m_folders.size()); ++i) {
        const quint32 index = indexOf(other.m_folders[i]);
        indices.push_back(index);
        if (other.keptAt(i) >= 0 && keptAt(index) < 0) {
            if (m_kept.size() <= index)
                m_kept.resize(size_t(index) + 1, -1);
            m_kept[index] = std::exchange(other.m_kept[i], -1);
        }
    }
    return indices;
}

void FolderTable::closeKept() noexcept
{
    for (const int kept : m_kept) {
        if (kept >= 0) {
            ::close(kept);
            keptFolders.fetch_sub(1);
        }
    }
    m_kept = std::vector<int>();
}

void FolderTable::clear()
{
    closeKept();
    m_folders = std::vector<FileIdentity>();
    m_indices = std::unordered_map<FileIdentity, quint32, Hash>();
    m_last = 0;
}

void FolderTable::swap(FolderTable &other) noexcept
{
    m_folders.swap(other.m_folders);
    m_indices.swap(other.m_indices);
    std::swap(m_last, other.m_last);
    m_kept.swap(other.m_kept);
}
