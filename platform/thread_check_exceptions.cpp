// Thread-sanitizer builds: what Mesa and the system libraries do among their own threads is not ours to check.
#if defined(QUOR_THREAD_SANITIZER)

// Mesa's software renderer (llvmpipe in swrast_dri.so, its LLVM and its loaders) synchronises its
// rasteriser threads in ways the sanitizer cannot follow, for example destroying a fence's mutex
// that a worker has just released. Only these libraries are named: a report with a frame of ours
// and none of theirs still counts.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n"
         "race:libgallium\n"
         "race:libLLVM\n"
         "race:libglapi.so\n"
         "race:libEGL_mesa.so\n"
         "race:libGLX_mesa.so\n"
         "mutex:swrast_dri.so\n"
         "thread:swrast_dri.so\n"
         "race:libdbus-1.so\n"
         "race:libX11.so\n"
         "race:libxcb.so\n";
}

#endif
