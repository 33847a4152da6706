// Writes the seed inputs of a fuzz target into the folder given. For the skin.xml targets: one
// small skin.xml per page of the sample skin (its root, the page element's ancestors and the
// page), and the main screen's page again in every file layout the editor keeps (code pages,
// byte-order mark, CRLF, tabs, no indentation, single quotes). For template_import: every page
// of the sample skin exported as a template, and the main screen's in other layouts. For
// png_halved_read: a few of its page pictures made small, with and without alpha.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "document/page_catalog.h"
#include "document/skin_document.h"
#include "document/skin_error.h"
#include "document/value_text.h"
#include "document/xml_file.h"
#include "sample_skin_client/sample_skin.h"
#include "templates/page_template.h"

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

std::set<std::string> PagePaths() {
  std::set<std::string> paths;
  for (const auto* catalog : {&ScreenCatalog(), &DialogCatalog()})
    for (const CatalogRow& row : *catalog)
      paths.insert(row.elementPath);
  return paths;
}

pugi::xml_node PageElement(const pugi::xml_document& sample, const std::string& path) {
  pugi::xml_node element = sample.document_element();
  for (const std::string& name : SplitElementPath(path))
    element = element.child(name.c_str());
  return element;
}

void WriteTemplateSeeds(const QString& folder, const pugi::xml_document& sample,
                        const XmlFileStyle& style) {
  for (const std::string& path : PagePaths())
    if (const pugi::xml_node page = PageElement(sample, path))
      WriteSeed(folder, "template-" + LowerAscii(path) + ".xlt",
                ComposeTemplate(path, page, style));

  const pugi::xml_node main = PageElement(sample, "SCREENS_MAIN");
  XmlFileStyle latin1Tabs = style;
  latin1Tabs.encoding = XmlEncoding::Latin1;
  latin1Tabs.indent = "\t";
  WriteSeed(folder, "layout-latin1-tabs.xlt", ComposeTemplate("SCREENS_MAIN", main, latin1Tabs));
  XmlFileStyle oneLine = style;
  oneLine.indented = false;
  oneLine.indent.clear();
  WriteSeed(folder, "layout-one-line.xlt", ComposeTemplate("SCREENS_MAIN", main, oneLine));
}

}  // namespace

// A few of the sample skin's screen pictures made small, as PNG files without and with alpha.
void WritePictureSeeds(const QString& folder, const QString& skinFolder) {
  const QDir screens(skinFolder + QStringLiteral("/Screens"));
  const QStringList names = screens.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  for (int n = 0; n < names.size() && n < 3; ++n) {
    const QImage small = QImage(screens.filePath(names[n]))
                             .scaled(48, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    small.save(QDir(folder).filePath(QStringLiteral("rgb-%1.png").arg(n)));
    QImage translucent = small.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < translucent.height(); ++y)
      for (int x = 0; x < translucent.width(); ++x)
        translucent.setPixel(x, y, (translucent.pixel(x, y) & 0xffffff) | uint(x * 5 + y) << 24);
    translucent.save(QDir(folder).filePath(QStringLiteral("rgba-%1.png").arg(n)));
  }
}

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER [TARGET]\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  QTemporaryDir sampleFolder;
  const QString sampleFile = WriteSampleSkin(sampleFolder.filePath("sample"));
  pugi::xml_document sample;
  XmlFileStyle style;
  try {
    style = ReadXmlFile(sampleFile.toStdString(), sample);
  } catch (const SkinError& error) {
    std::fprintf(stderr, "the sample skin could not be written or read: %s\n", error.what());
    return 1;
  }
  if (argc == 3 && std::string(argv[2]) == "png_halved_read") {
    WritePictureSeeds(folder, QFileInfo(sampleFile).path());
    return 0;
  }
  if (argc == 3 && std::string(argv[2]) == "template_import") {
    WriteTemplateSeeds(folder, sample, style);
    return 0;
  }

  for (const std::string& path : PagePaths())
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
