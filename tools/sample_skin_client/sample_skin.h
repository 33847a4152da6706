// Writes the sample skin for tests and benchmarks by running the pavona-sample-skin tool.
#pragma once

#include <QString>

namespace pavona {

// Writes a complete sample skin into folder (created when missing) and returns the path of its
// skin.xml; empty when the tool could not be run or failed. large adds many extra objects to
// every page (a skin.xml of a few MB); a scale above 1 gives every page that many times those
// objects (and implies large).
QString WriteSampleSkin(const QString& folder, bool large = false, int scale = 1);

// Where the sample skin tool was built.
QString SampleSkinToolPath();

}  // namespace pavona
