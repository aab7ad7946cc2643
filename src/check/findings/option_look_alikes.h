// What a person writes for a display option and the search never takes for one: a backslash
// ("\X", the yen sign of Shift-JIS keyboards), a full-width slash or letter ("／Ｘ"), or a slash
// before a capital letter that is no option ("/H"). Lower-case options ("/x") the option search
// itself tells.
#ifndef ROWSPLIT_CHECK_FINDINGS_OPTION_LOOK_ALIKES_H_
#define ROWSPLIT_CHECK_FINDINGS_OPTION_LOOK_ALIKES_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace rowsplit {

struct OptionLookAlike {
  size_t at = 0;      // offset of its first byte in the text
  size_t length = 0;  // its bytes
  // The option it stands for ('U', 'S', 'X' or 'C'), or 0 for a letter that is no option.
  char meant = 0;
};

// The look-alikes in `text`, an option text, in the order they stand; the text is stepped
// through a character at a time, double-byte characters whole.
std::vector<OptionLookAlike> findOptionLookAlikes(std::string_view text);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_OPTION_LOOK_ALIKES_H_
