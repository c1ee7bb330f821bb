#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/RotinasSistema.h"
#include "platform/os/Environment.h"

using namespace vorta;

namespace {

TEST(RotinasSistema, NomeArquivoValidoReplacesWhatFoldersRefuse) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"NF 123/1 \"A*B\" <x>?", "NF 123-1 -A-B- -x--"},
      {"C:\\dir|a:b", "C--dir-a-b"},
      {"Açougue São João.pdf", "Açougue São João.pdf"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NomeArquivoValido(c.in), c.out) << c.in;
}

TEST(RotinasSistema, SizeTextPicksTheUnitAtItsBoundaries) {
  const struct {
    int64_t bytes;
    std::string text;
  } cases[] = {
      {0, " bytes"},  // "#.##" writes nothing for zero
      {512, "512 bytes"},
      {1024, "1024 bytes"},
      {1536, "1,5 Kb"},
      {1048576, "1024 Kb"},
      {1572864, "1,5 Mb"},
      {1073741824, "1024 Mb"},
      {int64_t{3} * 1073741824 + 10737418, "3,01 Gb"},
  };
  for (const auto& c : cases) EXPECT_EQ(TamanhoFormatado(c.bytes), c.text) << c.bytes;
}

TEST(RotinasSistema, FileSizes) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("rotinas_sistema_" + std::to_string(getpid())))
          .string();
  std::ofstream(path, std::ios::binary) << std::string(1536, 'x');
  EXPECT_EQ(TamanhoArquivoBytes(path), 1536);
  EXPECT_EQ(getTamanhoArquivoFormatado(path), "1,5 Kb");
  std::filesystem::remove(path);
  EXPECT_EQ(TamanhoArquivoBytes(path), -1);
  EXPECT_EQ(TamanhoArquivoBytes(std::filesystem::temp_directory_path().string()), -1);
}

TEST(RotinasSistema, NomeEstacaoFallsBackToTheComputerName) {
  Environment::SetComputerName("caixa-02");
  const struct {
    const char* client;  // nullptr: not set
    std::string nome;
  } cases[] = {
      {"  terminal7 ", "TERMINAL7"}, {"Estação", "ESTAÇÃO"},
      {nullptr, "CAIXA-02"},         {"Console", "CAIXA-02"},
      {"MS Sans Serif", "CAIXA-02"}, {"T8 ", "CAIXA-02"},  // shorter than 4 once trimmed
      {"TERM?", "CAIXA-02"},         {"TERMÿ", "CAIXA-02"},
  };
  for (const auto& c : cases) {
    if (c.client)
      setenv("ClientName", c.client, 1);
    else
      unsetenv("ClientName");
    EXPECT_EQ(NomeEstacao(), c.nome) << (c.client ? c.client : "(unset)");
  }
  unsetenv("ClientName");
  Environment::SetComputerName("");
}

}  // namespace
