// What the user sees: the camera, the cockpit mode and annotations, the
// text notes the simulator shows over its view.
#pragma once

#include "HostExport.h"
#include "HostTypes.h"

/// A text note shown over the view.
using AnnotationHandle = struct HostAnnotation*;

/// Camera modes (oapiCameraMode).
enum : int { CAM_COCKPIT = 0, CAM_TARGETRELATIVE, CAM_ABSDIRECTION, CAM_GLOBALFRAME, CAM_TARGETTOOBJECT,
             CAM_TARGETFROMOBJECT, CAM_GROUNDOBSERVER };

/// Cockpit modes (oapiCockpitMode).
enum : int { COCKPIT_GENERIC = 1, COCKPIT_PANELS, COCKPIT_VIRTUAL };

/// Half the camera's vertical field of view, radians.
HOST_API double oapiCameraAperture();
/// The camera's position in the global frame.
HOST_API void oapiCameraGlobalPos(VECTOR3* pos);
/// The camera's view direction in the global frame (a unit vector).
HOST_API void oapiCameraGlobalDir(VECTOR3* dir);
/// The object the camera is attached to or looks at.
HOST_API ObjectHandle oapiCameraTarget();
/// One of the CAM_ values.
HOST_API int oapiCameraMode();
/// True while the camera sits in the focus vessel's cockpit.
HOST_API bool oapiCameraInternal();
/// One of the COCKPIT_ values.
HOST_API int oapiCockpitMode();
/// Distance of an external camera from its target, metres; 0 inside a cockpit.
HOST_API double oapiCameraTargetDist();
/// Multiplies the external camera's distance from its target by `factor`.
HOST_API void oapiCameraScaleDist(double factor);

/// A new note drawn in colour `colour` (r, g, b in 0..1) at text size
/// `size` (1 = the default). `exclusive`: shown only while the module's
/// vessel has the focus.
HOST_API AnnotationHandle oapiCreateAnnotation(bool exclusive, double size, const VECTOR3& colour);
/// Deletes a note; false for an unknown one.
HOST_API bool oapiDelAnnotation(AnnotationHandle note);
/// Places the note in the view rectangle (x1, y1)-(x2, y2), fractions 0..1 of the view.
HOST_API void oapiAnnotationSetPos(AnnotationHandle note, double x1, double y1, double x2, double y2);
/// The note's text (copied).
HOST_API void oapiAnnotationSetText(AnnotationHandle note, char* text);
