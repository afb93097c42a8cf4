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

#endif
