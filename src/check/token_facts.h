// One token of the definition file as the checker keeps it: the read that took it, where it
// stood, and a few of the bytes that stood there, for quoting a token that failed to read.
#ifndef ROWSPLIT_CHECK_TOKEN_FACTS_H_
#define ROWSPLIT_CHECK_TOKEN_FACTS_H_

#include <cstdint>
#include <string>

#include "definitions/definition_observer.h"
#include "definitions/definition_read.h"

namespace rowsplit {

struct TokenFacts {
  bool told = false;
  TextPosition at;
  DefinitionRead read;
  // The bytes that stood at `at` up to the next whitespace, at most 49, for a token that failed
  // to read; for a 0 that stopped at an 8 or a 9, the number with that digit.
  std::string standing;
};

// True when `token` is read from where it stood: not a read refused because an earlier one
// failed, nor one that met the end of the file first.
inline bool readFromText(const TokenFacts& token) {
  return token.told && !token.read.refusedToRead() && token.read.started();
}

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_TOKEN_FACTS_H_
