// Export macro of the simulator interface.
//
// The simulator's own library defines HOST_BUILD while it is compiled; every
// module that uses the interface sees the import side.
#pragma once

#if defined(_WIN32)
#  if defined(HOST_BUILD)
#    define HOST_API __declspec(dllexport)
#  else
#    define HOST_API __declspec(dllimport)
#  endif
#else
#  define HOST_API __attribute__((visibility("default")))
#endif

// Plain (undecorated, C linkage) export of a module entry point that the
// simulator looks up by name.
#if defined(_WIN32)
#  define MODULE_EXPORT extern "C" __declspec(dllexport)
#else
#  define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#endif
