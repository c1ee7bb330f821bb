#include "incoming/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "incoming/TelaTributosNotaEntrada.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Tributacao_Novo* F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;

namespace {

constexpr int kIsentas = 1;  // item index of "Isentas"
constexpr int kOutras = 2;

void LiberaDetalheTributacaoNovo(TWinControl* c, bool editavel) {
  c->SetEnabled(editavel);
  c->Color = editavel ? clWindow : clMenu;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(
    TComponent* owner, TTelaTributosNotaEntrada* tela)
    : TF_DetailGrid2(owner) {
  Caption = "Nota Entrada Tributação Detalhe ";
  tela_ = tela ? tela : dynamic_cast<TTelaTributosNotaEntrada*>(owner);
  TDataSource* ds = tela_ ? tela_->FonteTributacao() : nullptr;
  PnlTributacao = Painel(this, "PnlTributacao", this, alClient);
  PnlTributacao->OnExit = [this](TObject* s) { B_GravaClick(s); };
  Rotulo(this, "lbBaseCalculo", PnlTributacao, "Base Cálculo");
  edtBaseCalculo = CampoDB(this, "edtBaseCalculo", PnlTributacao, ds, "BASE_CALCULO");
  Rotulo(this, "lbAliquota", PnlTributacao, "Alíquota");
  edtAliquota = CampoDB(this, "edtAliquota", PnlTributacao, ds, "ALIQUOTA");
  edtAliquota->OnExit = [this](TObject* s) { edtAliquotaExit(s); };
  Rotulo(this, "lbPercentual", PnlTributacao, "%");
  Rotulo(this, "lbImpostoCreditado", PnlTributacao, "Valor Imposto");
  edtImpostoCreditado =
      CampoDB(this, "edtImpostoCreditado", PnlTributacao, ds, "IMPOSTO_CREDITADO");
  Rotulo(this, "lbAliquotaCorresp", PnlTributacao, "Alíquota Correspondente");
  edtAliquotaCorresp =
      CampoDB(this, "edtAliquotaCorresp", PnlTributacao, ds, "ALIQUOTA_ICMS_CORRESP");
  Rotulo(this, "lbPercentualCorresp", PnlTributacao, "%");
  Rotulo(this, "lbObservacoes", PnlTributacao, "Observações");
  edtObservacoes = CampoDB(this, "edtObservacoes", PnlTributacao, ds, "OBSERVACOES");
  rtipoimposto = make<TDBRadioGroup>(this, "rtipoimposto", PnlTributacao);
  rtipoimposto->Caption = "Tipo Imposto";
  for (const char* item : {"ICMS", "IPI"}) rtipoimposto->Items.Add(item);
  for (const char* valor : {"1", "2"}) rtipoimposto->Values.Add(valor);
  rtipoimposto->OnClick = [this](TObject*) { HabilitaDesabilita(); };
  cx = make<TDBRadioGroup>(this, "cx", PnlTributacao);
  cx->Caption = "Tipo";
  for (const char* item :
       {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"})
    cx->Items.Add(item);
  for (const char* valor : {"1", "2", "3", "4", "5"}) cx->Values.Add(valor);
  cx->OnClick = [this](TObject* s) { cxClick(s); };
  cx->OnExit = [this](TObject* s) { cxExit(s); };
  if (ds) {
    rtipoimposto->bind(ds, "CODIGO_TIPO_IMPOSTO");
    cx->bind(ds, "CODIGO_TIPO_TRIBUTACAO");
  }
  FirstTabField = edtBaseCalculo;
}

TF_Nota_Entrada_Detalhe_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Tributacao_Novo() {
  if (F_Nota_Entrada_Detalhe_Tributacao_Novo == this)
    F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;
}

TQuery* TF_Nota_Entrada_Detalhe_Tributacao_Novo::Linha() const {
  return dynamic_cast<TQuery*>(tela_->FonteTributacao()->DataSet());
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TQuery* q = Linha();
  const double tipo = ValorOuZero(q->FieldByName("CODIGO_TIPO_IMPOSTO")->Value());
  if (tipo != 1 && tipo != 2 && q->Editing()) {
    q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(Variant(1));
    q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetValue(Variant(1));
  }
  HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::Novo() {
  TF_DetailGrid2::Novo();
  rtipoimposto->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita() {
  TQuery* q = Linha();
  TQuery* nota = tela_->NotaDosTributos();
  // The taxed lines are the items' own: by hand only exempt or other
  // amounts, and nothing on a freight note, whose lines come from its CT-e.
  const bool frete = ValorOuZero(nota->FieldByName("EH_FRETE")->Value()) != 0;
  const bool novo = q->State() == dsInsert;
  const bool manual = q->State() == dsEdit && q->FieldByName("ORIGEM")->AsString() == "M";
  const bool editavel = !frete && (novo || manual);
  soIsentasOutras_ = editavel;
  if (editavel) {
    for (TWinControl* c :
         {static_cast<TWinControl*>(edtBaseCalculo), static_cast<TWinControl*>(rtipoimposto),
          static_cast<TWinControl*>(cx), static_cast<TWinControl*>(edtAliquotaCorresp),
          static_cast<TWinControl*>(edtObservacoes)})
      LiberaDetalheTributacaoNovo(c, true);
    cx->ReadOnly = false;
    LiberaDetalheTributacaoNovo(edtAliquota, false);
    LiberaDetalheTributacaoNovo(edtImpostoCreditado, false);
    if (novo) q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetValue(Variant(2));
  } else {
    for (TWinControl* c :
         {static_cast<TWinControl*>(edtBaseCalculo), static_cast<TWinControl*>(rtipoimposto),
          static_cast<TWinControl*>(cx), static_cast<TWinControl*>(edtAliquota),
          static_cast<TWinControl*>(edtImpostoCreditado),
          static_cast<TWinControl*>(edtAliquotaCorresp)})
      LiberaDetalheTributacaoNovo(c, false);
  }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::edtAliquotaExit(TObject*) {
  TQuery* q = Linha();
  if (q->State() != dsInsert && q->State() != dsEdit) return;
  q->FieldByName("IMPOSTO_CREDITADO")
      ->SetValue(Variant(ValorOuZero(q->FieldByName("BASE_CALCULO")->Value()) *
                         ValorOuZero(q->FieldByName("ALIQUOTA")->Value()) / 100));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxClick(TObject*) {
  // Of the five kinds a typed line takes only the two the fiscal book
  // accepts without an item behind them.
  if (soIsentasOutras_ && cx->ItemIndex() != kIsentas && cx->ItemIndex() != kOutras)
    cx->SetItemIndex(kIsentas);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TObject*) {
  TQuery* q = Linha();
  if (q->State() != dsInsert) return;
  q->FieldByName("OBSERVACOES")
      ->SetValue(tela_->Observacao_Imposto(
          tela_->NotaDosTributos()->FieldByName("CODIGO_EMPRESA")->Value(),
          q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value(),
          q->FieldByName("CODIGO_TIPO_IMPOSTO")->Value(), tela_->NaturezaDoCombo()));
}

}  // namespace vorta
