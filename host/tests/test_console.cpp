// The console's answers to dialogs, read as the person types them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/Console.h"

namespace vorta {
namespace {

// An input box's answer is read as a control's text is: as it stands, or
// quoted to keep blanks and quotes; an unclosed quote is refused.
TEST(ConsoleAnswers, AnInputBoxTakesTheTextAsTyped) {
  struct Case {
    const char* typed;
    const char* value;
  } cases[] = {
      {"answer Lote 12", "Lote 12"},
      {"answer \"  Lote 12  \"", "  Lote 12  "},
      {"answer \"\"", ""},
      {"answer \"Boi \\\"gordo\\\"\"", "Boi \"gordo\""},
      {"answer Açougue São João", "Açougue São João"},
  };
  for (const Case& c : cases) {
    std::istringstream in(std::string(c.typed) + "\n");
    std::ostringstream out;
    ConsoleInteraction console(in, out, true);
    std::string value = "proposto";
    EXPECT_TRUE(console.inputQuery("Lote", "Número do lote", value)) << c.typed;
    EXPECT_EQ(value, c.value) << c.typed;
  }
  std::istringstream in("answer \"aberta\n");
  std::ostringstream out;
  ConsoleInteraction console(in, out, true);
  std::string value;
  EXPECT_THROW(console.inputQuery("Lote", "Número do lote", value), ScriptFailure);
}

}  // namespace
}  // namespace vorta
