# Warnings for every target of the project: project_warnings(<target>).
function(project_warnings target)
    if(MSVC)
        # The simulator's own compiler (the SDK build, windows-msvc).
        target_compile_options(${target} PRIVATE /W3)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra)
    endif()
endfunction()
