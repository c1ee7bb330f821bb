// Related documents of a note: incoming notes found by their fields and
// refused when they are the note itself, cancelled or already related;
// whole romaneios; the manual apportionment of the note's value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

class RelacionadosTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

  RelacionadosTest() {
    InsereNota(
        {1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TIPO_DOCUMENTOS_RELACIONADOS", "'NE'"}}});
    InsereNota({2, 102});
    InsereNota({3, 103, "C"});
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100");
  }

  void NaNota(int numero, const std::function<void(Detalhe&)>& acao) {
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // Types an incoming note's number (and the rateio) in the dialog and
  // saves; `mensagem` is the refusal expected, empty when it saves.
  void RelacionaEntrada(Detalhe& d, int numero, const std::string& mensagem, double rateio = -1) {
    ui.onModal<Dialogo>([&](Dialogo& f) {
      TQuery* q = d.q_DocumentosRelacionados;
      q->FieldByName("NUMERO_DOCUMENTO")->SetAsString(std::to_string(numero));
      q->FieldByName("SERIE")->SetAsString("1");
      q->FieldByName("ESPECIE")->SetAsString("NFE");
      if (rateio >= 0) q->FieldByName("VALOR_RATEIO")->SetValue(Variant(rateio));
      if (!mensagem.empty()) {
        ui.expectDlg(mensagem.rfind("Atenção!", 0) == 0 ? mtError : mtInformation, mensagem)
            .containing();
        f.B_Grava->userClick();
        EXPECT_TRUE(f.Visible());
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        f.B_Sair->userClick();
      } else {
        f.B_Grava->userClick();
      }
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  }

  int Relacionadas() {
    return static_cast<int>(
        db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS").AsFloat());
  }
};

TEST_F(RelacionadosTest, AnIncomingNoteIsRelatedOnceAndNeverItselfNorACancelledOne) {
  NaNota(101, [&](Detalhe& d) {
    RelacionaEntrada(d, 101,
                     "A Nota Fiscal que está sendo editada não pode ser relacionada a ela "
                     "mesma!");
    RelacionaEntrada(d, 103, "Operação não permitida! Nota Fiscal Cancelada ou Denegada!");
    RelacionaEntrada(d, 999, "A nota de entrada informada não foi localizada.");
    RelacionaEntrada(d, 102, "");
    EXPECT_FALSE(d.dbcomboTipo->Enabled());
    RelacionaEntrada(d, 102, "Documento já relacionado!");
  });
  auto r = db.exec(
      "SELECT TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA FROM "
      "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsString(), "E");
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 2);
  // an outgoing note of 0 is stored as none
  EXPECT_TRUE(r.Rows[0][2].IsNull());
}

TEST_F(RelacionadosTest, ManualApportionmentMayReachTheNotesValueButNotPassIt) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET RATEIO_MANUAL = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  InsereNota({4, 104});
  NaNota(101, [&](Detalhe& d) {
    RelacionaEntrada(d, 102, "Atenção! Quando a opção Rateio Manual estiver selecionada", 0);
    RelacionaEntrada(d, 102, "", 60);
    EXPECT_EQ(d.retornaValorPendenteRel(), 40);
    RelacionaEntrada(d, 104,
                     "Atenção! O valor do Rateio dos documentos referenciados de Entrada "
                     "R$ 100,01 ultrapassou o valor da nota Fiscal R$ ",
                     40.01);
    RelacionaEntrada(d, 104, "", 40);
    EXPECT_EQ(d.retornaValorPendenteRel(), 0);
    // Deleting the last rows frees the type selector again.
    for (int i = 0; i < 2; ++i) {
      ui.expectDlg(mtConfirmation, "Confirma exclusão do registro?").reply(mrYes);
      d.b_delDocumentosRelacionadosClick(nullptr);
    }
    EXPECT_TRUE(d.dbcomboTipo->Enabled());
  });
  EXPECT_EQ(Relacionadas(), 0);
}

TEST_F(RelacionadosTest, AWholeRomaneioRelatesItsAvailableNotesUnderTheMasterOfATransshipment) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NS'");
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE, "
      "TRANSBORDO_CARGA) VALUES (9, NULL, 0), (10, 9, 1), (11, 9, 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_ROMANEIO, "
      "SITUACAO) VALUES (90, 900, 9, 'A'), (91, 901, 10, 'A'), (92, 902, 11, 'A'), "
      "(93, 903, 9, 'C')");
  auto romaneio = [&](Detalhe& d, bool vazio) {
    ui.onModal<Dialogo>([&](Dialogo& f) {
      d.q_DocumentosRelacionados->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Variant(9));
      if (vazio) {
        ui.expectDlg(mtError, "Não existem notas disponíveis para o romaneio informado!");
        f.B_Grava->userClick();
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        f.B_Sair->userClick();
      } else {
        f.B_Grava->userClick();
      }
    });
    d.b_addDocumentosRelacionadosClick(nullptr);
  };
  NaNota(101, [&](Detalhe& d) {
    romaneio(d, false);
    romaneio(d, true);
  });
  auto r = db.exec(
      "SELECT NOTA_SAIDA_RELACIONADA, SEQUENCIAL_ROMANEIO, TIPO FROM "
      "VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS ORDER BY NOTA_SAIDA_RELACIONADA");
  ASSERT_EQ(r.Rows.size(), 3u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 90);
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 9);
  // the transshipped load is stored under its master, the other under its own
  EXPECT_EQ(r.Rows[1][1].AsInteger(), 9);
  EXPECT_EQ(r.Rows[2][0].AsInteger(), 92);
  EXPECT_EQ(r.Rows[2][1].AsInteger(), 11);
  EXPECT_EQ(r.Rows[2][2].AsString(), "S");
}

}  // namespace
