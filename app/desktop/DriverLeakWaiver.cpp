// Under AddressSanitizer only: Mesa's software OpenGL driver keeps a few allocations for the
// life of the process and is unloaded before the leak check runs, so its leaks would be
// reported against an unknown module. The program keeps the driver loaded and waives those
// allocations (not ours); every other leak is still reported. In an X window, SDL's session
// bus connection leaves libdbus's own buffer behind the same way.

#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <initializer_list>

namespace {
struct KeepDriverLoaded {
    KeepDriverLoaded() {
        for (const char* so : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                               "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
            dlopen(so, RTLD_NOW | RTLD_NODELETE);
    }
} gKeepDriverLoaded;
}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libdbus-1.so\n";
}

// The leak checker follows the dynamic TLS blocks it saw handed out, and a block of a library
// the driver has let go can leave it a stale slot that crashes the check at exit, depending
// only on the process's memory layout (the same binary passed or failed by the length of its
// folder's path). Not watching those hand-outs keeps the check and loses nothing it reports.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
