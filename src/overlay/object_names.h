// How overlay objects are named: kind prefixes, the suffixes of a shape's companions and the
// texts a label keeps about its element's ENABLETEXT.
#pragma once

#include <QString>

namespace pavona {

// Prefixes the builders number their objects with.
inline const QString kScreenPrefix = QStringLiteral("Screen_");
inline const QString kMenuPrefix = QStringLiteral("MENU_");
inline const QString kMenuPictureName = QStringLiteral("MENU_0");
inline const QString kIconPrefix = QStringLiteral("Icon_");
inline const QString kLogoPrefix = QStringLiteral("Logo_");
inline const QString kPhonePrefix = QStringLiteral("Phone_");
// Every object of the main menu has this in its name.
inline const QString kMenuMark = QStringLiteral("MENU");

// A companion is owned by its shape and named shape name + suffix.
inline const QString kLabelSuffix = QStringLiteral("_Label");
inline const QString kOffsetSuffix = QStringLiteral("_OffSet");
inline const QString kAlignSuffix = QStringLiteral("_Align");
inline const QString kMenuOffsetSuffix = QStringLiteral("_MenuOffSet");
inline const QString kCopySuffix = QStringLiteral("_Copy");

// What a label's element says of showing its text, kept in its textEnableState.
inline const QString kTextEnable = QStringLiteral("Enable");
inline const QString kTextNoEnable = QStringLiteral("NoEnable");
inline const QString kTextVoidEnable = QStringLiteral("VoidEnable");

}  // namespace pavona
