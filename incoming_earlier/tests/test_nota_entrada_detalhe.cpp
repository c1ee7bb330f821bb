// The earlier incoming-note detail screen as the clerk drives it from the
// list: a new note saved with its defaults, the header rules refusing what
// the note may not hold, and what the note's situation leaves editable.
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using NotaEntradaDetalheTest = EarlierTest;

TEST_F(NotaEntradaDetalheTest, ANewNoteIsSavedWithItsDefaultsAndItsTotal) {
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_EQ(d.auxT, 0);
    EXPECT_TRUE(d.DBEdit28->Enabled());
    d.DBEdit28->typeAndLeave("1");
    d.DBEdit1->typeAndLeave("50");
    d.DBEdit4->typeAndLeave("3310");
    d.DBEdit3->typeAndLeave("1");
    d.DBEditEspecie->typeAndLeave("NF");
    d.dbDataEmissao->typeAndLeave("14/03/2024");
    d.DBEdtModeloDocumento->typeAndLeave("01");
    // A paper note needs no key: the one typed is not kept.
    d.DBEdit_ChaveAcessoNFe->typeAndLeave("123");
    d.DBEdit7->typeAndLeave("425,00");
    d.DBEdit8->typeAndLeave("25,00");
    d.DBEditFrete->typeAndLeave("10,00");
    d.B_Grava->userClick();
    // Once stored, the company and category are the note's for good.
    EXPECT_FALSE(d.DBEdit28->Enabled());
    EXPECT_FALSE(d.DBEdit5->Enabled());
    d.B_Sair->userClick();
  });
  antiga->B_Novo->userClick();
  auto coluna = [this](const std::string& nome) {
    return db.value("SELECT " + nome + " FROM VORTA_MAT.NOTA_ENTRADA");
  };
  EXPECT_EQ(coluna("NOTA_ENTRADA").AsInteger(), 3310);
  EXPECT_EQ(coluna("CODIGO_EMPRESA").AsInteger(), 1);
  EXPECT_EQ(coluna("CODIGO_FORNECEDOR").AsInteger(), kBoiGordo);
  EXPECT_EQ(coluna("SITUACAO").AsString(), "A");
  EXPECT_EQ(coluna("ORIGEM").AsString(), "M");
  EXPECT_EQ(coluna("TIPO_FRETE").AsString(), "C");
  EXPECT_EQ(coluna("CODIGO_INDICE").AsInteger(), 1);
  EXPECT_EQ(coluna("CONFERIDA").AsString(), "N");
  EXPECT_EQ(coluna("TIPO_DOCUMENTOS_RELACIONADOS").AsString(), "NE");
  EXPECT_DOUBLE_EQ(coluna("VALOR_TOTAL").AsFloat(), 410.0);
  EXPECT_DOUBLE_EQ(coluna("DATA_ENTRADA").AsFloat(), kHoje);
  EXPECT_EQ(coluna("ID_MODELO_DOCUMENTO_EFD").AsInteger(), 2);
  EXPECT_TRUE(coluna("CHAVE_ACESSO_NFE").IsNull());
  EXPECT_FALSE(coluna("SENHA").IsNull());
  EXPECT_EQ(Listados(), (std::vector<int>{3310}));
}

// Each refusal leaves the clerk on the open note with what was typed, and
// stores nothing.
TEST_F(NotaEntradaDetalheTest, TheHeaderRulesRefuseAndKeepTheNoteOpen) {
  struct Caso {
    const char* nome;
    std::string modelo;
    std::string complemento;
    TMsgDlgType tipo;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"no document model", "", "", mtError,
       "É necessário informar o Modelo do Documento na Aba Dados! "},
      {"an NF-e without its key", "55", "", mtWarning,
       "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"},
      {"a note complementing itself", "01", "3310", mtCustom,
       "O N° da NF(3310/1) não pode ser igual ao N° da NF Complementar(3310/1)"},
  };
  AbreAntiga();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.DBEdit28->typeAndLeave("1");
      d.DBEdit1->typeAndLeave("50");
      d.DBEdit4->typeAndLeave("3310");
      d.DBEdit3->typeAndLeave("1");
      d.dbDataEmissao->typeAndLeave("14/03/2024");
      d.DBEdtModeloDocumento->typeAndLeave(c.modelo);
      if (!c.complemento.empty()) {
        d.MainTable->FieldByName("NOTA_COMPLEMENTO")->SetAsString(c.complemento);
        d.MainTable->FieldByName("SERIE_COMPLEMENTO")->SetAsString("1");
      }
      if (c.tipo == mtCustom)
        ui.expectBox(c.mensagem).withCaption(".:: Advertência ::.");
      else
        ui.expectDlg(c.tipo, c.mensagem);
      d.B_Grava->userClick();
      EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetDados);
      EXPECT_EQ(d.MainTable->FieldByName("NOTA_ENTRADA")->AsInteger(), 3310);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Novo->userClick();
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 0);
  }
}

TEST_F(NotaEntradaDetalheTest, ANoteWithDeliveredOrdersIsNotDeleted) {
  InsereNota({1, 101});
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
      "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)");
  AbreAntiga();
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  ui.expectDlg(mtError,
               "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE "
               "COMPRA ANTES DE EXCLUIR A NOTA");
  antiga->B_Exclui->userClick();
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 1);
  EXPECT_EQ(Listados(), (std::vector<int>{101}));
}

// Open notes are edited; closed, cancelled and denied ones only shown; an
// imported note keeps its header as the XML gave it but its IPI.
TEST_F(NotaEntradaDetalheTest, TheSituationDecidesWhatCanBeTyped) {
  struct Caso {
    const char* situacao;
    int importada;
    bool numero, ipi;
  };
  const Caso casos[] = {{"A", 0, true, true},   {"V", 0, true, true},  {"F", 0, false, false},
                        {"C", 0, false, false}, {"A", 1, false, true}, {"F", 1, false, false}};
  int n = 0;
  for (const Caso& c : casos) {
    ++n;
    InsereNota({n,
                100 + n,
                c.situacao,
                kHoje,
                kBoiGordo,
                1,
                kCompra,
                {{"IMPORTADA", std::to_string(c.importada)}}});
  }
  AbreAntiga();
  n = 0;
  for (const Caso& c : casos) {
    ++n;
    SCOPED_TRACE(std::string(c.situacao) + (c.importada ? " imported" : ""));
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(100 + n)));
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      EXPECT_EQ(d.auxT, 1);
      EXPECT_FALSE(d.DBEdit28->Enabled());  // the category stays the note's
      EXPECT_EQ(!d.DBEdit4->ReadOnly && d.DBEdit4->Enabled(), c.numero);
      EXPECT_EQ(!d.DBEdit27->ReadOnly && d.DBEdit27->Enabled(), c.ipi);
      EXPECT_EQ(d.NotaFechada(), std::string("FCR").find(c.situacao) != std::string::npos);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }
}

TEST_F(NotaEntradaDetalheTest, LeavingANoteWithDivergencesAsksFirst) {
  InsereNota({1, 101, "D"});
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrNo);
    d.B_Sair->userClick();
    EXPECT_TRUE(d.Visible());
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrYes);
    SaiSemGravar(d, d.MainTable);
  });
  antiga->B_Altera->userClick();
  ui.verifyAllConsumed();
}

// A note whose NF-e was cancelled is stored cancelled at its next save,
// and opens read-only afterwards.
TEST_F(NotaEntradaDetalheTest, ANoteOfACancelledNFeIsSavedCancelled) {
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) "
      "VALUES (70, 1, 'C')");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"ID_NOTA_FISCAL", "70"}}});
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit7->typeAndLeave("100,00");
    d.B_Grava->userClick();
    d.B_Sair->userClick();
  });
  antiga->B_Altera->userClick();
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA").AsString(), "C");
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_TRUE(d.NotaFechada());
    SaiSemGravar(d, d.MainTable);
  });
  antiga->B_Altera->userClick();
}

}  // namespace
