// The order's three header discounts: which the clerk sees and may type,
// and which the discount conditions fix, by the representative, the client
// (its free-trade-zone registration included) and the order's terms; and
// the maxima the order list holds typed discounts to.
#include "frame/RotinasBD.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Format.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// One row holds everything the screen needs: the representative's flags, the client's flag and
// SUFRAMA data, and six calls to the condition package on the same five binds. The joins are inner
// ones, so a missing representative or client, or a client whose UF is not in ESTADO, gives no row
// at all.
constexpr const char* kSqlDescontos = R"sql(
SELECT /*PRG#270*/ NVL(R.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL,
       NVL(R.DESCONTO_CONCEDIDO, 0) DESCONTO_CONCEDIDO, NVL(R.DESCONTO_ESPECIAL, 0) DESCONTO_ESPECIAL,
       NVL(C.PERMITIR_DESCONTO_ESPECIAL, 0) CLIENTE_PERMITE_ESPECIAL,
       NVL(VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL(:EMPRESA, :REPRESENTANTE, :CLIENTE,
             :ESPECIE, :CONDICAO), 0) VALOR_DESCONTO_PROMOCIONAL,
       NVL(VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL_ATE(:EMPRESA, :REPRESENTANTE,
             :CLIENTE, :ESPECIE, :CONDICAO), 0) DESCONTO_PROMOCIONAL_ATE,
       NVL(VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL(:EMPRESA, :REPRESENTANTE, :CLIENTE,
             :ESPECIE, :CONDICAO), 0) VALOR_DESCONTO_ESPECIAL,
       NVL(VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE(:EMPRESA, :REPRESENTANTE, :CLIENTE,
             :ESPECIE, :CONDICAO), 0) DESCONTO_ESPECIAL_ATE,
       NVL(VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO(:EMPRESA, :REPRESENTANTE, :CLIENTE,
             :ESPECIE, :CONDICAO), 0) DESCONTO_FINANCEIRO,
       NVL(VORTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO_ATE(:EMPRESA, :REPRESENTANTE,
             :CLIENTE, :ESPECIE, :CONDICAO), 0) DESCONTO_FINANCEIRO_ATE,
       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,
       (SELECT MAX(IG.DESCONTO_SUFRAMA) FROM VORTA_VEN.ITEM_GRUPO_ICMS IG
         WHERE IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
           AND IG.DESTINO = E.CODIGO_REGIAO_UF) ALIQUOTA_SUFRAMA
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_FIN.CLIENTE C, VORTA_MAT.ESTADO E
 WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE
   AND C.CODIGO_CLIENTE = :CLIENTE
   AND E.UF = C.UF
)sql";

}  // namespace

void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
  TQuery* p = MainTable;
  Owned<TQuery> q = AbreQuery(
      kSqlDescontos, {{"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                      {"REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()},
                      {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                      {"ESPECIE", p->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant()},
                      {"CONDICAO", p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant()},
                      {"CATEGORIA", p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsVariant()}});
  // No representative or client: every flag and value reads 0.
  auto n = [&q](const char* coluna) { return q->IsEmpty() ? 0.0 : Num(q.get(), coluna); };
  // The maxima are stored before the early return below, so they follow the current order even
  // when the tab ends up hidden.
  promocional_ate = n("DESCONTO_PROMOCIONAL_ATE");
  especial_ate = n("DESCONTO_ESPECIAL_ATE");
  financeiro_ate = n("DESCONTO_FINANCEIRO_ATE");
  // The registration counts only with both its number and its expiry date filled in. DateOf drops
  // the time of issue: an order issued at 15:00 on the expiry day still qualifies against an
  // expiry stored as midnight.
  const bool suframa = !q->IsEmpty() && !q->FieldByName("SUFRAMA")->IsNull() &&
                       !q->FieldByName("DATA_VALIDADE_SUFRAMA")->IsNull() &&
                       DateOf(p->FieldByName("DATA_EMISSAO")->AsDateTime()) <=
                           q->FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime();
  // With no discount open the method leaves here, before any call to escreve, so the order is not
  // put in edit mode.
  if (n("DESCONTO_PROMOCIONAL") != 1 && n("VALOR_DESCONTO_PROMOCIONAL") <= 0 &&
      n("DESCONTO_CONCEDIDO") != 1 && n("DESCONTO_FINANCEIRO") <= 0 && !suframa &&
      (n("CLIENTE_PERMITE_ESPECIAL") != 1 || n("DESCONTO_ESPECIAL") != 1)) {
    tabDescontos->TabVisible = false;
    return;
  }
  tabDescontos->TabVisible = true;
  // An invoiced order keeps its discounts as stored; only the display changes.
  auto escreve = [p](const char* coluna, double valor) {
    if (Txt(p, "SITUACAO") == "F") return;
    // The first write puts the order in edit mode and the later ones reuse it. Nothing here posts,
    // so the values stay pending in the order's record.
    if (!EmEdicao(p)) p->Edit();
    p->FieldByName(coluna)->SetAsFloat(valor);
  };
  auto mostra = [](TLabel* l, TDBEdit* e, TLabel* pct, bool visivel) {
    l->SetVisible(visivel);
    e->SetVisible(visivel);
    pct->SetVisible(visivel);
  };

  // A valid registration goes before the representative's flag: the promotional discount takes the
  // rate for the order's category and the client's region, and the clerk cannot type over it.
  if (suframa) {
    Label14->SetVisible(true);
    DBEdit2->SetVisible(true);
    DBEdit2->SetEnabled(false);
    Label34->SetVisible(true);
    escreve("DESCONTO_PROMOCIONAL", n("ALIQUOTA_SUFRAMA"));
  } else if (n("DESCONTO_PROMOCIONAL") != 1) {
    mostra(Label14, DBEdit2, Label14p, false);
    // The zero also wipes a discount typed earlier, which would otherwise remain in the order
    // behind a hidden field.
    escreve("DESCONTO_PROMOCIONAL", 0);
  } else {
    mostra(Label14, DBEdit2, Label14p, true);
    // An earlier call may have locked the field for another client or condition, so it is opened
    // again here.
    DBEdit2->SetEnabled(true);
  }
  // This test comes after the flags so that a fixed value wins. With the flag at 0 and a condition
  // of 5, the code above hides the field and writes 0, then this block writes 5 and shows it
  // locked; a SUFRAMA rate is replaced in the same way.
  if (n("VALOR_DESCONTO_PROMOCIONAL") > 0) {
    escreve("DESCONTO_PROMOCIONAL", n("VALOR_DESCONTO_PROMOCIONAL"));
    mostra(Label14, DBEdit2, Label14p, true);
    DBEdit2->SetEnabled(false);
  }

  // The flag DESCONTO_CONCEDIDO governs the order's column DESCONTO_DUPLICATA, and so does the
  // condition's DESCONTO_FINANCEIRO below, which has the last word when above 0.
  if (n("DESCONTO_CONCEDIDO") != 1) {
    mostra(Label16, DBEdit8, Label16p, false);
    escreve("DESCONTO_DUPLICATA", 0);
  } else {
    mostra(Label16, DBEdit8, Label16p, true);
  }
  if (n("DESCONTO_FINANCEIRO") > 0) {
    escreve("DESCONTO_DUPLICATA", n("DESCONTO_FINANCEIRO"));
    mostra(Label16, DBEdit8, Label16p, true);
    DBEdit8->SetEnabled(false);
  }

  // The special discount needs both the client's and the representative's permission; either one
  // missing hides it and writes 0.
  if (n("CLIENTE_PERMITE_ESPECIAL") != 1 || n("DESCONTO_ESPECIAL") != 1) {
    mostra(Label15, DBEdit7, Label15p, false);
    escreve("DESCONTO_ESPECIAL", 0);
  } else {
    mostra(Label15, DBEdit7, Label15p, true);
  }
  // As with the other two, a value fixed by the conditions overrides the permissions and locks the
  // field, so it must stay after them.
  if (n("VALOR_DESCONTO_ESPECIAL") > 0) {
    escreve("DESCONTO_ESPECIAL", n("VALOR_DESCONTO_ESPECIAL"));
    mostra(Label15, DBEdit7, Label15p, true);
    DBEdit7->SetEnabled(false);
  }
}

}  // namespace vorta
