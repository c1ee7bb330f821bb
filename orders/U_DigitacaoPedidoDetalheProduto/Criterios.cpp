// How an item is to be shipped and invoiced: the loading options, the sales
// order and slaughter destination it belongs to, the FIFO/FEFO criteria
// (rows of their own, saved at once through the criterion dialog), and the
// product, unit, quantity and price it is invoiced under.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// Lists only the sales orders that have an item of the product bound to :SEQUENCIAL_PRODUTO. The
// code is the first column, which is why btnOrdemVendaClick passes 1 to PesquisaPalavra. The
// description is upper-cased before the match, so the search word has to be in upper case too.
constexpr const char* kSqlPesquisaOrdemVenda = R"sql(
SELECT /*PRG#270*/ O.ID_ORDEM_VENDA "Código", O.DESCRICAO "Descrição"
  FROM VORTA_VEN.ORDEM_VENDA O
 WHERE EXISTS (SELECT 1 FROM VORTA_VEN.ORDEM_VENDA_ITEM OI
                WHERE OI.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
                  AND OI.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)
   AND UPPER(O.DESCRICAO) LIKE :WORDSEARCH
 ORDER BY O.DESCRICAO
)sql";

// A destination with no ATIVO value counts as active. kSqlDestinoAbateAtivo uses the same
// condition, so whatever this search offers also passes the check in edtDestinoAbateExit; change
// the two together.
constexpr const char* kSqlPesquisaDestinoAbate = R"sql(
SELECT /*PRG#270*/ D.ID_DESTINO_ABATE "Código", D.DESCRICAO "Descrição", D.SIGLA "Sigla"
  FROM VORTA_PEC.DESTINO_ABATE D
 WHERE NVL(D.ATIVO, 1) = 1 AND UPPER(D.DESCRICAO) LIKE :WORDSEARCH
 ORDER BY D.DESCRICAO
)sql";

// Returns no row for an unknown code or an inactive destination, and edtDestinoAbateExit refuses
// both in the same way.
constexpr const char* kSqlDestinoAbateAtivo = R"sql(
SELECT /*PRG#270*/ DESCRICAO FROM VORTA_PEC.DESTINO_ABATE
 WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE AND NVL(ATIVO, 1) = 1
)sql";

// The code is the second column here, unlike the two searches above, so btnProdutoFaturamentoClick
// passes 2. Swapping the columns without changing that number would put the description in the
// code field.
constexpr const char* kSqlPesquisaProdutoFaturamento = R"sql(
SELECT /*PRG#270*/ P.DESCRICAO "Descrição", P.CODIGO_PRODUTO "Cod. Produto"
  FROM VORTA_VEN.PRODUTO P
 WHERE UPPER(P.DESCRICAO) LIKE :WORDSEARCH
 ORDER BY P.DESCRICAO
)sql";

// A unit the product's material converts to, for the billing product when
// one is given, else for the item's product.
constexpr const char* kSqlUnidadeConversao = R"sql(
SELECT /*PRG#270*/ U.DESCRICAO
  FROM VORTA_MAT.UNIDADE_MEDIDA U, VORTA_MAT.CONVERSAO_UNIDADE C, VORTA_VEN.PRODUTO P
 WHERE U.CODIGO_UNIDADE_MEDIDA = :UNIDADE
   AND C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
   AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// The outer NVL turns the null sum of an item without criteria into 0. The sum covers stored rows,
// including the old quantity of a row being changed, which is why Q_CriterioExpedicaoBeforePost
// takes peso_anterior off it.
constexpr const char* kSqlSomaCriterios = R"sql(
SELECT /*PRG#270*/ NVL(SUM(QUANTIDADE), 0) FROM VORTA_VEN.CRITERIO_EXPEDICAO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// The unit type reads "U" while the item is edited and "UN" as the grid lists it, so both have to
// count as units.
bool ItemPorUnidade(TDataSet* item) {
  const std::string tipo = Txt(item, "TIPO_UNIDADE_MEDIDA");
  return tipo == "U" || tipo == "UN";
}

// The product whose units the billing unit must convert to.
double ProdutoFaturado(TQuery* item) {
  // A billing product made only of spaces counts as not given. With item product 100, a blank
  // billing product gives 100 and a billing product 200 gives 200.
  return Trim(Txt(item, "CODIGO_PRODUTO_FATURAMENTO")).empty()
             ? Num(item, "CODIGO_PRODUTO")
             : Num(item, "CODIGO_PRODUTO_FATURAMENTO");
}

// The units the invoiced product's material converts to.
constexpr const char* kSqlUnidadesFaturamento = R"sql(
SELECT U.DESCRICAO "Descrição", U.CODIGO_UNIDADE_MEDIDA "Código"
  FROM VORTA_MAT.UNIDADE_MEDIDA U, VORTA_MAT.CONVERSAO_UNIDADE C, VORTA_VEN.PRODUTO P
 WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
   AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

}  // namespace

// The query has to be closed and opened again to pick up another item or rows changed by the
// dialog. It then stands on its first row, so a caller that needs a certain criterion must keep
// its key and Locate it afterwards.
void TF_DigitacaoPedidoDetalheProduto::ReabreCriterios() {
  Q_CriterioExpedicao->Close();
  Q_CriterioExpedicao->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant());
  Q_CriterioExpedicao->Open();
}

// Once anything of the item is shipped its loading options and criteria
// stay as they are.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraCriterios() {
  // The same flag both locks and unlocks, so the method can be run again for another item. It also
  // sets edtOrdemVenda and btnOrdemVenda, which ckDesativarContratoClick switches as well: the one
  // that runs last decides.
  const bool livre = Num(MainTable, "EXPEDIDO") <= 0;
  for (TControl* c : std::initializer_list<TControl*>{
           ckPermiteCarregarProducaoDia, edtOrdemVenda, btnOrdemVenda, edtDestinoAbate,
           btnDestinoAbate, btnIncluiCriterio, btnAlteraCriterio, btnExcluiCriterio})
    c->SetEnabled(livre);
}

// All criteria of an item are of one kind, by production date, by expiry date or by lot. The clerk
// can therefore choose the kind only while the list is empty; after that the first row dictates
// it. This moves the cursor to the first row, and has to run after each reopening that may have
// added the first criterion or removed the last.
void TF_DigitacaoPedidoDetalheProduto::TipoCriterio() {
  const bool vazio = !Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty();
  rbDataProducao->SetEnabled(vazio);
  rbDataValidade->SetEnabled(vazio);
  if (!vazio) {
    Q_CriterioExpedicao->First();
    const std::string criterio = Txt(Q_CriterioExpedicao, "CRITERIO");
    // A lot criterion, "L", matches neither letter and leaves both radios unchecked, which is how
    // the rest of the form recognises that kind.
    rbDataProducao->SetChecked(criterio == "P");
    rbDataValidade->SetChecked(criterio == "V");
  }
  ColunasCriterio();
}

// Date criteria show their date range and lot criteria their quantity. It reads only the radios,
// so they must be set first, as TipoCriterio does.
void TF_DigitacaoPedidoDetalheProduto::ColunasCriterio() {
  const bool data = rbDataProducao->Checked() || rbDataValidade->Checked();
  cxGridCriterioDBTV->GetColumnByFieldName("DATA_INICIAL")->Visible = data;
  cxGridCriterioDBTV->GetColumnByFieldName("DATA_FINAL")->Visible = data;
  cxGridCriterioDBTV->GetColumnByFieldName("QUANTIDADE")->Visible = !data;
}

// Criteria and export rows are saved at once and refer to the item by its key, so the item's
// pending changes are stored before their dialogs open. The clerk is still working on the item,
// hence the return to edit state. If Grava raises an exception, the caller stops too and its
// dialog is not shown.
void TF_DigitacaoPedidoDetalheProduto::GravaItemEVoltaEdicao() {
  Grava();
  if (!EmEdicao(MainTable)) MainTable->Edit();
}

void TF_DigitacaoPedidoDetalheProduto::btnIncluiCriterioClick(TObject*) {
  if (Num(MainTable, "ID_CAMPANHA_FIFO") != 0)
    Recusa("Para a campanha FIFO o critério de Expedição será incluido automaticamente!");
  Owned<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> dialogo(
      make<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(
          this, "F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"));
  // The save comes before Q_Peso is opened, so that the limit is read from the item as just stored
  // and not from its earlier quantity.
  if (EmEdicao(MainTable)) GravaItemEVoltaEdicao();
  // Tells Q_CriterioExpedicaoBeforePost that the row is new: it has no stored quantity to take off
  // the sum.
  situacao_alteracao = 0;
  peso_anterior = 0;
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant());
  Q_Peso->Open();
  // This is the limit Q_CriterioExpedicaoBeforePost checks against. Without a row it is 0, so a
  // unit item then accepts no criteria whose quantities add up to more than zero.
  quantidade_pedido = Q_Peso->IsEmpty() ? 0 : Num(Q_Peso, "QUANTIDADE");
  ReabreCriterios();
  dialogo->NovoRegistro(Q_CriterioExpedicao);
  ReabreCriterios();
  TipoCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::btnAlteraCriterioClick(TObject*) {
  // The Enabled test keeps the lock of ConfiguraCriterios in force even when the handler is called
  // by another route than the button.
  if (!btnAlteraCriterio->Enabled() || !Q_CriterioExpedicao->Active() ||
      Q_CriterioExpedicao->IsEmpty())
    return;
  if (Num(Q_CriterioExpedicao, "AUTOMATICO") == 1)
    Recusa("Critério de Expedição incluido automaticamente, não será possível Alterar !");
  // The key is kept because saving the item and reopening the query lose the cursor's position;
  // the Locate below returns to the row the clerk picked.
  const Variant criterio = Q_CriterioExpedicao->FieldByName("ID_CRITERIO_EXPEDICAO")->AsVariant();
  Owned<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> dialogo(
      make<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(
          this, "F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"));
  if (EmEdicao(MainTable)) GravaItemEVoltaEdicao();
  ReabreCriterios();
  Q_CriterioExpedicao->Locate("ID_CRITERIO_EXPEDICAO", criterio);
  situacao_alteracao = 1;
  // Must be read after the Locate, from the row about to change and before the dialog alters it.
  // Q_CriterioExpedicaoBeforePost takes it off the stored sum.
  peso_anterior =
      static_cast<double>(static_cast<long long>(Num(Q_CriterioExpedicao, "QUANTIDADE")));
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant());
  Q_Peso->Open();
  quantidade_pedido = Q_Peso->IsEmpty() ? 0 : Num(Q_Peso, "QUANTIDADE");
  dialogo->AlteraRegistro(Q_CriterioExpedicao);
  ReabreCriterios();
  TipoCriterio();
}

// The item is not saved first here: the criterion is already stored, and a deletion needs no
// quantity limit. Once the last row is gone, TipoCriterio lets the clerk choose the kind again.
void TF_DigitacaoPedidoDetalheProduto::btnExcluiCriterioClick(TObject*) {
  if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
  if (Num(Q_CriterioExpedicao, "AUTOMATICO") == 1)
    Recusa("Critério de Expedição incluido automaticamente, não será possível Excluir !");
  Owned<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> dialogo(
      make<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(
          this, "F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"));
  dialogo->ExcluiRegistro(Q_CriterioExpedicao);
  ReabreCriterios();
  TipoCriterio();
}

// Fills the key and the link to the item as soon as a row is inserted. The link comes from the
// current row of MainTable, so its cursor must stay on the item while the dialog is open.
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoAfterInsert(TDataSet& ds) {
  ds.FieldByName("ID_CRITERIO_EXPEDICAO")
      ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_CRITERIO_EXPEDICAO"));
  ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")
      ->SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant());
}

// The criteria of a unit item may not ask for more units than the item
// holds (through its composition).
void TF_DigitacaoPedidoDetalheProduto::Q_CriterioExpedicaoBeforePost(TDataSet& ds) {
  ds.FieldByName("USUARIO_CRIACAO")->SetAsString(UsuarioAtual());
  const bool data = rbDataProducao->Checked() || rbDataValidade->Checked();
  // A row carries either dates or a lot number. The fields of the other kind are cleared, so
  // nothing typed before the kind was switched is stored with it.
  if (data) {
    ds.FieldByName("NUMERO_LOTE")->Clear();
  } else {
    ds.FieldByName("DATA_INICIAL")->Clear();
    ds.FieldByName("DATA_FINAL")->Clear();
  }
  // These are the letters TipoCriterio reads back to set the radios, with "L" standing for neither
  // of them.
  ds.FieldByName("CRITERIO")
      ->SetAsString(rbDataProducao->Checked()   ? "P"
                    : rbDataValidade->Checked() ? "V"
                                                : "L");
  // Items ordered by weight leave here, so their criteria are not held to a limit.
  if (!ItemPorUnidade(MainTable)) return;
  // With stored criteria of 30 and 20 units, changing the 20 to 25 gives 50 - 20 + 25 = 55. A
  // limit of 60 accepts that and a limit of 54 refuses it. A new row of 25 would give 50 + 25 =
  // 75. A sum equal to the limit passes.
  double total = ValorOuZero(Valor(
      kSqlSomaCriterios,
      {{"SEQUENCIAL_ITEM_PEDIDO", MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant()}}));
  if (situacao_alteracao == 1) total -= peso_anterior;
  total += Num(&ds, "QUANTIDADE");
  if (Milesimos(total) > Milesimos(quantidade_pedido)) {
    MessageDlg("Quantidade do critério(" + FloatToStr(total) +
                   ") deve ser menor ou igual a quantidade do Pedido(" +
                   FloatToStr(quantidade_pedido) +
                   ")!!\r\rObs: Aqui é considerado a quantidade da composição do produto.",
               mtWarning, {mbOK}, 0);
    // Stops the post, so the refused row does not reach the table.
    Abort();
  }
}

// Switching the contract off locks the sales order controls and, in edit state, drops the order
// already chosen. Switching it on again only unlocks them; the order has to be entered anew. Items
// with something shipped are left alone, so the lock of ConfiguraCriterios is not undone.
void TF_DigitacaoPedidoDetalheProduto::ckDesativarContratoClick(TObject*) {
  if (Num(MainTable, "EXPEDIDO") != 0) return;
  const bool desativa = ckDesativarContrato->Checked();
  edtOrdemVenda->SetEnabled(!desativa);
  edtOrdemVenda->Color = desativa ? clMenu : clWindow;
  edtDescOrdemVenda->SetEnabled(!desativa);
  btnOrdemVenda->SetEnabled(!desativa);
  if (desativa && EmEdicao(MainTable)) {
    MainTable->FieldByName("ID_ORDEM_VENDA")->Clear();
    MainTable->FieldByName("DESC_ORDEM_VENDA")->Clear();
  }
}

void TF_DigitacaoPedidoDetalheProduto::btnOrdemVendaClick(TObject*) {
  Variant codigo = PesquisaPalavra(
      kSqlPesquisaOrdemVenda, 1,
      {{"SEQUENCIAL_PRODUTO", MainTable->FieldByName("SEQUENCIAL_PRODUTO")->AsVariant()}});
  // A null answer means nothing was chosen, and the order already on the item is kept.
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_ORDEM_VENDA")->SetValue(codigo);
  // Setting the field from code does not make the control lose focus, so the exit handler is
  // called here to fill in the description. The other search buttons do the same.
  edtOrdemVendaExit(edtOrdemVenda);
}

// Only the description is refreshed. Unlike edtDestinoAbateExit, this raises no message and does
// not Abort when the code has no match.
void TF_DigitacaoPedidoDetalheProduto::edtOrdemVendaExit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  MainTable->FieldByName("DESC_ORDEM_VENDA")
      ->SetValue(BuscaValorCampo("VORTA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA",
                                 MainTable->FieldByName("ID_ORDEM_VENDA")->AsVariant()));
}

void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(TObject*) {
  Variant codigo = PesquisaPalavra(kSqlPesquisaDestinoAbate, 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_DESTINO_ABATE")->SetValue(codigo);
  edtDestinoAbateExit(edtDestinoAbate);
}

void TF_DigitacaoPedidoDetalheProduto::edtDestinoAbateExit(TObject*) {
  TQuery* it = MainTable;
  // The destination is optional: an empty code is accepted and takes its old description with it.
  if (it->FieldByName("ID_DESTINO_ABATE")->IsNull()) {
    if (EmEdicao(it)) it->FieldByName("DESCRICAO_DESTINO_ABATE")->Clear();
    return;
  }
  const Variant descricao =
      Valor(kSqlDestinoAbateAtivo,
            {{"ID_DESTINO_ABATE", it->FieldByName("ID_DESTINO_ABATE")->AsVariant()}});
  // Catches a code typed by hand and a destination deactivated since it was chosen. The code is
  // cleared before the Abort, so the refused value does not stay in the item.
  if (descricao.IsNull()) {
    MessageDlg("Destino Abate não cadastrado ou inativo!", mtWarning, {mbOK}, 0);
    it->FieldByName("ID_DESTINO_ABATE")->Clear();
    Abort();
  }
  it->FieldByName("DESCRICAO_DESTINO_ABATE")->SetValue(descricao);
}

void TF_DigitacaoPedidoDetalheProduto::btnProdutoFaturamentoClick(TObject*) {
  Variant codigo = PesquisaPalavra(kSqlPesquisaProdutoFaturamento, 2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_PRODUTO_FATURAMENTO")->SetValue(codigo);
  edtProdutoFaturamentoExit(edtProdutoFaturamento);
}

void TF_DigitacaoPedidoDetalheProduto::edtProdutoFaturamentoExit(TObject*) {
  TQuery* it = MainTable;
  if (!EmEdicao(it)) return;
  it->FieldByName("NOME_PRODUTO_FATURAMENTO")
      ->SetValue(BuscaValorCampo("VORTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO",
                                 it->FieldByName("CODIGO_PRODUTO_FATURAMENTO")->AsVariant()));
}

void TF_DigitacaoPedidoDetalheProduto::btnUnidadeFaturamentoClick(TObject*) {
  // F_PesquisaGlobal5 is given finished SQL text with no parameters, so the product code is
  // written into the text. The list joins the same tables as kSqlUnidadeConversao, so a unit
  // picked from it is one that edtUnidadeFaturamentoExit finds.
  const std::string sql =
      SQLComCodigos(kSqlUnidadesFaturamento, {{":CODIGO_PRODUTO", ProdutoFaturado(MainTable)}});
  Variant codigo = F_PesquisaGlobal5->Open(sql, 2, "", pgSingle, 3, 1);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->SetValue(codigo);
  edtUnidadeFaturamentoExit(edtUnidadeFaturamento);
}

void TF_DigitacaoPedidoDetalheProduto::edtUnidadeFaturamentoExit(TObject*) {
  TQuery* it = MainTable;
  const std::string unidade = Trim(Txt(it, "UNIDADE_MEDIDA_FATURAMENTO"));
  if (unidade.empty()) {
    if (EmEdicao(it)) it->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->Clear();
    return;
  }
  // The unit is checked against the conversions of the invoiced product: with item product 100 and
  // billing product 200, a unit set up only for the material of 100 is refused.
  const Variant descricao =
      Valor(kSqlUnidadeConversao,
            {{"UNIDADE", Variant(unidade)}, {"CODIGO_PRODUTO", Variant(ProdutoFaturado(it))}});
  if (descricao.IsNull()) {
    MessageDlg(
        "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do cadastro de produto.",
        mtWarning, {mbOK}, 0);
    it->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->Clear();
    Abort();
  }
  it->FieldByName("DESC_UNIDADE_MEDIDA_FAT")->SetValue(descricao);
}

// The billing total is plain quantity times price: 10 at 2.5 gives 25. Neither the discount nor
// the rounding of Valor_Total is applied. Outside edit state nothing is computed and the stored
// total stands.
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento() {
  TQuery* it = MainTable;
  if (!EmEdicao(it)) return;
  it->FieldByName("VALOR_TOTAL_FATURAMENTO")
      ->SetAsFloat(Num(it, "QUANTIDADE_FATURAMENTO") * Num(it, "VALOR_UNITARIO_FATURAMENTO"));
}

}  // namespace vorta
