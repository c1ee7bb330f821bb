// The library the static libraries' shared precompiled header is built for:
// it has no code of its own.
namespace vorta {}
