cmake_minimum_required(VERSION 3.25)

# Writes velumbra-VERSION-win32.zip: the exe, the README as Windows text and
# the licence, then prints the archive's SHA-256.
#   cmake -DEXE=... -DSOURCE=... -DVERSION=... -DOUT=... -P release.cmake
set(stage ${OUT}/velumbra-${VERSION}-win32)
set(archive ${OUT}/velumbra-${VERSION}-win32.zip)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY_FILE ${EXE} ${stage}/velumbra.exe)
foreach(pair "README.md:README.txt" "LICENSE:LICENSE.txt")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  file(READ ${SOURCE}/${from} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${stage}/${to} "${text}")
endforeach()
file(REMOVE ${archive})
# A fixed time stamp keeps the archive the same for the same contents.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip "--mtime=2026-01-01 00:00:00"
          velumbra.exe README.txt LICENSE.txt
  WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${archive}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${archive} OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" listing "${listing}")
list(SORT listing)
list(FILTER listing EXCLUDE REGEX "^$")
if(NOT listing STREQUAL "LICENSE.txt;README.txt;velumbra.exe")
  message(FATAL_ERROR "unexpected archive contents: ${listing}")
endif()
file(SHA256 ${archive} digest)
message("${archive}")
message("SHA-256 ${digest}")
