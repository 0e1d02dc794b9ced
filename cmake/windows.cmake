# velumbra.exe: small, self-contained, loads on systems of major version 4.
set(VELUMBRA_SIZE_FLAGS -Os -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables
    -fno-threadsafe-statics -ffunction-sections -fdata-sections)
target_compile_options(velumbra_core PRIVATE ${VELUMBRA_SIZE_FLAGS})

add_executable(velumbra WIN32
  src/main.cpp
  src/platform/win32_platform.cpp
  res/velumbra.rc)
target_compile_options(velumbra PRIVATE ${VELUMBRA_SIZE_FLAGS})
target_link_libraries(velumbra PRIVATE velumbra_core)
target_link_options(velumbra PRIVATE
  -static -s -Wl,--gc-sections
  -Wl,--major-subsystem-version,4 -Wl,--minor-subsystem-version,0
  -Wl,--major-os-version,4 -Wl,--minor-os-version,0)
# Only the system's own libraries; SHELL32 is loaded at run time.
target_link_libraries(velumbra PRIVATE user32 gdi32 kernel32)
set_target_properties(velumbra PROPERTIES OUTPUT_NAME velumbra)

add_subdirectory(tests/e2e)
