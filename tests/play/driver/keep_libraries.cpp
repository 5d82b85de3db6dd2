// Keeps the graphics driver loaded to the end. Once it is unloaded, LeakSanitizer no longer sees
// the driver's own pointers to its caches and reports them as leaks.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }
#endif
