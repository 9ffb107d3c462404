// Tells the leak check of a sanitized build what belongs to the system's libraries. It still covers all of our code.
#ifdef __SANITIZE_ADDRESS__

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// Once a graphics driver is unloaded, all that its globals held looks leaked, and by nobody that could be named.
int dlclose(void* /*library*/) {
    return 0;
}

// Mesa's software rasteriser and SDL's connection to D-Bus each leave one block behind.
const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
// NOLINTEND(bugprone-reserved-identifier)

#endif
