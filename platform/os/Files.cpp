/*
 * Finds the program's folders and does its file work: reading, writing, copying, path splitting
 * and numbered spool files. Folder lookups take an environment variable when it is set and not
 * empty, and otherwise a default. ReserveJobFiles claims names by creating empty files, which
 * SpoolCopy then fills through WriteFileBytes. Path checks work on the text alone and do not touch
 * the disk. Reads and writes that fail throw, while the functions returning bool report false.
 */
#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/tmp";
}

// "/a//" becomes "/a", but a lone "/" stays, since removing it would turn the root into an empty
// path.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

namespace {
std::once_flag tempOnce;
std::string tempFolder;
}  // namespace

std::string Folders::TempFolder() {
  std::string& folder = tempFolder;
  // The folder is made once per process, even with several threads. When the creation throws,
  // call_once does not count as done and the next call tries again.
  std::call_once(tempOnce, [&folder] {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = withoutTrailingSlash(tmp && *tmp ? tmp : "/tmp");
    std::string pattern = base + "/vorta-XXXXXX";
    // mkdtemp replaces the X letters in place, so it needs a writable, terminated buffer.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // mkdtemp creates it 0700: other users cannot read or plant files there.
    if (!mkdtemp(buf.data()))
      throw Exception("Não foi possível criar a pasta temporária em " + base + ": " +
                      std::strerror(errno));
    // Assigned only after success, so an empty tempFolder means that no folder was made, which
    // RemoveTempFolder relies on.
    folder = std::string(buf.data()) + "/";
  });
  return folder;
}

std::string Folders::SystemTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return withoutTrailingSlash(tmp && *tmp ? tmp : "/tmp") + "/";
}

// Belongs after the last use of TempFolder, which does not make its folder a second time.
void Folders::RemoveTempFolder() {
  if (tempFolder.empty()) return;
  // The overload with an error code keeps a failed cleanup from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(tempFolder, ignored);
}

std::string Folders::AppDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base = data && *data ? withoutTrailingSlash(data) : homeFolder() + "/.local/share";
  return base + "/Corvella";
}

std::string Folders::ExecutableFolder() {
  std::vector<char> buf(4096);
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  // readlink does not terminate its result, so the length comes from n.
  return ExtractFileDir(std::string(buf.data(), static_cast<size_t>(n)));
}

std::string Folders::PrinterSpoolFolder() {
  const char* env = std::getenv("VORTA_SPOOL_DIR");
  std::string folder = env && *env ? withoutTrailingSlash(env) : AppDataFolder() + "/spool";
  if (!ForceDirectories(folder)) throw Exception("Não foi possível criar a pasta " + folder);
  return folder;
}

// Only names the folder; ReserveJobFiles creates it when the first job arrives.
std::string Folders::JobSpoolFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base = data && *data ? withoutTrailingSlash(data) : homeFolder() + "/.local/share";
  return base + "/vorta/spool";
}

namespace {

// A job's title as a file name: letters of any alphabet, digits, "-" and
// "_" as they are, so that the clerk reads the system's own text in the
// folder; every other character (and any byte that is no UTF-8) is "_".
std::string jobName(const std::string& title) {
  std::string out;
  size_t characters = 0;
  // The limit counts characters, not bytes, so a letter is never cut in half. Sixty characters of
  // up to four bytes give at most 240 bytes.
  for (size_t i = 0; i < title.size() && characters < 60; ++characters) {
    const unsigned char c = static_cast<unsigned char>(title[i]);
    if (c < 0x80) {
      out += std::isalnum(c) || c == '-' || c == '_' ? char(c) : '_';
      ++i;
      continue;
    }
    // The lead byte tells the length. 0 stands for a byte that cannot start a character: a stray
    // continuation byte, or C0 and C1, which would only encode ASCII the long way.
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    bool valid = length > 0 && i + length <= title.size() && c < 0xF5;
    // Keeps the payload bits of the lead byte; the loop adds six from each following one. For "ç",
    // C3 A7, that is (3 << 6) | 0x27 = 0xE7, which counts as a letter.
    uint32_t code = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; valid && k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(title[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Latin letters start at U+00C0; the multiplication and division signs
    // among them are no letters.
    if (valid && code >= 0xC0 && code != 0xD7 && code != 0xF7) {
      out.append(title, i, length);
      i += length;
    } else {
      out += '_';
      // A valid sign such as "€" is dropped whole and leaves one "_"; a broken sequence advances a
      // single byte, so that decoding picks up again at the next good character.
      i += valid ? length : 1;
    }
  }
  return out.empty() ? "job" : out;
}

// Reads the number in front of the first "-": "12-nota.pdf" gives 12, while "nota.pdf" and
// "12.pdf" give 0. At most nine digits are taken, which keeps stoi within an int; a tenth digit is
// not a "-" and also gives 0.
int jobNumber(const std::string& fileName) {
  size_t digits = 0;
  while (digits < fileName.size() && digits < 9 &&
         std::isdigit(static_cast<unsigned char>(fileName[digits])))
    ++digits;
  if (digits == 0 || digits >= fileName.size() || fileName[digits] != '-') return 0;
  return std::stoi(fileName.substr(0, digits));
}

}  // namespace

std::string ReserveJobFiles(const std::string& folder, const std::string& title,
                            const std::vector<std::string>& extensions) {
  if (!ForceDirectories(folder)) throw Exception("Não foi possível criar a pasta " + folder);
  int highest = 0;
  std::error_code error;
  // A folder that cannot be listed leaves the highest at 0. The loop below then still finds a free
  // name, because existing files refuse to be created again.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    highest = std::max(highest, jobNumber(entry.path().filename().string()));
  const std::string name = jobName(title);
  for (int n = highest + 1;; ++n) {
    const std::string stem = withoutTrailingSlash(folder) + "/" + std::to_string(n) + "-" + name;
    std::vector<std::string> made;
    bool taken = false;
    for (const std::string& extension : extensions) {
      const std::string path = stem + extension;
      // O_EXCL makes checking and creating one step, so two processes cannot both claim the same
      // path.
      int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      if (fd < 0) {
        if (errno != EEXIST) {
          // Any error other than an existing file would hit the next number as well, so the
          // attempt is undone and reported.
          for (const std::string& m : made) unlink(m.c_str());
          throw Exception("Não foi possível gravar o arquivo " + path + ": " +
                          std::strerror(errno));
        }
        taken = true;
        break;
      }
      close(fd);
      made.push_back(path);
    }
    // The stem has no extension. The files stay behind empty, as placeholders for the caller to
    // overwrite.
    if (!taken) return stem;
    // Another run took this number meanwhile.
    for (const std::string& m : made) unlink(m.c_str());
  }
}

std::string SpoolCopy(const std::string& path) {
  const std::string file = ExtractFileName(path);
  const std::string extension = ExtractFileExt(file);
  // The extension is taken off first because jobName would turn its dot into "_". "/tmp/nota
  // 5.pdf" becomes a number followed by "-nota_5", with ".pdf" added back.
  const std::string stem = ReserveJobFiles(
      Folders::JobSpoolFolder(), file.substr(0, file.size() - extension.size()), {extension});
  WriteFileBytes(stem + extension, ReadFileBytes(path));
  return stem + extension;
}

bool FileExists(const std::string& path) {
  struct stat st;
  // stat follows links, so a link to a regular file counts, while a folder or device does not.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t FileSize(const std::string& path) {
  struct stat st;
  // -1 keeps a missing file apart from an empty one, which gives 0.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // On Linux the stream may open a folder without complaint, so the check for a regular file is
  // needed too.
  if (!in || !FileExists(path)) throw Exception("Não foi possível abrir o arquivo " + path);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (in.bad()) throw Exception("Não foi possível ler o arquivo " + path);
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out)
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  // One test covers both a failed open, where the write was skipped, and a failed write.
  if (!out) throw Exception("Não foi possível gravar o arquivo " + path);
}

std::string ReadFileText(const std::string& path) {
  std::vector<unsigned char> b = ReadFileBytes(path);
  return std::string(b.begin(), b.end());
}

void WriteFileText(const std::string& path, const std::string& text) {
  WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

bool ForceDirectories(const std::string& path) {
  std::string p = withoutTrailingSlash(path);
  if (p.empty()) return false;
  if (DirectoryExists(p)) return true;
  std::string parent = ExtractFileDir(p);
  // Creates the missing parents first, from the top down. A relative name such as "a" has an empty
  // parent and is made in the current folder.
  if (!parent.empty() && parent != p && !ForceDirectories(parent)) return false;
  // Another process may have created the folder since the check above, which counts as success. A
  // file of that name does not.
  return mkdir(p.c_str(), 0755) == 0 || (errno == EEXIST && DirectoryExists(p));
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists) {
  if (!FileExists(from) || (failIfExists && FileExists(to))) return false;
  try {
    // The whole file passes through memory, and an existing target is truncated unless
    // failIfExists stopped the copy above.
    WriteFileBytes(to, ReadFileBytes(from));
  } catch (const Exception&) {
    return false;
  }
  return true;
}

bool DeleteFile(const std::string& path) { return FileExists(path) && unlink(path.c_str()) == 0; }

std::string ExtractFileName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "/a/b" gives "/a", "/a" gives "/", and a bare name gives "".
std::string ExtractFileDir(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ExtractFileExt(const std::string& path) {
  // Working on the name alone keeps a dot in a folder from counting: "/x.d/file" has no extension.
  // The result includes the dot, and "a.tar.gz" gives ".gz".
  std::string name = ExtractFileName(path);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot);
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool StaysInside(const std::string& relative, bool plainName) {
  if (plainName) return IsPlainFileName(relative);
  if (relative.empty() || relative[0] == '/') return false;
  if (relative.find_first_of(std::string("\\\0", 2)) != std::string::npos) return false;
  size_t start = 0;
  // The "<=" lets an empty part after a final slash pass through the loop once before it ends.
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    // Only a whole part equal to ".." is refused: "a/../b" and "a/.." fail, while "a..b" passes.
    if (relative.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::string PathInside(const std::string& folder, const std::string& relative, bool plainName) {
  // The check comes before the join, so a refused name never becomes a path.
  if (!StaysInside(relative, plainName)) throw Exception("Nome de arquivo inválido: " + relative);
  return withoutTrailingSlash(folder) + "/" + relative;
}

}  // namespace vorta
