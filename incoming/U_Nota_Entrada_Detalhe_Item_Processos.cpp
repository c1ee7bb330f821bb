#include "incoming/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The item's rows of one kind, of the processes of the company that heads
// the note's company: a branch that is no affiliate uses its head's.
constexpr const char* kSqlProcessos = R"sql(
SELECT P.ID_ITEM_ENTRADA_PROCESSO, P.SEQUENCIAL_ITEM_ENTRADA, P.ID_REINF_PROCESSO_SUSPENSAO,
       P.TIPO, P.VALOR, RP.NUMERO_PROCESSO, TP.DESCRICAO DESCRICAO_TIPO_PROCESSO,
       S.CODIGO_SUSPENSAO, I.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO
  FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO P, VORTA_FIS.REINF_PROCESSO_SUSPENSAO S,
       VORTA_FIS.REINF_PROCESSO RP, VORTA_FIS.V_REINF_TIPO_PROCESSO TP,
       VORTA_FIS.V_REINF_INDICATIVO_SUSPENSAO I
 WHERE P.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND P.TIPO = :TIPO
   AND S.ID_REINF_PROCESSO_SUSPENSAO = P.ID_REINF_PROCESSO_SUSPENSAO
   AND RP.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
   AND TP.CODIGO (+) = RP.CODIGO_TIPO_PROCESSO
   AND I.CODIGO (+) = S.CODIGO_INDICATIVO_SUSPENSAO
   AND RP.CODIGO_EMPRESA = NVL((SELECT MAX(F.CODIGO_EMPRESA)
                                  FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA
                                   AND NVL(F.COLIGADA, 0) = 0), :CODIGO_EMPRESA)
 ORDER BY P.ID_ITEM_ENTRADA_PROCESSO
)sql";

constexpr const char* kSqlInsereProcesso = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA_PROCESSO
 (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, ID_REINF_PROCESSO_SUSPENSAO, TIPO, VALOR)
VALUES
 (:ID_ITEM_ENTRADA_PROCESSO, :SEQUENCIAL_ITEM_ENTRADA, :ID_REINF_PROCESSO_SUSPENSAO, :TIPO, :VALOR)
)sql";

constexpr const char* kSqlAlteraProcesso = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA_PROCESSO
   SET ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO, VALOR = :VALOR
 WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO
)sql";

constexpr const char* kSqlExcluiProcesso = R"sql(
DELETE FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO
)sql";

constexpr const char* kSqlPesquisaSuspensao = R"sql(
SELECT S.ID_REINF_PROCESSO_SUSPENSAO "ID", P.NUMERO_PROCESSO "Numero Processo",
       S.CODIGO_INDICATIVO_SUSPENSAO "Indicativo Suspensão",
       DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') "Tipo Processo",
       P.INICIO_VALIDADE "Inicio Validade", P.FIM_VALIDADE "Fim Validade"
  FROM VORTA_FIS.REINF_PROCESSO_SUSPENSAO S, VORTA_FIS.REINF_PROCESSO P
 WHERE P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
)sql";

constexpr const char* kSqlSuspensao = R"sql(
SELECT P.NUMERO_PROCESSO,
       DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') DESCRICAO_TIPO_PROCESSO,
       S.CODIGO_SUSPENSAO, I.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO
  FROM VORTA_FIS.REINF_PROCESSO_SUSPENSAO S, VORTA_FIS.REINF_PROCESSO P,
       VORTA_FIS.V_REINF_INDICATIVO_SUSPENSAO I
 WHERE P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
   AND I.CODIGO (+) = S.CODIGO_INDICATIVO_SUSPENSAO
   AND S.ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO
)sql";

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(
    TComponent* owner, double pCodigoEmpresa, const std::string& pTipo,
    double pSequencialItemEntrada)
    : TF_Single_Form5(owner),
      FCodigoEmpresa(pCodigoEmpresa),
      FTipo(pTipo),
      FSequencialItemEntrada(pSequencialItemEntrada) {
  Caption = "Valores não retidos por Processos Administrativos/Judiciais";
  qryItemProcesso = QueryDaTela(this, "qryItemProcesso", kSqlProcessos);
  updItemProcesso = AtualizacaoDaQuery(this, "updItemProcesso", qryItemProcesso,
                                       {.InsertSQL = kSqlInsereProcesso,
                                        .ModifySQL = kSqlAlteraProcesso,
                                        .DeleteSQL = kSqlExcluiProcesso});
  qryItemProcesso->AfterOpen = [](TDataSet& d) {
    // The unified judicial process number; its separators are not stored.
    d.FieldByName("NUMERO_PROCESSO")->EditMask = "9999999\\.99\\.9999\\.9\\.99\\.9999;0;_";
    d.FieldByName("VALOR")->DisplayFormat = "R$ ,0.00";
  };
  qryItemProcesso->AfterInsert = [this](TDataSet& d) { qryItemProcessoAfterInsert(d); };
  qryItemProcesso->BeforePost = [this](TDataSet& d) { qryItemProcessoBeforePost(d); };
  qryItemProcesso->AfterPost = [this](TDataSet&) { Aplica(); };
  qryItemProcesso->AfterDelete = [this](TDataSet&) { Aplica(); };
  dsItemProcesso = FonteDe(this, "dsItemProcesso", qryItemProcesso);

  auto* view =
      Grade(this, "grdProcessosItemEntrada", this, dsItemProcesso, &grdProcessosItemEntrada);
  grdProcessosItemEntradaDBTableView1 = view;
  TcxGridDBColumn* processo = Coluna(view, "NUMERO_PROCESSO", "Processo");
  processo->Properties.ReadOnly = true;
  processo->Properties.OnButtonClick = [this](TObject* s, int) {
    grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(s);
  };
  Coluna(view, "DESCRICAO_TIPO_PROCESSO", "Tipo");
  Coluna(view, "CODIGO_SUSPENSAO", "Código Indicativo");
  Coluna(view, "DESCRICAO_INDICATIVO_SUSPENSAO", "Indicativo de Suspensão");
  Coluna(view, "DATA_DECISAO", "Data Decisão");
  TcxGridDBColumn* valor = Coluna(view, "VALOR", "Valor Retido");
  valor->Options.Editing = true;
  view->OptionsView.Footer = true;
  view->DataController.FooterSummaryItems.push_back({"VALOR", skSum, "R$ ,0.00"});

  TPanel* direita = Painel(this, "pnlBotoes", this, alRight);
  b_add_obj_custo_empenho = Botao(this, "b_add_obj_custo_empenho", direita, "Adiciona");
  b_add_obj_custo_empenho->OnClick = [this](TObject* s) { b_add_obj_custo_empenhoClick(s); };
  b_exc_obj_custo_empenho = Botao(this, "b_exc_obj_custo_empenho", direita, "Exclui   ");
  b_exc_obj_custo_empenho->OnClick = [this](TObject* s) { b_exc_obj_custo_empenhoClick(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  qryItemProcesso->Close();
  qryItemProcesso->ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(Variant(FSequencialItemEntrada));
  qryItemProcesso->ParamByName("CODIGO_EMPRESA").SetValue(Variant(FCodigoEmpresa));
  qryItemProcesso->ParamByName("TIPO").SetValue(Variant(FTipo));
  qryItemProcesso->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterInsert(TDataSet& ds) {
  ds.FieldByName("ID_ITEM_ENTRADA_PROCESSO")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_ENTRADA_PROCESSO")));
  ds.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetValue(Variant(FSequencialItemEntrada));
  ds.FieldByName("TIPO")->SetValue(Variant(FTipo));
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost(TDataSet& ds) {
  TField* valor = ds.FieldByName("VALOR");
  if ((valor->IsNull() || ValorOuZero(valor->Value()) <= 0) &&
      !ds.FieldByName("NUMERO_PROCESSO")->IsNull())
    throw Exception("O valor retido não foi informado");
}

// Each posted or deleted row is written at once, into whatever transaction
// the item form holds open for the item.
void TF_Nota_Entrada_Detalhe_Item_Processos::Aplica() {
  qryItemProcesso->ApplyUpdates();
  qryItemProcesso->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::
    grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(TObject*) {
  const Variant suspensao =
      F_PesquisaGlobal5->Open(kSqlPesquisaSuspensao, 1, "", pgWordSearch, 3, 2);
  if (suspensao.IsNull()) {
    // Nothing chosen: a row just appended goes away.
    if (qryItemProcesso->Editing()) qryItemProcesso->Cancel();
    return;
  }
  if (!qryItemProcesso->Editing()) qryItemProcesso->Edit();
  qryItemProcesso->FieldByName("ID_REINF_PROCESSO_SUSPENSAO")->SetValue(suspensao);
  auto q = AbreQuery(kSqlSuspensao, {{"ID_REINF_PROCESSO_SUSPENSAO", suspensao}});
  for (const char* campo : {"NUMERO_PROCESSO", "DESCRICAO_TIPO_PROCESSO", "CODIGO_SUSPENSAO",
                            "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
    qryItemProcesso->FieldByName(campo)->SetValue(q->FieldByName(campo)->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick(TObject* Sender) {
  if (qryItemProcesso->Editing()) qryItemProcesso->Post();
  qryItemProcesso->Append();
  grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick(TObject*) {
  if (qryItemProcesso->IsEmpty()) return;
  qryItemProcesso->Delete();
  if (grdProcessosItemEntrada->CanFocus()) grdProcessosItemEntrada->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TObject* Sender) {
  if (qryItemProcesso->Editing() && qryItemProcesso->Modified()) qryItemProcesso->Post();
  TF_Single_Form5::B_SairClick(Sender);
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
  double total = 0;
  if (!qryItemProcesso->Active()) return total;
  for (qryItemProcesso->First(); !qryItemProcesso->Eof(); qryItemProcesso->Next())
    total += ValorOuZero(qryItemProcesso->FieldByName("VALOR")->Value());
  // In cents: the amounts are money.
  return RoundHalfEven(total, 2);
}

}  // namespace vorta
