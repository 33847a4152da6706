// The large variant: every page gets panels of extra buttons, so that loading, page builds and
// saving have a few megabytes of skin to work on; scaled, each page gets that many times the
// panels.
#include "objects.h"
#include "skin_content.h"

namespace pavona::sample {

namespace {

constexpr int kPanelsPerPage = 6;
constexpr int kItemsPerPanel = 40;

Element ExtraPanel(int panel) {
  const TextStyle* looks[] = {&styles::kButton, &styles::kInfo, &styles::kKey, &styles::kStatus};
  std::vector<Element> items;
  for (int i = 0; i < kItemsPerPanel; ++i) {
    const int index = panel * kItemsPerPanel + i;
    const QRect cell = Cell(QPoint(10, 60), QSize(70, 44), QSize(8, 6), index % 10, index / 10 % 8);
    items.push_back(Button("ITEM" + std::to_string(i + 1), cell, *looks[index % 4]));
  }
  return Group("PANEL" + std::to_string(panel + 1), std::move(items));
}

}  // namespace

// Pages inside pages (the secondary GPS display) must keep their values only, so the walk stops
// at the first page on every branch.
void AddLargeExtras(Element& root, int scale) {
  for (Element& child : root.children) {
    if (child.page) {
      for (int panel = 0; panel < kPanelsPerPage * scale; ++panel)
        child.children.push_back(ExtraPanel(panel));
    } else {
      AddLargeExtras(child, scale);
    }
  }
}

}  // namespace pavona::sample
