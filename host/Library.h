#pragma once
// Finding, loading and asking a plug-in library for its exports: what the
// host does with a library besides calling it.
#include <string>
#include <vector>

namespace vorta {

// A path stays as it is; a name (PatchVendas) is the built lib<name>.so
// next to the host, in the build tree's libraries folder or in ../lib. The
// error of a name found nowhere lists every folder looked in.
std::string ResolveLibrary(const std::string& name);

// The functions a library file exports that a host may call as screens:
// its exported C functions without DBSync, LibExit, the host glue (vorta_*)
// and the print layouts (ex_impressao..., ex_imprime...), in alphabetical
// order.
std::vector<std::string> ScreenExports(const std::string& path);

// The layouts the host prints itself, as the ERP's host calls them, over
// the records it lists under a key of VORTA.CLAUSULA_IN: with an owner and
// its printer component, the stand-alone notes' (ex_impressao_nota_avulsa...,
// ex_ImpressaoNotaAvulsa...) over stand-alone notes by their
// SEQUENCIAL_NOTA_SAIDA and the return notes' (ex_impressao_nota_devolucao...,
// ex_ImpressaoNotaDevolucao...) over returns by their ID_DEVOLUCAO_CLIENTE,
// both under key 0; with the stand-alone notes' screen and its printer
// component, the stand-alone service notes'
// (ex_impressao_nota_saida_avulsa_servico...) over stand-alone notes under
// key 3. The other layouts are printed by the library's own screens.
enum class HostLayoutKind { None, StandaloneNotes, ReturnNotes, StandaloneServiceNotes };
HostLayoutKind HostLayoutOf(const std::string& exportName);
// What the layouts of a kind print, as the host names it to the person
// ("stand-alone notes", "returns").
std::string HostLayoutRecords(HostLayoutKind kind);
// The exports of a library file that are layouts the host prints, in
// alphabetical order.
std::vector<std::string> HostLayoutExports(const std::string& path);
// Whether the library file exports a C function of that name.
bool ExportsFunction(const std::string& path, const std::string& name);
// Whether an exported function is a print layout (one the host prints or
// one the library's screens print).
bool IsLayoutExport(const std::string& name);

// Lets the library loaded at `handle` go of what it holds (its screens, data
// module, search dialogs), as it must while the console, the connection and
// this process's statics still stand; a library without the glue has nothing.
void DetachLibrary(void* handle);

// A plug-in library loaded for the run. Unloading it lets the library go
// of its screens and data module first (vorta_host_detach, HostGlue.h).
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // The export `name`; a library without it raises an error that lists the
  // screens it does export.
  template <class Fn>
  Fn* Get(const std::string& name) {
    return reinterpret_cast<Fn*>(symbol(name));
  }

 private:
  void* symbol(const std::string& name);
  std::string path_;
  void* handle_;
};

}  // namespace vorta
