// The XML import keeps plans that stay fast on years of purchases: with the
// planner seeing a plant's notes, items, payables and addressed documents,
// the import tab lists the period's documents that have no note, and a
// supplier's NF-e is mapped and saved reading only the rows it names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/tests/PlanCheck.h"
#include "incoming/tests/DocumentosDestinadosTest.h"
#include "incoming/tests/MapeamentoV3Test.h"

namespace vorta {
namespace {

// The import tab's documents of the period, those of several companies and
// one already taken as a note among them.
class ImportacaoPlan : public DocumentosDestinadosTest {
 protected:
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(ImportacaoPlan, TheTabListsThePeriodsDocumentsWithoutANoteBySeeking) {
  Insere({1});
  Insere({2, "CTE"});
  Insere({3});
  Insere({4, "NFE", "AUTORIZADA", "S", "S", kNFe40, 2});
  InsereNota(
      {1, 301, "A", kHoje, kBoiGordo, 1, kCompra, {{"CHAVE_ACESSO_NFE", "'" + ChaveDe(3) + "'"}}});
  Evento(1, "1", 1);
  SemVarreduras(db.connection(), grandes, {}, [&] {
    AbreAba();
    lista->cbExibiDocumentosImportacaoXmllgnorada->userClick();
    lista->cbExibiDocumentosImportacaoXmllgnorada->userClick();
  });
  EXPECT_EQ(Listados(), (std::vector<int>{2, 1}));
}

class MapeamentoPlan : public MapeamentoV3Test {
 protected:
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// The supplier's NF-e opened on the mapping form, its category chosen, its
// codes translated and typed, and saved as a note with its items, taxes and
// titles; then the supplier's next NF-e maps by what the first taught.
TEST_F(MapeamentoPlan, ASupplierNFeIsMappedAndSavedBySeeking) {
  InsereDePara(db, true);
  SemVarreduras(db.connection(), grandes, {}, [&] {
    auto& f = Abre(nfe1);
    Categoria(f, "15/03/2024", kCompra);
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
    ui.expectBox("Documento 501 - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    f.Free();
    auto& g = Abre(NFe(
        502,
        {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "100.0000000000", "100.00", kIcms00}},
        "100.00", ""));
    Categoria(g, "15/03/2024", kCompra);
    EXPECT_EQ(Grade(g, "CX-100", "ProdutoPara"), "1001");
    g.Free();
  });
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 1);
  EXPECT_EQ(Conta("VORTA_MAT.ITEM_ENTRADA"), 2);
}

// The order search lists the issuer's open orders, its register keeping the
// CNPJ with its punctuation, without scanning the plant's large tables.
TEST_F(MapeamentoPlan, TheOrderSearchFindsTheIssuersOrdersBySeeking) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, VALOR_TOTAL, ENVIADA, APROVADO, DIRETA) "
      "VALUES (15, 2024, 1, 51, DATE '2024-03-01', 'OC-9', 300, 1, 'S', 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, "
      "QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, ID_ITEM_COMPRA) "
      "VALUES (15, 2024, 1002, 3, 0, 100, 300, 1, 1)");
  ASSERT_NE(Texto("SELECT CGC FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 51"),
            "77888999000100");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  int listadas = -1;
  ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
    listadas = p.Query->RecordCount();
    p.DBGrid1DblClick(p.DBGrid1);
  });
  SemVarreduras(db.connection(), grandes, {}, [&] { f.b_add_ordem->userClick(); });
  EXPECT_EQ(listadas, 1);
  EXPECT_EQ(f.Memo_OrdemCompra->Text(), "2024/15");
  f.Free();
}

}  // namespace
}  // namespace vorta
