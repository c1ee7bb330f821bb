#pragma once
// libcurl's process-wide start, done once, before the first transfer of any
// of the net module's clients (it is not safe to let two threads race into
// it).

namespace vorta {

void InitCurlOnce();

}  // namespace vorta
