// A library for the loader tests: one plain C entry point with a known answer.
extern "C" __attribute__((visibility("default"))) int winstub_test_answer() {
    return 4711;
}
