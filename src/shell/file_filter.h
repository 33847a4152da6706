// File dialog filters are written "Caption|pattern|Caption|pattern" with Windows patterns;
// these turn them into Qt's name filters for a case-sensitive file system.
#pragma once

#include <QString>
#include <QStringList>

namespace pavona {

// One Qt name filter per caption: "Caption (glob glob)". The globs match ignoring letter case
// (skins come from Windows), ";" separates patterns and "*.*" matches every file.
QStringList QtNameFilters(const QString& filter);

// ".xml" -> "xml": the suffix Qt's dialog appends to a name typed without one.
QString QtDefaultSuffix(const QString& extension);

}  // namespace pavona
