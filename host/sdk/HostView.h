// Camera, cockpit mode and annotations: the SDK's, with the note handle
// under the interface's name.
#pragma once

#include "HostTypes.h"

using AnnotationHandle = NOTEHANDLE;
