#include "columns/column_names.h"

#include <algorithm>
#include <charconv>

#include "base/contract.h"
#include "text/cp932_utf8.h"
#include "text/utf8.h"

namespace rowsplit {

bool ColumnName::append(std::string_view text) {
  size_t room = kCapacity - size_;
  size_t taken = std::min(text.size(), room);
  // Never half a character: back up over the continuation bytes of one cut off.
  if (taken < text.size()) {
    while (taken > 0 && isUtf8ContinuationByte(static_cast<unsigned char>(text[taken]))) --taken;
  }
  std::copy_n(text.begin(), taken, bytes_.begin() + size_);
  size_ = static_cast<uint8_t>(size_ + taken);
  return taken == text.size();
}

ColumnName fieldNameText(std::string_view nameBytes) {
  std::string_view kept = nameBytes.substr(0, withoutCutCharacter(nameBytes));
  // A name area holds at most 5 bytes; its UTF-8 fits a ColumnName.
  ROWSPLIT_ASSERT(maxUtf8OfCp932(kept.size()) <= ColumnName::kCapacity);
  char utf8[ColumnName::kCapacity];
  Cp932Decoding decoded = cp932ToUtf8(kept, DecodeErrors::replace, utf8);
  return ColumnName(std::string_view(utf8, decoded.written));
}

namespace {

// The text of `number` in decimal.
std::string_view decimal(size_t number, char (&digits)[24]) {
  auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return std::string_view(digits, static_cast<size_t>(end - digits));
}

// The entry of `name` among the first `used` of `counts`, or null.
NameCount* find(std::span<NameCount> counts, size_t used, const ColumnName& name) {
  for (size_t i = 0; i < used; ++i) {
    if (counts[i].name == name) return &counts[i];
  }
  return nullptr;
}

}  // namespace

void makeNamesUnique(std::span<ColumnName> names, std::span<NameCount> counts) {
  ROWSPLIT_ASSERT(counts.size() >= names.size());
  size_t used = 0;
  char digits[24];
  for (size_t i = 0; i < names.size(); ++i) {
    ColumnName name = names[i];
    if (name.text().empty()) {
      name = ColumnName("Unnamed: ");
      name.append(decimal(i, digits));
    }
    // read_csv's loop: while the name is taken, the next count of it goes after it.
    NameCount* entry = find(counts, used, name);
    while (entry != nullptr && entry->count > 0) {
      uint32_t count = entry->count;
      entry->count = count + 1;
      // The names a definition can give never reach the capacity; were one to, it is left
      // as it stands rather than looked up without end.
      if (!name.append(".") || !name.append(decimal(count, digits))) break;
      entry = find(counts, used, name);
    }
    if (entry != nullptr && entry->count > 0) {
      names[i] = name;
      continue;
    }
    if (entry == nullptr) {
      // Every name given is a new entry, so that names.size() entries are enough.
      ROWSPLIT_ASSERT(used < counts.size());
      entry = &counts[used++];
      entry->name = name;
    }
    entry->count = 1;
    names[i] = name;
  }
}

}  // namespace rowsplit
