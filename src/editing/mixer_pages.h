// The three mixer pages, known by PageKey, and the channel shapes whose copies each shows.
#pragma once

#include <QString>
#include <vector>

namespace pavona {

struct ChannelRow {
  QString shapeName;
  int copies;
};

// The two rows of copies a page shows, in the order they are made; empty for other pages.
std::vector<ChannelRow> ChannelRowsOf(const QString& pageKey);

bool IsMixerPage(const QString& pageKey);

}  // namespace pavona
