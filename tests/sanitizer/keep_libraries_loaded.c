/* Linked into every program of an address-sanitizer build. dlclose leaves the
 * library mapped, so that memory a library allocated and never freed (the GL
 * drivers keep theirs until the process ends) is still attributed to that
 * library when LeakSanitizer checks at exit, and tests/sanitizer/leaks.supp
 * can name it. An unmapped library would leave only "<unknown module>". */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
