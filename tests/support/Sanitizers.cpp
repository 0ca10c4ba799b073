#ifdef SPARKFIELD_SANITIZED

// The GL driver keeps memory until the process ends. LeakSanitizer can only tell that from our own leaks while the
// driver is still mapped, so a sanitized program never unmaps a library.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

#endif
