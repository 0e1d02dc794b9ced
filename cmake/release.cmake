cmake_minimum_required(VERSION 3.25)

# Writes velumbra-VERSION-win32.zip: the exe, the users' README and the
# licence as Windows text, and beside it the archive's SHA-256 as sha256sum
# writes it. The same exe gives the same bytes.
# Then the manifests of winget and Scoop for it (cmake/write_manifests.py).
#   cmake -DEXE=... -DSOURCE=... -DVERSION=... -DOUT=... -DPYTHON=... -DBASE_URL=... -DHOMEPAGE=...
#         -P release.cmake
set(name velumbra-${VERSION}-win32)
set(stage ${OUT}/${name})
set(archive ${OUT}/${name}.zip)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY_FILE ${EXE} ${stage}/velumbra.exe)
foreach(pair "release/README.txt:README.txt" "LICENSE:LICENSE.txt")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  file(READ ${SOURCE}/${from} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${stage}/${to} "${text}")
endforeach()
file(REMOVE ${archive})
# The same contents give the same bytes: libarchive, behind "cmake -E tar",
# writes each file's access and creation times into the archive.
execute_process(
  COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/write_zip.py ${archive} ${stage}
          velumbra.exe README.txt LICENSE.txt
  RESULT_VARIABLE failed)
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
file(WRITE ${archive}.sha256 "${digest}  ${name}.zip\n")
message("${archive}")
message("${archive}.sha256: ${digest}")
execute_process(
  COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/write_manifests.py ${archive} ${VERSION} ${BASE_URL}
          ${HOMEPAGE} ${OUT}/manifests
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write the manifests")
endif()
