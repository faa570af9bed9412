// Sanitizer builds: system libraries whose allocations live as long as the process are not leaks of ours.
#if defined(QUOR_ADDRESS_SANITIZER)

// SDL's X11 video keeps a session-bus connection (screen saver, input methods) until exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

#endif
