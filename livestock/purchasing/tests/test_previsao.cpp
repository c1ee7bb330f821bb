// The order list's slaughter-forecast and reprogramming dialogs: closing and
// reopening a line's day and what refuses it, and moving an order to new
// slaughter and embarkation days.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraFecharPrevisaoEscala.h"
#include "livestock/purchasing/U_OrdemCompraReprogramar.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"

namespace vorta {
namespace {

// Drives the forecast and reprogramming dialogs as a clerk would, against a test database, and
// then reads the tables back to see what changed. Two fixtures share the purchasing base: one
// opens the forecast dialog directly, the other goes through the order list. Modal handlers and
// expected messages are queued before the click that triggers them, because a modal call returns
// only after its dialog has closed. A handler must therefore close its dialog on each path, with
// the exit button when the action was refused. Stored state is read only after that, so the checks
// cover what reached the database and not just the screen.
class Previsao : public PurchasingTest {
 protected:
  // The day's forecast as the table keeps it: 'F', 'P' or "" for no row.
  std::string SituacaoPrevisao(int linha, double dia) {
    // MAX without a GROUP BY returns one row even when nothing matches. The null it then holds
    // reads as "", which is how a day without a forecast is told from 'F' and 'P'.
    return db
        .value(
            "SELECT MAX(SITUACAO) FROM VORTA_PEC.ESCALA_ORDEM_COMPRA WHERE "
            "ID_LINHA_PRODUCAO = :L AND DATA_ABATE = :D",
            {{"L", Variant(linha)}, {"D", Variant(TDateTime(dia))}})
        .AsString();
  }
  // The forecast dialog for line 1 and today, with `acao` at the screen.
  void Previsao_(const std::string& botao,
                 const std::function<void(TF_OrdemCompraFecharPrevisaoEscala&)>& acao) {
    auto* d = make<TF_OrdemCompraFecharPrevisaoEscala>(&Application(), "Previsao");
    d->vDataAbate = TDateTime(kHoje);
    d->vIdLinhaProducao = kBovinos;
    // The caption is the only thing that differs between a closing and a reopening run here: the
    // dialog takes its action from it, so it must be set before the click.
    d->btnFechar->Caption = botao;
    // Registered before ShowModal, which does not return until `acao` has closed the dialog. The
    // checks inside `acao` need the dialog alive, and it is freed right after.
    ui.onModal<TF_OrdemCompraFecharPrevisaoEscala>(acao);
    d->ShowModal();
    d->Free();
  }
};

// These texts serve as expected captions and also as input that selects the action, so they must
// match the dialog's own, accelerator included.
constexpr const char* kFechar = "&Fechar Previsão Abate";
constexpr const char* kReabrir = "&Reabrir Previsão Abate";

// From the list: the button shows with the company's forecasts, the dialog
// acts on the current order's line and day, and the list reads the closed
// forecast back.
TEST_F(Previsao, TheListClosesTheForecastOfItsOrdersDay) {
  InsereOrdem({101, kHoje, "AP"});
  InsereOrdem({102, kHoje, "CA"});
  InsereOrdem({103, kHoje, "PE", kBubalinos});  // another line
  AbreLista();
  EXPECT_FALSE(lista->btnFecharPrevisao->Visible());
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_FECHAMENTO_PREVISAO = 1");
  // The list was opened before the parameter changed; searching again is what makes the button
  // appear.
  lista->B_Localiza->Click();
  ASSERT_TRUE(lista->btnFecharPrevisao->Visible());
  EXPECT_TRUE(lista->btnReprogramar->Visible());
  ui.onModal<TF_OrdemCompraFecharPrevisaoEscala>([](TF_OrdemCompraFecharPrevisaoEscala& d) {
    EXPECT_EQ(d.Caption, "Fechar Previsão de Abate");
    EXPECT_EQ(d.edtDataAbate->Text(), "15/03/2024");
    EXPECT_EQ(d.btnFechar->Caption, kFechar);
    EXPECT_EQ(d.btnFechar->Hint, "Fechar previsão de Escala de Abate por linha");
    EXPECT_EQ(d.vIdLinhaProducao, kBovinos);
    d.btnFechar->userClick();
  });
  // Queued outside the handler, yet answered inside it: the click on the list's button opens the
  // dialog, whose own click then asks this question.
  ui.expectDlg(mtConfirmation, "Deseja Fechar a Previsão da Escala de Abate?").reply(mrYes);
  lista->btnFecharPrevisao->userClick();
  EXPECT_EQ(SituacaoPrevisao(kBovinos, kHoje), "F");
  EXPECT_EQ(SituacaoPrevisao(kBubalinos, kHoje), "");
  EXPECT_EQ(lista->btnFecharPrevisao->Caption, kReabrir);
}

// Each case: the orders and batches of line 1, the day typed, the button,
// and the refusal shown ("" when the forecast changes and the dialog closes).
TEST_F(Previsao, TheForecastChangesOnlyWhenTheDaysOrdersAllowIt) {
  // `linhas` holds order texts of a fixed layout, or the word LOTE for a batch. `depois` is the
  // forecast expected for today, even in cases that type another day.
  struct Caso {
    const char* nome;
    std::vector<const char*> linhas;
    std::string dia, botao, recusa, depois;
  } casos[] = {
      {"fechada, aprovada, recebida e cancelada",
       {"(201, 'FE')", "(202, 'AP')", "(203, 'RE')", "(204, 'CA')"},
       "15/03/2024",
       kFechar,
       "",
       "F"},
      {"só canceladas", {"(201, 'CA')"}, "15/03/2024", kFechar, "", "F"},
      {"uma pendente",
       {"(201, 'AP')", "(202, 'PE')"},
       "15/03/2024",
       kFechar,
       "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! ",
       ""},
      {"uma calculada",
       {"(201, 'AC')"},
       "15/03/2024",
       kFechar,
       "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! ",
       ""},
      {"dia digitado sem ordens",
       {"(201, 'AP')"},
       "16/03/2024",
       kFechar,
       "Não possui ordem de compra para esta data informada!",
       ""},
      {"sem data", {"(201, 'AP')"}, "", kFechar, "É Necessário informar a Data do Abate!", ""},
      {"reabrir", {"(201, 'AP')"}, "15/03/2024", kReabrir, "", "P"},
      {"reabrir dia sem ordens",
       {"(201, 'AP')"},
       "17/03/2024",
       kReabrir,
       "Não possui ordem de compra para esta data informada!",
       ""},
      {"reabrir com lote fechado",
       {"(201, 'AP')", "LOTE"},
       "15/03/2024",
       kReabrir,
       "Não é permitido reabrir a previsão de abate, pois a escala já está fechada! ",
       ""},
  };
  // The three tables are emptied for each case, so 'reabrir' starts with no forecast row and still
  // ends with 'P': reopening does not need an earlier closing.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_PEC.ORDEM_COMPRA_GADO");
    db.exec("DELETE FROM VORTA_PEC.LOTE_ABATE");
    db.exec("DELETE FROM VORTA_PEC.ESCALA_ORDEM_COMPRA");
    // Copying each entry into a std::string makes the comparison with "LOTE" one of text, not of
    // pointers.
    for (const std::string l : c.linhas) {
      if (l == "LOTE") {
        // The batch belongs to order 201, so LOTE comes after that order in the case. Its closing
        // date is what turns the accepted 'reabrir' case into a refusal.
        InsereLote(1, 201, 1, {{"DATA_FECHAMENTO", "45366"}});
        continue;
      }
      // In "(201, 'FE')" characters 1 to 3 give 201 and characters 7 and 8 give FE. A number of
      // another length or different spacing would shift both.
      InsereOrdem({std::stoi(l.substr(1, 3)), kHoje, l.substr(7, 2)});
    }
    const bool fechar = c.botao == kFechar;
    Previsao_(c.botao, [&](TF_OrdemCompraFecharPrevisaoEscala& d) {
      d.edtDataAbate->typeText(c.dia);
      // An empty day is refused before any question. The other refusals come after the clerk has
      // answered yes, so those cases expect two messages, in this order.
      if (!c.dia.empty())
        ui.expectDlg(mtConfirmation, fechar ? "Deseja Fechar a Previsão da Escala de Abate?"
                                            : "Deseja Reabrir a Previsão da Escala de Abate?")
            .reply(mrYes);
      if (!c.recusa.empty()) ui.expectDlg(mtWarning, c.recusa);
      d.btnFechar->userClick();
      // Success closes the dialog by itself. After a refusal it stays open, and without the exit
      // click ShowModal would not return.
      EXPECT_EQ(d.Visible(), !c.recusa.empty());
      if (d.Visible()) d.B_Sair->userClick();
    });
    EXPECT_EQ(SituacaoPrevisao(kBovinos, kHoje), c.depois);
    // Checked inside the loop, so a message that never came fails under its own case name and
    // cannot be taken up by the next case.
    ui.verifyAllConsumed();
  }
}

// A "No" leaves the forecast alone; an error of the stored routine is shown
// and keeps the dialog open.
TEST_F(Previsao, ANoOrAFailingRoutineChangesNothing) {
  InsereOrdem({201, kHoje, "AP"});
  Previsao_(kFechar, [&](TF_OrdemCompraFecharPrevisaoEscala& d) {
    ui.expectDlg(mtConfirmation, "Deseja Fechar a Previsão da Escala de Abate?").reply(mrNo);
    d.btnFechar->userClick();
    EXPECT_TRUE(d.Visible());
    // The trigger is created only after the "No" has been tried, so the first click shows the
    // refusal by the clerk alone. The quoted name, dot included, is a single SQLite identifier.
    const std::string gatilho =
        "CREATE TRIGGER PREVISAO_PRESA BEFORE INSERT ON \"vorta_pec.escala_ordem_compra\" "
        "BEGIN SELECT RAISE(ABORT, 'escala presa'); END";
    sqlite3_exec(db.connection().Native(), gatilho.c_str(), nullptr, nullptr, nullptr);
    ui.expectDlg(mtConfirmation, "Deseja Fechar a Previsão da Escala de Abate?").reply(mrYes);
    ui.expectDlg(
        mtWarning,
        "Erro ao Fechar Escala: ORA-00600: internal error code, arguments: [1811], [escala presa]");
    d.btnFechar->userClick();
    EXPECT_TRUE(d.Visible());
    d.B_Sair->userClick();
  });
  EXPECT_EQ(SituacaoPrevisao(kBovinos, kHoje), "");
}

class Reprogramacao : public PurchasingTest {
 protected:
  Variant ModoReplicacao() {
    // Read from the same connection the dialogs use, since the mode belongs to the session.
    return db.connection().SessionValue("VORTA.PKG_RPL.REPLICATION_MODE");
  }
  // Reprograms order 101 from the list with the two days typed; `resposta`
  // answers the confirmation when it comes.
  TModalResult Reprograma(const std::string& abate, const std::string& embarque,
                          const std::string& erro) {
    AbreLista();
    TModalResult resultado = mrNone;
    ui.onModal<TF_OrdemCompraReprogramar>([&](TF_OrdemCompraReprogramar& d) {
      EXPECT_EQ(d.Caption, "Reprogramar para Nova Data de Abate");
      EXPECT_EQ(d.FIDOrdemCompraGado, 101);
      d.edtDataAbate->typeText(abate);
      d.edtDataEmbarque->typeText(embarque);
      // Refusals here come before the confirmation, unlike in the forecast dialog, so a run
      // expects either the question or the error, never both.
      if (erro.empty())
        ui.expectDlg(mtConfirmation, "Deseja mover a ordem de compra para nova data informada?")
            .reply(mrYes);
      else
        ui.expectDlg(mtError, erro);
      d.btnReprogramar->userClick();
      // Taken before the exit click, which could put its own result in place of the one the action
      // left.
      resultado = d.ModalResult();
      if (resultado == mrNone) d.B_Sair->userClick();
    });
    lista->btnReprogramar->userClick();
    // Release only posts the destruction of the form; processing the messages carries it out, so
    // that a loop can open a new list on its next pass.
    lista->Release();
    Application().ProcessMessages();
    return resultado;
  }
  std::string Dias() {
    return FormatDateTime("dd/mm/yyyy",
                          db.value("SELECT DATA_ABATE FROM VORTA_PEC.ORDEM_COMPRA_GADO "
                                   "WHERE ID_ORDEM_COMPRA_GADO = 101")
                              .AsDateTime()) +
           " " +
           FormatDateTime("dd/mm/yyyy",
                          db.value("SELECT DATA_EMBARQUE FROM VORTA_PEC.ORDEM_COMPRA_GADO "
                                   "WHERE ID_ORDEM_COMPRA_GADO = 101")
                              .AsDateTime());
  }
};

// Today passes, an embarkation after the slaughter too, and a pending or
// refused future-market negotiation does not stop the move.
TEST_F(Reprogramacao, TheOrderMovesToTheTypedDays) {
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1");
  // The values are SQL text: the inner quotes make string literals, while the bare NULL stores a
  // null.
  for (const char* situacao : {"'P'", "'R'", "NULL"}) {
    SCOPED_TRACE(situacao);
    db.exec("DELETE FROM VORTA_PEC.ORDEM_COMPRA_GADO");
    InsereOrdem({101,
                 kHoje - 5,
                 "FE",
                 kBovinos,
                 {{"NEGOCIACAO_MERCADO_FUTURO", "1"}, {"SITUACAO_NEGOCIACAO_M_FUTURO", situacao}}});
    // The order starts at today minus 5, 10/03/2024. The 15th is today itself, the earliest day
    // accepted.
    EXPECT_EQ(Reprograma("15/03/2024", "16/03/2024", ""), mrOk);
    EXPECT_EQ(Dias(), "15/03/2024 16/03/2024");
    EXPECT_EQ(ModoReplicacao().AsFloat(), 0);
  }
}

TEST_F(Reprogramacao, AMoveTheOrderOrTheDaysDoNotAllowIsRefused) {
  struct Caso {
    const char* nome;
    std::string abate, embarque;
    std::vector<const char*> sql;
    std::string erro;
  } casos[] = {
      {"sem nova data", "", "16/03/2024", {}, "É obrigatório informar a Nova Data de Abate!"},
      {"ontem",
       "14/03/2024",
       "16/03/2024",
       {},
       "A Nova Data de Abate não pode ser menor que HOJE!"},
      {"sem embarque", "15/03/2024", "", {}, "É obrigatório informar a Data Embarque!"},
      {"embarque ontem",
       "15/03/2024",
       "14/03/2024",
       {},
       "A Data Embarque não pode ser menor que HOJE!"},
      {"abate iniciado",
       "16/03/2024",
       "16/03/2024",
       {"INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO) VALUES (7, 101)",
        "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE) VALUES (1, 7)"},
       "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"},
      {"mercado futuro aceito",
       "16/03/2024",
       "16/03/2024",
       {"UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1",
        "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET NEGOCIACAO_MERCADO_FUTURO = 1, "
        "SITUACAO_NEGOCIACAO_M_FUTURO = 'A'"},
       "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The parameter table is not emptied here, so a case that changes it affects the ones after
    // it; the one that does so stands last.
    for (const char* t : {"ORDEM_COMPRA_GADO", "LOTE_ABATE", "REGISTRO_ABATE"})
      db.exec(std::string("DELETE FROM VORTA_PEC.") + t);
    InsereOrdem({101, kHoje - 5, "FE"});
    // Runs after the insert because the negotiation case updates the order's row, and without a
    // WHERE it relies on 101 being the only order.
    for (const char* sql : c.sql) db.exec(sql);
    EXPECT_EQ(Reprograma(c.abate, c.embarque, c.erro), mrNone);
    EXPECT_EQ(Dias(), "10/03/2024 10/03/2024");
    ui.verifyAllConsumed();
  }
}

// A move that fails inside its block is shown, leaves the order as it was
// and the session out of replication mode.
TEST_F(Reprogramacao, AFailedMoveLeavesReplicationOff) {
  InsereOrdem({101, kHoje - 5, "FE"});
  // The trigger fires only on updates that set DATA_ABATE, so the failure strikes in the move
  // itself, after the typed days have passed their checks.
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER ORDEM_PRESA BEFORE UPDATE OF DATA_ABATE ON "
               "\"vorta_pec.ordem_compra_gado\" BEGIN SELECT RAISE(ABORT, 'ordem presa'); END",
               nullptr, nullptr, nullptr);
  AbreLista();
  // Played by hand because this path needs both the confirmation and the error, which the shared
  // helper treats as alternatives.
  ui.onModal<TF_OrdemCompraReprogramar>([&](TF_OrdemCompraReprogramar& d) {
    d.edtDataAbate->typeText("15/03/2024");
    d.edtDataEmbarque->typeText("15/03/2024");
    ui.expectDlg(mtConfirmation, "Deseja mover a ordem de compra para nova data informada?")
        .reply(mrYes);
    ui.expectDlg(mtError,
                 "Falha ao Reprogramar a Ordem de Compra!\rErro: ORA-00600: internal error code, "
                 "arguments: [1811], [ordem presa]");
    d.btnReprogramar->userClick();
    EXPECT_EQ(d.ModalResult(), mrNone);
    d.B_Sair->userClick();
  });
  lista->btnReprogramar->userClick();
  EXPECT_EQ(Dias(), "10/03/2024 10/03/2024");
  EXPECT_EQ(ModoReplicacao().AsFloat(), 0);
}

}  // namespace
}  // namespace vorta
