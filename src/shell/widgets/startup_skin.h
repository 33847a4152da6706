// The skin named when the editor starts.
#pragma once

#include <QString>

namespace pavona {

class MainWindow;
class Prompts;

// Opens fileName as File, Open does. A path that names no file, or names a folder, is told in
// a message box and leaves the editor open and empty. Returns whether the skin opened.
bool OpenStartupSkin(MainWindow& form, Prompts& prompts, const QString& fileName);

}  // namespace pavona
