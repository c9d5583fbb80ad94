#pragma once

#include <QApplication>
#include <QPalette>

// A dark desktop theme as the program meets it: a dark grey window, darker fields, light text,
// a light grey hint, and inactive colours a shade apart from the active ones. Setting it as the
// application palette is what a dark system theme does; the windows built afterwards read it.
inline QPalette darkPalette()
{
    QPalette palette;
    const auto both = [&palette](QPalette::ColorRole role, const QColor &active,
                                 const QColor &inactive) {
        palette.setColor(QPalette::Active, role, active);
        palette.setColor(QPalette::Inactive, role, inactive);
        palette.setColor(QPalette::Disabled, role, inactive.darker(130));
    };
    both(QPalette::Window, QColor(53, 53, 53), QColor(48, 48, 48));
    both(QPalette::WindowText, QColor(238, 238, 236), QColor(210, 210, 208));
    both(QPalette::Base, QColor(36, 36, 36), QColor(40, 40, 40));
    both(QPalette::AlternateBase, QColor(48, 48, 48), QColor(48, 48, 48));
    both(QPalette::Text, QColor(238, 238, 236), QColor(210, 210, 208));
    both(QPalette::PlaceholderText, QColor(160, 160, 160), QColor(150, 150, 150));
    both(QPalette::Button, QColor(60, 60, 60), QColor(56, 56, 56));
    both(QPalette::ButtonText, QColor(238, 238, 236), QColor(210, 210, 208));
    both(QPalette::Highlight, QColor(21, 83, 158), QColor(40, 70, 110));
    both(QPalette::HighlightedText, QColor(255, 255, 255), QColor(230, 230, 230));
    both(QPalette::ToolTipBase, QColor(30, 30, 30), QColor(30, 30, 30));
    both(QPalette::ToolTipText, QColor(238, 238, 236), QColor(238, 238, 236));
    both(QPalette::Light, QColor(80, 80, 80), QColor(80, 80, 80));
    both(QPalette::Midlight, QColor(70, 70, 70), QColor(70, 70, 70));
    both(QPalette::Mid, QColor(45, 45, 45), QColor(45, 45, 45));
    both(QPalette::Dark, QColor(30, 30, 30), QColor(30, 30, 30));
    both(QPalette::Shadow, QColor(10, 10, 10), QColor(10, 10, 10));
    both(QPalette::Link, QColor(53, 132, 228), QColor(53, 132, 228));
    return palette;
}
