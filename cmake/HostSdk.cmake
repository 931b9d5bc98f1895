# The build against the simulator's SDK (HOST_SDK_DIR). Checks the folder and
# decides whether the product's libraries are linked:
#   HOST_SDK_INCLUDE    the SDK's include folder
#   HOST_SDK_LINK       ON when the SDK's libraries can be linked: the
#                       simulator's own compiler and lib/orbiter.lib and
#                       lib/Orbitersdk.lib present. OFF: the product's sources
#                       are compiled (object and static libraries) but
#                       nothing is linked, as with mingw-w64, which cannot link
#                       the SDK's libraries.
get_filename_component(HOST_SDK_DIR "${HOST_SDK_DIR}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")
set(HOST_SDK_INCLUDE "${HOST_SDK_DIR}/include")
if(NOT EXISTS "${HOST_SDK_INCLUDE}/OrbiterAPI.h" OR NOT EXISTS "${HOST_SDK_INCLUDE}/VesselAPI.h"
   OR NOT EXISTS "${HOST_SDK_INCLUDE}/ScnEditorAPI.h")
    message(FATAL_ERROR "HOST_SDK_DIR=${HOST_SDK_DIR} is not the simulator's SDK folder: "
        "${HOST_SDK_INCLUDE} must hold OrbiterAPI.h, VesselAPI.h and ScnEditorAPI.h")
endif()

set(HOST_SDK_ORBITER_LIB "${HOST_SDK_DIR}/lib/orbiter.lib")
set(HOST_SDK_SDK_LIB "${HOST_SDK_DIR}/lib/Orbitersdk.lib")
if(MSVC)
    if(NOT EXISTS "${HOST_SDK_ORBITER_LIB}" OR NOT EXISTS "${HOST_SDK_SDK_LIB}")
        message(FATAL_ERROR "HOST_SDK_DIR=${HOST_SDK_DIR}: a linking build needs "
            "lib/orbiter.lib and lib/Orbitersdk.lib of the simulator's SDK")
    endif()
    set(HOST_SDK_LINK ON)
else()
    set(HOST_SDK_LINK OFF)
    message(STATUS "Against the SDK in ${HOST_SDK_DIR} with ${CMAKE_CXX_COMPILER_ID}: "
        "the product's sources are compiled, nothing is linked (the SDK's libraries are the simulator's compiler's)")
endif()

# OrbiterAPI.h includes <lua/lua.h>; an SDK copied from a case-sensitive
# file system may hold the folder as Lua/ only. A folder of the build's own
# then holds a lua link to it, searched after the SDK's include folder.
set(HOST_SDK_EXTRA_INCLUDES "")
if(NOT EXISTS "${HOST_SDK_INCLUDE}/lua/lua.h" AND EXISTS "${HOST_SDK_INCLUDE}/Lua/lua.h")
    set(lua_folder "${CMAKE_BINARY_DIR}/sdk-include")
    file(MAKE_DIRECTORY "${lua_folder}")
    file(CREATE_LINK "${HOST_SDK_INCLUDE}/Lua" "${lua_folder}/lua" SYMBOLIC)
    list(APPEND HOST_SDK_EXTRA_INCLUDES "${lua_folder}")
endif()
