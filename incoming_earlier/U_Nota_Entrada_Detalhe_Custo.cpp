/*
 * Edits one line of a note's financial distribution, with the account, cost object and value bound
 * to the detail screen's data source. Each show refreshes the totals, reads the chart setting and
 * adapts labels and locks to it and to the note's status. A code reaches the row by typing or
 * through a search, and both ways end in the same exit handler, which fills in the description.
 * Under the unified chart that handler also lets the account decide the cost object. The note
 * itself is read through the global detail form, which must exist while the dialog is used.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Custo.h"

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace listas_nota_entrada;

TF_Nota_Entrada_Detalhe_Custo* F_Nota_Entrada_Detalhe_Custo = nullptr;

namespace {

TQuery* Nota() { return F_Nota_Entrada_Detalhe->MainTable; }

// Statuses "C", "F" and "R" make the line read-only and stop the account rules from writing to it.
bool NotaInativa() {
  const std::string s = Nota()->FieldByName("SITUACAO")->AsString();
  return s == "C" || s == "F" || s == "R";
}

// Read-only rather than disabled, with grey as the visible sign. b may be null when the field has
// no search button or it is handled apart.
void Trava(TDBEdit* e, TSpeedButton* b, bool travado) {
  e->ReadOnly = travado;
  e->Color = travado ? clMenu : clWindow;
  if (b) b->SetEnabled(!travado);
}

}  // namespace

TF_Nota_Entrada_Detalhe_Custo::TF_Nota_Entrada_Detalhe_Custo(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Distribuição Financeira";
  // With an owner of another type ds stays null and the fields are created without a source.
  auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe*>(owner);
  TDataSource* ds = detalhe ? detalhe->DS_DistribuicaoCusto : nullptr;
  DBEdit2 = CampoDB(this, "DBEdit2", this, ds, "CODIGO_EMPENHO");
  Label2 = RotuloDe(this, "Label2", DBEdit2, "Empenho");
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  b_empenho = Botao(this, "b_empenho", this, "", "Pesquisa Empenho");
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  LigaF3(DBEdit2, b_empenho);
  DBText_Empenho = TextoDB(this, "DBText_Empenho", this, ds, "DESCRICAO_EMPENHO");
  DBEdit1 = CampoDB(this, "DBEdit1", this, ds, "CODIGO_OBJETO_CUSTO");
  RotuloDe(this, "lbObjetoCusto", DBEdit1, "Objeto Custo");
  b_ObjetoCusto = Botao(this, "b_ObjetoCusto", this, "", "Pesquisa Objeto Custo");
  b_ObjetoCusto->OnClick = [this](TObject* s) { b_ObjetoCustoClick(s); };
  LigaF3(DBEdit1, b_ObjetoCusto);
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBText_ObjetoCusto = TextoDB(this, "DBText_ObjetoCusto", this, ds, "DESCRICAO_OBJETO_CUSTO");
  Panel1 = Painel(this, "Panel1", this);
  DBEdit3 = CampoDB(this, "DBEdit3", Panel1, ds, "CONTA");
  RotuloDe(this, "lbConta", DBEdit3, "Conta Contábil");
  DBEdit4 = CampoDB(this, "DBEdit4", this, ds, "VALOR");
  RotuloDe(this, "lbValor", DBEdit4, "Valor");
  lbDistribuido = Rotulo(this, "lbDistribuido", this, "");
  lbADistribuir = Rotulo(this, "lbADistribuir", this, "");
  FirstTabField = DBEdit2;
}

TF_Nota_Entrada_Detalhe_Custo::~TF_Nota_Entrada_Detalhe_Custo() {
  if (F_Nota_Entrada_Detalhe_Custo == this) F_Nota_Entrada_Detalhe_Custo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Custo::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TF_Nota_Entrada_Detalhe* d = F_Nota_Entrada_Detalhe;
  TQuery* totais = d->Q_Total_Custo;
  // A closed or empty totals query, or a null total, shows as 0.00.
  auto total = [totais](const char* campo) {
    return FormatFloat(",0.00", totais->Active() && !totais->IsEmpty()
                                    ? ValorOuZero(totais->FieldByName(campo)->Value())
                                    : 0.0);
  };
  lbDistribuido->Caption = "Distribuído R$ " + total("VALOR_DISTRIBUIDO");
  lbADistribuir->Caption = "A Distribuir R$ " + total("A_DISTRIBUIR");
  // Takes the focus once; later shows leave it alone until the flag is cleared.
  if (vchecaFormShow == 0) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    vchecaFormShow = 1;
  }
  // Read on every show and before anything that depends on it: the label, the panel, the search
  // and the exit handler all use this field.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  const bool unificado = plano_contas_unificado == 1;
  Label2->Caption = unificado ? "Conta Contábil" : "Empenho";
  b_empenho->Hint = "Pesquisa " + Label2->Caption;
  Panel1->SetVisible(!unificado);
  // On opening, the account normally still equals its old value, so this check does not overwrite
  // the stored CONTA or cost object.
  if (unificado && MainTable->State() == dsEdit)
    verifica_conta_contabil(ValorOuZero(MainTable->FieldByName("CODIGO_EMPENHO")->Value()));
  const bool inativa = NotaInativa();
  for (TDBEdit* e : {DBEdit2, DBEdit1, DBEdit3, DBEdit4}) Trava(e, nullptr, inativa);
  for (TSpeedButton* b : {b_empenho, b_ObjetoCusto, B_Grava, B_Novo}) b->SetEnabled(!inativa);
}

// Applies the account's cost-object rule to the current line. Flags centre 1 and object 1 fill in
// the account's own object and lock the field; centre 1 and object 0 leave the choice to the user;
// centre 0 clears the object and locks it.
void TF_Nota_Entrada_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho) {
  const TDadosContaEmpenho conta = DadosContaEmpenho(
      codigo_empenho, ValorOuZero(Nota()->FieldByName("CODIGO_EMPRESA")->Value()));
  if (NotaInativa()) return;
  TQuery* l = MainTable;
  // Keeps a chosen cost object while the account is the same. If the stored code is 120 and the
  // field holds 135, the line counts as changed and is refilled; back at 120 it does not. An
  // inserted line always counts as changed.
  const bool novaOuMudou =
      l->State() == dsInsert || l->FieldByName("CODIGO_EMPENHO")->AsString() !=
                                    l->FieldByName("CODIGO_EMPENHO")->OldValue().AsString();
  if (l->State() == dsBrowse) l->Edit();
  // Under the unified chart CODIGO_EMPENHO holds the account itself, so CONTA, whose field is
  // hidden then, is copied from it.
  if (novaOuMudou) l->FieldByName("CONTA")->SetValue(l->FieldByName("CODIGO_EMPENHO")->Value());
  if (conta.PossuiCentroCusto == 1 && conta.PossuiObjetoCusto == 1) {
    if (novaOuMudou) {
      l->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(conta.CodigoObjetoCusto);
      l->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(Variant(conta.DescricaoObjetoCusto));
    }
    Trava(DBEdit1, b_ObjetoCusto, true);
  } else if (conta.PossuiCentroCusto != 0) {
    Trava(DBEdit1, b_ObjetoCusto, false);
  } else {
    if (novaOuMudou) {
      l->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
      l->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    }
    Trava(DBEdit1, b_ObjetoCusto, true);
  }
}

// Does nothing while browsing, so merely tabbing through the field never alters the row. A null
// code skips the account rule.
void TF_Nota_Entrada_Detalhe_Custo::DBEdit2Exit(TObject*) {
  TQuery* l = MainTable;
  if (l->State() != dsEdit && l->State() != dsInsert) return;
  l->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                                 l->FieldByName("CODIGO_EMPENHO")->Value()));
  if (plano_contas_unificado == 1 && !l->FieldByName("CODIGO_EMPENHO")->IsNull())
    verifica_conta_contabil(ValorOuZero(l->FieldByName("CODIGO_EMPENHO")->Value()));
}

// A cost object typed is named as one picked is: the row carries its name
// into the note's grid when it is saved.
void TF_Nota_Entrada_Detalhe_Custo::DBEdit1Exit(TObject*) {
  TQuery* l = MainTable;
  if (l->State() != dsEdit && l->State() != dsInsert) return;
  l->FieldByName("DESCRICAO_OBJETO_CUSTO")
      ->SetValue(BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                 l->FieldByName("CODIGO_OBJETO_CUSTO")->Value()));
}

void TF_Nota_Entrada_Detalhe_Custo::b_empenhoClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const Variant escolha = F_PesquisaGlobal5->Open(
      plano_contas_unificado == 1 ? kSqlPesquisaEmpenhoUnificado : kSqlPesquisaEmpenho, 2, "",
      pgWordSearch, 1, 1, {{"EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  // A cancelled search leaves the row untouched and out of edit mode.
  if (escolha.IsNull()) return;
  // A browsing row must enter edit before SetValue, and DBEdit2Exit would otherwise return without
  // filling the description.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_EMPENHO")->SetValue(escolha);
  // Called directly because setting the field from code does not make the control lose focus.
  DBEdit2Exit(DBEdit2);
}

// Follows the same path as the empenho search, but the list takes no company parameter.
void TF_Nota_Entrada_Detalhe_Custo::b_ObjetoCustoClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant escolha = F_PesquisaGlobal5->Open(kSqlPesquisaObjeto, 2, "", pgWordSearch, 1, 1);
  if (escolha.IsNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(escolha);
  DBEdit1Exit(DBEdit1);
}

}  // namespace vorta
