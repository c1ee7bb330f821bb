// The distribution of an order over the stores of its client's network:
// one row per item with 50 store slots, the stores chosen in the store
// picker and the quantities typed in the grid of the "Distribuição Rede"
// tab, none above the item's quantity.
#include <exception>
#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTransacao.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;
using distribuicao_rede::kSlots;

namespace {

// The items of the order with their distribution row and the trade name of
// each slot's store (the slots' columns and joins follow).
constexpr const char* kSqlItemDistribuicaoInicio = R"sql(
SELECT /*PRG#270*/ D.ID_PEDIDO_DISTRIBUICAO_REDE, P.CODIGO_PRODUTO, P.DESCRICAO,
       I.QUANTIDADE, DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', I.TIPO_UNIDADE_MEDIDA)
         TIPO_UNIDADE_MEDIDA,
       CASE WHEN NVL(I.EXPEDIDO, 0) = 1
              THEN DECODE(NVL(I.QUANTIDADE_PESO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_PESO)
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
              THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(P.PESO_LIQUIDO, 0))
            ELSE NVL(I.QUANTIDADE, 0) END PESO_ITEM,
       CASE WHEN NVL(I.EXPEDIDO, 0) = 1
              THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)
            WHEN NVL(I.PESO_MEDIO_ESTOQUE, NVL(P.PESO_LIQUIDO, 0)) = 0 THEN I.QUANTIDADE
            WHEN I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) < 1 THEN 1
            ELSE I.QUANTIDADE / NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) END QUANTIDADE_ITEM
)sql";

// Closes the statement after the slot joins, which belong to the FROM clause and so must come
// before this WHERE.
constexpr const char* kSqlItemDistribuicaoFim = R"sql(
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Items of the order that have no distribution row yet get one.
constexpr const char* kSqlPreparaDistribuicao = R"sql(
BEGIN
  INSERT INTO VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,
                                                  SEQUENCIAL_ITEM_PEDIDO)
  SELECT VORTA_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO
    FROM VORTA_VEN.ITEM_PEDIDO I
   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE D
                      WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO);
END;
)sql";

// The pieces each slot repeats, its number in place of "#".
constexpr const char* kSqlItemDistribuicaoColunasSlot = R"sql(,
       D.CODIGO_CLIENTE_#, D.QUANTIDADE_#, C#.NOME_FANTAZIA NOME_FANTASIA_#)sql";
// A left join, since an empty slot matches no client and must not drop the item. Each slot needs
// an alias of its own: slot 7 joins the client table as C7.
constexpr const char* kSqlItemDistribuicaoJuncaoSlot = R"sql(
  LEFT JOIN VORTA_FIN.CLIENTE C# ON C#.CODIGO_CLIENTE = D.CODIGO_CLIENTE_#)sql";
// One empty slot would make the whole sum null in SQL, hence the NVL around each term.
constexpr const char* kSqlQuantidadeSlot = R"sql(NVL(D.QUANTIDADE_#, 0))sql";
// Begins with the alias of the sum, so it has to follow the last quantity term directly. The left
// join keeps items that have no distribution row.
constexpr const char* kSqlItemDistribuicaoTabelas = R"sql( TOTAL_DISTRIBUIDO
  FROM VORTA_VEN.ITEM_PEDIDO I
  JOIN VORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE D
    ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)sql";

// The quantities typed in a row, all slots at once ("@" takes the slots).
constexpr const char* kSqlAlteraQuantidades = R"sql(
UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE
   SET @
 WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE
)sql";
// Every slot is assigned on each update, whether or not it was the one typed, so the row must
// carry all the QUANTIDADE_ fields.
constexpr const char* kSqlQuantidadeSlotAlterada = R"sql(QUANTIDADE_# = :QUANTIDADE_#)sql";

// The store a slot holds in the order's first row that holds one.
constexpr const char* kSqlColunaDoSlot = R"sql(
SELECT D.CODIGO_CLIENTE_# CODIGO_CLIENTE, # COLUNA
  FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE D
 WHERE D.ID_PEDIDO_DISTRIBUICAO_REDE =
       (SELECT MIN(X.ID_PEDIDO_DISTRIBUICAO_REDE)
          FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE X, VORTA_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
           AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND X.CODIGO_CLIENTE_# IS NOT NULL)
)sql";
// Starts with AND because it extends the WHERE of the piece above. It tests the row already picked
// there: a store is found in a slot only if the first row with that slot filled holds it.
constexpr const char* kSqlColunaDaLoja = R"sql(   AND D.CODIGO_CLIENTE_# = :CODIGO_CLIENTE
)sql";

// Puts the store in a slot of every row of the order, its quantities kept
// or cleared.
constexpr const char* kSqlGravaLojaSlot = R"sql(
UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_# = :CODIGO_CLIENTE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO
                                   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
)sql";
// Differs from the statement above only in emptying the slot's quantity in every row of the order.
constexpr const char* kSqlGravaLojaSlotZerando = R"sql(
UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE
   SET CODIGO_CLIENTE_# = :CODIGO_CLIENTE, QUANTIDADE_# = NULL
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO
                                   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
)sql";

// The piece as slot `n` writes it.
std::string NoSlot(const char* modelo, int n) {
  // A piece can hold several "#", and all of them must become the same number, or columns and
  // aliases of different slots would mix.
  return StringReplace(modelo, "#", std::to_string(n), true, false);
}

constexpr const char* kErroTotal =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.";

std::string Slot(const char* coluna, int n) { return std::string(coluna) + std::to_string(n); }

// Joins the pieces in the order SQL requires: item columns, slot columns, total, tables, slot
// joins, filter. Only the slot pieces go through NoSlot, as the opening piece has a "#" of its own
// in its comment.
std::string SqlItemDistribuicao() {
  std::string colunas, juncoes, total;
  for (int n = 1; n <= kSlots; ++n) {
    colunas += NoSlot(kSqlItemDistribuicaoColunasSlot, n);
    juncoes += NoSlot(kSqlItemDistribuicaoJuncaoSlot, n);
    // The first term opens a new column with a comma and the others add to it, giving ",
    // NVL(D.QUANTIDADE_1, 0) + NVL(D.QUANTIDADE_2, 0)" and so on up to the alias
    // TOTAL_DISTRIBUIDO.
    total += (n > 1 ? " + " : ",\n       ") + NoSlot(kSqlQuantidadeSlot, n);
  }
  return std::string(kSqlItemDistribuicaoInicio) + colunas + total + kSqlItemDistribuicaoTabelas +
         juncoes + kSqlItemDistribuicaoFim;
}

std::string SqlAlteraQuantidades() {
  std::string slots;
  // Commas go between the assignments only; one before the first or after the last would break the
  // SET clause.
  for (int n = 1; n <= kSlots; ++n)
    slots += (n > 1 ? ",\n       " : "") + NoSlot(kSqlQuantidadeSlotAlterada, n);
  return StringReplace(kSqlAlteraQuantidades, "@", slots, false, false);
}

}  // namespace

namespace distribuicao_rede {

// Can be run again at any time: items that already have a row are skipped, so their stores and
// quantities stay, and only items added since then get an empty row.
void CriaLinhas(const Variant& Pedido) {
  ExecutaSQL(kSqlPreparaDistribuicao, {{"SEQUENCIAL_PEDIDO", Pedido}});
}

// One SELECT per slot, each giving the slot's number and its store, or no row when the slot is
// empty throughout the order. Different slots may take their store from different rows. With
// UmaLoja the caller must also bind CODIGO_CLIENTE.
std::string SqlLocalizaColuna(bool UmaLoja) {
  std::string sql;
  for (int n = 1; n <= kSlots; ++n) {
    const std::string slot = std::to_string(n);
    // No spaces are needed around UNION ALL: each piece begins or ends with a line break that
    // separates the words.
    sql += (n > 1 ? "UNION ALL" : "") + StringReplace(kSqlColunaDoSlot, "#", slot, true, false) +
           (UmaLoja ? NoSlot(kSqlColunaDaLoja, n) : "");
  }
  return sql;
}

// The slot is a number the program has checked; the store is bound.
void GravaLojaNoSlot(const Variant& Pedido, int Coluna, const Variant& Loja, bool ZeraQuantidades) {
  // The number becomes part of a column name, which cannot be a bind, so anything outside 1 to
  // kSlots is refused before the SQL is built.
  if (Coluna < 1 || Coluna > kSlots) throw Exception("Coluna de distribuição inválida");
  const std::string slot = std::to_string(Coluna);
  // Without ZeraQuantidades the quantities already in the slot remain and from then on count for
  // the store given here.
  const std::string sql = ZeraQuantidades
                              ? StringReplace(kSqlGravaLojaSlotZerando, "#", slot, true, false)
                              : StringReplace(kSqlGravaLojaSlot, "#", slot, true, false);
  ExecutaSQL(sql, {{"CODIGO_CLIENTE", Loja}, {"SEQUENCIAL_PEDIDO", Pedido}});
}

}  // namespace distribuicao_rede

// Must run before MontaGradeDistribuicao, which ties the grid to the data source created at the
// end of this method.
void TF_DigitacaoPedidoDetalhe::MontaDistribuicao() {
  Q_ItemDistribuicaoRede = QueryDaTela(this, "Q_ItemDistribuicaoRede");
  Q_ItemDistribuicaoRede->SQL.SetText(SqlItemDistribuicao());
  // These three are computed in the SELECT rather than read from a table column, so their type is
  // set here.
  for (const char* c : {"QUANTIDADE_ITEM", "PESO_ITEM", "TOTAL_DISTRIBUIDO"})
    Q_ItemDistribuicaoRede->SetFieldType(c, ftFloat);
  // Only an update statement is given: the grid changes quantities, while new rows come from
  // CriaLinhas.
  UPD_ItemDistribuicaoRede =
      AtualizacaoDaQuery(this, "UPD_ItemDistribuicaoRede", Q_ItemDistribuicaoRede,
                         {.ModifySQL = SqlAlteraQuantidades()});
  // Formats are set at each opening, and a field that is not found is passed over.
  Q_ItemDistribuicaoRede->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"TOTAL_DISTRIBUIDO", "PESO_ITEM"})
      if (TField* f = ds.FindField(c)) f->DisplayFormat = "###,###0.000";
    if (TField* f = ds.FindField("QUANTIDADE_ITEM")) f->DisplayFormat = "###,##0.#";
  };
  Q_ItemDistribuicaoRede->BeforePost = [this](TDataSet& ds) {
    Q_ItemDistribuicaoRedeBeforePost(ds);
  };
  // Each posted row goes to the database at once. ApplyUpdates runs the update and CommitUpdates
  // then clears the cached change, so the order of the two matters.
  Q_ItemDistribuicaoRede->AfterPost = [this](TDataSet&) {
    Q_ItemDistribuicaoRede->ApplyUpdates();
    Q_ItemDistribuicaoRede->CommitUpdates();
  };
  DS_ItemDistribuicaoRede = FonteDe(this, "DS_ItemDistribuicaoRede", Q_ItemDistribuicaoRede);
}

void TF_DigitacaoPedidoDetalhe::MontaGradeDistribuicao() {
  auto* topo = Painel(this, "pnlDistribuicaoRede", tabDistribuicaoRede);
  btnDestinos = Botao(this, "btnDestinos", topo, "Adicionar Clientes Distribuição");
  btnDestinos->Caption = "Destinos";
  btnDestinos->OnClick = [this](TObject* s) { btnDestinosClick(s); };
  cxGridDistribuicaoRede = make<TcxGrid>(this, "cxGridDistribuicaoRede", tabDistribuicaoRede);
  cxGridDistribuicaoRedeDBBTV = make<TcxGridDBBandedTableView>(this, "cxGridDistribuicaoRedeDBBTV");
  cxGridDistribuicaoRedeDBBTV->DataController.SetDataSource(DS_ItemDistribuicaoRede);
  // Band 0 holds the item's columns and band 1 the store slots; the BandIndex values below and
  // MontaGridDistribuicaoRede rely on these positions.
  cxGridDistribuicaoRedeDBBTV->Bands = {{"", 531, true}, {"Distribuição", 0, false}};
  cxGridDistribuicaoRede->AddLevel(cxGridDistribuicaoRedeDBBTV);
  for (auto [campo, titulo] : {std::pair{"CODIGO_PRODUTO", "Produto"},
                               {"DESCRICAO", "Descrição"},
                               {"QUANTIDADE_ITEM", "Qtde"},
                               {"PESO_ITEM", "Peso"},
                               {"TIPO_UNIDADE_MEDIDA", "Und."},
                               {"TOTAL_DISTRIBUIDO", "Total   Distribuido"}}) {
    TcxGridDBColumn* c = cxGridDistribuicaoRedeDBBTV->CreateColumn();
    c->Caption = titulo;
    c->DataBinding.FieldName = campo;
    c->Options.Editing = false;
    // None of these columns can be edited, and only the total can take the focus.
    c->Options.Focusing = std::string(campo) == "TOTAL_DISTRIBUIDO";
  }
  TcxGridDBColumn* id = cxGridDistribuicaoRedeDBBTV->CreateColumn();
  id->DataBinding.FieldName = "ID_PEDIDO_DISTRIBUICAO_REDE";
  id->Visible = false;
  id->Position.BandIndex = 1;
  // All slot columns are created once and hidden; MontaGridDistribuicaoRede later shows those that
  // have a store.
  for (int n = 1; n <= kSlots; ++n) {
    TcxGridDBColumn* c = cxGridDistribuicaoRedeDBBTV->CreateColumn(
        Slot("cxGridDistribuicaoRedeDBBTVQUANTIDADE_", n));
    c->DataBinding.FieldName = Slot("QUANTIDADE_", n);
    c->Position.BandIndex = 1;
    c->Width = 100;
    c->Visible = false;
    // The slot number is captured by value, so each column checks its own slot long after this
    // loop has ended.
    c->Properties.OnChange = [this, n](TObject*) { ValidaQuantidadeDistribuida(n); };
  }
  // Posts a row still being edited when the clerk leaves the grid, which takes it through the
  // BeforePost check and on to the database.
  cxGridDistribuicaoRede->OnExit = [this](TObject*) {
    if (Q_ItemDistribuicaoRede->State() == dsEdit) Q_ItemDistribuicaoRede->Post();
  };
}

// The row's total with the typed value in place of the slot's stored one.
double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const Variant& novoValor, int coluna) {
  TQuery* q = Q_ItemDistribuicaoRede;
  if (!q->Active() || q->IsEmpty()) return 0;
  double total = 0;
  // Stored quantities of 10, 20 and 5 with 15 typed in slot 2 give 10 + 15 + 5 = 30. A cell that
  // was blanked counts as 0 and is tested before any conversion to a number.
  for (int n = 1; n <= kSlots; ++n)
    total += n == coluna ? (Trim(novoValor.AsString()).empty() ? 0 : ValorOuZero(novoValor))
                         : Num(q, Slot("QUANTIDADE_", n).c_str());
  return total;
}

// A typed quantity may not take the row above the item's quantity: the
// cell goes back to what it held.
void TF_DigitacaoPedidoDetalhe::ValidaQuantidadeDistribuida(int coluna) {
  TQuery* q = Q_ItemDistribuicaoRede;
  TField* f = q->FieldByName(Slot("QUANTIDADE_", coluna));
  // Reaching the limit exactly is allowed. Both sides go through Milesimos, because as bare
  // doubles 0.1 + 0.2 comes out above 0.3. The limit is QUANTIDADE, in the item's own unit, not
  // the QUANTIDADE_ITEM on display: 10 KG not yet shipped, at an average weight of 2, shows 5 but
  // allows 10.
  if (Milesimos(calculaTotalDistribuido(f->AsVariant(), coluna)) <= Milesimos(Num(q, "QUANTIDADE")))
    return;
  // The old value has to be put back before the throw, which ends the method.
  f->SetValue(f->OldValue());
  throw Exception(kErroTotal);
}

// Adds up the whole row again at posting time, so a row is held to the limit however the post was
// started.
void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(TDataSet& ds) {
  double total = 0;
  for (int n = 1; n <= kSlots; ++n) total += Num(&ds, Slot("QUANTIDADE_", n).c_str());
  if (Milesimos(Num(&ds, "QUANTIDADE")) < Milesimos(total)) {
    MessageDlg(kErroTotal, mtError, {mbOK}, 0);
    // Abort raises a silent exception, hence the message before it. The post is cancelled and
    // AfterPost does not run, so nothing reaches the database.
    Abort();
  }
  // The total is computed by the SELECT and is not part of the update, so it is refreshed by hand;
  // otherwise the grid would show the old sum until the query is reopened.
  ds.FieldByName("TOTAL_DISTRIBUIDO")->SetAsFloat(total);
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TObject*) {
  // Setting the box from code can fire this event too; while the box is disabled nothing is
  // changed.
  if (!ckbDistribuicaoRede->Enabled()) return;
  if (EmEdicao(MainTable))
    MainTable->FieldByName("DISTRIBUICAO_REDE")->SetAsFloat(ckbDistribuicaoRede->Checked() ? 1 : 0);
  if (ckbDistribuicaoRede->Checked()) {
    tabDistribuicaoRede->TabVisible = true;
    // This only reads the rows that exist; creating missing ones and showing the store columns is
    // left to MontaGridDistribuicaoRede.
    AbreDistribuicao();
  } else {
    // Unticking closes the query and hides the tab but deletes nothing, so ticking again brings
    // back the same distribution.
    Q_ItemDistribuicaoRede->Close();
    tabDistribuicaoRede->TabVisible = false;
  }
}

void TF_DigitacaoPedidoDetalhe::AbreDistribuicao() {
  // Opening a query that is already open does nothing, so it is closed first for the new order
  // number to take effect.
  Q_ItemDistribuicaoRede->Close();
  Q_ItemDistribuicaoRede->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  Q_ItemDistribuicaoRede->Open();
}

// Every item gets its row; the stores of the slots are aligned over the
// order's rows (not for a cancelled order), all or nothing.
void TF_DigitacaoPedidoDetalhe::PreparaDistribuicaoRede() {
  const Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant();
  NaTransacao(*MainTable->Database(), [&] {
    distribuicao_rede::CriaLinhas(pedido);
    // Leaves only the lambda, not the transaction: the rows just created for a cancelled order are
    // kept, while its stores are not touched.
    if (Txt(MainTable, "SITUACAO") == "C") return;
    Owned<TQuery> colunas =
        AbreQuery(distribuicao_rede::SqlLocalizaColuna(false), {{"SEQUENCIAL_PEDIDO", pedido}});
    // Copies the store found for each slot to all rows. If slot 1 holds client 501 in an older row
    // and a new item's row is empty, both hold 501 afterwards, which lets the grid use one heading
    // per slot.
    for (; !colunas->Eof(); colunas->Next())
      distribuicao_rede::GravaLojaNoSlot(pedido, static_cast<int>(Num(colunas.get(), "COLUNA")),
                                         colunas->FieldByName("CODIGO_CLIENTE")->AsVariant());
  });
}

void TF_DigitacaoPedidoDetalhe::MontaGridDistribuicaoRede() {
  PreparaDistribuicaoRede();
  // Reopened after the preparation, so that new rows and aligned stores are in the result read
  // below.
  AbreDistribuicao();
  TcxGridDBBandedTableView* v = cxGridDistribuicaoRedeDBBTV;
  // Everything is hidden first because the stores may have changed since the last call; the
  // returns below then leave no outdated column on screen.
  for (int n = 1; n <= kSlots; ++n)
    v->GetColumnByFieldName(Slot("QUANTIDADE_", n))->Visible = false;
  v->Bands[0].Width = 531;
  v->Bands[1].Visible = false;
  TQuery* q = Q_ItemDistribuicaoRede;
  if (!q->Active() || q->IsEmpty()) return;
  // The first row speaks for the whole order, since the preparation has given every row the same
  // stores. For a cancelled order, which is not aligned, that row's own stores decide.
  q->First();
  int mostradas = 0;
  for (int n = 1; n <= kSlots; ++n) {
    if (q->FieldByName(Slot("CODIGO_CLIENTE_", n))->IsNull()) continue;
    TcxGridDBColumn* c = v->GetColumnByFieldName(Slot("QUANTIDADE_", n));
    // The heading has the client code on one line and the first 11 characters of the name on the
    // next: "SUPERMERCADO ABC" is cut to "SUPERMERCAD".
    c->Caption = Txt(q, Slot("CODIGO_CLIENTE_", n).c_str()) + "\r" +
                 Copy(Txt(q, Slot("NOME_FANTASIA_", n).c_str()), 1, 11);
    c->Visible = true;
    ++mostradas;
  }
  if (mostradas == 0) return;
  v->Bands[1].Visible = true;
  // With automatic width the columns would be squeezed into the visible area; turned off, the band
  // grows by 80 per store, so 3 stores make 240.
  v->OptionsView.ColumnAutoWidth = false;
  v->Bands[1].Width = 80 * mostradas;
}

// The picker is released and the grid rebuilt also when the picker fails.
void TF_DigitacaoPedidoDetalhe::btnDestinosClick(TObject*) {
  if (EmEdicao(MainTable)) GravaEVoltaEdicao();
  // Held outside the block so that a failure outlives the picker: the closing brace destroys the
  // form, the grid is rebuilt, and only then is the error passed on to the caller.
  std::exception_ptr erro;
  {
    Owned<TF_DigitacaoPedidoDetalhesRedeLojas> lojas(
        make<TF_DigitacaoPedidoDetalhesRedeLojas>(this, "F_DigitacaoPedidoDetalhesRedeLojas"));
    F_DigitacaoPedidoDetalhesRedeLojas = lojas.get();
    try {
      lojas->ShowModal();
    } catch (...) {
      erro = std::current_exception();
    }
  }
  MontaGridDistribuicaoRede();
  if (erro) std::rethrow_exception(erro);
}

}  // namespace vorta
