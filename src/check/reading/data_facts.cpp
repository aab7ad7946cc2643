#include "check/reading/data_facts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definition_reader.h"
#include "definitions/header_refusal.h"

namespace rowsplit {

namespace {

// Bytes of the data file kept to see whether it reads as a definition.
constexpr size_t kDataHead = 4096;

// The data file's size: the system's for a regular file that knows it, else counted by reading,
// up to `bound` bytes and one more to tell whether the file goes on; after a read error, the
// bytes read before it. When `headWanted`, its first kDataHead bytes are kept in `head`.
FileReading readDataSize(ByteSource& data, uint64_t bound, bool headWanted, uint64_t& size,
                         bool& atLeast, std::string& head) {
  if (!data.open()) return FileReading::cannotOpen;
  bool measured = data.regularFileSize(size);
  if (measured && !headWanted) return FileReading::ok;
  // On the heap, where the checker's memory reserve covers it: under a tight address-space
  // limit the stack may not grow by a block's worth.
  std::vector<uint8_t> block(measured ? kDataHead : size_t{64} * 1024);
  uint64_t counted = 0;
  for (;;) {
    size_t wanted =
        measured ? kDataHead - head.size()
                 : static_cast<size_t>(std::min<uint64_t>(block.size(), bound - counted + 1));
    if (wanted == 0) return FileReading::ok;
    ptrdiff_t got = data.read(block.data(), wanted);
    if (got < 0) {
      size = counted;
      return FileReading::readError;
    }
    if (got == 0) {
      if (!measured) size = counted;
      return FileReading::ok;
    }
    if (headWanted && head.size() < kDataHead) {
      size_t taken = std::min(kDataHead - head.size(), static_cast<size_t>(got));
      head.append(reinterpret_cast<const char*>(block.data()), taken);
    }
    counted += static_cast<uint64_t>(got);
    if (!measured && counted > bound) {
      size = bound;
      atLeast = true;
      return FileReading::ok;
    }
  }
}

// True when `head`, the start of the data file, holds text whose header line rowsplit would
// list by, with fields.
bool readsAsDefinition(std::string_view head, RecordDefinition& header) {
  if (head.empty() || head.find('\0') != std::string_view::npos) return false;
  DefinitionReader reader(head);
  header.readHeaderLine(reader);
  return !reader.anyCondition() && headerRefusal(header) == HeaderRefusal::none &&
         header.fieldCount >= 1;
}

}  // namespace

DataFacts readDataFacts(ByteSource& data, bool startWanted) {
  DataFacts facts;
  std::string head;
  facts.reading =
      readDataSize(data, kDataBytesCounted, startWanted, facts.size, facts.sizeAtLeast, head);
  RecordDefinition header;
  if (facts.reading == FileReading::ok && startWanted && readsAsDefinition(head, header)) {
    facts.asDefinition = header;
  }
  return facts;
}

}  // namespace rowsplit
