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

// An allocation that may fail does so as in a plain build, where a sanitizer would end the process. OGRE's PNG codec
// frees with delete[] what it got from malloc, and no suppression covers that. OGRE is not instrumented, so freed
// memory is overwritten, to make it stumble over a dangling pointer that it was left with.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:alloc_dealloc_mismatch=0:max_free_fill_size=4096";
}

extern "C" __attribute__((no_sanitize("thread"))) const char* __tsan_default_options()
{
    return "allocator_may_return_null=1";
}

// OGRE shares each request handler's lock with its workers through a reference count. The library is not instrumented,
// so ThreadSanitizer misses the count and takes the lock's deletion for a race. None of our code runs below this call.
extern "C" __attribute__((no_sanitize("thread"))) const char* __tsan_default_suppressions()
{
    return "race:Ogre::DefaultWorkQueueBase::removeRequestHandler\n";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

#endif
