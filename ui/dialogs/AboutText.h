#pragma once

#include <QString>

// The texts of the About window.
namespace AboutText {

// The maker's name as the About window gives it.
QString makerName();

// The version block of the About window: product and version, an empty line, the copyright
// years from 2020 to the given year and the maker's name; lines separated by CR, no CR at the end.
QString versionBlock(const QString &shortVersion, int currentYear);

// The change history and closing lines: 75 lines, each followed by CR (so it ends in two CRs).
QString text();

} // namespace AboutText
