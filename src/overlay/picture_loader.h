// Loading the skin's pictures. File names are found ignoring letter case.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace pavona {

// Throws SkinError "Cannot open file "<path>". <reason>" when the file is missing, is a
// folder, a named pipe or a device (said at once), cannot be read, is too large for the picture
// reader (the reason gives its size) or is not a picture.
QImage LoadSkinPicture(const std::string& path);

// Whether a picture of this size may need more memory than the picture reader allows: it
// decodes into at most four bytes a pixel.
bool BeyondAllocationLimit(const QSize& size);

}  // namespace pavona
