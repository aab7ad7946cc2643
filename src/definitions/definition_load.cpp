#include "definitions/definition_load.h"

#include <cstdint>

namespace rowsplit {

DefinitionLoad::DefinitionLoad(ByteSource& source, PassObserver* observer, RawBytesObserver* raw)
    : source_(source), file_(source), pass_(file_, observer) {
  file_.observeRawBytes(raw);
}

DefinitionLoad::Status DefinitionLoad::loadHeader(RecordDefinition& definition,
                                                  std::optional<FieldTable>& table) {
  if (!source_.open()) return Status::cannotOpen;
  // The header line decides whether the run can go on before the rest of the file is read.
  if (Status status = statusOf(pass_.readHeader(definition)); status != Status::ok) return status;
  refusal_ = headerRefusal(definition);
  // Returns ok with `table` untouched: the caller must look at refusal() before going on to
  // loadFields. Any other refusal still gets a table.
  if (refusal_ == HeaderRefusal::fieldCount) return Status::ok;
  // Entry 0 is kept apart from the numbered fields, so a field count of 3 needs 4 entries.
  table = FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
  if (!table) return Status::noMemory;
  definition.fields = table->first();
  return Status::ok;
}

DefinitionLoad::Status DefinitionLoad::loadFields(const RecordDefinition& definition,
                                                  FieldTable& table, bool wholeText) {
  return statusOf(pass_.readFields(definition, table, wholeText));
}

DefinitionLoad::Status DefinitionLoad::statusOf(DefinitionPass::Status status) {
  switch (status) {
    case DefinitionPass::Status::ok:
      break;
    case DefinitionPass::Status::readError:
      return Status::readError;
    case DefinitionPass::Status::noMemory:
      return Status::noMemory;
  }
  return Status::ok;
}

}  // namespace rowsplit
