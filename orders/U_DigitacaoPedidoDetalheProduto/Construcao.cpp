// The item form's components: the tabs with their controls bound to the
// order detail's item record, and the form's own queries (stock, quota,
// commission settings, price tables, criteria, reservations, export notes).
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProduto/Comum.h"
#include "platform/core/Format.h"

namespace vorta {

using namespace pedido_detalhe;

// Stays null until code elsewhere assigns it: the constructor below does not register the new form
// here. The destructor clears it, but only when it points at the form being destroyed.
TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto = nullptr;

namespace item_pedido {

// Needs company, warehouse, shipping date and product code as parameters. The material code comes
// from the product row, so an unknown product gives no row at all. The unit is the product's
// weight unit, or its ordinary unit of measure when the weight unit is null. The extern
// declaration in Comum.h is what makes this constant visible to the folder's other files; without
// it a namespace-level const stays private to this file.
const char* const kSqlEstoqueVendaV1 = R"sql(
SELECT /*PRG#270*/ S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA,
       S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM VORTA_VEN.PRODUTO P,
       TABLE(VORTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:CODIGO_EMPRESA,
             :CODIGO_ALMOXARIFADO, P.CODIGO_MATERIAL, TRUNC(SYSDATE), :DATA_EMBARQUE)) S
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// Differs from V1 in the stock function it calls and in having no company parameter, so code that
// fills the parameters must know which text is loaded. The column aliases are the same as in V1;
// the bound edits and the display formats rely on that and need no change when the text is
// swapped.
const char* const kSqlEstoqueVendaV2 = R"sql(
SELECT /*PRG#270*/ S.QUANTIDADE_DISPONIVEL DISPONIVEL_CAIXA, S.PESO_DISPONIVEL DISPONIVEL_PESO,
       NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
  FROM VORTA_VEN.PRODUTO P,
       TABLE(VORTA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL(:CODIGO_ALMOXARIFADO,
             P.CODIGO_MATERIAL, TRUNC(SYSDATE), :DATA_EMBARQUE)) S
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

}  // namespace item_pedido

namespace {

// The sales quota of a product for the order's region, sector and day.
constexpr const char* kSqlDisponibilidade = R"sql(
SELECT /*PRG#270*/ Q.DISPONIVEL, Q.DISPONIVEL * NVL(Q.PESO_LIQUIDO, 0) DISPONIVEL_PESO,
       Q.UNIDADE_MEDIDA
  FROM (SELECT VORTA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(:CODIGO_EMPRESA,
                 P.SEQUENCIAL_PRODUTO, :SEQUENCIAL_REGIAO_VENDA, :SEQUENCIAL_SETOR_VENDA,
                 :DATA_EMISSAO, :ID_CAMPANHA_FIFO) DISPONIVEL,
               P.PESO_LIQUIDO,
               NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA
          FROM VORTA_VEN.PRODUTO P
         WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) Q
)sql";

// The latest blocking entry of a material.
constexpr const char* kSqlVerifica = R"sql(
SELECT /*PRG#270*/ H.TIPO FROM VORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H
 WHERE H.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND H.DATA = (SELECT MAX(X.DATA) FROM VORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL X
                  WHERE X.CODIGO_MATERIAL = :CODIGO_MATERIAL)
)sql";

// Gives one value per product row, and no row when the code is unknown; a null line is a different
// case, a row with an empty value.
constexpr const char* kSqlLinha = R"sql(
SELECT /*PRG#270*/ SEQUENCIAL_LINHA FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// The commission settings of an order: the configuration, its
// representative's commission type and the company's parameter. Without
// its category the order gets no row.
constexpr const char* kSqlComissao = R"sql(
SELECT /*PRG#270*/
       NVL((SELECT MAX(C.UTILIZA_COMISSAO_PEDIDO) FROM VORTA.CONFIG_VORTA C), 0)
         UTILIZA_COMISSAO_PEDIDO,
       R.ID_TIPO_COMISSAO, TC.COMPOSICAO,
       NVL(PA.ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO
  FROM VORTA_VEN.PEDIDO P
  JOIN VORTA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN VORTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN VORTA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
  LEFT JOIN VORTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// USER is the database login of the session, so the row found is that of the employee who is
// logged in. The NVLs turn empty permissions into 0, but they do not help when no employee has
// this username: then there is no row, and the reader has to handle that apart.
// MODO_ALTERACAO_COMISSAO is left as it is and may be null.
constexpr const char* kSqlParametroFuncionario = R"sql(
SELECT /*PRG#270*/ NVL(F.PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO,
       F.MODO_ALTERACAO_COMISSAO, NVL(F.PERMITE_DESATIVAR_VALIDACAO, 0) PERMITE_DESATIVAR_VALIDACAO,
       NVL(F.VISUALIZA_CRITERIO_EXPEDICAO, 0) VISUALIZA_CRITERIO_EXPEDICAO
  FROM VORTA_RH.FUNCIONARIO F
 WHERE UPPER(F.USERNAME) = USER
)sql";

// The client's product code of the same product in its earlier orders of
// the company, newest order and newest item first.
constexpr const char* kSqlCodigoProdutoClienteAnterior = R"sql(
SELECT /*PRG#270*/ I.CODIGO_PRODUTO_CLIENTE
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P, VORTA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.NUMERO_PEDIDO <> :NUMERO_PEDIDO
   AND I.CODIGO_PRODUTO_CLIENTE IS NOT NULL
 ORDER BY P.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC
)sql";

// The column names serve twice: the grid shows them and the insert and update texts below take
// their parameters by the same names. Renaming an alias here therefore means renaming it there
// too. An empty AUTOMATICO is read as 0.
constexpr const char* kSqlCriterioExpedicao = R"sql(
SELECT /*PRG#270*/ C.ID_CRITERIO_EXPEDICAO, C.SEQUENCIAL_ITEM_PEDIDO, C.DATA_INICIAL,
       C.DATA_FINAL, C.QUANTIDADE, C.USUARIO_CRIACAO, NVL(C.AUTOMATICO, 0) AUTOMATICO,
       C.NUMERO_LOTE, C.CRITERIO
  FROM VORTA_VEN.CRITERIO_EXPEDICAO C
 WHERE C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY C.ID_CRITERIO_EXPEDICAO
)sql";

// AUTOMATICO is written as a fixed 0, so a criterion entered through this form is stored as not
// automatic whatever the dataset's field holds. The id is an ordinary parameter and must already
// be in the record when the insert runs.
constexpr const char* kSqlInsereCriterio = R"sql(
INSERT INTO VORTA_VEN.CRITERIO_EXPEDICAO
  (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL, QUANTIDADE,
   USUARIO_CRIACAO, AUTOMATICO, NUMERO_LOTE, CRITERIO)
VALUES
  (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE,
   :USUARIO_CRIACAO, 0, :NUMERO_LOTE, :CRITERIO)
)sql";

// The row is found by the id as it was read (the OLD_ value), not by what the record holds now.
// Neither the item nor AUTOMATICO is in the SET list, so an edit cannot move a criterion to
// another item, and an automatic one stays marked as automatic.
constexpr const char* kSqlAlteraCriterio = R"sql(
UPDATE VORTA_VEN.CRITERIO_EXPEDICAO
   SET DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE,
       USUARIO_CRIACAO = :USUARIO_CRIACAO, NUMERO_LOTE = :NUMERO_LOTE, CRITERIO = :CRITERIO
 WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO
)sql";

// Like the update, it finds the row by the id that was read, so unsaved changes to the record do
// not affect which row goes.
constexpr const char* kSqlExcluiCriterio = R"sql(
DELETE FROM VORTA_VEN.CRITERIO_EXPEDICAO WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO
)sql";

// The item's quantity in units, through the product's composition when it
// has one.
constexpr const char* kSqlPesoCriterio = R"sql(
SELECT /*PRG#270*/
       CASE WHEN NOT EXISTS (SELECT 1 FROM VORTA_VEN.COMPOSICAO C
                              WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)
              THEN DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', NVL(I.QUANTIDADE, 0), 0)
            ELSE (SELECT SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', NVL(I.QUANTIDADE, 0), 0)
                             * NVL(C.QUANTIDADE, 0))
                    FROM VORTA_VEN.COMPOSICAO C
                   WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) END QUANTIDADE
  FROM VORTA_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
)sql";

// What one box of the product counts: its own quantity for products moved
// by the box's content ('L'), else one.
constexpr const char* kSqlReservaPallet = R"sql(
SELECT /*PRG#270*/ R.ID_ITEM_RESERVA_PALLET, R.ID_PALLET, R.QUANTIDADE_RESERVADA,
       R.DATA_RESERVA, R.USUARIO_RESERVA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO,
       R.USUARIO_CANCELAMENTO, CA.DESCRICAO CAMARA, EA.DESCRICAO ENDERECO,
       (SELECT SUM(CASE WHEN PR.FORMA_MOVIMENTACAO = 'L' THEN NVL(LE.QUANTIDADE, 0) ELSE 1 END)
          FROM VORTA_PCP.LOTE_ENTRADA LE, VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PRODUTO PR
         WHERE LE.ID_PALLET = R.ID_PALLET
           AND IT.SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO
           AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
           AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) QUANTIDADE
  FROM VORTA_VEN.ITEM_RESERVA_PALLET R
  LEFT JOIN VORTA_PCP.PALLET PA ON PA.ID_PALLET = R.ID_PALLET
  LEFT JOIN VORTA_MAT.ENDERECO_ALMOXARIFADO EA
         ON EA.ID_ENDERECO_ALMOXARIFADO = PA.ID_ENDERECO_ALMOXARIFADO
  LEFT JOIN VORTA_MAT.CAMARA CA ON CA.ID_CAMARA = EA.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_PALLET
)sql";

// One row per reserved box. The address of the pallet wins over the box's own: a box with address
// 20 on a pallet at address 10 shows 10, and the same box without a pallet shows 20. The left
// joins keep the reservation in the list even when box, pallet or address is not found; those
// columns are then empty.
constexpr const char* kSqlReservaCaixa = R"sql(
SELECT /*PRG#270*/ R.ID_ITEM_RESERVA_CAIXA, R.ID_LOTE_ENTRADA, LE.ID_PALLET, R.DATA_RESERVA,
       R.USUARIO_RESERVA, R.ID_LOTE_SEPARACAO_LEITURA, R.DATA_CANCELAMENTO,
       R.USUARIO_CANCELAMENTO, CA.DESCRICAO CAMARA, EA.DESCRICAO ENDERECO
  FROM VORTA_VEN.ITEM_RESERVA_CAIXA R
  LEFT JOIN VORTA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA
  LEFT JOIN VORTA_PCP.PALLET PA ON PA.ID_PALLET = LE.ID_PALLET
  LEFT JOIN VORTA_MAT.ENDERECO_ALMOXARIFADO EA
         ON EA.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO,
                                              LE.ID_ENDERECO_ALMOXARIFADO)
  LEFT JOIN VORTA_MAT.CAMARA CA ON CA.ID_CAMARA = EA.ID_CAMARA
 WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY R.ID_ITEM_RESERVA_CAIXA
)sql";

// Adds pallet quantities and boxes into one figure, each box counting as one: pallets with 40 and
// 25 reserved plus 3 boxes give 68. The NVL is needed because a SUM over no rows is null, and null
// plus the box count would make the whole total null. COUNT gives 0 by itself. Selecting from DUAL
// gives one row even for an item with no reservation.
constexpr const char* kSqlReserva = R"sql(
SELECT /*PRG#270*/
       NVL((SELECT SUM(P.QUANTIDADE_RESERVADA) FROM VORTA_VEN.ITEM_RESERVA_PALLET P
             WHERE P.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO), 0)
       + (SELECT COUNT(*) FROM VORTA_VEN.ITEM_RESERVA_CAIXA C
           WHERE C.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO) TOTAL_RESERVA
  FROM DUAL
)sql";

// QUANTIDADE is what the entry note holds of the same material, added up over its lines, while
// QUANTIDADE_EXPORTADA is the part this order item takes from it. QUANTIDADE is null when the note
// has no line of that material. The columns of the note and the supplier are there for display;
// the insert and update below write only the fields of ITEM_PEDIDO_EXPORTACAO.
constexpr const char* kSqlItemPedidoExportacao = R"sql(
SELECT /*PRG#270*/ X.ID_ITEM_PEDIDO_EXPORTACAO, X.SEQUENCIAL_ITEM_PEDIDO,
       X.SEQUENCIAL_NOTA_ENTRADA, X.CODIGO_MATERIAL, X.QUANTIDADE_EXPORTADA, X.NUMERO_RE,
       NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE, NE.DATA_ENTRADA,
       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR,
       (SELECT SUM(IE.QUANTIDADE) FROM VORTA_MAT.ITEM_ENTRADA IE
         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
           AND IE.CODIGO_MATERIAL = X.CODIGO_MATERIAL) QUANTIDADE
  FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
 WHERE X.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY X.ID_ITEM_PEDIDO_EXPORTACAO
)sql";

// Takes its values from the dataset's fields of the same names, so the new record needs its id,
// item, note and material before it is applied.
constexpr const char* kSqlInsereExportacao = R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO
  (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,
   QUANTIDADE_EXPORTADA, NUMERO_RE)
VALUES
  (:ID_ITEM_PEDIDO_EXPORTACAO, :SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA,
   :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA, :NUMERO_RE)
)sql";

// The item is not in the SET list: a reference can be changed to another note or material but
// stays with its order item. The row is found by the id as read.
constexpr const char* kSqlAlteraExportacao = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO_EXPORTACAO
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,
       QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO
)sql";

// Removes only the link between order item and entry note; the note itself is not touched.
constexpr const char* kSqlExcluiExportacao = R"sql(
DELETE FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO
 WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO
)sql";

// Returns the edit it was given, so it can wrap a Campo call in the same assignment. The edit
// stays bound and keeps following its field; only typing and the Tab stop are taken away, and the
// menu colour shows the clerk that it is for reading.
TDBEdit* SoLeitura(TDBEdit* e) {
  e->ReadOnly = true;
  e->TabStop = false;
  e->Color = clMenu;
  return e;
}

// Columns appear in the order of the list, each pair being field name and title. Editing is
// switched off on every column, so the records are changed through the buttons beside the grid and
// not in its cells. The field names must match the aliases of the grid's query.
void Colunas(TcxGridDBTableView* view,
             std::initializer_list<std::pair<const char*, const char*>> colunas) {
  for (const auto& [campo, titulo] : colunas) {
    TcxGridDBColumn* c = view->CreateColumn();
    c->Caption = titulo;
    c->DataBinding.FieldName = campo;
    c->Options.Editing = false;
  }
}

// Builds grid and view together and hands back both: the view as the result, the grid through the
// reference parameter. The view is named after the grid, so "cxGridCriterio" gets
// "cxGridCriterioDBTV". It has no parent control of its own and reaches the screen through
// AddLevel. It comes without columns; the caller adds them with Colunas.
TcxGridDBTableView* Grade(TComponent* owner, const char* nome, TWinControl* pai, TDataSource* fonte,
                          TcxGrid*& grid) {
  grid = make<TcxGrid>(owner, nome, pai);
  auto* view = make<TcxGridDBTableView>(owner, (std::string(nome) + "DBTV").c_str());
  view->DataController.SetDataSource(fonte);
  grid->AddLevel(view);
  return view;
}

}  // namespace

// Builds the whole form in a fixed order: queries first, then the tabs, then the controls on them.
// The owner matters, because Detalhe() looks there for the order detail whose item record the
// controls are bound to.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhe Itens";
  Width = 760;
  Height = 520;
  KeyPreview = true;
  // Has to run before the Monta methods below, which hand data sources such as DS_Estoque_venda
  // and DS_TabelaPreco to their controls. Run later, the controls would receive pointers not yet
  // set.
  MontaDatasets();
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  // Creates a tab inside PageControl1, so that must exist first. The order of the calls below is
  // the order in which the tabs are created.
  auto aba = [this](const char* nome, const char* titulo) {
    auto* t = make<TTabSheet>(this, nome, PageControl1);
    t->Caption = titulo;
    return t;
  };
  tabGeral = aba("tabGeral", "Geral");
  tabCriterioExpedicao = aba("tabCriterioExpedicao", "Critério Expedição");
  tabCriterioFaturamento = aba("tabCriterioFaturamento", "Critério Faturamento");
  tabExportacao = aba("tabExportacao", "Exportação");
  tabObservacao = aba("tabObservacao", "Observação");
  PageControl1->SetActivePage(tabGeral);
  // Runs on any page change, not only on entering the export tab, so the quantity shown there is
  // refreshed after edits made on the other tabs.
  PageControl1->OnChange = [this](TObject*) { AtualizaQuantidadeExportacao(); };
  MontaGeral();
  MontaCriterios();
  MontaExportacao();
  memoObservacao = make<TDBMemo>(this, "memoObservacao", tabObservacao);
  // Without an order detail the memo is bound to null and shows nothing; the Monta methods treat
  // their item controls the same way.
  memoObservacao->bind(Detalhe() ? Detalhe()->DSQ_Item_Pedido : nullptr, "OBSERVACAO");
  // Must follow MontaGeral, which creates the product edit.
  FirstTabField = edtProduto;
}

// The comparison protects a second instance: destroying one form must not clear the global while
// it points at another that is still alive.
TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto() {
  if (F_DigitacaoPedidoDetalheProduto == this) F_DigitacaoPedidoDetalheProduto = nullptr;
}

// Creates the queries with their data sources, display formats and update statements. No parameter
// is filled and no Open is called here; that is left to the methods that need the data.
void TF_DigitacaoPedidoDetalheProduto::MontaDatasets() {
  // Starts with the V1 text. Where the configuration asks for the other stock version the text has
  // to be replaced before the query is opened.
  Q_Estoque_venda = QueryDaTela(this, "Q_Estoque_venda", item_pedido::kSqlEstoqueVendaV1);
  // The formats are set after each open, when the fields of the result are there. A column missing
  // from the result gives a null from FindField and is skipped. The format shows thousands
  // separators and three decimals, so 1234.5 appears with its thousands split off and ends in 500.
  Q_Estoque_venda->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO"})
      if (TField* f = ds.FindField(c)) f->DisplayFormat = ",0.000";
  };
  DS_Estoque_venda = FonteDe(this, "DS_Estoque_venda", Q_Estoque_venda);
  Q_Disponibilidade = QueryDaTela(this, "Q_Disponibilidade", kSqlDisponibilidade);
  // Both figures come from one call of the quota function: 12 available of a product with net
  // weight 20.5 give a weight of 246. A product without a net weight shows 0 there, while its
  // available quantity is still shown.
  Q_Disponibilidade->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"DISPONIVEL", "DISPONIVEL_PESO"})
      if (TField* f = ds.FindField(c)) f->DisplayFormat = ",0.000";
  };
  DS_Disponibilidade = FonteDe(this, "DS_Disponibilidade", Q_Disponibilidade);
  // This query and the next ones, down to Q_CodigoProdutoClienteAnterior, get no data source: no
  // control shows them, and their values are read by code.
  Q_Verifica = QueryDaTela(this, "Q_Verifica", kSqlVerifica);
  Q_Linha = QueryDaTela(this, "Q_Linha", kSqlLinha);
  Q_Comissao = QueryDaTela(this, "Q_Comissao", kSqlComissao);
  Q_Parametro_Funcionario = QueryDaTela(this, "Q_Parametro_Funcionario", kSqlParametroFuncionario);
  Q_CodigoProdutoClienteAnterior =
      QueryDaTela(this, "Q_CodigoProdutoClienteAnterior", kSqlCodigoProdutoClienteAnterior);
  // Created without a text, so one must be set before it is opened. That text has to return
  // SEQUENCIAL_TABELA_PRECO and DESCRICAO, the key and list fields of cbTabelaPreco.
  Q_TabelaPreco = QueryDaTela(this, "Q_TabelaPreco");
  DS_TabelaPreco = FonteDe(this, "DS_TabelaPreco", Q_TabelaPreco);

  Q_CriterioExpedicao = QueryDaTela(this, "Q_CriterioExpedicao", kSqlCriterioExpedicao);
  // These three statements are what lets changes in the criteria dataset reach the table, since
  // they name the table and key to write. The reservation queries further down get none, so their
  // grids only list.
  UPD_CriterioExpedicao = AtualizacaoDaQuery(this, "UPD_CriterioExpedicao", Q_CriterioExpedicao,
                                             {.InsertSQL = kSqlInsereCriterio,
                                              .ModifySQL = kSqlAlteraCriterio,
                                              .DeleteSQL = kSqlExcluiCriterio});
  // AfterInsert runs when a new record has been started, before the clerk's values are in;
  // BeforePost runs before a new or changed record is accepted, and an exception raised there
  // keeps it from being posted.
  Q_CriterioExpedicao->AfterInsert = [this](TDataSet& ds) { Q_CriterioExpedicaoAfterInsert(ds); };
  Q_CriterioExpedicao->BeforePost = [this](TDataSet& ds) { Q_CriterioExpedicaoBeforePost(ds); };
  DS_CriterioExpedicao = FonteDe(this, "DS_CriterioExpedicao", Q_CriterioExpedicao);
  // Counts only items measured in units. An item of 10 'U' whose product is composed of quantities
  // 2 and 3 gives 10 * 2 + 10 * 3 = 50; without a composition it gives 10. The same item measured
  // in kilos ('P') gives 0 in both cases.
  Q_Peso = QueryDaTela(this, "Q_Peso", kSqlPesoCriterio);

  // The pallet's QUANTIDADE depends on how the product is moved. Three boxes holding 10, 12 and 8
  // count as 30 for a product moved by content ('L') and as 3 for any other. Only boxes of the
  // item's own product are counted, so other goods on the same pallet do not add to it.
  Q_ReservaPallet = QueryDaTela(this, "Q_ReservaPallet", kSqlReservaPallet);
  DS_ReservaPallet = FonteDe(this, "DS_ReservaPallet", Q_ReservaPallet);
  Q_ReservaCaixa = QueryDaTela(this, "Q_ReservaCaixa", kSqlReservaCaixa);
  DS_ReservaCaixa = FonteDe(this, "DS_ReservaCaixa", Q_ReservaCaixa);
  Q_Reserva = QueryDaTela(this, "Q_Reserva", kSqlReserva);

  Q_ItemPedidoExportacao = QueryDaTela(this, "Q_ItemPedidoExportacao", kSqlItemPedidoExportacao);
  // Same arrangement as for the criteria: the query joins several tables, and the update
  // statements limit what is written to the table of the references.
  UPD_ItemPedidoExportacao =
      AtualizacaoDaQuery(this, "UPD_ItemPedidoExportacao", Q_ItemPedidoExportacao,
                         {.InsertSQL = kSqlInsereExportacao,
                          .ModifySQL = kSqlAlteraExportacao,
                          .DeleteSQL = kSqlExcluiExportacao});
  Q_ItemPedidoExportacao->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
      if (TField* f = ds.FindField(c)) f->DisplayFormat = "###,###0.000";
  };
  DS_ItemPedidoExportacao = FonteDe(this, "DS_ItemPedidoExportacao", Q_ItemPedidoExportacao);
}

// Creates the controls of the general tab, binds them and only then attaches the handlers. Most
// controls are bound straight to the detail's item record, so what the clerk types goes into that
// record and there is no copy to carry back.
void TF_DigitacaoPedidoDetalheProduto::MontaGeral() {
  TDataSource* item = Detalhe() ? Detalhe()->DSQ_Item_Pedido : nullptr;
  TWinControl* g = tabGeral;
  edtProduto = Campo(this, "edtProduto", g, item, "CODIGO_PRODUTO");
  btnProduto = Botao(this, "btnProduto", g, "Pesquisar Produto");
  edtNomeProduto = SoLeitura(Campo(this, "edtNomeProduto", g, item, "NOME"));
  edtQuantidade = Campo(this, "edtQuantidade", g, item, "QUANTIDADE");
  edtDescUnidade = SoLeitura(Campo(this, "edtDescUnidade", g, item, "DESC_UNIDADE"));
  rgModoEmbarque = make<TDBRadioGroup>(this, "rgModoEmbarque", g);
  rgModoEmbarque->Caption = "Forma de Expedição";
  // Items and Values are matched by position: "Leitor" stores L and "Manual" stores B. A new
  // option needs its text and its value added at the same place in both lists, or the group stores
  // the wrong letter.
  rgModoEmbarque->Items.Add("Leitor");
  rgModoEmbarque->Items.Add("Manual");
  rgModoEmbarque->Values.Add("L");
  rgModoEmbarque->Values.Add("B");
  rgModoEmbarque->bind(item, "MODO_EMBARQUE");
  rgTipoUnidadeMedida = make<TDBRadioGroup>(this, "rgTipoUnidadeMedida", g);
  rgTipoUnidadeMedida->Caption = "Tipo de Medida";
  // Paired by position as above: "Unidade" stores U and "Quilos" stores P. The letter is also read
  // in SQL: the query behind Q_Peso tests for 'U'.
  rgTipoUnidadeMedida->Items.Add("Unidade");
  rgTipoUnidadeMedida->Items.Add("Quilos");
  rgTipoUnidadeMedida->Values.Add("U");
  rgTipoUnidadeMedida->Values.Add("P");
  rgTipoUnidadeMedida->bind(item, "TIPO_UNIDADE_MEDIDA");
  pnlRefaturamento = Painel(this, "pnlRefaturamento", g);
  Rotulo(this, "lblUnidadeRefaturamento", pnlRefaturamento, "Unidade");
  edtQuantidadeExpedido =
      Campo(this, "edtQuantidadeExpedido", pnlRefaturamento, item, "QUANTIDADE_EXPEDIDO");
  // Hiding the panel hides the label and the quantity edit inside it. It starts hidden, so code
  // that needs the dispatched quantity has to show the panel.
  pnlRefaturamento->SetVisible(false);
  edtValorUnitario = Campo(this, "edtValorUnitario", g, item, "VALOR_UNITARIO");
  lblPreco = Rotulo(this, "lblPreco", g, "");
  // The discount's label, edit and percent sign stand directly on the tab without a panel, so all
  // three must be shown or hidden together. They start hidden.
  lblDesconto = Rotulo(this, "lblDesconto", g, "Desconto");
  edtDesconto = Campo(this, "edtDesconto", g, item, "DESCONTO");
  lblDescontoPct = Rotulo(this, "lblDescontoPct", g, "%");
  for (TControl* c : std::initializer_list<TControl*>{lblDesconto, edtDesconto, lblDescontoPct})
    c->SetVisible(false);
  // Handled like the discount: three separate controls, hidden at first, to be switched as a
  // group.
  lblComissao = Rotulo(this, "lblComissao", g, "Comissão");
  edtComissao = Campo(this, "edtComissao", g, item, "COMISSAO");
  lblComissaoPct = Rotulo(this, "lblComissaoPct", g, "%");
  for (TControl* c : std::initializer_list<TControl*>{lblComissao, edtComissao, lblComissaoPct})
    c->SetVisible(false);
  edtValorTotal = SoLeitura(Campo(this, "edtValorTotal", g, item, "VALOR_TOTAL"));
  edtValorTotalPedido =
      SoLeitura(Campo(this, "edtValorTotalPedido", g, item, "VALOR_TOTAL_GERAL_PEDIDO"));
  lblMedia = Rotulo(this, "lblMedia", g, "Peso Médio :");
  // Not bound to a field; the text stays at this start value until code sets it.
  lblValorMedia = Rotulo(this, "lblValorMedia", g, "0,000");
  pnlQuantidadeAuxiliar = Painel(this, "pnlQuantidadeAuxiliar", g);
  edtQuantidadeAuxiliar =
      Campo(this, "edtQuantidadeAuxiliar", pnlQuantidadeAuxiliar, item, "QUANTIDADE_AUXILIAR");
  edtDescUnidadeProduto = SoLeitura(
      Campo(this, "edtDescUnidadeProduto", pnlQuantidadeAuxiliar, item, "DESC_UNIDADE_PRODUTO"));
  // Hides the auxiliary quantity and its unit together until code shows the panel.
  pnlQuantidadeAuxiliar->SetVisible(false);
  pnlCampanha = Painel(this, "pnlCampanha", g);
  edtCampanha = Campo(this, "edtCampanha", pnlCampanha, item, "ID_CAMPANHA_FIFO");
  btnCampanha = Botao(this, "btnCampanha", pnlCampanha, "Pesquisar Campanha");
  edtDescricaoCampanha =
      SoLeitura(Campo(this, "edtDescricaoCampanha", pnlCampanha, item, "DESCRICAO_CAMPANHA"));
  pnlProdutoCliente = Painel(this, "pnlProdutoCliente", g);
  edtItemPedidoCliente =
      Campo(this, "edtItemPedidoCliente", pnlProdutoCliente, item, "CODIGO_ITEM_PEDIDO_CLIENTE");
  edtCodigoProdutoCliente =
      Campo(this, "edtCodigoProdutoCliente", pnlProdutoCliente, item, "CODIGO_PRODUTO_CLIENTE");
  pnlTabelaPreco = Painel(this, "pnlTabelaPreco", g);
  cbTabelaPreco = make<TDBLookupComboBox>(this, "cbTabelaPreco", pnlTabelaPreco);
  // The list comes from the price table query, while the chosen key is stored in the item record
  // through the bind below. The clerk sees the description; the item keeps only
  // SEQUENCIAL_TABELA_PRECO.
  cbTabelaPreco->ListSource = DS_TabelaPreco;
  cbTabelaPreco->KeyField = "SEQUENCIAL_TABELA_PRECO";
  cbTabelaPreco->ListField = "DESCRICAO";
  cbTabelaPreco->bind(item, "SEQUENCIAL_TABELA_PRECO");
  // What the clerk reads each field by.
  RotulaCampos(this, {
                         {edtProduto, "Produto"},
                         {edtQuantidade, "Quantidade"},
                         {edtValorUnitario, "Unitário"},
                         {edtValorTotal, "Total do Item"},
                         {edtValorTotalPedido, "Total do Pedido"},
                         {edtQuantidadeAuxiliar, "Quantidade Auxiliar"},
                         {edtCampanha, "Campanha"},
                         {edtItemPedidoCliente, "Item Pedido Cliente"},
                         {edtCodigoProdutoCliente, "Código Produto Cliente"},
                         {cbTabelaPreco, "Tabela Preço"},
                     });
  // The edits in this group and in the quota group are bound to the form's own queries and not to
  // the item record. They show the figures of the last time the query was opened and do not follow
  // a change of product or date until it is opened again.
  gbEstoqueComercial = make<TGroupBox>(this, "gbEstoqueComercial", g);
  gbEstoqueComercial->Caption = "Estoque Comercial";
  edtEstoqueVolumes = SoLeitura(
      Campo(this, "edtEstoqueVolumes", gbEstoqueComercial, DS_Estoque_venda, "DISPONIVEL_CAIXA"));
  edtEstoqueQuantidade = SoLeitura(
      Campo(this, "edtEstoqueQuantidade", gbEstoqueComercial, DS_Estoque_venda, "DISPONIVEL_PESO"));
  btnAtualizaEstoque = Botao(this, "btnAtualizaEstoque", gbEstoqueComercial, "Atualizar");
  gbEstoqueCota = make<TGroupBox>(this, "gbEstoqueCota", g);
  gbEstoqueCota->Caption = "Estoque Vendas (Cota)";
  edtCotaDisponivel =
      SoLeitura(Campo(this, "edtCotaDisponivel", gbEstoqueCota, DS_Disponibilidade, "DISPONIVEL"));
  edtCotaPeso =
      SoLeitura(Campo(this, "edtCotaPeso", gbEstoqueCota, DS_Disponibilidade, "DISPONIVEL_PESO"));
  btnAtualizaCota = Botao(this, "btnAtualizaCota", gbEstoqueCota, "Atualizar");

  // The handlers are attached after all controls of this tab exist, so none of them can run while
  // a control it uses on the tab is still to be created.
  edtProduto->OnEnter = [this](TObject* s) { edtProdutoEnter(s); };
  edtProduto->OnExit = [this](TObject* s) { edtProdutoExit(s); };
  edtProduto->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnProduto->Click();
    // Enter in an empty product edit leaves, as "Sair" does.
    if (Key == VK_RETURN && Trim(edtProduto->Text()).empty()) {
      // Key is passed by reference; zero marks the Enter as handled, so it is not processed
      // further as a normal key. This comes before the click on "Sair", which leaves the form.
      Key = 0;
      B_Sair->Click();
    }
  };
  btnProduto->OnClick = [this](TObject* s) { btnProdutoClick(s); };
  // The three quantity edits share one pair of handlers; the sender passed along tells them which
  // edit is meant.
  for (TDBEdit* e : {edtQuantidade, edtQuantidadeExpedido, edtQuantidadeAuxiliar}) {
    e->OnEnter = [this](TObject* s) { QuantidadeEnter(s); };
    e->OnExit = [this](TObject* s) { QuantidadeExit(s); };
  }
  rgTipoUnidadeMedida->OnClick = [this](TObject* s) { rgTipoUnidadeMedidaClick(s); };
  rgTipoUnidadeMedida->OnExit = [this](TObject* s) { rgTipoUnidadeMedidaExit(s); };
  rgModoEmbarque->OnClick = [this](TObject* s) { rgModoEmbarqueClick(s); };
  edtValorUnitario->OnExit = [this](TObject* s) { edtValorUnitarioExit(s); };
  edtDesconto->OnExit = [this](TObject* s) { edtDescontoExit(s); };
  edtDesconto->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    // The key arrives while the discount edit still has the focus, so edtDescontoExit has not yet
    // run for the value just typed when AvancaProximoItem starts.
    if (Key == VK_RETURN) AvancaProximoItem();
  };
  edtComissao->OnExit = [this](TObject* s) { edtComissaoExit(s); };
  edtCampanha->OnExit = [this](TObject* s) { edtCampanhaExit(s); };
  edtCampanha->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnCampanha->Click();
  };
  btnCampanha->OnClick = [this](TObject* s) { btnCampanhaClick(s); };
  // Closing the list and leaving the combo are separate events: the first reacts as soon as a
  // choice is made in the open list, the second also covers a value changed by keyboard without
  // opening it.
  cbTabelaPreco->OnCloseUp = [this](TObject* s) { cbTabelaPrecoCloseUp(s); };
  cbTabelaPreco->OnExit = [this](TObject* s) { cbTabelaPrecoExit(s); };
  btnAtualizaEstoque->OnClick = [this](TObject* s) { btnAtualizaEstoqueClick(s); };
  btnAtualizaCota->OnClick = [this](TObject* s) { btnAtualizaCotaClick(s); };
}

// Fills two tabs, the dispatch criteria and the billing criteria. The item controls on both are
// bound to the same record as the general tab; the criteria and reservation grids have their own
// queries.
void TF_DigitacaoPedidoDetalheProduto::MontaCriterios() {
  TDataSource* item = Detalhe() ? Detalhe()->DSQ_Item_Pedido : nullptr;
  TWinControl* c = tabCriterioExpedicao;
  ckPermiteCarregarProducaoDia = make<TDBCheckBox>(this, "ckPermiteCarregarProducaoDia", c);
  ckPermiteCarregarProducaoDia->Caption = "Permite Carregar Produção Dia";
  // The field holds 1 or 0, and these texts tell the check box which value stands for which state.
  // The check box for the sales order validation below uses the same pair.
  ckPermiteCarregarProducaoDia->ValueChecked = "1";
  ckPermiteCarregarProducaoDia->ValueUnchecked = "0";
  ckPermiteCarregarProducaoDia->bind(item, "PERMITE_CARREGAR_PRODUCAO_DIA");
  pnlDesativarValidacao = Painel(this, "pnlDesativarValidacao", c);
  ckDesativarContrato = make<TDBCheckBox>(this, "ckDesativarContrato", pnlDesativarValidacao);
  ckDesativarContrato->Caption = "Desativar Validação da Ordem de Venda";
  ckDesativarContrato->ValueChecked = "1";
  ckDesativarContrato->ValueUnchecked = "0";
  ckDesativarContrato->bind(item, "DESATIVAR_CONTRATO");
  edtOrdemVenda = Campo(this, "edtOrdemVenda", c, item, "ID_ORDEM_VENDA");
  btnOrdemVenda = Botao(this, "btnOrdemVenda", c, "Pesquisar Ordem de Venda");
  edtDescOrdemVenda = SoLeitura(Campo(this, "edtDescOrdemVenda", c, item, "DESC_ORDEM_VENDA"));
  pnlDestinoAbate = Painel(this, "pnlDestinoAbate", c);
  edtDestinoAbate = Campo(this, "edtDestinoAbate", pnlDestinoAbate, item, "ID_DESTINO_ABATE");
  btnDestinoAbate = Botao(this, "btnDestinoAbate", pnlDestinoAbate, "Pesquisar Mercado Destino");
  edtDescDestinoAbate = SoLeitura(
      Campo(this, "edtDescDestinoAbate", pnlDestinoAbate, item, "DESCRICAO_DESTINO_ABATE"));
  gbFifoFefo = make<TGroupBox>(this, "gbFifoFefo", c);
  gbFifoFefo->Caption = "FIFO/FEFO";
  // The two radio buttons need this common parent to exclude each other. They are not bound to a
  // field, so the choice is not stored in the item and each new form starts with the production
  // date.
  auto* gbCriterio = make<TGroupBox>(this, "gbCriterio", gbFifoFefo);
  gbCriterio->Caption = "Critério";
  rbDataProducao = make<TRadioButton>(this, "rbDataProducao", gbCriterio);
  rbDataProducao->Caption = "Data de Produção";
  // Checked before OnClick is assigned, so setting the default cannot call ColunasCriterio while
  // the criteria grid does not exist yet.
  rbDataProducao->SetChecked(true);
  rbDataValidade = make<TRadioButton>(this, "rbDataValidade", gbCriterio);
  rbDataValidade->Caption = "Data de Validade";
  rbDataProducao->OnClick = [this](TObject*) { ColunasCriterio(); };
  rbDataValidade->OnClick = [this](TObject*) { ColunasCriterio(); };
  cxGridCriterioDBTV =
      Grade(this, "cxGridCriterio", gbFifoFefo, DS_CriterioExpedicao, cxGridCriterio);
  Colunas(cxGridCriterioDBTV, {{"DATA_INICIAL", "Data Inicial"},
                               {"DATA_FINAL", "Data Final"},
                               {"QUANTIDADE", "Quantidade"}});
  // Calls the same handler as the "Alterar Critério" button, but directly, so it does not depend
  // on whether that button is enabled.
  cxGridCriterioDBTV->OnDblClick = [this](TObject* s) { btnAlteraCriterioClick(s); };
  btnIncluiCriterio = Botao(this, "btnIncluiCriterio", gbFifoFefo, "Incluir Critério");
  btnAlteraCriterio = Botao(this, "btnAlteraCriterio", gbFifoFefo, "Alterar Critério");
  btnExcluiCriterio = Botao(this, "btnExcluiCriterio", gbFifoFefo, "Excluir Critério");

  gbReservas = make<TGroupBox>(this, "gbReservas", c);
  gbReservas->Caption = " Reservas ";
  cxGridReservaPalletDBTV =
      Grade(this, "cxGridReservaPallet", gbReservas, DS_ReservaPallet, cxGridReservaPallet);
  // "Qtde." is what the pallet holds of the item's product and "Reserva" the part reserved for
  // this item, so the two may differ on one row.
  Colunas(cxGridReservaPalletDBTV, {{"ID_PALLET", "Pallet"},
                                    {"CAMARA", "Câmara"},
                                    {"ENDERECO", "Endereço"},
                                    {"QUANTIDADE", "Qtde."},
                                    {"QUANTIDADE_RESERVADA", "Reserva"}});
  btnReservaPallet = Botao(this, "btnReservaPallet", gbReservas, "Reservar Pallet");
  btnExcluiReservaPallet =
      Botao(this, "btnExcluiReservaPallet", gbReservas, "Excluir Reserva de Pallet");
  cxGridReservaCaixaDBTV =
      Grade(this, "cxGridReservaCaixa", gbReservas, DS_ReservaCaixa, cxGridReservaCaixa);
  Colunas(cxGridReservaCaixaDBTV, {{"ID_LOTE_ENTRADA", "Número Caixa"},
                                   {"ID_PALLET", "Pallet"},
                                   {"CAMARA", "Câmara"},
                                   {"ENDERECO", "Endereço"}});
  btnReservaCaixa = Botao(this, "btnReservaCaixa", gbReservas, "Reservar Caixa");
  btnExcluiReservaCaixa =
      Botao(this, "btnExcluiReservaCaixa", gbReservas, "Excluir Reserva de Caixa");
  Rotulo(this, "lblFaltamTitulo", gbReservas, "Faltam:");
  // Only the two value labels are kept as members, because their text changes with the item; the
  // titles beside them are created and not touched again. Neither value is bound, so both need
  // setting by code.
  lblFaltam = Rotulo(this, "lblFaltam", gbReservas, "0");
  Rotulo(this, "lblTotalItemTitulo", gbReservas, "Total do Ítem:");
  lblTotalItem = Rotulo(this, "lblTotalItem", gbReservas, "00");

  TWinControl* f = tabCriterioFaturamento;
  edtProdutoFaturamento =
      Campo(this, "edtProdutoFaturamento", f, item, "CODIGO_PRODUTO_FATURAMENTO");
  btnProdutoFaturamento = Botao(this, "btnProdutoFaturamento", f, "Pesquisar Produto");
  edtNomeProdutoFaturamento =
      SoLeitura(Campo(this, "edtNomeProdutoFaturamento", f, item, "NOME_PRODUTO_FATURAMENTO"));
  edtUnidadeFaturamento =
      Campo(this, "edtUnidadeFaturamento", f, item, "UNIDADE_MEDIDA_FATURAMENTO");
  // Letters typed in the unit code are turned into capitals as they are entered.
  edtUnidadeFaturamento->CharCase = ecUpperCase;
  btnUnidadeFaturamento = Botao(this, "btnUnidadeFaturamento", f, "Pesquisar Unidade");
  edtDescUnidadeFaturamento =
      SoLeitura(Campo(this, "edtDescUnidadeFaturamento", f, item, "DESC_UNIDADE_MEDIDA_FAT"));
  edtQuantidadeFaturamento =
      Campo(this, "edtQuantidadeFaturamento", f, item, "QUANTIDADE_FATURAMENTO");
  edtValorUnitarioFaturamento =
      Campo(this, "edtValorUnitarioFaturamento", f, item, "VALOR_UNITARIO_FATURAMENTO");
  edtValorTotalFaturamento =
      SoLeitura(Campo(this, "edtValorTotalFaturamento", f, item, "VALOR_TOTAL_FATURAMENTO"));
  RotulaCampos(this, {{edtProdutoFaturamento, "Produto Faturamento"},
                      {edtUnidadeFaturamento, "Código Unidade Medida"},
                      {edtQuantidadeFaturamento, "Quantidade Faturamento"},
                      {edtValorUnitarioFaturamento, "Valor Unitário Faturamento"},
                      {edtValorTotalFaturamento, "Total Pedido"}});

  ckDesativarContrato->OnClick = [this](TObject* s) { ckDesativarContratoClick(s); };
  btnOrdemVenda->OnClick = [this](TObject* s) { btnOrdemVendaClick(s); };
  edtOrdemVenda->OnExit = [this](TObject* s) { edtOrdemVendaExit(s); };
  btnDestinoAbate->OnClick = [this](TObject* s) { btnDestinoAbateClick(s); };
  edtDestinoAbate->OnExit = [this](TObject* s) { edtDestinoAbateExit(s); };
  btnIncluiCriterio->OnClick = [this](TObject* s) { btnIncluiCriterioClick(s); };
  btnAlteraCriterio->OnClick = [this](TObject* s) { btnAlteraCriterioClick(s); };
  btnExcluiCriterio->OnClick = [this](TObject* s) { btnExcluiCriterioClick(s); };
  btnReservaPallet->OnClick = [this](TObject* s) { btnReservaPalletClick(s); };
  btnReservaCaixa->OnClick = [this](TObject* s) { btnReservaCaixaClick(s); };
  btnExcluiReservaPallet->OnClick = [this](TObject* s) { btnExcluiReservaPalletClick(s); };
  btnExcluiReservaCaixa->OnClick = [this](TObject* s) { btnExcluiReservaCaixaClick(s); };
  btnProdutoFaturamento->OnClick = [this](TObject* s) { btnProdutoFaturamentoClick(s); };
  edtProdutoFaturamento->OnExit = [this](TObject* s) { edtProdutoFaturamentoExit(s); };
  btnUnidadeFaturamento->OnClick = [this](TObject* s) { btnUnidadeFaturamentoClick(s); };
  edtUnidadeFaturamento->OnExit = [this](TObject* s) { edtUnidadeFaturamentoExit(s); };
  // The total is recalculated on leaving the quantity or the unit price. Code that changes either
  // field itself triggers no exit and has to call CalculaValorFaturamento on its own.
  for (TDBEdit* e : {edtQuantidadeFaturamento, edtValorUnitarioFaturamento})
    e->OnExit = [this](TObject*) { CalculaValorFaturamento(); };
  // F3 clicks the search of its edit; the sales order's and destination's
  // only while their button is enabled.
  for (auto [e, b, sempre] : {std::tuple{edtOrdemVenda, btnOrdemVenda, false},
                              {edtDestinoAbate, btnDestinoAbate, false},
                              {edtProdutoFaturamento, btnProdutoFaturamento, true},
                              {edtUnidadeFaturamento, btnUnidadeFaturamento, true}}) {
    // Plain copies for the lambda to capture by value, so each handler keeps its own button and
    // flag after the loop has moved on. Enabled() is asked at each key press, which lets F3 follow
    // a button that is switched on or off later.
    TSpeedButton* botao = b;
    bool livre = sempre;
    e->OnKeyDown = [botao, livre](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && (livre || botao->Enabled())) botao->Click();
    };
  }
}

// Creates the export tab: the drawback number, the quantity labels and the grid of entry notes the
// item refers to. It uses DS_ItemPedidoExportacao, so the datasets must exist by then.
void TF_DigitacaoPedidoDetalheProduto::MontaExportacao() {
  TDataSource* item = Detalhe() ? Detalhe()->DSQ_Item_Pedido : nullptr;
  TWinControl* x = tabExportacao;
  edtDrawnback = Campo(this, "edtDrawnback", x, item, "NUMERO_DRAWNBACK");
  // Bound to the same NOME field as the general tab's product name, so both follow the item. It
  // needs no member, since no code outside this method has to reach it.
  TDBEdit* produto = SoLeitura(Campo(this, "edtProdutoExportacao", x, item, "NOME"));
  RotulaCampos(this, {{edtDrawnback, "Drawnback"}, {produto, "Produto"}});
  // Starts as kilos with an empty value beside it. Neither label is bound, so they change only
  // when code sets their text.
  lblQuantidadeExportacao = Rotulo(this, "lblQuantidadeExportacao", x, "Quilos");
  lblValorQuantidadeExportacao = Rotulo(this, "lblValorQuantidadeExportacao", x, "");
  gbNotasExportacao = make<TGroupBox>(this, "gbNotasExportacao", x);
  gbNotasExportacao->Caption = "Nota Entrada Referenciada (Exportação Indireta)";
  cxGridExportacaoDBTV =
      Grade(this, "cxGridExportacao", gbNotasExportacao, DS_ItemPedidoExportacao, cxGridExportacao);
  Colunas(cxGridExportacaoDBTV, {{"ESPECIE", "Espécie"},
                                 {"SERIE", "Série"},
                                 {"NOTA_ENTRADA", "Documento"},
                                 {"FORNECEDOR", "Fornecedor"},
                                 {"DATA_ENTRADA", "Emissão"},
                                 {"QUANTIDADE", "Qtd. Compra"},
                                 {"QUANTIDADE_EXPORTADA", "Qtd. Exportada"},
                                 {"NUMERO_RE", "Nro. RE"}});
  // How much of the item the notes already cover.
  cxGridExportacaoDBTV->OptionsView.Footer = true;
  // Adds the exported quantity over the rows of the grid: notes with 100 and 250.5 give a footer
  // of 350.5, shown with three decimals. The part of the format after the semicolon is for
  // negative sums and puts the minus sign in front.
  cxGridExportacaoDBTV->DataController.FooterSummaryItems.push_back(
      {"QUANTIDADE_EXPORTADA", skSum, " ,0.000;- ,0.000"});
  btnIncluiExportacao = Botao(this, "btnIncluiExportacao", gbNotasExportacao, "Incluir");
  btnAlteraExportacao = Botao(this, "btnAlteraExportacao", gbNotasExportacao, "Alterar");
  btnExcluiExportacao = Botao(this, "btnExcluiExportacao", gbNotasExportacao, "Excluir");
  btnIncluiExportacao->OnClick = [this](TObject* s) { btnIncluiExportacaoClick(s); };
  btnAlteraExportacao->OnClick = [this](TObject* s) { btnAlteraExportacaoClick(s); };
  btnExcluiExportacao->OnClick = [this](TObject* s) { btnExcluiExportacaoClick(s); };
}

// The owner is asked first, so that a form opened by a particular order detail works with that one
// even if the global points to another. When the owner is something else or null, the cast gives
// null and the global is used. The result can still be null, which is why the Monta methods test
// it before binding.
TF_DigitacaoPedidoDetalhe* TF_DigitacaoPedidoDetalheProduto::Detalhe() const {
  if (auto* d = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner())) return d;
  return F_DigitacaoPedidoDetalhe;
}

// Passes on a missing detail as null, so callers need to test only this one result.
TF_DigitacaoPedido* TF_DigitacaoPedidoDetalheProduto::Lista() const {
  return Detalhe() ? Detalhe()->Lista() : nullptr;
}

// The order itself, which is the main table of the detail form; the item is in this form's own
// MainTable. It may be called only when there is a detail.
TQuery* TF_DigitacaoPedidoDetalheProduto::Pedido() const { return Detalhe()->MainTable; }

// True only while a new item is open and not yet posted: posting or cancelling takes the dataset
// out of dsInsert. Without a MainTable it is false.
bool TF_DigitacaoPedidoDetalheProduto::Inserindo() const {
  return MainTable && MainTable->State() == dsInsert;
}

// Covers changes to an existing item and never overlaps with Inserindo(). While the record is
// merely being viewed both are false, so "not inserting" does not mean "editing".
bool TF_DigitacaoPedidoDetalheProduto::Editando() const {
  return MainTable && MainTable->State() == dsEdit;
}

}  // namespace vorta
