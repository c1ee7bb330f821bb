// The note's items: free-text items of a service note and cattle species of
// an automatic note, edited in their item forms. Each posted or deleted
// item is written at once, with the note's ICMS/IPI rows rebuilt in the
// same transaction.
#include <string>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "livestock/settlement/U_NotaEntradaDetalheItem.h"
#include "livestock/settlement/U_NotaEntradaDetalheItemEspecie.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Two editable lists hang off one incoming note: free-text items and cattle species items, each
// with its query, write statements, read-only grid, buttons and popup menu. MontaItens builds and
// wires these once, and AbreItens then loads both by the note's key. A button, menu item or double
// click goes through the list's click handler, which opens an item form on the list's query. A new
// record gets its key and default ICMS situation, BeforePost fills the derived columns and checks
// the tax data, and the form's commit hook rebuilds the note's taxes. After posts and deletes the
// header's category controls are switched according to whether both lists are empty.
const char* const kSqlItemNota = R"sql(
SELECT /*PRG# 3337*/ I.ID_ITEM_DESCRICAO_NOTA, I.SEQUENCIAL_NOTA_ENTRADA, I.DESCRICAO,
       SUBSTR(I.DESCRICAO, 1, 250) DESCRICAO_ITEM, I.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       I.PESO, I.VALOR_UNITARIO, I.QUANTIDADE, I.ALIQUOTA_ICMS, I.VALOR_TOTAL_ITEM, I.REDUCAO_ICMS,
       I.ALIQUOTA_IPI, I.VALOR_IPI, I.CODIGO_SITUACAO_TRIBUTARIA, S.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA,
       I.SITUACAO_TRIBUTARIA_IPI, SI.DESCRICAO DESCRICAO_SITUACAO_IPI, I.ID_CLASSIFICACAO_FISCAL,
       CF.CODIGO_CLASSIFICACAO CODIGO_CLASSIFICACAO_FISCAL,
       SUBSTR(CF.DESCRICAO, 1, 254) DESCRICAO_CLASSIFICACAO_FISCAL,
       I.CODIGO_BASE_CREDITO_PISCOFINS, BC.DESCRICAO DESCRICAO_BASE_CREDITO,
       I.CODIGO_TIPO_CREDITO_PISCOFINS, TC.DESCRICAO DESCRICAO_TIPO_CREDITO,
       I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS, SP.DESCRICAO DESCRICAO_SITUACAO_PIS_COFINS,
       I.BASE_CALCULO_PIS, I.BASE_CALCULO_COFINS, I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS,
       I.CRED_PRESUMIDO_PISCOFINS, I.VALOR_PIS_NFE, I.VALOR_COFINS_NFE,
       (SELECT SUM(Q.QUANTIDADE) FROM VORTA_PEC.ITEM_DESCRICAO_NOTA Q
         WHERE Q.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_TOTAL,
       DECODE(I.CODIGO_UNIDADE_MEDIDA, 'KG', I.VALOR_UNITARIO * I.PESO,
              I.VALOR_UNITARIO * I.QUANTIDADE) "Valor Total"
  FROM VORTA_PEC.ITEM_DESCRICAO_NOTA I
  LEFT JOIN VORTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN VORTA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
  LEFT JOIN VORTA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI
  LEFT JOIN VORTA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = I.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN VORTA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO_PISCOFINS
  LEFT JOIN VORTA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO_PISCOFINS
  LEFT JOIN VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_ITEM_DESCRICAO_NOTA
)sql";

// Parameters carry the names of the query's fields. Joined descriptions, QUANTIDADE_TOTAL and
// "Valor Total" are absent because the SELECT derives them, so a value that must survive has to be
// copied to a stored column before the post.
const char* const kSqlInsereItemNota = R"sql(
INSERT /*PRG# 3337*/ INTO VORTA_PEC.ITEM_DESCRICAO_NOTA
  (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, CODIGO_UNIDADE_MEDIDA, PESO, VALOR_UNITARIO,
   QUANTIDADE, ALIQUOTA_ICMS, VALOR_TOTAL_ITEM, REDUCAO_ICMS, ALIQUOTA_IPI, VALOR_IPI, CODIGO_SITUACAO_TRIBUTARIA,
   SITUACAO_TRIBUTARIA_IPI, ID_CLASSIFICACAO_FISCAL, CODIGO_BASE_CREDITO_PISCOFINS, CODIGO_TIPO_CREDITO_PISCOFINS,
   SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS,
   ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, CRED_PRESUMIDO_PISCOFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE)
VALUES
  (:ID_ITEM_DESCRICAO_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :DESCRICAO, :CODIGO_UNIDADE_MEDIDA, :PESO, :VALOR_UNITARIO,
   :QUANTIDADE, :ALIQUOTA_ICMS, :VALOR_TOTAL_ITEM, :REDUCAO_ICMS, :ALIQUOTA_IPI, :VALOR_IPI,
   :CODIGO_SITUACAO_TRIBUTARIA, :SITUACAO_TRIBUTARIA_IPI, :ID_CLASSIFICACAO_FISCAL, :CODIGO_BASE_CREDITO_PISCOFINS,
   :CODIGO_TIPO_CREDITO_PISCOFINS, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_COFINS, :BASE_CALCULO_PIS,
   :BASE_CALCULO_COFINS, :ALIQUOTA_PERCENTUAL_PIS, :ALIQUOTA_PERCENTUAL_COFINS, :CRED_PRESUMIDO_PISCOFINS,
   :VALOR_PIS_NFE, :VALOR_COFINS_NFE)
)sql";

// The OLD_ parameter finds the row by the key it was read with. SEQUENCIAL_NOTA_ENTRADA is not in
// the SET list, so an edit cannot move an item to another note.
const char* const kSqlAlteraItemNota = R"sql(
UPDATE /*PRG# 3337*/ VORTA_PEC.ITEM_DESCRICAO_NOTA
   SET DESCRICAO = :DESCRICAO, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, PESO = :PESO,
       VALOR_UNITARIO = :VALOR_UNITARIO, QUANTIDADE = :QUANTIDADE, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,
       VALOR_TOTAL_ITEM = :VALOR_TOTAL_ITEM, REDUCAO_ICMS = :REDUCAO_ICMS, ALIQUOTA_IPI = :ALIQUOTA_IPI,
       VALOR_IPI = :VALOR_IPI, CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA,
       SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL,
       CODIGO_BASE_CREDITO_PISCOFINS = :CODIGO_BASE_CREDITO_PISCOFINS,
       CODIGO_TIPO_CREDITO_PISCOFINS = :CODIGO_TIPO_CREDITO_PISCOFINS,
       SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_COFINS,
       BASE_CALCULO_PIS = :BASE_CALCULO_PIS, BASE_CALCULO_COFINS = :BASE_CALCULO_COFINS,
       ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS,
       CRED_PRESUMIDO_PISCOFINS = :CRED_PRESUMIDO_PISCOFINS, VALOR_PIS_NFE = :VALOR_PIS_NFE,
       VALOR_COFINS_NFE = :VALOR_COFINS_NFE
 WHERE ID_ITEM_DESCRICAO_NOTA = :OLD_ID_ITEM_DESCRICAO_NOTA
)sql";

const char* const kSqlExcluiItemNota = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = :OLD_ID_ITEM_DESCRICAO_NOTA
)sql";

// ESPECIE_GADO is an inner join, so an item is listed only if its species exists. The tax, unit
// and credit tables are left joins, so an item with those codes blank still appears, with empty
// descriptions. One PIS/Cofins description serves both taxes and is looked up by the PIS code.
const char* const kSqlItemEspecieNota = R"sql(
SELECT /*PRG# 3337*/ I.ID_ITEM_ESPECIE_NOTA, I.SEQUENCIAL_NOTA_ENTRADA, I.ID_ESPECIE_GADO, E.DESCRICAO,
       I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.ALIQUOTA_ICMS, I.CODIGO_SITUACAO_TRIBUTARIA,
       S.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO DESC_UNIDADE_MEDIDA,
       I.SITUACAO_TRIBUTARIA_IPI, SI.DESCRICAO DESCRICAO_SITUACAO_IPI, I.BASE_CALCULO_IPI, I.ALIQUOTA_IPI_NFE,
       I.VALOR_IPI_NFE, I.SITUACAO_TRIBUTARIA_PIS, I.BASE_CALCULO_PIS, I.ALIQUOTA_PERCENTUAL_PIS, I.VALOR_PIS_NFE,
       I.SITUACAO_TRIBUTARIA_COFINS, I.BASE_CALCULO_COFINS, I.ALIQUOTA_PERCENTUAL_COFINS, I.VALOR_COFINS_NFE,
       I.REDUCAO_BASE_ICMS, I.BASE_CALCULO_ICMS, I.CODIGO_TIPO_CREDITO_PISCOFINS, TC.DESCRICAO DESCRICAO_TIPO_CREDITO,
       I.CODIGO_BASE_CREDITO_PISCOFINS, BC.DESCRICAO DESCRICAO_BASE_CREDITO, I.CRED_PRESUMIDO_PISCOFINS,
       SP.DESCRICAO DESCRICAO_SITUACAO_PIS_COFINS, I.QUANTIDADE * I.VALOR_UNITARIO "TOTAL DOS PRODUTOS"
  FROM VORTA_PEC.ITEM_ESPECIE_NOTA I
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  LEFT JOIN VORTA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
  LEFT JOIN VORTA_FIS.SITUACAO_TRIBUTARIA_IPI SI ON SI.CODIGO_SITUACAO_IPI = I.SITUACAO_TRIBUTARIA_IPI
  LEFT JOIN VORTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN VORTA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = I.CODIGO_BASE_CREDITO_PISCOFINS
  LEFT JOIN VORTA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = I.CODIGO_TIPO_CREDITO_PISCOFINS
  LEFT JOIN VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP ON SP.CODIGO_SITUACAO_PIS_COFINS = I.SITUACAO_TRIBUTARIA_PIS
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_ITEM_ESPECIE_NOTA
)sql";

// The list must stay in step with the SELECT's stored columns and with the UPDATE below: a new
// column added to only one of them would be shown but lost on insert or on change.
const char* const kSqlInsereItemEspecie = R"sql(
INSERT /*PRG# 3337*/ INTO VORTA_PEC.ITEM_ESPECIE_NOTA
  (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,
   ALIQUOTA_ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI,
   ALIQUOTA_IPI_NFE, VALOR_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS,
   VALOR_PIS_NFE, SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE,
   REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS, CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS,
   CRED_PRESUMIDO_PISCOFINS)
VALUES
  (:ID_ITEM_ESPECIE_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :ID_ESPECIE_GADO, :QUANTIDADE, :VALOR_UNITARIO, :VALOR_TOTAL,
   :ALIQUOTA_ICMS, :CODIGO_SITUACAO_TRIBUTARIA, :CODIGO_UNIDADE_MEDIDA, :SITUACAO_TRIBUTARIA_IPI,
   :BASE_CALCULO_IPI, :ALIQUOTA_IPI_NFE, :VALOR_IPI_NFE, :SITUACAO_TRIBUTARIA_PIS, :BASE_CALCULO_PIS,
   :ALIQUOTA_PERCENTUAL_PIS, :VALOR_PIS_NFE, :SITUACAO_TRIBUTARIA_COFINS, :BASE_CALCULO_COFINS,
   :ALIQUOTA_PERCENTUAL_COFINS, :VALOR_COFINS_NFE, :REDUCAO_BASE_ICMS, :BASE_CALCULO_ICMS,
   :CODIGO_TIPO_CREDITO_PISCOFINS, :CODIGO_BASE_CREDITO_PISCOFINS, :CRED_PRESUMIDO_PISCOFINS)
)sql";

// As with the free-text items, the note's key is left out of the SET list and the row is found by
// its old key. The species itself may be changed.
const char* const kSqlAlteraItemEspecie = R"sql(
UPDATE /*PRG# 3337*/ VORTA_PEC.ITEM_ESPECIE_NOTA
   SET ID_ESPECIE_GADO = :ID_ESPECIE_GADO, QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,
       VALOR_TOTAL = :VALOR_TOTAL, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,
       CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI = :BASE_CALCULO_IPI,
       ALIQUOTA_IPI_NFE = :ALIQUOTA_IPI_NFE, VALOR_IPI_NFE = :VALOR_IPI_NFE,
       SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, BASE_CALCULO_PIS = :BASE_CALCULO_PIS,
       ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE = :VALOR_PIS_NFE,
       SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_COFINS = :BASE_CALCULO_COFINS,
       ALIQUOTA_PERCENTUAL_COFINS = :ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE = :VALOR_COFINS_NFE,
       REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS,
       CODIGO_TIPO_CREDITO_PISCOFINS = :CODIGO_TIPO_CREDITO_PISCOFINS,
       CODIGO_BASE_CREDITO_PISCOFINS = :CODIGO_BASE_CREDITO_PISCOFINS,
       CRED_PRESUMIDO_PISCOFINS = :CRED_PRESUMIDO_PISCOFINS
 WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA
)sql";

const char* const kSqlExcluiItemEspecie = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :OLD_ID_ITEM_ESPECIE_NOTA
)sql";

// The stored note's company UF, its farm's (else its own) UF with that
// UF's region, and the natures the plant uses in and out of its state.
const char* const kSqlRegiaoNota = R"sql(
SELECT /*PRG# 3337*/ EM.UF UF_EMPRESA, NVL(CI.UF, N.UF) UF_NOTA, ES.CODIGO_REGIAO_UF,
       P.NATUREZA_DENTRO_ESTADO, P.NATUREZA_FORA_ESTADO
  FROM VORTA_MAT.NOTA_ENTRADA N
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = N.CODIGO_EMPRESA
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_MAT.ESTADO ES ON ES.UF = NVL(CI.UF, N.UF)
  LEFT JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The ORDER BY matters: SituacaoPadrao takes just the first row, so the lowest sequence decides
// when a nature has several situations for the same destination.
const char* const kSqlGrupoIcmsNatureza = R"sql(
SELECT /*PRG# 3337*/ G.CODIGO_SITUACAO_TRIBUTARIA, S.DESCRICAO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS G
  LEFT JOIN VORTA_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = G.CODIGO_SITUACAO_TRIBUTARIA
 WHERE G.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO AND G.DESTINO = :DESTINO
 ORDER BY G.SEQUENCIAL_ITEM_GRUPO_ICMS
)sql";

const char* const kSqlCstIcms = R"sql(
SELECT /*PRG# 3337*/ CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

// The three columns drive the checks in Q_ItemNotaBeforePost: the operation kind, the taxation
// type, and the flag that lifts the demand for a rate and a value.
const char* const kSqlSituacaoPis = R"sql(
SELECT /*PRG# 3337*/ OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
)sql";

const char* const kSqlClassificacao = R"sql(
SELECT /*PRG# 3337*/ ID_CLASSIFICACAO_FISCAL FROM VORTA_FIS.CLASSIFICACAO_FISCAL
 WHERE CODIGO_CLASSIFICACAO = :CODIGO_CLASSIFICACAO
)sql";

// The unit belongs to the species, not to the user's input; the description is read just to name
// the species in the refusal message.
const char* const kSqlUnidadeEspecie = R"sql(
SELECT /*PRG# 3337*/ CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM VORTA_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

const char* const kSqlMetodoPisCofins = R"sql(
SELECT /*PRG# 3337*/ metodo_pis_cofins FROM vorta.config_vorta
)sql";

// Tests for null alone: a field holding 0 counts as filled. ValidaPisCofinsItem relies on this to
// accept a zero rate or value that was really entered.
bool Preenchido(TDataSet& ds, const char* campo) { return !ds.FieldByName(campo)->IsNull(); }

// The comparison is strict, so 0 fails and 0.01 passes. It is the stronger test, used where the
// tax situation demands an actual amount.
bool AcimaDeZero(TDataSet& ds, const char* campo) {
  return ValorOuZero(ds.FieldByName(campo)->Value()) > 0;
}

void Zera(TDataSet& ds, std::initializer_list<const char*> campos) {
  for (const char* c : campos) ds.FieldByName(c)->SetValue(Variant(0));
}

}  // namespace

// Has to run before AbreItens, which uses the queries made here, and after TabSheet2 and TabSheet5
// exist, since the grids and buttons are placed on them. Inside, the queries and data sources come
// first because the grids bind to them, and the grids come before the menus that attach to them.
void TF_NotaEntradaDetalhe::MontaItens() {
  // The query and data source are taken by reference to the member pointers, so the assignments
  // inside land in the form's own fields and not in copies.
  auto monta = [this](TQuery*& q, TDataSource*& fonte, const char* nome, const char* sql,
                      const char* insere, const char* altera, const char* exclui) {
    q = QueryDaTela(this, nome, sql);
    AtualizacaoDaQuery(this, std::string("UPD_") + nome, q,
                       {.InsertSQL = insere, .ModifySQL = altera, .DeleteSQL = exclui});
    // Skipping two characters drops the "Q_" prefix: "Q_ItemNota" gives "DS_ItemNota", while the
    // update object above keeps the whole name and becomes "UPD_Q_ItemNota". A query name without
    // a two-character prefix would lose real letters here.
    fonte = make<TDataSource>(this, std::string("DS_") + (nome + 2));
    fonte->SetDataSet(q);
  };
  Q_CST_ICMS = QueryDaTela(this, "Q_CST_ICMS", kSqlCstIcms);
  monta(Q_ItemNota, DS_ItemNota, "Q_ItemNota", kSqlItemNota, kSqlInsereItemNota, kSqlAlteraItemNota,
        kSqlExcluiItemNota);
  monta(Q_ItemEspecieNota, DS_ItemEspecieNota, "Q_ItemEspecieNota", kSqlItemEspecieNota,
        kSqlInsereItemEspecie, kSqlAlteraItemEspecie, kSqlExcluiItemEspecie);
  // Apart from DESCRICAO, these columns come from joins or expressions and not from the item
  // table.
  for (const char* c :
       {"DESCRICAO", "DESCRICAO_ITEM", "DESCRICAO_CLASSIFICACAO_FISCAL",
        "CODIGO_CLASSIFICACAO_FISCAL", "DESCRICAO_UNIDADE_MEDIDA", "DESCRICAO_SITUACAO_TRIBUTARIA",
        "DESCRICAO_SITUACAO_IPI", "DESCRICAO_BASE_CREDITO", "DESCRICAO_TIPO_CREDITO",
        "DESCRICAO_SITUACAO_PIS_COFINS"})
    Q_ItemNota->SetFieldType(c, ftString, 480);
  // Computed by the SELECT, with a formula that depends on the unit. At a unit value of 2.50, with
  // 100 of weight and quantity 4, an item in KG totals 250.00, and in another unit 10.00.
  Q_ItemNota->SetFieldType("Valor Total", ftFloat);
  Q_ItemNota->SetFieldType("QUANTIDADE_TOTAL", ftFloat);
  for (const char* c : {"DESCRICAO", "DESCRICAO_SITUACAO_TRIBUTARIA", "DESC_UNIDADE_MEDIDA",
                        "DESCRICAO_SITUACAO_IPI", "DESCRICAO_BASE_CREDITO",
                        "DESCRICAO_TIPO_CREDITO", "DESCRICAO_SITUACAO_PIS_COFINS"})
    Q_ItemEspecieNota->SetFieldType(c, ftString, 250);
  // Quantity times unit value, worked out by the SELECT. It is separate from the stored
  // VALOR_TOTAL, which is the one the grid shows.
  Q_ItemEspecieNota->SetFieldType("TOTAL DOS PRODUTOS", ftFloat);
  // Amounts show two decimals, PIS/Cofins rates four and weight three. A null peso means the query
  // has no weight column, and that step is skipped.
  auto formatos = [](TDataSet& ds, std::initializer_list<const char*> valores,
                     std::initializer_list<const char*> taxas, const char* peso) {
    for (const char* c : valores) ds.FieldByName(c)->DisplayFormat = "###,###,##0.00";
    for (const char* c : taxas) ds.FieldByName(c)->DisplayFormat = "###,###,##0.0000";
    if (peso) ds.FieldByName(peso)->DisplayFormat = "###,###,##0.000";
  };
  // Formats are set on opening and so are applied again whenever AbreItens reopens the query. The
  // helper is captured by value because the handler outlives this method's locals.
  Q_ItemNota->AfterOpen = [formatos](TDataSet& ds) {
    formatos(ds,
             {"VALOR_UNITARIO", "QUANTIDADE", "Valor Total", "ALIQUOTA_ICMS", "REDUCAO_ICMS",
              "ALIQUOTA_IPI", "VALOR_IPI", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS",
              "VALOR_PIS_NFE", "VALOR_COFINS_NFE"},
             {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}, "PESO");
  };
  Q_ItemEspecieNota->AfterOpen = [formatos](TDataSet& ds) {
    formatos(ds,
             {"VALOR_UNITARIO", "QUANTIDADE", "VALOR_TOTAL", "ALIQUOTA_ICMS", "ALIQUOTA_IPI_NFE",
              "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"},
             {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}, nullptr);
  };
  const Variant semNota;
  // The key is drawn from the sequence as soon as the record is created, so it is already known at
  // the insert. The note's key is copied from the main table, so the note must have one before an
  // item is added.
  Q_ItemNota->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_ITEM_DESCRICAO_NOTA")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ITEM_DESCRICAO_NOTA")));
    ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(F_NotaEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
    // The PIS/Cofins fields are left out on purpose of the check that follows later: they start as
    // null, which lets ValidaPisCofinsItem tell a field nobody filled from a zero that was
    // entered.
    Zera(ds, {"PESO", "VALOR_UNITARIO", "QUANTIDADE", "ALIQUOTA_ICMS", "REDUCAO_ICMS",
              "ALIQUOTA_IPI", "VALOR_IPI"});
    ds.FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(Variant("0"));
    SituacaoPadrao(ds);
  };
  // Same pattern as the free-text items with another sequence. No unit is set here, because
  // Q_ItemEspecieNotaBeforePost takes it from the chosen species.
  Q_ItemEspecieNota->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_ITEM_ESPECIE_NOTA")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ITEM_ESPECIE_NOTA")));
    ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(F_NotaEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
    Zera(ds, {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "ALIQUOTA_ICMS"});
    SituacaoPadrao(ds);
  };
  Q_ItemNota->BeforePost = [this](TDataSet& ds) { Q_ItemNotaBeforePost(ds); };
  Q_ItemEspecieNota->BeforePost = [this](TDataSet& ds) { Q_ItemEspecieNotaBeforePost(ds); };
  // A first insert or a last delete changes whether the note has items, so HabilitarCategoria is
  // called after posts and deletes of both lists.
  Q_ItemNota->AfterPost = [this](TDataSet& ds) {
    HabilitarCategoria();
    ValidaPisCofinsItem(ds);
  };
  Q_ItemNota->AfterDelete = [this](TDataSet&) { HabilitarCategoria(); };
  Q_ItemEspecieNota->AfterDelete = [this](TDataSet&) { HabilitarCategoria(); };
  Q_ItemEspecieNota->AfterPost = [this](TDataSet&) { HabilitarCategoria(); };

  // Grids are read-only: changes go through the item forms, whose commit hook rebuilds the taxes.
  // Editing in a cell would bypass that hook.
  auto grade = [this](TDBGrid*& g, const char* nome, TTabSheet* pagina, TDataSource* fonte,
                      std::initializer_list<std::pair<const char*, const char*>> colunas) {
    g = make<TDBGrid>(this, nome, pagina);
    g->SetDataSource(fonte);
    g->ReadOnly = true;
    for (auto [campo, titulo] : colunas) g->AddColumn(campo)->Title.Caption = titulo;
  };
  grade(DBGrid3, "DBGrid3", TabSheet2, DS_ItemNota,
        {{"DESCRICAO_ITEM", "Produto"},
         {"CODIGO_UNIDADE_MEDIDA", "Unid"},
         {"PESO", "Peso"},
         {"QUANTIDADE", "Quantidade"},
         {"VALOR_UNITARIO", "Valor Unitário"},
         {"Valor Total", "Valor Total"},
         {"ALIQUOTA_ICMS", "Alíquota ICMS"},
         {"REDUCAO_ICMS", "Redução ICMS"}});
  grade(DBGrid1, "DBGrid1", TabSheet5, DS_ItemEspecieNota,
        {{"DESCRICAO", "Produto"},
         {"CODIGO_UNIDADE_MEDIDA", "Unid"},
         {"QUANTIDADE", "Quantidade"},
         {"VALOR_UNITARIO", "Valor Unitário"},
         {"VALOR_TOTAL", "Valor Total"},
         {"ALIQUOTA_ICMS", "Alíquota ICMS"}});
  SpeedButton13 = Botao(this, "SpeedButton13", TabSheet2, "", "Inclui Item Nota");
  SpeedButton14 = Botao(this, "SpeedButton14", TabSheet2, "", "Modifica Item Nota");
  SpeedButton15 = Botao(this, "SpeedButton15", TabSheet2, "", "Exclui Item Nota");
  SpeedButton6 = Botao(this, "SpeedButton6", TabSheet5, "", "Inclui Item Nota");
  SpeedButton9 = Botao(this, "SpeedButton9", TabSheet5, "", "Modifica Item Nota");
  SpeedButton23 = Botao(this, "SpeedButton23", TabSheet5, "", "Exclui Item Nota");
  // Add, change and delete share one handler, which tells them apart by the Sender pointer. A new
  // button must therefore also be known to that handler, or it will act as a change.
  for (TSpeedButton* b : {SpeedButton13, SpeedButton14, SpeedButton15})
    b->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
  for (TSpeedButton* b : {SpeedButton6, SpeedButton9, SpeedButton23})
    b->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  // The grid is neither the add nor the delete control, so a double click falls through to the
  // handler's last branch and edits the current item.
  DBGrid3->OnDblClick = [this](TObject* s) { SpeedButton13Click(s); };
  DBGrid1->OnDblClick = [this](TObject* s) { SpeedButton6Click(s); };
  // Like the query builder, this fills the members through pointer references. The suffix
  // completes the component names, so "Adiciona" with "4" becomes "Adiciona4", and the member
  // function pointer selects which list's handler the items call.
  auto menu = [this](TPopupMenu*& popup, const char* nome, TDBGrid* g, TMenuItem*& adiciona,
                     TMenuItem*& modifica, TMenuItem*& exclui, const char* sufixo,
                     void (TF_NotaEntradaDetalhe::*acao)(TObject*)) {
    popup = make<TPopupMenu>(this, nome);
    g->PopupMenu = popup;
    auto item = [&](const char* base, const char* titulo, const char* atalho) {
      TMenuItem* i = ItemMenu(this, popup, (std::string(base) + sufixo).c_str(), titulo, atalho);
      // The item passes itself as Sender, since the handler compares Sender with members such as
      // Adiciona4 and Exclui4. Both acao and the pointer are captured by value because they are
      // locals that are gone when the click comes.
      i->OnClick = [this, acao, i](TObject*) { (this->*acao)(i); };
      return i;
    };
    adiciona = item("Adiciona", "&Adiciona", "Ins");
    modifica = item("Modifica", "&Modifica", "Enter");
    exclui = item("Exclui", "&Exclui", "Ctrl+Del");
  };
  menu(PopupMenu4, "PopupMenu4", DBGrid3, Adiciona4, Modifica4, Exclui4, "4",
       &TF_NotaEntradaDetalhe::SpeedButton13Click);
  menu(PopupMenu5, "PopupMenu5", DBGrid1, Adiciona5, Modifica5, Exclui5, "5",
       &TF_NotaEntradaDetalhe::SpeedButton6Click);
}

// Loads both lists for the main table's current note. Each query is closed before its parameter
// changes and then opened again, so the rows of the previous note are replaced. It must be called
// again whenever the current note changes.
void TF_NotaEntradaDetalhe::AbreItens() {
  const Variant chave =
      F_NotaEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
  for (TQuery* q : {Q_ItemNota, Q_ItemEspecieNota}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
    q->Open();
  }
}

// Suggests the ICMS situation for a new item: the stored note gives the two UFs, these choose the
// plant's nature, and nature plus destination region find the ICMS group. For a company in SP and
// a farm in MG the UFs differ, so NATUREZA_FORA_ESTADO is used with the region of MG. It reads the
// database and not the screen, so unsaved note changes have no effect.
void TF_NotaEntradaDetalhe::SituacaoPadrao(TDataSet& item) {
  auto nota =
      AbreQuery(kSqlRegiaoNota,
                {{"SEQUENCIAL_NOTA_ENTRADA",
                  F_NotaEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()}});
  // Without a stored note, or without a group below, the item simply keeps no default; nothing is
  // refused here, and the checks at post time still apply.
  if (nota->IsEmpty()) return;
  const bool fora =
      nota->FieldByName("UF_NOTA")->AsString() != nota->FieldByName("UF_EMPRESA")->AsString();
  auto grupo = AbreQuery(
      kSqlGrupoIcmsNatureza,
      {{"CODIGO_NATUREZA_OPERACAO",
        nota->FieldByName(fora ? "NATUREZA_FORA_ESTADO" : "NATUREZA_DENTRO_ESTADO")->AsVariant()},
       {"DESTINO", nota->FieldByName("CODIGO_REGIAO_UF")->AsVariant()}});
  if (grupo->IsEmpty()) return;
  // The description is set along with the code because it comes from a join and would otherwise
  // stay blank until the query is reopened.
  item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")
      ->SetValue(grupo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsVariant());
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      ->SetValue(grupo->FieldByName("DESCRICAO")->AsVariant());
}

// Fills the derived columns first and validates afterwards, so the checks see the values that will
// be written. Several checks read a row just after testing that it exists, so they count on Recusa
// not returning.
void TF_NotaEntradaDetalhe::Q_ItemNotaBeforePost(TDataSet& ds) {
  // "Valor Total" is not part of the INSERT or UPDATE, so the amount reaches the table only
  // through this copy into VALOR_TOTAL_ITEM.
  ds.FieldByName("VALOR_TOTAL_ITEM")->SetValue(ds.FieldByName("Valor Total")->AsVariant());
  // Repeats the SELECT's cut at 250 so the grid, which shows DESCRICAO_ITEM, has the new text
  // without a reload. A text of 300 is shown by its first 250, one of 40 in full; DESCRICAO itself
  // keeps everything.
  ds.FieldByName("DESCRICAO_ITEM")
      ->SetValue(Variant(
          ds.FieldByName("DESCRICAO")
              ->AsString()
              .substr(0, std::min<size_t>(250, ds.FieldByName("DESCRICAO")->AsString().size()))));
  // Base and situation are kept equal for both taxes, with PIS as the source. A different Cofins
  // value in these two fields is overwritten at each post.
  ds.FieldByName("BASE_CALCULO_COFINS")->SetValue(ds.FieldByName("BASE_CALCULO_PIS")->AsVariant());
  ds.FieldByName("SITUACAO_TRIBUTARIA_COFINS")
      ->SetValue(ds.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsVariant());
  // Calls the form's exit handler directly, as if the user had just left DBEdit10, so that
  // whatever it changes in the item is in place before the checks. The pointer is tested because a
  // post may happen with no item form open.
  if (F_NotaEntradaDetalheItem)
    F_NotaEntradaDetalheItem->DBEdit10Exit(F_NotaEntradaDetalheItem->DBEdit10);
  const std::string classificacao = Trim(ds.FieldByName("CODIGO_CLASSIFICACAO_FISCAL")->AsString());
  auto cf = AbreQuery(kSqlClassificacao, {{"CODIGO_CLASSIFICACAO", Variant(classificacao)}});
  // The item stores the classification's id while the user's side holds its code. A code that is
  // blank or not found is not refused: the id becomes null, which also clears an id left from an
  // earlier code.
  ds.FieldByName("ID_CLASSIFICACAO_FISCAL")
      ->SetValue(cf->IsEmpty() ? Variant()
                               : cf->FieldByName("ID_CLASSIFICACAO_FISCAL")->AsVariant());
  // This member query is kept between posts, so it has to be closed and given the current code
  // each time, or it would still answer for the previous item.
  Q_CST_ICMS->Close();
  Q_CST_ICMS->ParamByName("CODIGO_SITUACAO_TRIBUTARIA")
      .SetValue(ds.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsVariant());
  Q_CST_ICMS->Open();
  TQuery* cst = Q_CST_ICMS;
  if (cst->IsEmpty())
    Recusa("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", mtError);
  // Only taxation type 1 demands a rate: with type 1 a rate of 0 is refused, with another type the
  // same 0 passes.
  if (NumeroCampo(cst, "CODIGO_TIPO_TRIBUTACAO") == 1 && !AcimaDeZero(ds, "ALIQUOTA_ICMS"))
    Recusa("A alíquota de ICMS deve ser maior que zero. Por favor verifique!", mtError);
  auto pis = AbreQuery(kSqlSituacaoPis,
                       {{"CODIGO", ds.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsVariant()}});
  if (pis->IsEmpty())
    Recusa("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!",
           mtError);
  // The situation table also holds codes for other operations, so existing is not enough: the code
  // must be marked "E", the entry operations the message speaks of.
  if (pis->FieldByName("OPERACAO")->AsString() != "E")
    Recusa(
        "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!",
        mtError);
  // Type 1 with the zero-rate flag at 0 requires both rates and then both values to be positive.
  // With the flag at 1, or with another type, zero rates and values are accepted here. A PIS rate
  // of 1.65 with a Cofins rate of 0 is refused, because either one missing is enough.
  if (NumeroCampo(pis.get(), "CODIGO_TIPO_TRIBUTACAO") == 1 &&
      NumeroCampo(pis.get(), "TRIBUTADO_ALIQUOTA_ZERO") == 0) {
    if (!AcimaDeZero(ds, "ALIQUOTA_PERCENTUAL_PIS") ||
        !AcimaDeZero(ds, "ALIQUOTA_PERCENTUAL_COFINS"))
      Recusa("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!", mtError);
    if (!AcimaDeZero(ds, "VALOR_PIS_NFE") || !AcimaDeZero(ds, "VALOR_COFINS_NFE"))
      Recusa("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!", mtError);
  }
}

// Completes a species item from its species record and from its PIS data, then validates it. The
// unit is read again at each post, so changing the species of an existing item also changes its
// unit.
void TF_NotaEntradaDetalhe::Q_ItemEspecieNotaBeforePost(TDataSet& ds) {
  auto especie = AbreQuery(kSqlUnidadeEspecie,
                           {{"ID_ESPECIE_GADO", ds.FieldByName("ID_ESPECIE_GADO")->AsVariant()}});
  ds.FieldByName("CODIGO_UNIDADE_MEDIDA")
      ->SetValue(especie->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsVariant());
  ds.FieldByName("SITUACAO_TRIBUTARIA_COFINS")
      ->SetValue(ds.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsVariant());
  // Trimming makes a unit of blanks count as missing. The message sends the user to the species
  // register because the unit cannot be supplied on the item.
  if (Trim(ds.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString()).empty())
    Recusa("É necessário cadastrar a unidade de Medida para a espécie " +
               especie->FieldByName("DESCRICAO")->AsString() + " no Cadastro de Espécie de Gado! ",
           mtError);
  ValidaPisCofinsItem(ds);
}

// Shared by both lists: free-text items reach it from AfterPost, species items from the end of
// their BeforePost. Under METODO_A nothing is required; under any other configured method the nine
// fields below must not be null.
void TF_NotaEntradaDetalhe::ValidaPisCofinsItem(TDataSet& ds) {
  if (AbreQuery(kSqlMetodoPisCofins)->FieldByName("metodo_pis_cofins")->AsString() == "METODO_A")
    return;
  // Each label carries its Portuguese article because it is spliced into the sentence: a null
  // VALOR_PIS_NFE gives "É necessário informar o Valor do PIS...". The order decides which missing
  // field is reported first. The Cofins situation is not listed, since both BeforePost handlers
  // copy it from PIS.
  static const std::pair<const char*, const char*> kExigidos[] = {
      {"CODIGO_BASE_CREDITO_PISCOFINS", "a Base de Crédito"},
      {"CODIGO_TIPO_CREDITO_PISCOFINS", "o Tipo de Crédito"},
      {"SITUACAO_TRIBUTARIA_PIS", "a Situação Tributária"},
      {"BASE_CALCULO_PIS", "a Base de Cálculo"},
      {"ALIQUOTA_PERCENTUAL_PIS", "a Alíquota Pis"},
      {"VALOR_PIS_NFE", "o Valor do PIS"},
      {"ALIQUOTA_PERCENTUAL_COFINS", "a Alíquota Cofins"},
      {"VALOR_COFINS_NFE", "o Valor do Cofins"},
      {"CRED_PRESUMIDO_PISCOFINS", "o Crédito Presumido Pis/Cofins"},
  };
  for (auto [campo, nome] : kExigidos)
    if (!Preenchido(ds, campo))
      Recusa(std::string("É necessário informar ") + nome +
                 " no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
             mtError);
}

// DBEdit2 and SpeedButton1 are usable only while the note has no item of either kind. One species
// item and no free-text item is enough to lock them, and deleting it unlocks them again. A query
// that is not open counts as empty, and Active is tested first so that IsEmpty is asked only of an
// open one.
void TF_NotaEntradaDetalhe::HabilitarCategoria() {
  const bool semItens = (!Q_ItemNota->Active() || Q_ItemNota->IsEmpty()) &&
                        (!Q_ItemEspecieNota->Active() || Q_ItemEspecieNota->IsEmpty());
  HabilitaCampo(DBEdit2, semItens);
  SpeedButton1->SetEnabled(semItens);
}

// Runs one add, change or delete on the free-text items. The totals and the SpeedButton19 click at
// the end happen even when the button is disabled or the list was empty.
void TF_NotaEntradaDetalhe::SpeedButton13Click(TObject* Sender) {
  // Must come before the form: a new item copies the note's key, and SituacaoPadrao looks the note
  // up in the database.
  GravaEContinua();
  // Menu shortcuts and double clicks arrive here without passing through the button, so its state
  // is tested again. The add button's state governs changes and deletes as well.
  if (SpeedButton13->Enabled()) {
    auto* form = make<TF_NotaEntradaDetalheItem>(this, "F_NotaEntradaDetalheItem");
    // Frees the form when the block is left, also by an exception. It is therefore already gone
    // when the totals are calculated below.
    ScopeExit libera([form] { form->Free(); });
    // The item and the note's ICMS/IPI rows it changes go together.
    form->OnCommit = [this](bool) { GerarTributacao(0); };
    if (Sender == SpeedButton13 || Sender == Adiciona4)
      form->NovoRegistro(Q_ItemNota);
    else if (Sender == SpeedButton15 || Sender == Exclui4) {
      // Deleting or changing needs a current row, so on an empty list both do nothing; adding has
      // no such condition.
      if (!Q_ItemNota->IsEmpty()) form->ExcluiRegistro(Q_ItemNota);
    } else if (!Q_ItemNota->IsEmpty())
      form->AlteraRegistro(Q_ItemNota);
  }
  CalculaValores();
  SpeedButton19->Click();
}

// Counterpart of SpeedButton13Click for the species items, with the same order: store the note,
// run the form, free it, then recalculate.
void TF_NotaEntradaDetalhe::SpeedButton6Click(TObject* Sender) {
  GravaEContinua();
  // Either button being enabled lets the action through, whereas the free-text items look at
  // SpeedButton13 alone.
  if (SpeedButton6->Enabled() || SpeedButton9->Enabled()) {
    auto* form = make<TF_NotaEntradaDetalheItemEspecie>(this, "F_NotaEntradaDetalheItemEspecie");
    ScopeExit libera([form] { form->Free(); });
    // The argument 1 stands for the species items, where the free-text handler passes 0, so the
    // two must not be swapped when copying code between the handlers. The hook's own bool is
    // ignored.
    form->OnCommit = [this](bool) { GerarTributacao(1); };
    if (Sender == SpeedButton6 || Sender == Adiciona5)
      form->NovoRegistro(Q_ItemEspecieNota);
    else if (Sender == SpeedButton23 || Sender == Exclui5) {
      if (!Q_ItemEspecieNota->IsEmpty()) form->ExcluiRegistro(Q_ItemEspecieNota);
    } else if (!Q_ItemEspecieNota->IsEmpty())
      form->AlteraRegistro(Q_ItemEspecieNota);
  }
  CalculaValores();
  SpeedButton19->Click();
}

}  // namespace vorta
