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

void makeNamesUnique(std::span<ColumnName> names, std::span<NameCount> counts,
                     std::span<bool> unnamed) {
  ROWSPLIT_ASSERT(counts.size() >= names.size() && unnamed.size() >= names.size());
  char digits[24];
  for (size_t i = 0; i < names.size(); ++i) {
    unnamed[i] = names[i].text().empty();
    if (unnamed[i]) {
      names[i] = ColumnName("Unnamed: ");
      names[i].append(decimal(i, digits));
    }
  }
  size_t used = 0;
  auto countOf = [&](const ColumnName& name) -> NameCount* { return find(counts, used, name); };
  auto setCount = [&](const ColumnName& name, uint32_t count) {
    NameCount* entry = countOf(name);
    if (entry == nullptr) {
      // Every name given is one entry at most, so that names.size() entries are enough.
      ROWSPLIT_ASSERT(used < counts.size());
      entry = &counts[used++];
      entry->name = name;
    }
    entry->count = count;
  };
  auto taken = [&names](const ColumnName& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // read_csv's loop: the named columns first, then the unnamed ones; while a name is counted,
  // the count goes after the name as it was given, and on while that is a name of the header.
  for (bool unnamedPass : {false, true}) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (unnamed[i] != unnamedPass) continue;
      ColumnName given = names[i];
      ColumnName name = given;
      NameCount* entry = countOf(name);
      uint32_t count = entry != nullptr ? entry->count : 0;
      while (count > 0) {
        setCount(given, count + 1);
        name = given;
        // The names a definition can give never reach the capacity; were one to, it is left
        // as it stands rather than counted on without end.
        if (!name.append(".") || !name.append(decimal(count, digits))) {
          name = given;
          break;
        }
        if (taken(name)) {
          ++count;
        } else {
          NameCount* next = countOf(name);
          count = next != nullptr ? next->count : 0;
        }
      }
      names[i] = name;
      setCount(name, count + 1);
    }
  }
}

}  // namespace rowsplit
