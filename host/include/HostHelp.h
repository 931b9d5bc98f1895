// The simulator's help window.
#pragma once

#include "HostExport.h"

/// Where the help window opens: a compiled help file, the topic shown, the
/// table of contents and the index (null: none). The simulator reads the
/// texts during the call only.
struct HELPCONTEXT {
    char* helpfile;
    char* topic;
    char* toc;
    char* index;
};

/// Opens the help window at the given topic; false when it cannot.
HOST_API bool oapiOpenHelp(HELPCONTEXT* context);
