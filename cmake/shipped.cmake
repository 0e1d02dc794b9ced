# velumbra.exe as it ships: made by clang with whole-program optimisation, in
# a tree of its own (clang/, with cmake/clang-i686.cmake and nothing but the
# program, built in step with this tree's make), and put beside the harness as velumbra.exe. Its checks, and the
# release archive made of it; the GCC build of this tree (velumbra-gcc.exe)
# must pass the same checks of its code, but for the size.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(ExternalProject)
set(VELUMBRA_EXE ${CMAKE_BINARY_DIR}/velumbra.exe)
ExternalProject_Add(velumbra_clang
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/clang
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/clang-i686.cmake
             -DCMAKE_BUILD_TYPE=MinSizeRel -DVELUMBRA_PROGRAM_ONLY=ON
             -DPython3_EXECUTABLE=${Python3_EXECUTABLE}
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy_if_different <BINARY_DIR>/velumbra.exe ${VELUMBRA_EXE}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${VELUMBRA_EXE})
# What every program run against it depends on.
add_custom_target(velumbra_shipped ALL DEPENDS velumbra_clang)

# What the exe needs to load, read off its headers (no Wine needed), and
# that an i486 runs every instruction; the one that ships stays within
# 40 KiB, and docs/building.md's size table is its own.
find_program(VELUMBRA_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
add_test(NAME footprint
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/footprint.sh ${VELUMBRA_EXE} ${VELUMBRA_OBJDUMP}
                 40960)
add_test(NAME size-table
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/size.py --check
                 ${CMAKE_SOURCE_DIR}/docs/building.md ${VELUMBRA_EXE})
add_test(NAME processor
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/processor.sh ${VELUMBRA_EXE} ${VELUMBRA_OBJDUMP})
add_test(NAME footprint.gcc
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/footprint.sh $<TARGET_FILE:velumbra>
                 ${VELUMBRA_OBJDUMP})
add_test(NAME processor.gcc
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/processor.sh $<TARGET_FILE:velumbra>
                 ${VELUMBRA_OBJDUMP})

# The install step proved: every program each configured tree under build/
# and the scripts use is a file of a package scripts/install-deps.sh names.
add_test(NAME install-check
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/install_check.py
                 ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/build)

# The embedded manifest, read as Windows reads it: XML with namespaces.
add_test(NAME manifest
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/manifest.py ${VELUMBRA_EXE}
                 ${PROJECT_VERSION})

# velumbra-VERSION-win32.zip with the exe, the users' README and the
# licence, and its SHA-256; beside it the manifests of winget and Scoop,
# which name the archive where the release is published: the base address
# below (each "{version}" the release's), and the project's home.
set(VELUMBRA_RELEASE_BASE_URL "https://github.com/velumbra/velumbra/releases/download/v{version}"
    CACHE STRING "Where the release's archive is published; {version} stands for its version")
set(VELUMBRA_HOMEPAGE "https://github.com/velumbra/velumbra" CACHE STRING "The project's home")
set(release_command ${CMAKE_COMMAND} -DEXE=${VELUMBRA_EXE}
    -DSOURCE=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION} -DOUT=${CMAKE_BINARY_DIR} -DPYTHON=${Python3_EXECUTABLE}
    -DBASE_URL=${VELUMBRA_RELEASE_BASE_URL} -DHOMEPAGE=${VELUMBRA_HOMEPAGE}
    -P ${CMAKE_SOURCE_DIR}/cmake/release.cmake)
add_custom_target(release COMMAND ${release_command} DEPENDS velumbra_shipped VERBATIM)
add_test(NAME release-archive
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/release.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                 ${PROJECT_VERSION})
# The manifests the release writes, read as winget and Scoop read them,
# against their published schemas (tests/schemas), naming the archive's
# SHA-256 and its address; after the archive, which the release writes.
add_test(NAME release-manifests
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/manifests.py ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${VELUMBRA_RELEASE_BASE_URL})
set_tests_properties(release-manifests PROPERTIES DEPENDS release-archive)
# A second build of the same source from scratch.
set_tests_properties(release-archive PROPERTIES TIMEOUT 600)
