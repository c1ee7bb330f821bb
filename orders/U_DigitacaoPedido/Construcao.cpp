// The order list's controls, datasets and grid, its opening and showing.
#include <vector>

#include "edocs/lookups/U_SEFAZ.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasPreferencias.h"
#include "frame/RotinasSessao.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Builds the order list's window in code and brings it to a usable state in three stages. The
// constructor makes toolbar, menu, search panel, datasets and grids and wires their events, but
// opens no query. FormCreate then opens the companies, picks one in the combo and reads the user's
// rights and that company's parameters; FormShow resets the dates, re-reads what may differ
// between showings and applies the saved filter boxes. The chosen company is the shared key:
// EmpresaEscolhida reads it from the combo, so the combo must be filled before the parameters are
// reopened.
TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

using namespace pedido_lista;

namespace {

// The left join keeps a company that has no parameter row, and NVL then gives it 'F' and 0. DECODE
// names only 'R' as Razão Social; null or another value reads Nome Fantasia. Ordering by the
// second column sorts by the label, which starts with the padded code: company 3 is listed as (03)
// and so comes before (12).
constexpr const char* kSqlEmpresas = R"sql(
SELECT /*PRG# 0263*/ E.CODIGO_EMPRESA,
       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL NOME_EMPRESA,
       E.RAZAO_SOCIAL, P.FRETE_PADRAO CODIGO_MODALIDADE_FRETE,
       NVL(P.TIPO_NOME_CLIENTE, 'F') TIPO_NOME_CLIENTE,
       DECODE(P.TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') DESCRICAO_TIPO_NOME_CLIENTE,
       NVL(P.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA
  FROM VORTA_FIS.EMPRESA E
  LEFT JOIN VORTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql";

// FILTRO_DIGITACAO is an alias of its own because P.* already brings FILTRO_DIGITACAO_PEDIDO;
// readers must use the alias to get the 'R' default. The default covers a null column only: a
// company without a parameter row gives an empty result.
constexpr const char* kSqlParametros = R"sql(
SELECT /*PRG# 0263*/ P.*, NVL(P.FILTRO_DIGITACAO_PEDIDO, 'R') FILTRO_DIGITACAO
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// MAX without GROUP BY returns exactly one row even when no employee matches, so a user without a
// record reads as 0 in every right instead of leaving an empty dataset. Where several rows match,
// the highest value of each right wins.
constexpr const char* kSqlVerificaPermissao = R"sql(
SELECT NVL(MAX(VISUALIZAR_PEDIDOS), 0) VISUALIZAR_PEDIDOS,
       NVL(MAX(VISUALIZA_PEDIDOS_USUARIO), 0) VISUALIZA_PEDIDOS_USUARIO,
       NVL(MAX(ALTERAR_PEDIDOS), 0) ALTERAR_PEDIDOS,
       NVL(MAX(ALTERA_PEDIDO_APROVADO), 0) ALTERA_PEDIDO_APROVADO,
       NVL(MAX(CANCELAR_PEDIDO), 0) CANCELAR_PEDIDO,
       NVL(MAX(VISUALIZAR_REGIOES), 0) VISUALIZAR_REGIOES
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME LIKE USER
)sql";

// One row comes back here too, with 0 for a user who has no employee record, so FormShow can read
// the field without testing for an empty result.
constexpr const char* kSqlFuncionario = R"sql(
SELECT NVL(MAX(PERMITE_LIBERAR_PRECO_VENDA), 0) PERMITE_LIBERAR_PRECO_VENDA
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = USER
)sql";

// The order written back by the list's update object: what the detail and
// the list edit. Blank discounts are zeros and blank texts take their
// defaults, as the database's readers expect.
constexpr const char* kSqlInserePedido = R"sql(
INSERT INTO VORTA_VEN.PEDIDO
  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,
   CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONDICAO_PAGAMENTO,
   SEQUENCIAL_REGIAO_VENDA, ID_EQUIPE_VENDA, ID_SECAO_COMERCIAL, SEQUENCIAL_TABELA_PRECO,
   DATA_EMISSAO, DATA_ENTREGA, DATA_EMBARQUE, DATA_CHEGADA, SITUACAO, FECHADO, REVALIDAR_PEDIDO,
   SITUACAO_SINTEGRA, DESCONTO_PROMOCIONAL, DESCONTO_ESPECIAL, DESCONTO_DUPLICATA,
   DESCONTO_CONCEDIDO, CONDICAO_DESCONTO_VALOR, CONDICAO_DESCONTO_ACRESCER,
   SEQUENCIAL_LOCAL_ENTREGA, ORDEM_CARREGAMENTO, PEDIDO_CLIENTE, OBS_CONT,
   NUMERO_RESERVADO_NOTA, SERIE_RESERVADO_NOTA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO_ORIGEM,
   DISTRIBUICAO_REDE, QUANTIDADE_PREVISTA, CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA,
   VALOR_FRETE, TIPO_FRETE, SEQUENCIAL_PORTO, CODIGO_CLIENTE_REMESSA, NOTA_DEVOLUCAO,
   REENTREGA, USUARIO_DIGITACAO, FORMA_PEDIDO, ORIGEM, MERCADO, COMISSAO, PEDIDO_PLATAFORMA,
   SEQUENCIAL_SETOR_VENDA, PERCENTUAL_FATURAMENTO, PERCENTUAL_RECEBIMENTO, CARTAO_SITUACAO,
   DATA_CRIACAO, USUARIO_CRIACAO)
VALUES
  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :CODIGO_CLIENTE,
   :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_REPRESENTANTE, :ID_ESPECIE_COBRANCA,
   :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_REGIAO_VENDA, :ID_EQUIPE_VENDA,
   :ID_SECAO_COMERCIAL, :SEQUENCIAL_TABELA_PRECO, :DATA_EMISSAO, :DATA_ENTREGA, :DATA_EMBARQUE,
   :DATA_CHEGADA, :SITUACAO, NVL(:FECHADO, 0), :REVALIDAR_PEDIDO, :SITUACAO_SINTEGRA,
   NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_ESPECIAL, 0), NVL(:DESCONTO_DUPLICATA, 0),
   NVL(:DESCONTO_CONCEDIDO, 0), :CONDICAO_DESCONTO_VALOR, :CONDICAO_DESCONTO_ACRESCER,
   :SEQUENCIAL_LOCAL_ENTREGA, :ORDEM_CARREGAMENTO, NVL(:PEDIDO_CLIENTE, 'S/N'), :OBS_CONT,
   :NUMERO_RESERVADO_NOTA, :SERIE_RESERVADO_NOTA, :SEQUENCIAL_ROMANEIO,
   :SEQUENCIAL_PEDIDO_ORIGEM, NVL(:DISTRIBUICAO_REDE, 0), :QUANTIDADE_PREVISTA,
   :CODIGO_MODALIDADE_FRETE, :COBRAR_FRETE_VENDA, NVL(:VALOR_FRETE, 0), :TIPO_FRETE,
   :SEQUENCIAL_PORTO, :CODIGO_CLIENTE_REMESSA, :NOTA_DEVOLUCAO, NVL(:REENTREGA, 0),
   NVL(:USUARIO_DIGITACAO, USER), :FORMA_PEDIDO, :ORIGEM, NVL(:MERCADO, 'I'), NVL(:COMISSAO, 0),
   NVL(:PEDIDO_PLATAFORMA, 0), :SEQUENCIAL_SETOR_VENDA, :PERCENTUAL_FATURAMENTO,
   :PERCENTUAL_RECEBIMENTO, :CARTAO_SITUACAO, NVL(:DATA_CRIACAO, SYSDATE), USER)
)sql";

// Fields left out of SET keep their stored value whatever the record holds: number, company, issue
// date, situation, romaneio and order of origin are among them, and changing those needs another
// statement. The row is found by the OLD_ parameter, the key as it was read. A field that becomes
// editable must be added here as well as to the insert, or its edits are lost on an existing
// order.
constexpr const char* kSqlAlteraPedido = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET CODIGO_CLIENTE = :CODIGO_CLIENTE,
       SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,
       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,
       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,
       ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA,
       ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,
       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,
       DATA_ENTREGA = :DATA_ENTREGA,
       DATA_EMBARQUE = :DATA_EMBARQUE,
       DATA_CHEGADA = :DATA_CHEGADA,
       FECHADO = NVL(:FECHADO, 0),
       SITUACAO_SINTEGRA = :SITUACAO_SINTEGRA,
       DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),
       DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0),
       DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),
       DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),
       CONDICAO_DESCONTO_VALOR = :CONDICAO_DESCONTO_VALOR,
       CONDICAO_DESCONTO_ACRESCER = :CONDICAO_DESCONTO_ACRESCER,
       SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA,
       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO,
       PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),
       OBS_CONT = :OBS_CONT,
       NUMERO_RESERVADO_NOTA = :NUMERO_RESERVADO_NOTA,
       SERIE_RESERVADO_NOTA = :SERIE_RESERVADO_NOTA,
       DISTRIBUICAO_REDE = NVL(:DISTRIBUICAO_REDE, 0),
       QUANTIDADE_PREVISTA = :QUANTIDADE_PREVISTA,
       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,
       COBRAR_FRETE_VENDA = :COBRAR_FRETE_VENDA,
       VALOR_FRETE = :VALOR_FRETE,
       TIPO_FRETE = :TIPO_FRETE,
       SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO,
       CODIGO_CLIENTE_REMESSA = :CODIGO_CLIENTE_REMESSA,
       NOTA_DEVOLUCAO = :NOTA_DEVOLUCAO,
       REENTREGA = NVL(:REENTREGA, 0),
       FORMA_PEDIDO = :FORMA_PEDIDO,
       ORIGEM = :ORIGEM,
       MERCADO = NVL(:MERCADO, 'I'),
       COMISSAO = NVL(:COMISSAO, 0),
       PEDIDO_PLATAFORMA = NVL(:PEDIDO_PLATAFORMA, 0),
       SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA,
       DATA_ALTERACAO = SYSDATE,
       USUARIO_ALTERACAO = USER
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

// The seven observation texts of one order; a row of blanks while the
// order is not stored yet.
constexpr const char* kSqlObservacoes = R"sql(
SELECT D.SEQUENCIAL_PEDIDO, P.OBSERVACAO, P.OBSERVACAO_NOTA, P.OBSERVACAO_CORPO_NOTA,
       P.OBSERVACAO_PEDIDO, P.OBSERVACAO_NOTA_REMESSA, P.OBSERVACAO_CERTIFICADO,
       P.OBSERVACAO_FRETE
  FROM (SELECT :SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO FROM DUAL) D
  LEFT JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
)sql";

// Writes the seven texts alone, since neither order statement carries them. It touches no row
// while the order is not stored, so a new order has to be inserted before its texts are applied.
constexpr const char* kSqlGravaObservacoes = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,
       OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA, OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,
       OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA,
       OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO, OBSERVACAO_FRETE = :OBSERVACAO_FRETE
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

// The text colour of each situation word, as the situation boxes show it.
struct CorSituacao {
  // Compared with SITUACAO_PED by plain equality, so accents, capitals and spaces must be exactly
  // those the list's query returns.
  const char* situacao;
  TColor cor;
};
// The painting loop walks the whole array, so a new situation needs only a new entry. A word that
// is not listed keeps the text colour the grid already had.
constexpr CorSituacao kCores[] = {
    {"Pendente", TColor(16748574)},    {"Incompleto", clRed},
    {"Em Expedição", TColor(8453888)}, {"Expedido", TColor(0x008000)},
    {"Aprovado", TColor(0xFF0000)},    {"Cancelado", TColor(9175180)},
    {"Faturado", TColor(0x808080)},    {"Reprovado", TColor(2650111)}};

// Describes a column for both grids. The item grid has no bands: its loop never reads banda, and
// the zeros given there are only fillers.
struct ColunaConstrucao {
  const char* campo;
  const char* titulo;
  // Position in the order view's Bands list, taken from the enum below.
  int banda;
};

// The bands of the order grid, left to right; the last but one holds the
// columns nobody looks at and stays hidden.
enum {
  // The values count from 0 and are used directly as positions in the Bands list of MontaGrade, so
  // both must keep the same order. kBandaCliente, for example, is 3 and lands on the fourth band,
  // titled Cliente; a band inserted in one place only would shift the columns after it under the
  // wrong titles.
  kFixaEsquerda,
  kPedido,
  kCondicoes,
  kBandaCliente,
  kFaturamento,
  kCriacao,
  kAlteracao,
  kCancelamento,
  // Value 8, the ninth band and the only one created as not visible. The order's key column sits
  // here, present in the view but out of the user's sight.
  kOculta,
  kFixaDireita
};

}  // namespace

// Nothing is read from the database here; the queries only receive their text. MontaPesquisa runs
// first and MontaGrade last, because the item grid is bound to DS_ItemPedido, which must exist by
// then.
TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Digitação Pedido Venda";
  Width = 1100;
  Height = 600;

  auto botao = [this](const char* name, const char* caption, const char* hint) {
    return BotaoToolBar(this, ToolBar1, name, caption, hint);
  };
  // The New and Change buttons come from the base form; only their click handlers are replaced.
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  // The list offers no deletion from the toolbar; the Cancela button created next takes that
  // place.
  B_Exclui->SetVisible(false);
  B_Cancela = botao("B_Cancela", "&Cancela", "Cancelar Pedido");
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_GerarRomaneio = botao("B_GerarRomaneio", "&Gerar Romaneio", "Adiciona pedidos ao romaneio");
  // The enabled state is tested again in the handler, so a call that reaches it while the button
  // is disabled does nothing.
  B_GerarRomaneio->OnClick = [this](TObject* s) {
    if (B_GerarRomaneio->Enabled()) B_CarregamentoClick(s);
  };
  B_Mover = botao("B_Mover", "&Mover", "Mover o pedido para outra Empresa");
  B_Mover->OnClick = [this](TObject* s) { B_MoverPedidoClick(s); };
  B_Estoque = botao("B_Estoque", "Est&oque", "Saldo de estoque para venda");
  B_Estoque->OnClick = [this](TObject* s) { B_EstoqueClick(s); };
  B_SalvaPreferencia = botao("B_SalvaPreferencia", "", "Salvar personalização de filtros");
  // Starts hidden, so the offer to save the filters does not appear on a freshly built list.
  B_SalvaPreferencia->SetVisible(false);
  // Saves under the form's name what gbSituacao holds, the same pair FormShow passes when loading.
  // The box for orders awaiting price release lives in another panel and is therefore not part of
  // what is handed over.
  B_SalvaPreferencia->OnClick = [this](TObject*) {
    if (MessageDlg("Deseja salvar as personalização de filtros da tela?", mtConfirmation,
                   {mbYes, mbNo}, 0) == mrYes)
      GravaPreferenciaUsuario(Name(), gbSituacao);
  };

  // The action is copied into the click handler, because the lambda passed in is a temporary that
  // ends with the call.
  auto item = [this](const char* name, const char* caption, std::function<void()> acao) {
    auto* m = make<TMenuItem>(this, name);
    m->Caption = caption;
    m->OnClick = [acao](TObject*) { acao(); };
    PopupMenu1->Add(m);
    return m;
  };
  // Goes through the toolbar button's own Click, so menu and button share one handler.
  Localiza1 = item("Localiza1", "Localiza", [this] { B_Localiza->Click(); });
  Estoque1 = item("Estoque1", "Est&oque", [this] { B_Estoque->Click(); });
  // MainTableOriginal is filled by FormCreate; until then the export does nothing.
  ExportarExcel1 = item("ExportarExcel1", "Exportar para Excel", [this] {
    if (!MainTableOriginal.empty()) ExportaGridExcel(cxGrid1);
  });
  SelecionarTodos1 =
      item("SelecionarTodos1", "Selecionar Todos", [this] { marcaSelecaoPedidos(true); });
  DesmarcarTodos1 =
      item("DesmarcarTodos1", "Desmarcar Todos", [this] { marcaSelecaoPedidos(false); });
  InverterSelecao1 =
      item("InverterSelecao1", "Inverter Seleção", [this] { inverteSelecaoPedidos(); });
  ExpandirItens1 = item("ExpandirItens1", "Expandir Ítens", [this] { expandeItens(true); });
  RetrairItens1 = item("RetrairItens1", "Retrair Ítens", [this] { expandeItens(false); });
  // This calls the handler directly instead of clicking the button, so it has to test the button's
  // state itself. A double click on the grid does the same.
  Altera1->OnClick = [this](TObject* s) {
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };

  MontaPesquisa();

  // Datasets.
  MainTable->SQL.SetText(kSqlMainTable);
  // The list's events are forwarded to methods of the form, which hold the rules for new, posted
  // and deleted orders.
  MainTable->AfterScroll = [this](TDataSet& ds) { MainTableAfterScroll(ds); };
  MainTable->AfterInsert = [this](TDataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->OnNewRecord = [this](TDataSet& ds) { MainTableNewRecord(ds); };
  MainTable->BeforePost = [this](TDataSet& ds) { MainTableBeforePost(ds); };
  MainTable->BeforeDelete = [this](TDataSet& ds) { MainTableBeforeDelete(ds); };
  // An edit starts out as a real change of the order. The flag goes up only when the user toggles
  // the print mark, in that column's OnChange set by MontaGrade.
  MainTable->BeforeEdit = [this](TDataSet&) { vSelecao = false; };
  // The observation texts live in a second dataset but belong to the same edit, so giving up the
  // order must give them up too. The open edit is cancelled first and the changes already cached
  // after it; without the second step, texts posted to the cache would survive the cancel.
  MainTable->AfterCancel = [this](TDataSet&) {
    if (!Q_Observacoes->Active()) return;
    if (Q_Observacoes->State() == dsEdit) Q_Observacoes->Cancel();
    Q_Observacoes->CancelUpdates();
  };
  // The update object and its dataset come from the base form; the list supplies the insert and
  // the modify statements.
  UPD_MainTable->InsertSQL.SetText(kSqlInserePedido);
  UPD_MainTable->ModifySQL.SetText(kSqlAlteraPedido);
  Q_Observacoes = QueryDaTela(this, "Q_Observacoes", kSqlObservacoes);
  // A modify statement is enough: the select starts from DUAL and so brings one row even for an
  // unsaved order, which makes writing a text a change to that row and not an insert.
  UPD_Observacoes = AtualizacaoDaQuery(this, "UPD_Observacoes", Q_Observacoes,
                                       {.ModifySQL = kSqlGravaObservacoes});
  DS_Observacoes = FonteDe(this, "DS_Observacoes", Q_Observacoes);
  // This query and the next two stay closed here. FormCreate opens the parameters and the rights,
  // FormShow the price release right.
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_VerificaPermissao = QueryDaTela(this, "Q_VerificaPermissao", kSqlVerificaPermissao);
  Q_Funcionario = QueryDaTela(this, "Q_Funcionario", kSqlFuncionario);
  Q_ItemPedido = QueryDaTela(this, "Q_ItemPedido", kSqlItemPedido);
  DS_ItemPedido = FonteDe(this, "DS_ItemPedido", Q_ItemPedido);

  MontaGrade();
}

// The controls are only created and given starting values; the search itself runs from their
// handlers. The starting state is an exact search by order number, for orders issued today, with
// every situation ticked.
void TF_DigitacaoPedido::MontaPesquisa() {
  Panel_Filtros = make<TPanel>(this, "Panel_Filtros", this);
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresas);
  // Both events copy the flag from the current company: AfterOpen covers the first row,
  // AfterScroll each later move, such as the Locate in FormCreate. A null field gives 0.
  Q_Empresa->AfterOpen = [this](TDataSet& ds) {
    ProcessoSimplificadoExpedicaoManual = Num(&ds, "EXPEDICAO_MANUAL_SIMPLIFICADA");
  };
  Q_Empresa->AfterScroll = [this](TDataSet& ds) {
    ProcessoSimplificadoExpedicaoManual = Num(&ds, "EXPEDICAO_MANUAL_SIMPLIFICADA");
  };
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  ComboEmpresa = make<TDBLookupComboBox>(this, "ComboEmpresa", Panel_Filtros);
  ComboEmpresa->ListSource = DS_Empresa;
  // The key is the company code and the list shows the label. EmpresaEscolhida returns this key,
  // never the label.
  ComboEmpresa->KeyField = "CODIGO_EMPRESA";
  ComboEmpresa->ListField = "NOME_EMPRESA";
  ComboEmpresa->OnCloseUp = [this](TObject* s) { ComboEmpresaCloseUp(s); };

  // The items go in before the index is set, since the index refers to them. Drop-down-list style
  // means the user can pick an entry but not type one.
  auto combo = [this](const char* name, std::vector<std::string> itens, int indice) {
    auto* c = make<TComboBox>(this, name, Panel_Filtros);
    c->Style = csDropDownList;
    for (const std::string& i : itens) c->Items.Add(i);
    c->SetItemIndex(indice);
    return c;
  };
  lbPeriodo = make<TLabel>(this, "lbPeriodo", Panel_Filtros);
  lbPeriodo->Caption = "Período";
  ComboPeriodo = combo("ComboPeriodo",
                       {"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês", "Mês Passado",
                        "Periodo Personalizado"},
                       0);
  ComboPeriodo->OnChange = [this](TObject* s) { ComboPeriodoCloseUp(s); };
  Data = make<TcxDateEdit>(this, "Data", Panel_Filtros);
  lbA = make<TLabel>(this, "lbA", Panel_Filtros);
  lbA->Caption = "a";
  DataFinal = make<TcxDateEdit>(this, "DataFinal", Panel_Filtros);
  // The two dates and the word between them are hidden because the first period, Hoje, needs no
  // typed range.
  for (TControl* c : std::vector<TControl*>{Data, lbA, DataFinal}) c->SetVisible(false);
  ComboTipoData = combo("ComboTipoData", {"Emitidos", "Faturados"}, 0);
  // The entries must stay in the order of the search field enum in Comum.h: Número Pedido is
  // kNumeroPedido, 0, and Região de Venda is kRegiao, 6. An item added to one side only would make
  // the search use the wrong field.
  ComboCampo = combo("ComboCampo",
                     {"Número Pedido", "Categoria", "Romaneio", "Cliente", "CNPJ/CPF Cliente",
                      "Equipe de Venda", "Região de Venda"},
                     0);
  ComboCampo->OnChange = [this](TObject* s) { ComboCampoCloseUp(s); };
  // Index 3 counts from zero: Contendo 0, Iniciado 1, Finalizado 2, then the equals sign, so the
  // first search asks for an exact match.
  ComboOperador = combo("ComboOperador",
                        {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}, 3);
  Word_Search = make<TEdit>(this, "Word_Search", Panel_Filtros);
  Word_Search->CharCase = ecUpperCase;
  Word_Search->OnEnter = [this](TObject* s) { Word_SearchEnter(s); };
  Word_Search->OnExit = [this](TObject* s) { Word_SearchExit(s); };
  Word_Search->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    Word_SearchKeyDown(s, k, sh);
  };
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };

  // Builds one hidden panel with a search button and a label. The button and label come back
  // through reference parameters into the form's members, which is why their clicks can only be
  // assigned after the three calls below.
  auto painel = [this](const char* nome, const char* botaoNome, const char* hint,
                       const char* rotulo, TSpeedButton*& b, TLabel*& l) {
    auto* p = make<TPanel>(this, nome, Panel_Filtros);
    b = make<TSpeedButton>(this, botaoNome, p);
    b->Hint = hint;
    l = make<TLabel>(this, rotulo, p);
    p->SetVisible(false);
    return p;
  };
  pnlCliente = painel("pnlCliente", "btnPesquisaCliente", "Pesquisar Cliente", "lbCliente",
                      btnPesquisaCliente, lbCliente);
  pnlEquipeVendas =
      painel("pnlEquipeVendas", "btnPesquisaEquipeVendas", "Pesquisar Equipe de Vendas",
             "lbEquipeVendas", btnPesquisaEquipeVendas, lbEquipeVendas);
  pnlRegiaoVenda = painel("pnlRegiaoVenda", "btnPesquisaRegiaoVenda", "Pesquisar Região de Vendas",
                          "lbRegiaoVenda", btnPesquisaRegiaoVenda, lbRegiaoVenda);
  btnPesquisaCliente->OnClick = [this](TObject* s) { btnPesquisaClienteClick(s); };
  btnPesquisaEquipeVendas->OnClick = [this](TObject* s) { btnPesquisaEquipeVendasClick(s); };
  btnPesquisaRegiaoVenda->OnClick = [this](TObject* s) { btnPesquisaRegiaoVendaClick(s); };

  gbSituacao = make<TGroupBox>(this, "gbSituacao", Panel_Filtros);
  // The tick is set before the click handler is attached, so ticking the boxes during construction
  // cannot run SituacaoClick while the form is half built.
  auto caixa = [this](const char* name, const char* caption) {
    auto* c = make<TCheckBox>(this, name, gbSituacao);
    c->Caption = caption;
    c->SetChecked(true);
    c->OnClick = [this](TObject* s) { SituacaoClick(s); };
    return c;
  };
  cbIncompletos = caixa("cbIncompletos", " Incompletos");
  cbPendentes = caixa("cbPendentes", " Pendentes");
  cbAprovados = caixa("cbAprovados", " Aprovados");
  cbEmExpedicao = caixa("cbEmExpedicao", " Em Expedição");
  cbFaturados = caixa("cbFaturados", " Faturados");
  cbCancelados = caixa("cbCancelados", " Cancelados");
  cbReprovados = caixa("cbReprovados", " Reprovados");
  cbExpedidos = caixa("cbExpedidos", " Expedidos");
  cbTodasSituacoes = caixa("cbTodasSituacoes", " &Todas Situações ");
  // Replaces the handler caixa has just given it: this box stands for the whole group and needs
  // its own logic.
  cbTodasSituacoes->OnClick = [this](TObject* s) { cbTodasSituacoesClick(s); };
  pnlAguardandoLiberacao = make<TPanel>(this, "pnlAguardandoLiberacao", Panel_Filtros);
  cb_somente_aguardando_liberacao =
      make<TCheckBox>(this, "cb_somente_aguardando_liberacao", pnlAguardandoLiberacao);
  cb_somente_aguardando_liberacao->Caption = "Somente Pedidos aguardando li&beração de preço";
  // A click here runs the search at once, through the same handler as the search button.
  cb_somente_aguardando_liberacao->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
}

// Builds two views in one grid, the orders first and their items second. The bands must be set
// before the columns are handed out to them, and the mark column is looked up only after the loop
// has created it.
void TF_DigitacaoPedido::MontaGrade() {
  // The order grid: each row painted in the colour of its situation.
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGridDBBandedTableView1 = make<TcxGridDBBandedTableView>(this, "cxGridDBBandedTableView1");
  // A second name for the same view, not another view; a change through either pointer is seen
  // through both.
  cxGridBandTV = cxGridDBBandedTableView1;
  cxGridDBBandedTableView1->DataController.SetDataSource(DS_MainTable);
  cxGridDBBandedTableView1->DataController.KeyFieldNames = "SEQUENCIAL_PEDIDO";
  cxGridDBBandedTableView1->OptionsView.Footer = true;
  // Title, width and visibility of each band, in the order of the enum at the top. The first and
  // last have no title, and the ninth is the hidden one.
  cxGridDBBandedTableView1->Bands = {
      {"", 0, true},          {"Pedido", 0, true},       {"Condições Comerciais", 0, true},
      {"Cliente", 0, true},   {"Faturamento", 0, true},  {"Criação", 0, true},
      {"Alteração", 0, true}, {"Cancelamento", 0, true}, {"", 0, false},
      {"", 0, true}};
  const ColunaConstrucao colunas[] = {
      {"CODIGO_EMPRESA", "Emp.", kFixaEsquerda},
      {"NUMERO_PEDIDO", "Nº Pedido", kFixaEsquerda},
      {"SITUACAO_PED", "Situação", kFixaEsquerda},
      {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", kPedido},
      {"SEQUENCIAL_ROMANEIO", "Romaneio", kPedido},
      {"DATA_ENTREGA", "Data Entrega", kPedido},
      {"CODIGO_CLIENTE", "Cliente", kPedido},
      {"NOME_CLIENTE", "Nome", kPedido},
      {"PESO", "Peso Total", kPedido},
      {"TOTAL_DESCONTOS", "Desconto", kPedido},
      {"VALOR_TOTAL_GRID", "Valor Total", kPedido},
      {"CODIGO_REPRESENTANTE", "Agente Vendas", kCondicoes},
      {"NOME_FANTASIA_REPRESENTANTE", "Nome", kCondicoes},
      {"DESCRICAO_TABELA_PRECO", "Tabela de Preço", kCondicoes},
      {"DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento", kCondicoes},
      {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", kCondicoes},
      {"TIPO_PESSOA", "Tipo Pessoa", kBandaCliente},
      {"CGC_CLIENTE", "CNPJ/CPF", kBandaCliente},
      {"CEP", "CEP", kBandaCliente},
      {"CIDADE", "Cidade", kBandaCliente},
      {"UF", "UF", kBandaCliente},
      {"REGIAO_VENDA", "Região de Venda", kBandaCliente},
      {"MODELO_NF", "Modelo", kFaturamento},
      {"ESPECIE_NF", "Espécie", kFaturamento},
      {"NR_NF", "Nota Fiscal", kFaturamento},
      {"SERIE_NF", "Série", kFaturamento},
      {"DATA_FATURAMENTO", "Data", kFaturamento},
      {"SITUACAO_NF", "Situação", kFaturamento},
      {"USUARIO_CRIACAO", "Usuário", kCriacao},
      {"DATA_CRIACAO", "Data", kCriacao},
      {"USUARIO_ALTERACAO", "Usuário", kAlteracao},
      {"DATA_ALTERACAO", "Data", kAlteracao},
      {"USUARIO_CANCELAMENTO", "Usuário", kCancelamento},
      {"DATA_CANCELAMENTO", "Data", kCancelamento},
      {"SEQUENCIAL_PEDIDO", "Sequencial", kOculta},
      {"SELECIONA", "Imprime", kFixaDireita},
  };
  for (const ColunaConstrucao& c : colunas) {
    TcxGridDBColumn* col = cxGridDBBandedTableView1->CreateColumn();
    col->Caption = c.titulo;
    col->DataBinding.FieldName = c.campo;
    col->Position.BandIndex = c.banda;
    // Every column starts read-only, so the list cannot change an order in place; the print mark
    // is opened again after the loop.
    col->Options.Editing = false;
  }
  // The result is used without a test, so the SELECIONA entry has to stay in the table above.
  colSeleciona = cxGridDBBandedTableView1->GetColumnByFieldName("SELECIONA");
  colSeleciona->Options.Editing = true;
  colSeleciona->Properties.CheckBox = true;
  // A print mark is no change of the order: the save checks stay out.
  colSeleciona->Properties.OnChange = [this](TObject*) { vSelecao = true; };
  // The first entry adds nothing up and only writes a caption. The order count blanks its text
  // when the sum is null or 0, so an empty list shows nothing, while a sum of 12 shows as 12
  // Pedidos.
  cxGridDBBandedTableView1->DataController.FooterSummaryItems = {
      {"CODIGO_EMPRESA", skNone, "",
       [](const Variant&, std::string& text) { text = "Quantidade->"; }},
      {"QTD_PEDIDOS", skSum, ",0 Pedidos",
       [](const Variant& n, std::string& text) {
         if (n.IsNull() || n.AsInteger() == 0) text.clear();
       }},
      {"PESO", skSum, ",0.000"},
      {"TOTAL_DESCONTOS", skSum, ",0.00"},
      {"VALOR_TOTAL_GRID", skSum, ",0.00"}};
  // Opens the order only when the Change button would, since this path does not go through the
  // button.
  cxGridDBBandedTableView1->OnDblClick = [this](TObject* s) {
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };
  // Runs for each cell drawn, so later steps override earlier ones: stripe, then focus, then
  // situation. The background of a striped row stays under the situation's text colour.
  cxGridDBBandedTableView1->OnCustomDrawCell =
      [this](TcxGridDBTableView* view, int row, TcxGridDBColumn*, TcxCellStyle& style, bool&) {
        // Rows count from 0, so the second, fourth and so on are striped.
        if (row % 2 == 1) style.Color = TColor(16053492);
        // The focused row gets its own background and white text and returns early; going on would
        // put the situation's colour on the highlight and make it hard to read.
        if (row == view->FocusedRowIndex()) {
          style.Color = TColor(6956042);
          style.TextColor = clWhite;
          return;
        }
        const TcxGridRow& r = view->Rows(row);
        // Rows that are not data have no order behind them and thus no situation to look up.
        if (!r.IsData) return;
        const int campo = MainTable->FieldByName("SITUACAO_PED")->Index();
        // The value is taken by the row's record number, not from the current record, which is the
        // focused order and not the one being painted.
        const std::string situacao = MainTable->RowValue(r.RecNo, campo).AsString();
        for (const CorSituacao& c : kCores)
          if (situacao == c.situacao) style.TextColor = c.cor;
      };
  cxGrid1->AddLevel(cxGridDBBandedTableView1);
  // The item level: each order's items under it, headed by its number, as
  // the grid draws them beneath their order's row when it is expanded.
  cxGridItens = make<TcxGridDBTableView>(this, "cxGridItens");
  cxGridItens->DataController.SetDataSource(DS_ItemPedido);
  cxGridItens->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  cxGridItens->OptionsView.Footer = true;
  cxGridItens->OptionsView.GroupByBox = false;
  // The whole item view is read-only; items are only looked at from here.
  cxGridItens->OptionsData.Editing = false;
  // This column exists to group the items by order. It is hidden because its value already heads
  // each group, and sorting it downwards puts the items of order 105 above those of order 104.
  TcxGridDBColumn* pedido = cxGridItens->CreateColumn();
  pedido->Caption = "Nº Pedido";
  pedido->DataBinding.FieldName = "NUMERO_PEDIDO";
  pedido->Visible = false;
  // The orders' own order in the list, the newest first.
  pedido->SetSortOrder(soDescending);
  pedido->SetGroupIndex(0);
  const ColunaConstrucao itens[] = {
      {"CODIGO_PRODUTO", "Produto", 0}, {"NOME", "Descrição", 0},
      {"QUANTIDADE", "Quantidade", 0},  {"PESO_LIQUIDO", "Peso", 0},
      {"TIPO_UNIDADE", "Und.", 0},      {"VALOR_UNITARIO", "Unitário", 0},
      {"VALOR_TOTAL", "Total", 0},      {"QUANTIDADE_ORIGINAL", "Qtde Original", 0}};
  // Same table type as the order grid, but banda is ignored, and the columns appear in the order
  // listed.
  for (const ColunaConstrucao& c : itens) {
    TcxGridDBColumn* col = cxGridItens->CreateColumn();
    col->Caption = c.titulo;
    col->DataBinding.FieldName = c.campo;
    col->Options.Editing = false;
  }
  cxGridItens->DataController.FooterSummaryItems = {{"VALOR_TOTAL", skSum, ",0.00"},
                                                    {"QUANTIDADE", skSum, ",0.000"},
                                                    {"PESO_LIQUIDO", skSum, ",0.000"},
                                                    {"QUANTIDADE_ORIGINAL", skSum, ",0.000"}};
  cxGrid1->AddLevel(cxGridItens);
  // The orders open collapsed.
  cxGrid1->SetLevelVisible(cxGridItens, false);
}

// The global is cleared only if it still points at this form. If a second list was created later,
// the global belongs to that one, and destroying the first must leave it alone.
TF_DigitacaoPedido::~TF_DigitacaoPedido() {
  if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

// The order of steps matters: the company is located and put in the combo before ReabreParametros
// reads it from there, and the rights are fetched before the Cancela button is set from them.
void TF_DigitacaoPedido::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_DigitacaoPedido = this;
  F_SEFAZ = make<TF_SEFAZ>(this, "F_SEFAZ");
  // A second source on the same table as the grid's, so that watching two fields does not take
  // over the event of the source the grid is bound to.
  DS_ConsultaSefaz = FonteDe(this, "DS_ConsultaSefaz", MainTable);
  DS_ConsultaSefaz->OnDataChange = [this](TDataSource&, TField* campo) {
    // The field is null when the notice concerns no single field, hence the test before its name
    // is read. Only a change of customer or category prepares the consultation; moving through the
    // list does not.
    if (campo && (campo->FieldName() == "CODIGO_CLIENTE" ||
                  campo->FieldName() == "SEQUENCIAL_CATEGORIA_PEDIDO"))
      PreparaConsultaSefaz();
  };
  // Keeps the item statement as designed, so that a search can start from the text with its
  // markers instead of from one already filled.
  SqlItemPedido = Q_ItemPedido->SQL.Text();
  Q_Empresa->Open();
  Variant empresa = EmpresaAtual();
  // Falls back to the first permitted company when the session's own is not among those the user
  // may see.
  if (!Q_Empresa->Locate("CODIGO_EMPRESA", empresa)) Q_Empresa->First();
  // With no permitted company the combo keeps no key, EmpresaEscolhida returns 0 and the
  // parameters are asked for company 0.
  if (!Q_Empresa->IsEmpty())
    ComboEmpresa->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant());
  MainTableOriginal = MainTable->SQL.Text();
  validarGravacaoPedido = true;
  BuscaPermissaoUsuario();
  // Only the value 1 grants cancelling. The right is read once, when the form is created, so a
  // change in it shows up with a new form.
  B_Cancela->SetEnabled(Q_VerificaPermissao->FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
  ReabreParametros();
  // Kept as a number because the exact value may matter elsewhere; for the button, anything but 0
  // makes it visible.
  vGerarRomaneioPedido = static_cast<int>(ValorOuZero(ValorConfiguracao("gerar_romaneio_pedido")));
  B_GerarRomaneio->SetVisible(vGerarRomaneioPedido != 0);
}

// Runs at each showing, so it sets back what the user may have left behind: both dates, the log,
// the price release box and the detail flag. The saved preference comes last, over those starting
// values.
void TF_DigitacaoPedido::FormShow(TObject* Sender) {
  SqlItemPedido = Q_ItemPedido->SQL.Text();
  origem = "CA";
  // Today is taken from the server, so a wrong clock on the workstation does not shift the range.
  // Both dates get the same day, and they are filled before the base form's own showing code runs.
  TDateTime hoje = DataHoraServidor();
  Data->SetText(FormatDateTime("dd/mm/yyyy", hoje));
  DataFinal->SetText(FormatDateTime("dd/mm/yyyy", hoje));
  TF_EntryGrid5::FormShow(Sender);
  Log.clear();
  // Set after the base has run and from the combo, so the list's query carries the chosen company.
  MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
  v_controla_numeracao_pedido = ValorOuZero(ValorConfiguracao("controla_numeracao_pedido"));
  vCalculoFaturamento = ValorConfiguracao("calculo_faturamento").AsString();
  cb_somente_aguardando_liberacao->SetChecked(false);
  // Closing first forces a new read, so a release right granted or withdrawn since the last
  // showing takes effect.
  Q_Funcionario->Close();
  Q_Funcionario->Open();
  pnlAguardandoLiberacao->SetVisible(
      Q_Funcionario->FieldByName("PERMITE_LIBERAR_PRECO_VENDA")->AsInteger() == 1);
  ChamadaTelaDetalhe = false;
  // A failure in loading is reported and swallowed here, which is why this stands last: nothing
  // that the list needs depends on it.
  try {
    CarregaPreferenciaUsuario(Name(), gbSituacao);
  } catch (const std::exception& e) {
    // The clerk hears why his preference was not applied, and the list
    // opens all the same (a value it cannot read is already passed over).
    Application().HandleException(this, e);
  }
}

// Turns an empty combo into 0, so callers can use the result as a query parameter without testing
// for null.
double TF_DigitacaoPedido::EmpresaEscolhida() const {
  Variant v = ComboEmpresa->KeyValue();
  return v.IsNull() ? 0 : v.AsFloat();
}

// The query must be closed and opened again for the new company to count, so this has to be called
// whenever the combo changes. It also overwrites vFiltro_digitacao_pedido with the company's
// setting.
void TF_DigitacaoPedido::ReabreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
  Q_Parametros->Open();
  vFiltro_digitacao_pedido = Q_Parametros->FieldByName("FILTRO_DIGITACAO")->AsString();
}

// Leaves the query open on its single row, because FormCreate reads the cancel right from it right
// after the call.
void TF_DigitacaoPedido::BuscaPermissaoUsuario() {
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->Open();
}

// The given filter holds only until the next ReabreParametros, which replaces it with the
// company's own; a caller that wants another filter must set it after the form is created.
void TF_DigitacaoPedido::setFiltroDigitacaoPedido(const std::string& tipo) {
  vFiltro_digitacao_pedido = tipo;
}

}  // namespace vorta
