// The leak sanitizer calls this. Fontconfig, which sets the text of drawings, keeps its settings
// behind offsets that the sanitizer does not take for pointers.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
