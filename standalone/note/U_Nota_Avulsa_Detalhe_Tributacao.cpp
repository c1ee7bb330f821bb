/*
 * Builds and runs the form on which a clerk edits one tax line of a standalone note. The controls
 * are bound to the Q_Tributacao row of the owning detail form, so both forms share the same record
 * and its edit state. Choosing a taxation type opens or closes the rate and tax edits, and leaving
 * the type or the rate recalculates the debited tax. The two search buttons write the chosen code
 * to the row and then call the exit handler of its edit, so a picked code and a typed one get the
 * same treatment.
 */
#include "standalone/note/U_Nota_Avulsa_Detalhe_Tributacao.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "standalone/note/CalculoNotaAvulsa.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"

namespace vorta {

TF_Nota_Avulsa_Detalhe_Tributacao* F_Nota_Avulsa_Detalhe_Tributacao = nullptr;

namespace {

// This and the next two queries differ in TIPO_NATUREZA, and b_nopClick picks one by comparing
// states. In all of them the code is the second column, the one whose value is stored in the row.
const char* const kSqlNaturezasFora = R"sql(
SELECT /*PRG #4486*/ UPPER(NOME) "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE TIPO_NATUREZA = 'FE'
   AND OPERACAO = 'S'
 ORDER BY NOME
)sql";

const char* const kSqlNaturezasExterior = R"sql(
SELECT /*PRG #4486*/ UPPER(NOME) "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE TIPO_NATUREZA = 'EI'
   AND OPERACAO = 'S'
 ORDER BY NOME
)sql";

const char* const kSqlNaturezasDentro = R"sql(
SELECT /*PRG #4486*/ UPPER(NOME) "Nome", CODIGO_NATUREZA_OPERACAO "Código"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE TIPO_NATUREZA = 'DE'
   AND OPERACAO = 'S'
 ORDER BY NOME
)sql";

// Keeps the OPERACAO = 'S' condition of the lists, so a typed code that belongs to another
// operation finds no name.
const char* const kSqlNomeNatureza = R"sql(
SELECT /*PRG #4486*/ UPPER(NOME) NOME FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND OPERACAO = 'S'
)sql";

// The output taxes of the company's country that a clerk may type (the
// company's code is the program's).
const char* const kSqlPesquisaImposto = R"sql(
SELECT /*PRG #4486*/ TI.CODIGO_TIPO_IMPOSTO "Código", TI.DESCRICAO "Nome"
  FROM VORTA_FIS.TIPO_IMPOSTO TI, VORTA_FIS.PAIS_TIPO_IMPOSTO PTI, VORTA_FIS.PAIS P,
       VORTA_FIS.EMPRESA E
 WHERE PTI.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO
   AND P.ID_PAIS = PTI.ID_PAIS
   AND E.ID_PAIS = P.ID_PAIS
   AND TI.SAIDA = 1
   AND TI.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)
   AND E.CODIGO_EMPRESA = @EMPRESA@
 ORDER BY TI.CODIGO_TIPO_IMPOSTO
)sql";

// Positions in the radio group, not the values stored in the row: kSubstituicao is position 3 but
// is stored as 5.
constexpr int kTributado = 0, kIsentas = 1, kOutras = 2, kSubstituicao = 3;

// Accepts a null dataset, so callers can pass Linha() without testing it first.
bool Editando(const TDataSet* q) { return q && q->Editing(); }

// Keeps colour and enabled state in step, so a closed edit also looks closed.
void Cor(TWinControl* c, bool ativo, TColor inativo = clMenu) {
  c->SetEnabled(ativo);
  c->Color = ativo ? clWindow : inativo;
}

}  // namespace

// The owner is expected to be the detail form, which supplies the data source. With any other
// owner the cast gives null and the controls are built without a source.
TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Tributação Nota Avulsa";
  detalhe_ = dynamic_cast<TF_Nota_Avulsa_Detalhe*>(owner);
  TDataSource* ds = detalhe_ ? detalhe_->DS_Tributacao : nullptr;
  Panel1 = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "lbNatureza", Panel1, "Natureza Operação");
  DBEdit1 = CampoDB(this, "DBEdit1", Panel1, ds, "CODIGO_NATUREZA_OPERACAO");
  b_nop = Botao(this, "b_nop", Panel1, "");
  b_nop->OnClick = [this](TObject* s) { b_nopClick(s); };
  // F3 in the edit does the same as pressing the search button. The tax type edit below also
  // checks that its button is enabled.
  DBEdit1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3) b_nop->Click();
  };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBTextNatureza = TextoDB(this, "DBTextNatureza", Panel1, ds, "NOME_NATUREZA_OPERACAO");
  DBTextNatureza->Font.Color = clNavy;
  DBTextNatureza->Font.Bold = true;
  Rotulo(this, "lbImposto", Panel1, "Tipo Imposto");
  DBEdit3 = CampoDB(this, "DBEdit3", Panel1, ds, "CODIGO_TIPO_IMPOSTO");
  b_imposto = Botao(this, "b_imposto", Panel1, "");
  b_imposto->OnClick = [this](TObject* s) { b_impostoClick(s); };
  DBEdit3->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3 && b_imposto->Enabled()) b_imposto->Click();
  };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBTextImposto = TextoDB(this, "DBTextImposto", Panel1, ds, "DESCRICAO_TIPO_IMPOSTO");
  RuzaviDBRadioGroup2 = make<TDBRadioGroup>(this, "RuzaviDBRadioGroup2", Panel1);
  RuzaviDBRadioGroup2->Caption = "Tipo Tributação";
  RuzaviDBRadioGroup2->Items.SetItems(
      {"Tributado", "Isentas", "Outras", "Substituição Tributária"});
  // Paired by position with the captions above: Substituição Tributária is stored as 5, and 4 is
  // not offered. HabilitaDesabilita works with the position while RuzaviDBRadioGroup2Exit tests
  // the stored value, so a new choice touches both.
  RuzaviDBRadioGroup2->Values.SetItems({"1", "2", "3", "5"});
  if (ds) RuzaviDBRadioGroup2->bind(ds, "CODIGO_TIPO_TRIBUTACAO");
  RuzaviDBRadioGroup2->OnClick = [this](TObject*) { HabilitaDesabilita(); };
  RuzaviDBRadioGroup2->OnExit = [this](TObject* s) { RuzaviDBRadioGroup2Exit(s); };
  lbBase = Rotulo(this, "lbBase", Panel1, "Base Cálculo");
  DBEdit4 = CampoDB(this, "DBEdit4", Panel1, ds, "BASE_CALCULO");
  Rotulo(this, "lbAliquota", Panel1, "Alíquota");
  DBEdit5 = CampoDB(this, "DBEdit5", Panel1, ds, "ALIQUOTA");
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  Rotulo(this, "lbImpostoDebitado", Panel1, "Imposto Debitado");
  DBEdit2 = CampoDB(this, "DBEdit2", Panel1, ds, "IMPOSTO_DEBITADO");
  Rotulo(this, "lbAliquotaCorresp", Panel1, "Alíquota Correspondente");
  DBEdit6 = CampoDB(this, "DBEdit6", Panel1, ds, "ALIQUOTA_ICMS_CORRESP");
  Rotulo(this, "lbObservacoes", Panel1, "Observações");
  DBEdit7 = CampoDB(this, "DBEdit7", Panel1, ds, "OBSERVACOES");
  FirstTabField = DBEdit1;
}

// Clears the global pointer only if it still points to this instance, so destroying one form does
// not drop the reference to another.
TF_Nota_Avulsa_Detalhe_Tributacao::~TF_Nota_Avulsa_Detalhe_Tributacao() {
  if (F_Nota_Avulsa_Detalhe_Tributacao == this) F_Nota_Avulsa_Detalhe_Tributacao = nullptr;
}

// Null when there is no detail form; the handlers that may run in that state test for it.
TQuery* TF_Nota_Avulsa_Detalhe_Tributacao::Linha() const {
  return detalhe_ ? detalhe_->Q_Tributacao : nullptr;
}

void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Brings the controls in line with the row already loaded, as no click or exit has happened yet.
  // Both calls set the colour of the rate edit, and the second one has the last word.
  RuzaviDBRadioGroup2Exit(RuzaviDBRadioGroup2);
  HabilitaDesabilita();
}

// When the choice is withdrawn while it is selected, the group falls back to Tributado, so a
// disabled item is never left marked.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaSubstituicao(bool Habilita) {
  RuzaviDBRadioGroup2->SetItemEnabled(kSubstituicao, Habilita);
  if (!Habilita && RuzaviDBRadioGroup2->ItemIndex() == kSubstituicao)
    RuzaviDBRadioGroup2->SetItemIndex(kTributado);
}

// Sets the edits according to the marked type and, only while the row is being edited, cleans the
// fields that no longer apply. Just looking at a record therefore changes its controls but not its
// data.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita() {
  TQuery* q = Linha();
  if (!q || !q->Active()) return;
  const int opcao = RuzaviDBRadioGroup2->ItemIndex();
  auto zera = [&](const char* campo) {
    if (Editando(q)) q->FieldByName(campo)->SetValue(Variant(0));
  };
  if (opcao == kIsentas || opcao == kOutras) {
    // For these two types the base field holds the exempt or other amount, so its label changes,
    // and there is neither a rate nor a debited tax.
    lbBase->Caption = opcao == kIsentas ? "Valor Isentas" : "Valor Outras";
    zera("ALIQUOTA");
    zera("IMPOSTO_DEBITADO");
    Cor(DBEdit5, false);
    Cor(DBEdit2, false);
  } else if (opcao == kSubstituicao) {
    lbBase->Caption = "Base Cálculo";
    // Under substitution the rate is closed but the debited tax stays open, so it can be typed
    // directly.
    Cor(DBEdit5, false, clInactiveBorder);
    Cor(DBEdit2, true);
  } else {
    lbBase->Caption = "Base Cálculo";
    Cor(DBEdit5, true);
    Cor(DBEdit2, true);
  }
  TField* tipo = q->FieldByName("CODIGO_TIPO_IMPOSTO");
  const double imposto = ValorOuZero(tipo->Value());
  // The corresponding rate applies to tax type 1 in all cases, and to type 2 only with Isentas or
  // Outras. Type 2 with Tributado therefore closes the edit.
  const bool corresp = imposto == 1 || (imposto == 2 && (opcao == kIsentas || opcao == kOutras));
  Cor(DBEdit6, corresp);
  // Cleared to null and not to 0, so that "does not apply" stays distinct from a rate of zero.
  if (!corresp && Editando(q)) q->FieldByName("ALIQUOTA_ICMS_CORRESP")->SetValue(Variant());
  // Substitution is offered for tax type 1, and also while no tax type has been chosen yet.
  HabilitaSubstituicao(tipo->IsNull() || imposto == 1);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::RuzaviDBRadioGroup2Exit(TObject*) {
  TQuery* q = Linha();
  if (!q || !q->Active() || MainTable == nullptr) return;
  // Only the stored value 1, Tributado, has a rate. Null counts as 0 here, so a line without a
  // type is locked as well.
  if (ValorOuZero(q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value()) != 1) {
    DBEdit5->ReadOnly = true;
    DBEdit5->Color = clBtnFace;
    if (Editando(q)) q->FieldByName("ALIQUOTA")->SetValue(Variant(0));
    // The rate was set by code, which does not make the edit lose focus, so its exit handler is
    // called by hand to bring the debited tax up to date.
    DBEdit5Exit(DBEdit5);
  } else {
    DBEdit5->ReadOnly = false;
    DBEdit5->Color = clWindow;
  }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit5Exit(TObject*) {
  TQuery* q = Linha();
  if (!Editando(q)) return;
  const double base = ValorOuZero(q->FieldByName("BASE_CALCULO")->Value());
  // With no base there is nothing to calculate, and the debited tax already in the row is left as
  // it is.
  if (base == 0) return;
  q->FieldByName("IMPOSTO_DEBITADO")
      ->SetValue(Variant(ImpostoDebitado(base, ValorOuZero(q->FieldByName("ALIQUOTA")->Value()))));
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_nopClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TQuery* nota = detalhe_->Nota();
  // Closed and opened again with the key of the current note, so the client's state is not the one
  // of a note seen before.
  detalhe_->Q_UF->Close();
  detalhe_->Q_UF->ParamByName("SEQUENCIAL_NOTA_SAIDA")
      .SetValue(nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  detalhe_->Q_UF->Open();
  const std::string ufCliente =
      Trim(detalhe_->Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString());
  const std::string ufEmpresa = Trim(nota->FieldByName("UF_EMPRESA")->AsString());
  // Equal states give the internal list, EX gives the foreign one and the rest the interstate one.
  // For a company in SP, a client in SP gets type DE, one in EX gets EI and one in RJ gets FE.
  // Both sides were trimmed first, since padding would make equal states look different.
  const char* sql = ufEmpresa == ufCliente ? kSqlNaturezasDentro
                    : ufCliente == "EX"    ? kSqlNaturezasExterior
                                           : kSqlNaturezasFora;
  const Variant escolha = PesquisaGlobal2(sql, 2, pgWordSearch, 3, 1);
  if (escolha.IsNull()) return;
  TQuery* q = Linha();
  // The row enters edit state only after something was chosen, so giving up the search leaves it
  // untouched.
  if (!Editando(q)) q->Edit();
  q->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(escolha);
  DBEdit1Exit(DBEdit1);
}

// Checks the typed code and fills in its name. A blank code ends here, and text that is not a
// number becomes 0 before the check.
void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1Exit(TObject*) {
  TQuery* q = Linha();
  if (!Editando(q) || Trim(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString()).empty()) return;
  const Variant natureza(StrToFloatDef(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 0));
  detalhe_->ValidaNatureza(natureza, DBEdit1, false);
  auto n = AbreQuery(kSqlNomeNatureza, {{"CODIGO_NATUREZA_OPERACAO", natureza}});
  q->FieldByName("NOME_NATUREZA_OPERACAO")->SetValue(n->FieldByName("NOME")->Value());
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_impostoClick(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  TQuery* nota = detalhe_->Nota();
  // The company number goes into the SQL text in place of the marker, formatted by NumeroSQL; a
  // null company counts as 0.
  F_PesquisaGlobal->Query->SQL.SetText(StringReplace(
      kSqlPesquisaImposto, "@EMPRESA@",
      NumeroSQL(ValorOuZero(nota->FieldByName("CODIGO_EMPRESA")->Value())), true, false));
  // The search form is a shared object, so its options are set before each opening and do not
  // depend on its last use. The code is the first column of this query.
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNull()) return;
  TQuery* q = Linha();
  if (!Editando(q)) q->Edit();
  q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(escolha);
  DBEdit3Exit(DBEdit3);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3Exit(TObject*) {
  TQuery* q = Linha();
  if (!q || !q->Active()) return;
  const Variant tipo = q->FieldByName("CODIGO_TIPO_IMPOSTO")->Value();
  // A null type clears the description. The excluded codes repeat the list in kSqlPesquisaImposto,
  // so a change to one must be made in the other.
  if (Editando(q))
    q->FieldByName("DESCRICAO_TIPO_IMPOSTO")
        ->SetValue(tipo.IsNull() ? Variant()
                                 : BuscaValorCampo("VORTA_FIS.Tipo_Imposto", "Descricao",
                                                   "codigo_tipo_imposto", tipo,
                                                   "codigo_tipo_imposto NOT IN (1,2,3,4,11)"));
  // Runs even when the row is not being edited, because it depends on the tax type shown.
  HabilitaSubstituicao(ValorOuZero(tipo) == 1);
}

}  // namespace vorta
