// Value types and handles of the simulator interface.
#pragma once

#include <windows.h>

#include <cstdint>

/// Three doubles: a position, direction or any other 3-vector.
struct VECTOR3 {
    double x;
    double y;
    double z;
};

/// A 3x3 matrix of doubles stored row by row (m11, m12, m13, m21, ...).
struct MATRIX3 {
    double m11, m12, m13;
    double m21, m22, m23;
    double m31, m32, m33;
};

/// Opaque handles; the simulator owns what they name.
using ObjectHandle = struct HostObject*;
using AttachmentHandle = struct HostAttachment*;
using ThrusterHandle = struct HostThruster*;
using ThrusterGroupHandle = struct HostThrusterGroup*;
using PropellantHandle = struct HostPropellant*;
using MeshHandle = struct HostMesh*;
using SurfaceHandle = struct HostSurface*;
using DockHandle = struct HostDock*;
using AnimationComponentHandle = struct HostAnimationComponent*;
using AirfoilHandle = struct HostAirfoil*;
using ControlSurfaceHandle = struct HostControlSurface*;
using DragElementHandle = struct HostDragElement*;
/// A scenario or configuration file opened by the simulator.
using FileHandle = void*;

/// Object types reported by oapiGetObjectType.
enum : int {
    OBJTP_INVALID = 0,
    OBJTP_GENERIC = 1,
    OBJTP_CBODY = 2,
    OBJTP_STAR = 3,
    OBJTP_PLANET = 4,
    OBJTP_VESSEL = 10,
    OBJTP_SURFBASE = 20
};

/// Version-2 vessel status record. On the 32-bit host its fields lie at the
/// byte offsets checked below; vessel modules and generators rely on them.
struct VESSELSTATUS2 {
    std::uint32_t version;   ///< record version, 2
    std::uint32_t flag;      ///< which optional parts are valid or wanted
    ObjectHandle rbody;      ///< reference body
    ObjectHandle base;       ///< surface base when landed there
    int port;                ///< docking port or pad index
    int status;              ///< 0 free flight, 1 landed
    VECTOR3 rpos;            ///< position relative to rbody, global frame
    VECTOR3 rvel;            ///< velocity relative to rbody
    VECTOR3 vrot;            ///< angular velocity, vessel frame
    VECTOR3 arot;            ///< orientation angles against the global frame
    double surf_lng;         ///< landed: longitude
    double surf_lat;         ///< landed: latitude
    double surf_hdg;         ///< landed: heading
    std::uint32_t nfuel;     ///< number of entries in fuel
    struct FuelSpec {
        std::uint32_t idx;
        double level;
    } * fuel;
    std::uint32_t nthruster; ///< number of entries in thruster
    struct ThrusterSpec {
        std::uint32_t idx;
        double level;
    } * thruster;
    std::uint32_t ndockinfo;
    struct DockInfoSpec {
        std::uint32_t idx;
        std::uint32_t ridx;
        ObjectHandle rvessel;
    } * dockinfo;
    std::uint32_t xpdr;      ///< transponder channel
};

/// Version-1 vessel status record (VESSEL::GetStatus). Its doubles run
/// without a gap from `rpos` to `eng_hovr`; on the 32-bit host its fields
/// lie at the byte offsets checked below.
struct VESSELSTATUS {
    VECTOR3 rpos;            ///< position relative to rbody, global frame
    VECTOR3 rvel;            ///< velocity relative to rbody
    VECTOR3 vrot;            ///< angular velocity, vessel frame
    VECTOR3 arot;            ///< orientation angles against the global frame
    double fuel;             ///< level 0..1 of the first propellant resource
    double eng_main;         ///< main minus retro thruster-group level, -1..1
    double eng_hovr;         ///< hover thruster-group level, 0..1
    ObjectHandle rbody;      ///< reference body
    ObjectHandle base;       ///< surface base when landed there
    int port;                ///< docking port or pad index
    int status;              ///< 0 free flight, 1 landed
};

/// A beacon light a vessel shows (AddBeacon). Its doubles sit on 8-byte
/// boundaries on every platform. The simulator keeps the
/// record's address and reads it, and the position and colour it points at,
/// whenever it draws, so the record must outlive the vessel's use of it.
struct BEACONLIGHTSPEC {
    DWORD shape;          ///< beacon shape
    VECTOR3* pos;         ///< position in the vessel frame
    VECTOR3* col;         ///< colour, r g b in 0..1
    alignas(8) double size;  ///< radius, metres
    double falloff;       ///< how fast the light fades with distance
    double period;        ///< blink period, seconds; 0 = steady
    double duration;      ///< time lit in each period, seconds
    double tofs;          ///< blink time offset, seconds
    bool active;          ///< whether the beacon shows
};

/// Flag bits of VESSELSTATUS2::flag.
enum : std::uint32_t {
    VS_FUELRESET = 0x00000001,
    VS_FUELLIST = 0x00000002,
    VS_THRUSTRESET = 0x00000004,
    VS_THRUSTLIST = 0x00000008,
    VS_DOCKINFOLIST = 0x00000010
};

#if UINTPTR_MAX == 0xFFFFFFFFu
#include <cstddef>
static_assert(offsetof(VESSELSTATUS2, status) == 20, "status record layout");
static_assert(offsetof(VESSELSTATUS2, rpos) == 24, "status record layout");
static_assert(offsetof(VESSELSTATUS2, rvel) == 48, "status record layout");
static_assert(offsetof(VESSELSTATUS2, vrot) == 72, "status record layout");
static_assert(offsetof(VESSELSTATUS2, arot) == 96, "status record layout");
static_assert(offsetof(VESSELSTATUS2, surf_lng) == 120, "status record layout");
static_assert(offsetof(VESSELSTATUS2, surf_lat) == 128, "status record layout");
static_assert(offsetof(VESSELSTATUS2, surf_hdg) == 136, "status record layout");
static_assert(offsetof(VESSELSTATUS, rvel) == 24, "status record layout");
static_assert(offsetof(VESSELSTATUS, vrot) == 48, "status record layout");
static_assert(offsetof(VESSELSTATUS, arot) == 72, "status record layout");
static_assert(offsetof(VESSELSTATUS, fuel) == 96, "status record layout");
static_assert(offsetof(VESSELSTATUS, eng_main) == 104, "status record layout");
static_assert(offsetof(VESSELSTATUS, eng_hovr) == 112, "status record layout");
static_assert(offsetof(VESSELSTATUS, rbody) == 120, "status record layout");
static_assert(offsetof(VESSELSTATUS, base) == 124, "status record layout");
static_assert(offsetof(VESSELSTATUS, port) == 128, "status record layout");
static_assert(offsetof(VESSELSTATUS, status) == 132, "status record layout");
static_assert(sizeof(VESSELSTATUS) == 136, "status record layout");
static_assert(sizeof(BEACONLIGHTSPEC) == 64, "beacon record layout");
static_assert(offsetof(BEACONLIGHTSPEC, pos) == 4, "beacon record layout");
static_assert(offsetof(BEACONLIGHTSPEC, col) == 8, "beacon record layout");
static_assert(offsetof(BEACONLIGHTSPEC, size) == 16, "beacon record layout");
static_assert(offsetof(BEACONLIGHTSPEC, tofs) == 48, "beacon record layout");
static_assert(offsetof(BEACONLIGHTSPEC, active) == 56, "beacon record layout");
#endif
