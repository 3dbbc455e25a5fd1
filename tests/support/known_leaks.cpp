// Leaks that are not ours: fontconfig keeps its patterns by offsets, which the leak checker cannot follow, and the
// graphics driver leaves a little behind when it is unloaded.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): the checker asks for these names.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:<unknown module>\n"; }
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
