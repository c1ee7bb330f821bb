// The product and quantity of an item: the product search and the product
// step that checks the product against the price table and the agent's
// lines and fills its defaults and price, the quantity and unit edits, the
// value edits of fast entry, and the stock and quota figures.
#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProduto/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// Products of the agent's lines priced on the working table (and on the
// order's condition for a table priced per condition), limited to the
// materials of the order's return note when it has one.
constexpr const char* kSqlPesquisaProduto = R"sql(
SELECT /*PRG#270*/ SUBSTR(P.DESCRICAO, 1, 70) "Descrição", P.CODIGO_PRODUTO "Código"
  FROM VORTA_VEN.PRODUTO P
 WHERE EXISTS (SELECT 1 FROM VORTA_VEN.LINHA_REPRESENTANTE L
                WHERE L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
                  AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PRECO IP
                WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                  AND IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
                  AND (NVL(:TIPO_PRECO, ' ') <> 'CO'
                       OR IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO))
   AND (NVL(:NOTA_DEVOLUCAO, 0) <= 0
        OR EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_ENTRADA IE
                    WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO
                      AND IE.CODIGO_MATERIAL = P.CODIGO_MATERIAL))
   AND UPPER(P.DESCRICAO) LIKE :WORDSEARCH
 GROUP BY SUBSTR(P.DESCRICAO, 1, 70), P.CODIGO_PRODUTO
 ORDER BY 1
)sql";

// Gives a row for each matching price of the product, and the caller only asks whether there is
// one. NVL turns a missing TIPO_PRECO into a blank, because in Oracle a comparison with null is
// never true and such a table would then be held to the payment condition. The agent's lines are
// not tested here; edtProdutoExit does that with a message of its own.
constexpr const char* kSqlProdutoNaTabela = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.PRODUTO P, VORTA_VEN.ITEM_PRECO IP
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (NVL(:TIPO_PRECO, ' ') <> 'CO'
        OR IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)
   AND (NVL(:NOTA_DEVOLUCAO, 0) <= 0
        OR EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_ENTRADA IE
                    WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO
                      AND IE.CODIGO_MATERIAL = P.CODIGO_MATERIAL))
)sql";

// What the product step reads of a product and its material.
constexpr const char* kSqlProduto = R"sql(
SELECT /*PRG#270*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.SEQUENCIAL_LINHA, P.CODIGO_MATERIAL,
       P.TIPO_UNIDADE_EXPEDICAO, P.FORMA_EXPEDICAO_PADRAO, P.TIPO_CLASSIFICACAO,
       NVL(P.PERMITE_CARREGAR_PRODUCAO_DIA, 0) PERMITE_CARREGAR_PRODUCAO_DIA,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE,
       (SELECT U.DESCRICAO FROM VORTA_MAT.UNIDADE_MEDIDA U
         WHERE U.CODIGO_UNIDADE_MEDIDA = NVL(P.CODIGO_UNIDADE_PESO,
                                             P.CODIGO_UNIDADE_MEDIDA)) DESC_UNIDADE_PRODUTO,
       M.TIPO_MATERIAL
  FROM VORTA_VEN.PRODUTO P
  LEFT JOIN VORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// The agent's line of the product, with the discount he may give on it.
constexpr const char* kSqlLinhaRepresentante = R"sql(
SELECT /*PRG#270*/ NVL(L.DESCONTO, 0) DESCONTO
  FROM VORTA_VEN.LINHA_REPRESENTANTE L
 WHERE L.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA
   AND L.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

constexpr const char* kSqlSequencialProduto = R"sql(
SELECT /*PRG#270*/ SEQUENCIAL_PRODUTO FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// Binds shared by the product search and by ProdutoNaTabela, so that both judge a product by the
// same table, condition and return note. The price table comes from the form's
// vSequencialTabelaPreco, the other three values from the order. A change to these conditions in
// one statement has to be made in the other too, or the search offers products that the product
// step refuses.
std::vector<std::pair<std::string, Variant>> FiltroTabela(TF_DigitacaoPedidoDetalheProduto& f,
                                                          TQuery* pedido) {
  return {{"SEQUENCIAL_TABELA_PRECO", Variant(f.vSequencialTabelaPreco)},
          {"TIPO_PRECO", pedido->FieldByName("TIPO_PRECO")->AsVariant()},
          {"SEQUENCIAL_CONDICAO_PAGAMENTO",
           pedido->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant()},
          {"NOTA_DEVOLUCAO", pedido->FieldByName("NOTA_DEVOLUCAO")->AsVariant()}};
}

}  // namespace

// True when at least one price row matches; the selected 1 matters only for not being null.
bool TF_DigitacaoPedidoDetalheProduto::ProdutoNaTabela(double Produto) {
  auto filtro = FiltroTabela(*this, Pedido());
  filtro.push_back({"CODIGO_PRODUTO", Variant(Produto)});
  return !Valor(kSqlProdutoNaTabela, filtro).IsNull();
}

// Looks up the internal key behind the code the clerk types; 0 stands for a code that has no
// product.
double TF_DigitacaoPedidoDetalheProduto::RetornaSequencialProduto(double CodigoProduto) {
  return ValorOuZero(Valor(kSqlSequencialProduto, {{"CODIGO_PRODUTO", Variant(CodigoProduto)}}));
}

// Keeps the code as it was before typing. edtProdutoExit compares it with the new one to decide
// whether the product's defaults are written over the item's values.
void TF_DigitacaoPedidoDetalheProduto::edtProdutoEnter(TObject*) {
  Old_produto = Txt(MainTable, "CODIGO_PRODUTO");
  edtValorUnitario->SetEnabled(true);
}

void TF_DigitacaoPedidoDetalheProduto::btnProdutoClick(TObject*) {
  // The handler can also be reached by a direct call, so it tests the button's state itself.
  if (!btnProduto->Enabled()) return;
  TQuery* p = Pedido();
  auto parametros = FiltroTabela(*this, p);
  parametros.push_back(
      {"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()});
  // The 2 picks the second column of the search, the product code, while the clerk searches by the
  // description in the first. A null means nothing was chosen, and the item stays as it was.
  Variant codigo = PesquisaPalavra(kSqlPesquisaProduto, 2, parametros);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_PRODUTO")->SetValue(codigo);
  // Writing the field does not make the edit fire its exit, so the product step is run by hand;
  // without it the item would have a code but no name, unit or price.
  edtProdutoExit(edtProduto);
}

// The product step, run on leaving the edit and after a search. It checks the price table, then
// the agent's line, then whether the material is blocked, and only after that sets the product
// keys and the price. The commission, campaign and shipping steps at the end also run for an empty
// code, but not after a failed check.
void TF_DigitacaoPedidoDetalheProduto::edtProdutoExit(TObject*) {
  TQuery* it = MainTable;
  TQuery* p = Pedido();
  TF_DigitacaoPedidoDetalhe* det = Detalhe();
  TF_DigitacaoPedido* lista = Lista();
  // Drops the quota of the previous product at once, so that it is not left on show when the code
  // is empty or a check ends the step. btnAtualizaCotaClick opens it again.
  Q_Disponibilidade->Close();
  const std::string codigo = Trim(Txt(it, "CODIGO_PRODUTO"));
  if (!codigo.empty()) {
    New_produto = codigo;
    const double produto = Num(it, "CODIGO_PRODUTO");
    // The code and name are cleared before the refusal, so the item does not keep a product
    // outside the table. The steps below have no branch for a refused product and count on Recusa
    // not returning.
    if (!ProdutoNaTabela(produto)) {
      it->FieldByName("CODIGO_PRODUTO")->Clear();
      it->FieldByName("NOME")->Clear();
      Recusa("Este produto não pertence à tabela de preço selecionada ! ", mtWarning, edtProduto);
    }
    Owned<TQuery> prod = AbreQuery(kSqlProduto, {{"CODIGO_PRODUTO", Variant(produto)}});
    // Defaults are written only for a new item, only when the code really changed, and not for an
    // order with a return note. Passing through the edit again with the same code therefore keeps
    // what the clerk set afterwards.
    if (Inserindo() && New_produto != Old_produto && p->FieldByName("NOTA_DEVOLUCAO")->IsNull()) {
      if (Txt(prod.get(), "TIPO_MATERIAL") == "S" ||
          lista->ProcessoSimplificadoExpedicaoManual == 1) {
        // Here the mode is fixed at B and the choice is locked as well; the two branches below set
        // a mode but leave the choice as it is.
        rgModoEmbarque->SetEnabled(false);
        it->FieldByName("MODO_EMBARQUE")->SetAsString("B");
      } else if (tabExportacao->TabVisible && gbNotasExportacao->Visible()) {
        it->FieldByName("MODO_EMBARQUE")->SetAsString("B");
      } else {
        // Only an exact L gives L; an empty or different default of the product falls back to B.
        it->FieldByName("MODO_EMBARQUE")
            ->SetAsString(Txt(prod.get(), "FORMA_EXPEDICAO_PADRAO") == "L" ? "L" : "B");
      }
      it->FieldByName("DESC_UNIDADE_PRODUTO")
          ->SetValue(prod->FieldByName("DESC_UNIDADE_PRODUTO")->AsVariant());
      // A product without a shipping unit type leaves the item's present type untouched instead of
      // blanking it.
      if (!prod->FieldByName("TIPO_UNIDADE_EXPEDICAO")->IsNull())
        it->FieldByName("TIPO_UNIDADE_MEDIDA")
            ->SetValue(prod->FieldByName("TIPO_UNIDADE_EXPEDICAO")->AsVariant());
      // UNIDADE is the product's weight unit, or its unit of measure when it has no weight unit.
      // The description set above follows the same choice, so the two agree.
      it->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(prod->FieldByName("UNIDADE")->AsVariant());
    }
    // The agent must sell the product's line; otherwise the clerk picks again.
    Owned<TQuery> linha =
        AbreQuery(kSqlLinhaRepresentante,
                  {{"SEQUENCIAL_LINHA", prod->FieldByName("SEQUENCIAL_LINHA")->AsVariant()},
                   {"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()}});
    // This returns before the price, stock and campaign steps, since there is no product left for
    // them to work on.
    if (linha->IsEmpty()) {
      MessageDlg(
          "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do cadastro do agente.",
          mtWarning, {mbOK}, 0);
      it->FieldByName("CODIGO_PRODUTO")->Clear();
      Foca(edtProduto);
      return;
    }
    // Unlike the defaults above, this part also runs when an existing item is given another
    // product.
    if (Txt(it, "CODIGO_PRODUTO") != Old_produto) {
      it->FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")
          ->SetValue(prod->FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA")->AsVariant());
      const bool cco = Txt(prod.get(), "TIPO_CLASSIFICACAO") == "CCO";
      // The slaughter destination applies only to products classified CCO. For others the panel is
      // hidden and both fields are emptied, or a destination picked for the former product would
      // stay in the item unseen.
      pnlDestinoAbate->SetVisible(cco);
      if (!cco) {
        it->FieldByName("ID_DESTINO_ABATE")->Clear();
        it->FieldByName("DESCRICAO_DESTINO_ABATE")->Clear();
      }
    }
    it->FieldByName("NOME")->SetValue(
        BuscaValorCampo("VORTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", Variant(codigo)));
    // The query is closed first so that it runs again with this product's material rather than
    // keep the rows of the last one.
    Q_Verifica->Close();
    Q_Verifica->ParamByName("CODIGO_MATERIAL")
        .SetValue(prod->FieldByName("CODIGO_MATERIAL")->AsVariant());
    Q_Verifica->Open();
    // Abort raises a silent exception, so nothing below runs: the keys, the price and the stock
    // are not updated for a blocked material.
    if (!Q_Verifica->IsEmpty() && Txt(Q_Verifica, "TIPO") == "B") {
      Application().MessageBox("Não é possível realizar esta operação com um material bloqueado",
                               "Material bloqueado", MB_ICONWARNING);
      Foca(edtProduto);
      Abort();
    }
    // The discount can be typed only if the agent's line grants one: a DESCONTO of 5 opens the
    // edit in white, 0 or null leaves it disabled and grey.
    const bool desconto = Num(linha.get(), "DESCONTO") != 0;
    edtDesconto->SetEnabled(desconto);
    edtDesconto->Color = desconto ? clWhite : clSilver;
    det->sequencial_linha = Num(prod.get(), "SEQUENCIAL_LINHA");
    // Must be set before the quota is refreshed, because btnAtualizaCotaClick reads this member
    // and not the item's field.
    sequencial_produto = Num(prod.get(), "SEQUENCIAL_PRODUTO");
    it->FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencial_produto);
    btnAtualizaCotaClick(nullptr);

    // The price: fetched unless the clerk may type it on this table.
    const bool digitaPreco = AlteraPreco && Num(p, "CONDICAO_DESCONTO_ACRESCER") != 1;
    // With the quantity negotiated per item the price is fetched on every pass, even where the
    // clerk may type it.
    if (lista->vQtdeNegociadaPorItem) {
      it->FieldByName("VALOR_UNITARIO")->SetAsFloat(BuscaPrecoProduto(codigo));
    } else if (Inserindo()) {
      // When the auxiliary quantity is required, the unit goes back to the product's own on each
      // pass of a new item, also when the code did not change or the order has a return note.
      if (det->vExigeInfQtdeAuxiliar == 1)
        it->FieldByName("CODIGO_UNIDADE_MEDIDA")
            ->SetValue(prod->FieldByName("UNIDADE")->AsVariant());
      if (!digitaPreco) it->FieldByName("VALOR_UNITARIO")->SetAsFloat(BuscaPrecoProduto(codigo));
    } else if (Editando()) {
      // An altered item keeps its price unless the price is missing or the product differs from
      // the stored one. With product 10 stored at 5.00, leaving the edit with 10 keeps 5.00, while
      // changing it to 20 fetches a new price even if the clerk may type prices.
      TField* gravado = it->FieldByName("CODIGO_PRODUTO");
      if ((it->FieldByName("VALOR_UNITARIO")->IsNull() && !digitaPreco) ||
          ValorOuZero(gravado->OldValue()) != produto)
        it->FieldByName("VALOR_UNITARIO")->SetAsFloat(BuscaPrecoProduto(codigo));
    }
  }
  PassoComissao();
  if (!codigo.empty()) Estoque_Vendas(Num(it, "CODIGO_PRODUTO"));
  // The customer's own code for the product is suggested only when the order asks for it and the
  // field is still blank, so a code already typed is not overwritten. If the query finds no
  // earlier code, the field stays blank.
  if (det->vExigeInfPedidoCompraXML == 1 && !codigo.empty() &&
      Trim(Txt(it, "CODIGO_PRODUTO_CLIENTE")).empty()) {
    Q_CodigoProdutoClienteAnterior->Close();
    Q_CodigoProdutoClienteAnterior->ParamByName("CODIGO_PRODUTO")
        .SetValue(it->FieldByName("CODIGO_PRODUTO")->AsVariant());
    for (const char* c : {"CODIGO_CLIENTE", "CODIGO_EMPRESA", "NUMERO_PEDIDO"})
      Q_CodigoProdutoClienteAnterior->ParamByName(c).SetValue(p->FieldByName(c)->AsVariant());
    Q_CodigoProdutoClienteAnterior->Open();
    if (!Q_CodigoProdutoClienteAnterior->IsEmpty())
      it->FieldByName("CODIGO_PRODUTO_CLIENTE")
          ->SetValue(
              Q_CodigoProdutoClienteAnterior->FieldByName("CODIGO_PRODUTO_CLIENTE")->AsVariant());
  }
  PassoCampanha();
  HabilitaFormaExpedicao();
  // Lets waiting events run, so other handlers may change the form or the item here. Keep it last,
  // as code after it could not rely on the values read above.
  Application().ProcessMessages();
}

void TF_DigitacaoPedidoDetalheProduto::QuantidadeEnter(TObject*) {
  TQuery* it = MainTable;
  // Anything but U, an empty type included, counts as kilos.
  vUnidadeMedida = Txt(it, "TIPO_UNIDADE_MEDIDA") != "U" ? "KG" : "UN";
  // A quantity needs a product first, so the focus goes back when the code is blank.
  if (Trim(edtProduto->Text()).empty()) Foca(edtProduto);
  // The starting point for QuantidadeExit, which reprices and totals only if the quantity differs
  // from this one.
  Old_quantidade = Num(it, "QUANTIDADE");
}

void TF_DigitacaoPedidoDetalheProduto::QuantidadeExit(TObject*) {
  TQuery* it = MainTable;
  // The save clears the focus before it fires this exit: the shipped
  // quantity is then checked by the item's post, not here.
  if (ActiveControl()) VerificaExpedicao();
  New_quantidade = Num(it, "QUANTIDADE");
  // Just passing through the edit changes nothing: entering with 10 and leaving with 10 stops
  // here, leaving with 12 goes on to the price and the total.
  if (!EmEdicao(it) || New_quantidade == Old_quantidade) return;
  const std::string codigo = Txt(it, "CODIGO_PRODUTO");
  const bool digitaPreco = AlteraPreco && Num(Pedido(), "CONDICAO_DESCONTO_ACRESCER") != 1;
  // Outside negotiated quantities, a new quantity fetches the price only for a new item with
  // auxiliary quantity or an altered item still without a price, and in neither case where the
  // clerk types it.
  if (Lista()->vQtdeNegociadaPorItem) {
    it->FieldByName("VALOR_UNITARIO")->SetAsFloat(BuscaPrecoProduto(codigo));
  } else if (((Inserindo() && Detalhe()->vExigeInfQtdeAuxiliar == 1) ||
              (Editando() && it->FieldByName("VALOR_UNITARIO")->IsNull())) &&
             !digitaPreco) {
    it->FieldByName("VALOR_UNITARIO")->SetAsFloat(BuscaPrecoProduto(codigo));
  }
  // An item tied to a campaign is priced again whatever the branches above decided, so a price
  // typed by the clerk is replaced too.
  if (Num(it, "ID_CAMPANHA_FIFO") != 0)
    it->FieldByName("VALOR_UNITARIO")->SetAsFloat(BuscaPrecoProduto(codigo));
  // Comes last because the total has to use the price just fetched.
  Valor_Total();
}

// A quantity means nothing once its unit changes: 500 typed as kilos would otherwise be read as
// 500 units.
void TF_DigitacaoPedidoDetalheProduto::rgTipoUnidadeMedidaClick(TObject*) {
  if (EmEdicao(MainTable)) MainTable->FieldByName("QUANTIDADE")->Clear();
}

void TF_DigitacaoPedidoDetalheProduto::rgTipoUnidadeMedidaExit(TObject*) {
  TQuery* it = MainTable;
  if (EmEdicao(it)) {
    it->FieldByName("DESC_UNIDADE")
        ->SetAsString(Txt(it, "TIPO_UNIDADE_MEDIDA") == "P" ? "QUILOS" : "UNIDADE");
    // Shows three decimals for either unit, so 1234.5 appears as 1,234.500 with the separators of
    // the locale.
    it->FieldByName("QUANTIDADE")->DisplayFormat = "###,###,##0.000";
    CalculaMedia();
  }
  if (!Trim(Txt(it, "CODIGO_PRODUTO")).empty())
    it->FieldByName("NOME")->SetValue(
        BuscaValorCampo("VORTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO",
                        it->FieldByName("CODIGO_PRODUTO")->AsVariant()));
}

// The auxiliary quantity belongs to the second mode only. Under the simplified manual process
// choosing that mode locks the choice and leaves the panel as it is; otherwise the panel shows
// when the auxiliary quantity is required.
void TF_DigitacaoPedidoDetalheProduto::rgModoEmbarqueClick(TObject*) {
  if (rgModoEmbarque->ItemIndex() == 0) {
    pnlQuantidadeAuxiliar->SetVisible(false);
  } else if (rgModoEmbarque->ItemIndex() == 1) {
    if (Lista()->ProcessoSimplificadoExpedicaoManual == 1)
      rgModoEmbarque->SetEnabled(false);
    else
      pnlQuantidadeAuxiliar->SetVisible(Detalhe()->vExigeInfQtdeAuxiliar == 1);
  }
}

// Fast entry: with nothing more to type, leaving the price saves the item
// (an altered one closes the form, a new one goes on to the next).
void TF_DigitacaoPedidoDetalheProduto::edtValorUnitarioExit(TObject*) {
  Valor_Total();
  TQuery* it = MainTable;
  // A visible discount, commission or export tab means there is still something to fill in, so the
  // item is not saved from here. Price and quantity must both be above zero, and orders whose
  // origin is BO are left out.
  if (Lista()->origem != "BO" && !edtDesconto->Visible() && !edtComissao->Visible() &&
      Num(it, "VALOR_UNITARIO") > 0 && Num(it, "QUANTIDADE") > 0 && !tabExportacao->TabVisible) {
    // The product edit comes back only if the search button is enabled, so a product that is
    // locked stays locked.
    if (btnProduto->Enabled()) edtProduto->SetEnabled(true);
    if (Editando())
      B_Grava->Click();
    else
      AvancaProximoItem();
  }
}

void TF_DigitacaoPedidoDetalheProduto::edtDescontoExit(TObject*) {
  Valor_Total();
  // When the commission is visible it is the field still to come, and edtComissaoExit moves on
  // instead.
  if (!edtComissao->Visible() && Num(MainTable, "VALOR_UNITARIO") > 0) {
    edtProduto->SetEnabled(true);
    AvancaProximoItem();
  }
}

// The commission is the last value of fast entry, so leaving it moves on without looking at the
// price.
void TF_DigitacaoPedidoDetalheProduto::edtComissaoExit(TObject*) {
  Valor_Total();
  edtProduto->SetEnabled(true);
  AvancaProximoItem();
}

// The commercial stock of the product for the order's shipping date.
void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(double CodigoProduto) {
  // With the group hidden nobody sees the figures, so the query is not run.
  if (!gbEstoqueComercial->Visible()) return;
  TQuery* p = Pedido();
  // The shipping date comes first, then the delivery date, then today by the server's clock
  // without the time, so the query has a date even for an order that has none.
  Variant embarque = p->FieldByName("DATA_EMBARQUE")->AsVariant();
  if (embarque.IsNull()) embarque = p->FieldByName("DATA_ENTREGA")->AsVariant();
  if (embarque.IsNull()) embarque = Variant(TDateTime(DateOf(DataHoraServidor())));
  const bool versao2 = ValorOuZero(ValorConfiguracao("VERSAO_ESTOQUE_COMERCIAL")) == 2;
  Q_Estoque_venda->Close();
  // The text goes in before the values, because setting it rebuilds the parameter list. Only
  // version 1 takes the company, hence the test before binding it; a setting that is missing or
  // not 2 means version 1.
  Q_Estoque_venda->SQL.SetText(versao2 ? item_pedido::kSqlEstoqueVendaV2
                                       : item_pedido::kSqlEstoqueVendaV1);
  if (!versao2)
    Q_Estoque_venda->ParamByName("CODIGO_EMPRESA")
        .SetValue(p->FieldByName("CODIGO_EMPRESA")->AsVariant());
  Q_Estoque_venda->ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(Codigo_Almoxarifado);
  Q_Estoque_venda->ParamByName("CODIGO_PRODUTO").SetAsFloat(CodigoProduto);
  Q_Estoque_venda->ParamByName("DATA_EMBARQUE").SetValue(embarque);
  Q_Estoque_venda->Open();
}

void TF_DigitacaoPedidoDetalheProduto::btnAtualizaEstoqueClick(TObject*) {
  // Closed before the test, so that an item without a product shows no figures instead of the last
  // ones.
  Q_Estoque_venda->Close();
  if (!Trim(Txt(MainTable, "CODIGO_PRODUTO")).empty())
    Estoque_Vendas(Num(MainTable, "CODIGO_PRODUTO"));
}

// The quota of the item's product, for the order's region, sector, company
// and day and the item's campaign.
void TF_DigitacaoPedidoDetalheProduto::btnAtualizaCotaClick(TObject*) {
  TQuery* p = Pedido();
  Q_Disponibilidade->Close();
  for (const char* c :
       {"SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_SETOR_VENDA", "CODIGO_EMPRESA", "DATA_EMISSAO"})
    Q_Disponibilidade->ParamByName(c).SetValue(p->FieldByName(c)->AsVariant());
  // Taken from the member that edtProdutoExit sets, so it follows the last product that passed its
  // checks, not a code still being typed.
  Q_Disponibilidade->ParamByName("SEQUENCIAL_PRODUTO").SetAsFloat(sequencial_produto);
  Q_Disponibilidade->ParamByName("ID_CAMPANHA_FIFO")
      .SetValue(MainTable->FieldByName("ID_CAMPANHA_FIFO")->AsVariant());
  Q_Disponibilidade->Open();
}

}  // namespace vorta
