// The financial distribution of an item: its value spread over
// distribution codes and cost objects, line by line through the line form
// or from an apportionment table, each line checked against the balance,
// the asset it charges, the ledger account and the fuel or maintenance data
// the category asks for. Lines are written one by one as they are saved;
// the item row is written before each so that the lines can refer to it.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item_Despesa.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

using tributos_item::EmEdicao;
using tributos_item::N;

// A line whose distribution code does not exist is not listed.
constexpr const char* kSqlObjetoCustoEmpenho = R"sql(
SELECT /*PRG #1757*/ O.ID_OBJETO_CUSTO_ITEM_ENTRADA, O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_MATERIAL,
       O.CODIGO_ALMOXARIFADO, O.CODIGO_EMPENHO, O.CODIGO_OBJETO_CUSTO, O.VALOR, O.ID_BEM,
       O.QUANTIDADE_COMBUSTIVEL, O.KM_ATUAL, O.NUM_OS_MANUTENCAO_INDUSTRIAL,
       O.QUANTIDADE_OS_MANUTENCAO, O.NUM_OS_FROTAS,
       B.DESCRICAO DESCRICAO_BEM, B.CODIGO_BEM, E.DESCRICAO DESCRICAO_EMPENHO,
       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       SUBSTR(NVL((SELECT TO_CHAR(FO.DATA_ABERTURA, 'DD/MM/YYYY') FROM VORTA_FRO.ORDEM_SERVICO FO
                    WHERE FO.NUMERO_ORDEM_SERVICO = O.NUM_OS_FROTAS),
                  (SELECT OM.DESCRICAO FROM VORTA_MAN.ORDEM_SERVICO OM
                    WHERE OM.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_MANUTENCAO_INDUSTRIAL)), 1, 255)
         DESC_ORDEM_SERVICO,
       NVL(O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL) NUM_OS_SERVICO
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_FIS.BEM B, VORTA_GER.EMPENHO E,
       VORTA_GER.OBJETO_CUSTO OC
 WHERE B.ID_BEM (+) = O.ID_BEM
   AND E.CODIGO_EMPENHO = O.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = O.CODIGO_OBJETO_CUSTO
   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
 ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// The insert behind UPD_Objeto_Custo_Empenho. It names just the table's own columns; CODIGO_BEM
// and the descriptions that the listing query joins in are for show and are not written, so an
// asset code typed on a line has to be turned into ID_BEM before the post.
constexpr const char* kSqlInsereLinha = R"sql(
INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
  CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL, KM_ATUAL,
  NUM_OS_MANUTENCAO_INDUSTRIAL, QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS)
VALUES
 (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,
  :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL,
  :NUM_OS_MANUTENCAO_INDUSTRIAL, :QUANTIDADE_OS_MANUTENCAO, :NUM_OS_FROTAS)
)sql";

// Finds the row by OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA, the key as it was fetched, while every
// column, the key included, is set from the current values.
constexpr const char* kSqlAlteraLinha = R"sql(
UPDATE VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
   SET ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA,
       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL = :CODIGO_MATERIAL,
       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, VALOR = :VALOR, ID_BEM = :ID_BEM,
       QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL,
       NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL,
       QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS = :NUM_OS_FROTAS
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// Needs nothing but the key as fetched, so the delete does not depend on what was changed in the
// row's other fields.
constexpr const char* kSqlExcluiLinha = R"sql(
DELETE FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// The balance of the item: its total, accessory expenses and freight less
// its share of the note's discount (none while any item carries its own),
// minus what the note's lines of the material already hold.
constexpr const char* kSqlTotalCusto = R"sql(
SELECT /*PRG #1757*/ X.VALOR_DISTRIBUIDO, X.VALOR_TOTAL, X.VALOR_MERCADORIA, X.VALOR_FRETE,
       X.PERC_DESCONTO, X.DESCONTO_NOTA,
       NVL(CASE WHEN X.PERC_DESCONTO <> 0
                THEN ROUND(X.VALOR_TOTAL + X.VALOR_FRETE - X.DESCONTO_NOTA, 2)
                ELSE ROUND(X.VALOR_TOTAL + X.VALOR_FRETE, 2) END - X.VALOR_DISTRIBUIDO, 0) A_DISTRIBUIR
  FROM (SELECT NVL((SELECT SUM(O.VALOR) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
                     WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                       AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL), 0) VALOR_DISTRIBUIDO,
               NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) VALOR_TOTAL,
               NVL(I.VALOR_MERCADORIA, 0) VALOR_MERCADORIA, NVL(I.VALOR_FRETE, 0) VALOR_FRETE,
               CASE WHEN (SELECT NVL(SUM(NVL(T.VALOR_DESCONTO_ITEM, 0)), 0)
                            FROM VORTA_MAT.ITEM_ENTRADA T
                           WHERE T.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                             AND T.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA)
                         + :VALOR_DESCONTO > 0 THEN 0
                    WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0
                    WHEN NVL(N.DESCONTOS, 0) = 0 THEN 0
                    ELSE N.DESCONTOS * 100 / (N.TOTAL_PRODUTOS + NVL(N.VALOR_SERVICO, 0)) END
                 PERC_DESCONTO,
               CASE WHEN (SELECT NVL(SUM(NVL(T.VALOR_DESCONTO_ITEM, 0)), 0)
                            FROM VORTA_MAT.ITEM_ENTRADA T
                           WHERE T.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                             AND T.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA)
                         + :VALOR_DESCONTO > 0 THEN 0
                    WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0
                    ELSE ROUND(NVL(N.DESCONTOS, 0) * (NVL(I.VALOR_MERCADORIA, 0) * 100 /
                               (N.TOTAL_PRODUTOS + NVL(N.VALOR_SERVICO, 0))) / 100, 2) END
                 DESCONTO_NOTA
          FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
           AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL) X
)sql";

// The item's other lines: what the line may still take.
constexpr const char* kSqlOutrasLinhas = R"sql(
SELECT /*PRG #1757*/ NVL(SUM(VALOR), 0) VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// The trip expense that points at a distribution line; read just before that line is deleted.
constexpr const char* kSqlViagemDespesa = R"sql(
SELECT /*PRG #1757*/ id_cte_viagem, id_cte_viagem_despesa FROM vorta_fis.cte_viagem_despesa
 WHERE id_objeto_custo_item_entrada = :id_objeto_custo_item_entrada
)sql";

// Clears the link instead of deleting the expense, so the expense row outlives the line and is no
// longer tied to it.
constexpr const char* kSqlLiberaDespesa = R"sql(
update vorta_fis.cte_viagem_despesa set id_objeto_custo_item_entrada = null where id_cte_viagem_despesa = :id_cte_viagem_despesa
)sql";

// 0 as the order means every order of the note.
constexpr const char* kSqlOrdensServicoIndustriais = R"sql(
SELECT /*PRG #1757*/ S.SEQUENCIAL_ORDEM_SERVICO
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OE, VORTA_MAT.ORDEM_COMPRA OC, VORTA_MAT.SOLICITACAO_COMPRA S
 WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
   AND OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA
   AND S.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
   AND S.ANO_PROCESSO = OC.ANO_PROCESSO
   AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL
   AND (:SEQUENCIAL_ORDEM_SERVICO = 0 OR S.SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO)
 ORDER BY S.SEQUENCIAL_ORDEM_SERVICO
)sql";

// COUNT(*) gives one row even when nothing matches, so 0 is the answer "not fuel". Group and
// family must both equal the company's parameters: a material of the right group but another
// family does not count.
constexpr const char* kSqlFamiliaCombustivel = R"sql(
SELECT /*PRG #1757*/ COUNT(*) QUANTIDADE
  FROM VORTA_MAT.MATERIAL M, VORTA_FRO.PARAMETRO_EMPRESA P
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL
   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL
)sql";

// The flags come back as 0 when null, so a plain comparison with 1 is enough.
// TIPO_OS_APLICACAO_DIRETA has no such default and is compared as text.
constexpr const char* kSqlCategoriaDistribuicao = R"sql(
SELECT /*PRG #1757*/ NVL(INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO_ITEM,
       NVL(EXIGE_OS_MNT_APLICACAO_DIRETA, 0) EXIGE_OS_MNT_APLICACAO_DIRETA,
       TIPO_OS_APLICACAO_DIRETA, NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// The order of the columns matters: the search is told to return column 1, which here is the
// table's id. ESCAPE '\' lets a percent sign or underscore in the search word be matched as an
// ordinary character.
constexpr const char* kSqlPesquisaTabelaRateio = R"sql(
SELECT /*PRG #1757*/ T.id_tabela_rateio "Tabela", T.descricao "Descrição"
  FROM vorta_ger.tabela_rateio T
 WHERE UPPER(T.descricao) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY T.descricao
)sql";

// The block commits by itself, so the lines it creates are permanent as soon as it returns,
// together with whatever was pending in the same database session. A later cancel of the item does
// not take them back.
constexpr const char* kSqlIncluiPelaTabela = R"sql(
begin vorta_ger.pkg_tabela_rateio_item.incluir_distribuicao_entrada(:p_id_tabela_rateio, :p_codigo_almoxarifado, :p_codigo_material, :p_sequencial_nota_entrada ); commit; end;
)sql";

// Also commits inside the block. It is given just the item's key, so it works from the stored row
// and pending edits must be written first.
constexpr const char* kSqlAtualizaDistribuicaoFinanc = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA); COMMIT; END;
)sql";

// A null DATA_BAIXA means the asset is still in use; a date means it was written off.
constexpr const char* kSqlBemBaixa = R"sql(
SELECT /*PRG #1757*/ DATA_BAIXA FROM VORTA_FIS.BEM WHERE ID_BEM = :ID_BEM
)sql";

// More than one asset can share a cost object; the ordering by ID_BEM fixes which one comes first,
// and that first row is the one the posting check reads.
constexpr const char* kSqlBemDoObjetoCusto = R"sql(
SELECT /*PRG #1757*/ DATA_BAIXA FROM VORTA_FIS.BEM WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
 ORDER BY ID_BEM
)sql";

}  // namespace

// Builds the distribution tab once, from the queries outward: the datasets with their events, then
// the data source, then the grid and buttons that depend on them. TabSheet2, PopupMenu2 and the
// first three menu items must exist already, since they are used here and not created.
void TF_Nota_Entrada_Detalhe_Item::ConstroiDistribuicao(TDataSource*) {
  Q_Objeto_Custo_Empenho = QueryDaTela(this, "Q_Objeto_Custo_Empenho", kSqlObjetoCustoEmpenho);
  // The listing is a join, so the dataset is given its own insert, update and delete statements,
  // all aimed at the single table OBJETO_CUSTO_ITEM_ENTRADA.
  UPD_Objeto_Custo_Empenho = AtualizacaoDaQuery(
      this, "UPD_Objeto_Custo_Empenho", Q_Objeto_Custo_Empenho,
      {.InsertSQL = kSqlInsereLinha, .ModifySQL = kSqlAlteraLinha, .DeleteSQL = kSqlExcluiLinha});
  // Formats are applied after each opening, when the fields can be looked up; FindField gives null
  // for a column that is absent, and that column is then skipped.
  Q_Objeto_Custo_Empenho->AfterOpen = [](TDataSet& d) {
    for (const auto& [campo, formato] : std::initializer_list<std::pair<const char*, const char*>>{
             {"VALOR", ",0.00"},
             {"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"},
             {"KM_ATUAL", "##,###,##0"},
             {"QUANTIDADE_OS_MANUTENCAO", "###,###,##0.00"}})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = formato;
  };
  // From here on the dataset's events carry the rules of a line: parameters on opening, defaults
  // on insert, checks on post, release of the trip expense on delete. Whoever inserts, posts or
  // deletes through this dataset, the line form included, passes through them.
  Q_Objeto_Custo_Empenho->BeforeOpen = [this](TDataSet& d) { Q_Objeto_Custo_EmpenhoBeforeOpen(d); };
  Q_Objeto_Custo_Empenho->AfterInsert = [this](TDataSet& d) {
    Q_Objeto_Custo_EmpenhoAfterInsert(d);
  };
  Q_Objeto_Custo_Empenho->BeforePost = [this](TDataSet& d) { Q_Objeto_Custo_EmpenhoBeforePost(d); };
  Q_Objeto_Custo_Empenho->BeforeDelete = [this](TDataSet& d) {
    Q_Objeto_Custo_EmpenhoBeforeDelete(d);
  };
  DS_Objeto_Custo_Empenho = FonteDe(this, "DS_Objeto_Custo_Empenho", Q_Objeto_Custo_Empenho);
  Q_Total_Custo = QueryDaTela(this, "Q_Total_Custo", kSqlTotalCusto);
  Q_Total_Custo->BeforeOpen = [this](TDataSet& d) { Q_Total_CustoBeforeOpen(d); };
  Q_Total_Custo->AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = ",0.00";
  };
  Q_Viagem_Despesa = QueryDaTela(this, "Q_Viagem_Despesa", kSqlViagemDespesa);
  Q_VerificaOrdemServicoIndustrial =
      QueryDaTela(this, "Q_VerificaOrdemServicoIndustrial", kSqlOrdensServicoIndustriais);

  cxGridDistribuicaoDBTableView1 =
      Grade(this, "cxGridDistribuicao", TabSheet2, DS_Objeto_Custo_Empenho, &cxGridDistribuicao,
            "cxGridDistribuicaoDBTableView1");
  TcxGridDBTableView* v = cxGridDistribuicaoDBTableView1;
  // The grid is for viewing. Changes go through the buttons and the line form, so that the item
  // row is stored before a line is added or altered.
  v->OptionsData.Editing = false;
  Coluna(v, "CODIGO_OBJETO_CUSTO", "Objeto Custo");
  Coluna(v, "DESCRICAO_OBJETO_CUSTO", "Descrição");
  Coluna(v, "CODIGO_EMPENHO", "Empenho");
  Coluna(v, "DESCRICAO_EMPENHO", "Descrição");
  Coluna(v, "CODIGO_BEM", "Bem");
  Coluna(v, "VALOR", "Valor");
  // These four columns are kept in members because TabSheet2Show turns them on or off according to
  // the category and the material.
  colQtdeComb = Coluna(v, "QUANTIDADE_COMBUSTIVEL", "Qtde. Comb");
  colKmAtual = Coluna(v, "KM_ATUAL", "Km Atual");
  colOS = Coluna(v, "NUM_OS_SERVICO", "OS");
  colQtdeOS = Coluna(v, "QUANTIDADE_OS_MANUTENCAO", "Qtde. OS");
  // Hidden until TabSheet2Show decides, so a tab that was not prepared yet does not show fuel or
  // service order columns.
  for (TcxGridDBColumn* c : {colQtdeComb, colKmAtual, colOS, colQtdeOS}) c->Visible = false;
  v->OptionsView.Footer = true;
  // The footer adds up VALOR over the lines loaded in the grid, so it shows what is distributed,
  // not what is left.
  v->DataController.FooterSummaryItems.push_back({"VALOR", skSum, ",0.00"});
  v->OnDblClick = [this](TObject* s) { cxGridDistribuicaoDBTableView1DblClick(s); };
  using Tela = TF_Nota_Entrada_Detalhe_Item;
  // The click handler copies the member pointer acao, since it runs long after this lambda and its
  // arguments are gone.
  auto botao = [this](const char* nome, const char* titulo, void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, TabSheet2, titulo);
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  b_add_obj_custo_empenho =
      botao("b_add_obj_custo_empenho", "Adiciona", &Tela::b_add_obj_custo_empenhoClick);
  b_modify_obj_custo_empenho =
      botao("b_modify_obj_custo_empenho", "Modifica", &Tela::b_modify_obj_custo_empenhoClick);
  b_exc_obj_custo_empenho =
      botao("b_exc_obj_custo_empenho", "Exclui", &Tela::b_exc_obj_custo_empenhoClick);
  btnDespesa = botao("btnDespesa", "Despesa", &Tela::btnDespesaClick);
  btnDespesa->Hint = "Incluir despesas de viagem";
  Adiciona1->OnClick = [this](TObject* s) { Adiciona1Click(s); };
  Modifica1->OnClick = [this](TObject* s) { Modifica1Click(s); };
  Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
  // The expense entry is created here and appended to PopupMenu2, whereas the other three entries
  // just receive their handlers above.
  Despesa1 =
      MakeMenuItem(this, "Despesa1", "Despesa", scNone, [this](TObject* s) { Despesa1Click(s); });
  PopupMenu2->Add(Despesa1);
  cxGridDistribuicao->PopupMenu = PopupMenu2;

  pnlTabela = Painel(this, "pnlTabela", TabSheet2);
  Edit2 = make<TEdit>(this, "Edit2", pnlTabela);
  RotuloDe(this, "lblEdit2", Edit2, "Tabela");
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  SpeedButton1 = Botao(this, "SpeedButton1", pnlTabela, "", "Pesquisa Tabela de Rateio");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  Edit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit2KeyDown(s, k, sh); };
  Label29 = Rotulo(this, "Label29", pnlTabela, "");
  SpeedButton2 = Botao(this, "SpeedButton2", pnlTabela, "", "Aplica Tabela de Rateio");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };

  // One line form serves add, modify and delete for the life of the screen.
  // Q_Objeto_Custo_EmpenhoBeforePost reads its visible controls and account flags to choose its
  // checks, so the form has to exist before any line is posted.
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe =
      make<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe>(
          this, "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe", nullptr, this);
}

// Loads the category's rules and settles what the tab shows. The order matters:
// informar_equipamento_item must be set before TabSheet2Show is called, because that method reads
// it to decide on the fuel columns.
void TF_Nota_Entrada_Detalhe_Item::PreparaDistribuicao() {
  auto c = AbreQuery(kSqlCategoriaDistribuicao,
                     {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                       Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  informar_equipamento_item = static_cast<int>(NumeroCampo(c.get(), "INFORMAR_EQUIPAMENTO_ITEM"));
  // Both conditions are needed: the category must demand a service order and the type of order
  // must be "M". A flag of 1 with any other type leaves this false.
  exige_os_manutencao_item = NumeroCampo(c.get(), "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1 &&
                             c->FieldByName("TIPO_OS_APLICACAO_DIRETA")->AsString() == "M";
  // Either reason is enough. A category with flag 0 still shows the tab when the item has
  // APLICACAO_DIRETA = 1, and a category with a nonzero flag shows it whatever the item says.
  TabSheet2->TabVisible = NumeroCampo(c.get(), "OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 ||
                          N(MainTable, "APLICACAO_DIRETA") == 1;
  ReabreTotalCusto();
  // Called by hand so that the columns are right from the start, without waiting for the tab to be
  // shown by the clerk.
  if (TabSheet2->TabVisible) TabSheet2Show(TabSheet2);
  // The expense button takes its state from the delete button, so whatever enables or disables
  // deletion has to be settled before this method runs.
  btnDespesa->SetEnabled(b_exc_obj_custo_empenho->Enabled());
}

// Closing and opening again makes BeforeOpen bind the item's current keys and fetches the joined
// descriptions afresh. The current row is lost on the way, so a caller that cares about the
// position must find its line again.
void TF_Nota_Entrada_Detalhe_Item::ReabreDistribuicao() {
  Q_Objeto_Custo_Empenho->Close();
  Q_Objeto_Custo_Empenho->Open();
}

// Binds the three keys that tie the lines to the item. With no item dataset it returns and leaves
// the parameters untouched.
void TF_Nota_Entrada_Detalhe_Item::Q_Objeto_Custo_EmpenhoBeforeOpen(TDataSet&) {
  TQuery* item = MainTable;
  if (!item) return;
  for (const char* p : {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO"})
    Q_Objeto_Custo_Empenho->ParamByName(p).SetValue(Variant(N(item, p)));
}

// The balance is computed by the database from the stored item and the stored lines. Calling this
// before the item's edits are written would give the balance of the old values.
void TF_Nota_Entrada_Detalhe_Item::ReabreTotalCusto() {
  Q_Total_Custo->Close();
  Q_Total_Custo->Open();
}

void TF_Nota_Entrada_Detalhe_Item::Q_Total_CustoBeforeOpen(TDataSet&) {
  TQuery* item = MainTable;
  // The item's own discount is bound from the dataset because the query sums the discounts of the
  // other items and adds this one. A positive sum means discounts are given per item, and the
  // note's share then becomes 0.
  Q_Total_Custo->ParamByName("VALOR_DESCONTO").SetValue(Variant(N(item, "VALOR_DESCONTO_ITEM")));
  Q_Total_Custo->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(Variant(N(item, "SEQUENCIAL_NOTA_ENTRADA")));
  Q_Total_Custo->ParamByName("CODIGO_MATERIAL").SetValue(Variant(N(item, "CODIGO_MATERIAL")));
}

// A menu entry does not go grey with its button, so each of these four handlers asks the button's
// EnabledChain first and then clicks it. Menu and button therefore run the same code under the
// same conditions.
void TF_Nota_Entrada_Detalhe_Item::Adiciona1Click(TObject*) {
  if (b_add_obj_custo_empenho->EnabledChain()) b_add_obj_custo_empenho->Click();
}

void TF_Nota_Entrada_Detalhe_Item::Modifica1Click(TObject*) {
  if (b_modify_obj_custo_empenho->EnabledChain()) b_modify_obj_custo_empenho->Click();
}

void TF_Nota_Entrada_Detalhe_Item::Exclui1Click(TObject*) {
  if (b_exc_obj_custo_empenho->EnabledChain()) b_exc_obj_custo_empenho->Click();
}

void TF_Nota_Entrada_Detalhe_Item::Despesa1Click(TObject*) {
  if (btnDespesa->EnabledChain()) btnDespesa->Click();
}

void TF_Nota_Entrada_Detalhe_Item::cxGridDistribuicaoDBTableView1DblClick(TObject* Sender) {
  Modifica1Click(Sender);
}

void TF_Nota_Entrada_Detalhe_Item::Edit2KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114 && SpeedButton1->Enabled()) SpeedButton1->Click();
}

// The company comes from the note, not from the item, since the fuel group and family are company
// parameters.
bool TF_Nota_Entrada_Detalhe_Item::MaterialFamiliaCombustivel() {
  auto q = AbreQuery(kSqlFamiliaCombustivel,
                     {{"CODIGO_MATERIAL", Variant(N(MainTable, "CODIGO_MATERIAL"))},
                      {"CODIGO_EMPRESA", Variant(N(Nota(), "CODIGO_EMPRESA"))}});
  return NumeroCampo(q.get(), "QUANTIDADE") > 0;
}

// Sets the visibility of the optional columns. The flag is tested before the material, so the fuel
// query is not run for a category that does not ask for equipment.
void TF_Nota_Entrada_Detalhe_Item::TabSheet2Show(TObject*) {
  const bool combustivel = informar_equipamento_item == 1 && MaterialFamiliaCombustivel();
  colQtdeComb->Visible = colKmAtual->Visible = combustivel;
  const bool os = N(Nota(), "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1;
  colOS->Visible = colQtdeOS->Visible = os;
}

// Passes 0 to switch off the order filter and returns the lowest order number tied to the note
// through its purchase orders, or a null Variant when there is none. The posting check uses it as
// a yes or no question.
Variant TF_Nota_Entrada_Detalhe_Item::PrimeiraOrdemServicoIndustrial() {
  auto q = AbreQuery(kSqlOrdensServicoIndustriais,
                     {{"SEQUENCIAL_NOTA_ENTRADA", Variant(N(Nota(), "SEQUENCIAL_NOTA_ENTRADA"))},
                      {"SEQUENCIAL_ORDEM_SERVICO", Variant(0)}});
  return q->IsEmpty() ? Variant() : q->FieldByName("SEQUENCIAL_ORDEM_SERVICO")->Value();
}

// Writes the item row so that distribution lines have a stored row to refer to. The item's
// BeforePost is taken off, the detail's own preparation is called directly, and Grava does the
// save. On return the item is in edit mode, whichever value poeEmEdicao had.
void TF_Nota_Entrada_Detalhe_Item::PreGravaItemDistribuicao(bool poeEmEdicao) {
  TQuery* item = MainTable;
  // With true the item is forced into edit and therefore saved; with false an item that has no
  // pending edit is left unwritten.
  if (poeEmEdicao && !EmEdicao(item)) item->Edit();
  // The detail's item checks wait for the item's own save; the rest of the
  // save (the note brought up to date) runs as usual.
  eventoBefore = std::move(item->BeforePost);
  // A moved-from function has no guaranteed state, so the event is emptied explicitly before
  // anything can post.
  item->BeforePost = nullptr;
  // Runs on every way out, including an exception from the save. Without it a failed save would
  // leave the item with no BeforePost, and its later posts would go through unchecked.
  ScopeExit devolve([&] {
    item->BeforePost = eventoBefore;
    if (!EmEdicao(item)) item->Edit();
  });
  // Called directly because the event that was just taken off will not do any work during the
  // coming post.
  detalhe_->BeforePostItemEntrada();
  if (EmEdicao(item)) Grava();
}

// The lines are found by the item's material, warehouse and note. If the material changed while
// lines exist, the listing would no longer find them, so these controls are open just while the
// list is empty. It reads the dataset as it stands, so it belongs after ReabreDistribuicao.
void TF_Nota_Entrada_Detalhe_Item::TravaMaterialComLinhas() {
  const bool semLinhas = Q_Objeto_Custo_Empenho->IsEmpty();
  DBEdit1->SetEnabled(semLinhas);
  b_fornecedor->SetEnabled(semLinhas);
}

// The order of steps is the rule here: check the warehouse, store the item, recompute the balance
// from the stored row, and only then open the line form. After it, the list is read again and the
// material is locked if a line was created.
void TF_Nota_Entrada_Detalhe_Item::b_add_obj_custo_empenhoClick(TObject*) {
  if (!b_add_obj_custo_empenho->Enabled()) return;
  TQuery* item = MainTable;
  // Applies just when a warehouse is filled in. An empty answer from ValidaAlmoxarifado stops the
  // addition: the item is put in edit, APLICACAO_DIRETA goes back to 0 and Abort ends the click
  // without a message of its own.
  if (N(item, "CODIGO_ALMOXARIFADO") > 0 &&
      detalhe_
          ->ValidaAlmoxarifado(item->FieldByName("CODIGO_MATERIAL")->Value(),
                               Nota()->FieldByName("CODIGO_EMPRESA")->Value(),
                               item->FieldByName("CODIGO_ALMOXARIFADO")->Value())
          .empty()) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!EmEdicao(item)) item->Edit();
    item->FieldByName("APLICACAO_DIRETA")->SetValue(Variant(0));
    Abort();
  }
  // Must come before the balance is read, because the balance query sees nothing but stored
  // values.
  PreGravaItemDistribuicao(true);
  ReabreTotalCusto();
  // Both tests are in whole cents. A balance of 0.00 with 150.00 already distributed is refused as
  // fully spread, while an item with balance 0.00 and no lines yet goes on, since nothing was
  // distributed.
  if (Centavos(N(Q_Total_Custo, "A_DISTRIBUIR")) == 0 &&
      Centavos(N(Q_Total_Custo, "VALOR_DISTRIBUIDO")) > 0)
    Recusa("Não há mais Saldo a ser Distribuído!!!", mtWarning);
  ValidaNotaAlmoxarifado();
  if (!Q_Objeto_Custo_Empenho->Active()) ReabreDistribuicao();
  // The form works on this same dataset, so its insert fires the defaults of AfterInsert and its
  // post fires the checks of BeforePost.
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe->NovoRegistro(Q_Objeto_Custo_Empenho);
  // A new line carries codes but not the joined descriptions; reading the list again brings them
  // in.
  ReabreDistribuicao();
  TravaMaterialComLinhas();
}

// Fills a new line before the clerk sees it. The key is drawn from the sequence at once, so giving
// up the line leaves a gap in the numbering, which does no harm.
void TF_Nota_Entrada_Detalhe_Item::Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet& d) {
  TQuery* item = MainTable;
  d.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
      ->SetValue(Variant(ProximoSequencial("vorta_mat.sq_objeto_custo_item_entrada")));
  // The line starts with the whole remaining balance: with 700.00 left, it opens with 700.00 and
  // the clerk lowers it to split the value. The figure is the one loaded by the last
  // ReabreTotalCusto.
  d.FieldByName("VALOR")->SetValue(Variant(N(Q_Total_Custo, "A_DISTRIBUIR")));
  // The same three keys the listing filters on; a line without them would be stored but never
  // listed for this item.
  for (const char* campo : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
    d.FieldByName(campo)->SetValue(item->FieldByName(campo)->Value());
}

// The gate for every line, new or changed. The checks run in order: value, asset, ledger account,
// fuel, service order. Most depend on which controls the line form is showing, so that form has to
// be laid out for the line before the post.
void TF_Nota_Entrada_Detalhe_Item::Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& d) {
  TQuery* item = MainTable;
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe* linha =
      F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;
  // The line being posted is left out by its key, so its stored value is not counted against
  // itself. With lines of 600.00 and 300.00, changing the first one counts 300.00 as taken; for a
  // new line the key matches nothing and all stored lines count.
  auto outras =
      AbreQuery(kSqlOutrasLinhas,
                {{"CODIGO_MATERIAL", Variant(N(item, "CODIGO_MATERIAL"))},
                 {"CODIGO_ALMOXARIFADO", Variant(N(item, "CODIGO_ALMOXARIFADO"))},
                 {"SEQUENCIAL_NOTA_ENTRADA", Variant(N(item, "SEQUENCIAL_NOTA_ENTRADA"))},
                 {"ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(N(&d, "ID_OBJETO_CUSTO_ITEM_ENTRADA"))}});
  // Worked example: merchandise 1,000.00, expenses 20.00, IPI 50.00, freight 30.00, no ST and
  // 300.00 on other lines leave 800.00. A line of exactly 800.00 is accepted and one of 800.01 is
  // refused.
  const double disponivel = N(item, "VALOR_MERCADORIA") + N(item, "DESPESAS_ACESSORIAS") +
                            N(item, "VALOR_IPI") + N(item, "VALOR_FRETE") -
                            NumeroCampo(outras.get(), "VALOR") + N(item, "VALOR_ICMS_ST");
  // Both in whole cents, halves to even.
  if (Arredonda(2, disponivel) < Arredonda(2, N(&d, "VALOR")))
    Recusa("Valor maior que saldo a ser Distribuído!!!", mtWarning);

  // The asset is required just when the form shows its box; otherwise the line is accepted without
  // one.
  if (linha->DBEdit4->Visible()) {
    const std::string codigo = Trim(d.FieldByName("CODIGO_BEM")->AsString());
    // The clerk types a code but the table stores the id, so the id is looked up again on each
    // post. An empty code clears the id, which keeps a previous asset from staying on the line
    // after its code was erased.
    d.FieldByName("ID_BEM")->SetValue(codigo.empty()
                                          ? Variant()
                                          : BuscaValorCampo("VORTA_FIS.BEM", "ID_BEM", "CODIGO_BEM",
                                                            d.FieldByName("CODIGO_BEM")->Value()));
    if (d.FieldByName("ID_BEM")->IsNull())
      Recusa("É obrigatório a escolha um patrimônio.!", mtWarning, linha->DBEdit4);
    auto bem = AbreQuery(kSqlBemBaixa, {{"ID_BEM", d.FieldByName("ID_BEM")->Value()}});
    if (!bem->IsEmpty() && !bem->FieldByName("DATA_BAIXA")->IsNull())
      Recusa("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.",
             mtError);
    // A second look from the other side: the asset typed may be in use while the cost object
    // chosen belongs to one already written off. Skipped when the line has no cost object.
    if (!d.FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) {
      auto q = AbreQuery(kSqlBemDoObjetoCusto,
                         {{"CODIGO_OBJETO_CUSTO", d.FieldByName("CODIGO_OBJETO_CUSTO")->Value()}});
      if (!q->IsEmpty() && !q->FieldByName("DATA_BAIXA")->IsNull())
        Recusa(
            "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor verifique.",
            mtError);
    }
  }

  if (linha->plano_contas_unificado == 1) {
    // The form is given this line's distribution code before its account fields are read below, so
    // this call has to stay ahead of them.
    linha->verifica_conta_contabil(d.FieldByName("CODIGO_EMPENHO")->Value());
    if (linha->possui_objeto_custo >= 1 &&
        !ObjetoPermitidoConta(d.FieldByName("CODIGO_OBJETO_CUSTO")->Value(),
                              linha->CODIGO_CONTA_CONTABIL))
      Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
             mtError);
    // When the account takes no cost centre, whatever cost object was chosen is dropped and the
    // line is stored without one. It comes after the permission check, which needs the chosen
    // value.
    if (linha->POSSUI_CENTRO_CUSTO == 0) d.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    if (!d.FieldByName("CODIGO_EMPENHO")->IsNull()) {
      // The query of referenced notes may not exist, be closed or be empty; in each of these cases
      // the restriction is built with 0, as for a note that is not referenced.
      TQuery* ref = detalhe_->Q_VerificaNotasReferenciadas;
      const TRestricaoReferencia restricao{
          ref && ref->Active() && !ref->IsEmpty() ? static_cast<int>(N(ref, "REFERENCIADA")) : 0,
          Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()};
      if (!EmpenhoDeContaFinanceira(N(&d, "CODIGO_EMPENHO"), N(Nota(), "CODIGO_EMPRESA"),
                                    restricao))
        Recusa(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
            mtError);
    }
  }

  // The quantity must be above zero and the odometer at least 1. 40 litres at 0 km is refused, and
  // so is 0 litres at 85,000 km.
  if (linha->gpbFrotas->Visible() &&
      (N(&d, "QUANTIDADE_COMBUSTIVEL") <= 0 || N(&d, "KM_ATUAL") < 1))
    Recusa(
        "O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!",
        mtWarning);

  // A note whose SITUACAO is "F" skips the whole block, so its lines can be posted without a
  // service order.
  if (linha->grpManutencaoIndustrial->Visible() &&
      Nota()->FieldByName("SITUACAO")->AsString() != "F") {
    if (N(&d, "NUM_OS_MANUTENCAO_INDUSTRIAL") == 0)
      Recusa(
          "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!",
          mtWarning);
    if (N(&d, "QUANTIDADE_OS_MANUTENCAO") == 0)
      Recusa(
          "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição financeira do item!",
          mtWarning);
    // The typed order must belong to the note's purchase orders only if those have any order at
    // all; otherwise any nonzero number passes. The earlier refusal of 0 matters here, because 0
    // would make the query match every order.
    if (!PrimeiraOrdemServicoIndustrial().IsNull()) {
      auto q =
          AbreQuery(kSqlOrdensServicoIndustriais,
                    {{"SEQUENCIAL_NOTA_ENTRADA", Variant(N(Nota(), "SEQUENCIAL_NOTA_ENTRADA"))},
                     {"SEQUENCIAL_ORDEM_SERVICO", Variant(N(&d, "NUM_OS_MANUTENCAO_INDUSTRIAL"))}});
      if (q->IsEmpty())
        Recusa(
            "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!",
            mtWarning);
    }
  }
}

// Releases the trip expense before its line goes; otherwise it would keep the key of a deleted
// line and look as if it were still distributed.
void TF_Nota_Entrada_Detalhe_Item::Q_Objeto_Custo_EmpenhoBeforeDelete(TDataSet& d) {
  // The query is closed first so that it is read again with this line's key and not left with the
  // result of an earlier delete.
  Q_Viagem_Despesa->Close();
  Q_Viagem_Despesa->ParamByName("id_objeto_custo_item_entrada")
      .SetValue(d.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value());
  Q_Viagem_Despesa->Open();
  if (!Q_Viagem_Despesa->IsEmpty())
    ExecutaSQL(kSqlLiberaDespesa,
               {{"id_cte_viagem_despesa",
                 Q_Viagem_Despesa->FieldByName("id_cte_viagem_despesa")->Value()}});
}

void TF_Nota_Entrada_Detalhe_Item::b_modify_obj_custo_empenhoClick(TObject*) {
  if (!b_modify_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
  // The key is remembered because saving the item can reload the list and move the current row.
  const Variant linha =
      Q_Objeto_Custo_Empenho->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value();
  PreGravaItemDistribuicao(true);
  // Asked again since the save may have changed what is allowed on the item.
  if (!b_modify_obj_custo_empenho->Enabled()) return;
  if (!Q_Objeto_Custo_Empenho->Active()) ReabreDistribuicao();
  // Returns to the line the clerk had picked; without it the form could open on another one.
  Q_Objeto_Custo_Empenho->Locate("ID_OBJETO_CUSTO_ITEM_ENTRADA", linha);
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe->AlteraRegistro(Q_Objeto_Custo_Empenho);
  ReabreDistribuicao();
}

// The item is not saved first, since an existing line already refers to a stored row. Removing the
// last line lets the material be changed again, hence the final call.
void TF_Nota_Entrada_Detalhe_Item::b_exc_obj_custo_empenhoClick(TObject*) {
  if (!b_exc_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe->ExcluiRegistro(Q_Objeto_Custo_Empenho);
  ReabreDistribuicao();
  TravaMaterialComLinhas();
}

void TF_Nota_Entrada_Detalhe_Item::btnDespesaClick(TObject*) {
  if (!btnDespesa->Enabled()) return;
  // The expense form works on the item row, so that row has to be stored before the form opens.
  PreGravaItemDistribuicao(true);
  auto* despesas = make<TF_Nota_Entrada_Detalhe_Item_Despesa>(
      this, "F_Nota_Entrada_Detalhe_Item_Despesa", nullptr, MainTable);
  F_Nota_Entrada_Detalhe_Item_Despesa = despesas;
  // Frees the form and refreshes the list even if opening the query or the dialog fails. The list
  // is read before the material lock is decided, as the lock depends on it.
  ScopeExit libera([&] {
    despesas->Free();
    ReabreDistribuicao();
    TravaMaterialComLinhas();
  });
  TQuery* q = despesas->Q_ViagemDespesa;
  q->Close();
  // Limits the expenses to the note's company and supplier; both must be bound before the query
  // opens and the dialog is shown.
  q->ParamByName("CODIGO_EMPRESA").SetValue(Nota()->FieldByName("CODIGO_EMPRESA")->Value());
  q->ParamByName("CODIGO_FORNECEDOR").SetValue(Nota()->FieldByName("CODIGO_FORNECEDOR")->Value());
  q->Open();
  despesas->ShowModal();
}

// A cancelled search returns null and leaves the box as it was. After a choice the exit handler is
// called by hand, so the description shows at once and not when the clerk leaves the box.
void TF_Nota_Entrada_Detalhe_Item::SpeedButton1Click(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const Variant escolha = PesquisaPalavraLiteral(kSqlPesquisaTabelaRateio, 1);
  if (escolha.IsNull()) return;
  Edit2->SetText(escolha.AsString());
  Edit2Exit(Edit2);
}

// Shows the name of the typed table beside the box. A null description becomes an empty caption,
// and that caption is what SpeedButton2Click quotes in its question.
void TF_Nota_Entrada_Detalhe_Item::Edit2Exit(TObject*) {
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  Label29->Caption = Nvl(BuscaValorCampo("VORTA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO",
                                         Variant(tabela)),
                         Variant(""))
                         .AsString();
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton2Click(TObject*) {
  PreGravaItemDistribuicao(true);
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  // A table id that is no number is refused before anything is written.
  const double id = StrToFloat(tabela);
  // Asked after the save but before the package runs, because the package commits and the answer
  // is the last chance to stop.
  if (MessageDlg(
          "Deseja incluir a Distribuição Financeira com base na Tabela " + Label29->Caption + "?",
          mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  TQuery* item = MainTable;
  // The item is identified by note, material and warehouse, the same keys the lines carry, so the
  // created lines appear as soon as the list is reopened.
  ExecutaSQL(kSqlIncluiPelaTabela,
             {{"p_id_tabela_rateio", Variant(id)},
              {"p_codigo_almoxarifado", Variant(N(item, "CODIGO_ALMOXARIFADO"))},
              {"p_codigo_material", Variant(N(item, "CODIGO_MATERIAL"))},
              {"p_sequencial_nota_entrada", Variant(N(item, "SEQUENCIAL_NOTA_ENTRADA"))}});
  ReabreDistribuicao();
  TravaMaterialComLinhas();
}

// Has the database bring the stored distribution into line with the item. Passing false means that
// an item without pending edits is not rewritten; pending ones are stored first, since the package
// reads the table.
void TF_Nota_Entrada_Detalhe_Item::AtualizarDistribuicaoFinanceira() {
  PreGravaItemDistribuicao(false);
  ExecutaSQL(kSqlAtualizaDistribuicaoFinanc,
             {{"SEQUENCIAL_ITEM_ENTRADA", Variant(N(MainTable, "SEQUENCIAL_ITEM_ENTRADA"))}});
  ReabreDistribuicao();
}

}  // namespace vorta
