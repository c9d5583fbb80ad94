/*
 * Answers isDark from a forced value when setOverride has set one, and otherwise from the
 * lightness of the application palette's window colour; the override lives in a function-local
 * static.
 */
#include "ui/dialogs/DarkMode.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
std::optional<bool> &forced()
{
    static std::optional<bool> value;
    return value;
}
} // namespace

namespace DarkMode {

bool isDark()
{
    if (forced())
        return *forced();
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void setOverride(std::optional<bool> dark)
{
    forced() = dark;
}

} // namespace DarkMode
