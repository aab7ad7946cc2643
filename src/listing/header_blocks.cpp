// The two blocks at the head of a listing: the record-set line and the field-name block.
#include "definitions/record_definition.h"

#include <array>
#include <cstring>
#include <string_view>

#include "definitions/text_area.h"
#include "listing/listing_text.h"

namespace rowsplit {

namespace {

using NameArea = std::array<char, FieldDefinition::kNameArea>;

// The most bytes that one name's piece of the name line takes in place: a comma and a quote, the
// whole name area, and the closing quote or blank after the name.
constexpr size_t kNamePieceRoom = 2 + FieldDefinition::kNameArea + 1;

// Writes `name` after a comma in double quotes (`quoted`, CSV mode), or followed by a blank. A
// name is a word of the definition file, which ends at whitespace: it holds no line feed, and its
// bytes are taken as they are. While the buffer has room, the piece is placed in one go, the
// name area copied whole, which leaves the output as the writes of its parts would.
void writeName(DosOutput& out, const NameArea& name, bool quoted) {
  std::string_view text = textOf(name);
  if (out.spare() < kNamePieceRoom) {
    if (quoted) out.write(",\"");
    out.write(text);
    out.put(quoted ? '"' : ' ');
    return;
  }
  char* at = out.reserve(kNamePieceRoom);
  if (quoted) {
    at[0] = ',';
    at[1] = '"';
    at += 2;
  }
  std::memcpy(at, name.data(), name.size());
  at += text.size();
  *at++ = quoted ? '"' : ' ';
  out.commitVerbatim(at);
}

}  // namespace

int16_t RecordDefinition::printRecordSetLine(DosOutput& out) const {
  if (csv != 0) {
    out.write("\"");
    out.write(textOf(title));
    out.write("\",\"");
    writeNumber(out, id);
    out.write("\",\"rec_size=\",");
    writeNumber(out, recordSize);
    out.endLine();
    return 0;
  }
  out.write(textOf(title));
  out.write("(");
  writeNumber(out, id);
  out.write(")recordsize:");
  writeNumber(out, recordSize);
  out.endLine();
  out.write(kRuleLine);
  out.endLine();
  return 0;
}

int16_t RecordDefinition::printFieldNames(DosOutput& out) const {
  int16_t listed = 0;
  out.write(csv != 0 ? "\"field:\"" : "field:");
  for (int i = 1; i <= fieldCount; ++i) {
    const FieldDefinition* field = fields->elementAt(static_cast<int16_t>(i));
    if (field->number == 0) continue;
    writeName(out, field->name, csv != 0);
    ++listed;
  }
  out.endLine();
  if (csv == 0) {
    out.write(kRuleLine);
    out.endLine();
  }
  return listed;
}

}  // namespace rowsplit
