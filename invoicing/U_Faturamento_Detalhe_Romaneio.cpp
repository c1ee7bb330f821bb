#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <cmath>
#include <set>
#include <thread>
#include <tuple>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"

namespace vorta {

TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

namespace {

constexpr int kTagLacrado = 99;

double Num(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

TPanel* Painel(TComponent* owner, const char* nome, TWinControl* pai, int altura = 0) {
  auto* p = make<TPanel>(owner, nome, pai);
  p->Height = altura;
  return p;
}

TTabSheet* Pagina(TComponent* owner, const char* nome, TPageControl* pai, const char* titulo) {
  auto* t = make<TTabSheet>(owner, nome, pai);
  t->Caption = titulo;
  return t;
}

// The product counts as sold by the kilogram by its weight unit, else by its unit.
const char* kUnidadeProduto = "NVL(PR.CODIGO_UNIDADE_MEDIDA_PESO, PR.CODIGO_UNIDADE_MEDIDA)";

// An item's value at closing: what was shipped (units or net kilograms, by
// how it was ordered and how the product is sold), or the ordered amount
// while nothing is shipped, at the unit price.
std::string ValorFechamento() {
  const std::string kg = kUnidadeProduto;
  return "(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + kg +
         " = 'KG' THEN\n"
         "          CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0\n"
         "               THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)\n"
         "               ELSE IP.QUANTIDADE_PESO END\n"
         "        WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"
         "          CASE WHEN NVL(IP.QUANTIDADE_EXPEDIDO, 0) = 0 THEN NVL(IP.QUANTIDADE, 0)\n"
         "               ELSE IP.QUANTIDADE_EXPEDIDO END\n"
         "        ELSE CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0 THEN NVL(IP.QUANTIDADE, 0)\n"
         "                  ELSE IP.QUANTIDADE_PESO END\n"
         "   END * NVL(IP.VALOR_UNITARIO, 0))";
}

// An item's value as ordered.
std::string ValorPedido() {
  const std::string kg = kUnidadeProduto;
  return "(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + kg +
         " = 'KG'\n"
         "        THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)\n"
         "        ELSE NVL(IP.QUANTIDADE, 0) END * NVL(IP.VALOR_UNITARIO, 0))";
}

// The value of an item as it stands: shipped items at closing, others as ordered.
std::string ValorAtual() {
  return "CASE WHEN NVL(IP.EXPEDIDO, 0) = 1 THEN " + ValorFechamento() + " ELSE " + ValorPedido() +
         " END";
}

// One part of the item list: the romaneio's approved orders' items that the
// condition picks.
std::string ParteItens(int parte, const std::string& condicao) {
  return "SELECT " + std::to_string(parte) +
         " PARTE, P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO,\n"
         "       CP.VENDA_EXPORTACAO_INDIRETA, CP.TOLERANCIA, CP.BLOQUEIO_POR_LIMITE,\n"
         "       P.DATA_EMISSAO, IP.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_CLIENTE, P.NUMERO_PEDIDO,\n"
         "       IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, IP.EXPEDIDO,\n"
         "       NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO,\n"
         "       IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_FATURAR, IP.TIPO_UNIDADE_MEDIDA,\n"
         "       IP.VALOR_UNITARIO, C.CGC_MATRIZ, " +
         std::string(kUnidadeProduto) +
         " CODIGO_UNIDADE_MEDIDA,\n"
         "       P.CODIGO_EMPRESA, PR.INF_PESO_BRUTO_FECHA_ROMANEIO, PR.PESO_LIQUIDO,\n"
         "       IP.NUMERO_LOTE_PRODUTO,\n"
         "       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ,\n"
         "       TO_CHAR(P.NUMERO_PEDIDO) || ' - ' || C.RAZAO_SOCIAL DESCRICAO_PEDIDO,\n"
         "       NVL(IP.CANCELADO, 0) CANCELADO, IP.ROTULO, IP.QUANTIDADE_ORIGINAL,\n"
         "       IP.MODO_EMBARQUE, IP.QUANTIDADE,\n"
         "       ROUND(" +
         ValorFechamento() +
         ", 2) VALOR_ITEM_PEDIDO_FECHAMENTO\n"
         "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
         "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
         "  JOIN VORTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
         "  LEFT JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP\n"
         "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
         "   AND P.SITUACAO = 'A'\n"
         "   AND " +
         condicao + "\n";
}

// The client columns both credit statements share.
const char* kColunasCliente =
    "       UPPER(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', ''))\n"
    "         INSCRICAO_ESTADUAL,\n"
    "       C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO,\n"
    "       C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,\n"
    "       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM VORTA_FIN.CLIENTE M\n"
    "             WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "       NVL(CP.TOLERANCIA, 0) TOLERANCIA,\n";

const char* kOrigemCliente =
    "  FROM VORTA_FIN.CLIENTE C\n"
    "  LEFT JOIN VORTA_FIN.SITUACAO_CLIENTE S\n"
    "    ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n";

constexpr const char* kFormatoCredito = "#,###,###,##0.00";

}  // namespace

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Romaneio";
  B_Novo->Hide();
  B_Novo->SetEnabled(false);
  auto botao = [this](const char* nome, const char* titulo) {
    auto* b = make<TSpeedButton>(this, nome, ToolBar1);
    b->Caption = titulo;
    b->Flat = true;
    return b;
  };
  btnImportarPesos = botao("btnImportarPesos", "Importar Pesos");
  btnCalcularFrete = botao("btnCalcularFrete", "Calcular Frete");
  btnFecharFrete = botao("btnFecharFrete", "Fechar Frete");
  btnEncerrar = botao("btnEncerrar", "&Fechar Romaneio");
  btnEncerrar->Hint = "Encerrar / Reabrir Encerramento do Frete";

  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  auto edit = [this, ds](const char* nome, TWinControl* pai, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, pai);
    if (ds) e->bind(ds, campo);
    return e;
  };
  auto pesquisa = [this](const char* nome, TWinControl* pai) {
    auto* b = make<TSpeedButton>(this, nome, pai);
    b->Flat = true;
    return b;
  };
  auto rotulo = [this](const char* nome, TWinControl* pai, const char* texto) {
    auto* l = make<TLabel>(this, nome, pai);
    l->Caption = texto;
    return l;
  };

  pgc_dados_gerais = make<TPageControl>(this, "pgc_dados_gerais", this);
  pgc_dados_gerais->Align = alClient;
  tbsDadosGerais = Pagina(this, "tbsDadosGerais", pgc_dados_gerais, "Dados Gerais");
  tbsFrete = Pagina(this, "tbsFrete", pgc_dados_gerais, "Frete");

  pnlCabecalho = Painel(this, "pnlCabecalho", tbsDadosGerais);
  pnlEsquerdo = Painel(this, "pnlEsquerdo", pnlCabecalho);
  pnlEsquerdo->Width = 560;
  pnlRomaneio = Painel(this, "pnlRomaneio", pnlEsquerdo);
  DBEdit1 = edit("DBEdit1", pnlRomaneio, "SEQUENCIAL_ROMANEIO");
  DBEdit1->SetEnabled(false);  // never unlocked by the seal lock, which takes only enabled ones
  DBEdit2 = edit("DBEdit2", pnlEsquerdo, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = pesquisa("b_transportadora", pnlEsquerdo);
  DBEdit_RazaoSocial = edit("DBEdit_RazaoSocial", pnlEsquerdo, "RAZAO_SOCIAL");
  DBEdit_RazaoSocial->SetEnabled(false);
  DBLookupModalidadeFrete = make<TDBLookupComboBox>(this, "DBLookupModalidadeFrete", pnlEsquerdo);
  if (ds) DBLookupModalidadeFrete->bind(ds, "CODIGO_MODALIDADE_FRETE");
  lblPedidoCTe = rotulo("lblPedidoCTe", pnlEsquerdo, "Pedido CT-e");
  DBEdit_PedidoCTe = edit("DBEdit_PedidoCTe", pnlEsquerdo, "ID_CTE_PEDIDO");
  lblTipoOperacao = rotulo("lblTipoOperacao", pnlEsquerdo, "Tipo Operação");
  DBLookupTipoOperacao = make<TDBLookupComboBox>(this, "DBLookupTipoOperacao", pnlEsquerdo);
  if (ds) DBLookupTipoOperacao->bind(ds, "ID_TIPO_OPERACAO_TRANSP");
  lblCarregamento = rotulo("lblCarregamento", pnlEsquerdo, "Carregamento");
  DBEdit_Carregamento = edit("DBEdit_Carregamento", pnlEsquerdo, "CARREGAMENTO");

  pnlVeiculo = Painel(this, "pnlVeiculo", pnlEsquerdo);
  DBEdit7 = edit("DBEdit7", pnlVeiculo, "CODIGO_VEICULO");
  b_veiculo = pesquisa("b_veiculo", pnlVeiculo);
  DBEdit_Motorista = edit("DBEdit_Motorista", pnlVeiculo, "CODIGO_MOTORISTA");
  b_motorista = pesquisa("b_motorista", pnlVeiculo);
  DBEdit_Entregador = edit("DBEdit_Entregador", pnlVeiculo, "CODIGO_ENTREGADOR");
  b_entregador = pesquisa("b_entregador", pnlVeiculo);
  DBEdit_Entregador2 = edit("DBEdit_Entregador2", pnlVeiculo, "CODIGO_ENTREGADOR2");
  b_entregador2 = pesquisa("b_entregador2", pnlVeiculo);
  pnlPlaca = Painel(this, "pnlPlaca", pnlEsquerdo);
  DBEdit_Placa = edit("DBEdit_Placa", pnlPlaca, "PLACA_VEICULO");
  DBEdit_UF = edit("DBEdit_UF", pnlPlaca, "UF_PLACA");
  DBEdit_Carreta = edit("DBEdit_Carreta", pnlPlaca, "PLACA_CARRETA");
  DBEdit_Carreta2 = edit("DBEdit_Carreta2", pnlPlaca, "PLACA_CARRETA2");
  DBEdit13 = edit("DBEdit13", pnlPlaca, "ID_PESAGEM");
  btn_pesagem = pesquisa("btn_pesagem", pnlPlaca);
  DBEdit_Lacre = edit("DBEdit_Lacre", pnlEsquerdo, "NUMERO_LACRE");
  DBEdit_HorarioLacre = edit("DBEdit_HorarioLacre", pnlEsquerdo, "HORARIO_LACRE");
  DBEdit_Certificado = edit("DBEdit_Certificado", pnlEsquerdo, "NUMERO_CERTIFICADO");
  lblSeloFiscal = rotulo("lblSeloFiscal", pnlEsquerdo, "Selo Fiscal");
  DBEdit_SeloFiscalNumero = edit("DBEdit_SeloFiscalNumero", pnlEsquerdo, "SELO_FISCAL_NUMERO");
  DBEdit_SeloFiscalDigito = edit("DBEdit_SeloFiscalDigito", pnlEsquerdo, "SELO_FISCAL_DIGITO");
  lblSeloFiscalSerie = rotulo("lblSeloFiscalSerie", pnlEsquerdo, "Série");
  DBEdit_SeloFiscalSerie = edit("DBEdit_SeloFiscalSerie", pnlEsquerdo, "SELO_FISCAL_SERIE");

  pnlSetorEntrega = Painel(this, "pnlSetorEntrega", pnlCabecalho);
  DBEdit15 = edit("DBEdit15", pnlSetorEntrega, "CODIGO_SETOR_ENTREGA");
  b_setor_entrega = pesquisa("b_setor_entrega", pnlSetorEntrega);
  pnlGanchos = Painel(this, "pnlGanchos", pnlCabecalho, 41);
  DBEdit_Gancho = edit("DBEdit_Gancho", pnlGanchos, "QUANTIDADE_GANCHO");
  DBEdit_Pallet = edit("DBEdit_Pallet", pnlGanchos, "QUANTIDADE_PALLET");
  lblProgresso = rotulo("lblProgresso", pnlGanchos, "");
  pnlContainer = Painel(this, "pnlContainer", pnlCabecalho, 45);
  DBEdit_Container = edit("DBEdit_Container", pnlContainer, "NUMERO_CONTAINER");
  DBEdit_LacreAgencia = edit("DBEdit_LacreAgencia", pnlContainer, "NUMERO_LACRE_AGENCIA");
  DBEdit_LacreNavio = edit("DBEdit_LacreNavio", pnlContainer, "LACRE_NAVIO");
  DBEdit_LacreInspecao = edit("DBEdit_LacreInspecao", pnlContainer, "LACRE_INSPECAO");

  grpCredito = make<TGroupBox>(this, "grpCredito", tbsDadosGerais);
  grpCredito->Caption = "Situação do Cliente ";
  pnlVazio = Painel(this, "pnlVazio", tbsDadosGerais);
  chkImportarPesos = make<TCheckBox>(this, "chkImportarPesos", tbsDadosGerais);
  chkImportarPesos->Caption = "Importar Pesos";

  PageControl1 = make<TPageControl>(this, "PageControl1", tbsDadosGerais);
  PageControl1->Height = 310;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  tbsPedidosSemLeitor = Pagina(this, "tbsPedidosSemLeitor", PageControl1, "Pedidos Sem Leitor");
  tbsPedidoSemLeitorUlvenor =
      Pagina(this, "tbsPedidoSemLeitorUlvenor", PageControl1, "Pedido Sem Leitor");
  tbsFretesPedidoManual = Pagina(this, "tbsFretesPedidoManual", PageControl1, "Fretes por Pedido");
  tbsCertificado = Pagina(this, "tbsCertificado", PageControl1, "Certificado Sanitário Nacional");
  tbsFretesPedidoAutomatico =
      Pagina(this, "tbsFretesPedidoAutomatico", PageControl1, "Fretes por Pedido");
  tbsExpedicaoArmazem = Pagina(this, "tbsExpedicaoArmazem", PageControl1, "Expedição Armazém");
  pgcArmazem = make<TPageControl>(this, "pgcArmazem", tbsExpedicaoArmazem);
  tbsPedidos = Pagina(this, "tbsPedidos", pgcArmazem, "Pedidos");
  tbsInconsistencias = Pagina(this, "tbsInconsistencias", pgcArmazem, "Inconsistências");
  btnImportar = make<TButton>(this, "btnImportar", tbsExpedicaoArmazem);
  btnImportar->Caption = "&Importar";
  tbsTransporte = Pagina(this, "tbsTransporte", PageControl1, "Transporte");
  pgcTransporte = make<TPageControl>(this, "pgcTransporte", tbsTransporte);
  tbsProdutoPredominante =
      Pagina(this, "tbsProdutoPredominante", pgcTransporte, "Produto Predominante");
  tbsValePedagio = Pagina(this, "tbsValePedagio", pgcTransporte, "Vale Pedágio");
  tbsPagamentoFrete = Pagina(this, "tbsPagamentoFrete", pgcTransporte, "Pagamento Frete");
  tbsRemessaFormacaoLote =
      Pagina(this, "tbsRemessaFormacaoLote", PageControl1, "Remessa Formação Lote");

  pnlFreteTela = Painel(this, "pnlFreteTela", tbsFrete);
  DBEdit_ValorFrete = edit("DBEdit_ValorFrete", pnlFreteTela, "VALOR_FRETE_TABELA");
  DBEdit_ValorDescarga = edit("DBEdit_ValorDescarga", pnlFreteTela, "VALOR_DESCARGA");
  DBEdit_ValorPedagio = edit("DBEdit_ValorPedagio", pnlFreteTela, "VALOR_PEDAGIO");
  DBEdit_ValorSeguro = edit("DBEdit_ValorSeguro", pnlFreteTela, "VALOR_SEGURO");
  btnAlterar = make<TButton>(this, "btnAlterar", pnlFreteTela);
  btnAlterar->Caption = "&Alterar";

  Q_Parametros = NovaQuery(
      "Q_Parametros",
      "SELECT P.IMPORTA_PESOS_PEDIDO, P.FECHAMENTO_FRETE_FATURAMENTO, P.CALCULA_FRETE_AUTOMATICO,\n"
      "       P.VALIDAR_TIPO_FRETE_ROMANEIO, P.UTILIZA_CONTROLE_CSN, PA.CODIGO_PAIS,\n"
      "       P.UTILIZA_SELO_FISCAL, P.DESABILITAR_PESAGEM_BALANCAO, P.RETENCAO_ICMS_FRETE,\n"
      "       P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP,\n"
      "       P.INF_NUMERO_LOTE_PRODUTO, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,\n"
      "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
      "       P.LAYOUT_INTEGRACAO\n"
      "  FROM VORTA_VEN.PARAMETROS P, VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS PA\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "   AND PA.ID_PAIS (+) = E.ID_PAIS");
  Q_ParametrosExportacao = NovaQuery("Q_ParametrosExportacao",
                                     "SELECT MASCARA_NUMERO_CONTAINER\n"
                                     "  FROM VORTA_VEN.PARAMETRO_EXPORTACAO\n"
                                     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_PermissaoFuncionario =
      NovaQuery("Q_PermissaoFuncionario",
                "SELECT NVL(F.PERMITE_INF_QTDE_GANCHOS_ROMAN, 0) PERMITE_INF_QTDE_GANCHOS_ROMAN,\n"
                "       NVL(F.PERMITE_INF_QTDE_PALLET_ROMAN, 0) PERMITE_INF_QTDE_PALLET_ROMAN\n"
                "  FROM VORTA_RH.FUNCIONARIO F\n"
                " WHERE TRIM(UPPER(F.USERNAME)) = TRIM(UPPER(:USUARIO))");
  Q_Container = NovaQuery("Q_Container",
                          "SELECT C.NUMERO_CONTAINER\n"
                          "  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO PD\n"
                          " WHERE PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
                          "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                          " ORDER BY C.ID_CONTAINER");
  Q_Item_Pedido = NovaQuery(
      "Q_Item_Pedido",
      "SELECT /*PRG#4407*/ X.*,\n"
      "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO)\n"
      "         OVER (PARTITION BY X.PARTE, X.SEQUENCIAL_PEDIDO) VALOR_TOTAL_PEDIDO_FECHAMENTO,\n"
      "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY X.PARTE) VALOR_TOTAL,\n"
      "       SUM(NVL(X.QUANTIDADE_PESO, 0)) OVER (PARTITION BY X.PARTE) QUANTIDADE_QUILOS,\n"
      "       SUM(NVL(X.QUANTIDADE_PESO_BRUTO, 0)) OVER (PARTITION BY X.PARTE)\n"
      "         QUANTIDADE_QUILOS_BRUTO\n"
      "  FROM (" +
          ParteItens(1, "IP.MODO_EMBARQUE = 'B'") + "        UNION ALL\n" +
          ParteItens(2,
                     "NVL(IP.MODO_EMBARQUE, ' ') <> 'B'\n"
                     "   AND (P.LOCAL_EXPEDICAO = 'A' OR R.LOCAL_EXPEDICAO IN ('M', 'A'))") +
          "       ) X\n"
          " ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO");
  for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO",
                            "QUANTIDADE_FATURAR", "CANCELADO", "EXPEDIDO", "QUANTIDADE",
                            "VALOR_ITEM_PEDIDO_FECHAMENTO", "VALOR_TOTAL_PEDIDO_FECHAMENTO",
                            "VALOR_TOTAL", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    Q_Item_Pedido->SetFieldType(campo, ftFloat);
  Q_Item_Pedido->SetFieldType("DATA_EMISSAO", ftDateTime);
  Upd_Item_Pedido = make<TUpdateSQL>(this, "Upd_Item_Pedido");
  Upd_Item_Pedido->ModifySQL.SetText(
      "UPDATE /*PRG#4407*/ VORTA_VEN.ITEM_PEDIDO\n"
      "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
      "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
      "       EXPEDIDO = NVL(:EXPEDIDO, 1),\n"
      "       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,\n"
      "       CANCELADO = :CANCELADO,\n"
      "       ROTULO = :ROTULO,\n"
      "       QUANTIDADE = :QUANTIDADE\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido->CachedUpdates = true;
  Q_Item_Pedido->UpdateObject = Upd_Item_Pedido;
  Q_Item_Pedido->AfterOpen = [this](TDataSet& ds) { Q_Item_PedidoAfterOpen(ds); };
  Q_Item_Pedido->AfterScroll = [this](TDataSet& ds) { Q_Item_PedidoAfterScroll(ds); };
  Q_Item_Pedido->AfterInsert = [this](TDataSet& ds) { Q_Item_PedidoAfterInsert(ds); };
  Q_Item_Pedido->BeforePost = [this](TDataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido->AfterPost = [this](TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  DS_Item_Pedido = make<TDataSource>(this, "DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

  Q_TotalItem =
      NovaQuery("Q_TotalItem",
                "SELECT /*PRG#4407*/\n"
                "       NVL(SUM(ROUND(CASE WHEN " +
                    std::string(kUnidadeProduto) +
                    " = 'KG'\n"
                    "                          THEN NVL(IP.QUANTIDADE_PESO, 0)\n"
                    "                          ELSE NVL(IP.QUANTIDADE_EXPEDIDO, 0) END\n"
                    "                     * NVL(IP.VALOR_UNITARIO, 0), 2)), 0) VALOR_TOTAL,\n"
                    "       NVL(SUM(IP.QUANTIDADE_PESO), 0) QUANTIDADE_QUILOS,\n"
                    "       NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_QUILOS_BRUTO\n"
                    "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
                    "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
                    "  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
                    "    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                    "   AND P.SITUACAO = 'A'\n"
                    "   AND IP.MODO_EMBARQUE = 'B'");
  for (const char* campo : {"VALOR_TOTAL", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    Q_TotalItem->SetFieldType(campo, ftFloat);
  Q_TotalItem->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR_TOTAL")->DisplayFormat = ",0.00";
    ds.FieldByName("QUANTIDADE_QUILOS")->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE_QUILOS_BRUTO")->DisplayFormat = ",0.000";
    // The edits read the values when the rows arrived: show them formatted.
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_TotalItem = make<TDataSource>(this, "DS_TotalItem");
  DS_TotalItem->SetDataSet(Q_TotalItem);

  Q_CreditoCliente = NovaQuery(
      "Q_CreditoCliente",
      std::string(
          "SELECT X.*,\n"
          "       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES\n"
          "         VALOR_DEBITO_TOTAL,\n"
          "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
          "         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,\n"
          "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
          "         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL_EXIBICAO,\n"
          "       ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO\n"
          "  FROM (SELECT\n") +
          kColunasCliente +
          "       NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)\n"
          "         * NVL(CP.TOLERANCIA, 0) / 100 VALOR_TOLERANCIA_CTG,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)\n"
          "         VALOR_CREDITO_TOTAL,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0)\n"
          "         VALOR_DEBITO_FINANCEIRO,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)\n"
          "         VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)\n"
          "         VALOR_DEBITO_PED_EXIBICAO\n" +
          kOrigemCliente + " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X");
  Q_CreditoClienteRPL = NovaQuery(
      "Q_CreditoClienteRPL",
      std::string("SELECT X.*,\n"
                  "       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG VALOR_DISPONIVEL,\n"
                  "       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG\n"
                  "         VALOR_DISPONIVEL_EXIBICAO\n"
                  "  FROM (SELECT\n") +
          kColunasCliente +
          "       NVL(H.VALOR_CREDITO_TOTAL, 0) * NVL(CP.TOLERANCIA, 0) / 100\n"
          "         VALOR_TOLERANCIA_CTG,\n"
          "       NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,\n"
          "       NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,\n"
          "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
          "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,\n"
          "       NVL(H.VALOR_DEBITO_TOTAL, 0)\n"
          "         - NVL((SELECT SUM(" +
          ValorAtual() +
          ")\n"
          "                  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
          "                  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
          "                    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
          "                 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO), 0)\n"
          "         VALOR_DEBITO_TOTAL,\n"
          "       NVL(H.VALOR_DISPONIVEL, 0) VALOR_DISPONIVEL_HISTORICO,\n"
          "       NVL(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') "
          "OBSERVACAO_ATUALIZACAO,\n"
          "       NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO\n" +
          kOrigemCliente +
          "  LEFT JOIN VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H\n"
          "    ON H.ID_HISTORICO_LIMITE_CREDITO =\n"
          "       (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)\n"
          "          FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2\n"
          "         WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
          "           AND H2.DATA_ATUALIZACAO =\n"
          "               (SELECT MAX(H3.DATA_ATUALIZACAO)\n"
          "                  FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3\n"
          "                 WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
          " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X");
  Q_Credito_Cliente = NovaQuery("Q_Credito_Cliente", "SELECT 1 FROM DUAL");
  Q_Credito_Cliente->AfterOpen = [](TDataSet& ds) {
    for (const char* campo :
         {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
          "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
          "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
          "VALOR_DEBITO_PED_EXIBICAO"})
      if (TField* f = ds.FindField(campo)) f->DisplayFormat = kFormatoCredito;
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_Credito_Cliente = make<TDataSource>(this, "DS_Credito_Cliente");
  DS_Credito_Cliente->SetDataSet(Q_Credito_Cliente);
  SP_AtualizaHistCreditoCliente = make<TStoredProc>(this, "SP_AtualizaHistCreditoCliente");
  SP_AtualizaHistCreditoCliente->DatabaseName = "Data_Base";
  SP_AtualizaHistCreditoCliente->StoredProcName = "VORTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE";
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_CODIGO_CLIENTE", ptInput);
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_EMPRESA_LOCAL", ptInput);
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_ATUALIZOU", ptInputOutput);

  Q_Cliente = NovaQuery("Q_Cliente",
                        "SELECT E.TIPO_ENTIDADE, C.TIPO_LIMITE_PEDIDO, P.CODIGO_CLIENTE\n"
                        "  FROM VORTA_VEN.PEDIDO P\n"
                        "  JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                        "  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                        " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                        " ORDER BY P.SEQUENCIAL_PEDIDO");
  Q_Categoria = NovaQuery("Q_Categoria",
                          "SELECT BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO\n"
                          "  FROM VORTA_VEN.CATEGORIA_PEDIDO\n"
                          " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");
  Q_Pedidos_Dia =
      NovaQuery("Q_Pedidos_Dia", "SELECT NVL(SUM(ROUND(" + ValorAtual() +
                                     ", 2)), 0) VALOR_PEDIDOS_DIA\n"
                                     "  FROM VORTA_VEN.PEDIDO P\n"
                                     "  JOIN VORTA_VEN.ITEM_PEDIDO IP\n"
                                     "    ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                     "  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
                                     "    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                     " WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                     "   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO\n"
                                     "   AND TRUNC(P.DATA_EMISSAO) = :DATA_EMISSAO\n"
                                     "   AND NVL(P.SITUACAO, ' ') <> 'C'");

  // The credit group: one column for the client, one for its network.
  auto linhaCredito = [this](const char* nome, TPanel* coluna, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, coluna);
    e->bind(DS_Credito_Cliente, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  rotulo("lblLimiteCredito", grpCredito, "Limite Crédito");
  rotulo("lblToleranciaCtg", grpCredito, "Tolerância Categ.");
  rotulo("lblDebito", grpCredito, "Débito");
  rotulo("lblPedidosPendentes", grpCredito, "Pedidos Pendentes");
  rotulo("lblSaldo", grpCredito, "Saldo");
  lblLimitePedido = rotulo("lblLimitePedido", grpCredito, "Limite p/ Pedido");
  pnlCreditoCliente = Painel(this, "pnlCreditoCliente", grpCredito);
  pnlCreditoCliente->Caption = "Cliente";
  DBEdit_LimiteCredito =
      linhaCredito("DBEdit_LimiteCredito", pnlCreditoCliente, "VALOR_CREDITO_TOTAL");
  DBEdit_ToleranciaCtg =
      linhaCredito("DBEdit_ToleranciaCtg", pnlCreditoCliente, "VALOR_TOLERANCIA_CTG");
  DBEdit_DebitoFinanceiro =
      linhaCredito("DBEdit_DebitoFinanceiro", pnlCreditoCliente, "VALOR_DEBITO_FINANCEIRO");
  DBEdit_PedidosPendentes =
      linhaCredito("DBEdit_PedidosPendentes", pnlCreditoCliente, "VALOR_DEBITO_PED_EXIBICAO");
  DBEdit_Saldo = linhaCredito("DBEdit_Saldo", pnlCreditoCliente, "VALOR_DISPONIVEL_EXIBICAO");
  DBEdit_LimitePedido =
      linhaCredito("DBEdit_LimitePedido", pnlCreditoCliente, "VALOR_LIMITE_PEDIDO");
  pnlCreditoRede = Painel(this, "pnlCreditoRede", grpCredito);
  pnlCreditoRede->Caption = "Rede";
  DBEdit_LimiteCreditoRede =
      linhaCredito("DBEdit_LimiteCreditoRede", pnlCreditoRede, "VALOR_CREDITO_TOTAL");
  DBEdit_ToleranciaCtgRede =
      linhaCredito("DBEdit_ToleranciaCtgRede", pnlCreditoRede, "VALOR_TOLERANCIA_CTG");
  DBEdit_DebitoFinanceiroRede =
      linhaCredito("DBEdit_DebitoFinanceiroRede", pnlCreditoRede, "VALOR_DEBITO_FINANCEIRO");
  DBEdit_PedidosPendentesRede =
      linhaCredito("DBEdit_PedidosPendentesRede", pnlCreditoRede, "VALOR_DEBITO_PED_EXIBICAO");
  DBEdit_SaldoRede = linhaCredito("DBEdit_SaldoRede", pnlCreditoRede, "VALOR_DISPONIVEL_EXIBICAO");
  DBEdit_LimitePedidoRede =
      linhaCredito("DBEdit_LimitePedidoRede", pnlCreditoRede, "VALOR_LIMITE_PEDIDO_REDE");
  pnlCreditoRede->Hide();

  // The items of the romaneio's orders, grouped by order.
  grdItens = make<TcxGrid>(this, "grdItens", tbsPedidosSemLeitor);
  grdItensDBTableView1 = make<TcxGridDBTableView>(this, "grdItensDBTableView1");
  TcxGridDBTableView* v = grdItensDBTableView1;
  v->DataController.SetDataSource(DS_Item_Pedido);
  v->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  grdItens->AddLevel(v);
  auto coluna = [v](const char* nome, const char* campo, const char* titulo, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn(nome);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = edita;
    return c;
  };
  grdItensDBTableView1DESCRICAO_PEDIDO =
      coluna("grdItensDBTableView1DESCRICAO_PEDIDO", "DESCRICAO_PEDIDO", "Pedido", false);
  grdItensDBTableView1DESCRICAO_PEDIDO->Visible = false;
  grdItensDBTableView1DESCRICAO_PEDIDO->SetGroupIndex(0);
  grdItensDBTableView1CODIGO_PRODUTO =
      coluna("grdItensDBTableView1CODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", false);
  grdItensDBTableView1DESCRICAO =
      coluna("grdItensDBTableView1DESCRICAO", "DESCRICAO", "Descrição", false);
  grdItensDBTableView1CANCELADO =
      coluna("grdItensDBTableView1CANCELADO", "CANCELADO", "Em Falta", true);
  grdItensDBTableView1CANCELADO->Properties.CheckBox = true;
  grdItensDBTableView1CANCELADO->Properties.ValueChecked = "1";
  grdItensDBTableView1CANCELADO->Properties.ValueUnchecked = "0";
  grdItensDBTableView1CANCELADO->Properties.OnChange = [this](TObject* s) {
    grdItensDBTableView1CANCELADOPropertiesChange(s);
  };
  grdItensDBTableView1NUMERO_LOTE_PRODUTO =
      coluna("grdItensDBTableView1NUMERO_LOTE_PRODUTO", "NUMERO_LOTE_PRODUTO", "Nr. Lote", false);
  grdItensDBTableView1QUANTIDADE_EXPEDIDO =
      coluna("grdItensDBTableView1QUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Quantidade", true);
  grdItensDBTableView1QUANTIDADE_PESO =
      coluna("grdItensDBTableView1QUANTIDADE_PESO", "QUANTIDADE_PESO", "Peso", true);
  grdItensDBTableView1CODIGO_UNIDADE_MEDIDA =
      coluna("grdItensDBTableView1CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", "Und", false);
  grdItensDBTableView1QUANTIDADE_PESO_BRUTO = coluna("grdItensDBTableView1QUANTIDADE_PESO_BRUTO",
                                                     "QUANTIDADE_PESO_BRUTO", "Peso Bruto", false);
  v->OptionsView.Footer = true;
  v->DataController.FooterSummaryItems = {{"QUANTIDADE_EXPEDIDO", skSum, "#,##0.00"},
                                          {"QUANTIDADE_PESO", skSum, "#,##0.000"}};
  btnObterPeso = make<TButton>(this, "btnObterPeso", tbsPedidosSemLeitor);
  btnObterPeso->Caption = "Obter Peso";
  btnObterPeso->Hint = "Obter Peso Líquido da Pesagem Balanção informada";
  btnObterPeso->ShowHint = true;
  btnObterPeso->OnClick = [this](TObject* s) { ObterPesoPesagem(s); };
  lblValorTotal = rotulo("lblValorTotal", tbsPedidosSemLeitor, "Valor Total");
  auto total = [this](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, tbsPedidosSemLeitor);
    e->bind(DS_TotalItem, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  DBEdit_ValorTotal = total("DBEdit_ValorTotal", "VALOR_TOTAL");
  DBEdit_QuantidadeQuilos = total("DBEdit_QuantidadeQuilos", "QUANTIDADE_QUILOS");
  DBEdit_QuantidadeQuilosBruto = total("DBEdit_QuantidadeQuilosBruto", "QUANTIDADE_QUILOS_BRUTO");

  // The no-reader list of the Ulvenor layout: items shipped by weighing,
  // their gross weight typed and their packaging taken off.
  Q_ItensSemLeitorUlvenor = NovaQuery(
      "Q_ItensSemLeitorUlvenor",
      "SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO,\n"
      "       PR.DESCRICAO DESCRICAO_PRODUTO, IP.TIPO_UNIDADE_MEDIDA,\n"
      "       DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'U', 'PC', 'L', 'LT', '-')\n"
      "         DESCRICAO_TIPO_UNIDADE_MEDIDA,\n"
      "       IP.QUANTIDADE QUANTIDADE_PEDIDO, IP.EXPEDIDO,\n"
      "       IP.QUANTIDADE_EXPEDIDO QUANTIDADE_EXPEDIDA, IP.QUANTIDADE_PESO PESO_EXPEDIDO,\n"
      "       NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(EM.PESO, 0) PESO_EMBALAGEM,\n"
      "       NVL(IP.QUANTIDADE_PESO, 0) + NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(EM.PESO, 0)\n"
      "         PESO_BRUTO\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
      "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN VORTA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND IP.MODO_EMBARQUE = 'B'\n"
      " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO");
  for (const char* campo : {"QUANTIDADE_PEDIDO", "EXPEDIDO", "QUANTIDADE_EXPEDIDA", "PESO_EXPEDIDO",
                            "PESO_EMBALAGEM", "PESO_BRUTO"})
    Q_ItensSemLeitorUlvenor->SetFieldType(campo, ftFloat);
  Q_ItensSemLeitorUlvenor->CachedUpdates = true;  // written by its own statements
  Q_ItensSemLeitorUlvenor->AfterOpen = [](TDataSet& ds) {
    for (const char* campo : {"PESO_EXPEDIDO", "PESO_EMBALAGEM", "PESO_BRUTO"})
      ds.FieldByName(campo)->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE_EXPEDIDA")->DisplayFormat = ",0";
  };
  Q_ItensSemLeitorUlvenor->BeforeInsert = [](TDataSet&) { Abort(); };
  Q_ItensSemLeitorUlvenor->BeforePost = [this](TDataSet& ds) {
    Q_ItensSemLeitorUlvenorBeforePost(ds);
  };
  Q_ItensSemLeitorUlvenor->AfterPost = [this](TDataSet& ds) {
    Q_ItensSemLeitorUlvenorAfterPost(ds);
  };
  DS_ItensSemLeitorUlvenor = make<TDataSource>(this, "DS_ItensSemLeitorUlvenor");
  DS_ItensSemLeitorUlvenor->SetDataSet(Q_ItensSemLeitorUlvenor);
  Q_VerificaItensSemLeitorUlvenor = NovaQuery("Q_VerificaItensSemLeitorUlvenor", "");
  Q_TotalItensUlvenor = NovaQuery(
      "Q_TotalItensUlvenor",
      "SELECT NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', IP.QUANTIDADE, 0)), 0) QTD_PEDIDO_PESO,\n"
      "       NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', 0, IP.QUANTIDADE)), 0)\n"
      "         QTD_PEDIDO_UNIDADE,\n"
      "       NVL((SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L,\n"
      "                   VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO PL\n"
      "             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      "               AND I.SEQUENCIAL_PEDIDO = PL.SEQUENCIAL_PEDIDO\n"
      "               AND PL.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) PESO,\n"
      "       NVL((SELECT SUM(L.QUANTIDADE) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L,\n"
      "                   VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO PL\n"
      "             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      "               AND I.SEQUENCIAL_PEDIDO = PL.SEQUENCIAL_PEDIDO\n"
      "               AND PL.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) QUANTIDADE\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
      "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND IP.MODO_EMBARQUE = 'B'");
  for (const char* campo : {"QTD_PEDIDO_PESO", "QTD_PEDIDO_UNIDADE", "PESO", "QUANTIDADE"})
    Q_TotalItensUlvenor->SetFieldType(campo, ftFloat);
  Q_TotalItensUlvenor->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("QTD_PEDIDO_UNIDADE")->DisplayFormat = ",0";
    ds.FieldByName("QTD_PEDIDO_PESO")->DisplayFormat = ",0.000";
    ds.FieldByName("PESO")->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE")->DisplayFormat = ",0.00";
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_TotalItensUlvenor = make<TDataSource>(this, "DS_TotalItensUlvenor");
  DS_TotalItensUlvenor->SetDataSet(Q_TotalItensUlvenor);

  grdItensSemLeitorUlvenor =
      make<TcxGrid>(this, "grdItensSemLeitorUlvenor", tbsPedidoSemLeitorUlvenor);
  grdItensSemLeitorUlvenorDBTableView1 =
      make<TcxGridDBTableView>(this, "grdItensSemLeitorUlvenorDBTableView1");
  TcxGridDBTableView* u = grdItensSemLeitorUlvenorDBTableView1;
  u->DataController.SetDataSource(DS_ItensSemLeitorUlvenor);
  u->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  grdItensSemLeitorUlvenor->AddLevel(u);
  for (auto [campo, titulo, edita] : {std::tuple{"SEQUENCIAL_PEDIDO", "Pedido", false},
                                      std::tuple{"CODIGO_PRODUTO", "Produto", false},
                                      std::tuple{"DESCRICAO_PRODUTO", "Descrição", false},
                                      std::tuple{"DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", false},
                                      std::tuple{"QUANTIDADE_PEDIDO", "Qtd. Pedido", false},
                                      std::tuple{"PESO_BRUTO", "Expedido (Kg)", true},
                                      std::tuple{"QUANTIDADE_EXPEDIDA", "Quantidade", true},
                                      std::tuple{"PESO_EMBALAGEM", "Peso Embalagem", false}}) {
    TcxGridDBColumn* c =
        u->CreateColumn(std::string("grdItensSemLeitorUlvenorDBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = edita;
  }
  auto totalUlvenor = [this](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, tbsPedidoSemLeitorUlvenor);
    e->bind(DS_TotalItensUlvenor, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  rotulo("lblTotalUlvenor", tbsPedidoSemLeitorUlvenor, "Total");
  rotulo("lblUndUlvenor", tbsPedidoSemLeitorUlvenor, "Und");
  rotulo("lblPesoUlvenor", tbsPedidoSemLeitorUlvenor, "Peso");
  DBEdit_UlvenorQtdPeso = totalUlvenor("DBEdit_UlvenorQtdPeso", "QTD_PEDIDO_PESO");
  DBEdit_UlvenorQtdUnidade = totalUlvenor("DBEdit_UlvenorQtdUnidade", "QTD_PEDIDO_UNIDADE");
  DBEdit_UlvenorPeso = totalUlvenor("DBEdit_UlvenorPeso", "PESO");
  DBEdit_UlvenorQuantidade = totalUlvenor("DBEdit_UlvenorQuantidade", "QUANTIDADE");

  FirstTabField = DBEdit2;
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
  if (F_Faturamento_Detalhe_Romaneio == this) F_Faturamento_Detalhe_Romaneio = nullptr;
}

TQuery* TF_Faturamento_Detalhe_Romaneio::NovaQuery(const char* nome, const std::string& sql) {
  auto* q = make<TQuery>(this, nome);
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(sql);
  return q;
}

double TF_Faturamento_Detalhe_Romaneio::ParametroNumero(const char* campo) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
  return Q_Parametros->FieldByName(campo)->AsFloat();
}

bool TF_Faturamento_Detalhe_Romaneio::RomaneioTemNotas() const {
  return MainTable->FieldByName("NOTAS_FISCAIS")->AsFloat() > 0;
}

std::string TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const std::string& uf) {
  static const std::set<std::string> kEstados = {
      "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
      "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  return kEstados.count(uf) ? "lll 9a99" : "lll9a99";
}

void TF_Faturamento_Detalhe_Romaneio::RemoveMascarasPlaca() {
  for (std::string* m : {&MascaraPlacaVeiculo, &MascaraCarreta, &MascaraCarreta2}) m->clear();
}

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
  TQuery* romaneio = MainTable;
  auto campo = [romaneio](const char* nome) { return romaneio->FieldByName(nome); };
  const Variant numero = campo("SEQUENCIAL_ROMANEIO")->Value();
  const Variant empresa = campo("CODIGO_EMPRESA")->Value();

  MascaraPlacaVeiculo = MascaraPlaca(campo("UF_PLACA")->AsString());
  vCodigoModalidadeFrete = campo("CODIGO_MODALIDADE_FRETE")->IsNull()
                               ? 0
                               : campo("CODIGO_MODALIDADE_FRETE")->AsInteger();
  FirstTabField = DBEdit2;
  PageControl1->SetActivePageIndex(0);
  vCodigoVeiculoOld = campo("CODIGO_VEICULO")->AsFloat();

  TF_DetailGrid2::FormShow(Sender);

  const bool semNotas = !RomaneioTemNotas();
  for (TPanel* p : {pnlVeiculo, pnlGanchos, pnlContainer}) p->SetEnabled(semNotas);
  btnImportar->SetEnabled(F_Faturamento->cbPendentes->Checked());
  vExecutouAtualizacaoLimiteCredCliente = false;

  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Parametros->Open();
  Q_ParametrosExportacao->Close();
  Q_ParametrosExportacao->ParamByName("CODIGO_EMPRESA").SetValue(Variant(F_Faturamento->empresa));
  Q_ParametrosExportacao->Open();
  MASK_CNPJ = ValorConfiguracao("MASCARA_CNPJ").AsString();

  v_pedido_exportacao = false;
  if (ParametroNumero("CODIGO_PAIS") != 55) {
    RemoveMascarasPlaca();
    v_pedido_exportacao = true;
  }

  // The clients of the romaneio: the limit line's label, and a foreign one
  // makes the romaneio an export whose lot numbers are typed.
  AbreClienteRomaneio();
  for (Q_Cliente->First(); !Q_Cliente->Eof(); Q_Cliente->Next())
    if (Q_Cliente->FieldByName("TIPO_ENTIDADE")->AsString() == "E") {
      RemoveMascarasPlaca();
      v_pedido_exportacao = true;
      grdItensDBTableView1NUMERO_LOTE_PRODUTO->Options.Editing = true;
    }

  std::string mascaraContainer =
      Q_ParametrosExportacao->IsEmpty()
          ? ""
          : Q_ParametrosExportacao->FieldByName("MASCARA_NUMERO_CONTAINER")->AsString();
  if (!mascaraContainer.empty()) MascaraContainer = mascaraContainer;

  const bool comPesagem = !campo("ID_PESAGEM")->IsNull();
  DBEdit_Placa->SetEnabled(!comPesagem);
  DBEdit_UF->SetEnabled(!comPesagem);

  ConfiguraModo();

  try {
    vUtilizaLimiteCreditoRpl = BuscaValorCampo("VORTA_VEN.PARAMETROS", "UTILIZA_LIMITE_CREDITO_RPL",
                                               "CODIGO_EMPRESA", EmpresaAtual());
    if (vUtilizaLimiteCreditoRpl.IsNull()) vUtilizaLimiteCreditoRpl = Variant(0);
  } catch (const Exception&) {
    vUtilizaLimiteCreditoRpl = Variant(0);
  }

  Q_VerificaItensSemLeitorUlvenor->SQL.SetText(
      "SELECT COUNT(*) TOTAL, NVL(SUM(DECODE(v.expedido, 1, 1, 0)), 0) TOTAL_EXPEDIDO\n"
      "  FROM (" +
      Q_ItensSemLeitorUlvenor->SQL.Text() +
      ") v\n"
      " WHERE v.sequencial_pedido = :sequencial_pedido");

  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Item_Pedido->Open();
  AtualizaItensSemLeitorUlvenor();
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  chkImportarPesos->SetVisible(temItens);
  btnImportarPesos->SetVisible(temItens);

  Q_Container->Close();
  Q_Container->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Container->Open();
  if (!Q_Container->IsEmpty() || ValorConfiguracao("CODIGO_PAIS_EMPRESA").AsString() == "5860") {
    pnlContainer->Show();
    campo("NUMERO_CONTAINER")
        ->SetValue(Q_Container->IsEmpty() ? Variant()
                                          : Q_Container->FieldByName("NUMERO_CONTAINER")->Value());
  } else {
    pnlContainer->Hide();
  }

  const bool csn = ParametroNumero("UTILIZA_CONTROLE_CSN") == 1 && !F_Faturamento->frete;
  tbsCertificado->TabVisible = csn;
  lblCarregamento->SetVisible(csn);
  DBEdit_Carregamento->SetVisible(csn);

  const bool selo = ParametroNumero("UTILIZA_SELO_FISCAL") == 1;
  for (TControl* c : std::initializer_list<TControl*>{lblSeloFiscal, DBEdit_SeloFiscalNumero,
                                                      DBEdit_SeloFiscalDigito, lblSeloFiscalSerie,
                                                      DBEdit_SeloFiscalSerie})
    c->SetVisible(selo);
  if (selo) pnlEsquerdo->Width -= 22;

  AbreCreditoCliente();

  MostraPaginasInferiores();

  const std::string local = campo("LOCAL_EXPEDICAO")->AsString();
  tbsExpedicaoArmazem->TabVisible = local == "A" || local == "M";
  if (tbsExpedicaoArmazem->TabVisible) pgcArmazem->SetActivePage(tbsPedidos);

  TQuery* parametrosFaturamento = F_Faturamento->Q_Parametros;
  const bool solicitaPlaca =
      parametrosFaturamento->Active() && !parametrosFaturamento->IsEmpty() &&
      parametrosFaturamento->FieldByName("SOLICITA_PLACA_EXPEDICAO")->AsFloat() == 1;
  if (solicitaPlaca && comPesagem) {
    for (TControl* c :
         std::initializer_list<TControl*>{DBEdit13, btn_pesagem, DBEdit_Placa, DBEdit_UF}) {
      c->SetEnabled(false);
      c->Color = clMenu;
    }
  }

  usuario = UsuarioAtual();
  Q_PermissaoFuncionario->Close();
  Q_PermissaoFuncionario->ParamByName("USUARIO").SetValue(Variant(usuario));
  Q_PermissaoFuncionario->Open();
  auto permite = [this](const char* coluna) {
    return !Q_PermissaoFuncionario->IsEmpty() &&
           Q_PermissaoFuncionario->FieldByName(coluna)->AsFloat() != 0;
  };
  DBEdit_Gancho->SetEnabled(permite("PERMITE_INF_QTDE_GANCHOS_ROMAN"));
  DBEdit_Gancho->Color = DBEdit_Gancho->Enabled() ? clWindow : clBtnFace;
  DBEdit_Pallet->SetEnabled(permite("PERMITE_INF_QTDE_PALLET_ROMAN"));
  DBEdit_Pallet->Color = DBEdit_Pallet->Enabled() ? clWindow : clBtnFace;

  grdItensDBTableView1QUANTIDADE_PESO_BRUTO->Options.Editing =
      Q_Item_Pedido->FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() != 0;
  grdItensDBTableView1NUMERO_LOTE_PRODUTO->Visible =
      ParametroNumero("INF_NUMERO_LOTE_PRODUTO") == 1;

  // The no-reader pages: items shipped by weighing.
  tbsPedidosSemLeitor->TabVisible = false;
  tbsPedidoSemLeitorUlvenor->TabVisible = false;
  bool porPesagem = false;
  for (int r = 0; r < Q_Item_Pedido->RecordCount() && !porPesagem; ++r)
    porPesagem = Q_Item_Pedido->RowValue(r, Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->Index())
                     .AsString() == "B";
  if (porPesagem) {
    if (vRamoAtividade == "OUTR")
      tbsPedidoSemLeitorUlvenor->TabVisible = true;
    else
      tbsPedidosSemLeitor->TabVisible = true;
    grpCredito->Show();
  }

  ConfiguraRemessaFormacaoLote();
  MostraPaginasInferiores();
  if (!PageControl1->Visible()) {
    Height -= PageControl1->Height;
    if (pnlContainer->Visible()) Height += pnlContainer->Height;
  }

  DestacaCamposEditaveis();
  if (DBEdit2->Enabled() && DBEdit2->CanFocus()) DBEdit2->SetFocus();
  if (PageControl1->Visible()) PageControl1->SetActivePage(tbsPedidosSemLeitor);

  btnEncerrar->SetEnabled(campo("DATA_FATURAMENTO")->IsNull());
  BloqueiaRomaneioLacrado(campo("NUMERO_LACRE")->AsString());
  if (Q_Item_Pedido->FieldByName("VENDA_EXPORTACAO_INDIRETA")->AsFloat() != 1) {
    HabilitaColunasItem(btnEncerrar->Caption == "&Fechar Romaneio");
  } else {
    auto exportado = AbreQuery(
        "SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO\n"
        " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO",
        {{"SEQUENCIAL_ITEM_PEDIDO",
          Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
    HabilitaColunasItem(exportado->Fields(0)->AsFloat() == 0 &&
                        btnEncerrar->Caption != "&Reabrir Romaneio");
  }
  Application().ProcessMessages();
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraModo() {
  const bool modoFrete = F_Faturamento->frete;
  vRamoAtividade.clear();
  if (!modoFrete) {
    pnlGanchos->Show();
    grpCredito->Show();
    tbsFrete->TabVisible = false;
    tbsFretesPedidoManual->TabVisible = false;
    tbsFretesPedidoAutomatico->TabVisible = false;
    btnCalcularFrete->Hide();
    btnFecharFrete->Hide();
    pnlSetorEntrega->Hide();
    vRamoAtividade = RamoAtividadeEmpresa(MainTable->FieldByName("CODIGO_EMPRESA")->AsInteger());
    return;
  }
  const bool automatico = ParametroNumero("CALCULA_FRETE_AUTOMATICO") != 0;
  chkImportarPesos->Hide();
  btnImportarPesos->Hide();
  pnlGanchos->Hide();
  grpCredito->Hide();
  tbsFrete->TabVisible = true;
  tbsFretesPedidoAutomatico->TabVisible = automatico;
  tbsFretesPedidoManual->TabVisible = !automatico;
  btnCalcularFrete->SetVisible(automatico);
  btnFecharFrete->Show();
  pnlSetorEntrega->SetVisible(automatico);
  for (TDBEdit* e :
       {DBEdit_ValorFrete, DBEdit_ValorDescarga, DBEdit_ValorPedagio, DBEdit_ValorSeguro}) {
    e->ReadOnly = automatico;
    e->Color = automatico ? clBtnFace : clWindow;
  }
  btnAlterar->SetVisible(automatico);
  // Modalities whose freight is not the plant's hide the filler and, typed by
  // hand, lock the freight value.
  const char primeiro = std::to_string(vCodigoModalidadeFrete).front();
  const bool semFreteProprio =
      primeiro == '1' || primeiro == '2' || primeiro == '4' || primeiro == '9';
  if (semFreteProprio || primeiro == '0' || primeiro == '3') {
    pnlVazio->SetVisible(!semFreteProprio);
    if (!automatico) {
      DBEdit_ValorFrete->SetEnabled(!semFreteProprio);
      DBEdit_ValorFrete->Color = semFreteProprio ? clMenu : clWindow;
    }
  }
}

void TF_Faturamento_Detalhe_Romaneio::MostraPaginasInferiores() {
  bool algumaVisivel = false;
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    algumaVisivel = algumaVisivel || PageControl1->Pages(i)->TabVisible;
  PageControl1->SetVisible(algumaVisivel);
  AjustaAlturaTela();
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaTela() {
  if (PageControl1->Visible()) {
    Height = 770;
    return;
  }
  Height = 460;
  if (pnlGanchos->Visible()) Height += pnlGanchos->Height;
  if (pnlContainer->Visible()) Height += pnlContainer->Height;
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote() {
  auto lote = AbreQuery(
      "SELECT NVL(MAX(CP.VENDA_EXPORTACAO_LOTE), 0) VENDA_EXPORTACAO_LOTE\n"
      "  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO",
      {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  tbsRemessaFormacaoLote->TabVisible = lote->Fields(0)->AsFloat() == 1;
  if (tbsRemessaFormacaoLote->TabVisible) PageControl1->SetActivePage(tbsRemessaFormacaoLote);
}

void TF_Faturamento_Detalhe_Romaneio::DestacaCamposEditaveis() {
  const bool semNotas = !RomaneioTemNotas();
  const std::set<TWinControl*> paineis = {pnlEsquerdo,  pnlVeiculo,  pnlGanchos,
                                          pnlContainer, pnlRomaneio, pnlPlaca};
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* controle = dynamic_cast<TControl*>(Components(i));
    if (!controle || !paineis.count(controle->Parent())) continue;
    if (controle->InheritsFrom("TDBEdit") || controle->InheritsFrom("TDBLookupComboBox"))
      controle->Color = semNotas ? clWindow : clMenu;
    else if (controle->InheritsFrom("TSpeedButton"))
      controle->SetEnabled(semNotas);
  }
}

void TF_Faturamento_Detalhe_Romaneio::BloqueiaRomaneioLacrado(const std::string& lacre) {
  const bool lacrado = !Trim(lacre).empty();
  for (TWinControl* area : std::initializer_list<TWinControl*>{
           pnlCabecalho, tbsFretesPedidoManual, tbsFretesPedidoAutomatico, tbsCertificado,
           tbsExpedicaoArmazem, tbsPedidos, tbsInconsistencias, tbsRemessaFormacaoLote,
           pnlFreteTela})
    HabilitaControlesMarcados(area, !lacrado, kTagLacrado);
  btnEncerrar->Caption = lacrado ? "&Reabrir Romaneio" : "&Fechar Romaneio";
  btnFecharFrete->SetEnabled(!lacrado);
}

void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() == tbsTransporte) pgcTransporte->SetActivePageIndex(0);
  if (PageControl1->ActivePage() == tbsPedidoSemLeitorUlvenor) AtualizaItensSemLeitorUlvenor();
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  // The invoicing screen's romaneio checks hold a real save to its detail rules.
  F_Faturamento->grava_romaneio = true;
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  if (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert) Q_Item_Pedido->Post();
}

// ---- items, credit and limits -------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("QUANTIDADE_EXPEDIDO")->DisplayFormat = ",0.00";
  for (const char* campo :
       {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    DataSet.FieldByName(campo)->DisplayFormat = ",0.000";
  AtualizaTotalItens();
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaColunasItem(bool editavel) {
  for (TcxGridDBColumn* c : {grdItensDBTableView1QUANTIDADE_EXPEDIDO,
                             grdItensDBTableView1QUANTIDADE_PESO, grdItensDBTableView1CANCELADO})
    c->Options.Editing = editavel;
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(TDataSet& DataSet) {
  if (!DataSet.IsEmpty()) ExibeCreditoClienteRede();
  if (DataSet.FieldByName("CANCELADO")->AsFloat() != 1)
    HabilitaColunasItem(btnEncerrar->Caption != "&Reabrir Romaneio");
  else
    HabilitaColunasItem(false);
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterInsert(TDataSet& DataSet) {
  // The list holds the orders' items; new ones are made on the order.
  DataSet.Cancel();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalItens() {
  Q_TotalItem->Close();
  Q_TotalItem->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItem->Open();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedido() {
  auto total =
      AbreQuery("SELECT /*PRG#4407*/ NVL(SUM(ROUND(" + ValorFechamento() +
                    ", 2)), 0) TOTAL\n"
                    "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
                    "  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
                    "    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                    " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"SEQUENCIAL_PEDIDO", Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
  Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")
      ->SetAsFloat(total->Fields(0)->AsFloat());
}

void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem() {
  if (!Q_Item_Pedido->Active()) return;
  if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
  auto peso = AbreQuery(
      "SELECT /*PRG#4407*/ VORTA_VEN.PESO_BRUTO_PRODUTO(:sequencial_produto, :peso, "
      ":quantidade_peca, :quantidade_caixa) PESO_BRUTO FROM DUAL",
      {{"sequencial_produto", Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->Value()},
       {"peso", Variant(Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat())},
       {"quantidade_peca", Variant(0.0)},
       {"quantidade_caixa",
        Variant(Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat())}});
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO_BRUTO")->SetValue(peso->Fields(0)->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(TDataSet& DataSet) {
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  if (!v_pedido_exportacao && campo("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() == 0)
    CalculaPesoBrutoItem();
  AtualizaTotalPedido();

  const double preco = campo("VALOR_UNITARIO")->AsFloat();
  const bool porUnidade = campo("TIPO_UNIDADE_MEDIDA")->AsString() == "U" &&
                          campo("CODIGO_UNIDADE_MEDIDA")->AsString() != "KG";
  const double valor = preco * (porUnidade ? campo("QUANTIDADE_EXPEDIDO")->AsFloat()
                                           : campo("QUANTIDADE_PESO")->AsFloat());
  TField* valorItem = campo("VALOR_ITEM_PEDIDO_FECHAMENTO");
  TField* valorPedido = campo("VALOR_TOTAL_PEDIDO_FECHAMENTO");
  if (valor > 0) valorItem->SetAsFloat(Arredonda(2, valor));
  valorPedido->SetAsFloat(valorPedido->AsFloat() + valor - Num(valorItem->OldValue()));
  const double valorPendente = Arredonda(2, valorPedido->AsFloat() - Num(valorPedido->OldValue()));
  if (DataSet.State() != dsInsert && valorPendente <= 0) return;

  Q_Credito_Cliente->Close();
  AbreClienteRomaneio();
  auto recusa = [](const char* texto) {
    Application().MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    Abort();
  };
  if (UltrapassouLimiteCredito(valorPendente))
    recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  if (Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() != "D") {
    if (UltrapassouLimitePedido(valorPendente))
      recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  } else if (UltrapassouLimiteDia(valorPendente)) {
    recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  }
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(TDataSet&) {
  // One statement per row, written at once: the romaneio's own save does not
  // carry it.
  TDatabase* banco = Q_Item_Pedido->Database();
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    Q_Item_Pedido->ApplyUpdates();
    if (propria) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    throw;
  }
  Q_Item_Pedido->CommitUpdates();
  AtualizaTotalItens();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AbreCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::AbreClienteRomaneio() {
  Q_Cliente->Close();
  Q_Cliente->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_Cliente->Open();
  // A romaneio may carry orders of several clients; the limit that counts is
  // the focused item's client's.
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty())
    Q_Cliente->Locate("CODIGO_CLIENTE", Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
  const std::string tipo = Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString();
  if (tipo == "P") lblLimitePedido->Caption = "Limite p/ Pedido";
  if (tipo == "D") lblLimitePedido->Caption = "Limite p/ Dia";
}

void TF_Faturamento_Detalhe_Romaneio::AbreCreditoCliente() {
  Q_Credito_Cliente->Close();
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  const Variant cliente = Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value();
  if (BuscaValorCampo("VORTA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", cliente).IsNull())
    return;
  const bool replicado = vUtilizaLimiteCreditoRpl.AsFloat() == 1;
  Q_Credito_Cliente->SQL.SetText((replicado ? Q_CreditoClienteRPL : Q_CreditoCliente)->SQL.Text());

  // The history of another client than the one refreshed last is refreshed too.
  const bool outroCliente = vClienteCreditoAtualizado.IsNull() ||
                            vClienteCreditoAtualizado.AsFloat() != cliente.AsFloat();
  if (replicado && (!vExecutouAtualizacaoLimiteCredCliente || outroCliente) &&
      !Trim(cliente.AsString()).empty()) {
    TDatabase* banco = SP_AtualizaHistCreditoCliente->Database();
    SP_AtualizaHistCreditoCliente->ParamByName("P_CODIGO_CLIENTE").SetValue(cliente);
    SP_AtualizaHistCreditoCliente->ParamByName("P_EMPRESA_LOCAL")
        .SetValue(Q_Item_Pedido->FieldByName("CODIGO_EMPRESA")->Value());
    SP_AtualizaHistCreditoCliente->ParamByName("P_ATUALIZOU").SetValue(Variant(0));
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
      try {
        const bool propria = !banco->InTransaction();
        if (propria) banco->StartTransaction();
        try {
          SP_AtualizaHistCreditoCliente->ExecProc();
          if (propria) banco->Commit();
        } catch (...) {
          if (propria && banco->InTransaction()) banco->Rollback();
          throw;
        }
      } catch (const Exception&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      }
      if (SP_AtualizaHistCreditoCliente->ParamByName("P_ATUALIZOU").Value().AsFloat() == 1) break;
    }
    vExecutouAtualizacaoLimiteCredCliente = true;
    vClienteCreditoAtualizado = cliente;
  }

  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE").SetValue(cliente);
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  if (TParam* pedido = Q_Credito_Cliente->Params.FindParam("SEQUENCIAL_PEDIDO"))
    pedido->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Credito_Cliente->Open();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeCreditoClienteRede() {
  const bool rede = !Q_Item_Pedido->FieldByName("CGC_MATRIZ")->AsString().empty() &&
                    Q_Item_Pedido->FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")->AsFloat() != 1;
  pnlCreditoRede->SetVisible(rede);
  pnlCreditoCliente->SetVisible(!rede);
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteCredito(double valor) {
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl.AsFloat() == 0) AbreCreditoCliente();
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return false;
  const double disponivel = Q_Credito_Cliente->FieldByName("VALOR_DISPONIVEL")->AsFloat();
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  Q_Categoria->Open();
  return Q_Categoria->FieldByName("BLOQUEIO_POR_LIMITE")->AsFloat() == 1 &&
         Q_Credito_Cliente->FieldByName("BLOQUEIO_LIMITE_CLIENTE")->AsFloat() == 1 &&
         valor > disponivel;
}

namespace {
// The client's limit per order or per day; 0 (no limit) when it cannot be read.
double LimitePedido(TF_Faturamento_Detalhe_Romaneio& f) {
  try {
    if (!f.Q_Credito_Cliente->Active()) f.AbreCreditoCliente();
    if (!f.Q_Credito_Cliente->Active() || f.Q_Credito_Cliente->IsEmpty()) return 0;
    return f.Q_Credito_Cliente->FieldByName("VALOR_LIMITE_PEDIDO")->AsFloat();
  } catch (const Exception&) {
    return 0;
  }
}
}  // namespace

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double) {
  const double limite = LimitePedido(*this);
  if (limite <= 0) return false;
  return limite < Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat();
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double valorPendente) {
  Q_Pedidos_Dia->Close();
  Q_Pedidos_Dia->ParamByName("CODIGO_CLIENTE")
      .SetValue(Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
  Q_Pedidos_Dia->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Pedidos_Dia->ParamByName("DATA_EMISSAO")
      .SetValue(
          Variant(TDateTime(std::floor(Q_Item_Pedido->FieldByName("DATA_EMISSAO")->AsFloat()))));
  Q_Pedidos_Dia->Open();
  const double limite = LimitePedido(*this);
  // Without a limit nothing is refused; a day already at or over the limit
  // refuses any increase.
  if (limite <= 0) return false;
  const double saldo = limite - Q_Pedidos_Dia->FieldByName("VALOR_PEDIDOS_DIA")->AsFloat();
  return saldo < Q_Item_Pedido->FieldByName("VALOR_TOTAL")->AsFloat() + valorPendente;
}

void TF_Faturamento_Detalhe_Romaneio::grdItensDBTableView1CANCELADOPropertiesChange(TObject*) {
  TField* cancelado = Q_Item_Pedido->FieldByName("CANCELADO");
  auto poe = [this](const char* nome, const Variant& valor) {
    Q_Item_Pedido->FieldByName(nome)->SetValue(valor);
  };
  if (cancelado->AsFloat() == 1) {
    if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
    for (const char* nome :
         {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      poe(nome, Variant(0));
    poe("EXPEDIDO", Variant(1));
    poe("ROTULO", Variant("CANCELADO"));
  } else if (cancelado->AsFloat() == 0 && !cancelado->IsNull()) {
    if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
    const Variant original = Q_Item_Pedido->FieldByName("QUANTIDADE_ORIGINAL")->Value();
    poe("ROTULO", Variant());
    poe("EXPEDIDO", Variant(0));
    poe("QUANTIDADE_FATURAR", original);
    poe("QUANTIDADE", original);
  } else {
    Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
  }
}

void TF_Faturamento_Detalhe_Romaneio::ObterPesoPesagem(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  auto recusa = [this](const char* texto) {
    MessageDlg(texto, mtError, {mbOK}, 0);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  };
  const Variant pesagem = MainTable->FieldByName("ID_PESAGEM")->Value();
  if (pesagem.IsNull()) {
    recusa(
        "Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. "
        "Por favor verifique!");
    return;
  }
  auto q = AbreQuery("SELECT PESO_LIQUIDO FROM VORTA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM",
                     {{"ID_PESAGEM", pesagem}});
  if (q->IsEmpty()) {
    recusa("Atenção: A Pesagem informada não foi localizada. Por favor verifique!");
    return;
  }
  if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->SetValue(q->Fields(0)->Value());
  CalculaPesoBrutoItem();
}

// ---- the Ulvenor no-reader list --------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitorUlvenor() {
  const Variant item = Q_ItensSemLeitorUlvenor->Active() && !Q_ItensSemLeitorUlvenor->IsEmpty()
                           ? Q_ItensSemLeitorUlvenor->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()
                           : Variant();
  Q_ItensSemLeitorUlvenor->Close();
  Q_ItensSemLeitorUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_ItensSemLeitorUlvenor->Open();
  if (!item.IsNull()) Q_ItensSemLeitorUlvenor->Locate("SEQUENCIAL_ITEM_PEDIDO", item);
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitorUlvenor() {
  if (!tbsPedidoSemLeitorUlvenor->TabVisible ||
      PageControl1->ActivePage() != tbsPedidoSemLeitorUlvenor)
    return;
  ReabreItensSemLeitorUlvenor();
  Q_TotalItensUlvenor->Close();
  Q_TotalItensUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItensUlvenor->Open();
  // Each row written again as the clerk's post writes it; a post reopens the
  // list on the same row, so the position survives it.
  for (int linha = 1; linha <= Q_ItensSemLeitorUlvenor->RecordCount(); ++linha) {
    Q_ItensSemLeitorUlvenor->SetRecNo(linha);
    Q_ItensSemLeitorUlvenor->Edit();
    Q_ItensSemLeitorUlvenor->Post();
  }
  Q_TotalItensUlvenor->First();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorUlvenorBeforePost(TDataSet& DataSet) {
  TField* pesoBruto = DataSet.FieldByName("PESO_BRUTO");
  DataSet.FieldByName("PESO_EXPEDIDO")->SetValue(pesoBruto->Value());
  const double quantidade = DataSet.FieldByName("QUANTIDADE_EXPEDIDA")->AsFloat();
  if (quantidade <= 0) {
    MessageDlg("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!",
               mtWarning, {mbOK}, 0);
    Abort();
  }
  const Variant item = DataSet.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  const Variant pedido = DataSet.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  auto embalagem = AbreQuery(
      "SELECT NVL(:QUANTIDADE * EM.PESO, 0) PESO_EMBALAGEM\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM\n"
      " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "   AND EM.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
      "   AND IP.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"QUANTIDADE", Variant(quantidade)}, {"ITEM", item}});
  const double pesoEmbalagem = embalagem->IsEmpty() ? 0 : embalagem->Fields(0)->AsFloat();

  // The item and its order's shipped flag are written together.
  TDatabase* banco = Q_ItensSemLeitorUlvenor->Database();
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    auto grava = vorta::NovaQuery(
        {"UPDATE vorta_ven.item_pedido", "   SET quantidade_peso = decode(:peso, 0, :quantidade,",
         "                                (:peso - :peso_embalagem)),",
         "       quantidade_expedido = :quantidade,", "       quantidade_faturar = :quantidade,",
         "       quantidade_peso_bruto = decode(:peso, 0, :quantidade, :peso)",
         " WHERE sequencial_item_pedido = :sequencial_item_pedido"});
    grava->ParamByName("peso").SetAsFloat(pesoBruto->AsFloat());
    grava->ParamByName("quantidade").SetAsFloat(quantidade);
    grava->ParamByName("peso_embalagem").SetAsFloat(pesoEmbalagem);
    grava->ParamByName("sequencial_item_pedido").SetValue(item);
    grava->ExecSQL();

    Q_VerificaItensSemLeitorUlvenor->Close();
    Q_VerificaItensSemLeitorUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    Q_VerificaItensSemLeitorUlvenor->ParamByName("sequencial_pedido").SetValue(pedido);
    Q_VerificaItensSemLeitorUlvenor->Open();
    const bool expedido =
        Q_VerificaItensSemLeitorUlvenor->FieldByName("TOTAL_EXPEDIDO")->AsFloat() >=
        Q_VerificaItensSemLeitorUlvenor->FieldByName("TOTAL")->AsFloat();
    auto pedidoExpedido =
        vorta::NovaQuery({"UPDATE /*PRG #285*/ vorta_ven.pedido", "   SET expedido = :expedido",
                          " WHERE sequencial_pedido = :old_sequencial_pedido"});
    pedidoExpedido->ParamByName("expedido").SetAsFloat(expedido ? 1 : 0);
    pedidoExpedido->ParamByName("old_sequencial_pedido").SetValue(pedido);
    pedidoExpedido->ExecSQL();
    if (propria) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    throw;
  }
  Q_TotalItensUlvenor->Close();
  Q_TotalItensUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItensUlvenor->Open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorUlvenorAfterPost(TDataSet&) {
  ReabreItensSemLeitorUlvenor();
}

}  // namespace vorta
