// New, change and delete through the order detail, a new order's defaults
// and what follows the current order.
#include "frame/C_DetailGrid5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The orders already on a slaughter day: a new order takes the next position.
const char* const kSqlOrdensDoDia = R"sql(
SELECT /*PRG# 7184*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE DATA_ABATE = :DATA_ABATE
)sql";

}  // namespace

// Runs the inherited click first, then hands Sender on unchanged, because B_NovoClick picks the
// operation by comparing Sender with the buttons and menu items. Passing another object here would
// open nothing.
void TF_OrdemCompra::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  B_NovoClick(Sender);
}

// Works like the change click: the question to the clerk and the delete itself happen in
// B_NovoClick, which recognises B_Exclui or Exclui1 as the sender.
void TF_OrdemCompra::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  B_NovoClick(Sender);
}

// Common path of new, change and delete. A fresh detail is created for each click and kept in the
// global F_OrdemCompraDetalhe, which the MainTable events also read while the operation runs. A
// sender that is none of the six known objects creates and frees the detail without an operation.
void TF_OrdemCompra::B_NovoClick(TObject* Sender) {
  F_OrdemCompraDetalhe = make<TF_OrdemCompraDetalhe>(&Application(), "F_OrdemCompraDetalhe");
  // Runs on a normal return and on an exception alike. The pointer is set to nullptr after Free
  // because MainTableAfterInsert and the checks before a post test it to learn whether a detail
  // exists.
  ScopeExit libera([this] {
    reposicionar_calendario = true;
    if (F_OrdemCompraDetalhe) F_OrdemCompraDetalhe->Free();
    F_OrdemCompraDetalhe = nullptr;
  });
  if (Sender == B_Novo || Sender == Novo1) {
    F_OrdemCompraDetalhe->NovoRegistro(MainTable);
  } else if (Sender == B_Altera || Sender == Altera1) {
    F_OrdemCompraDetalhe->AlteraRegistro(MainTable);
  } else if (Sender == B_Exclui || Sender == Exclui1) {
    // Only a delete searches the list again: after a No the clerk stays on
    // the order he stood on, which the next "Exclui" asks about again.
    const int resposta =
        MessageDlg(TF_DetailGrid5::siLang_F_DetailGrid5().Get("IDS_0"), mtConfirmation, mbYesNo);
    // The detail is called for a No as well as for a Yes and gets the answer as its argument, so
    // this handler does not decide alone whether the row goes.
    F_OrdemCompraDetalhe->ExcluiRegistro(MainTable, false, resposta);
    if (resposta == mrYes) B_Localiza->Click();
  }
}

// Fills a new row before the clerk sees it. The values are only a start: MainTableBeforePost
// checks them and recomputes the day's position when the row is posted.
void TF_OrdemCompra::MainTableAfterInsert(TDataSet&) {
  auto f = [this](const char* nome) { return MainTable->FieldByName(nome); };
  // One sequence number serves both fields, so the order has its key before it is stored and the
  // checks before the post can already query by it. A cancelled insert leaves a gap in the
  // numbers.
  double numero = ProximoSequencial("VORTA_PEC.SQ_ORDEM_COMPRA_GADO");
  f("Número Ordem Compra")->SetAsFloat(numero);
  f("ID_ORDEM_COMPRA_GADO")->SetAsFloat(numero);
  f("Empresa")->SetValue(EmpresaSelecionada());
  f("ID_LINHA_PRODUCAO")->SetValue(LinhaSelecionada());
  f("Situação")->SetAsString("PE");
  f("SITUACAO")->SetAsString("PE");
  // Taken once, so the slaughter day written to the row and the day counted below for its position
  // are the same even around midnight.
  const Variant hoje(Date());
  for (const char* campo : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
    f(campo)->SetValue(hoje);
  f("Comprador")->SetAsString(UsuarioAtual());
  // VALOR_ICMS starts at 1, as the system has always left it.
  for (const char* campo : {"Peso Morto", "Pesar Balança", "VALOR_ICMS", "Código Moeda"})
    f(campo)->SetAsFloat(1);
  for (const char* campo :
       {"Funrural", "ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_FUNRURAL",
        "Valor Total", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA",
        "COMPRA_TRANSFERENCIA", "PARTICIPA_PROGRAMA_BONUS", "DESCONSIDERA_DESPESA_ACESSORIA",
        "RASTREADO", "PRIORIDADE_SOLICITACAO", "NEGOCIACAO_MERCADO_FUTURO"})
    f(campo)->SetAsFloat(0);
  f("Tipo Frete")->SetAsString("C");
  f("TIPO_ABATE")->SetAsString("P");
  // The count is the next position counted from zero: with three orders on the day, at 0, 1 and 2,
  // the new one gets 3. The query filters by day alone, so orders of other companies and lines
  // count too.
  auto noDia = AbreQuery(kSqlOrdensDoDia, {{"DATA_ABATE", hoje}});
  f("CAMPO_RESOURCE")->SetAsFloat(ValorOuZero(noDia->FieldByName("QUANTIDADE")->Value()));
  // The test is needed because the detail exists only while one of the operations is running.
  if (F_OrdemCompraDetalhe) F_OrdemCompraDetalhe->v_id_modifica_oc = 0;
}

// Sets the display formats again at each opening: two decimals for money, distances and rates,
// three for weights. Only the text shown changes, the stored value keeps its precision.
void TF_OrdemCompra::MainTableAfterOpen(TDataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  for (const char* campo :
       {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total", "ALIQUOTA_ICMS",
        "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL", "ALIQUOTA_FUNRURAL", "KM_FRETE",
        "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA", "VALOR_COMISSAO", "RENDIMENTO_NEGOCIADO",
        "RENDIMENTO_REAL", "PREJUIZO_LUCRO_LOTE", "AUMENTO_DIMINUICAO_CUSTO"})
    MainTable->FieldByName(campo)->DisplayFormat = "##,###,##0.00";
  for (const char* campo :
       {"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
    MainTable->FieldByName(campo)->DisplayFormat = "##,###,##0.000";
}

// Also called directly by ReleOrdemAtual after it refreshes the current row, so it must depend on
// nothing but that row. On an empty list it returns early and the button keeps its last caption.
// Only "P" offers closing; another value, or none, offers reopening.
void TF_OrdemCompra::MainTableAfterScroll(TDataSet&) {
  AtivaBotoes(MainTable);
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  if (MainTable->FieldByName("SITUACAO_ESCALA_OC")->AsString() == "P") {
    btnFecharPrevisao->Caption = "&Fechar Previsão Abate";
    btnFecharPrevisao->Hint = "Fechar previsão de Escala de Abate por linha";
  } else {
    btnFecharPrevisao->Caption = "&Reabrir Previsão Abate";
    btnFecharPrevisao->Hint = "Reabrir previsão de Escala de Abate por linha";
  }
}

}  // namespace vorta
