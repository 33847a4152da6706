// Writes the seed inputs of the fuzz targets into the folder given: one small skin.xml per page
// of the sample skin (its root, the page element's ancestors and the page), and the main
// screen's page again in every file layout the editor keeps (code pages, byte-order mark,
// CRLF, tabs, no indentation, single quotes).
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "document/skin_document.h"
#include "document/value_text.h"
#include "document/xml_file.h"
#include "main/catalog.h"
#include "sample_skin_client/sample_skin.h"

using namespace pavona;

namespace {

void WriteSeed(const QString& folder, const std::string& name, const std::string& bytes) {
  std::ofstream out(QDir(folder).filePath(QString::fromStdString(name)).toStdString(),
                    std::ios::binary);
  out << bytes;
}

// The page element at path inside a copy of the root with nothing else.
std::string PageOnly(const pugi::xml_document& sample, const std::string& path, const char* indent,
                     unsigned flags) {
  pugi::xml_document page;
  pugi::xml_node into = page.append_child(sample.document_element().name());
  pugi::xml_node from = sample.document_element();
  const std::vector<std::string> names = SplitElementPath(path);
  for (std::size_t n = 0; n < names.size(); ++n) {
    from = from.child(names[n].c_str());
    if (!from)
      return {};
    if (n + 1 < names.size())
      into = into.append_child(names[n].c_str());
  }
  into.append_copy(from);
  XmlStringWriter writer;
  page.save(writer, indent, flags, pugi::encoding_utf8);
  return writer.out;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  QTemporaryDir sampleFolder;
  const QString sampleFile = WriteSampleSkin(sampleFolder.filePath("sample"));
  pugi::xml_document sample;
  if (sampleFile.isEmpty() || !sample.load_file(sampleFile.toStdString().c_str())) {
    std::fprintf(stderr, "the sample skin could not be written or read\n");
    return 1;
  }

  std::set<std::string> paths;
  for (const auto* catalog : {&ScreenCatalog(), &DialogCatalog()})
    for (const CatalogRow& row : *catalog)
      paths.insert(row.elementPath);
  for (const std::string& path : paths)
    WriteSeed(folder, "page-" + LowerAscii(path) + ".xml",
              PageOnly(sample, path, "  ", pugi::format_default));

  // The main screen in each layout; the accented name shows the code page conversion.
  const std::string main = Replaced(PageOnly(sample, "SCREENS_MAIN", "  ", pugi::format_default),
                                    "<MAIN>", "<MAIN>\n    <NAME>Caf\xC3\xA9 \xE2\x82\xAC</NAME>");
  const std::string body = main.substr(main.find("?>") + 2);
  WriteSeed(folder, "layout-crlf.xml", Replaced(main, "\n", "\r\n"));
  WriteSeed(folder, "layout-bom.xml", "\xEF\xBB\xBF" + main);
  WriteSeed(folder, "layout-tabs.xml", Replaced(main, "  ", "\t"));
  WriteSeed(folder, "layout-single-quotes.xml", "<?xml version='1.0' encoding='utf-8'?>" + body);
  WriteSeed(folder, "layout-latin1.xml",
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
                Replaced(Replaced(body, "\xC3\xA9", "\xE9"), "\xE2\x82\xAC", "&#8364;"));
  WriteSeed(folder, "layout-windows-1252.xml",
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" +
                Replaced(Replaced(body, "\xC3\xA9", "\xE9"), "\xE2\x82\xAC", "\x80"));
  WriteSeed(folder, "layout-unindented.xml",
            PageOnly(sample, "SCREENS_MAIN", "", pugi::format_raw));
  WriteSeed(folder, "layout-doctype.xml",
            Replaced(main, "?>", "?>\n<!DOCTYPE SKIN [\n<!ENTITY font \"Tahoma\">\n]>"));
  return 0;
}
