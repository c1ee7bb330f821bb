/*
 * Runs the outbound billing screen: romaneios are searched, ticked, closed, invoiced, grouped and
 * given their MDF-e, while two further tabs ship single orders and build new romaneios. The
 * constructor makes the controls and the SQL; FormShow then reads the company's parameters, which
 * decide the visible tabs, the billing-date panel and the timer. Buttons read the ticked rows and
 * hand ids to other screens through keyed CLAUSULA_IN lists. b_faturarClick checks a romaneio and
 * picks a route, and faturar runs the database packages in one transaction. Refusals leave through
 * Abort or Recusa, so code after a check counts on it having passed.
 */
#include "invoicing/U_Faturamento.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/U_Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_Preview.h"
#include "invoicing/U_DistribuicaoVazodazo.h"
#include "invoicing/U_DistribuicaoVazodazoPeso.h"
#include "invoicing/U_EnvioReclassificacao.h"
#include "invoicing/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/U_Faturamento_Detalhe.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "invoicing/U_MensagemNossoNumero.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_VerificaPeso.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

// Global pointer to the open screen. FormDestroy sets it back to null only when it still names the
// form being destroyed, so the end of one instance does not wipe out the pointer to another.
TF_Faturamento* F_Faturamento = nullptr;

namespace {

// Notes of the orders a romaneio (alias RO) and its children have to invoice
// that are authorised already, or printed without fiscal validity.
const char* const kNotasAutorizadasDosPedidos =
    "       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, "
    "VORTA_VEN.ROMANEIO RF,\n"
    "               VORTA_VEN.CATEGORIA_PEDIDO CP\n"
    "         WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) = "
    "PD.SEQUENCIAL_PEDIDO\n"
    "           AND NVL(NS.ORIGEM, 'A') <> 'M'\n"
    "           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "           AND (NS.SITUACAO IN ('C', 'R', 'I')\n"
    "                OR (NS.SITUACAO = 'G' AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> "
    "0))\n"
    "           AND PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
    "RO.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(PD.SITUACAO, 'A') <> 'C'\n"
    "           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP\n"
    "                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "                          AND IP.QUANTIDADE_FATURAR > 0))";

// Notes of the orders a romaneio (alias RO) and its children have to invoice;
// a re-delivered order counts its deliveries invoiced on its romaneio.
const char* const kNotasDosPedidos =
    "       (SELECT NVL(SUM(CASE WHEN NVL(PD.REENTREGA, 0) = 1 THEN\n"
    "                 (SELECT COUNT(*) FROM VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
    "                   WHERE CE.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "                     AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RF.SEQUENCIAL_ROMANEIO\n"
    "                     AND CE.SITUACAO = 'F')\n"
    "               ELSE (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS\n"
    "                      WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) =\n"
    "                            PD.SEQUENCIAL_PEDIDO\n"
    "                        AND NVL(NS.ORIGEM, 'A') <> 'M') END), 0)\n"
    "          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF\n"
    "         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
    "RO.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(PD.SITUACAO, 'A') <> 'C'\n"
    "           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP\n"
    "                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "                          AND IP.QUANTIDADE_FATURAR > 0))";

// The order is a contract. The ItemIndex of both period combos goes straight into DatasDoPeriodo,
// whose cases 0 to 5 follow this list, and the last entry has to stay at kPeriodoPersonalizado. A
// caption inserted in the middle would shift the date range of each entry after it without any
// error.
const char* const kPeriodos[] = {
    "Hoje",     "Ontem",       "Esta Semana",          "Semana Passada",
    "Este Mês", "Mês Passado", "Periodo Personalizado"};
// Index of "Periodo Personalizado" in kPeriodos. With it the typed dates stand: AplicaPeriodo
// returns without touching the editors, ValidaPeriodo checks what was typed, and EscolhePeriodo
// opens the date panel instead of searching.
constexpr int kPeriodoPersonalizado = 6;

// Branches of the slaughterhouses: they invoice a grouped romaneio child by
// child with the billing date, and re-search from the timer.
bool RamoFrigorifico(const std::string& ramo) {
  // The branch is compared in upper case, so "frig" and "FRIG" are the same. This answer steers
  // several places at once: the block that faturar runs, the automatic MDF-e loop, the
  // distribution button, the timer's search and the return to the focused row after a search.
  std::string r = UpperCase(ramo);
  return r == "FRIG" || r == "SOAP";
}

// The counted orders of a romaneio and its children charged through the
// charge kind `tipo` ("CO" boleto, "CA" duplicata).
std::string ContagemCobranca(const char* tipo, const char* coluna) {
  // Both arguments are pasted into the SQL text, so they must be literals like the two that
  // Q_Romaneio passes; a quote inside either would break the statement. The join to
  // ESPECIE_COBRANCA is an inner one: an order without a charge kind counts neither as boleto nor
  // as duplicata.
  return std::string(
             "       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF,\n"
             "               VORTA_FIN.ESPECIE_COBRANCA EC\n"
             "         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
             "           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
             "RO.SEQUENCIAL_ROMANEIO\n"
             "           AND NVL(PD.SITUACAO, 'A') <> 'C'\n"
             "           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP\n"
             "                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
             "                          AND IP.QUANTIDADE_FATURAR > 0)\n"
             "           AND EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA\n"
             "           AND EC.TIPO = '") +
         tipo + "') " + coluna;
}

// The CT-e issued for the notes of the romaneio and of its children;
// `condicao` narrows them.
std::string ContagemCTe(const char* condicao) {
  // One CT-e can cover several notes, so the joins repeat it: a CT-e tied to three notes of the
  // romaneio gives three rows, and COUNT(DISTINCT) brings them back to one. The condition is
  // appended after the last predicate, so it is either empty or begins with AND, as in "AND
  // C.SITUACAO = 'A'".
  return std::string(
             "              (SELECT COUNT(DISTINCT C.ID_CTE) FROM VORTA_FIS.CTE C, "
             "VORTA_FIS.CTE_VIAGEM CV,\n"
             "                      VORTA_FIS.CTE_VIAGEM_PEDIDO CVP, VORTA_MAT.NOTA_SAIDA NS, "
             "VORTA_VEN.PEDIDO PD,\n"
             "                      VORTA_VEN.ROMANEIO RF\n"
             "                WHERE CV.ID_CTE = C.ID_CTE\n"
             "                  AND CVP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM\n"
             "                  AND NS.SEQUENCIAL_NOTA_SAIDA = CVP.SEQUENCIAL_NOTA_SAIDA\n"
             "                  AND NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) = "
             "PD.SEQUENCIAL_PEDIDO\n"
             "                  AND PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
             "                  AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
             "RO.SEQUENCIAL_ROMANEIO ") +
         condicao + ")";
}

// The actions that work on one ticked romaneio refuse none and several.
void ExigeUmMarcado(int marcados, const char* nenhum, const char* varios) {
  // Callers take LinhasMarcadas(...).front() right after this call, and front() on an empty vector
  // is undefined. The refusal for zero ticks therefore has to leave the caller's routine and not
  // merely show a message.
  if (marcados == 0) Recusa(nenhum);
  if (marcados > 1) Recusa(varios);
}

// The list queries test these binds against 1, as in TIPO_ROMANEIO = 'P' AND :PENDENTES = 1. A box
// bound as 0 switches off its own branch of the OR, so with all boxes unticked the list opens
// empty instead of unfiltered.
void BindMarca(TQuery* q, const char* param, const TCheckBox* caixa) {
  q->ParamByName(param).SetAsInteger(caixa->Checked() ? 1 : 0);
}

// A name the dataset does not have is passed over, because FindField answers null where
// FieldByName would raise. That lets the AfterOpen handlers list formats for columns which a given
// query may not select, as Q_PesagemAfterOpen does.
void Formata(TDataSet& ds, const char* campo, const char* formato) {
  if (TField* f = ds.FindField(campo)) f->DisplayFormat = formato;
}

// Runs a block written by the program on "Data_Base" with bound values.
void ExecutaBloco(const std::string& sql,
                  const std::vector<std::pair<std::string, Variant>>& valores) {
  // A fresh query for each call carries no parameters over from an earlier one. It runs on the
  // alias "Data_Base", the same one btnGravaRomaneioClick opens its transaction on, so blocks run
  // inside that transaction are undone by its Rollback. A name that appears twice in the text,
  // like :seq_romaneio in the slaughterhouse loop, is bound once here.
  auto q = Create<TQuery>();
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) q->ParamByName(nome).SetValue(valor);
  q->ExecSQL();
}

// Fills a key of the hand-over list in one go: a failure leaves the key as it was.
void PreencheClausulaIn(int chave, const std::vector<Variant>& valores) {
  // The key is replaced and not extended: it is cleared first and then filled, both within one
  // transaction. An empty vector therefore leaves an empty key, which b_ordem_entregaClick relies
  // on when it refuses a print without notes.
  TDatabase* banco = Session().FindDatabase("Data_Base");
  NaTransacao(*banco, [&] {
    LimpaClausulaIn(chave);
    for (const Variant& valor : valores) InsereClausulaIn(chave, valor);
  });
}

// Columns start read-only. A column the clerk may type in turns Options.Editing back on after this
// call, as the shipped quantity and weight of the expedition grid do. The column is returned so
// that callers can also hide it or keep it in a member.
TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& name, const std::string& field,
                        const std::string& caption) {
  TcxGridDBColumn* c = view->CreateColumn(name);
  c->DataBinding.FieldName = field;
  c->Caption = caption;
  c->Options.Editing = false;
  return c;
}

// The checked value is the text "1" because LinhasMarcadas compares the row's value with exactly
// that text. If the two drifted apart, ticks would still show in the grid but no button would find
// them. Unlike Coluna this leaves Options.Editing alone, since the clerk has to be able to tick.
TcxGridDBColumn* ColunaMarca(TcxGridDBTableView* view, const std::string& name,
                             const std::string& field) {
  TcxGridDBColumn* c = view->CreateColumn(name);
  c->DataBinding.FieldName = field;
  c->Properties.CheckBox = true;
  c->Properties.ValueChecked = "1";
  c->Properties.ValueUnchecked = "0";
  return c;
}

}  // namespace

// ---- construction -------------------------------------------------------------------

TF_Faturamento::TF_Faturamento(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Faturamento de Saída";
  Width = 1101;
  Height = 592;

  // Tool bar.
  B_Sair->Tag = 0;
  auto botao = [this](const char* name, const char* caption, const char* hint, int tag) {
    auto* b = make<TSpeedButton>(this, name, ToolBar1);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = true;
    b->Flat = true;
    b->Tag = tag;
    return b;
  };
  B_Localiza = botao("B_Localiza", "&Localiza", "Localizar Romaneio", 1);
  B_Localiza->OnClick = [this](TObject* s) { b_executaClick(s); };
  b_frete = botao("b_frete", "Fre&te", "", 2);
  b_frete->Hide();
  b_frete->OnClick = [this](TObject* s) { b_freteClick(s); };
  b_distribuir = botao("b_distribuir", "Dis&tribuir", "Distribuir Pedidos", 3);
  // Starts hidden. AtualizaBotoesRomaneio shows it for a romaneio in state 'P' of a slaughterhouse
  // branch, provided that it has wholesaler orders or its DISTRIBUIR column is 'C'.
  b_distribuir->Hide();
  b_distribuir->OnClick = [this](TObject* s) { b_distribuirClick(s); };
  b_ordem_entrega = botao("b_ordem_entrega", "&Ordem Entrega", "Imprime Ordem de Entrega", 4);
  b_ordem_entrega->OnClick = [this](TObject* s) { b_ordem_entregaClick(s); };

  auto item = [this](const char* name, const char* caption, const char* atalho,
                     std::function<void()> acao) {
    auto* m = make<TMenuItem>(this, name);
    m->Caption = caption;
    m->ShortCut = TextToShortCut(atalho);
    m->OnClick = [acao](TObject*) { acao(); };
    PopupMenu3->Add(m);
    return m;
  };
  // These actions capture only `this` and read the button pointer when the entry is used. That
  // matters because the buttons of the invoicing tab are created further down in this constructor:
  // copying the pointers here would store null. Going through Click also means that a shortcut
  // takes the button's own path instead of calling the handler directly.
  Faturar1 = item("Faturar1", "&Faturar", "Ctrl+F", [this] { b_faturar->Click(); });
  Pedidos1 = item("Pedidos1", "&Pedidos", "Ctrl+P", [this] { b_Pedidos->Click(); });
  eDoc1 = item("eDoc1", "e&Doc", "Ctrl+D", [this] { b_eDoc->Click(); });
  Fechamento1 = item("Fechamento1", "F&echamento", "Ctrl+E", [this] { b_fechamento->Click(); });
  Frete1 = item("Frete1", "Fre&te", "Ctrl+T", [this] { b_frete->Click(); });
  Frete1->Visible = false;
  ExecutaConsulta1 =
      item("ExecutaConsulta1", "Executa Consulta", "F9", [this] { b_executaClick(this); });

  // Datasets.
  Q_Empresa = QueryDaTela(this, "Q_Empresa");
  // The UNION adds a row with company 0, "<Todas>", to the companies PERMISSAO_EMPRESA grants the
  // user. In the romaneio and MDF-e searches 0 switches the company filter off (:CODIGO_EMPRESA =
  // 0). EmpresaDeTrabalho and Q_EmpresaAfterScroll replace it with the session's company, because
  // they need one real company to work with.
  Q_Empresa->SQL.SetText(
      "SELECT E.CODIGO_EMPRESA, '(' || to_char(E.codigo_empresa,'09') || ') ' || E.RAZAO_SOCIAL "
      "RAZAO_SOCIAL, P.CODIGO_PAIS\n"
      "  FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P\n"
      " WHERE P.ID_PAIS (+) = E.ID_PAIS\n"
      "   AND VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
      "UNION\n"
      "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, 55 CODIGO_PAIS FROM DUAL\n"
      " ORDER BY 2");
  Q_Empresa->AfterScroll = [this](TDataSet& ds) { Q_EmpresaAfterScroll(ds); };
  DS_Empresa = make<TDataSource>(this, "DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  // A one-row memory table that gives combo_empresas a field to keep the chosen code in;
  // FormCreate adds the row. The choices come from Q_Empresa, whose own cursor is moved to the
  // chosen company by explicit Locate calls in SelecionaEmpresa and combo_empresasCloseUp. Code
  // that reads the company from Q_Empresa depends on those calls.
  M_EmpresaEscolhida = make<TMemTable>(this, "M_EmpresaEscolhida");
  M_EmpresaEscolhida->FieldDefs.Add("CODIGO_EMPRESA", ftFloat);
  DS_EmpresaEscolhida = make<TDataSource>(this, "DS_EmpresaEscolhida");
  DS_EmpresaEscolhida->SetDataSet(M_EmpresaEscolhida);

  Q_Parametros = QueryDaTela(this, "Q_Parametros");
  // One row of sales parameters for one company, read mainly through ParametroNumero, which
  // already answers 0 for a missing row or a null column. The defaults written into the SQL matter
  // for values read as text: without its NVL, a null VERSAO_XML_NFE would reach Q_ModalidadePadrao
  // as an empty version instead of '3.10'.
  Q_Parametros->SQL.SetText(
      "SELECT /*PRG# 4405*/ P.DISTRIBUICAO_VAZODAZO, P.CONFERIR_PESAGEM, P.FECHAMENTO_EXPEDICAO,\n"
      "       P.DESCONTO_ABATIMENTO_BOLETO, P.FECHAMENTO_FRETE_FATURAMENTO,\n"
      "       P.CALCULA_FRETE_AUTOMATICO, P.PESO_MAXIMO_BALANCAO, P.PESO_MINIMO_BALANCAO,\n"
      "       P.SOLICITA_PLACA_EXPEDICAO, P.DESABILITAR_PESAGEM_BALANCAO,\n"
      "       P.PESQUISA_AUTOMATICA_ROMANEIO, P.INCLUIR_LINHA_DIGITAVEL_DANFE,\n"
      "       P.ATIVAR_CONTROLE_DT_FATURAMENTO, P.DATA_INICIO_CONTROLE_FAT,\n"
      "       NVL(P.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA,\n"
      "       P.TIPO_NOME_CLIENTE,\n"
      "       DECODE(P.TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') "
      "DESC_NOME_CLIENTE,\n"
      "       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE, P.VALIDAR_TIPO_FRETE_ROMANEIO,\n"
      "       NVL(P.HORA_SAIDA_FATURAMENTO, 0) HORA_SAIDA_FATURAMENTO, P.TIPO_CARGA,\n"
      "       P.SEQ_PRODUTO_PREDOMINANTE,\n"
      "       NVL(P.PREENCHER_CEP_AUTOMATICAMENTE, 0) PREENCHER_CEP_AUTOMATICAMENTE,\n"
      "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
      "       P.CONSISTE_EXPED_PESO_LIQUIDO,\n"
      "       NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,\n"
      "       P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS,\n"
      "       P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX\n"
      "  FROM VORTA_VEN.PARAMETROS P\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

  // The invoicing list. The counts of a master romaneio include its
  // children's orders and notes; a child is never listed by itself.
  Q_Romaneio = QueryDaTela(this, "Q_Romaneio");
  // Three layers: the inner one counts orders and notes, the middle one derives TIPO_ROMANEIO, the
  // outer one keeps the ticked states. The first matching WHEN decides. With 2 of 5 orders
  // invoiced and plate, state and seal filled the romaneio is 'A'; with no seal and no release it
  // is 'P'. With 5 of 5 invoiced and 4 of 5 notes authorised it is 'F', and with all 5 authorised
  // 'I'. Changing the order of the WHEN branches changes which romaneios b_faturarClick accepts.
  Q_Romaneio->SQL.SetText(
      std::string(
          "SELECT /*PRG# 4405*/ Y.* FROM (\n"
          "SELECT X.*,\n"
          "       NVL(X.VALOR_FRETE, 0) * NVL(X.CAPACIDADE_CARGA, 0) + X.DESPESA_ADICIONAL_PEDIDO "
          "TOTAL_FRETE_ROMANEIO,\n"
          "       CASE\n"
          "         WHEN X.PEDIDOS_FATURADOS < X.PEDIDOS AND X.PLACA_VEICULO IS NOT NULL\n"
          "              AND X.UF_PLACA IS NOT NULL AND X.NUMERO_LACRE IS NOT NULL THEN 'A'\n"
          "         WHEN X.USUARIO_LIBERACAO_FATURAMENTO IS NOT NULL AND X.DATA_FATURAMENTO IS "
          "NULL\n"
          "              THEN 'A'\n"
          "         WHEN X.PEDIDOS_FATURADOS < X.PEDIDOS AND X.CODIGO_MODALIDADE_FRETE = 9\n"
          "              AND X.NUMERO_LACRE IS NOT NULL THEN 'A'\n"
          "         WHEN X.PEDIDOS_FATURADOS < X.PEDIDOS THEN 'P'\n"
          "         WHEN X.NOTAS_IMPRESSAS < X.NOTAS_FISCAIS THEN 'F'\n"
          "         WHEN X.NOTAS_IMPRESSAS > 0 THEN 'I'\n"
          "         ELSE 'F'\n"
          "       END TIPO_ROMANEIO\n"
          "  FROM (\n"
          "SELECT RO.*, 0 SELECAO_EDOC, TRUNC(RO.DATA) DATA_ROMANEIO,\n"
          // The names the detail screen shows beside the codes, and the sector's code.
          "       T.RAZAO_SOCIAL,\n"
          "       (SELECT F.NOME FROM VORTA_RH.FUNCIONARIO F\n"
          "         WHERE F.CODIGO_FUNCIONARIO = RO.CODIGO_MOTORISTA) MOTORISTA_NOME,\n"
          "       (SELECT F.NOME FROM VORTA_RH.FUNCIONARIO F\n"
          "         WHERE F.CODIGO_FUNCIONARIO = RO.CODIGO_ENTREGADOR) ENTREGADOR_NOME,\n"
          "       (SELECT F.NOME FROM VORTA_RH.FUNCIONARIO F\n"
          "         WHERE F.CODIGO_FUNCIONARIO = RO.CODIGO_ENTREGADOR2) ENTREGADOR_NOME2,\n"
          "       (SELECT SE.CODIGO_SETOR_ENTREGA FROM VORTA_VEN.SETOR_ENTREGA SE\n"
          "         WHERE SE.ID_SETOR_ENTREGA = RO.ID_SETOR_ENTREGA) CODIGO_SETOR_ENTREGA,\n"
          "       (SELECT SE.DESCRICAO FROM VORTA_VEN.SETOR_ENTREGA SE\n"
          "         WHERE SE.ID_SETOR_ENTREGA = RO.ID_SETOR_ENTREGA) DESCRICAO_SETOR_ENTREGA,\n"
          "       SUBSTR(VORTA_FRO.DESCRICAO_EQUIPAMENTO(RO.CODIGO_VEICULO), 1, 30) "
          "VEICULO_DESCRICAO,\n"
          // The predominant product by its code, and the plant's postcode where it is loaded.
          "       (SELECT PR.CODIGO_PRODUTO FROM VORTA_VEN.PRODUTO PR\n"
          "         WHERE PR.SEQUENCIAL_PRODUTO = RO.SQ_PRODUTO_PREDOMINANTE) CODIGO_PRODUTO,\n"
          "       (SELECT PR.DESCRICAO FROM VORTA_VEN.PRODUTO PR\n"
          "         WHERE PR.SEQUENCIAL_PRODUTO = RO.SQ_PRODUTO_PREDOMINANTE) DESC_PRODUTO,\n"
          "       E.CEP PRODUTO_PREDOMINANTE_CEP,\n"
          "       DECODE(E.RAMO_ATIVIDADE, 'AGRI',\n"
          "              (SELECT MIN(CL.RAZAO_SOCIAL) FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE "
          "CL\n"
          "                WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "                  AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE),\n"
          "              SUBSTR(RO.OBSERVACOES, 1, 1024)) OBSERVACOES_ROMANEIO,\n"
          "       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF\n"
          "         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
          "           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
          "RO.SEQUENCIAL_ROMANEIO\n"
          "           AND NVL(PD.SITUACAO, 'A') <> 'C'\n"
          "           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP\n"
          "                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
          "                          AND IP.QUANTIDADE_FATURAR > 0)) PEDIDOS,\n"
          // A re-delivered order counts its deliveries invoiced on this romaneio.
          "       (SELECT NVL(SUM(CASE WHEN NVL(PD.REENTREGA, 0) = 1 THEN\n"
          "                 (SELECT COUNT(*) FROM VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"
          "                   WHERE CE.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
          "                     AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RF.SEQUENCIAL_ROMANEIO\n"
          "                     AND CE.SITUACAO = 'F')\n"
          "               WHEN PD.SITUACAO = 'F' THEN 1 ELSE 0 END), 0)\n"
          "          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF\n"
          "         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
          "           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
          "RO.SEQUENCIAL_ROMANEIO\n"
          "           AND NVL(PD.SITUACAO, 'A') <> 'C'\n"
          "           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP\n"
          "                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
          "                          AND IP.QUANTIDADE_FATURAR > 0)) PEDIDOS_FATURADOS,\n") +
      kNotasDosPedidos + std::string(" NOTAS_FISCAIS,\n") + kNotasAutorizadasDosPedidos +
      std::string(
          " NOTAS_IMPRESSAS,\n"
          "       (SELECT MAX(NS.DATA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD,\n"
          "               VORTA_VEN.ROMANEIO RF\n"
          "         WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) = "
          "PD.SEQUENCIAL_PEDIDO\n"
          "           AND PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
          "           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
          "RO.SEQUENCIAL_ROMANEIO) DATA_FATURAMENTO,\n"
          "       (SELECT NVL(MAX(NVL(CP.OBRIGA_CONFERENCIA_PESAGEM, 0)), 0)\n"
          "          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP\n"
          "         WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO)\n"
          "       OBRIGA_CONFERENCIA_PESAGEM,\n"
          "       (SELECT NVL(SUM(PD.DESPESA_ADICIONAL), 0) FROM VORTA_VEN.PEDIDO PD\n"
          "         WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO) "
          "DESPESA_ADICIONAL_PEDIDO,\n"
          "       DECODE((SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO RF\n"
          "                WHERE RF.SEQUENCIAL_ROMANEIO_MESTRE = RO.SEQUENCIAL_ROMANEIO),\n"
          "              0, 0, 1) RM,\n" +
          ContagemCobranca("CO", "QUANTIDADE_BOLETOS") + ",\n" +
          ContagemCobranca("CA", "QUANTIDADE_DUPLICATAS") +
          ",\n"
          // Wholesaler orders: the representative is the client itself.
          "       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF,\n"
          "               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, "
          "VORTA_FIN.CLIENTE CL\n"
          "         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO\n"
          "           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = "
          "RO.SEQUENCIAL_ROMANEIO\n"
          "           AND NVL(PD.SITUACAO, 'A') <> 'C'\n"
          "           AND RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE\n"
          "           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO\n"
          "           AND TC.COMPOSICAO = 'R'\n"
          "           AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
          "           AND CL.ID_ENTIDADE = RP.ID_ENTIDADE) VAZODAZO,\n"
          "       (SELECT EQ.CAPACIDADE_CARGA FROM VORTA_FRO.EQUIPAMENTO EQ\n"
          "         WHERE EQ.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO) CAPACIDADE_CARGA,\n"
          "       CASE WHEN NVL(PA.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN\n"
          "              (SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE IM\n"
          "                WHERE IM.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "                  AND IM.CTE_CHAVE_ACESSO IS NOT NULL)\n"
          "            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) = 1 THEN\n" +
          ContagemCTe("") +
          "\n"
          "            ELSE 0 END QTD_CTE,\n"
          "       CASE WHEN NVL(PA.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN\n"
          "              (SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE IM\n"
          "                WHERE IM.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "                  AND IM.CTE_CHAVE_ACESSO IS NOT NULL AND IM.CTE_SITUACAO = 'A')\n"
          "            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) = 1 THEN\n" +
          ContagemCTe("AND C.SITUACAO = 'A'") +
          "\n"
          "            ELSE 0 END QTD_CTE_AUTORIZADOS,\n"
          "       DECODE((SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE IM\n"
          "                WHERE IM.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "                  AND NVL(IM.INTEGRADO, 0) = 0), 0, 'Integrado', 'Pendente') "
          "SITUACAO_MULTI_CTE,\n"
          "       DECODE(T.SEQUENCIAL_TRANSPORTADORA, NULL, NULL,\n"
          "              DECODE(NVL(T.GERA_MDFE_AUTOMATICO, 0), 1, 'Sim', 'Não')) "
          "GERA_MDFE_AUTOMATICO,\n"
          "       T.CODIGO_TRANSPORTADORA, T.RAZAO_SOCIAL NOME_TRANSPORTADORA,\n"
          "       (SELECT RV.DESCRICAO FROM VORTA_VEN.REGIAO_VENDA RV\n"
          "         WHERE RV.SEQUENCIAL_REGIAO_VENDA = RO.SEQUENCIAL_REGIAO_VENDA) "
          "DESCRICAO_REGIAO_VENDA,\n"
          "       (SELECT MAX(M.ID_MDFE) FROM VORTA_FIS.V_MDFE M\n"
          "         WHERE M.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO) ID_MDFE,\n"
          "       CASE PA.LAYOUT_INTEGRACAO\n"
          "         WHEN 'P' THEN DECODE(RO.STATUS_MONITORAMENTO, '0', 'Pendente', '1', "
          "'Carregamento Confirmado', '2', 'Viagem em Liberacao', '3', 'Viagem Liberada', "
          "'Pendente')\n"
          "         WHEN 'T' THEN DECODE(RO.STATUS_MONITORAMENTO, '1', 'Agendada', '2', "
          "'Efetivada', "
          "'3', 'Cancelada', 'Pendente')\n"
          // Sent: the trip, every delivery, every NF-e and every NF-e item carry the
          // platform's id. A cancelled or denied NF-e is never sent, so it cannot hold
          // the romaneio back.
          "         WHEN 'X' THEN\n"
          "           CASE WHEN RO.ID_VIAGEM_MONITORAMENTO IS NOT NULL\n"
          "                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PD\n"
          "                                  WHERE PD.SEQUENCIAL_ROMANEIO = "
          "RO.SEQUENCIAL_ROMANEIO\n"
          "                                    AND PD.ID_ENTREGA_MONITORAMENTO IS NULL)\n"
          "                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PD, "
          "VORTA_MAT.NOTA_SAIDA "
          "NS,\n"
          "                                        VORTA_NFE.NOTA_FISCAL NF\n"
          "                                  WHERE PD.SEQUENCIAL_ROMANEIO = "
          "RO.SEQUENCIAL_ROMANEIO\n"
          "                                    AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
          "                                    AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
          "                                    AND NVL(NF.SITUACAO, 'D') NOT IN ('C', 'G')\n"
          "                                    AND (NF.ID_INTEGRACAO_MONITORAMENTO IS NULL\n"
          "                                         OR EXISTS (SELECT 1 FROM VORTA_NFE.ITEM_NOTA "
          "IT\n"
          "                                          WHERE IT.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
          "                                            AND IT.ID_INTEGRACAO_MONITORAMENTO IS "
          "NULL)))\n"
          "                THEN 'Enviada' ELSE 'Pendente' END\n"
          "         ELSE NULL END MONITORAMENTO\n"
          "  FROM VORTA_VEN.ROMANEIO RO, VORTA_FIS.EMPRESA E, VORTA_VEN.PARAMETROS PA,\n"
          "       VORTA_VEN.TRANSPORTADORA T\n"
          " WHERE E.CODIGO_EMPRESA = RO.CODIGO_EMPRESA\n"
          "   AND PA.CODIGO_EMPRESA (+) = RO.CODIGO_EMPRESA\n"
          "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = RO.SEQUENCIAL_TRANSPORTADORA\n"
          "   AND NVL(RO.SITUACAO, 'A') <> 'C'\n"
          "   AND NVL(RO.TRANSBORDO_CARGA, 0) = 0\n"
          "   AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NULL\n"
          "   AND RO.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
          "   AND (RO.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
          "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PD, VORTA_MAT.NOTA_SAIDA NS,\n"
          "                          VORTA_MAT.NOTA_DEVOLUCAO ND\n"
          "                    WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "                      AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
          "                      AND ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)\n"
          "       ) X\n"
          " WHERE X.PEDIDOS > 0\n"
          "       ) Y\n"
          " WHERE (Y.TIPO_ROMANEIO = 'P' AND :PENDENTES = 1)\n"
          "    OR (Y.TIPO_ROMANEIO = 'A' AND :APTOS = 1)\n"
          "    OR (Y.TIPO_ROMANEIO = 'F' AND :FATURADOS = 1)\n"
          "    OR (Y.TIPO_ROMANEIO = 'I' AND :AURORIZADOS = 1)\n"
          " ORDER BY Y.DATA, Y.SEQUENCIAL_ROMANEIO DESC"));
  // The tick is a literal 0 in the select and not a table column, so its type is declared here
  // instead of being left to the query. It must stay numeric with the values 0 and 1, because
  // AlteraSelecao writes those numbers and LinhasMarcadas looks for the text "1".
  Q_Romaneio->SetFieldType("SELECAO_EDOC", ftFloat);
  // Dates computed inside the derived table reach the list without a declared type.
  Q_Romaneio->SetFieldType("DATA_ROMANEIO", ftDateTime);
  Q_Romaneio->SetFieldType("DATA_FATURAMENTO", ftDateTime);
  // The detail screen edits the list's row; only its transport, seal, freight and
  // release columns go back to the table.
  UPD_Romaneio = make<TUpdateSQL>(this, "UPD_Romaneio");
  // The SET list is the whole of what an edit can store. A column edited on the detail screen but
  // not named here changes in the cached row only and is gone at the next reopening.
  // :OLD_SEQUENCIAL_ROMANEIO binds the key as it was read, so the right row is found whatever the
  // edit buffer holds.
  UPD_Romaneio->ModifySQL.SetText(
      "UPDATE /*PRG# 4405*/ VORTA_VEN.ROMANEIO\n"
      "   SET PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA, NUMERO_LACRE = :NUMERO_LACRE,\n"
      "       NUMERO_CERTIFICADO = :NUMERO_CERTIFICADO,\n"
      "       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,\n"
      "       QUANTIDADE_GANCHO = :QUANTIDADE_GANCHO,\n"
      "       QUANTIDADE_GANCHEIRA = :QUANTIDADE_GANCHEIRA,\n"
      "       CODIGO_VEICULO = :CODIGO_VEICULO, CODIGO_MOTORISTA = :CODIGO_MOTORISTA,\n"
      "       CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR, CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2,\n"
      "       FRETE = :FRETE, VALOR_FRETE_TABELA = :VALOR_FRETE_TABELA,\n"
      "       VALOR_FRETE = :VALOR_FRETE,\n"
      "       HORARIO_LACRE = :HORARIO_LACRE, NUMERO_CONTAINER = :NUMERO_CONTAINER,\n"
      "       NUMERO_LACRE_AGENCIA = :NUMERO_LACRE_AGENCIA, PLACA_CARRETA = :PLACA_CARRETA,\n"
      "       PLACA_CARRETA2 = :PLACA_CARRETA2, CARREGAMENTO = :CARREGAMENTO,\n"
      "       ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA, PAGAR_DESCARGA = :PAGAR_DESCARGA,\n"
      "       PAGAR_ENTREGA = :PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE = :DESPESA_ADICIONAL_FRETE,\n"
      "       JUSTIFICATIVA_ALTERACAO_FRETE = :JUSTIFICATIVA_ALTERACAO_FRETE,\n"
      "       USUARIO_FECHAMENTO_FRETE = :USUARIO_FECHAMENTO_FRETE,\n"
      "       DATA_FECHAMENTO_FRETE = :DATA_FECHAMENTO_FRETE, ID_PESAGEM = :ID_PESAGEM,\n"
      "       QUANTIDADE_PALLET = :QUANTIDADE_PALLET, ID_CTE_PEDIDO = :ID_CTE_PEDIDO,\n"
      "       SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO,\n"
      "       SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE,\n"
      "       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, LACRE_NAVIO = :LACRE_NAVIO,\n"
      "       LACRE_INSPECAO = :LACRE_INSPECAO,\n"
      "       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,\n"
      "       VALOR_DESCARGA = :VALOR_DESCARGA, VALOR_PEDAGIO = :VALOR_PEDAGIO,\n"
      "       VALOR_SEGURO = :VALOR_SEGURO, SQ_PRODUTO_PREDOMINANTE = :SQ_PRODUTO_PREDOMINANTE,\n"
      "       TIPO_CARGA = :TIPO_CARGA, CEP_INICIAL = :CEP_INICIAL, CEP_FINAL = :CEP_FINAL,\n"
      "       DATA_LIBERACAO_FATURAMENTO = :DATA_LIBERACAO_FATURAMENTO,\n"
      "       USUARIO_LIBERACAO_FATURAMENTO = :USUARIO_LIBERACAO_FATURAMENTO,\n"
      "       ID_TIPO_OPERACAO_TRANSP = :ID_TIPO_OPERACAO_TRANSP\n"
      " WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO");
  // With cached updates a Post changes the row in memory only, so AlteraSelecao can tick a long
  // list without one statement reaching the database. Writing takes an ApplyUpdates, which runs
  // UPD_Romaneio for the changed rows. Closing the query drops whatever has not been applied,
  // ticks included.
  Q_Romaneio->CachedUpdates = true;
  Q_Romaneio->UpdateObject = UPD_Romaneio;
  Q_Romaneio->AfterOpen = [this](TDataSet& ds) { Q_RomaneioAfterOpen(ds); };
  Q_Romaneio->AfterScroll = [this](TDataSet& ds) { Q_RomaneioAfterScroll(ds); };
  // Keeps the tick as it stood before the edit, which is how the two post handlers tell a tick
  // from a save. With 0 before and 1 at the post the change is a tick and the remaining save rules
  // are skipped. With 1 before and 1 at the post it is an edit of a ticked romaneio, and the rules
  // run.
  Q_Romaneio->BeforeEdit = [this](TDataSet& ds) {
    selecaoAntesEdicao_ = ds.FieldByName("SELECAO_EDOC")->Value();
  };
  Q_Romaneio->BeforePost = [this](TDataSet& ds) { Q_RomaneioBeforePost(ds); };
  Q_Romaneio->AfterPost = [this](TDataSet& ds) { Q_RomaneioAfterPost(ds); };
  DS_Romaneio = make<TDataSource>(this, "DS_Romaneio");
  DS_Romaneio->SetDataSet(Q_Romaneio);

  Q_ObservacaoFaturamento = QueryDaTela(this, "Q_ObservacaoFaturamento");
  // Orders without a note text are left out, so an empty result means that there is nothing to
  // show, and AtualizaObservacoes then hides the whole group box. The text is cut to its first
  // 1024 characters for the grid.
  Q_ObservacaoFaturamento->SQL.SetText(
      "SELECT PD.NUMERO_PEDIDO, SUBSTR(PD.OBSERVACAO_NOTA, 1, 1024) OBSERVACAO_NOTA\n"
      "  FROM VORTA_VEN.PEDIDO PD\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND PD.OBSERVACAO_NOTA IS NOT NULL\n"
      " ORDER BY PD.NUMERO_PEDIDO");
  DS_ObservacaoFaturamento = make<TDataSource>(this, "DS_ObservacaoFaturamento");
  DS_ObservacaoFaturamento->SetDataSet(Q_ObservacaoFaturamento);

  Q_ControleDataFaturamento = QueryDaTela(this, "Q_ControleDataFaturamento");
  // The day is compared for equality with the typed billing date. No row means that this day was
  // never opened for the company, which LeSituacaoDataFaturamento reports as an empty state and
  // b_faturarClick refuses. The two joined texts, user and time, exist only for the read-only
  // fields beside the dashboard.
  Q_ControleDataFaturamento->SQL.SetText(
      "SELECT C.ID_CONTROLE_DATA_FATURAMENTO, C.CODIGO_EMPRESA, C.DATA_FATURAMENTO,\n"
      "       C.USUARIO_ABERTURA, C.DATA_ABERTURA, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO,\n"
      "       C.SITUACAO,\n"
      "       C.USUARIO_ABERTURA || ' ' || TO_CHAR(C.DATA_ABERTURA, 'DD/MM/YYYY HH24:MI:SS') "
      "DESC_ABERTURA,\n"
      "       C.USUARIO_FECHAMENTO || ' ' || TO_CHAR(C.DATA_FECHAMENTO, 'DD/MM/YYYY HH24:MI:SS') "
      "DESC_FECHAMENTO\n"
      "  FROM VORTA_FIS.CONTROLE_DATA_FATURAMENTO C\n"
      " WHERE C.DATA_FATURAMENTO = :DATA_FATURAMENTO\n"
      "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_ControleDataFaturamento->CachedUpdates = true;
  Q_ControleDataFaturamento->BeforeOpen = [this](TDataSet& ds) {
    Q_ControleDataFaturamentoBeforeOpen(ds);
  };
  DS_ControleDataFaturamento = make<TDataSource>(this, "DS_ControleDataFaturamento");
  DS_ControleDataFaturamento->SetDataSet(Q_ControleDataFaturamento);

  // One count per tile of the dashboard.
  auto contagem = [](const char* coluna, const char* data, const char* condicao) {
    // `data` is the comparison operator put in front of the billing date: "=" counts the notes of
    // that day and "<" the ones before it, which the Anteriores tile uses. SUM(1) over no rows is
    // null, hence the NVL. All the arguments go into the SQL as text, so they must be literals.
    return std::string(
               "       (SELECT NVL(SUM(1), 0) FROM VORTA_MAT.NOTA_SAIDA NS, "
               "VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD\n"
               "         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
               "           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
               "           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "           AND NS.DATA_SAIDA ") +
           data + " :DATA_FATURAMENTO AND " + condicao + ") " + coluna;
  };
  Q_Painel = QueryDaTela(this, "Q_Painel");
  // FORMA_EMISSAO divides the notes in state 'P': form 1 counts as Processamento and forms 2 to 5
  // as Contingências. A note in 'P' with form 4 and yesterday's date is therefore missing from
  // today's Contingências and counted under Anteriores. Each alias here must match the field name
  // of a row in the tiles table below.
  Q_Painel->SQL.SetText(
      "SELECT\n" + contagem("QTD_FATURADA", "=", "PD.SITUACAO = 'F' AND NF.FORMA_EMISSAO = 1") +
      ",\n" + contagem("QTD_AUTORIZADA", "=", "NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 1") +
      ",\n" + contagem("QTD_DIGITACAO", "=", "NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO = 1") + ",\n" +
      contagem("QTD_PROCESSAMENTO", "=", "NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO = 1") + ",\n" +
      contagem("QTD_CONTINGENCIA", "=", "NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5)") +
      ",\n" +
      contagem("QTD_ANTERIORES", "<", "NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5)") +
      ",\n" + contagem("QTD_DENEGADA", "=", "NF.SITUACAO = 'G' AND NF.FORMA_EMISSAO = 1") + ",\n" +
      contagem("QTD_CANCELADA", "=", "NF.SITUACAO = 'C'") +
      ",\n       USER USUARIO_CONECTADO\n  FROM DUAL");
  Q_Painel->BeforeOpen = [this](TDataSet& ds) { Q_PainelBeforeOpen(ds); };
  DS_Painel = make<TDataSource>(this, "DS_Painel");
  DS_Painel->SetDataSet(Q_Painel);

  Q_MDFe = QueryDaTela(this, "Q_MDFe");
  // The outer join to V_MDFE also lists romaneios without a manifest; the DECODE(M.ID_MDFE, NULL,
  // NULL, ...) wrappers keep such rows from showing a default caption like 'Aberto'. A romaneio
  // needs all its notes authorised: 2 of 3 keeps it out, 3 of 3 lets it in. The test is >= because
  // a re-delivered order is counted by its deliveries on one side and by its authorised notes on
  // the other, which can be more.
  Q_MDFe->SQL.SetText(
      std::string(
          "SELECT Z.* FROM (\n"
          "SELECT 0 SELECAO, RO.SEQUENCIAL_ROMANEIO, RO.CODIGO_EMPRESA, TRUNC(RO.DATA) "
          "DATA_ROMANEIO,\n"
          "       SUBSTR(RO.OBSERVACOES, 1, 1024) OBS_ROMANEIO,\n"
          "       T.CODIGO_TRANSPORTADORA, T.RAZAO_SOCIAL NOME_TRANSPORTADORA,\n"
          "       NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) GERAR_CONHECIMENTO_TRANSPORTE,\n"
          "       RO.PLACA_VEICULO PLACA, M.ID_MDFE, M.MODELO_CODIGO_DOCUMENTO,\n"
          "       DECODE(M.ID_MDFE, NULL, NULL, 'MDF') ESPECIE, M.NUMERO_MDFE, M.SERIE,\n"
          "       M.SITUACAO_MDFE, M.DATA_EMISSAO EMISSAO,\n"
          "       (SELECT EM.RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA EM\n"
          "         WHERE EM.CODIGO_EMPRESA = M.CODIGO_EMPRESA) EMITENTE,\n"
          "       M.TOTAL_VALOR_MERCADORIA_TRANSP, M.TOTAL_PESO_BRUTO_CARGA,\n"
          "       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.SITUACAO_MDFE, 'D', 'Aberto', 'A', "
          "'Emitido', 'G', 'Denegado', 'C', 'Cancelado', 'E', 'Encerrado', 'Aberto')) "
          "SITUACAO_DESCRICAO,\n"
          "       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.FORMA_EMISSAO, 1, 'Normal', "
          "'Contingência')) DESC_FORMA_EMISSAO,\n"
          "       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.FORMA_EMISSAO, 1, 'Normal', "
          "'Contingência')) DESCRICAO_FORMA_EMISSAO,\n"
          "       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.SITUACAO_FECHAMENTO, 'A', 'Aberto', "
          "'Fechado')) DESC_SITUACAO,\n"
          "       DECODE(M.ID_MDFE, NULL, NULL, NVL(M.TIPO_TRANSPORTADOR, 'SC')) "
          "TIPO_TRANSPORTADOR,\n"
          "       DECODE(M.ID_MDFE, NULL, NULL, DECODE(M.TIPO_TRANSPORTADOR, 'NS', 'Não "
          "selecionado', "
          "'ETC', 'ETC', 'TAC', 'TAC', 'CTC', 'CTC')) DESC_TIPO_TRANSPORTADOR,\n"
          // A re-delivered order counts its deliveries invoiced on this romaneio,
          // but its authorised notes like any other order.
          ) +
      kNotasDosPedidos + std::string(" NOTAS,\n") + kNotasAutorizadasDosPedidos +
      std::string(
          " NOTAS_AUTORIZADAS\n"
          "  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.V_MDFE M,\n"
          "       VORTA_FIS.EMPRESA E\n"
          " WHERE T.SEQUENCIAL_TRANSPORTADORA = RO.SEQUENCIAL_TRANSPORTADORA\n"
          "   AND E.CODIGO_EMPRESA = RO.CODIGO_EMPRESA\n"
          "   AND M.SEQUENCIAL_ROMANEIO (+) = RO.SEQUENCIAL_ROMANEIO\n"
          "   AND NVL(RO.SITUACAO, 'A') <> 'C'\n"
          "   AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NULL\n"
          "   AND TRUNC(RO.DATA) BETWEEN :data_inicial AND :data_final\n"
          "   AND (RO.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
          "       ) Z\n"
          " WHERE Z.NOTAS > 0 AND Z.NOTAS_AUTORIZADAS >= Z.NOTAS\n"
          "   AND ((:sem_mdfe = 1 AND Z.NUMERO_MDFE IS NULL)\n"
          "     OR (:aberto = 1 AND NVL(Z.SITUACAO_MDFE, 'D') IN ('D', 'P') AND Z.NUMERO_MDFE IS "
          "NOT "
          "NULL)\n"
          "     OR (:emitido = 1 AND Z.SITUACAO_MDFE = 'A' AND Z.NUMERO_MDFE IS NOT NULL)\n"
          "     OR (:denegado = 1 AND Z.SITUACAO_MDFE = 'G' AND Z.NUMERO_MDFE IS NOT NULL)\n"
          "     OR (:cancelado = 1 AND Z.SITUACAO_MDFE = 'C' AND Z.NUMERO_MDFE IS NOT NULL)\n"
          "     OR (:encerrado = 1 AND Z.SITUACAO_MDFE = 'E' AND Z.NUMERO_MDFE IS NOT NULL))\n"
          " ORDER BY Z.DATA_ROMANEIO, Z.SEQUENCIAL_ROMANEIO"));
  Q_MDFe->SetFieldType("SELECAO", ftFloat);
  Q_MDFe->SetFieldType("DATA_ROMANEIO", ftDateTime);
  // Cached so that the SELECAO ticks can be posted in memory. Nothing of this list goes back to a
  // table: the query has no update statement attached, and btnGerarMDFeClick works through the
  // MDF-e package instead.
  Q_MDFe->CachedUpdates = true;
  DS_MDFe = make<TDataSource>(this, "DS_MDFe");
  DS_MDFe->SetDataSet(Q_MDFe);

  Q_RomaneioMestre = QueryDaTela(this, "Q_RomaneioMestre");
  // Finds the children of the masters listed under key 14. b_eDocClick adds them to the same key,
  // so that the list ends up naming a master together with the romaneios grouped under it. The key
  // has to be filled before this query is opened.
  Q_RomaneioMestre->SQL.SetText(
      "SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R\n"
      " WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE "
      "CHAVE = 14)");
  // Its text is set with the romaneio tab's (CriaAbaRomaneio).
  Q_PedidosExpedidos = QueryDaTela(this, "Q_PedidosExpedidos");
  Q_Log_Vorta = QueryDaTela(this, "Q_Log_Vorta");
  // USER and SYSDATE are evaluated by the database, so an audit row carries the database login and
  // the server's time and not those of the workstation. The remaining columns are bound as text by
  // GeraLogVorta.
  Q_Log_Vorta->SQL.SetText(
      "INSERT INTO VORTA.LOG_VORTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, "
      "VALOR_ANTERIOR, VALOR_ATUAL) VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO, :CAMPO, "
      ":VALOR_ANTERIOR, :VALOR_ATUAL)");

  // Top panel.
  pnlTopoPrincipalFaturamento = make<TPanel>(this, "pnlTopoPrincipalFaturamento", this);
  pnlTopoPrincipalFaturamento->Align = alTop;
  pnlTopoPrincipalFaturamento->Height = 68;
  pnlEmpresa = make<TPanel>(this, "pnlEmpresa", pnlTopoPrincipalFaturamento);
  lblEmpresa = make<TLabel>(this, "lblEmpresa", pnlEmpresa);
  lblEmpresa->Caption = "Empresa";
  combo_empresas = make<TDBLookupComboBox>(this, "combo_empresas", pnlEmpresa);
  combo_empresas->bind(DS_EmpresaEscolhida, "CODIGO_EMPRESA");
  combo_empresas->ListSource = DS_Empresa;
  combo_empresas->KeyField = "CODIGO_EMPRESA";
  combo_empresas->ListField = "RAZAO_SOCIAL";
  combo_empresas->OnCloseUp = [this](TObject* s) { combo_empresasCloseUp(s); };
  pnl_dataFaturamentoOriginal =
      make<TPanel>(this, "pnl_dataFaturamentoOriginal", pnlTopoPrincipalFaturamento);
  lblDataFaturamento = make<TLabel>(this, "lblDataFaturamento", pnl_dataFaturamentoOriginal);
  lblDataFaturamento->Caption = "Data Faturamento";
  RuzaviDateTimeEdit3 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit3", pnl_dataFaturamentoOriginal);
  RuzaviDateTimeEdit3->ReadOnly = true;

  pnl_DataFaturamento = make<TPanel>(this, "pnl_DataFaturamento", pnlTopoPrincipalFaturamento);
  pnl_DataFaturamento->Color = clWhite;
  pnl_DataFaturamento->Hide();
  pnl_botoesFaturamento = make<TPanel>(this, "pnl_botoesFaturamento", pnl_DataFaturamento);
  lblDataFaturamento_new = make<TLabel>(this, "lblDataFaturamento_new", pnl_botoesFaturamento);
  lblDataFaturamento_new->Caption = "Data Faturamento";
  RuzaviDateTimeEdit3_new =
      make<TcxDateEdit>(this, "RuzaviDateTimeEdit3_new", pnl_botoesFaturamento);
  RuzaviDateTimeEdit3_new->OnChange = [this](TObject* s) {
    RuzaviDateTimeEdit3_newPropertiesChange(s);
  };
  RuzaviDateTimeEdit3_new->OnExit = [this](TObject* s) { RuzaviDateTimeEdit3_newExit(s); };
  // The screen's buttons: a caption and a hint shown on hover.
  auto botaoTela = [this](const char* name, TWinControl* parent, const char* caption,
                          const char* hint) {
    auto* b = make<TButton>(this, name, parent);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = true;
    return b;
  };
  auto botaoData = [&](const char* name, const char* caption, const char* hint) {
    return botaoTela(name, pnl_botoesFaturamento, caption, hint);
  };
  btn_abrir = botaoData("btn_abrir", "Abrir", "Abrir Data Faturamento");
  btn_abrir->OnClick = [this](TObject* s) { btn_abrirClick(s); };
  btn_Fechar = botaoData("btn_Fechar", "Fechar", "Fechar Data Faturamento");
  btn_Fechar->OnClick = [this](TObject* s) { btn_FecharClick(s); };
  btnAtualizar = botaoData("btnAtualizar", "Atualizar", "Atualiza Controle Data Faturamento");
  btnAtualizar->OnClick = [this](TObject* s) { btnAtualizarClick(s); };
  pnl_EtiquetaSituacaoFat = make<TPanel>(this, "pnl_EtiquetaSituacaoFat", pnl_botoesFaturamento);
  pnl_EtiquetaSituacaoFat->Caption = "ABERTO";
  pnl_EtiquetaSituacaoFat->Color = 0x008000;

  pnlDashBoard = make<TPanel>(this, "pnlDashBoard", pnl_DataFaturamento);
  // One entry for each dashboard tile. The last two members are addresses of this form's own
  // pointers, such as &pnlFaturadas, so the loop below can fill them while it builds the panels.
  // That is why the table is local to the constructor and not a constant of the file.
  struct Tile {
    const char* painel;
    const char* texto;
    const char* campo;
    const char* caption;
    const char* hint;
    void (TF_Faturamento::*clique)(TObject*);
    TColor cor;
    TPanel** p;
    TDBEdit** t;
  };
  const Tile tiles[] = {
      {"pnlFaturadas", "DBTXT_Faturadas", "QTD_FATURADA", "Faturadas",
       "Clique aqui para visualizar as notas Faturadas", &TF_Faturamento::DBTXT_FaturadasClick,
       0xC0DCC0, &pnlFaturadas, &DBTXT_Faturadas},
      {"pnlAutorizadas", "DBTXT_Autorizadas", "QTD_AUTORIZADA", "Autorizadas",
       "Clique aqui para visualizar as notas Autorizadas", &TF_Faturamento::DBTXT_AutorizadasClick,
       clWhite, &pnlAutorizadas, &DBTXT_Autorizadas},
      {"pnlDigitacao", "DBTXT_Digitacao", "QTD_DIGITACAO", "Digitação",
       "Clique aqui para visualizar as notas em Digitação", &TF_Faturamento::DBTXT_DigitacaoClick,
       13619199, &pnlDigitacao, &DBTXT_Digitacao},
      {"pnlProcessamento", "DBTXT_Processamento", "QTD_PROCESSAMENTO", "Processamento",
       "Clique aqui para visualizar as notas em Processamento",
       &TF_Faturamento::DBTXT_ProcessamentoClick, 13612943, &pnlProcessamento,
       &DBTXT_Processamento},
      {"pnlContingencia", "DBTXT_Contingencia", "QTD_CONTINGENCIA", "Contingências",
       "Clique aqui para visualizar as notas em Contingência",
       &TF_Faturamento::DBTXT_ContingenciaClick, 11794687, &pnlContingencia, &DBTXT_Contingencia},
      {"pnlAnteriores", "DBTXT_Anteriores", "QTD_ANTERIORES", "Anteriores",
       "Clique aqui para visualizar as Contingências Anteriores",
       &TF_Faturamento::DBTXT_AnterioresClick, 11794687, &pnlAnteriores, &DBTXT_Anteriores},
      {"pnlDenegadas", "DBTXT_Denegadas", "QTD_DENEGADA", "Denegadas",
       "Clique aqui para visualizar as notas Denegadas", &TF_Faturamento::DBTXT_DenegadasClick,
       clWhite, &pnlDenegadas, &DBTXT_Denegadas},
      {"pnlCanceladas", "DBTXT_Canceladas", "QTD_CANCELADA", "Canceladas",
       "Clique aqui para visualizar as notas Canceladas", &TF_Faturamento::DBTXT_CanceladasClick,
       clWhite, &pnlCanceladas, &DBTXT_Canceladas},
  };
  for (const Tile& t : tiles) {
    auto* p = make<TPanel>(this, t.painel, pnlDashBoard);
    p->Caption = t.caption;
    p->Color = t.cor;
    p->Hint = t.hint;
    p->ShowHint = true;
    auto* texto = make<TDBEdit>(this, t.texto, p);
    texto->bind(DS_Painel, t.campo);
    texto->ReadOnly = true;
    texto->TabStop = false;
    texto->Hint = t.hint;
    texto->ShowHint = true;
    // The panel and its count share one handler, so a click on the number does the same as a click
    // beside it. The member pointer is copied into the lambda on purpose: the table is a local of
    // the constructor, and a reference to its entry would dangle by the time of the first click.
    p->OnClick = [this, clique = t.clique](TObject* s) { (this->*clique)(s); };
    texto->OnClick = p->OnClick;
    *t.p = p;
    *t.t = texto;
  }
  pnl_dadosFaturamento = make<TPanel>(this, "pnl_dadosFaturamento", pnl_DataFaturamento);
  lblAbertura = make<TLabel>(this, "lblAbertura", pnl_dadosFaturamento);
  lblAbertura->Caption = "Abertura:";
  DBTXT_Abertura = make<TDBEdit>(this, "DBTXT_Abertura", pnl_dadosFaturamento);
  DBTXT_Abertura->bind(DS_ControleDataFaturamento, "DESC_ABERTURA");
  DBTXT_Abertura->ReadOnly = true;
  DBTXT_Abertura->TabStop = false;
  lblFechamento = make<TLabel>(this, "lblFechamento", pnl_dadosFaturamento);
  lblFechamento->Caption = "Fechamento:";
  DBTXT_Fechamento = make<TDBEdit>(this, "DBTXT_Fechamento", pnl_dadosFaturamento);
  DBTXT_Fechamento->bind(DS_ControleDataFaturamento, "DESC_FECHAMENTO");
  DBTXT_Fechamento->ReadOnly = true;
  DBTXT_Fechamento->TabStop = false;

  // Tabs.
  pgcPrincipal = make<TPageControl>(this, "pgcPrincipal", this);
  pgcPrincipal->Align = alClient;
  pgcPrincipal->OnChange = [this](TObject* s) { pgcPrincipalChange(s); };
  auto aba = [this](const char* name, const char* caption) {
    auto* t = make<TTabSheet>(this, name);
    t->Caption = caption;
    t->SetPageControl(pgcPrincipal);
    return t;
  };
  tbsExpedicao = aba("tbsExpedicao", " Expedição ");
  tbsRomaneio = aba("tbsRomaneio", " Romaneio ");
  tbsFaturamento = aba("tbsFaturamento", " Faturamento ");
  tbsMDFe = aba("tbsMDFe", " MDFe ");
  pgcPrincipal->SetActivePage(tbsFaturamento);

  edtPedidoExpedicao = make<TEdit>(this, "edtPedidoExpedicao", tbsExpedicao);
  pnlBackgroudPedidoRomaneio = make<TPanel>(this, "pnlBackgroudPedidoRomaneio", tbsRomaneio);
  pnlBackgroudPedidoRomaneio->Width = 1080;
  pnlRomaneioPedidosExpedido =
      make<TPanel>(this, "pnlRomaneioPedidosExpedido", pnlBackgroudPedidoRomaneio);
  pgcRomaneio = make<TPageControl>(this, "pgcRomaneio", tbsRomaneio);
  tbsRomaneioDados = make<TTabSheet>(this, "tbsRomaneioDados");
  tbsRomaneioDados->Caption = " Romaneio ";
  tbsRomaneioDados->SetPageControl(pgcRomaneio);
  tbsRomaneioTransporte = make<TTabSheet>(this, "tbsRomaneioTransporte");
  tbsRomaneioTransporte->Caption = " Transporte ";
  tbsRomaneioTransporte->SetPageControl(pgcRomaneio);

  // " Faturamento ".
  auto periodo = [this](const char* name, TWinControl* parent) {
    auto* c = make<TComboBox>(this, name, parent);
    c->Style = csDropDownList;
    for (const char* p : kPeriodos) c->Items.Add(p);
    c->SetItemIndex(0);
    return c;
  };
  ComboPeriodo = periodo("ComboPeriodo", tbsFaturamento);
  ComboPeriodo->OnChange = [this](TObject* s) { ComboPeriodoCloseUp(s); };
  // The custom period's panel with its two dates.
  auto datas = [this](const char* name, TWinControl* parent, const char* inicial, const char* final,
                      TcxDateEdit*& dInicial, TcxDateEdit*& dFinal) {
    // Hidden to begin with, as both combos open on "Hoje"; EscolhePeriodo shows it for the custom
    // period. The two editors are in use even while hidden: AplicaPeriodo writes each preset
    // period into them, and the searches take their dates from nowhere else.
    auto* p = make<TPanel>(this, name, parent);
    p->Hide();
    dInicial = make<TcxDateEdit>(this, inicial, p);
    dFinal = make<TcxDateEdit>(this, final, p);
    return p;
  };
  pnData = datas("pnData", tbsFaturamento, "DataInicial", "DataFinal", DataInicial, DataFinal);
  auto caixa = [this](TWinControl* parent, const char* name, const char* caption, TColor cor) {
    auto* c = make<TCheckBox>(this, name, parent);
    c->Caption = caption;
    c->Color = cor;
    return c;
  };
  auto estado = [&](const char* name, const char* caption, TColor cor) {
    return caixa(tbsFaturamento, name, caption, cor);
  };
  cbPendentes = estado("cbPendentes", "Pendentes", clBlack);
  // Ticked before the OnClick handlers are attached further down, so that setting the initial
  // state cannot start a search while the form is still being built.
  cbPendentes->SetChecked(true);
  cbAptosFaturar = estado("cbAptosFaturar", "Aptos a Faturar", 0xF0CAA6);
  cbFaturados = estado("cbFaturados", "Faturados", clNavy);
  cbAutorizados = estado("cbAutorizados", "Autorizados", 0x008000);
  cbPendentes->OnClick = [this](TObject* s) { cbPendentesPropertiesChange(s); };
  cbAptosFaturar->OnClick = [this](TObject* s) { cbAptosFaturarPropertiesChange(s); };
  cbFaturados->OnClick = [this](TObject* s) { cbFaturadosPropertiesChange(s); };
  cbAutorizados->OnClick = [this](TObject* s) { cbAutorizadosPropertiesChange(s); };

  pnlBotoesFuncoes = make<TPanel>(this, "pnlBotoesFuncoes", tbsFaturamento);
  pnlBotoesFuncoes->Width = 900;
  auto funcao = [&](const char* name, const char* caption, const char* hint) {
    TButton* b = botaoTela(name, pnlBotoesFuncoes, caption, hint);
    b->Width = 90;
    return b;
  };
  b_Pedidos = funcao("b_Pedidos", "Pe&didos", "Exibir Pedidos do Romaneio");
  b_Pedidos->OnClick = [this](TObject* s) { b_PedidosClick(s); };
  b_fechamento = funcao("b_fechamento", "F&echamento", "Fechar Romaneio");
  b_fechamento->OnClick = [this](TObject* s) { b_fechamentoClick(s); };
  b_faturar = funcao("b_faturar", "&Faturar", "Gerar Notas Fiscais para os Pedidos do Romaneio");
  b_faturar->OnClick = [this](TObject* s) { b_faturarClick(s); };
  b_eDoc = funcao("b_eDoc", "&eDoc", "Abrir gerenciador eDoc");
  b_eDoc->OnClick = [this](TObject* s) { b_eDocClick(s); };
  b_Agrupar = funcao("b_Agrupar", "&Agrupar", "Agrupar romaneios faturados em único romaneio");
  b_Agrupar->OnClick = [this](TObject* s) { b_AgruparClick(s); };
  b_MultiCTe = funcao("b_MultiCTe", "&Multi CTe", "Abrir Gerenciador Multi CTe");
  b_MultiCTe->OnClick = [this](TObject* s) { b_MultiCTeClick(s); };
  b_Monitoramento = funcao("b_Monitoramento", "Monitoramento", "");
  b_Monitoramento->OnClick = [this](TObject* s) { b_MonitoramentoClick(s); };

  grpRomaneios = make<TGroupBox>(this, "grpRomaneios", tbsFaturamento);
  grpRomaneios->Caption = "Romaneios";
  grdRomaneio = make<TcxGrid>(this, "grdRomaneio", grpRomaneios);
  grdRomaneioDBTableView1 = make<TcxGridDBTableView>(this, "grdRomaneioDBTableView1");
  grdRomaneioDBTableView1->DataController.SetDataSource(DS_Romaneio);
  grdRomaneioDBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  grdRomaneio->AddLevel(grdRomaneioDBTableView1);
  {
    auto* v = grdRomaneioDBTableView1;
    grdRomaneioSELECAO_EDOC = ColunaMarca(v, "grdRomaneioSELECAO_EDOC", "SELECAO_EDOC");
    grdRomaneioSELECAO_EDOC->Properties.ValueChecked = "1";
    grdRomaneioSELECAO_EDOC->Properties.OnChange = [this](TObject* s) {
      grdRomaneioSELECAO_EDOCPropertiesChange(s);
    };
    Coluna(v, "grdRomaneioSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio");
    Coluna(v, "grdRomaneioRM", "RM", "Rom. Mestre");
    Coluna(v, "grdRomaneioPOSSUI_ROMANEIO_TRANSBORDO", "POSSUI_ROMANEIO_TRANSBORDO", "Transbordo");
    Coluna(v, "grdRomaneioPLACA_VEICULO", "PLACA_VEICULO", "Placa");
    Coluna(v, "grdRomaneioDATA_ROMANEIO", "DATA_ROMANEIO", "Data");
    Coluna(v, "grdRomaneioDATA_FATURAMENTO", "DATA_FATURAMENTO", "Data Faturamento");
    Coluna(v, "grdRomaneioPEDIDOS", "PEDIDOS", "Pedido");
    Coluna(v, "grdRomaneioNOTAS_FISCAIS", "NOTAS_FISCAIS", "Notas Fiscais");
    Coluna(v, "grdRomaneioNOTAS_IMPRESSAS", "NOTAS_IMPRESSAS", "Notas Autorizadas");
    grdRomaneioMultiCTe = Coluna(v, "grdRomaneioMultiCTe", "SITUACAO_MULTI_CTE", "Multi CTe");
    grdRomaneioMonitoramento =
        Coluna(v, "grdRomaneioMonitoramento", "MONITORAMENTO", "Monitoramento");
    // Both columns stay hidden until the company's parameters are known. PosicionaMultiCTe and
    // MostraMonitoramento then show each of them together with its button, at the opening and
    // again at each change of company.
    grdRomaneioMultiCTe->Visible = false;
    grdRomaneioMonitoramento->Visible = false;
    Coluna(v, "grdRomaneioQTD_CTE", "QTD_CTE", "CTes ");
    Coluna(v, "grdRomaneioQTD_CTE_AUTORIZADOS", "QTD_CTE_AUTORIZADOS", "CTes Autorizados");
    Coluna(v, "grdRomaneioQUANTIDADE_BOLETOS", "QUANTIDADE_BOLETOS", "Boletos");
    Coluna(v, "grdRomaneioQUANTIDADE_DUPLICATAS", "QUANTIDADE_DUPLICATAS", "Duplicatas");
    Coluna(v, "grdRomaneioDESCRICAO_REGIAO_VENDA", "DESCRICAO_REGIAO_VENDA", "Região de Venda");
    Coluna(v, "grdRomaneioOBSERVACOES_ROMANEIO", "OBSERVACOES_ROMANEIO", "Observações");
    Coluna(v, "grdRomaneioCODIGO_TRANSPORTADORA", "CODIGO_TRANSPORTADORA", "Transportadora");
    Coluna(v, "grdRomaneioNOME_TRANSPORTADORA", "NOME_TRANSPORTADORA", "Razão Social");
    Coluna(v, "grdRomaneioGERA_MDFE_AUTOMATICO", "GERA_MDFE_AUTOMATICO", "MDFe Automático");
    Coluna(v, "grdRomaneioTIPO_ROMANEIO", "TIPO_ROMANEIO", "Situação")->Visible = false;
    Coluna(v, "grdRomaneioLIBERADO", "LIBERADO", "LIBERADO")->Visible = false;
    Coluna(v, "grdRomaneioLOCAL_EXPEDICAO", "LOCAL_EXPEDICAO", "local_expedicao")->Visible = false;
    Coluna(v, "grdRomaneioCODIGO_MODALIDADE_FRETE", "CODIGO_MODALIDADE_FRETE",
           "CODIGO_MODALIDADE_FRETE")
        ->Visible = false;
    Coluna(v, "grdRomaneioCODIGO_VEICULO", "CODIGO_VEICULO", "CODIGO_VEICULO")->Visible = false;
    Coluna(v, "grdRomaneioCODIGO_MOTORISTA", "CODIGO_MOTORISTA", "CODIGO_MOTORISTA")->Visible =
        false;
    Coluna(v, "grdRomaneioID_MDFE", "ID_MDFE", "ID_MDFE")->Visible = false;
    Coluna(v, "grdRomaneioRM1", "RM", "RM")->Visible = false;
    v->OnCustomDrawCell = [this](TcxGridDBTableView* view, int row, TcxGridDBColumn* c,
                                 TcxCellStyle& style, bool& done) {
      grdRomaneioDBTableView1CustomDrawCell(view, row, c, style, done);
    };
  }
  auto selecaoRomaneios = [this](const char* name, const char* caption, TNotifyEvent acao) {
    auto* b = make<TSpeedButton>(this, name, grpRomaneios);
    b->Caption = caption;
    b->Hint = caption;
    b->ShowHint = true;
    b->OnClick = std::move(acao);
    return b;
  };
  b_SelecionarTodos = selecaoRomaneios("b_SelecionarTodos", "Selecionar Todos",
                                       [this](TObject* s) { b_SelecionarTodosClick(s); });
  b_DesmarcarTodos = selecaoRomaneios("b_DesmarcarTodos", "Desmarcar Todos",
                                      [this](TObject* s) { b_DesmarcarTodosClick(s); });
  b_InverterSelecao = selecaoRomaneios("b_InverterSelecao", "Inverter Seleção",
                                       [this](TObject* s) { b_InverterSelecaoClick(s); });
  LblMensagem = make<TLabel>(this, "LblMensagem", grpRomaneios);
  LblMensagem->Hide();
  grpObservacoes = make<TGroupBox>(this, "grpObservacoes", tbsFaturamento);
  grpObservacoes->Caption = "Observações p/ faturamento";
  grpObservacoes->Hide();
  grdObservacao = make<TcxGrid>(this, "grdObservacao", grpObservacoes);
  grdObservacaoDBTableView1 = make<TcxGridDBTableView>(this, "grdObservacaoDBTableView1");
  grdObservacaoDBTableView1->DataController.SetDataSource(DS_ObservacaoFaturamento);
  grdObservacao->AddLevel(grdObservacaoDBTableView1);

  // " MDFe ".
  comboPeriodoMDfe = periodo("comboPeriodoMDfe", tbsMDFe);
  comboPeriodoMDfe->OnChange = [this](TObject* s) { comboPeriodoMDfeCloseUp(s); };
  pnDataMDFe = datas("pnDataMDFe", tbsMDFe, "DataInicialMDFe", "DataFinalMDFe", DataInicialMDFe,
                     DataFinalMDFe);
  auto estadoMDFe = [&](const char* name, const char* caption, TColor cor, TNotifyEvent acao) {
    auto* c = caixa(tbsMDFe, name, caption, cor);
    c->OnClick = std::move(acao);
    return c;
  };
  cbMDFeAbertos = estadoMDFe("cbMDFeAbertos", "Abertos", clBlack,
                             [this](TObject* s) { cbMDFeAbertosPropertiesChange(s); });
  cbMDFeEmitidos = estadoMDFe("cbMDFeEmitidos", "Emitidos", clNavy,
                              [this](TObject* s) { cbMDFeEmitidosPropertiesChange(s); });
  cbMDFeDenegados = estadoMDFe("cbMDFeDenegados", "Denegados", 0x808080,
                               [this](TObject* s) { cbMDFeDenegadosPropertiesChange(s); });
  cbMDFeCancelados = estadoMDFe("cbMDFeCancelados", "Cancelados", 2396927,
                                [this](TObject* s) { cbMDFeCanceladosPropertiesChange(s); });
  cbMDFeEncerrados = estadoMDFe("cbMDFeEncerrados", "Encerrados", 0x008000,
                                [this](TObject* s) { cbMDFeEncerradosPropertiesChange(s); });
  // Ticked before it searches.
  cbSemMDFe = caixa(tbsMDFe, "cbSemMDFe", "Sem MDFe", clRed);
  cbSemMDFe->SetChecked(true);
  cbSemMDFe->OnClick = [this](TObject* s) { cbSemMDFePropertiesChange(s); };
  btnGerarMDFe = make<TButton>(this, "btnGerarMDFe", tbsMDFe);
  btnGerarMDFe->Caption = "&Gerar MDFe";
  btnGerarMDFe->OnClick = [this](TObject* s) { btnGerarMDFeClick(s); };
  b_eDocMDFe = make<TButton>(this, "b_eDocMDFe", tbsMDFe);
  b_eDocMDFe->Caption = "e&Doc";
  b_eDocMDFe->Hint = "Abrir gerenciador eDoc";
  b_eDocMDFe->OnClick = [this](TObject* s) { b_eDocMDFeClick(s); };
  auto selecao = [this](const char* name, const char* caption, TNotifyEvent acao) {
    auto* b = make<TSpeedButton>(this, name, tbsMDFe);
    b->Caption = caption;
    b->OnClick = std::move(acao);
    return b;
  };
  SpeedButton11 =
      selecao("SpeedButton11", "Selecionar Todos", [this](TObject* s) { SpeedButton11Click(s); });
  SpeedButton10 =
      selecao("SpeedButton10", "Desmarcar Todos", [this](TObject* s) { SpeedButton10Click(s); });
  SpeedButton9 =
      selecao("SpeedButton9", "Inverter Seleção", [this](TObject* s) { SpeedButton9Click(s); });
  grdMDFe = make<TcxGrid>(this, "grdMDFe", tbsMDFe);
  grdMDFeDBTableView1 = make<TcxGridDBTableView>(this, "grdMDFeDBTableView1");
  grdMDFeDBTableView1->DataController.SetDataSource(DS_MDFe);
  grdMDFeDBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  grdMDFe->AddLevel(grdMDFeDBTableView1);
  {
    auto* v = grdMDFeDBTableView1;
    grdMDFeSELECAO = ColunaMarca(v, "grdMDFeSELECAO", "SELECAO");
    Coluna(v, "grdMDFeSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio");
    Coluna(v, "grdMDFeDATA_ROMANEIO", "DATA_ROMANEIO", "Data");
    Coluna(v, "grdMDFeOBS_ROMANEIO", "OBS_ROMANEIO", "Observações");
    Coluna(v, "grdMDFeCODIGO_TRANSPORTADORA", "CODIGO_TRANSPORTADORA", "Transportadora");
    Coluna(v, "grdMDFeNOME_TRANSPORTADORA", "NOME_TRANSPORTADORA", "Razão Social");
    Coluna(v, "grdMDFePLACA", "PLACA", "Placa");
    Coluna(v, "grdMDFeSITUACAO_DESCRICAO", "SITUACAO_DESCRICAO", "Situação MDFe");
    Coluna(v, "grdMDFeID_MDFE", "ID_MDFE", "Chave")->Visible = false;
    Coluna(v, "grdMDFeMODELO", "MODELO_CODIGO_DOCUMENTO", "Mod.");
    Coluna(v, "grdMDFeESPECIE", "ESPECIE", "Esp.");
    Coluna(v, "grdMDFeNUMERO_MDFE", "NUMERO_MDFE", "Documento");
    Coluna(v, "grdMDFeSERIE", "SERIE", "Série");
    Coluna(v, "grdMDFeDESC_FORMA_EMISSAO", "DESC_FORMA_EMISSAO", "Modo");
    Coluna(v, "grdMDFeEMISSAO", "EMISSAO", "Emissão");
    Coluna(v, "grdMDFeEMITENTE", "EMITENTE", "Emitente");
    Coluna(v, "grdMDFeTOTAL_VALOR", "TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Total");
    Coluna(v, "grdMDFeTOTAL_PESO", "TOTAL_PESO_BRUTO_CARGA", "Peso Total");
    Coluna(v, "grdMDFeSITUACAO_MDFE", "SITUACAO_MDFE", "SITUACAO_MDFE")->Visible = false;
    v->OnCustomDrawCell = [this](TcxGridDBTableView* view, int row, TcxGridDBColumn* c,
                                 TcxCellStyle& style, bool& done) {
      grdMDFeDBTableView1CustomDrawCell(view, row, c, style, done);
    };
  }

  Timer1 = make<TTimer>(this, "Timer1");
  Timer1->SetEnabled(false);
  // 60000 milliseconds, so one tick a minute once the timer is enabled. It stays off until
  // FormShow, HabilitaTimerSeAutomatico or the end of an invoicing turns it on, and then only for
  // a company whose PESQUISA_AUTOMATICA_ROMANEIO is 1.
  Timer1->SetInterval(60000);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

  // This has to come before the three handlers below: it creates Q_Pesagem, Q_PesoRomaneios and
  // Q_PesoTipoFrota, which are null until then. The calls after them complete the form.
  // CriaAbaRomaneio gives Q_PedidosExpedidos its text, which FormCreate copies afterwards.
  CriaQueriesFaturamento();
  Q_Pesagem->AfterOpen = [this](TDataSet& ds) { Q_PesagemAfterOpen(ds); };
  Q_PesoRomaneios->AfterOpen = [this](TDataSet& ds) { Q_PesoRomaneiosAfterOpen(ds); };
  Q_PesoTipoFrota->AfterOpen = [this](TDataSet& ds) { Q_PesoTipoFrotaAfterOpen(ds); };
  CriaOrdemCarregamento();
  CriaAbaExpedicao();
  CriaAbaRomaneio();
}

TF_Faturamento::~TF_Faturamento() = default;

// ---- life cycle ---------------------------------------------------------------------

void TF_Faturamento::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  Timer1->SetEnabled(false);
  // The single row must exist before a company is chosen, because combo_empresas is bound to its
  // field and SelecionaEmpresa in FormShow stores the choice there. It starts empty, which
  // CodigoEmpresaCombo reads as 0.
  M_EmpresaEscolhida->CreateDataSet();
  M_EmpresaEscolhida->Append();
  M_EmpresaEscolhida->Post();
  Q_Empresa->Open();
  Q_EmpresaAfterScroll(*Q_Empresa);
  // Satellites other screens reach through their globals; this one shows neither.
  F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  F_Faturamento_Impressao_Parametros =
      make<TF_Faturamento_Impressao_Parametros>(&Application(), "");
  PedidosExpedidosSQL = Q_PedidosExpedidos->SQL.Text();
  SetexibindoNotasPaineis(0);
  Left = 0;
  Top = 0;
}

void TF_Faturamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  forma_faturamento = ValorConfiguracao("forma_faturamento").AsString();
  // A setting that is missing or not numeric counts as 0, so the screen opens even when the
  // configuration has no entry for it.
  Variant liberacao = ValorConfiguracao("Utiliza_Liberacao_Romaneio");
  Utiliza_Liberacao_Romaneio = liberacao.IsNumeric() ? liberacao.AsFloat() : 0;

  // The day comes from the server, so a workstation with a wrong clock still opens on the right
  // dates. Both tabs start with yesterday and today in their editors. The first search with a
  // preset period overwrites them, because AplicaPeriodo writes its dates into the same editors.
  TDateTime hoje = DateOf(DataHoraServidor());
  DataInicial->SetText(DateToStr(TDateTime(hoje - 1)));
  DataFinal->SetText(DateToStr(hoje));
  DataInicialMDFe->SetText(DateToStr(TDateTime(hoje - 1)));
  DataFinalMDFe->SetText(DateToStr(hoje));

  // The order matters down to AbreAbaInicial. The company is chosen before its parameters are
  // read, the parameters are read before the tabs are shown or hidden, and the tabs are settled
  // before one of them is opened. Asked earlier, ParametroNumero would answer 0 from a closed
  // query and the expedition tabs would stay hidden.
  SelecionaEmpresa(EmpresaAtual());
  ReabreParametros(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  ProcessoSimplificadoExpedicaoManual = ParametroNumero("EXPEDICAO_MANUAL_SIMPLIFICADA") != 0;
  tbsExpedicao->TabVisible = ProcessoSimplificadoExpedicaoManual;
  tbsRomaneio->TabVisible = ProcessoSimplificadoExpedicaoManual;

  if (AbreAbaInicial()) {
    // Without the automatic search the list is filled now. With it only the timer is started, so
    // the list is still empty when the form appears and waits for a tick or for the clerk's own
    // search.
    if (ParametroNumero("PESQUISA_AUTOMATICA_ROMANEIO") != 1)
      b_executaClick(this);
    else
      Timer1->SetEnabled(true);
  }
  pgcRomaneio->SetActivePageIndex(0);
  empresa = EmpresaDeTrabalho();
  b_ordem_entrega->SetVisible(UpperCase(vRamoAtividade) == "AGRI");

  // Value 1 switches the billing-date control on: the editable date, its open and close buttons
  // and the dashboard take the place of the read-only date, and the top panel grows from 68 to
  // 130. DataFaturamento and combo_empresasCloseUp choose the editor by this flag, so it must be
  // set before either of them is used.
  FparametroControleDataFaturamento =
      static_cast<int>(ParametroNumero("ATIVAR_CONTROLE_DT_FATURAMENTO"));
  pnl_dataFaturamentoOriginal->SetVisible(FparametroControleDataFaturamento == 0);
  pnl_DataFaturamento->SetVisible(FparametroControleDataFaturamento == 1);
  pnlTopoPrincipalFaturamento->Height = FparametroControleDataFaturamento != 0 ? 130 : 68;
  if (FparametroControleDataFaturamento == 1) {
    // The date is loaded first because the dashboard and the state query both bind the text of
    // this editor when they open. Refreshed before it, they would show the counts and the state
    // for an empty date.
    LeDataFaturamento(RuzaviDateTimeEdit3_new);
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
  } else {
    LeDataFaturamento(RuzaviDateTimeEdit3);
  }
  PosicionaMultiCTe();
  OrdenaBotoesToolBar(ToolBar1);
  MostraMonitoramento();
}

void TF_Faturamento::FormDestroy(TObject* Sender) {
  TF_Single_Form::FormDestroy(Sender);
  // The two satellites were made with Application as their owner, so they do not go with this form
  // and have to be freed here. Their globals are set to null in the same step; otherwise a screen
  // testing the pointer would take a freed form for a living one.
  if (F_Nota_Faturada) {
    F_Nota_Faturada->Free();
    F_Nota_Faturada = nullptr;
  }
  if (F_Faturamento_Impressao_Parametros) {
    F_Faturamento_Impressao_Parametros->Free();
    F_Faturamento_Impressao_Parametros = nullptr;
  }
  if (F_Faturamento == this) F_Faturamento = nullptr;
}

void TF_Faturamento::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F9) {
    Key = 0;
    b_executaClick(Sender);
  } else if (Key == VK_F5) {
    // Setting Key to 0 marks the keystroke as used. F5 works from any tab, since
    // btnConcluirExpedicaoClick returns by itself when no order is loaded and asks for
    // confirmation when one is.
    Key = 0;
    btnConcluirExpedicaoClick(Sender);
  }
}

void TF_Faturamento::FormResize(TObject*) {
  // The order panel is given half the width only while the Romaneio tab is the open one.
  // AbreAbaRomaneio calls this method when the tab is entered, which makes up for any resizing
  // done while another tab was open.
  if (pgcPrincipal->ActivePage() == tbsRomaneio)
    pnlRomaneioPedidosExpedido->Width = pnlBackgroudPedidoRomaneio->Width / 2;
}

// ---- company ------------------------------------------------------------------------

double TF_Faturamento::CodigoEmpresaCombo() const {
  // 0 stands both for "<Todas>" and for a combo without a choice. In the romaneio and MDF-e
  // searches either one means no company filter. Where a real company is needed, EmpresaDeTrabalho
  // is the one to call.
  Variant key = combo_empresas->KeyValue();
  return key.IsNumeric() ? key.AsFloat() : 0;
}

double TF_Faturamento::EmpresaDeTrabalho() {
  // Turns "<Todas>" into a company that can be worked with: the combo's code wins, and 0 falls
  // back to the session's company. 0 comes back only when the session has no numeric company
  // either. With 3 in the combo the answer is 3; with 0 there and session company 1 it is 1.
  double codigo = CodigoEmpresaCombo();
  if (codigo != 0) return codigo;
  Variant atual = EmpresaAtual();
  return atual.IsNumeric() ? atual.AsFloat() : 0;
}

void TF_Faturamento::SelecionaEmpresa(const Variant& codigo) {
  // A null code selects "<Todas>". The code is turned into a number so that it compares equal with
  // the numeric CODIGO_EMPRESA of the list. Q_Empresa is then moved along, because
  // LeDataFaturamento, Q_RomaneioAfterOpen and FormShow read the company from that query and not
  // from the combo.
  combo_empresas->SetKeyValue(codigo.IsNull() ? Variant(0) : Variant(codigo.AsFloat()));
  Q_Empresa->Locate("CODIGO_EMPRESA", Variant(CodigoEmpresaCombo()));
}

void TF_Faturamento::Q_EmpresaAfterScroll(TDataSet& DataSet) {
  // Keeps vRamoAtividade in step with the selected company; on the "<Todas>" row, and on an empty
  // query, the session's company supplies the branch. The value decides whether the timer
  // searches, whether a search returns to the row that had the focus, and whether FormShow offers
  // the delivery order.
  double codigo = DataSet.IsEmpty() ? 0 : DataSet.FieldByName("CODIGO_EMPRESA")->AsFloat();
  if (codigo == 0) {
    Variant atual = EmpresaAtual();
    codigo = atual.IsNumeric() ? atual.AsFloat() : 0;
  }
  vRamoAtividade = RamoAtividadeEmpresa(static_cast<int>(codigo));
}

void TF_Faturamento::ReabreParametros(double codigo) {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo);
  Q_Parametros->Open();
}

double TF_Faturamento::ParametroNumero(const char* campo) const {
  // A closed query, a company without a parameter row and a null column all answer 0. Tests such
  // as == 1 therefore read as "switched on", and callers need no guard of their own. The price is
  // that a stored 0 and a missing parameter cannot be told apart here.
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
  TField* f = Q_Parametros->FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

void TF_Faturamento::LeDataFaturamento(TcxDateEdit* destino) {
  // The package's own function names the billing date of the company on which Q_Empresa stands. A
  // null answer empties the editor; DataFaturamento then returns zero, and faturar hands the
  // packages a null date instead of day zero.
  auto q = AbreQuery(
      " SELECT /*PRG# 4405*/ vorta_ven.pkg_nota_saida.data_faturamento(:codigo_empresa) "
      "data_faturamento FROM dual",
      {{"codigo_empresa",
        Variant(Q_Empresa->IsEmpty() ? 0.0
                                     : Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat())}});
  TField* f = q->FieldByName("data_faturamento");
  destino->SetText(f->IsNull() ? "" : DateToStr(DateOf(f->AsDateTime())));
}

void TF_Faturamento::PosicionaMultiCTe() {
  bool multi = ParametroNumero("ATIVAR_INTEGRACAO_MULTI_CTE") == 1;
  b_MultiCTe->SetVisible(multi);
  // Puts the button against the right edge of the function panel: with the panel 900 wide and the
  // button 90, Left becomes 810. The grid column below follows the button, so the two cannot
  // disagree.
  if (multi) b_MultiCTe->Left = pnlBotoesFuncoes->Width - b_MultiCTe->Width;
  grdRomaneioMultiCTe->Visible = b_MultiCTe->Visible();
}

void TF_Faturamento::MostraMonitoramento() {
  // The parameters are read only if the query is still closed, so a caller that has just reopened
  // them pays for no second read. Both conditions must hold: with monitoring on but a layout other
  // than P, T, R or X, the button and the column stay hidden.
  if (!Q_Parametros->Active())
    ReabreParametros(Q_Empresa->IsEmpty() ? 0
                                          : Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  std::string layout =
      Q_Parametros->IsEmpty() ? "" : Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString();
  bool mostra = ParametroNumero("UTILIZA_MONITORAMENTO_VIAGEM") == 1 &&
                (layout == "P" || layout == "T" || layout == "R" || layout == "X");
  b_Monitoramento->SetVisible(mostra);
  grdRomaneioMonitoramento->Visible = mostra;
}

// The simplified manual expedition starts on its own tab with the timer
// stopped; otherwise the invoicing tab is shown, and the answer is true.
bool TF_Faturamento::AbreAbaInicial() {
  if (ProcessoSimplificadoExpedicaoManual) {
    Timer1->SetEnabled(false);
    pgcPrincipal->SetActivePage(tbsExpedicao);
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    return false;
  }
  pgcPrincipal->SetActivePage(tbsFaturamento);
  if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
  return true;
}

void TF_Faturamento::HabilitaTimerSeAutomatico() {
  // Ends the pauses that SemTimer and b_fechamentoClick make around their modal screens. For a
  // company without the automatic search it does nothing, so calling it after any action cannot
  // start a timer that should stay off.
  if (ParametroNumero("PESQUISA_AUTOMATICA_ROMANEIO") == 1) Timer1->SetEnabled(true);
}

void TF_Faturamento::combo_empresasCloseUp(TObject*) {
  // Q_Empresa is moved before anything else because LeDataFaturamento takes the company from its
  // current row; in the reverse order the new company would show the billing date of the one
  // before. The parameters follow, and only then the tabs that depend on them.
  Q_Empresa->Locate("CODIGO_EMPRESA", Variant(CodigoEmpresaCombo()));
  empresa = EmpresaDeTrabalho();
  LeDataFaturamento(FparametroControleDataFaturamento == 1 ? RuzaviDateTimeEdit3_new
                                                           : RuzaviDateTimeEdit3);
  ReabreParametros(empresa);
  ProcessoSimplificadoExpedicaoManual = ParametroNumero("EXPEDICAO_MANUAL_SIMPLIFICADA") != 0;
  // The tabs follow the company as the opening sets them: the screen is
  // about to move to the expedition tab of a company that expedites by
  // hand, which would otherwise be a page without its tab, and the romaneio
  // tab would be out of reach.
  tbsExpedicao->TabVisible = ProcessoSimplificadoExpedicaoManual;
  tbsRomaneio->TabVisible = ProcessoSimplificadoExpedicaoManual;
  PosicionaMultiCTe();
  if (AbreAbaInicial()) {
    b_executaClick(this);
    HabilitaTimerSeAutomatico();
  }
  MostraMonitoramento();
}

// ---- tabs, timer, period ------------------------------------------------------------

void TF_Faturamento::pgcPrincipalChange(TObject* Sender) {
  TTabSheet* aba = pgcPrincipal->ActivePage();
  // Each visit to the invoicing or MDF-e tab searches again. The Romaneio tab goes through
  // AbreAbaRomaneio instead, which empties the orders gathered in memory and starts on "Novo", so
  // orders not yet saved for a new romaneio do not survive a change of tab.
  if (aba == tbsFaturamento || aba == tbsMDFe) {
    b_executaClick(Sender);
  } else if (aba == tbsRomaneio) {
    AbreAbaRomaneio();
  }
}

void TF_Faturamento::Timer1Timer(TObject* Sender) {
  // The working company follows the romaneio in focus, and falls back to the combo or the session
  // when the list is empty. The search itself runs only for the slaughterhouse branches and only
  // while FexibindoNotasPaineis is 0. PesquisaFaturamento brings those branches back to the
  // focused romaneio, so the clerk keeps the place in the list.
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  else
    empresa = EmpresaDeTrabalho();
  if (RamoFrigorifico(vRamoAtividade) && FexibindoNotasPaineis == 0) b_executaClick(Sender);
  LeDataFaturamento(RuzaviDateTimeEdit3);
}

void TF_Faturamento::DatasDoPeriodo(int index, TDateTime hoje, TDateTime& inicial,
                                    TDateTime& final) {
  // Whole days from here on, so that the time of day plays no part. Monday is found by going back
  // (DayOfWeek + 5) % 7 days: Monday (2) gives 0, Wednesday (4) gives 2 and Sunday (1) gives 6. A
  // Sunday thus still belongs to the week that began six days before.
  double dia = std::floor(hoje);
  // DayOfWeek counts from Sunday (1); Monday starts the week.
  double segunda = dia - ((DayOfWeek(TDateTime(dia)) + 5) % 7);
  uint16_t ano, mes, d;
  DecodeDate(TDateTime(dia), ano, mes, d);
  TDateTime primeiroDoMes = EncodeDate(ano, mes, 1);
  switch (index) {
    case 0:
      inicial = final = TDateTime(dia);
      break;
    case 1:
      inicial = final = TDateTime(dia - 1);
      break;
    case 2:
      inicial = TDateTime(segunda);
      final = TDateTime(dia);
      break;
    case 3:
      // Last week is always seven full days, Monday to Sunday, whereas the current week in the
      // case above ends today. On Wednesday the 15th this Monday is the 13th, so the dates become
      // the 6th and the 12th.
      inicial = TDateTime(segunda - 7);
      final = TDateTime(segunda - 1);
      break;
    case 4:
      inicial = primeiroDoMes;
      final = TDateTime(dia);
      break;
    case 5:
      // The end is the day before the first of this month, so the length of the month needs no
      // table. On 20 March the period runs from 1 February to 28 February, or to the 29th in a
      // leap year; in January IncMonth goes back to December of the year before.
      inicial = IncMonth(primeiroDoMes, -1);
      final = TDateTime(primeiroDoMes - 1);
      break;
    // Any other index leaves both dates as the caller passed them. AplicaPeriodo turns the custom
    // period away before it comes here, so the typed dates are not at risk.
    default:
      break;
  }
}

void TF_Faturamento::AplicaPeriodo(TComboBox* combo, TcxDateEdit* inicial, TcxDateEdit* final) {
  // A preset is worked out again at each search and written into the editors, from which the
  // searches read. A form left open overnight on "Hoje" therefore moves to the new day with its
  // next search. For the custom period the editors are the clerk's and stay untouched.
  if (combo->ItemIndex() == kPeriodoPersonalizado) return;
  TDateTime a, b;
  DatasDoPeriodo(combo->ItemIndex(), DataHoraServidor(), a, b);
  inicial->SetText(DateToStr(a));
  final->SetText(DateToStr(b));
}

bool TF_Faturamento::ValidaPeriodo(TComboBox* combo, TcxDateEdit* inicial, TcxDateEdit* final,
                                   TQuery* lista) {
  if (combo->ItemIndex() != kPeriodoPersonalizado) return true;
  // Each refusal closes the list before it aborts, so no rows of an earlier period stay on the
  // screen under dates that were never searched. Since Abort raises, the method either returns
  // true or does not return at all, and callers may ignore the result.
  auto recusa = [&](const char* texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    if (inicial->CanFocus()) inicial->SetFocus();
    lista->Close();
    Abort();
  };
  TDateTime a, b;
  // Both texts are parsed inside this condition, so a and b hold real dates when the comparison
  // below is reached. A filled but unreadable date is refused together with an empty one. The same
  // day in both editors is allowed and searches that one day.
  if (Trim(inicial->Text()).empty() || !TryStrToDate(inicial->Text(), a) ||
      Trim(final->Text()).empty() || !TryStrToDate(final->Text(), b))
    recusa("Data Inicial e Data Final não podem ser nulas !");
  if (b < a) recusa("Data inicial não pode ser maior que a final !");
  return true;
}

// The custom period opens its dates for typing; any other searches at once.
void TF_Faturamento::EscolhePeriodo(TComboBox* combo, TPanel* datas, TcxDateEdit* inicial,
                                    TObject* Sender) {
  if (combo->ItemIndex() == kPeriodoPersonalizado) {
    datas->Show();
    if (inicial->CanFocus()) inicial->SetFocus();
  } else {
    datas->Hide();
    if (combo->CanFocus()) combo->SetFocus();
    b_executaClick(Sender);
  }
}

// The common start of both tabs' searches: the checked period, the working
// company, the list closed and the period's dates set.
void TF_Faturamento::FechaParaPesquisa(TcxGrid* grade, TComboBox* combo, TcxDateEdit* inicial,
                                       TcxDateEdit* final, TQuery* lista) {
  if (grade->CanFocus()) grade->SetFocus();
  // This may abort, so it runs before the working company, the list and the dates are touched. The
  // caller binds its parameters and opens the list afterwards, from the dates that AplicaPeriodo
  // has just written into the editors.
  ValidaPeriodo(combo, inicial, final, lista);
  empresa = EmpresaDeTrabalho();
  lista->Close();
  AplicaPeriodo(combo, inicial, final);
}

void TF_Faturamento::ComboPeriodoCloseUp(TObject* Sender) {
  EscolhePeriodo(ComboPeriodo, pnData, DataInicial, Sender);
}

void TF_Faturamento::cbPendentesPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbAptosFaturarPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbFaturadosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbAutorizadosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }

// ---- the invoicing list -------------------------------------------------------------

void TF_Faturamento::b_executaClick(TObject*) {
  TTabSheet* aba = pgcPrincipal->ActivePage();
  if (aba == tbsFaturamento)
    PesquisaFaturamento();
  else if (aba == tbsMDFe)
    PesquisaMDFe();
  else if (aba == tbsRomaneio)
    AtualizaPedidosExpedidos();
}

void TF_Faturamento::PesquisaFaturamento() {
  SetActiveControl(nullptr);
  // The romaneio in focus is noted while the list is still open, since FechaParaPesquisa closes
  // it. Only the slaughterhouse branches go back to it after the search: their list is searched
  // again by the timer, and the cursor would otherwise jump to the first row under the clerk's
  // hands.
  Variant lembrado;
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    lembrado = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  FechaParaPesquisa(grdRomaneio, ComboPeriodo, DataInicial, DataFinal, Q_Romaneio);
  // RO.DATA can carry a time of day, so the period is bound from 00:00:00 of the first day to
  // 23:59:59 of the last. With 10/05 in both editors a romaneio of 10/05 at 16:20 is found; bound
  // to the bare end date, the search would stop at midnight and miss it.
  Q_Romaneio->ParamByName("DATA_INICIAL")
      .SetAsDateTime(StrToDateTime(DataInicial->Text() + " 00:00:00"));
  Q_Romaneio->ParamByName("DATA_FINAL")
      .SetAsDateTime(StrToDateTime(DataFinal->Text() + " 23:59:59"));
  Q_Romaneio->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresaCombo());
  BindMarca(Q_Romaneio, "PENDENTES", cbPendentes);
  BindMarca(Q_Romaneio, "APTOS", cbAptosFaturar);
  BindMarca(Q_Romaneio, "FATURADOS", cbFaturados);
  BindMarca(Q_Romaneio, "AURORIZADOS", cbAutorizados);
  Q_Romaneio->Open();
  if (RamoFrigorifico(vRamoAtividade) && !lembrado.IsNull())
    Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", lembrado);
  AtualizaObservacoes();
  AtualizaBotoesRomaneio();
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::Q_RomaneioAfterOpen(TDataSet& ds) {
  Formata(ds, "QUANTIDADE_GANCHO", "##,##0");
  Formata(ds, "QUANTIDADE_PALLET", "##,##0");
  Formata(ds, "VALOR_FRETE", "##,##0.0000");
  Formata(ds, "VALOR_FRETE_TABELA", "##,##0.0000");
  for (const char* campo : {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA",
                            "VALOR_PEDAGIO", "VALOR_SEGURO", "CAPACIDADE_CARGA"})
    Formata(ds, campo, "##,##0.00");
  Formata(ds, "DESPESA_ADICIONAL_FRETE", ",0.00");
  // The parameters are read again each time the list opens, so a change made to them elsewhere
  // counts from the next search without this screen being reopened. They belong to the company of
  // Q_Empresa, which need not be the company of a listed romaneio when "<Todas>" is chosen.
  ReabreParametros(Q_Empresa->IsEmpty() ? 0 : Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  b_ordem_entrega->SetEnabled(!ds.IsEmpty());
  if (!ds.IsEmpty() && ds.FieldByName("NOTAS_FISCAIS")->AsFloat() == 0)
    empresa = ds.FieldByName("CODIGO_EMPRESA")->AsFloat();
}

void TF_Faturamento::Q_PesagemAfterOpen(TDataSet& ds) {
  for (const char* campo : {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"})
    Formata(ds, campo, "##,##0.000");
  for (const char* campo : {"PESO_LIQUIDO", "TARA", "PESO_BRUTO", "PESO_LIQUIDO_PESAGEM",
                            "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"})
    Formata(ds, campo, "###,###,##0");
  Formata(ds, "QTDE_CAIXAS_ROMANEIO", "##,##0");
  for (const char* campo : {"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "DIFERENCA_PESO"})
    Formata(ds, campo, "###,###,##0.000");
}

void TF_Faturamento::Q_PesoRomaneiosAfterOpen(TDataSet& ds) {
  for (const char* campo : {"PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET"})
    Formata(ds, campo, "##,##0.000");
  Formata(ds, "QUANTIDADE_EXPEDIDO", "##,##0");
  for (const char* campo : {"QUANTIDADE_PESO", "PESO_TOTAL_EXPEDIDO"})
    Formata(ds, campo, "###,###,##0.000");
}

void TF_Faturamento::Q_PesoTipoFrotaAfterOpen(TDataSet& ds) {
  Formata(ds, "PESO_MAXIMO_FROTA_BALANCAO", "##,##0");
  Formata(ds, "PESO_MINIMO_FROTA_BALANCAO", "##,##0");
}

void TF_Faturamento::Q_RomaneioAfterScroll(TDataSet&) {
  // AlteraSelecao and ReabreListaRomaneios move through rows with the controls disabled. Returning
  // here spares a refresh of the buttons, with its look-up of the company's branch, for each row
  // they pass.
  if (Q_Romaneio->ControlsDisabled()) return;
  AtualizaBotoesRomaneio();
}

// The save rules of the romaneio. The seal and operation-type rules at the top need
// grava_romaneio; after them a changed tick ends the method, and what follows applies to a real
// save. The rules inside the detalhe blocks need the detail screen, because they point the clerk
// to its fields. A refusal ends in Abort, which stops the post and leaves the row in edit with
// what was typed.
void TF_Faturamento::Q_RomaneioBeforePost(TDataSet& DataSet) {
  auto campo = [&](const char* nome) { return DataSet.FieldByName(nome); };
  auto vazio = [](const Variant& v) { return Trim(v.AsString()).empty(); };
  auto recusa = [](const std::string& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK}, 0);
    Abort();
  };
  auto foca = [](TWinControl* controle) {
    if (controle->CanFocus()) controle->SetFocus();
  };
  TF_Faturamento_Detalhe_Romaneio* detalhe = F_Faturamento_Detalhe_Romaneio;
  // OldValue is the seal as the row was read, not as it stood before the latest keystroke. The
  // rules that compare the two thus see a change against the stored value, even if the row was
  // posted to the cache in between.
  const Variant lacre = campo("NUMERO_LACRE")->Value();
  const Variant lacreAntes = campo("NUMERO_LACRE")->OldValue();

  // In freight mode a newly typed seal is refused until someone has released the romaneio. The
  // list treats plate, state and seal together as ready to invoice, so the seal could turn a
  // romaneio into 'A' before its freight was closed. An unchanged or emptied seal passes.
  if (grava_romaneio && frete && lacre.AsString() != lacreAntes.AsString() && !vazio(lacre) &&
      vazio(campo("USUARIO_LIBERACAO_FATURAMENTO")->Value()))
    recusa("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!",
           mtWarning);

  if (detalhe && grava_romaneio) {
    // Without the Multi CT-e integration the operation type is wiped at each save, so a value left
    // over from earlier cannot stay in the row. With the integration on it becomes compulsory, and
    // 0 counts as not filled.
    if (ParametroNumero("ATIVAR_INTEGRACAO_MULTI_CTE") != 1)
      campo("ID_TIPO_OPERACAO_TRANSP")->Clear();
    else if (campo("ID_TIPO_OPERACAO_TRANSP")->AsFloat() <= 0)
      recusa("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.",
             mtInformation);
  }

  // A tick is no save of the romaneio: compared with the tick before this
  // edit, so that unticking is one too.
  if (campo("SELECAO_EDOC")->Value().AsString() != selecaoAntesEdicao_.AsString()) return;

  const Variant romaneio = campo("SEQUENCIAL_ROMANEIO")->Value();
  const int modalidade = campo("CODIGO_MODALIDADE_FRETE")->AsInteger();
  // Freight kinds 2 and 9 go without a carrier. For them the checks on carrier, weighing, CT-e
  // order, driver and deliverers are skipped, and the delivery sector is cleared. The hook,
  // return-note and vehicle checks still apply.
  const bool transportadora = modalidade != 2 && modalidade != 9;
  const Variant sequencialTransportadora = campo("SEQUENCIAL_TRANSPORTADORA")->Value();

  if (detalhe) {
    if (grava_romaneio) {
      // Asked only when the seal goes from empty to filled. Correcting a seal that was already
      // stored is not held back by orders still open in the expedition, while the first seal waits
      // until no order of the romaneio has EXPEDIDO = 0.
      if (vazio(lacreAntes) && !vazio(lacre)) {
        auto pedidos = AbreQuery(
            "SELECT  /*PRG # 4405*/ COUNT(1) QTD_PEDIDOS\n"
            "  FROM VORTA_VEN.PEDIDO\n"
            " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
            "   AND EXPEDIDO = 0",
            {{"SEQUENCIAL_ROMANEIO", romaneio}});
        if (pedidos->FieldByName("QTD_PEDIDOS")->AsFloat() > 0) {
          Application().MessageBox(
              "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não "
              "foram encerrados na Expedição. Por favor, verifique!",
              ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
          foca(detalhe->DBEdit_Lacre);
          Abort();
        }
      }
      if (transportadora && vazio(sequencialTransportadora))
        recusa("É necessário selecionar a Transportadora !", mtError);
      if (campo("QUANTIDADE_GANCHO")->AsFloat() != 0) {
        // Bone-in cuts shipped: units of the items without lots, else the
        // items' lots.
        const std::string base =
            "  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR\n"
            " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
            "   AND PD.EXPEDIDO = 1\n"
            "   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
            "   AND IP.EXPEDIDO = 1\n"
            "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
            "   AND PR.TIPO_CLASSIFICACAO = 'CCO'\n";
        // Each half of the UNION drops a zero through its HAVING, so a romaneio without shipped
        // bone-in cuts returns no row at all instead of a row with 0. That is why IsEmpty is
        // enough to refuse hooks on such a load.
        auto osso = AbreQuery(
            "SELECT /*PRG# 4405*/ SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE\n" + base +
                "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE L\n"
                "                    WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
                "HAVING SUM(IP.QUANTIDADE_EXPEDIDO) > 0\n"
                "UNION ALL\n"
                "SELECT COUNT(*) QUANTIDADE\n" +
                base +
                "   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE L\n"
                "                WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
                "HAVING COUNT(*) > 0",
            {{"SEQUENCIAL_ROMANEIO", romaneio}});
        if (osso->IsEmpty())
          recusa(
              "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não "
              "possui carregamento de carne com osso!",
              mtError);
        const double quantidade = osso->FieldByName("QUANTIDADE")->AsFloat();
        // One hook for each piece at the most: with 12 pieces shipped, 12 hooks pass and 13 are
        // refused with the 12 named in the message. fabs makes -13 count as 13, so a negative
        // entry cannot slip under the limit.
        if (std::fabs(campo("QUANTIDADE_GANCHO")->AsFloat()) > quantidade)
          recusa(
              "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ "
              "osso (" +
                  FloatToStr(quantidade) + ")!",
              mtError);
      }
      if (transportadora && ParametroNumero("SOLICITA_PLACA_EXPEDICAO") == 1 &&
          campo("ID_PESAGEM")->IsNull()) {
        Application().MessageBox("É necessário informar uma pesagem para este romaneio.",
                                 "Faturamento", MB_ICONERROR | MB_OK);
        Abort();
      }
    }

    // The screen edits the sector by its code, while the table stores its id. The id is looked up
    // again at each save, and cleared when the code is empty or the freight kind has no carrier,
    // so an id from an earlier choice does not remain behind a changed code.
    if (transportadora && !vazio(campo("CODIGO_SETOR_ENTREGA")->Value()))
      campo("ID_SETOR_ENTREGA")
          ->SetValue(BuscaValorCampo("vorta_ven.setor_entrega", "id_setor_entrega",
                                     "codigo_setor_entrega",
                                     campo("CODIGO_SETOR_ENTREGA")->Value()));
    else
      campo("ID_SETOR_ENTREGA")->Clear();

    const Variant pedidoCTe = campo("ID_CTE_PEDIDO")->Value();
    // The order inside this condition matters. TransportadoraGeraCTe also sets
    // transp_conhecimento_tr, which the next operand reads; swapped round, the test would use the
    // flag of whichever carrier was asked about last. A hidden detail screen skips the rule, since
    // there would be no field to send the clerk to.
    if (detalhe->Visible() && transportadora && TransportadoraGeraCTe(sequencialTransportadora) &&
        transp_conhecimento_tr == 1 && pedidoCTe.IsNull()) {
      MessageDlg(
          "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
          "Transporte.\r\nÉ necessário informar o Pedido CT-e. ",
          mtInformation, {mbOK}, 0);
      foca(detalhe->DBEdit_PedidoCTe);
      Abort();
    }
    if (transportadora && !pedidoCTe.IsNull()) {
      auto cte = AbreQuery(
          "SELECT CP.SITUACAO,\n"
          "       DECODE((SELECT T.ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA T\n"
          "                WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA),\n"
          "              CP.ID_ENTIDADE_EMITENTE, 1, 0) EMITENTE,\n"
          "       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO\n"
          "  FROM VORTA_FIS.CTE_PEDIDO CP\n"
          " WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO",
          {{"ID_CTE_PEDIDO", pedidoCTe}, {"SEQUENCIAL_TRANSPORTADORA", sequencialTransportadora}});
      // The first rule that fails gives the message: unknown order, another issuer, closed,
      // cancelled, no balance left. EMITENTE is 1 when the carrier and the CT-e order belong to
      // the same entity. An empty text at the end means that the CT-e order may be used.
      std::string motivo;
      if (cte->IsEmpty())
        motivo = "Atenção! Pedido CT-e não cadastrado.";
      else if (cte->FieldByName("EMITENTE")->AsFloat() != 1)
        motivo = "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.";
      else if (cte->FieldByName("SITUACAO")->AsString() == "F")
        motivo = "Atenção! O Pedido CT-e informado já está Fechado.";
      else if (cte->FieldByName("SITUACAO")->AsString() == "C")
        motivo = "Atenção! O Pedido CT-e informado foi Cancelado.";
      else if (cte->FieldByName("SALDO")->AsFloat() <= 0)
        motivo = "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.";
      if (!motivo.empty()) {
        MessageDlg(motivo, mtInformation, {mbOK}, 0);
        foca(detalhe->DBEdit_PedidoCTe);
        Abort();
      }
    }
  }

  const Variant notaRetorno = campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (campo("LOCAL_EXPEDICAO")->AsString() == "A" && !notaRetorno.IsNull()) {
    // One query holds both conditions, which is why one message covers both: the return note's
    // supplier must be the entity that administers the export warehouse, and no other romaneio may
    // already carry the note. The romaneio being saved is left out of that second test, so saving
    // it twice is no conflict.
    auto nota = AbreQuery(
        "SELECT 1\n"
        "  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.FORNECEDOR F,\n"
        "       VORTA_VEN.ARMAZEM_EXPORTACAO A, VORTA_VEN.ENTIDADE EN\n"
        " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
        "   AND A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO\n"
        "   AND EN.ID_ENTIDADE = A.ID_ENTIDADE\n"
        "   AND F.ID_ENTIDADE = EN.ID_ENTIDADE\n"
        "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ROMANEIO R\n"
        "                    WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
        "                      AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO)",
        {{"SEQUENCIAL_NOTA_ENTRADA", notaRetorno},
         {"ID_ARMAZEM_EXPORTACAO", campo("ID_ARMAZEM_EXPORTACAO")->Value()},
         {"SEQUENCIAL_ROMANEIO", romaneio}});
    if (nota->IsEmpty())
      recusa(
          "Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a "
          "outro Romaneio! ",
          mtError);
  }

  if (GravandoFreteRomaneio &&
      Length(Trim(campo("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString())) < 15)
    recusa("É Necessário informar uma Justificativa maior que 15 caracteres", mtWarning);

  if (transportadora) {
    // True only for a record proven inactive. An empty or zero code, an empty name beside it, an
    // unknown code and a record without an entity all answer false and let the save go on. The
    // entity id is read as column 0, so a statement passed here has to select it first.
    auto inativa = [&](const char* codigo, const char* nome, const std::string& sql) {
      const Variant valor = campo(codigo)->Value();
      if (vazio(valor) || valor.AsFloat() == 0 || vazio(campo(nome)->Value())) return false;
      auto entidade = AbreQuery(sql, {{"CODIGO", valor}});
      // A record without an entity has nothing to be inactive.
      return !entidade->IsEmpty() && !entidade->Fields(0)->IsNull() &&
             EntidadeAtiva(entidade->Fields(0)->Value()) == 0;
    };
    const std::string transportadoraSql =
        "SELECT ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA\n"
        " WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO";
    const std::string funcionarioSql =
        "SELECT ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO";
    const char* const kFim =
        " encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";
    if (inativa("SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", transportadoraSql))
      recusa(std::string("Atenção! Essa Transportadora") + kFim, mtError);
    if (inativa("CODIGO_MOTORISTA", "MOTORISTA_NOME", funcionarioSql))
      recusa(std::string("Atenção! Esse Mototrista") + kFim, mtError);
    if (inativa("CODIGO_ENTREGADOR", "ENTREGADOR_NOME", funcionarioSql))
      recusa(std::string("Atenção! Esse Entregador 1") + kFim, mtError);
    if (inativa("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", funcionarioSql))
      recusa(std::string("Atenção! Esse Entregador 2") + kFim, mtError);
  }

  // Unlike the carrier and crew checks above, this one holds for each freight kind: whenever a
  // vehicle is named it has to exist and be active. An empty status counts as not active here, as
  // only 'A' passes.
  if (!vazio(campo("CODIGO_VEICULO")->Value())) {
    auto veiculo = AbreQuery(
        "SELECT ATIVO_INATIVO FROM VORTA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO",
        {{"CODIGO", campo("CODIGO_VEICULO")->Value()}});
    if (veiculo->IsEmpty()) recusa("Atenção! Veículo não localizado. Verifique!", mtWarning);
    if (veiculo->FieldByName("ATIVO_INATIVO")->AsString() != "A")
      recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning);
  }
}

void TF_Faturamento::Q_RomaneioAfterPost(TDataSet& DataSet) {
  // An unchanged tick means that the romaneio itself was posted, so the full save rules are
  // switched back on for the next time. grdRomaneioSELECAO_EDOCPropertiesChange, b_freteClick and
  // b_fechamentoClick may have switched them off before.
  if (DataSet.FieldByName("SELECAO_EDOC")->Value().AsString() == selecaoAntesEdicao_.AsString()) {
    grava_romaneio = true;
    return;
  }
  // A tick is never written: it is kept as the row's value as read, so that
  // neither the romaneio detail's close question nor a later save of the
  // romaneio takes it for a change to write.
  DataSet.CommitUpdates();
}

bool TF_Faturamento::TransportadoraGeraCTe(const Variant& Transportadora) {
  // Gives two answers. transp_conhecimento_tr takes the carrier's own flag, while the result is
  // true when none of the companies has the carrier's CGC, that is, when the carrier is an outside
  // one. SO_NUMERO compares digits only, so 12.345 and 12345 match. An unknown carrier sets the
  // flag to 0 and answers false.
  auto q = AbreQuery(
      "SELECT NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) GERAR_CONHECIMENTO_TRANSPORTE,\n"
      "       (SELECT COUNT(*) FROM VORTA_FIS.EMPRESA E\n"
      "         WHERE VORTA.SO_NUMERO(E.CGC) = VORTA.SO_NUMERO(T.CGC)) EMPRESAS\n"
      "  FROM VORTA_VEN.TRANSPORTADORA T\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA",
      {{"SEQUENCIAL_TRANSPORTADORA", Transportadora}});
  if (q->IsEmpty()) {
    transp_conhecimento_tr = 0;
    return false;
  }
  transp_conhecimento_tr = q->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsFloat();
  return q->FieldByName("EMPRESAS")->AsFloat() == 0;
}

// A row takes the text colour of its state's tick box; the focused row is
// drawn in white on dark blue.
void TF_Faturamento::grdRomaneioDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                           TcxGridDBColumn*, TcxCellStyle& Style,
                                                           bool&) {
  if (RowIndex == Sender->FocusedRowIndex()) {
    Style.Color = 6956042;
    Style.TextColor = clWhite;
    return;
  }
  // Only a data row has a record behind it; for any other row RecNo would point at nothing useful.
  // The state is then read by record number through RowValue, so painting does not move the
  // query's cursor and set off AfterScroll.
  const TcxGridRow& linha = Sender->Rows(RowIndex);
  if (!linha.IsData) return;
  const std::string tipo =
      Q_Romaneio->RowValue(linha.RecNo, Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index())
          .AsString();
  if (tipo == "A")
    Style.TextColor = cbAptosFaturar->Color;
  else if (tipo == "P")
    Style.TextColor = cbPendentes->Color;
  else if (tipo == "F")
    Style.TextColor = cbFaturados->Color;
  else if (tipo == "I")
    Style.TextColor = cbAutorizados->Color;
}

void TF_Faturamento::AtualizaObservacoes() {
  Q_ObservacaoFaturamento->Close();
  // An empty list binds a null romaneio. A comparison with null matches nothing, so the query
  // opens without rows and the group box hides, with no separate branch for the empty case.
  Q_ObservacaoFaturamento->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(Q_Romaneio->IsEmpty() ? Variant()
                                      : Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_ObservacaoFaturamento->Open();
  grpObservacoes->SetVisible(!Q_ObservacaoFaturamento->IsEmpty());
}

void TF_Faturamento::AtualizaBotoesRomaneio() {
  b_faturar->Caption = "&Faturar";
  b_faturar->Hint = "Gerar Notas Fiscais para os Pedidos do Romaneio";
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  int codigo = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsInteger();
  if (!RamoFrigorifico(RamoAtividadeEmpresa(codigo))) return;
  // Distribution is offered when the romaneio has wholesaler orders or its DISTRIBUIR column is
  // 'C', and then only while it is pending: with VAZODAZO = 2 and state 'P' the button shows, and
  // with state 'A' it goes again. Companies outside the slaughterhouse branches have already left
  // the method.
  bool representante = Q_Romaneio->FieldByName("VAZODAZO")->AsFloat() > 0;
  if (!representante && Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() != "C")
    b_distribuir->Hide();
  else
    b_distribuir->SetVisible(Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() == "P");
}

void TF_Faturamento::ReabreListaRomaneios(double Romaneio) {
  Q_Romaneio->DisableControls();
  try {
    // 0 stands for "the romaneio in focus now", and its id has to be read before Close. The query
    // keeps its bound parameters, so the same period and states are read again. If the romaneio
    // has left the list in the meantime, Locate finds nothing and the cursor stays where Open put
    // it.
    if (Romaneio == 0 && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
      Romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
    Q_Romaneio->Close();
    Q_Romaneio->Open();
    Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(Romaneio));
  } catch (...) {
    // The controls must come back on before the error goes further. Disabling is counted, so one
    // missing EnableControls would leave the grid without updates for as long as the dataset
    // lives.
    Q_Romaneio->EnableControls();
    throw;
  }
  Q_Romaneio->EnableControls();
}

std::vector<int> TF_Faturamento::LinhasMarcadas(TcxGridDBTableView* view,
                                                const std::string& campo) {
  // The answer holds record numbers, in the order in which the view gives them, and an inactive
  // dataset gives an empty list. The numbers are good only until the dataset is reopened or its
  // rows are moved, so routines that do either collect the keys from them first.
  std::vector<int> linhas;
  TDataSet* ds = view->DataController.DataSet();
  if (!ds || !ds->Active()) return linhas;
  int indice = ds->FieldByName(campo)->Index();
  for (int recNo : view->DataRecNos())
    if (ds->RowValue(recNo, indice).AsString() == "1") linhas.push_back(recNo);
  return linhas;
}

int TF_Faturamento::ContaRomaneiosSelecionados() {
  return static_cast<int>(LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").size());
}

int TF_Faturamento::ContaMDFeSelecionados() {
  return static_cast<int>(LinhasMarcadas(grdMDFeDBTableView1, "SELECAO").size());
}

// The walk of the selection buttons: modo 1 ticks, 0 unticks, -1 inverts.
void TF_Faturamento::AlteraSelecao(TcxGridDBTableView* view, TDataSet* dataSet,
                                   const std::string& campo, const std::string& chave, int modo) {
  if (!dataSet->Active() || dataSet->IsEmpty()) return;
  int atual = dataSet->RecNo();
  int iCampo = dataSet->FieldByName(campo)->Index();
  int iChave = dataSet->FieldByName(chave)->Index();
  // Keys and marks are copied out before anything changes, because Locate and Post move the cursor
  // while the loop runs; each row is then found again by its key. Rows already in the wanted state
  // are passed over: with 3 of 10 ticked, ticking all posts 7 rows.
  std::vector<std::pair<Variant, bool>> linhas;
  for (int recNo : view->DataRecNos())
    linhas.emplace_back(dataSet->RowValue(recNo, iChave),
                        dataSet->RowValue(recNo, iCampo).AsString() == "1");
  dataSet->DisableControls();
  try {
    for (const auto& [valor, marcada] : linhas) {
      // A negative mode turns each row's own mark round, so none is skipped: ticks 1, 0, 1 become
      // 0, 1, 0. With mode 1 or 0 the target is the same for all rows, and the test below leaves
      // out those that already have it.
      int novo = modo < 0 ? (marcada ? 0 : 1) : modo;
      if (modo >= 0 && marcada == (modo == 1)) continue;
      if (!dataSet->Locate(chave, valor)) continue;
      dataSet->Edit();
      dataSet->FieldByName(campo)->SetAsInteger(novo);
      dataSet->Post();
    }
  } catch (...) {
    dataSet->SetRecNo(atual);
    dataSet->EnableControls();
    throw;
  }
  // The record number still names the same row, because the loop edits rows but inserts and
  // deletes none. It is restored before the controls come back on, so the grid does not show the
  // walk.
  dataSet->SetRecNo(atual);
  dataSet->EnableControls();
}

void TF_Faturamento::MarcaTodosRomaneios(int valor) {
  // The list is read again first, so the ticks fall on romaneios as they stand now and not on rows
  // that another user has since invoiced. Reopening also loses the earlier ticks, which live in
  // memory only; that is why InverteSelecaoRomaneios does not reopen, as it would find nothing
  // left to invert.
  ReabreListaRomaneios(0);
  AlteraSelecaoRomaneios(valor);
}

void TF_Faturamento::InverteSelecaoRomaneios() { AlteraSelecaoRomaneios(-1); }

void TF_Faturamento::b_SelecionarTodosClick(TObject*) { MarcaTodosRomaneios(1); }
void TF_Faturamento::b_DesmarcarTodosClick(TObject*) { MarcaTodosRomaneios(0); }
void TF_Faturamento::b_InverterSelecaoClick(TObject*) { InverteSelecaoRomaneios(); }

// A tick is not a change of the romaneio: the save rules must not take the
// post that follows for one.
void TF_Faturamento::grdRomaneioSELECAO_EDOCPropertiesChange(TObject*) { grava_romaneio = false; }

void TF_Faturamento::AlteraSelecaoRomaneios(int modo) {
  AlteraSelecao(grdRomaneioDBTableView1, Q_Romaneio, "SELECAO_EDOC", "SEQUENCIAL_ROMANEIO", modo);
}

void TF_Faturamento::AlteraSelecaoMDFe(int modo) {
  AlteraSelecao(grdMDFeDBTableView1, Q_MDFe, "SELECAO", "SEQUENCIAL_ROMANEIO", modo);
}

void TF_Faturamento::SpeedButton11Click(TObject*) { AlteraSelecaoMDFe(1); }
void TF_Faturamento::SpeedButton10Click(TObject*) { AlteraSelecaoMDFe(0); }
void TF_Faturamento::SpeedButton9Click(TObject*) { AlteraSelecaoMDFe(-1); }

bool TF_Faturamento::cobrarFreteCliente(double Romaneio) {
  // The key lookup of the frame takes plain column names only, not an aggregate.
  auto q = AbreQuery(
      "SELECT MAX(NVL(COBRAR_FRETE_VENDA, 0)) COBRAR_FRETE_VENDA FROM VORTA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"ROMANEIO", Variant(Romaneio)}});
  // MAX without any order still returns one row, holding null, so the value is tested for being a
  // number before it is read. One order that charges the freight to the client is enough for true,
  // even if the others do not.
  Variant v = q->Fields(0)->Value();
  return v.IsNumeric() && v.AsFloat() > 0;
}

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double Romaneio) {
  auto q =
      AbreQuery("SELECT 1 FROM VORTA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_ROMANEIO = :ROMANEIO",
                {{"ROMANEIO", Variant(Romaneio)}});
  // More than a test: when it answers true the clerk has already been told why, so the caller
  // simply returns. The message has to stay on this side, or the closing would end without a word.
  if (q->IsEmpty()) return false;
  MessageDlg(
      "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
      "Transferência Abate",
      mtInformation, {mbOK}, 0);
  return true;
}

// ---- buttons of the invoicing tab ---------------------------------------------------

void TF_Faturamento::SemTimer(const std::function<void()>& acao) {
  // A tick of the timer while a modal screen is open would reopen Q_Romaneio underneath a screen
  // that is working on its current row. The timer is therefore stopped for the whole action and
  // comes back on both ways out, if the company uses the automatic search.
  Timer1->SetEnabled(false);
  // Screens of this version may be missing: a failed link must not stop the
  // automatic search for the rest of the session.
  try {
    acao();
  } catch (...) {
    HabilitaTimerSeAutomatico();
    throw;
  }
  HabilitaTimerSeAutomatico();
}

void TF_Faturamento::b_PedidosClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para exibir os pedidos.",
                 "É permitido selecionar apenas 1 romaneio para exibir os pedidos .");
  // The ticked row counts here, not the focused one. The id is read by record number, which leaves
  // the list's cursor and its focus where they were.
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  Variant romaneio =
      Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index());
  SemTimer([&romaneio] {
    Owned<TF_Faturamento_Detalhe> detalhe = Create<TF_Faturamento_Detalhe>();
    F_Faturamento_Detalhe = detalhe.get();
    detalhe->Q_Pedido->Close();
    detalhe->Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
    detalhe->Q_Pedido->Open();
    detalhe->ShowModal();
  });
}

void TF_Faturamento::b_distribuirClick(TObject*) {
  // The parameter picks the screen: 'A' opens the ordinary distribution, 'M' the one by weight,
  // and anything else the note generator. Closed or missing parameters give an empty text and so
  // end up at the note generator as well.
  std::string modo = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                         ? Q_Parametros->FieldByName("DISTRIBUICAO_VAZODAZO")->AsString()
                         : "";
  // The screen goes when the modal use ends, also when it ends in an error.
  auto mostra = [](TForm* tela) {
    try {
      tela->ShowModal();
    } catch (...) {
      tela->Release();
      throw;
    }
    tela->Release();
  };
  if (modo == "A") {
    F_DistribuicaoVazodazo =
        make<TF_DistribuicaoVazodazo>(&Application(), "F_DistribuicaoVazodazo");
    mostra(F_DistribuicaoVazodazo);
  } else if (modo == "M") {
    F_DistribuicaoVazodazoPeso =
        make<TF_DistribuicaoVazodazoPeso>(&Application(), "F_DistribuicaoVazodazoPeso");
    mostra(F_DistribuicaoVazodazoPeso);
  } else {
    SemTimer([] {
      Owned<TF_Gera_Nota_Saida> gera = Create<TF_Gera_Nota_Saida>();
      F_Gera_Nota_Saida = gera.get();
      gera->ShowModal();
    });
  }
}

void TF_Faturamento::b_freteClick(TObject*) {
  frete = true;
  grava_romaneio = false;
  Variant romaneio = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                         ? Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                         : Variant();
  // Freight mode belongs to this one opening of the detail screen: left on,
  // the next save of a romaneio would run the freight rules.
  try {
    SemTimer([this] {
      Owned<TF_Faturamento_Detalhe_Romaneio> tela = Create<TF_Faturamento_Detalhe_Romaneio>();
      F_Faturamento_Detalhe_Romaneio = tela.get();
      tela->AlteraRegistro(Q_Romaneio);
    });
  } catch (...) {
    frete = false;
    throw;
  }
  // Invoicing is offered once something of the romaneio or of its children
  // was weighed, shipped or released for invoicing.
  auto movimentado = AbreQuery(
      "SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO\n"
      "   AND (IP.QUANTIDADE_PESO > 0 OR IP.QUANTIDADE_EXPEDIDO > 0 OR IP.QUANTIDADE_FATURAR > 0)",
      {{"SEQUENCIAL_ROMANEIO", romaneio}});
  // An empty list has left the romaneio null, which matches no item, so invoicing is switched off
  // in that case too. The button and its menu entry change together; otherwise Ctrl+F would offer
  // what the button refuses.
  b_faturar->SetEnabled(!movimentado->IsEmpty());
  Faturar1->Enabled = !movimentado->IsEmpty();
  frete = false;
}

// ---- links: grouping, monitoring, freight platform, delivery order --------------------

void TF_Faturamento::b_AgruparClick(TObject*) {
  if (ContaRomaneiosSelecionados() == 0) Recusa("Selecione um romaneio para continuar.");
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.",
                 mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
    return;
  // The memory table serves one grouping after another. It is created the first time and merely
  // emptied later, since creating it again while it is open is not the same as clearing its rows.
  if (Q_AgruparRomaneios->Active())
    Q_AgruparRomaneios->EmptyTable();
  else
    Q_AgruparRomaneios->CreateDataSet();

  const std::vector<int> linhas = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC");
  auto valor = [this](int recNo, const char* campo) {
    return Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName(campo)->Index());
  };
  // Dates are compared by their day as shown: romaneios of one day always match.
  auto texto = [&](int recNo, const char* campo, bool data) {
    Variant v = valor(recNo, campo);
    if (v.IsNull()) return std::string();
    return data ? DateToStr(DateOf(v.AsDateTime())) : v.AsString();
  };
  struct Igual {
    const char* campo;
    bool data;
    const char* mensagem;
  };
  // One entry for each value that all the romaneios of a group must share, with the message shown
  // when one differs. The flag marks dates, which are compared by their day only. A further rule
  // of this kind needs only another entry.
  static const Igual kIguais[] = {
      {"DATA_ROMANEIO", true,
       "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
      {"DATA_FATURAMENTO", true,
       "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
      {"PLACA_VEICULO", false,
       "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
      {"CODIGO_VEICULO", false,
       "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
      {"SEQUENCIAL_TRANSPORTADORA", false,
       "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
      {"CODIGO_MOTORISTA", false,
       "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
  };
  // Every row is checked before anything is written, so a refusal leaves the
  // hand-over list and the memory table as they were.
  const int referencia = linhas.front();
  // Each ticked row is compared with the first one, which makes all of them equal to each other
  // without testing pairs. The first row is compared with itself too, so that the checks on state,
  // MDF-e and master also reach it. Two rows without a plate give two empty texts and count as
  // equal.
  for (int recNo : linhas) {
    for (const Igual& c : kIguais)
      if (texto(recNo, c.campo, c.data) != texto(referencia, c.campo, c.data)) Recusa(c.mensagem);
    if (texto(recNo, "TIPO_ROMANEIO", false) != "I")
      Recusa(
          "Para continuar todos os romaneios selecionados devem estar \"Faturados\" e "
          "\"Autorizados\".");
    if (!Trim(texto(recNo, "ID_MDFE", false)).empty())
      Recusa("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado.");
    if (!Trim(texto(recNo, "SEQUENCIAL_ROMANEIO_MESTRE", false)).empty())
      Recusa("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\".");
    if (texto(recNo, "RM", false) == "1")
      Recusa("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\".");
  }

  std::vector<Variant> numeros;
  for (int recNo : linhas) numeros.push_back(valor(recNo, "SEQUENCIAL_ROMANEIO"));
  // Filled only after all rows have passed, and in one transaction. The ids were collected into a
  // vector before, so nothing here depends on record numbers still being right once the dialog has
  // worked on the data.
  PreencheClausulaIn(14, numeros);
  for (int recNo : linhas) {
    Q_AgruparRomaneios->Append();
    for (const char* campo : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA_ROMANEIO", "PEDIDOS",
                              "NOTAS_FISCAIS", "PLACA_VEICULO", "SEQUENCIAL_TRANSPORTADORA"})
      Q_AgruparRomaneios->FieldByName(campo)->SetValue(valor(recNo, campo));
    Q_AgruparRomaneios->FieldByName("RAZAO_SOCIAL")->SetValue(valor(recNo, "NOME_TRANSPORTADORA"));
    Q_AgruparRomaneios->Post();
  }

  {
    // The inner braces end the dialog's life before the list is reopened. It reads the copies in
    // Q_AgruparRomaneios, so it shows the ticked romaneios only and does not touch the cursor of
    // the main list.
    Owned<TF_Faturamento_Agrupar_Romaneios> dialogo = Create<TF_Faturamento_Agrupar_Romaneios>();
    F_Faturamento_Agrupar_Romaneios = dialogo.get();
    dialogo->DS_Romaneios->SetDataSet(Q_AgruparRomaneios);
    dialogo->ShowModal();
  }
  ReabreListaRomaneios(0);
}

namespace {
const char* const kSomenteAutorizados =
    "Para continuar todas as NFes devem estar na situação \"Autorizado\".";
}  // namespace

void TF_Faturamento::b_MonitoramentoClick(TObject*) {
  const std::vector<int> linhas = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC");
  if (linhas.empty()) Recusa("Não foi selecionado um romaneio para realizar o monitoramento.");
  const int iTipo = Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index();
  for (int recNo : linhas)
    if (Q_Romaneio->RowValue(recNo, iTipo).AsString() != "I") Recusa(kSomenteAutorizados);
  const Variant romaneio =
      Q_Romaneio->RowValue(linhas.back(), Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index());
  if (!b_Monitoramento->Enabled()) return;

  std::string layout = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                           ? Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString()
                           : "";
  // A trip still marked as being sent goes back to pending before the screen
  // sends it again.
  if (layout == "T")
    ExecutaBloco(
        "update vorta_ven.romaneio set status_monitoramento = 0 where status_monitoramento = "
        "'P' and sequencial_romaneio = :sequencial_romaneio",
        {{"sequencial_romaneio", romaneio}});
  // TF_IntegracaoMonitoramentoViagens takes the company and the romaneio
  // (and, for layout "X", the calling form) once its unit is part of the library.
  TelaIndisponivel("TF_IntegracaoMonitoramentoViagens");
  B_Localiza->Click();
}

void TF_Faturamento::b_MultiCTeClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para realizar a integração Multi CTe.",
                 "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  if (Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index()).AsString() !=
      "I")
    Recusa(kSomenteAutorizados);
  if (!b_MultiCTe->Enabled()) return;
  TelaIndisponivel("TF_MultiCTe");
}

void TF_Faturamento::b_ordem_entregaClick(TObject*) {
  SemTimer([this] {
    // Returning here leaves only the lambda. SemTimer still runs to its end and switches the
    // automatic search back on, so a cancelled dialog needs no clean-up of its own.
    if (F_Faturamento_Impressao_Parametros->ShowModal() != mrOk) return;
    auto notas = AbreQuery(
        "SELECT /*PRG# 4405*/ DISTINCT N.sequencial_nota_saida sequencial_nota_saida, "
        "n.sequencial_romaneio\n"
        "  FROM VORTA_MAT.Nota_Saida N, VORTA_VEN.Romaneio R\n"
        " WHERE R.sequencial_romaneio = N.sequencial_romaneio\n"
        "   AND N.situacao IN ('G', 'I')\n"
        "   AND R.sequencial_romaneio BETWEEN :sequencial_romaneio_inicial\n"
        "                                 AND :sequencial_romaneio_final\n"
        " ORDER BY n.sequencial_romaneio, N.sequencial_nota_saida",
        {{"sequencial_romaneio_inicial",
          Variant(F_Faturamento_Impressao_Parametros->Romaneio_Inicial)},
         {"sequencial_romaneio_final",
          Variant(F_Faturamento_Impressao_Parametros->Romaneio_Final)}});
    // The ids travel through key 0, from which Q_Ordem_Carregamento takes its notes. The key is
    // refilled before the test for an empty result, so a refused print leaves no ids of an earlier
    // one behind to be printed later.
    std::vector<Variant> numeros;
    for (notas->First(); !notas->Eof(); notas->Next())
      numeros.push_back(notas->FieldByName("sequencial_nota_saida")->Value());
    PreencheClausulaIn(0, numeros);
    if (numeros.empty()) Recusa("Não há ordens de entrega a serem impressas !", mtInformation);

    Q_Ordem_Carregamento->Close();
    Q_Ordem_Carregamento->Open();
    // The query stays open for as long as the preview is shown, because the report draws its rows
    // through the pipeline while pages are made. It is closed on both ways out, so the next print
    // always starts from a fresh read of key 0.
    try {
      RP_Ordem_Carregamento->DeviceType = "Preview";
      Owned<TF_Preview> preview = Create<TF_Preview>();
      F_Preview = preview.get();
      preview->Execute(RP_Ordem_Carregamento.get());
    } catch (...) {
      Q_Ordem_Carregamento->Close();
      throw;
    }
    Q_Ordem_Carregamento->Close();
  });
}

void TF_Faturamento::RP_Ordem_CarregamentoBeforePrint(TObject*) {
  // The flag is set before the logo is fetched, so the attempt is made once for the life of the
  // form, whether or not it succeeds. A company without a logo is then not asked about again at
  // each print.
  if (logoOrdemCarregamento_) return;
  logoOrdemCarregamento_ = true;
  // Printed without a logo when the company has none or it cannot be read.
  if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa()) ppImageLogo->Picture = *logo;
}

void TF_Faturamento::CriaOrdemCarregamento() {
  // Holds the ticked romaneios while the grouping dialog is open. The column names repeat those of
  // Q_Romaneio so that b_AgruparClick can copy them by name. RAZAO_SOCIAL is the exception: it is
  // filled separately from NOME_TRANSPORTADORA.
  Q_AgruparRomaneios = make<TMemTable>(this, "Q_AgruparRomaneios");
  Q_AgruparRomaneios->FieldDefs.Add("SEQUENCIAL_ROMANEIO", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("CODIGO_EMPRESA", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("DATA_ROMANEIO", ftDateTime);
  Q_AgruparRomaneios->FieldDefs.Add("PEDIDOS", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("NOTAS_FISCAIS", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("PLACA_VEICULO", ftString, 10);
  Q_AgruparRomaneios->FieldDefs.Add("SEQUENCIAL_TRANSPORTADORA", ftFloat);
  Q_AgruparRomaneios->FieldDefs.Add("RAZAO_SOCIAL", ftString, 100);

  // One row per note item. The delivery place is the note's rural property,
  // else the client's address; a page per romaneio and client, so that each
  // client signs for its own goods under its own name and address.
  Q_Ordem_Carregamento = QueryDaTela(this, "Q_Ordem_Carregamento");
  // GRUPO joins romaneio and client, for example "501-77", and the ORDER BY starts with the same
  // two columns. Rows of one group must arrive together, or the report would start a new page for
  // a client it has already printed. QUANTIDADE_CONVERTIDA shows 36 units with a box quantity of
  // 12 as 3 when METODO_CONVERSAO is 'E', and as 432 with any other method.
  Q_Ordem_Carregamento->SQL.SetText(
      "SELECT /*PRG# 4405*/ RO.SEQUENCIAL_ROMANEIO, RO.DATA_SAIDA, RO.PLACA_VEICULO,\n"
      "       RO.SEQUENCIAL_ROMANEIO || '-' || NS.CODIGO_CLIENTE GRUPO,\n"
      "       E.RAZAO_SOCIAL NOME_EMPRESA, E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL IE_EMPRESA,\n"
      "       E.TELEFONE FONE_EMPRESA, E.FAX FAX_EMPRESA,\n"
      "       DECODE(E.NUMERO, NULL, E.ENDERECO, E.ENDERECO || ', ' || E.NUMERO) "
      "ENDERECO_EMPRESA,\n"
      "       E.CEP CEP_EMPRESA, E.CIDADE CIDADE_EMPRESA, E.UF UF_EMPRESA,\n"
      "       CL.RAZAO_SOCIAL NOME_CLIENTE, CL.TELEFONE FONE_CLIENTE, CL.CGC CNPJ_CLIENTE,\n"
      "       CL.INSCRICAO_ESTADUAL IE_CLIENTE,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.ENDERECO, PR.ENDERECO) ENDERECO_ENTREGA,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.CEP, PR.CEP) CEP_ENTREGA,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.CIDADE, PR.CIDADE) CIDADE_ENTREGA,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, CL.UF, PR.UF) UF_ENTREGA,\n"
      "       PR.COMPLEMENTO ITINERARIO,\n"
      "       T.RAZAO_SOCIAL NOME_TRANSPORTADOR, ET.ENDERECO ENDERECO_TRANSPORTADOR,\n"
      "       ET.CIDADE CIDADE_TRANSPORTADOR, ET.UF UF_TRANSPORTADOR,\n"
      "       DECODE(NVL(RO.CODIGO_MOTORISTA, 0), 0, RO.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,\n"
      "       EF.CNPJ_CPF CPF_MOTORISTA,\n"
      "       NS.NOTA_SAIDA, P.DESCRICAO DESCRICAO_PRODUTO, NVL(U.DESCRICAO, P.UNIDADE) UNIDADE,\n"
      "       ISP.QUANTIDADE,\n"
      // Without a box quantity the quantity stays as invoiced.
      "       DECODE(NVL(P.QUANTIDADE_CAIXA, 0), 0, ISP.QUANTIDADE,\n"
      "              DECODE(P.METODO_CONVERSAO, 'E', ISP.QUANTIDADE / P.QUANTIDADE_CAIXA,\n"
      "                     ISP.QUANTIDADE * P.QUANTIDADE_CAIXA)) QUANTIDADE_CONVERTIDA,\n"
      "       SUBSTR(VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(ISP.SEQUENCIAL_ITEM_PEDIDO, "
      "P.CODIGO_MATERIAL), 1, 50) VOLUMES,\n"
      "       E.CIDADE || ', ' || TO_CHAR(NVL(RO.DATA_SAIDA, SYSDATE), 'DD') || ' de ' ||\n"
      "       DECODE(TO_CHAR(NVL(RO.DATA_SAIDA, SYSDATE), 'MM'), '01', 'Janeiro', '02', "
      "'Fevereiro',\n"
      "              '03', 'Março', '04', 'Abril', '05', 'Maio', '06', 'Junho', '07', 'Julho',\n"
      "              '08', 'Agosto', '09', 'Setembro', '10', 'Outubro', '11', 'Novembro',\n"
      "              'Dezembro') || ' de ' || TO_CHAR(NVL(RO.DATA_SAIDA, SYSDATE), 'YYYY') "
      "DATA_EXTENSO\n"
      "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO ISP, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO RO,\n"
      "       VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE CL, VORTA_AGR.PROPRIEDADE_RURAL PR,\n"
      "       VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ENTIDADE ET, VORTA_RH.FUNCIONARIO F,\n"
      "       VORTA_VEN.ENTIDADE EF, VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U\n"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      "   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
      "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
      "   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE\n"
      "   AND PR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL\n"
      "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND ET.ID_ENTIDADE (+) = T.ID_ENTIDADE\n"
      "   AND F.CODIGO_FUNCIONARIO (+) = RO.CODIGO_MOTORISTA\n"
      "   AND EF.ID_ENTIDADE (+) = F.ID_ENTIDADE\n"
      "   AND P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
      "   AND U.CODIGO_UNIDADE_MEDIDA (+) = P.UNIDADE\n"
      " ORDER BY RO.SEQUENCIAL_ROMANEIO, NS.CODIGO_CLIENTE, NS.NOTA_SAIDA, P.DESCRICAO");

  // The report keeps a plain pointer to this pipeline, and the pipeline reads the query by
  // reference. All three therefore have to live together, which is why they are members of the
  // form and not locals of this method.
  ppOrdemCarregamento_ = std::make_unique<TDataSetPipeline>(*Q_Ordem_Carregamento);
  RP_Ordem_Carregamento = std::make_unique<TBandedReport>();
  TBandedReport& r = *RP_Ordem_Carregamento;
  r.Name = "RP_Ordem_Carregamento";
  r.Title = "Ordem de Entrega";
  r.PaperName = "A4";
  r.Orientation = TOrientation::Portrait;
  r.DataPipeline = ppOrdemCarregamento_.get();
  r.BeforePrint = [this] { RP_Ordem_CarregamentoBeforePrint(this); };

  auto rotulo = [](TReportBand& banda, const char* name, const char* caption, double left,
                   double top, double width = 0) -> TReportItem& {
    TReportItem& item = banda.AddLabel(name, caption, left, top, width);
    item.Font.Bold = true;
    return item;
  };
  // The page header shows the row being printed, as the page begins.
  auto dado = [this](TReportBand& banda, const char* campo, double left, double top,
                     double width) -> TReportItem& {
    TReportItem& item = banda.AddDBText(std::string("ppDBText") + campo, campo, left, top, width);
    item.DataPipeline = ppOrdemCarregamento_.get();
    return item;
  };
  // The width that the paper and its margins leave for printing. The rules, the last column and
  // the right-hand signature are placed from it, so they follow a change of paper, whereas the
  // positions given as plain numbers do not.
  const double largura = r.PrintableWidth();

  TReportBand& cabecalho = r.PageHeaderBand();
  cabecalho.Height = 38;
  ppImageLogo = &cabecalho.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 20);
  TReportItem& titulo = cabecalho.AddLabel("ppLabelTitulo", "Ordem de Entrega", 35, 0, 0, 7);
  titulo.Font.Size = 14;
  titulo.Font.Bold = true;
  rotulo(cabecalho, "ppLabelNumero", "Nº", 150, 0, 10);
  dado(cabecalho, "SEQUENCIAL_ROMANEIO", 160, 0, 37);
  rotulo(cabecalho, "ppLabelData", "Data", 150, 6, 10);
  dado(cabecalho, "DATA_SAIDA", 160, 6, 37).DisplayFormat = "dd/mm/yyyy";
  dado(cabecalho, "NOME_EMPRESA", 35, 9, 110).Font.Bold = true;
  rotulo(cabecalho, "ppLabelCnpjEmpresa", "CNPJ:", 35, 15, 12);
  dado(cabecalho, "CNPJ_EMPRESA", 48, 15, 45);
  rotulo(cabecalho, "ppLabelIEEmpresa", "Insc.Est.:", 95, 15, 18);
  dado(cabecalho, "IE_EMPRESA", 114, 15, 45);
  rotulo(cabecalho, "ppLabelFoneEmpresa", "Fone:", 35, 20, 12);
  dado(cabecalho, "FONE_EMPRESA", 48, 20, 45);
  rotulo(cabecalho, "ppLabelFaxEmpresa", "Fax:", 95, 20, 18);
  dado(cabecalho, "FAX_EMPRESA", 114, 20, 45);
  rotulo(cabecalho, "ppLabelEnderecoEmpresa", "End.:", 35, 25, 12);
  dado(cabecalho, "ENDERECO_EMPRESA", 48, 25, 149);
  rotulo(cabecalho, "ppLabelCepEmpresa", "Cep:", 35, 30, 12);
  dado(cabecalho, "CEP_EMPRESA", 48, 30, 25);
  rotulo(cabecalho, "ppLabelCidadeEmpresa", "Cidade:", 75, 30, 15);
  dado(cabecalho, "CIDADE_EMPRESA", 91, 30, 70);
  rotulo(cabecalho, "ppLabelUFEmpresa", "UF:", 165, 30, 8);
  dado(cabecalho, "UF_EMPRESA", 174, 30, 10);
  cabecalho.AddLine("ppLine1", 0, 36, largura);

  TReportGroup& grupo = r.AddGroup("GRUPO");
  grupo.NewPage = true;
  TReportBand& cliente = *grupo.Header;
  cliente.Height = 45;
  // Fields of the client band take the report's main pipeline by themselves. Those of the page
  // header go through `dado` instead, which names the pipeline for each item.
  auto campo = [&cliente](const char* nome, double left, double top, double width) {
    cliente.AddDBText(std::string("ppDBText") + nome, nome, left, top, width);
  };
  rotulo(cliente, "ppLabelCliente", "Cliente:", 0, 1, 20);
  campo("NOME_CLIENTE", 21, 1, 100);
  rotulo(cliente, "ppLabelFoneCliente", "Fone:", 125, 1, 12);
  campo("FONE_CLIENTE", 138, 1, 59);
  rotulo(cliente, "ppLabelCnpjCliente", "CNPJ:", 0, 6, 20);
  campo("CNPJ_CLIENTE", 21, 6, 50);
  rotulo(cliente, "ppLabelIECliente", "Insc.Est.:", 75, 6, 18);
  campo("IE_CLIENTE", 94, 6, 50);
  rotulo(cliente, "ppLabelEndereco", "Endereço:", 0, 11, 20);
  campo("ENDERECO_ENTREGA", 21, 11, 176);
  rotulo(cliente, "ppLabelCep", "Cep:", 0, 16, 20);
  campo("CEP_ENTREGA", 21, 16, 25);
  rotulo(cliente, "ppLabelCidade", "Cidade:", 50, 16, 15);
  campo("CIDADE_ENTREGA", 66, 16, 80);
  rotulo(cliente, "ppLabelUF", "UF:", 150, 16, 8);
  campo("UF_ENTREGA", 159, 16, 10);
  rotulo(cliente, "ppLabelItinerario", "Itinerário:", 0, 21, 20);
  campo("ITINERARIO", 21, 21, 176);
  rotulo(cliente, "ppLabelTransportador", "Transportador:", 0, 26, 27);
  campo("NOME_TRANSPORTADOR", 28, 26, 62);
  campo("ENDERECO_TRANSPORTADOR", 92, 26, 55);
  campo("CIDADE_TRANSPORTADOR", 149, 26, 38);
  campo("UF_TRANSPORTADOR", 189, 26, 8);
  rotulo(cliente, "ppLabelMotorista", "Motorista:", 0, 31, 20);
  campo("NOME_MOTORISTA", 21, 31, 80);
  rotulo(cliente, "ppLabelCpf", "CPF:", 105, 31, 10);
  campo("CPF_MOTORISTA", 116, 31, 40);
  rotulo(cliente, "ppLabelPlaca", "Placa:", 160, 31, 12);
  campo("PLACA_VEICULO", 173, 31, 24);
  // Column positions shared by the titles and the lines, in millimetres.
  const double nota = 0, produto = 20, quantidade = 110, unidade = 137, volumes = 157;
  rotulo(cliente, "ppLabelNota", "Nota", nota, 38, produto - nota);
  rotulo(cliente, "ppLabelProduto", "Produto", produto, 38, quantidade - produto);
  // The 2 taken off leaves a gap before the unit column, as the numbers are aligned to the right:
  // 137 - 110 - 2 gives a field 25 mm wide. The detail line below uses the same sum, and the two
  // must change together or title and figures drift apart.
  rotulo(cliente, "ppLabelQuantidade", "Quantidade", quantidade, 38, unidade - quantidade - 2)
      .Alignment = TReportAlignment::Right;
  rotulo(cliente, "ppLabelUnidade", "Unidade", unidade, 38, volumes - unidade);
  rotulo(cliente, "ppLabelVolumes", "Volumes", volumes, 38, largura - volumes);
  cliente.AddLine("ppLine2", 0, 43.5, largura);

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 5;
  detalhe.AddDBText("ppDBTextNOTA_SAIDA", "NOTA_SAIDA", nota, 0, produto - nota);
  detalhe.AddDBText("ppDBTextDESCRICAO_PRODUTO", "DESCRICAO_PRODUTO", produto, 0,
                    quantidade - produto);
  TReportItem& qtd = detalhe.AddDBText("ppDBTextQUANTIDADE", "QUANTIDADE", quantidade, 0,
                                       unidade - quantidade - 2);
  qtd.DisplayFormat = "##,##0.000";
  qtd.Alignment = TReportAlignment::Right;
  detalhe.AddDBText("ppDBTextUNIDADE", "UNIDADE", unidade, 0, volumes - unidade);
  detalhe.AddDBText("ppDBTextVOLUMES", "VOLUMES", volumes, 0, largura - volumes);

  // The declaration and the signatures sit in the group's footer, so they come once for each
  // client and romaneio, after the last item. In the page footer they would repeat on each page of
  // a long delivery.
  TReportBand& assinatura = *grupo.Footer;
  assinatura.Height = 45;
  TReportItem& declaracao = assinatura.Add(TItemKind::Memo, "ppMemoDeclaracao", 0, 6, largura, 5);
  declaracao.Caption =
      "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito "
      "estado e condições de uso.";
  declaracao.Stretch = true;
  assinatura.AddDBText("ppDBTextDATA_EXTENSO", "DATA_EXTENSO", 0, 17, largura);
  assinatura.AddLine("ppLine3", 10, 35, 80);
  assinatura.AddDBText("ppDBTextNOME_CLIENTE_ASSINATURA", "NOME_CLIENTE", 10, 36, 80).Alignment =
      TReportAlignment::Center;
  assinatura.AddLine("ppLine4", largura - 90, 35, 80);
  assinatura.AddLabel("ppLabelResponsavel", "Responsável pela Entrega", largura - 90, 36, 80)
      .Alignment = TReportAlignment::Center;
}

void TF_Faturamento::b_eDocClick(TObject*) {
  if (ContaRomaneiosSelecionados() == 0) Recusa("Selecione um romaneio para continuar.");
  LimpaClausulaIn(14);
  int iTipo = Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index();
  int iNumero = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index();
  for (int recNo : LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC")) {
    std::string tipo = Q_Romaneio->RowValue(recNo, iTipo).AsString();
    if (tipo != "F" && tipo != "I")
      Recusa(
          "Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou "
          "\"Autorizado\".");
    InsereClausulaIn(14, Q_Romaneio->RowValue(recNo, iNumero));
  }
  // The masters' children are added behind them. The query reads the ids listed under key 14, so
  // it can be opened only after the loop above has stored them; opened earlier it would answer for
  // the previous list.
  Q_RomaneioMestre->Close();
  Q_RomaneioMestre->Open();
  for (Q_RomaneioMestre->First(); !Q_RomaneioMestre->Eof(); Q_RomaneioMestre->Next())
    InsereClausulaIn(14, Q_RomaneioMestre->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  try {
    // The document console reads key 14 (and, with the billing-date control
    // on, the date and company) once its unit is part of the library.
    TelaIndisponivel("TF_eDoc");
  } catch (...) {
    // 0 allows the timer's search again. It is set here as well as after the normal return, so
    // that a console which fails to open does not leave the automatic search of the slaughterhouse
    // branches switched off.
    SetexibindoNotasPaineis(0);
    throw;
  }
  SetexibindoNotasPaineis(0);
  // The console may have changed the notes behind the dashboard and the list.
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  empresa = EmpresaDeTrabalho();
  ReabreListaRomaneios(0);
}

void TF_Faturamento::b_fechamentoClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para realizar o Fechamento.",
                 "É permitido selecionar apenas 1 romaneio para realizar o Fechamento .");
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  auto valor = [&](const char* campo) {
    return Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName(campo)->Index());
  };
  double romaneio = StrToFloatDef(valor("SEQUENCIAL_ROMANEIO").AsString(), 0);
  std::string local = valor("LOCAL_EXPEDICAO").AsString();
  int modalidade = StrToIntDef(valor("CODIGO_MODALIDADE_FRETE").AsString(), 0);
  // The values above come from the ticked row by record number, while the detail screen edits the
  // current row of Q_Romaneio. Locate brings the two together. If the romaneio can no longer be
  // found, the click ends before a different one is opened for closing.
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return;
  if (RomaneioOrdemTransferenciaAbate(romaneio)) return;
  if (forma_faturamento == "R" && local == "L") {
    auto q = AbreQuery(
        "SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD\n"
        " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
        "   AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
        "   AND IP.EXPEDIDO = 0 AND IP.MODO_EMBARQUE = 'L'",
        {{"ROMANEIO", Variant(romaneio)}});
    if (!q->IsEmpty()) {
      MessageDlg(
          "Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, "
          "verifique! ",
          mtError, {mbOK}, 0);
      Abort();
    }
  }
  // Worked out afresh for each closing, so a mode left from an earlier romaneio cannot carry over.
  // With the parameter at 1, freight kind 0 closes the freight, and kind 3 does so only when an
  // order charges it to the client. An empty kind was read as 0 above and is treated like kind 0.
  frete = false;
  if (Q_Parametros->Active() && ParametroNumero("FECHAMENTO_FRETE_FATURAMENTO") == 1) {
    if (modalidade == 0)
      frete = true;
    else if (modalidade == 3)
      frete = cobrarFreteCliente(romaneio);
  }
  Timer1->SetEnabled(false);
  if (frete) grava_romaneio = false;
  // The automatic search comes back also when the detail screen fails:
  // otherwise one failed closing would stop it for the rest of the session.
  try {
    {
      Owned<TF_Faturamento_Detalhe_Romaneio> tela = Create<TF_Faturamento_Detalhe_Romaneio>();
      F_Faturamento_Detalhe_Romaneio = tela.get();
      tela->AlteraRegistro(Q_Romaneio);
    }
    // Still inside the try, because a failed reopening must also give the timer back. The
    // romaneio's number is passed on, so the cursor returns to the one just closed even though its
    // state, and with it its place in the list, may have changed.
    ReabreListaRomaneios(romaneio);
  } catch (...) {
    HabilitaTimerSeAutomatico();
    throw;
  }
  auto movimentado = AbreQuery(
      "SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND (RO.SEQUENCIAL_ROMANEIO = :ROMANEIO OR RO.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)\n"
      "   AND (IP.QUANTIDADE_PESO > 0 OR IP.QUANTIDADE_EXPEDIDO > 0 OR IP.QUANTIDADE_FATURAR > 0)",
      {{"ROMANEIO", Variant(romaneio)}});
  if (!movimentado->IsEmpty()) AtualizaBotoesRomaneio();
  HabilitaTimerSeAutomatico();
}

// ---- billing date and dashboard -----------------------------------------------------

TDateTime TF_Faturamento::DataFaturamento() {
  // Reads whichever of the two editors the company's setting shows. A text that is not a date
  // gives an empty TDateTime, whose value is 0; faturar tests for that and passes null to the
  // packages, which then use a date of their own.
  TcxDateEdit* edit =
      FparametroControleDataFaturamento == 1 ? RuzaviDateTimeEdit3_new : RuzaviDateTimeEdit3;
  TDateTime d;
  if (!TryStrToDate(edit->Text(), d)) return TDateTime();
  return d;
}

// The dashboard and the date control read the typed billing date (none when
// it is not a date) of the combo's company.
void TF_Faturamento::BindDataFaturamento(TQuery* q) {
  TDateTime d;
  if (TryStrToDate(RuzaviDateTimeEdit3_new->Text(), d))
    q->ParamByName("DATA_FATURAMENTO").SetAsDateTime(d);
  else
    q->ParamByName("DATA_FATURAMENTO").Clear();
  q->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresaCombo());
}

// Both date queries bind their parameters when they open. Any Open therefore uses the date and the
// company on the screen at that moment, and a refresh needs nothing more than Close and Open.
void TF_Faturamento::Q_PainelBeforeOpen(TDataSet&) { BindDataFaturamento(Q_Painel); }

void TF_Faturamento::Q_ControleDataFaturamentoBeforeOpen(TDataSet&) {
  BindDataFaturamento(Q_ControleDataFaturamento);
}

void TF_Faturamento::AtualizaPainel() {
  Q_Painel->Close();
  Q_Painel->Open();
}

std::string TF_Faturamento::LeSituacaoDataFaturamento() {
  // The query is left open on purpose: the opening and closing texts beside the dashboard show its
  // row, and b_faturarClick asks it for IsEmpty after this call. An empty answer means that the
  // day has no control row yet.
  Q_ControleDataFaturamento->Close();
  Q_ControleDataFaturamento->Open();
  return Q_ControleDataFaturamento->IsEmpty()
             ? ""
             : Q_ControleDataFaturamento->FieldByName("SITUACAO")->AsString();
}

void TF_Faturamento::AtualizaSituacaoDataFaturamento() {
  std::string situacao = LeSituacaoDataFaturamento();
  if (situacao == "A") {
    pnl_EtiquetaSituacaoFat->Show();
    pnl_EtiquetaSituacaoFat->Color = 0x008000;
    pnl_EtiquetaSituacaoFat->Caption = "ABERTO";
  } else if (situacao == "F") {
    pnl_EtiquetaSituacaoFat->Show();
    pnl_EtiquetaSituacaoFat->Color = 0x808080;
    pnl_EtiquetaSituacaoFat->Caption = "FECHADO";
  } else {
    pnl_EtiquetaSituacaoFat->Hide();
  }
  // The two buttons exclude each other. A day in state 'A' can only be closed; any other state,
  // including a day without a row, can only be opened. Both are set here after each change, so the
  // state label and the buttons come from the same read.
  btn_abrir->SetEnabled(situacao != "A");
  btn_Fechar->SetEnabled(situacao == "A");
}

// Asks before opening or closing ("Abrir", "Fechar") the typed billing date,
// then refreshes its state and the dashboard.
bool TF_Faturamento::ConfirmaDataFaturamento(const char* acao) {
  if (MessageDlg(std::string("Deseja ") + acao + " o Faturamento do dia " +
                     RuzaviDateTimeEdit3_new->Text() + "?",
                 mtConfirmation, mbYesNo, 0) != mrYes)
    return false;
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  return true;
}

// Runs the package's procedure on the typed date; its refusal is shown, not raised.
void TF_Faturamento::MudaDataFaturamento(const char* procedimento) {
  try {
    // The typed date is converted inside the try, so an unreadable one is reported in the same way
    // as a refusal by the package. The state is read again only after the procedure has succeeded;
    // after a refusal the label keeps what it showed.
    ExecutaBloco(std::string("BEGIN  VORTA_MAT.PKG_NOTA_SAIDA.") + procedimento +
                     "(:CODIGO_EMPRESA, :DATA_FATURAMENTO); END;",
                 {{"CODIGO_EMPRESA", Variant(CodigoEmpresaCombo())},
                  {"DATA_FATURAMENTO", Variant(StrToDate(RuzaviDateTimeEdit3_new->Text()))}});
    AtualizaSituacaoDataFaturamento();
  } catch (const Exception& e) {
    MessageDlg("Erro: " + std::string(e.what()), mtInformation, {mbOK}, 0);
  }
}

void TF_Faturamento::btn_abrirClick(TObject*) {
  if (ConfirmaDataFaturamento("Abrir")) MudaDataFaturamento("ABRIR_DATA_FATURAMENTO");
}

void TF_Faturamento::btn_FecharClick(TObject*) {
  if (!ConfirmaDataFaturamento("Fechar")) return;
  TDateTime dia = StrToDate(RuzaviDateTimeEdit3_new->Text());
  auto q = AbreQuery(
      "SELECT NVL(SUM(1), 0) NOTA_CONTINGENCIA\n"
      "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF\n"
      " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
      "   AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5)\n"
      "   AND NS.ORIGEM = 'A' AND NS.DATA_SAIDA = :DATA_FATURAMENTO\n"
      "   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"DATA_FATURAMENTO", Variant(dia)}, {"CODIGO_EMPRESA", Variant(CodigoEmpresaCombo())}});
  // A second question, asked only when notes of that day are still in state 'P' with emission
  // forms 2 to 5. It is a warning and no bar: a yes closes the day all the same, and anything else
  // aborts before the package is called.
  if (q->FieldByName("NOTA_CONTINGENCIA")->AsFloat() > 0 &&
      MessageDlg(
          "Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?",
          mtConfirmation, mbYesNo, 0) != mrYes)
    Abort();
  MudaDataFaturamento("FECHAR_DATA_FATURAMENTO");
}

void TF_Faturamento::btnAtualizarClick(TObject*) { AtualizaPainel(); }

void TF_Faturamento::RuzaviDateTimeEdit3_newPropertiesChange(TObject*) {
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::RuzaviDateTimeEdit3_newExit(TObject*) {
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::MostraDocumentosPainel(const std::string&) {
  TelaIndisponivel("TF_DocumentosInconsistentes");
}

void TF_Faturamento::DBTXT_FaturadasClick(TObject*) { MostraDocumentosPainel("F"); }
void TF_Faturamento::DBTXT_AutorizadasClick(TObject*) { MostraDocumentosPainel("A"); }
void TF_Faturamento::DBTXT_DigitacaoClick(TObject*) { MostraDocumentosPainel("DI"); }
void TF_Faturamento::DBTXT_ProcessamentoClick(TObject*) { MostraDocumentosPainel("P"); }
void TF_Faturamento::DBTXT_ContingenciaClick(TObject*) { MostraDocumentosPainel("CO"); }
void TF_Faturamento::DBTXT_AnterioresClick(TObject*) { MostraDocumentosPainel("COA"); }
void TF_Faturamento::DBTXT_DenegadasClick(TObject*) { MostraDocumentosPainel("D"); }
void TF_Faturamento::DBTXT_CanceladasClick(TObject*) { MostraDocumentosPainel("C"); }

// ---- MDF-e tab ----------------------------------------------------------------------

void TF_Faturamento::PesquisaMDFe() {
  SetActiveControl(nullptr);
  FechaParaPesquisa(grdMDFe, comboPeriodoMDfe, DataInicialMDFe, DataFinalMDFe, Q_MDFe);
  // Bare dates are enough here, unlike in the invoicing search: Q_MDFe compares TRUNC(RO.DATA), so
  // a romaneio of the last day at 16:20 is reduced to its day and falls within the period.
  Q_MDFe->ParamByName("data_inicial").SetAsDate(StrToDate(DataInicialMDFe->Text()));
  Q_MDFe->ParamByName("data_final").SetAsDate(StrToDate(DataFinalMDFe->Text()));
  Q_MDFe->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresaCombo());
  BindMarca(Q_MDFe, "sem_mdfe", cbSemMDFe);
  BindMarca(Q_MDFe, "aberto", cbMDFeAbertos);
  BindMarca(Q_MDFe, "emitido", cbMDFeEmitidos);
  BindMarca(Q_MDFe, "denegado", cbMDFeDenegados);
  BindMarca(Q_MDFe, "cancelado", cbMDFeCancelados);
  BindMarca(Q_MDFe, "encerrado", cbMDFeEncerrados);
  Q_MDFe->Open();
}

void TF_Faturamento::comboPeriodoMDfeCloseUp(TObject* Sender) {
  EscolhePeriodo(comboPeriodoMDfe, pnDataMDFe, DataInicialMDFe, Sender);
}

void TF_Faturamento::cbMDFeAbertosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeEmitidosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeDenegadosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeEncerradosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbSemMDFePropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbMDFeCanceladosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }

// A row takes the text colour of its manifest state's tick box; a romaneio
// still without manifest takes the "Sem MDFe" one.
void TF_Faturamento::grdMDFeDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                       TcxGridDBColumn*, TcxCellStyle& Style,
                                                       bool&) {
  if (RowIndex == Sender->FocusedRowIndex()) {
    Style.Color = 6956042;
    Style.TextColor = clWhite;
    return;
  }
  const TcxGridRow& linha = Sender->Rows(RowIndex);
  if (!linha.IsData) return;
  // Asked before the state, because a romaneio without a manifest has a null state that none of
  // the comparisons below would match. Tested last, such rows would keep the default colour
  // instead of the one of their tick box.
  if (Q_MDFe->RowValue(linha.RecNo, Q_MDFe->FieldByName("ID_MDFE")->Index()).IsNull()) {
    Style.TextColor = cbSemMDFe->Color;
    return;
  }
  const std::string situacao =
      Q_MDFe->RowValue(linha.RecNo, Q_MDFe->FieldByName("SITUACAO_MDFE")->Index()).AsString();
  // 'P' shares the colour of the open manifests because the "Abertos" box also searches for both:
  // Q_MDFe's :aberto branch accepts 'D' and 'P'. A change to one of the two places belongs in the
  // other as well.
  if (situacao == "D" || situacao == "P")
    Style.TextColor = cbMDFeAbertos->Color;
  else if (situacao == "A")
    Style.TextColor = cbMDFeEmitidos->Color;
  else if (situacao == "G")
    Style.TextColor = cbMDFeDenegados->Color;
  else if (situacao == "C")
    Style.TextColor = cbMDFeCancelados->Color;
  else if (situacao == "E")
    Style.TextColor = cbMDFeEncerrados->Color;
}

void TF_Faturamento::btnGerarMDFeClick(TObject*) {
  ExigeUmMarcado(ContaMDFeSelecionados(), "Não foi selecionado um Romaneio para gerar o MDFe.",
                 "É permitido selecionar apenas 1 romaneio para gerar o MDFe.");
  if (Q_MDFe->IsEmpty()) return;
  int recNo = LinhasMarcadas(grdMDFeDBTableView1, "SELECAO").front();
  // Makes the ticked row the current one, so that the fields read below speak of it and not of the
  // row in focus. Only then are the manifest's id, the carrier and the company looked at.
  Q_MDFe->SetRecNo(recNo);
  double romaneio = Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  if (!Q_MDFe->FieldByName("ID_MDFE")->IsNull())
    Recusa("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
  // A carrier without the CT-e flag has its manifest issued in the name of the romaneio's company.
  // That takes a carrier record with the company's own CGC, and without one the clerk is told so
  // before the package is called. Carriers with the flag skip the look-up.
  if (Q_MDFe->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsFloat() == 0) {
    auto q = AbreQuery(
        "select t.id_entidade, t.razao_social, t.cgc\n"
        "  from vorta_ven.transportadora t, vorta_fis.empresa e\n"
        " where t.cgc = e.cgc and e.codigo_empresa = :codigo_empresa",
        {{"codigo_empresa", Q_MDFe->FieldByName("CODIGO_EMPRESA")->Value()}});
    if (q->IsEmpty()) {
      MessageDlg("Não é possível gerar o MDFe porque a transportadora \"" +
                     Q_MDFe->FieldByName("CODIGO_TRANSPORTADORA")->AsString() + " - " +
                     Q_MDFe->FieldByName("NOME_TRANSPORTADORA")->AsString() +
                     "\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não "
                     "foi encontrada uma transportadora com o mesmo CNPJ cadastrado.",
                 mtWarning, {mbOK}, 0);
      Abort();
    }
  }
  ExecutaBloco(
      "BEGIN /*PRG# 4405*/  VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;",
      {{"seq_romaneio", Variant(romaneio)}});
  MessageDlg("Operação concluída.", mtInformation, {mbOK}, 0);
  b_executaClick(this);
}

void TF_Faturamento::b_eDocMDFeClick(TObject*) {
  if (ContaMDFeSelecionados() == 0) Recusa("Selecione um romaneio para continuar!");
  LimpaClausulaIn(16);
  int iId = Q_MDFe->FieldByName("ID_MDFE")->Index();
  for (int recNo : LinhasMarcadas(grdMDFeDBTableView1, "SELECAO")) {
    const Variant& id = Q_MDFe->RowValue(recNo, iId);
    if (id.IsNull())
      Recusa(
          "Para continuar todos os romaneios selecionados devem estar com situação diferente de "
          "\"Sem MDFe\".");
    InsereClausulaIn(16, id);
  }
  try {
    TelaIndisponivel("TF_eDoc");
  } catch (...) {
    SetexibindoNotasPaineis(0);
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
    throw;
  }
}

// ---- invoicing ----------------------------------------------------------------------

void TF_Faturamento::CriaQueriesFaturamento() {
  Q_ItemPedidoExportacao = QueryDaTela(this, "Q_ItemPedidoExportacao");
  // The exported quantities are added up for each order and product, the same pair by which
  // Q_ValidaPedidoSemLeitor adds up the weighed ones. Two export lines of 400 and 600 thus give
  // 1000 and match items weighed at 1000 in total, however the lines were split.
  Q_ItemPedidoExportacao->SQL.SetText(
      "SELECT PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
      "       SUM(IPE.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO IPE, VORTA_VEN.ITEM_PEDIDO IP,\n"
      "       VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR\n"
      " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO\n"
      "   AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " GROUP BY PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO\n"
      " ORDER BY PD.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO");
  Q_ValidaPedidoSemLeitor = QueryDaTela(this, "Q_ValidaPedidoSemLeitor");
  // Only items with MODO_EMBARQUE 'B' of orders in state 'A' are added up. An exported product
  // that was shipped in another way gives no row, and faturar refuses it as not found instead of
  // comparing with 0.
  Q_ValidaPedidoSemLeitor->SQL.SetText(
      "SELECT PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, SUM(IP.QUANTIDADE_PESO) "
      "QUANTIDADE_PESO\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD\n"
      " WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "   AND IP.MODO_EMBARQUE = 'B'\n"
      "   AND PD.SITUACAO = 'A'\n"
      "   AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
      " GROUP BY PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO");
  Q_Distribuicao = QueryDaTela(this, "Q_Distribuicao");
  // Only the presence of a row is used: one distributed item is enough to show that the
  // distribution was made. faturar asks for it in mode 'A' alone.
  Q_Distribuicao->SQL.SetText(
      "SELECT D.ID_DISTRIBUICAO_VAZODAZO, DI.ID_DISTRIBUICAO_VAZODAZO_ITEM\n"
      "  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI,\n"
      "       VORTA_VEN.PEDIDO PD\n"
      " WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO\n"
      "   AND PD.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_Pesagem = QueryDaTela(this, "Q_Pesagem");
  // The weighing comes through the romaneio's ID_PESAGEM, so a romaneio without one gives no row,
  // and VerificaPesagem then leaves the stored difference as it is.
  Q_Pesagem->SQL.SetText(
      "SELECT P.ID_PESAGEM, P.PESO_LIQUIDO, P.TARA, P.PESO_BRUTO, P.DATA_CRIACAO\n"
      "  FROM VORTA_PEC.PESAGEM P, VORTA_VEN.ROMANEIO R\n"
      " WHERE P.ID_PESAGEM = R.ID_PESAGEM\n"
      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  // The same totals and limits the divergence screen shows and mails.
  Q_PesoRomaneios = QueryDaTela(this, "Q_PesoRomaneios");
  Q_PesoRomaneios->SQL.SetText(SqlPesoRomaneios());
  Q_PesoTipoFrota = QueryDaTela(this, "Q_PesoTipoFrota");
  Q_PesoTipoFrota->SQL.SetText(SqlPesoTipoFrota());
  Q_ContaTipoParametroCR = QueryDaTela(this, "Q_ContaTipoParametroCR");
  // A count above 0 makes faturar leave out the boleto and digitable-line step: one order whose
  // charge kind uses an account with TIPO_REMESSA 'PM' or 'PA' is enough to skip it for the whole
  // romaneio.
  Q_ContaTipoParametroCR->SQL.SetText(
      "SELECT COUNT(*) QTDE\n"
      "  FROM VORTA_FIN.CONTA_CORRENTE_ESPECIE CE, VORTA_FIN.CONTA_CORRENTE CC, "
      "VORTA_VEN.PEDIDO PD\n"
      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE\n"
      "   AND CE.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA\n"
      "   AND CE.CODIGO_EMPRESA = PD.CODIGO_EMPRESA\n"
      "   AND CC.TIPO_REMESSA IN ('PM', 'PA')\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_ValidaRomaneio = QueryDaTela(this, "Q_ValidaRomaneio");
  Q_ValidaRomaneio->SQL.SetText(
      "SELECT R.DISTRIBUIR FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = "
      ":SEQUENCIAL_ROMANEIO");
  // Titles take the number of their note: the note number, then what the old
  // number had from its first "-" on (nothing when it has none). A title
  // already numbered so is left alone.
  const std::string novoNumero =
      "DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', NULL) || "
      "NS.NOTA_SAIDA || DECODE(INSTR(TR.NUMERO_TITULO, '-'), 0, NULL, "
      "SUBSTR(TR.NUMERO_TITULO, INSTR(TR.NUMERO_TITULO, '-')))";
  // A note without its number yet would leave its titles with the suffix alone.
  const std::string notaRenumeravel =
      "          AND NS.NOTA_SAIDA IS NOT NULL\n"
      "          AND NVL(NS.SITUACAO, 'G') <> 'I'\n"
      "          AND PA.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
      "          AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1\n"
      "          AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "          AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0\n"
      "          AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ARQUIVO_TEXTO_NFE AT\n"
      "                           WHERE AT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)";
  Q_Atualiza_Nr_Titulo = QueryDaTela(this, "Q_Atualiza_Nr_Titulo");
  // With note 1500 the title "88-2" becomes "1500-2" and "88" becomes "1500". When the title's
  // value equals VALOR_ICMSST_ANTECIPADO the text starts with "ICMS Antecipado / ". MIN keeps the
  // subquery to a single value when a title is tied to more than one note, where Oracle would
  // otherwise raise an error. The EXISTS repeats the joins, so that titles without a fitting note
  // are not set to null.
  Q_Atualiza_Nr_Titulo->SQL.SetText(
      "UPDATE /*PRG#8110*/ VORTA_FIN.TITULO_RECEBER TR\n"
      "   SET TR.NUMERO_TITULO =\n"
      "       (SELECT MIN(" +
      novoNumero +
      ")\n"
      "          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS\n"
      "         WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
      "           AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND NS.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO\n"
      "           AND NS.NOTA_SAIDA IS NOT NULL)\n"
      " WHERE EXISTS (\n"
      "       SELECT 1\n"
      "         FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS,\n"
      "              VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_VEN.PARAMETROS PA,\n"
      "              VORTA_VEN.CATEGORIA_PEDIDO CP\n"
      "        WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
      "          AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "          AND RT.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "          AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "          AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "          AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :ROMANEIO\n"
      "          AND " +
      novoNumero + " <> NVL(TR.NUMERO_TITULO, ' ')\n" + notaRenumeravel + ")");
  // The wholesalers' notes: one note of the romaneio's own orders names the
  // receivable titles of its order and the payable titles of the note. A
  // payable title keeps its letters, takes the note number and its old
  // suffix, or "-" and its position when it had no suffix.
  std::string semDigitos =
      "SUBSTR(TP.NUMERO_TITULO, 1, DECODE(INSTR(TP.NUMERO_TITULO, '-'), 0, "
      "LENGTH(TP.NUMERO_TITULO), INSTR(TP.NUMERO_TITULO, '-') - 1))";
  // Ten nested REPLACE calls, one for each digit, take the old number out and leave the letters:
  // "DUP88" becomes "DUP". The SUBSTR inside has already cut the text at its first "-", so digits
  // of the suffix are not touched by this.
  for (char d = '0'; d <= '9'; ++d) semDigitos = "REPLACE(" + semDigitos + ", '" + d + "')";
  // With note 1500 the payable title "DUP88-3" becomes "DUP1500-3". "DUP88" has no suffix, so it
  // takes its position among the note's titles: as the second one it becomes "DUP1500-2". The
  // position counts the titles up to its own sequence number, so it does not depend on the order
  // in which the rows are updated.
  const std::string novoPagar =
      semDigitos +
      " || V_NOTA_NUMERO || DECODE(INSTR(TP.NUMERO_TITULO, '-'), 0, '-' || "
      "(SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_PAGAR RP2\n"
      "   WHERE RP2.SEQUENCIAL_NOTA_SAIDA = V_NOTA\n"
      "     AND RP2.SEQUENCIAL_TITULO_PAGAR <= TP.SEQUENCIAL_TITULO_PAGAR), "
      "SUBSTR(TP.NUMERO_TITULO, INSTR(TP.NUMERO_TITULO, '-')))";
  // The same rule as novoNumero, except that the note's number comes from the block's variable and
  // not from a joined note row. A change to how receivable titles are numbered has to be made in
  // both texts.
  const std::string novoReceber =
      "DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', NULL) || "
      "V_NOTA_NUMERO || DECODE(INSTR(TR.NUMERO_TITULO, '-'), 0, NULL, "
      "SUBSTR(TR.NUMERO_TITULO, INSTR(TR.NUMERO_TITULO, '-')))";
  Q_Atualiza_Nr_Titulo_Vazodazo = QueryDaTela(this, "Q_Atualiza_Nr_Titulo_Vazodazo");
  // ROWNUM = 1 lets the loop run once at the most, and not at all when no note fits, where a
  // SELECT INTO would raise NO_DATA_FOUND. The last condition of each UPDATE leaves titles that
  // already have the right number alone, so running the block twice changes nothing the second
  // time.
  Q_Atualiza_Nr_Titulo_Vazodazo->SQL.SetText(
      "DECLARE\n"
      "  V_NOTA NUMBER;\n"
      "  V_NOTA_NUMERO NUMBER;\n"
      "  V_PEDIDO NUMBER;\n"
      "BEGIN /*PRG#8110*/\n"
      "  FOR REG IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO\n"
      "                FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.PARAMETROS "
      "PA,\n"
      "                     VORTA_VEN.CATEGORIA_PEDIDO CP\n"
      "               WHERE NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "                 AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO\n" +
      notaRenumeravel +
      "\n"
      "                 AND ROWNUM = 1) LOOP\n"
      "    V_NOTA := REG.SEQUENCIAL_NOTA_SAIDA;\n"
      "    V_NOTA_NUMERO := REG.NOTA_SAIDA;\n"
      "    V_PEDIDO := REG.SEQUENCIAL_PEDIDO;\n"
      "    UPDATE VORTA_FIN.TITULO_RECEBER TR SET TR.NUMERO_TITULO = " +
      novoReceber +
      "\n"
      "     WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER\n"
      "              FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
      "             WHERE RT.SEQUENCIAL_PEDIDO = V_PEDIDO)\n"
      "       AND " +
      novoReceber +
      " <> NVL(TR.NUMERO_TITULO, ' ');\n"
      "    UPDATE VORTA_FIN.TITULO_PAGAR TP SET TP.NUMERO_TITULO = " +
      novoPagar +
      "\n"
      "     WHERE TP.SEQUENCIAL_TITULO_PAGAR IN (SELECT RP.SEQUENCIAL_TITULO_PAGAR\n"
      "              FROM VORTA_FIN.RELACIONAMENTO_TITULO_PAGAR RP\n"
      "             WHERE RP.SEQUENCIAL_NOTA_SAIDA = V_NOTA)\n"
      "       AND " +
      novoPagar +
      " <> NVL(TP.NUMERO_TITULO, ' ');\n"
      "  END LOOP;\n"
      "END;");
  Q_Notas = QueryDaTela(this, "Q_Notas");
  // Takes the notes of the romaneio and of those grouped under it. Two ids are selected because
  // the two hand-over lists in GeraBoletosRomaneio want different ones: the electronic note's for
  // key 7 and the outgoing note's for key 9.
  Q_Notas->SQL.SetText(
      "SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA\n"
      "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO\n"
      " WHERE NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO");
  // The notes listed under key 9 as the boleto dialog takes them, newest first.
  Q_Documentos_Financeiros = QueryDaTela(this, "Q_Documentos_Financeiros");
  Q_Documentos_Financeiros->SQL.SetText(
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA,\n"
      "       RO.SEQUENCIAL_ROMANEIO, RO.DISTRIBUIR,\n"
      "       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PR, VORTA_FIN.REPRESENTANTE RP,\n"
      "               VORTA_FIN.TIPO_COMISSAO TC, VORTA_FIN.CLIENTE CL\n"
      "         WHERE PR.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "           AND RP.CODIGO_REPRESENTANTE = PR.CODIGO_REPRESENTANTE\n"
      "           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO\n"
      "           AND TC.COMPOSICAO = 'R'\n"
      "           AND CL.CODIGO_CLIENTE = PR.CODIGO_CLIENTE\n"
      "           AND CL.ID_ENTIDADE = RP.ID_ENTIDADE) VAZODAZO,\n"
      "       DECODE(EC.TIPO, 'CA', 1, 0) DUPLICATA\n"
      "  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO,\n"
      "       VORTA_FIN.ESPECIE_COBRANCA EC\n"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 9)\n"
      "   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "   AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO\n"
      "   AND EC.ID_ESPECIE_COBRANCA (+) = PD.ID_ESPECIE_COBRANCA\n"
      " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC");
}

// The gate that all invoicing passes: departure time, state 'A', billing date, SEFAZ, export files
// and retained ICMS-ST, in that order. After it comes one of three routes: the early container
// invoicing, faturar itself, or the order picker when forma_faturamento is 'P'. A check needed on
// each route belongs here; those on weight, freight and distribution are in faturar.
void TF_Faturamento::b_faturarClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para gerar as notas fiscais.",
                 "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais.");
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  double romaneio = StrToFloatDef(
      Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index())
          .AsString(),
      0);
  // Brings the cursor to the ticked romaneio, because the checks below and faturar read the
  // current row of Q_Romaneio. A romaneio that can no longer be found ends the click before
  // anything is asked or written.
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return;
  // Read again for each invoicing, since FormShow's copy may be hours old. The value decides below
  // between invoicing the whole romaneio and letting the clerk pick orders.
  forma_faturamento = ValorConfiguracao("forma_faturamento").AsString();

  const auto aviso = [](const std::string& texto) { Recusa(texto); };
  if (ParametroNumero("HORA_SAIDA_FATURAMENTO") == 1) {
    // A departure time of "0" counts as not filled, just like an empty one. An export romaneio
    // needs a second time, for its "Simples Remessa", and both are demanded only when the
    // company's parameter is 1.
    std::string saida = Trim(Q_Romaneio->FieldByName("HORARIO_SAIDA")->AsString());
    if (saida.empty() || saida == "0")
      aviso("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".");
    if (Q_Romaneio->FieldByName("EXPORTACAO")->AsFloat() == 1 &&
        Trim(Q_Romaneio->FieldByName("HORARIO_SAIDA_REMESSA")->AsString()).empty())
      aviso(
          "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio "
          "antes de faturar\".");
  }
  if (Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() != "A")
    aviso("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
  if (FparametroControleDataFaturamento == 1) {
    // The day's state is fetched anew here, because another user may have closed it since the
    // label was painted. The IsEmpty in the next condition refers to this same read, so the two
    // belong together in this order.
    std::string situacao = LeSituacaoDataFaturamento();
    if (situacao == "P" || Q_ControleDataFaturamento->IsEmpty())
      aviso("Operação não permitida! A Data de Faturamento escolhida não foi aberta!");
    if (situacao == "F")
      aviso("Operação não permitida! A Data de Faturamento escolhida está Fechada!");
  }

  // Clients of orders whose category asks for it are consulted at SEFAZ.
  auto sefaz = AbreQuery(
      "SELECT COUNT(*) QTDE\n"
      "  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :ROMANEIO\n"
      "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1",
      {{"ROMANEIO", Variant(romaneio)}});
  if (sefaz->FieldByName("QTDE")->AsFloat() > 0)
    TelaIndisponivel("TF_FaturamentoConsultaClienteSefaz");

  // Export files are a side task: whatever fails in them is shown, and invoicing goes on. EAbort
  // has its own handler in front of the general one, which would otherwise put up a message box
  // for a stop that was meant to be silent.
  try {
    GeraArquivosExportacaoPedido(romaneio);
  } catch (const EAbort&) {
    // A routine that gave up silently does not hold up invoicing either.
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mtError, {mbOK}, 0);
  }

  auto container = AbreQuery(
      "SELECT NVL(C.FATURAMENTO_ANTECIPADO, 0) FATURAMENTO_ANTECIPADO\n"
      "  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO P\n"
      " WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  double antecipado =
      container->IsEmpty() ? 0 : container->FieldByName("FATURAMENTO_ANTECIPADO")->AsFloat();

  // The stock test walks through the products one by one, so it runs only when the first query has
  // found items set up for retained ICMS-ST. A shortage is no bar: with the clerk's consent the
  // invoicing continues, and GeraLogVorta is called to note the decision.
  if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
    if (MessageDlg(
            "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido "
            "Anteriormente, porém não foi encontrado quantidade suficiente destes produtos nas "
            "Notas de Entrada! Deseja continuar?",
            mtConfirmation, mbYesNo, 0) != mrYes)
      Abort();
    GeraLogVorta(romaneio);
  }

  if (antecipado != 0)
    faturamentoAntecipado();
  else if (forma_faturamento != "P")
    faturar();
  else {
    // The clerk picks the orders to invoice; its "&Faturar" runs faturar here.
    auto dialogo = Create<TF_Faturamento_Consulta_Pedidos>();
    // The global lets the dialog be reached while it is open, and it is set to null on both ways
    // out because the dialog itself is destroyed at the end of this block. Left set, it would
    // point at a dead form.
    F_Faturamento_Consulta_Pedidos = dialogo.get();
    try {
      dialogo->AbrePedidos(romaneio);
      dialogo->ShowModal();
    } catch (...) {
      F_Faturamento_Consulta_Pedidos = nullptr;
      throw;
    }
    F_Faturamento_Consulta_Pedidos = nullptr;
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  }

  // Runs whichever of the three routes was taken, after it has returned. It removes the orders'
  // file entries with SITUACAO_ENVIO = 0; entries with another state are kept.
  LimpaEnvioArquivoFaturamento(romaneio);
  // faturar stops the timer as its first step. With the automatic search on, it is simply started
  // again and refreshes the list by itself. Otherwise the list is read here once, with the cursor
  // put back on the romaneio just invoiced.
  if (ParametroNumero("PESQUISA_AUTOMATICA_ROMANEIO") != 1)
    ReabreListaRomaneios(romaneio);
  else
    Timer1->SetEnabled(true);
}

// Two phases. First come the checks, each of which refuses or returns before any note exists. Then
// one transaction holds the notes, the title numbers, the distribution, the manifest and the
// webhook. VerificaPesagem stands between them: it stores the weight difference before the
// transaction is opened, so that the difference stays even if the invoicing is given up.
void TF_Faturamento::faturar() {
  Timer1->SetEnabled(false);
  const double romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  const std::string numero = FloatToStr(romaneio);
  const Variant codigoEmpresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->Value();
  const auto aviso = [](const std::string& texto, TMsgDlgType tipo = mtWarning) {
    Recusa(texto, tipo);
  };

  // Export quantities must match what was weighed for them.
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_ItemPedidoExportacao->Open();
  for (Q_ItemPedidoExportacao->First(); !Q_ItemPedidoExportacao->Eof();
       Q_ItemPedidoExportacao->Next()) {
    std::string descricao = Q_ItemPedidoExportacao->FieldByName("DESCRICAO")->AsString();
    Q_ValidaPedidoSemLeitor->Close();
    Q_ValidaPedidoSemLeitor->ParamByName("SEQUENCIAL_PEDIDO")
        .SetValue(Q_ItemPedidoExportacao->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    Q_ValidaPedidoSemLeitor->ParamByName("SEQUENCIAL_PRODUTO")
        .SetValue(Q_ItemPedidoExportacao->FieldByName("SEQUENCIAL_PRODUTO")->Value());
    Q_ValidaPedidoSemLeitor->Open();
    if (Q_ValidaPedidoSemLeitor->IsEmpty())
      aviso("ATENÇÃO! Produto : " + descricao + ", não encontrato para o Faturamento!");
    double peso = Q_ValidaPedidoSemLeitor->FieldByName("QUANTIDADE_PESO")->AsFloat();
    double exportada = Q_ItemPedidoExportacao->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat();
    // The two totals must be exactly equal, with no tolerance: 1000 against 1000.5 is refused,
    // with both figures in the message. The clerk has to correct either the weighing or the export
    // quantity before invoicing.
    if (peso != exportada)
      aviso("ATENÇÃO! O produto: " + descricao + ", possui a quantidade a faturar de ( " +
            FloatToStr(peso) + " ) e a quantidade exportada de ( " + FloatToStr(exportada) +
            " ) !");
  }

  if (ParametroNumero("FECHAMENTO_FRETE_FATURAMENTO") == 1) {
    // An empty freight kind is read as 0, so a romaneio without one is held to the rules of kind
    // 0: it needs a closed freight, and a freight value as well when FRETE is 'E'. Other kinds
    // pass both tests.
    int modalidade = StrToIntDef(Q_Romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString(), 0);
    if (Q_Romaneio->FieldByName("FRETE")->AsString() == "E" &&
        Q_Romaneio->FieldByName("VALOR_FRETE")->AsFloat() == 0 && modalidade == 0)
      aviso("ATENÇÃO! Valor do Frete não informado no Romaneio.");
    if (modalidade == 0 && Q_Romaneio->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull())
      aviso(
          "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
          "faturamento do Romaneio: " +
          numero);
  }

  const bool representante = Q_Romaneio->FieldByName("VAZODAZO")->AsFloat() > 0;
  const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(codigoEmpresa.AsFloat()));
  const bool frigorifico = RamoFrigorifico(ramo);
  const std::string distribuicao =
      Q_Parametros->IsEmpty() ? "" : Q_Parametros->FieldByName("DISTRIBUICAO_VAZODAZO")->AsString();
  const std::string distribuir = Q_Romaneio->FieldByName("DISTRIBUIR")->AsString();
  // In mode 'A' the wholesalers' notes are generated further down without another question, so the
  // distribution has to exist already. In other modes the clerk is asked inside the transaction
  // instead, and nothing is demanded here.
  if (distribuicao == "A" && (representante || (distribuir == "C" && frigorifico))) {
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    Q_Distribuicao->Open();
    if (Q_Distribuicao->IsEmpty()) {
      ShowMessage("É necessário fazer a distribuição! ");
      Abort();
    }
  }

  // A romaneio without a weighing is refused only when one of its order categories requires it.
  // One that has a weighing needs a gross weight in it. Switching the scale off through the
  // parameter skips both tests, but not VerificaPesagem below.
  if (ParametroNumero("DESABILITAR_PESAGEM_BALANCAO") == 0) {
    TField* pesagem = Q_Romaneio->FieldByName("ID_PESAGEM");
    if (pesagem->IsNull()) {
      if (Q_Romaneio->FieldByName("OBRIGA_CONFERENCIA_PESAGEM")->AsFloat() > 0)
        aviso(
            "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe "
            "a pesagem para continuar com o faturamento!",
            mtError);
    } else {
      auto q = AbreQuery(
          "SELECT P.PESO_BRUTO, P.DATA_CRIACAO FROM VORTA_PEC.PESAGEM P WHERE P.ID_PESAGEM = "
          ":ID_PESAGEM",
          {{"ID_PESAGEM", pesagem->Value()}});
      if (q->IsEmpty() || q->FieldByName("PESO_BRUTO")->AsFloat() == 0)
        aviso("ATENÇÃO! A Pesagem número " + pesagem->AsString() + " do dia " +
              (q->IsEmpty()
                   ? std::string()
                   : FormatDateTime("dd/mm/yyyy", q->FieldByName("DATA_CRIACAO")->AsDateTime())) +
              " não possui \"Peso Bruto\" informado!");
    }
  }

  VerificaPesagem(romaneio);

  auto pedidos = AbreQuery(
      "SELECT COUNT(*) PEDIDOS, NVL(SUM(DECODE(PD.SITUACAO, 'E', 1, 0)), 0) PENDENTES\n"
      "  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :ROMANEIO",
      {{"ROMANEIO", Variant(romaneio)}});
  // Stops only when all orders are in state 'E': with 3 of 4 pending the invoicing goes on for the
  // remaining one. A romaneio without any order gives 0 = 0 and stops here as well, with the same
  // message.
  if (pedidos->FieldByName("PEDIDOS")->AsFloat() == pedidos->FieldByName("PENDENTES")->AsFloat()) {
    MessageDlg(
        "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é "
        "necessário que haja pelo menos um pedido Aprovado.",
        mtWarning, {mbOK}, 0);
    return;
  }

  if (MessageDlg("Confirma a geração do Faturamento ?", mtInformation, mbYesNo, 0) != mrYes) return;

  // Without a billing date on the screen the packages take their own, rather
  // than notes dated on day zero.
  const TDateTime dia = DataFaturamento();
  const Variant data = dia.Value == 0 ? Variant() : Variant(dia);
  const double quantidadeBoletos = Q_Romaneio->FieldByName("QUANTIDADE_BOLETOS")->AsFloat();
  TDatabase* database = Q_Romaneio->Database();
  // Everything from here to Commit stands or falls together. The webhook is posted last, after all
  // the database work, so a service that refuses it raises an exception, and the rollback takes
  // the notes, titles and manifest back too.
  if (!database->InTransaction()) database->StartTransaction();
  try {
    LblMensagem->SetVisible(ParametroNumero("INCLUIR_LINHA_DIGITAVEL_DANFE") == 1);
    LblMensagem->Caption = "Gerando o Faturamento...";
    // Lets the label be painted before the long package call blocks the screen. Pumping messages
    // could also let a timer tick through, which is why Timer1 was stopped at the start of this
    // method: a search here would close the list while its row is in use.
    Application().ProcessMessages();

    // The slaughterhouse block goes through the master and its children and passes the billing
    // date for each. The other branches hand over the single romaneio and no date at all, so the
    // date on the screen has no effect on their notes.
    if (frigorifico)
      ExecutaBloco(
          "BEGIN /*PRG# 4405*/  FOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO FROM "
          "VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio OR "
          "R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP "
          "VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data); END LOOP; END;",
          {{"seq_romaneio", Variant(romaneio)}, {"data", data}});
    else
      ExecutaBloco("BEGIN /*PRG# 4405*/  VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;",
                   {{"seq_romaneio", Variant(romaneio)}});

    Q_ContaTipoParametroCR->Close();
    Q_ContaTipoParametroCR->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    Q_ContaTipoParametroCR->Open();
    if (Q_ContaTipoParametroCR->FieldByName("QTDE")->AsFloat() == 0 &&
        ParametroNumero("INCLUIR_LINHA_DIGITAVEL_DANFE") == 1 && quantidadeBoletos > 0) {
      LblMensagem->Caption = "Atualizando Linha Digitável...";
      LblMensagem->Caption = "Gerando Boleto para os Títulos do Romaneio " + numero + " ...";
      GeraBoletosRomaneio(true, romaneio);
      // The lines join the notes in this transaction: a later failure must
      // take them back together with the invoice.
      ExecutaBloco(
          "BEGIN vorta_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, "
          ":p_codigo_empresa); END;",
          {{"p_sequencial_romaneio", Variant(romaneio)}, {"p_codigo_empresa", codigoEmpresa}});
    }

    // Runs after the invoicing package, because the titles take the number of notes that did not
    // exist before it. A note that still has no number is left out by the statement, so its titles
    // keep their old text.
    Q_Atualiza_Nr_Titulo->Close();
    Q_Atualiza_Nr_Titulo->ParamByName("ROMANEIO").SetAsFloat(romaneio);
    Q_Atualiza_Nr_Titulo->ExecSQL();

    if (frigorifico) {
      Q_ValidaRomaneio->Close();
      Q_ValidaRomaneio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
      Q_ValidaRomaneio->Open();
      // DISTRIBUIR is read again from the table, inside the transaction, since the list row still
      // holds the value from the last search. Either of the two being 'C' is enough, so a mark set
      // while the notes were made is not missed.
      std::string relido = Q_ValidaRomaneio->IsEmpty()
                               ? ""
                               : Q_ValidaRomaneio->FieldByName("DISTRIBUIR")->AsString();
      if (representante || distribuir == "C" || relido == "C") {
        if (distribuicao != "A") {
          if (MessageDlg("Deseja distribuir?", mtConfirmation, mbYesNo, 0) == mrYes) {
            distribuido = true;
            Owned<TF_Gera_Nota_Saida> gera = Create<TF_Gera_Nota_Saida>();
            F_Gera_Nota_Saida = gera.get();
            gera->ShowModal();
          } else {
            distribuido = false;
          }
        } else {
          // These notes come after the ordinary renumbering above, so their titles need a
          // renumbering of their own. It must follow the package call, which creates the notes it
          // takes the numbers from.
          distribuido = true;
          ExecutaBloco(
              " BEGIN /*PRG# 4405*/  VORTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_VAZODAZO(:sequencial_"
              "romaneio, :data);  END;  ",
              {{"sequencial_romaneio", Variant(romaneio)}, {"data", data}});
          Q_Atualiza_Nr_Titulo_Vazodazo->Close();
          Q_Atualiza_Nr_Titulo_Vazodazo->ParamByName("ROMANEIO").SetAsFloat(romaneio);
          Q_Atualiza_Nr_Titulo_Vazodazo->ExecSQL();
        }
      }
    }

    // Decided by the company's own carrier record and not by the romaneio's carrier. For the
    // slaughterhouse branches the manifest is made for the master and for each child, in the same
    // way as their notes.
    if (EmpresaGeraMDFeAutomatico(codigoEmpresa)) {
      if (frigorifico)
        ExecutaBloco(
            "BEGIN /*PRG# 4405*/  FOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO FROM "
            "VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio OR "
            "R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP "
            "VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(REG.SEQUENCIAL_ROMANEIO, 1); END LOOP; "
            "END;",
            {{"seq_romaneio", Variant(romaneio)}});
      else
        ExecutaBloco(
            "BEGIN /*PRG# 4405*/  VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); "
            "END;",
            {{"seq_romaneio", Variant(romaneio)}});
    }

    EnviaWebhookReclassificacao(numero, "I");

    if (database->InTransaction()) database->Commit();
  } catch (...) {
    // Undoes the notes, titles and manifest together and passes the error on to the caller.
    // InTransaction is asked first because the failure may itself have ended the transaction, and
    // a second Rollback would then hide the original error.
    if (database->InTransaction()) database->Rollback();
    throw;
  }

  LblMensagem->Caption = "Processamento Concluído!";
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK}, 0);
  LblMensagem->Hide();
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

void TF_Faturamento::faturamentoAntecipado() {
  const double romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  auto dialogo = Create<TF_FaturamentoAntecipadoContainer>();
  F_FaturamentoAntecipadoContainer = dialogo.get();
  TModalResult resposta;
  try {
    resposta = dialogo->ShowModal();
  } catch (...) {
    F_FaturamentoAntecipadoContainer = nullptr;
    throw;
  }
  // The global is cleared before the answer is looked at, but the dialog object itself lives to
  // the end of the method. That is why the chosen note can still be read from it below. Any answer
  // other than OK leaves without touching the list.
  F_FaturamentoAntecipadoContainer = nullptr;
  if (resposta != mrOk) return;
  if (dialogo->SequencialNotaFiscalAntecipada <= 0)
    MessageDlg("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.",
               mtError, {mbOK}, 0);
  else
    ExecutaBloco(
        "BEGIN  VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, "
        ":NOTA_ANTECIPADA); END;",
        {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)},
         {"NOTA_ANTECIPADA", Variant(dialogo->SequencialNotaFiscalAntecipada)}});
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

// The weighing against what was shipped on it: a difference outside the
// tolerances is kept on the weighing's romaneios, and one not yet released
// stops invoicing at the release dialog.
void TF_Faturamento::VerificaPesagem(double Romaneio) {
  Q_Pesagem->Close();
  Q_Pesagem->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(Romaneio);
  Q_Pesagem->Open();
  if (!Q_Pesagem->IsEmpty()) {
    Variant pesagem = Q_Pesagem->FieldByName("ID_PESAGEM")->Value();
    Q_PesoRomaneios->Close();
    Q_PesoRomaneios->ParamByName("ID_PESAGEM").SetValue(pesagem);
    Q_PesoRomaneios->Open();
    Q_PesoTipoFrota->Close();
    Q_PesoTipoFrota->ParamByName("romaneio").SetAsFloat(Romaneio);
    Q_PesoTipoFrota->Open();
    // The company's limits are the starting point, and a row for the vehicle's fleet type replaces
    // both of them. A fleet row with only one limit filled therefore sets the other to 0, since a
    // null field reads as 0.
    double maximo = ParametroNumero("PESO_MAXIMO_BALANCAO");
    double minimo = ParametroNumero("PESO_MINIMO_BALANCAO");
    if (!Q_PesoTipoFrota->IsEmpty()) {
      maximo = Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat();
      minimo = Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat();
    }
    // Weighed minus shipped, with a limit for each direction. With a maximum of 200 and a minimum
    // of 150, a truck weighed at 10180 against 10000 shipped is 180 over and stores 0. 250 over is
    // stored as 250, and 160 under as -160. The minimum is given as a positive number and negated
    // in the test.
    double diferenca = Q_Pesagem->FieldByName("PESO_LIQUIDO")->AsFloat() -
                       Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
    GravaDiferencaPeso(diferenca > maximo || diferenca < -minimo ? diferenca : 0, pesagem);
  }
  // Read back from the table instead of reusing the difference just computed: GravaDiferencaPeso
  // leaves a divergence that was already released as it was, and a romaneio may carry one from
  // before. The user or the justification of a release is enough to let the invoicing pass.
  auto r = AbreQuery(
      "SELECT R.DIFERENCA_PESO, R.ID_PESAGEM, R.USUARIO_LIBERACAO_PESO, "
      "R.JUSTIFICATIVA_LIBERACAO_PESO FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = "
      ":ROMANEIO",
      {{"ROMANEIO", Variant(Romaneio)}});
  if (!r->IsEmpty() && r->FieldByName("DIFERENCA_PESO")->AsFloat() != 0 &&
      !r->FieldByName("ID_PESAGEM")->IsNull() &&
      r->FieldByName("USUARIO_LIBERACAO_PESO")->IsNull() &&
      r->FieldByName("JUSTIFICATIVA_LIBERACAO_PESO")->IsNull()) {
    // Invoicing goes on only once the divergence has been released.
    auto dialogo = Create<TF_VerificaPeso>();
    F_VerificaPeso = dialogo.get();
    TModalResult resposta;
    try {
      dialogo->AbrePesagem(Romaneio);
      resposta = dialogo->ShowModal();
    } catch (...) {
      F_VerificaPeso = nullptr;
      throw;
    }
    F_VerificaPeso = nullptr;
    // Anything but OK stops faturar here. Its transaction has not been opened at this point, so
    // there are no notes to take back, and the stored difference makes the same dialog come up at
    // the next attempt.
    if (resposta != mrOk) Abort();
  }
}

// Outside a transaction the update stands at once; inside a caller's it
// stays the caller's to commit.
void TF_Faturamento::GravaDiferencaPeso(double Diferenca, const Variant& Pesagem) {
  // Goes by weighing and not by romaneio, so all romaneios that shared the truck get the same
  // difference. Rows with a release date are left out: an approved divergence keeps its figure and
  // its approval. For the others, a new difference wipes whatever user or justification was there.
  ExecutaBloco(
      "BEGIN UPDATE VORTA_VEN.ROMANEIO SET DIFERENCA_PESO = :DIFERENCA_PESO, "
      "USUARIO_LIBERACAO_PESO = NULL, DATA_LIBERACAO_PESO = NULL, JUSTIFICATIVA_LIBERACAO_PESO = "
      "NULL WHERE ID_PESAGEM = :ID_PESAGEM and DATA_LIBERACAO_PESO IS NULL; END;",
      {{"DIFERENCA_PESO", Variant(Diferenca)}, {"ID_PESAGEM", Pesagem}});
}

void TF_Faturamento::GeraBoletosRomaneio(bool, double Romaneio) {
  Q_Notas->Close();
  Q_Notas->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(Romaneio);
  Q_Notas->Open();
  // Key 7 carries the electronic notes' ids for ContasBoletoHomologadas, and key 9 the outgoing
  // notes' ids for Q_Documentos_Financeiros. Both are emptied before the loop and again on each
  // way out, so that no later reader of these keys finds the notes of this romaneio.
  LimpaClausulaIn(7);
  LimpaClausulaIn(9);
  try {
    for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
      InsereClausulaIn(7, Q_Notas->FieldByName("ID_NOTA_FISCAL")->Value());
      InsereClausulaIn(9, Q_Notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    }
    Q_Documentos_Financeiros->Close();
    Q_Documentos_Financeiros->Open();
    // The boleto dialog and the document console that would print the boletos
    // (or only their digitable lines) are not part of this library: with
    // refused accounts nothing would be generated, and otherwise the step is
    // left out, since failing here would take back every invoice with boletos.
    if (!Q_Notas->IsEmpty()) ContasBoletoHomologadas();
  } catch (...) {
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
    throw;
  }
  LimpaClausulaIn(7);
  LimpaClausulaIn(9);
}

// Every charge kind and account of the titles of the notes listed under key 7
// must be homologated for boletos; the first refusal warns and answers false.
bool TF_Faturamento::ContasBoletoHomologadas() {
  // The account of a title is looked for in three places: the correspondent account first, then
  // the title's own, then the one of its bank. DISTINCT brings many titles of one account and
  // charge kind down to a single check. The outer join keeps titles whose account is unknown, so
  // that they are checked as well.
  auto q = AbreQuery(
      "SELECT DISTINCT X.ID_ESPECIE_COBRANCA, X.CONTA, CC.NUMERO_CONTA || '-' || CC.DIGITO "
      "NUMERO_CONTA\n"
      "  FROM (SELECT TR.ID_ESPECIE_COBRANCA,\n"
      "               NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE,\n"
      "                   (SELECT B.SEQUENCIAL_CONTA_CORRENTE FROM VORTA_FIN.BANCO B\n"
      "                     WHERE B.CODIGO_BANCO = TR.CODIGO_BANCO))) CONTA\n"
      "          FROM VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,\n"
      "               VORTA_MAT.NOTA_SAIDA NS\n"
      "         WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
      "           AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 7)) "
      "X,\n"
      "       VORTA_FIN.CONTA_CORRENTE CC\n"
      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE (+) = X.CONTA\n"
      " ORDER BY X.ID_ESPECIE_COBRANCA, X.CONTA",
      {});
  for (q->First(); !q->Eof(); q->Next())
    if (!VerificaHomologacaoBoleto(q->FieldByName("NUMERO_CONTA")->AsString(), true,
                                   q->FieldByName("ID_ESPECIE_COBRANCA")->Value(),
                                   q->FieldByName("CONTA")->Value()))
      return false;
  return true;
}

bool TF_Faturamento::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente) {
  // The namespace in front is essential: it picks the free function. Without it the name would
  // mean this method, which would call itself without end.
  return vorta::AcabouFaixaNN(CodigoBanco, SeqContaCorrente);
}

bool TF_Faturamento::EmpresaGeraMDFeAutomatico(const Variant& Empresa) {
  // The flag belongs to a carrier and not to a company, so the company is matched with the carrier
  // record that has the same CGC. Without such a record the answer is false and no manifest is
  // made automatically.
  auto q = AbreQuery(
      " select nvl(t.gera_mdfe_automatico,0) gera_mdfe_automatico from vorta_ven.transportadora "
      "t, vorta_fis.empresa e where t.cgc = e.cgc and e.codigo_empresa = :codigo_empresa",
      {{"codigo_empresa", Empresa}});
  return !q->IsEmpty() && q->FieldByName("gera_mdfe_automatico")->AsFloat() == 1;
}

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
  // An item counts when the ICMS group of its product has a rule for the order's category and for
  // the region of the client's state, with tax situation '060' and the retained flag set. Callers
  // only ask whether the result is above 0, so an item counted twice would do no harm.
  auto q = AbreQuery(
      "SELECT COUNT(*) QTDE\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR,\n"
      "       VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_FIN.CLIENTE CL, VORTA_MAT.ESTADO ES\n"
      " WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "   AND IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
      "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
      "   AND ES.UF = CL.UF\n"
      "   AND IG.DESTINO = ES.CODIGO_REGIAO_UF\n"
      "   AND IG.CODIGO_SITUACAO_TRIBUTARIA = '060'\n"
      "   AND IG.CALCULA_ICMSST_RETIDO_ANT = 1\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"ROMANEIO", Variant(ARomaneio)}});
  return q->FieldByName("QTDE")->AsInteger();
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
  auto q = AbreQuery(
      "SELECT IP.SEQUENCIAL_PRODUTO, MT.CODIGO_MATERIAL, SUM(IP.QUANTIDADE) QUANTIDADE\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO,\n"
      "       VORTA_VEN.PRODUTO PR, VORTA_MAT.MATERIAL MT\n"
      " WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "   AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO\n"
      "   AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO\n"
      "   AND MT.CODIGO_MATERIAL (+) = PR.CODIGO_MATERIAL\n"
      "   AND RO.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
      " GROUP BY IP.SEQUENCIAL_PRODUTO, MT.CODIGO_MATERIAL",
      {{"ROMANEIO", Variant(ASequencial)}});
  double empresaCombo = CodigoEmpresaCombo();
  // The query has already added up the orders: a product wanted as 30 on one and 20 on another is
  // tested once against 50. Tested separately, both could pass on the same stock of 40. The walk
  // ends at the first product that falls short.
  for (q->First(); !q->Eof(); q->Next())
    if (!ExisteQtdSuficiente(q->FieldByName("QUANTIDADE")->AsFloat(),
                             RetornaMaterial(q->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()),
                             empresaCombo))
      return false;
  return true;
}

double TF_Faturamento::RetornaMaterial(double ASequencial) {
  auto q = AbreQuery(
      "SELECT M.CODIGO_MATERIAL FROM VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO P\n"
      " WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
      {{"SEQUENCIAL_PRODUTO", Variant(ASequencial)}});
  // A product without a material gives 0, and ExisteQtdSuficiente then looks for entries of
  // material 0. The caller needs no branch for this case.
  return q->IsEmpty() ? 0 : q->FieldByName("CODIGO_MATERIAL")->AsFloat();
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa) {
  auto q = AbreQuery(
      "SELECT NVL(SUM(IE.QUANTIDADE), 0) QUANTIDADE\n"
      "  FROM VORTA_MAT.ITEM_ENTRADA IE, VORTA_MAT.NOTA_ENTRADA NE\n"
      " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND NE.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND IE.CODIGO_MATERIAL = :MATERIAL\n"
      "   AND IE.VALOR_ICMS_ST_RETIDO > 0\n"
      "   AND IE.BASE_CALCULO_ICMS_ST_RETIDO > 0\n"
      "   AND IE.QUANTIDADE > 0",
      {{"EMPRESA", Variant(AEmpresa)}, {"MATERIAL", Variant(AMaterial)}});
  // An exact match is enough: entries of 50 cover a need of 50. The NVL in the query turns "no
  // entries" into 0, so a missing product fails the comparison instead of comparing with null.
  return q->FieldByName("QUANTIDADE")->AsFloat() >= AQtd;
}

// ---- invoicing hooks ----------------------------------------------------------------

std::string TF_Faturamento::PastaTemporaria() { return Folders::TempFolder(); }

void TF_Faturamento::GeraArquivosExportacaoPedido(double Romaneio) {
  auto q = Create<TQuery>();
  q->DatabaseName = "Data_Base";
  // The query doubles as the argument of the export routine. The folder, the note state and the
  // log switch are selected as constants, so the routine can read them as fields of the current
  // row beside the order's own columns. Orders whose client has no export command give no row.
  q->SQL.SetText(
      "SELECT AF.COMANDO, PD.SEQUENCIAL_PEDIDO, PD.CODIGO_EMPRESA, :DIRETORIO DIRETORIO, "
      ":SITUACAO_NOTA SITUACAO_NOTA, :GERA_LOG GERA_LOG FROM VORTA_VEN.ROMANEIO RO, "
      "VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL, VORTA_VEN.ARQUIVO_FATURAMENTO AF WHERE "
      "AF.ID_ARQUIVO_FATURAMENTO = CL.ID_ARQUIVO_FATURAMENTO AND AF.COMANDO IS NOT NULL AND "
      "CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO "
      "AND PD.SITUACAO = 'F' AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = "
      ":SEQUENCIAL_ROMANEIO");
  q->ParamByName("DIRETORIO").SetAsString(PastaTemporaria());
  q->ParamByName("SITUACAO_NOTA").SetAsString("D");
  q->ParamByName("GERA_LOG").SetAsInteger(1);
  q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(Romaneio);
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    // Only a routine that cannot be loaded is dealt with here, and the loop then goes on with the
    // next order. Any other failure leaves the loop for b_faturarClick, which shows it and carries
    // on with the invoicing.
    try {
      // Only the library's own exports can be named here.
      auto* rotina =
          ExportPorNome<TRotinaExportacaoPedido>(Trim(q->FieldByName("COMANDO")->AsString()));
      rotina(q.get());
    } catch (const ErroCarregandoDll&) {
      MessageDlg("Não foi possível gerar os arquivos de Exportação de Pedido!", mtError, {mbOK}, 0);
    }
  }
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double Romaneio) {
  ExecutaBloco(
      "DELETE VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO AF WHERE AF.SEQUENCIAL_PEDIDO IN (SELECT "
      "PD.SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO WHERE "
      "PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO AND "
      "NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO) AND "
      "AF.SITUACAO_ENVIO = 0",
      {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio)}});
}

bool TF_Faturamento::RomaneioPossuiReclassificacao(double Romaneio) {
  auto q = AbreQuery(
      "select 1 from vorta_ven.pedido pd where exists (select 1 from vorta_ven.item_pedido ip, "
      "vorta_ven.conta_corrente_produto cc, vorta_ven.produto pr, vorta_ven.produto pr2, "
      "vorta_ven.item_pedido_lote ipl, vorta_mat.material mt, vorta_fis.tipo_item_efd tie where "
      "ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente and pr.sequencial_produto = "
      "cc.sequencial_produto and ipl.sequencial_item_pedido = ip.sequencial_item_pedido and "
      "ipl.sequencial_produto = pr2.sequencial_produto and mt.codigo_material = "
      "pr.codigo_material and mt.id_tipo_item_efd = tie.id_tipo_item_efd and "
      "ip.sequencial_pedido = pd.sequencial_pedido) and pd.sequencial_romaneio = "
      ":sequencial_romaneio",
      {{"sequencial_romaneio", Variant(Romaneio)}});
  return !q->IsEmpty();
}

void TF_Faturamento::EnviaWebhookReclassificacao(const std::string& Romaneio,
                                                 const std::string& Operacao) {
  // Three ways out before anything is sent: a text that is not a number becomes 0, a romaneio
  // without reclassified items has nothing to report, and the integration may be switched off. In
  // each case the invoicing simply continues.
  double numero = TextoParaValor(Romaneio, 0);
  if (!RomaneioPossuiReclassificacao(numero)) return;
  if (!IntegracaoAtiva("CorvellaWebhooks", "Reclassificacao")) return;
  try {
    // The destructor frees the global sender on each way out of the block, the throw below
    // included. It is declared before the object is created, so nothing that happens afterwards
    // can leave the pointer behind.
    struct Libera {
      ~Libera() {
        delete Reclassificacao;
        Reclassificacao = nullptr;
      }
    } libera;
    Reclassificacao = new TReclassificacao();
    std::string resultado;
    Reclassificacao->Post_Reclassificacao(Romaneio, Operacao, resultado, "N", "FAT");
    // Post_Reclassificacao puts its outcome into the text and does not raise for a failed post.
    // Any answer but "OK" is turned into an exception here, which the handler below rewords and
    // faturar answers with a rollback.
    if (resultado != "OK") throw Exception(resultado);
  } catch (const std::exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks \r" + std::string(e.what()));
  }
}

bool TF_Faturamento::GeraLogVorta(double Romaneio) {
  Variant ativa = ValorConfiguracao("ativa_log_auditoria");
  if (!ativa.IsNumeric() || ativa.AsFloat() != 0) return false;
  // Like every audit writer, only once a list screen has allowed the log.
  if (!PermiteLogAuditoria) return false;
  Q_Log_Vorta->Close();
  auto texto = [this](const char* nome, const std::string& valor) {
    // The type is set before the value because an empty text is bound as null, and Clear alone
    // would leave the parameter without a type. Empty fields thus reach the log as null and not as
    // a blank string.
    TParam& p = Q_Log_Vorta->ParamByName(nome);
    p.SetDataType(ftString);
    if (valor.empty())
      p.Clear();
    else
      p.SetAsString(valor);
  };
  texto("FORM", "F_Faturamento");
  texto("ACTION", "Insert");
  texto("OBSERVACAO",
        "SEQUENCIAL_ROMANEIO " + FloatToStr(Romaneio) +
            " - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
            "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada.");
  texto("CAMPO", "");
  texto("VALOR_ANTERIOR", "");
  texto("VALOR_ATUAL", "");
  Q_Log_Vorta->ExecSQL();
  return false;
}

// ---- reclassification webhook -------------------------------------------------------

TReclassificacao* Reclassificacao = nullptr;

namespace {

TEnvioReclassificacao& EnvioReclassificacao() {
  // Built at first use instead of at program start, so SetEnvioReclassificacao can be called from
  // another unit's start-up code without depending on the order in which units are initialised.
  // The reference that is returned stays good for the whole run.
  static TEnvioReclassificacao envio;
  return envio;
}

}  // namespace

void SetEnvioReclassificacao(TEnvioReclassificacao envio) {
  // Replaces the sender for all later posts. An empty function brings the real one back, because
  // Post_Reclassificacao falls back to EnviaReclassificacaoWebhooks when nothing is set.
  EnvioReclassificacao() = std::move(envio);
}

void TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                            const std::string& AOperacao, std::string& Resultado,
                                            const std::string& AJsonRetorno,
                                            const std::string& ATipoReclassificacao) {
  auto q = AbreQuery(
      "select ia.url, ia.token, ia.usuario from vorta_mat.integracao_api ia, "
      "vorta_mat.integracao_recurso ir where upper(ir.nome_recurso) = upper(:NomeRecurso) and "
      "ir.id_integracao_api = ia.id_integracao_api and upper(ia.nome) like "
      "('%'||upper(:nomeApi)||'%') and ia.url is not null",
      {{"NomeRecurso", Variant("Reclassificacao")}, {"nomeApi", Variant("CorvellaWebhooks")}});
  // An integration that is not configured counts as success: the caller takes "OK" as leave to go
  // on, and a company without this webhook must still be able to invoice. This also holds when the
  // resource exists but has no URL.
  if (q->IsEmpty()) {
    Resultado = "OK";
    return;
  }
  // The values go in by position, so their order has to follow the declaration of
  // TPostReclassificacao. Several of them are plain strings next to each other; two swapped by
  // mistake would compile without complaint.
  TPostReclassificacao post{q->FieldByName("url")->AsString(),
                            q->FieldByName("token")->AsString(),
                            AId_Reclassificacao,
                            AOperacao,
                            AJsonRetorno,
                            ATipoReclassificacao,
                            q->FieldByName("usuario")->AsString()};
  const TEnvioReclassificacao& envio = EnvioReclassificacao();
  try {
    Resultado = envio ? envio(post) : EnviaReclassificacaoWebhooks(post);
  } catch (const std::exception& e) {
    // Whatever fails on the way is the answer; the caller decides.
    Resultado = e.what();
  }
}

// ---- romaneio tab -------------------------------------------------------------------

namespace {

// Weight of an order item (alias IP, product PR): the weighed kilograms, or
// the ordered quantity in kilograms when nothing was weighed.
const char* const kPesoItem =
    "CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) <> 0 THEN IP.QUANTIDADE_PESO\n"
    "                   WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IP.QUANTIDADE, 0) * "
    "NVL(PR.PESO_LIQUIDO, 0)\n"
    "                   ELSE NVL(IP.QUANTIDADE, 0) END";

// Value of an order item in cents: what was shipped, or what was ordered
// when nothing was shipped yet, times the price.
const char* const kValorItem =
    "ROUND(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND PR.UNIDADE = 'KG' THEN\n"
    "                     DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, NVL(IP.QUANTIDADE, 0) * "
    "NVL(PR.PESO_LIQUIDO, 0), IP.QUANTIDADE_PESO)\n"
    "                   WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"
    "                     DECODE(NVL(IP.QUANTIDADE_EXPEDIDO, 0), 0, NVL(IP.QUANTIDADE, 0), "
    "IP.QUANTIDADE_EXPEDIDO)\n"
    "                   ELSE DECODE(NVL(IP.QUANTIDADE_PESO, 0), 0, NVL(IP.QUANTIDADE, 0), "
    "IP.QUANTIDADE_PESO) END\n"
    "                   * NVL(IP.VALOR_UNITARIO, 0), 2)";

// The columns both order grids of the tab show, for orders aliased P.
std::string ColunasPedidoRomaneio() {
  // The text ends after the joins, so each caller adds its own WHERE and ORDER BY. An item of 10
  // units at 2.5 kg weighs 25 kg until 24.8 is recorded for it, and from then on 24.8. Sold by the
  // kilogram at 8.00, it is worth 200.00 before the weighing and 198.40 after it. The LEFT JOINs
  // keep orders without an entity or a representative in the list.
  return std::string(
             "SELECT 0 SELECIONA, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
             "       P.DATA_EMISSAO, P.DATA_ENTREGA,\n"
             "       (SELECT NVL(SUM(") +
         kPesoItem +
         "), 0)\n"
         "          FROM VORTA_VEN.ITEM_PEDIDO IP LEFT JOIN VORTA_VEN.PRODUTO PR\n"
         "            ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,\n"
         "       (SELECT NVL(SUM(" +
         kValorItem +
         "), 0)\n"
         "          FROM VORTA_VEN.ITEM_PEDIDO IP LEFT JOIN VORTA_VEN.PRODUTO PR\n"
         "            ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,\n"
         "       P.CODIGO_CLIENTE,\n"
         "       SUBSTR(VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, "
         "P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n"
         "       NVL(E.ENDERECO, C.ENDERECO) || ' ,' || NVL(E.CIDADE, C.CIDADE) || '/' ||\n"
         "       NVL(E.UF, C.UF) LOCAL_ENTREGA,\n"
         "       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, E.CIDADE, E.BAIRRO,\n"
         "       P.ORDEM_CARREGAMENTO, TC.COMPOSICAO,\n"
         "       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,\n"
         "               VORTA_FIN.TIPO_COMISSAO T2, VORTA_FIN.CLIENTE C2\n"
         "         WHERE P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
         "           AND P2.DATA_EMISSAO = P.DATA_EMISSAO\n"
         "           AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE\n"
         "           AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'\n"
         "           AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE AND C2.ID_ENTIDADE = "
         "R2.ID_ENTIDADE\n"
         "           AND NVL(P2.SITUACAO, 'A') <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL) "
         "QTDE_VAZODAZO,\n"
         "       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP\n"
         "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
         "       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP\n"
         "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IP.EXPEDIDO = 1) "
         "COUNT_EXPEDIDO\n"
         "  FROM VORTA_VEN.PEDIDO P\n"
         "  LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "  LEFT JOIN VORTA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = "
         "P.CODIGO_REPRESENTANTE\n"
         "  LEFT JOIN VORTA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO\n";
}

void TiposPedidoRomaneio(TDataSet* ds) {
  ds->SetFieldType("SELECIONA", ftFloat);
  ds->SetFieldType("DATA_EMISSAO", ftDateTime);
  ds->SetFieldType("DATA_ENTREGA", ftDateTime);
}

// Copies the values of the fields both datasets have, by name.
void CopiaCamposPorNome(const TDataSet& origem, TDataSet& destino) {
  // The loop goes over the destination's fields. Extra columns of the source, such as those that
  // R.* brings, are ignored, and a destination field without a namesake keeps what it had. A
  // misspelt column name therefore shows up as an empty field and not as an error.
  for (int i = 0; i < destino.FieldCount(); ++i) {
    TField* f = destino.Fields(i);
    if (TField* o = origem.FindField(f->FieldName())) f->SetValue(o->Value());
  }
}

// Opens a memory table empty, or empties it when it is open.
void EsvaziaTabela(TMemTable* tabela) {
  // EmptyTable works on an open table and CreateDataSet on a closed one, so the state decides
  // which is used. Either way the caller gets an open table without rows and can append at once.
  if (tabela->Active())
    tabela->EmptyTable();
  else
    tabela->CreateDataSet();
}

Variant NumeroOuNulo(const TField* f) {
  // A field left empty has to reach the database as null. AsFloat alone would turn it into 0, and
  // the romaneio would be stored with a driver or vehicle of code 0 that does not exist.
  return f->IsNull() || f->AsString().empty() ? Variant() : Variant(f->AsFloat());
}

Variant TextoOuNulo(const TField* f) {
  return f->AsString().empty() ? Variant() : Variant(f->AsString());
}

}  // namespace

void TF_Faturamento::CriaAbaRomaneio() {
  // The marker comment is the place where AtualizaPedidosExpedidos puts its NOT IN condition, so
  // it must stay exactly as written. An order is offered when it is approved, shipped and on no
  // romaneio, and when all its items are shipped: 4 of 5 keeps it out, and so does an order
  // without items.
  Q_PedidosExpedidos->SQL.SetText(ColunasPedidoRomaneio() +
                                  " WHERE P.SITUACAO = 'A' AND P.EXPEDIDO = 1\n"
                                  "   AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
                                  "/*FILTRO_ADICIONADOS*/\n"
                                  "   AND (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP\n"
                                  "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) > 0\n"
                                  "   AND (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP\n"
                                  "         WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                  "           AND NVL(IP.EXPEDIDO, 0) <> 1) = 0\n"
                                  " ORDER BY P.NUMERO_PEDIDO DESC");
  TiposPedidoRomaneio(Q_PedidosExpedidos);
  Q_PedidosExpedidos->CachedUpdates = true;
  DS_PedidosExpedidos = make<TDataSource>(this, "DS_PedidosExpedidos");
  DS_PedidosExpedidos->SetDataSet(Q_PedidosExpedidos);

  Q_BuscaPedidosRomaneio = QueryDaTela(this, "Q_BuscaPedidosRomaneio");
  Q_BuscaPedidosRomaneio->SQL.SetText(
      ColunasPedidoRomaneio() +
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND (P.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
      " ORDER BY P.ORDEM_CARREGAMENTO");
  TiposPedidoRomaneio(Q_BuscaPedidosRomaneio);
  Q_BuscaPedidosRomaneio->BeforeOpen = [this](TDataSet& ds) {
    Q_BuscaPedidosRomaneioBeforeOpen(ds);
  };

  Q_Pedido_RomaneioTMP = make<TMemTable>(this, "Q_Pedido_RomaneioTMP");
  {
    // The names repeat the columns of ColunasPedidoRomaneio, because CopiaCamposPorNome matches
    // the two by name. A column added to that query reaches the right-hand grid only once it is
    // declared here too. The table has no link to the database; rows are written by the buttons.
    TFieldDefs& d = Q_Pedido_RomaneioTMP->FieldDefs;
    for (const char* campo : {"SELECIONA", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO"})
      d.Add(campo, ftFloat);
    d.Add("DATA_EMISSAO", ftDateTime);
    d.Add("DATA_ENTREGA", ftDateTime);
    for (const char* campo : {"PESO_TOTAL_PEDIDO", "VALOR_TOTAL", "CODIGO_CLIENTE"})
      d.Add(campo, ftFloat);
    d.Add("NOME_CLIENTE", ftString, 60);
    d.Add("LOCAL_ENTREGA", ftString, 250);
    d.Add("CODIGO_MODALIDADE_FRETE", ftFloat);
    d.Add("SEQUENCIAL_REGIAO_VENDA", ftFloat);
    d.Add("CIDADE", ftString, 60);
    d.Add("BAIRRO", ftString, 60);
    d.Add("ORDEM_CARREGAMENTO", ftFloat);
    d.Add("COMPOSICAO", ftString, 1);
    for (const char* campo : {"QTDE_VAZODAZO", "QUANTIA_ITENS", "COUNT_EXPEDIDO"})
      d.Add(campo, ftFloat);
  }
  DS_Pedido_RomaneioTMP = make<TDataSource>(this, "DS_Pedido_RomaneioTMP");
  DS_Pedido_RomaneioTMP->SetDataSet(Q_Pedido_RomaneioTMP);

  Q_RomaneioTMP = make<TMemTable>(this, "Q_RomaneioTMP");
  {
    // The header of the romaneio being built. Its names match Q_BuscaRomaneio, so an existing
    // romaneio can be loaded by name. A column of the table that is not listed here is neither
    // shown nor written back, and keeps its stored value when the romaneio is saved.
    TFieldDefs& d = Q_RomaneioTMP->FieldDefs;
    d.Add("SEQUENCIAL_ROMANEIO", ftFloat);
    d.Add("CODIGO_EMPRESA", ftFloat);
    d.Add("DATA", ftDateTime);
    d.Add("DATA_SAIDA", ftDateTime);
    d.Add("SEQUENCIAL_REGIAO_VENDA", ftFloat);
    d.Add("USUARIO_VISTO", ftString, 30);
    d.Add("CODIGO_OBJETO_CUSTO", ftFloat);
    d.Add("CODIGO_MODALIDADE_FRETE", ftFloat);
    d.Add("FRETE", ftString, 10);
    d.Add("NUMERO_LACRE", ftString, 60);
    d.Add("HORARIO_LACRE", ftString, 10);
    d.Add("OBSERVACOES", ftString, 4000);
    d.Add("PLACA_VEICULO", ftString, 10);
    d.Add("UF_PLACA", ftString, 2);
    for (const char* campo : {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                              "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "ID_CTE_PEDIDO"})
      d.Add(campo, ftFloat);
    d.Add("RAZAO_SOCIAL", ftString, 100);
    d.Add("DESCRICAO_VEICULO", ftString, 100);
    d.Add("CAPACIDADE_CARGA", ftFloat);
    d.Add("NOME_MOTORISTA", ftString, 100);
    d.Add("NOME_ENTREGADOR", ftString, 100);
    d.Add("NOME_ENTREGADOR2", ftString, 100);
  }
  // OnNewRecord supplies the freight kind of a new header. AfterEdit looks at the controls again
  // whenever a header goes into edit, so they open only while the romaneio holds orders.
  Q_RomaneioTMP->OnNewRecord = [this](TDataSet& ds) { Q_RomaneioTMPNewRecord(ds); };
  Q_RomaneioTMP->AfterEdit = [this](TDataSet& ds) { Q_RomaneioTMPAfterEdit(ds); };
  DS_RomaneioTMP = make<TDataSource>(this, "DS_RomaneioTMP");
  DS_RomaneioTMP->SetDataSet(Q_RomaneioTMP);

  Q_RomaneiosNaoFaturados = QueryDaTela(this, "Q_RomaneiosNaoFaturados");
  // The first row is the made-up "Novo", which IDX 1 keeps on top. The others are romaneios with
  // orders still to invoice, or without the plate's state or the seal: one with 3 of 3 orders
  // invoiced but no seal is still offered. NUMERO is text in both halves because it also has to
  // hold the word "Novo".
  Q_RomaneiosNaoFaturados->SQL.SetText(
      "SELECT * FROM (\n"
      "SELECT 1 IDX, 'Novo' NUMERO, 0 SEQUENCIAL_ROMANEIO, 0 CODIGO_EMPRESA, NULL DATA,\n"
      "       NULL QTDE_PEDIDOS, NULL OBSERVACOES FROM DUAL\n"
      "UNION ALL\n"
      "SELECT 2 IDX, TO_CHAR(R.SEQUENCIAL_ROMANEIO) NUMERO, R.SEQUENCIAL_ROMANEIO,\n"
      "       R.CODIGO_EMPRESA, R.DATA,\n"
      "       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD\n"
      "         WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QTDE_PEDIDOS,\n"
      "       R.OBSERVACOES\n"
      "  FROM VORTA_VEN.ROMANEIO R\n"
      " WHERE (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)\n"
      "   AND NVL(R.SITUACAO, 'A') <> 'C'\n"
      "   AND ((SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD\n"
      "          WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND PD.SITUACAO = 'F') <\n"
      "        (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD\n"
      "          WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
      "        OR R.UF_PLACA IS NULL OR R.NUMERO_LACRE IS NULL))\n"
      " ORDER BY IDX, DATA DESC, SEQUENCIAL_ROMANEIO DESC");
  // The "Novo" half supplies plain nulls for these columns, so their types are declared instead of
  // being left to the query, where the first half of the UNION gives nothing to go by.
  Q_RomaneiosNaoFaturados->SetFieldType("DATA", ftDateTime);
  Q_RomaneiosNaoFaturados->SetFieldType("QTDE_PEDIDOS", ftFloat);
  Q_RomaneiosNaoFaturados->SetFieldType("OBSERVACOES", ftString, 4000);
  Q_RomaneiosNaoFaturados->BeforeOpen = [this](TDataSet& ds) {
    Q_RomaneiosNaoFaturadosBeforeOpen(ds);
  };
  DS_RomaneiosNaoFaturados = make<TDataSource>(this, "DS_RomaneiosNaoFaturados");
  DS_RomaneiosNaoFaturados->SetDataSet(Q_RomaneiosNaoFaturados);

  Q_BuscaRomaneio = QueryDaTela(this, "Q_BuscaRomaneio");
  Q_BuscaRomaneio->SQL.SetText(
      "SELECT R.*, T.RAZAO_SOCIAL, EQ.DESCRICAO DESCRICAO_VEICULO, EQ.CAPACIDADE_CARGA,\n"
      "       FM.NOME NOME_MOTORISTA, F1.NOME NOME_ENTREGADOR, F2.NOME NOME_ENTREGADOR2\n"
      "  FROM VORTA_VEN.ROMANEIO R\n"
      "  LEFT JOIN VORTA_VEN.TRANSPORTADORA T\n"
      "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "  LEFT JOIN VORTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      "  LEFT JOIN VORTA_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
      "  LEFT JOIN VORTA_RH.FUNCIONARIO F1 ON F1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
      "  LEFT JOIN VORTA_RH.FUNCIONARIO F2 ON F2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
      "   AND (R.CODIGO_EMPRESA = :codigo_empresa OR :codigo_empresa = 0)");
  Q_BuscaRomaneio->BeforeOpen = [this](TDataSet& ds) { Q_BuscaRomaneioBeforeOpen(ds); };

  Q_ModalidadePadrao = QueryDaTela(this, "Q_ModalidadePadrao");
  // The first character of the XML version decides. "3.10" gives 3, which is not above 3, so only
  // the six kinds listed are offered; "4.00" gives 4 and opens the whole table. AbreAbaRomaneio
  // binds the version before each opening.
  Q_ModalidadePadrao->SQL.SetText(
      "SELECT M.CODIGO_MODALIDADE_FRETE,\n"
      "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO\n"
      "  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M\n"
      " WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
      "        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)\n"
      " ORDER BY M.CODIGO_MODALIDADE_FRETE");
  DS_ModalidadePadrao = make<TDataSource>(this, "DS_ModalidadePadrao");
  DS_ModalidadePadrao->SetDataSet(Q_ModalidadePadrao);
  Q_UF = QueryDaTela(this, "Q_UF");
  Q_UF->SQL.SetText("SELECT UF FROM VORTA_MAT.ESTADO WHERE UF <> '.' ORDER BY UF");
  Q_VerificaPermissao = QueryDaTela(this, "Q_VerificaPermissao");
  Q_VerificaPermissao->SQL.SetText(
      "SELECT VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS,\n"
      "       ALTERA_PEDIDO_APROVADO, CANCELAR_PEDIDO, VISUALIZAR_REGIOES\n"
      "  FROM VORTA_RH.FUNCIONARIO WHERE USERNAME LIKE USER");

  // The chooser and the number of the romaneio being built.
  lblNumeroRomaneio = make<TLabel>(this, "lblNumeroRomaneio", tbsRomaneio);
  lblNumeroRomaneio->Caption = "&Romaneio";
  edtRomaneio = make<TEdit>(this, "edtRomaneio", tbsRomaneio);
  edtRomaneio->SetText("Novo");
  edtRomaneio->ReadOnly = true;
  M_RomaneioEscolhido = make<TMemTable>(this, "M_RomaneioEscolhido");
  M_RomaneioEscolhido->FieldDefs.Add("NUMERO", ftString, 20);
  DS_RomaneioEscolhido = make<TDataSource>(this, "DS_RomaneioEscolhido");
  DS_RomaneioEscolhido->SetDataSet(M_RomaneioEscolhido);
  ComboRomaneio = make<TDBLookupComboBox>(this, "ComboRomaneio", tbsRomaneio);
  ComboRomaneio->bind(DS_RomaneioEscolhido, "NUMERO");
  ComboRomaneio->ListSource = DS_RomaneiosNaoFaturados;
  ComboRomaneio->KeyField = "NUMERO";
  ComboRomaneio->ListField = "NUMERO";
  ComboRomaneio->OnCloseUp = [this](TObject* s) { ComboRomaneioPropertiesCloseUp(s); };
  ComboRomaneio->OnEnter = [this](TObject* s) { ComboRomaneioEnter(s); };

  auto selecao = [this](const char* name, const char* caption, TWinControl* parent,
                        TNotifyEvent acao) {
    auto* b = make<TSpeedButton>(this, name, parent);
    b->Caption = caption;
    b->Hint = caption;
    b->ShowHint = true;
    b->OnClick = std::move(acao);
    return b;
  };
  // Both order grids get the same columns from here, and the prefix keeps the component names
  // apart. AbreAbaRomaneio later finds the client column by its field name in each of them to set
  // its title.
  auto colunasPedido = [](TcxGridDBTableView* v, const std::string& prefixo) {
    ColunaMarca(v, prefixo + "SELECIONA", "SELECIONA");
    Coluna(v, prefixo + "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido");
    Coluna(v, prefixo + "DATA_EMISSAO", "DATA_EMISSAO", "Emissão");
    Coluna(v, prefixo + "DATA_ENTREGA", "DATA_ENTREGA", "Entrega");
    Coluna(v, prefixo + "VALOR_TOTAL", "VALOR_TOTAL", "Valor");
    Coluna(v, prefixo + "CODIGO_CLIENTE", "CODIGO_CLIENTE", "Cliente");
    Coluna(v, prefixo + "NOME_CLIENTE", "NOME_CLIENTE", "Nome Fantasia Cliente");
    Coluna(v, prefixo + "LOCAL_ENTREGA", "LOCAL_ENTREGA", "Local de Entrega");
    Coluna(v, prefixo + "CODIGO_MODALIDADE_FRETE", "CODIGO_MODALIDADE_FRETE", "Frete");
    Coluna(v, prefixo + "CIDADE", "CIDADE", "Cidade");
    Coluna(v, prefixo + "BAIRRO", "BAIRRO", "Bairro");
    Coluna(v, prefixo + "PESO_TOTAL_PEDIDO", "PESO_TOTAL_PEDIDO", "Peso Bruto");
  };
  // Left: the expedited orders.
  grdPedidosExpedidos = make<TcxGrid>(this, "grdPedidosExpedidos", pnlRomaneioPedidosExpedido);
  grdPedidosExpedidosDBTableView1 =
      make<TcxGridDBTableView>(this, "grdPedidosExpedidosDBTableView1");
  grdPedidosExpedidosDBTableView1->DataController.SetDataSource(DS_PedidosExpedidos);
  grdPedidosExpedidosDBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_PEDIDO";
  grdPedidosExpedidos->AddLevel(grdPedidosExpedidosDBTableView1);
  colunasPedido(grdPedidosExpedidosDBTableView1, "grdPedidosExpedidosDBTableView1");
  SpeedButton4 = selecao("SpeedButton4", "Selecionar Todos", pnlRomaneioPedidosExpedido,
                         [this](TObject* s) { SpeedButton4Click(s); });
  SpeedButton5 = selecao("SpeedButton5", "Desmarcar Todos", pnlRomaneioPedidosExpedido,
                         [this](TObject* s) { SpeedButton5Click(s); });
  SpeedButton6 = selecao("SpeedButton6", "Inverter Seleção", pnlRomaneioPedidosExpedido,
                         [this](TObject* s) { SpeedButton6Click(s); });
  auto botao = [this](const char* name, const char* caption, TWinControl* parent,
                      TNotifyEvent acao) {
    auto* b = make<TButton>(this, name, parent);
    b->Caption = caption;
    b->OnClick = std::move(acao);
    return b;
  };
  btnAdicionar = botao("btnAdicionar", ">>", pnlBackgroudPedidoRomaneio,
                       [this](TObject* s) { btnAdicionarClick(s); });
  btnRemover = botao("btnRemover", "<<", pnlBackgroudPedidoRomaneio,
                     [this](TObject* s) { btnRemoverClick(s); });

  // Right: the orders of the romaneio being built, in loading order.
  grdPedidoRomaneio = make<TcxGrid>(this, "grdPedidoRomaneio", pnlBackgroudPedidoRomaneio);
  grdPedidoRomaneioDBTableView1 = make<TcxGridDBTableView>(this, "grdPedidoRomaneioDBTableView1");
  {
    auto* v = grdPedidoRomaneioDBTableView1;
    v->DataController.SetDataSource(DS_Pedido_RomaneioTMP);
    v->DataController.KeyFieldNames = "SEQUENCIAL_PEDIDO";
    grdPedidoRomaneio->AddLevel(v);
    colunasPedido(v, "grdPedidoRomaneioDBTableView1");
    Coluna(v, "grdPedidoRomaneioDBTableView1ORDEM_CARREGAMENTO", "ORDEM_CARREGAMENTO", "Ordem");
    v->OptionsView.Footer = true;
    // Totals are shown under the orders of the romaneio being built, so the clerk sees its weight
    // and value grow with each order added. The third item is a count and not a sum, as the field
    // holds order numbers.
    v->DataController.FooterSummaryItems = {{"PESO_TOTAL_PEDIDO", skSum, "###,###,##0.000 KG"},
                                            {"VALOR_TOTAL", skSum, ",0.00;(-,0.00)"},
                                            {"SEQUENCIAL_PEDIDO", skCount, "0 Pedidos;;"}};
  }
  SpeedButton3 = selecao("SpeedButton3", "Selecionar Todos", pnlBackgroudPedidoRomaneio,
                         [this](TObject* s) { SpeedButton3Click(s); });
  SpeedButton7 = selecao("SpeedButton7", "Desmarcar Todos", pnlBackgroudPedidoRomaneio,
                         [this](TObject* s) { SpeedButton7Click(s); });
  SpeedButton8 = selecao("SpeedButton8", "Inverter Seleção", pnlBackgroudPedidoRomaneio,
                         [this](TObject* s) { SpeedButton8Click(s); });
  btnOrdemUp = botao("btnOrdemUp", "^", pnlBackgroudPedidoRomaneio,
                     [this](TObject* s) { btnOrdemUpClick(s); });
  btnOrdemDown = botao("btnOrdemDown", "v", pnlBackgroudPedidoRomaneio,
                       [this](TObject* s) { btnOrdemDownClick(s); });
  btnGravaRomaneio = botao("btnGravaRomaneio", "&Grava", tbsRomaneio,
                           [this](TObject* s) { btnGravaRomaneioClick(s); });
  btnCancelaRomaneio = botao("btnCancelaRomaneio", "&Cancela", tbsRomaneio,
                             [this](TObject* s) { btnCancelaRomaneioClick(s); });

  // " Romaneio " page of the header.
  auto edita = [this](const char* name, TWinControl* parent, const char* campo) {
    auto* e = make<TDBEdit>(this, name, parent);
    e->bind(DS_RomaneioTMP, campo);
    return e;
  };
  // The read-only companion of a code field. It is left out of the tab order because its text
  // comes from the exit handler of the code beside it, not from the keyboard.
  auto nome = [&](const char* name, TWinControl* parent, const char* campo) {
    TDBEdit* e = edita(name, parent, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  DBEdit_DataRomaneio = edita("DBEdit_DataRomaneio", tbsRomaneioDados, "DATA");
  DBLookup_ModalidadeFrete =
      make<TDBLookupComboBox>(this, "DBLookup_ModalidadeFrete", tbsRomaneioDados);
  DBLookup_ModalidadeFrete->bind(DS_RomaneioTMP, "CODIGO_MODALIDADE_FRETE");
  DBLookup_ModalidadeFrete->ListSource = DS_ModalidadePadrao;
  DBLookup_ModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  DBLookup_ModalidadeFrete->ListField = "DESCRICAO";
  DBEdit_DataSaida = edita("DBEdit_DataSaida", tbsRomaneioDados, "DATA_SAIDA");
  DBEdit_Lacre = edita("DBEdit_Lacre", tbsRomaneioDados, "NUMERO_LACRE");
  DBEdit_HorarioLacre = edita("DBEdit_HorarioLacre", tbsRomaneioDados, "HORARIO_LACRE");
  DBMemo_Observacoes = make<TDBMemo>(this, "DBMemo_Observacoes", tbsRomaneioDados);
  DBMemo_Observacoes->bind(DS_RomaneioTMP, "OBSERVACOES");

  // " Transporte " page: each code with its lookup (also on F3) and name.
  DBCombo_UFPlaca = make<TDBComboBox>(this, "DBCombo_UFPlaca", tbsRomaneioTransporte);
  DBCombo_UFPlaca->bind(DS_RomaneioTMP, "UF_PLACA");
  DBEdit_Placa = edita("DBEdit_Placa", tbsRomaneioTransporte, "PLACA_VEICULO");
  DBEdit_Placa->CharCase = ecUpperCase;
  auto codigo = [&](const char* name, const char* campo, const char* botaoNome,
                    void (TF_Faturamento::*clique)(TObject*),
                    void (TF_Faturamento::*saida)(TObject*), TSpeedButton*& b) {
    TDBEdit* e = edita(name, tbsRomaneioTransporte, campo);
    b = make<TSpeedButton>(this, botaoNome, tbsRomaneioTransporte);
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    e->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
    // The button is created first so that this handler can copy its pointer by value; the
    // reference parameter itself is gone once the lambda that builds the field has returned. F3 is
    // then just a click on the button, and Key = 0 keeps it from being used a second time.
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3) {
        Key = 0;
        b->Click();
      }
    };
    return e;
  };
  DBEdit2 = codigo("DBEdit2", "SEQUENCIAL_TRANSPORTADORA", "b_transportadora",
                   &TF_Faturamento::b_transportadoraClick, &TF_Faturamento::DBEdit2Exit,
                   b_transportadora);
  DBText_Transportadora = nome("DBText_Transportadora", tbsRomaneioTransporte, "RAZAO_SOCIAL");
  DBEdit7 = codigo("DBEdit7", "CODIGO_VEICULO", "b_veiculo", &TF_Faturamento::b_veiculoClick,
                   &TF_Faturamento::DBEdit7Exit, b_veiculo);
  DBText_Veiculo = nome("DBText_Veiculo", tbsRomaneioTransporte, "DESCRICAO_VEICULO");
  DBEdit8 = codigo("DBEdit8", "CODIGO_MOTORISTA", "b_motorista", &TF_Faturamento::b_motoristaClick,
                   &TF_Faturamento::DBEdit8Exit, b_motorista);
  DBText_Motorista = nome("DBText_Motorista", tbsRomaneioTransporte, "NOME_MOTORISTA");
  DBEdit9 = codigo("DBEdit9", "CODIGO_ENTREGADOR", "b_entregador",
                   &TF_Faturamento::b_entregadorClick, &TF_Faturamento::DBEdit9Exit, b_entregador);
  DBText_Entregador = nome("DBText_Entregador", tbsRomaneioTransporte, "NOME_ENTREGADOR");
  DBE_Entregador2 = codigo("DBE_Entregador2", "CODIGO_ENTREGADOR2", "b_entregador2",
                           &TF_Faturamento::b_entregador2Click,
                           &TF_Faturamento::DBE_Entregador2Exit, b_entregador2);
  DBText_Entregador2 = nome("DBText_Entregador2", tbsRomaneioTransporte, "NOME_ENTREGADOR2");
}

// Entering the tab starts on a new romaneio with the expedited orders listed.
void TF_Faturamento::AbreAbaRomaneio() {
  FormResize(this);
  edtRomaneio->SetText("Novo");
  lblNumeroRomaneio->Caption = "&Romaneio";
  // Emptied before the left-hand list is read, because AtualizaPedidosExpedidos leaves out the
  // orders held in this table. In the reverse order, the orders of an abandoned romaneio would
  // stay missing on the left.
  Q_Pedido_RomaneioTMP->Close();
  Q_Pedido_RomaneioTMP->CreateDataSet();
  AtualizaPedidosExpedidos();
  const std::string nomeCliente = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                      ? Q_Parametros->FieldByName("DESC_NOME_CLIENTE")->AsString()
                                      : "Nome Fantasia";
  for (TcxGridDBTableView* v : {grdPedidosExpedidosDBTableView1, grdPedidoRomaneioDBTableView1})
    if (TcxGridDBColumn* c = v->GetColumnByFieldName("NOME_CLIENTE")) c->Caption = nomeCliente;
  Q_ModalidadePadrao->Close();
  // The version has to be bound at each opening, as the company may have changed. Without
  // parameters "3.10" is taken, which offers the shorter list of freight kinds.
  Q_ModalidadePadrao->ParamByName("VERSAO_XML_NFE")
      .SetAsString(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                       ? Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString()
                       : "3.10");
  Q_ModalidadePadrao->Open();
  Q_UF->Close();
  Q_UF->Open();
  DBCombo_UFPlaca->Items.Clear();
  // The blank first entry lets the clerk take a state back once it has been chosen. TextoOuNulo
  // then stores it as null when the romaneio is saved.
  DBCombo_UFPlaca->Items.Add("");
  for (Q_UF->First(); !Q_UF->Eof(); Q_UF->Next())
    DBCombo_UFPlaca->Items.Add(Q_UF->FieldByName("UF")->AsString());
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  MostraNoEscolhedor("Novo");
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

void TF_Faturamento::MostraNoEscolhedor(const std::string& Numero) {
  // The table is made with its single row at first use and only edited afterwards, so the combo
  // always has exactly one row to be bound to. Appending each time instead would move the combo to
  // a new row and keep the old ones.
  if (!M_RomaneioEscolhido->Active()) {
    M_RomaneioEscolhido->CreateDataSet();
    M_RomaneioEscolhido->Append();
    M_RomaneioEscolhido->Post();
  }
  M_RomaneioEscolhido->Edit();
  M_RomaneioEscolhido->FieldByName("NUMERO")->SetAsString(Numero);
  M_RomaneioEscolhido->Post();
}

void TF_Faturamento::Q_RomaneiosNaoFaturadosBeforeOpen(TDataSet&) {
  Q_RomaneiosNaoFaturados->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresaCombo());
}

void TF_Faturamento::Q_BuscaRomaneioBeforeOpen(TDataSet&) {
  // Binds the row on which the chooser's query stands, so that query has to be on the chosen
  // romaneio before this one is opened; ComboRomaneioPropertiesCloseUp locates it first. Without a
  // row the romaneio is bound as null, which finds nothing.
  const bool linha = Q_RomaneiosNaoFaturados->Active() && !Q_RomaneiosNaoFaturados->IsEmpty();
  Q_BuscaRomaneio->ParamByName("codigo_empresa")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("CODIGO_EMPRESA")->Value()
                      : Variant(0));
  Q_BuscaRomaneio->ParamByName("sequencial_romaneio")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                      : Variant());
}

void TF_Faturamento::Q_BuscaPedidosRomaneioBeforeOpen(TDataSet&) {
  const bool linha = Q_RomaneiosNaoFaturados->Active() && !Q_RomaneiosNaoFaturados->IsEmpty();
  Q_BuscaPedidosRomaneio->ParamByName("CODIGO_EMPRESA")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("CODIGO_EMPRESA")->Value()
                      : Variant(0));
  Q_BuscaPedidosRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(linha ? Q_RomaneiosNaoFaturados->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                      : Variant());
}

void TF_Faturamento::AtualizaPedidosExpedidos() {
  Q_PedidosExpedidos->Close();
  // Starts from the untouched statement each time. Orders of a new romaneio are not marked in the
  // database yet, so the query alone would offer them again; their ids go into the marker's place.
  // With orders 15 and 18 in memory it becomes AND P.SEQUENCIAL_PEDIDO NOT IN ( 15,18 ). With none
  // the marker stays a harmless comment.
  Q_PedidosExpedidos->SQL.SetText(PedidosExpedidosSQL);
  if (Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty()) {
    std::string numeros;
    const int indice = Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO")->Index();
    for (int recNo = 1; recNo <= Q_Pedido_RomaneioTMP->RecordCount(); ++recNo) {
      const Variant& v = Q_Pedido_RomaneioTMP->RowValue(recNo, indice);
      if (v.IsNull()) continue;
      if (!numeros.empty()) numeros += ",";
      // A number read from our own table, never typed: safe in the text.
      numeros += FormatFloat("0", v.AsFloat());
    }
    if (!numeros.empty())
      SubstituiNoSQL(Q_PedidosExpedidos, "/*FILTRO_ADICIONADOS*/",
                     " AND P.SEQUENCIAL_PEDIDO NOT IN ( " + numeros + " )");
  }
  Q_PedidosExpedidos->Open();
}

// The buttons and the chooser pass whether the romaneio holds any order. An empty one thus cannot
// be saved, cancelled or given transport data; the first order added opens all these controls
// together, and the last one removed closes them.
void TF_Faturamento::HabilitaEdicaoRomaneio(bool Habilita) {
  for (TControl* c : std::initializer_list<TControl*>{
           btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3, SpeedButton7, SpeedButton8,
           b_transportadora, b_veiculo, b_motorista, b_entregador, b_entregador2})
    c->SetEnabled(Habilita);
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           DBEdit_DataRomaneio, DBEdit_DataSaida, DBLookup_ModalidadeFrete, DBEdit_Lacre,
           DBEdit_HorarioLacre, DBMemo_Observacoes, DBCombo_UFPlaca, DBEdit_Placa, DBEdit2, DBEdit7,
           DBEdit8, DBEdit9, DBE_Entregador2, DBText_Transportadora, DBText_Veiculo,
           DBText_Motorista, DBText_Entregador, DBText_Entregador2}) {
    c->SetEnabled(Habilita);
    c->Color = Habilita ? clWindow : clMenu;
  }
  grdPedidoRomaneioDBTableView1->OptionsData.Editing = Habilita;
}

void TF_Faturamento::CarregaRomaneio() {
  // Both tables are emptied first, so "Novo" ends here with a blank header and no orders. The
  // header is then copied before the orders. A romaneio that is not found leaves the header table
  // empty, which the add button would take as no header present.
  EsvaziaTabela(Q_RomaneioTMP);
  EsvaziaTabela(Q_Pedido_RomaneioTMP);
  if (edtRomaneio->Text() == "Novo") return;
  Q_BuscaRomaneio->Close();
  Q_BuscaRomaneio->Open();
  if (!Q_BuscaRomaneio->IsEmpty()) {
    Q_RomaneioTMP->Append();
    CopiaCamposPorNome(*Q_BuscaRomaneio, *Q_RomaneioTMP);
    Q_RomaneioTMP->Post();
  }
  Q_BuscaRomaneio->Close();
  Q_BuscaPedidosRomaneio->Close();
  Q_BuscaPedidosRomaneio->Open();
  // The query is sorted by ORDEM_CARREGAMENTO and the rows are appended as they come, so the
  // position of a row in the table is its place in the loading order. MoveOrdemCarregamento and
  // the save both depend on that.
  for (; !Q_BuscaPedidosRomaneio->Eof(); Q_BuscaPedidosRomaneio->Next()) {
    Q_Pedido_RomaneioTMP->Append();
    CopiaCamposPorNome(*Q_BuscaPedidosRomaneio, *Q_Pedido_RomaneioTMP);
    Q_Pedido_RomaneioTMP->Post();
  }
  Q_BuscaPedidosRomaneio->Close();
  Q_Pedido_RomaneioTMP->First();
}

void TF_Faturamento::ComboRomaneioEnter(TObject*) {
  // The list drops down by itself; nothing is kept headless.
}

void TF_Faturamento::ComboRomaneioPropertiesCloseUp(TObject*) {
  // A choice still in edit is posted before it is read. From here the order counts: the chooser's
  // query is moved to the romaneio, the orders are loaded from it, and only then is the left-hand
  // list read, which has to know what is in memory.
  if (M_RomaneioEscolhido->State() == dsEdit) M_RomaneioEscolhido->Post();
  const Variant escolhido = ComboRomaneio->KeyValue();
  Q_RomaneiosNaoFaturados->Locate("NUMERO", escolhido);
  lblNumeroRomaneio->Caption = "&Romaneio";
  edtRomaneio->SetText(escolhido.IsNull() ? "Novo" : escolhido.AsString());
  CarregaRomaneio();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

void TF_Faturamento::RenumeraOrdemCarregamento() {
  if (!Q_Pedido_RomaneioTMP->Active()) return;
  Q_Pedido_RomaneioTMP->DisableControls();
  try {
    // Numbers the rows 1, 2, 3 by their place in the table, which closes the gaps a removal
    // leaves: 1, 3, 4 becomes 1, 2, 3. Only the memory table changes here; nothing is written to
    // the orders.
    int ordem = 0;
    for (Q_Pedido_RomaneioTMP->First(); !Q_Pedido_RomaneioTMP->Eof();
         Q_Pedido_RomaneioTMP->Next()) {
      Q_Pedido_RomaneioTMP->Edit();
      Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(++ordem);
      Q_Pedido_RomaneioTMP->Post();
    }
    Q_Pedido_RomaneioTMP->First();
  } catch (...) {
    Q_Pedido_RomaneioTMP->EnableControls();
    throw;
  }
  Q_Pedido_RomaneioTMP->EnableControls();
}

void TF_Faturamento::RemovePedidosVazios() {
  if (!Q_Pedido_RomaneioTMP->Active()) return;
  Q_Pedido_RomaneioTMP->First();
  // After a Delete the next row moves up into the current place, so Next is called only when
  // nothing was deleted. Calling it both times would skip the row behind each deleted one.
  while (!Q_Pedido_RomaneioTMP->Eof()) {
    if (Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO")->IsNull())
      Q_Pedido_RomaneioTMP->Delete();
    else
      Q_Pedido_RomaneioTMP->Next();
  }
  Q_Pedido_RomaneioTMP->First();
}

int TF_Faturamento::ContaPedidosSelecionados() {
  // Besides the count this refills two members for the question in btnAdicionarClick: the number
  // of wholesaler orders among the ticked ones and their ids, such as "101, 105". Both are reset
  // first, so a second click does not add to the first. Only orders with COMPOSICAO 'R' and
  // QTDE_VAZODAZO above 0 are named.
  qtde_vazodazo = 0;
  pedidoVazodazo.clear();
  std::vector<int> linhas = LinhasMarcadas(grdPedidosExpedidosDBTableView1, "SELECIONA");
  const int iComposicao = Q_PedidosExpedidos->FieldByName("COMPOSICAO")->Index();
  const int iQtde = Q_PedidosExpedidos->FieldByName("QTDE_VAZODAZO")->Index();
  const int iPedido = Q_PedidosExpedidos->FieldByName("SEQUENCIAL_PEDIDO")->Index();
  for (int recNo : linhas) {
    if (Q_PedidosExpedidos->RowValue(recNo, iComposicao).AsString() != "R" ||
        Q_PedidosExpedidos->RowValue(recNo, iQtde).AsFloat() <= 0)
      continue;
    ++qtde_vazodazo;
    if (!pedidoVazodazo.empty()) pedidoVazodazo += ", ";
    pedidoVazodazo += Q_PedidosExpedidos->RowValue(recNo, iPedido).AsString();
  }
  return static_cast<int>(linhas.size());
}

int TF_Faturamento::ContaPedidosSelecionadosRomaneio() {
  return static_cast<int>(LinhasMarcadas(grdPedidoRomaneioDBTableView1, "SELECIONA").size());
}

Variant TF_Faturamento::ObjetoCustoPedido(const Variant& Pedido) {
  auto q = AbreQuery(
      "SELECT C.CODIGO_OBJETO_CUSTO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CATEGORIA_PEDIDO C\n"
      " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", Pedido}});
  return q->IsEmpty() ? Variant() : q->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
}

void TF_Faturamento::AbrePermissoesUsuario() {
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->Open();
}

void TF_Faturamento::btnAdicionarClick(TObject*) {
  if (!Q_PedidosExpedidos->Active()) return;
  const int marcados = ContaPedidosSelecionados();
  if (marcados == 0) {
    MessageDlg("Não foi selecionado nenhum pedido para adicionar o Romaneio.", mtWarning, {mbOK},
               0);
    return;
  }
  if (marcados > 1 && qtde_vazodazo > 0 &&
      MessageDlg("É necessário criar um Romaneio para cada Pedido de Representante do tipo "
                 "Vazodazo. Ao continuar, os pedidos " +
                     pedidoVazodazo + " não serão incluidos no romaneio. Deseja Continuar?",
                 mtConfirmation, mbYesNo, 0) != mrYes)
    return;

  if (!Q_RomaneioTMP->Active()) Q_RomaneioTMP->CreateDataSet();
  const bool novo = edtRomaneio->Text() == "Novo";
  // A new romaneio gets its header with the first addition. Later additions find the row already
  // there, so its number, company and freight kind stay as they were first set, whatever orders
  // are added next.
  if (novo && Q_RomaneioTMP->IsEmpty()) {
    TDataSet& pedido = *Q_PedidosExpedidos;
    std::string modalidade = pedido.FieldByName("CODIGO_MODALIDADE_FRETE")->AsString();
    if (modalidade.empty()) {
      auto padrao = AbreQuery(
          "SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM VORTA_VEN.PARAMETROS P WHERE "
          "P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
          {{"CODIGO_EMPRESA", pedido.FieldByName("CODIGO_EMPRESA")->Value()}});
      modalidade = padrao->IsEmpty() ? "0" : padrao->FieldByName("FRETE_PADRAO")->AsString();
    }
    Q_RomaneioTMP->Append();
    // The number is drawn from the sequence now, long before anything is saved, so that it can be
    // shown and used for the orders. A romaneio that is cancelled leaves its number unused, and
    // gaps in the numbering are therefore normal.
    Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetAsFloat(ProximoSequencial("Vorta_Ven.SQ_Romaneio"));
    Q_RomaneioTMP->FieldByName("CODIGO_EMPRESA")
        ->SetValue(pedido.FieldByName("CODIGO_EMPRESA")->Value());
    Q_RomaneioTMP->FieldByName("DATA")->SetAsDateTime(DataHoraServidor());
    Q_RomaneioTMP->FieldByName("DATA_SAIDA")->SetValue(pedido.FieldByName("DATA_EMISSAO")->Value());
    Q_RomaneioTMP->FieldByName("USUARIO_VISTO")->SetAsString(UsuarioAtual());
    Q_RomaneioTMP->FieldByName("SEQUENCIAL_REGIAO_VENDA")
        ->SetValue(pedido.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value());
    Q_RomaneioTMP->FieldByName("FRETE")->SetAsString(modalidade);
    Variant objeto = ObjetoCustoPedido(pedido.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    // An order category without a cost object leaves the column null. The test covers an empty
    // text as well as null, so that no blank value is copied into the numeric field.
    if (!objeto.IsNull() && !objeto.AsString().empty())
      Q_RomaneioTMP->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
    if (!pedido.FieldByName("CODIGO_MODALIDADE_FRETE")->IsNull())
      Q_RomaneioTMP->FieldByName("CODIGO_MODALIDADE_FRETE")
          ->SetValue(pedido.FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
    Q_RomaneioTMPNewRecord(*Q_RomaneioTMP);
    Q_RomaneioTMP->Post();
    lblNumeroRomaneio->Caption =
        "&Romaneio  - " + Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  }

  sequencial_romaneio = Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  {
    auto maior = AbreQuery(
        "SELECT NVL(MAX(ORDEM_CARREGAMENTO), 0) ORDEM FROM VORTA_VEN.PEDIDO\n"
        " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
        {{"SEQUENCIAL_ROMANEIO", Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
    // Numbering continues from the highest position stored for the romaneio. A new romaneio has
    // none stored, so the rows in memory decide below: with 3 orders already gathered, the next
    // one gets 4.
    ordem_carregamento = maior->FieldByName("ORDEM")->AsInteger();
  }
  if (!Q_Pedido_RomaneioTMP->Active()) Q_Pedido_RomaneioTMP->CreateDataSet();
  // A new romaneio's orders go after those already taken in memory.
  if (novo) ordem_carregamento = std::max(ordem_carregamento, Q_Pedido_RomaneioTMP->RecordCount());

  const std::vector<int> linhas = LinhasMarcadas(grdPedidosExpedidosDBTableView1, "SELECIONA");
  const int iPedido = Q_PedidosExpedidos->FieldByName("SEQUENCIAL_PEDIDO")->Index();
  // The ids are collected before the loop, because Locate moves the cursor of the very query the
  // ticks were read from. Each order is then found by its id, and one that is gone is passed over.
  std::vector<Variant> pedidos;
  for (int recNo : linhas) pedidos.push_back(Q_PedidosExpedidos->RowValue(recNo, iPedido));
  for (const Variant& numero : pedidos) {
    if (!Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", numero)) continue;
    if (Q_PedidosExpedidos->FieldByName("COMPOSICAO")->AsString() == "R" &&
        Q_PedidosExpedidos->FieldByName("QTDE_VAZODAZO")->AsFloat() > 0)
      continue;
    ++ordem_carregamento;
    Q_Pedido_RomaneioTMP->Append();
    CopiaCamposPorNome(*Q_PedidosExpedidos, *Q_Pedido_RomaneioTMP);
    Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(ordem_carregamento);
    Q_Pedido_RomaneioTMP->FieldByName("SELECIONA")->SetAsInteger(0);
    Q_Pedido_RomaneioTMP->Post();
    // A new romaneio stays in memory until it is saved, so its orders stop here. With an existing
    // one each order is written at once, and saving or cancelling later does not undo that step.
    if (novo) continue;
    try {
      ExecutaBloco(
          "update /*PRG# 0231*/ vorta_ven.pedido set sequencial_romaneio = :sequencial_romaneio, "
          "usuario_inclusao_romaneio = :usuario_inclusao_romaneio, data_inclusao_romaneio = "
          ":data_inclusao_romaneio, ordem_carregamento = :ordem_carregamento where "
          "sequencial_pedido = :sequencial_pedido",
          {{"sequencial_romaneio", Variant(StrToFloat(sequencial_romaneio))},
           {"usuario_inclusao_romaneio", Variant(UsuarioAtual())},
           {"data_inclusao_romaneio", Variant(DataHoraServidor())},
           {"ordem_carregamento", Variant(ordem_carregamento)},
           {"sequencial_pedido", numero}});
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // The update failed, for instance because of a rule in the database. The row appended a
      // moment ago is still the current one, so this takes back exactly that order. The loop then
      // goes on with the next one, so a single refusal does not cost the others their place.
      Q_Pedido_RomaneioTMP->Delete();
      MessageDlg(e.what(), mtWarning, {mbOK}, 0);
    }
  }
  RenumeraOrdemCarregamento();
  RemovePedidosVazios();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

void TF_Faturamento::btnRemoverClick(TObject*) {
  if (!Q_Pedido_RomaneioTMP->Active() || ContaPedidosSelecionadosRomaneio() == 0) {
    MessageDlg("Não foi selecionado um pedido para remover do Romaneio.", mtWarning, {mbOK}, 0);
    return;
  }
  // Decides how far a removal goes: for an existing romaneio the order is also released in the
  // database, at once, while for a new one it merely leaves the memory table and appears on the
  // left again.
  const bool existe = edtRomaneio->Text() != "Novo";
  std::vector<int> linhas = LinhasMarcadas(grdPedidoRomaneioDBTableView1, "SELECIONA");
  const int iPedido = Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO")->Index();
  std::vector<Variant> pedidos;
  // The ids are copied out first, since each Delete shifts the record numbers behind it. The
  // orders are then found by id, whatever has been removed before them.
  for (int recNo : linhas) pedidos.push_back(Q_Pedido_RomaneioTMP->RowValue(recNo, iPedido));
  for (auto it = pedidos.rbegin(); it != pedidos.rend(); ++it) {
    if (!Q_Pedido_RomaneioTMP->Locate("SEQUENCIAL_PEDIDO", *it)) continue;
    if (existe) {
      try {
        ExecutaBloco(
            "update /*PRG# 0231*/ vorta_ven.pedido set sequencial_romaneio = null, "
            "usuario_inclusao_romaneio = null, data_inclusao_romaneio = null where "
            "sequencial_pedido = :sequencial_pedido",
            {{"sequencial_pedido", *it}});
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        MessageDlg(e.what(), mtWarning, {mbOK}, 0);
      }
    }
    Q_Pedido_RomaneioTMP->Delete();
  }
  RenumeraOrdemCarregamento();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  AtualizaPedidosExpedidos();
  HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Swaps the focused order with its neighbour `Passo` places away; the focus
// follows the moved order.
void TF_Faturamento::MoveOrdemCarregamento(int Passo) {
  TMemTable* t = Q_Pedido_RomaneioTMP;
  if (!t->Active() || t->RecordCount() <= 1) return;
  const int k = t->FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
  const int destino = k + Passo;
  // The first order cannot go up and the last cannot go down: position 1 moved by -1 gives 0, and
  // position 5 of 5 moved by 1 gives 6. Both are outside the range and leave the table alone.
  if (destino < 1 || destino > t->RecordCount()) return;
  const Variant movido = t->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  t->DisableControls();
  try {
    // A swap in two steps. To move order 3 up, the row numbered 2 first becomes 3, and then the
    // moved row becomes 2. In between two rows carry the number 3, which is why the moved one is
    // found by its id and not by its position.
    if (t->Locate("ORDEM_CARREGAMENTO", Variant(destino))) {
      t->Edit();
      t->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(k);
      t->Post();
    }
    t->Locate("SEQUENCIAL_PEDIDO", movido);
    t->Edit();
    t->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(destino);
    t->Post();
    // The rows keep their loading order in the table itself.
    std::vector<std::vector<Variant>> linhas;
    // All rows are copied out, sorted by position and appended again, because the grid shows the
    // table in its own order and the save takes RecNo() as the loading position. Changing the
    // numbers alone would leave the rows standing in the old order, and the move would be lost.
    for (int recNo = 1; recNo <= t->RecordCount(); ++recNo) {
      std::vector<Variant> linha;
      for (int i = 0; i < t->FieldCount(); ++i) linha.push_back(t->RowValue(recNo, i));
      linhas.push_back(std::move(linha));
    }
    const int iOrdem = t->FieldByName("ORDEM_CARREGAMENTO")->Index();
    std::stable_sort(linhas.begin(), linhas.end(), [iOrdem](const auto& a, const auto& b) {
      return a[iOrdem].AsFloat() < b[iOrdem].AsFloat();
    });
    t->EmptyTable();
    for (const auto& linha : linhas) {
      t->Append();
      for (int i = 0; i < t->FieldCount(); ++i) t->Fields(i)->SetValue(linha[i]);
      t->Post();
    }
    t->Locate("SEQUENCIAL_PEDIDO", movido);
  } catch (...) {
    t->EnableControls();
    throw;
  }
  t->EnableControls();
}

void TF_Faturamento::btnOrdemUpClick(TObject*) { MoveOrdemCarregamento(-1); }
void TF_Faturamento::btnOrdemDownClick(TObject*) { MoveOrdemCarregamento(1); }

void TF_Faturamento::Q_RomaneioTMPNewRecord(TDataSet& DataSet) {
  TField* modalidade = DataSet.FieldByName("CODIGO_MODALIDADE_FRETE");
  // Only an empty freight kind is filled, with the one on which the list of kinds stands. A kind
  // taken from an order is therefore not replaced.
  if (modalidade->IsNull() && Q_ModalidadePadrao->Active() && !Q_ModalidadePadrao->IsEmpty())
    modalidade->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
}

void TF_Faturamento::Q_RomaneioTMPAfterEdit(TDataSet&) {
  HabilitaEdicaoRomaneio(Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty());
}

bool TF_Faturamento::VerificaClienteInadimplente(const Variant& Empresa, const Variant& Cliente) {
  // Looks for unpaid titles past their due date and unpaid cheques that came back, but only for a
  // company with VALIDA_CLIENTE_DEV_ROMANEIO = 1. For any other company the query is empty and the
  // order passes. The rows are sorted by due date, so the date in the question is the oldest debt.
  auto divida = AbreQuery(
      "SELECT * FROM (\n"
      "SELECT T.DATA_VENCIMENTO VENCIMENTO\n"
      "  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_VEN.PARAMETROS PA\n"
      " WHERE T.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
      "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO IN ('CO', 'CA')\n"
      "   AND T.DATA_LIQUIDACAO IS NULL\n"
      "   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)\n"
      "   AND PA.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1\n"
      "UNION ALL\n"
      "SELECT C.DATA_VENCIMENTO VENCIMENTO\n"
      "  FROM VORTA_FIN.CHEQUE_PRE C, VORTA_VEN.PARAMETROS PA\n"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND C.DATA_LIQUIDACAO IS NULL\n"
      "   AND EXISTS (SELECT 1 FROM VORTA_FIN.MOVIMENTO_CHEQUE_PRE M\n"
      "                WHERE M.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2\n"
      "                  AND M.MOTIVO_DEVOLUCAO IS NOT NULL)\n"
      "   AND PA.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1)\n"
      " ORDER BY VENCIMENTO",
      {{"CODIGO_CLIENTE", Cliente}, {"CODIGO_EMPRESA", Empresa}});
  if (divida->IsEmpty()) {
    // On a true answer the two members say who put the order on the romaneio and when: the
    // session's user here, or the one who released the debt further down. They are overwritten for
    // each order, so btnGravaRomaneioClick has to use them right after this call.
    usuarioInclusaoRomaneio = UsuarioAtual();
    dataInclusaoRomaneio = DataHoraServidor();
    return true;
  }
  auto cliente = AbreQuery(
      "SELECT SUBSTR(VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(:CODIGO_CLIENTE, "
      ":CODIGO_EMPRESA), 1, 60) NOME FROM DUAL",
      {{"CODIGO_CLIENTE", Cliente}, {"CODIGO_EMPRESA", Empresa}});
  const std::string texto = "O cliente \"" + Cliente.AsString() + " - " +
                            cliente->FieldByName("NOME")->AsString() +
                            "\" possui título vencido desde " +
                            DateToStr(divida->FieldByName("VENCIMENTO")->AsDateTime()) +
                            ". Confirma a inclusão deste pedido no Romaneio?";
  if (Application().MessageBox(texto, ".:Aviso:.", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  auto login = std::unique_ptr<TF_Login_Confirmacao>(new TF_Login_Confirmacao(&Application()));
  // Whatever goes wrong in the login ends as an abort. Since the check runs inside the save's
  // transaction, that abort reaches its handler and rolls the whole romaneio back, whereas a plain
  // refusal below answers false and costs only this order.
  try {
    login->ShowModal();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Abort();
  }
  // False leaves this one order out, and the save goes on with the others. The three ways to it
  // are a no to the question, a login that was not completed, and a user without the right to
  // include clients in debt.
  if (!login->conectou) return false;
  if (!login->permiteClienteDevRomaneio()) {
    Application().MessageBox(
        "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem "
        "de Romaneio!",
        ".:Aviso:.", MB_OK | MB_ICONERROR);
    return false;
  }
  usuarioInclusaoRomaneio = login->current_user;
  dataInclusaoRomaneio = DataHoraServidor();
  return true;
}

bool TF_Faturamento::ValidaModalidadeFreteRomaneio(const std::string& Romaneio) {
  // The parameter of the romaneio's own company, as it stands now.
  auto parametro = AbreQuery(
      "SELECT NVL(PA.VALIDAR_TIPO_FRETE_ROMANEIO, 0) VALIDAR FROM VORTA_VEN.PARAMETROS PA,\n"
      "       VORTA_VEN.ROMANEIO R\n"
      " WHERE PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = "
      ":SEQUENCIAL_ROMANEIO",
      {{"SEQUENCIAL_ROMANEIO", Variant(StrToFloat(Romaneio))}});
  if (parametro->IsEmpty() || parametro->FieldByName("VALIDAR")->AsFloat() == 0) return true;
  // Run after the orders were assigned and within the same transaction, so it sees the romaneio as
  // it is about to be saved. COUNT(DISTINCT) passes over nulls: kinds 0, 0 and null count as one
  // and are accepted, while 0 and 1 count as two and are refused.
  auto q = AbreQuery(
      "SELECT COUNT(DISTINCT CODIGO_MODALIDADE_FRETE) QTDE FROM VORTA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      {{"SEQUENCIAL_ROMANEIO", Variant(StrToFloat(Romaneio))}});
  if (q->FieldByName("QTDE")->AsInteger() > 1) {
    Application().MessageBox(
        "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de "
        "Frete diferentes. Verifique!",
        "Atenção", MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

// Saves in one transaction: the header of a new romaneio, each accepted order, the check on
// freight kinds, the delivery order, and last the update that marks the romaneio as EXPEDIDO. The
// checks in the middle read the orders back from the table, so they only work after the
// assignments. An Abort in any of them reaches the handler at the end and undoes all of it.
void TF_Faturamento::btnGravaRomaneioClick(TObject*) {
  if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty()) {
    MessageDlg("Não há pedidos selecionados.", mtWarning, {mbOK}, 0);
    return;
  }
  if (MessageDlg("Deseja liberar o Romaneio para o Faturamento?", mtConfirmation, mbYesNo, 0) !=
      mrYes)
    return;
  // Closes a pending edit of the header first, so that the rows read below are settled before the
  // transaction starts. The controls write into this same row, and a header in edit would
  // otherwise be left open after the save.
  if (Q_RomaneioTMP->State() == dsEdit || Q_RomaneioTMP->State() == dsInsert) Q_RomaneioTMP->Post();
  TDatabase* banco = Session().FindDatabase("Data_Base");
  if (!banco->InTransaction()) banco->StartTransaction();
  try {
    TDataSet& cab = *Q_RomaneioTMP;
    sequencial_romaneio = cab.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    const Variant numero = cab.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
    if (edtRomaneio->Text() == "Novo") {
      AbrePermissoesUsuario();
      // The user's right decides how much the insert carries. Without ALTERAR_PEDIDOS only the
      // basic columns go in, with the server's time as the date. The update at the end writes the
      // transport columns and the date in both cases, so the two kinds of romaneio differ less
      // than the inserts suggest.
      const bool completo = !Q_VerificaPermissao->IsEmpty() &&
                            Q_VerificaPermissao->FieldByName("ALTERAR_PEDIDOS")->AsFloat() == 1;
      if (!completo) {
        ExecutaBloco(
            "Insert /*PRG# 0231*/ Into Vorta_Ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, "
            "Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, "
            "codigo_modalidade_frete) Values (:Sequencial_Romaneio, :Codigo_Empresa, SYSDATE, "
            ":Data_Saida, :Sequencial_Regiao_Venda, :Usuario_Visto, :codigo_objeto_custo, "
            ":codigo_modalidade_frete)",
            {{"Sequencial_Romaneio", numero},
             {"Codigo_Empresa", cab.FieldByName("CODIGO_EMPRESA")->Value()},
             {"Data_Saida", cab.FieldByName("DATA_SAIDA")->Value()},
             {"Sequencial_Regiao_Venda", cab.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()},
             {"Usuario_Visto", Variant(UsuarioAtual())},
             {"codigo_objeto_custo", cab.FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
             {"codigo_modalidade_frete", TextoOuNulo(cab.FieldByName("FRETE"))}});
      } else {
        ExecutaBloco(
            "Insert /*PRG# 0231*/ Into Vorta_Ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, "
            "Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, "
            "codigo_modalidade_frete, frete, numero_lacre, horario_lacre, observacoes, uf_placa, "
            "placa_veiculo, sequencial_transportadora, codigo_veiculo, codigo_motorista, "
            "codigo_entregador, codigo_entregador2) Values (:Sequencial_Romaneio, "
            ":Codigo_Empresa, :Data, :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_Visto, "
            ":codigo_objeto_custo, :codigo_modalidade_frete, :frete, :numero_lacre, "
            ":horario_lacre, :observacoes, :uf_placa, :placa_veiculo, "
            ":sequencial_transportadora, :codigo_veiculo, :codigo_motorista, :codigo_entregador, "
            ":codigo_entregador2)",
            {{"Sequencial_Romaneio", numero},
             {"Codigo_Empresa", cab.FieldByName("CODIGO_EMPRESA")->Value()},
             {"Data", cab.FieldByName("DATA")->Value()},
             {"Data_Saida", cab.FieldByName("DATA_SAIDA")->Value()},
             {"Sequencial_Regiao_Venda", cab.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()},
             {"Usuario_Visto", Variant(UsuarioAtual())},
             {"codigo_objeto_custo", cab.FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
             {"codigo_modalidade_frete", cab.FieldByName("CODIGO_MODALIDADE_FRETE")->Value()},
             {"frete", TextoOuNulo(cab.FieldByName("FRETE"))},
             {"numero_lacre", TextoOuNulo(cab.FieldByName("NUMERO_LACRE"))},
             {"horario_lacre", TextoOuNulo(cab.FieldByName("HORARIO_LACRE"))},
             {"observacoes", TextoOuNulo(cab.FieldByName("OBSERVACOES"))},
             {"uf_placa", TextoOuNulo(cab.FieldByName("UF_PLACA"))},
             {"placa_veiculo", TextoOuNulo(cab.FieldByName("PLACA_VEICULO"))},
             {"sequencial_transportadora",
              NumeroOuNulo(cab.FieldByName("SEQUENCIAL_TRANSPORTADORA"))},
             {"codigo_veiculo", NumeroOuNulo(cab.FieldByName("CODIGO_VEICULO"))},
             {"codigo_motorista", NumeroOuNulo(cab.FieldByName("CODIGO_MOTORISTA"))},
             {"codigo_entregador", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR"))},
             {"codigo_entregador2", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR2"))}});
      }
      lblNumeroRomaneio->Caption = "&Romaneio  - " + sequencial_romaneio;
    }

    TMemTable* pedidos = Q_Pedido_RomaneioTMP;
    for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
      // An order refused because of the client's debt is passed over and stays without a romaneio,
      // to be listed again on the left afterwards. The loading position is the row's place in the
      // table, so with the second of three orders refused the others are stored as 1 and 3.
      if (!VerificaClienteInadimplente(pedidos->FieldByName("CODIGO_EMPRESA")->Value(),
                                       pedidos->FieldByName("CODIGO_CLIENTE")->Value()))
        continue;
      ExecutaBloco(
          "update /*PRG# 0231*/ vorta_ven.pedido set sequencial_romaneio = :sequencial_romaneio, "
          "usuario_inclusao_romaneio = :usuario_inclusao_romaneio, data_inclusao_romaneio = "
          ":data_inclusao_romaneio, ordem_carregamento = :ordem_carregamento where "
          "sequencial_pedido = :sequencial_pedido",
          {{"sequencial_romaneio", numero},
           {"usuario_inclusao_romaneio", Variant(usuarioInclusaoRomaneio)},
           {"data_inclusao_romaneio", Variant(dataInclusaoRomaneio)},
           {"ordem_carregamento", Variant(pedidos->RecNo())},
           {"sequencial_pedido", pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
    }

    if (!ValidaModalidadeFreteRomaneio(sequencial_romaneio)) Abort();

    auto sefaz = AbreQuery(
        "SELECT NVL(SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) QTDE\n"
        "  FROM VORTA_VEN.PEDIDO PD JOIN VORTA_VEN.CATEGORIA_PEDIDO CP\n"
        "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO",
        {{"ROMANEIO", numero}});
    if (sefaz->FieldByName("QTDE")->AsFloat() > 0)
      TelaIndisponivel("TF_ExpedicaoNovoConsultaClienteSefaz");

    auto ordem = AbreQuery(
        "select /*PRG# 0231*/ utiliza_ordem_entrega from vorta_ven.parametros where "
        "codigo_empresa = :codigo_empresa",
        {{"codigo_empresa", Variant(CodigoEmpresaCombo())}});
    // The company needs a row of sales parameters, because without it there is no saying how the
    // orders are to be numbered. The abort rolls the save back, the orders assigned above
    // included.
    if (ordem->IsEmpty()) {
      MessageDlg(
          "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de "
          "vendas. ",
          mtWarning, {mbOK}, 0);
      Abort();
    }
    if (ordem->FieldByName("utiliza_ordem_entrega")->AsFloat() == 1) {
      // The last loaded is the first delivered.
      auto q = AbreQuery(
          "SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO\n"
          " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
          " ORDER BY ORDEM_CARREGAMENTO DESC",
          {{"SEQUENCIAL_ROMANEIO", numero}});
      // Orders loaded as 10, 20, 30 come back from the query as 30, 20, 10 and are stored as 1, 2,
      // 3. The column then holds the delivery position, no longer the loading position.
      int posicao = 0;
      for (; !q->Eof(); q->Next())
        ExecutaBloco(
            "UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM\n"
            " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
            {{"ORDEM", Variant(++posicao)},
             {"SEQUENCIAL_PEDIDO", q->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
    }

    // Marks the romaneio as shipped and writes the header as it stands on the screen, for new and
    // existing romaneios alike. Fields the clerk has emptied go in as null, so a carrier or driver
    // that was taken away does not survive in the table.
    ExecutaBloco(
        "UPDATE /*PRG# 4405*/ VORTA_VEN.ROMANEIO SET EXPEDIDO = 1, DATA = :DATA, DATA_SAIDA = "
        ":DATA_SAIDA, CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE, NUMERO_LACRE = "
        ":NUMERO_LACRE, HORARIO_LACRE = :HORARIO_LACRE, OBSERVACOES = :OBSERVACOES, "
        "SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO = "
        ":CODIGO_VEICULO, CODIGO_MOTORISTA = :CODIGO_MOTORISTA, CODIGO_ENTREGADOR = "
        ":CODIGO_ENTREGADOR, CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2, PLACA_VEICULO = "
        ":PLACA_VEICULO, UF_PLACA = :UF_PLACA WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
        {{"DATA", cab.FieldByName("DATA")->Value()},
         {"DATA_SAIDA", cab.FieldByName("DATA_SAIDA")->Value()},
         {"CODIGO_MODALIDADE_FRETE", cab.FieldByName("CODIGO_MODALIDADE_FRETE")->Value()},
         {"NUMERO_LACRE", TextoOuNulo(cab.FieldByName("NUMERO_LACRE"))},
         {"HORARIO_LACRE", TextoOuNulo(cab.FieldByName("HORARIO_LACRE"))},
         {"OBSERVACOES", TextoOuNulo(cab.FieldByName("OBSERVACOES"))},
         {"SEQUENCIAL_TRANSPORTADORA", NumeroOuNulo(cab.FieldByName("SEQUENCIAL_TRANSPORTADORA"))},
         {"CODIGO_VEICULO", NumeroOuNulo(cab.FieldByName("CODIGO_VEICULO"))},
         {"CODIGO_MOTORISTA", NumeroOuNulo(cab.FieldByName("CODIGO_MOTORISTA"))},
         {"CODIGO_ENTREGADOR", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR"))},
         {"CODIGO_ENTREGADOR2", NumeroOuNulo(cab.FieldByName("CODIGO_ENTREGADOR2"))},
         {"PLACA_VEICULO", TextoOuNulo(cab.FieldByName("PLACA_VEICULO"))},
         {"UF_PLACA", TextoOuNulo(cab.FieldByName("UF_PLACA"))},
         {"SEQUENCIAL_ROMANEIO", numero}});
    banco->Commit();
  } catch (...) {
    // The controls are opened again so that the clerk can correct the romaneio and save once more;
    // the tables in memory still hold it. The rollback is asked for only if the transaction is
    // still open, and the error then goes on to be shown.
    HabilitaEdicaoRomaneio(true);
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  pgcRomaneio->SetActivePageIndex(0);
  // Emptied first, so that orders left off the romaneio are listed again.
  VoltaParaNovo();
  AtualizaPedidosExpedidos();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
}

// Back to a new romaneio with nothing in memory.
void TF_Faturamento::VoltaParaNovo() {
  Q_RomaneioTMP->Close();
  Q_Pedido_RomaneioTMP->Close();
  lblNumeroRomaneio->Caption = "&Romaneio";
  edtRomaneio->SetText("Novo");
  MostraNoEscolhedor("Novo");
  HabilitaEdicaoRomaneio(false);
}

void TF_Faturamento::btnCancelaRomaneioClick(TObject*) {
  if (MessageDlg("Deseja cancelar a liberação do Romaneio?", mtConfirmation, mbYesNo, 0) != mrYes)
    return;
  // Only what is in memory is dropped. Orders that the arrows moved on an existing romaneio were
  // written at that moment and stay so. The tables are closed before the list is read, so the
  // orders of a cancelled new romaneio are offered again.
  VoltaParaNovo();
  AtualizaPedidosExpedidos();
}

void TF_Faturamento::SpeedButton4Click(TObject*) {
  AlteraSelecao(grdPedidosExpedidosDBTableView1, Q_PedidosExpedidos, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 1);
}
void TF_Faturamento::SpeedButton5Click(TObject*) {
  AlteraSelecao(grdPedidosExpedidosDBTableView1, Q_PedidosExpedidos, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 0);
}
void TF_Faturamento::SpeedButton6Click(TObject*) {
  AlteraSelecao(grdPedidosExpedidosDBTableView1, Q_PedidosExpedidos, "SELECIONA",
                "SEQUENCIAL_PEDIDO", -1);
}
void TF_Faturamento::SpeedButton3Click(TObject*) {
  AlteraSelecao(grdPedidoRomaneioDBTableView1, Q_Pedido_RomaneioTMP, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 1);
}
void TF_Faturamento::SpeedButton7Click(TObject*) {
  AlteraSelecao(grdPedidoRomaneioDBTableView1, Q_Pedido_RomaneioTMP, "SELECIONA",
                "SEQUENCIAL_PEDIDO", 0);
}
void TF_Faturamento::SpeedButton8Click(TObject*) {
  AlteraSelecao(grdPedidoRomaneioDBTableView1, Q_Pedido_RomaneioTMP, "SELECIONA",
                "SEQUENCIAL_PEDIDO", -1);
}

// ---- transport data of the romaneio being built ----

namespace {

// Puts the header into edit so that a lookup can store its answer.
bool CabecalhoEditavel(TMemTable* cab) {
  // Without a header there is nothing to edit; the answer is false and the callers leave quietly.
  // A header already in edit or just being inserted is left in that state, so what was typed into
  // it is kept.
  if (!cab->Active() || cab->IsEmpty()) return false;
  if (cab->State() == dsBrowse) cab->Edit();
  return true;
}

// The chosen code of a search over `sql` (typed text bound as :wordsearch).
Variant PesquisaCodigo(const std::string& sql, int coluna) { return PesquisaPalavra(sql, coluna); }

}  // namespace

// A header code chosen in a search goes into its column, then the field's
// exit runs as if the clerk had typed it.
void TF_Faturamento::PesquisaCabecalho(const char* sql, const char* campo, TDBEdit* edit,
                                       void (TF_Faturamento::*saida)(TObject*)) {
  if (!CabecalhoEditavel(Q_RomaneioTMP)) return;
  // The searches put the code in the second column of their SELECT, behind the text the clerk
  // recognises, hence the 2. A new statement passed here has to keep that order. A null answer
  // means that nothing was chosen, and the field stays as it was.
  Variant codigo = PesquisaCodigo(sql, 2);
  if (codigo.IsNull()) return;
  Q_RomaneioTMP->FieldByName(campo)->SetValue(codigo);
  (this->*saida)(edit);
}

namespace {
// One search for the driver and both deliverers, as all three are employees; only the field that
// takes the code differs. The inner join leaves out employees without an entity.
const char* const kPesquisaFuncionario =
    "select f.nome \"Nome\", f.codigo_funcionario \"Código\" from vorta_rh.funcionario f, "
    "vorta_ven.entidade e where e.id_entidade = f.id_entidade and f.nome like :wordsearch "
    "order by f.nome";
}

void TF_Faturamento::b_transportadoraClick(TObject*) {
  PesquisaCabecalho(
      "select /*PRG#4407*/ t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora "
      "\"Código\" from VORTA_VEN.TRANSPORTADORA t, vorta_ven.entidade e where e.id_entidade = "
      "t.id_entidade and t.razao_social like :wordsearch order by t.razao_social",
      "SEQUENCIAL_TRANSPORTADORA", DBEdit2, &TF_Faturamento::DBEdit2Exit);
}

void TF_Faturamento::b_veiculoClick(TObject*) {
  PesquisaCabecalho(
      "select substr(e.descricao, 1, 30) \"Descrição\", e.codigo_equipamento \"Código\", "
      "replace(e.numero_placa, '-', ' ') \"Placa\" from vorta_fro.equipamento e where "
      "nvl(e.ativo_inativo, 'A') = 'A' and e.descricao like :wordsearch order by e.descricao",
      "CODIGO_VEICULO", DBEdit7, &TF_Faturamento::DBEdit7Exit);
}

void TF_Faturamento::b_motoristaClick(TObject*) {
  PesquisaCabecalho(kPesquisaFuncionario, "CODIGO_MOTORISTA", DBEdit8,
                    &TF_Faturamento::DBEdit8Exit);
}

void TF_Faturamento::b_entregadorClick(TObject*) {
  PesquisaCabecalho(kPesquisaFuncionario, "CODIGO_ENTREGADOR", DBEdit9,
                    &TF_Faturamento::DBEdit9Exit);
}

void TF_Faturamento::b_entregador2Click(TObject*) {
  PesquisaCabecalho(kPesquisaFuncionario, "CODIGO_ENTREGADOR2", DBE_Entregador2,
                    &TF_Faturamento::DBE_Entregador2Exit);
}

void TF_Faturamento::DBEdit2Exit(TObject*) {
  if (!CabecalhoEditavel(Q_RomaneioTMP)) return;
  TField* codigo = Q_RomaneioTMP->FieldByName("SEQUENCIAL_TRANSPORTADORA");
  // An empty or unknown code clears the carrier's name and the CT-e order as well, since that
  // order belongs to a carrier and makes no sense without one. The code itself stays in the field
  // for the clerk to correct.
  auto limpa = [this] {
    Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->Clear();
    Q_RomaneioTMP->FieldByName("ID_CTE_PEDIDO")->Clear();
  };
  if (codigo->IsNull()) return limpa();
  auto q = AbreQuery(
      "SELECT T.RAZAO_SOCIAL, T.ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA T\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = :CODIGO",
      {{"CODIGO", codigo->Value()}});
  if (q->IsEmpty()) return limpa();
  Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->SetValue(q->FieldByName("RAZAO_SOCIAL")->Value());
  // A carrier without an entity has nothing that could be inactive and passes. An inactive one is
  // refused with Abort, which keeps the cursor in the field until another code is typed or the
  // field is emptied.
  if (!q->FieldByName("ID_ENTIDADE")->IsNull() &&
      EntidadeAtiva(q->FieldByName("ID_ENTIDADE")->Value()) != 1) {
    MessageDlg(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, {mbOK}, 0);
    Abort();
  }
}

void TF_Faturamento::DBEdit7Exit(TObject*) {
  if (!CabecalhoEditavel(Q_RomaneioTMP)) return;
  TField* codigo = Q_RomaneioTMP->FieldByName("CODIGO_VEICULO");
  if (codigo->IsNull()) {
    Q_RomaneioTMP->FieldByName("DESCRICAO_VEICULO")->Clear();
    vCodigoVeiculoOld = Variant();
    return;
  }
  // Leaving the field a second time with the same vehicle does nothing. Otherwise each pass
  // through the field would look the vehicle up again and move the cursor to the driver. An
  // emptied field has reset the remembered code above, so the same vehicle typed again later is
  // handled afresh.
  if (!vCodigoVeiculoOld.IsNull() && vCodigoVeiculoOld.AsFloat() == codigo->AsFloat()) return;
  vCodigoVeiculoOld = codigo->Value();
  auto eq = AbreQuery(
      "SELECT E.DESCRICAO, E.CAPACIDADE_CARGA, NVL(E.ATIVO_INATIVO, 'A') ATIVO_INATIVO,\n"
      "       NVL(E.PLACA_CARRETA, E.NUMERO_PLACA) PLACA, E.UF_PLACA\n"
      "  FROM VORTA_FRO.EQUIPAMENTO E WHERE E.CODIGO_EQUIPAMENTO = :CODIGO",
      {{"CODIGO", codigo->Value()}});
  if (eq->IsEmpty()) {
    MessageDlg("Atenção! Veículo não localizado. Verifique!", mtWarning, {mbOK}, 0);
    Abort();
  }
  if (eq->FieldByName("ATIVO_INATIVO")->AsString() != "A") {
    MessageDlg("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning, {mbOK}, 0);
    Abort();
  }
  Q_RomaneioTMP->FieldByName("DESCRICAO_VEICULO")->SetValue(eq->FieldByName("DESCRICAO")->Value());
  Q_RomaneioTMP->FieldByName("CAPACIDADE_CARGA")
      ->SetValue(eq->FieldByName("CAPACIDADE_CARGA")->Value());
  if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
  // A crew that is already filled in, be it only the driver or only the first deliverer, is the
  // clerk's choice and is kept. The method ends here in that case, and neither the vehicle's usual
  // crew nor its plate is looked at.
  if (!Q_RomaneioTMP->FieldByName("CODIGO_MOTORISTA")->IsNull() ||
      !Q_RomaneioTMP->FieldByName("CODIGO_ENTREGADOR")->IsNull())
    return;
  auto equipe = AbreQuery(
      "SELECT CODIGO_MOTORISTA, CODIGO_ENTREGADOR FROM VORTA_VEN.PARAMETRO_EQUIPAMENTO\n"
      " WHERE CODIGO_EQUIPAMENTO = :CODIGO",
      {{"CODIGO", codigo->Value()}});
  const Variant motorista =
      equipe->IsEmpty() ? Variant() : equipe->FieldByName("CODIGO_MOTORISTA")->Value();
  const Variant entregador =
      equipe->IsEmpty() ? Variant() : equipe->FieldByName("CODIGO_ENTREGADOR")->Value();
  // Three outcomes. With driver and deliverer set for the vehicle, both are stored; with the
  // driver alone, the deliverer is cleared. In any other case, a deliverer without a driver
  // included, all four fields are cleared. The exit handlers are called as if the codes had been
  // typed, which fetches the names and refuses inactive employees.
  if (!motorista.IsNull() && !entregador.IsNull()) {
    Q_RomaneioTMP->FieldByName("CODIGO_MOTORISTA")->SetValue(motorista);
    DBEdit8Exit(DBEdit8);
    Q_RomaneioTMP->FieldByName("CODIGO_ENTREGADOR")->SetValue(entregador);
    DBEdit9Exit(DBEdit9);
  } else if (!motorista.IsNull()) {
    Q_RomaneioTMP->FieldByName("CODIGO_MOTORISTA")->SetValue(motorista);
    DBEdit8Exit(DBEdit8);
    Q_RomaneioTMP->FieldByName("CODIGO_ENTREGADOR")->Clear();
    Q_RomaneioTMP->FieldByName("NOME_ENTREGADOR")->Clear();
  } else {
    for (const char* campo :
         {"CODIGO_MOTORISTA", "NOME_MOTORISTA", "CODIGO_ENTREGADOR", "NOME_ENTREGADOR"})
      Q_RomaneioTMP->FieldByName(campo)->Clear();
  }
  // The vehicle's plate fills an empty field only, so a plate typed by hand stays. The query
  // prefers the trailer's plate to the vehicle's own. The state goes in together with the plate,
  // so the two always come from the same record.
  if (Q_RomaneioTMP->FieldByName("PLACA_VEICULO")->AsString().empty()) {
    Q_RomaneioTMP->FieldByName("PLACA_VEICULO")->SetValue(eq->FieldByName("PLACA")->Value());
    Q_RomaneioTMP->FieldByName("UF_PLACA")->SetValue(eq->FieldByName("UF_PLACA")->Value());
  }
}

namespace {
// Stores the employee's name beside its code; an inactive employee is refused.
void ProcuraFuncionario(TMemTable* cab, const char* campo, const char* campoNome,
                        const std::string& papel) {
  if (!CabecalhoEditavel(cab)) return;
  TField* codigo = cab->FieldByName(campo);
  TField* nome = cab->FieldByName(campoNome);
  if (codigo->IsNull()) {
    nome->Clear();
    return;
  }
  auto q = AbreQuery(
      "SELECT F.NOME, F.ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO F\n"
      " WHERE F.CODIGO_FUNCIONARIO = :CODIGO",
      {{"CODIGO", codigo->Value()}});
  // The name is stored before the employee is judged, so the clerk sees whom the message speaks
  // of. An unknown code gets an empty name and no refusal here; an inactive employee is refused,
  // and Abort keeps the cursor in the field.
  nome->SetValue(q->IsEmpty() ? Variant() : q->FieldByName("NOME")->Value());
  if (!q->IsEmpty() && !q->FieldByName("ID_ENTIDADE")->IsNull() &&
      EntidadeAtiva(q->FieldByName("ID_ENTIDADE")->Value()) != 1) {
    MessageDlg("Atenção! Esse " + papel +
                   " encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK}, 0);
    Abort();
  }
}
}  // namespace

void TF_Faturamento::DBEdit8Exit(TObject*) {
  ProcuraFuncionario(Q_RomaneioTMP, "CODIGO_MOTORISTA", "NOME_MOTORISTA", "Motorista");
}
void TF_Faturamento::DBEdit9Exit(TObject*) {
  ProcuraFuncionario(Q_RomaneioTMP, "CODIGO_ENTREGADOR", "NOME_ENTREGADOR", "Entregador 1");
}
void TF_Faturamento::DBE_Entregador2Exit(TObject*) {
  ProcuraFuncionario(Q_RomaneioTMP, "CODIGO_ENTREGADOR2", "NOME_ENTREGADOR2", "Entregador 2");
}

// ---- expedition tab -----------------------------------------------------------------

void TF_Faturamento::CriaAbaExpedicao() {
  Q_Pedido = QueryDaTela(this, "Q_Pedido");
  // Finds one order by its number within the chosen company. The two counts let
  // btnLocalizaPedidosClick tell an order whose items are all shipped, where it asks before
  // opening, from one that still has items to conclude.
  Q_Pedido->SQL.SetText(
      "SELECT 0 seleciona, p.sequencial_pedido, p.numero_pedido, p.data_emissao, "
      "p.data_entrega,\n"
      "       p.sequencial_categoria_pedido, c.descricao descricao_categoria,\n"
      "       p.codigo_cliente,\n"
      "       SUBSTR(vorta_fin.pkg_cliente.retorna_nome_cliente(p.codigo_cliente, "
      "p.codigo_empresa), 1, 60) nome_cliente,\n"
      "       p.codigo_representante, r.razao_social razao_social_representante,\n"
      "       p.situacao, p.sequencial_romaneio, p.expedido,\n"
      "       (SELECT COUNT(*) FROM vorta_ven.item_pedido ip\n"
      "         WHERE ip.sequencial_pedido = p.sequencial_pedido) QUANTIA_ITENS,\n"
      "       (SELECT COUNT(*) FROM vorta_ven.item_pedido ip\n"
      "         WHERE ip.sequencial_pedido = p.sequencial_pedido AND ip.expedido = 1) "
      "COUNT_EXPEDIDO\n"
      "  FROM vorta_ven.pedido p\n"
      "  LEFT JOIN vorta_ven.categoria_pedido c\n"
      "    ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
      "  LEFT JOIN vorta_fin.representante r ON r.codigo_representante = "
      "p.codigo_representante\n"
      " WHERE p.codigo_empresa = :codigo_empresa\n"
      "   AND p.numero_pedido = :numero_pedido");
  Q_Pedido->SetFieldType("DATA_EMISSAO", ftDateTime);
  Q_Pedido->SetFieldType("DATA_ENTREGA", ftDateTime);
  Q_Pedido->CachedUpdates = true;
  Q_Pedido->AfterScroll = [this](TDataSet& ds) { Q_PedidoAfterScroll(ds); };
  DS_Pedido = make<TDataSource>(this, "DS_Pedido");
  DS_Pedido->SetDataSet(Q_Pedido);

  // Kilograms and units sold, and what was shipped (the sold amounts until
  // the clerk corrects them).
  const std::string pesoVendido =
      "CASE WHEN ip.tipo_unidade_medida = 'U' THEN NVL(ip.quantidade, 0) * "
      "NVL(pr.peso_liquido, 0) ELSE NVL(ip.quantidade, 0) END";
  const std::string unidadesVendidas =
      "CASE WHEN ip.tipo_unidade_medida = 'U' THEN NVL(ip.quantidade, 0)\n"
      "            WHEN NVL(pr.peso_liquido, 0) = 0 THEN 0\n"
      "            ELSE NVL(ip.quantidade, 0) / pr.peso_liquido END";
  Q_Item_Pedido = QueryDaTela(this, "Q_Item_Pedido");
  // An item sold as 10 units of a 2.5 kg product shows 25 kg and 10 units, and one sold as 25 kg
  // shows the same. Without a net weight the units of a kilogram item are 0, which avoids a
  // division by zero. The shipped columns start from these figures while nothing is stored, so the
  // clerk corrects amounts instead of typing them all.
  Q_Item_Pedido->SQL.SetText(
      "SELECT ip.sequencial_item_pedido, ip.sequencial_pedido, pr.codigo_produto, "
      "pr.descricao,\n"
      "       " +
      pesoVendido + " QUANTIDADE_PESO_PEDIDO,\n       " + unidadesVendidas +
      " QUANTIDADE_UND_PEDIDO,\n"
      "       CASE WHEN NVL(ip.quantidade_expedido, 0) = 0 THEN " +
      unidadesVendidas +
      "\n            ELSE ip.quantidade_expedido END quantidade_expedido,\n"
      "       CASE WHEN NVL(ip.quantidade_peso, 0) = 0 THEN " +
      pesoVendido +
      "\n            ELSE ip.quantidade_peso END quantidade_peso,\n"
      "       ip.quantidade_peso_bruto, ip.quantidade_faturar, ip.tipo_unidade_medida,\n"
      "       ip.valor_unitario, ip.numero_lote_produto, pr.unidade, p.codigo_empresa,\n"
      "       p.data_emissao\n"
      "  FROM vorta_ven.item_pedido ip\n"
      "  JOIN vorta_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido\n"
      "  LEFT JOIN vorta_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto\n"
      " WHERE ip.sequencial_pedido = :sequencial_pedido\n"
      "   AND ip.modo_embarque = 'B'\n"
      "   AND p.situacao = 'A'\n"
      " ORDER BY ip.sequencial_item_pedido");
  for (const char* campo : {"QUANTIDADE_PESO_PEDIDO", "QUANTIDADE_UND_PEDIDO",
                            "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO"})
    Q_Item_Pedido->SetFieldType(campo, ftFloat);
  Q_Item_Pedido->SetFieldType("DATA_EMISSAO", ftDateTime);
  Upd_Item_Pedido = make<TUpdateSQL>(this, "Upd_Item_Pedido");
  // The shipped quantity is stored as the quantity to invoice too, so a correction here changes
  // the coming note. EXPEDIDO goes back to 0 with each correction: the item then counts as open
  // again until btnConcluirExpedicaoClick concludes the order.
  Upd_Item_Pedido->ModifySQL.SetText(
      "UPDATE /*PRG#4407*/ VORTA_VEN.ITEM_PEDIDO\n"
      "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
      "       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
      "       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,\n"
      "       EXPEDIDO = 0\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  // Cached although each row is written straight away: the update statement above names the
  // columns to store, while the query itself joins three tables and computes several columns.
  // Q_Item_PedidoAfterPost applies the cache after each row.
  Q_Item_Pedido->CachedUpdates = true;
  Q_Item_Pedido->UpdateObject = Upd_Item_Pedido;
  Q_Item_Pedido->AfterOpen = [this](TDataSet& ds) { Q_Item_PedidoAfterOpen(ds); };
  Q_Item_Pedido->BeforePost = [this](TDataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido->AfterPost = [this](TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  DS_Item_Pedido = make<TDataSource>(this, "DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

  edtPedidoExpedicao->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    edtPedidoExpedicaoKeyDown(s, Key, Shift);
  };
  auto botao = [this](const char* name, const char* caption, const char* hint, TNotifyEvent acao) {
    auto* b = make<TButton>(this, name, tbsExpedicao);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = *hint != '\0';
    b->OnClick = std::move(acao);
    return b;
  };
  btnLocalizaPedidos = botao("btnLocalizaPedidos", "&Localizar", "",
                             [this](TObject* s) { btnLocalizaPedidosClick(s); });
  btnConcluirExpedicao =
      botao("btnConcluirExpedicao", "&Concluir Expedição", "Concluir Expedição do Pedido",
            [this](TObject* s) { btnConcluirExpedicaoClick(s); });
  btnEditarPedido =
      botao("btnEditarPedido", "&Editar Pedido", "Realizar alterações no pedido selecionado",
            [this](TObject* s) { btnEditarPedidoClick(s); });
  auto mostra = [this](const char* name, const char* campo) {
    auto* e = make<TDBEdit>(this, name, tbsExpedicao);
    e->bind(DS_Pedido, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  DBEdit_DataPedido = mostra("DBEdit_DataPedido", "DATA_EMISSAO");
  DBEdit_Categoria = mostra("DBEdit_Categoria", "DESCRICAO_CATEGORIA");
  DBEdit_Cliente = mostra("DBEdit_Cliente", "NOME_CLIENTE");
  DBEdit_Representante = mostra("DBEdit_Representante", "RAZAO_SOCIAL_REPRESENTANTE");

  grdPedidoExpedicao = make<TcxGrid>(this, "grdPedidoExpedicao", tbsExpedicao);
  viewPedidoExpedicao = make<TcxGridDBTableView>(this, "viewPedidoExpedicao");
  auto* v = viewPedidoExpedicao;
  v->DataController.SetDataSource(DS_Item_Pedido);
  v->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  grdPedidoExpedicao->AddLevel(v);
  Coluna(v, "viewPedidoExpedicaoCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto");
  Coluna(v, "viewPedidoExpedicaoDESCRICAO", "DESCRICAO", "Descrição");
  Coluna(v, "viewPedidoExpedicaoQUANTIDADE_PESO_PEDIDO", "QUANTIDADE_PESO_PEDIDO", "Peso");
  Coluna(v, "viewPedidoExpedicaoQUANTIDADE_UND_PEDIDO", "QUANTIDADE_UND_PEDIDO", "Quantidade");
  // These two columns are the only ones the clerk can type in; Coluna made the others read-only.
  // Their pointers are kept because viewPedidoExpedicaoCustomDrawCell recognises the cells to
  // paint by them.
  viewPedidoExpedicaoQUANTIDADE_EXPEDIDO =
      Coluna(v, "viewPedidoExpedicaoQUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Quantidade");
  viewPedidoExpedicaoQUANTIDADE_EXPEDIDO->Options.Editing = true;
  viewPedidoExpedicaoQUANTIDADE_PESO =
      Coluna(v, "viewPedidoExpedicaoQUANTIDADE_PESO", "QUANTIDADE_PESO", "Peso");
  viewPedidoExpedicaoQUANTIDADE_PESO->Options.Editing = true;
  v->OptionsView.Footer = true;
  v->DataController.FooterSummaryItems = {{"QUANTIDADE_PESO_PEDIDO", skSum, "###,###,##0.000"},
                                          {"QUANTIDADE_UND_PEDIDO", skSum, "###,###,##0"},
                                          {"QUANTIDADE_EXPEDIDO", skSum, "###,###,##0"},
                                          {"QUANTIDADE_PESO", skSum, "###,###,##0.000"}};
  v->OnCustomDrawCell = [this](TcxGridDBTableView* view, int row, TcxGridDBColumn* c,
                               TcxCellStyle& style, bool& done) {
    viewPedidoExpedicaoCustomDrawCell(view, row, c, style, done);
  };
}

void TF_Faturamento::LimpaPedidoExpedicao() {
  // The items go before the order they belong to. Both queries being closed is also what the
  // conclude and edit buttons test before they act, so after this call neither does anything.
  Q_Item_Pedido->Close();
  Q_Pedido->Close();
}

void TF_Faturamento::edtPedidoExpedicaoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_RETURN) return;
  Key = 0;
  btnLocalizaPedidosClick(Sender);
}

void TF_Faturamento::btnLocalizaPedidosClick(TObject*) {
  // Shows the text, empties the screen, puts the cursor back on the number and ends in Abort. It
  // does not return, so the lines after each call may count on the condition having been met.
  auto recusa = [this](const std::string& texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    LimpaPedidoExpedicao();
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    Abort();
  };
  const std::string numero = Trim(edtPedidoExpedicao->Text());
  if (numero.empty()) recusa("Informe o número do pedido!");
  LimpaPedidoExpedicao();
  Q_Pedido->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresaCombo());
  Q_Pedido->ParamByName("numero_pedido").SetAsFloat(StrToFloat(numero));
  Q_Pedido->Open();
  if (Q_Pedido->IsEmpty()) recusa("Pedido não encontrado!");
  const std::string situacao = Q_Pedido->FieldByName("SITUACAO")->AsString();
  const std::string aprovado = "Pedido deve estar com situação \"Aprovado\".";
  // An order already marked as shipped is opened only in state 'A', and an invoiced one gets its
  // own message. The question comes up when all items are shipped, for instance 5 of 5. If a
  // correction has reopened one of them, the order opens without asking, as its expedition is not
  // complete anyway.
  if (Q_Pedido->FieldByName("EXPEDIDO")->AsFloat() == 1) {
    if (situacao == "F") recusa("Pedido já faturado. Nenhuma alteração será permitida.");
    if (situacao != "A") recusa(aprovado);
    if (Q_Pedido->FieldByName("QUANTIA_ITENS")->AsFloat() ==
            Q_Pedido->FieldByName("COUNT_EXPEDIDO")->AsFloat() &&
        MessageDlg("Pedido já foi expedido. Deseja alterar os dados de expedição?", mtConfirmation,
                   mbYesNo, 0) != mrYes) {
      LimpaPedidoExpedicao();
      if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
      Abort();
    }
  } else if (situacao != "A") {
    recusa(aprovado);
  }
  // Loads the items by hand, so that they are there whether or not opening the order set off the
  // scroll event. A second load is harmless, as the item query is closed and read again from the
  // start.
  Q_PedidoAfterScroll(*Q_Pedido);
  if (grdPedidoExpedicao->CanFocus()) grdPedidoExpedicao->SetFocus();
}

void TF_Faturamento::Q_PedidoAfterScroll(TDataSet& DataSet) {
  Q_Item_Pedido->Close();
  if (!DataSet.Active() || DataSet.IsEmpty()) return;
  Q_Item_Pedido->ParamByName("sequencial_pedido")
      .SetValue(DataSet.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Item_Pedido->Open();
}

void TF_Faturamento::Q_Item_PedidoAfterOpen(TDataSet& ds) {
  Formata(ds, "QUANTIDADE_EXPEDIDO", ",0.00");
  Formata(ds, "QUANTIDADE_UND_PEDIDO", ",0.00");
  for (const char* campo : {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_PESO_PEDIDO"})
    Formata(ds, campo, ",0.000");
}

void TF_Faturamento::Q_Item_PedidoBeforePost(TDataSet& DataSet) {
  auto recusa = [this](const std::string& texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    if (grdPedidoExpedicao->CanFocus()) grdPedidoExpedicao->SetFocus();
    Abort();
  };
  TField* quantidade = DataSet.FieldByName("QUANTIDADE_EXPEDIDO");
  // Null and negative amounts are refused, while 0 is accepted for an item that was not shipped.
  // The Abort inside the refusal stops the post, so nothing reaches Q_Item_PedidoAfterPost and the
  // row stays in edit.
  if (quantidade->IsNull() || quantidade->AsFloat() < 0)
    recusa("A \"quantidade\" não pode ser menor que zero!");
  TField* peso = DataSet.FieldByName("QUANTIDADE_PESO");
  if (peso->IsNull() || peso->AsFloat() < 0) recusa("O \"peso\" não pode ser menor zero!");
}

void TF_Faturamento::Q_Item_PedidoAfterPost(TDataSet&) {
  TDatabase* banco = Q_Item_Pedido->Database();
  // Unlike the ticks of the romaneio list, each corrected row is written as soon as it is posted,
  // in a transaction of its own. CommitUpdates then clears the cache, so the row is not sent again
  // with the next one. If the update fails, the exception leaves before that line and the change
  // stays pending.
  NaTransacao(*banco, [&] { Q_Item_Pedido->ApplyUpdates(); });
  Q_Item_Pedido->CommitUpdates();
}

// Concluding an expedition ships every item of the order, and the order
// with them: the romaneio tab lists only orders whose own flag is set, which
// in the system the sales-order screens set with this statement; those
// screens are not part of this version, so the conclusion sets it itself.
constexpr const char* kConcluiItensExpedicao = R"sql(
 UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1
  WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";
// Sets the order's own flag, which CriaAbaRomaneio's list asks for in addition to the flags of the
// items. Without this second statement an order with all its items shipped would still not be
// offered for a romaneio.
constexpr const char* kPedidoExpedido = R"sql(
UPDATE /*PRG #270*/ VORTA_VEN.PEDIDO SET EXPEDIDO = 1
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

void TF_Faturamento::btnConcluirExpedicaoClick(TObject*) {
  // Nothing to conclude until an order is looked up.
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return;
  if (MessageDlg("Deseja concluir a expedição do pedido?", mtConfirmation, mbYesNo, 0) != mrYes)
    return;
  TDatabase* banco = Q_Pedido->Database();
  const Variant pedido = Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  try {
    // The items and the order are shipped together or not at all.
    if (!banco->InTransaction()) banco->StartTransaction();
    ExecutaBloco(kConcluiItensExpedicao, {{"SEQUENCIAL_PEDIDO", pedido}});
    ExecutaBloco(kPedidoExpedido, {{"SEQUENCIAL_PEDIDO", pedido}});
    // Commits both updates at once. The transaction may have been opened by a caller before this
    // method, in which case its earlier work is committed here as well.
    banco->Commit();
  } catch (...) {
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  // The billing date is read again after each conclusion, in the editor that the company's setting
  // shows. With the date control on, the dashboard and the day's state follow it, in that order,
  // because both bind the date just loaded.
  if (FparametroControleDataFaturamento == 1) {
    LeDataFaturamento(RuzaviDateTimeEdit3_new);
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
  } else {
    LeDataFaturamento(RuzaviDateTimeEdit3);
  }
  LimpaPedidoExpedicao();
  edtPedidoExpedicao->SetText("");
  if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
}

void TF_Faturamento::btnEditarPedidoClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  // The sales-order screens edit the order; they are not part of this version.
  TelaIndisponivel("TF_DigitacaoPedido");
}

// The shipped amounts the clerk may correct are painted light yellow.
void TF_Faturamento::viewPedidoExpedicaoCustomDrawCell(TcxGridDBTableView*, int,
                                                       TcxGridDBColumn* AColumn,
                                                       TcxCellStyle& Style, bool&) {
  if (AColumn != viewPedidoExpedicaoQUANTIDADE_EXPEDIDO &&
      AColumn != viewPedidoExpedicaoQUANTIDADE_PESO)
    return;
  // The background the cell arrives with picks one of two shades, so rows that were drawn
  // differently before remain different. The text is set to black in either case, to stay readable
  // on the light colour even in a selected row.
  Style.Color = Style.Color == 16053492 ? 11796479 : 14024703;
  Style.TextColor = clBlack;
}

}  // namespace vorta
