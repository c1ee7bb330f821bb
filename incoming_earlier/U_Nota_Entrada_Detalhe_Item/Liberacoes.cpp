// The "liberado" switches of the earlier item form: while one is checked its
// value edit is writable and the recomputations leave that value alone;
// unchecking it hands the value back to the computation. A switch the form
// sets itself (a changed input, the opening) only applies the edit states:
// the caller recomputes. Also what the tax pages apply when an item opens.
#include "frame/RotinasControles.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"

namespace vorta {

using namespace tributos_item;

void TF_Nota_Entrada_Detalhe_Item::chkLiberadoICMSClick(TObject* Sender) {
  auto* box = dynamic_cast<TDBCheckBox*>(Sender);
  TQuery* item = MainTable;
  if (!box || !EmEdicao(item)) return;
  const bool peloUsuario = !liberandoPeloFormulario_ && ActiveControl() == box;
  auto grava = [&](TDBCheckBox* b, const char* campo) {
    Define(item, campo, Variant(b->Checked() ? 1 : 0));
  };
  auto foca = [](TDBEdit* e) {
    if (e->CanFocus()) e->SetFocus();
  };
  // A value with nothing to release stays locked and its switch off.
  auto trava = [&](TDBCheckBox* b, TDBEdit* valor) {
    PeloFormulario([&] { b->SetChecked(false); });
    LiberaCampo(valor, b);
  };
  auto recalcula = [&](bool base, bool valor_icms, bool valor_ipi, bool base_pis_cofins,
                       bool valor_pis, bool valor_cofins, bool valor_iss) {
    verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                      T(item, "SITUACAO_TRIBUTARIA_PIS"), false, base, valor_icms, false, valor_ipi,
                      base_pis_cofins, false, valor_pis, valor_cofins, valor_iss);
  };

  if (box == chkLiberadaBaseICMS) {
    grava(box, "TRIBUTACAO_ALTERADA_MANUAL");
    LiberaCampo(DBEdit43, box);
    const bool marcado = box->Checked();
    if (marcado) foca(DBEdit43);
    if (peloUsuario) {
      // The value follows its base: a base typed or given back recomputes it.
      PeloFormulario([&] { chkLiberadoICMS->SetChecked(false); });
      recalcula(!marcado, true, false, !marcado, !marcado, !marcado, false);
    }
  } else if (box == chkLiberadoICMS) {
    grava(box, "LIBERADO_VALOR_ICMS_NFE1");
    const std::string cst = T(item, "CODIGO_SITUACAO_TRIBUTARIA");
    if (cst.empty()) return trava(box, DBEdit44);
    DBEdit44->ReadOnly = false;
    PeloFormulario([&] {
      ValidaSituacaoTributariaICMS(cst, false, DBEdit4, N(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS"),
                                   DBEdit44, box, T(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"), 0);
    });
    if (box->Checked())
      foca(DBEdit44);
    else if (peloUsuario)
      recalcula(false, true, false, false, false, false, false);
  } else if (box == chkLiberadoIPI) {
    grava(box, "LIBERADO_VALOR_IPI_NFE1");
    const std::string cst = T(item, "SITUACAO_TRIBUTARIA_IPI");
    if (cst.empty()) {
      trava(box, DBEdit48);
      DBEdit5->ReadOnly = true;
      DBEdit5->Color = clBtnFace;
      return;
    }
    DBEdit5->ReadOnly = false;
    PeloFormulario([&] { ValidaSituacaoTributariaIPI(cst, false, DBEdit5, DBEdit48, box); });
    if (box->Checked())
      foca(DBEdit48);
    else if (peloUsuario)
      recalcula(false, false, true, false, false, false, false);
  } else if (box == chkLiberadoISS) {
    grava(box, "LIBERADO_VALOR_ISS1");
    if (N(item, "BASE_CALCULO_ISS") <= 0 || N(item, "ALIQUOTA_ISS") <= 0)
      return trava(box, DBEdit60);
    DBEdit60->ReadOnly = false;
    PeloFormulario([&] { LiberaValorISS(DBEdit58, DBEdit59, DBEdit60, box); });
    if (box->Checked())
      foca(DBEdit60);
    else if (peloUsuario)
      recalcula(false, false, false, false, false, false, true);
  } else if (box == chkLiberadoPIS || box == chkLiberadoCOFINS) {
    // The pair is written together, whichever was clicked.
    grava(chkLiberadoPIS, "LIBERADO_VALOR_PIS_NFE1");
    grava(chkLiberadoCOFINS, "LIBERADO_VALOR_COFINS_NFE1");
    const std::string cst = T(item, "SITUACAO_TRIBUTARIA_PIS");
    if (cst.empty()) {
      trava(chkLiberadoPIS, DBEdit56);
      trava(chkLiberadoCOFINS, DBEdit57);
      return;
    }
    DBEdit56->ReadOnly = DBEdit57->ReadOnly = false;
    PeloFormulario([&] {
      ValidaSituacaoTributariaPISCOFINS(cst, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57,
                                        chkLiberadoPIS, chkLiberadoCOFINS);
    });
    const bool ehPis = box == chkLiberadoPIS;
    if (box->Checked())
      foca(ehPis ? DBEdit56 : DBEdit57);
    else if (peloUsuario)
      recalcula(false, false, false, false, ehPis, !ehPis, false);
  }
}

void TF_Nota_Entrada_Detalhe_Item::AbreSituacaoTributaria(bool editando) {
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  if (!editando) return;
  TQuery* item = MainTable;
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, false,
                    false, false, false, false);
  dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
}

void TF_Nota_Entrada_Detalhe_Item::AbreLiberacoes(bool novo) {
  if (novo && Visible()) {
    HabilitaObservacaoLivros(false);
    dbCheckImprimeObsLivros->SetEnabled(false);
  }
  // The value edits take the states the stored switches give them.
  PeloFormulario([&] {
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                           chkLiberadoCOFINS, chkLiberadoISS})
      chkLiberadoICMSClick(b);
  });
  DBEdit20Exit(DBEdit20);
  DBEdit38Exit(DBEdit38);
  AtualizaIcmsDestacado();
  // The situation checks open the rates and values they allow; a closed
  // note's item stays as it was closed.
  if (T(Nota(), "SITUACAO").substr(0, 1) == "F") {
    HabilitaControles(Panel1, false);
    DBLCBFormatoICMSST->SetEnabled(false);
  }
}

}  // namespace vorta
