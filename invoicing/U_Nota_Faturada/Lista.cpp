// The invoiced-notes screen: the romaneio's notes, their totals and the
// buttons that follow the current note.
#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

using nota_faturada::Cor;
using nota_faturada::kMascaraSelo;
using nota_faturada::Situacao;

namespace {

// The category is the note's own (a note added by hand may have no order),
// else its order's.
const char* const kNotaFiscal = R"sql(
SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO,
       NS.CODIGO_EMPRESA, NS.ESPECIE, NS.SERIE, NS.DATA_EMISSAO, NS.DATA_SAIDA,
       NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL, NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES,
       NS.MARCA, NS.SITUACAO, NS.SEQUENCIAL_ROMANEIO, NS.PESO_LIQUIDO, NS.PESO_BRUTO,
       NS.CODIGO_CLIENTE, NS.SEQUENCIAL_TRANSPORTADORA, NS.TIPO_FRETE, NS.FRETE,
       NS.ALIQUOTA_FRETE, NS.OBSERVACOES, NS.OBSERVACOES_CORPO,
       NS.SEQUENCIAL_CATEGORIA_PEDIDO, NS.SELO_FISCAL, NS.SELO_FISCAL_NUMERO,
       NS.SELO_FISCAL_DIGITO, NS.SELO_FISCAL_SERIE, NS.SEQUENCIAL_CONDICAO_PAGAMENTO,
       NS.ID_NOTA_FISCAL, NS.ORIGEM,
       PD.NUMERO_PEDIDO, NVL(PD.MERCADO, 'I') TIPO_MERCADO,
       SUBSTR(VORTA_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20) CODIGO_NATUREZA_OPERACAO,
       SUBSTR(VORTA_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20) DESCRICAO_NATUREZA_OPERACAO,
       CP.DESCRICAO DESCRICAO_CATEGORIA, CP.OPERACAO OPERACAO_PEDIDO,
       CP.SERIE SERIE_CATEGORIA, CP.ESPECIE ESPECIE_CATEGORIA, CP.GERA_DOC_SEM_VALIDADE_FISCAL,
       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, CL.RAZAO_SOCIAL, CL.NOME_FANTAZIA,
       DECODE(NS.SITUACAO, 'G', 'Gerada', 'I', 'Impressa', 'C', 'Cancelada', 'R', 'Denegada') DESCRICAO_SITUACAO,
       DECODE(EC.TIPO, 'CO', 'Sim', 'Não') BOLETO,
       DECODE(EC.TIPO, 'CA', 'Sim', 'Não') DUPLICATA,
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N2
         WHERE N2.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
           AND N2.SEQUENCIAL_NOTA_SAIDA > 0 AND NVL(N2.ORIGEM, 'A') <> 'M') LINHA,
       (SELECT MAX(N2.NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA N2
         WHERE N2.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
           AND N2.SEQUENCIAL_NOTA_SAIDA > 0 AND NVL(N2.ORIGEM, 'A') <> 'M') MAIOR_NOTA,
       FU.ALTERAR_NOTA_SAIDA,
       PA.CODIGO_PAIS, VORTA.SO_NUMERO(E.CNPJ) CNPJ, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       E.SIF,
       (SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT
         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) EXISTE_TITULO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_VEN.TRANSPORTADORA TR, VORTA_FIN.CLIENTE CL, VORTA_FIN.ESPECIE_COBRANCA EC,
       VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS PA, VORTA_RH.FUNCIONARIO FU
 WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio
   AND NS.SEQUENCIAL_NOTA_SAIDA > 0
   AND NVL(NS.ORIGEM, 'A') <> 'M'
   AND PD.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) =
       NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO, PD.SEQUENCIAL_CATEGORIA_PEDIDO)
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA
   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND EC.ID_ESPECIE_COBRANCA (+) = PD.ID_ESPECIE_COBRANCA
   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND PA.ID_PAIS (+) = E.ID_PAIS
   AND FU.USERNAME = USER
 ORDER BY NS.NOTA_SAIDA
)sql";

// The note columns the list writes back. Columns other screens keep (the
// NF-e id, the origin) stay out, so that a volume or seal edit never writes
// back a value read before they changed it.
const char* const kAlteraNota = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA SET
  SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,
  NOTA_SAIDA = :NOTA_SAIDA,
  SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,
  CODIGO_EMPRESA = :CODIGO_EMPRESA,
  ESPECIE = :ESPECIE,
  SERIE = :SERIE,
  TOTAL_PRODUTOS = :TOTAL_PRODUTOS,
  VALOR_TOTAL = :VALOR_TOTAL,
  QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES,
  ESPECIE_VOLUMES = :ESPECIE_VOLUMES,
  MARCA = :MARCA,
  SITUACAO = :SITUACAO,
  SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
  PESO_LIQUIDO = :PESO_LIQUIDO,
  PESO_BRUTO = :PESO_BRUTO,
  CODIGO_CLIENTE = :CODIGO_CLIENTE,
  SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
  TIPO_FRETE = :TIPO_FRETE,
  FRETE = :FRETE,
  ALIQUOTA_FRETE = :ALIQUOTA_FRETE,
  OBSERVACOES = :OBSERVACOES,
  OBSERVACOES_CORPO = :OBSERVACOES_CORPO,
  SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,
  SELO_FISCAL = :SELO_FISCAL,
  SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO,
  SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO,
  SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE,
  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
  DATA_EMISSAO = TRUNC(:DATA_EMISSAO),
  DATA_SAIDA = TRUNC(:DATA_SAIDA)
WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA
)sql";

// Writes the same columns as kAlteraNota; those that kNotaFiscal joins in or computes are display
// only. The NF-e id and the origin are left to the database, and an origin that stays null counts
// as 'A' in the list, so the new note is shown there. A new stored column has to be added to the
// select, the update and this insert.
const char* const kInsereNota = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA
  (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE,
   TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, SITUACAO,
   SEQUENCIAL_ROMANEIO, PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,
   TIPO_FRETE, FRETE, ALIQUOTA_FRETE, OBSERVACOES, OBSERVACOES_CORPO,
   SEQUENCIAL_CATEGORIA_PEDIDO, SELO_FISCAL, SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO,
   SELO_FISCAL_SERIE, SEQUENCIAL_CONDICAO_PAGAMENTO, DATA_EMISSAO, DATA_SAIDA)
VALUES
  (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, :ESPECIE, :SERIE,
   :TOTAL_PRODUTOS, :VALOR_TOTAL, :QUANTIDADE_VOLUMES, :ESPECIE_VOLUMES, :MARCA, :SITUACAO,
   :SEQUENCIAL_ROMANEIO, :PESO_LIQUIDO, :PESO_BRUTO, :CODIGO_CLIENTE, :SEQUENCIAL_TRANSPORTADORA,
   :TIPO_FRETE, :FRETE, :ALIQUOTA_FRETE, :OBSERVACOES, :OBSERVACOES_CORPO,
   :SEQUENCIAL_CATEGORIA_PEDIDO, :SELO_FISCAL, :SELO_FISCAL_NUMERO, :SELO_FISCAL_DIGITO,
   :SELO_FISCAL_SERIE, :SEQUENCIAL_CONDICAO_PAGAMENTO, TRUNC(:DATA_EMISSAO), TRUNC(:DATA_SAIDA))
)sql";

// The OLD_ bind carries the key as it was read, so the right row is removed even if the field was
// changed in the meantime.
const char* const kExcluiNota = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA
)sql";

// Cancelled and denied notes do not count. With no live note the sum is null, which AtualizaTotais
// shows as 0.00.
const char* const kTotal = R"sql(
SELECT /*PRG# 4405*/ SUM(VALOR_TOTAL) TOTAL FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_ROMANEIO = :romaneio
   AND SEQUENCIAL_NOTA_SAIDA > 0
   AND SITUACAO NOT IN ('C', 'R')
)sql";

// Adds up the shipped items of live notes rather than the weights stored on the notes. The NVL
// makes it return 0 for an empty romaneio.
const char* const kPesoRomaneio = R"sql(
SELECT /*PRG# 4405*/ NVL(SUM(I.PESO), 0) PESO
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA NS
 WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND NS.SEQUENCIAL_ROMANEIO = :romaneio
   AND NS.SITUACAO NOT IN ('C', 'R')
)sql";

// A company without a row here is a normal case, so readers test for an empty result before they
// use a field.
const char* const kParametros = R"sql(
SELECT /*PRG# 4405*/ IMPRIME_FRETE_NOTA, UTILIZA_SELO_FISCAL, PERCENTUAL_BASE, SERIE,
       IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA, DESCONTO_FRETE_ITEM, CFOP_FRETE_DE,
       CFOP_FRETE_FE, FORNECEDOR_FRETE, TRAVAR_FAT_VALOR_DIVERGENTE
  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa
)sql";

// Counts the lots of the romaneio's orders, distributed or not; kDistribuido is the narrower
// count.
const char* const kItemPedidoLote = R"sql(
SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE
  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD
 WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :romaneio
)sql";

const char* const kVerificaVazodazo = R"sql(
SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE
  FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.REPRESENTANTE R
 WHERE R.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE
   AND R.ID_TIPO_COMISSAO = 3
   AND PD.SEQUENCIAL_ROMANEIO = :romaneio
)sql";

// Unlike the counting queries beside it, this one gives no row at all when the romaneio is not
// marked 'C'.
const char* const kVerificaDistribuicao = R"sql(
SELECT /*PRG# 4405*/ 1 QUANTIDADE FROM VORTA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :romaneio AND DISTRIBUIR = 'C'
)sql";

// Counts lots that are both marked distributed and tied to a shipped item. Deleting a note undoes
// exactly that pair through kLiberaLotes.
const char* const kDistribuido = R"sql(
SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE
  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD
 WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :romaneio
   AND L.DISTRIBUIDO = 1 AND L.ID_ITEM_SAIDA_PRODUTO IS NOT NULL
)sql";

// A single cancelled or denied note of the same order is enough to block deleting the order's
// other notes.
const char* const kVerificaBExcluir = R"sql(
SELECT /*PRG# 4405*/ SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND SITUACAO IN ('C', 'R')
)sql";

// Lists live notes that have no freight record yet. It is empty when each of them has one, and
// also when there are no live notes.
const char* const kVerificaFreteCTRC = R"sql(
SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio
   AND NS.SITUACAO NOT IN ('C', 'R')
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.FRETE_CTRC F
                    WHERE F.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
)sql";

// Tests whether the carrier is one of the house's own companies: a row comes back only if its CGC
// matches that of a company in the 'TRAN' branch. Both sides pass through SO_NUMERO, so they are
// compared in the same form.
const char* const kRomaneio = R"sql(
SELECT /*PRG# 4405*/ RO.SEQUENCIAL_ROMANEIO
  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.EMPRESA E
 WHERE RO.SEQUENCIAL_ROMANEIO = :romaneio
   AND T.SEQUENCIAL_TRANSPORTADORA = RO.SEQUENCIAL_TRANSPORTADORA
   AND VORTA.SO_NUMERO(E.CGC) = VORTA.SO_NUMERO(T.CGC)
   AND E.RAMO_ATIVIDADE = 'TRAN'
)sql";

const char* const kConferePedido = R"sql(
SELECT /*PRG# 4405*/ ROUND(NVL(SUM(NS.VALOR_TOTAL), 0), 2) VALOR_1
  FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND NS.SEQUENCIAL_NOTA_SAIDA > 0
   AND NS.SITUACAO NOT IN ('C', 'R')
)sql";

// VALOR_1 is rounded and is the figure ConfereValorTitulos compares; VALOR is cut off, so a sum of
// 10.009 gives 10.01 and 10.00. The IN counts a title once even when several relationship rows
// link it to the order.
const char* const kConfereTitulo = R"sql(
SELECT /*PRG# 4405*/ ROUND(NVL(SUM(T.VALOR), 0), 2) VALOR_1,
       TRUNC(NVL(SUM(T.VALOR), 0), 2) VALOR
  FROM VORTA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN
       (SELECT RT.SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT
         WHERE RT.SEQUENCIAL_PEDIDO = :sequencial_pedido)
)sql";

// Unset parameters become 0, which the screen treats as NF-e not in use.
const char* const kParametrosNfe = R"sql(
SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) IDENTIFICACAO_AMBIENTE_NFE, NVL(TIPO_EMISSOR, 0) TIPO_EMISSOR FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Looks up the employee by the connected database user, so the right to cancel follows the login.
const char* const kPermiteCancelar = R"sql(
SELECT CANCELAR_PEDIDO FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)
)sql";

}  // namespace

// Builds the list, its update statements and its helper queries, and ties the dataset's events to
// this screen. It has to run before FormShow, which binds and opens them.
void TF_Nota_Faturada::CriaConsultasLista() {
  Q_Nota_Fiscal = QueryDaTela(this, "Q_Nota_Fiscal", kNotaFiscal);
  // Q_Nota_Fiscal is a join, so inserts, changes and deletes go through these hand-written
  // statements, which touch the note table alone.
  Upd_Nota_Fiscal = AtualizacaoDaQuery(
      this, "Upd_Nota_Fiscal", Q_Nota_Fiscal,
      {.InsertSQL = kInsereNota, .ModifySQL = kAlteraNota, .DeleteSQL = kExcluiNota});
  // The handlers are attached before the first opening, so the buttons already follow the first
  // record.
  Q_Nota_Fiscal->AfterScroll = [this](TDataSet& ds) { Q_Nota_FiscalAfterScroll(ds); };
  Q_Nota_Fiscal->AfterInsert = [this](TDataSet& ds) { Q_Nota_FiscalAfterInsert(ds); };
  Q_Nota_Fiscal->BeforePost = [this](TDataSet& ds) { Q_Nota_FiscalBeforePost(ds); };
  Q_Nota_Fiscal->AfterPost = [this](TDataSet& ds) { Q_Nota_FiscalAfterPost(ds); };
  Q_Nota_Fiscal->BeforeDelete = [this](TDataSet& ds) { Q_Nota_FiscalBeforeDelete(ds); };
  Q_Nota_Fiscal->AfterDelete = [this](TDataSet& ds) { Q_Nota_FiscalAfterDelete(ds); };
  DS_Nota_Fiscal = FonteDe(this, "DS_Nota_Fiscal", Q_Nota_Fiscal);

  Q_Total = QueryDaTela(this, "Q_Total", kTotal);
  Q_Peso_Romaneio = QueryDaTela(this, "Q_Peso_Romaneio", kPesoRomaneio);
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kParametros);
  Q_ItemPedidoLote = QueryDaTela(this, "Q_ItemPedidoLote", kItemPedidoLote);
  Q_VerificaVazodazo = QueryDaTela(this, "Q_VerificaVazodazo", kVerificaVazodazo);
  Q_VerificaDistribuicao = QueryDaTela(this, "Q_VerificaDistribuicao", kVerificaDistribuicao);
  Q_Distribuido = QueryDaTela(this, "Q_Distribuido", kDistribuido);
  Q_VerificaBExcluir = QueryDaTela(this, "Q_VerificaBExcluir", kVerificaBExcluir);
  Q_VerificaFreteCTRC = QueryDaTela(this, "Q_VerificaFreteCTRC", kVerificaFreteCTRC);
  Q_Romaneio = QueryDaTela(this, "Q_Romaneio", kRomaneio);
  // The order's notes against its titles, both in cents, so that sums of
  // instalments do not differ from the notes by a float's last digit.
  Q_ConferePedido = QueryDaTela(this, "Q_ConferePedido", kConferePedido);
  Q_ConfereTitulo = QueryDaTela(this, "Q_ConfereTitulo", kConfereTitulo);
}

// ---- the invoicing screen's romaneio -----------------------------------------------

double TF_Nota_Faturada::RomaneioAtual() const {
  // Without the invoicing screen there is no romaneio to work on, which is an error. An open
  // screen with no romaneio gives 0 instead.
  if (!F_Faturamento) throw Exception("Tela de faturamento não está aberta.");
  TQuery* q = F_Faturamento->Q_Romaneio;
  if (!q->Active() || q->IsEmpty()) return 0;
  return q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

bool TF_Nota_Faturada::Distribuido() const { return F_Faturamento && F_Faturamento->distribuido; }

// True when the romaneio has a positive VAZODAZO or its DISTRIBUIR is 'C'. Needs the invoicing
// screen to exist.
bool TF_Nota_Faturada::VazodazoOuDistribuir() const {
  TQuery* q = F_Faturamento->Q_Romaneio;
  if (!q->Active() || q->IsEmpty()) return false;
  // FindField gives null where FieldByName would raise, so a romaneio query without this column
  // still works.
  TField* vazodazo = q->FindField("VAZODAZO");
  return (vazodazo && vazodazo->AsFloat() > 0) || q->FieldByName("DISTRIBUIR")->AsString() == "C";
}

// The branch belongs to the current note's company. With the list closed or empty it is "", so
// branch tests such as Frigorifico then answer false.
std::string TF_Nota_Faturada::RamoNotas() const {
  if (!Q_Nota_Fiscal->Active() || Q_Nota_Fiscal->IsEmpty()) return "";
  return RamoAtividadeEmpresa(Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA")->AsInteger());
}

bool TF_Nota_Faturada::Frigorifico() const {
  std::string ramo = RamoNotas();
  return ramo == "FRIG" || ramo == "SOAP";
}

// The query is closed first because a new parameter value takes effect only at the next opening.
void TF_Nota_Faturada::ReabreComRomaneio(TQuery* query, const char* parametro, double romaneio) {
  query->Close();
  query->ParamByName(parametro).SetAsFloat(romaneio);
  query->Open();
}

// Also false while Q_Parametros is still closed, so it can be asked at any stage of opening the
// screen.
bool TF_Nota_Faturada::UsaSeloFiscal() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsFloat() == 1;
}

// ---- opening -----------------------------------------------------------------------

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio) {
  // The current note's key is remembered so that the cursor can return to it after the reread.
  Variant atual;
  if (Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty())
    atual = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  // Keeps the grid from redrawing while the list is closed, reopened and repositioned.
  Q_Nota_Fiscal->DisableControls();
  try {
    Q_Nota_Fiscal->Close();
    Q_Nota_Fiscal->ParamByName("romaneio").SetAsFloat(Sequencial_Romaneio);
    Q_Nota_Fiscal->Open();
    // The formats are set on the fields after each opening, before the grid is allowed to redraw.
    for (const char* campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO",
                              "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
      Q_Nota_Fiscal->FieldByName(campo)->DisplayFormat = ",0.00";
    // If the note has meanwhile been deleted, Locate finds nothing and its result is ignored.
    if (!atual.IsNull()) Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", atual);
  } catch (...) {
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->EnableControls();
  // Called directly so that the buttons match the final position, and also an empty list, whatever
  // scroll events the reopening raised.
  Q_Nota_FiscalAfterScroll(*Q_Nota_Fiscal);
  // Only the query is refreshed here; the labels change when AtualizaTotais is called.
  ReabreComRomaneio(Q_Total, "romaneio", Sequencial_Romaneio);
}

// Always asks the database again, so callers run it after a change that can alter the shipped
// items or the live notes.
void TF_Nota_Faturada::CalculaPeso() {
  ReabreComRomaneio(Q_Peso_Romaneio, "romaneio", RomaneioAtual());
  DBText1->Caption = FormatFloat("###,###,##0.00", Q_Peso_Romaneio->FieldByName("PESO")->AsFloat());
}

// LINHA is the romaneio's note count repeated on each row, so whichever note is current will do,
// but an empty list has no row to read. Q_Total must already be open, which Ativa_Query takes care
// of.
void TF_Nota_Faturada::AtualizaTotais() {
  Label_Quantidade->Caption =
      Q_Nota_Fiscal->IsEmpty() ? "0" : Q_Nota_Fiscal->FieldByName("LINHA")->AsString();
  Label_Valor->Caption = FormatFloat("###,###,##0.00", Q_Total->FieldByName("TOTAL")->AsFloat());
}

// With three live notes and two freight records the query returns one row and the caption is
// "Gerar CTRC"; with the third record it becomes "CTRC". b_Exportacao_FreteClick decides by this
// text.
void TF_Nota_Faturada::AtualizaBotaoFrete() {
  ReabreComRomaneio(Q_VerificaFreteCTRC, "romaneio", RomaneioAtual());
  b_Exportacao_Frete->Caption = Q_VerificaFreteCTRC->IsEmpty() ? "CTRC" : "Gerar CTRC";
}

// The position depends on whether the add button is showing, so that button's visibility has to be
// settled first.
void TF_Nota_Faturada::ReceituarioVisivel(bool visivel) {
  b_receituario->SetVisible(visivel);
  if (visivel) b_receituario->Top = b_Adiciona->Visible() ? 120 : 31;
}

// Sets the screen up in dependency order: settings and parameters first, then the list, then what
// depends on the branch of its notes. MainTable is emptied only around the base call and put back
// straight after it.
void TF_Nota_Faturada::FormShow(TObject* Sender) {
  // The list opens below, for the romaneio; the base must not open it unbound.
  MainTable = nullptr;
  TF_EntryGrid2::FormShow(Sender);
  MainTable = Q_Nota_Fiscal;

  const double romaneio = RomaneioAtual();
  sequencial_romaneio = romaneio;

  // The NF-e settings are read for the session's company; Q_Parametros below is bound to the
  // company being invoiced.
  auto parametros = AbreQuery(kParametrosNfe, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  utiliza_nfe = parametros->IsEmpty() ? 0 : parametros->FieldByName("UTILIZA_NFE")->AsInteger();
  tipo_ambiente = parametros->IsEmpty()
                      ? 0
                      : parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger();
  tipo_emissor = parametros->IsEmpty() ? 0 : parametros->FieldByName("TIPO_EMISSOR")->AsInteger();
  // Closes the way for inserts until b_AdicionaClick opens it.
  novo_registro = 0;
  controla_formulario = ValorOuZero(ValorConfiguracao("controla_formulario"));
  forma_faturamento = ValorConfiguracao("forma_faturamento").AsString();

  Caption = "Notas Faturadas  -  Romaneio: " + FormatFloat("0", romaneio);

  double empresa = 0;
  TQuery* empresas = F_Faturamento->Q_Empresa;
  if (empresas->Active() && !empresas->IsEmpty())
    empresa = empresas->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // Falls back on the romaneio's company when the invoicing screen has none chosen, or one with
  // code 0.
  if (empresa == 0 && F_Faturamento->Q_Romaneio->Active() && !F_Faturamento->Q_Romaneio->IsEmpty())
    empresa = F_Faturamento->Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // Must be open before Ativa_Query, whose scroll handler asks UsaSeloFiscal.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa").SetAsFloat(empresa);
  Q_Parametros->Open();
  const bool selo = UsaSeloFiscal();
  cxGrid1DBTableView1SELO_FISCAL_NUMERO->Width = selo ? 70 : 0;
  if (selo) cxGrid1DBTableView1SELO_FISCAL_NUMERO->Properties.EditMask = kMascaraSelo;

  B_Desfazer->SetVisible(forma_faturamento == "P");
  // The three edit buttons and their menu items appear together, and only when manual invoicing is
  // configured as 1.
  const bool manual = ValorOuZero(ValorConfiguracao("faturamento_manual")) == 1;
  for (TSpeedButton* b : {b_Adiciona, b_modifica, b_excluir}) b->SetVisible(manual);
  for (TMenuItem* m : {Adiciona1, Modifica1, Exclui2}) m->Visible = manual;

  Label_Quantidade->Caption = "";
  Label_Valor->Caption = "";
  Ativa_Query(romaneio);
  ReabreComRomaneio(Q_ItemPedidoLote, "romaneio", romaneio);
  AtualizaTotais();

  // Ativa_Query may have gone back to the note seen last time; a fresh showing starts at the top,
  // and that note decides the branch below.
  Q_Nota_Fiscal->First();
  const std::string ramo = RamoNotas();
  const bool frig = ramo == "FRIG" || ramo == "SOAP";
  // The volumes button is for the 'OUTR' branch only; elsewhere it is hidden and shrunk to a width
  // of 1.
  b_volumes->SetVisible(ramo == "OUTR");
  b_volumes->Width = ramo == "OUTR" ? 102 : 1;
  SQL_Exportacao = Q_Exportacao_Frete_Velmora->SQL.Text();
  SQL_Somas = Q_SomaPesoNotas->SQL.Text();

  // Freight shows if the configuration asks for it or if the carrier is one of the house's
  // transport companies, which is when Q_Romaneio has a row.
  ReabreComRomaneio(Q_Romaneio, "romaneio", romaneio);
  const bool frete =
      ValorOuZero(ValorConfiguracao("EXPORTACAO_FRETE")) == 1 || !Q_Romaneio->IsEmpty();
  b_Exportacao_Frete->SetVisible(frete);
  b_Exportacao_Frete->Width = frete ? 75 : 1;
  if (frete) AtualizaBotaoFrete();

  ReabreComRomaneio(Q_VerificaVazodazo, "romaneio", romaneio);
  ReabreComRomaneio(Q_VerificaDistribuicao, "romaneio", romaneio);

  // The right to change notes comes with each row of the list, so with no rows it counts as not
  // granted.
  const bool alterar =
      !Q_Nota_Fiscal->IsEmpty() && Q_Nota_Fiscal->FieldByName("ALTERAR_NOTA_SAIDA")->AsFloat() == 1;
  if (!frig) {
    cxGrid1DBTableView1RAZAO_SOCIAL->Width = 225;
    cxGrid1DBTableView1RAZAO_SOCIAL->Visible = true;
    cxGrid1DBTableView1NOME_FANTAZIA->Visible = false;
    SpeedButton1->SetVisible(false);
    // ListaTitulosDuplicata runs whichever statement is stored here, so each branch chooses its
    // own before a duplicata is printed.
    sql_impressao_duplicata = Q_Impressao_Duplicata->SQL.Text();
  } else {
    if (Distribuido()) b_Adiciona->SetEnabled(false);
    cxGrid1DBTableView1RAZAO_SOCIAL->Visible = false;
    cxGrid1DBTableView1NOME_FANTAZIA->Visible = true;
    cxGrid1DBTableView1NOME_FANTAZIA->Width = selo ? 192 : 225;
    const bool emissorProprio = utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1;
    // Releasing for a new print makes sense only with controlled forms, and not where the separate
    // emitter handles the notes.
    SpeedButton1->SetVisible(controla_formulario == 1 && !emissorProprio);
    if (!VazodazoOuDistribuir()) {
      sql_impressao_duplicata = Q_Impressao_Duplicata_DozuriZ->SQL.Text();
      // Notes of commissioned representatives carry no titles of their own.
      if (!Q_Nota_Fiscal->IsEmpty()) {
        // Asked again with the romaneio of the notes listed; a positive count switches to the
        // statement for notes without titles.
        ReabreComRomaneio(Q_VerificaVazodazo, "romaneio",
                          Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
        if (Q_VerificaVazodazo->FieldByName("QUANTIDADE")->AsFloat() > 0)
          sql_impressao_duplicata = Q_DuplicataSemTitulo->SQL.Text();
      }
    } else {
      sql_impressao_duplicata = Q_Duplicata_Vazodazo->SQL.Text();
      // Opened on this path only, which is why Q_Nota_FiscalAfterScroll checks that it is active
      // before reading it.
      ReabreComRomaneio(Q_Distribuido, "romaneio", romaneio);
      if (Q_Distribuido->FieldByName("QUANTIDADE")->AsFloat() == 0) {
        // Nothing has been distributed yet, so adding and deleting depend on the user's right
        // alone.
        b_Adiciona->SetEnabled(alterar);
        b_excluir->SetEnabled(alterar);
      } else if (F_Gera_Nota_Saida) {
        // Notes of distributed lots are deleted only while they are being generated.
        b_excluir->SetEnabled(true);
      }
    }
  }

  CalculaPeso();
  auto cancelar = AbreQuery(kPermiteCancelar, {});
  Permite_Cancelar =
      !cancelar->IsEmpty() && cancelar->FieldByName("CANCELAR_PEDIDO")->AsFloat() == 1;
  b_Cancelar->SetEnabled(Situacao(Q_Nota_Fiscal, "Impressa") && Permite_Cancelar);

  // The delivery order and the receituario belong to the 'AGRI' branch; for the others both
  // buttons are hidden.
  if (ramo == "AGRI") {
    b_ordem_entrega->SetVisible(true);
    ReceituarioVisivel(Situacao(Q_Nota_Fiscal, "Impressa") &&
                       Q_Nota_Fiscal->FieldByName("OPERACAO_PEDIDO")->AsString() != "R");
  } else {
    b_ordem_entrega->SetVisible(false);
    b_receituario->SetVisible(false);
  }
  // The call inside Ativa_Query came before Permite_Cancelar and Q_Distribuido were loaded. This
  // one sets the buttons again with both known and overrides states set above.
  Q_Nota_FiscalAfterScroll(*Q_Nota_Fiscal);
}

// ---- the current note --------------------------------------------------------------

void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(TDataSet&) {
  // A scroll event can arrive while the list is closed, when there are no fields to read.
  if (!Q_Nota_Fiscal->Active()) return;
  const bool vazia = Q_Nota_Fiscal->IsEmpty();
  auto campo = [this](const char* nome) { return Q_Nota_Fiscal->FieldByName(nome); };
  const std::string situacao = vazia ? "" : campo("SITUACAO")->AsString();
  // An empty list gives no right to change, so the buttons that depend on it start out disabled.
  const bool alterar = !vazia && campo("ALTERAR_NOTA_SAIDA")->AsFloat() == 1;
  const bool frig = Frigorifico();
  const bool cancelada =
      Situacao(Q_Nota_Fiscal, "Cancelada") || Situacao(Q_Nota_Fiscal, "Denegada");

  SpeedButton2->SetEnabled(situacao == "G");

  const bool selo = UsaSeloFiscal();
  // The grid is opened for editing only where seals are used, and is locked again on a printed
  // note.
  cxGrid1DBTableView1->OptionsData.Editing = selo && situacao != "I";
  if (selo && situacao != "I")
    cxGrid1DBTableView1SELO_FISCAL_NUMERO->Properties.EditMask = kMascaraSelo;

  // Only the romaneio's highest-numbered note can be undone, and not once it is printed. With
  // notes 10, 11 and 12, the button comes alive on 12 alone.
  B_Desfazer->SetEnabled(!vazia && situacao != "I" &&
                         campo("NOTA_SAIDA")->AsFloat() == campo("MAIOR_NOTA")->AsFloat());

  if (b_Exportacao_Frete->Visible()) {
    // Runs a query at each change of note, but only where the freight button is showing.
    AtualizaBotaoFrete();
    b_Exportacao_Frete->SetEnabled(!cancelada);
  }

  // A first answer from the user's right alone; the distribution test just below and the 'G'
  // branch further down may still change it, so their order matters.
  b_Adiciona->SetEnabled(alterar);
  if (frig) {
    SpeedButton1->SetEnabled(situacao == "I");
    if (Distribuido()) b_Adiciona->SetEnabled(false);
  }

  // Status decides the rest: cancelled or denied shuts the four buttons, printed allows
  // cancelling, generated allows editing. An empty list matches none of the branches and is dealt
  // with after them.
  if (cancelada) {
    for (TSpeedButton* b : {b_Cancelar, b_modifica, b_excluir, b_imprime_nota})
      b->SetEnabled(false);
    NotaFiscal1->Enabled = false;
  } else if (situacao == "I") {
    b_modifica->SetEnabled(false);
    b_excluir->SetEnabled(false);
    b_Cancelar->SetEnabled(Permite_Cancelar);
    NotaFiscal1->Enabled = true;
    // With controlled forms a printed note cannot simply be printed again; it first has to go back
    // to 'G' through the release button.
    b_imprime_nota->SetEnabled(controla_formulario == 0);
  } else if (situacao == "G") {
    b_imprime_nota->SetEnabled(true);
    NotaFiscal1->Enabled = true;  // a cancelled note visited before had disabled it
    b_Cancelar->SetEnabled(false);
    if (alterar) {
      b_modifica->SetEnabled(true);
      Q_VerificaBExcluir->Close();
      Q_VerificaBExcluir->ParamByName("sequencial_pedido")
          .SetValue(campo("SEQUENCIAL_PEDIDO")->Value());
      Q_VerificaBExcluir->Open();
      // Deleting is allowed only if the order has no cancelled or denied note. A note with a null
      // order matches nothing in the query and so can be deleted.
      b_excluir->SetEnabled(Q_VerificaBExcluir->IsEmpty());
      // Lifts the block set above for distributed romaneios as long as no lot is actually tied to
      // a shipped item.
      if (VazodazoOuDistribuir() && Q_Distribuido->Active() &&
          Q_Distribuido->FieldByName("QUANTIDADE")->AsFloat() == 0)
        b_Adiciona->SetEnabled(true);
    } else {
      b_modifica->SetEnabled(false);
      b_excluir->SetEnabled(false);
    }
  }

  // Outside FRIG and SOAP the duplicata button follows the note's flag; for those two it is left
  // as it is.
  if (!frig) b_imprime_duplicata->SetEnabled(!vazia && campo("DUPLICATA")->AsString() == "Sim");
  if (vazia) b_imprime_nota->SetEnabled(false);

  // The branch is "" for an empty list, so the field is read only when there is a note.
  if (RamoNotas() == "AGRI")
    ReceituarioVisivel(!cancelada && campo("OPERACAO_PEDIDO")->AsString() != "R");
  else
    b_receituario->SetVisible(false);
}

// Colours each cell's text by the note's status, reading the row by record number so that painting
// never moves the dataset's cursor.
void TF_Nota_Faturada::cxGrid1DBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                         TcxGridDBColumn*, TcxCellStyle& Style,
                                                         bool&) {
  const TcxGridRow& row = Sender->Rows(RowIndex);
  // Rows that are not data have no note behind them and keep their default look.
  if (!row.IsData) return;
  // The focused row counts as selected as soon as there is a selection, even if it is not part of
  // it.
  bool selecionada = RowIndex == Sender->FocusedRowIndex() && Sender->SelectedRowCount() > 0;
  for (int i = 0; i < Sender->SelectedRowCount(); ++i)
    if (Sender->SelectedRows(i).Index == RowIndex) selecionada = true;
  if (selecionada) {
    // White wins over the status colour, which would be hard to read on the selection's
    // background.
    Style.TextColor = clWhite;
    return;
  }
  TField* situacao = Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO");
  const std::string s = Q_Nota_Fiscal->RowValue(row.RecNo, situacao->Index()).AsString();
  if (s == "Cancelada")
    Style.TextColor = Cor(128, 128, 128);
  else if (s == "Denegada")
    Style.TextColor = Cor(29, 158, 165);
  else if (s == "Impressa")
    Style.TextColor = clBlack;
  else if (s == "Gerada")
    Style.TextColor = Cor(0, 128, 0);
}

// A double click obeys the same conditions as the change button, so it cannot open a note whose
// button is hidden or disabled.
void TF_Nota_Faturada::cxGrid1DBTableView1DblClick(TObject*) {
  if (b_modifica->Visible() && b_modifica->Enabled()) b_modifica->Click();
}

void TF_Nota_Faturada::b_SelecionarClick(TObject*) {
  cxGrid1DBTableView1->SelectAll();
  // Puts the focus on a row that has just been selected, as ExigeSelecao demands before a print or
  // a release.
  Q_Nota_Fiscal->First();
}

}  // namespace vorta
