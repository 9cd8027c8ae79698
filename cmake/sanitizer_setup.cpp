// Part of every program of the "Sanitize" build.

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// D-Bus keeps its caches until a shutdown call that SDL leaves out on purpose.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// Keeps the graphics driver loaded to the end. Once unloaded, all that its globals hold would look leaked.
int dlclose(void*) { return 0; }
}
