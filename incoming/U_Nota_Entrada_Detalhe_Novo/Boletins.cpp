// The occurrence reports of returns a return note answers for: linking and
// unlinking a customer's open reports, and the products total they bring.
// A report moves at once; the note's new totals stay in its record until
// the note is saved (the first link saves it before the report is moved).
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlBoletins = R"sql(
SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       DECODE(NVL(B.GERA_RECEPCAO_FISICA, 0), 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA,
       NS.NOTA_SAIDA NF,
       DECODE(B.OPERACAO, 'I', 'Integral', 'P', 'Parcial', '') TIPO_DEVOLUCAO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
  LEFT JOIN VORTA_MAT.NOTA_SAIDA NS
    ON NS.SEQUENCIAL_NOTA_SAIDA = CASE WHEN B.OPCAO_DEVOLUCAO IN ('C', 'N') THEN B.SEQUENCIAL_NOTA_SAIDA
                                       ELSE (SELECT MAX(N2.SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA N2
                                              WHERE N2.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) END
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(B.OPERACAO, ' ') <> 'R'
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV
)sql";

// The customer's open reports in the note's company; the customer and its
// head-office CNPJ are bound, as the clerk typed them on the note.
constexpr const char* kSqlPesquisaBoletins = R"sql(
SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data", B.SEQUENCIAL_PEDIDO "Pedido",
       DECODE(NVL(B.GERA_RECEPCAO_FISICA, 0), 1, 'Sim', 'Não') "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
   AND NVL(B.NOTA_ENTRADA, 0) = 0
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (B.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC_CLIENTE)
)sql";

constexpr const char* kSqlItensBoletim = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I, VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV
   AND NVL(B.OPERACAO, ' ') <> 'R'
)sql";

// What the report's goods are worth: weight for kilos, quantity otherwise,
// at their unit prices, rounded per product.
constexpr const char* kSqlValorBoletim = R"sql(
SELECT NVL(SUM(V.VALOR), 0) VALOR, MAX(V.CODIGO_CLIENTE) CODIGO_CLIENTE
  FROM (SELECT ROUND(SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN NVL(I.PESO, 0)
                              ELSE NVL(I.QUANTIDADE, 0) END * NVL(I.VALOR_UNITARIO, 0)), 2) VALOR,
               MAX(B.CODIGO_CLIENTE) CODIGO_CLIENTE
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I
         WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
           AND I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
         GROUP BY I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.CODIGO_UNIDADE_MEDIDA) V
)sql";

constexpr const char* kSqlVinculaBoletim = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' 
)sql";

constexpr const char* kSqlVinculaBoletimUsado = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ,NOTA_ENTRADA = 1 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' 
)sql";

constexpr const char* kSqlDesvinculaBoletim = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
)sql";

constexpr const char* kSqlDesvinculaBoletimUsado = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL ,NOTA_ENTRADA = 0 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
)sql";

// The note's bulletin items whose order item ships loose: their stock
// quantity comes from the bulletin, not from the clerk.
constexpr const char* kSqlItensPedidoBoletim = R"sql(
SELECT BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM, IP.SEQUENCIAL_ITEM_PEDIDO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
       VORTA_VEN.ITEM_PEDIDO IP
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
   AND IP.MODO_EMBARQUE = 'L'
)sql";

double Valor(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaBoletins() {
  Q_BO->SQL.SetText(kSqlBoletins);
  Q_ItemPedidoBO->SQL.SetText(kSqlItensPedidoBoletim);
  view_BoletimOcorrencia->DataController.SetDataSource(DS_BO);
  Coluna(view_BoletimOcorrencia, "ID_BOLETIM_OCORRENCIA_DEV", "B.O.");
  Coluna(view_BoletimOcorrencia, "DATA", "Data");
  Coluna(view_BoletimOcorrencia, "SEQUENCIAL_PEDIDO", "Pedido");
  Coluna(view_BoletimOcorrencia, "NF", "N.F.");
  Coluna(view_BoletimOcorrencia, "TIPO_DEVOLUCAO", "Tipo Devolução");
}

void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool Adiciona, const Variant& BO) {
  TQuery* n = Nota();
  auto boletim = AbreQuery(kSqlValorBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", BO}});
  const double valor = Valor(boletim.get(), "VALOR");
  EditaNota(n);
  if (!Adiciona) {
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(Valor(n, "TOTAL_PRODUTOS") - valor));
  } else if (!Vazio(Q_BO)) {
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(Valor(n, "TOTAL_PRODUTOS") + valor));
  } else {
    n->FieldByName("CODIGO_CLIENTE")->SetValue(boletim->FieldByName("CODIGO_CLIENTE")->Value());
    DBEdit1Exit(DBEdit1);
    if (n->FieldByName("DATA_EMISSAO")->IsNull())
      n->FieldByName("DATA_EMISSAO")
          ->SetValue(Variant(
              TDateTime(static_cast<double>(static_cast<long long>(DataHoraServidor().Value)))));
    n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(valor));
  }
  n->FieldByName("VALOR_TOTAL")->SetValue(n->FieldByName("TOTAL_PRODUTOS")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaAposBoletins() {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  AtualizaValorNota();
  Valor_Total(this);
  PesoNota();
  vSelecao = true;
  Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  vSelecao = false;
  if (!GRB_RegraFinanceira->Visible()) return;
  cxDB_RegraFinanceira->SetEnabled(true);
  // A card-paid order is refunded, never compensated.
  if (boletimPagoCartao(nota)) {
    EditaNota(n);
    n->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString("R");
    cxDB_RegraFinanceira->SetEnabled(false);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TObject*) {
  TQuery* n = Nota();
  // 1.
  const Variant bo =
      F_PesquisaGlobal5->Open(kSqlPesquisaBoletins, 1, "", pgWordSearch, 1, 1,
                              {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                               {"CODIGO_CLIENTE", n->FieldByName("CODIGO_CLIENTE")->Value()},
                               {"CGC_CLIENTE", Variant(Texto(n, "CGC_CLIENTE"))}});
  if (!bo.IsNull()) {
    // 2.1 to 2.3
    if (ActiveControl() == DBEdit_TotalProdutos && DBEdit_ValorServico->CanFocus())
      DBEdit_ValorServico->SetFocus();
    if (ValorOuZero(
            AbreQuery(kSqlItensBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", bo}})->Fields(0)->Value()) ==
        0)
      Recusa("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
    const Variant produtos = n->FieldByName("TOTAL_PRODUTOS")->Value();
    const Variant total = n->FieldByName("VALOR_TOTAL")->Value();
    const char* vincula = v_atualiza_boletim ? kSqlVinculaBoletimUsado : kSqlVinculaBoletim;
    try {
      // 2.4 The first report's note is stored before the report points to it.
      const bool primeiro = Vazio(Q_BO);
      PreencherDados(true, bo);
      if (primeiro) {
        EditaNota(n);
        Grava();
        EditaNota(n);
      }
      ExecutaSQL(vincula,
                 {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                  {"ID_BOLETIM_OCORRENCIA_DEV", bo}});
      // 2.5
      Reabre(Q_BO,
             {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // 2.6
      ExecutaSQL(v_atualiza_boletim ? kSqlDesvinculaBoletimUsado : kSqlDesvinculaBoletim,
                 {{"ID_BOLETIM_OCORRENCIA_DEV", bo}});
      EditaNota(n);
      n->FieldByName("TOTAL_PRODUTOS")->SetValue(produtos);
      n->FieldByName("VALOR_TOTAL")->SetValue(total);
      MessageDlg(std::string("Problemas ao adicionar o B.O.! ") + e.what(), mtError, {mbOK});
    }
  }
  // 3, 4.
  AtualizaAposBoletins();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TObject*) {
  if (!SpeedButton9->Enabled() || Vazio(Q_BO)) return;
  TQuery* n = Nota();
  const Variant bo = Q_BO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
  try {
    if (MessageDlg("Deseja excluir o registro selecionado?", mtConfirmation, mbYesNo) == mrYes) {
      ExecutaSQL(v_atualiza_boletim ? kSqlDesvinculaBoletimUsado : kSqlDesvinculaBoletim,
                 {{"ID_BOLETIM_OCORRENCIA_DEV", bo}});
      PreencherDados(false, bo);
    }
    Reabre(Q_BO, {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    ExecutaSQL(v_atualiza_boletim ? kSqlVinculaBoletimUsado : kSqlVinculaBoletim,
               {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                {"ID_BOLETIM_OCORRENCIA_DEV", bo}});
    MessageDlg(std::string("Problemas ao excluir o B.O.! ") + e.what(), mtError, {mbOK});
  }
  if (GRB_RegraFinanceira->Visible()) {
    cxDB_RegraFinanceira->SetEnabled(true);
    if (boletimPagoCartao(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())) {
      EditaNota(n);
      n->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString("R");
      cxDB_RegraFinanceira->SetEnabled(false);
    }
  }
}

}  // namespace vorta
