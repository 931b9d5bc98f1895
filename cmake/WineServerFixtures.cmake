# One wine server per wine prefix for the whole test run of the Windows
# build: a set-up fixture starts it before the first test of the prefix and a
# clean-up fixture ends it after the last, so that no test program starts
# while the prefix's server is shutting down (scripts/wine-server.sh).
#
# HOLDRIX_WINE_SERVER_FIXTURE names the fixture of the prefix that CTest's
# emulator uses; holdrix_add_test gives it to every test it adds.

# holdrix_wine_server_fixture(<fixture> <prefix>)
function(holdrix_wine_server_fixture fixture prefix)
    add_test(NAME ${fixture}_start
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-server.sh start ${prefix})
    add_test(NAME ${fixture}_stop
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-server.sh stop ${prefix})
    set_tests_properties(${fixture}_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 120)
    set_tests_properties(${fixture}_stop PROPERTIES FIXTURES_CLEANUP ${fixture} TIMEOUT 60)
endfunction()

# holdrix_requires_wine_server(<test> [<fixture>]): a test added with
# add_test runs with the prefix's server up (the emulator's prefix unless
# another fixture is named). Does nothing outside the Windows build.
function(holdrix_requires_wine_server test)
    set(fixture ${ARGN})
    if(NOT fixture)
        set(fixture ${HOLDRIX_WINE_SERVER_FIXTURE})
    endif()
    if(fixture)
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED ${fixture})
    endif()
endfunction()

# Cached, so that the fuzz replays, added from another folder, see it too.
set(HOLDRIX_WINE_SERVER_FIXTURE "" CACHE INTERNAL "")
if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(HOLDRIX_WINE_SERVER_FIXTURE wine_server CACHE INTERNAL "")
    holdrix_wine_server_fixture(wine_server ${CMAKE_BINARY_DIR}/wineprefix)
    # The editor's tests draw their dialogs on a display, in a prefix of
    # their own.
    holdrix_wine_server_fixture(wine_server_display ${CMAKE_BINARY_DIR}/wineprefix-display)
endif()
