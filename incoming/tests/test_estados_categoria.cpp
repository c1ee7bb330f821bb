// What the detail screen lets the clerk touch and what it writes as the
// header is filled: the identity of a note that already holds items, the
// locks of a note the reception or the XML import made, the requester a
// workflow asks for, the issuer typed by code or CNPJ, and what a category
// or a model sets on the note. The screen serves every note of the list, so
// cases open one note after another: nothing of the first may stay on the
// second.
#include <functional>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class EstadosCategoriaTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  // A new note on the detail screen: `acao` types into it, then the clerk
  // leaves without saving.
  void NovaNota(const std::function<void(Detalhe&)>& acao) {
    if (!lista) AbreLista();
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Novo->userClick();
  }

  void Categoria(int categoria, const std::string& atribuicoes) {
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET " + atribuicoes +
            " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = " + std::to_string(categoria));
  }

  // A second purchase category, on model 55, for a case to set up.
  void OutraCategoria(const std::string& colunas, const std::string& valores) {
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
        "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO" +
        colunas + ") VALUES (3, 'OUTRA COMPRA', 1, 0, 1, 0" + valores + ")");
  }
};

// Once a note holds an item or a title, what identifies it (number,
// issuer, series, dates) can no longer be typed over.
TEST_F(EstadosCategoriaTest, ANoteWithItemsKeepsItsIdentity) {
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
      "(10, 'SAL GROSSO', 'KG')");
  db.exec(
      "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES "
      "(1, 1, 'CENTRAL')");
  InsereNota({1, 101});
  InsereNota({2, 102});
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, "
      "VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO) VALUES (1, 1, 10, 1, 2, 25, 50, 50, 25)");
  struct Caso {
    int numero;
    bool livre;
  };
  for (const Caso& c : {Caso{101, false}, Caso{102, true}}) {
    SCOPED_TRACE(c.numero);
    NaNota(c.numero, [&](Detalhe& d) {
      for (TControl* e : std::initializer_list<TControl*>{d.DBEdit1, d.DBEdtCNPJPessoa, d.DBEdit3,
                                                          d.DBEdit_Especie, d.DBEdit31})
        EXPECT_EQ(e->Enabled(), c.livre) << e->Name();
      EXPECT_EQ(d.DBDateEdit1->ReadOnly, !c.livre);
      EXPECT_EQ(d.dbDataEmissao->ReadOnly, !c.livre);
      // The number too, also on a note opened after one that holds items.
      EXPECT_EQ(d.DBEdit4->Enabled(), c.livre);
    });
  }
}

// A note the reception made (origin "R") keeps its items and instalments
// as received; its instalments can still be looked at. The next note opened
// is free again.
TEST_F(EstadosCategoriaTest, ANoteFromTheReceptionKeepsItsItemsAndInstalments) {
  InsereNota({1, 101});
  InsereNota({2, 102});
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  for (int numero : {101, 102}) {
    SCOPED_TRACE(numero);
    const bool livre = numero == 102;
    NaNota(numero, [&](Detalhe& d) {
      for (TControl* b : std::initializer_list<TControl*>{
               d.b_add_item, d.b_exclui_item, d.b_add_vencimento, d.b_modifica_vencimento,
               d.b_exclui_vencimento, d.GroupBox1})
        EXPECT_EQ(b->Enabled(), livre) << b->Name();
      EXPECT_EQ(d.AdicionaVencimento1->Enabled, livre);
      EXPECT_TRUE(d.grd_Titulo_Pagar->Enabled());
      // Moving to the instalments' tab refreshes the screen: the lock stays.
      d.PageControl1->userSelect(d.TabSheetCusto);
      EXPECT_EQ(d.b_add_vencimento->Enabled(), livre);
      EXPECT_EQ(d.b_add_item->Enabled(), livre);
    });
  }
}

// A note made from the supplier's XML keeps what the XML said: weights,
// volumes and transport are read-only and no item is added by hand; its
// IPI may still be corrected while it is open.
TEST_F(EstadosCategoriaTest, AnImportedNoteKeepsTheXmlsDataButItsIPIWhileOpen) {
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"IMPORTADA", "1"}}});
  InsereNota({2, 102});
  InsereNota({3, 103, "A", kHoje, kBoiGordo, 1, kCompra, {{"IMPORTADA", "1"}}});
  // The screen is the same for every note opened: an ordinary note opened
  // after an imported one is as free as if it came first.
  struct Caso {
    int numero;
    bool importada;
  };
  for (const Caso& c : {Caso{101, true}, Caso{102, false}, Caso{103, true}}) {
    SCOPED_TRACE(c.numero);
    NaNota(c.numero, [&](Detalhe& d) {
      EXPECT_EQ(d.DBEdit_PesoBruto->ReadOnly, c.importada);
      EXPECT_EQ(d.DBEdit_PesoLiquido->ReadOnly, c.importada);
      EXPECT_EQ(d.b_add_item->Enabled(), !c.importada);
      EXPECT_TRUE(d.DBEdit_ValorIPI->Enabled() && !d.DBEdit_ValorIPI->ReadOnly);
    });
  }
}

// With the divergence workflow on and a category that needs no purchase
// order, a note without an order is saved only with its requester.
TEST_F(EstadosCategoriaTest, AWorkflowNoteWithoutAnOrderNeedsItsRequester) {
  db.exec(
      "INSERT INTO VORTA_GER.GRUPO_WORKFLOW (ID_GRUPO_WORKFLOW, ID_TABELA_BASE, ATIVO) VALUES "
      "(1, 1, 1)");
  Categoria(kCompra, "OBRIGATORIO_ORDEM_COMPRA = 0");
  NovaNota([&](Detalhe& d) {
    d.DBEdit28->typeAndLeave("1");
    ASSERT_TRUE(d.panel_Solicitante->Visible());
    d.DBEdit1->typeAndLeave("51");
    d.DBEdit4->typeAndLeave("123");
    d.DBEdtModeloDocumento->typeAndLeave("01");
    d.dbDataEmissao->typeAndLeave("14/03/2024");
    d.DBEdit_TotalProdutos->typeAndLeave("100");
    d.b_conferir_nota->SetEnabled(false);
    ui.expectDlg(mtError, "Informe o solicitante da ordem de compra!");
    d.B_Grava->userClick();
    EXPECT_EQ(d.ActiveControl(), d.DBEdit11);
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// A CT-e category gives its freight type to a new note; a model without
// transport takes it away. Opening a stored note leaves the freight type
// the clerk chose, whichever note the screen showed before.
TEST_F(EstadosCategoriaTest, TheCategorysFreightTypeIsANewNotesAndNeverOverwritesAStoredOne) {
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, TIPO_FRETE) VALUES "
      "(3, 'FRETE SOBRE COMPRAS', 3, 0, 1, 0, 'F')");
  NovaNota([&](Detalhe& d) {
    d.DBEdit28->typeAndLeave("3");
    ASSERT_TRUE(d.tbsTransporte->TabVisible);
    EXPECT_EQ(d.Nota()->FieldByName("TIPO_FRETE")->AsString(), "F");
    d.DBEdtModeloDocumento->typeAndLeave("55");
    EXPECT_FALSE(d.tbsTransporte->TabVisible);
    EXPECT_TRUE(d.Nota()->FieldByName("TIPO_FRETE")->IsNull());
  });
  InsereNota({1, 101});
  InsereNota({2,
              102,
              "A",
              kHoje,
              kBoiGordo,
              1,
              3,
              {{"ID_MODELO_DOCUMENTO_EFD", "3"}, {"TIPO_FRETE", "'C'"}}});
  FechaLista();
  for (int numero : {102, 101, 102}) {
    SCOPED_TRACE(numero);
    NaNota(numero, [&](Detalhe& d) {
      if (numero == 102) {
        EXPECT_EQ(d.Nota()->FieldByName("TIPO_FRETE")->AsString(), "C");
      }
    });
  }
  EXPECT_EQ(
      db.value("SELECT TIPO_FRETE FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 102").AsString(),
      "C");
}

// The issuer typed by code: an inactive supplier is refused and leaves no
// issuer; on a CT-e the issuer's own carrier is proposed, and asked for
// before it replaces the carrier a stored note already has.
TEST_F(EstadosCategoriaTest, TheIssuerTypedByCodeIsCheckedAndProposesItsCarrierOnACTe) {
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
      "RAZAO_SOCIAL) VALUES (30, 151, 'EMBALAGENS TRANSPORTES'), (31, 160, 'OUTRA')");
  NovaNota([&](Detalhe& d) {
    d.DBEdit28->typeAndLeave("1");
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 150");
    ui.expectDlg(mtError,
                 "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                 "de Entidades! ");
    d.DBEdit1->typeAndLeave("50");
    EXPECT_TRUE(d.Nota()->FieldByName("CODIGO_FORNECEDOR")->IsNull());
    EXPECT_TRUE(d.Nota()->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1");
    d.DBEdtModeloDocumento->typeAndLeave("57");
    ASSERT_TRUE(d.tbsTransporte->TabVisible);
    d.DBEdit1->typeAndLeave("51");
    EXPECT_EQ(d.Nota()->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 30);
    EXPECT_EQ(d.Nota()->FieldByName("RAZAO_SOCIAL")->AsString(), "EMBALAGENS TRANSPORTES");
    d.DBEdit1->typeAndLeave("50");
    EXPECT_TRUE(d.Nota()->FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull());
  });
  InsereNota({1,
              101,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"ID_MODELO_DOCUMENTO_EFD", "3"}, {"SEQUENCIAL_TRANSPORTADORA", "31"}}});
  FechaLista();
  for (TModalResult resposta : {mrNo, mrYes}) {
    NaNota(101, [&](Detalhe& d) {
      ui.expectDlg(mtConfirmation, "Deseja alterar a Transportadora da aba de Transporte ?")
          .reply(resposta);
      d.DBEdit1->typeAndLeave("51");
      EXPECT_EQ(d.Nota()->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger(),
                resposta == mrYes ? 30 : 31);
    });
  }
}

// What a category sets on a new note and takes back when the clerk picks
// another: a note of ICMS credit on fixed assets has no values and no
// instalments; a complement note's origin fields go with its category.
TEST_F(EstadosCategoriaTest, ACategoryGivesAndTakesBackWhatItRules) {
  OutraCategoria(", CREDITO_ICMS_ATIVO_PERMANENTE", ", 1");
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, NOTA_COMPLEMENTO) "
      "VALUES (4, 'COMPLEMENTO DE PRECO', 1, 0, 1, 0, 1)");
  NovaNota([&](Detalhe& d) {
    TQuery* n = d.Nota();
    d.DBEdit28->typeAndLeave("1");
    d.DBEdit_TotalProdutos->typeAndLeave("100");
    d.DBEdit_DespesasAcessorias->typeAndLeave("5");
    ASSERT_DOUBLE_EQ(n->FieldByName("VALOR_TOTAL")->AsFloat(), 105);
    d.DBEdit28->typeAndLeave("3");
    for (const char* campo :
         {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
      EXPECT_DOUBLE_EQ(n->FieldByName(campo)->AsFloat(), 0) << campo;
    EXPECT_FALSE(d.DBEdit_TotalProdutos->Enabled());
    EXPECT_FALSE(d.DBEdit_ValorTotal->Enabled());
    EXPECT_FALSE(d.b_add_vencimento->Enabled());
    d.DBEdit28->typeAndLeave("4");
    EXPECT_TRUE(d.DBEdit_TotalProdutos->Enabled());
    EXPECT_TRUE(d.b_add_vencimento->Enabled());
    ASSERT_TRUE(d.dbNFOrigem->Visible());
    d.dbNFOrigem->typeAndLeave("77");
    d.dbSerieOrigem->typeAndLeave("2");
    d.DBEdit28->typeAndLeave("1");
    EXPECT_FALSE(d.dbNFOrigem->Visible());
    EXPECT_TRUE(n->FieldByName("NOTA_COMPLEMENTO")->IsNull());
    EXPECT_TRUE(n->FieldByName("SERIE_COMPLEMENTO")->IsNull());
  });
}

// A purchase commission closing belongs to the supplier it was closed for:
// typing another supplier's code lets it go, typing the CNPJ does not.
TEST_F(EstadosCategoriaTest, TypingTheSuppliersCodeLetsTheCommissionClosingGo) {
  OutraCategoria(", VALIDA_COMISSAO_COMPRA", ", 1");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, 3, {{"ID_CONTA_CORRENTE_ENTIDADE", "5"}}});
  NaNota(101, [&](Detalhe& d) {
    ASSERT_TRUE(d.Pnl_FechamentoComissaEntidade->Visible());
    d.DBEdtCNPJPessoa->typeAndLeave("44.555.666/0001-99");
    EXPECT_EQ(d.Nota()->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->AsInteger(), 5);
    d.DBEdit1->typeAndLeave("51");
    EXPECT_TRUE(d.Nota()->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->IsNull());
  });
}

// The issuer can be changed by typing the other supplier's CNPJ over the
// one shown: the supplier of that CNPJ becomes the note's.
TEST_F(EstadosCategoriaTest, TypingAnotherSuppliersCNPJChangesTheIssuer) {
  InsereNota({1, 101});
  NaNota(101, [&](Detalhe& d) {
    ASSERT_EQ(d.Nota()->FieldByName("CGC_FORNECEDOR")->AsString(), "44.555.666/0001-99");
    // The same CNPJ typed again, without its dots, is the same supplier.
    d.DBEdtCNPJPessoa->typeAndLeave("44555666000199");
    EXPECT_EQ(d.Nota()->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), kBoiGordo);
    d.DBEdtCNPJPessoa->typeAndLeave("77.888.999/0001-00");
    EXPECT_EQ(d.Nota()->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), kEmbalagens);
    EXPECT_EQ(d.Nota()->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "EMBALAGENS 10%_OFF");
  });
}

// Related documents are typed on the note only where its category lets
// them be typed by hand.
TEST_F(EstadosCategoriaTest, RelatedDocumentsAreTypedOnlyWhereTheCategoryAllowsIt) {
  OutraCategoria(", RELACIONAR_DOCUMENTOS, PERMITIR_DIGITACAO_MANUAL", ", 1, 0");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, 3});
  for (int permite : {0, 1}) {
    SCOPED_TRACE(permite);
    Categoria(3, "PERMITIR_DIGITACAO_MANUAL = " + std::to_string(permite));
    NaNota(101, [&](Detalhe& d) {
      ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible);
      d.PageControl1->userSelect(d.tsDocumentosRelacionados);
      EXPECT_EQ(d.tsDocumentosRelacionados->Enabled(), permite == 1);
    });
  }
}

}  // namespace
