/*
 * Keeps the last number's digits at the end of a blank-filled area, so that its successor needs
 * only a carry in place, while other positive numbers are formatted afresh.
 */
#include "listing/record_number.h"

#include <algorithm>
#include <cstring>

#include "fieldtext/number_text.h"

namespace rowsplit {

namespace {

constexpr int kPositions = 4;

}  // namespace

RecordNumberText::RecordNumberText() { std::fill(std::begin(text_), std::end(text_), ' '); }

char* RecordNumberText::write(int64_t number, char* out) {
  if (number < 1) {
    number_ = 0;
    return writeDecimal(out, number, kPositions);
  }
  // Without the zero test, 1 would count up from whatever digits the area still holds.
  if (number_ != 0 && number == number_ + 1) {
    countUp();
  } else {
    set(number);
  }
  // For 7 this is 20, giving three blanks and the digit; for 12345 it is 19, giving five digits.
  int start = std::min(first_, kEnd - kPositions);
  // A fixed-size copy: the bytes after the text are overwritten by what follows it.
  std::memcpy(out, text_ + start, kRoom);
  return out + (kEnd - start);
}

void RecordNumberText::set(int64_t number) {
  char digits[kRoom];
  int length = static_cast<int>(writeDecimal(digits, number) - digits);
  std::fill(std::begin(text_), std::end(text_), ' ');
  first_ = kEnd - length;
  std::memcpy(text_ + first_, digits, static_cast<size_t>(length));
  number_ = number;
}

void RecordNumberText::countUp() {
  int i = kEnd - 1;
  while (text_[i] == '9') text_[i--] = '0';
  // From 999 the carry stops at the blank before the digits, which becomes the 1 of 1000.
  if (i < first_) {
    text_[i] = '1';
    first_ = i;
  } else {
    ++text_[i];
  }
  ++number_;
}

}  // namespace rowsplit
