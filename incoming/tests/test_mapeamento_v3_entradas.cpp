// The current mapping form opened from elsewhere: the list's XML tab, the
// XML source dialog and the list's silent Multi CT-e import.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "incoming/tests/DocumentosDestinadosTest.h"
#include "incoming/tests/MapeamentoV3Test.h"
#include "incoming/tests/PastaCTeXML.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

// The list's XML tab opens the form on the document it holds; the saved
// note is handed to the list and opened on the detail screen.
class MapeamentoPelaListaTest : public DocumentosDestinadosTest {
 protected:
  MapeamentoPelaListaTest() {
    InsereCadastros(db);
    InsereDePara(db, false);
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
        "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
        "'CX-100')");
  }
};

TEST_F(MapeamentoPelaListaTest, TheXmlTabShowsTheFormAndTheSavedNoteOpensOnTheDetail) {
  const std::string xml = NFe(
      601,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "3.0000", "100.0000000000", "300.00", kIcms00}},
      "300.00", "");
  Insere({1, "NFE", "AUTORIZADA", "S", "S", xml});
  AbreAba();
  Marca(1);
  bool mostrou = false;
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
      [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
        mostrou = true;
        EXPECT_EQ(f.CodigoEmpresa, 1);
        EXPECT_EQ(f.UfEmpresa, "MG");
        f.edt_Data->SetText("15/03/2024");
        f.edt_CategoriaEntrada->SetText("1");
        f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
        // Saved whether or not the detail screen manages to close it.
        ui.expectBox("Documento 601 - ").containing();
        f.B_GravaClick(f.B_Grava);
      });
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    EXPECT_EQ(d.Nota()->FieldByName("NOTA_ENTRADA")->AsInteger(), 601);
    // Nothing was typed on the note just saved: leaving it asks only
    // about the divergences its closing found.
    if (d.Nota()->FieldByName("SITUACAO")->AsString() == "D")
      ui.expectDlg(mtConfirmation, "Ainda possue(m)").containing().reply(mrYes);
    d.B_Sair->userClick();
  });
  lista->b_importa_nota->userClick();
  EXPECT_TRUE(mostrou);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 601"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_ENTRADA"), 1);
}

// The XML source dialog opens the form it finds registered for the current
// layouts, with the whole context the load relies on.
TEST_F(MapeamentoV3Test, TheXmlSourceDialogOpensTheRegisteredForm) {
  struct Dialogo : TF_Dados_XML_Novo {
    using TF_Dados_XML_Novo::AbreMapeamento;
    using TF_Dados_XML_Novo::TF_Dados_XML_Novo;
  };
  auto* dialogo = make<Dialogo>(&Application(), "F_Dados_XML_Novo");
  TDocumentoXMLImportado doc;
  doc.Especie = "NFE";
  doc.Versao = "4.00";
  doc.Texto = nfe1;
  doc.ChaveAcesso = "chave";
  doc.CodigoEmpresa = Variant(1);
  doc.UfEmpresa = "MG";
  bool mostrou = false;
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
      [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
        mostrou = true;
        EXPECT_EQ(f.CodigoEmpresa, 1);
        EXPECT_EQ(f.UfEmpresa, "MG");
        EXPECT_EQ(f.nChaveAcesso, "chave");
        EXPECT_EQ(f.L_Documento->Caption, "501");
        f.B_Sair->userClick();
      });
  dialogo->AbreMapeamento("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", doc);
  EXPECT_TRUE(mostrou);
  dialogo->Free();
}

// The list's Multi CT-e import drives the form without showing it: the CT-e
// of the freight platform becomes a note mapped by the automatic rules and
// the category's freight parameter, and what the detail screen could not
// close is written to the CT-e's row, the note kept.
TEST_F(MapeamentoV3Test, TheMultiCTeImportSavesTheCarriersCTeSilently) {
  RegrasImpostoAutomatico(1352, "70", 0, 0);
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER NAO_FECHA BEFORE UPDATE OF SITUACAO ON \"vorta_mat.nota_entrada\" "
               "WHEN NEW.SITUACAO IN ('F', 'D', 'V') BEGIN SELECT RAISE(ABORT, 'nota presa'); END",
               nullptr, nullptr, nullptr);
  for (const char* sql : {
           "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CATEGORIA = "
           "1, MULTICTE_COMP_CATEGORIA = 1, MULTICTE_CONTA_CONTABIL = 70 WHERE CODIGO_EMPRESA = 1",
       })
    db.exec(sql);
  InsereImportacaoMultiCTe(db);
  const std::string chave = Chave(31, "2403", kCnpjTransportadora, 57, 1, 181);
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, PROTOCOLO_INTEGRACAO, CTE_NUMERO, "
      "CTE_SERIE, CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO, CTE_SITUACAO, CTE_XML, CTE_FINALIZADO) "
      "VALUES (1, 'P1', 181, '1', :C, :D, 'A', :X, 0)",
      {{"C", Variant(chave)},
       {"D", Variant(TDateTime(kHoje - 1))},
       {"X", Variant(CTe(181, "95.50"))}});
  AbreLista();
  lista->cxDataInicialMultiCTE->SetText("01/03/2024");
  lista->pgPrincipal->userSelect(lista->tsMultiCte);
  ASSERT_TRUE(lista->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", Variant(1)));
  lista->btnImportarMultiCTE->userClick();
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || VALOR_TOTAL || '|' || "
                  "DATA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA"),
            "CTe|70|95,5|14/03/2024");
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_NATUREZA_OPERACAO || ':' || "
                  "IMPOSTO_AUTOMATICO || ':' || VALOR_ICMS_NFE FROM VORTA_MAT.ITEM_ENTRADA"),
            "2001:1352:0:11,46");
  // Charged to the account of the company's Multi CT-e settings.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || VALOR FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "2001:41:95,5");
  EXPECT_EQ(Texto("SELECT CTE_LOG_ERROS FROM VORTA_VEN.ITEM_MULTICTE"),
            "Multi CTe importado com inconsistências");
  EXPECT_FALSE(ImportacaoSilenciosa);
  FechaLista();
}

// With the incoming screens open, an item that takes a tax credit is
// re-costed with the note: the closed note keeps what the item costs less
// its credits, not the document's price.
TEST_F(MapeamentoV3Test, TheSavedNoteIsRecostedInItsTransaction) {
  InsereDePara(db, false);
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
      "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
      "'CX-100')");
  AbreLista();
  auto* f = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento(
      lista,
      NFe(611,
          {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000", "1000.00", kIcms00}},
          "1000.00", ""),
      "NFE", 1, "MG", "");
  f->CarregaDadosNotaFiscal();
  Categoria(*f, "15/03/2024", kCompra);
  double custo = -1;
  ui.expectBox("Documento 611 - ").containing();
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    custo = d.Q_Item_Entrada->FieldByName("VALOR_UNITARIO")->AsFloat();
    if (d.Nota()->FieldByName("SITUACAO")->AsString() == "D")
      ui.expectDlg(mtConfirmation, "Ainda possue(m)").containing().reply(mrYes);
    SaiSemGravar(d, d.Nota());
  });
  f->B_GravaClick(f->B_Grava);
  f->Free();
  // 100 units at 10,00 less the credited ICMS (180,00), PIS (1,65 % of the
  // base the IPI raised, 1050,00) and COFINS (76,00), to four places.
  const double gravado = db.value("SELECT VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA").AsFloat();
  EXPECT_NEAR(gravado, 7.2667, 1e-9);
  EXPECT_DOUBLE_EQ(custo, gravado);
  FechaLista();
}

// A CT-e read from a folder through the XML source dialog goes to the
// backup folder once its note is committed, and stays when the save fails.
TEST_F(MapeamentoV3Test, ACTeFromAFolderIsMovedToBackupOnlyOnceItsNoteIsCommitted) {
  using Form = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
  PastaCTeXML pasta(db, "v3_cte_pasta");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  const std::string chave = Chave(31, "2403", kCnpjTransportadora, 57, 1, 191);
  const std::string cte = CTe(191, "250.00");
  const auto arquivo = pasta.Escreve(chave, cte);
  // Refused inside the transaction: the freight row names no material.
  pasta.Importa<Form>(ui, chave, [&](Form& f) {
    Categoria(f, "15/03/2024", kCompra);
    try {
      f.B_GravaClick(f.B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find("Para do produto"), std::string::npos) << e.Message();
    }
  });
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  EXPECT_FALSE(std::filesystem::exists(pasta.Backup(arquivo)));

  pasta.Importa<Form>(ui, chave, [&](Form& f) {
    MapeiaFrete(f);
    // The file moves once the note is in the database, before the clerk is
    // told.
    AoPerguntar durante(ui, "Documento 191 - Dados Importados com sucesso.", [&] {
      EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 191"), 1);
      EXPECT_FALSE(std::filesystem::exists(arquivo));
    });
    f.B_Grava->userClick();
    EXPECT_TRUE(durante.Executou());
  });
  EXPECT_FALSE(std::filesystem::exists(arquivo));
  EXPECT_EQ(ReadFileText(pasta.Backup(arquivo).string()), cte);
}

// Saved, but the note could not be closed and the file could not be moved
// either: the clerk is told of both, never of a clean import.
TEST_F(MapeamentoV3Test, ANoteLeftOpenIsNotReportedAsACleanImportWhenTheFileStaysToo) {
  using Form = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
  PastaCTeXML pasta(db, "v3_cte_inconsistente");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER NAO_FECHA BEFORE UPDATE OF SITUACAO ON \"vorta_mat.nota_entrada\" "
               "WHEN NEW.SITUACAO IN ('F', 'D', 'V') BEGIN SELECT RAISE(ABORT, 'nota presa'); END",
               nullptr, nullptr, nullptr);
  const std::string chave = Chave(31, "2403", kCnpjTransportadora, 57, 1, 192);
  const auto arquivo = pasta.Escreve(chave, CTe(192, "250.00"));
  AbreLista();
  pasta.Importa<Form>(ui, chave, [&](Form& f) {
    MapeiaFrete(f);
    // The backup folder is gone, a file in its place.
    std::filesystem::remove_all(pasta.pasta / "backup");
    std::ofstream(pasta.pasta / "backup") << "";
    ui.expectBox(
        "Documento 192 - Importado com inconsistências!\r\nNão foi possível gravar o "
        "arquivo " +
        pasta.Backup(arquivo).string());
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
        [&](TF_Nota_Entrada_Detalhe_Novo& d) { SaiSemGravar(d, d.Nota()); });
    f.B_Grava->userClick();
  });
  takeErrors();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 192 AND SITUACAO <> 'F'"), 1);
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  FechaLista();
}

}  // namespace

}  // namespace vorta
