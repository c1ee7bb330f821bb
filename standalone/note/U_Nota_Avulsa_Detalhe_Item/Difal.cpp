// The item's DIFAL: the page shown for interstate and foreign CFOPs, the
// ICMS group's form for final consumers, and the shares computed by the
// arithmetic.
#include "frame/RotinasBD.h"
#include "frame/RotinasNegocio.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Forms.h"
#include "standalone/note/CalculoNotaAvulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"

namespace vorta {

using namespace item_avulsa;

namespace {

const char* const kSqlFormaDifal = R"sql(
SELECT /*PRG# 4488*/ nvl(i.forma_difal_consumidor_final,'N') FORMA
  FROM VORTA_VEN.ITEM_GRUPO_ICMS i, VORTA_VEN.PRODUTO p
 WHERE p.sequencial_grupo_icms = i.sequencial_grupo_icms
   AND p.codigo_produto = :CODIGO_PRODUTO
   AND i.destino = :DESTINO
   AND i.sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::ExibeAbaDifal() {
  TQuery* i = Item();
  if (!i || !i->Active()) return;
  const std::string cfop = Texto(i, "CODIGO_NATUREZA_OPERACAO");
  // CFOPs of interstate (6) and foreign (7) operations.
  const bool interestadual = !cfop.empty() && (cfop[0] == '6' || cfop[0] == '7');
  if (tsImpostos->TabVisible) {
    tsDifal->SetEnabled(interestadual);
    MostraPagina(tsDifal, interestadual);
  } else if (TabSheetComplemento->TabVisible) {
    tsDifalC->SetEnabled(interestadual);
    MostraPagina(tsDifalC, interestadual);
  }
}

std::string TF_Nota_Avulsa_Detalhe_Item::BuscaFormaDifalGrupoIcms() {
  TQuery* n = Nota();
  auto q = AbreQuery(
      kSqlFormaDifal,
      {{"CODIGO_PRODUTO", Item()->FieldByName("CODIGO_PRODUTO")->Value()},
       {"DESTINO", Variant(RegiaoUFCliente(n->FieldByName("CODIGO_CLIENTE")->Value()))},
       {"SEQUENCIAL_CATEGORIA_PEDIDO", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  return q->IsEmpty() ? std::string("N") : Texto(q.get(), "FORMA");
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaDifalItem() {
  if (!Editando()) return;
  if (!Q_Entidade->Active()) Q_Entidade->Open();
  TItemNotaAvulsa t;
  LeItem(t);
  TClienteIcms cliente;
  cliente.INDICADOR = Numero(Q_Entidade, "INDICADOR");
  cliente.NAO_CONTRIBUINTE_ICMS = Numero(Q_Entidade, "NAO_CONTRIBUINTE_ICMS");
  cliente.CONSUMIDOR_FINAL = Numero(Q_Entidade, "CONSUMIDOR_FINAL");
  // The form is stored however the computation ends. The shares it gives
  // are stored as given, zeros included: an empty share reads as a DIFAL
  // never computed.
  t.FORMA_CALCULO_DIFAL.assign(1, 'N');
  bool partilhou = false;
  ScopeExit grava([&] {
    GravaItem(t,
              {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"});
    if (partilhou) GravaItem(t, {"BASE_CALCULO_ICMS_UF_DESTINO", "PERCENTUAL_COMBATE_POBREZA"});
  });
  if (vorta::CalculaDifalItem(t, cliente, BuscaFormaDifalGrupoIcms(), &partilhou))
    MessageDlg(
        "Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não "
        "calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!",
        mtInformation, {mbOK});
}

void TF_Nota_Avulsa_Detalhe_Item::btnCalculoDifal1Click(TObject*) {
  TQuery* i = Item();
  if (Numero(i, "VALOR_ICMS_INTER_UF_REM") > 0 || Numero(i, "VALOR_ICMS_INTER_UF_DESTINO") > 0 ||
      Numero(i, "VALOR_COMBATE_POBREZA") > 0) {
    if (Application().MessageBox(
            "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
            MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  CalculaDifalItem();
}

}  // namespace vorta
