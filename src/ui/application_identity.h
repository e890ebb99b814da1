// What the desktop knows the window program by: the name of its desktop entry, which docks and
// Wayland compositors match its windows with, and the calendar icon of its windows.
#pragma once

#include <QIcon>

namespace nongli {

// The name of the program, of its desktop entry (nongli-gui.desktop) and of its icon.
inline constexpr const char* ApplicationId = "nongli-gui";

// The calendar icon at 16, 32, 48, 64, 128 and 256 pixels, built into the program.
QIcon ApplicationIcon();

// Names the application and its desktop entry, and gives its windows the icon. Call once,
// after the application object is made.
void IdentifyApplication();

}  // namespace nongli
