// The monitoring of the order's rural properties by the supply-chain
// service: the TAC numbers on the negotiation pages, the requests page, and
// the two handlers that ask the service for a new monitoring or consult the
// state of one already asked for. Every request and its answer is a row of
// VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO, written at once by its after-post.
#include <memory>
#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Datamodule_Library.h"
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The order's requests and those made without an order for one of its
// properties (key 25), newest first; PROPRIEDADE_PRINCIPAL and
// PROPRIEDADE_RECEBIMENTO say which of the order's properties a row is of.
const char* const kSqlOrdemCompraMonitoramento = R"sql(
SELECT /*PRG# 3362*/ M.ID_ORDEM_COMPRA_MONITORAMENTO, M.ID_ORDEM_COMPRA_GADO, M.ID_SOLICITACAO,
       M.DATA_SOLICITACAO, M.DATA_CONCLUSAO, M.SITUACAO_SOLICITACAO, M.ID_MONITORAMENTO,
       M.USUARIO_SOLICITACAO, M.SITUACAO_MONITORAMENTO, M.MENSAGEM, M.BIOMA, M.LATITUDE,
       M.LONGITUDE, M.COORDENADAS_ALTERADAS, M.PARECER, M.TIPO_MONITORAMENTO,
       M.DATA_MONITORAMENTO, M.ANOTACOES, M.STATUS, M.LATITUDE_DECIMAL, M.LONGITUDE_DECIMAL,
       M.ID_SMBA, M.COMERCIALIZACAO, M.DATA_CADASTRO_PARTIDA, M.USUARIO_ALTERACAO_PERTIDA,
       M.BLOCKCHAINHASH, M.ANALISE_CARTOGRAFICA_COMPL, M.ANALISE_CARTOGRAFICA_PARECER,
       M.LINK_PDF_RESULTADO, M.ID_PROPRIEDADE_RURAL,
       CASE M.SITUACAO_SOLICITACAO WHEN '0' THEN 'Em Aberto'
                                   WHEN '1' THEN 'Em Análise'
                                   WHEN '2' THEN 'Respondida'
                                   WHEN '3' THEN 'Dados Insuficientes' END DESCRICAO_SOLICITACAO,
       CASE M.SITUACAO_MONITORAMENTO WHEN '0' THEN 'Em Aberto'
                                     WHEN '1' THEN 'Liberado'
                                     WHEN '2' THEN 'Alerta'
                                     WHEN '3' THEN 'Bloqueado' END DESCRICAO_MONITORAMENTO,
       P.DESCRICAO PROPRIEDADE_RURAL, E.NOME PECUARISTA,
       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL THEN 1 END PROPRIEDADE_PRINCIPAL,
       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL_RECEB THEN 1 END PROPRIEDADE_RECEBIMENTO
  FROM VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO M
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = M.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
 WHERE M.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
UNION ALL
SELECT M.ID_ORDEM_COMPRA_MONITORAMENTO, M.ID_ORDEM_COMPRA_GADO, M.ID_SOLICITACAO,
       M.DATA_SOLICITACAO, M.DATA_CONCLUSAO, M.SITUACAO_SOLICITACAO, M.ID_MONITORAMENTO,
       M.USUARIO_SOLICITACAO, M.SITUACAO_MONITORAMENTO, M.MENSAGEM, M.BIOMA, M.LATITUDE,
       M.LONGITUDE, M.COORDENADAS_ALTERADAS, M.PARECER, M.TIPO_MONITORAMENTO,
       M.DATA_MONITORAMENTO, M.ANOTACOES, M.STATUS, M.LATITUDE_DECIMAL, M.LONGITUDE_DECIMAL,
       M.ID_SMBA, M.COMERCIALIZACAO, M.DATA_CADASTRO_PARTIDA, M.USUARIO_ALTERACAO_PERTIDA,
       M.BLOCKCHAINHASH, M.ANALISE_CARTOGRAFICA_COMPL, M.ANALISE_CARTOGRAFICA_PARECER,
       M.LINK_PDF_RESULTADO, M.ID_PROPRIEDADE_RURAL,
       CASE M.SITUACAO_SOLICITACAO WHEN '0' THEN 'Em Aberto'
                                   WHEN '1' THEN 'Em Análise'
                                   WHEN '2' THEN 'Respondida'
                                   WHEN '3' THEN 'Dados Insuficientes' END DESCRICAO_SOLICITACAO,
       CASE M.SITUACAO_MONITORAMENTO WHEN '0' THEN 'Em Aberto'
                                     WHEN '1' THEN 'Liberado'
                                     WHEN '2' THEN 'Alerta'
                                     WHEN '3' THEN 'Bloqueado' END DESCRICAO_MONITORAMENTO,
       P.DESCRICAO PROPRIEDADE_RURAL, E.NOME PECUARISTA,
       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL THEN 1 END PROPRIEDADE_PRINCIPAL,
       CASE WHEN M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL_RECEB THEN 1 END PROPRIEDADE_RECEBIMENTO
  FROM VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO M
  JOIN VORTA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = M.ID_PROPRIEDADE_RURAL
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
 WHERE M.ID_ORDEM_COMPRA_GADO IS NULL
   AND M.ID_PROPRIEDADE_RURAL IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 25)
 ORDER BY 1 DESC
)sql";

// Only columns of the table itself are listed. The two DESCRICAO texts, the owner, the property
// name and the PROPRIEDADE flags are computed or joined by the select, so a value set in them
// lives only in the open dataset. A column added to the table has to be added here, in the update
// and in both halves of the UNION ALL, at the same position in each half.
const char* const kSqlInsereMonitoramento = R"sql(
INSERT /*PRG# 3362*/ INTO VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO
  (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, ID_SOLICITACAO, DATA_SOLICITACAO,
   DATA_CONCLUSAO, SITUACAO_SOLICITACAO, ID_MONITORAMENTO, USUARIO_SOLICITACAO,
   SITUACAO_MONITORAMENTO, MENSAGEM, BIOMA, LATITUDE, LONGITUDE, COORDENADAS_ALTERADAS, PARECER,
   TIPO_MONITORAMENTO, DATA_MONITORAMENTO, ANOTACOES, STATUS, LATITUDE_DECIMAL, LONGITUDE_DECIMAL,
   ID_SMBA, COMERCIALIZACAO, DATA_CADASTRO_PARTIDA, USUARIO_ALTERACAO_PERTIDA, BLOCKCHAINHASH,
   ANALISE_CARTOGRAFICA_COMPL, ANALISE_CARTOGRAFICA_PARECER, LINK_PDF_RESULTADO,
   ID_PROPRIEDADE_RURAL)
VALUES
  (:ID_ORDEM_COMPRA_MONITORAMENTO, :ID_ORDEM_COMPRA_GADO, :ID_SOLICITACAO, :DATA_SOLICITACAO,
   :DATA_CONCLUSAO, :SITUACAO_SOLICITACAO, :ID_MONITORAMENTO, :USUARIO_SOLICITACAO,
   :SITUACAO_MONITORAMENTO, :MENSAGEM, :BIOMA, :LATITUDE, :LONGITUDE, :COORDENADAS_ALTERADAS,
   :PARECER, :TIPO_MONITORAMENTO, :DATA_MONITORAMENTO, :ANOTACOES, :STATUS, :LATITUDE_DECIMAL,
   :LONGITUDE_DECIMAL, :ID_SMBA, :COMERCIALIZACAO, :DATA_CADASTRO_PARTIDA,
   :USUARIO_ALTERACAO_PERTIDA, :BLOCKCHAINHASH, :ANALISE_CARTOGRAFICA_COMPL,
   :ANALISE_CARTOGRAFICA_PARECER, :LINK_PDF_RESULTADO, :ID_PROPRIEDADE_RURAL)
)sql";

// The row is found by the OLD_ value of its key, the one it was read with, and the key itself is
// not in the SET list. All other columns are rewritten on each update, so a field emptied in the
// dataset is emptied in the table too.
const char* const kSqlAlteraMonitoramento = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO
   SET ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,
       ID_SOLICITACAO = :ID_SOLICITACAO,
       DATA_SOLICITACAO = :DATA_SOLICITACAO,
       DATA_CONCLUSAO = :DATA_CONCLUSAO,
       SITUACAO_SOLICITACAO = :SITUACAO_SOLICITACAO,
       ID_MONITORAMENTO = :ID_MONITORAMENTO,
       USUARIO_SOLICITACAO = :USUARIO_SOLICITACAO,
       SITUACAO_MONITORAMENTO = :SITUACAO_MONITORAMENTO,
       MENSAGEM = :MENSAGEM,
       BIOMA = :BIOMA,
       LATITUDE = :LATITUDE,
       LONGITUDE = :LONGITUDE,
       COORDENADAS_ALTERADAS = :COORDENADAS_ALTERADAS,
       PARECER = :PARECER,
       TIPO_MONITORAMENTO = :TIPO_MONITORAMENTO,
       DATA_MONITORAMENTO = :DATA_MONITORAMENTO,
       ANOTACOES = :ANOTACOES,
       STATUS = :STATUS,
       LATITUDE_DECIMAL = :LATITUDE_DECIMAL,
       LONGITUDE_DECIMAL = :LONGITUDE_DECIMAL,
       ID_SMBA = :ID_SMBA,
       COMERCIALIZACAO = :COMERCIALIZACAO,
       DATA_CADASTRO_PARTIDA = :DATA_CADASTRO_PARTIDA,
       USUARIO_ALTERACAO_PERTIDA = :USUARIO_ALTERACAO_PERTIDA,
       BLOCKCHAINHASH = :BLOCKCHAINHASH,
       ANALISE_CARTOGRAFICA_COMPL = :ANALISE_CARTOGRAFICA_COMPL,
       ANALISE_CARTOGRAFICA_PARECER = :ANALISE_CARTOGRAFICA_PARECER,
       LINK_PDF_RESULTADO = :LINK_PDF_RESULTADO,
       ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
 WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO
)sql";

const char* const kSqlExcluiMonitoramento = R"sql(
DELETE /*PRG# 3362*/ FROM VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO
 WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO
)sql";

// Every answer of one monitoring key, newest first.
const char* const kSqlMonitoramento = R"sql(
SELECT /*PRG# 3362*/ M.ID_ORDEM_COMPRA_MONITORAMENTO, M.ID_ORDEM_COMPRA_GADO, M.ID_SOLICITACAO,
       M.DATA_SOLICITACAO, M.DATA_CONCLUSAO, M.SITUACAO_SOLICITACAO, M.ID_MONITORAMENTO,
       M.USUARIO_SOLICITACAO, M.SITUACAO_MONITORAMENTO, M.MENSAGEM, M.BIOMA, M.LATITUDE,
       M.LONGITUDE, M.COORDENADAS_ALTERADAS, M.PARECER, M.TIPO_MONITORAMENTO,
       M.DATA_MONITORAMENTO, M.ANOTACOES, M.STATUS, M.LATITUDE_DECIMAL, M.LONGITUDE_DECIMAL,
       M.ID_SMBA, M.COMERCIALIZACAO, M.DATA_CADASTRO_PARTIDA, M.USUARIO_ALTERACAO_PERTIDA,
       M.BLOCKCHAINHASH, M.ANALISE_CARTOGRAFICA_COMPL, M.ANALISE_CARTOGRAFICA_PARECER,
       M.LINK_PDF_RESULTADO, M.ID_PROPRIEDADE_RURAL,
       CASE M.SITUACAO_SOLICITACAO WHEN '0' THEN 'Em Aberto'
                                   WHEN '1' THEN 'Em Análise'
                                   WHEN '2' THEN 'Respondida'
                                   WHEN '3' THEN 'Dados Insuficientes' END DESCRICAO_SOLICITACAO,
       CASE M.SITUACAO_MONITORAMENTO WHEN '0' THEN 'Em Aberto'
                                     WHEN '1' THEN 'Liberado'
                                     WHEN '2' THEN 'Alerta'
                                     WHEN '3' THEN 'Bloqueado' END DESCRICAO_MONITORAMENTO
  FROM VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO M
 WHERE M.ID_MONITORAMENTO = :ID_MONITORAMENTO
 ORDER BY M.ID_ORDEM_COMPRA_MONITORAMENTO DESC
)sql";

// The monitoring key an answered request of the order left.
const char* const kSqlMonitoramentoDaSolicitacao = R"sql(
select /*PRG# 3362*/ max(o.id_monitoramento) id_monitoramento
  from vorta_pec.ordem_compra_monitoramento o
 where o.id_ordem_compra_gado = :id_ordem_compra_gado
   and o.id_solicitacao = :id_solicitacao
)sql";

// These captions only tell the user what a click is likely to do. Solicita chooses between asking
// and consulting from the state of the rows, not from the caption.
constexpr const char* kSolicitar = "Solicitar Monitoramento";
constexpr const char* kConsultar = "Consultar Monitoramento";

// The handler's closing step runs however the handler ends.
template <class Corpo, class Fechamento>
void ComFechamento(Corpo corpo, Fechamento fechamento) {
  // Leaving by exception is an ordinary way out here, since a cancelled priority dialog ends in
  // Abort. The closing step therefore has to run on that path as well, and the exception then goes
  // on to the caller.
  try {
    corpo();
  } catch (...) {
    fechamento();
    throw;
  }
  // This is outside the try block on purpose: inside it, a closing step that threw would be caught
  // and run a second time.
  fechamento();
}

// A property into a scratch list; an order still without it (a new one)
// lists nothing.
void PropriedadeMonitoramento(int chave, const Variant& propriedade) {
  // A null or zero id adds no row, so a list can hold two properties, one or none.
  if (ValorOuZero(propriedade) != 0) InsereClausulaIn(chave, propriedade);
}

// An id as the service's client takes it: its digits, "" for none.
std::string IdTexto(const Variant& id) {
  // The format has neither decimals nor separators, so an id held as 10452.0 goes out as "10452".
  return id.IsNull() ? std::string() : FormatFloat("0", id.AsFloat());
}

// A TDateTime of zero means the service gave no date. Stored as it is, it would show up as
// 30/12/1899, so it becomes null.
Variant Data(TDateTime data) { return data.Value == 0 ? Variant() : Variant(data); }

// An empty text is stored as null. The field is assigned either way, so an empty value in a new
// answer clears what an earlier answer had left in the row. The dataset must already be in edit or
// insert state.
void TextoMonitoramento(TDataSet* ds, const char* campo, const std::string& valor) {
  ds->FieldByName(campo)->SetValue(valor.empty() ? Variant() : Variant(valor));
}

// The answer's details, from the biome to the result document's link.
void GravaDetalhes(TDataSet* ds, const TMonitoramento& m) {
  // No field is skipped when the answer lacks it, so callers should come here only with an answer
  // whose details are meant to replace those of the row.
  TextoMonitoramento(ds, "BIOMA", m.bioma);
  TextoMonitoramento(ds, "LATITUDE", m.latitude);
  TextoMonitoramento(ds, "LONGITUDE", m.longitude);
  TextoMonitoramento(ds, "COORDENADAS_ALTERADAS", m.coordenadas_alteradas);
  TextoMonitoramento(ds, "PARECER", m.parecer);
  TextoMonitoramento(ds, "TIPO_MONITORAMENTO", m.tipo_monitoramento);
  ds->FieldByName("DATA_MONITORAMENTO")->SetValue(Data(m.data_monitoramento));
  TextoMonitoramento(ds, "ANOTACOES", m.anotacoes);
  TextoMonitoramento(ds, "STATUS", m.status);
  TextoMonitoramento(ds, "LATITUDE_DECIMAL", m.latitudeDecimal);
  TextoMonitoramento(ds, "LONGITUDE_DECIMAL", m.longitudeDecimal);
  TextoMonitoramento(ds, "ID_SMBA", m.id_smba);
  // The value is copied as received. The member is named in the negative and the column is not, so
  // keep this in mind when reading the column.
  TextoMonitoramento(ds, "COMERCIALIZACAO", m.nao_teve_comercializacao);
  ds->FieldByName("DATA_CADASTRO_PARTIDA")->SetValue(Data(m.data_cadastro_partida));
  TextoMonitoramento(ds, "USUARIO_ALTERACAO_PERTIDA", m.user_alteracao_partida);
  TextoMonitoramento(ds, "BLOCKCHAINHASH", m.blockChainHash);
  TextoMonitoramento(ds, "ANALISE_CARTOGRAFICA_COMPL", m.analise_cartografica_complemento);
  TextoMonitoramento(ds, "ANALISE_CARTOGRAFICA_PARECER", m.analise_cartografica_parecer);
  TextoMonitoramento(ds, "LINK_PDF_RESULTADO", m.pdf);
}

// The request's state and message, and the verdict once it is answered.
void GravaSituacao(TDataSet* ds, const TMonitoramento& m) {
  // The description is set next to its code because the select computes it only when the query is
  // opened. Without this the row would show the old text until the next reload.
  TextoMonitoramento(ds, "SITUACAO_SOLICITACAO", m.status_solicitacao);
  TextoMonitoramento(ds, "DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
  TextoMonitoramento(ds, "MENSAGEM", m.smessage);
  // "2" is the state the queries describe as Respondida. In any other state the conclusion date,
  // the key and the verdict keep the values they had.
  if (m.status_solicitacao != "2") return;
  ds->FieldByName("DATA_CONCLUSAO")->SetValue(Data(m.data_conclusao));
  // This key ties the request to the lower grid, and its absence is what marks a request as
  // pending in the other methods.
  TextoMonitoramento(ds, "ID_MONITORAMENTO", m.monitoramento);
  TextoMonitoramento(ds, "SITUACAO_MONITORAMENTO", m.status_monitoramento);
  TextoMonitoramento(ds, "DESCRICAO_MONITORAMENTO", m.status_monitoramento_descricao);
}

// Both queries compute the two descriptions in the same way, so they share these declarations.
void TiposDosCampos(TQuery* q) {
  for (const char* c :
       {"DATA_SOLICITACAO", "DATA_CONCLUSAO", "DATA_MONITORAMENTO", "DATA_CADASTRO_PARTIDA"})
    q->SetFieldType(c, ftDateTime);
  // The longest text the CASE expressions give is "Dados Insuficientes", with 19 characters, so 30
  // leaves room. The descriptions sent by the service are written to these same fields.
  q->SetFieldType("DESCRICAO_SOLICITACAO", ftString, 30);
  q->SetFieldType("DESCRICAO_MONITORAMENTO", ftString, 30);
}

}  // namespace

// Creates the two queries, their data sources and the controls of the monitoring. The other
// methods use these members without testing the pointers, so this has to run before them.
void TF_OrdemCompraDetalhe::MontaMonitoramento() {
  // The key is the first column of this select because its ORDER BY 1 DESC sorts by position.
  // Moving another column to the front would break the newest-first order that the button captions
  // and Solicita depend on.
  Q_OrdemCompraMonitoramento =
      QueryDaTela(this, "Q_OrdemCompraMonitoramento", kSqlOrdemCompraMonitoramento);
  TiposDosCampos(Q_OrdemCompraMonitoramento);
  // The two flags are CASE results with no table column behind them. They hold 1 or null and are
  // compared with 1 as numbers.
  Q_OrdemCompraMonitoramento->SetFieldType("PROPRIEDADE_PRINCIPAL", ftFloat);
  Q_OrdemCompraMonitoramento->SetFieldType("PROPRIEDADE_RECEBIMENTO", ftFloat);
  // The select is a union over joined tables, so its rows are written back by explicit statements
  // that touch only the monitoring table.
  UpdateSQLOrdemCompraMonitoramento =
      AtualizacaoDaQuery(this, "UpdateSQLOrdemCompraMonitoramento", Q_OrdemCompraMonitoramento,
                         {.InsertSQL = kSqlInsereMonitoramento,
                          .ModifySQL = kSqlAlteraMonitoramento,
                          .DeleteSQL = kSqlExcluiMonitoramento});
  DS_OrdemCompraMonitoramento = make<TDataSource>(this, "DS_OrdemCompraMonitoramento");
  DS_OrdemCompraMonitoramento->SetDataSet(Q_OrdemCompraMonitoramento);
  Q_Monitoramento = QueryDaTela(this, "Q_Monitoramento", kSqlMonitoramento);
  Q_Monitoramento->CachedUpdates = true;
  TiposDosCampos(Q_Monitoramento);
  DS_Monitoramento = make<TDataSource>(this, "DS_Monitoramento");
  DS_Monitoramento->SetDataSet(Q_Monitoramento);
  for (TQuery* q : {Q_OrdemCompraMonitoramento, Q_Monitoramento}) {
    q->AfterInsert = [this](TDataSet& ds) { Q_OrdemCompraMonitoramentoAfterInsert(ds); };
    q->AfterPost = [this](TDataSet& ds) { Q_OrdemCompraMonitoramentoAfterPost(ds); };
  }
  // Only the list of requests has this event. Moving to another request, or opening the list,
  // reloads the answers shown in the lower grid.
  Q_OrdemCompraMonitoramento->AfterScroll = [this](TDataSet& ds) {
    Q_OrdemCompraMonitoramentoAfterScroll(ds);
  };

  TDataSource* oc = DS_OrdemCompra;
  // Three buttons share one handler, which tells them apart by the Sender it receives. A further
  // button that uses this helper needs its own case in Solicita, or it is treated as the one of
  // the main property.
  auto pedido = [this](TSpeedButton* b) {
    b->OnClick = [this](TObject* s) { btnIntegracaoNicePlanetClick(s); };
  };
  pnlNumeroMonitoramentoTac = Painel(this, "pnlNumeroMonitoramentoTac", TabGeral);
  Rotulo(this, "lblNumeroMonitoramentoTac", pnlNumeroMonitoramentoTac, "Nº Monitoramento TAC");
  DBEdtNumeroTAC =
      CampoDB(this, "DBEdtNumeroTAC", pnlNumeroMonitoramentoTac, oc, "NUMERO_MONITORAMENTO_TAC");
  btnIntegracaoNicePlanet =
      Botao(this, "btnIntegracaoNicePlanet", pnlNumeroMonitoramentoTac, kSolicitar);
  pedido(btnIntegracaoNicePlanet);
  Rotulo(this, "lblMonitTacReceb", tbPropriedadeRecebimento, "Nº Monitoramento TAC");
  edtMonitTacReceb =
      CampoDB(this, "edtMonitTacReceb", tbPropriedadeRecebimento, oc, "NUMERO_MONIT_TAC_RECEB");
  btnSolicitacaoReceb = Botao(this, "btnSolicitacaoReceb", tbPropriedadeRecebimento, kSolicitar);
  pedido(btnSolicitacaoReceb);

  grpSolicitacao = Grupo(this, "grpSolicitacao", tabMonitoramento, "Solicitação");
  bNovaSolicitacao =
      Botao(this, "bNovaSolicitacao", grpSolicitacao, "", "Inserir Solicitação de Monitoramento");
  pedido(bNovaSolicitacao);
  btnAtualizaSolicitacao = Botao(this, "btnAtualizaSolicitacao", grpSolicitacao, "",
                                 "Consultar Solicitação de Monitoramento");
  btnAtualizaSolicitacao->OnClick = [this](TObject* s) { btnAtualizaSolicitacaoClick(s); };
  grdSolicitacao = GradeBandas(this, "cxGridSolicitacao", grpSolicitacao,
                               DS_OrdemCompraMonitoramento, &cxGridSolicitacao, "grdSolicitacao");
  // One entry has to name std::pair so that the element type of the list can be deduced; the plain
  // braces after it are then converted to that type.
  for (auto [campo, titulo] : {std::pair{"ID_SOLICITACAO", "ID"},
                               {"DATA_SOLICITACAO", "Data"},
                               {"USUARIO_SOLICITACAO", "Usuário"},
                               {"DESCRICAO_SOLICITACAO", "Situação"},
                               {"PECUARISTA", "Pecuarista"},
                               {"PROPRIEDADE_RURAL", "Propriedade Rural"}})
    Coluna(grdSolicitacao, campo, titulo);
  Coluna(grdSolicitacao, "MENSAGEM", "Mensagem", 1);
  // The rows record what was asked and answered, so they are changed by the handlers and not typed
  // into the grid.
  grdSolicitacao->OptionsData.Editing = false;

  grpMonitoramento = Grupo(this, "grpMonitoramento", tabMonitoramento, "Monitoramento");
  grdMonitoramento = GradeBandas(this, "cxGridMonitoramento", grpMonitoramento, DS_Monitoramento,
                                 &cxGridMonitoramento, "grdMonitoramento");
  // Two columns carry the title "Data": the first is when the request was concluded, the second is
  // the date of the monitoring itself.
  for (auto [campo, titulo] : {std::pair{"ID_MONITORAMENTO", "ID"},
                               {"DATA_CONCLUSAO", "Data"},
                               {"DESCRICAO_MONITORAMENTO", "Situação"},
                               {"BIOMA", "Bioma"},
                               {"LATITUDE", "Latitude"},
                               {"LONGITUDE", "Longitude"},
                               {"COORDENADAS_ALTERADAS", "Coordenadas Alteradas"},
                               {"PARECER", "Parecer"},
                               {"TIPO_MONITORAMENTO", "Tipo"},
                               {"DATA_MONITORAMENTO", "Data"},
                               {"ANOTACOES", "Anotações"},
                               {"STATUS", "Status"},
                               {"LATITUDE_DECIMAL", "Latitude Decimal"},
                               {"LONGITUDE_DECIMAL", "Longitude Decimal"},
                               {"ID_SMBA", "ID SMBA"},
                               {"COMERCIALIZACAO", "Comercialização"},
                               {"DATA_CADASTRO_PARTIDA", "Data Partida"},
                               {"USUARIO_ALTERACAO_PERTIDA", "Usuário Partida"},
                               {"BLOCKCHAINHASH", "Código Hash"},
                               {"ANALISE_CARTOGRAFICA_COMPL", "Analise Cartográfica Complementar"},
                               {"ANALISE_CARTOGRAFICA_PARECER", "Analise Cartográfica Receber"},
                               {"LINK_PDF_RESULTADO", "Arquivo Retorno NicePlanet"}})
    Coluna(grdMonitoramento, campo, titulo);
  Coluna(grdMonitoramento, "MENSAGEM", "Mensagem", 1);
  grdMonitoramento->OptionsData.Editing = false;
}

// Refills scratch list 25, which the second half of the list query reads, so it has to run before
// that query is opened. If both properties are the same one, the IN test still returns each
// request once. With neither filled in, that half returns nothing.
void TF_OrdemCompraDetalhe::PropriedadesDaOrdem() {
  LimpaClausulaIn(25);
  PropriedadeMonitoramento(25, MainTable->FieldByName("ID_PROPRIEDADE_RURAL")->Value());
  PropriedadeMonitoramento(25, MainTable->FieldByName("ID_PROPRIEDADE_RURAL_RECEB")->Value());
}

// Brings the monitoring controls and the list of requests in line with the current order. It can
// be called repeatedly, and both click handlers end with it to show what the table holds after the
// service has been called.
void TF_OrdemCompraDetalhe::ConfiguraMonitoramento() {
  const bool integracao =
      NumeroCampo(Lista()->Q_Parametro_Compra, "UTILIZA_INTEGRACAO_NICEPLANET") == 1;
  pnlNumeroMonitoramentoTac->SetVisible(integracao);
  tbPropriedadeRecebimento->TabVisible = integracao;
  // The two TAC numbers can be typed only while the order is in situation "PE". The buttons are
  // not affected by this test.
  const bool pendente = MainTable->FieldByName("Situação")->AsString() == "PE";
  DBEdtNumeroTAC->SetEnabled(pendente);
  edtMonitTacReceb->SetEnabled(pendente);
  // Without the integration the list is not opened here, which is why the other methods test
  // Active before reading it.
  if (!integracao) {
    tabMonitoramento->TabVisible = false;
    return;
  }
  PropriedadesDaOrdem();
  tabMonitoramento->TabVisible = true;
  // Closing and reopening applies the new parameters and puts the cursor on the newest request. A
  // caller that wants to stay on its row has to remember the key and locate it again.
  Q_OrdemCompraMonitoramento->Close();
  Q_OrdemCompraMonitoramento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  // For an order without one of the properties the parameter is null. A comparison with null is
  // not true in SQL, so the flag stays null and no row is taken for that property.
  Q_OrdemCompraMonitoramento->ParamByName("ID_PROPRIEDADE_RURAL")
      .SetValue(MainTable->FieldByName("ID_PROPRIEDADE_RURAL")->Value());
  Q_OrdemCompraMonitoramento->ParamByName("ID_PROPRIEDADE_RURAL_RECEB")
      .SetValue(MainTable->FieldByName("ID_PROPRIEDADE_RURAL_RECEB")->Value());
  Q_OrdemCompraMonitoramento->Open();
}

// Returns true when the order may go on. With the integration switched off there is nothing to
// check. Only the number of the main property is required, not that of the reception property.
bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTAC() {
  if (NumeroCampo(Lista()->Q_Parametro_Compra, "UTILIZA_INTEGRACAO_NICEPLANET") != 1) return true;
  // The text of the control is tested, so a number still being typed counts, while one made of
  // blanks does not.
  if (!Trim(DBEdtNumeroTAC->Text()).empty()) return true;
  MessageDlg("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ", mtWarning,
             {mbOK});
  return false;
}

// Looks at the current row alone, so it is called right after a reload, when that row is the
// newest request.
void TF_OrdemCompraDetalhe::AtualizaBotoesMonitoramento() {
  TQuery* q = Q_OrdemCompraMonitoramento;
  if (!q->Active() || q->IsEmpty()) return;
  // A request without a monitoring key is still waiting, so the next click should consult it; once
  // the key is there, the next click asks for a new one.
  const char* titulo =
      q->FieldByName("ID_MONITORAMENTO")->AsString().empty() ? kConsultar : kSolicitar;
  // The row changes the caption of the button its property belongs to, and of both buttons if the
  // order uses one property in both roles. A button whose property is not on the row keeps its
  // caption.
  if (NumeroCampo(q, "PROPRIEDADE_PRINCIPAL") == 1) btnIntegracaoNicePlanet->Caption = titulo;
  if (NumeroCampo(q, "PROPRIEDADE_RECEBIMENTO") == 1) btnSolicitacaoReceb->Caption = titulo;
}

// The client is declared out here so that the closing step can release it before the list is
// reloaded. The reload happens after a refusal, a cancelled dialog or a failed call too.
void TF_OrdemCompraDetalhe::btnIntegracaoNicePlanetClick(TObject* Sender) {
  std::unique_ptr<tNicePlanetAPI> api;
  ComFechamento([&] { Solicita(Sender, api); },
                [&] {
                  api.reset();
                  ConfiguraMonitoramento();
                  AtualizaBotoesMonitoramento();
                });
}

// Either consults a request of the target property that is still open, or asks for a new one
// through the priority dialog. The caller owns the client; it is created here only after the list
// has been refreshed.
void TF_OrdemCompraDetalhe::Solicita(TObject* Sender, std::unique_ptr<tNicePlanetAPI>& api) {
  TQuery* ordem = MainTable;
  TQuery* lista = Q_OrdemCompraMonitoramento;
  // Posting moves what the user has typed into the record, so the properties read below are the
  // current ones. The order then goes back to editing at once.
  if (ordem->Editing()) {
    ordem->Post();
    ordem->Edit();
  }
  // The requests as they stand now: the newest is the current row.
  ConfiguraMonitoramento();
  api = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1);

  const Variant principal = ordem->FieldByName("ID_PROPRIEDADE_RURAL")->Value();
  const Variant recebimento = ordem->FieldByName("ID_PROPRIEDADE_RURAL_RECEB")->Value();
  Variant alvo;
  // List 26 holds the properties this click is about: both for the button of the requests page,
  // one for the buttons beside the TAC numbers. In the first case the target stays null until the
  // dialog supplies it.
  LimpaClausulaIn(26);
  if (Sender == bNovaSolicitacao) {
    PropriedadeMonitoramento(26, principal);
    PropriedadeMonitoramento(26, recebimento);
  } else {
    alvo = Sender == btnSolicitacaoReceb ? recebimento : principal;
    PropriedadeMonitoramento(26, alvo);
  }

  const std::string unidade =
      Lista()->Q_Parametro_Compra->FieldByName("NICEPLANET_CODIGO_UNIDADE")->AsString();
  const std::string numero = IdTexto(NumeroOrdem());
  const std::string prioridade = IdTexto(ordem->FieldByName("PRIORIDADE_SOLICITACAO")->Value());
  // Both paths need the CAR number of the target property. It is looked up before the service is
  // called, so a property without one is refused with a message and nothing is sent.
  auto car = [](const Variant& propriedade) {
    const Variant c = BuscaValorCampo("VORTA_PEC.PROPRIEDADE_RURAL", "NUMERO_CAR",
                                      "ID_PROPRIEDADE_RURAL", propriedade);
    if (c.IsNull())
      Recusa("É Necessário informar o número do car, verifique o cadastro da propriedade rural!");
    return c.AsString();
  };

  bool consulta = false;
  if (!lista->IsEmpty() && Sender != bNovaSolicitacao) {
    const std::string situacao = lista->FieldByName("SITUACAO_SOLICITACAO")->AsString();
    // "0" and "1" are the states still without an answer. Locate is more than a test: it moves the
    // cursor to the row of the target property, which is the row edited below.
    if ((situacao == "0" || situacao == "1") && lista->Locate("ID_PROPRIEDADE_RURAL", alvo))
      consulta = true;
  }

  if (consulta) {
    // Passing the stored request number makes this a question about an existing request. The path
    // for a new request passes an empty text in its place.
    const TMonitoramento m = api->obterMonitoramento(
        car(alvo), unidade, numero, lista->FieldByName("ID_SOLICITACAO")->AsString(), true,
        prioridade, " ", IdTexto(alvo));
    // Without a request number in the answer there is nothing to record, so neither the row nor
    // the order is touched.
    if (m.idSolicitacao.empty()) return;
    if (!ordem->Editing()) ordem->Edit();
    lista->Edit();
    GravaSituacao(lista, m);
    TextoMonitoramento(lista, "ID_SOLICITACAO", m.idSolicitacao);
    // The list also shows requests made without an order for the same properties. Once consulted
    // from here, such a request is tied to this order, and the next reload finds it through the
    // first half of the union.
    if (ValorOuZero(lista->FieldByName("ID_ORDEM_COMPRA_GADO")->Value()) == 0)
      lista->FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(NumeroOrdem());
    if (m.status_solicitacao == "2") {
      // A request of the reception property answers that property's number,
      // as the consultation of the requests page does.
      const bool doRecebimento =
          Sender == btnSolicitacaoReceb && ValorOuZero(alvo) != ValorOuZero(principal);
      // With main property 10 and reception property 20, the reception button fills
      // NUMERO_MONIT_TAC_RECEB. If both are 10, the same click fills NUMERO_MONITORAMENTO_TAC.
      ordem->FieldByName(doRecebimento ? "NUMERO_MONIT_TAC_RECEB" : "NUMERO_MONITORAMENTO_TAC")
          ->SetAsString(m.monitoramento);
      GravaDetalhes(lista, m);
      Grava();
      ordem->Edit();
    }
    // Posting runs the after-post handler, which sends the row to the database immediately.
    lista->Post();
    return;
  }

  TF_OrdemCompraDetalhePrioridadeMonitoramento* dialogo =
      F_OrdemCompraDetalhePrioridadeMonitoramento;
  // The dialog opens with the priority kept on the order, so a second request starts from the last
  // choice.
  dialogo->DefinePrioridade(prioridade);
  dialogo->ShowModal();
  // Cancelling leaves silently before the service is called and before the order is changed.
  if (!dialogo->vConfirmaSolicitacao) Abort();
  if (!ordem->Editing()) ordem->Edit();
  // Anything other than "1" is stored as 0. The value stays in the open edit of the order, as this
  // path does not save the order itself.
  ordem->FieldByName("PRIORIDADE_SOLICITACAO")
      ->SetAsFloat(dialogo->PrioridadeEscolhida() == "1" ? 1 : 0);
  const std::string observacao = dialogo->edtObservacao->Text();
  // From here on the target is the property selected in the dialog, and no longer the one the
  // button stood for.
  alvo = dialogo->Q_Propriedade->IsEmpty()
             ? Variant()
             : dialogo->Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant();
  const std::string carAlvo = car(alvo);
  // Locate stops at the first match, and the list is sorted newest first, so the latest request of
  // the property decides. Pending means having no monitoring key, whatever the state: a row in
  // state "3" without a key blocks a new request as well.
  if (lista->Locate("ID_PROPRIEDADE_RURAL", alvo) &&
      lista->FieldByName("ID_MONITORAMENTO")->AsString().empty())
    Recusa("Operação não permitida! Já existe uma Solicitação Pendente");
  const TMonitoramento m =
      api->obterMonitoramento(carAlvo, unidade, numero, "", true, dialogo->PrioridadeEscolhida(),
                              observacao, IdTexto(alvo));
  // An answer without a state, or with request number "0", is not taken as an accepted request,
  // and no row is added for it.
  if (m.status_solicitacao.empty() || m.idSolicitacao == "0") return;
  // Append fires the after-insert handler, which fills in the key, the order and the user; that is
  // why they are not set here. ID_MONITORAMENTO is left empty, so the new row counts as pending
  // until a consultation brings the key.
  lista->Append();
  TextoMonitoramento(lista, "ID_SOLICITACAO", m.idSolicitacao);
  TextoMonitoramento(lista, "DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
  TextoMonitoramento(lista, "SITUACAO_SOLICITACAO", m.status_solicitacao);
  // The time comes from the server, so requests made on different workstations can be compared.
  lista->FieldByName("DATA_SOLICITACAO")->SetValue(Variant(DataHoraServidor()));
  TextoMonitoramento(lista, "MENSAGEM", m.smessage);
  GravaDetalhes(lista, m);
  lista->FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(alvo);
  lista->Post();
}

void TF_OrdemCompraDetalhe::btnAtualizaSolicitacaoClick(TObject*) {
  TQuery* lista = Q_OrdemCompraMonitoramento;
  // The key of the selected request is kept because the reload in the closing step moves the
  // cursor to the newest one.
  const Variant atual = lista->Active() && !lista->IsEmpty()
                            ? lista->FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO")->AsVariant()
                            : Variant();
  std::unique_ptr<tNicePlanetAPI> api;
  ComFechamento([&] { Consulta(api); },
                [&] {
                  api.reset();
                  ConfiguraMonitoramento();
                  // This has to come before the Locate below: the captions follow the newest
                  // request, not the one the user had selected.
                  AtualizaBotoesMonitoramento();
                  if (!atual.IsNull()) lista->Locate("ID_ORDEM_COMPRA_MONITORAMENTO", atual);
                });
}

// Asks again about the request selected in the grid, updates its row, and then copies the
// monitoring key to the order. Unlike Solicita, it never creates a request.
void TF_OrdemCompraDetalhe::Consulta(std::unique_ptr<tNicePlanetAPI>& api) {
  TQuery* ordem = MainTable;
  TQuery* lista = Q_OrdemCompraMonitoramento;
  api = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1);
  if (!lista->Active() || lista->IsEmpty()) return;
  const std::string solicitacao = lista->FieldByName("ID_SOLICITACAO")->AsString();
  // A row without a request number gives the service nothing to look up.
  if (solicitacao.empty()) return;
  const TMonitoramento m = api->obterMonitoramento(
      ordem->FieldByName("NUMERO_CAR")->AsString(),
      Lista()->Q_Parametro_Compra->FieldByName("NICEPLANET_CODIGO_UNIDADE")->AsString(),
      IdTexto(NumeroOrdem()), solicitacao, true,
      IdTexto(ordem->FieldByName("PRIORIDADE_SOLICITACAO")->Value()), " ", "0");
  // An answer without a request number leaves the row as it was, but the method goes on, because
  // the table may already hold a key from an earlier answer.
  if (!m.idSolicitacao.empty()) {
    if (!ordem->Editing()) ordem->Edit();
    lista->Edit();
    GravaSituacao(lista, m);
    // Details are replaced only by a finished answer, so a request still under analysis does not
    // wipe those already stored.
    if (m.status_solicitacao == "2") GravaDetalhes(lista, m);
    // The after-post handler writes the row here, before the query below reads the table; in the
    // opposite order a key that has just arrived would be missed.
    lista->Post();
  }

  auto chave = AbreQuery(
      kSqlMonitoramentoDaSolicitacao,
      {{"id_ordem_compra_gado", NumeroOrdem()}, {"id_solicitacao", Variant(solicitacao)}});
  const std::string monitoramento = chave->FieldByName("ID_MONITORAMENTO")->AsString();
  // MAX without a GROUP BY returns one row even when nothing matches, so the field can be read
  // without testing for an empty result. Null then reads as an empty text, meaning there is no key
  // yet and the order stays unchanged.
  if (monitoramento.empty()) return;
  // The flag of the selected row decides which number is filled: with 1 it is that of the main
  // property, otherwise that of the reception property. If one property has both roles, the main
  // number is used, as in Solicita.
  const bool principal = NumeroCampo(lista, "PROPRIEDADE_PRINCIPAL") == 1;
  if (!ordem->Editing()) ordem->Edit();
  // The edits already open on the order are saved first, and the monitoring number in a second
  // save. Each save is followed by Edit, so the user can go on working on the order.
  Grava();
  ordem->Edit();
  ordem->FieldByName(principal ? "NUMERO_MONITORAMENTO_TAC" : "NUMERO_MONIT_TAC_RECEB")
      ->SetAsString(monitoramento);
  Grava();
  ordem->Edit();
}

// Runs as soon as a row is added, before the caller sets its own fields. The key comes from a
// database sequence, so later requests get higher numbers, which is what sorting by the key relies
// on.
void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO")
      ->SetAsFloat(ProximoSequencial("vorta_pec.sq_ordem_compra_monitoramento"));
  DataSet.FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(NumeroOrdem());
  DataSet.FieldByName("USUARIO_SOLICITACAO")->SetAsString(UsuarioAtual());
}

void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterPost(TDataSet&) {
  // The post has only changed the cache of the query; this call runs the insert or update
  // statement against the database.
  Q_OrdemCompraMonitoramento->ApplyUpdates();
  // Clears the applied changes from the cache so that the next post does not send them again. If
  // ApplyUpdates throws, this is not reached and the changes remain pending.
  Q_OrdemCompraMonitoramento->CommitUpdates();
}

// The lower query is bound to the key of the selected request and not to the order, so it shows
// all rows that carry that key. It is closed first so that the reopening uses the new parameter.
void TF_OrdemCompraDetalhe::Q_OrdemCompraMonitoramentoAfterScroll(TDataSet& DataSet) {
  Q_Monitoramento->Close();
  Q_Monitoramento->ParamByName("ID_MONITORAMENTO")
      .SetAsString(DataSet.FieldByName("ID_MONITORAMENTO")->AsString());
  Q_Monitoramento->Open();
}

}  // namespace vorta
