# Installation of the SDK build into the simulator's folder layout
# (cmake --install <build> --prefix <simulator folder>):
#   Modules/Holdrix.dll, Modules/Tarnhull.dll   what the simulator loads
#   Orbitersdk/lib/Holdrix.lib                  the payload library's import library
#   Orbitersdk/include/Holdrix/                 its header and the host/sdk
#                                               headers it includes
# Only a linking build (HOST_SDK_LINK) has anything to install.
if(NOT HOST_SDK_LINK)
    return()
endif()

install(TARGETS Holdrix Tarnhull
    RUNTIME DESTINATION Modules
    LIBRARY DESTINATION Modules
    ARCHIVE DESTINATION Orbitersdk/lib)
# A vessel module that links Holdrix.lib includes Holdrix.h with this folder
# and the SDK's include folder on its include path.
install(FILES
        ${PROJECT_SOURCE_DIR}/payload/include/Holdrix.h
        ${PROJECT_SOURCE_DIR}/payload/include/HoldrixVesselBinding.h
        ${PROJECT_BINARY_DIR}/payload/include/HoldrixDownloadPage.h
    DESTINATION Orbitersdk/include/Holdrix)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/sdk/
    DESTINATION Orbitersdk/include/Holdrix
    FILES_MATCHING PATTERN "*.h")
