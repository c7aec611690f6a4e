// Built into every program of the sanitized build, so that each behaves alike however it is started: by
// ctest, by hand, or as a child of a test.

/// The address sanitizer's runtime asks the program for its defaults before it reads ASAN_OPTIONS.
///
/// Its `__tls_get_addr` interceptor reads each block of dynamic thread-local storage (such as the software GL
/// driver's, which is loaded at run time) as an older C library laid it out, 16 bytes into a page, and so
/// records a wrong range for it; the leak check at exit then reads that range and crashes, failing a program
/// whose every test passed. Which program it hits depends on where malloc puts a block. Without the
/// interceptor, the leak check only no longer looks for pointers in such blocks. The runtimes of GCC 14 and
/// LLVM 17 on have mended it: once the build's compiler is one of them, this file can go.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
