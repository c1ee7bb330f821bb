// The order's items: the returned items added in one go, a composition
// replacing its parent, and the price checks of each line.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Database.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vorta {

namespace {

// The order is linked to its return once, however often the items are added.
const char* const kSqlRefaturado = R"sql(
INSERT INTO VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO
  (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido)
SELECT VORTA_VEN.sq_devolucao_pedido_refaturado.NEXTVAL, :id_devolucao_pedido, :sequencial_pedido
  FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R
                    WHERE R.ID_DEVOLUCAO_PEDIDO = :id_devolucao_pedido
                      AND R.SEQUENCIAL_PEDIDO = :sequencial_pedido)
)sql";

// The item's key comes in as a parameter, unlike kSqlInsereComponente, which draws it from the
// sequence inside the statement. The shipping mode 'B' and EXPEDIDO 1 are the same for each
// returned item.
const char* const kSqlInsereItem = R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,
   UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO,
   VALOR_UNITARIO_TABELA)
VALUES
  (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
   :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO,
   :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_TABELA)
)sql";

// One row for each component of the product. No row means that the product has no composition, and
// b_ComposicaoClick then refuses.
const char* const kSqlComposicao = R"sql(
SELECT /*PRG #5123*/ SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE FROM VORTA_VEN.COMPOSICAO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// Components enter with quantity 0 and price 0 because the composition gives no price for this
// order. b_ComposicaoClick then opens the reloaded list for editing, so the figures can be typed
// there.
const char* const kSqlInsereComponente = R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
   TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)
VALUES
  (VORTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, 0, 0,
   :TIPO_UNIDADE_MEDIDA, 'B', :PERMITE_CARREGAR_PRODUCAO_DIA)
)sql";

// A COUNT without GROUP BY gives exactly one row, even for an order with no items, so QTDE can be
// read without testing for an empty result.
const char* const kSqlQuantosItens = R"sql(
SELECT /*PRG #5123*/ COUNT(*) QTDE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Counts the product's rows in the order's price table. If the order has no table, the comparison
// with null matches nothing, the count is 0 and the line is refused.
const char* const kSqlPrecoNaTabela = R"sql(
SELECT /*PRG #5123*/ COUNT(*) QTDE FROM VORTA_VEN.ITEM_PRECO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
)sql";

// The two tables have no join condition: the price table's row is set beside the general settings
// so that one query brings both. The caller reads the first row, so it counts on a single settings
// row.
const char* const kSqlTipoPreco = R"sql(
SELECT /*PRG #5123*/ T.TIPO_PRECO, T.SEQUENCIAL_TABELA_BASE, C.CONDICAO_PAGAMENTO_VISTA
  FROM VORTA_VEN.TABELA_PRECO T, VORTA.CONFIG_VORTA C
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
)sql";

// The inner join leaves the result empty for a representative without a commission type, which
// Q_Item_PedidoBeforePost treats as a composition other than "O".
const char* const kSqlComissao = R"sql(
SELECT /*PRG #5123*/ TC.COMPOSICAO FROM VORTA_FIN.TIPO_COMISSAO TC, VORTA_FIN.REPRESENTANTE R
 WHERE TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

// Calls the database's own price function through DUAL, so one row comes back and VALOR is
// whatever the function returned, null included.
const char* const kSqlValorUnitarioTabela = R"sql(
SELECT /*PRG #5123*/ VORTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:SEQUENCIAL_TABELA_PRECO,
         :SEQUENCIAL_PRODUTO, 0, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CLIENTE,
         :SEQUENCIAL_REGIAO_VENDA) VALOR FROM DUAL
)sql";

// Shared by the check made before lines are added and by the one made when a line is saved.
constexpr const char* kLimiteItens = "Quantidade de itens maior que a quantidade permitida.";

// Prices compared in cents, halves to the even cent.
double Arredonda2(double v) { return RoundHalfEven(v * 100, 0) / 100; }

// A field that the query doesn't have and a null field both read as 0. The price checks lean on
// this: a null PRECO_LIBERADO counts as no released price, and a null PRECO_MINIMO sets no floor.
double N(TDataSet* d, const char* c) {
  TField* f = d->FindField(c);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

}  // namespace

// Says whether Q_Item_PedidoBeforePost must compare prices. A setting that is null, differs from 1
// or fails to be read gives false; the exception stays in here, so saving the line goes on.
bool TF_DevolucaoDigitacaoPedido::ValidaTabelaPreco() {
  try {
    const Variant v = ValorConfiguracao("UTILIZA_TABELA_PRECO");
    return !v.IsNull() && ValorOuZero(v) == 1;
  } catch (const std::exception&) {
    return false;
  }
}

// Counts in the database and not in the grid's dataset, so deletions or edits still waiting in the
// cached updates are not reflected until they are applied.
double TF_DevolucaoDigitacaoPedido::ItensDoPedido() {
  return ValorOuZero(
      AbreQuery(kSqlQuantosItens,
                {{"SEQUENCIAL_PEDIDO", Pedido()->FieldByName("SEQUENCIAL_PEDIDO")->Value()}})
          ->FieldByName("QTDE")
          ->Value());
}

// A limit of 0 or less means no limit. With a limit of 20 and 18 items saved, 2 new ones give 20
// and pass, while 3 give 21 and are refused. With nothing to add it passes even for an order
// already past the limit. Callers carry on once this returns, so Recusa has to leave by exception.
void TF_DevolucaoDigitacaoPedido::VerificaLimiteItens(double novos) {
  if (LimiteItensPedido > 0 && novos > 0 && ItensDoPedido() + novos > LimiteItensPedido)
    Recusa(kLimiteItens, mtWarning);
}

// Works in four steps: counts what would be new and checks the limit, posts the header locally,
// writes header, link and items in one transaction, then reloads the grid. The limit comes first
// so that a refusal leaves the header still in edit and nothing written.
void TF_DevolucaoDigitacaoPedido::b_adicionaClick(TObject*) {
  if (!b_adiciona->Enabled() || !b_adiciona->Visible()) return;
  TQuery* p = Pedido();
  TF_DevolucaoMercadoria* d = Devolucao();
  TDatabase& banco = *Q_Item_Pedido->Database();
  // The products of the return not yet in the order must fit in its item
  // limit, or none is added.
  if (d && LimiteItensPedido > 0) {
    const double doPedido = ValorOuZero(p->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    double novos = 0;
    // This is the return window's own work list, not a copy. The loop moves its cursor but changes
    // no row.
    TMemTable* itens = d->Itens;
    for (itens->First(); !itens->Eof(); itens->Next())
      if (BuscaValorCampo("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO",
                          itens->FieldByName("SEQUENCIAL_PRODUTO")->Value(),
                          " SEQUENCIAL_PEDIDO = " + NumeroSQL(doPedido))
              .IsNull())
        ++novos;
    VerificaLimiteItens(novos);
  }
  // The order's header, its link to the return and the returned items are
  // one piece of work.
  const bool editando = Editando();
  // The header must be posted before ApplyUpdates can send it. The order's key is read after the
  // post and copied, so the header's link and the items use the same value.
  if (editando) p->Post();
  const Variant pedido = p->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // Index 1 is "Refaturamento" in the radio group that TF_DevolucaoMercadoria builds, so the order
  // of that list matters here.
  const bool refaturamento = d && d->rdgTipoDevolucao->ItemIndex() == 1;
  // CommitUpdates waits until this has returned: if an insert fails, the header's changes are
  // still pending in the cache and can be applied again.
  NaTransacao(banco, [&] {
    if (editando) {
      p->ApplyUpdates();
      ExecutaSQL(kSqlRefaturado, {{"id_devolucao_pedido", Variant(d ? d->ID_DEVOLUCAO_PEDIDO : 0)},
                                  {"sequencial_pedido", pedido}});
    }
    if (d) {
      TMemTable* itens = d->Itens;
      for (itens->First(); !itens->Eof(); itens->Next()) {
        const Variant produto = itens->FieldByName("SEQUENCIAL_PRODUTO")->Value();
        // The item keeps its own copy of this product flag, so it has to be looked up for the
        // insert.
        const Variant permite = BuscaValorCampo(
            "VORTA_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA", "SEQUENCIAL_PRODUTO", produto);
        Variant existente;
        try {
          existente = BuscaValorCampo("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO",
                                      "SEQUENCIAL_PRODUTO", produto,
                                      " SEQUENCIAL_PEDIDO = " + NumeroSQL(ValorOuZero(pedido)));
        } catch (const std::exception&) {
          existente = Variant();
        }
        // Skipping what the order already has lets the button be used again after b_excluiClick:
        // lines still there keep their typed figures, and just the missing products go in.
        if (!existente.IsNull()) continue;
        // Trimmed because the comparison with "U" below decides which of the two quantities the
        // order receives.
        const std::string unidade = Trim(itens->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString());
        // The presence of a billing unit decides whether the returned price is carried over.
        // Without one the line starts at price 0.
        const bool faturamento = !itens->FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->IsNull();
        // A unit line takes the boxes and other lines the weight: 10 boxes of 2.5 kg stand in the
        // list as QUANTIDADE 25 and QUANTIDADE_CAIXAS 10, and a "U" line is ordered as 10. The
        // table price is carried over just for re-invoicing; otherwise it starts null and is
        // filled when the line is posted.
        ExecutaSQL(
            kSqlInsereItem,
            {{"SEQUENCIAL_ITEM_PEDIDO", Variant(ProximoSequencial("VORTA_VEN.SQ_ITEM_PEDIDO"))},
             {"SEQUENCIAL_PEDIDO", pedido},
             {"SEQUENCIAL_PRODUTO", produto},
             {"QUANTIDADE", unidade == "U" ? itens->FieldByName("QUANTIDADE_CAIXAS")->Value()
                                           : itens->FieldByName("QUANTIDADE")->Value()},
             {"VALOR_UNITARIO",
              faturamento ? itens->FieldByName("valor_unitario")->Value() : Variant(0)},
             {"TIPO_UNIDADE_MEDIDA", Variant(unidade)},
             {"PERMITE_CARREGAR_PRODUCAO_DIA", permite},
             {"UNIDADE_MEDIDA_FATURAMENTO",
              itens->FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->Value()},
             {"VALOR_UNITARIO_FATURAMENTO",
              itens->FieldByName("VALOR_UNITARIO_FATURAMENTO")->Value()},
             {"QUANTIDADE_FATURAMENTO", itens->FieldByName("QUANTIDADE_FATURAMENTO")->Value()},
             {"VALOR_UNITARIO_TABELA",
              refaturamento ? itens->FieldByName("VALOR_UNITARIO_TABELA")->Value() : Variant()}});
      }
    }
  });
  // The transaction has succeeded, so the cached header changes can be dropped. Edit puts the
  // header back in the state the user left it in.
  if (editando) {
    p->CommitUpdates();
    p->Edit();
  }
  // The items were inserted by direct SQL, so the open dataset doesn't know them until it is read
  // again.
  AbreItens();
  if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
  DBGrid1->SetSelectedIndex(3);
  // Stays off until b_excluiClick removes a line, since until then the return's products are
  // already in the order.
  b_adiciona->SetEnabled(false);
  b_Composicao->SetEnabled(true);
}

// Replaces the current line by the components of its product. It needs a saved line, because the
// parent is deleted from the database.
void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick(TObject*) {
  if (Q_Item_Pedido->IsEmpty() || Q_Item_Pedido->State() == dsInsert) return;
  TQuery* p = Pedido();
  TDatabase& banco = *Q_Item_Pedido->Database();
  // The header is saved in a transaction of its own before the composition is looked up, so it
  // stays saved even when the product turns out to have none or the limit refuses the components.
  if (Editando()) {
    p->Post();
    NaTransacao(banco, [p] { p->ApplyUpdates(); });
    p->CommitUpdates();
    p->Edit();
  }
  // The add button leaves a line in edit, so this is the usual state on arrival. Cancelling drops
  // the typed figures instead of posting them, which would run the price checks on a line about to
  // disappear.
  if (Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Cancel();
  // Must be read while the parent is still the current row, since its product is the key. The row
  // count also serves the limit: 3 components in an order of 10 items are checked as 2 more, 12 in
  // total, and a single component adds nothing.
  auto c = AbreQuery(kSqlComposicao, {{"SEQUENCIAL_PRODUTO",
                                       Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->Value()}});
  if (c->IsEmpty()) Recusa("Este produto não possui composição!", mtInformation);
  // The components take the parent's place: the order grows by one less.
  VerificaLimiteItens(static_cast<double>(c->RecordCount()) - 1);
  // The components share one unit of measure: that of the row on which the return's list stands,
  // or "U" when there is no return window or its list is closed or empty.
  TF_DevolucaoMercadoria* d = Devolucao();
  const Variant unidade = d && d->Itens->Active() && !d->Itens->IsEmpty()
                              ? d->Itens->FieldByName("TIPO_UNIDADE_MEDIDA")->Value()
                              : Variant("U");
  const Variant pedido = p->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // Deletion and inserts go together, so a component that fails to insert doesn't leave the order
  // without the parent too.
  NaTransacao(banco, [&] {
    Q_Item_Pedido->Delete();
    Q_Item_Pedido->ApplyUpdates();
    for (c->First(); !c->Eof(); c->Next()) {
      const Variant filho = c->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->Value();
      ExecutaSQL(kSqlInsereComponente,
                 {{"SEQUENCIAL_PEDIDO", pedido},
                  {"SEQUENCIAL_PRODUTO", filho},
                  {"TIPO_UNIDADE_MEDIDA", unidade},
                  {"PERMITE_CARREGAR_PRODUCAO_DIA",
                   BuscaValorCampo("VORTA_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA",
                                   "SEQUENCIAL_PRODUTO", filho)}});
    }
  });
  // Clears the applied deletion from the cache before the list is read again with the components
  // in it.
  Q_Item_Pedido->CommitUpdates();
  AbreItens();
  if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
  DBGrid1->SetSelectedIndex(3);
}

// Removes the current line at once, without waiting for a save. A pending edit is cancelled first
// so that the half-typed line isn't posted on the way out.
void TF_DevolucaoDigitacaoPedido::b_excluiClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  if (Q_Item_Pedido->State() == dsEdit) Q_Item_Pedido->Cancel();
  Q_Item_Pedido->Delete();
  NaTransacao(*Q_Item_Pedido->Database(), [this] { Q_Item_Pedido->ApplyUpdates(); });
  Q_Item_Pedido->CommitUpdates();
  // The removed product is now missing from the order, so the return's items can be added again.
  b_adiciona->SetEnabled(true);
}

// Blocks inserts through the grid. The two buttons aren't affected, because they insert by SQL and
// not through this dataset.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforeInsert(TDataSet&) { Abort(); }

// The last gate before a line is saved: it normalises the unit, checks limit and price table,
// compares the price if the setting asks for it, and fills the table price. A refusal leaves by
// exception, so the post doesn't happen and Q_Item_PedidoAfterPost doesn't run.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost(TDataSet& i) {
  TQuery* p = Pedido();
  TField* unidade = i.FieldByName("TIPO_UNIDADE_MEDIDA");
  // The two long forms are turned into the one-letter codes before anything else, because the
  // weight calculation further down tests for "P".
  if (unidade->AsString() == "KG") unidade->SetValue(Variant("P"));
  if (unidade->AsString() == "UN") unidade->SetValue(Variant("U"));
  const Variant pedido = p->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // Lines are only added by the buttons, which keep to the limit; a line of
  // an order already past it is not saved until lines are taken out.
  if (LimiteItensPedido > 0 && ItensDoPedido() > LimiteItensPedido) Recusa(kLimiteItens, mtWarning);
  if (ValorOuZero(AbreQuery(kSqlPrecoNaTabela,
                            {{"SEQUENCIAL_PRODUTO", i.FieldByName("SEQUENCIAL_PRODUTO")->Value()},
                             {"SEQUENCIAL_TABELA_PRECO",
                              p->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value()}})
                      ->FieldByName("QTDE")
                      ->Value()) == 0)
    Recusa("Este produto não pertence à esta tabela! ", mtError);
  // The price check overwrites this field. The old value is kept so that a re-invoiced line can
  // have it back at the end.
  const Variant tabelaAnterior = i.FieldByName("VALOR_UNITARIO_TABELA")->Value();
  double precoMinimo = 0;
  if (ValidaTabelaPreco()) {
    auto t = AbreQuery(kSqlTipoPreco, {{"SEQUENCIAL_TABELA_PRECO",
                                        p->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value()}});
    const std::string tipo = Trim(t->FieldByName("TIPO_PRECO")->AsString());
    const double vista = N(t.get(), "CONDICAO_PAGAMENTO_VISTA");
    // For the price types CA and CO the cash condition from the settings replaces the order's own,
    // provided one is set; otherwise the price is looked up under the order's payment condition.
    const Variant condicao = (tipo == "CA" || tipo == "CO") && vista != 0
                                 ? Variant(vista)
                                 : p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
    const double quantidade = N(&i, "QUANTIDADE");
    // The price lookup wants a weight. A "P" line already holds one, so 25 stays 25; for another
    // unit, 10 pieces with a gross weight of 2.5 give 25.
    const double peso = unidade->AsString() == "P" ? quantidade : quantidade * N(&i, "PESO_BRUTO");
    // Closed first because the query is reused for each line, and new parameters take effect when
    // it is opened again.
    Q_PPL_TABELA_PRECO->Close();
    auto bind = [&](const char* n, const Variant& v) {
      Q_PPL_TABELA_PRECO->ParamByName(n).SetValue(v);
    };
    bind("SEQ_TABELA_PRECO", p->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    bind("SEQ_PRODUTO", i.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    bind("CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->Value());
    bind("CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->Value());
    bind("SEQ_CONDICAO_PAGAMENTO", condicao);
    bind("DATA", p->FieldByName("DATA_EMISSAO")->Value());
    bind("SEQUENCIAL_LINHA", Variant(0));
    bind("SEQUENCIAL_REGIAO_VENDA", p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value());
    bind("CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->Value());
    bind("SEQ_ESPECIE_COBRANCA", p->FieldByName("ID_ESPECIE_COBRANCA")->Value());
    bind("ID_SECAO_COMERCIAL", p->FieldByName("ID_SECAO_COMERCIAL")->Value());
    bind("PESO", Variant(peso));
    Q_PPL_TABELA_PRECO->Open();
    TQuery* l = Q_PPL_TABELA_PRECO;
    // Both sides of each comparison are rounded to cents, so digits that the user never sees can't
    // refuse a price: a typed 10.004 counts as 10.00 and meets a minimum of 10.00.
    const double unitario = Arredonda2(N(&i, "VALOR_UNITARIO"));
    auto recusa = [](double preco) {
      Recusa("Valor unitário não pode ser menor que " + FormatFloat("0.00", preco) + " !",
             mtWarning);
    };
    // With a base table, the base price is the floor and a released or promotional price may lower
    // it. Without one, PRECO_MINIMO alone decides. A product not found in the base table has no
    // floor to compare with and is refused at once.
    if (N(l, "TABELA_PRECO_BASE") != 0) {
      if (l->FieldByName("SEQUENCIAL_PRODUTO_BASE")->IsNull())
        Recusa("O Produto " + Trim(i.FieldByName("CODIGO_PRODUTO")->AsString()) +
                   " não está informado na Tabela Base " +
                   Trim(l->FieldByName("NUMERO_TABELA_BASE")->AsString()) + " .Verifique!",
               mtWarning);
      const double base = Arredonda2(N(l, "PRECO_BASE"));
      // Take a base of 10.00 and a typed 9.00. With a released price of 9.50 the line is refused
      // naming 9.50, and the promotion isn't looked at. With none released, a promotion of 8.50
      // lets it pass, one of 9.50 refuses it, and no promotion refuses it naming the base, 10.00.
      if (base > unitario) {
        if (N(l, "PRECO_LIBERADO") <= 0) {
          const double promocao = Arredonda2(N(l, "PRECO_PROMOCAO"));
          if (!(promocao > 0)) recusa(N(l, "PRECO_BASE"));
          if (unitario < promocao) recusa(N(l, "PRECO_PROMOCAO"));
        } else if (unitario < Arredonda2(N(l, "PRECO_LIBERADO"))) {
          recusa(N(l, "PRECO_LIBERADO"));
        }
      }
    } else if (unitario < Arredonda2(N(l, "PRECO_MINIMO"))) {
      recusa(N(l, "PRECO_MINIMO"));
    }
    // Reached once the price has been accepted, so a refused line keeps its former table price and
    // minimum.
    precoMinimo = N(l, "PRECO_MINIMO");
    i.FieldByName("VALOR_UNITARIO_TABELA")->SetValue(Variant(precoMinimo));
    i.FieldByName("PESO_MINIMO_NEGOCIADO")
        ->SetValue(l->FieldByName("PESO_MINIMO_NEGOCIADO")->Value());
    i.FieldByName("VALOR_UNITARIO_MINIMO")->SetValue(Variant(precoMinimo));
  }
  TF_DevolucaoMercadoria* d = Devolucao();
  // A re-invoiced line keeps the table price it had when it was first sold, so the value just
  // written is undone. The minimum weight and minimum price found above stay.
  if (d && d->rdgTipoDevolucao->ItemIndex() == 1) {
    i.FieldByName("VALOR_UNITARIO_TABELA")->SetValue(tabelaAnterior);
    return;
  }
  // Just composition "O" goes on to set the table price by the rule below; for others the value
  // written by the price check stands.
  auto c = AbreQuery(kSqlComissao,
                     {{"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->Value()}});
  if (c->IsEmpty() || Trim(c->FieldByName("COMPOSICAO")->AsString()) != "O") return;
  if (Trim(ValorConfiguracao("valor_unitario_tabela_preco").AsString()) != "T") {
    i.FieldByName("VALOR_UNITARIO_TABELA")->SetValue(Variant(precoMinimo));
  } else {
    // Asks with the order's own payment condition, even where the price check above used the cash
    // condition.
    auto v = AbreQuery(
        kSqlValorUnitarioTabela,
        {{"SEQUENCIAL_TABELA_PRECO", p->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value()},
         {"SEQUENCIAL_PRODUTO", i.FieldByName("SEQUENCIAL_PRODUTO")->Value()},
         {"SEQUENCIAL_CONDICAO_PAGAMENTO",
          p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value()},
         {"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->Value()},
         {"SEQUENCIAL_REGIAO_VENDA", p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()}});
    i.FieldByName("VALOR_UNITARIO_TABELA")->SetValue(v->FieldByName("VALOR")->Value());
  }
}

// Sends the posted line to the database at once and keeps the user on it. The key is taken first
// because reloading the list loses the current row.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost(TDataSet& i) {
  const Variant linha = i.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  NaTransacao(*Q_Item_Pedido->Database(), [this] { Q_Item_Pedido->ApplyUpdates(); });
  Q_Item_Pedido->CommitUpdates();
  AbreItens();
  // Returns to the saved line after the reload and reopens it for editing, so typing can go on in
  // the same column.
  Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", linha);
  DBGrid1->SetSelectedIndex(3);
  Q_Item_Pedido->Edit();
}

}  // namespace vorta
