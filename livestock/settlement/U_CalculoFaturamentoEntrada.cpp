/*
 * Calculates the values of a cattle purchase settlement and writes them to the settlement, its
 * inbound invoice, the invoice's species items and its payments. FormShow loads the rates and the
 * lot situation, then fills the pauta grid through RadioButton2Click. Especies groups the price
 * lines per species, Parametros gathers the rates and totals, and ValoresPauta or CalculoEmbutido
 * turns both into rows of an in-memory table. The update buttons set the pauta flag, which tells
 * AtualizaAcerto which of the two tables to write. The form works on the open datasets of
 * F_FaturamentoDetalhe, F_FaturamentoEntrada and F_ItemFaturamentoDetalhe, so those forms must be
 * alive and positioned before this one is shown.
 */
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/U_CalculoFaturamentoEntrada.h"

#include <map>
#include <tuple>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_AcrescimoPauta.h"
#include "livestock/settlement/U_CalculoDetalheAcertoFormaPagamento.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "livestock/settlement/U_RCalculoFaturamentoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Points to the instance constructed last. The constructor sets it and the destructor clears it,
// so it is null while no such form exists.
TF_CalculoFaturamentoEntrada* F_CalculoFaturamentoEntrada = nullptr;

namespace {

// The priced lines of the order's lots per note species, pauta of the
// settlement's state and ICMS rate of the order's producer notes of that
// state (with items), with the heads of the quantity basis and the heads
// settled; the day's surcharge per species when asked.
const char* const kSqlEspeciesOrdem = R"sql(
SELECT /*PRG# 3294*/ LP.ID_ESPECIE_GADO_NOTA, E.DESCRICAO, C.FUNRURAL_LIVRE, P.VALOR,
       N.ALIQUOTA_ICMS, EM.UF UF_EMPRESA,
       SUM(CASE WHEN :SITUACAO = 1 THEN LP.QUANTIDADE_ACERTO
                ELSE LP.QUANTIDADE - LP.QUANTIDADE_ACERTO END) QUANTIDADE,
       SUM(LP.QUANTIDADE_ACERTO) CABECAS_ACERTO,
       MAX(CASE WHEN :COM_ACRESCIMO = 1 THEN
                (SELECT AP.VALOR_ACRESCIMO FROM VORTA_PEC.ACRESCIMO_PAUTA AP
                  WHERE AP.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA
                    AND AP.DATA >= TRUNC(:DATA) AND AP.DATA < TRUNC(:DATA) + 1) END) VALOR_ACRESCIMO
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA
  JOIN VORTA_PEC.PAUTA_COMPRA_GADO P ON P.ID_ESPECIE_GADO = LP.ESPECIE_PAUTA AND P.UF = :UF
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN (SELECT DISTINCT NF.ID_ORDEM_COMPRA_GADO, NF.ALIQUOTA_ICMS, CI.UF
          FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NF
          JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NF.ID_PROPRIEDADE_RURAL
          JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
          JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
         WHERE NF.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND EXISTS (SELECT 1 FROM VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR I
                        WHERE I.ID_NOTA_FISCAL_PRODUTOR = NF.ID_NOTA_FISCAL_PRODUTOR)) N
    ON N.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND N.UF = :UF
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 GROUP BY LP.ID_ESPECIE_GADO_NOTA, E.DESCRICAO, C.FUNRURAL_LIVRE, P.VALOR, N.ALIQUOTA_ICMS, EM.UF
 ORDER BY LP.ID_ESPECIE_GADO_NOTA
)sql";

// The same for the settlement's lots (VORTA.CLAUSULA_IN key 0), per lot,
// with the seller's producer notes of each lot's order.
const char* const kSqlEspeciesLote = R"sql(
SELECT /*PRG# 3294*/ LP.ID_ESPECIE_GADO_NOTA, E.DESCRICAO, C.FUNRURAL_LIVRE, P.VALOR,
       N.ALIQUOTA_ICMS, EM.UF UF_EMPRESA,
       SUM(CASE WHEN :SITUACAO = 1 THEN LP.QUANTIDADE_ACERTO
                ELSE LP.QUANTIDADE - LP.QUANTIDADE_ACERTO END) QUANTIDADE,
       SUM(LP.QUANTIDADE_ACERTO) CABECAS_ACERTO,
       MAX(CASE WHEN :COM_ACRESCIMO = 1 THEN
                (SELECT AP.VALOR_ACRESCIMO FROM VORTA_PEC.ACRESCIMO_PAUTA AP
                  WHERE AP.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA
                    AND AP.DATA >= TRUNC(:DATA) AND AP.DATA < TRUNC(:DATA) + 1) END) VALOR_ACRESCIMO
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA
  JOIN VORTA_PEC.PAUTA_COMPRA_GADO P ON P.ID_ESPECIE_GADO = LP.ESPECIE_PAUTA AND P.UF = :UF
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN (SELECT DISTINCT NF.ID_ORDEM_COMPRA_GADO, NF.ALIQUOTA_ICMS, CI.UF
          FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NF
          JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NF.ID_PROPRIEDADE_RURAL
          JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
          JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
         WHERE NF.ID_ENTIDADE = :ID_ENTIDADE
           AND EXISTS (SELECT 1 FROM VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR I
                        WHERE I.ID_NOTA_FISCAL_PRODUTOR = NF.ID_NOTA_FISCAL_PRODUTOR)) N
    ON N.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND N.UF = :UF
 WHERE L.ID_LOTE_ABATE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 0)
 GROUP BY L.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA, E.DESCRICAO, C.FUNRURAL_LIVRE, P.VALOR,
          N.ALIQUOTA_ICMS, EM.UF
 ORDER BY LP.ID_ESPECIE_GADO_NOTA
)sql";

// The amount is rounded to cents per price line before the sum, so the total matches the sum of
// the rounded lines. A weight of 450 at a unit value of 280 gives 450 * 280 / 15 = 8400.00; with
// an ADIANTAMENTO_COMPRA of 400 the result is 8000.00. Because of the GROUP BY, an order without
// price lines returns no row, a case that ValorRomaneio handles.
const char* const kSqlRomaneioOrdem = R"sql(
SELECT /*PRG# 3294*/ SUM(ROUND(LP.PESO_LIQUIDO * LP.VALOR_UNITARIO / 15, 2)) - :ADIANTAMENTO_COMPRA VALOR_ROMANEIO
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 GROUP BY L.ID_ORDEM_COMPRA_GADO
)sql";

// Same sum for the lots stored in VORTA.CLAUSULA_IN under key 0, so RadioButton2Click has to fill
// that key first. Without a GROUP BY the query returns one row even when no lot matches, and
// VALOR_ROMANEIO is then null. It has no order parameter, which is why AtivaQueryValoresPauta
// binds that one conditionally.
const char* const kSqlRomaneioLote = R"sql(
SELECT /*PRG# 3294*/ SUM(ROUND(LP.PESO_LIQUIDO * LP.VALOR_UNITARIO / 15, 2)) - :ADIANTAMENTO_COMPRA VALOR_ROMANEIO
  FROM VORTA_PEC.LOTE_ABATE_PRECO LP
 WHERE LP.ID_LOTE_ABATE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 0)
)sql";

// Gives the lots in situation C that belong to the settlement. RadioButton2Click copies their IDs
// into key 0 of VORTA.CLAUSULA_IN, so this result decides which lots the per-lot calculation
// covers.
const char* const kSqlLotesAbatidos = R"sql(
SELECT /*PRG# 3294*/ DISTINCT L.ID_LOTE_ABATE, L.INTEGRAL, C.DATA_ABATE
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE AL.ID_ACERTO = :ID_ACERTO
   AND L.SITUACAO_LOTE = 'C'
   AND EXISTS (SELECT 1 FROM VORTA_PEC.CARCACA_PESAGEM CP)
)sql";

// Lists the payments of situation R. The due date is read as DD/MM/YYYY text, and the insert and
// update statements below turn it back with the same mask, so the three masks must stay equal. The
// quoted aliases are the field names that DBGrid2 binds to; renaming one empties its column.
const char* const kSqlFormasReais = R"sql(
SELECT /*PRG# 3294*/ F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO, F.CODIGO_FORMA_PAGAMENTO,
       FP.DESCRICAO "Forma Pagamento", F.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE "Especie Titulo",
       ET.DESCRICAO "Descrição Espécie Titulo", TO_CHAR(F.DATA, 'DD/MM/YYYY') DATA, F.PERCENTAGEM,
       F.VALOR, F.SEQUENCIAL_TITULO_PAGAR, F.CODIGO_EMPENHO, EM.DESCRICAO "Empenho",
       F.SITUACAO_PAGAMENTO
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F
  LEFT JOIN VORTA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = F.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = F.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = F.CODIGO_EMPENHO
 WHERE F.ID_ACERTO = :ID_ACERTO
   AND F.SITUACAO_PAGAMENTO = 'R'
 ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO
)sql";

// The row's ID comes from the sequence read in NovaFormaPagamento, not from the statement.
// SITUACAO_PAGAMENTO is bound from the row, where the same method puts R; with another value the
// new payment would not come back from kSqlFormasReais.
const char* const kSqlInsereFormaReal = R"sql(
INSERT /*PRG# 3294*/ INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO
  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,
   PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO)
VALUES
  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO,
   TO_DATE(:DATA, 'DD/MM/YYYY'), :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO)
)sql";

// ID_ACERTO and SITUACAO_PAGAMENTO are left out of the SET list, so changing a payment cannot move
// it to another settlement or out of the list shown here.
const char* const kSqlAlteraFormaReal = R"sql(
UPDATE /*PRG# 3294*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO
   SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, DATA = TO_DATE(:DATA, 'DD/MM/YYYY'),
       PERCENTAGEM = :PERCENTAGEM, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

const char* const kSqlExcluiFormaReal = R"sql(
DELETE /*PRG# 3294*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

// The title species comes from the company's row in PARAMETROS. A company without the row, or with
// ESPECIE_NAO_CONTABILIZAR null, gets no result, and the new payment then starts without a title
// species.
const char* const kSqlEspecieTitulo = R"sql(
SELECT /*PRG# 3294*/ ET.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE, ET.DESCRICAO
  FROM VORTA_FIN.ESPECIE_TITULO ET, VORTA_PEC.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ET.SEQUENCIAL_ESPECIE_TITULO = P.ESPECIE_NAO_CONTABILIZAR
)sql";

const char* const kSqlEntidade = R"sql(
SELECT /*PRG# 3294*/ ID_ENTIDADE, TIPO_ENTIDADE FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The day is a half-open range instead of an equality, so a surcharge stored with a time of day
// still counts: one saved at 14:30 lies between midnight and the next midnight. The form uses this
// query to learn whether the day has surcharges at all; the amounts used in the calculation come
// from the subquery in the species SQL.
const char* const kSqlAcrescimoPauta = R"sql(
SELECT /*PRG# 3294*/ ID_ACRESCIMO_PAUTA, ID_ESPECIE_GADO, VALOR_ACRESCIMO
  FROM VORTA_PEC.ACRESCIMO_PAUTA
 WHERE DATA >= TRUNC(:DATA) AND DATA < TRUNC(:DATA) + 1
)sql";

const char* const kSqlIntegralLote = R"sql(
SELECT /*PRG# 3294*/ INTEGRAL FROM VORTA_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

// The window sums repeat the lot's totals on each price line, so reading the first row is enough.
// Lines of 25 and 15 heads both return QUANTIDADE 40. A lot without price lines returns no row
// rather than a null total.
const char* const kSqlQuantidadesLote = R"sql(
SELECT /*PRG# 3294*/ SUM(QUANTIDADE) OVER () QUANTIDADE, SUM(QUANTIDADE_ACERTO) OVER () QUANTIDADE_ACERTO
  FROM VORTA_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

// The caller reads just the first row, so the ORDER BY decides which price line that is: the one
// with the lowest ID.
const char* const kSqlPrimeiroPreco = R"sql(
SELECT /*PRG# 3294*/ QUANTIDADE, QUANTIDADE_ACERTO FROM VORTA_PEC.LOTE_ABATE_PRECO
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE ORDER BY ID_LOTE_ABATE_PRECO
)sql";

const char* const kSqlDesfazIrrf = R"sql(
begin VORTA_MAT.pkg_tributacao_entrada.desfaz_calculo_IRRF_CSLL(:NOTA); end;
)sql";

const char* const kSqlAcerto = R"sql(
UPDATE /*PRG# 3294*/ VORTA_PEC.ACERTO
   SET VALOR_BRUTO = :SUBTOTAL, ICMS_ORIGEM = :VALOR_ICMS, ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL,
       VALOR_FUNRURAL = :VALOR_FUNRURAL, VALOR_ADIANTAMENTO = :ADIANTAMENTO,
       VALOR_LIQUIDO = :TOTAL_LIQUIDO
 WHERE ID_ACERTO = :ID_ACERTO
)sql";

// Changes the advance of the invoice that carries the funrural account from the parameters. It is
// a plain update, so an invoice without such an advance gets none from here.
const char* const kSqlAdiantamentoFunrural = R"sql(
UPDATE /*PRG# 3294*/ VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA SET VALOR = :VALOR
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_EMPENHO = :EMPENHO_FUNRURAL
)sql";

const char* const kSqlNota = R"sql(
UPDATE /*PRG# 3294*/ VORTA_MAT.NOTA_ENTRADA
   SET VALOR_TOTAL = :SUBTOTAL, VALOR_ICMS = :VALOR_ICMS, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,
       TOTAL_PRODUTOS = :TOTAL_LIQUIDO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// The procedure receives the invoice and company codes but no amounts, so any invoice values it
// works with have to be in the tables before the call.
const char* const kSqlTributacao = R"sql(
begin VORTA_MAT.pkg_tributacao_entrada.gera_tributacao_faturamento(:NOTA, :CODIGO_EMPRESA); end;
)sql";

// Matches an item by invoice and species and does not insert, so a species in the grid takes
// effect where the invoice already has an item for it.
const char* const kSqlItem = R"sql(
UPDATE /*PRG# 3294*/ VORTA_PEC.ITEM_ESPECIE_NOTA
   SET QUANTIDADE = :QUANTIDADE, ALIQUOTA_ICMS = :ALIQUOTA_ICMS, VALOR_UNITARIO = :VALOR_UNITARIO,
       VALOR_TOTAL = :VALOR_TOTAL
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

const char* const kSqlFormaFiscal = R"sql(
UPDATE /*PRG# 3294*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = :VALOR
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :ID_ACERTO_FORMA_PAGAMENTO
)sql";

const char* const kSqlIntegral = R"sql(
UPDATE /*PRG# 3294*/ VORTA_PEC.LOTE_ABATE SET INTEGRAL = :INTEGRAL WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

const char* const kSqlOutrosImpostos = R"sql(
begin VORTA_MAT.pkg_tributacao_entrada.calcula_outros_impostos(:NOTA); end;
)sql";

const char* const kFormatoValor = "##,###,##0.00";
const char* const kFormatoAliquota = "##,###,##0.0000";

}  // namespace

// MontaDatasets has to run before MontaTela: the grids and edits are bound to data sources that
// the first one creates, and MontaTela also hooks AfterOpen on both in-memory tables.
TF_CalculoFaturamentoEntrada::TF_CalculoFaturamentoEntrada(TComponent* owner)
    : TCF_CalculoFaturamentoEntrada(owner) {
  Caption = "Calculo do Faturamento de Entrada";
  F_CalculoFaturamentoEntrada = this;
  MontaDatasets();
  MontaTela();
}

TF_CalculoFaturamentoEntrada::~TF_CalculoFaturamentoEntrada() {
  // A newer instance may have taken over the global pointer. The comparison keeps the destruction
  // of an older form from clearing the pointer to the newer one.
  if (F_CalculoFaturamentoEntrada == this) F_CalculoFaturamentoEntrada = nullptr;
}

// Creates the queries in two roles. Some merely hold SQL text that is copied into a working query
// (Q_Especies, Q_LoteAbatePreco), and the others are opened themselves. The results go into two
// in-memory tables, whose column names are the contract between the fill loops, the bound edits
// and AtualizaAcerto.
void TF_CalculoFaturamentoEntrada::MontaDatasets() {
  auto modelo = [this](const char* nome, const char* sql) {
    TQuery* q = QueryDaTela(this, nome, sql);
    return q;
  };
  // These six queries are templates over just two SQL texts, one for the order and one for the
  // lots. They are kept apart because Especies compares the pointer it receives: Q_AcrescimoOrdem
  // and Q_AcrescimoLote switch the day's surcharge on although their text equals that of the
  // others.
  Q_BkpValoresPauta = modelo("Q_BkpValoresPauta", kSqlEspeciesOrdem);
  Q_Valores_Pauta_Lote = modelo("Q_Valores_Pauta_Lote", kSqlEspeciesLote);
  Q_AcrescimoOrdem = modelo("Q_AcrescimoOrdem", kSqlEspeciesOrdem);
  Q_AcrescimoLote = modelo("Q_AcrescimoLote", kSqlEspeciesLote);
  Q_BkpCalculo = modelo("Q_BkpCalculo", kSqlEspeciesOrdem);
  Q_Calculo_Lote = modelo("Q_Calculo_Lote", kSqlEspeciesLote);
  Q_Especies = QueryDaTela(this, "Q_Especies");
  Q_BacLoteAbatePreco = modelo("Q_BacLoteAbatePreco", kSqlRomaneioOrdem);
  Q_LoteAbatePrecoLote = modelo("Q_LoteAbatePrecoLote", kSqlRomaneioLote);
  Q_LoteAbatePreco = QueryDaTela(this, "Q_LoteAbatePreco");
  Q_LotesAbatidos = QueryDaTela(this, "Q_LotesAbatidos", kSqlLotesAbatidos);

  // Line values and totals share one table, with the totals repeated on each row. That lets the
  // single-value edits below the grid bind to the same data source and show the same totals
  // whichever species is selected.
  Q_ValoresPauta = make<TMemTable>(this, "Q_ValoresPauta");
  for (const char* c : {"DESCRICAO"}) Q_ValoresPauta->FieldDefs.Add(c, ftString, 100);
  for (const char* c :
       {"ID_ESPECIE_GADO_NOTA", "QUANTIDADE", "VALOR", "ALIQUOTA_ICMS", "ALIQUOTA FUNRURAL",
        "VALOR APURADO", "VALOR ICMS", "VALOR TOTAL", "ADIANTAMENTO", "TOTAL ROMANEIO", "SUBTOTAL",
        "VALOR FUNRURAL", "TOTAL LIQUIDO", "DIFERENCA"})
    Q_ValoresPauta->FieldDefs.Add(c, ftFloat);
  DS_ValoresPauta = FonteDe(this, "DS_ValoresPauta", Q_ValoresPauta);
  // Same layout for the calculation with a percentage. The numeric columns are ftFloat, which the
  // formatting hook in MontaTela relies on to find them.
  Q_Calculo = make<TMemTable>(this, "Q_Calculo");
  Q_Calculo->FieldDefs.Add("DESCRICAO", ftString, 100);
  for (const char* c :
       {"ID_ESPECIE_GADO_NOTA", "TOTAL_CABECAS", "QUANTIDADE", "VALOR UNITARIO PAUTA",
        "ALIQUOTA_ICMS", "ALIQUOTA FUNRURAL", "VALOR ICMS", "VALOR TOTAL", "ADIANTAMENTO",
        "A EMBUTIR", "EMBUTIR POR CABECA", "VALOR TOTAL EMBUTIDO", "VALOR DOS PRODUTOS NF",
        "VALOR FUNRURAL", "VALOR UNITARIO EMBUTIDO", "SUBTOTAL", "TOTAL LIQUIDO", "NP"})
    Q_Calculo->FieldDefs.Add(c, ftFloat);
  DS_Calculo = FonteDe(this, "DS_Calculo", Q_Calculo);

  Q_AcertoFormaPagamento = QueryDaTela(this, "Q_AcertoFormaPagamento", kSqlFormasReais);
  // The date column arrives as DD/MM/YYYY text from TO_CHAR, so the field is declared as a string
  // of ten characters to match what the update SQL sends back through TO_DATE.
  Q_AcertoFormaPagamento->SetFieldType("DATA", ftString, 10);
  Upd_AcertoFormaPagamento =
      AtualizacaoDaQuery(this, "Upd_AcertoFormaPagamento", Q_AcertoFormaPagamento,
                         {.InsertSQL = kSqlInsereFormaReal,
                          .ModifySQL = kSqlAlteraFormaReal,
                          .DeleteSQL = kSqlExcluiFormaReal});
  Q_AcertoFormaPagamento->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("PERCENTAGEM")->DisplayFormat = kFormatoValor;
    ds.FieldByName("VALOR")->DisplayFormat = kFormatoValor;
  };
  // Inserting a row, which EditaFormaPagamento starts through the dialog's NovoRegistro, brings
  // NovaFormaPagamento into play to give the payment its key, settlement and proposed value.
  Q_AcertoFormaPagamento->AfterInsert = [this](TDataSet&) { NovaFormaPagamento(); };
  // Last step before a payment is stored. It reads the open dialog through its global pointer and
  // does nothing when there is no dialog.
  Q_AcertoFormaPagamento->BeforePost = [](TDataSet& ds) {
    TF_CalculoDetalheAcertoFormaPagamento* d = F_CalculoDetalheAcertoFormaPagamento;
    if (!d) return;
    // The title species chosen in the dialog replaces the one in the row. With nothing chosen, or
    // the lookup closed or empty, the row keeps its value, for a new payment the default set by
    // NovaFormaPagamento.
    if (d->Q_EspecieTitulo->Active() && !d->Q_EspecieTitulo->IsEmpty() &&
        !d->DBLookupComboBox1->KeyValue().IsNull())
      ds.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
          ->SetValue(d->Q_EspecieTitulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant());
    // With a unified chart of accounts the account must be valid for the invoice's company. The
    // exception stops the post, so the row stays in edit and the user can correct it. A payment
    // without an account passes, because the check is skipped when CODIGO_EMPENHO is null.
    if (d->plano_contas_unificado == 1 && !ds.FieldByName("CODIGO_EMPENHO")->IsNull() &&
        !TCF_DetalheAcertoFormaPagamento::ContaContabilValida(
            ds.FieldByName("CODIGO_EMPENHO")->AsVariant(),
            F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant()))
      throw Exception(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
  };
  DS_AcertoFormaPagamento = FonteDe(this, "DS_AcertoFormaPagamento", Q_AcertoFormaPagamento);
  Q_EspecieTitulo = QueryDaTela(this, "Q_EspecieTitulo", kSqlEspecieTitulo);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidade);
  Q_AcrescimoPauta = QueryDaTela(this, "Q_AcrescimoPauta", kSqlAcrescimoPauta);
}

// Builds the controls in code and connects them to the datasets. The click handlers are attached
// near the end, after the controls and their initial states exist.
void TF_CalculoFaturamentoEntrada::MontaTela() {
  auto campo = [this](const char* nome, TWinControl* pai, const char* rotulo, TDataSource* fonte,
                      const char* coluna) {
    // A null caption means no label is created here. The funrural fields use this: their labels
    // are members created separately, because FormShow rewrites their text with the name found in
    // the parameters.
    TLabel* l = rotulo ? Rotulo(this, std::string("lbl") + nome, pai, rotulo) : nullptr;
    (void)l;
    TDBEdit* e = CampoDB(this, nome, pai, fonte, coluna);
    e->ReadOnly = true;
    return e;
  };
  // Display formats belong to the fields, and both tables are closed and created again for each
  // calculation, so the formats are applied on opening rather than once. The funrural rate gets
  // four decimals, since two would leave no room for finer rates; the other floats get two.
  auto formata = [](TDataSet& ds) {
    for (int i = 0; i < ds.FieldCount(); ++i) {
      TField* f = ds.Fields(i);
      if (f->DataType() != ftFloat) continue;
      f->DisplayFormat = f->FieldName() == "ALIQUOTA FUNRURAL" ? kFormatoAliquota : kFormatoValor;
    }
  };
  // Both tables share the hook. It tells columns apart by type and name, so a new ftFloat column
  // gets the money format without further code.
  Q_ValoresPauta->AfterOpen = formata;
  Q_Calculo->AfterOpen = formata;

  GroupBox1 = Grupo(this, "GroupBox1", this, "Valores Pauta");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", GroupBox1);
  DBGrid1->SetDataSource(DS_ValoresPauta);
  DBGrid1->ReadOnly = true;
  for (auto [c, t] :
       {std::pair{"DESCRICAO", "Espécie"}, std::pair{"QUANTIDADE", "Quantidade"},
        std::pair{"VALOR", "Valor Unit. Pauta"}, std::pair{"ALIQUOTA_ICMS", "Aliquota ICMS"},
        std::pair{"VALOR APURADO", "Valor Apurado"}, std::pair{"VALOR TOTAL", "ValorTotal"}})
    DBGrid1->AddColumn(c)->Title.Caption = t;
  DBEdit1 = campo("DBEdit1", GroupBox1, "ICMS Origem", DS_ValoresPauta, "VALOR ICMS");
  DBEdit2 = campo("DBEdit2", GroupBox1, "Alíquota ICMS", DS_ValoresPauta, "ALIQUOTA_ICMS");
  Label3 = Rotulo(this, "Label3", GroupBox1, "Alíquota Funrural");
  DBEdit3 = campo("DBEdit3", GroupBox1, nullptr, DS_ValoresPauta, "ALIQUOTA FUNRURAL");
  DBEdit4 = campo("DBEdit4", GroupBox1, "Adiantamento", DS_ValoresPauta, "ADIANTAMENTO");
  DBEdit5 = campo("DBEdit5", GroupBox1, "Total Líquido NF", DS_ValoresPauta, "TOTAL LIQUIDO");
  DBEdit6 = campo("DBEdit6", GroupBox1, "Valor do Romaneio", DS_ValoresPauta, "TOTAL ROMANEIO");
  SpeedButton4 = Botao(this, "SpeedButton4", GroupBox1, "", "Atualiza Acerto com Valores da Pauta");
  SpeedButton6 = Botao(this, "SpeedButton6", GroupBox1, "", "Insere Acréscimo para a Pauta");
  SpeedButton7 = Botao(this, "SpeedButton7", GroupBox1, "",
                       "Atualiza Valores acrescentando o Valor Acréscimo");
  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  DBGrid1->PopupMenu = PopupMenu3;
  // The menu items go through the button and check that it is enabled first. Otherwise the
  // shortcut would run the command while the button is greyed out, for example on a closed
  // settlement.
  ItemMenu(this, PopupMenu3, "AtualizaAcerto1", "Atualiza Acerto", "Ctrl+A", [this](TObject*) {
    if (SpeedButton4->Enabled()) SpeedButton4->Click();
  });
  ItemMenu(this, PopupMenu3, "InsereAcrescimo1", "Insere Acréscimo", "Ctrl+I", [this](TObject*) {
    if (SpeedButton6->Enabled()) SpeedButton6->Click();
  });
  ItemMenu(this, PopupMenu3, "AtualizaAcrescimo1", "Atualiza Acerto com Acréscimo", "Ctrl+Alt+A",
           [this](TObject*) {
             if (SpeedButton7->Enabled()) SpeedButton7->Click();
           });

  CheckBox1 = make<TCheckBox>(this, "CheckBox1", this);
  CheckBox1->Caption = "&Integral";
  // The check box opens the way to the percentage calculation. The percentage field and its button
  // start disabled and follow the box through CheckBox1Click.
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  Rotulo(this, "Label7", this, "% Sobre o Valor da Pauta");
  NumEdit1 = make<TNumEdit>(this, "NumEdit1", this);
  NumEdit1->Decimals = 2;
  NumEdit1->SetEnabled(false);
  SpeedButton1 = Botao(this, "SpeedButton1", this, "", "Executa");
  SpeedButton1->SetEnabled(false);

  GroupBox2 = Grupo(this, "GroupBox2", this, "Cálculo do Faturamento");
  DBGrid3 = make<TDBGrid>(this, "DBGrid3", GroupBox2);
  DBGrid3->SetDataSource(DS_Calculo);
  DBGrid3->ReadOnly = true;
  for (auto [c, t] : {std::pair{"DESCRICAO", "Espécie"}, std::pair{"QUANTIDADE", "Quantidade"},
                      std::pair{"VALOR UNITARIO PAUTA", "Valor Unit. Pauta"},
                      std::pair{"ALIQUOTA_ICMS", "Aliquota ICMS"},
                      std::pair{"VALOR UNITARIO EMBUTIDO", "Valor Apurado"},
                      std::pair{"VALOR TOTAL EMBUTIDO", "Valor Total"}})
    DBGrid3->AddColumn(c)->Title.Caption = t;
  // Writes the rows of Q_Calculo, which SpeedButton1 has to fill first. Without them
  // AtualizaAcerto raises its message and changes nothing.
  SpeedButton2 =
      Botao(this, "SpeedButton2", GroupBox2, "", "Atualiza Acerto com Valores Calculados");
  DBEdit7 =
      campo("DBEdit7", GroupBox2, "Valor dos Produtos (NF)", DS_Calculo, "VALOR DOS PRODUTOS NF");
  DBEdit8 = campo("DBEdit8", GroupBox2, "ICMS Origem", DS_Calculo, "VALOR ICMS");
  DBEdit9 = campo("DBEdit9", GroupBox2, "Alíquota ICMS", DS_Calculo, "ALIQUOTA_ICMS");
  DBEdit10 = campo("DBEdit10", GroupBox2, "Subtotal", DS_Calculo, "SUBTOTAL");
  // Kept as a member without a fixed name for the levy; FormShow sets the caption, as it does for
  // Label14 and Label3.
  Label13 = Rotulo(this, "Label13", GroupBox2, "Alíquota Funrural");
  DBEdit11 = campo("DBEdit11", GroupBox2, nullptr, DS_Calculo, "ALIQUOTA FUNRURAL");
  Label14 = Rotulo(this, "Label14", GroupBox2, "Valor Funrural");
  DBEdit12 = campo("DBEdit12", GroupBox2, nullptr, DS_Calculo, "VALOR FUNRURAL");
  DBEdit13 = campo("DBEdit13", GroupBox2, "Adiantamentos", DS_Calculo, "ADIANTAMENTO");
  DBEdit14 = campo("DBEdit14", GroupBox2, "Valor Líquido", DS_Calculo, "TOTAL LIQUIDO");
  DBEdit15 = campo("DBEdit15", GroupBox2, "Valor NP", DS_Calculo, "NP");
  PopupMenu4 = make<TPopupMenu>(this, "PopupMenu4");
  DBGrid3->PopupMenu = PopupMenu4;
  ItemMenu(this, PopupMenu4, "Executa1", "&Executa", "F9", [this](TObject*) {
    if (SpeedButton1->Enabled()) SpeedButton1->Click();
  });
  ItemMenu(this, PopupMenu4, "AtualizaAcerto2", "Atualiza Acerto", "Ctrl+A", [this](TObject*) {
    if (SpeedButton2->Enabled()) SpeedButton2->Click();
  });

  GroupBox3 = Grupo(this, "GroupBox3", this, "Pagamento");
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", GroupBox3);
  DBGrid2->SetDataSource(DS_AcertoFormaPagamento);
  DBGrid2->ReadOnly = true;
  for (auto [c, t] :
       {std::pair{"Forma Pagamento", "Forma"}, std::pair{"Descrição Espécie Titulo", "Espécie"},
        std::pair{"PERCENTAGEM", "Porcentagem"}, std::pair{"DATA", "Vencimento"},
        std::pair{"VALOR", "Valor"}})
    DBGrid2->AddColumn(c)->Title.Caption = t;
  SpeedButton5 = Botao(this, "SpeedButton5", GroupBox3, "", "Altera Item da Oferta");
  SpeedButton3 = Botao(this, "SpeedButton3", GroupBox3, "", "Exclui Item da Oferta");
  SpeedButton8 = Botao(this, "SpeedButton8", GroupBox3, "", "Imprimir Nota Promissória");
  DBGrid2->OnDblClick = [this](TObject*) {
    if (SpeedButton5->Enabled()) SpeedButton5->Click();
  };
  // The payments' popup: adding is not offered, changing and deleting keep
  // their keys without showing.
  DBGrid2->PopupMenu = PopupMenu2;
  Adiciona1->Enabled = false;
  Adiciona1->Visible = false;
  Modifica1->ShortCut = TextToShortCut("Enter");
  Modifica1->Visible = false;
  Modifica1->OnClick = [this](TObject*) {
    if (SpeedButton5->Enabled()) SpeedButton5->Click();
  };
  Exclui1->Visible = false;
  Exclui1->OnClick = [this](TObject*) {
    if (SpeedButton3->Enabled()) SpeedButton3->Click();
  };
  ItemMenu(this, PopupMenu2, "ImprimeFormaPagamento1", "Imprime Forma Pagamento", "Ctrl+I",
           [this](TObject*) {
             if (SpeedButton8->Enabled()) SpeedButton8->Click();
           });

  RadioButton1 = make<TRadioButton>(this, "RadioButton1", ToolBar1);
  RadioButton1->Caption = "Cálculo para a Ordem de Compra";
  RadioButton2 = make<TRadioButton>(this, "RadioButton2", ToolBar1);
  RadioButton2->Caption = "Cálculo por Lote";
  // The per-lot option is checked before any OnClick is attached, so this line cannot start a
  // calculation while the form is still being constructed. FormShow runs the first one, once the
  // rates are known.
  RadioButton2->SetChecked(true);

  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  // The calculation writes the settlement back through its own buttons; no
  // menu item or shortcut of the base saves or adds a row it does not have.
  B_Novo->SetVisible(false);
  B_Grava->SetVisible(false);
  for (TMenuItem* item : {Novo1, Grava1}) {
    item->Visible = false;
    item->Enabled = false;
  }
}

// ---- the values ---------------------------------------------------------------

double TF_CalculoFaturamentoEntrada::AliquotaFunrural() {
  // Just a seller of type F gets the rate held in ValorCalc. Another type, or a seller not found,
  // gives 0 whatever ValorCalc holds. Q_Entidade has to be opened before this is asked, which
  // FormShow does ahead of the first calculation.
  return !Q_Entidade->IsEmpty() && Q_Entidade->FieldByName("TIPO_ENTIDADE")->AsString() == "F"
             ? ValorCalc
             : 0;
}

// Reads the total from whichever romaneio query was opened last, so Q_LoteAbatePreco must be
// reopened before the pauta values are rebuilt for another scope. The discount is taken off even
// without a row: a total of 8000 with desconto_pf 150 gives 7850, and no row gives -150.
double TF_CalculoFaturamentoEntrada::ValorRomaneio() {
  const double r0 = Q_LoteAbatePreco->Active() && !Q_LoteAbatePreco->IsEmpty()
                        ? NumeroCampo(Q_LoteAbatePreco, "VALOR_ROMANEIO")
                        : 0;
  return r0 - F_FaturamentoDetalhe->desconto_pf;
}

// Collects what the two calculations share besides the species. Nothing is cached, so a change in
// the advance, the discount or the romaneio query counts from the next calculation on.
TParametrosPauta TF_CalculoFaturamentoEntrada::Parametros() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  const std::string uf = detalhe->Q_Acerto->FieldByName("UF")->AsString();
  TParametrosPauta p;
  p.Funrural = AliquotaFunrural();
  p.DestacaFunrural = NumeroCampo(detalhe->Q_Parametros, "DESTACA_FUNRURAL_NOTA") == 1;
  p.EmpresaSP = F_FaturamentoEntrada->Q_Empresa->FieldByName("UF")->AsString() == "SP";
  // The region is looked up from the settlement's state, not the company's; the company's state
  // decides just the EmpresaSP flag above.
  p.RegiaoDE =
      BuscaValorCampo("VORTA_MAT.ESTADO", "CODIGO_REGIAO_UF", "UF", Variant(uf)).AsString() == "DE";
  p.Romaneio = ValorRomaneio();
  // The advance is read from the detail form's member, which FormShow loads from the settlement,
  // and not from the dataset field.
  p.Adiantamento = detalhe->adiantamento;
  return p;
}

// Runs one of the template queries and reduces its rows to one entry per species, description and
// ICMS rate. TotalCabecas is an output: it is reset here and returns the settled heads over the
// rows read. Lotes must agree with Modelo, because it chooses which parameter gets bound.
std::vector<TEspeciePauta> TF_CalculoFaturamentoEntrada::Especies(TQuery* Modelo, bool Lotes,
                                                                  double& TotalCabecas) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  // The working query must be closed before its SQL text is replaced. Copying the text leaves the
  // templates themselves unopened.
  Q_Especies->Close();
  Q_Especies->SQL.SetText(Modelo->SQL.Text());
  // The surcharge is recognised by the identity of the template, not by its text. A new surcharge
  // template has to be added to this comparison, or its rows come back without VALOR_ACRESCIMO.
  const bool acrescimo = Modelo == Q_AcrescimoOrdem || Modelo == Q_AcrescimoLote;
  // Chooses which heads are counted. For a price line of 40 heads with 30 settled, 1 gives the 30
  // settled and any other value gives the remaining 10.
  Q_Especies->ParamByName("SITUACAO").SetValue(Variant(situacao));
  Q_Especies->ParamByName("UF").SetValue(detalhe->Q_Acerto->FieldByName("UF")->AsVariant());
  Q_Especies->ParamByName("COM_ACRESCIMO").SetValue(Variant(acrescimo ? 1 : 0));
  // The day comes from the database server, so a wrong clock on the workstation does not pick
  // another day's surcharge.
  Q_Especies->ParamByName("DATA").SetValue(Variant(DateOf(DataHoraServidor())));
  // The two SQL texts differ in one parameter: the lot version filters the producer notes by
  // seller, the order version filters notes and lots by order. The lots themselves are not a
  // parameter; they must already be in key 0 of VORTA.CLAUSULA_IN.
  if (Lotes)
    Q_Especies->ParamByName("ID_ENTIDADE").SetValue(Variant(id_entidade));
  else
    Q_Especies->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(detalhe->OrdemCompra());
  // The SQL joins the producer notes as distinct order, rate and state. Three notes at the same
  // rate therefore join as one row, and 40 heads stay 40 instead of becoming 120.
  Q_Especies->Open();
  // Per species: the heads of the groups that have any, at the mean pauta
  // of those groups.
  struct Soma {
    // Running totals of one entry. The pauta sum and the group count stay outside the entry
    // because its mean can be worked out only after the last row.
    TEspeciePauta e;
    double pautas = 0;
    int grupos = 0;
  };
  // The ICMS rate is part of the key, so a species with notes at 12 and at 7 becomes two lines,
  // each with its own rate.
  std::map<std::tuple<double, std::string, double>, Soma> somas;
  // Remembers the order in which keys first appear, so the grid follows the query's order rather
  // than the sorting of the map.
  std::vector<std::tuple<double, std::string, double>> ordem;
  TotalCabecas = 0;
  for (Q_Especies->First(); !Q_Especies->Eof(); Q_Especies->Next()) {
    // Added before the zero test on purpose of the total: a line with 20 heads, all settled,
    // contributes 0 to the quantity when situacao is 0 but still adds its 20 settled heads here.
    TotalCabecas += NumeroCampo(Q_Especies, "CABECAS_ACERTO");
    const double q = NumeroCampo(Q_Especies, "QUANTIDADE");
    // A group without heads must not enter the mean either. Its pauta would shift the price of the
    // species although none of its heads are counted.
    if (q == 0) continue;
    const auto chave = std::make_tuple(NumeroCampo(Q_Especies, "ID_ESPECIE_GADO_NOTA"),
                                       Q_Especies->FieldByName("DESCRICAO")->AsString(),
                                       NumeroCampo(Q_Especies, "ALIQUOTA_ICMS"));
    // try_emplace leaves an existing entry untouched, so quantities keep adding up, and its flag
    // tells whether the key is new and has to be recorded in the order list.
    auto [it, novo] = somas.try_emplace(chave);
    if (novo) ordem.push_back(chave);
    Soma& s = it->second;
    s.e.Especie = std::get<0>(chave);
    s.e.Descricao = std::get<1>(chave);
    s.e.AliquotaIcms = std::get<2>(chave);
    s.e.Quantidade += q;
    // Overwritten rather than summed: the subquery depends on the species and the day alone, so
    // the groups of one species carry the same surcharge, and adding them would multiply it.
    s.e.Acrescimo = NumeroCampo(Q_Especies, "VALOR_ACRESCIMO");
    s.pautas += NumeroCampo(Q_Especies, "VALOR");
    s.grupos += 1;
  }
  std::vector<TEspeciePauta> especies;
  for (const auto& chave : ordem) {
    Soma& s = somas[chave];
    // A simple mean over the groups, not weighted by heads: 10 heads at 1500 and 30 heads at 1700
    // give 40 heads at 1600, not 1650. The divisor cannot be zero, because an entry exists just
    // when a group was counted.
    s.e.Pauta = s.pautas / s.grupos;
    especies.push_back(s.e);
  }
  return especies;
}

// Rebuilds the pauta grid from one template. Q_LoteAbatePreco has to be open for the wanted scope
// beforehand, since Parametros takes the romaneio total from it.
void TF_CalculoFaturamentoEntrada::PreencheValoresPauta(TQuery* Modelo, bool Lotes) {
  // Especies requires this output, but the pauta calculation does not use the number of settled
  // heads.
  double cabecas = 0;
  const std::vector<TEspeciePauta> especies = Especies(Modelo, Lotes, cabecas);
  const TParametrosPauta p = Parametros();
  const TValoresPauta v = ValoresPauta(especies, p);
  TMemTable* t = Q_ValoresPauta;
  // Closing and creating the table again drops the former rows. With no species it stays open and
  // empty, which SpeedButton1Click and AtualizaAcerto test for.
  t->Close();
  t->CreateDataSet();
  for (const TLinhaValorPauta& l : v.Linhas) {
    t->Append();
    auto f = [t](const char* c, double x) { t->FieldByName(c)->SetValue(Variant(x)); };
    f("ID_ESPECIE_GADO_NOTA", l.Especie);
    t->FieldByName("DESCRICAO")->SetValue(Variant(l.Descricao));
    f("QUANTIDADE", l.Quantidade);
    f("VALOR", l.Valor);
    f("ALIQUOTA_ICMS", l.AliquotaIcms);
    f("ALIQUOTA FUNRURAL", p.Funrural);
    f("VALOR APURADO", l.ValorApurado);
    // Values taken from v and p, such as this one, are totals or shared rates written equally to
    // each row; those taken from l belong to the species.
    f("VALOR ICMS", v.ValorIcms);
    f("VALOR TOTAL", l.ValorTotal);
    f("ADIANTAMENTO", p.Adiantamento);
    f("TOTAL ROMANEIO", v.TotalRomaneio);
    f("SUBTOTAL", v.Subtotal);
    f("VALOR FUNRURAL", v.ValorFunrural);
    f("TOTAL LIQUIDO", v.TotalLiquido);
    f("DIFERENCA", v.Diferenca);
    t->Post();
  }
  // Back to the first row, so the bound edits and the next reader find a current record instead of
  // the end of the table.
  t->First();
}

// Recalculates the pauta grid for the scope chosen in the radio buttons. Both halves must use the
// same scope: the romaneio total and the species rows are compared in the result, and mixing the
// order with the lots would make the difference meaningless.
void TF_CalculoFaturamentoEntrada::AtivaQueryValoresPauta() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  const bool ordem = RadioButton1->Checked();
  Q_LoteAbatePreco->Close();
  Q_LoteAbatePreco->SQL.SetText(ordem ? Q_BacLoteAbatePreco->SQL.Text()
                                      : Q_LoteAbatePrecoLote->SQL.Text());
  // Bound for the order alone, because the SQL for the lots does not contain this parameter.
  if (ordem) Q_LoteAbatePreco->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(detalhe->OrdemCompra());
  Q_LoteAbatePreco->ParamByName("ADIANTAMENTO_COMPRA")
      .SetValue(Variant(NumeroCampo(detalhe->Q_Acerto, "ADIANTAMENTO_COMPRA")));
  // Must be open before the next call, which reads the total through Parametros and ValorRomaneio.
  Q_LoteAbatePreco->Open();
  PreencheValoresPauta(ordem ? Q_BkpValoresPauta : Q_Valores_Pauta_Lote, !ordem);
}

// Reloads the payments of the current settlement. It is also the last step of EditaFormaPagamento,
// so the grid shows what is stored in the database after a dialog, whether it was confirmed or
// not.
void TF_CalculoFaturamentoEntrada::AtivaQueryPagamento() {
  Q_AcertoFormaPagamento->Close();
  Q_AcertoFormaPagamento->ParamByName("ID_ACERTO")
      .SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_AcertoFormaPagamento->Open();
  // Change, delete and print need a payment to act on, so their buttons depend on there being one.
  const bool linhas = !Q_AcertoFormaPagamento->IsEmpty();
  for (TSpeedButton* b : {SpeedButton5, SpeedButton3, SpeedButton8}) b->SetEnabled(linhas);
}

// ---- showing and closing --------------------------------------------------------

void TF_CalculoFaturamentoEntrada::FormShow(TObject* Sender) {
  // The base class goes first. The steps after it depend on each other: the advance, the seller,
  // the funrural rate and the lot situation must be known before RadioButton2Click runs the first
  // calculation.
  TCF_CalculoFaturamentoEntrada::FormShow(Sender);
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  TQuery* parametros = detalhe->Q_Parametros;
  // Starts from the advance stored in the settlement. Both calculations read this member, and
  // AtualizaAcerto writes the value back through the ADIANTAMENTO column.
  detalhe->adiantamento = NumeroCampo(acerto, "VALOR_ADIANTAMENTO");
  const std::string nome = parametros->FieldByName("DESCRICAO_FUNRURAL")->AsString();
  Label3->Caption = "Alíquota " + nome;
  Label13->Caption = "Alíquota " + nome;
  Label14->Caption = "Valor " + nome;
  {
    auto q = AbreQuery(kSqlEntidade,
                       {{"CODIGO_ENTIDADE", acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant()}});
    // The seller's internal ID filters the producer notes in the per-lot SQL. If the code is not
    // found, the member keeps its former value.
    if (!q->IsEmpty()) id_entidade = NumeroCampo(q.get(), "ID_ENTIDADE");
  }
  // A settlement marked ENCERRADO is closed. SpeedButton1 is not in the list below because it
  // depends on CheckBox1, which is.
  const bool aberto = NumeroCampo(acerto, "ENCERRADO") != 1;
  for (TControl* c :
       std::initializer_list<TControl*>{SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                                        SpeedButton6, SpeedButton7, SpeedButton8, CheckBox1})
    c->SetEnabled(aberto);
  // The funrural rate: the configured one of the seller's kind, else 2.25
  // (2.3 with the shortcuts' option) at every showing.
  if (ValorOuZero(parametros->FieldByName("UTILIZA_ALIQUOTA_DESCONTO")->Value()) != 0) {
    // The configured rate is chosen by the seller loaded in the item form. When that query is
    // closed or empty, fisica is false and the rate for legal entities is loaded.
    TQuery* vendedor = F_ItemFaturamentoDetalhe->Q_Entidade;
    const bool fisica = vendedor->Active() && !vendedor->IsEmpty() &&
                        vendedor->FieldByName("TIPO_ENTIDADE")->AsString() == "F";
    ValorCalc =
        NumeroCampo(parametros, fisica ? "FUNRURAL_PESSOA_FISICA" : "FUNRURAL_PESSOA_JURIDICA");
  } else {
    ValorRandomico = 0;
    const bool opcao23 =
        F_FaturamentoEntradaAtalhos && F_FaturamentoEntradaAtalhos->CheckBox1->Checked();
    // The shortcuts form may not exist, in which case the lower rate applies.
    ValorCalc = opcao23 ? 2.3 : 2.25;
  }
  // This form's own copy of the seller, kept open because AliquotaFunrural checks its type in each
  // calculation.
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_ENTIDADE")
      .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
  Q_Entidade->Open();
  {
    // lote must hold the lot's ID by now. If the lot is not found, situacao_atual keeps its value.
    auto q = AbreQuery(kSqlIntegralLote, {{"ID_LOTE_ABATE", Variant(lote)}});
    if (!q->IsEmpty()) situacao_atual = NumeroCampo(q.get(), "INTEGRAL") == 1 ? 1 : 0;
  }
  // Decides which heads the species SQL counts. The detail form's situation query wins when it has
  // a row; then the lot's own INTEGRAL flag; then the quantities. A lot of 40 heads with 30
  // settled gets situacao 1, so its 30 settled heads are priced, while equal quantities leave the
  // member as it was.
  if (detalhe->Q_SituacaoLote->Active() && !detalhe->Q_SituacaoLote->IsEmpty()) {
    situacao = NumeroCampo(detalhe->Q_SituacaoLote, "integral") == 1 ? 1 : 0;
  } else if (situacao_atual == 1) {
    situacao = 1;
  } else {
    auto q = AbreQuery(kSqlQuantidadesLote, {{"ID_LOTE_ABATE", Variant(lote)}});
    if (!q->IsEmpty() &&
        NumeroCampo(q.get(), "QUANTIDADE") != NumeroCampo(q.get(), "QUANTIDADE_ACERTO"))
      situacao = 1;
  }
  // Called directly instead of relying on a click, because the option is already checked. It fills
  // the lot list and runs the first calculation with the values set above.
  RadioButton2Click(RadioButton2);
  AtivaQueryPagamento();
  Q_AcrescimoPauta->Close();
  Q_AcrescimoPauta->ParamByName("DATA").SetValue(Variant(DateOf(DataHoraServidor())));
  Q_AcrescimoPauta->Open();
  // Applying surcharges needs both an open settlement and at least one surcharge registered for
  // the day, so this overrides the state set in the loop above.
  SpeedButton7->SetEnabled(!Q_AcrescimoPauta->IsEmpty() && aberto);
}

// Brings the forms underneath up to date. AtualizaAcerto writes by direct SQL, so their datasets
// still hold the values read before.
void TF_CalculoFaturamentoEntrada::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_CalculoFaturamentoEntrada::FormClose(Sender, Action);
  if (F_ItemFaturamentoDetalhe) F_ItemFaturamentoDetalhe->AbreFormaPagamento();
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  // The ID and the edit state are taken before the reload, because AtivaQueryAcerto may replace
  // the current record. A null ID is passed on as 0.
  const Variant id = acerto->FieldByName("ID_ACERTO")->AsVariant();
  const bool editando = acerto->Editing();
  detalhe->id_acerto = id.IsNull() ? 0 : id.AsFloat();
  detalhe->AtivaQueryAcerto();
  // Puts the settlement back into edit if it was being edited when this form closed, provided the
  // reload found a record.
  if (editando && !acerto->IsEmpty()) acerto->Edit();
}

// ---- the commands --------------------------------------------------------------

void TF_CalculoFaturamentoEntrada::RadioButton1Click(TObject*) { AtivaQueryValoresPauta(); }

// Prepares the lots and then recalculates. The SQL for the lots takes its list from key 0 of
// VORTA.CLAUSULA_IN, so switching to this scope without these steps would use whatever the key
// still holds.
void TF_CalculoFaturamentoEntrada::RadioButton2Click(TObject*) {
  Q_LotesAbatidos->Close();
  Q_LotesAbatidos->ParamByName("ID_ACERTO")
      .SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_LotesAbatidos->Open();
  // Cleared even when the settlement has no such lots, so that IDs from an earlier calculation do
  // not count in this one.
  LimpaClausulaIn(0);
  for (Q_LotesAbatidos->First(); !Q_LotesAbatidos->Eof(); Q_LotesAbatidos->Next())
    InsereClausulaIn(0, Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE")->AsVariant());
  AtivaQueryValoresPauta();
}

void TF_CalculoFaturamentoEntrada::CheckBox1Click(TObject*) {
  const bool marcado = CheckBox1->Checked();
  NumEdit1->SetEnabled(marcado);
  SpeedButton1->SetEnabled(marcado);
  // Focus is moved just when the field can take it, since the box can change while the form is not
  // yet able to give focus.
  if (marcado && NumEdit1->CanFocus()) NumEdit1->SetFocus();
}

// Runs the calculation with the percentage over the pauta value and shows it in the second grid.
// Nothing is saved until SpeedButton2 is used.
void TF_CalculoFaturamentoEntrada::SpeedButton1Click(TObject*) {
  const double E = NumEdit1->Value();
  // An empty field and a typed zero are both refused, before any query runs, so the grid keeps its
  // former result.
  if (Trim(NumEdit1->Text()).empty() || E == 0) throw Exception("Digite o Percentual!");
  const bool ordem = RadioButton1->Checked();
  double H = 0;
  // H leaves this call with the total of settled heads, which the calculation uses next to the
  // quantities per species. The call must therefore come before CalculoEmbutido.
  const std::vector<TEspeciePauta> especies =
      Especies(ordem ? Q_BkpCalculo : Q_Calculo_Lote, !ordem, H);
  const TParametrosPauta p = Parametros();
  // The difference comes from the pauta grid as it stands, so that grid has to match the chosen
  // scope; the radio buttons refill it on each click. As a total it is equal on each row, so the
  // selected species does not matter. An empty grid counts as 0.
  const double DF = Q_ValoresPauta->IsEmpty() ? 0 : NumeroCampo(Q_ValoresPauta, "DIFERENCA");
  const TCalculoEmbutido c = CalculoEmbutido(especies, p, E, DF, H);
  TMemTable* t = Q_Calculo;
  t->Close();
  t->CreateDataSet();
  for (const TLinhaCalculo& l : c.Linhas) {
    t->Append();
    auto f = [t](const char* n, double x) { t->FieldByName(n)->SetValue(Variant(x)); };
    f("ID_ESPECIE_GADO_NOTA", l.Especie);
    t->FieldByName("DESCRICAO")->SetValue(Variant(l.Descricao));
    f("TOTAL_CABECAS", H);
    f("QUANTIDADE", l.Quantidade);
    f("VALOR UNITARIO PAUTA", l.ValorPauta);
    f("ALIQUOTA_ICMS", l.AliquotaIcms);
    f("ALIQUOTA FUNRURAL", p.Funrural);
    f("VALOR ICMS", c.ValorIcms);
    f("VALOR TOTAL", l.ValorTotal);
    f("ADIANTAMENTO", p.Adiantamento);
    f("A EMBUTIR", c.AEmbutir);
    f("EMBUTIR POR CABECA", c.EmbutirPorCabeca);
    f("VALOR TOTAL EMBUTIDO", l.ValorTotalEmbutido);
    f("VALOR DOS PRODUTOS NF", c.ValorProdutosNF);
    f("VALOR FUNRURAL", c.ValorFunrural);
    f("VALOR UNITARIO EMBUTIDO", l.ValorUnitarioEmbutido);
    f("SUBTOTAL", c.Subtotal);
    f("TOTAL LIQUIDO", c.TotalLiquido);
    f("NP", c.NP);
    t->Post();
  }
  t->First();
}

// Writes the chosen table to the database. The caller sets pauta first: true takes Q_ValoresPauta,
// false takes Q_Calculo. Besides the settlement it changes the invoice, its advance, its items,
// the payments and the lot.
void TF_CalculoFaturamentoEntrada::AtualizaAcerto() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TMemTable* fonte = pauta ? Q_ValoresPauta : Q_Calculo;
  // Without species rows there is nothing to write: the settlement keeps
  // its values rather than taking empty totals.
  if (!fonte->Active() || fonte->IsEmpty())
    throw Exception(
        "Não há valores para atualizar o acerto! Verifique a pauta do estado e as notas do "
        "produtor.");
  // Invoice and settlement IDs are copied into local values before the transaction, so the
  // statements below share the same keys even while datasets are reopened.
  const Variant nota(detalhe->nota_entrada);
  const Variant idAcerto = detalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  // Reads the table's current row at the moment of the call. Outside the loop that serves for
  // totals, which are equal on each row; inside it the same helper gives the values of the species
  // being visited.
  auto v = [fonte](const char* c) { return Variant(NumeroCampo(fonte, c)); };
  // These two totals are kept as numbers because they are needed in a comparison and in
  // arithmetic, the second one after the loop has moved the cursor.
  const double funrural = NumeroCampo(fonte, "VALOR FUNRURAL");
  const double liquido = NumeroCampo(fonte, "TOTAL LIQUIDO");
  // One transaction: a failure part-way leaves the settlement as it was.
  NaTransacao(*detalhe->Q_Acerto->Database(), [&] {
    // The order of the statements matters. The former tax calculation is undone before the amounts
    // change, the taxation is generated after the invoice header is written, and the other taxes
    // come last, after items and payments. The procedures get codes but no amounts, so moving a
    // call changes the stored values it can see.
    ExecutaSQL(kSqlDesfazIrrf, {{"NOTA", nota}});
    ExecutaSQL(kSqlAcerto, {{"SUBTOTAL", v("SUBTOTAL")},
                            {"VALOR_ICMS", v("VALOR ICMS")},
                            {"ALIQUOTA_FUNRURAL", v("ALIQUOTA FUNRURAL")},
                            {"VALOR_FUNRURAL", v("VALOR FUNRURAL")},
                            {"ADIANTAMENTO", v("ADIANTAMENTO")},
                            {"TOTAL_LIQUIDO", v("TOTAL LIQUIDO")},
                            {"ID_ACERTO", idAcerto}});
    // With pauta values a funrural of 0 leaves the stored advance as it is. With calculated values
    // the advance is written even when it is 0, so an earlier amount does not remain.
    if (!pauta || funrural > 0)
      ExecutaSQL(kSqlAdiantamentoFunrural,
                 {{"VALOR", Variant(funrural)},
                  {"NOTA", nota},
                  {"EMPENHO_FUNRURAL",
                   detalhe->Q_Parametros->FieldByName("EMPENHO_FUNRURAL")->AsVariant()}});
    ExecutaSQL(kSqlNota, {{"SUBTOTAL", v("SUBTOTAL")},
                          {"VALOR_ICMS", v("VALOR ICMS")},
                          {"ALIQUOTA_ICMS", v("ALIQUOTA_ICMS")},
                          {"TOTAL_LIQUIDO", v("TOTAL LIQUIDO")},
                          {"NOTA", nota}});
    ExecutaSQL(kSqlTributacao,
               {{"NOTA", nota},
                {"CODIGO_EMPRESA",
                 F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
    // Walks the rows once to update the species items. The unit and total columns have different
    // names in the two tables, hence the choice by pauta inside the loop.
    for (fonte->First(); !fonte->Eof(); fonte->Next())
      ExecutaSQL(kSqlItem,
                 {{"QUANTIDADE", v("QUANTIDADE")},
                  {"ALIQUOTA_ICMS", v("ALIQUOTA_ICMS")},
                  {"VALOR_UNITARIO", v(pauta ? "VALOR APURADO" : "VALOR UNITARIO EMBUTIDO")},
                  {"VALOR_TOTAL", v(pauta ? "VALOR TOTAL" : "VALOR TOTAL EMBUTIDO")},
                  {"NOTA", nota},
                  {"ID_ESPECIE_GADO", v("ID_ESPECIE_GADO_NOTA")}});
    // The loop ends past the last row; going back gives the bound edits a current record again.
    fonte->First();
    TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
    // Reopened so that the percentages come from the stored payments rather than from an older
    // read.
    item->AbreFormaPagamento();
    const double despesas = NumeroCampo(detalhe->Q_Acerto, "VALOR_DESPESAS");
    TQuery* formas = item->Q_FormaPagamento;
    // Splits the net total less the expenses over the payments by percentage. A net of 10000 with
    // expenses of 400 and a payment of 50 percent gives (10000 - 400) * 50 / 100 = 4800.
    // Percentages that do not add up to 100 leave the sum different from the net amount.
    for (formas->First(); !formas->Eof(); formas->Next())
      ExecutaSQL(
          kSqlFormaFiscal,
          {{"VALOR", Variant((liquido - despesas) * NumeroCampo(formas, "PERCENTAGEM") / 100)},
           {"ID_ACERTO_FORMA_PAGAMENTO",
            formas->FieldByName("ID_ACERTO_FORMA_PAGAMENTO")->AsVariant()}});
    {
      auto q = AbreQuery(kSqlPrimeiroPreco, {{"ID_LOTE_ABATE", Variant(lote)}});
      if (!q->IsEmpty()) {
        const double quantidade = NumeroCampo(q.get(), "QUANTIDADE");
        const double acertada = NumeroCampo(q.get(), "QUANTIDADE_ACERTO");
        if (quantidade == acertada)
          situacao = 1;
        else if (quantidade > acertada)
          situacao = 0;
      }
    }
    ExecutaSQL(kSqlIntegral,
               {{"INTEGRAL", Variant(situacao_atual)}, {"ID_LOTE_ABATE", Variant(lote)}});
    ExecutaSQL(kSqlOutrosImpostos, {{"NOTA", nota}});
  });
  // The rows opened inside the transaction were read before their values were updated, so the item
  // form is reloaded once more to show the new amounts.
  F_ItemFaturamentoDetalhe->AbreFormaPagamento();
}

// Fills a payment that was just inserted; it is called by AfterInsert, before the user sees the
// dialog's values as final. The row is not posted here.
void TF_CalculoFaturamentoEntrada::NovaFormaPagamento() {
  TQuery* f = Q_AcertoFormaPagamento;
  Q_EspecieTitulo->Close();
  Q_EspecieTitulo->ParamByName("CODIGO_EMPRESA").SetValue(F_FaturamentoDetalhe->Empresa());
  Q_EspecieTitulo->Open();
  f->FieldByName("ID_ACERTO_FORMA_PAGAMENTO")
      ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
  f->FieldByName("ID_ACERTO")
      ->SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  // Without a configured title species the field stays null for the user to choose.
  if (!Q_EspecieTitulo->IsEmpty())
    f->FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        ->SetValue(Q_EspecieTitulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant());
  // Proposes the amount still to be paid outside the invoice. After the percentage calculation
  // that is NP; otherwise it is the romaneio total less the invoice's net total, so 50000 and
  // 42000 propose 8000. The calculo flag must be set before the dialog opens, as the click
  // handlers do.
  const double valor = calculo ? NumeroCampo(Q_Calculo, "NP")
                               : NumeroCampo(Q_ValoresPauta, "TOTAL ROMANEIO") -
                                     NumeroCampo(Q_ValoresPauta, "TOTAL LIQUIDO");
  f->FieldByName("VALOR")->SetValue(Variant(valor));
  // R is the situation that kSqlFormasReais filters by, so the payment appears in this form's grid
  // after the reload.
  f->FieldByName("SITUACAO_PAGAMENTO")->SetValue(Variant("R"));
}

// Modo: 0 new, 1 change, 2 delete.
void TF_CalculoFaturamentoEntrada::EditaFormaPagamento(int Modo) {
  auto* detalhe =
      make<TF_CalculoDetalheAcertoFormaPagamento>(this, "F_CalculoDetalheAcertoFormaPagamento");
  // Runs on each way out, including an exception from the dialog. The dialog is freed first, and
  // then the payments are reloaded so that the grid and its buttons match what was stored.
  ScopeExit libera([this, detalhe] {
    detalhe->Free();
    AtivaQueryPagamento();
  });
  if (Modo == 0)
    detalhe->NovoRegistro(Q_AcertoFormaPagamento);
  else if (Modo == 1)
    detalhe->AlteraRegistro(Q_AcertoFormaPagamento);
  else
    detalhe->ExcluiRegistro(Q_AcertoFormaPagamento, true);
}

// Uses the whole order regardless of the radio buttons, so both the romaneio total and the species
// rows are rebuilt for the order before writing. The user then sees in the grid the values that
// were saved. No payment dialog follows here.
void TF_CalculoFaturamentoEntrada::SpeedButton4Click(TObject*) {
  Q_LoteAbatePreco->Close();
  Q_LoteAbatePreco->SQL.SetText(Q_BacLoteAbatePreco->SQL.Text());
  Q_LoteAbatePreco->ParamByName("ID_ORDEM_COMPRA_GADO")
      .SetValue(F_FaturamentoDetalhe->OrdemCompra());
  Q_LoteAbatePreco->ParamByName("ADIANTAMENTO_COMPRA")
      .SetValue(Variant(NumeroCampo(F_FaturamentoDetalhe->Q_Acerto, "ADIANTAMENTO_COMPRA")));
  Q_LoteAbatePreco->Open();
  PreencheValoresPauta(Q_BkpValoresPauta, false);
  pauta = true;
  AtualizaAcerto();
}

// Rebuilds the pauta grid with the day's surcharge for the chosen scope, saves it and proposes a
// payment. calculo is cleared so that NovaFormaPagamento takes the value from the pauta grid.
void TF_CalculoFaturamentoEntrada::SpeedButton7Click(TObject*) {
  calculo = false;
  const bool ordem = RadioButton1->Checked();
  PreencheValoresPauta(ordem ? Q_AcrescimoOrdem : Q_AcrescimoLote, !ordem);
  pauta = true;
  AtualizaAcerto();
  EditaFormaPagamento(0);
}

// Saves the percentage calculation and proposes its NP as a payment. The two flags have separate
// uses: pauta selects the table that is written, calculo the amount proposed. If AtualizaAcerto
// raises, the payment dialog does not open.
void TF_CalculoFaturamentoEntrada::SpeedButton2Click(TObject*) {
  pauta = false;
  calculo = true;
  AtualizaAcerto();
  EditaFormaPagamento(0);
}

void TF_CalculoFaturamentoEntrada::SpeedButton5Click(TObject*) {
  // The double click and the shortcut also end here, and the dialog needs a current payment to
  // change.
  if (Q_AcertoFormaPagamento->IsEmpty()) return;
  EditaFormaPagamento(1);
}

void TF_CalculoFaturamentoEntrada::SpeedButton3Click(TObject*) {
  if (Q_AcertoFormaPagamento->IsEmpty()) return;
  EditaFormaPagamento(2);
}

void TF_CalculoFaturamentoEntrada::SpeedButton6Click(TObject*) {
  {
    // The inner block frees the list form before the surcharges are read again, so the query below
    // sees what was registered in it.
    auto* lista = make<TF_AcrescimoPauta>(this, "F_AcrescimoPauta");
    ScopeExit libera([lista] { lista->Free(); });
    lista->ShowModal();
  }
  Q_AcrescimoPauta->Close();
  Q_AcrescimoPauta->ParamByName("DATA").SetValue(Variant(DateOf(DataHoraServidor())));
  Q_AcrescimoPauta->Open();
  // The closed state is not tested again: SpeedButton6 is enabled for open settlements alone, and
  // its menu item checks the button, so this point is reached with an open one.
  SpeedButton7->SetEnabled(!Q_AcrescimoPauta->IsEmpty());
}

void TF_CalculoFaturamentoEntrada::SpeedButton8Click(TObject*) {
  auto* impressao = make<TF_RCalculoFaturamentoEntrada>(this, "F_RCalculoFaturamentoEntrada");
  // The print form is freed when the method ends, also when showing it raises an exception.
  ScopeExit libera([impressao] { impressao->Free(); });
  impressao->ShowModal();
}

}  // namespace vorta
