// The incoming-note saves under a database that fails: a typed item with its
// tax lines, and a supplier's document imported with the current mapping
// form, are whole or not there at all, whichever statement fails; a process
// killed while saving the item leaves a sound file with one or the other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "incoming/tests/MapeamentoV3Test.h"

using namespace vorta;

namespace {

class Falhas : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  Falhas() {
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
            "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
            "('KG', 'QUILOGRAMA')",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO, "
            "CODIGO_ALMOXARIFADO, UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL) VALUES "
            "(10, 'SAL GROSSO', 'KG', 'D', 1, 'N', 'M')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(10, 1, 1)",
            "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
            "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)",
            "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
            "TIPO_NATUREZA) VALUES ('1102', 'COMPRA PARA COMERCIALIZACAO', 'E', 'DE')",
        })
      db.exec(sql);
    InsereNota({1, 101});
  }

  // A new item of salt typed in full on the item form, about to be saved.
  void ItemDigitado(const std::function<void(Item&)>& acao) {
    NaNota(101, [&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        i.DBEdit1->typeAndLeave("10");
        i.DBEdit13->typeAndLeave("4");
        i.DBEdit3->typeAndLeave("2,5");
        i.DBEdit14->typeAndLeave("10");
        acao(i);
        SaiSemGravar(i, i.MainTable);
      });
      d.b_add_item->userClick();
    });
  }

  FaultedSave GravaItem(Item& i) {
    FaultedSave save;
    save.Name = "a typed incoming item with its taxes";
    save.Invariants = {kNotaSemTributacao};
    save.Save = [&i] { i.B_Grava->userClick(); };
    return save;
  }
};

TEST_F(Falhas, ATypedItemIsSavedWithItsTaxLinesOrNotAtAll) {
  ItemDigitado([&](Item& i) {
    const FaultCoverage c = ExpectWholeOrNothing(GravaItem(i));
    EXPECT_GT(c.Statements, 0);
  });
}

TEST_F(Falhas, AProcessKilledWhileSavingAnItemLeavesASoundFileWithAllOrNothing) {
  DatabaseInFile(std::string(std::getenv("TMPDIR")) + "/entrada.db");
  ItemDigitado([&](Item& i) { ExpectCrashConsistent(GravaItem(i), 6); });
}

// With the incoming screens open the import hands the saved note to the
// detail, which closes it in a transaction of its own: the note is saved
// open with its items, taxes, titles and learned mapping, or not at all,
// and the closing is a step of its own that the detail can take again.
TEST_F(MapeamentoV3Test, AnImportedDocumentIsSavedWholeAndClosedAsAStepOfItsOwn) {
  InsereDePara(db, false);
  db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31 WHERE UF = 'MG'");
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
      "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
      "'CX-100')");
  AbreLista();
  auto* f = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento(
      lista,
      NFe(611,
          {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000", "1000.00", kIcms00}},
          "1050.00", Duplicatas({{"2024-04-10", "1050.00"}})),
      "NFE", 1, "MG", "");
  f->CarregaDadosNotaFiscal();
  Categoria(*f, "15/03/2024", kCompra);
  FaultedSave save;
  save.Name = "a supplier NF-e imported with the current mapping form";
  save.Steps = true;
  save.Invariants = {kNotaSemTributacao};
  save.Save = [&] {
    ui.expectBox("Documento 611 - ").containing();
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      if (d.Nota()->FieldByName("SITUACAO")->AsString() == "D")
        ui.expectDlg(mtConfirmation, "Ainda possue(m)").containing().reply(mrYes);
      SaiSemGravar(d, d.Nota());
    });
    f->B_Grava->userClick();
  };
  ExpectWholeOrNothing(save);
  f->Free();
  FechaLista();
}

}  // namespace
