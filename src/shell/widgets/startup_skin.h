// The skin named when the editor starts.
#pragma once

#include <QString>
#include <memory>

#include "shell/skin_read_ahead.h"

namespace pavona {

class MainWindow;
class Prompts;

// Opens fileName as File, Open does. A path that names no file, or names a folder, is told in
// a message box and leaves the editor open and empty. Returns whether the skin opened. What
// was read ahead of the file, while the window was made, is taken as OpenSkinFile takes it.
bool OpenStartupSkin(MainWindow& form, Prompts& prompts, const QString& fileName,
                     std::unique_ptr<SkinReadAhead> ahead = nullptr);

}  // namespace pavona
