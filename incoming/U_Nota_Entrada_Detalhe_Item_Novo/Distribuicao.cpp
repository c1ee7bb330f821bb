// The cost distribution of an item: its value spread over accounts and cost
// objects, row by row through the cost-row form or all at once from a rate
// table. Rows are written inside the item's transaction, and the item is
// stored before every action so that its rows always refer to it.
#include <algorithm>
#include <cmath>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// The service order shown is the fleet one, else the maintenance one: the
// fleet order by its opening date, the maintenance order by its description.
constexpr const char* kSqlDistribuicao = R"sql(
SELECT O.ID_OBJETO_CUSTO_ITEM_ENTRADA, O.SEQUENCIAL_NOTA_ENTRADA, O.CODIGO_MATERIAL,
       O.CODIGO_ALMOXARIFADO, O.CODIGO_OBJETO_CUSTO, O.CODIGO_EMPENHO, O.VALOR,
       O.QUANTIDADE_OS_MANUTENCAO, O.QUANTIDADE_COMBUSTIVEL, O.KM_ATUAL, O.ID_BEM,
       O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL,
       NVL(O.NUM_OS_FROTAS, O.NUM_OS_MANUTENCAO_INDUSTRIAL) NUM_OS_SERVICO,
       NVL((SELECT TO_CHAR(FO.DATA_ABERTURA, 'DD/MM/YYYY') FROM VORTA_FRO.ORDEM_SERVICO FO
             WHERE FO.NUMERO_ORDEM_SERVICO = O.NUM_OS_FROTAS),
           (SELECT SUBSTR(OM.DESCRICAO, 1, 255) FROM VORTA_MAN.ORDEM_SERVICO OM
             WHERE OM.SEQUENCIAL_ORDEM_SERVICO = O.NUM_OS_MANUTENCAO_INDUSTRIAL)) DESC_ORDEM_SERVICO,
       E.DESCRICAO DESCRICAO_EMPENHO,
       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       B.CODIGO_BEM, B.DESCRICAO DESCRICAO_BEM
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_GER.EMPENHO E, VORTA_GER.OBJETO_CUSTO OC,
       VORTA_FIS.BEM B
 WHERE E.CODIGO_EMPENHO (+) = O.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = O.CODIGO_OBJETO_CUSTO
   AND B.ID_BEM (+) = O.ID_BEM
   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
 ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// Writes only the table's own columns. The descriptions, CODIGO_BEM and the combined
// NUM_OS_SERVICO of the select come from joins or expressions, so a change to them is lost unless
// the underlying column, such as ID_BEM, is set as well.
constexpr const char* kSqlInsereDistribuicao = R"sql(
INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,
  CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, QUANTIDADE_OS_MANUTENCAO, QUANTIDADE_COMBUSTIVEL,
  KM_ATUAL, ID_BEM, NUM_OS_FROTAS, NUM_OS_MANUTENCAO_INDUSTRIAL)
VALUES
 (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,
  :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR, :QUANTIDADE_OS_MANUTENCAO, :QUANTIDADE_COMBUSTIVEL,
  :KM_ATUAL, :ID_BEM, :NUM_OS_FROTAS, :NUM_OS_MANUTENCAO_INDUSTRIAL)
)sql";

// The OLD_ parameter carries the key as it was read. Note, material and warehouse are not in the
// SET list, so an edit cannot move a row to another item.
constexpr const char* kSqlAlteraDistribuicao = R"sql(
UPDATE VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
   SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       VALOR = :VALOR, QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO,
       QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL, ID_BEM = :ID_BEM,
       NUM_OS_FROTAS = :NUM_OS_FROTAS, NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// One row by its key as read; the trip expense pointing at it is released separately, before this
// runs.
constexpr const char* kSqlExcluiDistribuicao = R"sql(
DELETE FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// What the note's rows for the material hold, over every warehouse.
constexpr const char* kSqlDistribuido = R"sql(
SELECT NVL(SUM(O.VALOR), 0) VALOR_DISTRIBUIDO
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// The item itself is left out because its discount is taken from the row being edited, whose value
// may not be stored yet. With no other items the sum is 0, not null.
constexpr const char* kSqlDescontosOutrosItens = R"sql(
SELECT NVL(SUM(NVL(I.VALOR_DESCONTO_ITEM, 0)), 0) DESCONTOS
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.SEQUENCIAL_ITEM_ENTRADA <> :SEQUENCIAL_ITEM_ENTRADA
)sql";

// The item's other rows, for the balance a row may take.
constexpr const char* kSqlOutrasLinhas = R"sql(
SELECT NVL(SUM(O.VALOR), 0) VALOR
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND O.ID_OBJETO_CUSTO_ITEM_ENTRADA <> :ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// Only names the table for the label beside the box; the rates themselves are applied by the
// database routine.
constexpr const char* kSqlTabelaRateio = R"sql(
SELECT T.DESCRICAO FROM VORTA_GER.TABELA_RATEIO T WHERE T.ID_TABELA_RATEIO = :ID_TABELA_RATEIO
)sql";

// The database routine commits nothing: its rows go with the item.
constexpr const char* kSqlIncluiRateio = R"sql(
BEGIN vorta_ger.pkg_tabela_rateio_item.incluir_distribuicao_entrada(p_id_tabela_rateio => :p_id_tabela_rateio, p_codigo_almoxarifado => :p_codigo_almoxarifado, p_codigo_material => :p_codigo_material, p_sequencial_nota_entrada => :p_sequencial_nota_entrada); END;
)sql";

// The database routine commits nothing: the rows it rewrites go with the item.
constexpr const char* kSqlAtualizaDistribuicao = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA); END;
)sql";

// The asset a row's code names, within the note's company, its branches,
// its head company and the head company's other branches.
constexpr const char* kSqlBemDaLinha = R"sql(
SELECT B.ID_BEM, B.DATA_BAIXA
  FROM VORTA_FIS.BEM B
 WHERE B.CODIGO_BEM = :CODIGO_BEM
   AND (B.CODIGO_EMPRESA = :EMPRESA
        OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)
        OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA = :EMPRESA
                                    OR F.CODIGO_EMPRESA IN
                                       (SELECT M.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL M
                                         WHERE M.CODIGO_EMPRESA_FILIAL = :EMPRESA)))
 ORDER BY B.ID_BEM
)sql";

// The first asset of the cost object.
constexpr const char* kSqlBemDoObjetoCusto = R"sql(
SELECT B.DATA_BAIXA FROM VORTA_FIS.BEM B WHERE B.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO ORDER BY B.ID_BEM
)sql";

// Maintenance orders a purchase request of the note's delivered orders was
// made for.
constexpr const char* kSqlOrdensServicoIndustriais = R"sql(
SELECT DISTINCT S.SEQUENCIAL_ORDEM_SERVICO
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OE, VORTA_MAT.ORDEM_COMPRA OC, VORTA_MAT.SOLICITACAO_COMPRA S
 WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND OC.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA
   AND OC.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA
   AND S.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
   AND S.ANO_PROCESSO = OC.ANO_PROCESSO
   AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL
 ORDER BY S.SEQUENCIAL_ORDEM_SERVICO
)sql";

// A deleted row frees the trip expense it was made from.
constexpr const char* kSqlLiberaDespesaViagem = R"sql(
UPDATE VORTA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// The first column is the id that goes into the table box. The ESCAPE clause lets a percent sign
// or underscore preceded by a backslash be matched as itself.
constexpr const char* kSqlPesquisaTabelaRateio = R"sql(
SELECT T.ID_TABELA_RATEIO "Tabela", T.DESCRICAO "Descrição"
  FROM VORTA_GER.TABELA_RATEIO T
 WHERE UPPER(T.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY T.DESCRICAO
)sql";

// Both the group and the family must equal those set for the company. A company without the
// parameters, or with one of them null, matches nothing and the count is 0.
constexpr const char* kSqlFamiliaCombustivel = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_MAT.MATERIAL M, VORTA_FRO.PARAMETRO_EMPRESA P
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL
   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL
)sql";

}  // namespace

// Tests the material now in the item's row against the note's company, so the answer can change
// whenever the clerk picks another material.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel() {
  auto q = AbreQuery(kSqlFamiliaCombustivel,
                     {{"CODIGO_MATERIAL", MainTable->FieldByName("CODIGO_MATERIAL")->Value()},
                      {"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  return Numero(q.get(), "QUANTIDADE") > 0;
}

// Chooses the columns and controls from the item's category, its material and the configuration
// each time the page is shown, since any of these may have changed meanwhile. The fuel query runs
// only if the category asks for the equipment.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet2Show(TObject*) {
  // Fuel is booked with the vehicle's litres and odometer; a maintenance
  // order with its service order.
  const bool combustivel =
      Numero(Q_Categoria, "INFORMAR_EQUIPAMENTO_ITEM") == 1 && MaterialFamiliaCombustivel();
  colQuantidadeCombustivel->Visible = combustivel;
  colKmAtual->Visible = combustivel;
  const bool ordemServico = Numero(Q_Categoria, "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1;
  colNumOsServico->Visible = ordemServico;
  colQuantidadeOs->Visible = ordemServico;
  // The unified chart charges accounts, and offers the rate tables.
  const bool unificado = ValorOuZero(ValorConfiguracao("plano_contas_unificado")) == 1;
  colEmpenho->Caption = unificado ? "Conta Contábil" : "Empenho";
  for (TControl* c : std::initializer_list<TControl*>{FindComponent<TControl>("lbTabela"), Edit2,
                                                      SpeedButton1, SpeedButton2, lbTabelaRateio})
    c->SetVisible(unificado);
  MostraTotaisDistribuicao();
}

// The totals are recomputed before the labels are written, so callers need not refresh them first.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraTotaisDistribuicao() {
  AtualizaTotaisCusto();
  FindComponent<TLabel>("lbValorDistribuido")->Caption =
      "Distribuído R$ " + FormatFloat(",0.00", valor_distribuido);
  FindComponent<TLabel>("lbValorADistribuir")->Caption =
      "A Distribuir R$ " + FormatFloat(",0.00", a_distribuir);
}

// The result may be empty, which the check before posting takes as no restriction rather than as
// no order allowed.
std::vector<double> TF_Nota_Entrada_Detalhe_Item_Novo::OrdensServicoIndustriaisDaNota() {
  std::vector<double> ordens;
  auto q = AbreQuery(
      kSqlOrdensServicoIndustriais,
      {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  for (q->First(); !q->Eof(); q->Next())
    ordens.push_back(Numero(q.get(), "SEQUENCIAL_ORDEM_SERVICO"));
  return ordens;
}

// Pairs the referenced note with the current one for the account check made before a row is
// posted.
TRestricaoReferencia TF_Nota_Entrada_Detalhe_Item_Novo::RestricaoReferencia() {
  return {detalhe_->NotaReferenciada(), Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()};
}

// The item is stored first because the database routine gets only its key and can work only on
// what the table holds. The rows it rewrites are unknown to the open dataset, hence the reopening
// at the end.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizarDistribuicaoFinanceira() {
  if (!EmEdicao(MainTable)) MainTable->Edit();
  GravaItemParcial();
  gravadoParcial_ = true;
  ExecutaSQL(
      kSqlAtualizaDistribuicao,
      {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  ReabreDistribuicao();
}

// Wires the page in dependency order: the dataset and its data source before the grid that shows
// them, the buttons before the popup items that act through them.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaDistribuicao() {
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  Upd_Objeto_Custo_Empenho =
      AtualizacaoDaQuery(this, "Upd_Objeto_Custo_Empenho", Q_Objeto_Custo_Empenho,
                         {.InsertSQL = kSqlInsereDistribuicao,
                          .ModifySQL = kSqlAlteraDistribuicao,
                          .DeleteSQL = kSqlExcluiDistribuicao});
  Q_Objeto_Custo_Empenho->SQL.SetText(kSqlDistribuicao);
  // A new row is filled as soon as it is inserted and checked just before it is posted, so the
  // rules hold whichever form or button started the change.
  Q_Objeto_Custo_Empenho->AfterInsert = [this](TDataSet& d) {
    Q_Objeto_Custo_EmpenhoAfterInsert(d);
  };
  Q_Objeto_Custo_Empenho->BeforePost = [this](TDataSet& d) { Q_Objeto_Custo_EmpenhoBeforePost(d); };
  DS_Objeto_Custo_Empenho = FonteDe(this, "DS_Objeto_Custo_Empenho", Q_Objeto_Custo_Empenho);

  auto botao = [this](const char* nome, const char* titulo, void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, TabSheet2, titulo);
    // The action is captured by value because the click comes long after this method and its
    // parameters are gone.
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  b_add_obj_custo_empenho =
      botao("b_add_obj_custo_empenho", "Adiciona", &Tela::b_add_obj_custo_empenhoClick);
  b_modify_obj_custo_empenho =
      botao("b_modify_obj_custo_empenho", "Modifica", &Tela::b_modify_obj_custo_empenhoClick);
  b_exc_obj_custo_empenho =
      botao("b_exc_obj_custo_empenho", "Exclui", &Tela::b_exc_obj_custo_empenhoClick);
  Rotulo(this, "lbTabela", TabSheet2, "Tabela");
  Edit2 = make<TEdit>(this, "Edit2", TabSheet2);
  // Leaving the box only looks up the description; nothing is distributed until the Aplicar button
  // is used.
  Edit2->OnExit = [this](TObject*) {
    if (Trim(Edit2->Text()).empty()) return;
    auto t = AbreQuery(kSqlTabelaRateio,
                       {{"ID_TABELA_RATEIO", Variant(ValorDigitadoNaCaixa(Edit2, 0))}});
    lbTabelaRateio->Caption = Texto(t.get(), "DESCRICAO");
  };
  SpeedButton1 = Botao(this, "SpeedButton1", TabSheet2, "", "Pesquisar Tabela de Rateio");
  SpeedButton1->OnClick = [this](TObject*) {
    const Variant tabela = PesquisaPalavraLiteral(kSqlPesquisaTabelaRateio, 1);
    // A null choice means nothing was picked, and the box keeps what it had.
    if (tabela.IsNull()) return;
    Edit2->SetText(tabela.AsString());
    // Setting the text from code does not move the focus out of the box, so the exit handler is
    // called by hand to show the chosen table's description.
    if (Edit2->OnExit) Edit2->OnExit(Edit2);
  };
  LigaF3(Edit2, SpeedButton1);
  lbTabelaRateio = Rotulo(this, "lbTabelaRateio", TabSheet2, "");
  SpeedButton2 = botao("SpeedButton2", "Aplicar", &Tela::SpeedButton2Click);
  btnDespesa = botao("btnDespesa", "Despesa", &Tela::btnDespesaClick);
  btnDespesa->Hint = "Incluir despesas de viagem";

  view_Distribuicao = Grade(this, "cxGridDistribuicao", TabSheet2, DS_Objeto_Custo_Empenho,
                            &cxGridDistribuicao, "view_Distribuicao");
  Coluna(view_Distribuicao, "CODIGO_OBJETO_CUSTO", "Objeto Custo");
  Coluna(view_Distribuicao, "DESCRICAO_OBJETO_CUSTO", "Descrição");
  // This column is kept in a member because its caption becomes "Conta Contábil" under the unified
  // chart. The fuel and service order columns are kept likewise, to be shown or hidden with the
  // page.
  colEmpenho = Coluna(view_Distribuicao, "CODIGO_EMPENHO", "Empenho");
  Coluna(view_Distribuicao, "DESCRICAO_EMPENHO", "Descrição");
  Coluna(view_Distribuicao, "CODIGO_BEM", "Bem");
  Coluna(view_Distribuicao, "VALOR", "Valor");
  colQuantidadeCombustivel = Coluna(view_Distribuicao, "QUANTIDADE_COMBUSTIVEL", "Qtde. Comb");
  colKmAtual = Coluna(view_Distribuicao, "KM_ATUAL", "Km Atual");
  colNumOsServico = Coluna(view_Distribuicao, "NUM_OS_SERVICO", "OS");
  colQuantidadeOs = Coluna(view_Distribuicao, "QUANTIDADE_OS_MANUTENCAO", "Qtde. OS");
  view_Distribuicao->OnDblClick = [this](TObject* s) { b_modify_obj_custo_empenhoClick(s); };
  // The footer adds up the rows in the grid, which are those of one warehouse, whereas the
  // "Distribuído" label covers the note's rows for the material in all warehouses. The two can
  // therefore differ.
  view_Distribuicao->DataController.FooterSummaryItems.push_back({"VALOR", skSum, ",0.00"});
  view_Distribuicao->OptionsView.Footer = true;
  // The formats are set after each opening, when the fields exist, and a field that is not found
  // is skipped.
  Q_Objeto_Custo_Empenho->AfterOpen = [](TDataSet& d) {
    for (const auto& [campo, formato] : {std::pair<const char*, const char*>{"VALOR", ",0.00"},
                                         {"QUANTIDADE_COMBUSTIVEL", "##,###,##0.00"},
                                         {"KM_ATUAL", "##,###,##0"},
                                         {"QUANTIDADE_OS_MANUTENCAO", "###,###,##0.00"}})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = formato;
  };
  Rotulo(this, "lbValorDistribuido", TabSheet2, "");
  Rotulo(this, "lbValorADistribuir", TabSheet2, "");
  // The amounts left follow the item's values, which the clerk changes on
  // the other pages: they are read again whenever this page comes to front.
  TNotifyEvent mudaPagina = PageControl1->OnChange;
  // The handler already on the page control is called first; replacing it without this chain would
  // lose whatever it does on a page change.
  PageControl1->OnChange = [this, mudaPagina](TObject* s) {
    if (mudaPagina) mudaPagina(s);
    if (PageControl1->ActivePage() == TabSheet2) MostraTotaisDistribuicao();
  };
  // The base form's grid popup works the distribution rows, plus the trip expenses.
  Adiciona1->OnClick = ComoBotao(b_add_obj_custo_empenho);
  Modifica1->OnClick = ComoBotao(b_modify_obj_custo_empenho);
  Exclui1->OnClick = ComoBotao(b_exc_obj_custo_empenho);
  Despesa1 =
      MakeMenuItem(this, "Despesa1", "Despesa", scNone, [this](TObject* s) { Despesa1Click(s); });
  PopupMenu2->Add(Despesa1);
  cxGridDistribuicao->PopupMenu = PopupMenu2;

  // One row form is made here and reused for adding and changing. The check before posting reads
  // its visible groups, so the rules applied to a row depend on how this form is set up at that
  // moment.
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo =
      make<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>(
          this, "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", nullptr, this);
}

// Note, material and warehouse identify the item's rows; the warehouse must be the one now in the
// item, or the grid shows another set. The totals are refreshed with the rows so that the labels
// never lag behind the grid.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreDistribuicao() {
  Reabre(Q_Objeto_Custo_Empenho,
         {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
          {"CODIGO_MATERIAL", MainTable->FieldByName("CODIGO_MATERIAL")->Value()},
          {"CODIGO_ALMOXARIFADO", MainTable->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
  MostraTotaisDistribuicao();
}

// Sets valor_distribuido and a_distribuir from the stored rows and the item's current values. For
// example, a total of 220,00 plus freight of 5,00 less a discount share of 10,00 gives 215,00;
// with 100,00 already distributed, 115,00 is left.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaTotaisCusto() {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  auto distribuido =
      AbreQuery(kSqlDistribuido,
                {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()}});
  valor_distribuido = Numero(distribuido.get(), "VALOR_DISTRIBUIDO");
  auto outros = AbreQuery(
      kSqlDescontosOutrosItens,
      {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
       {"SEQUENCIAL_ITEM_ENTRADA", item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  // The note's discount is shared out only while no item carries its own.
  const double produtos = Numero(nota, "TOTAL_PRODUTOS") + Numero(nota, "VALOR_SERVICO");
  // Stays 0 when any item has a discount of its own, and also when the note has no products or
  // services, which would otherwise divide by zero.
  double parteDesconto = 0;
  // The share follows the item's weight in the note: goods of 200,00 in a note of 1 000,00 weigh
  // 20 per cent, so a note discount of 50,00 gives this item 10,00. It is rounded to cents before
  // it is subtracted.
  if (Numero(outros.get(), "DESCONTOS") + Numero(item, "VALOR_DESCONTO_ITEM") <= 0 && produtos != 0)
    parteDesconto = Arredonda(
        2, Numero(nota, "DESCONTOS") * (Numero(item, "VALOR_MERCADORIA") * 100 / produtos) / 100);
  const double aDistribuir = Numero(item, "VALOR_TOTAL") + Numero(item, "DESPESAS_ACESSORIAS") +
                             Numero(item, "VALOR_FRETE") - parteDesconto;
  // To the cent: the difference of two amounts as doubles keeps a residue
  // (1 234,56 less the rows 1 234,43 and 0,13 is -2,27E-13, not 0).
  a_distribuir = Arredonda(2, Arredonda(2, aDistribuir) - valor_distribuido);
}

// The totals are read again first because the proposed value is the whole amount left: with 115,00
// to distribute, the new row starts at 115,00 and the clerk lowers it to split the rest.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert(TDataSet& ds) {
  AtualizaTotaisCusto();
  // The key is taken from the sequence at insertion, not at posting, because the balance check
  // needs it to leave this row out of the sum.
  Define(&ds, "ID_OBJETO_CUSTO_ITEM_ENTRADA",
         Variant(ProximoSequencial("vorta_mat.sq_objeto_custo_item_entrada")));
  Define(&ds, "VALOR", Variant(a_distribuir));
  // Ties the row to the item it was opened from; the row form does not have to supply these three.
  for (const char* f : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
    Define(&ds, f, MainTable->FieldByName(f)->Value());
}

// The last check before a row is accepted: first the value, then the asset, the account, the fuel
// and the service order, the later ones only where the form or the configuration calls for them.
// It also completes or clears fields of the row along the way.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& ds) {
  TQuery* item = MainTable;
  // The row's own stored value must stay out of the sum, or changing it would count it twice. In
  // an item of 100,00 with rows of 60,00 and 40,00, editing the second finds 60,00 elsewhere and a
  // balance of 40,00, so 40,00 passes and 45,00 is refused.
  auto outras = AbreQuery(
      kSqlOutrasLinhas,
      {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
       {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
       {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()},
       {"ID_OBJETO_CUSTO_ITEM_ENTRADA", ds.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value()}});
  const double saldo = Numero(item, "VALOR_MERCADORIA") + Numero(item, "DESPESAS_ACESSORIAS") +
                       Numero(item, "VALOR_IPI") + Numero(item, "VALOR_FRETE") -
                       Numero(outras.get(), "VALOR") + Numero(item, "VALOR_ICMS_ST");
  // Compared in cents.
  if (std::llround(Arredonda(2, Numero(&ds, "VALOR")) * 100) >
      std::llround(Arredonda(2, saldo) * 100))
    Recusa("Valor maior que saldo a ser Distribuído!!!", mtWarning);
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* linha =
      F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
  const double empresa = Numero(Nota(), "CODIGO_EMPRESA");
  // The asset rules apply only while the row form shows the asset.
  if (linha && linha->MostraBem()) {
    Variant bem;
    Variant baixa;
    // Without a code, or with one not found among the companies searched, the asset stays null and
    // is refused below. If several assets share the code, the lowest id is used.
    if (!ds.FieldByName("CODIGO_BEM")->IsNull()) {
      auto q = AbreQuery(kSqlBemDaLinha, {{"CODIGO_BEM", ds.FieldByName("CODIGO_BEM")->Value()},
                                          {"EMPRESA", Variant(empresa)}});
      if (!q->IsEmpty()) {
        bem = q->FieldByName("ID_BEM")->Value();
        baixa = q->FieldByName("DATA_BAIXA")->Value();
      }
    }
    // The clerk works with the code but the table stores the id, so the id is derived again at
    // each post. Skipping this would leave a changed code pointing at the previous asset.
    Define(&ds, "ID_BEM", bem);
    if (bem.IsNull()) Recusa("É obrigatório a escolha um patrimônio.!", mtWarning, linha->edtBem);
    // A filled write-off date is enough to refuse the asset, whatever the date is.
    if (!baixa.IsNull())
      Recusa("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.",
             mtError);
    // The cost object can lead to a written-off asset even when the asset typed is a good one, so
    // it is checked as well. Only its first asset by id is looked at, and a cost object with none
    // passes.
    if (!ds.FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) {
      auto q = AbreQuery(kSqlBemDoObjetoCusto,
                         {{"CODIGO_OBJETO_CUSTO", ds.FieldByName("CODIGO_OBJETO_CUSTO")->Value()}});
      if (!q->IsEmpty() && !q->FieldByName("DATA_BAIXA")->IsNull())
        Recusa(
            "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor verifique.",
            mtError);
    }
  }
  if (linha && ValorOuZero(ValorConfiguracao("plano_contas_unificado")) == 1) {
    // Must run before the tests below, which read the form's possui_objeto_custo,
    // possui_centro_custo and codigo_conta_contabil for this row's account.
    linha->verifica_conta_contabil(ds.FieldByName("CODIGO_EMPENHO")->Value());
    if (linha->possui_objeto_custo >= 1 &&
        !ObjetoPermitidoConta(ds.FieldByName("CODIGO_OBJETO_CUSTO")->Value(),
                              linha->codigo_conta_contabil))
      Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
             mtError);
    // An account without a cost centre keeps no cost object, so one left over from an earlier
    // choice is dropped instead of being stored.
    if (linha->possui_centro_custo == 0) Define(&ds, "CODIGO_OBJETO_CUSTO", Variant());
    // A row without an account skips this test; a filled one must be a financial account valid for
    // the note's company.
    if (!ds.FieldByName("CODIGO_EMPENHO")->IsNull() &&
        !EmpenhoDeContaFinanceira(Numero(&ds, "CODIGO_EMPENHO"), empresa, RestricaoReferencia()))
      Recusa(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
          mtError);
  }
  // The visible fleet group is what marks the row as fuel here. Litres must be above zero and the
  // odometer at least 1, so 40 litres at km 0 is refused.
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo &&
      F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->gbFrotas->Visible() &&
      (Numero(&ds, "QUANTIDADE_COMBUSTIVEL") <= 0 || Numero(&ds, "KM_ATUAL") < 1))
    Recusa(
        "O Material pertence a um Grupo da Família combustível.\r\nOs campos Quantidade e KM Atual são obrigatórios!",
        mtWarning);
  // The order and its quantity are demanded only while the maintenance group is shown, and not for
  // a note in situation F.
  if (linha && linha->gbManutencao->Visible() && Texto(Nota(), "SITUACAO") != "F") {
    if (Numero(&ds, "NUM_OS_MANUTENCAO_INDUSTRIAL") == 0)
      Recusa(
          "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!",
          mtWarning);
    if (Numero(&ds, "QUANTIDADE_OS_MANUTENCAO") == 0)
      Recusa(
          "Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na distribuição financeira do item!",
          mtWarning);
    // When the note's purchase orders lead to maintenance orders, the row must name one of them:
    // with 501 and 502 found, 503 is refused. When they lead to none, any order number is
    // accepted.
    const std::vector<double> ordens = OrdensServicoIndustriaisDaNota();
    if (!ordens.empty() && std::find(ordens.begin(), ordens.end(),
                                     Numero(&ds, "NUM_OS_MANUTENCAO_INDUSTRIAL")) == ordens.end())
      Recusa(
          "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item que esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!",
          mtWarning);
  }
  // Reached only after the checks above, so the unit value is remembered for a row that passed
  // them.
  ValorUnitarioAntigo = Numero(item, "VALOR_UNITARIO");
}

// Stores the item, opens the row form on a new record and reloads the grid. The checks come before
// the form so that the clerk does not fill in a row that has no balance to take.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick(TObject*) {
  if (!b_add_obj_custo_empenho->Enabled()) return;
  TQuery* item = MainTable;
  // A warehouse is checked only if one is given, and an empty answer means it does not suit the
  // material and company.
  if (Numero(item, "CODIGO_ALMOXARIFADO") > 0 &&
      ValidaAlmoxarifado(Numero(item, "CODIGO_MATERIAL"), Numero(Nota(), "CODIGO_EMPRESA"),
                         Numero(item, "CODIGO_ALMOXARIFADO"))
          .empty()) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    Define(item, "APLICACAO_DIRETA", Variant(0));
    // Ends the click silently, before the item is stored and before any row is opened.
    Abort();
  }
  // The rows refer to the item, so it has to be in the table before the first of them. The flag
  // records that this save was a partial one.
  GravaItemParcial();
  gravadoParcial_ = true;
  AtualizaTotaisCusto();
  // Refuses only when the balance is zero and something has been distributed. An item whose value
  // is still zero and which has no rows may therefore receive its first one. Working in cents
  // keeps a residue of a double from passing for a balance.
  if (Centavos(a_distribuir) == 0 && Centavos(valor_distribuido) > 0)
    Recusa("Não há mais Saldo a ser Distribuído!!!", mtWarning);
  ValidaNotaAlmoxarifado();
  // A closed dataset cannot take a new record, so it is opened for the current item first.
  if (!Q_Objeto_Custo_Empenho->Active()) ReabreDistribuicao();
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->NovoRegistro(Q_Objeto_Custo_Empenho);
  // The grid shows what the stored rows name: the asset, the service order.
  ReabreDistribuicao();
  const bool semLinhas = Q_Objeto_Custo_Empenho->IsEmpty();
  // Both controls are locked while the item has rows and released again when none are left,
  // including when the clerk gave up the only new row.
  DBEdit1->SetEnabled(semLinhas);
  b_fornecedor->SetEnabled(semLinhas);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick(TObject*) {
  // The grid's double click calls this handler directly, so the button's enabled state has to be
  // tested here. An empty grid has no row to change.
  if (!b_modify_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
  GravaItemParcial();
  gravadoParcial_ = true;
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->AlteraRegistro(Q_Objeto_Custo_Empenho);
  // Brings the joined descriptions up to date, since the edit changes only the codes in the row.
  ReabreDistribuicao();
}

// Removes the current row after a confirmation and frees what refers to it, all in the item's
// transaction.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick(TObject*) {
  if (!b_exc_obj_custo_empenho->Enabled() || Q_Objeto_Custo_Empenho->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // Deleted with the item's transaction: dropping the item brings the row back.
  AbreTransacaoItem();
  // Done while the dataset still stands on the row: after the deletion its key could no longer be
  // read from here.
  ExecutaSQL(kSqlLiberaDespesaViagem,
             {{"ID_OBJETO_CUSTO_ITEM_ENTRADA",
               Q_Objeto_Custo_Empenho->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value()}});
  Q_Objeto_Custo_Empenho->Delete();
  // Delete only marks the row in the cached updates; this runs the DELETE statement, and
  // CommitUpdates then clears the cache so that the change is not applied again.
  Q_Objeto_Custo_Empenho->ApplyUpdates();
  Q_Objeto_Custo_Empenho->CommitUpdates();
  // The totals are summed by the database, so they are right only once the deletion has been
  // applied.
  MostraTotaisDistribuicao();
  const bool semLinhas = Q_Objeto_Custo_Empenho->IsEmpty();
  DBEdit1->SetEnabled(semLinhas);
  b_fornecedor->SetEnabled(semLinhas);
}

// Distributes the item by a rate table in one go. The item is stored at the start, so it stays
// stored even if the box is empty or the clerk answers no.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click(TObject*) {
  GravaItemParcial();
  gravadoParcial_ = true;
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " +
                     lbTabelaRateio->Caption + "?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  // The -1 stands for text that is not a number: "12" gives 12 and goes on, while "abc" gives -1
  // and is refused with the focus on the box. A negative number typed is refused the same way.
  const double id = TextoParaValor(tabela, -1);
  if (id < 0) Recusa("'" + tabela + "' não é um número inteiro válido", mtError, Edit2);
  ExecutaSQL(
      kSqlIncluiRateio,
      {{"P_ID_TABELA_RATEIO", Variant(id)},
       {"P_CODIGO_ALMOXARIFADO", MainTable->FieldByName("CODIGO_ALMOXARIFADO")->Value()},
       {"P_CODIGO_MATERIAL", MainTable->FieldByName("CODIGO_MATERIAL")->Value()},
       {"P_SEQUENCIAL_NOTA_ENTRADA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // The routine inserts the rows directly in the database, so the grid sees them only after a new
  // read.
  ReabreDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Despesa1Click(TObject* Sender) {
  // The popup item goes through the button instead of calling the handler itself, as the other
  // popup items do.
  ComoBotao(btnDespesa)(Sender);
}

// Stores the item completely, then shows the pending trip expenses of the note's company and
// supplier in a modal form, and finally reloads the rows.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick(TObject*) {
  // The expenses are written on a stored item, in a save of their own.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  // The class prefix calls the base form's save and passes by any version of this class. Being a
  // full save, it clears the partial flag on the next line.
  TF_DetailGrid2::Grava();
  gravadoParcial_ = false;
  // The save leaves edit mode, and the clerk goes on working on the item after the expenses are
  // closed.
  MainTable->Edit();
  auto* despesas = make<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(
      this, "F_Nota_Entrada_Detalhe_Item_Despesa_Novo", nullptr, MainTable);
  F_Nota_Entrada_Detalhe_Item_Despesa_Novo = despesas;
  // Set up before the query is opened, so the form is freed and the rows are read again even if
  // the opening or the dialog raises an exception.
  ScopeExit libera([&] {
    despesas->Free();
    ReabreDistribuicao();
  });
  Reabre(despesas->Q_ViagemDespesa,
         {{"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()},
          {"CODIGO_FORNECEDOR", Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  despesas->ShowModal();
}

}  // namespace vorta
