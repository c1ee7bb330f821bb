// The current detail's issuer typed by a tax id that several suppliers
// share: picking none leaves the issuer wholly empty, its tax id too.
#include "frame/C_PesquisaGlobal.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Fills the issuer by code, empties it, then types a CNPJ two suppliers share and cancels the
// search, to check that neither the first issuer nor the typed CNPJ stays on the note.
class EmitenteCNPJTest : public IncomingTest {};

TEST_F(EmitenteCNPJTest, NoSupplierPickedAmongThoseSharingTheTaxIdLeavesTheIssuerEmpty) {
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, "
      "SITUACAO) VALUES (52, 150, 'BOI GORDO FILIAL', '44.555.666/0001-99', 'SP', 'A')");
  AbreLista();
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.DBEdit28->typeAndLeave("1");
    d.DBEdit1->typeAndLeave("51");
    // Filling and emptying first means the checks below look at fields that once held a value.
    d.DBEdit1->typeAndLeave("");
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) { p.B_Cancela->userClick(); });
    d.DBEdtCNPJPessoa->typeAndLeave("44.555.666/0001-99");
    for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
                              "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
      EXPECT_TRUE(d.Nota()->FieldByName(campo)->IsNull()) << campo;
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  lista->B_Novo->userClick();
  // Without the search having come up, the empty fields would prove nothing about cancelling it,
  // so the announced windows are checked as used.
  ui.verifyAllConsumed();
}

}  // namespace
