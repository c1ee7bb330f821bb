// The ICMS figures an item prints in the observation of the fiscal books:
// typed by the clerk while "Imprime na OBS. dos Livros" is ticked, emptied
// for good when it is unticked on an item being edited.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/PesquisasTributosItem.h"
#include "incoming/RegrasMaterialItemEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

// Builds the group of ICMS observation fields on the ICMS page and keeps it in step with its check
// box and with the item's tax situation code. A click on the box goes through
// dbCheckImprimeObsLivrosClick to HabilitaObservacaoLivros, which opens the fields, or closes them
// and empties the row's columns. ObservacaoLivrosPelaSituacao feeds the same path when the
// situation code changes. The CST search ends in the CST field's exit handler, so a picked code
// and a typed one get their description the same way. CriaObservacaoLivros has to run first,
// because the other methods use its controls without testing them.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaObservacaoLivros() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  GPObsIcms = Grupo(this, "GPObsIcms", tsICMS, "");
  dbCheckImprimeObsLivros = make<TDBCheckBox>(this, "dbCheckImprimeObsLivros", GPObsIcms);
  dbCheckImprimeObsLivros->Caption = "Imprime na OBS. dos Livros";
  dbCheckImprimeObsLivros->ValueChecked = "1";
  dbCheckImprimeObsLivros->ValueUnchecked = "0";
  dbCheckImprimeObsLivros->bind(ds, "IMPRIME_OBS_LIVROS");
  dbCheckImprimeObsLivros->OnClick = [this](TObject* s) { dbCheckImprimeObsLivrosClick(s); };
  auto campo = [&](const char* nome, const char* titulo, const char* f) {
    Rotulo(this, std::string("lb") + nome, GPObsIcms, titulo);
    return CampoDB(this, nome, GPObsIcms, ds, f);
  };
  DBEditCSTOBS = campo("DBEditCSTOBS", "CST Nota", "IMPRIME_OBS_CST_ICMS_NOTA");
  DBEditCSTOBS->OnExit = [this](TObject* s) { DBEditCSTOBSExit(s); };
  b_cst_obsicms = Botao(this, "b_cst_obsicms", GPObsIcms, "", "Pesquisar CST");
  b_cst_obsicms->OnClick = [this](TObject* s) { b_cst_obsicmsClick(s); };
  LigaF3(DBEditCSTOBS, b_cst_obsicms);
  DBText20ObsCst = TextoDB(this, "DBText20ObsCst", GPObsIcms, ds, "DESC_CST_OBS_ICMS");
  DBEditObsAliq = campo("DBEditObsAliq", "Alíquota", "IMPRIME_OBS_ALIQUOTA_ICMS");
  DBEditObsAliqRed = campo("DBEditObsAliqRed", "Alíquota Redução", "IMPRIME_OBS_ALIQUOTA_REDUCAO");
  DBEditObsBase = campo("DBEditObsBase", "Base Cálculo", "IMPRIME_OBS_BASE_CALCULO_ICMS");
  DBEditObsValor = campo("DBEditObsValor", "Valor", "IMPRIME_OBS_VALOR_ICMS");
}

// The controls follow the argument in both directions, while the row is written only when closing.
// Opening never fills a figure.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool habilita) {
  for (TDBEdit* e : {DBEditObsAliq, DBEditCSTOBS, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor})
    Habilita(e, habilita);
  b_cst_obsicms->SetEnabled(habilita);
  if (habilita) return;
  // A row that is only being viewed gets its controls disabled but keeps its stored figures.
  if (!EmEdicao(MainTable)) return;
  Define(MainTable, "DESC_CST_OBS_ICMS", Variant());
  Define(MainTable, "IMPRIME_OBS_ALIQUOTA_ICMS", Variant(0));
  Define(MainTable, "IMPRIME_OBS_VALOR_ICMS", Variant(0));
  Define(MainTable, "IMPRIME_OBS_BASE_CALCULO_ICMS", Variant(0));
  Define(MainTable, "IMPRIME_OBS_CST_ICMS_NOTA", Variant());
  Define(MainTable, "IMPRIME_OBS_ALIQUOTA_REDUCAO", Variant(0));
  // The flag is cleared together with the figures, so the row cannot keep a 1 beside emptied
  // columns.
  Define(MainTable, "IMPRIME_OBS_LIVROS", Variant(0));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ObservacaoLivrosPelaSituacao(const std::string& antiga,
                                                                     const std::string& nova,
                                                                     bool habilita) {
  // On a note in situation F the box is locked and the method leaves before comparing codes, so
  // the stored figures stay as they are.
  if (Texto(Nota(), "SITUACAO") == "F") {
    dbCheckImprimeObsLivros->SetEnabled(false);
    return;
  }
  dbCheckImprimeObsLivros->SetEnabled(habilita);
  // With an unchanged code only the box's enabled state is refreshed; figures already typed
  // survive.
  if (antiga == nova) return;
  // Without an earlier code there is no change of taxation to judge, so the fields are just
  // aligned with the box as it stands.
  if (antiga.empty()) {
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
    return;
  }
  auto tributada = [](const std::string& codigo) {
    // Taxed means tax type 1. Going from one code of type 1 to another of type 1 meets neither
    // branch below and leaves the observation alone.
    return ValorOuZero(BuscaValorCampo("Vorta_fis.Situacao_tributaria", "codigo_tipo_tributacao",
                                       "codigo_situacao_tributaria", Variant(codigo))) == 1;
  };
  const bool antes = tributada(antiga), agora = tributada(nova);
  // A code that becomes taxed asks for the observation; one that stops being
  // taxed takes it back.
  if (!antes && agora) {
    // A box the caller has asked to keep disabled is not ticked on the clerk's behalf.
    if (habilita) dbCheckImprimeObsLivros->SetChecked(true);
  } else if (antes && !agora) {
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TObject*) {
  // Clicks raised before the form is visible are ignored; otherwise an unticked box met during
  // loading could empty the columns of a row in edit.
  if (!Visible()) return;
  HabilitaObservacaoLivros(dbCheckImprimeObsLivros->Checked());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TObject*) {
  if (Trim(DBEditCSTOBS->Text()).empty()) {
    if (EmEdicao(MainTable)) Define(MainTable, "DESC_CST_OBS_ICMS", Variant());
    Abort();
  }
  const Variant descricao =
      BuscaValorCampo("Vorta_fis.Situacao_tributaria", "descricao", "codigo_situacao_tributaria",
                      MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->Value());
  if (!EmEdicao(MainTable)) MainTable->Edit();
  Define(MainTable, "DESC_CST_OBS_ICMS", descricao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TObject*) {
  if (DBEditCSTOBS->CanFocus()) DBEditCSTOBS->SetFocus();
  const Variant codigo = PesquisaSituacaoICMSItem();
  // A search closed without a choice returns before Edit, so the row's state is unchanged.
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->SetValue(codigo);
  // Setting the field from code does not leave the control, so the exit handler is called by hand
  // to bring the description.
  DBEditCSTOBSExit(b_cst_obsicms);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisCodigo() {
  PosicionaPaineisCodigoItem(pnlCodigoProduto, pnlNotaSaida, pnlFabricante, pnlAplicacaoDireta,
                             detalhe_->vRealizaApontamentoRetornoNotaRemessa == 1);
}

}  // namespace vorta
