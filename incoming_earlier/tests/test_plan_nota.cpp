// The earlier detail screen's header features keep plans that stay fast on
// years of purchases: bulletins, cattle and supply orders, the conference
// tab, the protocol and the sharing of a changed discount read only the
// rows they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_Preview.h"
#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// The cattle-order search lists every order worth something, newest first,
// for the clerk to choose from: it reads them all by design.
const std::vector<AcceptedScan> kAceitas = {{"ORDEM_COMPRA_GADO", "vorta_pec.ordem_compra_gado",
                                             "the search offers every cattle order with a value"}};

// Three notes share the work, as no single one reaches every feature: 101 takes a cattle order, a
// changed discount and the conference tab, 202 takes a bulletin, and 303 prints the protocol. Each
// is seeded with the rows its own feature looks for.
class IncomingEarlierNotaPlan : public EarlierTest {
 protected:
  // Item 900 carries the whole 100 of note 1's products, so a changed discount has one line to
  // fall on. Bulletin 70 is seeded without a SEQUENCIAL_NOTA_ENTRADA, which leaves it free to be
  // linked, and the title of 600 belongs to note 3.
  IncomingEarlierNotaPlan() {
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE "
            "SEQUENCIAL_CATEGORIA_ENTRADA = 2",
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1 WHERE "
            "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
            "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
            "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, OPERACAO, DATA) "
            "VALUES (70, 1, 60, 1, 0, 'I', 45360)",
            "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
            "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, "
            "QUANTIDADE, VALOR_UNITARIO) VALUES (1, 70, 700, 'KG', 10, 3, 12.5)",
            "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, VALOR_TOTAL, "
            "DATA_EMISSAO) VALUES (31, 5000, 45360)",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
            "(10, 'SAL GROSSO', 'KG')",
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, "
            "TRIBUTACAO_ALTERADA_MANUAL) VALUES (900, 1, 10, 1, 100, 100, 0)",
            "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_ENTRADA, "
            "ORIGEM) VALUES (1, 1, 50, '1011', DATE '2024-04-15', 600, 3, 'N')",
        })
      db.exec(sql);
    // TOTAL_PRODUTOS is set to 100 to agree with the value of item 900 above.
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "100"}}});
    InsereNota({2, 202, "A", kHoje, kAcougue, 1, kDevolucao});
    InsereNota({3, 303, "F"});
  }
  // Passes the fixture's tables and accepted scans, so a test gives just its work. The vorta::
  // prefix is needed: inside the class the plain name finds this member, which hides the free
  // function of the same name.
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, kAceitas, work);
  }
  // Only registers the answer to the next search, so it has to be called before the click that
  // opens it. No text is typed: OK takes the row the search already stands on.
  void EscolheOPrimeiro() {
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
  }
  // Initialised before the constructor body, hence before the seeded rows.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierNotaPlan, TheHeaderFeaturesSeekTheNotesRows) {
  SemVarreduras([&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      EscolheOPrimeiro();
      d.btnAdicionaOc->userClick();
      // Leaving the field is what commits the new discount, so the sharing over the items happens
      // here, before the conference page is shown.
      d.DBEdit8->typeAndLeave("5,00");
      d.PageControl1->userSelect(d.TabSheetConferencia);
    });
    NaNotaAntigaSemGravar(202, [&](TF_Nota_Entrada_Detalhe& d) {
      EscolheOPrimeiro();
      d.SpeedButton8->userClick();
    });
    NaNotaAntigaSemGravar(303, [&](TF_Nota_Entrada_Detalhe& d) {
      // The preview is modal as well; closing it lets the click on the protocol button return.
      ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
      d.btnProtocolo->userClick();
    });
  });
  // Both counts start from zero, since no link was seeded and bulletin 70 named no note. A one in
  // each shows that the searches' choices were written, and that the bulletin went to note 2.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_NOTA_ENTRADA = 2"), 1);
}

}  // namespace
}  // namespace vorta
