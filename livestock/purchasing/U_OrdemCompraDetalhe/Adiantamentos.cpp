// The advances to the rancher ("Adiantamentos"): what the plant pays him, or
// a third party on his behalf, before the settlement, with the payee's
// account, the payable title each advance becomes and its receipt. The
// advance form (U_OrdemCompraAdiantamento.h) edits the current advance; the
// checks of a posted advance and the registration of its payee's account
// are this screen's, so that they hold however the advance is posted.
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraContaFavorecido.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/settlement/U_RAdiantamentoRecibo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// The quoted aliases are the field names the screen, the grid and the update statements use, so
// renaming one means changing all of them. The inner join drops an advance whose bank is not in
// BANCO, which is why Q_AdiantamentoBeforePost refuses an unknown bank. DECODE turns 0 into 'Não'
// and everything else, null included, into 'Sim'.
const char* const kSqlAdiantamentos = R"sql(
SELECT /*PRG# 3362*/ A.DATA_PAGAMENTO "Data Pagamento", A.VALOR "Valor", A.TIPO "Tipo",
       A.FAVORECIDO "Favorecido", A.CNPJ_CPF_FAVORECIDO, A.TIPO_PESSOA_FAVORECIDO,
       A.CODIGO_BANCO "Banco", B.NOME "Nome Banco", A.AGENCIA "Agência", A.DIGITO_AGENCIA,
       A.CONTA_CORRENTE "Conta Corrente", A.DIGITO_CONTA_CORRENTE, A.TIPO_CONTA,
       A.DEDUZ_ACERTO_FINAL, DECODE(A.DEDUZ_ACERTO_FINAL, 0, 'Não', 'Sim') "Deduzir",
       A.ID_ADIANTAMENTO_COMPRA_GADO, A.ID_ORDEM_COMPRA_GADO, A.SEQUENCIAL_ESPECIE_TITULO,
       A.CODIGO_EMPENHO, EM.DESCRICAO DESCRICAO_EMPENHO, A.SEQUENCIAL_TITULO_PAGAR,
       A.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA
  FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
  JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
  LEFT JOIN VORTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = A.CODIGO_EMPENHO
  LEFT JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA_LOCAL
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY A.DATA_PAGAMENTO
)sql";

// SEQUENCIAL_TITULO_PAGAR is left out because an advance is born without a title;
// SpeedButton7Click fills it later through the update statement. The bank, cost account and
// company names come from joined tables and are for display only, so they are not written either.
const char* const kSqlInsereAdiantamento = R"sql(
INSERT /*PRG# 3362*/ INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO
  (DATA_PAGAMENTO, VALOR, TIPO, FAVORECIDO, CODIGO_BANCO, AGENCIA, CONTA_CORRENTE,
   DEDUZ_ACERTO_FINAL, ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO,
   SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, CODIGO_EMPRESA_LOCAL, DIGITO_AGENCIA,
   DIGITO_CONTA_CORRENTE, TIPO_CONTA, CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO)
VALUES
  (:"Data Pagamento", :"Valor", :"Tipo", :"Favorecido", :"Banco", :"Agência", :"Conta Corrente",
   :DEDUZ_ACERTO_FINAL, :ID_ADIANTAMENTO_COMPRA_GADO, :ID_ORDEM_COMPRA_GADO,
   :SEQUENCIAL_ESPECIE_TITULO, :CODIGO_EMPENHO, :CODIGO_EMPRESA_LOCAL, :DIGITO_AGENCIA,
   :DIGITO_CONTA_CORRENTE, :TIPO_CONTA, :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO)
)sql";

// The account type is kept as it was entered.
const char* const kSqlAlteraAdiantamento = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.ADIANTAMENTO_COMPRA_GADO
   SET DATA_PAGAMENTO = :"Data Pagamento", VALOR = :"Valor", TIPO = :"Tipo",
       FAVORECIDO = :"Favorecido", CODIGO_BANCO = :"Banco", AGENCIA = :"Agência",
       DIGITO_AGENCIA = :DIGITO_AGENCIA, CONTA_CORRENTE = :"Conta Corrente",
       DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE, DEDUZ_ACERTO_FINAL = :"Deduzir",
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,
       CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,
       CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO,
       TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO
 WHERE ID_ADIANTAMENTO_COMPRA_GADO = :OLD_ID_ADIANTAMENTO_COMPRA_GADO
)sql";

// The OLD_ prefix binds the key as it was loaded, not a value edited since, so the statement finds
// the stored row.
const char* const kSqlExcluiAdiantamento = R"sql(
DELETE /*PRG# 3362*/ FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO
 WHERE ID_ADIANTAMENTO_COMPRA_GADO = :OLD_ID_ADIANTAMENTO_COMPRA_GADO
)sql";

// An aggregate without GROUP BY returns one row even for an order with no advances, and NVL turns
// its null sums into 0, so the totals always show a number. Advances of 1000 with the flag at 1
// and 500 with it at 0 give 1500 and 1000.
const char* const kSqlTotalAdiantamento = R"sql(
SELECT /*PRG# 3362*/ NVL(SUM(VALOR), 0) "Valor Total",
       NVL(SUM(CASE WHEN DEDUZ_ACERTO_FINAL = 1 THEN VALOR ELSE 0 END), 0) "TOTAL SIM"
  FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// A settlement of the order that deducted advances and still stands.
const char* const kSqlAcertoComAdiantamento = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ACERTO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND VALOR_ADIANTAMENTO > 0
   AND CANCELADO = 0
)sql";

// The cost account as a leaf ledger account of the company, or of the
// company it is a branch of, that the financial module sees.
const char* const kSqlContaContabilValida = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND C.CONTA = E.CODIGO_EMPENHO
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// A null bank code equals nothing in SQL, so one empty result covers both an unknown bank and one
// left blank, as the refusal's text says.
const char* const kSqlBancoCadastrado = R"sql(
SELECT /*PRG# 3362*/ 1 FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO
)sql";

// A null DATA_BAIXA means the title has not been settled, and the advance behind it may still be
// deleted.
const char* const kSqlBaixaTitulo = R"sql(
SELECT /*PRG# 3362*/ DATA_BAIXA
  FROM VORTA_FIN.TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Ties the rancher to the supplier register through the entity id. Finding no supplier is not an
// error: the new title then opens without one.
const char* const kSqlFornecedorDoPecuarista = R"sql(
SELECT /*PRG# 3362*/ CODIGO_FORNECEDOR, RAZAO_SOCIAL
  FROM VORTA_MAT.FORNECEDOR
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// Returns a row only if this user is assigned the advance's title species, so it gives both the
// permission and the description and code the new title needs. A null species matches nothing and
// counts as not permitted.
const char* const kSqlEspecieDoUsuario = R"sql(
SELECT /*PRG# 3362*/ E.SEQUENCIAL_ESPECIE_TITULO, E.DESCRICAO, E.CODIGO_ESPECIE
  FROM VORTA_FIN.ESPECIE_TITULO E, VORTA_FIN.ESPECIE_TITULO_USUARIO U
 WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
   AND U.ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO
   AND U.USUARIO = :USUARIO
)sql";

// Tells whether a key handed back by the title screen was really stored, since a key alone does
// not prove that the clerk saved.
const char* const kSqlTituloGravado = R"sql(
SELECT /*PRG# 3362*/ SEQUENCIAL_TITULO_PAGAR
  FROM VORTA_FIN.TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

const char* const kSqlAdiantamentoFornecedor = R"sql(
SELECT /*PRG# 3362*/ ID_ADIANTAMENTO_FORNECEDOR
  FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

const char* const kSqlTituloDoAdiantamentoFornecedor = R"sql(
UPDATE /*PRG# 3362*/ VORTA_FIN.TITULO_PAGAR
   SET ID_ADIANTAMENTO_FORNECEDOR = :ID_ADIANTAMENTO_FORNECEDOR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Reads null and empty text alike, so the checks below need a single empty() test for a field
// never filled and for one that was cleared.
std::string Texto(TField* f) { return f->IsNull() ? std::string() : f->AsString(); }

// A warning box captioned "Atenção", then the silent abort.
[[noreturn]] void RecusaAtencao(const std::string& mensagem) {
  Application().MessageBox(mensagem, "Atenção", MB_ICONWARNING);
  Abort();
}

}  // namespace

// Builds the advances page from the data outwards: the queries with their update statements and
// events, then the data sources, then the buttons, menu, grid and totals bound to them. The bound
// controls are given their data source as they are made, so the sources have to exist first.
void TF_OrdemCompraDetalhe::MontaAdiantamentos() {
  Q_Adiantamento = QueryDaTela(this, "Q_Adiantamento", kSqlAdiantamentos);
  // Sized for the words 'Sim' and 'Não' that the select returns. During a post the same field
  // carries the digit 1 or 0 instead, as Q_AdiantamentoBeforePost sets it.
  Q_Adiantamento->SetFieldType("Deduzir", ftString, 3);
  UpdAdiantamento = AtualizacaoDaQuery(this, "UpdAdiantamento", Q_Adiantamento,
                                       {.InsertSQL = kSqlInsereAdiantamento,
                                        .ModifySQL = kSqlAlteraAdiantamento,
                                        .DeleteSQL = kSqlExcluiAdiantamento});
  Q_Adiantamento->AfterInsert = [this](TDataSet& ds) { Q_AdiantamentoAfterInsert(ds); };
  Q_Adiantamento->AfterOpen = [this](TDataSet& ds) { Q_AdiantamentoAfterOpen(ds); };
  Q_Adiantamento->BeforePost = [this](TDataSet& ds) { Q_AdiantamentoBeforePost(ds); };
  Q_Adiantamento->AfterPost = [this](TDataSet& ds) { Q_AdiantamentoAfterPost(ds); };
  Q_Adiantamento->BeforeDelete = [this](TDataSet& ds) { Q_AdiantamentoBeforeDelete(ds); };
  Q_Adiantamento->AfterScroll = [this](TDataSet& ds) { Q_AdiantamentoAfterScroll(ds); };
  DS_Adiantamento = make<TDataSource>(this, "DS_Adiantamento");
  DS_Adiantamento->SetDataSet(Q_Adiantamento);
  Q_Total_Adiantamento = QueryDaTela(this, "Q_Total_Adiantamento", kSqlTotalAdiantamento);
  Q_Total_Adiantamento->SetFieldType("Valor Total", ftFloat);
  Q_Total_Adiantamento->SetFieldType("TOTAL SIM", ftFloat);
  Q_Total_Adiantamento->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("Valor Total")->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("TOTAL SIM")->DisplayFormat = "##,###,##0.00";
    // As the advances' edits (Q_AdiantamentoAfterOpen).
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_Total_Adiantamento = make<TDataSource>(this, "DS_Total_Adiantamento");
  DS_Total_Adiantamento->SetDataSet(Q_Total_Adiantamento);

  auto botao = [this](const char* nome, const char* dica) {
    return Botao(this, nome, TabSheet5, "", dica);
  };
  SpeedButton18 = botao("SpeedButton18", "Inclui Adiantamento");
  SpeedButton19 = botao("SpeedButton19", "Altera Adiantamento");
  SpeedButton20 = botao("SpeedButton20", "Exclui Adiantamento");
  SpeedButton7 = botao("SpeedButton7", "Gera Título");
  SpeedButton8 = botao("SpeedButton8", "Imprimir Recibo");
  PopupMenuAdiantamento = make<TPopupMenu>(this, "PopupMenuAdiantamento");
  // Every menu item runs the handler of the buttons, which tells add, change and delete apart by
  // its Sender. A new item with another purpose needs its own handler, or it would be taken as a
  // change.
  auto item = [this](const char* nome, const char* titulo, const char* atalho) {
    return ItemMenu(this, PopupMenuAdiantamento, nome, titulo, atalho,
                    [this](TObject* s) { SpeedButton18Click(s); });
  };
  Adiciona2 = item("Adiciona2", "&Adiciona", "Ins");
  Modifica2 = item("Modifica2", "&Modifica", "Enter");
  Exclui2 = item("Exclui2", "&Exclui", "Ctrl+Del");
  for (TSpeedButton* b : {SpeedButton18, SpeedButton19, SpeedButton20})
    b->OnClick = [this](TObject* s) { SpeedButton18Click(s); };
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };

  DBGrid15 = make<TDBGrid>(this, "DBGrid15", TabSheet5);
  DBGrid15->SetDataSource(DS_Adiantamento);
  // Rows are not typed into the grid. A double click goes to SpeedButton18Click, which treats any
  // sender it does not recognise as a request to change the current advance.
  DBGrid15->ReadOnly = true;
  DBGrid15->PopupMenu = PopupMenuAdiantamento;
  const std::pair<const char*, const char*> colunas[] = {
      {"Data Pagamento", "Data"}, {"Tipo", "Tipo"},       {"Favorecido", "Favorecido"},
      {"Banco", "Banco"},         {"Agência", "Agência"}, {"Conta Corrente", "Conta Corrente"},
      {"Valor", "Valor"},         {"Deduzir", "Deduzir"}, {"SEQUENCIAL_TITULO_PAGAR", "Chave"}};
  for (auto [campo, titulo] : colunas) DBGrid15->AddColumn(campo)->Title.Caption = titulo;
  DBGrid15->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  DBGrid15->OnDblClick = [this](TObject* s) { SpeedButton18Click(s); };

  Rotulo(this, "lblTotalAdiantado", TabSheet5, "Total do Valor Adiantado:");
  DBTextTotalAdiantado =
      TextoDB(this, "DBTextTotalAdiantado", TabSheet5, DS_Total_Adiantamento, "Valor Total");
  Rotulo(this, "lblTotalDeduzir", TabSheet5, "Total a Deduzir do Acerto Final:");
  DBTextTotalDeduzir =
      TextoDB(this, "DBTextTotalDeduzir", TabSheet5, DS_Total_Adiantamento, "TOTAL SIM");
}

// Reads the advances and their totals again and sets the page's buttons from the result. It runs
// when the page is entered and after each action on an advance, so the totals are never left
// behind the list.
void TF_OrdemCompraDetalhe::Ativa_Adiantamento() {
  for (TQuery* q : {Q_Adiantamento, Q_Total_Adiantamento}) {
    q->Close();
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    q->Open();
  }
  const std::string situacao = MainTable->FieldByName("Situação")->AsString();
  // An approved order (AP) is locked only in a company that uses order approval, while RE and CA
  // lock it everywhere. With APROVACAO_ORDEM_COMPRA at 0, an order in AP still takes new advances.
  const bool bloqueada =
      (NumeroCampo(Q_Parametros, "APROVACAO_ORDEM_COMPRA") == 1 && situacao == "AP") ||
      situacao == "RE" || situacao == "CA";
  for (TSpeedButton* b : {SpeedButton18, SpeedButton19, SpeedButton20}) b->SetEnabled(!bloqueada);
  const bool temAdiantamento = !Q_Adiantamento->IsEmpty();
  // Title and receipt depend only on there being an advance, not on the lock above.
  // SpeedButton7Click checks the order's situation itself.
  SpeedButton7->SetEnabled(temAdiantamento);
  SpeedButton8->SetEnabled(temAdiantamento);
}

// Shared by three buttons, three menu items and the grid's double click. It checks that the order
// may change, saves a new order if need be, and hands the current advance to the advance form.
void TF_OrdemCompraDetalhe::SpeedButton18Click(TObject* Sender) {
  if (!Lista()->VerificaSituacao(false)) return;
  // The menu and the double click do not pass through the button, so its disabled state has to be
  // tested here for the lock set by Ativa_Adiantamento to hold for them too.
  if (!SpeedButton18->Enabled()) return;
  const bool exclui = Sender == SpeedButton20 || Sender == Exclui2;
  // An empty list has no advance to delete.
  if (exclui && Q_Adiantamento->IsEmpty()) return;
  // Set up before anything is saved so that the list, totals and buttons are reloaded on every way
  // out from here, including a refusal or an error that leaves by exception. The early returns
  // above changed nothing and need no reload.
  ScopeExit ativa([this] { Ativa_Adiantamento(); });
  // An advance stores the id of its order, so an order still being inserted is saved first. Edit
  // then puts it back in change mode for the clerk to go on; if the save fails, the advance form
  // never opens.
  if (MainTable->State() == dsInsert) {
    Grava();
    MainTable->Edit();
  }
  if (Sender == SpeedButton18 || Sender == Adiciona2)
    F_OrdemCompraAdiantamento->NovoRegistro(Q_Adiantamento);
  else if (exclui)
    F_OrdemCompraAdiantamento->ExcluiRegistro(Q_Adiantamento);
  else
    F_OrdemCompraAdiantamento->AlteraRegistro(Q_Adiantamento);
}

void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("Valor")->DisplayFormat = "##,###,##0.00";
  // Its edits read their text as it opened: they read it again formatted.
  DataSet.DisableControls();
  DataSet.EnableControls();
}

// Uses the same null test as SpeedButton7Click, so the hint announces what a click will do for the
// row in focus.
void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterScroll(TDataSet& DataSet) {
  SpeedButton7->Hint =
      DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR")->IsNull() ? "Gera Título" : "Modifica Título";
}

// Fills a new advance with defaults the clerk can change: paid today, deducted from the
// settlement, charged to the order's company and payable to the rancher himself.
void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterInsert(TDataSet& DataSet) {
  TQuery* ordem = MainTable;
  auto poe = [&DataSet](const char* campo, const Variant& valor) {
    DataSet.FieldByName(campo)->SetValue(valor);
  };
  // The key is drawn when the row is inserted, not when it is saved. Cancelling the advance loses
  // that number, so gaps in the sequence are normal.
  poe("ID_ADIANTAMENTO_COMPRA_GADO",
      Variant(ProximoSequencial("VORTA_PEC.SQ_ADIANTAMENTO_COMPRA_GADO")));
  poe("ID_ORDEM_COMPRA_GADO", NumeroOrdem());
  poe("Data Pagamento", Variant(Date()));
  poe("DEDUZ_ACERTO_FINAL", Variant(1));
  const Variant empresa = ordem->FieldByName("Empresa")->Value();
  poe("CODIGO_EMPRESA_LOCAL", empresa);
  // This name comes from a join in the select, which a row not yet saved has not been through, so
  // it is looked up here for the form to show.
  poe("RAZAO_SOCIAL_EMPRESA",
      BuscaValorCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", empresa));
  // The payee's name comes from the order and the tax id from the entity register, both for the
  // rancher. When a third party is paid instead, the two have to be changed together.
  poe("Favorecido", ordem->FieldByName("Pecuarista")->Value());
  poe("CNPJ_CPF_FAVORECIDO", BuscaValorCampo("VORTA_VEN.ENTIDADE", "CPF_CNPJ", "CODIGO_ENTIDADE",
                                             ordem->FieldByName("Código Pecuarista")->Value()));
  poe("TIPO_CONTA", Variant(1));
  poe("TIPO_PESSOA_FAVORECIDO", Variant("J"));
}

// Runs on every post of an advance, whether from the form or from the title link in
// SpeedButton7Click. Step 1 brings the fields up to date, so the checks after it see the final
// values; the first check that fails stops the post, and the row is not sent to the database.
void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforePost(TDataSet& DataSet) {
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  // 1: what the advance form holds outside the advance's fields. Its
  // species list holds this advance's species only while the form is open on
  // it: an advance posted from elsewhere keeps its own.
  TF_OrdemCompraAdiantamento* f = F_OrdemCompraAdiantamento;
  if (f && f->Modal() && f->Q_EspecieTitulo->Active())
    campo("SEQUENCIAL_ESPECIE_TITULO")->SetValue(f->DBLookupEspecieTitulo->KeyValue());
  // The form's check box decides whenever the form object exists, open or not. The stored flag is
  // used only without that form, and a null there reads as 0.
  const bool deduz =
      f ? f->DBCheckBoxDeduzir->Checked() : ValorOuZero(campo("DEDUZ_ACERTO_FINAL")->Value()) != 0;
  // The select delivers 'Sim' or 'Não' here, but the update statement binds this field straight to
  // the numeric DEDUZ_ACERTO_FINAL, so it has to hold 1 or 0 before saving. The words return when
  // Ativa_Adiantamento reopens the query.
  campo("Deduzir")->SetValue(Variant(deduz ? 1 : 0));
  // 2
  auto acertos = AbreQuery(kSqlAcertoComAdiantamento, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
  // A standing settlement has already stored the amount it deducted, and a changed advance would
  // no longer agree with it. The refusal covers every advance of the order, including one that is
  // not to be deducted.
  if (ValorOuZero(acertos->FieldByName("QUANTIDADE")->Value()) > 0)
    Recusa(
        "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir "
        "ou modificar Adiantamento(s)! ");
  // 3
  const bool favorecidoVazio = Texto(campo("Favorecido")).empty() || campo("Banco")->IsNull() ||
                               Texto(campo("Agência")).empty() ||
                               Texto(campo("Conta Corrente")).empty();
  // Comes before the general payee checks so that this type gets a single message for all of its
  // missing data. An "ICMS COMPRA" advance without an agency stops here; any other type passes and
  // is stopped by the agency check further down.
  if (Texto(campo("Tipo")) == "ICMS COMPRA" && favorecidoVazio)
    Recusa(
        "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos "
        "corretamente! ",
        mtError);
  // 4
  const bool unificado = ValorOuZero(ValorConfiguracao("plano_contas_unificado")) == 1;
  // Checked only under the unified chart of accounts and when a cost account was given, so an
  // advance without one passes. The query is a COUNT and always returns a row, which is why its
  // result is read without testing for empty.
  if (unificado && !campo("CODIGO_EMPENHO")->IsNull()) {
    auto conta = AbreQuery(kSqlContaContabilValida,
                           {{"CODIGO_EMPENHO", campo("CODIGO_EMPENHO")->Value()},
                            {"CODIGO_EMPRESA", MainTable->FieldByName("Empresa")->Value()}});
    if (ValorOuZero(conta->FieldByName("QUANTIDADE")->Value()) == 0)
      Recusa(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
          mtError);
  }
  // 5, 6
  if (AbreQuery(kSqlBancoCadastrado, {{"CODIGO_BANCO", campo("Banco")->Value()}})->IsEmpty())
    Recusa("ATENÇÃO: Banco Inexistente ou não informado! ");
  if (Texto(campo("Favorecido")).empty()) Recusa("ATENÇÃO: Nome do Favorecido não informado! ");
  if (Texto(campo("Agência")).empty()) Recusa("ATENÇÃO: Agência do Favorecido não informada! ");
  if (Texto(campo("Conta Corrente")).empty())
    Recusa("ATENÇÃO: Conta Corrente do Favorecido não informada! ");
}

// Inside the save's transaction: the payee's account joins the rancher's
// register, or the registered one takes the payee's tax id.
void TF_OrdemCompraDetalhe::Q_AdiantamentoAfterPost(TDataSet& DataSet) {
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  const Variant rancher = MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value();
  const std::string cnpjCpf = Texto(campo("CNPJ_CPF_FAVORECIDO"));
  // The account is looked up among the rancher's own, by bank, agency and account number. The
  // check digits are not part of the search.
  const Variant registrada = ContaRegistrada(
      rancher, campo("Banco")->Value(), Texto(campo("Agência")), Texto(campo("Conta Corrente")));
  if (!registrada.IsNull()) {
    // A blank tax id on the advance does not erase the one already registered. The rest of the
    // registered account is left as it is.
    if (!cnpjCpf.empty()) AtualizaCnpjCpfConta(registrada, cnpjCpf);
    return;
  }
  // Declining leaves the advance posted and only skips the registration. Any later post of the
  // same advance, the title link included, comes through here and asks again while the account is
  // unregistered.
  if (MessageDlg("Deseja incluir no cadastro de contas correntes?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  TNovaContaEntidade nova;
  // The account is filed under the rancher even when someone else is paid. The payee's own name
  // and tax id go into Nome and CnpjCpf.
  nova.IdEntidade = rancher;
  nova.Banco = campo("Banco")->Value();
  nova.TipoConta = campo("TIPO_CONTA")->Value();
  nova.Tipo = campo("Tipo")->Value();
  nova.Agencia = Texto(campo("Agência"));
  nova.DigitoAgencia = Texto(campo("DIGITO_AGENCIA"));
  nova.Conta = Texto(campo("Conta Corrente"));
  nova.DigitoConta = Texto(campo("DIGITO_CONTA_CORRENTE"));
  nova.Nome = Texto(campo("Favorecido"));
  nova.CnpjCpf = cnpjCpf;
  nova.TipoPessoa = Texto(campo("TIPO_PESSOA_FAVORECIDO"));
  RegistraContaEntidade(nova);
}

// Deletion goes ahead when the advance has no title, when the title is no longer found, or when
// the title has no settlement date. Only a title already settled stops it, and the title itself is
// not touched here.
void TF_OrdemCompraDetalhe::Q_AdiantamentoBeforeDelete(TDataSet& DataSet) {
  const Variant titulo = DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  if (titulo.IsNull()) return;
  auto baixa = AbreQuery(kSqlBaixaTitulo, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
  if (baixa->IsEmpty() || baixa->FieldByName("DATA_BAIXA")->IsNull()) return;
  RecusaAtencao(
      "Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
      "Baixado(Liquidado).\rTitulo a Pagar Chave: " +
      titulo.AsString());
}

// ---- the payable title of an advance --------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton7Click(TObject*) {
  // Opens the title an advance already has, or creates one and links it. A new title goes through
  // three stages: the species is checked, the title screen is filled from the order and the
  // advance, and the returned key is stored on the advance only if the title was really saved.
  if (!Lista()->VerificaSituacao(false)) return;
  if (Q_Adiantamento->IsEmpty()) return;
  TQuery* adiantamento = Q_Adiantamento;
  auto campo = [adiantamento](const char* nome) { return adiantamento->FieldByName(nome); };
  const Variant chave = campo("SEQUENCIAL_TITULO_PAGAR")->Value();
  // The title screen is created when called and not before, so the checks that end early never
  // build it.
  auto titulos = [this] { return TF_OrdemCompraAdiantamento::CriaTitulosPagar(this); };

  // An advance that already has a title always ends in this branch, which keeps a second title
  // from being made for it.
  if (!chave.IsNull()) {
    if (!titulos()->AlteraTitulo(chave))
      MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation,
                 {mbOK}, 0);
    return;
  }

  const Variant rancher = MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value();
  auto fornecedor = AbreQuery(kSqlFornecedorDoPecuarista, {{"ID_ENTIDADE", rancher}});
  auto especie = AbreQuery(kSqlEspecieDoUsuario,
                           {{"ID_ESPECIE_TITULO", campo("SEQUENCIAL_ESPECIE_TITULO")->Value()},
                            {"USUARIO", Variant(UpperCase(TiraEspacos(UsuarioAtual())))}});
  if (especie->IsEmpty()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtWarning,
               {mbOK}, 0);
    return;
  }

  std::vector<std::pair<std::string, Variant>> novo = {
      {"CODIGO_EMPRESA", MainTable->FieldByName("Empresa")->Value()},
      {"CODIGO_EMPRESA_LOCAL", campo("CODIGO_EMPRESA_LOCAL")->Value()}};
  // A supplier code of 0 or null is treated like no supplier at all, and both supplier fields are
  // then left for the title screen to deal with.
  if (!fornecedor->IsEmpty() &&
      ValorOuZero(fornecedor->FieldByName("CODIGO_FORNECEDOR")->Value()) != 0) {
    novo.emplace_back("CODIGO_FORNECEDOR", fornecedor->FieldByName("CODIGO_FORNECEDOR")->Value());
    novo.emplace_back("Razao_Social_Fornecedor", fornecedor->FieldByName("RAZAO_SOCIAL")->Value());
  }
  // Where the company approves its orders the title starts with COMPRA_GADO_APROVADA at 0;
  // elsewhere there is nothing to wait for and it starts at 1.
  const bool aprovacao = NumeroCampo(Lista()->Q_Parametros, "APROVACAO_ORDEM_COMPRA") == 1;
  // An advance of 1500.00 payable on 10 March gives a title of 1500.00 with both due dates on 10
  // March, issued at the server's current time. NUMERO_TITULO is the order's number, so several
  // advances of one order share it and only the title's key tells them apart.
  for (auto& valor : std::vector<std::pair<std::string, Variant>>{
           {"DATA_EMISSAO", Variant(DataHoraServidor())},
           {"DATA_VENCIMENTO_ORIGINAL", campo("Data Pagamento")->Value()},
           {"DATA_VENCIMENTO", campo("Data Pagamento")->Value()},
           {"CODIGO_INDICE", Variant(1)},
           {"ORIGEM", Variant("A")},
           {"VALOR", campo("Valor")->Value()},
           {"NUMERO_TITULO", Variant(NumeroOrdem().AsString())},
           {"NUMERO_TITULO_BANCO", Variant(".")},
           {"Codigo_Empenho", campo("CODIGO_EMPENHO")->Value()},
           {"SEQUENCIAL_ESPECIE_TITULO", campo("SEQUENCIAL_ESPECIE_TITULO")->Value()},
           {"Descricao_Especie_Titulo", especie->FieldByName("DESCRICAO")->Value()},
           {"codigo_especie", especie->FieldByName("CODIGO_ESPECIE")->Value()},
           {"COMPRA_GADO_APROVADA", Variant(aprovacao ? 0 : 1)}})
    novo.push_back(std::move(valor));
  const Variant titulo = titulos()->NovoTitulo(novo);

  // A title the clerk left unsaved leaves the advance as it was.
  if (titulo.IsNull() ||
      AbreQuery(kSqlTituloGravado, {{"SEQUENCIAL_TITULO_PAGAR", titulo}})->IsEmpty())
    return;
  // The link is stored at once; its checks may refuse it, and the title
  // then stays without its advance.
  adiantamento->Edit();
  campo("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo);
  try {
    // Post runs the advance's checks and the account registration, and ApplyUpdates sends the
    // cached row to the database. Both are inside the transaction so that the link and the payee's
    // account are stored together or not at all.
    NaTransacao(*adiantamento->Database(), [adiantamento] {
      adiantamento->Post();
      adiantamento->ApplyUpdates();
    });
  } catch (...) {
    // A post refused by a check leaves the row still in edit, which Cancel ends. A failure in
    // ApplyUpdates comes after the row was posted to the cache, which CancelUpdates clears.
    // Without both, the key would stay on screen as if stored, and a later save could send it.
    if (adiantamento->Editing()) adiantamento->Cancel();
    adiantamento->CancelUpdates();
    throw;
  }
  // Clears the cached changes only once the transaction has succeeded. Done earlier, a failure
  // would leave nothing for CancelUpdates to take back.
  adiantamento->CommitUpdates();
  // Reopening the query can move the current row, so the steps after this use the saved titulo and
  // no longer read the advance's fields.
  Ativa_Adiantamento();
  auto fornecedorAdiantado =
      AbreQuery(kSqlAdiantamentoFornecedor, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
  // When a supplier advance exists for the title, its id is written back so that each points to
  // the other; otherwise the title stays as it is. This runs after the link's transaction has
  // ended, so an error here does not undo the link.
  if (!fornecedorAdiantado->IsEmpty())
    ExecutaSQL(kSqlTituloDoAdiantamentoFornecedor,
               {{"ID_ADIANTAMENTO_FORNECEDOR",
                 fornecedorAdiantado->FieldByName("ID_ADIANTAMENTO_FORNECEDOR")->Value()},
                {"SEQUENCIAL_TITULO_PAGAR", titulo}});
}

// The rancher's receipt of the current advance.
void TF_OrdemCompraDetalhe::SpeedButton8Click(TObject*) {
  if (Q_Adiantamento->IsEmpty()) return;
  auto* recibo = make<TF_RAdiantamentoRecibo>(this, "F_RAdiantamentoRecibo");
  // Releases the receipt even if opening or previewing it raises an error; otherwise it would stay
  // with the screen until that closes.
  ScopeExit libera([recibo] { recibo->Free(); });
  recibo->Abre(*Q_Adiantamento, *MainTable);
  recibo->Visualiza();
}

}  // namespace vorta
