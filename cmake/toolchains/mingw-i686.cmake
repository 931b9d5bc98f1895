# 32-bit Windows with mingw-w64 (POSIX thread model, for std::thread and
# friends), tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(HOLDRIX_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${HOLDRIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HOLDRIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${HOLDRIX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HOLDRIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime (libgcc, libstdc++, winpthread) is linked into every
# program and library, so that they run without the compiler's DLLs beside
# them, as a simulator installation would hold them.
set(HOLDRIX_MINGW_STATIC_RUNTIME "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${HOLDRIX_MINGW_STATIC_RUNTIME}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${HOLDRIX_MINGW_STATIC_RUNTIME}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${HOLDRIX_MINGW_STATIC_RUNTIME}")

# CTest (and test discovery) start the programs through wine, with a wine
# prefix of this build folder's own.
get_filename_component(HOLDRIX_TOOLCHAIN_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${HOLDRIX_TOOLCHAIN_ROOT}/scripts/wine-run.sh;${CMAKE_BINARY_DIR}/wineprefix")
