#pragma once

// Switches with which tests make the file operations meet what a test machine's own file system
// does not offer (a file system without RENAME_NOREPLACE or without hard links, one that folds
// letter case, one whose inode numbers change) and reach into a rename at chosen moments. All are
// off in the program.
namespace RenameFaults {

enum class Point {
    BeforeFallbackChange, // without RENAME_NOREPLACE: the new name was found free or the link is
                          // about to be made; the next call changes the folder
    AfterFirstStep,       // a rename through a temporary name: the item bears the temporary name
    RecordCreated,        // the file of a rename's record exists, nothing is written to it yet
};

struct Switches {
    bool noReplaceUnsupported = false; // renameat2 answers EINVAL, as on FUSE and network shares
    bool hardLinksUnsupported = false; // link answers EPERM, as on file systems without links
    bool namesFoldCase = false;        // a rename that only changes letter case finds its new
                                       // name taken (by the item itself), as on exFAT
    bool inodesChange = false;         // every folder's inode number changes when the kernel
                                       // forgets the folder, as on FUSE
    void (*reached)(Point) = nullptr;  // called at each point
};

Switches &switches();

inline void reach(Point point)
{
    if (switches().reached)
        switches().reached(point);
}

} // namespace RenameFaults
