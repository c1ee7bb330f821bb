# Writes OUTPUT: a C++ source holding the schema scripts named in LIST (one
# file name a line, "#" comments) in that order, so that the library carries
# its schema and needs no source tree at run time.
file(STRINGS "${LIST}" entries)
set(body "")
foreach(entry IN LISTS entries)
  string(STRIP "${entry}" entry)
  if(entry STREQUAL "" OR entry MATCHES "^#")
    continue()
  endif()
  file(READ "${DIR}/${entry}" text)
  string(APPEND body "    {\"${entry}\", R\"vorta_schema(${text})vorta_schema\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from database/schema; do not edit.
#include \"database/Schema.h\"

namespace vorta {

const std::vector<SchemaScript>& SchemaScripts() {
  static const std::vector<SchemaScript> scripts = {
${body}  };
  return scripts;
}

}  // namespace vorta
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
