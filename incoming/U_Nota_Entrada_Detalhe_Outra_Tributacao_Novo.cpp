/*
 * Lets a clerk enter one other-tax line of an incoming note, writing straight into the row of the
 * query that the detail screen supplies. The tax code is looked up first, and its type decides
 * whether the rate is fixed and whether a withholding code is asked for. Base and rate then yield
 * the amount, unless the line is marked as released and the amount is typed by hand. FormShow must
 * run for each line shown, since it sets the locks and the remembered base and rate that the later
 * handlers compare with. The note's situation can lock the whole form.
 */
#include "incoming/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/TelaTributosNotaEntrada.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo =
    nullptr;

namespace {

// The tax types an incoming note of the country and category may take
// among its other taxes.
constexpr const char* kSqlPesquisaImposto = R"sql(
SELECT T.CODIGO_TIPO_IMPOSTO "Código", T.DESCRICAO "Nome"
  FROM VORTA_FIS.PAIS P, VORTA_FIS.PAIS_TIPO_IMPOSTO PT, VORTA_FIS.TIPO_IMPOSTO T
 WHERE PT.ID_PAIS = P.ID_PAIS
   AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO
   AND T.ENTRADA = 1
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM VORTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))
   AND ((NVL(:FRETE, 0) <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))
        OR (NVL(:FRETE, 0) = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))
   AND P.CODIGO_PAIS = :CODIGO_PAIS
 ORDER BY T.CODIGO_TIPO_IMPOSTO
)sql";

// Looks up one tax type by code. The category permission comes back as two columns instead of a
// filter, so the caller can tell a type barred for the category from a code that was not found.
// Types 1 and 2 give no row at all, and 3, 4, 8 and 11 give one only when FRETE is set: code 3
// with a null FRETE counts as 0 and finds nothing.
constexpr const char* kSqlTipoImpostoOutraTributacaoNovo = R"sql(
SELECT TI.DESCRICAO, TI.RETENCAO_FONTE, TI.INCLUIR_DIRF, TI.TIPO_ALIQUOTA_IMP_RETENCAO,
       TI.ALIQUOTA_FIXA_IMP_RETENCAO, NVL(TI.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,
       (SELECT COUNT(*) FROM VORTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
         WHERE C.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO
           AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA) POSSUI_CATEGORIA
  FROM VORTA_FIS.TIPO_IMPOSTO TI
 WHERE TI.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
   AND ((NVL(:FRETE, 0) <> 0 AND TI.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))
        OR (NVL(:FRETE, 0) = 0 AND TI.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))
)sql";

// Keyed by the tax type on the line, so with no tax code filled in the list comes up empty.
constexpr const char* kSqlPesquisaRetencao = R"sql(
SELECT TRI.CODIGO_RETENCAO "Código Retenção", TRI.DESCRICAO "Descrição"
  FROM VORTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TRP, VORTA_FIS.TIPO_RETENCAO_IRRF TRI
 WHERE TRI.ID_TIPO_RETENCAO_IRRF = TRP.ID_TIPO_RETENCAO_IRRF
   AND TRP.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
 ORDER BY TRI.CODIGO_RETENCAO
)sql";

// The bytes run blue, green, red: 80, FF and FF make the light yellow that marks an amount open to
// typing.
constexpr TColor kAmareloClaro = static_cast<TColor>(0x0080FFFF);

// Enabled state and colour change together so that a locked field also looks locked. For edtValor
// the colour is provisional: AplicaLiberado sets it again afterwards.
void LiberaOutraTributacaoNovo(TWinControl* c, bool editavel) {
  c->SetEnabled(editavel);
  c->Color = editavel ? clWindow : clMenu;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(
    TComponent* owner, TTelaTributosNotaEntrada* tela)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Imposto";
  // Without an explicit screen the owner is tried. If that is no such screen either, the controls
  // are built unbound; the handlers use tela_ unchecked, so the form may be shown only with a
  // screen behind it.
  tela_ = tela ? tela : dynamic_cast<TTelaTributosNotaEntrada*>(owner);
  TDataSource* ds = tela_ ? tela_->FonteOutraTributacao() : nullptr;
  Rotulo(this, "lbImposto", this, "Imposto");
  edtCodigoImposto = CampoDB(this, "edtCodigoImposto", this, ds, "CODIGO_TIPO_IMPOSTO");
  // The lambdas call virtual methods, so an override in a derived form is the one that runs.
  edtCodigoImposto->OnExit = [this](TObject* s) { edtCodigoImpostoExit(s); };
  b_imposto = Botao(this, "b_imposto", this, "");
  b_imposto->OnClick = [this](TObject* s) { b_impostoClick(s); };
  LigaF3(edtCodigoImposto, b_imposto);
  txtNomeImposto = TextoDB(this, "txtNomeImposto", this, ds, "NOME_IMPOSTO");
  PanelCodigoRetencao = Painel(this, "PanelCodigoRetencao", this);
  Rotulo(this, "lbCodigoRetencao", PanelCodigoRetencao, "Código Retenção");
  edtCodigoRetencao =
      CampoDB(this, "edtCodigoRetencao", PanelCodigoRetencao, ds, "CODIGO_RETENCAO");
  edtCodigoRetencao->OnExit = [this](TObject* s) { edtCodigoRetencaoExit(s); };
  b_CodigoRetencao = Botao(this, "b_CodigoRetencao", PanelCodigoRetencao, "");
  b_CodigoRetencao->OnClick = [this](TObject* s) { b_CodigoRetencaoClick(s); };
  LigaF3(edtCodigoRetencao, b_CodigoRetencao);
  txtDescricaoRetencao =
      TextoDB(this, "txtDescricaoRetencao", PanelCodigoRetencao, ds, "DESCRICAO_CODIGO_RETENCAO");
  Rotulo(this, "lbBaseCalculo", this, "Base Cálculo");
  edtBaseCalculo = CampoDB(this, "edtBaseCalculo", this, ds, "BASE_CALCULO");
  edtBaseCalculo->OnExit = [this](TObject* s) { edtBaseCalculoExit(s); };
  Rotulo(this, "lbAliquota", this, "Alíquota");
  edtAliquota = CampoDB(this, "edtAliquota", this, ds, "ALIQUOTA");
  edtAliquota->OnExit = [this](TObject* s) { edtAliquotaExit(s); };
  Rotulo(this, "lbPercentual", this, "%");
  Rotulo(this, "lbValor", this, "Valor");
  edtValor = CampoDB(this, "edtValor", this, ds, "IMPOSTO_CREDITADO");
  chkLiberadoImposto = make<TDBCheckBox>(this, "chkLiberadoImposto", this);
  // These values must match the 1 that AplicaLiberado and RecalculaValor test for in the bound
  // column.
  chkLiberadoImposto->ValueChecked = "1";
  chkLiberadoImposto->ValueUnchecked = "0";
  chkLiberadoImposto->Hint = "Alterar o valor do imposto";
  chkLiberadoImposto->OnClick = [this](TObject* s) { chkLiberadoImpostoClick(s); };
  if (ds) chkLiberadoImposto->bind(ds, "LIBERADO_IMPOSTO_CREDITADO");
  FirstTabField = edtCodigoImposto;
}

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo() {
  // Cleared only when the global points to this instance, so destroying another one leaves it
  // valid.
  if (F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo == this)
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;
}

// Fetched anew at each call rather than cached. Callers use the result unchecked, so the source's
// dataset must be a TQuery.
TQuery* TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Linha() const {
  return dynamic_cast<TQuery*>(tela_->FonteOutraTributacao()->DataSet());
}

// Any situation other than these two, an empty one included, leaves the note open to editing.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::NotaEncerrada() const {
  const std::string situacao = tela_->NotaDosTributos()->FieldByName("SITUACAO")->AsString();
  return situacao == "F" || situacao == "C";
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TQuery* q = Linha();
  FirstTabField = edtCodigoImposto;
  // An existing line gets its panel and rate lock back by replaying the exit handler; a new line
  // with no code yet skips it. This comes before the branches below because they have the final
  // say on what is enabled.
  if (ValorOuZero(q->FieldByName("CODIGO_TIPO_IMPOSTO")->Value()) > 0)
    edtCodigoImpostoExit(edtCodigoImposto);
  if (NotaEncerrada()) {
    for (TSpeedButton* b : {B_Novo, B_Grava, b_imposto, b_CodigoRetencao}) b->SetEnabled(false);
    for (TMenuItem* m : {Novo1, Grava1, Adiciona1, Modifica1}) m->Enabled = false;
    for (TWinControl* c :
         {static_cast<TWinControl*>(edtCodigoImposto), static_cast<TWinControl*>(edtCodigoRetencao),
          static_cast<TWinControl*>(edtBaseCalculo), static_cast<TWinControl*>(edtAliquota),
          static_cast<TWinControl*>(edtValor)})
      LiberaOutraTributacaoNovo(c, false);
    chkLiberadoImposto->SetEnabled(false);
  } else {
    for (TWinControl* c :
         {static_cast<TWinControl*>(edtBaseCalculo), static_cast<TWinControl*>(edtAliquota),
          static_cast<TWinControl*>(edtValor)})
      LiberaOutraTributacaoNovo(c, true);
    chkLiberadoImposto->SetEnabled(true);
    for (TSpeedButton* b : {B_Novo, B_Grava}) b->SetEnabled(true);
    // Tax and withholding codes can be chosen only while the line is being inserted; an existing
    // line keeps the ones it has.
    const bool novo = q->State() == dsInsert;
    LiberaOutraTributacaoNovo(edtCodigoImposto, novo);
    LiberaOutraTributacaoNovo(edtCodigoRetencao, novo);
    b_imposto->SetEnabled(novo);
    b_CodigoRetencao->SetEnabled(novo);
    // The loop above has just enabled the rate, so a fixed one must be locked again here.
    if (!novo && q->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->AsString() == "F")
      LiberaOutraTributacaoNovo(edtAliquota, false);
  }
  // A new line starts at the tax code and an existing one at the base. On a closed note both are
  // disabled and the focus is left alone.
  if (edtCodigoImposto->CanFocus())
    edtCodigoImposto->SetFocus();
  else if (edtBaseCalculo->CanFocus())
    edtBaseCalculo->SetFocus();
  // Seeded from the row so that passing through an unchanged field is not taken for a change.
  // Values left from the line shown before would wrongly withdraw this line's release.
  baseCalculo_Old = ValorOuZero(q->FieldByName("BASE_CALCULO")->Value());
  aliquota_Old = ValorOuZero(q->FieldByName("ALIQUOTA")->Value());
  baseCalculo_New = 0;
  aliquota_New = 0;
  // Comes last because the branches above also coloured edtValor.
  AplicaLiberado();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(TObject*) {
  TQuery* nota = tela_->NotaDosTributos();
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaImposto);
  F_PesquisaGlobal->Query->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetValue(nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  F_PesquisaGlobal->Query->ParamByName("FRETE").SetValue(nota->FieldByName("EH_FRETE")->Value());
  // The country is taken from the parameter the lines' query was opened with, not from the note.
  F_PesquisaGlobal->Query->ParamByName("CODIGO_PAIS")
      .SetValue(Linha()->ParamByName("CODIGO_PAIS").Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNull()) return;
  TQuery* q = Linha();
  // A row being browsed must enter edit state before its field is set; one already in insert or
  // edit stays as it is.
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(escolha);
  // Setting the field from code does not leave the control, so the exit handler is called by hand
  // to bring in the name, rate and panel.
  edtCodigoImpostoExit(edtCodigoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::edtCodigoImpostoExit(TObject*) {
  TQuery* q = Linha();
  TQuery* nota = tela_->NotaDosTributos();
  auto tipo = AbreQuery(
      kSqlTipoImpostoOutraTributacaoNovo,
      {{"SEQUENCIAL_CATEGORIA_ENTRADA", nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()},
       {"CODIGO_TIPO_IMPOSTO", q->FieldByName("CODIGO_TIPO_IMPOSTO")->Value()},
       {"FRETE", nota->FieldByName("EH_FRETE")->Value()}});
  // An empty or unknown code, or one ruled out by the freight filter, changes neither the line nor
  // the screen.
  if (tipo->IsEmpty()) return;
  // FormShow also calls this on a row that is only being browsed; then the controls are adjusted
  // but no field is written.
  const bool editando = q->Editing();
  if (editando) q->FieldByName("NOME_IMPOSTO")->SetValue(tipo->FieldByName("DESCRICAO")->Value());
  // Refused only when the type is restricted and the note's category is not among its own: flag 0
  // with count 0 is refused, flag 0 with count 1 passes, and a null flag was already read as 1.
  if (ValorOuZero(tipo->FieldByName("PERMITIR_TODAS_CATEGORIAS")->Value()) == 0 &&
      ValorOuZero(tipo->FieldByName("POSSUI_CATEGORIA")->Value()) <= 0)
    Recusa(
        "Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de Tipo Imposto!",
        mtWarning);
  if (tipo->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->AsString() != "F") {
    // FormShow replays this handler on closed notes too, hence the test before unlocking.
    if (!NotaEncerrada()) LiberaOutraTributacaoNovo(edtAliquota, true);
  } else {
    LiberaOutraTributacaoNovo(edtAliquota, false);
    // Only the rate is set here. The amount follows when the base is left, since RecalculaValor
    // reads the rate from the row.
    if (editando)
      q->FieldByName("ALIQUOTA")
          ->SetValue(tipo->FieldByName("ALIQUOTA_FIXA_IMP_RETENCAO")->Value());
  }
  const bool dirf = ValorOuZero(tipo->FieldByName("INCLUIR_DIRF")->Value()) == 1;
  PanelCodigoRetencao->SetVisible(dirf);
  // A withholding code left from a previous type would stay on the line unseen once the panel is
  // hidden.
  if (!dirf && editando) q->FieldByName("CODIGO_RETENCAO")->Clear();
  // When the clerk went from the tax code to the checkbox, moving the focus on would pull it away
  // from there.
  if (ActiveControl() == chkLiberadoImposto) return;
  TWinControl* proximo = dirf ? static_cast<TWinControl*>(edtCodigoRetencao) : edtBaseCalculo;
  if (proximo->CanFocus()) proximo->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(TObject*) {
  TQuery* q = Linha();
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaRetencao);
  F_PesquisaGlobal->Query->ParamByName("CODIGO_TIPO_IMPOSTO")
      .SetValue(q->FieldByName("CODIGO_TIPO_IMPOSTO")->Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNull()) return;
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("CODIGO_RETENCAO")->SetValue(escolha);
  edtCodigoRetencaoExit(edtCodigoRetencao);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::edtCodigoRetencaoExit(TObject*) {
  TQuery* q = Linha();
  // An empty code counts as 0, so leaving the field blank is refused as well.
  if (ValorOuZero(q->FieldByName("CODIGO_RETENCAO")->Value()) <= 0)
    Recusa("Atenção! Código Retenção não localizado. Por favor verifique.", mtWarning);
  Variant id, descricao;
  if (!RetencaoPermitidaImposto(q->FieldByName("CODIGO_RETENCAO")->Value(),
                                q->FieldByName("CODIGO_TIPO_IMPOSTO")->Value(), id, descricao))
    Recusa(
        "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
        mtWarning);
  // The field can be left without typing, with the row still in browse state, and the description
  // could not be written then.
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("DESCRICAO_CODIGO_RETENCAO")->SetValue(descricao);
}

// Shared by base and rate: `deixado` names the column to compare, while `antigo` and `novo` are
// that field's own pair of remembered values.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::RecalculaValor(TDBEdit* deixado, double& antigo,
                                                                   double& novo) {
  TQuery* q = Linha();
  novo = ValorOuZero(q->FieldByName(deixado->DataField())->Value());
  const bool editando = q->Editing();
  // Must precede the release test below, so that a changed base or rate is recomputed in the same
  // pass. With a released amount, rate 1.5 and base going from 1000 to 2000, the release drops to
  // 0 and the amount becomes 30.
  if (novo != antigo && editando)
    q->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetValue(Variant(0));
  const double aliquota = ValorOuZero(q->FieldByName("ALIQUOTA")->Value());
  // A zero or empty rate leaves the amount as it stands instead of setting it to zero. The product
  // is stored unrounded: 1.5% of 333.33 gives 4.99995.
  if (editando && aliquota != 0 &&
      ValorOuZero(q->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->Value()) != 1)
    q->FieldByName("IMPOSTO_CREDITADO")
        ->SetValue(Variant(aliquota / 100 * ValorOuZero(q->FieldByName("BASE_CALCULO")->Value())));
  antigo = novo;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::edtBaseCalculoExit(TObject*) {
  RecalculaValor(edtBaseCalculo, baseCalculo_Old, baseCalculo_New);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::edtAliquotaExit(TObject*) {
  RecalculaValor(edtAliquota, aliquota_Old, aliquota_New);
}

// Reads the row, not the checkbox, so the row's flag must be written before this is called. A null
// flag counts as not released.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::AplicaLiberado() {
  const bool liberado =
      ValorOuZero(Linha()->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->Value()) == 1;
  edtValor->ReadOnly = !liberado;
  edtValor->Color = liberado ? kAmareloClaro : clBtnFace;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(TObject*) {
  TQuery* q = Linha();
  // The flag can be written only while the row is being inserted or edited.
  if (q->State() != dsInsert && q->State() != dsEdit) return;
  const bool liberado = chkLiberadoImposto->Checked();
  q->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetValue(Variant(liberado ? 1 : 0));
  AplicaLiberado();
  if (liberado) {
    if (edtValor->CanFocus()) edtValor->SetFocus();
  } else {
    // Taking the release back replaces the typed amount with the computed one. The flag is already
    // 0 here, so the recalculation goes through even with the rate unchanged; with a zero rate the
    // typed amount remains.
    RecalculaValor(edtAliquota, aliquota_Old, aliquota_New);
  }
}

}  // namespace vorta
