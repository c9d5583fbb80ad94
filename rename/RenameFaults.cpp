/*
 * Holds the one Switches object, made on first call, shared program-wide.
 */
#include "rename/RenameFaults.h"

namespace RenameFaults {

Switches &switches()
{
    static Switches all;
    return all;
}

} // namespace RenameFaults
