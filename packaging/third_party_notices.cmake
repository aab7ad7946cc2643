# Writes the third-party notices of a package whose programs hold runtime libraries, linked
# statically: which libraries they hold, under which licences, with the licences' notices and
# texts. It reads them from files of Debian copyright paragraphs (DEP-5), so that a Debian
# package's copyright file and a notice file are made from the same text:
#
#   cmake -DSOURCES=a.copyright;b.copyright -DOWN_LICENCE=Expat [-DTEXTS=licence...]
#         [-DCRLF=ON] -DOUTPUT=file -P third_party_notices.cmake
#
# The first paragraph of the first source names, in its License field, every licence of the
# programs (joined by " and "), and says in its Comment what they hold. Every one of those
# licences but OWN_LICENCE, the project's own, whose text is LICENSE, must have a paragraph of
# its own ("License: NAME" and its text) in one of the sources; the notices give each once, in
# the header's order. The paragraphs of a text that begin "On Debian systems" are left out:
# a package unpacked elsewhere has no /usr/share/common-licenses. TEXTS are licences in full,
# which follow the notices as they are. CRLF ends every line with CR LF, as Windows' own text
# files do.
cmake_minimum_required(VERSION 3.20)
foreach(variable SOURCES OWN_LICENCE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "third_party_notices.cmake needs -D${variable}=...")
  endif()
endforeach()

# The texts are cut into CMake lists of paragraphs at their empty lines; meanwhile each ";" of
# theirs is held as a character that no text has, and put back at the end.
string(ASCII 1 semicolon)

# A field's text as plain lines: the one blank of every continuation line dropped, " ." an
# empty line, and without the paragraphs that begin "On Debian systems".
function(plain_text field_text result)
  string(REGEX REPLACE "\n \\.(\n|$)" "\n\n" text "\n${field_text}")
  string(REGEX REPLACE "\n " "\n" text "${text}")
  string(REGEX REPLACE "^\n+" "" text "${text}")
  string(REPLACE "\n\n" ";" paragraphs "${text}")
  set(kept "")
  foreach(paragraph IN LISTS paragraphs)
    if(NOT paragraph MATCHES "^On Debian systems")
      list(APPEND kept "${paragraph}")
    endif()
  endforeach()
  string(JOIN "\n\n" text ${kept})
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The paragraphs of every source, each as "FIELD: first line" and its continuation lines.
set(header "")
set(licence_names "")
foreach(source IN LISTS SOURCES)
  file(READ "${source}" content)
  string(REGEX REPLACE "\n+$" "" content "${content}")
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "\n\n" ";" paragraphs "${content}")
  foreach(paragraph IN LISTS paragraphs)
    string(REGEX REPLACE "^\n+" "" paragraph "${paragraph}")
    if(header STREQUAL "")
      set(header "${paragraph}")
    elseif(paragraph MATCHES "^License: ([^\n]+)\n(.*)$")
      set(name "${CMAKE_MATCH_1}")
      if(NOT DEFINED licence_${name})
        set(licence_${name} "${CMAKE_MATCH_2}")
      endif()
    endif()
  endforeach()
endforeach()

if(NOT header MATCHES "(^|\n)License: ([^\n]+)")
  message(FATAL_ERROR "the first paragraph of ${SOURCES} names no licence")
endif()
string(REPLACE " and " ";" licence_names "${CMAKE_MATCH_2}")
if(NOT header MATCHES "(^|\n)Comment: ([^\n]*(\n [^\n]*)*)")
  message(FATAL_ERROR "the first paragraph of ${SOURCES} has no Comment")
endif()
plain_text("${CMAKE_MATCH_2}" comment)

# Each text in full is named by its first line, its title.
set(titles "")
foreach(licence IN LISTS TEXTS)
  file(STRINGS "${licence}" title LIMIT_COUNT 1)
  string(STRIP "${title}" title)
  list(APPEND titles "${title}")
endforeach()
string(CONCAT notices "Third-party notices\n"
  "===================\n\n"
  "${comment}\n")
if(titles)
  string(JOIN ", " titles_text ${titles})
  string(APPEND notices "\nThe licences' notices follow, and after them the complete text of\n"
    "the ${titles_text}.\n")
endif()
foreach(name IN LISTS licence_names)
  if(name STREQUAL OWN_LICENCE)
    continue()
  endif()
  if(NOT DEFINED licence_${name})
    message(FATAL_ERROR "${SOURCES} hold no paragraph of the licence ${name}")
  endif()
  plain_text("${licence_${name}}" text)
  string(APPEND notices "\n\n---- ${name} ----\n\n${text}\n")
endforeach()
foreach(licence IN LISTS TEXTS)
  file(READ "${licence}" text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(APPEND notices "\n\n----\n\n${text}\n")
endforeach()

string(REPLACE "${semicolon}" ";" notices "${notices}")
if(CRLF)
  string(REPLACE "\n" "\r\n" notices "${notices}")
endif()
file(WRITE "${OUTPUT}" "${notices}")
