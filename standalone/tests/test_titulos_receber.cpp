// The stand-alone note and the return detail reach the receivable titles:
// the note's titles are entered on the receivable detail and related to the
// note, and the return detail shows its title without letting it change.
#include <gtest/gtest.h>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "standalone/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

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
  void TearDown() override {
    F_Titulo_Receber_Novo = nullptr;
    StandaloneTest::TearDown();
  }
};

TEST_F(TitulosReceber, TheReturnDetailShowsItsTitleReadOnly) {
  auto* f = make<TF_AprovacaoTituloPagarDetalhe>(&Application(), "F_AprovacaoTituloPagarDetalhe");
  f->SequencialTituloReceber = 7;
  f->CodigoEmpresa = 1;
  Application().Dispatch([f] { f->Show(); });
  Application().ProcessMessages();
  bool mostrou = false;
  ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    mostrou = true;
    EXPECT_EQ(d.DBEdit_Numero->Text(), "900-1");
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.b_parcela->Visible());
    EXPECT_TRUE(!d.DBEdit_Valor->Enabled() || d.DBEdit_Valor->ReadOnly);
    d.B_Sair->userClick();
  });
  f->b_detalhe->userClick();
  EXPECT_TRUE(mostrou);
  EXPECT_TRUE(takeErrors().empty());
  f->Free();
}

}  // namespace
}  // namespace vorta
