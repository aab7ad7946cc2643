#include "check/findings/raw_findings.h"

namespace rowsplit {

void addRawFindings(const RawFacts& raw, bool namesShown, DiagnosticList& list) {
  auto at = [](Finding finding, RawFacts::Place place, FindingArguments arguments = {}) {
    return diagnosticAt(finding, place.line, place.column, std::move(arguments));
  };
  auto add = [&](Finding finding, RawFacts::Place place, FindingArguments arguments = {}) {
    list.add(at(finding, place, std::move(arguments)));
  };
  auto count = [](const RawFacts::Count& counted) { return static_cast<int64_t>(counted.count); };
  // The zero bytes of UTF-16, and its carriage returns that zero bytes part from their line
  // feeds, are its encoding and are not reported on their own.
  bool bigEndian = false;
  bool utf16 = raw.isUtf16(bigEndian);
  if (utf16) {
    add(Finding::utf16Text, RawFacts::Place{},
        {.byteOrder = bigEndian ? ByteOrder::bigEndian : ByteOrder::littleEndian});
  }
  if (raw.byteOrderMark()) {
    list.add(at(Finding::byteOrderMark, RawFacts::Place{}).fixedBy({0, "\xEF\xBB\xBF", ""}));
  }
  RawFacts::Count utf8 = raw.utf8Text();
  if (utf8.count > 0) {
    list.add(at(Finding::utf8Text, utf8.first, {.count = count(utf8)})
                 .because(namesShown ? Reason::utf8InNames : Reason::utf8InCommentsOnly));
  }
  // In UTF-16 a line feed follows a carriage return only after a zero byte.
  RawFacts::Count carriageReturns = raw.carriageReturnsAlone();
  if (carriageReturns.count > 0 && !utf16) {
    Diagnostic diagnostic =
        at(Finding::carriageReturnAlone, carriageReturns.first, {.count = count(carriageReturns)})
            .because(raw.lineFeeds() == 0 ? Reason::wholeFileOneLine : Reason::linesJoined);
    // Each run's last carriage return becomes a line end.
    for (uint64_t end : raw.carriageReturnsAloneEnds()) {
      diagnostic.fix.push_back({end - 1, "\r", "\r\n"});
    }
    list.add(std::move(diagnostic));
  }
  RawFacts::Count zeroBytes = raw.zeroBytes();
  if (zeroBytes.count > 0 && !utf16) {
    add(Finding::zeroBytes, zeroBytes.first, {.count = count(zeroBytes)});
  }
  if (raw.ctrlZ() && raw.textAfterCtrlZ() > 0) {
    Diagnostic diagnostic = at(Finding::textAfterCtrlZ, raw.ctrlZAt(),
                               {.byteCount = static_cast<int64_t>(raw.bytesAfterCtrlZ())});
    // The Ctrl-Z goes, so that the text after it is read; but not out of a binary file, whose
    // zero bytes say it is no definition (a data file given in its place).
    if (zeroBytes.count == 0 && raw.zeroBytesAfterCtrlZ() == 0)
      diagnostic.fix.push_back({raw.ctrlZOffset(), "\x1A", ""});
    list.add(std::move(diagnostic));
  }
}

}  // namespace rowsplit
