// The detail's history tabs: one row per receipt of the title, the borderô
// it was negotiated on, the conversions it took part in and where its
// commission went.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/receivables/tests/ReceberTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

class Historico : public ReceberTest {
 protected:
  Historico() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (1, 'DINHEIRO', 'D', 1)",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (2, 'BANCO ITAU', 'B', 1)",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, "
             "GERAR_ESTORNO_COMISSAO) VALUES (5, 'CONVERSAO', 'V', 1, 2)",
             "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
             "NOME) VALUES (5, 341, '0012', 'CENTRO')",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
             "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME) VALUES (900, 341, 5, 1, "
             "12345, 'MOVIMENTO ITAU')",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')",
         })
      db.exec(sql);
  }
  // The detail on `chave`, on the tab `aba` (none: as it opens).
  void NaAba(int chave, TTabSheet* TF_Titulo_Receber_Novo_Detalhe::*aba,
             const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& acao) {
    NoTitulo(chave, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
      if (aba) d.PageControl1->userSelect(d.*aba);
      acao(d);
    });
  }
  static std::vector<std::string> Coluna(TQuery* q, const char* campo) {
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName(campo)->DisplayText());
    return r;
  }
};

// A title settled partly by bank, by cheque and by invoice shows one row per
// receipt (an invoice receipt waiting for approval among them) and no
// write-off row; a title written off directly shows its one "BAI" row.
TEST_F(Historico, EachReceiptIsARowAndADirectWriteOffIsOne) {
  InsereTitulo(
      1, 1000, "A-1", 10,
      {{"DATA_BAIXA", "TRUNC(SYSDATE)"}, {"VALOR_RECEBIDO", "1000"}, {"CODIGO_TIPO_BAIXA", "2"}});
  InsereTitulo(2, 300, "B-1", 10,
               {{"DATA_BAIXA", "TRUNC(SYSDATE) - 2"},
                {"VALOR_RECEBIDO", "290"},
                {"CODIGO_TIPO_BAIXA", "1"}});
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
          "SEQUENCIAL_CONTA_CORRENTE, ESPECIE, DOCUMENTO, DATA, VALOR) VALUES (500, 900, 'DEP', "
          "'D-77', TRUNC(SYSDATE) - 1, 400)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, "
          "ACRESCIMO2, DATA, CODIGO_INDICE) VALUES (500, 1, 2, 395, 400, 3, 2, TRUNC(SYSDATE) - 3, 1)",
          "INSERT INTO VORTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_CLIENTE, VALOR, "
          "NUMERO_CHEQUE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA) VALUES (40, 10, 300, "
          "'000101', 237, '0450', 998877)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DESCONTO1, "
          "DATA) VALUES (1, 1, 1, 300, 290, 10, TRUNC(SYSDATE) - 2)",
          "INSERT INTO VORTA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, "
          "ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, 1, 40)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, "
          "VALOR_BRUTO, VALOR_LIQUIDO, DATA, OBSERVACAO) VALUES (1, 1, 200, 200, TRUNC(SYSDATE) - 1, "
          "'ACERTO NO BALCAO')",
          "INSERT INTO VORTA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, SITUACAO) "
          "VALUES (1, 1, 1, 110, 110, TRUNC(SYSDATE), 'P')",
          "INSERT INTO VORTA_GER.RECEBIMENTO_FATURA_WF (ID_RECEBIMENTO_FATURA_WF, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, SITUACAO) "
          "VALUES (2, 1, 1, 50, 50, TRUNC(SYSDATE), 'A')",
      })
    db.exec(sql);
  struct Caso {
    int titulo;
    std::vector<std::string> especies, documentos, situacoes, liquidos, bancos;
  } casos[] = {
      {1,
       {"DEP", "PRE", "FAT", "FAT"},
       {"D-77", "000101", "A-1", "A-1"},
       {"Aprovação", "Aprovação", "Aprovação", "Aguardando Aprovação"},
       {"400,00", "290,00", "200,00", "110,00"},
       {"341", "237", "0", "0"}},
      {2, {"BAI"}, {"B-1"}, {"Aprovação"}, {"290,00"}, {"0"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.titulo);
    NaAba(caso.titulo, &TF_Titulo_Receber_Novo_Detalhe::TabHistorico,
          [&](TF_Titulo_Receber_Novo_Detalhe& d) {
            TQuery* q = d.Q_Baixa;
            EXPECT_EQ(Coluna(q, "ESPECIE"), caso.especies);
            EXPECT_EQ(Coluna(q, "DOCUMENTO"), caso.documentos);
            EXPECT_EQ(Coluna(q, "SITUACAO"), caso.situacoes);
            EXPECT_EQ(Coluna(q, "VALOR_LIQUIDO"), caso.liquidos);
            EXPECT_EQ(Coluna(q, "BANCO"), caso.bancos);
          });
  }
  NaAba(1, nullptr, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    TQuery* q = d.Q_Baixa;
    ASSERT_TRUE(q->Locate("ESPECIE", Variant("DEP"), 0));
    EXPECT_EQ(q->FieldByName("AGENCIA")->AsString(), "0012");
    EXPECT_EQ(q->FieldByName("CONTA")->AsString(), "12345");
    EXPECT_EQ(q->FieldByName("ACRESCIMOS")->DisplayText(), "5,00");
    EXPECT_EQ(q->FieldByName("CIFRA")->AsString(), "R$");
    ASSERT_TRUE(q->Locate("ESPECIE", Variant("PRE"), 0));
    EXPECT_EQ(q->FieldByName("DESCONTOS")->DisplayText(), "10,00");
    EXPECT_TRUE(q->FieldByName("DATA_LIQUIDACAO")->IsNull());
    ASSERT_TRUE(q->Locate("OBSERVACAO", Variant("ACERTO NO BALCAO"), 0));
    EXPECT_EQ(q->FieldByName("DESCRICAO_BAIXA")->AsString(), "DINHEIRO");
    // A click on a column title orders the receipts by it.
    d.GridBaixaDBTableView1->userClickColumnHeader(
        d.GridBaixaDBTableView1->GetColumnByFieldName("VALOR_LIQUIDO"));
    Application().ProcessMessages();
    EXPECT_EQ(Coluna(q, "VALOR_LIQUIDO"),
              (std::vector<std::string>{"110,00", "200,00", "290,00", "400,00"}));
  });
}

// The borderô of the title's current portfolio is shown with its bank
// marked; a title on none, or on a borderô of another portfolio, has no
// "Negociação" tab.
TEST_F(Historico, ANegotiatedTitleShowsItsBordero) {
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO) VALUES ('109', 'SIMPLES')",
          "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO) VALUES ('112', 'DESCONTO')",
          "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
          "CODIGO_CARTEIRA) VALUES (4, 'ITAU DESCONTO', 'CO', '112')",
          "INSERT INTO VORTA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (3, "
          "'DESCONTO DE DUPLICATAS')",
          "INSERT INTO VORTA_FIN.BORDERO (SEQUENCIAL_BORDERO, CODIGO_CARTEIRA, CODIGO_EMPRESA, "
          "CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, ID_PRODUTO_FINANCEIRO, DATA, TAXA, VALOR_BRUTO, "
          "VALOR_JUROS, VALOR_LIQUIDO) VALUES (70, '112', 1, 341, 900, 3, TRUNC(SYSDATE), 1.5, "
          "1500, 22.5, 1477.5)",
          "INSERT INTO VORTA_FIN.BORDERO (SEQUENCIAL_BORDERO, CODIGO_CARTEIRA, CODIGO_EMPRESA, "
          "CODIGO_BANCO) VALUES (71, '109', 1, 341)",
      })
    db.exec(sql);
  InsereTitulo(1, 1000, "A-1", 10,
               {{"ID_ESPECIE_COBRANCA", "4"},
                {"SEQUENCIAL_BORDERO", "70"},
                {"RETORNADO_CARTEIRA_COBRANCA", "1"}});
  InsereTitulo(2, 500, "A-2", 10, {{"ID_ESPECIE_COBRANCA", "4"}, {"SEQUENCIAL_BORDERO", "70"}});
  InsereTitulo(3, 100, "B-1", 10, {{"ID_ESPECIE_COBRANCA", "4"}, {"SEQUENCIAL_BORDERO", "71"}});
  InsereTitulo(4, 100, "C-1", 10, {{"ID_ESPECIE_COBRANCA", "4"}});
  NaAba(1, &TF_Titulo_Receber_Novo_Detalhe::TabNegociacao, [](TF_Titulo_Receber_Novo_Detalhe& d) {
    ASSERT_TRUE(d.TabNegociacao->TabVisible);
    TQuery* b = d.Q_Bordero;
    EXPECT_EQ(b->FieldByName("CARTEIRA")->AsString(), "112 DESCONTO");
    EXPECT_EQ(b->FieldByName("NOME_BANCO")->AsString(), "341 ITAU");
    EXPECT_EQ(b->FieldByName("QTD_TITULOS")->AsInteger(), 2);
    EXPECT_EQ(b->FieldByName("CONTA_CORRENTE")->AsString(), "Agência: 0012 MOVIMENTO ITAU");
    EXPECT_EQ(b->FieldByName("PRODUTO_FINANCEIRO")->AsString(), "3 - DESCONTO DE DUPLICATAS");
    EXPECT_EQ(b->FieldByName("VALOR_LIQUIDO")->DisplayText(), "1.477,50");
    EXPECT_EQ(b->FieldByName("RECOMPRA")->DisplayText(), "0,00");
    EXPECT_TRUE(d.rbBanco->Checked());
    EXPECT_FALSE(d.rbFactoring->Checked());
    EXPECT_TRUE(d.DBCheckBox_Retornado->Checked());
    EXPECT_FALSE(d.DBCheckBox_Retornado->Enabled());
  });
  NaAba(2, &TF_Titulo_Receber_Novo_Detalhe::TabNegociacao,
        [](TF_Titulo_Receber_Novo_Detalhe& d) { EXPECT_FALSE(d.DBCheckBox_Retornado->Checked()); });
  for (int semBordero : {3, 4}) {
    SCOPED_TRACE(semBordero);
    NaAba(semBordero, nullptr,
          [](TF_Titulo_Receber_Novo_Detalhe& d) { EXPECT_FALSE(d.TabNegociacao->TabVisible); });
  }
}

// A title that is the origin of one conversion and the destination of
// another shows the origins of both and the destinations of the last one
// read; its commission went to the new titles of the conversion it was
// written off by.
TEST_F(Historico, TheConversionsOfATitleAndWhereItsCommissionWent) {
  InsereTitulo(1, 400, "ANTIGO", 10);
  InsereTitulo(
      2, 1000, "NPR-2", 10,
      {{"DATA_BAIXA", "TRUNC(SYSDATE)"}, {"VALOR_RECEBIDO", "1000"}, {"CODIGO_TIPO_BAIXA", "5"}});
  InsereTitulo(3, 600, "NPR-3", 40);
  InsereTitulo(4, 1000, "NPR-4", 70);
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, "
           "CODIGO_CLIENTE) VALUES (60, TRUNC(SYSDATE), 10)",
           "INSERT INTO VORTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, "
           "CODIGO_CLIENTE) VALUES (61, TRUNC(SYSDATE), 10)",
           "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
           "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 60, 1)",
           "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
           "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 60, 2)",
           "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
           "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (3, 61, 2)",
           "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
           "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (4, 61, 3)",
           "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
           "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (5, 61, 4)",
           "INSERT INTO VORTA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, "
           "SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR_BASE, ALIQUOTA, VALOR_COMISSAO, "
           "CODIGO_REPRESENTANTE) VALUES (800, 2, 1, 1000, 3, 30, 30)",
       })
    db.exec(sql);
  NaAba(2, &TF_Titulo_Receber_Novo_Detalhe::TabConversao, [](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_EQ(Coluna(d.Q_Origem, "NUMERO_TITULO"), (std::vector<std::string>{"ANTIGO", "NPR-2"}));
    EXPECT_EQ(Coluna(d.Q_Destino, "NUMERO_TITULO"), (std::vector<std::string>{"NPR-3", "NPR-4"}));
    EXPECT_EQ(d.GridDestinoDBTableView1->DataController.FooterSummaryText(0), "1.600,00");
    EXPECT_EQ(d.GridOrigemDBTableView1->DataController.FooterSummaryText(0), "1.400,00");
  });
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 50 AND NUMERO IN (60, 61)"), 2);
  NaAba(2, &TF_Titulo_Receber_Novo_Detalhe::TabComissao, [](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_EQ(d.lblComissaoTransferida->Caption,
              "Comissão transferida para o(s) Título(s)\rNPR-3, chave 3\rNPR-4, chave 4\r");
    EXPECT_EQ(d.Pnl_ComissaoConversao->Align, alClient);
    EXPECT_EQ(Coluna(d.Q_Comissao, "VALOR_COMISSAO"), (std::vector<std::string>{"30,00"}));
    EXPECT_EQ(Coluna(d.Q_Comissao, "RAZAO_SOCIAL"),
              (std::vector<std::string>{"REPRESENTACOES SUL"}));
    d.PageControl1->userSelect(d.TabDocumento);
    EXPECT_EQ(d.Pnl_ComissaoConversao->Align, alNone);
    EXPECT_EQ(d.Pnl_ComissaoConversao->Height, 0);
  });
  // A title converted by a type that keeps the commission transfers nothing.
  db.exec("UPDATE VORTA_FIN.TIPO_BAIXA SET GERAR_ESTORNO_COMISSAO = 1 WHERE CODIGO_TIPO_BAIXA = 5");
  NaAba(2, &TF_Titulo_Receber_Novo_Detalhe::TabComissao, [](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_EQ(d.Pnl_ComissaoConversao->Align, alNone);
  });
}

}  // namespace

namespace {

// What the title received per currency: a title in reais received by bank,
// cheque and invoice sums them in the national panel alone; a title in
// dollars received by an invoice that an exchange contract closed shows the
// reais the contract converted, the dollars it took and the quotation.
TEST_F(Historico, ThePanelsSumWhatTheTitleReceivedPerCurrency) {
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'DOLAR', "
          "'US$')",
          "UPDATE VORTA.CONFIG_VORTA SET MOEDA_ESTRANGEIRA1 = 2",
          "INSERT INTO VORTA_FIN.VALOR_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, "
          "TRUNC(SYSDATE) - 30, 5)",
          "INSERT INTO VORTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
          "SEQUENCIAL_CONTA_CORRENTE, ESPECIE, DOCUMENTO, DATA, VALOR) VALUES (500, 900, 'DEP', "
          "'D-77', TRUNC(SYSDATE) - 1, 400)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
          "VALUES (500, 1, 2, 400, 400, TRUNC(SYSDATE) - 3)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
          "VALUES (1, 1, 1, 300, 290, TRUNC(SYSDATE) - 2)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES "
          "(1, 1, 1, 200, 200, TRUNC(SYSDATE) - 1)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA, "
          "VALOR_COTACAO) VALUES (2, 2, 1, 250, 250, TRUNC(SYSDATE) - 1, 5)",
          "INSERT INTO VORTA_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, VALOR_CAMBIO) VALUES (7, "
          "5.1)",
          "INSERT INTO VORTA_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
          "ID_CONTRATO_CAMBIO, SEQUENCIAL_RECEBIMENTO_FATURA, VALOR, TAXA_CONVERSAO) VALUES (1, 7, "
          "2, 50, 5.1)",
      })
    db.exec(sql);
  InsereTitulo(1, 1000, "A-1", 10);
  InsereTitulo(2, 100, "B-1", 10);
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 2, DATA_EMISSAO = TRUNC(SYSDATE) - 10 "
      "WHERE SEQUENCIAL_TITULO_RECEBER = 2");
  auto linha = [](const TF_Titulo_Receber_Novo_Detalhe::TLinhaPainel& l) {
    return l.Titulo->Visible() ? l.Titulo->Caption + "=" + l.Valor->Caption : std::string("-");
  };
  NaAba(1, &TF_Titulo_Receber_Novo_Detalhe::TabHistorico, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_EQ(d.pnlMoedaNacional->Caption, "Moeda Nacional (R$) ");
    EXPECT_EQ(linha(d.NacLiquidado), "Liquidado=890,00");
    // A dollar is configured but nothing came in dollars: both rows say so.
    EXPECT_EQ(linha(d.NacLiquidadoE1), "Liquidado (US$) =0,00");
    EXPECT_EQ(d.pnlMoedaNacional->Height, 93);
    EXPECT_EQ(d.pnlMoedaNacional->Width, 608);
    EXPECT_FALSE(d.pnlMoedaEstrangeira->Visible());
    EXPECT_FALSE(d.pnlCotacao->Visible());
    EXPECT_FALSE(d.DBText_CifraNacional->Visible());
    EXPECT_FALSE(d.DBText_CotacaoDia->Visible());
    // Received already: its currency stays.
    EXPECT_FALSE(d.b_indice->Enabled());
  });
  NaAba(2, &TF_Titulo_Receber_Novo_Detalhe::TabHistorico, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    EXPECT_EQ(linha(d.NacLiquidado), "Liquidado=255,00");
    EXPECT_TRUE(d.DBText_CifraNacional->Visible());
    EXPECT_EQ(d.DBText_CifraNacional->Text(), "R$");
    EXPECT_TRUE(d.lblCotacaoDia->Visible());
    ASSERT_TRUE(d.pnlMoedaEstrangeira->Visible());
    EXPECT_EQ(d.pnlMoedaEstrangeira->Caption, "US$");
    EXPECT_EQ(linha(d.EstOriginal), "Original=100,00");
    EXPECT_EQ(linha(d.EstLiquidado), "Liquidado=50,00");
    EXPECT_EQ(d.pnlMoedaNacional->Width, 409);
    ASSERT_TRUE(d.pnlCotacao->Visible());
    EXPECT_EQ(linha(d.CotHoje), "Cotação=5,00");
    EXPECT_EQ(linha(d.CotCambio), "Câmbio=5,00");
    EXPECT_EQ(d.Q_Cotacao->FieldByName("VALOR_LIQUIDADO_CONVERSAO")->AsFloat(), 50);
    EXPECT_EQ(d.Q_Cotacao->FieldByName("VALOR_ABERTO_CONVERSAO")->AsFloat(), 50);
  });
}

}  // namespace
