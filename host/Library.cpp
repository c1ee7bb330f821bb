#include "host/Library.h"

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "libraries/shell/HostGlue.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Environment.h"
#include "platform/os/Files.h"

namespace vorta {

std::string ResolveLibrary(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  std::string file =
      name.size() > 3 && name.substr(name.size() - 3) == ".so" ? name : "lib" + name + ".so";
  std::string here = Folders::ExecutableFolder();
  const std::vector<std::string> folders = {here, here + "/../libraries", here + "/../lib"};
  for (const std::string& dir : folders)
    if (FileExists(dir + "/" + file)) return dir + "/" + file;
  std::string looked;
  for (const std::string& dir : folders) looked += (looked.empty() ? "" : ", ") + dir;
  throw Exception("library " + name + " not found: looked for " + file + " in " + looked);
}

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The C functions a library file exports, glue and system entry points
// included, in alphabetical order.
std::vector<std::string> FunctionExports(const std::string& path) {
  // The dynamic symbol table of the ELF file, read from disk: a loaded
  // library does not tell how many symbols it has. Only the header, the
  // section table and the two sections are read: the whole file of a
  // sanitizer build is hundreds of megabytes, read at every run.
  std::vector<std::string> names;
  std::ifstream in(path, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  const size_t fileSize = length > 0 ? static_cast<size_t>(length) : 0;
  auto fits = [&](size_t offset, size_t size) {
    return offset <= fileSize && size <= fileSize - offset;
  };
  auto read = [&](size_t offset, size_t size, void* out) {
    if (!fits(offset, size)) return false;
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<size_t>(in.gcount()) == size;
  };
  Elf64_Ehdr header;
  if (!read(0, sizeof header, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64)
    return names;
  auto section = [&](size_t index, Elf64_Shdr& out) {
    return index < header.e_shnum &&
           read(header.e_shoff + index * sizeof(Elf64_Shdr), sizeof out, &out);
  };
  for (size_t s = 0; s < header.e_shnum; ++s) {
    Elf64_Shdr symbols, strings;
    if (!section(s, symbols) || symbols.sh_type != SHT_DYNSYM) continue;
    if (!section(symbols.sh_link, strings) || !fits(symbols.sh_offset, symbols.sh_size) ||
        !fits(strings.sh_offset, strings.sh_size))
      break;
    std::string table(symbols.sh_size, '\0'), text(strings.sh_size, '\0');
    if (!read(symbols.sh_offset, table.size(), table.data()) ||
        !read(strings.sh_offset, text.size(), text.data()))
      break;
    for (size_t at = 0; at + sizeof(Elf64_Sym) <= table.size(); at += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol;
      std::memcpy(&symbol, table.data() + at, sizeof symbol);
      if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF ||
          ELF64_ST_BIND(symbol.st_info) == STB_LOCAL || symbol.st_name >= text.size())
        continue;
      const char* start = text.data() + symbol.st_name;
      std::string name(start, strnlen(start, text.size() - symbol.st_name));
      if (name.rfind("_Z", 0) == 0 || name.rfind("_", 0) == 0) continue;
      names.push_back(name);
    }
    break;
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool ExportsFunction(const std::string& path, const std::string& name) {
  const std::vector<std::string> names = FunctionExports(path);
  return std::binary_search(names.begin(), names.end(), name);
}

bool IsLayoutExport(const std::string& name) {
  const std::string lower = Lower(name);
  return StartsWith(lower, "ex_impressao") || StartsWith(lower, "ex_imprime");
}

std::vector<std::string> ScreenExports(const std::string& path) {
  std::vector<std::string> screens;
  for (const std::string& name : FunctionExports(path)) {
    if (name == "DBSync" || name == "LibExit" || StartsWith(name, "vorta_")) continue;
    // Print layouts take the forms, queries or printer they print through:
    // no screen to open.
    if (IsLayoutExport(name)) continue;
    screens.push_back(name);
  }
  return screens;
}

HostLayoutKind HostLayoutOf(const std::string& exportName) {
  // The letter case of the names varies from layout to layout, never the
  // words.
  const std::string lower = Lower(exportName);
  if (StartsWith(lower, "ex_impressao_nota_avulsa") || StartsWith(lower, "ex_impressaonotaavulsa"))
    return HostLayoutKind::StandaloneNotes;
  if (StartsWith(lower, "ex_impressao_nota_devolucao") ||
      StartsWith(lower, "ex_impressaonotadevolucao"))
    return HostLayoutKind::ReturnNotes;
  if (StartsWith(lower, "ex_impressao_nota_saida_avulsa_servico"))
    return HostLayoutKind::StandaloneServiceNotes;
  return HostLayoutKind::None;
}

std::string HostLayoutRecords(HostLayoutKind kind) {
  switch (kind) {
    case HostLayoutKind::StandaloneNotes:
      return "stand-alone notes";
    case HostLayoutKind::StandaloneServiceNotes:
      return "stand-alone service notes";
    case HostLayoutKind::ReturnNotes:
      return "returns";
    case HostLayoutKind::None:
      break;
  }
  return "";
}

std::vector<std::string> HostLayoutExports(const std::string& path) {
  std::vector<std::string> layouts;
  for (const std::string& name : FunctionExports(path))
    if (HostLayoutOf(name) != HostLayoutKind::None) layouts.push_back(name);
  return layouts;
}

namespace {

// The sanitizer build keeps a library mapped when it is unloaded, so that
// the leak report at the process's end names the library's frames.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKeptMapped = RTLD_NODELETE;
#else
constexpr int kKeptMapped = 0;
#endif

}  // namespace

void DetachLibrary(void* handle) {
  if (auto* detach = reinterpret_cast<HostDetachFn*>(dlsym(handle, "vorta_host_detach"))) detach();
}

LoadedLibrary::LoadedLibrary(const std::string& path)
    : path_(path), handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | kKeptMapped)) {
  if (!handle_) throw Exception(std::string("cannot load the library: ") + dlerror());
}

LoadedLibrary::~LoadedLibrary() {
  // The library lets go of what it holds while the console and the
  // connection it works on still stand: a library kept mapped runs no
  // finaliser at dlclose.
  DetachLibrary(handle_);
  dlclose(handle_);
}

void* LoadedLibrary::symbol(const std::string& name) {
  if (void* found = dlsym(handle_, name.c_str())) return found;
  std::string screens;
  for (const std::string& s : ScreenExports(path_)) screens += (screens.empty() ? "" : ", ") + s;
  throw Exception(
      "the library does not export " + name +
      (screens.empty() ? "; it exports no screen" : "; its screen exports: " + screens));
}

}  // namespace vorta
