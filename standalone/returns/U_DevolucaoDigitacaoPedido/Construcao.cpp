// Construction of the returns order entry: the header bound to the wizard's
// order record, the items grid and the queries of the screen.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Rounding.h"
#include "platform/ui/Keys.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vorta {

TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido = nullptr;

namespace {

const char* const kSqlItemPedido = R"sql(
SELECT /*PRG #5123*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO,
       I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.ACRESCIMO_FINANCEIRO,
       I.DESCONTO, I.DATA_VALIDADE, I.MODO_EMBARQUE, I.PRECO_CUSTO, I.EXPEDIDO EXPEDIDO_ITEM,
       I.ROTULO, I.QUANTIDADE_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO,
       I.VALOR_UNITARIO_FATURAMENTO, I.PESO_MINIMO_NEGOCIADO, I.VALOR_UNITARIO_MINIMO,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', I.TIPO_UNIDADE_MEDIDA) TIPO_UNIDADE_MEDIDA,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,
       P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.SEQUENCIAL_LINHA, P.PESO_BRUTO,
       ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO,
                    I.QUANTIDADE * I.VALOR_UNITARIO), 2) VALOR_TOTAL,
       ROUND(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO,
                        I.QUANTIDADE * I.VALOR_UNITARIO)) OVER (), 2) VALOR_TOTAL_GERAL,
       0 VALOR_TOTAL_US,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) EXPEDIDO
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND I.SEQUENCIAL_ITEM_PEDIDO > 0
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
)sql";

// The items are added by the buttons only: no insert statement.
const char* const kSqlAlteraItem = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,
       VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA, PRECO_CUSTO = :PRECO_CUSTO,
       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,
       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,
       UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,
       QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

const char* const kSqlExcluiItem = R"sql(
DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

const char* const kSqlPeso = R"sql(
SELECT /*PRG #5123*/ NVL(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', I.QUANTIDADE,
                                   P.PESO_LIQUIDO * I.QUANTIDADE)), 0) PESO_BRUTO
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlPplTabelaPreco = R"sql(
SELECT /*PRG #5123*/ T.PRECO_MINIMO, T.TABELA_PRECO_BASE, T.SEQUENCIAL_PRODUTO_BASE,
       T.NUMERO_TABELA_BASE, T.PRECO_BASE, T.PRECO_LIBERADO, T.PRECO_PROMOCAO,
       T.PESO_MINIMO_NEGOCIADO
  FROM TABLE(VORTA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,
                                                         :CODIGO_EMPRESA, :CODIGO_CLIENTE,
                                                         :SEQ_CONDICAO_PAGAMENTO, :DATA,
                                                         :SEQUENCIAL_LINHA,
                                                         :SEQUENCIAL_REGIAO_VENDA,
                                                         :CODIGO_REPRESENTANTE,
                                                         :SEQ_ESPECIE_COBRANCA,
                                                         :ID_SECAO_COMERCIAL, :PESO)) T
)sql";

const char* const kSqlCliente = R"sql(
SELECT /*PRG #5123*/ E.*, C.CODIGO_CLIENTE,
       (SELECT COUNT(*) FROM VORTA_VEN.SECAO_COMERCIAL_CLIENTE S
         WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO
  FROM VORTA_VEN.ENTIDADE E
  LEFT JOIN VORTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

const char* const kSqlCredito = R"sql(
SELECT /*PRG #5123*/ X.*, X.LIMITE_CREDITO - X.LIMITE_DEBITO - X.PEDIDOS_PENDENTES SALDO
  FROM (SELECT NVL(C.LIMITE_CREDITO, 0) LIMITE_CREDITO, NVL(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO,
               S.DESCRICAO,
               NVL((SELECT SUM(VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER))
                      FROM VORTA_FIN.TITULO_RECEBER T WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0)
               + NVL((SELECT SUM(VORTA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(CH.SEQUENCIAL_CHEQUE_PRE, SYSDATE))
                        FROM VORTA_FIN.CHEQUE_PRE CH WHERE CH.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0)
                 LIMITE_DEBITO,
               NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, :CODIGO_EMPRESA,
                                                           :SEQUENCIAL_PEDIDO), 0)
                 PEDIDOS_PENDENTES
          FROM VORTA_FIN.CLIENTE C
          LEFT JOIN VORTA_FIN.SITUACAO_CLIENTE S
            ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
)sql";

const char* const kSqlVerificaPermissao = R"sql(
SELECT /*PRG #5123*/ NVL(VISUALIZAR_PEDIDOS, 0) VISUALIZAR_PEDIDOS FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME LIKE :USERNAME
)sql";

TColumn* ColunaDB(TDBGrid* g, const char* campo, const char* titulo, bool somenteLeitura = false) {
  TColumn* c = g->AddColumn(campo);
  c->Title.Caption = titulo;
  c->ReadOnly = somenteLeitura;
  return c;
}

}  // namespace

TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Digitação Pedido";
  CriaDatasets();
  CriaCabecalho();
  CriaPaginas();
  FirstTabField = DBEdit2;
  efetivado = 0;
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido() {
  if (F_DevolucaoDigitacaoPedido == this) F_DevolucaoDigitacaoPedido = nullptr;
}

TF_DevolucaoMercadoriaAssistente* TF_DevolucaoDigitacaoPedido::Assistente() const {
  auto* a = dynamic_cast<TF_DevolucaoMercadoriaAssistente*>(Owner());
  return a ? a : F_DevolucaoMercadoriaAssistente;
}

TF_DevolucaoMercadoria* TF_DevolucaoDigitacaoPedido::Devolucao() const {
  auto* a = Assistente();
  auto* d = a ? dynamic_cast<TF_DevolucaoMercadoria*>(a->Owner()) : nullptr;
  return d ? d : F_DevolucaoMercadoria;
}

TQuery* TF_DevolucaoDigitacaoPedido::Pedido() const {
  return Assistente() ? Assistente()->Q_Pedido : nullptr;
}

void TF_DevolucaoDigitacaoPedido::CriaDatasets() {
  Q_Item_Pedido = QueryDaTela(this, "Q_Item_Pedido", kSqlItemPedido);
  UPD_Item_Pedido = AtualizacaoDaQuery(this, "UPD_Item_Pedido", Q_Item_Pedido,
                                       {.ModifySQL = kSqlAlteraItem, .DeleteSQL = kSqlExcluiItem});
  Q_Item_Pedido->BeforeInsert = [this](TDataSet& d) { Q_Item_PedidoBeforeInsert(d); };
  Q_Item_Pedido->BeforePost = [this](TDataSet& d) { Q_Item_PedidoBeforePost(d); };
  Q_Item_Pedido->AfterPost = [this](TDataSet& d) { Q_Item_PedidoAfterPost(d); };
  Q_Item_Pedido->AfterOpen = [](TDataSet& d) {
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE",
                          "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
      if (TField* f = d.FindField(c)) f->DisplayFormat = "###,##0.00";
    for (const char* c : {"VALOR_TOTAL", "DESCONTO"})
      if (TField* f = d.FindField(c)) f->DisplayFormat = "#,###,###,##0.00";
  };
  DS_Item_Pedido = FonteDe(this, "DS_Item_Pedido", Q_Item_Pedido);
  Q_Peso = QueryDaTela(this, "Q_Peso", kSqlPeso);
  DS_Peso = FonteDe(this, "DS_Peso", Q_Peso);
  Q_PPL_TABELA_PRECO = QueryDaTela(this, "Q_PPL_TABELA_PRECO", kSqlPplTabelaPreco);
  Q_Cliente = QueryDaTela(this, "Q_Cliente", kSqlCliente);
  Q_Credito_Cliente = QueryDaTela(this, "Q_Credito_Cliente", kSqlCredito);
  Q_Credito_Cliente->AfterOpen = [](TDataSet& d) {
    for (const char* c : {"LIMITE_CREDITO", "LIMITE_DEBITO", "SALDO", "LIMITE_PEDIDO"})
      if (TField* f = d.FindField(c)) f->DisplayFormat = "#,###,###,##0.00";
  };
  DS_Credito_Cliente = FonteDe(this, "DS_Credito_Cliente", Q_Credito_Cliente);
  Q_VerificaPermissao = QueryDaTela(this, "Q_VerificaPermissao", kSqlVerificaPermissao);
}

void TF_DevolucaoDigitacaoPedido::CriaCabecalho() {
  TDataSource* ds = Assistente() ? Assistente()->DS_Pedido : nullptr;
  Panel1 = Painel(this, "Panel1", this, alTop);
  Panel1->Height = 262;
  struct Pesquisa {
    TDBEdit*& edit;
    TDBEdit*& texto;
    TSpeedButton*& botao;
    const char* nomeEdit;
    const char* nomeTexto;
    const char* nomeBotao;
    const char* rotulo;
    const char* campo;
    const char* descricao;
    TWinControl* pai;
  };
  pnlSecao = Painel(this, "pnlSecao", Panel1);
  pnlEquipeVenda = Painel(this, "pnlEquipeVenda", Panel1);
  pnlRegiaoVenda = Painel(this, "pnlRegiaoVenda", Panel1);
  Pesquisa pesquisas[] = {
      {DBEdit2, DBText2, SpeedButton1, "DBEdit2", "DBText2", "SpeedButton1", "Empresa",
       "CODIGO_EMPRESA", "RAZAO_SOCIAL", Panel1},
      {DBEdit9, DBText9, b_secao, "DBEdit9", "DBText9", "b_secao", "Seção", "ID_SECAO_COMERCIAL",
       "DESCRICAO_SECAO_COMERCIAL", pnlSecao},
      {DBEdit3, DBText3, B_Categoria, "DBEdit3", "DBText3", "B_Categoria", "Categoria",
       "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA", Panel1},
      {DBEdit5, DBText5, B_TabelaPreco, "DBEdit5", "DBText5", "B_TabelaPreco", "Tabela Preço",
       "NUMERO_TABELA", "DESCRICAO_TABELA_PRECO", Panel1},
      {DBEdit6, DBText6, B_CondicaoPagamento, "DBEdit6", "DBText6", "B_CondicaoPagamento",
       "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO_CONDICAO_PAGAMENTO", Panel1},
      {DBEdit11, DBText11, B_EspeciePagamento, "DBEdit11", "DBText11", "B_EspeciePagamento",
       "Espécie Pagamento", "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA", Panel1},
      {DBEdit4, DBText4, b_Cliente, "DBEdit4", "DBText4", "b_Cliente", "Cliente",
       "CODIGO_ENTIDADE_CLIENTE", "NOME_FANTASIA_CLIENTE", Panel1},
      {DBEdit1, DBText1, b_representante, "DBEdit1", "DBText1", "b_representante", "Agente",
       "CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", Panel1},
      {dbEquipeVenda, DBTextEquipe, b_EquipeVenda, "dbEquipeVenda", "DBTextEquipe", "b_EquipeVenda",
       "Equipe de Venda", "CODIGO_EQUIPE_VENDA", "DESCRICAO_EQUIPE_VENDA", pnlEquipeVenda},
      {DBEdit7, DBText7, SpeedButton2, "DBEdit7", "DBText7", "SpeedButton2", "Região de Venda",
       "SEQUENCIAL_REGIAO_VENDA", "REGIAO_VENDA", pnlRegiaoVenda},
  };
  for (Pesquisa& p : pesquisas) {
    Rotulo(this, std::string("lb") + p.nomeEdit, p.pai, p.rotulo);
    p.edit = CampoDB(this, p.nomeEdit, p.pai, ds, p.campo);
    p.botao = Botao(this, p.nomeBotao, p.pai, "");
    p.texto = TextoDB(this, p.nomeTexto, p.pai, ds, p.descricao);
    TSpeedButton* b = p.botao;
    p.edit->OnKeyDown = [b](TObject*, Word& k, TShiftState) {
      if (k == VK_F3 && b->Enabled()) b->Click();
    };
  }
  Rotulo(this, "lbPedido", Panel1, "Pedido");
  DBTextPedido = TextoDB(this, "DBTextPedido", Panel1, ds, "NUMERO_PEDIDO");
  Rotulo(this, "lbData", Panel1, "Data");
  DBTextData = TextoDB(this, "DBTextData", Panel1, ds, "DATA_EMISSAO");
  ckbDataEntrega = make<TCheckBox>(this, "ckbDataEntrega", Panel1);
  ckbDataEntrega->Caption = "Data Entrega";
  ckbDataEntrega->OnClick = [this](TObject*) { DataEntregaClick(); };
  DBDateEntrega = make<TcxDBDateEdit>(this, "DBDateEntrega", Panel1);
  if (ds) DBDateEntrega->bind(ds, "DATA_ENTREGA");

  pnlCredito = Painel(this, "pnlCredito", Panel1);
  Rotulo(this, "lbCredito", pnlCredito, "Situação do Cliente ");
  for (auto [nome, rotulo, campo] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"DBTextLimite", "Limite Crédito", "LIMITE_CREDITO"},
           {"DBTextDebito", "Débito", "LIMITE_DEBITO"},
           {"DBTextSaldo", "Saldo", "SALDO"},
           {"DBTextSituacao", "", "DESCRICAO"},
           {"DBTextLimitePedido", "Limite p/ Pedido", "LIMITE_PEDIDO"}}) {
    if (*rotulo) Rotulo(this, std::string("lb") + nome, pnlCredito, rotulo);
    TextoDB(this, nome, pnlCredito, DS_Credito_Cliente, campo);
  }
}

void TF_DevolucaoDigitacaoPedido::CriaPaginas() {
  TDataSource* ds = Assistente() ? Assistente()->DS_Pedido : nullptr;
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  tsProdutos = Pagina(this, "tsProdutos", PageControl1, "&Produtos");
  tsObservacoes = Pagina(this, "tsObservacoes", PageControl1, "&Observações");
  tsDescontos = Pagina(this, "tsDescontos", PageControl1, "Descontos");

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", tsProdutos);
  DBGrid1->Align = alClient;
  DBGrid1->SetDataSource(DS_Item_Pedido);
  ColunaDB(DBGrid1, "CODIGO_PRODUTO", "Produto", true);
  ColunaDB(DBGrid1, "NOME", "Descrição", true);
  ColunaDB(DBGrid1, "DATA_VALIDADE", "Validade", true);
  ColunaDB(DBGrid1, "QUANTIDADE", "Quantidade");
  ColunaDB(DBGrid1, "TIPO_UNIDADE_MEDIDA", "Und", true);
  ColunaDB(DBGrid1, "VALOR_UNITARIO", "Unitário");
  ColunaDB(DBGrid1, "VALOR_TOTAL", "Total", true);
  ColunaDB(DBGrid1, "UNIDADE_MEDIDA_FATURAMENTO", "Unidade Faturamento");
  ColunaDB(DBGrid1, "QUANTIDADE_FATURAMENTO", "Quantidade Faturamento");
  ColunaDB(DBGrid1, "VALOR_UNITARIO_FATURAMENTO", "Vr. Unitário Faturamento");
  DBGrid1->OnTitleClick = [this](TColumn* c) { OrdenaGridPorTitulo(DBGrid1, c); };
  // Ins in the grid is the grid's own "Adiciona", which adds nothing: the
  // lines come only from the returned goods, and the form's "Novo" must not
  // save the order being typed from here.
  DBGrid1->PopupMenu = PopupMenu2;
  auto total = [this](TColumn*) {
    if (Q_Item_Pedido->Active() && Q_Item_Pedido->State() == dsBrowse && !Q_Item_Pedido->IsEmpty())
      Q_Item_Pedido->Edit();
  };
  DBGrid1->OnColEnter = [total](TObject*) { total(nullptr); };
  DBGrid1->OnColExit = [this, total](TObject*) {
    total(nullptr);
    TField* f = DBGrid1->SelectedField();
    const std::string campo = f ? f->FieldName() : std::string();
    if ((campo == "VALOR_UNITARIO" || campo == "QUANTIDADE") && (Q_Item_Pedido->Editing()))
      Q_Item_Pedido->FieldByName("VALOR_TOTAL")
          ->SetValue(
              Variant(RoundHalfEven(Q_Item_Pedido->FieldByName("QUANTIDADE")->AsFloat() *
                                        Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->AsFloat(),
                                    2)));
  };
  DBGrid1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    TField* f = DBGrid1->SelectedField();
    if (!f || f->FieldName() != "TIPO_UNIDADE_MEDIDA") return;
    if (Q_Item_Pedido->State() != dsEdit) return;
    if (k == 'G' || k == 'K' || k == 'P') f->SetValue(Variant("KG"));
    if (k == 'N' || k == 'U') f->SetValue(Variant("UN"));
  };
  b_adiciona = Botao(this, "b_adiciona", tsProdutos, "&Adiciona Itens");
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_Composicao =
      Botao(this, "b_Composicao", tsProdutos, "&Composição", "Inclui Produto Composição");
  b_Composicao->OnClick = [this](TObject* s) { b_ComposicaoClick(s); };
  b_Composicao->SetEnabled(false);
  b_exclui = Botao(this, "b_exclui", tsProdutos, "", "Exclui o item");
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  Rotulo(this, "lbValorTotalPedido", tsProdutos, "Valor Total Pedido");
  TextoDB(this, "DBTextValorTotalPedido", tsProdutos, DS_Item_Pedido, "VALOR_TOTAL_GERAL");
  Rotulo(this, "lbPesoTotalPedido", tsProdutos, "Peso Total Pedido");
  TextoDB(this, "DBTextPesoTotalPedido", tsProdutos, DS_Peso, "PESO_BRUTO");
  DBEdit11->OnKeyPress = [this](TObject*, TChar& k) {
    if (k == '\r' && b_adiciona->Enabled() && b_adiciona->Visible()) b_adiciona->Click();
  };

  Rotulo(this, "lbObsFaturamento", tsObservacoes, "Obs. Faturamento");
  DBMemoNota = make<TDBMemo>(this, "DBMemoNota", tsObservacoes);
  if (ds) DBMemoNota->bind(ds, "OBSERVACAO_NOTA");
  Rotulo(this, "lbObsExpedicao", tsObservacoes, "Obs. Expedição");
  DBMemoExpedicao = make<TDBMemo>(this, "DBMemoExpedicao", tsObservacoes);
  if (ds) DBMemoExpedicao->bind(ds, "OBSERVACAO");
  Rotulo(this, "lbObsRomaneio", tsObservacoes, "Obs. Romaneio");
  MemoRomaneio = make<TMemo>(this, "MemoRomaneio", tsObservacoes);

  lbDescontoPromocional =
      Rotulo(this, "lbDescontoPromocional", tsDescontos, "Desconto Promocional");
  DBEditDescontoPromocional =
      CampoDB(this, "DBEditDescontoPromocional", tsDescontos, ds, "DESCONTO_PROMOCIONAL");
  lbDescontoEspecial = Rotulo(this, "lbDescontoEspecial", tsDescontos, "Desconto Especial");
  DBEditDescontoEspecial =
      CampoDB(this, "DBEditDescontoEspecial", tsDescontos, ds, "DESCONTO_ESPECIAL");
  lbDescontoFinanceiro = Rotulo(this, "lbDescontoFinanceiro", tsDescontos, "Desconto Financeiro");
  DBEditDescontoFinanceiro =
      CampoDB(this, "DBEditDescontoFinanceiro", tsDescontos, ds, "DESCONTO_DUPLICATA");
}

// Enter in the payment species is the clerk's way to bring the returned
// goods into the order: the edit's own handler clicks "&Adiciona Itens", so
// the form does not turn that Enter into a Tab first.
void TF_DevolucaoDigitacaoPedido::FormKeyPress(TObject* Sender, TChar& Key) {
  if (Key == '\r' && ActiveControl() == DBEdit11) {
    TForm::FormKeyPress(Sender, Key);
    return;
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

}  // namespace vorta
