/*
 * Shows what lies behind one receivable title of a return: its order, note and agent, the
 * collection instructions, the returned items and the commission entries. The constructor builds
 * the queries and the grids; the title and company must be set before the form is shown, because
 * FormShow then runs the queries in a chain, from the title to its order and from the order to
 * items and commission. Two buttons lead on to the title and to the order, both opened for
 * viewing. InstalaDetalhesDevolucao hands the entry function to the title detail screen, which
 * reaches this form through that pointer.
 */
#include "standalone/returns/U_AprovacaoTituloPagarDetalhe.h"

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/ScopeExit.h"
#include "standalone/returns/TelasFinanceiras.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vorta {

// Set by MostraDetalhesDevolucao and cleared by the destructor.
TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe = nullptr;

namespace {

// The left joins keep the title's row when it has no order or representative. The test for a
// non-null order sits in the ON clause for that reason: in the WHERE it would drop titles without
// an order. A title related to several orders gives several rows, and FormShow uses the one the
// query stands on after opening. The mask pads the representative's code to eight digits, 123
// becoming 00000123.
const char* const kSqlDetalhes = R"sql(
SELECT /*PRG #5123*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, R.SEQUENCIAL_PEDIDO,
       TO_CHAR(T.CODIGO_REPRESENTANTE, 'FM00000000') || ' - ' || RE.RAZAO_SOCIAL REPRESENTANTE,
       SUBSTR(VORTA_VEN.NOTAS_PEDIDO(R.SEQUENCIAL_PEDIDO), 1, 100) NOTA_SAIDA
  FROM VORTA_FIN.TITULO_RECEBER T
  LEFT JOIN VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
    ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND R.SEQUENCIAL_PEDIDO IS NOT NULL
  LEFT JOIN VORTA_FIN.REPRESENTANTE RE ON RE.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// Remittance and bank return are left joins, so an instruction that has neither yet is still
// listed. The instruction's description is an inner join and must exist.
const char* const kSqlInstrucao = R"sql(
SELECT /*PRG #5123*/ I.DATA, I.USUARIO_CRIACAO USERNAME, C.DESCRICAO, I.COMPLEMENTO,
       SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO, RM.NUMERO_REMESSA, RM.DATA DATA_REMESSA,
       RT.DATA DATA_RETORNO, RT.NUMERO_RETORNO
  FROM VORTA_FIN.INSTRUCAO_TITULO I
  JOIN VORTA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA
  LEFT JOIN VORTA_FIN.REMESSA RM ON RM.ID_REMESSA = I.ID_REMESSA
  LEFT JOIN VORTA_FIN.RETORNO RT ON RT.ID_RETORNO = I.ID_RETORNO
 WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY I.DATA
)sql";

// Lists only the items with a discount other than zero. TOTAL_DESCONTO is a window sum repeated on
// each row: discounts of 10 and 15 give 25 on both. DESCONTO_COMISSAO is also a figure of the
// whole order, not of the item, so it must not be added up over the rows. It counts the entries
// whose kind has operation 'D' and those without a kind.
const char* const kSqlComissao = R"sql(
SELECT /*PRG #5123*/ P.DESCRICAO PRODUTO, I.QUANTIDADE_DEVOLVIDA, I.DESCONTO,
       SUM(I.DESCONTO) OVER () TOTAL_DESCONTO, M.DESCRICAO MOTIVO,
       NVL((SELECT SUM(C.VALOR) FROM VORTA_FIN.CONTA_CORRENTE_AGENTE C
             LEFT JOIN VORTA_FIN.ESPECIE_COMISSAO E ON E.ID_ESPECIE_COMISSAO = C.ID_ESPECIE_COMISSAO
            WHERE C.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
              AND (E.OPERACAO = 'D' OR E.ID_ESPECIE_COMISSAO IS NULL)), 0) DESCONTO_COMISSAO,
       DECODE(I.TIPO_DEVOLUCAO, 'D', 'Devolução', 'B', 'Bonificação', 'Q', 'Quebra de Peso',
              'R', 'Refaturamento') TIPO
  FROM VORTA_VEN.ITEM_PEDIDO I
  JOIN VORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA M
    ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = I.CODIGO_MOTIVO_DEVOLUCAO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(I.DESCONTO, 0) <> 0
)sql";

// A release type other than 'D', null included, counts as credit 'C'. The totals are window sums,
// so the text fields read the same figures whichever row the grid is on. Credits of 50 and 30 with
// a debit of 20 give VALOR_COMISSAO 80 and EXTORNO_COMISSAO 20; the two are not netted. The grid
// takes its other columns from C.*.
const char* const kSqlContaCorrente = R"sql(
SELECT /*PRG #5123*/ C.*, DECODE(C.TIPO_LIBERACAO, 'D', 'D', 'C') TIPO,
       SUM(DECODE(C.TIPO_LIBERACAO, 'D', 0, C.VALOR_BASE)) OVER () VALOR_PEDIDO,
       SUM(DECODE(C.TIPO_LIBERACAO, 'D', 0, C.VALOR)) OVER () VALOR_COMISSAO,
       SUM(DECODE(C.TIPO_LIBERACAO, 'D', C.VALOR, 0)) OVER () EXTORNO_COMISSAO
  FROM VORTA_FIN.CONTA_CORRENTE_AGENTE C
 WHERE C.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Each pair is a field name and its heading, shown in the order given.
TDBGrid* GradeDe(TForm* f, const char* nome, TWinControl* pai, TDataSource* ds,
                 std::initializer_list<std::pair<const char*, const char*>> colunas) {
  auto* g = make<TDBGrid>(f, nome, pai);
  g->Align = alClient;
  g->ReadOnly = true;
  g->SetDataSource(ds);
  for (auto [campo, titulo] : colunas) g->AddColumn(campo)->Title.Caption = titulo;
  return g;
}

}  // namespace

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent* owner)
    : TF_Consult_Form(owner) {
  Caption = "Detalhes da Devolução";
  titulo_historico = false;
  // Creates a query with its data source and returns the source through the reference. The
  // source's name drops the first two characters of the query's, so Q_Comissao gives DS_Comissao
  // and the name must start with a two-character prefix.
  auto consulta = [this](const char* nome, const char* sql, TDataSource*& ds) {
    TQuery* q = QueryDaTela(this, nome, sql);
    ds = FonteDe(this, std::string("DS_") + (nome + 2), q);
    // The fields are formatted once the query is open. One list serves all four queries, so
    // FindField is used and a name the query lacks is skipped.
    q->AfterOpen = [](TDataSet& d) {
      for (const char* c :
           {"QUANTIDADE_DEVOLVIDA", "DESCONTO", "DESCONTO_COMISSAO", "VALOR", "VALOR_BASE",
            "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"})
        if (TField* f = d.FindField(c)) f->DisplayFormat = "##,###,##0.00";
    };
    return q;
  };
  // The queries come before the controls, because the controls are given the DS_ pointers that
  // these calls fill.
  Q_Detalhes = consulta("Q_Detalhes", kSqlDetalhes, DS_Detalhes);
  Q_Instrucao = consulta("Q_Instrucao", kSqlInstrucao, DS_Instrucao);
  Q_Comissao = consulta("Q_Comissao", kSqlComissao, DS_Comissao);
  Q_ContaCorrente = consulta("Q_ContaCorrente", kSqlContaCorrente, DS_ContaCorrente);
  TPanel* topo = Painel(this, "Panel1", this, alTop);
  for (auto [nome, rotulo, campo] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"DBTextPedido", "Pedido", "SEQUENCIAL_PEDIDO"},
           {"DBTextNota", "Nota Fiscal", "NOTA_SAIDA"},
           {"DBTextTitulo", "Título", "NUMERO_TITULO"},
           {"DBTextAgente", "Agente", "REPRESENTANTE"}}) {
    Rotulo(this, std::string("lb") + nome, topo, rotulo);
    TextoDB(this, nome, topo, DS_Detalhes, campo);
  }
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  tsInstrucoes = Pagina(this, "tsInstrucoes", PageControl1, "Instruções");
  tsItens = Pagina(this, "tsItens", PageControl1, "Itens Devolvidos");
  tsContaCorrente = Pagina(this, "tsContaCorrente", PageControl1, "Conta Corrente");
  GradeDe(this, "DBGridInstrucao", tsInstrucoes, DS_Instrucao,
          {{"DATA", "Data"},
           {"USERNAME", "Usuário"},
           {"DESCRICAO", "Descrição"},
           {"COMPLEMENTO", "Complemento"},
           {"OBSERVACAO", "Observação"}});
  GradeDe(this, "DBGridComissao", tsItens, DS_Comissao,
          {{"PRODUTO", "Produto"},
           {"QUANTIDADE_DEVOLVIDA", "Qtde Devolvida"},
           {"DESCONTO", "Desconto"},
           {"MOTIVO", "Motivo"},
           {"TIPO", "Tipo"}});
  Rotulo(this, "lbDescComissao", tsItens, "Desc. Comissão");
  TextoDB(this, "DBTextDescComissao", tsItens, DS_Comissao, "DESCONTO_COMISSAO");
  GradeDe(this, "DBGridContaCorrente", tsContaCorrente, DS_ContaCorrente,
          {{"TIPO", "Tipo"},
           {"DATA_CRIACAO", "Data Criação"},
           {"USUARIO", "Usuário"},
           {"DATA", "Liberação"},
           {"DOCUMENTO", "Documento"},
           {"VALOR", "Comissão"},
           {"VALOR_BASE", "Valor Base"},
           {"ALIQUOTA_COMISSAO", "Alíquota"}});
  for (auto [nome, rotulo, campo] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"DBTextValorPedido", "Total Valor Base", "VALOR_PEDIDO"},
           {"DBTextValorComissao", "Comissão", "VALOR_COMISSAO"},
           {"DBTextExtorno", "Extorno Comissão", "EXTORNO_COMISSAO"}}) {
    Rotulo(this, std::string("lb") + nome, tsContaCorrente, rotulo);
    TextoDB(this, nome, tsContaCorrente, DS_ContaCorrente, campo);
  }
  // Both buttons get their caption and action here; b_imprime opens the order and prints nothing.
  b_detalhe->Caption = "&Título Receber";
  b_detalhe->SetVisible(true);
  b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
  b_imprime->Caption = "&Pedido";
  b_imprime->SetVisible(true);
  b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
  PopupMenu4 = make<TPopupMenu>(this, "PopupMenu4");
  TituloReceber1 = ItemMenu(this, PopupMenu4, "TituloReceber1", "Título Receber", "Ctrl+T",
                            [this](TObject* s) { b_detalheClick(s); });
  // The order is opened by its button only.
  Pedido1 = ItemMenu(this, PopupMenu4, "Pedido1", "Pedido", "Ctrl+P", [](TObject*) {});
}

TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe() {
  // Another instance that has taken over the global keeps its pointer.
  if (F_AprovacaoTituloPagarDetalhe == this) F_AprovacaoTituloPagarDetalhe = nullptr;
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(TObject* Sender) {
  TF_Consult_Form::FormShow(Sender);
  // Closing first lets the query run again with the new value, so each showing of the form reads
  // fresh data.
  auto abre = [](TQuery* q, const char* p, const Variant& v) {
    q->Close();
    q->ParamByName(p).SetValue(v);
    q->Open();
  };
  // This query must be opened first, since the parameters of the other three are read from its
  // row.
  abre(Q_Detalhes, "SEQUENCIAL_TITULO_RECEBER", Variant(SequencialTituloReceber));
  abre(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER",
       Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  // For a title without an order this is null. Nothing equals null in SQL, so the item and
  // commission grids come up empty.
  const Variant pedido = Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  abre(Q_Comissao, "SEQUENCIAL_PEDIDO", pedido);
  abre(Q_ContaCorrente, "SEQUENCIAL_PEDIDO", pedido);
  PageControl1->SetActivePage(tsInstrucoes);
  b_imprime->SetEnabled(true);
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(TObject*) {
  TAberturaTituloReceber a;
  a.Empresa = Variant(CodigoEmpresa);
  a.Chave = Variant(SequencialTituloReceber);
  // All three states are asked for, so the title is found whether it is open, settled or overdue.
  // Novo stays false, which makes AbreTituloReceber click B_Altera, and SomenteLeitura is set to
  // keep the title from being changed.
  a.Aberto = a.Liquidado = a.Vencido = "S";
  a.SomenteLeitura = true;
  AbreTituloReceber(a);
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(TObject*) {
  // The assistant is created but not shown here: it loads the order and supplies the Q_Pedido that
  // the order form works on.
  auto* assistente =
      make<TF_DevolucaoMercadoriaAssistente>(this, "F_DevolucaoMercadoriaAssistente");
  F_DevolucaoMercadoriaAssistente = assistente;
  auto* pedido = make<TF_DevolucaoDigitacaoPedido>(assistente, "F_DevolucaoDigitacaoPedido");
  F_DevolucaoDigitacaoPedido = pedido;
  // The order form is freed before the assistant that owns it. The other way round, the owner
  // would already have destroyed it and the second Free would act on a dead pointer.
  ScopeExit libera([&] {
    pedido->Free();
    F_DevolucaoDigitacaoPedido = nullptr;
    assistente->Free();
    F_DevolucaoMercadoriaAssistente = nullptr;
  });
  assistente->AbrePedido(ValorOuZero(Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->Value()));
  pedido->Consulta = true;
  // Everything is disabled first and the exit button enabled afterwards; in the reverse order the
  // exit button would end up disabled too.
  HabilitaControles(pedido, false);
  pedido->B_Sair->SetEnabled(true);
  pedido->AlteraRegistro(assistente->Q_Pedido);
}

void MostraDetalhesDevolucao(double Titulo, double Empresa) {
  // The form is freed when this function ends, also on an exception, and its destructor then
  // clears the global.
  Owned<TF_AprovacaoTituloPagarDetalhe> detalhe(
      make<TF_AprovacaoTituloPagarDetalhe>(&Application(), "F_AprovacaoTituloPagarDetalhe"));
  F_AprovacaoTituloPagarDetalhe = detalhe.get();
  // Both values must be in place before ShowModal, since FormShow reads the title and
  // b_detalheClick the company.
  detalhe->SequencialTituloReceber = Titulo;
  detalhe->CodigoEmpresa = Empresa;
  detalhe->ShowModal();
}

// Has to run before the title detail screen uses the pointer. Both parameters are plain doubles,
// title first and company second, so the compiler would not notice a caller that swaps them.
void InstalaDetalhesDevolucao() {
  TF_Titulo_Receber_Novo_Detalhe::AbreDetalhesDevolucao = &MostraDetalhesDevolucao;
}

}  // namespace vorta
