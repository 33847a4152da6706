// A temporary skin folder for the document tests: files written from exact bytes, read back
// as bytes, and a SkinDocument loaded from them.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>

#include "document/skin_document.h"
#include "document/skin_error.h"

namespace pavona {

class SkinFolder {
 public:
  std::string path(const std::string& name = "skin.xml") const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

  std::string write(const std::string& bytes, const std::string& name = "skin.xml") const {
    std::ofstream out(path(name), std::ios::binary);
    out << bytes;
    return path(name);
  }

  std::string read(const std::string& name = "skin.xml") const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  QTemporaryDir dir_;
};

// Bytes and std::string compared through QByteArray, so QCOMPARE shows both sides.
inline QByteArray Bytes(const std::string& text) {
  return QByteArray::fromStdString(text);
}

// The document's working copy as the file would hold it after a save.
inline std::string Markup(const SkinDocument& document) {
  return ElementMarkup(document.WorkingRoot());
}

// The message of the SkinError the action throws; empty when it throws none.
template <typename Action>
QString ErrorFrom(Action&& action) {
  try {
    action();
  } catch (const SkinError& error) {
    return QString::fromUtf8(error.what());
  }
  return QString();
}

}  // namespace pavona
