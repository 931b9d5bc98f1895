# GoogleTest: Debian's installed package for the native build; built from
# Debian's GoogleTest sources for the 32-bit and Windows builds.
include(GoogleTest)
if(CMAKE_CROSSCOMPILING OR CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(HOLDRIX_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${HOLDRIX_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest REQUIRED)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/WineServerFixtures.cmake)

# holdrix_add_test(<name> SOURCES ... LIBS ... [TEST_PREFIX prefix]): one
# test program whose tests CTest runs one by one, with the output folder as
# working directory (and, on Windows, the prefix's wine server up).
function(holdrix_add_test name)
    cmake_parse_arguments(ARG "" "TEST_PREFIX" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    project_warnings(${name})
    set(wine_properties)
    if(HOLDRIX_WINE_SERVER_FIXTURE)
        set(wine_properties PROPERTIES FIXTURES_REQUIRED ${HOLDRIX_WINE_SERVER_FIXTURE})
    endif()
    set(prefix_argument)
    if(ARG_TEST_PREFIX)
        set(prefix_argument TEST_PREFIX ${ARG_TEST_PREFIX})
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        ${prefix_argument}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT 60
        ${wine_properties})
endfunction()
