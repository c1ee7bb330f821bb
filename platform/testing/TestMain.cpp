// The main of every test program. Each run works in a private temporary
// folder (TMPDIR points into it, for this process and the programs it
// starts), so tests running side by side, here or in another checkout, never
// meet in a file; the folder goes when the run ends. The prints and the
// preferences of the run go there too, never to the spool and preferences
// of the person running the tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vorta-test-XXXXXX";
  std::vector<char> folder(pattern.begin(), pattern.end());
  folder.push_back('\0');
  if (!mkdtemp(folder.data())) {
    std::perror(pattern.c_str());
    return 1;
  }
  setenv("TMPDIR", folder.data(), 1);
  const std::string home(folder.data());
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(folder.data(), ignored);
  return result;
}
