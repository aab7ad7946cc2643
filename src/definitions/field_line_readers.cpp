#include "definitions/field_line_readers.h"

namespace rowsplit {

FieldLineReaders::Group FieldLineReaders::keep() {
  Group group = free_;
  if (group == kNoGroup) {
    if (used_ == groups_.capacity() && !groups_.reserve(used_ + 1)) return kNoGroup;
    group = static_cast<Group>(used_++);
  } else {
    free_ = groups_[group].nextFree;
  }
  ++live_;
  groups_[group] = beginning_;
  return group;
}

void FieldLineReaders::join(Group into, Group group) {
  Slot& joined = groups_[into];
  nextMember_[joined.last] = groups_[group].first;
  joined.last = groups_[group].last;
  end(group);
}

bool FieldLineReaders::keepMembersUpTo(Slot& slot, int fieldCount) {
  uint16_t kept = kNoMember;
  uint16_t last = kNoMember;
  for (uint16_t n = slot.first; n != kNoMember;) {
    uint16_t following = nextMember_[n];
    if (n <= fieldCount) {
      if (kept == kNoMember) {
        kept = n;
      } else {
        nextMember_[last] = n;
      }
      last = n;
      nextMember_[n] = kNoMember;
    }
    n = following;
  }
  slot.first = kept;
  slot.last = last;
  return kept != kNoMember;
}

void FieldLineReaders::end(Group group) {
  Slot& slot = groups_[group];
  slot.first = slot.last = kNoMember;
  slot.nextFree = free_;
  free_ = group;
  --live_;
}

}  // namespace rowsplit
