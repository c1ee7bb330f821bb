// The conference tab's reception details (the note against what arrived,
// per material and per component of a composite item) and the payment
// protocol of a closed note, read back from the preview's pages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "frame/U_Preview.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/report/Banded.h"
#include "platform/report/Preview.h"
#include "platform/report/TextDump.h"
#include "platform/ui/DBGrids.h"

using namespace vorta;

namespace {

class ConferenciaTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
};

// Note 101 (series 1) invoices 1.000 kg of beef, 50 boxes and 200 kg of
// hindquarter (1% tolerance but for the boxes), a composite of picanha. The reception weighed
// 997,7 kg of beef, counted 45 boxes on the supplier's product reception
// and 199,6 kg of hindquarter with 10 pieces (80 kg) of picanha; 0,3 kg of
// beef left by an exit adjustment; a closed complement note adds 5 kg of
// hindquarter that arrived too (an open one does not count), another
// supplier's reception of the same number does not count either.
TEST_F(ConferenciaTest, TheReceptionDetailsCompareTheNoteWithWhatArrived) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
           "TOLERANCIA_RECEPCAO) VALUES (10, 'CARNE BOVINA', 'KG', 1), (20, 'CAIXA', 'UN', 0), "
           "(30, 'TRASEIRO', 'KG', 1), (31, 'PICANHA', 'KG', 0)",
           "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, "
           "ROMANEIO_COMPOSICAO) VALUES (120, 20, 0), (130, 30, 0), (131, 31, 0)",
           "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO) VALUES "
           "(130, 131)",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, QUANTIDADE) VALUES (1, 1, 10, 1000), (2, 1, 20, 50), (3, 1, 30, 200), "
           "(4, 2, 30, 5), (5, 3, 30, 100)",
           "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, "
           "NUMERO_NOTA_ENTRADA, SERIE, ID_ENTIDADE) VALUES (1, 1, 101, '1', NULL), "
           "(2, 1, 101, '1', 150), (3, 1, 101, '1', 151)",
           "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_MATERIAL (ID_ITEM_RECEPCAO_MATERIAL, "
           "ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE, PESO) VALUES (1, 1, 10, 40, 997.7), "
           "(2, 1, 30, 8, 204.6), (3, 1, 31, 10, 80)",
           "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
           "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, 2, 120, 45, 0), "
           "(2, 3, 120, 5, 0)",
           "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, PESO, TIPO_MOVIMENTO) VALUES "
           "(1, 1, 10, 0, 0.3, 'S')",
       })
    db.exec(sql);
  InsereNota({1, 101});
  InsereNota({2,
              102,
              "F",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"NOTA_COMPLEMENTO", "101"}, {"SERIE_COMPLEMENTO", "'1'"}}});
  InsereNota({3,
              103,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"NOTA_COMPLEMENTO", "101"}, {"SERIE_COMPLEMENTO", "'1'"}}});

  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetConferencia);
    TQuery* q = d.Q_DivergenciaRecepcaoFisica;
    ASSERT_EQ(q->RecordCount(), 3);
    struct Linha {
      int material;
      double qtdeNota, pesoNota, qtdeRecepcao, pesoRecepcao, complemento, difQtde, difPeso;
      bool resolver;
    };
    const Linha esperadas[] = {
        {10, 1000, 1000, 40, 997.7, 0, -960, -2.0, false},
        {20, 50, 0, 45, 0, 0, -5, 0, true},
        {30, 200, 200, 8, 204.6, 5, -197, -0.4, false},
    };
    q->First();
    for (const Linha& e : esperadas) {
      SCOPED_TRACE(e.material);
      EXPECT_EQ(q->FieldByName("CODIGO_MATERIAL")->AsInteger(), e.material);
      EXPECT_DOUBLE_EQ(q->FieldByName("QTDE_NOTA")->AsFloat(), e.qtdeNota);
      EXPECT_DOUBLE_EQ(q->FieldByName("PESO_NOTA")->AsFloat(), e.pesoNota);
      EXPECT_DOUBLE_EQ(q->FieldByName("QTDE_RECEPCAO")->AsFloat(), e.qtdeRecepcao);
      EXPECT_NEAR(q->FieldByName("PESO_RECEPCAO")->AsFloat(), e.pesoRecepcao, 1e-9);
      EXPECT_DOUBLE_EQ(q->FieldByName("PESO_NF_COMPLEMENTO")->AsFloat(), e.complemento);
      EXPECT_DOUBLE_EQ(q->FieldByName("DIFERENCA_QTDE")->AsFloat(), e.difQtde);
      EXPECT_NEAR(q->FieldByName("DIFERENCA_PESO")->AsFloat(), e.difPeso, 1e-9);
      // Out of tolerance: the boxes; the beef's 2 kg are inside its 1%.
      EXPECT_EQ(!q->FieldByName("COMO_RESOLVER")->IsNull(), e.resolver);
      // A shortfall too needs its adjustment: the closing stops on it.
      EXPECT_DOUBLE_EQ(q->FieldByName("DIFERENCA_AJUSTE_MANUAL")->AsFloat(),
                       e.resolver ? std::fabs(e.difQtde) : 0);
      q->Next();
    }
    q->First();
    EXPECT_EQ(q->FieldByName("PRODUTO")->AsString(), "10 - CARNE BOVINA");
    EXPECT_EQ(q->FieldByName("TOLERANCIA_DESC")->AsString(), "    1,00%");
    EXPECT_EQ(q->FieldByName("DIFERENCA_PESO")->DisplayText(), "-2,0000");
    EXPECT_DOUBLE_EQ(q->FieldByName("AJUSTE_SAIDA")->AsFloat(), 0.3);

    // A shortfall of whole kilos in bold red; less than a kilo in black;
    // the focused row white on dark blue.
    TcxGridDBBandedTableView* v = d.view_RecepcaoFisica;
    TcxGridDBColumn* dif = v->GetColumnByFieldName("DIFERENCA_PESO");
    v->SetFocusedRowIndex(1);
    EXPECT_TRUE(v->CellStyle(0, dif).Bold);
    EXPECT_EQ(v->CellStyle(0, dif).TextColor, clRed);
    EXPECT_FALSE(v->CellStyle(2, dif).Bold);
    EXPECT_EQ(v->CellStyle(2, dif).TextColor, clBlack);
    EXPECT_EQ(v->CellStyle(1, dif).TextColor, clWhite);
    EXPECT_EQ(v->CellStyle(1, dif).Color, static_cast<TColor>(0x6A240A));

    // The hindquarter opens into its picanha.
    EXPECT_TRUE(d.grd_RecepcaoFisica->LevelVisible(d.view_RecepcaoFisicaDet));
    TQuery* det = d.Q_DivergenciaRecepcaoFisicaDet;
    ASSERT_EQ(det->RecordCount(), 1);
    EXPECT_EQ(det->FieldByName("CODIGO_MATERIAL_PAI")->AsInteger(), 30);
    EXPECT_EQ(det->FieldByName("CODIGO_MATERIAL")->AsInteger(), 31);
    EXPECT_DOUBLE_EQ(det->FieldByName("QTDE_RECEPCAO")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(det->FieldByName("PESO_RECEPCAO")->AsFloat(), 80);
    EXPECT_EQ(det->FieldByName("PESO_RECEPCAO")->DisplayText(), "80,000");
  });
}

// A category that asks for occurrence reports compares with the outgoing
// notes instead of complements and returns, and has no tolerance column.
TEST_F(ConferenciaTest, AnOccurrenceReportCategoryShowsOutgoingNotesInsteadOfComplements) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1");
  InsereNota({1, 101});
  NaNota(101, [&](Detalhe& d) {
    TcxGridDBBandedTableView* v = d.view_RecepcaoFisica;
    auto banda = [v](const char* titulo) {
      for (const TcxGridBand& b : v->Bands)
        if (b.Caption == titulo) return b.Visible;
      ADD_FAILURE() << titulo;
      return false;
    };
    auto coluna = [v](const char* campo) { return v->GetColumnByFieldName(campo)->Visible; };
    d.PageControl1->userSelect(d.TabSheetConferencia);
    EXPECT_TRUE(banda("NF Saída"));
    EXPECT_TRUE(coluna("PESO_SAIDA"));
    EXPECT_FALSE(banda("NF Compl."));
    EXPECT_FALSE(banda("NF Dev."));
    EXPECT_FALSE(coluna("PESO_NF_DEVOLUCAO"));
    EXPECT_FALSE(coluna("TOLERANCIA_DESC"));
    d.PageControl1->userSelect(d.TabSheetItens);
    EXPECT_FALSE(banda("NF Saída"));
    EXPECT_TRUE(banda("NF Compl."));
    EXPECT_TRUE(coluna("TOLERANCIA_DESC"));
  });
}

// A category that receives materials compares quantities only: no piece
// columns, the weight columns captioned "Quantidade".
TEST_F(ConferenciaTest, AMaterialReceptionCategoryComparesQuantitiesOnly) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_MATERIAL = 1");
  InsereNota({1, 101});
  NaNota(101, [&](Detalhe& d) {
    TcxGridDBBandedTableView* v = d.view_RecepcaoFisica;
    ASSERT_TRUE(d.grpRecepcaoFisica->Visible());
    for (const char* pecas : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO",
                              "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
      EXPECT_FALSE(v->GetColumnByFieldName(pecas)->Visible) << pecas;
    for (const char* peso : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO",
                             "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
      EXPECT_EQ(v->GetColumnByFieldName(peso)->Caption, "Quantidade") << peso;
    // Without composite items there are no components to open into.
    d.PageControl1->userSelect(d.TabSheetConferencia);
    EXPECT_FALSE(d.grd_RecepcaoFisica->LevelVisible(d.view_RecepcaoFisicaDet));
  });
}

class ProtocoloTest : public ConferenciaTest {
 protected:
  // Closed note 101 of supplier 50, paid to supplier 51 (bank 341, agency
  // 1234-5, account 98765-0, seller "MARIA"): its title 1 of 600,00 due
  // 15/04, the advance 2, title 3 of 400,00 due 01/04 of no note but linked
  // to it as an instalment, and title 4 that another note took over.
  ProtocoloTest() {
    InsereNota({1, 101, "F"});
    InsereNota({2, 102});
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.FORNECEDOR SET ENDERECO = 'RUA DO GADO', NUMERO = '10', "
            "CEP = '01000-000', BAIRRO = 'CENTRO', CIDADE = 'SAO PAULO', NOME_FANTASIA = 'BOI "
            "GORDO' WHERE CODIGO_FORNECEDOR = 50",
            "UPDATE VORTA_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '1234', "
            "DIGITO_AGENCIA = '5', CONTA_CORRENTE_FORNECEDOR = '98765', DIGITO_CONTA_CORRENTE = '0', "
            "NOME_VENDEDOR = 'MARIA' WHERE CODIGO_FORNECEDOR = 51",
            "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'BANCO ITAU')",
            "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_ENTRADA, "
            "ORIGEM, CODIGO_FAVORECIDO) VALUES "
            "(1, 1, 50, '1011', DATE '2024-04-15', 600, 1, 'N', 51), "
            "(2, 1, 50, '1012', DATE '2024-04-10', 250, 1, 'A', NULL), "
            "(3, 1, 50, '1013', DATE '2024-04-01', 400, NULL, 'N', NULL), "
            "(4, 1, 50, '1014', DATE '2024-04-20', 900, 1, 'N', NULL)",
            "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
            "SEQUENCIAL_TITULO_PAGAR) VALUES (1, 3), (2, 4)",
        })
      db.exec(sql);
  }
  // Opens the closed note 101, which the list shows once asked to.
  void NaNotaFechada(const std::function<void(Detalhe&)>& acao) {
    AbreLista();
    lista->CkbFechadas->SetChecked(true);
    lista->btnLocaliza->userClick();
    NaNota(101, acao);
  }
  // The preview's pages as text, while the clerk prints the protocol.
  std::string Protocolo(Detalhe& d) {
    std::string texto;
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      texto = DumpTextOnly(p.ppViewer1->Report()->Generate());
      p.B_Sair->userClick();
    });
    d.btnProtocoloClick(nullptr);
    return texto;
  }
  static int Vezes(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }
};

TEST_F(ProtocoloTest, OneBlockPerTitleOfTheNoteByDueDateWithThePayeesBank) {
  std::string texto;
  NaNotaFechada([&](Detalhe& d) {
    ASSERT_TRUE(d.btnProtocolo->Enabled());
    texto = Protocolo(d);
    EXPECT_FALSE(d.Q_Protocolo->Active());
  });
  EXPECT_EQ(Vezes(texto, "Protocolo de Pagamento"), 2) << texto;
  // The linked instalment first, then the note's own title; neither the
  // advance nor the title another note took over.
  const size_t quatrocentos = texto.find("400,00"), seiscentos = texto.find("600,00");
  ASSERT_NE(quatrocentos, std::string::npos) << texto;
  ASSERT_NE(seiscentos, std::string::npos) << texto;
  EXPECT_LT(quatrocentos, seiscentos);
  EXPECT_EQ(texto.find("250,00"), std::string::npos);
  EXPECT_EQ(texto.find("900,00"), std::string::npos);
  for (const char* parte : {"44.555.666/0001-99", "50 - FRIGORIFICO BOI GORDO", "RUA DO GADO, 10",
                            "CEP 01000-000 - CENTRO - SAO PAULO - SP", "1 - COMPRA DE MATERIAL",
                            "15/04/2024", "Recepção", "Conferência", "Autorização"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  // Only the title paid to supplier 51 shows a bank block and a seller.
  EXPECT_EQ(Vezes(texto, "341 - BANCO ITAU"), 1) << texto;
  EXPECT_EQ(Vezes(texto, "Agência:"), 1);
  EXPECT_EQ(Vezes(texto, "Vendedor:"), 1);
  EXPECT_NE(texto.find("98765"), std::string::npos);
  EXPECT_NE(texto.find("MARIA"), std::string::npos);
}

TEST_F(ProtocoloTest, ANoteWithOnlyAnAdvanceHasNoProtocol) {
  db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> 2");
  db.exec("DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA");
  NaNotaFechada([&](Detalhe& d) {
    ui.expectDlg(mtWarning, "Não existe Protocolo a ser impresso!");
    EXPECT_THROW(d.btnProtocoloClick(nullptr), EAbort);
    EXPECT_FALSE(d.Q_Protocolo->Active());
  });
}

TEST_F(ProtocoloTest, ThreeBlocksFillAPageAndOnlyTheLastOfAPageHasNoCutLine) {
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_ENTRADA, ORIGEM) "
      "VALUES (5, 1, 50, '1015', DATE '2024-05-01', 100, 1, 'N'), "
      "(6, 1, 50, '1016', DATE '2024-05-02', 100, 1, 'N')");
  NaNotaFechada([&](Detalhe& d) {
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      const Document& paginas = p.ppViewer1->Report()->Generate();
      ASSERT_EQ(paginas.Pages.size(), 2u);
      const std::string texto = DumpText(paginas);
      // One cut line (the only line from the left margin) under each of the
      // first two blocks of page 1 and under the one block of page 2.
      int cortes1 = 0, cortes2 = 0;
      size_t inicio = 0;
      for (size_t fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
        const std::string linha = texto.substr(inicio, fim - inicio);
        if (linha.rfind("p1 L 6.4 ", 0) == 0) ++cortes1;
        if (linha.rfind("p2 L 6.4 ", 0) == 0) ++cortes2;
      }
      EXPECT_EQ(cortes1, 2) << texto;
      EXPECT_EQ(cortes2, 1) << texto;
      p.B_Sair->userClick();
    });
    d.btnProtocoloClick(nullptr);
  });
}

}  // namespace
