#pragma once

#include "rename/FileIdentity.h"

// What a listed entry's path addressed when the entry was listed: the folder and the item itself
// (a symbolic link's own identity, not its target's). The rename run renames an entry only while
// its path still addresses that same item in that same folder.
struct ListedItem {
    FileIdentity folder;
    FileIdentity item;
    bool found = false; // false when nothing was at the path
};
