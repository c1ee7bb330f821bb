// The item form's smaller handlers: the storage-remittance note the item
// returns from, the poverty-fund value and the deferred ICMS that feed the
// taxes, the release of the DIFAL base, and the focus given on each tax page.
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RegrasMaterialItemEntrada.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// A supplier whose setting is null counts as 0, that is, without the injunction.
constexpr const char* kSqlLiminar = R"sql(
SELECT NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR
  FROM VORTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

}  // namespace

// Connects the handlers of these controls. Each one captures the form itself, so the form has to
// live as long as the controls can raise events. Until this has run, leaving or clicking them
// recalculates nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaDemaisCampos() {
  edtNotaRemessa->OnExit = [this](TObject* s) { edtNotaRemessaExit(s); };
  LigaF3(edtNotaRemessa, btnNotaRemessa);
  edtDifaValorCombatePobreza->OnExit = [this](TObject* s) { edtDifaValorCombatePobrezaExit(s); };
  edtIcmsDiferido->OnExit = [this](TObject* s) { edtIcmsDiferidoExit(s); };
  CKLIBERABASEDIF->OnClick = [this](TObject* s) { CKLIBERABASEDIFClick(s); };
  PageControl4->OnChange = [this](TObject* s) { PageControl4Change(s); };
}

// Tells by a 1 that the supplier is marked for leaving ICMS out of the PIS base. The flag is read
// afresh at each call, so a change in the supplier's record shows at once.
int TF_Nota_Entrada_Detalhe_Item_Novo::BuscaLiminarExclusaoIcms(double fornecedor) {
  auto q = AbreQuery(kSqlLiminar, {{"CODIGO_FORNECEDOR", Variant(fornecedor)}});
  return static_cast<int>(Numero(q.get(), "LIMINAR"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(TObject*) {
  NotaRemessaDoItem(MainTable, Nota(), edtNotaRemessa, edtNotaRemessa->Text());
}

// The value matters here just when the supplier has the injunction and the item shows ICMS
// highlighted on the NF-e; otherwise no tax is recalculated.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TObject*) {
  if (BuscaLiminarExclusaoIcms(Numero(Nota(), "CODIGO_FORNECEDOR")) != 1 ||
      Numero(MainTable, "VALOR_ICMS_DESTACADO_NFE") <= 0)
    return;
  // PIS and COFINS are asked for unless their boxes are ticked, so an amount released for typing
  // is not requested again.
  verifica_situacao(
      Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, true, false,
      !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false, false);
}

// Makes the same request as DBEdit4Exit, ICMS alone and not when released, but neither resets the
// release nor redoes the cost.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(TObject*) {
  verifica_situacao(
      Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, !chkLiberadoICMS->Checked(), false,
      false, false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TObject*) {
  if (!EmEdicao(MainTable)) return;
  // The row keeps the release as 1 or 0, so it is there when the item is opened again.
  Define(MainTable, "LIBERA_BASE_DIF_ALIQUOTA", Variant(CKLIBERABASEDIF->Checked() ? 1 : 0));
  // Withdrawing the release calls the calculation again, as long as the base field can still take
  // the focus. It must precede the lines below, which change that field's state.
  if (!CKLIBERABASEDIF->Checked() && DBEditBASEDIFERENCIAL->CanFocus())
    CalculaDiferencialAliquotaItem();
  DBEditBASEDIFERENCIAL->Color = clBtnFace;
  LiberaCampo(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

// A page not listed moves no focus. The social security page runs its own show handler instead,
// and the ISS and IVA pages share one first field.
void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(TObject*) {
  TTabSheet* pagina = PageControl4->ActivePage();
  TWinControl* primeiro = nullptr;
  if (pagina == tsICMS) primeiro = DBEdit20;
  if (pagina == tsICMSST) primeiro = DbEdtAliquotaAproveitamentoICMSST;
  if (pagina == tsIPI) primeiro = DBEdit38;
  if (pagina == tsPISCOFINS) primeiro = DBEdit51;
  if (pagina == tsISS || pagina == tsIVA) primeiro = DBEdit58;
  if (pagina == tbPrevidencia) tbPrevidenciaShow(pagina);
  if (primeiro && primeiro->CanFocus()) primeiro->SetFocus();
}

}  // namespace vorta
