# holdrix_add_resources(<target> <file.rc>): builds a resource script into a
# module. On Windows the resource compiler (windres, CMake's RC language)
# compiles it into the module's resources. Elsewhere the script's text is
# built into the module as the exported symbol winstub_resource_script,
# from which the Windows stand-in reads the dialog templates at run time: one
# script serves both.
set(HOLDRIX_EMBED_RESOURCE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResourceScript.cmake)

function(holdrix_add_resources target script)
    get_filename_component(script ${script} ABSOLUTE)
    if(WIN32)
        target_sources(${target} PRIVATE ${script})
        return()
    endif()
    get_filename_component(name ${script} NAME_WE)
    set(embedded ${CMAKE_CURRENT_BINARY_DIR}/${target}_${name}_resources.cpp)
    add_custom_command(
        OUTPUT ${embedded}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${script} -DOUTPUT=${embedded}
                -P ${HOLDRIX_EMBED_RESOURCE_SCRIPT}
        DEPENDS ${script} ${HOLDRIX_EMBED_RESOURCE_SCRIPT}
        COMMENT "Building the resource script ${name}.rc into ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${embedded})
endfunction()
