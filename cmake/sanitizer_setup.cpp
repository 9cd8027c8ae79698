// Part of every program of the "Sanitize" build.

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// D-Bus keeps its caches until a shutdown call that SDL leaves out on purpose.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// intercept_tls_get_addr=0 stops the sanitizer guessing the bounds of each library's thread-local block. It
// takes a block that starts 16 bytes past a page boundary for one with a header in front; but the loader
// takes these blocks from the sanitizer's own heap, so the "header" is a chunk header, the range is garbage,
// and the leak check dies at exit while scanning it. Whether a block lands there depends on how many
// allocations came before, so a test failed or passed with the length of its command line. Leaks are found as
// well as before: the leak check holds all that the loader allocates, these blocks included, as in use, and
// scans it. (The other way out, use_tls=0, drops that rule and the scan of thread-local storage, and then
// reports the loader's own records and SDL's per-thread error text as leaks.)
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }

// Keeps the graphics driver loaded to the end. Once unloaded, all that its globals hold would look leaked.
int dlclose(void*) { return 0; }
}
