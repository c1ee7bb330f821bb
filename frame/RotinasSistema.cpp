/*
 * Cleans file names, measures and formats file sizes, and finds the workstation's name.
 */
#include "frame/RotinasSistema.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/core/Format.h"
#include "platform/os/Environment.h"

namespace vorta {

std::string NomeArquivoValido(const std::string& Texto) {
  // All of these are ASCII, so replacing byte by byte cannot damage a multi-byte UTF-8 character.
  static constexpr std::string_view kProibidos = "\"*/:<>?\\|";
  std::string r = Texto;
  for (char& c : r)
    if (kProibidos.find(c) != std::string_view::npos) c = '-';
  return r;
}

int64_t TamanhoArquivoBytes(const std::string& arquivo) {
  std::error_code ec;
  // The error_code overloads report failures without throwing. A directory is not a regular file
  // and gives -1 too.
  if (!std::filesystem::is_regular_file(arquivo, ec)) return -1;
  auto size = std::filesystem::file_size(arquivo, ec);
  return ec ? -1 : static_cast<int64_t>(size);
}

std::string TamanhoFormatado(int64_t Bytes) {
  constexpr double kGb = 1073741824.0, kMb = 1048576.0, kKb = 1024.0;
  const double b = static_cast<double>(Bytes);
  // The limits are strict, so a size exactly on one stays in the smaller unit: 1048576 bytes are
  // shown as 1024 Kb, and 1024 as bytes.
  if (b > kGb) return FormatFloat("#.## Gb", b / kGb);
  if (b > kMb) return FormatFloat("#.## Mb", b / kMb);
  if (b <= kKb) return FormatFloat("#.## bytes", b);
  return FormatFloat("#.## Kb", b / kKb);
}

std::string getTamanhoArquivoFormatado(const std::string& Caminho) {
  return TamanhoFormatado(TamanhoArquivoBytes(Caminho));
}

std::string NomeEstacao() {
  std::string nome = Trim(Environment::ClientName());
  if (nome.empty() || nome == "Console" || nome == "MS Sans Serif" || Length(nome) < 4 ||
      nome.find('?') != std::string::npos || nome.find("ÿ") != std::string::npos)
    nome = Environment::ComputerName();
  return AnsiUpperCase(nome);
}

}  // namespace vorta
