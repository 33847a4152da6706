/*
 * Maps a mixer page's PageKey to the channel rows its copies are made from; every page not named
 * here is no mixer page.
 */
#include "editing/mixer_pages.h"

namespace pavona {

std::vector<ChannelRow> ChannelRowsOf(const QString& pageKey) {
  // Each known key gives two rows with the same copy count, e.g. Screen_8 gives Screen_1 and
  // Screen_3 with 5 each; keys must match exactly.
  if (pageKey == QLatin1String("Screen_6"))
    return {{QStringLiteral("Screen_1"), 3}, {QStringLiteral("Screen_2"), 3}};
  if (pageKey == QLatin1String("Screen_7"))
    return {{QStringLiteral("Screen_1"), 9}, {QStringLiteral("Screen_2"), 9}};
  if (pageKey == QLatin1String("Screen_8"))
    return {{QStringLiteral("Screen_1"), 5}, {QStringLiteral("Screen_3"), 5}};
  return {};
}

bool IsMixerPage(const QString& pageKey) {
  // A page is a mixer page exactly when it has at least one row, so this list is the one place
  // that decides both.
  return !ChannelRowsOf(pageKey).empty();
}

}  // namespace pavona
