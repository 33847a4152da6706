// How the desktop knows the editor: the menu entry its windows belong to and its icon.
#pragma once

#include <QIcon>

namespace pavona {

// The program's icon at the sizes it is installed in, kept inside the program.
QIcon ProgramIcon();

// Ties the windows to the installed menu entry and gives them, and the message boxes, the
// program's icon. Needs the application object.
void SetDesktopIdentity();

}  // namespace pavona
