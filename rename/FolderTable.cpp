#include "rename/FolderTable.h"

#include "rename/OpenFolder.h"
#include "rename/RenameFaults.h"

#include <QHashFunctions>

#include <algorithm>
#include <climits>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The descriptors left to the rest of the program while folders are kept: its connections to
// the X server and D-Bus, fonts and pictures, the folders of the run and of the worker threads,
// the journal. It opens a few dozen of them; a limit of 1024 less these keeps 256 folders.
constexpr rlim_t LeftToTheRest = 768;

// Kept descriptors are numbered from here where the limit allows, so that the numbers below stay
// free for whatever else the program opens: code that waits with select() handles none from
// FD_SETSIZE on.
constexpr int KeptFrom = FD_SETSIZE;

// The folders that all tables keep open, and what the first of them did to the limit of open
// files; kept folders are counted from several threads (the notes of a big drop).
std::mutex keptLock;
int keptCount = 0;
rlim_t keptBound = 0;  // how many may be kept, found when the first was kept
rlim_t softBefore = 0; // the soft limit to set back once none is kept

rlim_t boundFor(rlim_t limit)
{
    return limit > LeftToTheRest ? std::max(limit - LeftToTheRest, limit / 4) : limit / 4;
}

void setSoftLimit(rlim_t soft)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != soft &&
        soft <= limit.rlim_max) {
        limit.rlim_cur = soft;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// A descriptor of its own that keeps the folder open, or -1 once all tables keep as many folders
// as they may. A drop from a stick may hold far more folders than the usual soft limit of 1024
// descriptors: the first folder kept raises the soft limit to the hard limit, for as long as any
// folder is kept. Raised here rather than at start-up, the limit stays as the program was given
// it while nothing is kept, for the programs it starts (a browser for a link) too.
int keepOpen(int folder)
{
    const std::lock_guard<std::mutex> hold(keptLock);
    if (keptCount == 0) {
        struct rlimit limit;
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return -1;
        softBefore = limit.rlim_cur;
        if (limit.rlim_cur < limit.rlim_max) {
            limit.rlim_cur = limit.rlim_max;
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
                limit.rlim_cur = softBefore;
        }
        keptBound = boundFor(limit.rlim_cur);
    }
    int kept = -1;
    if (rlim_t(keptCount) < keptBound) {
        kept = ::fcntl(folder, F_DUPFD_CLOEXEC, KeptFrom);
        if (kept < 0)
            kept = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    }
    if (kept >= 0)
        ++keptCount;
    else if (keptCount == 0)
        setSoftLimit(softBefore);
    return kept;
}

void closeAllKept(const std::vector<int> &kept) noexcept
{
    const std::lock_guard<std::mutex> hold(keptLock);
    const int before = keptCount;
    for (const int descriptor : kept) {
        if (descriptor >= 0) {
            ::close(descriptor);
            --keptCount;
        }
    }
    if (before > 0 && keptCount == 0)
        setSoftLimit(softBefore);
}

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

int FolderTable::mostKept()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    return int(std::min<rlim_t>(boundFor(limit.rlim_max), INT_MAX));
}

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
    m_kept[index] = keepOpen(held.handle());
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
    if (!m_kept.empty())
        closeAllKept(m_kept);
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
