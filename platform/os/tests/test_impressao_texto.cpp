#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/os/Files.h"
#include "platform/os/ImpressaoTexto.h"

using namespace vorta;

namespace {

class ImpressaoTextoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = Folders::TempFolder() + "texto";
    ASSERT_TRUE(ForceDirectories(pasta));
    setenv("VORTA_SPOOL_DIR", (pasta + "/spool").c_str(), 1);
  }
  void TearDown() override {
    ImpressaoTexto::SetComando({});
    Shell::SetRunner(nullptr);
    unsetenv("VORTA_SPOOL_DIR");
    unsetenv("VORTA_RAW_PRINT_COMMAND");
    std::filesystem::remove_all(pasta);
  }
  std::string pasta;
};

// The control codes and the code page's single bytes reach the printer as the
// layout wrote them: the command gets the file itself, not a rendering of it.
TEST_F(ImpressaoTextoTest, TheFileReachesThePrintCommandByteForByte) {
  const std::string arquivo = ImpressaoTexto::Caminho("C:\\Dup.txt");
  EXPECT_EQ(arquivo, pasta + "/spool/Dup.txt");
  const std::string bytes = "\x1b\x0f\r\nS\xc3O PAULO\r\n\x1b\x12\r\n";
  WriteFileText(arquivo, bytes);
  const std::string copia = pasta + "/impressora.bin";
  ImpressaoTexto::SetComando({"sh", "-c", "sleep 0.2; cat \"$1\" > \"" + copia + "\"", "raw"});
  EXPECT_TRUE(ImpressaoTexto::Envia(arquivo));
  // Taken before Envia returns, so the next print may overwrite the file.
  ASSERT_TRUE(FileExists(copia));
  EXPECT_EQ(ReadFileText(copia), bytes);
}

TEST_F(ImpressaoTextoTest, TheRawCommandIsSpooledUntouchedAndCanBeChanged) {
  ShellRecorder gravador;
  Shell::SetRunner(&gravador);
  EXPECT_TRUE(ImpressaoTexto::Envia("/tmp/a b; rm -rf ~.txt"));
  EXPECT_TRUE(ImpressaoTexto::Envia("-d.txt"));  // never read as an option
  setenv("VORTA_RAW_PRINT_COMMAND", "matricial-raw", 1);
  EXPECT_TRUE(ImpressaoTexto::Envia("f"));
  ImpressaoTexto::SetComando({"lpr", "-l", "-P", "epson"});  // a setting wins
  gravador.Answer = false;
  EXPECT_FALSE(ImpressaoTexto::Envia("f"));
  ASSERT_EQ(gravador.Calls.size(), 4u);
  EXPECT_EQ(gravador.Calls[0], (ArgumentVector{"lp", "-o", "raw", "/tmp/a b; rm -rf ~.txt"}));
  EXPECT_EQ(gravador.Calls[1], (ArgumentVector{"lp", "-o", "raw", "./-d.txt"}));
  EXPECT_EQ(gravador.Calls[2], (ArgumentVector{"matricial-raw", "f"}));
  EXPECT_EQ(gravador.Calls[3], (ArgumentVector{"lpr", "-l", "-P", "epson", "f"}));
}

TEST_F(ImpressaoTextoTest, ABareNameStaysInTheCurrentDirectoryAndNoNameLeavesItsFolder) {
  char atual[4096];
  ASSERT_TRUE(getcwd(atual, sizeof atual));
  EXPECT_EQ(ImpressaoTexto::Caminho("Dup.txt"), std::string(atual) + "/Dup.txt");
  for (const char* nome : {"C:\\..\\x.txt", "..\\x.txt", "C:\\a\\b.txt", "/etc/passwd", "C:\\"})
    EXPECT_THROW(ImpressaoTexto::Caminho(nome), Exception) << nome;
}

}  // namespace
