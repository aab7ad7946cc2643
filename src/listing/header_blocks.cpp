// The two blocks at the head of a listing: the record-set line and the field-name block.
#include "definitions/record_definition.h"

#include "definitions/text_area.h"
#include "listing/listing_text.h"

namespace rowsplit {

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
    if (csv != 0) {
      out.write(",\"");
      out.write(textOf(field->name));
      out.put('"');
    } else {
      out.write(textOf(field->name));
      out.put(' ');
    }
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
