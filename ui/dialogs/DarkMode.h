#pragma once

#include <optional>

// Whether the desktop shows dark windows. Qt 6.4 has no colour-scheme query, so the answer is
// read from the application palette: a dark window colour means dark mode. Tests can force
// either answer.
namespace DarkMode {

bool isDark();

// Forces the answer of isDark(); std::nullopt goes back to reading the palette.
void setOverride(std::optional<bool> dark);

} // namespace DarkMode
