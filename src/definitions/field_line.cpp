// Reading one field line of the definition file into a FieldDefinition.
#include "definitions/field_definition.h"

#include "definitions/definition_reader.h"
#include "definitions/display_options.h"
#include "definitions/kind_table.h"
#include "definitions/line_tokens.h"
#include "definitions/text_area.h"
#include "text/shift_jis.h"

namespace rowsplit {

namespace {

// The kind a word that holds no zero byte names.
FieldKind kindOfWord(std::string_view word) {
  for (const KindFacts& facts : kKindTable) {
    if (!facts.keyword.empty() && word == facts.keyword) return facts.kind;
  }
  return FieldKind::none;
}

}  // namespace

std::string_view kindKeyword(FieldKind kind) { return kindFacts(kind).keyword; }

int16_t FieldDefinition::readFieldLine(DefinitionReader reader, int16_t wanted) {
  kind = FieldKind::none;
  int16_t found = 0;
  reader.readLine(kLineArea);  // the header line
  while (!reader.anyCondition() && found != wanted) {
    reader.readNumber(found);
    if (reader.anyCondition()) {
      // The line's first token is no number, or the file ended: pass the line over.
      found = 0;
      reader.clearState();
    }
    if (found != wanted) {
      reader.readLine(kLineArea);
    } else {
      readFieldTokens(reader, wanted);
    }
  }
  return 0;
}

void FieldDefinition::readFieldTokens(DefinitionReader& reader, int16_t wanted) {
  number = wanted;
  for (size_t i = 0; i < kFieldTokens.size(); ++i) {
    takeFieldToken(i, reader.read(kFieldTokens[i].kind, kFieldTokens[i].capacity));
  }
}

void FieldDefinition::takeFieldToken(size_t index, const TokenRead& read) {
  // A read keeps the first 49 bytes of its token, what the word area holds of a word.
  switch (index) {
    case 0:
      storeWord(name, read.textBeforeZeroByte());
      break;
    case 1:
      kind = kindOfWord(read.textBeforeZeroByte());
      break;
    case 2:
      if (read.stored()) offset = read.value();
      break;
    case 3:
      if (read.stored()) length = read.value();
      break;
    case 4:
      if (read.stored()) bitPosition = read.value();
      break;
    case 5:
      parseDisplayOptions(read.text());
      break;
  }
}

FieldKind kindOfKeyword(std::string_view word) { return kindOfWord(untilZeroByte(word)); }

FieldKind FieldDefinition::lookupKind(std::string_view word) {
  kind = kindOfKeyword(word);
  return kind;
}

int16_t FieldDefinition::parseDisplayOptions(std::string_view optionText) {
  // An option takes two bytes: most lines' option text (a line end, or nothing) holds none.
  if (optionText.size() < 2) return 0;
  optionText = untilZeroByte(optionText);
  for (const auto& [letter, option] : kDisplayOptions) {
    size_t at = findDisplayOption(optionText, letter);
    if (at == std::string_view::npos) continue;
    display = option;
    width = static_cast<uint8_t>(readOptionWidth(optionText.substr(at + 2)).value);
  }
  return 0;
}

}  // namespace rowsplit
