# velumbra.exe: small, self-contained, loads on systems of major version 4.
set(VELUMBRA_SIZE_FLAGS -Os -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
    -fno-threadsafe-statics -ffunction-sections -fdata-sections)
target_compile_options(velumbra_core PRIVATE ${VELUMBRA_SIZE_FLAGS})

# One version number, the project's, for the resource and the manifest.
set(VELUMBRA_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(VELUMBRA_MANIFEST ${VELUMBRA_GENERATED}/velumbra.manifest)
configure_file(res/velumbra.manifest.in ${VELUMBRA_MANIFEST} @ONLY)
configure_file(res/version.h.in ${VELUMBRA_GENERATED}/version.h @ONLY)

add_executable(velumbra WIN32
  src/main.cpp
  src/platform/win32_platform.cpp
  res/velumbra.rc)
target_compile_options(velumbra PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${VELUMBRA_SIZE_FLAGS}>)
target_include_directories(velumbra PRIVATE ${VELUMBRA_GENERATED} ${CMAKE_SOURCE_DIR}/res)
set_source_files_properties(res/velumbra.rc PROPERTIES
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/res/velumbra.ico;${VELUMBRA_MANIFEST}")
target_link_libraries(velumbra PRIVATE velumbra_core)
target_link_options(velumbra PRIVATE
  -static -s -Wl,--gc-sections
  -Wl,--major-subsystem-version,4 -Wl,--minor-subsystem-version,0
  -Wl,--major-os-version,4 -Wl,--minor-os-version,0)
# Only the system's own libraries; SHELL32 is loaded at run time.
target_link_libraries(velumbra PRIVATE user32 gdi32 kernel32)
set_target_properties(velumbra PROPERTIES OUTPUT_NAME velumbra)

add_subdirectory(tests/e2e)

# What the exe needs to load, read off its headers (no Wine needed).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  find_program(VELUMBRA_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
  add_test(NAME footprint
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/footprint.sh $<TARGET_FILE:velumbra> ${VELUMBRA_OBJDUMP})
endif()

# velumbra-VERSION-win32.zip with the exe, the README and the licence.
set(VELUMBRA_RELEASE_COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:velumbra>
    -DSOURCE=${CMAKE_SOURCE_DIR} -DVERSION=${PROJECT_VERSION} -DOUT=${CMAKE_BINARY_DIR}
    -P ${CMAKE_SOURCE_DIR}/cmake/release.cmake)
add_custom_target(release COMMAND ${VELUMBRA_RELEASE_COMMAND} DEPENDS velumbra VERBATIM)
add_test(NAME release-archive COMMAND ${VELUMBRA_RELEASE_COMMAND})
