// The payable titles of the note (the financial tab's title group): the
// list of the note's titles, the buttons' state, the checks that come before
// a title is proposed, the carrier's freight instalments generated at once,
// and the removal of titles. Proposing a title by hand, changing one and
// deleting one of the payables' own origins go through the payables screens
// (TAberturaTituloPagar), opened hidden for that one action.
#include <string>

#include "finance/payables/AberturaTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// Titles of the note that no link claims, then the titles linked to it with
// the part that counts for it; each set carries its own total.
constexpr const char* kSqlTitulos = R"sql(
SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.CIFRA,
       T.MORA_DIARIA, T.MULTA, T.VALOR, T.VALOR VALOR_TITULO, T.VALOR_PAGO, T.DESPESAS,
       T.ABATIMENTO, T.DESCONTO, T.ORIGEM, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA,
       T.SITUACAO_APROVACAO,
       (SELECT SUM(T2.VALOR) FROM VORTA_FIN.TITULO_PAGAR T2
         WHERE T2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V2
                            WHERE V2.SEQUENCIAL_TITULO_PAGAR = T2.SEQUENCIAL_TITULO_PAGAR)) VALOR_TOTAL
  FROM VORTA_FIN.V_TITULO_PAGAR T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.DATA_VENCIMENTO, T.NUMERO_TITULO, T.CIFRA, T.MORA_DIARIA,
       T.MULTA, T.VALOR, V.VALOR_PAGO VALOR_TITULO, T.VALOR_PAGO, T.DESPESAS, T.ABATIMENTO,
       T.DESCONTO, T.ORIGEM, T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_EMPRESA,
       T.SITUACAO_APROVACAO,
       (SELECT SUM(V3.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V3
         WHERE V3.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL
  FROM VORTA_FIN.V_TITULO_PAGAR T, VORTA_MAT.VENCIMENTOS_NOTA V
 WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY 2
)sql";

constexpr const char* kSqlExcluiTitulo = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR
)sql";

// Retained taxes whose payable the company has not configured.
constexpr const char* kSqlImpostosRetidosSemTitulo = R"sql(
SELECT T.CODIGO_TIPO_IMPOSTO, T.DESCRICAO
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA TE, VORTA_FIS.TIPO_IMPOSTO T, VORTA_MAT.NOTA_ENTRADA N
 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA = TE.SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
   AND T.RETENCAO_FONTE = 1
   AND T.GERA_TITULO_PAGAR = 1
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.TIPO_IMPOSTO_TITULO TT
                    WHERE TT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND TT.CODIGO_EMPRESA = N.CODIGO_EMPRESA)
 GROUP BY T.CODIGO_TIPO_IMPOSTO, T.DESCRICAO
 ORDER BY T.CODIGO_TIPO_IMPOSTO
)sql";

constexpr const char* kSqlPagoEmVencimentos = R"sql(
SELECT NVL(SUM(VALOR_PAGO), 0) TOTAL
  FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlPagoSemRetencao = R"sql(
SELECT NVL(SUM(V.VALOR_PAGO), 0) TOTAL
  FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_FIN.TITULO_PAGAR T
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL
)sql";

// What the note retains at source and so does not pay the supplier.
constexpr const char* kSqlRetido = R"sql(
SELECT NVL(SUM(TE.IMPOSTO_CREDITADO), 0) TOTAL
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA TE, VORTA_FIS.TIPO_IMPOSTO T
 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND T.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO
   AND T.RETENCAO_FONTE = 1
   AND ((T.GERA_TITULO_PAGAR = 1 AND T.CONSIDERA_VALOR_FINANCEIRO = 1) OR T.GERA_TITULO_PAGAR = 0)
)sql";

constexpr const char* kSqlEmpresaLocalParametro = R"sql(
SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlEmpresaLocalCobranca = R"sql(
SELECT CODIGO_EMPRESA_LOCAL
  FROM VORTA_FIN.PARAMETRO_LOCAL_COBRANCA
 WHERE USUARIO = TRIM(USER)
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlClienteFornecedor = R"sql(
SELECT 1
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.RELACIONAMENTO_ENTIDADE R
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND R.ID_ENTIDADE = C.ID_ENTIDADE
   AND R.ID_TIPO_ENTIDADE = 3
)sql";

// One row per instalment of the carrier's rule (one row without instalment
// columns when there is no rule).
constexpr const char* kSqlVerificaTransportadora = R"sql(
SELECT CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(TR.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
             AND (SELECT NVL(MAX(CV.UTILIZA_FECHAMENTO_FIN_FRETE), 0) FROM VORTA.CONFIG_VORTA CV) = 1
            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO,
       (SELECT MAX(P2.NUMERO) FROM VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P2
         WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = TR.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA,
       NVL(TR.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS
  FROM VORTA_MAT.NOTA_ENTRADA N
  JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN VORTA_VEN.TRANSPORTADORA TR ON TR.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P
    ON P.ID_TRANSP_PARAMETROS_REGRAS = TR.ID_TRANSP_PARAMETROS_REGRAS
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY P.NUMERO
)sql";

constexpr const char* kSqlEspecieDoUsuario = R"sql(
SELECT 1
  FROM VORTA_FIN.ESPECIE_TITULO_USUARIO
 WHERE ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO
   AND USUARIO = :USUARIO
)sql";

constexpr const char* kSqlEspecieCategoria = R"sql(
SELECT SEQUENCIAL_ESPECIE_TITULO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

constexpr const char* kSqlParametroMateriais = R"sql(
SELECT SEQUENCIAL_ESPECIE_DEFAULT, COMPLEMENTO_TITULO
  FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlInsereTituloFrete = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR
 (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, DATA_EMISSAO,
  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, NUMERO_TITULO_BANCO, MULTA,
  MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA,
  SEQUENCIAL_ESPECIE_TITULO, ORIGEM, SEQUENCIAL_NOTA_ENTRADA, CODIGO_INDICE)
VALUES
 (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL,
  :DATA_EMISSAO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, '.', 0, 0, 0, 0, 0, 0,
  0, 0, 0, :SEQUENCIAL_ESPECIE_TITULO, 'M', :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_INDICE)
)sql";

constexpr const char* kSqlCustoTitulo = R"sql(
BEGIN VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR); END;
)sql";

constexpr const char* kSqlAprovaPrimeiraParcela = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND SITUACAO_APROVACAO <> 'A'
)sql";

// Every title of the note, in both sets of the list.
constexpr const char* kSqlTitulosDaNota = R"sql(
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM
  FROM VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.VENCIMENTOS_NOTA V
 WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlDesvinculaTitulo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlExcluiVencimentoNota = R"sql(
DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlExcluiVencimentoFornecedor = R"sql(
DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlApagaTitulo = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

constexpr const char* kSqlDiasMinimoVencimento = R"sql(
SELECT DIAS_MINIMO_VENCIMENTO FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlEmpenhoFornecedor = R"sql(
SELECT CODIGO_EMPENHO FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// The cost row a title inserted at once takes from the first purchase order
// the note received: the company's cost object, the order's commitment and
// the order's share of the note in the title's value.
constexpr const char* kSqlCustoTituloAutomatico = R"sql(
INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)
SELECT :ID_CUSTO_TITULO_PAGAR, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_OBJETO_CUSTO, O.CODIGO_EMPENHO,
       ROUND(((O.VALOR_TOTAL * DECODE(NVL(VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, N.DATA_EMISSAO), 0), 0, 1,
                                      VORTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, N.DATA_EMISSAO))) / N.VALOR_TOTAL) * T.VALOR, 2)
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ORDEM_COMPRA_ENTREGUE OE,
       VORTA_MAT.ORDEM_COMPRA O, VORTA_FIS.EMPRESA E
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   AND OE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
   AND O.CODIGO_EMPENHO IS NOT NULL
   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND E.CODIGO_OBJETO_CUSTO IS NOT NULL
   AND ROWNUM = 1
)sql";

// The taxes of the note's payables after one of them is deleted; the block
// joins the deletion's transaction and commits nothing of its own.
constexpr const char* kSqlAtualizaImpostoTitulo = R"sql(
BEGIN vorta_fin.pkg_titulo_pagar.atualizaimpostotitulodatapgto(:p_sequencial_nota_entrada,:p_seq_tributacao_entrada,:p_codigo_empresa) ; END;
)sql";

constexpr const char* kSqlRateioItem = R"sql(
SELECT NVL(SUM(VALOR), 0) TOTAL
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
)sql";

constexpr const char* kSqlObjetoCustoCategoria = R"sql(
SELECT NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

double Valor(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

double Total(const char* sql, const Variant& nota) {
  return ValorOuZero(AbreQuery(sql, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->Fields(0)->Value());
}

// The title number the payables give the note's next title.
Variant NumeroTitulo(const Variant& nota, const Variant& complemento,
                     const Variant& numeroComplemento) {
  TStoredProc sp(nullptr);
  sp.DatabaseName = "Data_Base";
  sp.StoredProcName = "VORTA_FIN.COMPLEMENTO_TITULO";
  sp.Params.CreateParam(ftFloat, "P_SEQUENCIAL_NOTA_ENTRADA", ptInput).SetValue(nota);
  sp.Params.CreateParam(ftFloat, "P_COMPLEMENTO_TITULO", ptInput).SetValue(complemento);
  sp.Params.CreateParam(ftFloat, "P_NUMERO_COMPLEMENTO", ptInput).SetValue(numeroComplemento);
  sp.Params.CreateParam(ftString, "P_COMPLEMENTO_TITULO_NUMERO", ptOutput);
  sp.ExecProc();
  return sp.ParamByName("P_COMPLEMENTO_TITULO_NUMERO").Value();
}

bool EspeciePermitida(const Variant& especie, const std::string& usuario) {
  return !AbreQuery(kSqlEspecieDoUsuario,
                    {{"ID_ESPECIE_TITULO", especie}, {"USUARIO", Variant(usuario)}})
              ->IsEmpty();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaTitulos() {
  Q_Titulo_Pagar->SQL.SetText(kSqlTitulos);
  Upd_Titulo_Pagar->DeleteSQL.SetText(kSqlExcluiTitulo);
  Q_VerificaTransportadora->SQL.SetText(kSqlVerificaTransportadora);
  Q_Titulo_Pagar->AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS",
                              "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = ",0.00";
  };
  Q_Titulo_Pagar->AfterScroll = [this](TDataSet& d) { Q_Titulo_PagarAfterScroll(d); };

  view_Titulo_Pagar->DataController.SetDataSource(DS_Titulo_Pagar);
  Coluna(view_Titulo_Pagar, "DATA_VENCIMENTO", "Vencimento");
  Coluna(view_Titulo_Pagar, "NUMERO_TITULO", "Título");
  Coluna(view_Titulo_Pagar, "CIFRA", "Moeda");
  Coluna(view_Titulo_Pagar, "MORA_DIARIA", "Mora Diária");
  Coluna(view_Titulo_Pagar, "MULTA", "Multa");
  Coluna(view_Titulo_Pagar, "VALOR_TITULO", "Valor");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll(TDataSet&) {
  if (Texto(Nota(), "SITUACAO") == "F") return;
  const bool liberado = v_credito_icms_ativo_permanente == 0;
  if (Vazio(Q_Titulo_Pagar)) {
    b_modifica_vencimento->SetEnabled(false);
    b_exclui_vencimento->SetEnabled(false);
    return;
  }
  const bool imposto = !Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull();
  b_modifica_vencimento->SetEnabled(liberado);
  b_exclui_vencimento->SetEnabled(liberado && !imposto);
}

void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar() {
  if (vObrigatorioTituloPagar == 2) {
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->SetEnabled(false);
    return;
  }
  if (contrato_despesa != 1) return;
  const bool comTitulos = !Vazio(Q_Titulo_Pagar);
  b_add_vencimento->SetEnabled(false);
  b_exclui_vencimento->SetEnabled(false);
  b_modifica_vencimento->SetEnabled(comTitulos && v_credito_icms_ativo_permanente == 0);
}

bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(
    const Variant& Sequencial_Nota_Entrada) {
  auto tipos = AbreQuery(kSqlImpostosRetidosSemTitulo,
                         {{"SEQUENCIAL_NOTA_ENTRADA", Sequencial_Nota_Entrada}});
  if (tipos->IsEmpty()) return true;
  std::string texto =
      "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\rTipo Imposto: ";
  for (tipos->First(); !tipos->Eof(); tipos->Next())
    texto += "\r" + tipos->Fields(0)->AsString() + "-" + tipos->Fields(1)->AsString();
  Application().MessageBox(texto, "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaRegraFinanceira() {
  TQuery* n = Nota();
  if (!Vazio(Q_BO) && GRB_RegraFinanceira->Visible() &&
      n->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->IsNull())
    Recusa("Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
}

bool TF_Nota_Entrada_Detalhe_Novo::ItemComDivergenciaRateio() {
  TQuery* n = Nota();
  TQuery* i = Q_Item_Entrada;
  const double valorItem = Valor(i, "VALOR_TOTAL");
  double base = valorItem;
  if (Valor(n, "DESCONTOS") > 0 && Valor(n, "TOTAL_PRODUTOS") + Valor(n, "VALOR_SERVICO") > 0)
    base = valorItem - Valor(i, "DESCONTO_NOTA");
  const double esperado = base + Valor(i, "VALOR_FRETE") + Valor(i, "DESPESAS_ACESSORIAS");
  const std::string a = valorItem != 0 ? FormatFloat("##,###,###,##0.00", esperado) : std::string();
  const double rateado = ValorOuZero(
      AbreQuery(kSqlRateioItem,
                {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"CODIGO_MATERIAL", i->FieldByName("CODIGO_MATERIAL")->Value()},
                 {"CODIGO_ALMOXARIFADO", i->FieldByName("CODIGO_ALMOXARIFADO")->Value()}})
          ->Fields(0)
          ->Value());
  return a != FormatFloat("##,###,###,##0.00", rateado);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem() {
  TQuery* n = Nota();
  if (Vazio(Q_Item_Entrada)) return;
  const bool porCategoria =
      ValorOuZero(AbreQuery(kSqlObjetoCustoCategoria,
                            {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                              n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
                      ->FieldByName("OBJETO_CUSTO")
                      ->Value()) == 1;
  std::string materiais;
  vSelecao = true;
  for (Q_Item_Entrada->First(); !Q_Item_Entrada->Eof(); Q_Item_Entrada->Next()) {
    const bool aplicacaoDireta = Valor(Q_Item_Entrada, "APLICACAO_DIRETA") == 1;
    if ((porCategoria || aplicacaoDireta) && ItemComDivergenciaRateio()) {
      if (!materiais.empty()) materiais += ",";
      materiais += Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsString();
    }
  }
  Q_Item_Entrada->First();
  vSelecao = false;
  if (!materiais.empty())
    Recusa("Existem os itens (" + materiais +
               ") com divergência de rateio de custo. Necessário ajustar antes de adicionar os "
               "títulos a pagar!",
           mtInformation);
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreTitulos() {
  Reabre(Q_Titulo_Pagar,
         {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  Q_Titulo_PagarAfterScroll(*Q_Titulo_Pagar);
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick(TObject*) {
  TQuery* n = Nota();
  // 1. Even a disabled button reports the items that still need their cost.
  if (!Q_Item_Entrada->Active())
    Reabre(Q_Item_Entrada,
           {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  verificaDivergenciaRateioItem();
  if (!b_add_vencimento->Enabled()) return;
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // 2.
  if (!Valida_GeracaoTitPagar_ImpostosRetidos(nota)) return;
  // 3.
  flag = "Adiciona";
  EditaNota(n);
  Grava();
  EditaNota(n);
  const double valorTotal = Valor(n, "VALOR_TOTAL");
  // 4. Advances already paid to the supplier family may settle part of it.
  if (valorTotal > Total(kSqlPagoEmVencimentos, nota)) {
    Owned<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> adiantamentos(
        make<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(&Application()));
    adiantamentos->AbreTitulos(n->FieldByName("CGC_FORNECEDOR")->Value(),
                               n->FieldByName("CODIGO_EMPRESA")->Value());
    if (!adiantamentos->Q_Titulo_Adiantamento->IsEmpty()) adiantamentos->ShowModal();
  }
  // 5.
  const double pago = Total(kSqlPagoSemRetencao, nota);
  if (pago == 0 && valorTotal == 0) {
    MessageDlg(
        "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!",
        mtWarning, {mbOK});
    return;
  }
  if (valorTotal < pago) {
    MessageDlg(
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!",
        mtWarning, {mbOK});
    return;
  }
  const double restante = valorTotal - pago;
  const double retido = Total(kSqlRetido, nota);
  if (Arredonda(2, restante) - Arredonda(2, retido) > 0) {
    // 6.
    const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
    Variant local = AbreQuery(kSqlEmpresaLocalParametro, {{"CODIGO_EMPRESA", EmpresaAtual()}})
                        ->Fields(0)
                        ->Value();
    if (local.IsNull()) {
      auto cobranca = AbreQuery(kSqlEmpresaLocalCobranca, {{"CODIGO_EMPRESA", empresa}});
      if (!cobranca->IsEmpty()) local = cobranca->Fields(0)->Value();
    }
    if (local.IsNull()) local = EmpresaAtual();
    Variant favorecido = n->FieldByName("CODIGO_FORNECEDOR")->Value();
    if (ValorOuZero(favorecido) == 0) {
      favorecido = n->FieldByName("CODIGO_CLIENTE")->Value();
      if (AbreQuery(kSqlClienteFornecedor, {{"CODIGO_CLIENTE", favorecido}})->IsEmpty())
        Recusa("Atenção! Este cliente não é um fornecedor!");
    }
    // 7.
    Reabre(Q_VerificaTransportadora, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    if (Valor(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0)
      GeraTitulosFrete(restante, retido, local, favorecido);
    else
      PropoeTitulo(restante, retido, local, favorecido);
  }
  // 12.
  ReabreTitulos();
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe_Novo::GeraTitulosFrete(double restante, double retido,
                                                    const Variant& empresaLocal,
                                                    const Variant& favorecido) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  // 8.1
  const Variant especieCategoria =
      AbreQuery(kSqlEspecieCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                        n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
          ->Fields(0)
          ->Value();
  if (!EspeciePermitida(especieCategoria, UpperCase(Trim(UsuarioAtual()))))
    Recusa("Espécie de Título não permitida para o usuário! Por favor, verifique!");
  auto materiais = AbreQuery(kSqlParametroMateriais, {{"CODIGO_EMPRESA", empresa}});
  const Variant especiePadrao = materiais->IsEmpty() ? Variant() : materiais->Fields(0)->Value();
  const Variant complemento = materiais->IsEmpty() ? Variant() : materiais->Fields(1)->Value();
  const TDateTime entrada = n->FieldByName("DATA_ENTRADA")->AsDateTime();
  TQuery* p = Q_VerificaTransportadora;
  // The shares come from what is left to pay; the retained taxes are not
  // paid to the carrier, so they leave the last instalment whatever the
  // number of instalments, and the titles add up to the note less them.
  const int64_t restanteCentavos = Centavos(restante);
  const int64_t retidoCentavos = Centavos(Arredonda(2, retido));
  const std::string criterio = p->FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString();
  ComReplicacaoComoEstava([&] {
    NaTransacao(*n->Database(), [&] {
      int64_t acumulado = 0;
      for (p->First(); !p->Eof(); p->Next()) {
        const Variant numero = p->FieldByName("NUMERO")->Value();
        const Variant ultima = p->FieldByName("ULTIMA_PARCELA")->Value();
        const bool ehUltima =
            numero.IsNull() || ultima.IsNull() || ValorOuZero(numero) == ValorOuZero(ultima);
        int64_t parte;
        if (ehUltima) {
          parte = restanteCentavos - acumulado - retidoCentavos;
        } else {
          parte = Centavos(Arredonda(2, Valor(p, "PERCENTUAL") * restante / 100));
          acumulado += parte;
        }
        const double chave = ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR");
        const Variant numeroTitulo =
            NumeroTitulo(nota, complemento, n->FieldByName("NUMERO_COMPLEMENTO")->Value());
        ExecutaSQL(
            kSqlInsereTituloFrete,
            {{"SEQUENCIAL_TITULO_PAGAR", Variant(chave)},
             {"CODIGO_FORNECEDOR", favorecido},
             {"CODIGO_EMPRESA", empresa},
             {"CODIGO_EMPRESA_LOCAL", empresaLocal},
             {"DATA_EMISSAO", Variant(entrada)},
             {"DATA_VENCIMENTO", Variant(TDateTime(entrada.Value + Valor(p, "DIAS_VENCIMENTO")))},
             {"VALOR", Variant(static_cast<double>(parte) / 100)},
             {"NUMERO_TITULO", numeroTitulo},
             {"SEQUENCIAL_ESPECIE_TITULO", especiePadrao},
             {"SEQUENCIAL_NOTA_ENTRADA", nota},
             {"CODIGO_INDICE", n->FieldByName("CODIGO_INDICE")->Value()}});
        // 8.3
        ExecutaSQL(kSqlCustoTitulo, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                     {"SEQUENCIAL_TITULO_PAGAR", Variant(chave)}});
        if (criterio == "S" && ValorOuZero(numero) == 1 && ValorOuZero(ultima) > 1) {
          HabilitaReplicacao();
          ExecutaSQL(kSqlAprovaPrimeiraParcela, {{"SEQUENCIAL_TITULO_PAGAR", Variant(chave)}});
          DesabilitaReplicacao();
        }
      }
    });
  });
  // 8.4
  ReabreTitulos();
  Q_Titulo_Pagar->Last();
}

void TF_Nota_Entrada_Detalhe_Novo::PropoeTitulo(double restante, double retido,
                                                const Variant& empresaLocal,
                                                const Variant& favorecido) {
  TQuery* n = Nota();
  // 9.1 The kind must be one the user may use before the payables open.
  const std::string usuario = UpperCase(Trim(UsuarioAtual()));
  const Variant especieCategoria =
      AbreQuery(kSqlEspecieCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                        n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}})
          ->Fields(0)
          ->Value();
  auto materiais = AbreQuery(kSqlParametroMateriais,
                             {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (!EspeciePermitida(especieCategoria, usuario)) {
    const Variant especiePadrao = materiais->IsEmpty() ? Variant() : materiais->Fields(0)->Value();
    if (!EspeciePermitida(especiePadrao, usuario))
      Recusa("Espécie de Título não permitida para o usuário! Verifique!", mtError);
  }
  InsereDataVencimentoTitulo.clear();
  // 10. The title, prepared on the payables list.
  TAberturaTituloPagar abertura;
  TQuery& t = abertura.InsereTitulo({});
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const TDateTime entrada = n->FieldByName("DATA_ENTRADA")->AsDateTime();
  const double dias =
      ValorOuZero(AbreQuery(kSqlDiasMinimoVencimento,
                            {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}})
                      ->Fields(0)
                      ->Value());
  const TDateTime vencimento(dias > 0 ? entrada.Value + dias : entrada.Value);
  const Variant complemento = materiais->IsEmpty() ? Variant() : materiais->Fields(1)->Value();
  auto empenho = AbreQuery(kSqlEmpenhoFornecedor, {{"CODIGO_FORNECEDOR", favorecido}});
  for (const auto& [campo, valor] : std::vector<std::pair<const char*, Variant>>{
           {"SEQUENCIAL_NOTA_ENTRADA", nota},
           {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
           {"CODIGO_EMPRESA_LOCAL", empresaLocal},
           {"CODIGO_FORNECEDOR", favorecido},
           {"DATA_EMISSAO", Variant(entrada)},
           {"DATA_VENCIMENTO_ORIGINAL", Variant(vencimento)},
           {"DATA_VENCIMENTO", Variant(vencimento)},
           {"ORIGEM", Variant("M")},
           {"VALOR", Variant(Arredonda(2, restante - retido))},
           {"NUMERO_TITULO_BANCO", Variant(".")},
           {"Codigo_Empenho", empenho->IsEmpty() ? Variant() : empenho->Fields(0)->Value()},
           {"CODIGO_INDICE", n->FieldByName("CODIGO_INDICE")->Value()},
           {"DESCRICAO_INDICE", BuscaValorCampo("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE",
                                                n->FieldByName("CODIGO_INDICE")->Value())},
           {"NUMERO_TITULO",
            NumeroTitulo(nota, complemento, n->FieldByName("NUMERO_COMPLEMENTO")->Value())},
           {"Razao_Social_Fornecedor", BuscaValorCampo("VORTA_MAT.Fornecedor", "Razao_Social",
                                                       "Codigo_Fornecedor", favorecido)}})
    t.FieldByName(campo)->SetValue(valor);
  // 11.1 Stored at once when the configuration asks for it: the title and
  // its cost row together.
  if (ValorOuZero(ValorConfiguracao("insere_titulo_automatico_nf")) == 1) {
    if (ValorOuZero(t.FieldByName("VALOR")->Value()) <= 0) {
      t.Cancel();
    } else {
      const Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
      NaTransacao(*t.Database(), [&] {
        t.Post();
        t.ApplyUpdates();
        const Variant desde = ValorConfiguracao("Data_Sistema_Custo_NE");
        if (!desde.IsNull() && !n->FieldByName("Data_Entrada")->IsNull() &&
            desde.AsFloat() <= n->FieldByName("Data_Entrada")->AsFloat() &&
            Valor(n, "valor_total") > 0)
          ExecutaSQL(kSqlCustoTituloAutomatico,
                     {{"ID_CUSTO_TITULO_PAGAR",
                       Variant(ProximoSequencial("VORTA_FIN.SQ_CUSTO_TITULO_PAGAR"))},
                      {"SEQUENCIAL_TITULO_PAGAR", chave}});
      });
      t.CommitUpdates();
      if (abertura.Posiciona(chave)) t.Edit();
    }
  }
  // 11.2
  TOpcoesTituloPagar opcoes;
  abertura.MostraNovo(opcoes);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick(TObject*) {
  if (Vazio(Q_Titulo_Pagar)) return;
  flag = "Modifica";
  NotaGeradaImportacao = false;
  TQuery* n = Nota();
  Reabre(Q_VerificaTransportadora,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  const std::string situacao = Texto(n, "SITUACAO");
  TOpcoesTituloPagar opcoes;
  opcoes.NotaFechada = situacao == "C" || situacao == "F" || situacao == "R" ||
                       Valor(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") == 1;
  {
    TAberturaTituloPagar abertura;
    if (!abertura.AlteraTitulo(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                               opcoes))
      MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation,
                 {mbOK});
  }
  MainTable = n;
  ReabreTitulos();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TObject*) {
  if (Vazio(Q_Titulo_Pagar) || !b_exclui_vencimento->Enabled()) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  b_exclui_vencimento->SetEnabled(false);
  struct Religa {
    TF_Nota_Entrada_Detalhe_Novo* t;
    ~Religa() {
      if (!Vazio(t->Q_Titulo_Pagar))
        t->b_exclui_vencimento->SetEnabled(t->v_credito_icms_ativo_permanente == 0);
    }
  } religa{this};
  Reabre(Q_VerificaTransportadora, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  const Variant titulo = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  const std::string origem = Texto(Q_Titulo_Pagar, "ORIGEM");
  if (Valor(Q_VerificaTransportadora, "GERA_TITULO_FRETE_AUTO") != 0) {
    // The carrier's titles go together, as they were made.
    NaTransacao(*n->Database(), [&] {
      auto todos = AbreQuery(kSqlTitulosDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
      for (todos->First(); !todos->Eof(); todos->Next()) {
        const Variant t = todos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
        const std::string o = todos->FieldByName("ORIGEM")->AsString();
        if (o == "A" || o == "T") {
          ExecutaSQL(kSqlDesvinculaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", t}});
          ExecutaSQL(kSqlExcluiVencimentoNota,
                     {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"SEQUENCIAL_TITULO_PAGAR", t}});
        } else {
          ExecutaSQL(kSqlApagaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", t}});
        }
      }
    });
    ReabreTitulos();
    return;
  }
  if (origem != "A" && origem != "T") {
    const Variant tributacao =
        Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->Value();
    const Variant empresa = Q_Titulo_Pagar->FieldByName("CODIGO_EMPRESA")->Value();
    bool excluiu = false;
    {
      TAberturaTituloPagar abertura;
      excluiu = abertura.ExcluiTitulo(titulo, *Q_Titulo_Pagar);
      if (!excluiu)
        MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation,
                   {mbOK});
    }
    NaTransacao(*n->Database(), [&] {
      ExecutaSQL(kSqlAtualizaImpostoTitulo, {{"p_sequencial_nota_entrada", nota},
                                             {"p_seq_tributacao_entrada", tributacao},
                                             {"p_codigo_empresa", empresa}});
    });
    MainTable = n;
    ReabreTitulos();
    habilitaDesabilitaCampos();
    return;
  }
  if (origem == "A" && MessageDlg("Deseja DESVINCULAR o título de adiantamento da Nota?",
                                  mtConfirmation, mbYesNo) != mrYes)
    Abort();
  // The advance or contract title stays; only its tie to this note goes.
  NaTransacao(*n->Database(), [&] {
    ExecutaSQL(kSqlDesvinculaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
    ExecutaSQL(kSqlExcluiVencimentoFornecedor,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                {"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()},
                {"SEQUENCIAL_TITULO_PAGAR", titulo}});
  });
  ReabreTitulos();
}

}  // namespace vorta
