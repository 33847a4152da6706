// The document's large blocks: mapped each on its own, the last two freed kept for the next
// blocks that fit them and older ones given back whole; small ones from the C heap; pugixml
// takes all its memory the same way.
#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <QTest>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "document/block_memory.h"
#include "document/source_spans.h"

using namespace pavona;

namespace {

// The start addresses of the process's mappings.
std::vector<std::uintptr_t> MappingStarts() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  std::vector<std::uintptr_t> starts;
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
    return starts;
  for (QByteArray line = maps.readLine(); !line.isEmpty(); line = maps.readLine())
    starts.push_back(line.left(line.indexOf('-')).toULongLong(nullptr, 16));
  return starts;
}

// Whether block is the start of a mapping of its own, past the block's header.
bool StartsAMapping(const void* block) {
  const auto address = reinterpret_cast<std::uintptr_t>(block) - alignof(std::max_align_t);
  for (std::uintptr_t start : MappingStarts())
    if (start == address)
      return true;
  return false;
}

// Whether the page that holds address is mapped: mincore fails on a page that is not.
bool IsMapped(const void* address) {
  const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto page = reinterpret_cast<std::uintptr_t>(address) / pageSize * pageSize;
  unsigned char resident = 0;
  return ::mincore(reinterpret_cast<void*>(page), 1, &resident) == 0;
}

// Frees a fresh block of size and another: they are then the two blocks kept.
void KeepTwoFreshBlocks(std::size_t size) {
  void* first = AllocateBlock(size);
  void* second = AllocateBlock(size);
  FreeBlock(first);
  FreeBlock(second);
}

}  // namespace

class BlockMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void blocksAreMappedFromTheirSize_data() {
    QTest::addColumn<qulonglong>("size");
    QTest::addColumn<bool>("mapped");
    QTest::newRow("empty") << qulonglong(0) << false;
    QTest::newRow("one byte") << qulonglong(1) << false;
    QTest::newRow("just below") << qulonglong(kMappedBlockBytes - 1) << false;
    QTest::newRow("at the size") << qulonglong(kMappedBlockBytes) << true;
    QTest::newRow("a large skin's text") << qulonglong(4 * kMappedBlockBytes + 7) << true;
  }
  void blocksAreMappedFromTheirSize() {
    QFETCH(qulonglong, size);
    QFETCH(bool, mapped);
    void* block = AllocateBlock(size);
    QVERIFY(block);
    QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t),
             std::uintptr_t(0));
    std::memset(block, 0x5a, size);  // all of it is there to write
    QCOMPARE(StartsAMapping(block), mapped);
    FreeBlock(block);
  }

  void freedMappingsServeTheNextBlocks() {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    KeepTwoFreshBlocks(9 * kMegabyte);  // whatever earlier tests left is given back
    // A freed mapping serves the next block that fits it, if that block is more than half of it.
    void* text = AllocateBlock(4 * kMegabyte + 7);
    FreeBlock(text);
    void* sameSize = AllocateBlock(4 * kMegabyte + 7);
    QCOMPARE(sameSize, text);
    FreeBlock(sameSize);
    void* justAbove = AllocateBlock(2 * kMegabyte + 4);
    QCOMPARE(justAbove, text);
    std::memset(justAbove, 0x5a, 2 * kMegabyte + 4);
    FreeBlock(justAbove);
    void* half = AllocateBlock(2 * kMegabyte - 64);
    QVERIFY(half != text);
    void* larger = AllocateBlock(4 * kMegabyte + 8 * 1024);
    QVERIFY(larger != text);
    QVERIFY(IsMapped(text));
    // The two freed last are kept; the one kept longest is given back whole.
    FreeBlock(half);
    FreeBlock(larger);
    QVERIFY(!IsMapped(text));
    QVERIFY(IsMapped(half));
    QVERIFY(IsMapped(larger));
    // Of the kept ones, the smallest that fits serves.
    void* fits = AllocateBlock(2 * kMegabyte + 8 * 1024);
    QCOMPARE(fits, larger);
    FreeBlock(fits);
    KeepTwoFreshBlocks(9 * kMegabyte);
    QVERIFY(!IsMapped(half));
    QVERIFY(!IsMapped(larger));
  }

  void tooLargeABlockThrows() {
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, AllocateBlock(static_cast<std::size_t>(-1) - 4));
    FreeBlock(nullptr);  // nothing to free
  }

  void pugixmlTakesItsMemoryAsBlocks() {
    QVERIFY(pugi::get_memory_deallocation_function() == &FreeBlock);
    // A text past the mapped size: pugixml's copy of it is a mapped block.
    std::string markup = "<SKIN><A>";
    markup.append(kMappedBlockBytes, 'x');
    markup += "</A></SKIN>";
    pugi::xml_document doc;
    QVERIFY(doc.load_buffer(markup.data(), markup.size()));
    const char* value = doc.child("SKIN").child_value("A");
    QCOMPARE(std::strlen(value), kMappedBlockBytes);
    // The values stand in pugixml's copy of the text.
    QVERIFY(StartsAMapping(value - std::strlen("<SKIN><A>")));
    QVERIFY(doc.child("SKIN").append_child("B").text().set("1"));
    QCOMPARE(std::string(doc.child("SKIN").child_value("B")), std::string("1"));
  }

  void spansGrowAcrossTheMappedSize() {
    SourceSpans spans;
    const std::size_t count = 2 * kMappedBlockBytes / sizeof(SourceSpan);
    for (std::size_t i = 0; i < count; ++i) {
      SourceSpan span;
      span.key = static_cast<std::uint32_t>(i);
      spans.push_back(span);
    }
    QVERIFY(StartsAMapping(spans.data()));
    for (std::size_t i = 0; i < count; i += 4099)
      QCOMPARE(spans[i].key, std::uint32_t(i));
    SourceSpans().swap(spans);
  }
};

QTEST_MAIN(BlockMemoryTest)
#include "test_block_memory.moc"
