#include "columns/loaded_definition.h"

#include "definitions/definition_load.h"
#include "definitions/kind_table.h"

namespace rowsplit {

LoadedDefinition::Status LoadedDefinition::load(ByteSource& source) {
  DefinitionLoad load(source);
  definition_ = RecordDefinition();
  table_.reset();
  auto statusOf = [](DefinitionLoad::Status status) {
    switch (status) {
      case DefinitionLoad::Status::ok:
        break;
      case DefinitionLoad::Status::cannotOpen:
        return Status::cannotOpen;
      case DefinitionLoad::Status::readError:
        return Status::readError;
      case DefinitionLoad::Status::noMemory:
        return Status::noMemory;
    }
    return Status::ok;
  };
  if (Status status = statusOf(load.loadHeader(definition_, table_)); status != Status::ok) {
    return status;
  }
  refusal_ = load.refusal();
  if (refusal_ != HeaderRefusal::none) return Status::refused;
  return statusOf(load.loadFields(definition_, *table_));
}

LoadedDefinition::Status LoadedDefinition::restore(const RecordDefinition& header,
                                                   std::span<const FieldDefinition> listed) {
  definition_ = header;
  definition_.csv = 0;
  definition_.fields = nullptr;
  table_.reset();
  if (Status status = makeTable(); status != Status::ok) return status;
  for (const FieldDefinition& field : listed) {
    if (field.number < 1 || field.number > definition_.fieldCount ||
        static_cast<size_t>(field.kind) >= kKindCount ||
        static_cast<size_t>(field.display) >= kDisplayCount) {
      return Status::invalid;
    }
    FieldEntry& entry = (*table_)[static_cast<uint16_t>(field.number)];
    if (entry.number != 0) return Status::invalid;
    static_cast<FieldDefinition&>(entry) = field;
    entry.csv = 0;
  }
  return Status::ok;
}

LoadedDefinition::Status LoadedDefinition::makeTable() {
  refusal_ = headerRefusal(definition_);
  if (refusal_ != HeaderRefusal::none) return Status::refused;
  table_ = FieldTable::create(static_cast<uint16_t>(definition_.fieldCount + 1));
  if (!table_) return Status::noMemory;
  definition_.fields = table_->first();
  return Status::ok;
}

std::string_view displayName(Display display) {
  switch (display) {
    case Display::none:
      break;
    case Display::unsigned_:
      return "unsigned";
    case Display::hex:
      return "hex";
    case Display::chars:
      return "chars";
    case Display::signed_:
      return "signed";
  }
  return "none";
}

uint16_t lengthAsListed(const FieldDefinition& field) {
  return field.kind == FieldKind::CHAR && field.width != 0 ? field.width : field.length;
}

}  // namespace rowsplit
