# Import libraries of the short kind, for lld, made from MinGW-w64's own: for
# each function they hold only what the loader reads. lld keeps the jump
# stub of every function a MinGW-w64 import library's member holds, called
# or not (it is no COMDAT, so the link's garbage collection never drops it),
# which costs velumbra.exe 8 bytes of code and a relocation per import.
#   velumbra_short_imports(OUT_VARIABLE kernel32 user32 gdi32)
function(velumbra_short_imports out)
  find_program(VELUMBRA_NM NAMES i686-w64-mingw32-nm REQUIRED)
  find_program(VELUMBRA_DLLTOOL NAMES llvm-dlltool-16 REQUIRED)
  set(libraries)
  foreach(dll ${ARGN})
    find_library(system_${dll} NAMES ${dll} REQUIRED)
    set(def ${CMAKE_BINARY_DIR}/short-imports/${dll}.def)
    set(library ${CMAKE_BINARY_DIR}/short-imports/lib${dll}.a)
    if(NOT EXISTS ${library} OR ${system_${dll}} IS_NEWER_THAN ${library})
      execute_process(COMMAND ${VELUMBRA_NM} ${system_${dll}} OUTPUT_VARIABLE symbols
                      COMMAND_ERROR_IS_FATAL ANY)
      # "__imp__Name@8": the name as the program's objects call it.
      string(REGEX MATCHALL "__imp__[A-Za-z0-9_@]+" imports "${symbols}")
      list(REMOVE_DUPLICATES imports)
      list(SORT imports)
      list(TRANSFORM imports REPLACE "^__imp__" "")
      list(JOIN imports "\n" exports)
      file(WRITE ${def} "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
      # -k: the DLL exports each name without its "@8".
      execute_process(COMMAND ${VELUMBRA_DLLTOOL} -m i386 -k -d ${def} -l ${library}
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND libraries ${library})
  endforeach()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()
