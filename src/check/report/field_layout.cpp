#include "check/report/field_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace rowsplit {

namespace {

// Four bytes repeated over the field's bytes, least significant first: zero, every bit, the
// most negative 16- and 32-bit numbers, and the floats of the longest and shortest texts
// (the largest magnitudes, infinities, a NaN).
constexpr std::array<std::array<uint8_t, 4>, 10> kPatterns = {{
    {0x00, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x80, 0x00, 0x80},
    {0x00, 0x00, 0x00, 0x80},
    {0x01, 0x00, 0x00, 0x00},
    {0xFF, 0xFF, 0x7F, 0xFF},
    {0xFF, 0xFF, 0x7F, 0x7F},
    {0x00, 0x00, 0x80, 0x7F},
    {0x00, 0x00, 0x80, 0xFF},
    {0x00, 0x00, 0xC0, 0x7F},
}};

}  // namespace

ColumnWidth columnWidth(const FieldDefinition& field, int recordSize) {
  FieldDefinition shown = field;
  shown.csv = 0;
  FieldBytes bytes = fieldBytes(shown);
  // The field is shown at the start of a record of its own bytes, which ends where the real
  // record would: its text is the same, and the record costs no more than the field.
  shown.offset = 0;
  std::vector<uint8_t> record(size_t{bytes.count} + 1, 0);
  RecordBytes shownRecord(record);
  if (recordSize >= 1) {
    size_t left = static_cast<size_t>(recordSize) > bytes.offset
                      ? static_cast<size_t>(recordSize) - bytes.offset
                      : 0;
    shownRecord = shownRecord.first(std::min(record.size(), left));
  }
  std::vector<char> text(shown.maxTextLength() + 1);
  ColumnWidth width{SIZE_MAX, 0};
  for (const auto& pattern : kPatterns) {
    for (uint32_t i = 0; i < bytes.count; ++i) record[i] = pattern[i % 4];
    char* end = shown.appendText(shownRecord, text.data());
    auto length = static_cast<size_t>(end - text.data());
    width.least = std::min(width.least, length);
    width.most = std::max(width.most, length);
  }
  return width;
}

std::string bytesText(const FieldBytes& bytes) {
  if (bytes.count == 0) return "なし";
  std::string text = std::to_string(bytes.offset);
  if (bytes.count > 1) {
    text += '-';
    text += std::to_string(uint64_t{bytes.offset} + bytes.count - 1);
  }
  return text;
}

std::string widthText(const ColumnWidth& width) {
  std::string text = std::to_string(width.least);
  if (width.most != width.least) {
    text += '-';
    text += std::to_string(width.most);
  }
  return text;
}

}  // namespace rowsplit
