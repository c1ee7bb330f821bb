// The stand-alone note and the return detail reach the receivable titles:
// the note's titles are entered on the receivable detail and related to the
// note, and the return detail shows its title without letting it change.
#include <gtest/gtest.h>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "standalone/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "standalone/tests/StandaloneTest.h"
#include "platform/ui/DBGrids.h"

namespace vorta {
namespace {

// Both tests start from title 7, number 900-1, worth 250, of client 10 and species 1 ('DUP'),
// which the constructor stores before the title that refers to it.
class TitulosReceber : public StandaloneTest {
 protected:
  TitulosReceber() {
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
        "VALUES (1, 'DUP', 'DUPLICATA')");
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "ORIGEM, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, USUARIO_CRIACAO) "
        "VALUES (7, '900-1', 250, 1, 1, 10, 1, 'DUP', 'D', 1, 45366, 45396, USER)");
  }
  // The form pointer is a global that outlives a test, so it is cleared before the base teardown
  // and the next test cannot find a stale value in it.
  void TearDown() override {
    F_Titulo_Receber_Novo = nullptr;
    StandaloneTest::TearDown();
  }
};

TEST_F(TitulosReceber, TheReturnDetailShowsItsTitleReadOnly) {
  auto* f = make<TF_AprovacaoTituloPagarDetalhe>(&Application(), "F_AprovacaoTituloPagarDetalhe");
  // The title and the company are set before the form is shown, so they are already there when it
  // opens.
  f->SequencialTituloReceber = 7;
  f->CodigoEmpresa = 1;
  Application().Dispatch([f] { f->Show(); });
  Application().ProcessMessages();
  // The checks on the modal run only if it opens; without this flag a click that opened nothing
  // would pass unnoticed.
  bool mostrou = false;
  ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    mostrou = true;
    EXPECT_EQ(d.DBEdit_Numero->Text(), "900-1");
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.b_parcela->Visible());
    // Either way of blocking the amount is accepted: a disabled edit or a read-only one.
    EXPECT_TRUE(!d.DBEdit_Valor->Enabled() || d.DBEdit_Valor->ReadOnly);
    d.B_Sair->userClick();
  });
  f->b_detalhe->userClick();
  EXPECT_TRUE(mostrou);
  EXPECT_TRUE(takeErrors().empty());
  f->Free();
}

// The order's commission entries on "Conta Corrente": each column reads a
// column of the agent's current account, a return's reversal ('D') counted
// apart from the credits.
TEST_F(TitulosReceber, TheCurrentAccountTabShowsEveryColumnOfTheEntries) {
  // The form is given only title 7 while the entries below carry order 31; this row links the two.
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO) VALUES (7, 31)");
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, "
      "TIPO_LIBERACAO, VALOR_BASE, VALOR, DATA_CRIACAO) VALUES (1, 31, 'C', 1000, 30, 45366), "
      "(2, 31, 'D', 200, 6, 45380)");
  // DATA is set four days after DATA_CRIACAO (45366 + 4 = 45370 for the credit), and user and
  // document differ by type, so a column reading the wrong field or entry shows up.
  db.exec(
      "UPDATE VORTA_FIN.CONTA_CORRENTE_AGENTE SET DATA = DATA_CRIACAO + 4, ALIQUOTA_COMISSAO = 3, "
      "USUARIO = DECODE(TIPO_LIBERACAO, 'D', 'BIA', 'ANA'), "
      "DOCUMENTO = DECODE(TIPO_LIBERACAO, 'D', 'DEV 12', 'NF 900')");
  auto* f = make<TF_AprovacaoTituloPagarDetalhe>(&Application(), "F_AprovacaoTituloPagarDetalhe");
  f->SequencialTituloReceber = 7;
  f->CodigoEmpresa = 1;
  Application().Dispatch([f] { f->Show(); });
  f->PageControl1->userSelect(f->tsContaCorrente);
  auto* grade = f->FindComponent<TDBGrid>("DBGridContaCorrente");
  ASSERT_NE(grade, nullptr);
  // Values are keyed by column title; a title the grid lacks yields an empty string and fails its
  // check below.
  std::map<std::string, std::string> linha;
  for (int i = 0; i < grade->ColumnCount(); ++i) {
    TColumn* c = grade->Columns(i);
    // Stops the test before an unbound column's null field is dereferenced, naming the column and
    // its field.
    ASSERT_NE(c->Field(), nullptr) << c->Title.Caption << " reads " << c->FieldName;
    linha[c->Title.Caption] = c->Field()->AsString();
  }
  EXPECT_EQ(linha["Tipo"], "C");
  EXPECT_EQ(linha["Usuário"], "ANA");
  EXPECT_EQ(linha["Documento"], "NF 900");
  EXPECT_EQ(linha["Alíquota"], "3");
  EXPECT_DOUBLE_EQ(f->Q_ContaCorrente->FieldByName("DATA")->AsFloat(), 45370);
  EXPECT_DOUBLE_EQ(f->Q_ContaCorrente->FieldByName("VALOR_PEDIDO")->AsFloat(), 1000);
  // The record read is the credit's (DATA 45370, base 1000), yet the reversal column holds 6, the
  // VALOR of the 'D' entry, not the credit's 30.
  EXPECT_DOUBLE_EQ(f->Q_ContaCorrente->FieldByName("EXTORNO_COMISSAO")->AsFloat(), 6);
  EXPECT_TRUE(takeErrors().empty());
  f->Free();
}

}  // namespace
}  // namespace vorta
