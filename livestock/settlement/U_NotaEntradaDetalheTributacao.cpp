/*
 * Edits one ICMS or IPI row of the note and locks or clears the amounts that do not fit the chosen
 * tax and kind. The constructor binds the fields and two radio groups to the note detail's row,
 * which must already exist. Showing the form and clicking either group both lead to
 * AbilitaDesabilita, which reads tax and kind back from the row. A choice therefore has to be in
 * the row before that method runs.
 */
#include "frame/RotinasDataSet.h"
#include "livestock/settlement/U_NotaEntradaDetalheTributacao.h"

#include <string>

#include "frame/ConstroiTela.h"
#include "livestock/settlement/RotinasItemNotaAcerto.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// These are the values stored by the "Tipo Imposto" group.
constexpr int kIcms = 1, kIpi = 2;
// These follow the order of the "Tipo" group, whose first text is stored as 1 and fifth as 5.
constexpr int kTributado = 1, kSubstituicao = 5;

TQuery* LinhaDetalheTributacao() { return F_NotaEntradaDetalhe->Q_Tributacao; }

}  // namespace

TF_NotaEntradaDetalheTributacao::TF_NotaEntradaDetalheTributacao(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Nota  Entrada Detalhe  Tributação";
  TDataSource* fonte = F_NotaEntradaDetalhe->DS_Tributacao;
  auto campo = [&](TDBEdit*& e, const char* nome, const char* coluna, const char* rotulo) {
    e = CampoDB(this, nome, this, fonte, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
  };
  campo(DBEdit1, "DBEdit1", "BASE_CALCULO", "Base Cálculo");
  cx1 = make<TDBRadioGroup>(this, "cx1", this);
  cx1->Caption = "Tipo Imposto";
  for (auto [texto, valor] : {std::pair{"ICMS", "1"}, std::pair{"IPI", "2"}}) {
    cx1->Items.Add(texto);
    cx1->Values.Add(valor);
  }
  cx1->bind(fonte, "CODIGO_TIPO_IMPOSTO");
  cx2 = make<TDBRadioGroup>(this, "cx2", this);
  cx2->Caption = "Tipo";
  // The counter makes a text's position its stored code, so "Outras" is 3. Inserting or moving a
  // text would change the meaning of rows already saved.
  int valor = 1;
  for (const char* texto :
       {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"}) {
    cx2->Items.Add(texto);
    cx2->Values.Add(std::to_string(valor++));
  }
  cx2->bind(fonte, "CODIGO_TIPO_TRIBUTACAO");
  campo(DBEdit2, "DBEdit2", "ALIQUOTA", "Alíquota");
  Label2 = Rotulo(this, "Label2", this, "%");
  campo(DBEdit3, "DBEdit3", "IMPOSTO_CREDITADO", "Valor Imposto");
  campo(DBEdit4, "DBEdit4", "ALIQUOTA_ICMS_CORRESP", "Alíquota Correspondente");
  Label4 = Rotulo(this, "Label4", this, "%");
  campo(DBEdit5, "DBEdit5", "OBSERVACOES", "Observações");
  for (TLabel* l : {Label2, Label4}) l->OnClick = [this](TObject* s) { B_GravaClick(s); };
  // The click comes before the group writes its choice: the row takes it
  // first, so the rule reads what the clerk chose.
  for (auto [g, coluna] :
       {std::pair{cx1, "CODIGO_TIPO_IMPOSTO"}, std::pair{cx2, "CODIGO_TIPO_TRIBUTACAO"}})
    g->OnClick = [this, g = g, coluna = coluna](TObject*) {
      // With nothing selected the index is negative and would be no valid position in Values; the
      // row is then left as it is.
      if (g->ItemIndex() >= 0)
        ItemNotaAcerto::Define(*LinhaDetalheTributacao(), coluna,
                               Variant(std::stoi(g->Values[g->ItemIndex()])));
      AbilitaDesabilita();
    };
  // Leaving the rate calculates the amount: a base of 1500 at 12 gives 1500 * 12 / 100 = 180. The
  // clerk may still correct the amount, until the rate is left again.
  DBEdit2->OnExit = [](TObject*) {
    ItemNotaAcerto::Define(*LinhaDetalheTributacao(), "IMPOSTO_CREDITADO",
                           Variant(NumeroCampo(LinhaDetalheTributacao(), "BASE_CALCULO") *
                                   NumeroCampo(LinhaDetalheTributacao(), "ALIQUOTA") / 100));
  };
  FirstTabField = DBEdit1;
}

void TF_NotaEntradaDetalheTributacao::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  const double imposto = NumeroCampo(LinhaDetalheTributacao(), "CODIGO_TIPO_IMPOSTO");
  // A row that has neither tax yet starts as taxed ICMS; a row that has one keeps its tax and
  // kind.
  if (imposto != kIcms && imposto != kIpi) {
    ItemNotaAcerto::Define(*LinhaDetalheTributacao(), "CODIGO_TIPO_IMPOSTO", Variant(kIcms));
    ItemNotaAcerto::Define(*LinhaDetalheTributacao(), "CODIGO_TIPO_TRIBUTACAO",
                           Variant(kTributado));
  }
  AbilitaDesabilita();
}

// Sets which fields are open and, for some kinds, rewrites the row as well, so calling it can
// change data and not only the display.
void TF_NotaEntradaDetalheTributacao::AbilitaDesabilita() {
  TQuery* linha = LinhaDetalheTributacao();
  const int imposto = static_cast<int>(NumeroCampo(linha, "CODIGO_TIPO_IMPOSTO"));
  if (imposto != kIcms && imposto != kIpi) return;
  // IPI has no tax substitution, so switching such a row to IPI turns the kind back to taxed. This
  // must precede the reading of the kind below, or the branch for kind 5 would still be taken.
  if (imposto == kIpi && NumeroCampo(linha, "CODIGO_TIPO_TRIBUTACAO") == kSubstituicao)
    ItemNotaAcerto::Define(*linha, "CODIGO_TIPO_TRIBUTACAO", Variant(kTributado));
  const int tipo = static_cast<int>(NumeroCampo(linha, "CODIGO_TIPO_TRIBUTACAO"));
  auto habilita = [](TDBEdit* e, bool livre, TColor fechado = clMenu) {
    e->SetEnabled(livre);
    e->Color = livre ? clWindow : fechado;
  };
  // Option indexes start at zero, so kind 5 is option 4.
  cx2->SetItemEnabled(kSubstituicao - 1, imposto == kIcms);
  if (tipo == kTributado) {
    habilita(DBEdit2, true);
    habilita(DBEdit3, true);
    habilita(DBEdit4, false);
    // A taxed row has no corresponding rate, so a value left from another kind is cleared to null.
    ItemNotaAcerto::Define(*linha, "ALIQUOTA_ICMS_CORRESP", Variant());
  } else if (tipo == kSubstituicao) {
    // Under substitution the amount is typed directly. The rates are only locked here, and the row
    // keeps what they held.
    habilita(DBEdit2, false, clInactiveBorder);
    habilita(DBEdit3, true);
    habilita(DBEdit4, false, clInactiveBorder);
  } else if (tipo >= 2 && tipo <= 4) {
    habilita(DBEdit2, false);
    habilita(DBEdit3, false);
    habilita(DBEdit4, true);
    // Kinds 2 to 4 give no credit: a row that had a rate of 12 and an amount of 180 drops both to
    // 0, and going back to taxed does not restore them.
    ItemNotaAcerto::Define(*linha, "ALIQUOTA", Variant(0));
    ItemNotaAcerto::Define(*linha, "IMPOSTO_CREDITADO", Variant(0));
  }
}

}  // namespace vorta
