#pragma once
// Files and folders. Paths are UTF-8 with "/" separators.
#include <cstdint>
#include <string>
#include <vector>

namespace vorta {

struct Folders {
  // A private directory of this process under $TMPDIR (or /tmp), created mode
  // 0700 on first use; ends with "/" so that a file name can be appended, as
  // callers append to the system's temporary path.
  static std::string TempFolder();
  // Removes the temporary folder with everything in it, when it was made;
  // the host calls it on the way out.
  static void RemoveTempFolder();
  // The workstation's temporary folder that its programs share ($TMPDIR, or
  // /tmp), ending with "/": where another program (a weighing station)
  // leaves files for the screens to read. Never written by this process.
  static std::string SystemTempFolder();
  // $XDG_DATA_HOME (or ~/.local/share) + "/Corvella", without a trailing "/";
  // not created here (ForceDirectories does that).
  static std::string AppDataFolder();
  // The folder of the running executable, without a trailing "/".
  static std::string ExecutableFolder();
  // Where text-to-printer jobs are written: $VORTA_SPOOL_DIR or
  // AppDataFolder() + "/spool"; created on first use.
  static std::string PrinterSpoolFolder();
  // Where prints go when no print command is configured: $XDG_DATA_HOME
  // (or ~/.local/share) + "/vorta/spool", without a trailing "/"; not
  // created here.
  static std::string JobSpoolFolder();
};

// Reserves the files of a new print job in `folder` (created when missing):
// "<n>-<title>" with each extension, n one more than the highest job number
// there, each file created empty and exclusively, so that no job overwrites
// another's, of this run or of an earlier one. Answers the path without
// extension. The title keeps its letters (accented ones too), digits, "-"
// and "_"; anything else becomes "_", and it is cut at 60 characters.
std::string ReserveJobFiles(const std::string& folder, const std::string& title,
                            const std::vector<std::string>& extensions);
// A copy of the file as a new job of the spool folder, named after it;
// answers the copy's path.
std::string SpoolCopy(const std::string& path);

bool FileExists(const std::string& path);  // a file, not a folder
bool DirectoryExists(const std::string& path);
int64_t FileSize(const std::string& path);  // -1 when missing
// Throw Exception with the path when the file cannot be read or written.
std::vector<unsigned char> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
// Creates the folder with all missing parents; false when it cannot.
bool ForceDirectories(const std::string& path);
// False when the target exists and failIfExists is set, or on any failure.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);
bool DeleteFile(const std::string& path);

// "dir/name.ext" -> "name.ext", "dir", ".ext" (extension as written, "" when none).
std::string ExtractFileName(const std::string& path);
std::string ExtractFileDir(const std::string& path);
std::string ExtractFileExt(const std::string& path);

// A name that may stand alone in a folder: not empty, not "." or "..", no "/"
// or "\\", no NUL.
bool IsPlainFileName(const std::string& name);
// The path of `relative` inside `folder`, refused (false) when it would lead
// out of it: absolute paths, ".." components, NUL, and "\\" (a separator
// where the files came from). With plainName only a plain file name passes.
bool StaysInside(const std::string& relative, bool plainName = false);
// folder + "/" + relative after the StaysInside check; throws Exception when
// the name would leave the folder.
std::string PathInside(const std::string& folder, const std::string& relative,
                       bool plainName = false);

}  // namespace vorta
