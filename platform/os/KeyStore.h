#pragma once
// The registry stand-in: a per-user settings file of sections named by key
// path ("Software\\Corvella\\preferencias\\NotaEntradaImportacaoXML") holding
// name=value lines. Keys and value names compare without regard to case, as
// the registry's do. Every call reads the file afresh and every write
// replaces it whole (written aside, then renamed), so two programs sharing
// the file never see half a write.
#include <string>
#include <vector>

namespace vorta {

class KeyStore {
 public:
  // $VORTA_KEYSTORE, else $XDG_CONFIG_HOME (or ~/.config) + "/Corvella/registry.ini".
  static std::string DefaultPath();

  KeyStore() : KeyStore(DefaultPath()) {}
  explicit KeyStore(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  // Reads answer the default when the key or the value is missing; a file
  // that exists but cannot be read raises Exception.
  std::string ReadString(const std::string& key, const std::string& name,
                         const std::string& def = "") const;
  bool ReadBool(const std::string& key, const std::string& name, bool def = false) const;
  int ReadInteger(const std::string& key, const std::string& name, int def = 0) const;
  // Writes create the key, the folder and the file as needed (the file is
  // private to the user); failures raise Exception.
  void WriteString(const std::string& key, const std::string& name, const std::string& value);
  void WriteBool(const std::string& key, const std::string& name, bool value);
  void WriteInteger(const std::string& key, const std::string& name, int value);

  bool KeyExists(const std::string& key) const;
  bool ValueExists(const std::string& key, const std::string& name) const;
  void DeleteValue(const std::string& key, const std::string& name);
  void DeleteKey(const std::string& key);  // and the keys below it
  std::vector<std::string> ValueNames(const std::string& key) const;

 private:
  std::string path_;
};

}  // namespace vorta
