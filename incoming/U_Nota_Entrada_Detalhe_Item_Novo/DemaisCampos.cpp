// The item form's smaller handlers: the storage-remittance note the item
// returns from, the poverty-fund value and the deferred ICMS that feed the
// taxes, the release of the DIFAL base, and the focus given on each tax page.
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RegrasPisCofinsItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// An issued storage-remittance note to the supplier's own customer entity
// that carries the item's material.
constexpr const char* kSqlNotaRemessa = R"sql(
SELECT MAX(NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C,
       VORTA_MAT.FORNECEDOR F
 WHERE NS.NOTA_SAIDA = :NOTA_SAIDA
   AND NS.SITUACAO = 'I'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P
                WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                  AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                  AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL)
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaDemaisCampos() {
  edtNotaRemessa->OnExit = [this](TObject* s) { edtNotaRemessaExit(s); };
  LigaF3(edtNotaRemessa, btnNotaRemessa);
  edtDifaValorCombatePobreza->OnExit = [this](TObject* s) { edtDifaValorCombatePobrezaExit(s); };
  edtIcmsDiferido->OnExit = [this](TObject* s) { edtIcmsDiferidoExit(s); };
  CKLIBERABASEDIF->OnClick = [this](TObject* s) { CKLIBERABASEDIFClick(s); };
  PageControl4->OnChange = [this](TObject* s) { PageControl4Change(s); };
}

int TF_Nota_Entrada_Detalhe_Item_Novo::BuscaLiminarExclusaoIcms(double fornecedor) {
  return LiminarExcluirIcmsBasePis(Variant(fornecedor));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(TObject*) {
  TQuery* item = MainTable;
  if (Trim(edtNotaRemessa->Text()).empty()) {
    Define(item, "SEQUENCIAL_NOTA_SAIDA", Variant());
    return;
  }
  auto q = AbreQuery(kSqlNotaRemessa,
                     {{"NOTA_SAIDA", Variant(TextoParaValor(edtNotaRemessa->Text(), -1))},
                      {"CODIGO_FORNECEDOR", Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()},
                      {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()}});
  if (q->IsEmpty() || q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull()) {
    Define(item, "SEQUENCIAL_NOTA_SAIDA", Variant());
    Recusa("Atenção! Nota Remessa não localizada. Por favor verifique.", mtInformation,
           edtNotaRemessa);
  }
  Define(item, "SEQUENCIAL_NOTA_SAIDA", q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TObject*) {
  if (BuscaLiminarExclusaoIcms(Numero(Nota(), "CODIGO_FORNECEDOR")) != 1 ||
      Numero(MainTable, "VALOR_ICMS_DESTACADO_NFE") <= 0)
    return;
  verifica_situacao(
      Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, true, false,
      !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(TObject*) {
  verifica_situacao(
      Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, false, !chkLiberadoICMS->Checked(), false,
      false, false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TObject*) {
  if (!EmEdicao(MainTable)) return;
  Define(MainTable, "LIBERA_BASE_DIF_ALIQUOTA", Variant(CKLIBERABASEDIF->Checked() ? 1 : 0));
  if (!CKLIBERABASEDIF->Checked() && DBEditBASEDIFERENCIAL->CanFocus())
    CalculaDiferencialAliquotaItem();
  DBEditBASEDIFERENCIAL->Color = clBtnFace;
  LiberaCampo(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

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
