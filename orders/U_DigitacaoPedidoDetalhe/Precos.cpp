// An item's price held against what the price table allows: the campaign
// floor, the released, agreed, base-table, promotional, table and minimum
// prices, the maximum that refuses or sends the order to approval; the
// "Preço Mínimo" column; and the negotiated quantity of the whole order
// with "&Calcular", which reprices every item for it.
#include <algorithm>
#include <map>

#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace pedido_detalhe {

// Answers the prices of one product under one set of terms. ConsultaPrecoTabela fills the binds by
// name, so a bind renamed here must be renamed there too. The callers read the columns by name as
// well, among them PRECO_MINIMO, PRECO_LIBERADO and PRECO_MAXIMO, and T.* passes them through as
// the function returns them.
const char* const kSqlPplTabelaPreco = R"sql(
SELECT /*PRG#270*/ T.*
  FROM TABLE(VORTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,
         :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA,
         :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA,
         :ID_SECAO_COMERCIAL, :PESO, :QUANTIDADE_PREVISTA, :SEQUENCIAL_ITEM_PEDIDO,
         :ID_CAMPANHA_FIFO)) T
)sql";

}  // namespace pedido_detalhe

namespace {

// COMPOSICAO decides the last step of ChecaPrecos: only the value "O" makes it write the item's
// table price again.
constexpr const char* kSqlTipoComissao = R"sql(
SELECT /*PRG#270*/ TC.COMPOSICAO
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_FIN.TIPO_COMISSAO TC
 WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
)sql";

// Used by ChecaPrecos only when the setting valor_unitario_tabela_preco is "T"; the price comes
// from this package function and not from the price query already open.
constexpr const char* kSqlValorUnitarioTabela = R"sql(
SELECT /*PRG#270*/ VORTA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:TABELA, :PRODUTO, :LINHA,
                                                                   :CONDICAO, :CLIENTE, :REGIAO)
       VALOR_TABELA
  FROM DUAL
)sql";

// TRUNC drops the digits past the fourth decimal without rounding: 10.00996 becomes 10.0099, not
// 10.0100.
constexpr const char* kSqlValor = R"sql(
select /*PRG#270*/ trunc(:valor,4) valor from dual
)sql";

// Reprices one stored item at the minimum price for the order's quantity.
constexpr const char* kSqlRepreciaItem = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET VALOR_UNITARIO = :PRECO_MINIMO, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_TABELA = :PRECO_MINIMO_TABELA, VALOR_UNITARIO_MINIMO = :PRECO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// Both sides of a price limit go through this before they are compared, so a difference past the
// fourth decimal does not refuse a price.
double R4(double v) { return TF_DigitacaoPedidoDetalhe::ArredondaDecimais(4, v); }

std::string Quatro(double v) { return FormatFloat("0.0000", v); }

}  // namespace

// Leaves its answer open in Q_PPL_TABELA_PRECO, which the item checks, the grid minimums and the
// order's recalculation share, so each call replaces the answer before it. The arguments run in
// the reverse order of the query's binds, from date to price table, and all but the date are
// doubles: two swapped by mistake still compile and price the item on the wrong terms.
void TF_DigitacaoPedidoDetalhe::ConsultaPrecoTabela(TDateTime Data, double Campanha,
                                                    double ItemPedido, double Quantidade,
                                                    double Peso, double Secao, double Especie,
                                                    double Representante, double Regiao,
                                                    double Linha, double Condicao, double Cliente,
                                                    double Empresa, double Produto, double Tabela) {
  TQuery* q = Q_PPL_TABELA_PRECO;
  q->Close();
  const std::pair<const char*, Variant> valores[] = {
      {"SEQ_TABELA_PRECO", Variant(Tabela)},
      {"SEQ_PRODUTO", Variant(Produto)},
      {"CODIGO_EMPRESA", Variant(Empresa)},
      {"CODIGO_CLIENTE", Variant(Cliente)},
      {"SEQ_CONDICAO_PAGAMENTO", Variant(Condicao)},
      {"DATA", Variant(Data)},
      {"SEQUENCIAL_LINHA", Variant(Linha)},
      {"SEQUENCIAL_REGIAO_VENDA", Variant(Regiao)},
      {"CODIGO_REPRESENTANTE", Variant(Representante)},
      {"SEQ_ESPECIE_COBRANCA", Variant(Especie)},
      {"ID_SECAO_COMERCIAL", Variant(Secao)},
      {"PESO", Variant(Peso)},
      {"QUANTIDADE_PREVISTA", Variant(Quantidade)},
      {"SEQUENCIAL_ITEM_PEDIDO", Variant(ItemPedido)},
      {"ID_CAMPANHA_FIFO", Variant(Campanha)}};
  for (const auto& [nome, valor] : valores) q->ParamByName(nome).SetValue(valor);
  q->Open();
}

// The price checks of an item before it is posted, on the answer of the
// price query already opened for it.
void TF_DigitacaoPedidoDetalhe::ChecaPrecos() {
  TQuery* it = Q_Item_Pedido;
  TQuery* p = MainTable;
  TQuery* q = Q_PPL_TABELA_PRECO;
  TF_DigitacaoPedidoDetalheProduto* form = F_DigitacaoPedidoDetalheProduto;
  // An empty answer reads as price 0, so a product without a price row meets no floor here instead
  // of failing on a missing record.
  auto preco = [q](const char* coluna) { return q->IsEmpty() ? 0.0 : Num(q, coluna); };
  auto focaPreco = [form] {
    if (form && form->Visible()) Foca(form->edtValorUnitario);
  };
  // Does not come back: Abort leaves ChecaPrecos by an exception and the post stops. The message
  // and the focus therefore have to come first, and the code after a call to this runs only for an
  // accepted price.
  auto recusaMinimo = [&](double valor) {
    MessageDlg("Valor unitário não pode ser menor que " + Quatro(valor) + " !", mtWarning, {mbOK},
               0);
    focaPreco();
    Abort();
  };
  // An item in a campaign answers only to the campaign's floor; the floors of steps 3 and 4 and
  // the maximum let it through.
  const bool semCampanha = Num(it, "ID_CAMPANHA_FIFO") == 0;
  const double unitario = Num(it, "VALOR_UNITARIO");
  // The price cut to four decimals before it is compared, in line with what AjustaPrecoUnitario
  // stores. A typed 10.00996 counts as 10.0099 here and fails a floor of 10.0100, which it would
  // meet if it were only rounded.
  const double p4 = R4(TruncaDecimais(4, unitario));
  // These members outlive the item. Without the reset, the campaign floor of an earlier item would
  // still be there for AjustaPrecoUnitario to apply to this one.
  precoFifo_ = 0;
  precoMinimoTabela_ = 0;

  // 1. The floor of a FIFO campaign.
  if (Num(it, "CODIGO_PRODUTO") > 0 && Num(it, "ID_CAMPANHA_FIFO") > 0 && preco("PRECO_FIFO") > 0) {
    precoFifo_ = preco("PRECO_FIFO");
    if (R4(precoFifo_) > R4(unitario)) {
      MessageDlg("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ " +
                     Quatro(precoFifo_) + " ) !",
                 mtWarning, {mbOK}, 0);
      // Quantity and price are both emptied, so the clerk enters them again; this has to happen
      // before Abort, which ends the method.
      it->FieldByName("QUANTIDADE")->Clear();
      it->FieldByName("VALOR_UNITARIO")->Clear();
      if (form && form->Visible()) form->FocaEditAposMensagem();
      Abort();
    }
  }
  TQuery* parametros = Lista()->Q_Parametros;
  const bool abaixoTabela = parametros->Active() && !parametros->IsEmpty() &&
                            Num(parametros, "ITEM_PEDIDO_ABAIXO_TABELA") != 0;
  // Only the first of the next three branches that applies is run: the parameter that allows sales
  // below the table wins over the discount condition, and that one over the table's rules.
  // ValidaTabelaPreco is not even asked when one of the first two holds.
  if (abaixoTabela) {
    // 2. No floor at all.
    it->FieldByName("VALOR_UNITARIO_TABELA")->SetAsFloat(preco("PRECO_MINIMO_TABELA"));
  } else if (Num(p, "CONDICAO_DESCONTO_ACRESCER") == 1) {
    // 3. The discount condition adds to the price: the release or the agreement is the floor.
    if (preco("PRECO_LIBERADO") > 0) {
      it->FieldByName("PESO_MINIMO_NEGOCIADO")->SetAsFloat(preco("PESO_MINIMO_NEGOCIADO"));
      // A released price stands in for the agreed one, even when it is lower: released at 9.00
      // with an agreement at 9.50, a price of 9.20 passes.
      if (R4(preco("PRECO_LIBERADO")) > p4 && semCampanha)
        recusaMinimo(R4(preco("PRECO_LIBERADO")));
    } else if (R4(preco("PRECO_ACORDO")) > p4 && semCampanha) {
      recusaMinimo(R4(preco("PRECO_ACORDO")));
    }
  } else if (ValidaTabelaPreco()) {
    // 4. The table's rules.
    const double minimo = preco("PRECO_MINIMO");
    precoMinimoTabela_ = preco("PRECO_MINIMO_TABELA");
    if (preco("TABELA_PRECO_BASE") != 0) {
      // A table built on a base table can only be checked when the product is linked to a product
      // of that base, so a missing link stops the item before any price is compared.
      if (q->IsEmpty() || q->FieldByName("SEQUENCIAL_PRODUTO_BASE")->IsNull()) {
        MessageDlg(
            "O Produto " + Txt(it, "CODIGO_PRODUTO") + " não está informado na Tabela Base " +
                (q->IsEmpty() ? std::string() : Txt(q, "NUMERO_TABELA_BASE")) + " .Verifique!",
            mtWarning, {mbOK}, 0);
        if (form && form->Visible()) Foca(form->edtProduto);
        Abort();
      }
      // The base price is not a floor itself, it only decides whether the others are asked. With a
      // base of 10.00, a price of 10.00 or more passes at once. At 9.50 with nothing released, a
      // table price of 9.20 lets it pass and one of 9.80 refuses it, showing 9.8000.
      if (R4(preco("PRECO_BASE")) > p4) {
        if (preco("PRECO_LIBERADO") <= 0) {
          if (preco("PRECO_PROMOCAO") > 0 && R4(preco("PRECO_PROMOCAO")) > R4(unitario) &&
              semCampanha)
            recusaMinimo(R4(preco("PRECO_PROMOCAO")));
          if (R4(preco("PRECO_TABELA")) > p4 && semCampanha)
            recusaMinimo(R4(preco("PRECO_TABELA")));
        } else {
          it->FieldByName("PESO_MINIMO_NEGOCIADO")->SetAsFloat(preco("PESO_MINIMO_NEGOCIADO"));
          // With a release, the promotional and table prices are not looked at: released at 9.00,
          // a price of 9.50 passes even when the table says 9.80.
          const double liberado = R4(TruncaDecimais(4, preco("PRECO_LIBERADO")));
          if (liberado > p4 && semCampanha) recusaMinimo(liberado);
        }
      }
    } else if (R4(minimo) > R4(unitario) && semCampanha) {
      recusaMinimo(R4(minimo));
    }
    // Reached only when no floor refused the price, so the item keeps these limits beside a price
    // that met them.
    it->FieldByName("PESO_MINIMO_NEGOCIADO")->SetAsFloat(preco("PESO_MINIMO_NEGOCIADO"));
    it->FieldByName("VALOR_UNITARIO_TABELA")->SetAsFloat(precoMinimoTabela_);
    it->FieldByName("VALOR_UNITARIO_MINIMO")->SetAsFloat(minimo);
    // The ceiling is checked after the floors and can still stop the post.
    ValidaPrecoMaximo(R4(unitario), R4(preco("PRECO_TABELA")), R4(preco("PRECO_LIBERADO")),
                      R4(preco("PRECO_MAXIMO")));
  }

  // 5. The table price kept for agents paid on it.
  if (Valor(kSqlTipoComissao,
            {{"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()}})
          .AsString() == "O") {
    if (ValorConfiguracao("valor_unitario_tabela_preco").AsString() == "T") {
      // The item's own price table wins, and the order's is used only when the item has none. As
      // this runs after the branches above, the function's answer replaces the table price they
      // wrote.
      const double tabela = it->FieldByName("SEQUENCIAL_TABELA_PRECO")->IsNull()
                                ? Num(p, "SEQUENCIAL_TABELA_PRECO")
                                : Num(it, "SEQUENCIAL_TABELA_PRECO");
      it->FieldByName("VALOR_UNITARIO_TABELA")
          ->SetValue(
              Valor(kSqlValorUnitarioTabela,
                    {{"TABELA", Variant(tabela)},
                     {"PRODUTO", it->FieldByName("SEQUENCIAL_PRODUTO")->AsVariant()},
                     {"LINHA", Variant(sequencial_linha)},
                     {"CONDICAO", p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant()},
                     {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                     {"REGIAO", p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsVariant()}}));
    } else {
      it->FieldByName("VALOR_UNITARIO_TABELA")->SetAsFloat(precoMinimoTabela_);
    }
  }
}

// The unit price as the order keeps it: raised to the campaign's floor, else
// cut to four decimals by the database.
void TF_DigitacaoPedidoDetalhe::AjustaPrecoUnitario() {
  TQuery* it = Q_Item_Pedido;
  // Relies on ChecaPrecos having set precoFifo_ for this same item. That check compares rounded
  // values, so a price of 10.0000 passes a floor of 10.00004; the exact comparison here then
  // raises it to 10.00004.
  if (Num(it, "VALOR_UNITARIO") < precoFifo_ && Num(it, "ID_CAMPANHA_FIFO") > 0)
    it->FieldByName("VALOR_UNITARIO")->SetAsFloat(precoFifo_);
  else
    it->FieldByName("VALOR_UNITARIO")
        ->SetValue(Valor(kSqlValor, {{"valor", Variant(Num(it, "VALOR_UNITARIO"))}}));
}

// Refuses a price above the maximum by Abort, or only warns when the order's category needs
// approval and the billing setting allows it. It reads the category afresh for the current order.
void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(double Preco, double, double PrecoLiberado,
                                                  double PrecoMaximo) {
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsVariant());
  Q_Categoria->Open();
  const bool necessitaAprovacao =
      !Q_Categoria->IsEmpty() && Txt(Q_Categoria, "NECESSITA_APROVACAO") == "S";
  // No ceiling applies to a zero price, to a price equal to the maximum at four decimals, or to an
  // item in a campaign.
  if (Preco == 0 || !(R4(PrecoMaximo) < R4(Preco)) || Num(Q_Item_Pedido, "ID_CAMPANHA_FIFO") != 0)
    return;
  double mostrado = PrecoMaximo;
  // A released price takes the place of the maximum once that is exceeded. With a maximum of 10.00
  // and a release at 12.00, 11.00 passes, while 13.00 is stopped and the message shows 12.0000.
  if (PrecoLiberado > 0) {
    if (!(R4(PrecoLiberado) < R4(Preco))) return;
    mostrado = PrecoLiberado;
  }
  const std::string valor = "R$ " + FormatFloat(",0.0000", mostrado);
  // Both conditions are needed to go on. This path returns normally, so the item is still posted
  // at the high price; when either fails, the code below aborts the post.
  if (necessitaAprovacao && ValorConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_O") {
    MessageDlg("O valor máximo permitido é de " + valor + ". O Pedido será enviado para Aprovação!",
               mtWarning, {mbOK}, 0);
    return;
  }
  MessageDlg("O valor máximo permitido é de " + valor, mtWarning, {mbOK}, 0);
  Abort();
}

// The minimum price of each item for the quantity it is priced at, shown in
// the grid only.
void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoGrade() {
  TQuery* p = MainTable;
  TQuery* it = Q_Item_Pedido;
  // On a closed order, or with the items not open, the minimums and the note stay as they were
  // last worked out.
  if (Num(p, "FECHADO") > 0 || !it->Active()) return;
  const int atual = it->RecNo();
  itemAbaixoDoMinimo_ = false;
  // The loop moves the item query that the grid shows. The guard puts the clerk's row back even
  // when a price query throws halfway.
  ScopeExit volta([&] {
    if (atual > 0 && it->Active() && !it->IsEmpty()) it->SetRecNo(atual);
  });
  for (it->First(); !it->Eof(); it->Next()) {
    // When the order is negotiated as a mix, each item is priced at the larger of the planned and
    // the entered total: planned 500 with 300 entered gives 500, with 620 entered gives 620.
    // Otherwise the item's own quantity counts.
    double quantidade =
        Lista()->vExibirQtdeNegociadaMixProduto
            ? std::max(Num(p, "QUANTIDADE_PREVISTA"), Num(it, "TOTAL_QUANTIDADE_ITEM"))
            : Num(it, "QUANTIDADE_ITEM_FATOR");
    const double tabela = it->FieldByName("SEQUENCIAL_TABELA_PRECO")->IsNull()
                              ? Num(p, "SEQUENCIAL_TABELA_PRECO")
                              : Num(it, "SEQUENCIAL_TABELA_PRECO");
    ConsultaPrecoTabela(p->FieldByName("DATA_EMISSAO")->AsDateTime(), Num(it, "ID_CAMPANHA_FIFO"),
                        Num(it, "SEQUENCIAL_ITEM_PEDIDO"), quantidade, 0,
                        Num(p, "ID_SECAO_COMERCIAL"), Num(p, "ID_ESPECIE_COBRANCA"),
                        Num(p, "CODIGO_REPRESENTANTE"), Num(p, "SEQUENCIAL_REGIAO_VENDA"),
                        Num(it, "SEQUENCIAL_LINHA"), Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"),
                        Num(p, "CODIGO_CLIENTE"), Num(p, "CODIGO_EMPRESA"),
                        Num(it, "SEQUENCIAL_PRODUTO"), tabela);
    const double minimo =
        Q_PPL_TABELA_PRECO->IsEmpty() ? 0 : Num(Q_PPL_TABELA_PRECO, "PRECO_MINIMO");
    // Kept by item key for Q_Item_PedidoCalcFields, which shows it; nothing is written to the item
    // itself.
    precosMinimos_[Num(it, "SEQUENCIAL_ITEM_PEDIDO")] = minimo;
    // One item below its minimum is enough, and later ones do not clear the flag. Both sides are
    // rounded, so 9.99996 against 10.0000 does not count as below.
    if (R4(Num(it, "VALOR_UNITARIO")) < R4(minimo)) itemAbaixoDoMinimo_ = true;
  }
  MostraNotaPrecoMinimo();
  // Each row came to its figure before it was read: the column is drawn
  // again from the figures now known.
  if (atual > 0 && !it->IsEmpty()) it->SetRecNo(atual);
  it->Resync();
}

// The note is the grid's own state, not a side effect of drawing it: it
// tells the clerk who may release prices that some item sells below its
// minimum, whether or not the grid has been painted yet.
void TF_DigitacaoPedidoDetalhe::MostraNotaPrecoMinimo() {
  pnlMensagemGrid->SetVisible(vPERMITE_LIBERAR_PRECO_VENDA && itemAbaixoDoMinimo_);
}

// Reads only figures already worked out and runs no query, since it is called as rows are read. An
// item not yet in the map shows 0.0000 until AtualizaPrecoMinimoGrade has gone through it.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoCalcFields(TDataSet& ds) {
  auto it = precosMinimos_.find(Num(&ds, "SEQUENCIAL_ITEM_PEDIDO"));
  ds.FieldByName("PRECO_MINIMO")
      ->SetAsString(FormatFloat("###,##0.0000", it == precosMinimos_.end() ? 0 : it->second));
}

// Cancelled and wholly cut items read apart from the live ones; to the
// clerk who may release prices, an item sold below its minimum reads in red
// (the note under the grid is decided with the minimums).
void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(TcxGridDBTableView* v, int linha,
                                                              TcxGridDBColumn*,
                                                              TcxCellStyle& estilo, bool&) {
  const TcxGridRow& r = v->Rows(linha);
  if (!r.IsData) return;
  TQuery* it = Q_Item_Pedido;
  // Reads the row being drawn by its record number, because the query's current record is usually
  // another row.
  auto valor = [&](const char* campo) {
    return it->RowValue(r.RecNo, it->FieldByName(campo)->Index());
  };
  estilo.TextColor = clBlack;
  if (valor("ROTULO").AsString() == "CANCELADO") estilo.TextColor = clRed;
  // Both tests are needed: an item with 10 left and 5 cut keeps its colour, one with 0 left and 5
  // cut turns green. The colours are set in turn and the last one stands, so green also replaces
  // the red of a cancelled item.
  if (ValorOuZero(valor("QUANTIDADE")) == 0 && ValorOuZero(valor("QUANTIDADE_CORTE")) > 0)
    estilo.TextColor = clGreen;
  if (linha == v->FocusedRowIndex()) {
    estilo.Color = TColor(6956042);
    estilo.TextColor = clWhite;
  }
  if (!vPERMITE_LIBERAR_PRECO_VENDA || it->Editing()) return;
  TcxGridDBColumn* unitario = v->GetColumnByFieldName("VALOR_UNITARIO");
  TcxGridDBColumn* minimo = v->GetColumnByFieldName("PRECO_MINIMO");
  double preco = 0, precoMinimo = 0;
  // The prices are taken from the cell texts; when either does not read as a number, the row keeps
  // the colour it has so far.
  if (!TryStrToFloat(v->CellText(linha, unitario), preco) ||
      !TryStrToFloat(v->CellText(linha, minimo), precoMinimo))
    return;
  // Comes last, so it also replaces the white text of the focused row.
  if (preco < precoMinimo) estilo.TextColor = clRed;
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TObject*) {
  if (!Lista()->vExibirQtdeNegociadaMixProduto) return;
  TQuery* p = MainTable;
  if (!EmEdicao(p)) p->Edit();
  double total = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                     ? Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM")
                     : 0;
  // What is still to be entered to reach the planned quantity, never below zero: planned 500 with
  // 420 entered leaves 80, with 620 entered gives -120, stored as 0.
  double resta = Arredonda(0, Num(p, "QUANTIDADE_PREVISTA") - total);
  p->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(resta < 0 ? 0 : resta);
  QuantidadePrevista_OK = Num(p, "QUANTIDADE_PREVISTA") > 0;
  // On a new order whose header checks have all passed, leaving this field goes straight on to
  // adding an item.
  if (p->State() == dsInsert && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK &&
      TabelaPreco_OK && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok &&
      QuantidadePrevista_OK)
    B_Adiciona->Click();
  // The planned quantity can decide the quantity each item is priced at, so the minimums are
  // worked out again.
  AtualizaPrecoMinimoGrade();
}

void TF_DigitacaoPedidoDetalhe::btnCalcularClick(TObject*) {
  if (!btnCalcular->Enabled()) return;
  TQuery* p = MainTable;
  // Saves or drops the order's changes as alterarPedido answers, and in both cases leaves the
  // order in edit, which the field writes after it depend on.
  auto gravaOuCancela = [this, p] {
    if (alterarPedido())
      Grava();
    else
      p->Cancel();
    if (!EmEdicao(p)) p->Edit();
  };
  if (Num(p, "RESTANTE_MIX_PRODUTO") > 0) {
    // Any answer but Yes aborts before the order or an item has been touched.
    if (MessageDlg(
            "ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista).",
            mtConfirmation, mbYesNo) != mrYes)
      Abort();
    if (EmEdicao(p)) {
      modifica_item = true;
      gravaOuCancela();
      // Set after the first save or cancel, so a cancel there cannot discard it. With 500 planned
      // and 420 entered, the plan becomes 420 and nothing remains; the order is still in edit, so
      // the next block handles this change.
      p->FieldByName("QUANTIDADE_PREVISTA")
          ->SetAsFloat(Arredonda(0, Num(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM")));
      p->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(0);
    }
  }
  if (EmEdicao(p)) {
    modifica_item = false;
    gravaOuCancela();
  }
  Foca(cxGridItens);
  // The repricing updates the item table directly. Changes still waiting in the item query are
  // dropped so that they cannot later be applied over the new prices.
  if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
  TQuery* empresa = Lista()->Q_Empresa;
  const double codigoEmpresa = empresa->Active() && !empresa->IsEmpty()
                                   ? Num(empresa, "CODIGO_EMPRESA")
                                   : Num(p, "CODIGO_EMPRESA");
  for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next()) {
    TQuery* it = Q_Item_Pedido;
    // Each item is priced at TOTAL_QUANTIDADE_ITEM, not at its own quantity, so a larger order can
    // bring a better minimum to all its items.
    ConsultaPrecoTabela(p->FieldByName("DATA_EMISSAO")->AsDateTime(), Num(it, "ID_CAMPANHA_FIFO"),
                        Num(it, "SEQUENCIAL_ITEM_PEDIDO"), Num(it, "TOTAL_QUANTIDADE_ITEM"), 0,
                        Num(p, "ID_SECAO_COMERCIAL"), Num(p, "ID_ESPECIE_COBRANCA"),
                        Num(p, "CODIGO_REPRESENTANTE"), Num(p, "SEQUENCIAL_REGIAO_VENDA"),
                        sequencial_linha, Num(p, "SEQUENCIAL_CONDICAO_PAGAMENTO"),
                        Num(p, "CODIGO_CLIENTE"), codigoEmpresa, Num(it, "SEQUENCIAL_PRODUTO"),
                        Num(p, "SEQUENCIAL_TABELA_PRECO"));
    TQuery* q = Q_PPL_TABELA_PRECO;
    // An item without a positive minimum keeps its stored price instead of being repriced to zero.
    if (!q->IsEmpty() && Num(q, "PRECO_MINIMO") > 0)
      Executa(kSqlRepreciaItem,
              {{"PRECO_MINIMO", q->FieldByName("PRECO_MINIMO")->AsVariant()},
               {"PESO_MINIMO_NEGOCIADO", q->FieldByName("PESO_MINIMO_NEGOCIADO")->AsVariant()},
               {"PRECO_MINIMO_TABELA", q->FieldByName("PRECO_MINIMO_TABELA")->AsVariant()},
               {"SEQUENCIAL_ITEM_PEDIDO", it->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()}});
    if (Q_Item_Pedido->UpdatesPending()) Q_Item_Pedido->CancelUpdates();
  }
  // The updates went past the item query, which still holds the old prices until it is opened
  // again.
  ReabreItens();
}

}  // namespace vorta
