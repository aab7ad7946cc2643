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
  if (raw.byteOrderMark()) add(Finding::byteOrderMark, RawFacts::Place{});
  RawFacts::Count utf8 = raw.utf8Text();
  if (utf8.count > 0) {
    list.add(at(Finding::utf8Text, utf8.first, {.count = count(utf8)})
                 .because(namesShown ? Reason::utf8InNames : Reason::utf8InCommentsOnly));
  }
  // In UTF-16 a line feed follows a carriage return only after a zero byte.
  RawFacts::Count carriageReturns = raw.carriageReturnsAlone();
  if (carriageReturns.count > 0 && !utf16) {
    list.add(
        at(Finding::carriageReturnAlone, carriageReturns.first, {.count = count(carriageReturns)})
            .because(raw.lineFeeds() == 0 ? Reason::wholeFileOneLine : Reason::linesJoined));
  }
  RawFacts::Count zeroBytes = raw.zeroBytes();
  if (zeroBytes.count > 0 && !utf16) {
    add(Finding::zeroBytes, zeroBytes.first, {.count = count(zeroBytes)});
  }
  if (raw.ctrlZ() && raw.textAfterCtrlZ() > 0) {
    add(Finding::textAfterCtrlZ, raw.ctrlZAt(),
        {.byteCount = static_cast<int64_t>(raw.bytesAfterCtrlZ())});
  }
}

}  // namespace rowsplit
