/*
 * Lets the clerk choose which stores of the client's network share in an order's distribution,
 * each chosen store holding one numbered slot in the order's rows. FormShow loads the stores with
 * their present slots and sets qtdeAdicionada, which the tick handler then keeps in step while it
 * refuses blocked stores and ticks past the limit. On confirming, GravaLojasSelecionadas compares
 * each tick with OLD_SELECAO and frees or fills slots in one transaction.
 */
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include <set>
#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas = nullptr;

namespace {

// A store takes one slot, so the limit on ticks is the number of slots. The two refusal messages
// spell the limit out as 50 and do not follow this constant.
constexpr int kMaximoLojas = distribuicao_rede::kSlots;

// The stores of the network of the order's client (the clients sharing its
// head office, or having it as head office when it has none recorded), each
// with the slot it holds in the order and its latest blocking entry.
constexpr const char* kSqlRedesLojasInicio = R"sql(
SELECT /*PRG#270*/ CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO,
       CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO,
       (SELECT COUNT(*) FROM VORTA_FIN.CLIENTE C2, LOCALIZA L2
         WHERE L2.CODIGO_CLIENTE = C2.CODIGO_CLIENTE AND C2.CGC_MATRIZ = M.CNPJ) QTDE_ADICIONADA,
       L.COLUNA, CL.CODIGO_CLIENTE, CL.CGC, CL.NOME_FANTAZIA, CL.RAZAO_SOCIAL,
       NVL(B.TIPO, 'D') SITUACAO_CLIENTE,
       CASE WHEN B.TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END DESCRICAO_SIT_CLIENTE
  FROM (SELECT NVL(C.CGC_MATRIZ, C.CGC) CNPJ
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE C
         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) M
  JOIN VORTA_FIN.CLIENTE CL ON CL.CGC_MATRIZ = M.CNPJ
  LEFT JOIN LOCALIZA L ON L.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
  LEFT JOIN VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE B
    ON B.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
   AND B.ID_HISTORICO_BLOQUEIO =
       (SELECT MAX(H.ID_HISTORICO_BLOQUEIO) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
         WHERE H.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
           AND H.DATA = (SELECT MAX(H2.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                          WHERE H2.CODIGO_CLIENTE = CL.CODIGO_CLIENTE))
 ORDER BY NVL(L.COLUNA, 9999), CL.RAZAO_SOCIAL, CL.CODIGO_CLIENTE
)sql";

// Each store once, in its first slot, should the rows disagree.
constexpr const char* kSqlLocalizaInicio = R"sql(
WITH LOCALIZA AS (SELECT CODIGO_CLIENTE, MIN(COLUNA) COLUNA FROM ()sql";
constexpr const char* kSqlLocalizaFim = R"sql() GROUP BY CODIGO_CLIENTE)
)sql";

// The WITH clause has to lead the statement. LOCALIZA is then used twice, for each store's slot
// and for the count in QTDE_ADICIONADA, and the one SEQUENCIAL_PEDIDO value bound in FormShow
// serves the whole text.
std::string SqlRedesLojas() {
  return kSqlLocalizaInicio + distribuicao_rede::SqlLocalizaColuna(false) + kSqlLocalizaFim +
         kSqlRedesLojasInicio;
}

// Clears the distribution of every item of the order, typed quantities included; it runs only when
// no store is left chosen.
constexpr const char* kSqlExcluiDistribuicao = R"sql(
DELETE FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE
 WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO
                                   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
)sql";

}  // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Redes Lojas";
  B_Adicionar =
      BotaoToolBar(this, ToolBar1, "B_Adicionar", "&Confirmar", "Adicionar Lojas Selecionadas");
  B_Adicionar->OnClick = [this](TObject* s) { B_AdicionarClick(s); };

  Q_RedesLojas = QueryDaTela(this, "Q_RedesLojas", SqlRedesLojas());
  for (const char* c : {"SELECIONADO", "OLD_SELECAO", "QTDE_ADICIONADA", "COLUNA"})
    Q_RedesLojas->SetFieldType(c, ftFloat);
  // The ticks live in the cache only: the update object has no statement.
  UPD_RedesLojas = AtualizacaoDaQuery(this, "UPD_RedesLojas", Q_RedesLojas, {});
  DS_RedesLojas = make<TDataSource>(this, "DS_RedesLojas");
  DS_RedesLojas->SetDataSet(Q_RedesLojas);

  cxGridRedesLojas = make<TcxGrid>(this, "cxGridRedesLojas", this);
  cxGridRedesLojas->Align = alClient;
  cxGridRedesLojasDBTV = make<TcxGridDBTableView>(this, "cxGridRedesLojasDBTV");
  cxGridRedesLojasDBTV->DataController.SetDataSource(DS_RedesLojas);
  cxGridRedesLojasDBTV->OptionsView.ColumnAutoWidth = true;
  cxGridRedesLojasDBTV->OptionsView.GroupByBox = false;
  cxGridRedesLojas->AddLevel(cxGridRedesLojasDBTV);
  for (auto [campo, titulo] : {std::pair{"SELECIONADO", ""},
                               {"OLD_SELECAO", ""},
                               {"COLUNA", ""},
                               {"SITUACAO_CLIENTE", ""},
                               {"CODIGO_CLIENTE", "Código"},
                               {"CGC", "CNPJ"},
                               {"NOME_FANTAZIA", "Fantasia"},
                               {"RAZAO_SOCIAL", "Razão Social"},
                               {"DESCRICAO_SIT_CLIENTE", "Situação"}}) {
    TcxGridDBColumn* c =
        cxGridRedesLojasDBTV->CreateColumn(std::string("cxGridRedesLojasDBTV") + campo);
    c->Caption = titulo;
    c->DataBinding.FieldName = campo;
    c->Options.Editing = false;
    // Columns without a title are hidden, except the tick. They stay in the grid because the
    // drawing code reads SITUACAO_CLIENTE from its cells.
    c->Visible = *titulo != 0 || std::string(campo) == "SELECIONADO";
  }
  cxGridRedesLojasDBTVSELECIONADO = cxGridRedesLojasDBTV->GetColumnByFieldName("SELECIONADO");
  cxGridRedesLojasDBTVSELECIONADO->Options.Editing = true;
  cxGridRedesLojasDBTVSELECIONADO->Properties.CheckBox = true;
  cxGridRedesLojasDBTVSELECIONADO->Properties.OnChange = [this](TObject* s) {
    cxGridRedesLojasDBTVSELECIONADOPropertiesChange(s);
  };
  // Blocked stores in red; the selected row white on dark blue.
  cxGridRedesLojasDBTV->OnCustomDrawCell = [this](TcxGridDBTableView* v, int linha,
                                                  TcxGridDBColumn*, TcxCellStyle& estilo, bool&) {
    // Taken from the row being painted, not from the query's current record, which stands on one
    // row while the grid paints many.
    const Variant situacao = v->CellValue(linha, v->GetColumnByFieldName("SITUACAO_CLIENTE"));
    estilo.TextColor = situacao.AsString() == "B" ? clRed : clBlack;
    // Comes after the red so that it wins: a blocked store shows white text while its row is
    // focused.
    if (linha == v->FocusedRowIndex()) {
      estilo.TextColor = clWhite;
      estilo.Color = 0x6A240A;  // dark blue
    }
  };
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas() {
  // Cleared only if it still points here, so destroying one instance does not lose another.
  if (F_DigitacaoPedidoDetalhesRedeLojas == this) F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
}

// The owner is preferred, the global form is the fallback. One of the two must exist before Pedido
// is called, as it uses the result unchecked.
TF_DigitacaoPedidoDetalhe* TF_DigitacaoPedidoDetalhesRedeLojas::Detalhe() const {
  if (auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner())) return detalhe;
  return F_DigitacaoPedidoDetalhe;
}

Variant TF_DigitacaoPedidoDetalhesRedeLojas::Pedido() const {
  return Detalhe()->MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closing first makes each showing read the stores afresh, without ticks left over from an
  // earlier one.
  Q_RedesLojas->Close();
  Q_RedesLojas->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Pedido());
  Q_RedesLojas->Open();
  // The count depends on the network alone and is the same on every row, so the first row is
  // enough.
  qtdeAdicionada =
      static_cast<int>(ValorOuZero(Q_RedesLojas->FieldByName("QTDE_ADICIONADA")->AsVariant()));
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(
    TObject*) {
  TField* tick = Q_RedesLojas->FieldByName("SELECIONADO");
  // The field already holds the new value here, so anything but 1 means the store was just
  // unticked and gives its place back.
  if (ValorOuZero(tick->AsVariant()) != 1) {
    --qtdeAdicionada;
    return;
  }
  auto recusa = [&](const char* texto) {
    MessageDlg(texto, mtError, {mbOK}, 0);
    tick->SetAsFloat(0);
  };
  // Checked only on ticking: a store that was chosen before it was blocked keeps its slot, but
  // once unticked it cannot be ticked again.
  if (Q_RedesLojas->FieldByName("SITUACAO_CLIENTE")->AsString() == "B")
    return recusa("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
  // With a limit of 50, the tick that makes 50 passes and the next, 50 + 1 = 51, is refused. The
  // counter rises only after both checks, so a refusal leaves it unchanged.
  if (qtdeAdicionada + 1 > kMaximoLojas)
    return recusa(
        "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
  ++qtdeAdicionada;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(TObject* Sender) {
  // Writing comes before closing: if it throws, B_SairClick is not reached and the dialog stays
  // open with its ticks.
  GravaLojasSelecionadas();
  B_SairClick(Sender);
}

// One transaction: the order's rows hold the whole choice or none of it.
// The stores unticked free their slots first (their quantities stay, as
// the clerk typed them); each newly ticked store then takes the lowest free
// slot, its quantities starting empty.
void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas() {
  // Posts the tick still being edited, so the comparison below sees it.
  if (Q_RedesLojas->State() == dsEdit) Q_RedesLojas->Post();
  const Variant pedido = Pedido();
  NaTransacao(*Q_RedesLojas->Database(), [&] {
    if (qtdeAdicionada <= 0) {
      ExecutaSQL(kSqlExcluiDistribuicao, {{"SEQUENCIAL_PEDIDO", pedido}});
      return;
    }
    distribuicao_rede::CriaLinhas(pedido);
    std::vector<Variant> novas;
    for (Q_RedesLojas->First(); !Q_RedesLojas->Eof(); Q_RedesLojas->Next()) {
      const double antes = ValorOuZero(Q_RedesLojas->FieldByName("OLD_SELECAO")->AsVariant());
      const double agora = ValorOuZero(Q_RedesLojas->FieldByName("SELECIONADO")->AsVariant());
      const Variant loja = Q_RedesLojas->FieldByName("CODIGO_CLIENTE")->AsVariant();
      // Only changes count: 0 to 1 is a new store, 1 to 0 a removed one, and equal values are left
      // alone. New stores are just collected here, since a row further down may still free a lower
      // slot.
      if (antes == 0 && agora == 1) novas.push_back(loja);
      if (antes != 1 || agora != 0) continue;
      Owned<TQuery> coluna = AbreQuery(distribuicao_rede::SqlLocalizaColuna(true),
                                       {{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_CLIENTE", loja}});
      // A store may sit in several slots when the rows disagree, though the list shows only the
      // lowest, so each one found is emptied.
      for (; !coluna->Eof(); coluna->Next())
        distribuicao_rede::GravaLojaNoSlot(
            pedido, static_cast<int>(ValorOuZero(coluna->FieldByName("COLUNA")->AsVariant())),
            Variant());
    }
    std::set<int> ocupadas;
    // Read again after the freeing, so the slots just emptied count as free. It covers all stores
    // in the order's rows, also any outside the network listed, which qtdeAdicionada does not
    // count.
    Owned<TQuery> colunas =
        AbreQuery(distribuicao_rede::SqlLocalizaColuna(false), {{"SEQUENCIAL_PEDIDO", pedido}});
    for (; !colunas->Eof(); colunas->Next())
      ocupadas.insert(static_cast<int>(ValorOuZero(colunas->FieldByName("COLUNA")->AsVariant())));
    // The slot only moves forward, as everything below it is already taken. With slots 1, 2 and 3
    // held, store 2 removed and two stores added, the occupied set is 1 and 3, and the new stores
    // get 2 and 4.
    int slot = 1;
    for (const Variant& loja : novas) {
      while (ocupadas.count(slot)) ++slot;
      // Catches what the tick limit cannot see, such as slots held by stores not listed. Throwing
      // inside the transaction keeps a partial choice from being stored.
      if (slot > distribuicao_rede::kSlots)
        throw Exception(
            "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
      distribuicao_rede::GravaLojaNoSlot(pedido, slot++, loja, true);
    }
  });
}

}  // namespace vorta
