/*
 * Edits one surcharge row directly in the list form's dataset: the controls are bound to
 * F_AcrescimoPauta's data source, and no copy of the row is kept here. A species code, whether
 * typed or picked in the search, ends in DBEdit1Exit, which refreshes the description beside it.
 * F_AcrescimoPauta must exist before this form is built, because the constructor reads its data
 * source.
 */
#include "livestock/settlement/U_AcrescimoPautaDetalhe.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "livestock/settlement/U_AcrescimoPauta.h"

namespace vorta {

namespace {

const char* const kSqlPesquisaEspecie = R"sql(
SELECT /*PRG# 3295*/ Id_Especie_Gado "Código", Descricao "Descrição" FROM VORTA_PEC.ESPECIE_GADO
)sql";

}  // namespace

TF_AcrescimoPautaDetalhe::TF_AcrescimoPautaDetalhe(TComponent* owner)
    : TCF_DetalhesAcrescimoPauta(owner) {
  Caption = "Detalhes Acréscimo Pauta";
  TDataSource* fonte = F_AcrescimoPauta->DS_MainTable;
  Rotulo(this, "Label1", this, "Espécie");
  DBEdit1 = CampoDB(this, "DBEdit1", this, fonte, "ID_ESPECIE_GADO");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  SpeedButton1 = Botao(this, "SpeedButton1", this, "", "Pesquisa Espécie");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  LigaF3(DBEdit1, SpeedButton1);
  DBText1 = TextoDB(this, "DBText1", this, fonte, "DESCRICAO");
  Rotulo(this, "Label2", this, "Valor Acréscimo");
  DBEdit2 = CampoDB(this, "DBEdit2", this, fonte, "VALOR_ACRESCIMO");
  FirstTabField = DBEdit1;
}

void TF_AcrescimoPautaDetalhe::SpeedButton1Click(TObject*) {
  DBEdit1->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(kSqlPesquisaEspecie, 1, "", pgSingle, 1, 2);
  // A null result means nothing was picked, and the row keeps its species.
  if (escolhido.IsNull()) return;
  F_AcrescimoPauta->MainTable->FieldByName("ID_ESPECIE_GADO")->SetValue(escolhido);
  // Setting the field from code does not fire the exit event, so the handler is called directly.
  DBEdit1Exit(DBEdit1);
}

// An emptied species blanks the description without a lookup.
void TF_AcrescimoPautaDetalhe::DBEdit1Exit(TObject*) {
  TDataSet* linha = F_AcrescimoPauta->MainTable;
  const Variant especie = linha->FieldByName("ID_ESPECIE_GADO")->AsVariant();
  linha->FieldByName("DESCRICAO")
      ->SetValue(especie.IsNull() ? Variant("")
                                  : BuscaValorCampo("VORTA_PEC.ESPECIE_GADO", "DESCRICAO",
                                                    "ID_ESPECIE_GADO", especie));
}

}  // namespace vorta
