/*
 * Registers Liberation Sans, then DejaVu Sans Condensed, as Qt's substitutes for Tahoma in that
 * order of preference.
 */
#include "main/tahoma_stand_ins.h"

#include <QFont>
#include <QStringList>

namespace pavona {

void PreferTahomaStandIns() {
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"),
                                                        QStringLiteral("DejaVu Sans Condensed")});
}

}  // namespace pavona
