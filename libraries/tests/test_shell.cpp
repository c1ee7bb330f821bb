#include <gtest/gtest.h>

#include <array>

#include "database/TestDatabase.h"
#include "frame/U_Library.h"
#include "libraries/shell/ExportGuard.h"
#include "libraries/shell/HostGlue.h"
#include "platform/core/Clock.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

constexpr double kServerNow = 45000.5;  // noon of a working day
// Times here are in days, so a minute is 1/1440 and three hours are 0.125.
constexpr double kMinute = 1.0 / 1440;

struct ClockCase {
  const char* name;
  // Negative when the local clock is behind the server: "Ahead2h59" uses -179 minutes, so there it
  // is the server that is ahead.
  double localMinusServer;  // days
  bool modal;
  bool shown;
  bool warned;
};

class ShellClockTest : public ::testing::TestWithParam<ClockCase> {};

// The modal cases sit one minute either side of three hours, in both directions: 179 minutes opens
// the form, 181 gives the warning instead. The non-modal case is five hours off and still opens
// without a warning, so the comparison applies to modal screens only.
TEST_P(ShellClockTest, ShowsTheFormOnlyWhenTheClocksAgree) {
  const ClockCase& c = GetParam();
  TestDatabase db({.Sysdate = [] { return kServerNow; }});
  ManualClock clock(kServerNow + c.localMinusServer);
  SetClock(&clock);
  ScriptedInteraction ui;
  bool shown = false, destroyed = false;
  // The handler closes the form at once, since nobody is there to end the modal display.
  ui.onModal("TForm", [&](TForm& f) {
    shown = true;
    f.Close();
  });

  TForm* form = make<TForm>(&Application(), "F_Tela");
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  MostraForm(form, c.modal);

  // A modal form has been destroyed by now, so the flag set in the handler is read instead of the
  // form itself.
  EXPECT_EQ(c.modal ? shown : form->Visible(), c.shown);
  EXPECT_EQ(ui.wasShown("Data/hora do servidor é muito diferente do computador local."), c.warned);
  // A modal screen is always freed; a non-modal one stays open.
  EXPECT_EQ(destroyed, c.modal);
  // Freeing a modal form here would be a second delete.
  if (!c.modal) form->Free();
  // The clock is a local variable; the global pointer to it must be dropped before it goes out of
  // scope.
  SetClock(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShellClockTest,
    ::testing::Values(ClockCase{"Ahead2h59", -(3 * 60 - 1) * kMinute, true, true, false},
                      ClockCase{"Behind2h59", (3 * 60 - 1) * kMinute, true, true, false},
                      ClockCase{"Ahead3h01", -(3 * 60 + 1) * kMinute, true, false, true},
                      ClockCase{"Behind3h01", (3 * 60 + 1) * kMinute, true, false, true},
                      ClockCase{"NotModal5hOff", 5 * 60 * kMinute, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The form is freed on the error path in both modes, so the test must not free it again. The error
// is only thrown, not shown, which is why the log stays empty.
TEST(ShellTest, ServerClockFailureFreesTheFormAndPassesTheError) {
  for (bool modal : {true, false}) {
    // No connection, and none to be opened: the server's time cannot be read.
    TestDatabase db;
    db.database().SetHandle(nullptr);
    db.database().Params.SetValue("SERVER NAME", "");
    ScriptedInteraction ui;
    bool destroyed = false;
    TForm* form = make<TForm>(&Application(), "F_Tela");
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    EXPECT_THROW(MostraForm(form, modal), EDatabaseError) << modal;
    EXPECT_TRUE(destroyed) << modal;
    EXPECT_TRUE(ui.log().empty());
  }
}

// Rows are taken by ascending N_VALUE, not by insertion: 1, 2, 3 give LANGUAGE=3, USER NAME=JOAO,
// LANGUAGE=2, with the *BDE* prefix removed. They replace the old parameters entirely and are
// deleted once read, while a row without the prefix is neither copied nor deleted.
TEST(ShellTest, SessionRowsBecomeTheParametersInTheirOrder) {
  TestDatabase db;
  db.exec(
      "INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES "
      "('*BDE*USER NAME', 2, 'JOAO')");
  db.exec(
      "INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 3, '2')");
  db.exec(
      "INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '3')");
  db.exec("INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('OUTRA', 0, 'x')");
  db.database().Params.SetText("SERVER NAME=antigo\r\nDEFAULT COMPANY=1\r\n");

  SincronizaDatabase(db.database(), &db.connection(), siLangDispatcher());

  EXPECT_EQ(db.database().Params.Items(),
            (std::vector<std::string>{"LANGUAGE=3", "USER NAME=JOAO", "LANGUAGE=2"}));
  EXPECT_EQ(siLangDispatcher().ActiveLanguage(), 3);  // the first of the duplicates
  EXPECT_EQ(db.database().Handle(), &db.connection());
  EXPECT_EQ(db.count("VORTA.VORTA_SESSION", "NAME LIKE '*BDE*%'"), 0);
  EXPECT_EQ(db.count("VORTA.VORTA_SESSION", "NAME = 'OUTRA'"), 1);
}

TEST(ShellTest, LanguageFallsBackToPortuguese) {
  struct Case {
    const char* row;  // nullptr: no LANGUAGE row
    int language;
  };
  for (Case c : std::array<Case, 4>{{{nullptr, 1}, {"abc", 1}, {"", 1}, {"2", 2}}}) {
    TestDatabase db;
    // Starting from 3, a value no case expects, proves that the fallback really sets 1 and does
    // not just keep the earlier language.
    siLangDispatcher().SetActiveLanguage(3);
    if (c.row)
      db.exec(
          "INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, "
          ":v)",
          {{"V", Variant(std::string(c.row))}});
    SincronizaDatabase(db.database(), &db.connection(), siLangDispatcher());
    EXPECT_EQ(siLangDispatcher().ActiveLanguage(), c.language) << (c.row ? c.row : "none");
  }
}

// The read fails before the parameters are replaced, so the old company 7 survives the exception.
TEST(ShellTest, FailingSessionReadLeavesTheParameters) {
  TestDatabase db;
  db.exec("DROP TABLE VORTA.VORTA_SESSION");
  db.database().Params.SetText("DEFAULT COMPANY=7\r\n");
  EXPECT_THROW(SincronizaDatabase(db.database(), &db.connection(), siLangDispatcher()),
               EDatabaseError);
  EXPECT_EQ(db.database().Params.Value("DEFAULT COMPANY"), "7");
}

// These are never called; only their addresses matter, as the values the lookup must return.
void exportA() {}
void exportB() {}

TEST(ShellTest, LayoutsAreFoundByExactNameAmongOwnExports) {
  static const ExportEntry table[] = {{"ex_impressao_a", reinterpret_cast<void*>(&exportA)},
                                      {"ex_ImpressaoB", reinterpret_cast<void*>(&exportB)}};
  LibraryMain(table);
  struct Case {
    const char* name;
    void* found;  // nullptr: ErroCarregandoDll
  };
  // Blanks and tabs around a name are ignored, but case counts and a mere beginning such as
  // "ex_impressao" does not match "ex_impressao_a".
  for (Case c : std::array<Case, 6>{{{"ex_impressao_a", reinterpret_cast<void*>(&exportA)},
                                     {"  ex_ImpressaoB \t", reinterpret_cast<void*>(&exportB)},
                                     {"EX_IMPRESSAO_A", nullptr},
                                     {"ex_impressao", nullptr},
                                     {"", nullptr},
                                     {"   ", nullptr}}}) {
    if (c.found) {
      EXPECT_EQ(BuscaExportBiblioteca(c.name), c.found) << c.name;
    } else {
      try {
        BuscaExportBiblioteca(c.name);
        // Reached only if the lookup returned; it records the failure without stopping the
        // remaining cases.
        ADD_FAILURE() << "found " << c.name;
      } catch (const ErroCarregandoDll& e) {
        EXPECT_EQ(e.Message(), "erro tratado");
      }
    }
  }
  LibExit();
}

// An error that would leave the library through an export is shown and the
// export returns; one the library calls itself (a layout found by name)
// lets the error through to the code that called it; a silent abort shows
// nothing; a broken console script passes on to the host.
TEST(ShellTest, AnExportShowsItsErrorAndReturnsUnlessTheLibraryCalledIt) {
  ScriptedInteraction ui;
  RunExport([] { throw Exception("Falha ao abrir a tela"); });
  EXPECT_TRUE(ui.wasShown("Falha ao abrir a tela"));

  bool passou = false;
  // RunEntry marks the library as the caller, so the nested RunExport rethrows to the inner catch
  // instead of showing the message.
  RunEntry([&] {
    try {
      RunExport([] { throw Exception("Falha na impressão"); });
    } catch (const Exception&) {
      passou = true;
    }
  });
  EXPECT_TRUE(passou);
  EXPECT_FALSE(ui.wasShown("Falha na impressão"));

  RunExport([] { Abort(); });
  EXPECT_THROW(RunExport([] { throw ScriptFailure("no control B_Nada"); }), ScriptFailure);
  // One entry for four failures: only the first was shown.
  EXPECT_EQ(ui.log().size(), 1u);
  ui.verifyAllConsumed();
}

// After a failed start-up the screens open nothing and say why; a start-up
// that succeeds again opens them.
TEST(ShellTest, ScreensRefuseAfterAFailedStartUp) {
  ScriptedInteraction ui;
  bool aberta = false;
  SetStartupFailure("no such table: vorta_session");
  RunExport([&] { aberta = true; });
  EXPECT_FALSE(aberta);
  EXPECT_TRUE(ui.wasShown("no such table: vorta_session"));
  // Clearing the failure also keeps it from blocking exports in later tests.
  SetStartupFailure("");
  RunExport([&] { aberta = true; });
  EXPECT_TRUE(aberta);
}

// A command of the host's console is the library's own action: an export
// the button's handler reaches fails the handler, whose error the
// application-wide handler then shows once.
TEST(ShellTest, AConsoleCommandIsTheLibrarysOwnAction) {
  ScriptedInteraction ui;
  FormDriver* driver = AttachHost(&ui);
  TForm* form = make<TForm>(&Application(), "F_Tela");
  auto* imprime = make<TButton>(form, "B_Imprime", form);
  imprime->Caption = "Imprime";
  bool marcada = false;
  imprime->OnClick = [&](TObject*) {
    RunExport([] { throw Exception("Falha na impressão"); });
    marcada = true;
  };
  form->Show();
  // The empty result means the click was carried out, not that the handler succeeded: the
  // exception leaves it before marcada is set.
  EXPECT_EQ(driver->Execute(*form, "click Imprime"), "");
  EXPECT_FALSE(marcada);
  EXPECT_TRUE(ui.wasShown("Falha na impressão"));
  EXPECT_EQ(ui.log().size(), 1u);
  form->Free();
}

}  // namespace
}  // namespace vorta
