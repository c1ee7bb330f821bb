// The console's busiest statements keep plans that stay fast on years of
// history: with the planner seeing a plant's tables, opening a romaneio's
// notes, sending, printing, cancelling and undoing read no large table whole.
#include "edocs/console/U_eDoc.h"
#include "edocs/lookups/U_DocumentosInconsistentes.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/tests/PlanCheck.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

// Full scans the console keeps, each with its reason.
const std::vector<AcceptedScan> kAceitas = {};

// Runs the console's screens with table statistics loaded beforehand and hands each block of
// actions to a plan check that knows which tables are large. Tests prepare their rows first and
// wrap just the actions of interest, so the setup inserts and updates stay outside the check.
// Dialog replies are queued ahead of the clicks that raise them. Where an action changes a note,
// the test then reads the database, to show that the checked statements belong to an operation
// that really completed.
class ConsolePlan : public EdocsTest {
 protected:
  // The namespace qualifier is required: inside the class, lookup finds this one-argument member
  // first and stops there, hiding the four-argument function it forwards to.
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, kAceitas, work);
  }
  // Filled while the fixture is built, after the base class has its connection and before the test
  // body inserts a row.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(ConsolePlan, SendingPrintingAndCancellingSeekTheirRows) {
  std::vector<int> notas = Fatura(1, 2);
  ParametroNFe("ATIVA_CONTROLE_EPEC", "1");
  ParametroNFe("CONTROLE_EPEC_INTERVALO", "5");
  SemVarreduras([&] {
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      ui.expectDlg(mtInformation, "Documentos impressos na impressora padrão!");
      f.btnImprime->userClick();
      // Everything is unmarked and row 0 alone toggled back on, so the cancellation reaches one of
      // the two notes. The final checks depend on it: the first note ends as C and the second
      // stays A.
      f.btnDesmarcarTodos->userClick();
      f.DBTVRomaneio->userToggleCell(0, f.DBTVRomaneio->Columns(0));
      // The hook supplies the cancellation data in place of the dialog, so it must be set before
      // btnCancela is clicked. The cast to a reference throws if the NFe operations are of another
      // type, which fails the test at this point.
      dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
          [](TF_eDoc& c) {
            c.dadosCancelamento("Nota emitida com o valor errado", "Erro", "0", 0, 0, true);
          };
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
      f.btnCancela->userClick();
    });
  });
  EXPECT_EQ(Situacao(notas[0]), "C");
  EXPECT_EQ(Situacao(notas[1]), "A");
}

TEST_F(ConsolePlan, UndoingTheInvoicingSeeksItsRows) {
  Fatura(1);
  SemVarreduras([&] {
    Romaneio(1, [&](TF_eDoc& f) {
      // Both dialogs are queued before the click, since the confirmation and the completion
      // message appear while the click is still running.
      ui.expectDlg(mtConfirmation, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")
          .reply(mrYes);
      ui.expectDlg(mtInformation, "Processamento Concluído!");
      f.btnDesfazerFaturamento->userClick();
    });
  });
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 0);
}

// A cattle settlement's note looks up its order's ICMS guides on opening.
TEST_F(ConsolePlan, OpeningASettlementNoteSeeksItsGuides) {
  std::vector<int> notas = Fatura(1);
  // With no WHERE, the update turns whatever Fatura created into a settlement's note. The test
  // adds no guide for 700: the plan of the lookup matters here, not what it finds.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'FE', SEQUENCIAL_NOTA = 700");
  SemVarreduras([&] { Nota(notas[0], [](TF_eDoc&) {}); });
}

// A cattle purchase order's console finds its settlements' notes, their
// slaughter statements and guides by the order.
TEST_F(ConsolePlan, OpeningACattleOrderSeeksItsDocuments) {
  std::vector<int> notas = Fatura(1);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = 'FE'");
  // Builds the chain the console has to follow: order 50 has settlement 1, settlement 1 is tied to
  // entry note 700, and entry note 700 points to the invoice in notas[0].
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR, NOTA_ENTRADA, ID_NOTA_FISCAL) VALUES (700, 1, 7, 700, :N)",
      {{"N", Variant(notas[0])}});
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO) VALUES (1, 50, 1)");
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
      "(1, 700)");
  SemVarreduras([&] {
    F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    // Registered before the call below, which shows the form modally; closing at once lets that
    // call return, so the checked statements are those of opening.
    ui.onModal<TF_eDoc>([](TF_eDoc& f) { f.Close(); });
    F_eDoc->gerenciarOrdemCompra(50);
  });
}

// Each panel of the invoicing screen opens the list with its own blocks.
TEST_F(ConsolePlan, TheInconsistentDocumentsListSeeksItsRows) {
  Fatura(1);
  const std::vector<std::vector<std::string>> paineis = {
      {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"},
      {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-AUTORIZADO"},
      {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DIGITACAO"},
      {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-PROCESSAMENTO"},
      {"CRITERIO-DATA-SAIDA", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA",
       "CRITERIO-PROCESSAMENTO"},
      {"CRITERIO-CONTINGENCIA-ANTERIORES", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA",
       "CRITERIO-PROCESSAMENTO"},
      {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DENEGADO"},
      {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-CANCELADA"},
  };
  for (const std::vector<std::string>& blocos : paineis) {
    // The trace shows a panel's last block, and CRITERIO-PROCESSAMENTO ends three of the lists, so
    // that name alone does not tell which of them failed.
    SCOPED_TRACE(blocos.back());
    SemVarreduras([&] {
      Owned<TF_DocumentosInconsistentes> lista = Create<TF_DocumentosInconsistentes>();
      TQuery* q = lista->Q_DocumentosInconsistentes;
      // Order matters: all criteria go off first, then the panel's own go on. Each panel also gets
      // a fresh form, so no block stays active from the previous round.
      AtivaCriterio(q, TF_DocumentosInconsistentes::Criterios(), false);
      AtivaCriterio(q, blocos, true);
      q->ParamByName("CODIGO_EMPRESA").SetValue(Variant(1));
      // Not every combination of blocks leaves a date parameter in the statement, so this one is
      // looked up and may be absent, while the company is set unconditionally.
      if (TParam* data = q->Params.FindParam("DATA_FATURAMENTO"))
        data->SetAsDateTime(TDateTime(kInicio));
      q->Open();
    });
  }
}

}  // namespace
}  // namespace vorta
