// The incoming-note screens keep plans that stay fast on years of purchases:
// with the planner seeing a plant's notes, items and payables, the list's
// search, a note's detail and its items read only the rows they name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/U_Preview.h"
#include "frame/tests/PlanCheck.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

// Full scans the incoming screens keep, each with its reason.
const std::vector<AcceptedScan> kAceitas = {
    {"N.CHAVE_ACESSO_NFE LIKE", "vorta_mat.nota_entrada",
     "a search by part of the access key drops the period (the note sought may be of any day) "
     "and no index finds a key by a part in its middle: every note of the company is read"},
};

// Note 101 of today from Boi Gordo, with an item and its payable title.
class IncomingPlan : public IncomingTest {
 protected:
  IncomingPlan() {
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
        "(10, 'SAL GROSSO', 'KG')");
    db.exec(
        "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
        "VALUES (1, 1, 'CENTRAL')");
    InsereNota({1,
                101,
                "A",
                kHoje,
                kBoiGordo,
                1,
                kCompra,
                {{"CHAVE_ACESSO_NFE", "'35240344555666000199550010000001011000001011'"}}});
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, "
        "VALOR_MERCADORIA, VALOR_TOTAL) VALUES (1, 1, 10, 1, 100, 2, 200, 200)");
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
        "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SITUACAO, "
        "SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1, 50, '101-1', :D, 200, 'A', 1)",
        {{"D", Variant(TDateTime(kHoje + 28))}});
  }
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, kAceitas, work);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// The list opens on its period and is searched by each of its fields.
TEST_F(IncomingPlan, TheListOpensAndSearchesSeekingItsRows) {
  SemVarreduras([&] {
    AbreLista();
    Pesquisa("Documento", "=", "101");
    Pesquisa("Código Emitente", "=", "50");
    Pesquisa("Chave de Acesso", "Contendo", "3524");
  });
  EXPECT_EQ(NumerosListados(), std::vector<int>{101});
}

// The list reads its notes first, by the company's date index, newest
// first, so that its first screenful comes without sorting the period.
TEST_F(IncomingPlan, TheListReadsItsPeriodInTheOrderItShows) {
  StatementRecorder gravados(db.connection());
  AbreLista();
  int listas = 0;
  for (const std::string& sql : gravados.Statements()) {
    if (sql.find("ORDER BY N.DATA_ENTRADA DESC") == std::string::npos) continue;
    ++listas;
    std::string plano = QueryPlanText(db.connection(), sql);
    // the notes lead: a one-row table read first would leave them to a sort
    EXPECT_EQ(plano.rfind("SEARCH N USING INDEX VORTA_MAT.IX_NOTA_ENTRADA_EMPRESA_DATA", 0), 0)
        << plano;
    EXPECT_EQ(plano.find("TEMP B-TREE FOR ORDER BY"), std::string::npos) << plano;
  }
  EXPECT_GT(listas, 0);
  EXPECT_EQ(NumerosListados(), std::vector<int>{101});
}

// A note opens on the detail with its items and payables.
TEST_F(IncomingPlan, ANoteOpensWithItsItemsSeekingTheirRows) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  int itens = 0;
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    itens = d.Q_Item_Entrada->RecordCount();
    SaiSemGravar(d, d.Nota());
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
  EXPECT_EQ(itens, 1);
}

// The note's item is opened, changed and saved, and a new one is added by
// its material: each reads the item's, the material's and the note's rows.
TEST_F(IncomingPlan, AnItemIsChangedAndAddedSeekingItsRows) {
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;
  for (const char* sql :
       {"UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
        "UPDATE VORTA_MAT.ITEM_ENTRADA SET QUANTIDADE_CONVERSAO = 100, SEQUENCIAL_ITEM_ENTRADA = "
        "500",
        "UPDATE VORTA_MAT.MATERIAL SET SITUACAO = 'D', CODIGO_ALMOXARIFADO = 1, TIPO_MATERIAL = "
        "'M', UTILIZA_LOTE_VALIDADE = 'N' WHERE CODIGO_MATERIAL = 10",
        "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', "
        "'QUILOGRAMA')",
        "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
        "(10, 1, 1)"})
    db.exec(sql);
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    SemVarreduras([&] {
      ui.onModal<Item>([&](Item& i) {
        i.DBEdit3->typeAndLeave("2,1");
        i.DBEdit14->typeAndLeave("210");
        i.B_Grava->userClick();
      });
      d.b_modifica_item->userClick();
      ui.onModal<Item>([&](Item& i) {
        i.DBEdit1->typeAndLeave("10");
        i.DBEdit13->typeAndLeave("4");
        i.DBEdit3->typeAndLeave("2,5");
        i.DBEdit14->typeAndLeave("10");
        i.B_Grava->userClick();
      });
      d.b_add_item->userClick();
    });
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA").AsInteger(), 2);
}

// The related documents of a note and the searches of their dialog: the
// partner's incoming note by number, the romaneios and outgoing notes of the
// supplier and its CT-e.
TEST_F(IncomingPlan, RelatedDocumentSearchesSeekTheirRows) {
  using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
  AbreLista();
  for (const char* tipo : {"NE", "NS", "CT"}) {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = :T",
            {{"T", Variant(std::string(tipo))}});
    lista->Q_Nota_Entrada->Close();
    lista->Q_Nota_Entrada->Open();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ui.onModal<Dialogo>([&](Dialogo& f) {
        auto cancela = [&](TSpeedButton* b) {
          ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) { p.B_Cancela->userClick(); });
          b->userClick();
        };
        SemVarreduras([&] {
          if (std::string(tipo) == "NE") {
            f.edtFornecedorNE->typeAndLeave("44.555.666/0001-99");
            f.edtNumeroNE->typeAndLeave("102");
          } else if (std::string(tipo) == "NS") {
            cancela(f.b_Romaneio);
            cancela(f.b_NotaSaida);
            d.q_DocumentosRelacionados->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Variant(9));
            cancela(f.b_NotaSaida);
            f.edtNumeroNS->typeAndLeave("900");
          } else {
            cancela(f.b_CTe);
            f.edtCTe->typeAndLeave("80");
          }
        });
        d.q_DocumentosRelacionados->Cancel();
        f.B_Sair->userClick();
      });
      d.b_addDocumentosRelacionadosClick(nullptr);
      SemVarreduras([&] { d.AtualizaDocumentosRelacionados(); });
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
}

// What a clerk does on a new note before it is final: taking the supplier's
// settled advance as an instalment, closing the note and reopening it.
TEST_F(IncomingPlan, TakingAnAdvanceClosingAndReopeningSeekTheirRows) {
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 200, VALOR_TOTAL = 200 WHERE "
      "SEQUENCIAL_NOTA_ENTRADA = 1");
  // The note's own title leaves 50,00 of it to pay, which the advance
  // settles.
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET VALOR = 150 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR, ORIGEM, VALOR, NUMERO_TITULO, DATA_VENCIMENTO, DATA_BAIXA) VALUES (2, "
      "1, 50, 'A', 50, 'AD-1', :D, :D)",
      {{"D", Variant(TDateTime(kHoje - 5))}});
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  int adiantamentos = 0;
  ui.onModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(
      [&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& f) {
        adiantamentos = f.Q_Titulo_Adiantamento->RecordCount();
        f.view_Titulo_Adiantamento->userClickRow(0);
        f.SpeedButton1->userClick();
        f.B_Sair->userClick();
      });
  std::vector<std::string> situacoes;
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    SemVarreduras([&] {
      d.PageControl1->userSelect(d.TabSheetCusto);
      d.b_add_vencimento->userClick();
      for (int clique = 0; clique < 2; ++clique) {
        d.b_conferir_nota->userClick();
        situacoes.push_back(d.Nota()->FieldByName("SITUACAO")->AsString());
      }
    });
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(adiantamentos, 1);
  EXPECT_EQ(situacoes, (std::vector<std::string>{"F", "A"}));
}

// A closed note's conference tab, payment protocol and order history read
// only the note's own rows.
TEST_F(IncomingPlan, TheConferenceProtocolAndOrderHistorySeekTheirRows) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'");
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'N'");
  AbreLista();
  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    SemVarreduras([&] { d.PageControl1->userSelect(d.TabSheetConferencia); });
    ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
    SemVarreduras([&] { d.btnProtocoloClick(nullptr); });
    SemVarreduras([&] { d.b_Historico_OCClick(nullptr); });
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
}

}  // namespace
}  // namespace vorta
