// Placeholder until the library's exports land.
extern "C" __attribute__((visibility("default"))) int soma(int a, int b) { return a + b; }
