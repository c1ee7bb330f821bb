// The commercial terms of an item: the price table it is priced from and
// whether the order may use it, the commission it carries and who may
// change it, and the FIFO campaign it takes part in.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// Whether the type of a price table lets the clerk type the price; a table
// without a type, or not found, does.
constexpr const char* kSqlPermiteAlterarPreco = R"sql(
SELECT /*PRG#270*/ NVL(TT.PERMITIR_ALTERAR_PRECO, 1) PERMITIR_ALTERAR_PRECO
  FROM VORTA_VEN.TABELA_PRECO T
  LEFT JOIN VORTA_VEN.TIPO_TABELA TT ON TT.ID_TIPO_TABELA = T.ID_TIPO_TABELA
 WHERE T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
)sql";

// Turns a table's key into its number, for validaTabelaPrecoItem when the table list is closed or
// empty.
constexpr const char* kSqlNumeroTabela = R"sql(
SELECT /*PRG#270*/ NUMERO_TABELA FROM VORTA_VEN.TABELA_PRECO
 WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
)sql";

// A select from DUAL gives one row, so the absence of a standard commission shows as a null value,
// which PassoComissao tests.
constexpr const char* kSqlComissaoPadrao = R"sql(
SELECT /*PRG#270*/ VORTA_VEN.PKG_PEDIDO.COMISSAO(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO,
                                                :SEQUENCIAL_TABELA_PRECO) COMISSAO
  FROM DUAL
)sql";

// A campaign of the order's company, valid on its issue date, for its
// agent, its price table and the product.
constexpr const char* kSqlCampanhaDoItem = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.CAMPANHA_FIFO C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND EXISTS (SELECT 1 FROM VORTA_VEN.CAMPANHA_FIFO_REPRESENTANTE CR, VORTA_FIN.REPRESENTANTE R,
                      VORTA_VEN.ENTIDADE E
                WHERE CR.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
                  AND E.ID_ENTIDADE = R.ID_ENTIDADE
                  AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.CAMPANHA_FIFO_TABELA_PRECO CT, VORTA_VEN.TABELA_PRECO T
                WHERE CT.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO
                  AND T.NUMERO_TABELA = :NUMERO_TABELA)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.CAMPANHA_FIFO_ITEM CI, VORTA_VEN.PRODUTO P
                WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
                  AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)
)sql";

// Checks one campaign already entered on the item: company, period and product. Unlike the query
// above it does not test agent or price table. BETWEEN takes in both ends, so an order issued on
// the last day of the period still qualifies.
constexpr const char* kSqlCampanhaVigente = R"sql(
SELECT /*PRG#270*/ 1 FROM VORTA_VEN.CAMPANHA_FIFO C
 WHERE C.ID_CAMPANHA_FIFO = :ID_CAMPANHA_FIFO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND :DATA_EMISSAO BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND EXISTS (SELECT 1 FROM VORTA_VEN.CAMPANHA_FIFO_ITEM CI, VORTA_VEN.PRODUTO P
                WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO
                  AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)
)sql";

// Besides giving the text to show, this answers whether the campaign code exists: edtCampanhaExit
// takes a null result as not found.
constexpr const char* kSqlDescricaoCampanha = R"sql(
SELECT /*PRG#270*/ DESCRICAO FROM VORTA_VEN.CAMPANHA_FIFO WHERE ID_CAMPANHA_FIFO = :ID_CAMPANHA_FIFO
)sql";

// The position is worked out at each call because the discount may be shown or hidden between
// items. With the discount edit at 100, the commission goes to 124 when the discount is visible
// and to 100 when it is not.
void MostraComissao(TF_DigitacaoPedidoDetalheProduto& f) {
  for (TControl* c :
       std::initializer_list<TControl*>{f.lblComissao, f.edtComissao, f.lblComissaoPct})
    c->SetVisible(true);
  // Below the discount when that is shown.
  f.edtComissao->Top = f.edtDesconto->Visible() ? f.edtDesconto->Top + 24 : f.edtDesconto->Top;
}

// Both rights must be 1: the one from Q_Comissao to alter the item's commission and the user's own
// to see it. Q_Comissao must have been opened by AbreComissao first, whereas the user's settings
// are opened here when needed. The empty tests stand before the reads, so no field is read from a
// query without rows.
bool PodeVerComissao(TF_DigitacaoPedidoDetalheProduto& f) {
  TQuery* func = f.Q_Parametro_Funcionario;
  if (!func->Active()) func->Open();
  return !f.Q_Comissao->IsEmpty() && Num(f.Q_Comissao, "ALTERA_COMISSAO_ITEM_PEDIDO") == 1 &&
         !func->IsEmpty() && Num(func, "PERMITE_VISUALIZAR_COMISSAO") == 1;
}

// The query is closed and opened again so that it answers for the order now on screen and not for
// an earlier one.
void AbreComissao(TF_DigitacaoPedidoDetalheProduto& f) {
  f.Q_Comissao->Close();
  f.Q_Comissao->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(f.Pedido()->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  f.Q_Comissao->Open();
}

// The order's price tables the item may take, of the order's kind of
// negotiated quantity.
constexpr const char* kSqlTabelasDoItemInicio = R"sql(
SELECT TMP.* FROM ()sql";
// NVL makes a table without a stored variation equal to 0, so it matches an order whose variation
// is 0 and is left out for an order with 1.
constexpr const char* kSqlTabelasDoItemFim = R"sql() TMP
 WHERE NVL(TMP.VARIACAO_UNIDADE_VENDIDA, 0) = :VARIACAO_UNIDADE_VENDIDA
)sql";
// This adds to the WHERE of the closing part, so it can only be appended after it. It is used when
// the order's variation is 1.
constexpr const char* kSqlTabelasDoItemTipo =
    R"sql(   AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA
)sql";

// The company's FIFO campaigns in force on the order's day that hold the
// product; the day and codes are written in (:DATA as DD/MM/YYYY).
constexpr const char* kSqlPesquisaCampanhas = R"sql(
SELECT C.ID_CAMPANHA_FIFO "Código", C.DESCRICAO "Descrição",
       C.DATA_VIGENCIA_INICIAL "Vigência Inicial", C.DATA_VIGENCIA_FINAL "Vigência Final"
  FROM VORTA_VEN.CAMPANHA_FIFO C
 WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND TO_DATE(:DATA, 'DD/MM/YYYY') BETWEEN C.DATA_VIGENCIA_INICIAL AND C.DATA_VIGENCIA_FINAL
   AND EXISTS (SELECT 1 FROM VORTA_VEN.CAMPANHA_FIFO_ITEM CI
                WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO
                  AND CI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
 ORDER BY C.DATA_VIGENCIA_INICIAL DESC
)sql";

}  // namespace

// ---- price tables ---------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::PreparaTabelasPreco() {
  // Builds the list of tables for the item, places it on the right row and sets
  // vSequencialTabelaPreco, from which FormShow then derives the right to alter the price.
  TQuery* p = Pedido();
  TQuery* it = MainTable;
  const bool variacao = Num(p, "VARIACAO_UNIDADE_VENDIDA") == 1;
  // The select supplied by the detail form is wrapped as the subquery TMP, which lets the filters
  // below apply to its result columns whatever its inner text is. It must therefore return both
  // VARIACAO_UNIDADE_VENDIDA and TIPO_QTDE_NEGOCIADA.
  std::string sql =
      kSqlTabelasDoItemInicio + Detalhe()->alimentaSqlTabelaPreco("P") + kSqlTabelasDoItemFim;
  if (variacao) sql += kSqlTabelasDoItemTipo;
  // The query is closed before its text changes, and its parameters are filled after, since they
  // come from the new text.
  Q_TabelaPreco->Close();
  Q_TabelaPreco->SQL.SetText(sql);
  // A table or order without a stored variation has none.
  Q_TabelaPreco->ParamByName("VARIACAO_UNIDADE_VENDIDA")
      .SetValue(Variant(Num(p, "VARIACAO_UNIDADE_VENDIDA")));
  // This parameter exists only when the extra filter was appended above, so the same condition
  // guards both places.
  if (variacao)
    Q_TabelaPreco->ParamByName("TIPO_QTDE_NEGOCIADA")
        .SetValue(p->FieldByName("TIPO_QTDE_NEGOCIADA")->AsVariant());
  Q_TabelaPreco->Open();
  bool posicionada = false;
  if (Inserindo()) {
    cbTabelaPreco->SetEnabled(true);
    // A new item starts on the order's table; when the list does not hold
    // it, the item still keeps the order's table rather than whichever row
    // the list happens to be on, until the clerk picks one.
    const Variant tabelaPedido = p->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsVariant();
    posicionada = Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", tabelaPedido);
    it->FieldByName("SEQUENCIAL_TABELA_PRECO")->SetValue(tabelaPedido);
  } else {
    // The table of a stored item is fixed; the list is only placed on it so that the combo shows
    // the right one.
    cbTabelaPreco->SetEnabled(false);
    // An existing item is priced from its own table, not from whichever
    // table the list shows first.
    posicionada = Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO",
                                        it->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsVariant());
  }
  // The list's row counts only when Locate found it and its key is not 0. With the order on table
  // 7 and an item on table 15, the result is 15 when the list holds 15, and 7 when it does not.
  vSequencialTabelaPreco = posicionada && Num(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO") != 0
                               ? Num(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO")
                               : Num(p, "SEQUENCIAL_TABELA_PRECO");
}

// Reacts to a table picked from the open list. Picking the same table again changes nothing, so
// the product already typed is kept.
void TF_DigitacaoPedidoDetalheProduto::cbTabelaPrecoCloseUp(TObject*) {
  if (!Q_TabelaPreco->Active() || Q_TabelaPreco->IsEmpty()) return;
  Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", cbTabelaPreco->KeyValue());
  const double escolhida = Num(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO");
  if (escolhida == vSequencialTabelaPreco) return;
  vSequencialTabelaPreco = escolhida;
  // A product and its price belong to the table they were chosen from, so a new table empties the
  // product. The product's exit handler then runs with the empty code, and the table itself is
  // checked last.
  MainTable->FieldByName("CODIGO_PRODUTO")->Clear();
  MainTable->FieldByName("NOME")->Clear();
  edtProdutoExit(edtProduto);
  validaTabelaPrecoItem();
}

// Covers a table changed without opening the list. After a pick already handled by
// cbTabelaPrecoCloseUp the working table equals the chosen one, so this returns before clearing
// the product a second time.
void TF_DigitacaoPedidoDetalheProduto::cbTabelaPrecoExit(TObject*) {
  if (!Q_TabelaPreco->Active() || Q_TabelaPreco->IsEmpty()) return;
  Q_TabelaPreco->Locate("SEQUENCIAL_TABELA_PRECO", cbTabelaPreco->KeyValue());
  const double escolhida = Num(Q_TabelaPreco, "SEQUENCIAL_TABELA_PRECO");
  if (escolhida == vSequencialTabelaPreco) return;
  vSequencialTabelaPreco = escolhida;
  MainTable->FieldByName("CODIGO_PRODUTO")->Clear();
  MainTable->FieldByName("NOME")->Clear();
  validaTabelaPrecoItem();
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double SequencialTabelaPreco) {
  Variant v =
      Valor(kSqlPermiteAlterarPreco, {{"SEQUENCIAL_TABELA_PRECO", Variant(SequencialTabelaPreco)}});
  // A null result, as for a table that is not found, allows typing. Otherwise 1 allows it and 0
  // forbids it.
  return v.IsNull() || ValorOuZero(v) == 1;
}

// The item's own table must take the order's payment condition, be free
// and belong to the order's client (or to its agent while the client has
// none of its own).
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem() {
  // The checks work on the table's number, not its key. It comes from the row the list is on, or
  // is looked up from the item's key when the setting for several tables is off and the list was
  // never opened.
  TQuery* p = Pedido();
  double numero =
      Q_TabelaPreco->Active() && !Q_TabelaPreco->IsEmpty()
          ? Num(Q_TabelaPreco, "NUMERO_TABELA")
          : ValorOuZero(Valor(kSqlNumeroTabela,
                              {{"SEQUENCIAL_TABELA_PRECO",
                                MainTable->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsVariant()}}));
  // The checks run in order and the first failure is the one reported: payment condition, then
  // block, then owner. Failure is signalled through Recusa, so true is the only value this method
  // returns.
  if (Valor(kSqlCondicaoNaTabela,
            {{"NUMERO", Variant(numero)},
             {"CONDICAO", p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsVariant()}})
          .IsNull())
    Recusa(
        "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !");
  if (Valor(kSqlOcorrenciaTabela, {{"NUMERO", Variant(numero)}}).AsString() == "B")
    Recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!");
  // When the parameters are closed or empty the switch counts as 0, and the value passed on is
  // reduced to 1 or 0.
  TQuery* parametros = Lista()->Q_Parametros;
  const double descentralizada = parametros->Active() && !parametros->IsEmpty()
                                     ? Num(parametros, "TABELA_PRECO_DESCENTRALIZADA")
                                     : 0;
  Owned<TQuery> t = AbreQuery(
      kSqlTabelaDoPedido, {{"NUMERO", Variant(numero)},
                           {"DESCENTRALIZADA", Variant(descentralizada == 1 ? 1.0 : 0.0)},
                           {"EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                           {"CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                           {"REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()}});
  if (t->IsEmpty()) Recusa("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
  return true;
}

// ---- commission -------------------------------------------------------------------------

// An item being altered shows its commission to who may change it; the
// commission it had is what a change is judged against.
void TF_DigitacaoPedidoDetalheProduto::ComissaoAoMostrar() {
  // The commission query must be opened before PodeVerComissao, which reads it.
  AbreComissao(*this);
  // OldValue is the value before the current edit, so what the clerk types does not move the base
  // that ValidaPermissaoUsuario compares with. A null commission counts as 0.
  OldComissao = ValorOuZero(MainTable->FieldByName("COMISSAO")->OldValue());
  if (PodeVerComissao(*this)) MostraComissao(*this);
}

// The commission step of an item's product: it works out the standard commission, applies it where
// the item has none of its own, and shows the controls. For a user without the rights it ends
// early and the item's commission is left untouched.
void TF_DigitacaoPedidoDetalheProduto::PassoComissao() {
  AbreComissao(*this);
  if (!PodeVerComissao(*this)) return;
  TQuery* it = MainTable;
  const Variant padrao =
      Valor(kSqlComissaoPadrao,
            {{"SEQUENCIAL_PEDIDO", Pedido()->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()},
             {"SEQUENCIAL_PRODUTO", Variant(sequencial_produto)},
             {"SEQUENCIAL_TABELA_PRECO", it->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsVariant()}});
  // The refusal needs all four conditions: the order does not use its own commission, a commission
  // type is set, its composition is not "R", and no standard commission came back. With any of
  // them missing, a null standard is accepted.
  if (Num(Q_Comissao, "UTILIZA_COMISSAO_PEDIDO") == 0 &&
      !Q_Comissao->FieldByName("ID_TIPO_COMISSAO")->IsNull() &&
      Txt(Q_Comissao, "COMPOSICAO") != "R" && padrao.IsNull())
    Recusa("Verifique a configuração do Tipo de Comissão do Agente: !");
  // Writing a field needs the row in edit or insert state, and the item may have been only in
  // view.
  if (!EmEdicao(it)) it->Edit();
  // A new item takes the standard commission when its product is chosen; one
  // that has a commission is judged against the one it had
  // (ComissaoAoMostrar). The save passes through the product edit again, and
  // the commission the clerk typed since then stands.
  if ((Inserindo() && New_produto != Old_produto) || it->FieldByName("COMISSAO")->IsNull()) {
    // The base for later comparison moves together with the value. With a standard of 2.5 both
    // become 2.5, so a user who may not reduce is held to 2.5; with a null standard the base is 0.
    it->FieldByName("COMISSAO")->SetValue(padrao);
    OldComissao = ValorOuZero(padrao);
  }
  MostraComissao(*this);
}

// Judges a typed commission against OldComissao. With a base of 3, mode 0 refuses 2.5 and takes 3
// or 3.5, while mode 1 refuses 3.5 and takes 3 or 2.5. False comes after the message is shown, so
// the caller only has to stop.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double Comissao) {
  TQuery* func = Q_Parametro_Funcionario;
  if (!func->Active()) func->Open();
  // A user who may not see the commission is not shown its edit, so there is no change of theirs
  // to judge. A null mode, or one other than 0 and 1, sets no limit either.
  if (func->IsEmpty() || Num(func, "PERMITE_VISUALIZAR_COMISSAO") != 1) return true;
  const Variant modo = func->FieldByName("MODO_ALTERACAO_COMISSAO")->AsVariant();
  if (modo.IsNull()) return true;
  if (ValorOuZero(modo) == 0 && Comissao < OldComissao) {
    MessageDlg("Usuário não possui permissão para reduzir o percentual de comissão!", mtInformation,
               {mbOK}, 0);
    return false;
  }
  if (ValorOuZero(modo) == 1 && Comissao > OldComissao) {
    MessageDlg("Usuário não possui permissão para aumentar o percentual de comissão!",
               mtInformation, {mbOK}, 0);
    return false;
  }
  return true;
}

// ---- FIFO campaign ------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::PassoCampanha() {
  TQuery* it = MainTable;
  TQuery* p = Pedido();
  if (Trim(Txt(it, "CODIGO_PRODUTO")).empty()) {
    pnlCampanha->SetVisible(false);
    return;
  }
  const bool existe = !Valor(kSqlCampanhaDoItem,
                             {{"CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                              {"DATA_EMISSAO", p->FieldByName("DATA_EMISSAO")->AsVariant()},
                              {"CODIGO_ENTIDADE_REPRESENTANTE",
                               p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->AsVariant()},
                              {"NUMERO_TABELA", p->FieldByName("NUMERO_TABELA")->AsVariant()},
                              {"CODIGO_PRODUTO", it->FieldByName("CODIGO_PRODUTO")->AsVariant()}})
                           .IsNull();
  pnlCampanha->SetVisible(existe);
  // When no campaign fits, the code is cleared, so that one entered for an earlier product does
  // not stay on the item behind a hidden panel.
  if (existe)
    Foca(edtCampanha);
  else
    it->FieldByName("ID_CAMPANHA_FIFO")->Clear();
}

// Tests the campaign on the current item row against a product passed by the caller. The date
// compared is the order's issue date, not today's, so an old order keeps the campaigns of its own
// time.
bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const std::string& CodigoProduto) {
  TQuery* p = Pedido();
  return !Valor(kSqlCampanhaVigente,
                {{"ID_CAMPANHA_FIFO", MainTable->FieldByName("ID_CAMPANHA_FIFO")->AsVariant()},
                 {"CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                 {"DATA_EMISSAO", p->FieldByName("DATA_EMISSAO")->AsVariant()},
                 {"CODIGO_PRODUTO", Variant(CodigoProduto)}})
              .IsNull();
}

void TF_DigitacaoPedidoDetalheProduto::btnCampanhaClick(TObject*) {
  Foca(edtCampanha);
  TQuery* p = Pedido();
  // The text must have the day first, since the query reads it back with the mask DD/MM/YYYY.
  const std::string data =
      FormatDateTime("dd/mm/yyyy", p->FieldByName("DATA_EMISSAO")->AsDateTime());
  // The search form receives finished SQL text and not parameters, so the values are written in:
  // the codes first, then the quoted day in place of :DATA.
  const std::string sql = StringReplace(
      SQLComCodigos(kSqlPesquisaCampanhas, {{":CODIGO_EMPRESA", Num(p, "CODIGO_EMPRESA")},
                                            {":SEQUENCIAL_PRODUTO", sequencial_produto}}),
      ":DATA", QuotedStr(data), false, false);
  F_PesquisaGlobal5->Caption = "Pesquisa Campanha FIFO";
  // The search form is shared, so its caption is put back when this method ends, also when the
  // search throws.
  ScopeExit volta([] { F_PesquisaGlobal5->Caption = "Pesquisa"; });
  Variant codigo = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 3, 2);
  // Null means that nothing was chosen; returning before Edit leaves the item as it was.
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_CAMPANHA_FIFO")->SetValue(codigo);
  // Setting the field from code does not run the edit's exit, so it is called here to give a
  // picked campaign the same checks, description and price as a typed one.
  edtCampanhaExit(edtCampanha);
}

// There are three outcomes: a known campaign is checked and sets the price, an unknown one is
// refused, and an empty code clears the description.
void TF_DigitacaoPedidoDetalheProduto::edtCampanhaExit(TObject*) {
  TQuery* it = MainTable;
  const std::string codigo = Txt(it, "CODIGO_PRODUTO");
  if (Num(it, "ID_CAMPANHA_FIFO") != 0) {
    const Variant descricao =
        Valor(kSqlDescricaoCampanha,
              {{"ID_CAMPANHA_FIFO", it->FieldByName("ID_CAMPANHA_FIFO")->AsVariant()}});
    if (!descricao.IsNull()) {
      // The period and product are checked before the item is touched, so a refused campaign does
      // not change its description or price.
      if (!CampanhaVigente(codigo))
        Recusa("Data de vigência da campanha " + Txt(it, "ID_CAMPANHA_FIFO") +
                   " está fora da data de emissão deste pedido!",
               mtWarning, edtCampanha);
      it->FieldByName("DESCRICAO_CAMPANHA")->SetValue(descricao);
      // The campaign can change the price, so it is looked up again and replaces any unit price
      // typed before.
      it->FieldByName("VALOR_UNITARIO")->SetAsFloat(BuscaPrecoProduto(codigo));
    } else if (edtCampanha->CanFocus()) {
      it->FieldByName("DESCRICAO_CAMPANHA")->Clear();
      Recusa("Não foi localizado Campanha. Por favor verifique.", mtWarning, edtCampanha);
    }
  } else {
    it->FieldByName("DESCRICAO_CAMPANHA")->Clear();
  }
  // The quota is refreshed for any item with a product, with or without a campaign, once the
  // checks above have let it through.
  if (!Trim(codigo).empty()) btnAtualizaCotaClick(nullptr);
}

}  // namespace vorta
