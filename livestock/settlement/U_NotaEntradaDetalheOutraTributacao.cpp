/*
 * Builds the form that edits one other-tax row and keeps the row's columns in step as the clerk
 * moves between fields. The base class creates the bound fields and the search button, and the
 * derived class attaches the behaviour. A tax code reaches the row by typing or through the
 * search, and both ways end in DBEdit4Exit, which fills the name and decides whether the amount
 * may be typed. The note detail owns the row, so F_NotaEntradaDetalhe must exist before this form
 * is constructed.
 */
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "livestock/settlement/U_NotaEntradaDetalheOutraTributacao.h"

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "livestock/settlement/RotinasItemNotaAcerto.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The entry taxes of the company's country; an NF-e company's ICMS, IPI,
// PIS, COFINS and CSLL are generated, never typed.
const char* const kSqlPesquisaImposto = R"sql(
SELECT /*PRG# 3337*/ T.CODIGO_TIPO_IMPOSTO "Código", T.DESCRICAO "Nome"
  FROM VORTA_FIS.TIPO_IMPOSTO T, VORTA_FIS.PAIS_TIPO_IMPOSTO PT, VORTA_FIS.PAIS P
 WHERE T.ENTRADA = 1 AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND P.ID_PAIS = PT.ID_PAIS
   AND P.CODIGO_PAIS = :CODIGO_PAIS
   AND (:UTILIZA_NFE <> 1 OR T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11))
)sql";

// The same five codes stand in the NOT IN list of the search query, so a change to one needs the
// same change in the other.
bool Gerado(double tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 11; }

// For codes 5 and 6 the clerk enters the amount: the rate is set to zero and leaving base or rate
// calculates nothing.
bool PorValor(double tipo) { return tipo == 5 || tipo == 6; }

TQuery* LinhaOutraTributacao() { return F_NotaEntradaDetalhe->Q_Outra_Tributacao; }

}  // namespace

TCF_NotaEntradaDetalheOutraTributacao::TCF_NotaEntradaDetalheOutraTributacao(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes do Imposto";
  TDataSource* fonte = F_NotaEntradaDetalhe->DS_Outra_Tributacao;
  auto campo = [&](TDBEdit*& e, const char* nome, const char* coluna, const char* rotulo) {
    e = CampoDB(this, nome, this, fonte, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
  };
  campo(DBEdit4, "DBEdit4", "CODIGO_TIPO_IMPOSTO", "Imposto");
  TextoDB(this, "DBText1", this, fonte, "NOME_IMPOSTO");
  campo(DBEdit1, "DBEdit1", "BASE_CALCULO", "Base Cálculo");
  campo(DBEdit2, "DBEdit2", "ALIQUOTA", "Alíquota");
  Rotulo(this, "Label5", this, "%");
  campo(DBEdit3, "DBEdit3", "IMPOSTO_CREDITADO", "Valor");
  b_imposto = Botao(this, "b_imposto", this, "", "Consulta Imposto");
  LigaF3(DBEdit4, b_imposto);
  FirstTabField = DBEdit4;
}

TF_NotaEntradaDetalheOutraTributacao::TF_NotaEntradaDetalheOutraTributacao(TComponent* owner)
    : TCF_NotaEntradaDetalheOutraTributacao(owner) {
  b_imposto->OnClick = [this](TObject* s) { b_impostoClick(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  // Leaving base or rate recalculates the amount: a base of 2000 at 1.5 gives 1.5 / 100 * 2000 =
  // 30. Codes 5 and 6 return first, or their typed amount would be overwritten.
  for (TDBEdit* e : {DBEdit1, DBEdit2})
    e->OnExit = [](TObject*) {
      if (PorValor(NumeroCampo(LinhaOutraTributacao(), "CODIGO_TIPO_IMPOSTO"))) return;
      ItemNotaAcerto::Define(*LinhaOutraTributacao(), "IMPOSTO_CREDITADO",
                             Variant(NumeroCampo(LinhaOutraTributacao(), "ALIQUOTA") / 100 *
                                     NumeroCampo(LinhaOutraTributacao(), "BASE_CALCULO")));
    };
}

void TF_NotaEntradaDetalheOutraTributacao::FormShow(TObject* Sender) {
  TCF_NotaEntradaDetalheOutraTributacao::FormShow(Sender);
  // The amount starts locked on each show; DBEdit4Exit unlocks it for codes 5 and 6.
  DBEdit3->SetEnabled(false);
}

void TF_NotaEntradaDetalheOutraTributacao::b_impostoClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  const Variant v = F_PesquisaGlobal5->Open(
      kSqlPesquisaImposto, 1, "", pgSingle, 1, 1,
      {{"CODIGO_PAIS", LinhaOutraTributacao()->ParamByName("codigo_pais").Value()},
       {"UTILIZA_NFE", Variant(F_NotaEntradaDetalhe->utiliza_nfe)}});
  // A null result means nothing was picked, and the row keeps its tax.
  if (v.IsNull()) return;
  ItemNotaAcerto::Define(*LinhaOutraTributacao(), "CODIGO_TIPO_IMPOSTO", v);
  // The code was written to the row and not typed, so the exit rules are run here by hand.
  DBEdit4Exit(DBEdit4);
}

void TF_NotaEntradaDetalheOutraTributacao::DBEdit4Exit(TObject*) {
  const double tipo = NumeroCampo(LinhaOutraTributacao(), "CODIGO_TIPO_IMPOSTO");
  // The search already hides these codes from an NF-e company; this check covers a code typed
  // straight into the field.
  if (F_NotaEntradaDetalhe->utiliza_nfe == 1 && Gerado(tipo))
    Recusa(
        "O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no sistema para gerar automaticamente!",
        mtError, DBEdit4);
  const Variant nome =
      BuscaValorCampo("VORTA_FIS.Tipo_Imposto", "Descricao", "CODIGO_TIPO_IMPOSTO",
                      LinhaOutraTributacao()->FieldByName("CODIGO_TIPO_IMPOSTO")->AsVariant());
  // A code without a description blanks the name, so the previous tax's name does not stay beside
  // it.
  ItemNotaAcerto::Define(*LinhaOutraTributacao(), "NOME_IMPOSTO",
                         nome.IsNull() ? Variant("") : nome);
  // Code 7 is charged on the whole note, so its base is taken from the note's total again whenever
  // the code field is left.
  if (tipo == 7)
    ItemNotaAcerto::Define(*LinhaOutraTributacao(), "BASE_CALCULO",
                           F_NotaEntrada->MainTable->FieldByName("VALOR_TOTAL")->AsVariant());
  if (PorValor(tipo)) ItemNotaAcerto::Define(*LinhaOutraTributacao(), "ALIQUOTA", Variant(0));
  DBEdit3->SetEnabled(PorValor(tipo));
}

}  // namespace vorta
