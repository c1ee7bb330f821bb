#pragma once
// A database file that many processes share and one builds: the loaded
// schema every test program copies, the demo database every host test
// starts from. It is named by a key of what it contains, kept in a folder,
// built under a lock that makes the other processes wait, written aside and
// renamed so that no reader ever sees half a file; the files of its family
// under other keys go when a new one is kept.
#include <functional>
#include <string>

namespace vorta {

class KeptFile {
 public:
  // The file "<Family><Key>.db" in Folder (created when missing); an empty
  // Folder keeps nothing.
  KeptFile(std::string Folder, std::string Family, const std::string& Key);

  const std::string& Path() const { return path_; }

  // Under the lock: Read the kept file when there is one and it reads;
  // otherwise Write a new one at the path given, keep it and Read that.
  // False when nothing was read: no folder or lock here, or a Write that
  // returned false. What Read and Write raise passes through; a Write that
  // raised is remembered beside the file, and every later Use of the same
  // key raises its message at once instead of building again (a program
  // linked after the failure builds again: it may carry the mend).
  bool Use(const std::function<bool(const std::string&)>& Read,
           const std::function<bool(const std::string&)>& Write) const;

 private:
  std::string folder_;
  std::string family_;
  std::string path_;
};

// The folder of the kept files of the tests (the environment variable
// VORTA_CACHE_DIR); empty when it is not set.
std::string KeptFilesFolder();

// A short hexadecimal key of the texts, for a kept file's name.
std::string KeyOf(const std::string& a, const std::string& b = "", const std::string& c = "");

}  // namespace vorta
