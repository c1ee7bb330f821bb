// The busiest statements of the invoicing screens keep plans that stay fast
// on years of history: with the planner seeing a plant's tables, no large
// table is read whole, least of all inside a loop.
#include "frame/tests/PlanCheck.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

// Full scans the invoicing screens keep, each with its reason.
const std::vector<AcceptedScan> kAceitas = {};

// Each test seeds its rows first and hands only the screen's actions to SemVarreduras, so the
// seeding statements stay out of the checked work.
class InvoicingPlan : public InvoicingTest {
 protected:
  // The member hides the free function of the same name, so the call inside must keep its vorta::
  // qualifier; without it, lookup would stop at this one-argument overload.
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, kAceitas, work);
  }
  // Initialised once the InvoicingTest base, and with it db, has been constructed, and again for
  // every test, since gtest builds a new fixture each time.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(InvoicingPlan, ListDashboardAndMdfeTabSeekTheirRows) {
  Romaneio(900, Estado::Apto);
  Romaneio(901, Estado::Faturado);
  SemVarreduras([&] {
    // Opening the form belongs to the checked work, so the statements it runs on opening are
    // covered too.
    TF_Faturamento& f = Abre();
    f.b_executaClick(nullptr);
    f.pgcPrincipal->userSelect(f.tbsMDFe);
  });
}

TEST_F(InvoicingPlan, InvoicingARomaneioSeeksItsRows) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1");
  Romaneio(500, Estado::Apto);
  SemVarreduras([&] {
    TF_Faturamento& f = Abre();
    // A click toggles the box, so it is sent only when the box is clear; an unconditional click
    // could switch the filter off and hide romaneio 500 from Marca.
    if (!f.cbAptosFaturar->Checked()) f.cbAptosFaturar->userClick();
    Marca(f.grdRomaneioDBTableView1, 500);
    // Both answers are queued in the order the dialogs appear, before the click that raises them.
    ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
    f.b_faturar->userClick();
  });
  // Proves that the run got as far as writing the note, so the plans checked include those of the
  // whole invoicing path and not of an early exit.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_ROMANEIO = 500"), 1);
}

TEST_F(InvoicingPlan, ClosingARomaneioOnItsDetailSeeksItsRows) {
  Romaneio(3001, Estado::Pendente);
  db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
  // These updates have no WHERE and reach whatever rows Romaneio inserted, so they must follow it.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "PESO_LIQUIDO) VALUES (1, 101, 'PICANHA', 2.5)");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 1, MODO_EMBARQUE = 'B', "
      "QUANTIDADE = 10, QUANTIDADE_ORIGINAL = 10, QUANTIDADE_EXPEDIDO = 10, "
      "QUANTIDADE_PESO = 26, EXPEDIDO = 0");
  SemVarreduras([&] {
    TF_Faturamento& f = Abre();
    Marca(f.grdRomaneioDBTableView1, 3001);
    // The handler has to be registered before b_fechamento is clicked, because the detail screen
    // opens during that click.
    ui.onModal<TF_Faturamento_Detalhe_Romaneio>([&](TF_Faturamento_Detalhe_Romaneio& d) {
      d.DBEdit_Lacre->typeAndLeave("L-9");
      ui.expectDlg(mtConfirmation, "Deseja fechar o Romaneio? ").reply(mrYes);
      d.btnEncerrar->userClick();
      d.B_Sair->userClick();
    });
    f.b_fechamento->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "NUMERO_LACRE = 'L-9'"), 1);
}

TEST_F(InvoicingPlan, InvoicedNotesListSeeksItsRows) {
  Romaneio(901, Estado::Autorizado);
  db.exec("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME) VALUES (1, 'VORTA')");
  SemVarreduras([&] {
    TF_Faturamento& f = Abre();
    for (TCheckBox* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
      if (!c->Checked()) c->userClick();
    // A failed ASSERT returns from the lambda alone: Show is skipped, yet the EXPECT after
    // SemVarreduras still runs.
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(901)));
    F_Nota_Faturada->Show();
  });
  EXPECT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->RecordCount(), 1);
}

TEST_F(InvoicingPlan, FreightDocumentListSeeksItsRows) {
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, UF, CIDADE) VALUES (1, 'REMETENTE', "
      "'MS', 'CAMPO GRANDE')");
  db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'CAMPO', 'MS')");
  db.exec(
      "INSERT INTO VORTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO) VALUES (1, 'CARNE')");
  // Entity 1 is both sender and recipient and city 1 both ends of the trip, so one row in each
  // lookup table is enough. The date is bound as :D, which keeps the statement free of a date
  // format.
  db.exec(
      "INSERT INTO VORTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, "
      "DATA_EMISSAO, SITUACAO, SITUACAO_CTE, LIBERADO, ID_ENTIDADE_REMETENTE, "
      "ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, QUEMPAGA, "
      "CODIGO_NATUREZA_OPERACAO, VALOR_TOTAL) VALUES (1, 1, 11, :D, 'P', 'D', 0, 1, 1, 1, 1, 1, 0, "
      "5353, 100)",
      {{"D", Variant(TDateTime(kHoje))}});
  SemVarreduras([&] {
    // This screen is not reached through Abre: the test creates it and stores it in the global
    // pointer, which the record count after the work reads again.
    F_Fretes_CTRC = make<TF_Fretes_CTRC>(&Application(), "F_Fretes_CTRC");
    Application().Dispatch([] { F_Fretes_CTRC->Show(); });
    F_Fretes_CTRC->cbImpressos->userClick();
  });
  EXPECT_EQ(F_Fretes_CTRC->Q_Fretes->RecordCount(), 1);
}

}  // namespace
}  // namespace vorta
