// "Liberar Preço de Venda" on the items: the release list the detail keeps
// hidden opens its dialog for the current item, on the release already made
// for it when there is one, else on a new release prefilled from the order.
#include <cmath>

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// The release made for this item, or for the product of this order's client,
// agent, table and day when no item was named, at the forecast quantity a
// release of this item is made with. A release made without one is stored as
// 0 or empty, so both sides count empty as 0.
constexpr const char* kSqlLiberacaoDoItem = R"sql(
SELECT /*PRG#270*/ L.ID_LIBERACAO_PRECO
  FROM VORTA_VEN.LIBERACAO_PRECO L
 WHERE L.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND L.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND L.DATA_VENCIMENTO = TRUNC(:DATA_EMISSAO)
   AND NVL(L.PESO_MINIMO_LIBERACAO, 0) = NVL(:PESO_MINIMO_LIBERACAO, 0)
   AND (L.SEQUENCIAL_ITEM_PEDIDO IS NULL OR L.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY L.SEQUENCIAL_ITEM_PEDIDO
)sql";

}  // namespace

void TF_DigitacaoPedidoDetalhe::CriaLiberacaoPreco() {
  F_LiberacaoPreco = make<TF_LiberacaoPreco>(this, "F_LiberacaoPreco");
}

void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(TObject*) {
  TQuery* p = MainTable;
  TQuery* item = Q_Item_Pedido;
  if (!item->Active() || item->IsEmpty()) return;
  if (Num(p, "RESTANTE_MIX_PRODUTO") > 0)
    Recusa(
        "Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero",
        mtError);
  if (!F_LiberacaoPreco) CriaLiberacaoPreco();
  TF_LiberacaoPreco& lista = *F_LiberacaoPreco;
  TF_LiberacaoPrecoDetalhe& dialogo = *F_LiberacaoPrecoDetalhe;
  auto campo = [](TDataSet* ds, const char* nome) { return ds->FieldByName(nome)->AsVariant(); };

  // The forecast quantity of a new release: the order's for a quantity
  // negotiated per order, the item's own for one negotiated per item. The
  // release already made is looked up with the same figure, or one made per
  // item would never be found again and each click would add another.
  const std::string negociada = Txt(p, "TIPO_QTDE_NEGOCIADA");
  const double prevista = negociada == "P"   ? Num(p, "QUANTIDADE_PREVISTA")
                          : negociada == "I" ? Num(item, "QUANTIDADE_ITEM_FATOR")
                                             : 0;
  Owned<TQuery> feita = AbreQuery(
      kSqlLiberacaoDoItem, {{"CODIGO_CLIENTE", campo(p, "CODIGO_CLIENTE")},
                            {"CODIGO_REPRESENTANTE", campo(p, "CODIGO_REPRESENTANTE")},
                            {"SEQUENCIAL_TABELA_PRECO", campo(p, "SEQUENCIAL_TABELA_PRECO")},
                            {"CODIGO_EMPRESA", campo(p, "CODIGO_EMPRESA")},
                            {"SEQUENCIAL_PRODUTO", campo(item, "SEQUENCIAL_PRODUTO")},
                            {"DATA_EMISSAO", campo(p, "DATA_EMISSAO")},
                            {"PESO_MINIMO_LIBERACAO", Variant(prevista)},
                            {"SEQUENCIAL_ITEM_PEDIDO", campo(item, "SEQUENCIAL_ITEM_PEDIDO")}});

  // Whatever the dialog does, the next release starts without this prefill
  // and the grid shows the items as they are now stored.
  ScopeExit depois([&] {
    dialogo.vLiberacaoTelaPedido.clear();
    ReabreItens();
  });
  lista.DBLookupComboBox1->SetKeyValue(campo(p, "CODIGO_EMPRESA"));
  lista.Q_Empresa->Locate("CODIGO_EMPRESA", lista.DBLookupComboBox1->KeyValue());
  lista.ReabreParametros();
  dialogo.vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
  TLiberacaoTelaPedido& e = dialogo.vLiberacaoTelaPedido.front();
  lista.B_LocalizaClick(&lista);

  if (!feita->IsEmpty()) {
    lista.MainTable->Locate("ID_LIBERACAO_PRECO", feita->Fields(0)->AsVariant());
    e.PRECO_LIBERADO = Num(item, "VALOR_UNITARIO");
    lista.B_NovoClick(lista.B_Altera);
    return;
  }
  e.CODIGO_CLIENTE = Num(p, "CODIGO_ENTIDADE_CLIENTE");
  e.CODIGO_EMPRESA = Num(p, "CODIGO_EMPRESA");
  e.CODIGO_REPRESENTANTE = Num(p, "CODIGO_ENTIDADE_REPRESENTANTE");
  e.SEQUENCIAL_TABELA_PRECO = Num(p, "SEQUENCIAL_TABELA_PRECO");
  e.NUMERO_TABELA = Num(p, "NUMERO_TABELA");
  e.CODIGO_PRODUTO = Num(item, "CODIGO_PRODUTO");
  e.PRECO_LIBERADO = Num(item, "VALOR_UNITARIO");
  // The day of issue: a release holds for whole days.
  e.DATA = TDateTime(std::floor(p->FieldByName("DATA_EMISSAO")->AsDateTime().Value));
  e.PESO_MINIMO_LIBERACAO = prevista;
  e.SEQUENCIAL_CONDICAO_PAGAMENTO = Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO");
  e.CODIGO_CONDICAO_PAGAMENTO = Txt(p, "CODIGO_CONDICAO_PAGAMENTO");
  e.SEQUENCIAL_ITEM_PEDIDO = Num(item, "SEQUENCIAL_ITEM_PEDIDO");
  lista.B_NovoClick(lista.B_Novo);
}

}  // namespace vorta
