// How the desktop knows the editor: the menu entry its windows belong to and its icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <vector>

namespace pavona {

// The pictures of the program's icon at the sizes it is installed in, kept inside the program,
// decoded. Any thread may decode them; decoding takes a good part of the editor's start.
std::vector<QImage> ProgramIconPictures();
// The icon of those pictures; needs the application object.
QIcon IconOf(const std::vector<QImage>& pictures);
// IconOf(ProgramIconPictures()).
QIcon ProgramIcon();

// Ties the windows to the installed menu entry and gives them, and the message boxes, the
// program's icon. Needs the application object; windows made before take the icon as well.
void SetDesktopIdentity(const QIcon& icon = ProgramIcon());

}  // namespace pavona
