/*
 * Converts one client's receivable titles into new ones, working on the settlement screen's work
 * rows as the origin and on its own query of new titles as the destination. Adding or editing goes
 * through the detail form, while the insert and post events here fill in defaults and check the
 * commitment. After each change both totals are shown again, and the origin total also feeds the
 * value proposed for the next title. Confirming compares the two totals, then writes the
 * conversion in one transaction; cancelling has to remove titles already stored. The settlement
 * screen must exist before this form is built, because its dataset is used throughout.
 */
#include "finance/recebimento/U_Recebimento_Titulo_Conversao.h"

#include <string>
#include <vector>

#include "finance/recebimento/SituacaoTitulos.h"
#include "finance/recebimento/U_RRelatorioNotaPromissoria.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Set by the constructor and cleared by the destructor, so it is null while no conversion form is
// alive.
TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;

namespace {

// Every row of the work table counts, with no filter by client or title. Over no rows SUM still
// returns one row, holding null.
constexpr const char* kSqlTotalConversao = R"sql(
SELECT /*PRG# 8003*/ SUM(VALOR_BRUTO) VALOR FROM WORK_RECEBIMENTO
)sql";

// Opens empty: the new titles are the ones entered here.
constexpr const char* kSqlTituloDestino = R"sql(
SELECT /*PRG# 8003*/ T.*,
       SUBSTR(VORTA_FIN.DESCRICAO_REPRESENTANTE(T.CODIGO_REPRESENTANTE), 1, 40) RAZAO_SOCIAL_REPRESENTANTE,
       E.DESCRICAO DESCRICAO_EMPENHO, EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       S.DESCRICAO DESCRICAO_ESPECIE_TITULO, I.DESCRICAO DESCRICAO_INDICE,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_TITULO S, VORTA_FIN.INDICE I,
       VORTA_GER.EMPENHO E, VORTA_FIS.EMPRESA EO, VORTA_FIN.CLIENTE C,
       VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE S.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE
   AND E.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO
   AND EO.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL
   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE
   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA
   AND T.SEQUENCIAL_TITULO_RECEBER = -1
)sql";

// Writes only columns of TITULO_RECEBER; the names and descriptions that kSqlTituloDestino joins
// in are for display. A column added here must also go into kSqlAlteraTitulo, or later edits of
// the same title would not store it.
constexpr const char* kSqlInsereTitulo = R"sql(
INSERT /*PRG# 8003*/ INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,
   DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO,
   SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ORIGEM, CODIGO_REPRESENTANTE, CODIGO_EMPRESA,
   NUMERO_TITULO_BANCO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA_ORIGEM, CODIGO_INDICE, CODIGO_BANCO,
   JUROS, JUROS_BANCO, JUROS_CHEQUE, JUROS_DINHEIRO, OBSERVACAO, SITUACAO, CODIGO_EMPRESA_LOCAL,
   ID_ESPECIE_COBRANCA)
VALUES
  (:SEQUENCIAL_TITULO_RECEBER, :CODIGO_EMPENHO, :CODIGO_CLIENTE, :DATA_EMISSAO,
   :DATA_VENCIMENTO_ORIGINAL, :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, :MULTA, :MORA_DIARIA,
   :DESCONTO, :DATA_DESCONTO, :SEQUENCIAL_ESPECIE_TITULO, :CODIGO_ESPECIE, :ORIGEM,
   :CODIGO_REPRESENTANTE, :CODIGO_EMPRESA, :NUMERO_TITULO_BANCO, :ABATIMENTO, :DESPESAS,
   :CODIGO_EMPRESA_ORIGEM, :CODIGO_INDICE, :CODIGO_BANCO, :JUROS, :JUROS_BANCO, :JUROS_CHEQUE,
   :JUROS_DINHEIRO, :OBSERVACAO, :SITUACAO, :CODIGO_EMPRESA_LOCAL, :ID_ESPECIE_COBRANCA)
)sql";

// The key is left out of the SET list, so an edit cannot move a title to another key. Items of the
// conversion refer to that key.
constexpr const char* kSqlAlteraTitulo = R"sql(
UPDATE /*PRG# 8003*/ VORTA_FIN.TITULO_RECEBER
   SET CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_CLIENTE = :CODIGO_CLIENTE,
       DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO_ORIGINAL,
       DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR = :VALOR, NUMERO_TITULO = :NUMERO_TITULO,
       MULTA = :MULTA, MORA_DIARIA = :MORA_DIARIA, DESCONTO = :DESCONTO,
       DATA_DESCONTO = :DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,
       CODIGO_ESPECIE = :CODIGO_ESPECIE, ORIGEM = :ORIGEM,
       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, CODIGO_EMPRESA = :CODIGO_EMPRESA,
       NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, ABATIMENTO = :ABATIMENTO, DESPESAS = :DESPESAS,
       CODIGO_EMPRESA_ORIGEM = :CODIGO_EMPRESA_ORIGEM, CODIGO_INDICE = :CODIGO_INDICE,
       CODIGO_BANCO = :CODIGO_BANCO, JUROS = :JUROS, JUROS_BANCO = :JUROS_BANCO,
       JUROS_CHEQUE = :JUROS_CHEQUE, JUROS_DINHEIRO = :JUROS_DINHEIRO, OBSERVACAO = :OBSERVACAO,
       SITUACAO = :SITUACAO, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,
       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
 WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER
)sql";

// Runs both when one new title is excluded and when Cancel removes all the titles entered so far.
constexpr const char* kSqlExcluiTitulo = R"sql(
DELETE /*PRG# 8003*/ FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER
)sql";

// Serves as an existence test as well as a lookup: with no row, a new title starts without a
// species.
constexpr const char* kSqlEspecieNPR = R"sql(
SELECT /*PRG# 8003*/ descricao FROM vorta_fin.especie_titulo
 WHERE codigo_especie = 'NPR' 
)sql";

// Turns the typed species code into the sequential key that the title row also stores.
constexpr const char* kSqlEspecie = R"sql(
SELECT /*PRG# 8003*/ sequencial_especie_titulo FROM VORTA_FIN.ESPECIE_TITULO
 WHERE codigo_especie = :codigo_especie
)sql";

// Returns a row only when the commitment's group has type R or I. A null commitment matches
// nothing in SQL, so it gives an empty result just as a wrong group does.
constexpr const char* kSqlGrupoEmpenho = R"sql(
select /*PRG# 8003*/ g.tipo from vorta_ger.empenho e, vorta_ger.grupo_empenho g
 where g.codigo_grupo_empenho = e.codigo_grupo_empenho
   and e.codigo_empenho = :codigo_empenho
   and g.tipo in ('R','I') 
)sql";

// Finds a row when the commitment is an active financial one and is also a childless account of
// the title's company, or of the company it is a branch of. For example, if company 3 is a branch
// of company 1, accounts of either 3 or 1 are accepted for a title of company 3.
constexpr const char* kSqlContaDoPlano = R"sql(
SELECT /*PRG# 8003*/ 1
  FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL CC
 WHERE E.CODIGO_EMPENHO = :codigo_empenho
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND CC.CONTA = E.CODIGO_EMPENHO
   AND (CC.CODIGO_EMPRESA = :empresa
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
)sql";

// TRUNC drops the time of day, so the conversion is dated by day.
constexpr const char* kSqlConversao = R"sql(
INSERT /*PRG# 8003*/ INTO VORTA_FIN.CONVERSAO_TITULO_RECEBER (sequencial_conversao, data, codigo_cliente)
VALUES (:sequencial_conversao, TRUNC(:data), :codigo_cliente)
)sql";

// An item row names one title, either an origin or a destination. A conversion of two old titles
// into three new ones therefore has five items, tied together by sequencial_conversao and not
// paired old to new.
constexpr const char* kSqlItemOrigem = R"sql(
INSERT /*PRG# 8003*/ INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER
  (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem)
VALUES (VORTA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :sequencial_conversao, :sequencial_titulo_origem)
)sql";

// The counterpart of kSqlItemOrigem: same table and sequence, but the destination column is filled
// instead.
constexpr const char* kSqlItemDestino = R"sql(
INSERT /*PRG# 8003*/ INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER
  (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_destino)
VALUES (VORTA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :sequencial_conversao, :sequencial_titulo_destino)
)sql";

// What the plant's database records for each converted title: its
// settlement by the conversion's type, which writes it off.
constexpr const char* kSqlBaixaOrigem = R"sql(
INSERT /*PRG# 8003*/ INTO VORTA_FIN.RECEBIMENTO_FATURA
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1,
   ACRESCIMO2, DESCONTO1, DESCONTO2, DATA)
VALUES
  (:SEQUENCIAL_TITULO_RECEBER, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_BRUTO, 0, 0, 0, 0,
   TRUNC(:DATA))
)sql";

// Rounds to two decimals, for the labels and also for the comparison in B_OKClick. Comparing the
// texts hides binary residue in summed doubles: 0.1 + 0.2 and 0.3 differ as numbers, yet both give
// the same text.
std::string Moeda(double v) { return FormatFloat(",##0.00", v); }

}  // namespace

// Builds the origin side, then the destination query with its events, and last the detail form,
// which needs the destination's data source. F_Recebimento_Titulo is dereferenced while the grid
// is created, so it must already be set.
TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent* owner)
    : TFilter(owner) {
  Caption = "Detalhes Recebimento";
  tela_ = F_Recebimento_Titulo;
  F_Recebimento_Titulo_Conversao = this;
  lbCliente = Rotulo(this, "lbCliente", this, "");
  GroupBox_Origem = Grupo(this, "GroupBox_Origem", this, "Origem");
  // The grid shares the settlement screen's data source, so moving or deleting here acts on that
  // screen's own dataset.
  DBGrid1DBTableView1 =
      Grade(this, "DBGrid1", GroupBox_Origem, tela_->DS_Recebimento_Titulo, &DBGrid1);
  DBGrid1DBTableView1->OptionsData.Editing = false;
  Coluna(DBGrid1DBTableView1, "CODIGO_EMPRESA", "Empresa");
  Coluna(DBGrid1DBTableView1, "SEQUENCIAL_TITULO_RECEBER", "Chave");
  Coluna(DBGrid1DBTableView1, "CODIGO_ESPECIE", "Espécie");
  Coluna(DBGrid1DBTableView1, "NUMERO_TITULO", "Número Titulo");
  Coluna(DBGrid1DBTableView1, "DATA_VENCIMENTO", "Vencimento");
  Coluna(DBGrid1DBTableView1, "VALOR_BRUTO", "Valor");
  b_exclui_origem = Botao(this, "b_exclui_origem", GroupBox_Origem, "E&xclui");
  b_exclui_origem->OnClick = [this](TObject* s) { b_exclui_origemClick(s); };
  lbTotalOrigem = Rotulo(this, "lbTotalOrigem", GroupBox_Origem, "");
  Q_Total = QueryDaTela(this, "Q_Total", kSqlTotalConversao);

  Q_Titulo_Destino = QueryDaTela(this, "Q_Titulo_Destino", kSqlTituloDestino);
  // Edits are cached in the query and these three statements carry them to TITULO_RECEBER. They
  // are needed because the SELECT joins several tables.
  Upd_Titulo_Destino = AtualizacaoDaQuery(this, "Upd_Titulo_Destino", Q_Titulo_Destino,
                                          {.InsertSQL = kSqlInsereTitulo,
                                           .ModifySQL = kSqlAlteraTitulo,
                                           .DeleteSQL = kSqlExcluiTitulo});
  // The remainder is taken before the blank row exists and kept for AfterInsert. With 1,000.00 at
  // the origin and 600.00 already entered, valor_novo_titulo becomes 400.00. Q_Total is not
  // reopened here, so it holds the sum of the last Totais call.
  Q_Titulo_Destino->BeforeInsert = [this](TDataSet&) {
    valor_novo_titulo = NumeroCampo(Q_Total, "VALOR") - TotalDestino();
  };
  Q_Titulo_Destino->AfterInsert = [this](TDataSet& d) { Q_Titulo_DestinoAfterInsert(d); };
  Q_Titulo_Destino->BeforePost = [this](TDataSet& d) { Q_Titulo_DestinoBeforePost(d); };
  // Formats are set on the fields after opening. The daily interest keeps four decimals, since
  // small rates would vanish at two. Leaving the currency field in the detail form may replace the
  // formats of VALOR, MULTA and DESPESAS.
  Q_Titulo_Destino->AfterOpen = [](TDataSet& d) {
    for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
      d.FieldByName(c)->DisplayFormat = ",0.00";
    d.FieldByName("MORA_DIARIA")->DisplayFormat = ",0.0000";
  };
  DS_Titulo_Destino = FonteDe(this, "DS_Titulo_Destino", Q_Titulo_Destino);
  GroupBox_Destino = Grupo(this, "GroupBox_Destino", this, "Destino");
  DBGrid2DBTableView1 = Grade(this, "DBGrid2", GroupBox_Destino, DS_Titulo_Destino, &DBGrid2);
  DBGrid2DBTableView1->OptionsData.Editing = false;
  Coluna(DBGrid2DBTableView1, "CODIGO_EMPRESA", "Empresa");
  Coluna(DBGrid2DBTableView1, "SEQUENCIAL_TITULO_RECEBER", "Chave");
  Coluna(DBGrid2DBTableView1, "CODIGO_ESPECIE", "Espécie");
  Coluna(DBGrid2DBTableView1, "NUMERO_TITULO", "Número Título");
  Coluna(DBGrid2DBTableView1, "DATA_VENCIMENTO", "Vencimento");
  Coluna(DBGrid2DBTableView1, "VALOR", "Valor");
  // A double click does the same as the modify button, including its test for an empty query.
  DBGrid2DBTableView1->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  b_adiciona = Botao(this, "b_adiciona", GroupBox_Destino, "&Adiciona");
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_modifica = Botao(this, "b_modifica", GroupBox_Destino, "&Modifica");
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui = Botao(this, "b_exclui", GroupBox_Destino, "&Exclui");
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  B_Imprime = Botao(this, "B_Imprime", GroupBox_Destino, "Im&prime");
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  lbTotalTitulo = Rotulo(this, "lbTotalTitulo", GroupBox_Destino, "");
  // Built last because it binds to DS_Titulo_Destino. Its constructor sets the global pointer that
  // the add, modify and delete handlers and BeforePost go through.
  make<TF_Recebimento_Titulo_Conversao_Detalhe>(this, "F_Recebimento_Titulo_Conversao_Detalhe",
                                                nullptr, DS_Titulo_Destino);
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
  // The pointer is cleared only if it still refers to this form, so destroying an older form does
  // not unset a newer one.
  if (F_Recebimento_Titulo_Conversao == this) F_Recebimento_Titulo_Conversao = nullptr;
}

// Adds up the rows by number, counting from 1 to RecordCount, instead of walking with First and
// Next. The current title therefore stays selected. Null values count as zero and an empty query
// gives 0.
double TF_Recebimento_Titulo_Conversao::TotalDestino() {
  double total = 0;
  for (int i = 1; i <= Q_Titulo_Destino->RecordCount(); ++i)
    total +=
        ValorOuZero(Q_Titulo_Destino->RowValue(i, Q_Titulo_Destino->FieldByName("VALOR")->Index()));
  return total;
}

// The origin sum is closed and reopened because it comes from the database, while the destination
// sum is taken from the rows in memory. Must run after anything that changes either side, since
// BeforeInsert relies on the reopened sum.
void TF_Recebimento_Titulo_Conversao::Totais() {
  Q_Total->Close();
  Q_Total->Open();
  lbTotalOrigem->Caption = Moeda(NumeroCampo(Q_Total, "VALOR"));
  lbTotalTitulo->Caption = Moeda(TotalDestino());
}

void TF_Recebimento_Titulo_Conversao::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  TQuery* w = tela_->Q_Recebimento_Titulo;
  // The client is read from the current work row and stands for the whole conversion. Without a
  // matching name the caption is just the code followed by the dash.
  const Variant cliente = w->FieldByName("CODIGO_CLIENTE")->Value();
  const Variant nome =
      BuscaValorCampo("vorta_fin.cliente", "razao_social", "codigo_cliente", cliente);
  lbCliente->Caption = w->FieldByName("CODIGO_CLIENTE")->AsString() + " - " +
                       (nome.IsNull() ? std::string() : nome.AsString());
  Totais();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(TObject*) {
  TQuery* w = tela_->Q_Recebimento_Titulo;
  // Abort raises the silent exception, so nothing is shown and nothing after it runs.
  if (w->IsEmpty()) Abort();
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  try {
    // The cached delete is applied inside the transaction, and the cache is settled only once the
    // outcome is known. On failure CancelUpdates brings the row back to the grid before the error
    // goes on; on success CommitUpdates clears the pending change so that it is not applied again.
    NaTransacao(*DataModule_Library->Database1, [&] {
      w->Delete();
      w->ApplyUpdates();
    });
  } catch (...) {
    w->CancelUpdates();
    throw;
  }
  w->CommitUpdates();
  // Comes after the delete is in the database, since Q_Total sums the stored work rows.
  Totais();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(TObject*) {
  // Triggers BeforeInsert and AfterInsert for the defaults and BeforePost for the checks, all on
  // the query passed in.
  F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
  Totais();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(TObject*) {
  if (Q_Titulo_Destino->IsEmpty()) return;
  F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
  Totais();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(TObject*) {
  if (Q_Titulo_Destino->IsEmpty()) return;
  F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
  Totais();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(TObject*) {
  if (Q_Titulo_Destino->IsEmpty()) return;
  // The list holds a single key, that of the current title.
  ImprimeNotaPromissoria({Q_Titulo_Destino->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()});
}

// Fills a new title from the current work row, so that little besides the due date and perhaps the
// value is left to type. Depends on BeforeInsert having just set valor_novo_titulo.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(TDataSet& d) {
  TQuery* w = tela_->Q_Recebimento_Titulo;
  // The key is drawn at once, not at post, because it also serves as the initial title number: key
  // 51234 gives number "51234". Abandoning the insert leaves a gap in the sequence.
  const double chave = ProximoSequencial("vorta_fin.sq_titulo_receber");
  d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  d.FieldByName("NUMERO_TITULO")->SetAsString(FormatFloat("0", chave));
  // All three company columns start out equal; the detail form lets the company and the local one
  // be changed afterwards.
  const Variant empresa = w->FieldByName("CODIGO_EMPRESA")->Value();
  for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
    d.FieldByName(c)->SetValue(empresa);
  d.FieldByName("ORIGEM")->SetAsString("D");
  for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE",
                        "ID_ESPECIE_COBRANCA"})
    d.FieldByName(c)->SetValue(w->FieldByName(c)->Value());
  // The new title is issued on the settlement's date, not on today's.
  d.FieldByName("DATA_EMISSAO")->SetValue(w->FieldByName("DATA")->Value());
  for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
    d.FieldByName(c)->SetAsFloat(0);
  d.FieldByName("NUMERO_TITULO_BANCO")->SetAsString(".");
  auto npr = AbreQuery(kSqlEspecieNPR);
  // The species and its description are set together, and only if that code is registered.
  if (!npr->IsEmpty()) {
    d.FieldByName("CODIGO_ESPECIE")->SetAsString("NPR");
    d.FieldByName("DESCRICAO_ESPECIE_TITULO")->SetValue(npr->FieldByName("DESCRICAO")->Value());
  }
  // When the new titles already reach or exceed the origin, the proposal is 0 instead of a
  // negative value: 1,000.00 against 1,200.00 gives -200.00, hence 0.
  d.FieldByName("VALOR")->SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0);
}

// Runs for inserts and edits alike, so a changed species or commitment is checked again each time.
// The species key is derived here from the code; an unknown code stores null.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(TDataSet& d) {
  auto especie =
      AbreQuery(kSqlEspecie, {{"codigo_especie", d.FieldByName("CODIGO_ESPECIE")->Value()}});
  d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
      ->SetValue(especie->IsEmpty() ? Variant()
                                    : especie->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
  // The detail form loads this setting when it is shown, which has to happen before a title is
  // posted.
  const int plano = F_Recebimento_Titulo_Conversao_Detalhe->plano_contas_unificado;
  const Variant empenho = d.FieldByName("CODIGO_EMPENHO")->Value();
  auto grupo = AbreQuery(kSqlGrupoEmpenho, {{"codigo_empenho", empenho}});
  // An empty result covers a group of another type as well as a missing commitment. The setting
  // only picks the wording of the message.
  if (grupo->IsEmpty())
    Recusa(
        plano != 0
            ? "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
            : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !",
        mtError);
  // The stricter account check applies only when the setting is exactly 1, on top of the group
  // check above.
  if (plano == 1 && !empenho.IsNull()) {
    auto conta = AbreQuery(
        kSqlContaDoPlano,
        {{"codigo_empenho", empenho}, {"empresa", d.FieldByName("CODIGO_EMPRESA")->Value()}});
    if (conta->IsEmpty())
      Recusa(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
          mtError);
  }
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(TObject*) {
  TQuery* w = tela_->Q_Recebimento_Titulo;
  // Refuses only when both sides are empty. If just one is, the comparison of totals below deals
  // with it, for example 500.00 against 0.00.
  if (Q_Titulo_Destino->IsEmpty() && w->IsEmpty())
    Recusa("Dados inválidos ! Processo Cancelado.", mtError);
  // Reopened so that the comparison uses the work rows as stored now, not the sum last displayed.
  Q_Total->Close();
  Q_Total->Open();
  if (Moeda(NumeroCampo(Q_Total, "VALOR")) != Moeda(TotalDestino()))
    Recusa(
        "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
        "Processamento Cancelado.",
        mtWarning);
  // The conversion's own date and client come from the first work row, whereas each write-off
  // below uses the date of its own row.
  w->First();
  const Variant data = w->FieldByName("DATA")->Value();
  const Variant cliente = w->FieldByName("CODIGO_CLIENTE")->Value();
  // The conversion, its items and the old titles' write-off go together:
  // a failure leaves none of them.
  NaTransacao(*DataModule_Library->Database1, [&] {
    // Drawn once, before the inserts, because the conversion and all its items share this key.
    const Variant conversao(ProximoSequencial("vorta_fin.sq_conversao_titulo_receber"));
    ExecutaSQL(kSqlConversao,
               {{"sequencial_conversao", conversao}, {"data", data}, {"codigo_cliente", cliente}});
    std::vector<double> origens;
    for (w->First(); !w->Eof(); w->Next()) {
      const Variant titulo = w->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
      ExecutaSQL(kSqlItemOrigem,
                 {{"sequencial_conversao", conversao}, {"sequencial_titulo_origem", titulo}});
      // The gross value goes into both the gross and the net column, with surcharges and discounts
      // at zero, so a title is written off for its full amount in the work row.
      ExecutaSQL(kSqlBaixaOrigem,
                 {{"SEQUENCIAL_TITULO_RECEBER", titulo},
                  {"CODIGO_TIPO_BAIXA", w->FieldByName("CODIGO_TIPO_BAIXA")->Value()},
                  {"VALOR_BRUTO", w->FieldByName("VALOR_BRUTO")->Value()},
                  {"DATA", w->FieldByName("DATA")->Value()}});
      origens.push_back(titulo.AsFloat());
    }
    // The new titles are already stored, so only their links to the conversion are inserted here.
    for (Q_Titulo_Destino->First(); !Q_Titulo_Destino->Eof(); Q_Titulo_Destino->Next())
      ExecutaSQL(kSqlItemDestino,
                 {{"sequencial_conversao", conversao},
                  {"sequencial_titulo_destino",
                   Q_Titulo_Destino->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()}});
    // Kept last and inside the transaction, so that it works with the write-offs in place and is
    // undone with them on failure.
    AtualizaSituacaoTitulos(origens);
  });
  // Reached only after the transaction has succeeded. Pending cached edits on both sides are
  // dropped before the settlement screen's button is clicked.
  w->CancelUpdates();
  Q_Titulo_Destino->CancelUpdates();
  tela_->b_executa->Click();
  SetModalResult(mrOk);
}

// The new titles were saved one by one; leaving without the conversion
// deletes them again.
void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TObject* Sender) {
  // An open transaction is rolled back first, because the deletion below runs in one of its own.
  TDatabase& db = *DataModule_Library->Database1;
  if (db.InTransaction()) db.Rollback();
  tela_->Q_Recebimento_Titulo->CancelUpdates();
  try {
    // Delete removes the current row until the query is empty, and ApplyUpdates then sends those
    // deletions to the database together.
    NaTransacao(db, [&] {
      while (!Q_Titulo_Destino->IsEmpty()) Q_Titulo_Destino->Delete();
      Q_Titulo_Destino->ApplyUpdates();
    });
  } catch (...) {
    // Restores the rows to the grid. The error then leaves this method before the base class's
    // cancel is reached, so the titles remain available for another attempt.
    Q_Titulo_Destino->CancelUpdates();
    throw;
  }
  Q_Titulo_Destino->CommitUpdates();
  TFilter::B_CancelaClick(Sender);
}

}  // namespace vorta
