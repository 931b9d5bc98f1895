# Warnings for every target of the project: project_warnings(<target>).
function(project_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
