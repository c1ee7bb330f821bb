#pragma once
// What the attachment cases of both incoming-note details share: a folder
// of their own for the files the clerk picks (gone with the case), the
// desktop's opener recorded instead of started, and a file's bytes read
// back.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/os/Shell.h"

namespace vorta {

class PastaAnexos {
 public:
  explicit PastaAnexos(const std::string& prefixo)
      : pasta(std::filesystem::temp_directory_path() / (prefixo + std::to_string(::getpid()))) {
    std::filesystem::create_directories(pasta);
    Shell::SetRunner(&shell);
  }
  ~PastaAnexos() {
    Shell::SetRunner(nullptr);
    std::filesystem::remove_all(pasta);
  }
  PastaAnexos(const PastaAnexos&) = delete;
  PastaAnexos& operator=(const PastaAnexos&) = delete;

  // A file of the folder holding `conteudo`; its full path.
  std::string Arquivo(const std::string& nome, const std::string& conteudo) const {
    const std::filesystem::path p = pasta / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p.string();
  }
  static std::string Le(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  std::filesystem::path pasta;
  ShellRecorder shell;
};

}  // namespace vorta
