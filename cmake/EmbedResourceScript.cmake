# cmake -DINPUT=<file.rc> -DOUTPUT=<file.cpp> -P EmbedResourceScript.cmake
# Writes a C++ source that holds the resource script's text as the exported
# symbol winstub_resource_script (see ModuleResources.cmake).
file(READ ${INPUT} text)
string(FIND "${text}" ")winstub_rc\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the text that ends the embedded string")
endif()
get_filename_component(name ${INPUT} NAME)
file(WRITE ${OUTPUT}.new
"// Built from ${name}: the module's resource script, for the Windows stand-in.
extern \"C\" __attribute__((visibility(\"default\"))) const char winstub_resource_script[] =
    R\"winstub_rc(${text})winstub_rc\";
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
