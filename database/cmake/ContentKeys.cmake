# Writes OUTPUT: a C++ source holding the content keys of the schema and of
# the demo database, each a digest of the sources that decide their bytes,
# named in the files SCHEMA_FILES and DEMO_FILES (one path a line, relative
# to ROOT). The source is rewritten only when a key changes.
function(content_key list out)
  file(STRINGS "${list}" files)
  set(all "")
  foreach(f IN LISTS files)
    file(SHA256 "${ROOT}/${f}" digest)
    string(APPEND all "${f} ${digest}\n")
  endforeach()
  string(SHA256 key "${all}")
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

content_key("${SCHEMA_FILES}" schema)
content_key("${DEMO_FILES}" demo)
file(WRITE "${OUTPUT}.tmp" "// Generated from the sources named in database/CMakeLists.txt; do not edit.
#include \"database/ContentKeys.h\"

namespace vorta {

const char* SchemaContentKey() { return \"${schema}\"; }
const char* DemoContentKey() { return \"${demo}\"; }

}  // namespace vorta
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
