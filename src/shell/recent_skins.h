// The skins opened last, newest first, kept in the editor's settings for File, Open Recent.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace pavona {

class RecentSkins {
 public:
  static constexpr int kMostKept = 10;

  explicit RecentSkins(QSettings& settings) : settings_(settings) {}

  // Newest first; files that have gone since are still listed (the menu marks them).
  QStringList Files() const;
  // An opened skin goes to the top; the oldest beyond kMostKept drop off.
  void Add(const QString& skinFile);
  // A listed file that turned out to be missing.
  void Remove(const QString& skinFile);
  void Clear();

 private:
  void Store(const QStringList& files);
  QSettings& settings_;
};

// The skin.xml a path dropped on the window stands for: the file itself when it is a skin
// file, or the skin file inside a dropped folder (found ignoring letter case). Empty when the
// path holds no skin.
QString SkinFileOfDroppedPath(const QString& path);

}  // namespace pavona
