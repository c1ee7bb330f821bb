// The invoicing screen's MDF-e tab: which romaneios it lists and what it
// hands to the document console.
#include <gtest/gtest.h>

#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"

using namespace vorta;

namespace {

using Estado = InvoicingTest::Estado;

class AbaMDFe : public InvoicingTest {};

TEST_F(AbaMDFe, ListsRomaneiosWhoseNotesAreAllAuthorisedCountedAsTheInvoicingListDoes) {
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (1, 'Sem validade fiscal', 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (2, 'Venda', 0)");
  const char* const reentrega =
      "UPDATE VORTA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = :P";
  const struct {
    int romaneio;
    Estado estado;
    std::vector<const char*> preparo;  // what sets the case apart; :P is its order
    bool listado;
  } casos[] = {
      {1401,
       Estado::Faturado,
       {"UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :P"},
       true},
      {1402,
       Estado::Faturado,
       {"UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO = :P"},
       false},
      // Re-delivered here: its old note is authorised, the delivery is not invoiced yet.
      {1403, Estado::Autorizado, {reentrega}, false},
      {1404,
       Estado::Autorizado,
       {reentrega,
        "INSERT INTO VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) VALUES (1, :P, 1404, 'F')"},
       true},
      // An order with nothing to invoice does not hold the romaneio back.
      {1405,
       Estado::Autorizado,
       {"INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, "
        "SEQUENCIAL_ROMANEIO) VALUES (:P + 1, 1, 'F', 1405)",
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO, "
        "ORIGEM) VALUES (:P + 1, :P + 1, 'G', 'A')"},
       true},
  };
  std::vector<int> esperados;
  for (const auto& c : casos) {
    Romaneio(c.romaneio, c.estado);
    for (const char* sql : c.preparo) db.exec(sql, {{"P", Variant(c.romaneio * 10)}});
    if (c.listado) esperados.push_back(c.romaneio);
  }
  TF_Faturamento& f = Abre();
  f.pgcPrincipal->userSelect(f.tbsMDFe);
  EXPECT_EQ(ListaMDFe(), esperados);
}

TEST_F(AbaMDFe, ConsoleTakesOnlyRomaneiosWithAManifestAndRefreshesTheDashboardAfter) {
  Parametro("ATIVAR_CONTROLE_DT_FATURAMENTO", "1");
  Romaneio(1501, Estado::Autorizado);
  Romaneio(1502, Estado::Autorizado);
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SITUACAO_MDFE) "
      "VALUES (41, 1501, 7, 'A')");
  TF_Faturamento& f = Abre();
  f.pgcPrincipal->userSelect(f.tbsMDFe);
  f.cbMDFeEmitidos->userClick();
  ASSERT_EQ(ListaMDFe(), (std::vector<int>{1501, 1502}));

  ui.expectDlg(mtWarning, "Selecione um romaneio para continuar!");
  f.b_eDocMDFe->userClick();
  Marca(f.grdMDFeDBTableView1, 1501);
  Marca(f.grdMDFeDBTableView1, 1502);
  ui.expectDlg(mtWarning,
               "Para continuar todos os romaneios selecionados devem estar com situação diferente "
               "de \"Sem MDFe\".");
  f.b_eDocMDFe->userClick();
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 16 AND NUMERO = 41"), 1);  // added before

  // The console is gone; the dashboard is refreshed and its note list forgotten.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES "
      "(1, 'A', 1)");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 15010");
  ASSERT_EQ(f.DBTXT_Autorizadas->Text(), "0");
  f.SetexibindoNotasPaineis(1);
  Marca(f.grdMDFeDBTableView1, 1502);
  // The manifest is still open: the console has nothing of it to manage.
  ui.expectDlg(mtWarning, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  f.b_eDocMDFe->userClick();
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 16"), 1);
  EXPECT_EQ(f.exibindoNotasPaineis(), 0);
  EXPECT_EQ(f.DBTXT_Autorizadas->Text(), "1");
}

// "&Gerar MDFe" takes one romaneio without a manifest; a carrier that issues
// in the company's name needs the company registered as a carrier.
TEST_F(AbaMDFe, AManifestIsMadeForOneRomaneioThatHasNone) {
  Romaneio(1601, Estado::Autorizado);
  Romaneio(1602, Estado::Autorizado);
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SITUACAO_MDFE) "
      "VALUES (42, 1601, 8, 'A')");
  TF_Faturamento& f = Abre();
  f.pgcPrincipal->userSelect(f.tbsMDFe);
  f.cbMDFeEmitidos->userClick();
  ASSERT_EQ(ListaMDFe(), (std::vector<int>{1601, 1602}));
  auto manifestos = [this] { return db.count("VORTA_FIS.MDFE"); };

  ui.expectDlg(mtWarning, "Não foi selecionado um Romaneio para gerar o MDFe.");
  f.btnGerarMDFe->userClick();
  Marca(f.grdMDFeDBTableView1, 1601);
  Marca(f.grdMDFeDBTableView1, 1602);
  ui.expectDlg(mtWarning, "É permitido selecionar apenas 1 romaneio para gerar o MDFe.");
  f.btnGerarMDFe->userClick();
  Marca(f.grdMDFeDBTableView1, 1602);  // 1601 alone, which has its manifest
  ui.expectDlg(mtWarning, "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
  f.btnGerarMDFe->userClick();
  Marca(f.grdMDFeDBTableView1, 1601);
  Marca(f.grdMDFeDBTableView1, 1602);
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0, "
      "CODIGO_TRANSPORTADORA = 55");
  f.cbMDFeAbertos->userClick();  // searched again, with the carrier as it is now
  Marca(f.grdMDFeDBTableView1, 1602);
  ui.expectDlg(mtWarning,
               "Não é possível gerar o MDFe porque a transportadora \"55 - TRANSPORTES CINCO\" "
               "está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi "
               "encontrada uma transportadora com o mesmo CNPJ cadastrado.");
  f.btnGerarMDFe->userClick();
  EXPECT_EQ(manifestos(), 1);

  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) "
      "VALUES (6, 'FRIGORIFICO UM', '11111111000111')");
  ui.expectDlg(mtInformation, "Operação concluída.");
  f.btnGerarMDFe->userClick();
  EXPECT_EQ(db.count("VORTA_FIS.MDFE", "SEQUENCIAL_ROMANEIO = 1602"), 1);
  // The list is searched again: the romaneio now shows its open manifest.
  ASSERT_TRUE(f.Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", Variant(1602)));
  EXPECT_EQ(f.Q_MDFe->FieldByName("SITUACAO_DESCRICAO")->AsString(), "Aberto");
}

}  // namespace
