# Writes the Debian changelog of the packages from NEWS.md, so that the two never differ:
#
#   cmake -DNEWS=NEWS.md -DOUTPUT=changelog -DSOURCE=rowsplit -DVERSION=1.4
#         "-DMAINTAINER=Name <address>" -P debian_changelog.cmake
#
# NEWS.md holds a release per "## VERSION (YYYY-MM-DD)" heading, the newest first, which must
# be VERSION, the project's. Under it, "### Part" headings group the changes, each a "- " item
# or a paragraph, whose later lines are indented. Each release becomes one entry
# "SOURCE (VERSION) unstable; urgency=medium" dated its day; a change becomes a "*" item, or a
# "-" item under a "* Part:" one, with its words wrapped within 80 columns and its code spans'
# backquotes dropped. Text before the first release is the file's introduction and left out.
cmake_minimum_required(VERSION 3.20)
foreach(variable NEWS OUTPUT SOURCE VERSION MAINTAINER)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "debian_changelog.cmake needs -D${variable}=...")
  endif()
endforeach()

# CMake lists split at ";" and keep "[...]" and "\;" whole: those characters stand in for
# themselves as control characters until the text is written.
string(ASCII 1 semicolon)
string(ASCII 2 opening)
string(ASCII 3 closing)
string(ASCII 4 backslash)

# `text` as lines of at most 79 columns in `lines`, the first after `first`, the others after
# `rest`; a word longer than a line stands alone on it.
function(wrap text first rest)
  string(REGEX MATCHALL "[^ ]+" words "${text}")
  set(wrapped "")
  set(line "${first}")
  set(empty TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(empty)
      string(APPEND line "${word}")
      set(empty FALSE)
    elseif(length GREATER 79)
      string(APPEND wrapped "${line}\n")
      set(line "${rest}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(lines "${wrapped}${line}\n" PARENT_SCOPE)
endfunction()

# The day of the week and the month of YYYY-MM-DD as a changelog's date gives them, by the
# days since 1970-01-01, a Thursday (the civil-from-days count of the proleptic Gregorian
# calendar).
function(changelog_date day_text)
  if(NOT day_text MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "${NEWS}: \"${day_text}\" is not a date YYYY-MM-DD")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "${NEWS}: \"${day_text}\" is not a date YYYY-MM-DD")
  endif()
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR shifted_month "${month} + 9")
  else()
    math(EXPR shifted_month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
    "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR weekday "(${days} + 4) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  string(SUBSTRING "${day_text}" 8 2 day_digits)
  string(SUBSTRING "${day_text}" 0 4 year_digits)
  set(date "${weekday_name}, ${day_digits} ${month_name} ${year_digits} 00:00:00 +0000"
    PARENT_SCOPE)
endfunction()

file(READ "${NEWS}" news)
string(REPLACE ";" "${semicolon}" news "${news}")
string(REPLACE "[" "${opening}" news "${news}")
string(REPLACE "]" "${closing}" news "${news}")
string(REPLACE "\\" "${backslash}" news "${news}")
string(REPLACE "`" "" news "${news}")
# A last empty line ends the last change like any other.
string(REPLACE "\n" ";" news_lines "${news}\n")

set(changelog "")
set(release "")      # the version of the release being read, empty before the first
set(entry "")        # its changes as changelog lines
set(part_open FALSE) # whether its changes are under a "* Part:" item
set(change "")       # the text of the change being read
set(releases 0)

# Appends the change being read, if any, to the entry.
macro(end_change)
  if(NOT change STREQUAL "" AND NOT release STREQUAL "")
    if(part_open)
      wrap("${change}" "    - " "      ")
    else()
      wrap("${change}" "  * " "    ")
    endif()
    string(APPEND entry "${lines}")
  endif()
  set(change "")
endmacro()

# Appends the release being read, if any, to the changelog.
macro(end_release)
  end_change()
  if(NOT release STREQUAL "")
    if(entry STREQUAL "")
      message(FATAL_ERROR "${NEWS}: release ${release} lists no change")
    endif()
    if(NOT changelog STREQUAL "")
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "${SOURCE} (${release}) unstable; urgency=medium\n\n${entry}\n"
      " -- ${MAINTAINER}  ${date}\n")
  endif()
endmacro()

foreach(line IN LISTS news_lines)
  if(line MATCHES "^## +([^ ]+) +\\(([^)]*)\\) *$")
    end_release()
    set(release "${CMAKE_MATCH_1}")
    changelog_date("${CMAKE_MATCH_2}")
    math(EXPR releases "${releases} + 1")
    if(releases EQUAL 1 AND NOT release STREQUAL VERSION)
      message(FATAL_ERROR "${NEWS}: the newest release is ${release}, not the project's "
        "${VERSION}: add its heading \"## ${VERSION} (YYYY-MM-DD)\"")
    endif()
    set(entry "")
    set(part_open FALSE)
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "${NEWS}: \"${line}\" is no heading \"## VERSION (YYYY-MM-DD)\"")
  elseif(line MATCHES "^### +(.+)$")
    end_change()
    if(NOT release STREQUAL "")
      string(STRIP "${CMAKE_MATCH_1}" part)
      wrap("${part}:" "  * " "    ")
      string(APPEND entry "${lines}")
      set(part_open TRUE)
    endif()
  elseif(line MATCHES "^#")
    end_change()
  elseif(line MATCHES "^- +(.*)$")
    end_change()
    set(change "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ *$")
    end_change()
  else()
    string(STRIP "${line}" words)
    string(APPEND change " ${words}")
  endif()
endforeach()
end_release()
if(releases EQUAL 0)
  message(FATAL_ERROR "${NEWS}: no release heading \"## VERSION (YYYY-MM-DD)\"")
endif()

string(REPLACE "${semicolon}" ";" changelog "${changelog}")
string(REPLACE "${opening}" "[" changelog "${changelog}")
string(REPLACE "${closing}" "]" changelog "${changelog}")
string(REPLACE "${backslash}" "\\" changelog "${changelog}")
file(WRITE "${OUTPUT}" "${changelog}")
