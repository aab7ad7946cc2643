// The names of a frame's columns: each listed field's name decoded from code page 932, and the
// names made unique as pandas' read_csv makes a header's: "Unnamed: N" for an empty one, ".1",
// ".2", ... after a name that stands before.
#ifndef ROWSPLIT_COLUMNS_COLUMN_NAMES_H_
#define ROWSPLIT_COLUMNS_COLUMN_NAMES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace rowsplit {

// A column's name in UTF-8. A field's name of 5 bytes decodes to at most 15, and the suffixes
// that make it unique add a few more: the names a definition can give stay well within it.
class ColumnName {
 public:
  static constexpr size_t kCapacity = 47;

  ColumnName() = default;
  // `text`, or as much of it as fits, whole characters of UTF-8 only.
  explicit ColumnName(std::string_view text) { append(text); }

  std::string_view text() const { return std::string_view(bytes_.data(), size_); }
  // Appends as much of `text` as fits; false when it did not fit whole.
  bool append(std::string_view text);
  bool operator==(const ColumnName& other) const { return text() == other.text(); }

 private:
  std::array<char, kCapacity> bytes_{};
  uint8_t size_ = 0;
};

// A field's name, the bytes of its name area, as text: decoded from code page 932 with U+FFFD
// for a byte that is no character, a double-byte character cut off at the end dropped.
ColumnName fieldNameText(std::string_view nameBytes);

struct NameCount {
  ColumnName name;
  uint32_t count = 0;
};

// Makes `names` (in column order) unique as read_csv's C parser does: an empty name becomes
// "Unnamed: i", i its column's index from 0; then, the named columns first and the unnamed ones
// after them, a name already counted gets ".n" after the name as given, n its count, and a
// higher n while that is another column's name or counted too. `counts` and `unnamed` are room
// for names.size() entries each, the parser's dictionary of counts and its list of unnamed
// columns.
void makeNamesUnique(std::span<ColumnName> names, std::span<NameCount> counts,
                     std::span<bool> unnamed);

}  // namespace rowsplit

#endif  // ROWSPLIT_COLUMNS_COLUMN_NAMES_H_
