#pragma once
// The content keys of the kept copies of the loaded schema and of the demo
// database: digests, taken when the library is built, of every source that
// decides their bytes (the schema scripts, the dialect adapter and the
// engine layer below it; for the demo also its rows, the package stand-ins
// and the users). A kept copy is rebuilt when one of those sources changes,
// never because a program that uses it was relinked.
namespace vorta {

const char* SchemaContentKey();
const char* DemoContentKey();

}  // namespace vorta
