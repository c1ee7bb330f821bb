// Text prints handed to the printer as they stand.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/ImpressaoTexto.h"

namespace vorta {
namespace {

class ImpressaoTextoTest : public ::testing::Test {
 protected:
  void SetUp() override { Shell::SetRunner(&recorder); }
  void TearDown() override {
    Shell::SetRunner(nullptr);
    DefineComandoImpressaoBruta({});
    unsetenv("VORTA_RAW_PRINT_COMMAND");
  }
  ShellRecorder recorder;
};

TEST_F(ImpressaoTextoTest, TheFileGoesRawToThePrintCommandAsItsOneLastArgument) {
  const std::string tricky = "/tmp/nota 1; rm -rf ~ $(x).txt";
  EXPECT_TRUE(ImprimeTextoBruto(tricky));
  EXPECT_TRUE(ImprimeTextoBruto("-nota.txt"));
  ASSERT_EQ(recorder.Calls.size(), 2u);
  EXPECT_EQ(recorder.Calls[0], (ArgumentVector{"lp", "-o", "raw", tricky}));
  EXPECT_EQ(recorder.Calls[1], (ArgumentVector{"lp", "-o", "raw", "./-nota.txt"}));
  recorder.Answer = false;
  EXPECT_FALSE(ImprimeTextoBruto("Nota.txt"));
}

TEST_F(ImpressaoTextoTest, TheCommandComesFromTheSettingOrTheEnvironment) {
  setenv("VORTA_RAW_PRINT_COMMAND", "lpr  -P matricial -l", 1);
  EXPECT_EQ(ComandoImpressaoBruta("Nota.txt"),
            (ArgumentVector{"lpr", "-P", "matricial", "-l", "Nota.txt"}));
  DefineComandoImpressaoBruta({"lp", "-d", "epson", "-o", "raw"});
  EXPECT_EQ(ComandoImpressaoBruta("Nota.txt"),
            (ArgumentVector{"lp", "-d", "epson", "-o", "raw", "Nota.txt"}));
}

}  // namespace
}  // namespace vorta
