// Loading a definition as rowsplit does, for the run and for the checker alike: the file opened,
// its header line read and judged, the field table made, and the field lines read into it, all
// in the one pass over the file.
#ifndef ROWSPLIT_DEFINITIONS_DEFINITION_LOAD_H_
#define ROWSPLIT_DEFINITIONS_DEFINITION_LOAD_H_

#include <optional>

#include "definitions/definition_pass.h"
#include "definitions/field_table.h"
#include "definitions/header_refusal.h"
#include "definitions/pass_observer.h"
#include "definitions/record_definition.h"
#include "definitions/text_mode_file.h"
#include "platform/byte_source.h"

namespace rowsplit {

class DefinitionLoad {
 public:
  enum class Status {
    ok,
    cannotOpen,
    readError,  // the file could not be read to its end
    noMemory,   // for the field table, or for the pass's readers or the observer
  };

  // A load of the definition in `source`, not opened yet, telling `observer` and `raw` (when not
  // null) what the pass reads. All three must outlive the load.
  explicit DefinitionLoad(ByteSource& source, PassObserver* observer = nullptr,
                          RawBytesObserver* raw = nullptr);
  DefinitionLoad(const DefinitionLoad&) = delete;
  DefinitionLoad& operator=(const DefinitionLoad&) = delete;

  // Opens the file and reads its header line into `definition` (whose csv is already set), and
  // judges it (refusal()). Unless the field count is refused, makes `table` of fieldCount + 1
  // entries and stores its element 0 in definition.fields; noMemory when it cannot be had.
  // Neither step is inlined: the record loop, compiled into the same function as the run's
  // steps, stays as it is whatever the pass holds.
  [[gnu::noinline]] Status loadHeader(RecordDefinition& definition,
                                      std::optional<FieldTable>& table);

  // What rowsplit refuses of the header line. REQUIRES: loadHeader() returned ok.
  HeaderRefusal refusal() const { return refusal_; }

  // Reads the field lines of entries 1 to definition.fieldCount into `table`, as the pass does;
  // with `wholeText`, reads on to the end of the text, for the observer.
  // REQUIRES: loadHeader() returned ok for `definition` and made `table`.
  [[gnu::noinline]] Status loadFields(const RecordDefinition& definition, FieldTable& table,
                                      bool wholeText = false);

  // The file's text, for a reader that goes on after the pass (the checker reads it to its end),
  // and the pass, for a source that counts its bytes from where the pass has read all that
  // rowsplit reads.
  TextModeFile& file() { return file_; }
  const DefinitionPass& pass() const { return pass_; }

 private:
  static Status statusOf(DefinitionPass::Status status);

  ByteSource& source_;
  TextModeFile file_;
  DefinitionPass pass_;
  HeaderRefusal refusal_ = HeaderRefusal::none;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DEFINITION_LOAD_H_
