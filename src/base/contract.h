// Checked contracts. ROWSPLIT_ASSERT(condition) states what must hold where it stands: a
// precondition that a REQUIRES: line gives, or an invariant of the code around it. Builds without
// NDEBUG (the sanitizer and fuzz builds) check it, and when it fails write the file, the line and
// the condition on standard error and abort. Builds with NDEBUG (the release build) compile it to
// nothing and never evaluate the condition.
#ifndef ROWSPLIT_BASE_CONTRACT_H_
#define ROWSPLIT_BASE_CONTRACT_H_

namespace rowsplit {

// Writes "FILE:LINE: contract failed: CONDITION" on standard error and aborts the process.
[[noreturn]] void contractFailed(const char* file, int line, const char* condition);

}  // namespace rowsplit

#ifdef NDEBUG
// Unevaluated, so that it costs nothing, yet still names what the condition uses.
#define ROWSPLIT_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#else
#define ROWSPLIT_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::rowsplit::contractFailed(__FILE__, __LINE__, #condition))
#endif

#endif  // ROWSPLIT_BASE_CONTRACT_H_
