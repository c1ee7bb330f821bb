// The program the test programs' shared precompiled header is built for. An
// executable, so that the header is compiled as the tests' own sources are
// (position-independent for an executable, not for a library).
int main() { return 0; }
