/*
 * Turns "Caption|pattern;pattern" filters into Qt name filters. Each letter becomes a bracket
 * class that matches both cases.
 */
#include "shell/file_filter.h"

namespace pavona {

namespace {

QString CaseInsensitiveGlob(const QString& pattern) {
  if (pattern == QStringLiteral("*.*"))
    return QStringLiteral("*");
  QString glob;
  for (const QChar c : pattern) {
    // For example, "*.XML" becomes "*.[xX][mM][lL]". Dots, digits and letters without case pass
    // through unchanged.
    if (c.isLetter() && c.toLower() != c.toUpper())
      glob += u'[' + c.toLower() + c.toUpper() + u']';
    else
      glob += c;
  }
  return glob;
}

}  // namespace

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  // The parts are taken in caption–pattern pairs; a trailing caption without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList globs;
    for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts))
      globs << CaseInsensitiveGlob(pattern.trimmed());
    filters << parts[i] + QStringLiteral(" (") + globs.join(u' ') + u')';
  }
  return filters;
}

QString QtDefaultSuffix(const QString& extension) {
  return extension.startsWith(u'.') ? extension.mid(1) : extension;
}

}  // namespace pavona
