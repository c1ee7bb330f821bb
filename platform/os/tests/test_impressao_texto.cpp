#include <gmock/gmock.h>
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
  ImpressaoTexto::Envia(arquivo);
  // Taken before Envia returns, so the next print may overwrite the file.
  ASSERT_TRUE(FileExists(copia));
  EXPECT_EQ(ReadFileText(copia), bytes);
}

TEST_F(ImpressaoTextoTest, TheRawCommandIsSpooledUntouchedAndCanBeChanged) {
  ShellRecorder gravador;
  Shell::SetRunner(&gravador);
  ImpressaoTexto::Envia("/tmp/a b; rm -rf ~.txt");
  ImpressaoTexto::Envia("-d.txt");  // never read as an option
  setenv("VORTA_RAW_PRINT_COMMAND", "matricial-raw", 1);
  ImpressaoTexto::Envia("f");
  ImpressaoTexto::SetComando({"lpr", "-l", "-P", "epson"});  // a setting wins
  ImpressaoTexto::Envia("f");
  ASSERT_EQ(gravador.Calls.size(), 4u);
  EXPECT_EQ(gravador.Calls[0], (ArgumentVector{"lp", "-o", "raw", "/tmp/a b; rm -rf ~.txt"}));
  EXPECT_EQ(gravador.Calls[1], (ArgumentVector{"lp", "-o", "raw", "./-d.txt"}));
  EXPECT_EQ(gravador.Calls[2], (ArgumentVector{"matricial-raw", "f"}));
  EXPECT_EQ(gravador.Calls[3], (ArgumentVector{"lpr", "-l", "-P", "epson", "f"}));
}

// A print that does not reach the printer is an error the clerk reads, with
// the file and the command: the default command missing from the machine, a
// configured one that cannot start, one that fails.
TEST_F(ImpressaoTextoTest, ACommandThatIsMissingOrFailsIsAnError) {
  const std::string arquivo = pasta + "/Dup.txt";
  WriteFileText(arquivo, "texto\r\n");
  struct Caso {
    ArgumentVector comando;  // empty: the default
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {{},
       "Não foi possível imprimir o arquivo Dup.txt: o comando de impressão \"lp\" não pôde "
       "ser executado."},
      {{pasta + "/sem-impressora"},
       "o comando de impressão \"" + pasta + "/sem-impressora\" não pôde ser executado."},
      {{"sh", "-c", "exit 3", "raw"},
       "A impressão do arquivo Dup.txt falhou: o comando de "
       "impressão \"sh\" terminou com o código 3."},
  };
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    ImpressaoTexto::SetComando(c.comando);
    // A machine without the spooler's programs: nothing on the path.
    if (c.comando.empty()) setenv("PATH", pasta.c_str(), 1);
    try {
      ImpressaoTexto::Envia(arquivo);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_THAT(e.Message(), ::testing::HasSubstr(c.mensagem));
    }
    setenv("PATH", path.c_str(), 1);
  }
  EXPECT_TRUE(FileExists(arquivo));  // kept to be sent again
}

TEST_F(ImpressaoTextoTest, ABareNameStaysInTheCurrentDirectoryAndNoNameLeavesItsFolder) {
  char atual[4096];
  ASSERT_TRUE(getcwd(atual, sizeof atual));
  EXPECT_EQ(ImpressaoTexto::Caminho("Dup.txt"), std::string(atual) + "/Dup.txt");
  for (const char* nome : {"C:\\..\\x.txt", "..\\x.txt", "C:\\a\\b.txt", "/etc/passwd", "C:\\"})
    EXPECT_THROW(ImpressaoTexto::Caminho(nome), Exception) << nome;
}

}  // namespace
