// The record number at the head of a record line, right-aligned in four positions, kept from one
// line to the next: counting up by one touches only the digits that change.
#ifndef ROWSPLIT_LISTING_RECORD_NUMBER_H_
#define ROWSPLIT_LISTING_RECORD_NUMBER_H_

#include <cstddef>
#include <cstdint>

namespace rowsplit {

class RecordNumberText {
 public:
  // Room write() needs at its `out`.
  static constexpr size_t kRoom = 24;

  RecordNumberText();

  // Writes `number` right-aligned in four positions (more when it needs them) at `out`, and
  // returns the end of the text. REQUIRES: kRoom bytes at `out`.
  char* write(int64_t number, char* out);

 private:
  // The digits end here, blanks before them.
  static constexpr int kEnd = 24;

  void set(int64_t number);
  void countUp();

  char text_[2 * kEnd];
  int first_ = kEnd;    // of the digits
  int64_t number_ = 0;  // that the digits show; 0 while they show none
};

}  // namespace rowsplit

#endif  // ROWSPLIT_LISTING_RECORD_NUMBER_H_
