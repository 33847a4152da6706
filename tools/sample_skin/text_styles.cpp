/*
 * Defines the shared text styles as constants built through TextStyle's constructor. Any trailing
 * argument left out takes the constructor's default: offsets 0, ENABLETEXT "True" and no second
 * colour.
 */
#include "text_styles.h"

namespace pavona::sample::styles {

const TextStyle kHeading{"Tahoma", 18, "#FFFFFF", "BOLD", "center"};
const TextStyle kButton{"Arial", 13, "#E6EEF8", "BOLD", "center"};
// After align, the arguments are dx and dy, so this caption is moved 18 down (YOFFSET) and not
// sideways.
const TextStyle kMenu{"Tahoma", 12, "#FFFFFF", "BOLD", "center", 0, 18};
const TextStyle kTile{"Arial", 14, "#FFFFFF", "BOLD", "center", 0, 52};
const TextStyle kKey{"Tahoma", 16, "#FFFFFF", "", "center"};
const TextStyle kCaption{"Arial", 10, "#8FA3BF", "", "left", 2, 0};
const TextStyle kInfo{"Tahoma", 12, "#D0D8E4", "", "left", 6, 0};
const TextStyle kInfoItalic{"Arial", 12, "#B0BCCC", "ITALIC", "left", 6, 0};
const TextStyle kValue{"Tahoma", 22, "#FFFFFF", "BOLD", "center"};
const TextStyle kBig{"Tahoma", 36, "#FFFFFF", "BOLD", "center", 0, -2};
const TextStyle kClock{"Tahoma", 26, "#FFFFFF", "BOLD", "right", -4, 0};
const TextStyle kStatus{"Verdana", 10, "#9CB0C8", "BOLD|ITALIC", "right", -4, 0};
const TextStyle kLink{"Arial", 12, "#FFB347", "UNDERLINE", "left", 8, 0};
// This is the only style with a SECONDCOLOR. Like kHidden, it also sets ENABLETEXT to "False".
const TextStyle kList{"Arial", 12, "#FFFFFF", "", "left", 8, 0, "False", "#FFB347"};
const TextStyle kHidden{"Tahoma", 10, "#FFFFFF", "", "center", 0, 0, "False"};

}  // namespace pavona::sample::styles
