#include "check/program/fix_run.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "check/common/check_memory.h"
#include "check/common/exit_status.h"
#include "check/findings/definition_check.h"
#include "check/findings/fix_choice.h"
#include "check/report/message_catalog.h"
#include "check/report/shown_text.h"
#include "check/report/unified_diff.h"
#include "platform/file_replace.h"
#include "platform/input_file.h"

namespace rowsplit {

namespace {

// A fix can make another finding's fix fit (a kind's case once the line's carriage return is
// a line end), and a check keeps only DiagnosticList::kKept findings: the rounds go on while
// they fix something, and 2620 fields with a fix each take 14. Every fix makes the bytes more
// as the format wants them and none undoes another, so that the bound is only a guard.
constexpr int kRounds = 64;

// Bytes in memory as a source: the check then sees the very bytes that the fix edits.
class HeldBytes final : public ByteSource {
 public:
  explicit HeldBytes(std::string_view bytes) : bytes_(bytes) {}
  bool open() override { return true; }
  ptrdiff_t read(uint8_t* buffer, size_t size) override {
    size_t n = std::min(size, bytes_.size());
    std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return static_cast<ptrdiff_t>(n);
  }
  bool regularFileSize(uint64_t& size) const override {
    size = bytes_.size();
    return true;
  }

 private:
  std::string_view bytes_;
};

CheckResult checkBytes(std::string_view bytes, const CheckSettings& settings) {
  if (!setMemoryAside()) return uncheckedForLackOfMemory();
  HeldBytes source(bytes);
  CheckOptions options = settings.options;
  options.fixes = true;
  return checkDefinition(source, nullptr, kCheckedBytes, options);
}

// What the fixes make of a file: its bytes, and the edits of the bytes it had that make them.
struct Fixed {
  std::string bytes;
  std::vector<ByteEdit> edits;
  size_t count = 0;
};

// The fixes of `bytes`, checked again after they are made, for as many rounds as find one.
Fixed fixedBytes(std::string_view bytes, const CheckSettings& settings) {
  Fixed fixed{std::string(bytes), {}, 0};
  for (int round = 0; round < kRounds; ++round) {
    CheckResult check = checkBytes(fixed.bytes, settings);
    std::vector<Diagnostic> diagnostics = check.diagnostics.sorted();
    FixChoice choice = chooseFixes(fixed.bytes, diagnostics);
    if (choice.edits.empty()) break;
    std::string next = withEdits(fixed.bytes, choice.edits);
    fixed.edits = round == 0 ? std::move(choice.edits)
                             : composedEdits(bytes, fixed.edits, choice.edits, next);
    fixed.bytes = std::move(next);
    fixed.count += choice.fixed;
  }
  return fixed;
}

Phrase reasonOf(ReplaceFailure failure) {
  switch (failure) {
    case ReplaceFailure::none:
    case ReplaceFailure::cannotOpen:
      break;
    case ReplaceFailure::notRegular:
      return Phrase::fixNotRegular;
    case ReplaceFailure::hardLinks:
      return Phrase::fixHardLinks;
    case ReplaceFailure::tooLong:
      return Phrase::fixTooLong;
    case ReplaceFailure::cannotRead:
      return Phrase::fixCannotRead;
    case ReplaceFailure::changed:
      return Phrase::fixChanged;
    case ReplaceFailure::cannotWrite:
      return Phrase::fixCannotWrite;
    case ReplaceFailure::cannotRename:
      return Phrase::fixCannotRename;
  }
  return Phrase::fixCannotOpen;
}

int notFixed(std::string_view name, Phrase why, Language language, TextOutput& errors) {
  errors.line(filled(phrase(Phrase::notFixed, language),
                     {{"file", shownFileName(name)}, {"why", std::string(phrase(why, language))}}));
  return kCheckError;
}

bool namesStandardInput(std::string_view name) {
  return name == "-" || name == InputFile::kStandardInputName;
}

// Reads all of the open `source` into `bytes`, up to `most` bytes.
ReplaceFailure readWhole(ByteSource& source, uint64_t most, std::string& bytes) {
  std::vector<uint8_t> buffer(64 * 1024);
  while (true) {
    ptrdiff_t n = source.read(buffer.data(), buffer.size());
    if (n < 0) return ReplaceFailure::cannotRead;
    if (n == 0) return ReplaceFailure::none;
    bytes.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(n));
    if (bytes.size() > most) return ReplaceFailure::tooLong;
  }
}

}  // namespace

int fixDefinitionFile(std::string_view name, const CheckSettings& settings, TextOutput* fixes,
                      TextOutput& errors) {
  Language language = settings.language;
  if (namesStandardInput(name)) return notFixed(name, Phrase::fixStandardInput, language, errors);
  std::string bytes;
  ReplacedFile file;
  ReplaceFailure failure = readToReplace(name, kCheckedBytes, bytes, file);
  // A file that cannot be opened is the check's to tell, as it always is.
  if (failure == ReplaceFailure::cannotOpen) return kCheckClean;
  if (failure != ReplaceFailure::none) return notFixed(name, reasonOf(failure), language, errors);
  Fixed fixed = fixedBytes(bytes, settings);
  if (fixed.count == 0) return kCheckClean;
  failure = replaceFile(file, bytes, fixed.bytes);
  if (failure != ReplaceFailure::none) return notFixed(name, reasonOf(failure), language, errors);
  if (fixes != nullptr) {
    fixes->line(filled(phrase(Phrase::fixedFindings, language),
                       {{"file", shownFileName(name)}, {"count", std::to_string(fixed.count)}}));
  }
  return kCheckClean;
}

int diffDefinitionFile(std::string_view name, const CheckSettings& settings, ByteSink& out,
                       TextOutput& errors) {
  InputFile file(namesStandardInput(name) ? InputFile::kStandardInputName : name);
  std::string bytes;
  ReplaceFailure failure =
      file.open() ? readWhole(file, kCheckedBytes, bytes) : ReplaceFailure::cannotOpen;
  if (failure != ReplaceFailure::none) {
    return notFixed(name, reasonOf(failure), settings.language, errors);
  }
  CheckResult check = checkBytes(bytes, settings);
  std::string diff = unifiedDiff(name, bytes, fixedBytes(bytes, settings).edits);
  if (!diff.empty() && !out.write(diff.data(), diff.size())) {
    errors.line(phrase(Phrase::cannotWriteOutput, settings.language));
    return kCheckError;
  }
  return exitStatusOf(check);
}

}  // namespace rowsplit
