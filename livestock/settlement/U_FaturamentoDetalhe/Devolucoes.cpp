// A settlement's returns as notes: the plant's incoming return note for a
// natural person (unless the returns count on the settlement's own note),
// the outgoing return note for every seller, both kept in step with the
// returns and removed with the last of them while neither is issued.
//
// The notes, their items and the link on the settlement are written in one
// transaction: the caller's when it has one open (the return line's save),
// otherwise one of their own. The database's blocks that commit on their
// own run here without their COMMIT, so a failure leaves no note without
// its items, taxes or link.
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Money and heads are summed apart. A 'V' line brings its VALOR_TOTAL and no heads, while other
// lines bring quantity times unit price and their quantity. Ten heads at 250 plus a 'V' line of
// 300 give TOTAL_DEVOLUCAO 2800 and TOTAL_QUANTIDADE_DEVOLUCAO 10. The OVER () sums repeat on each
// row, so the totals can be read wherever the cursor stands. The outer join keeps a line whose
// species is not found, with a null description.
const char* const kSqlDevolucoes = R"sql(
SELECT /*PRG# 3321*/ D.ID_ACERTO_DEVOLUCAO, D.ID_ESPECIE_GADO, D.TIPO, D.QUANTIDADE,
       D.VALOR_UNITARIO, D.VALOR_TOTAL, E.DESCRICAO DESCRICAO_ESPECIE,
       CASE WHEN D.TIPO = 'V' THEN D.VALOR_TOTAL ELSE D.QUANTIDADE * D.VALOR_UNITARIO END TOTAL,
       CASE WHEN D.TIPO = 'V' THEN 0 ELSE D.QUANTIDADE END TOTAL_QUANTIDADE,
       SUM(CASE WHEN D.TIPO = 'V' THEN D.VALOR_TOTAL ELSE D.QUANTIDADE * D.VALOR_UNITARIO END)
         OVER () TOTAL_DEVOLUCAO,
       SUM(CASE WHEN D.TIPO = 'V' THEN 0 ELSE D.QUANTIDADE END) OVER () TOTAL_QUANTIDADE_DEVOLUCAO
  FROM VORTA_PEC.ACERTO_DEVOLUCAO D
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO
 WHERE D.ID_ACERTO = :ID_ACERTO
 ORDER BY D.ID_ACERTO_DEVOLUCAO
)sql";

// The incoming return note the settlement points to. Its situation is the
// note's own once cancelled or refused, else the printing mark.
const char* const kSqlNotaEntradaDevolucao = R"sql(
SELECT /*PRG# 3321*/ N.SEQUENCIAL_NOTA_ENTRADA, N.SENHA, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR,
       N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, N.ID_PROPRIEDADE_RURAL, N.ID_ORDEM_COMPRA_GADO,
       N.SEQUENCIAL_CATEGORIA_ENTRADA, N.DATA_ENTRADA, N.DATA_EMISSAO, N.DATA_LIVRO,
       N.TOTAL_PRODUTOS, N.DESCONTOS, N.FRETE, N.VALOR_TOTAL, N.TIPO_FRETE, N.PESO_BRUTO,
       N.PESO_LIQUIDO, N.DESPESAS_ACESSORIAS, N.CONFERIDA, N.BASE_ICMS, N.ALIQUOTA_ICMS,
       N.VALOR_ICMS, N.ISENTOS_ICMS, N.OUTRAS_ICMS, N.BASE_IPI, N.ALIQUOTA_IPI, N.VALOR_IPI,
       N.OUTRAS_IPI,
       CASE WHEN N.SITUACAO IN ('C', 'R') THEN N.SITUACAO ELSE N.USO_INTERNO END SITUACAO,
       N.ORIGEM, N.TIPO, N.OBSERVACOES_ADICIONAIS, N.FORMA_PGTO_SEFAZ, N.DESC_MEIO_PAGAMENTO_SEFAZ
  FROM VORTA_PEC.ACERTO A, VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO
   AND A.ID_ACERTO = :ID_ACERTO
)sql";

// Run by the dataset's Post on a new row. The update object fills each parameter from the field of
// the same name, so a column added here must also be in kSqlNotaEntradaDevolucao. SITUACAO is
// written to the real column, although the select may read another one back under that name.
const char* const kSqlInsereNotaEntradaDevolucao = R"sql(
INSERT /*PRG# 3321*/ INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, SENHA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ESPECIE, SERIE, NOTA_ENTRADA,
   ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_ENTRADA,
   DATA_EMISSAO, DATA_LIVRO, TOTAL_PRODUTOS, DESCONTOS, FRETE, VALOR_TOTAL, TIPO_FRETE, PESO_BRUTO,
   PESO_LIQUIDO, DESPESAS_ACESSORIAS, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS,
   OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, SITUACAO, ORIGEM, TIPO,
   OBSERVACOES_ADICIONAIS, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :SENHA, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR, :ESPECIE, :SERIE,
   :NOTA_ENTRADA, :ID_PROPRIEDADE_RURAL, :ID_ORDEM_COMPRA_GADO, :SEQUENCIAL_CATEGORIA_ENTRADA,
   :DATA_ENTRADA, :DATA_EMISSAO, :DATA_LIVRO, :TOTAL_PRODUTOS, :DESCONTOS, :FRETE, :VALOR_TOTAL,
   :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :DESPESAS_ACESSORIAS, :CONFERIDA, :BASE_ICMS,
   :ALIQUOTA_ICMS, :VALOR_ICMS, :ISENTOS_ICMS, :OUTRAS_ICMS, :BASE_IPI, :ALIQUOTA_IPI, :VALOR_IPI,
   :OUTRAS_IPI, :SITUACAO, :ORIGEM, :TIPO, :OBSERVACOES_ADICIONAIS, :FORMA_PGTO_SEFAZ,
   :DESC_MEIO_PAGAMENTO_SEFAZ)
)sql";

// Holds just the columns that follow the returns. SITUACAO must stay out: the dataset's field of
// that name may carry USO_INTERNO, and writing it back would overwrite the note's real situation.
// The OLD_ parameter takes the key as it was when the row was read.
const char* const kSqlAlteraNotaEntradaDevolucao = R"sql(
UPDATE /*PRG# 3321*/ VORTA_MAT.NOTA_ENTRADA
   SET TOTAL_PRODUTOS = :TOTAL_PRODUTOS, VALOR_TOTAL = :VALOR_TOTAL,
       DESC_MEIO_PAGAMENTO_SEFAZ = :DESC_MEIO_PAGAMENTO_SEFAZ
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
)sql";

// This link is how kSqlNotaEntradaDevolucao finds the note again. Without it the next regeneration
// would see no note and insert a second one.
const char* const kSqlLigaNotaEntradaDevolucao = R"sql(
BEGIN UPDATE /*PRG# 3321*/ vorta_pec.acerto SET seq_nota_entrada_devolucao = :sequencial_nota_entrada WHERE id_acerto = :id_acerto ; END;
)sql";

// Feeds the dataset through which the new items are posted, so its columns must match the
// parameters of the insert below.
const char* const kSqlItensNotaEntradaDevolucao = R"sql(
SELECT /*PRG# 3321*/ ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, DESCRICAO,
       VALOR_UNITARIO, ALIQUOTA_ICMS, VALOR_TOTAL_ITEM, CODIGO_UNIDADE_MEDIDA,
       CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI,
       CODIGO_NATUREZA_OPERACAO, ID_CLASSIFICACAO_FISCAL, SITUACAO_TRIBUTARIA_PIS,
       SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS,
       BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE,
       CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS, CRED_PRESUMIDO_PISCOFINS,
       ID_ESPECIE_GADO, ICMS_DIFERIDO, ALIQUOTA_IPI, ALIQUOTA_IPI_NFE
  FROM VORTA_PEC.ITEM_DESCRICAO_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY ID_ITEM_DESCRICAO_NOTA
)sql";

// The items have an insert and no update statement: a regeneration deletes the old ones and writes
// new ones under new keys, so nothing should hold on to an item's key.
const char* const kSqlInsereItemNotaEntradaDevolucao = R"sql(
INSERT /*PRG# 3321*/ INTO VORTA_PEC.ITEM_DESCRICAO_NOTA
  (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, DESCRICAO, VALOR_UNITARIO,
   ALIQUOTA_ICMS, VALOR_TOTAL_ITEM, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA,
   SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI, CODIGO_NATUREZA_OPERACAO,
   ID_CLASSIFICACAO_FISCAL, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS,
   ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS,
   VALOR_PIS_NFE, VALOR_COFINS_NFE, CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS,
   CRED_PRESUMIDO_PISCOFINS, ID_ESPECIE_GADO, ICMS_DIFERIDO, ALIQUOTA_IPI, ALIQUOTA_IPI_NFE)
VALUES
  (:ID_ITEM_DESCRICAO_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :DESCRICAO, :VALOR_UNITARIO,
   :ALIQUOTA_ICMS, :VALOR_TOTAL_ITEM, :CODIGO_UNIDADE_MEDIDA, :CODIGO_SITUACAO_TRIBUTARIA,
   :SITUACAO_TRIBUTARIA_ICMS, :SITUACAO_TRIBUTARIA_IPI, :CODIGO_NATUREZA_OPERACAO,
   :ID_CLASSIFICACAO_FISCAL, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_COFINS,
   :ALIQUOTA_PERCENTUAL_PIS, :ALIQUOTA_PERCENTUAL_COFINS, :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS,
   :VALOR_PIS_NFE, :VALOR_COFINS_NFE, :CODIGO_TIPO_CREDITO_PISCOFINS,
   :CODIGO_BASE_CREDITO_PISCOFINS, :CRED_PRESUMIDO_PISCOFINS, :ID_ESPECIE_GADO, :ICMS_DIFERIDO,
   :ALIQUOTA_IPI, :ALIQUOTA_IPI_NFE)
)sql";

// Clears the note's items before they are rebuilt, which keeps a repeated run from doubling them.
const char* const kSqlExcluiItensNotaEntradaDevolucao = R"sql(
delete from vorta_pec.item_descricao_nota where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Gets the note's and the company's keys and none of the items' values, so it has to run after the
// items are posted.
const char* const kSqlTributacaoNotaEntradaDevolucao = R"sql(
begin vorta_mat.pkg_tributacao_entrada.gera_trib_gado_avulsa(:sequencial_nota_entrada, :codigo_empresa); end;
)sql";

// The tax data of the settlement's own notes' items, for its return items:
// the IPI situation turned round where the register knows its reverse. The
// cattle items keep their ICMS situation in CODIGO_SITUACAO_TRIBUTARIA.
const char* const kSqlDadosTributacaoDevolucao = R"sql(
SELECT /*PRG# 3321*/ I.CODIGO_SITUACAO_TRIBUTARIA,
       I.CODIGO_SITUACAO_TRIBUTARIA SITUACAO_TRIBUTARIA_ICMS,
       NVL(IPI.codigo_situacao_ipi_reversa, I.SITUACAO_TRIBUTARIA_IPI) SITUACAO_TRIBUTARIA_IPI,
       I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS, I.CODIGO_NATUREZA_OPERACAO,
       I.ALIQUOTA_ICMS, I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS,
       I.CODIGO_TIPO_CREDITO_PISCOFINS, I.CODIGO_BASE_CREDITO_PISCOFINS,
       I.CRED_PRESUMIDO_PISCOFINS, G.ID_CLASSIFICACAO_FISCAL, I.ICMS_DIFERIDO
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN, VORTA_PEC.ITEM_ESPECIE_NOTA I, VORTA_PEC.ESPECIE_GADO E,
       VORTA_PEC.GRUPO_ESPECIE G, VORTA_FIS.SITUACAO_TRIBUTARIA_IPI IPI
 WHERE AN.ID_ACERTO = :ID_ACERTO
   AND AN.TIPO_NOTA <> 'C'
   AND I.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
   AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
   AND G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE
   AND IPI.CODIGO_SITUACAO_IPI (+) = I.SITUACAO_TRIBUTARIA_IPI
 ORDER BY I.ID_ITEM_ESPECIE_NOTA
)sql";

// ROW SHARE is a light lock. Other sessions may go on reading and changing rows, but none can take
// the table exclusively until this transaction ends.
const char* const kSqlTravaNotasEntrada = R"sql(
BEGIN LOCK TABLE vorta_mat.nota_entrada IN ROW SHARE MODE; END;
)sql";

// Empty when the settlement has no linked note, which is what tells the caller to create one. S.*
// also brings FINALIDADE_EMISSAO and OBSERVACOES_CORPO, fields the code sets on the dataset.
const char* const kSqlNotaSaidaDevolucao = R"sql(
SELECT /*PRG# 3321*/ S.*
  FROM VORTA_PEC.ACERTO A, VORTA_MAT.NOTA_SAIDA S
 WHERE S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO
   AND A.ID_ACERTO = :ID_ACERTO
)sql";

// The issue purpose goes in with the update that follows the link.
const char* const kSqlInsereNotaSaidaDevolucao = R"sql(
INSERT /*PRG# 3321*/ INTO VORTA_MAT.NOTA_SAIDA
  (SEQUENCIAL_NOTA_SAIDA, ESPECIE, SERIE, NOTA_SAIDA, ORIGEM, DATA_SAIDA, DATA_EMISSAO,
   CODIGO_EMPRESA, TIPO_FRETE, SITUACAO, TOTAL_PRODUTOS, VALOR_TOTAL, PESO_LIQUIDO, PESO_BRUTO,
   NOTA_MANUAL, ALIQUOTA_FRETE, VALOR_IPI, CODIGO_INDICE, CODIGO_CLIENTE,
   SEQUENCIAL_CATEGORIA_PEDIDO, ID_PROPRIEDADE_RURAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES,
   OBSERVACOES_CORPO)
VALUES
  (:SEQUENCIAL_NOTA_SAIDA, :ESPECIE, :SERIE, :NOTA_SAIDA, :ORIGEM, :DATA_SAIDA, :DATA_EMISSAO,
   :CODIGO_EMPRESA, :TIPO_FRETE, :SITUACAO, :TOTAL_PRODUTOS, :VALOR_TOTAL, :PESO_LIQUIDO,
   :PESO_BRUTO, :NOTA_MANUAL, :ALIQUOTA_FRETE, :VALOR_IPI, :CODIGO_INDICE, :CODIGO_CLIENTE,
   :SEQUENCIAL_CATEGORIA_PEDIDO, :ID_PROPRIEDADE_RURAL, :QUANTIDADE_VOLUMES, :ESPECIE_VOLUMES,
   :OBSERVACOES_CORPO)
)sql";

// Every column listed is rewritten from the dataset on each Post, including number and situation,
// so an edit that doesn't touch them puts back the values read. Fields outside the list, such as
// the dates and the freight type, are not saved by an edit.
const char* const kSqlAlteraNotaSaidaDevolucao = R"sql(
UPDATE /*PRG# 3321*/ VORTA_MAT.NOTA_SAIDA
   SET TOTAL_PRODUTOS = :TOTAL_PRODUTOS, VALOR_TOTAL = :VALOR_TOTAL,
       QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES, NOTA_SAIDA = :NOTA_SAIDA, SITUACAO = :SITUACAO,
       ESPECIE_VOLUMES = :ESPECIE_VOLUMES, FINALIDADE_EMISSAO = :FINALIDADE_EMISSAO
 WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA
)sql";

// Run after the note is inserted, so that the settlement points to a row that exists. Later runs
// reach the note through this column.
const char* const kSqlLigaNotaSaidaDevolucao = R"sql(
BEGIN UPDATE /*PRG# 3321*/ vorta_pec.acerto SET seq_nota_saida_devolucao = :sequencial_nota_saida WHERE id_acerto = :id_acerto ; END;
)sql";

// The producer's note a return of value refers to.
const char* const kSqlNotaProdutorDevolucao = R"sql(
SELECT /*PRG# 3321*/ NUMERO_NOTA_FISCAL_PRODUTOR, DATA_EMISSAO
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR
 WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND NUMERO_NOTA_FISCAL_PRODUTOR = :NUMERO_NOTA_FISCAL_PRODUTOR
   AND SERIE = :SERIE
)sql";

// Item rows are replaced as a whole. This runs on a new note too, where it finds nothing to
// delete.
const char* const kSqlExcluiItensNotaSaidaDevolucao = R"sql(
delete /*PRG# 3321*/ from vorta_mat.item_nota_servico where SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

// The columns mirror the insert below, because each posted row fills that statement's parameters
// by field name.
const char* const kSqlItensNotaSaidaDevolucao = R"sql(
SELECT /*PRG# 3321*/ SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE,
       VALOR_UNITARIO, VALOR_TOTAL, INSS, IRRF, IPI, ICMS, PESO, CODIGO_UNIDADE_MEDIDA,
       CODIGO_SITUACAO_TRIBUTARIA, REDUCAO_BASE_ICMS, DESCONTO_PERCENTUAL, DESCONTO_VALOR,
       IPI_VALOR, ISS, CSLL, TIPO, CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS,
       SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS,
       ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, CODIGO_TIPO_CREDITO_PISCOFINS,
       CODIGO_BASE_CREDITO_PISCOFINS, CRED_PRESUMIDO_PISCOFINS, ID_ESPECIE_GADO, CODIGO_NCM,
       TIPO_DEVOLUCAO, ICMS_DIFERIDO
  FROM VORTA_MAT.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// TIPO_DEVOLUCAO keeps the return line's own type on the item, so lines returned by head and by
// value can be told apart on a note that mixes them.
const char* const kSqlInsereItemNotaSaidaDevolucao = R"sql(
INSERT /*PRG# 3321*/ INTO VORTA_MAT.ITEM_NOTA_SERVICO
  (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO,
   VALOR_TOTAL, INSS, IRRF, IPI, ICMS, PESO, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA,
   REDUCAO_BASE_ICMS, DESCONTO_PERCENTUAL, DESCONTO_VALOR, IPI_VALOR, ISS, CSLL, TIPO,
   CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI,
   SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS,
   ALIQUOTA_PERCENTUAL_COFINS, CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS,
   CRED_PRESUMIDO_PISCOFINS, ID_ESPECIE_GADO, CODIGO_NCM, TIPO_DEVOLUCAO, ICMS_DIFERIDO)
VALUES
  (:SEQUENCIAL_ITEM_NOTA_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :DESCRICAO, :QUANTIDADE,
   :VALOR_UNITARIO, :VALOR_TOTAL, :INSS, :IRRF, :IPI, :ICMS, :PESO, :CODIGO_UNIDADE_MEDIDA,
   :CODIGO_SITUACAO_TRIBUTARIA, :REDUCAO_BASE_ICMS, :DESCONTO_PERCENTUAL, :DESCONTO_VALOR,
   :IPI_VALOR, :ISS, :CSLL, :TIPO, :CODIGO_NATUREZA_OPERACAO, :SITUACAO_TRIBUTARIA_ICMS,
   :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_COFINS,
   :ALIQUOTA_PERCENTUAL_PIS, :ALIQUOTA_PERCENTUAL_COFINS, :CODIGO_TIPO_CREDITO_PISCOFINS,
   :CODIGO_BASE_CREDITO_PISCOFINS, :CRED_PRESUMIDO_PISCOFINS, :ID_ESPECIE_GADO, :CODIGO_NCM,
   :TIPO_DEVOLUCAO, :ICMS_DIFERIDO)
)sql";

// MAX picks one group when the items belong to several: groups BOI and VACA give VACA. With no
// GROUP BY the query returns one row even when nothing matches, and DESCRICAO is then null.
const char* const kSqlGrupoEspecieNotaSaida = R"sql(
SELECT /*PRG# 3321*/ MAX(G.DESCRICAO) DESCRICAO
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_PEC.ESPECIE_GADO E, VORTA_PEC.GRUPO_ESPECIE G
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
   AND G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE
)sql";

// Takes the note's key, so it needs the items already in the table.
const char* const kSqlAtualizaItensNotaSaida = R"sql(
BEGIN vorta_mat.pkg_nota_saida.atualizar_item_nota_servico(1, :sequencial_nota_saida); end;
)sql";

// Builds the outgoing note's taxes from its key. It is run through a query kept on the form, after
// the items and the header are written.
const char* const kSqlGeraTributacaoNotaSaidaDevolucao = R"sql(
begin vorta_fis.pkg_tributacao_saida.gera_tributacao_devolucao_gado(:sequencial_nota_Saida); end;
)sql";

// Sets the amount instead of adding to it, so running the generation again replaces the earlier
// value. The update reaches every payment row of the settlement, between switching replication
// mode on and off.
const char* const kSqlAbatimento = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; UPDATE vorta_pec.acerto_forma_pagamento SET valor_abatimento_dev = :valor_abatimento_dev WHERE id_acerto = :id_acerto; VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

// The number comes from a database function called inside a select. Its result is used when the
// electronic note is on and tipo_ambiente is 1.
const char* const kSqlNumeroNFe = R"sql(
SELECT /*PRG #3321*/ VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,'DEM') NUMERO_NOTA FROM DUAL
)sql";

// The outgoing note's species and series, the series used when numbering is not controlled, and
// the flag that chooses between the two ways of counting.
const char* const kSqlVenDevolucao = R"sql(
SELECT /*PRG# 3321*/ ESPECIE_DEV_MATERIA_PRIMA, SERIE_DEV_MATERIA_PRIMA, SERIE_DEVOLUCAO_ENTRADA,
       CONTROLA_NUMERACAO_NOTA
  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// One more than the highest number found on outgoing notes and on incoming notes of origin 'D' or
// 'F': 120 on one side and 134 on the other give 135, and no note at all gives 1. A null :SERIE
// drops the series filter on the outgoing side, and :TODAS = 1 drops both species and series on
// the incoming side.
const char* const kSqlMaiorNumeroDevolucao = R"sql(
SELECT /*PRG# 3321*/ NVL(MAX(N), 0) + 1 NUMERO
  FROM (SELECT MAX(S.NOTA_SAIDA) N FROM VORTA_MAT.NOTA_SAIDA S
         WHERE S.CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(S.ESPECIE) = UPPER(:ESPECIE)
           AND (:SERIE IS NULL OR S.SERIE = :SERIE)
        UNION ALL
        SELECT MAX(E.NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA E
         WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.ORIGEM IN ('D', 'F')
           AND (:TODAS = 1 OR (UPPER(E.ESPECIE) = UPPER(:ESPECIE) AND E.SERIE = :SERIE)))
)sql";

// A cancelled or refused note stays in the books: the settlement only lets
// go of it.
const char* const kSqlDesligaNotaSaidaDevolucao = R"sql(
UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO
)sql";

// The link is cleared first and the note's row goes last, after its taxes and items, so at no step
// does a row point to a note already gone. :NOTA is 0 when the settlement has no note.
const char* const kSqlExcluiNotaSaidaDevolucao = R"sql(
BEGIN
  UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA;
END;
)sql";

// The incoming counterpart of the statement that lets go of the outgoing note: the note, its items
// and its taxes stay untouched.
const char* const kSqlDesligaNotaEntradaDevolucao = R"sql(
UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_ENTRADA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO
)sql";

// Same order as for the outgoing note: link, taxes, items, note. The incoming items live in
// ITEM_DESCRICAO_NOTA.
const char* const kSqlExcluiNotaEntradaDevolucao = R"sql(
BEGIN
  UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_ENTRADA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
END;
)sql";

// Shows the reason before an EAbort is thrown, since that exception is by convention silent and
// the user would otherwise see nothing happen.
void Aviso(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

// Blank or unreadable text falls back to the server's current date without its time, so the notes
// always get a date and the workstation's clock plays no part.
TDateTime DataDaEdit(TCustomEdit* Edit) {
  TDateTime d{};
  if (!TryStrToDate(Trim(Edit->Text()), d)) d = DateOf(DataHoraServidor());
  return d;
}

// Builds the write statements for a dataset. There is no delete statement: rows are removed by
// separate SQL, so calling Delete on these datasets is not provided for. Without Alteracao the
// dataset can insert but has nothing to run for an edit.
TUpdateSQL* Gravacao(TComponent* Owner, const std::string& Nome, const char* Insercao,
                     const char* Alteracao = nullptr) {
  auto* upd = make<TUpdateSQL>(Owner, Nome);
  upd->InsertSQL.SetText(Insercao);
  if (Alteracao) upd->ModifySQL.SetText(Alteracao);
  return upd;
}

// Closing first makes the query run again with the new value. It also throws away the rows held
// from an earlier settlement or an earlier run.
void Reabre(TQuery* Q, const char* Parametro, const Variant& Valor) {
  Q->Close();
  Q->ParamByName(Parametro).SetValue(Valor);
  Q->Open();
}

}  // namespace

// Creates the form's datasets for the returns and the two notes. It has to run before anything
// that generates or deletes a return note, because those methods use the pointers set here without
// checking them.
void TF_FaturamentoDetalhe::MontaDatasetsDevolucao() {
  Q_Devolucoes = QueryDaTela(this, "Q_Devolucoes", kSqlDevolucoes);
  // These four columns are expressions, not table columns, so their type is fixed here as floating
  // point instead of being left to what the driver reports.
  for (const char* c :
       {"TOTAL", "TOTAL_QUANTIDADE", "TOTAL_DEVOLUCAO", "TOTAL_QUANTIDADE_DEVOLUCAO"})
    Q_Devolucoes->SetFieldType(c, ftFloat);
  // Each row posted to the notes' datasets is written at once, in the
  // transaction the regeneration runs in.
  Q_NotaEntradaDevolucao = QueryDaTela(this, "Q_NotaEntradaDevolucao", kSqlNotaEntradaDevolucao);
  // SITUACAO is a CASE expression in this select, so its type and length of one character are
  // stated outright.
  Q_NotaEntradaDevolucao->SetFieldType("SITUACAO", ftString, 1);
  Q_NotaEntradaDevolucao->UpdateObject =
      Gravacao(this, "Upd_NotaEntradaDevolucao", kSqlInsereNotaEntradaDevolucao,
               kSqlAlteraNotaEntradaDevolucao);
  Q_ItensNotaEntradaDevolucao =
      QueryDaTela(this, "Q_ItensNotaEntradaDevolucao", kSqlItensNotaEntradaDevolucao);
  // Insert alone, because the items are rebuilt and never edited.
  Q_ItensNotaEntradaDevolucao->UpdateObject =
      Gravacao(this, "Upd_ItensNotaEntradaDevolucao", kSqlInsereItemNotaEntradaDevolucao);
  Q_NotaSaidaDevolucao = QueryDaTela(this, "Q_NotaSaidaDevolucao", kSqlNotaSaidaDevolucao);
  // Both statements are needed even for a new note: the insert leaves out FINALIDADE_EMISSAO and
  // the update brings it in.
  Q_NotaSaidaDevolucao->UpdateObject = Gravacao(
      this, "Upd_NotaSaidaDevolucao", kSqlInsereNotaSaidaDevolucao, kSqlAlteraNotaSaidaDevolucao);
  Q_ItensNotaSaidaDevolucao =
      QueryDaTela(this, "Q_ItensNotaSaidaDevolucao", kSqlItensNotaSaidaDevolucao);
  Q_ItensNotaSaidaDevolucao->UpdateObject =
      Gravacao(this, "Upd_ItensNotaSaidaDevolucao", kSqlInsereItemNotaSaidaDevolucao);
  Q_Gera_Tributacao_NotaSaidaDevolucao = QueryDaTela(this, "Q_Gera_Tributacao_NotaSaidaDevolucao",
                                                     kSqlGeraTributacaoNotaSaidaDevolucao);
}

// Entry point that brings the notes in line with the returns as they are now stored. It can be run
// repeatedly: a linked note is updated, a missing one is created, and when nothing is left to
// return both are removed. An exception from any step leaves the transaction block, so a half-made
// pair of notes is not kept.
void TF_FaturamentoDetalhe::GeraDevolucao() {
  NaTransacao(*Q_Acerto->Database(), [this] {
    // Reopened for the current company on each run, because the incoming note's numbering reads
    // CONTROLA_NUMERACAO_NOTA from it.
    Q_VenParametros->Close();
    Q_VenParametros->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
    Q_VenParametros->Open();
    // Both generators read this dataset without reopening it, so it has to be fresh and hold the
    // settlement's lines before they are called.
    Reabre(Q_Devolucoes, "ID_ACERTO", Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
    // Lines that add up to nothing count as no returns, for example ten heads at a unit price of
    // 0. The comparison goes through Centavos instead of testing a double for exact zero.
    if (Q_Devolucoes->IsEmpty() || Centavos(NumeroCampo(Q_Devolucoes, "TOTAL_DEVOLUCAO")) == 0) {
      ExcluiNotaDevolucao();
      return;
    }
    // The incoming note comes first on purpose of numbering: it is stored with ORIGEM 'F', which
    // kSqlMaiorNumeroDevolucao counts, so an outgoing note numbered afterwards by that query with
    // TODAS = 1 gets a higher number. A seller who is a legal entity gets the outgoing note alone.
    if (NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 0) GeraNotaEntradaDevolucao();
    GeraNotaSaidaDevolucao();
  });
}

// True when the returned quantity counts on the settlement's own incoming note, which needs both
// the parameter and a natural person. GeraNotaEntradaDevolucao then makes no separate note.
bool TF_FaturamentoDetalhe::SomarQuantidadeDevolvidaNotaEntrada() {
  return NumeroCampo(Q_Parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1 &&
         NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 0;
}

// Takes the tax data from one row, the settlement's cattle item with the lowest
// ID_ITEM_ESPECIE_NOTA, and the callers apply it to every return line whatever its species. Notes
// of type 'C' are left out of the search.
TDadosTributacaoDevolucao TF_FaturamentoDetalhe::BuscaDadosTributacaoDevolucao(double IdAcerto) {
  TDadosTributacaoDevolucao d;
  auto q = AbreQuery(kSqlDadosTributacaoDevolucao, {{"ID_ACERTO", Variant(IdAcerto)}});
  // With no cattle item found, the callers get the structure as constructed, and its empty texts
  // become nulls on the items.
  if (q->IsEmpty()) return d;
  auto texto = [&](const char* c) { return q->FieldByName(c)->AsString(); };
  auto numero = [&](const char* c) { return NumeroCampo(q.get(), c); };
  d.CodigoSituacaoTributaria = texto("CODIGO_SITUACAO_TRIBUTARIA");
  d.SituacaoTributariaIcms = texto("SITUACAO_TRIBUTARIA_ICMS");
  d.SituacaoTributariaIpi = texto("SITUACAO_TRIBUTARIA_IPI");
  d.SituacaoTributariaPis = texto("SITUACAO_TRIBUTARIA_PIS");
  d.SituacaoTributariaCofins = texto("SITUACAO_TRIBUTARIA_COFINS");
  d.CodigoNaturezaOperacao = texto("CODIGO_NATUREZA_OPERACAO");
  d.AliquotaIcms = numero("ALIQUOTA_ICMS");
  d.AliquotaPis = numero("ALIQUOTA_PERCENTUAL_PIS");
  d.AliquotaCofins = numero("ALIQUOTA_PERCENTUAL_COFINS");
  d.CodigoTipoCreditoPisCofins = numero("CODIGO_TIPO_CREDITO_PISCOFINS");
  d.CodigoBaseCreditoPisCofins = numero("CODIGO_BASE_CREDITO_PISCOFINS");
  d.CredPresumidoPisCofins = numero("CRED_PRESUMIDO_PISCOFINS");
  d.IdClassificacaoFiscal = numero("ID_CLASSIFICACAO_FISCAL");
  d.IcmsDiferido = numero("ICMS_DIFERIDO");
  return d;
}

// Creates or updates the incoming return note, then rebuilds its items and has its taxes
// generated. Q_Devolucoes must be open with at least one line, and Q_VenParametros must be open
// for the company; GeraDevolucao sees to both.
void TF_FaturamentoDetalhe::GeraNotaEntradaDevolucao() {
  // Here the returns are already part of the settlement's own note, and a second incoming note
  // would count them twice.
  if (SomarQuantidadeDevolvidaNotaEntrada()) return;
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  const double total = NumeroCampo(Q_Devolucoes, "TOTAL_DEVOLUCAO");
  TQuery* nota = Q_NotaEntradaDevolucao;
  Reabre(nota, "ID_ACERTO", acerto);
  auto campo = [nota](const char* c, const Variant& v) { nota->FieldByName(c)->SetValue(v); };
  if (!nota->IsEmpty()) {
    // Its number, series and dates stay; only the value follows the returns.
    nota->Edit();
    campo("VALOR_TOTAL", Variant(total));
    campo("TOTAL_PRODUTOS", Variant(total));
    nota->Post();
  } else {
    // The key is drawn before the number, because it also serves as the number when none of the
    // rules below supplies one.
    const double sequencial = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
    const std::string seriePec = Q_Parametros->FieldByName("SERIE")->AsString();
    const bool metodoC = ValorConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
    double numero = sequencial;
    std::string serie = seriePec, especie = "NF";
    // Three outcomes. Under METODO_C, with the electronic note off or tipo_ambiente 2, the number
    // comes from ProximoNumeroNF, except that series "3" keeps the sequence key. Otherwise, with
    // controlled numbering or the electronic note in tipo_ambiente 1, number, series and species
    // come together from proximoNumeroNotaEntradaEspecieSerie. In the remaining cases the defaults
    // stand: sequence key, the parameters' series and "NF".
    if (metodoC && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2))) {
      if (seriePec != "3") numero = ProximoNumeroNF();
    } else if (NumeroCampo(Q_VenParametros, "CONTROLA_NUMERACAO_NOTA") == 1 ||
               (utiliza_nfe == 1 && tipo_ambiente == 1)) {
      // The three values belong together and are taken as a set; mixing this number with the
      // default series could repeat a number already in use there.
      const TNotaEntrada n = proximoNumeroNotaEntradaEspecieSerie();
      numero = n.numero_nota;
      serie = n.serie;
      especie = n.especie;
    }
    const Variant categoria = Q_Parametros->FieldByName("CATEGORIA_DEVOLUCAO_ENTRADA")->AsVariant();
    std::string codigo, descricao;
    // The payment code and its description follow from the return category, so they are looked up
    // with the same value that is stored on the note.
    BuscaMeioPagamentoCategoria(ValorOuZero(categoria), codigo, descricao);
    // One date serves for issue and book entry. The entry date comes from the other edit,
    // cxDateEdit2.
    const Variant emissao(DataDaEdit(cxDateEdit1));
    nota->Insert();
    campo("SEQUENCIAL_NOTA_ENTRADA", Variant(sequencial));
    campo("SENHA", Variant(ProximoSequencial("VORTA_MAT.SQ_SENHA_NOTA")));
    campo("CODIGO_FORNECEDOR", Q_Acerto->FieldByName("CODIGO_FORNECEDOR")->AsVariant());
    campo("CODIGO_EMPRESA", Empresa());
    campo("NOTA_ENTRADA", Variant(numero));
    campo("SERIE", Variant(serie));
    campo("ESPECIE", Variant(especie));
    campo("VALOR_TOTAL", Variant(total));
    campo("TOTAL_PRODUTOS", Variant(total));
    campo("DATA_EMISSAO", emissao);
    campo("DATA_LIVRO", emissao);
    campo("DATA_ENTRADA", Variant(DataDaEdit(cxDateEdit2)));
    // Written as 0 instead of being left null, since a newly inserted row starts with empty
    // fields.
    for (const char* c : {"DESPESAS_ACESSORIAS", "DESCONTOS", "FRETE", "PESO_BRUTO", "PESO_LIQUIDO",
                          "BASE_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS", "ISENTOS_ICMS", "OUTRAS_ICMS",
                          "BASE_IPI", "ALIQUOTA_IPI", "VALOR_IPI", "OUTRAS_IPI"})
      campo(c, Variant(0));
    campo("ORIGEM", Variant("F"));
    campo("TIPO", Variant("D"));
    campo("CONFERIDA", Variant("N"));
    // After a reopen this field may show something else: the select passes on 'C' and 'R' and
    // replaces any other situation, 'F' included, with USO_INTERNO.
    campo("SITUACAO", Variant("F"));
    campo("TIPO_FRETE", F_FaturamentoEntrada->MainTable->FieldByName("TIPO_FRETE")->AsVariant());
    campo("SEQUENCIAL_CATEGORIA_ENTRADA", categoria);
    campo("ID_PROPRIEDADE_RURAL", Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    campo("OBSERVACOES_ADICIONAIS", Q_Parametros->FieldByName("OBSERVACAO_ADICIONAL")->AsVariant());
    campo("FORMA_PGTO_SEFAZ", Variant(codigo));
    campo("DESC_MEIO_PAGAMENTO_SEFAZ", Variant(descricao));
    // The row must be in the table before the settlement is linked to it.
    nota->Post();
    ExecutaSQL(kSqlLigaNotaEntradaDevolucao,
               {{"sequencial_nota_entrada", Variant(sequencial)}, {"id_acerto", acerto}});
  }
  // Read from the dataset so that both branches give the key of the same current row, whether just
  // inserted or found.
  const Variant sequencial = nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();

  // The items, one per return line, with the tax data of the settlement's
  // own cattle items.
  const TDadosTributacaoDevolucao t = BuscaDadosTributacaoDevolucao(ValorOuZero(acerto));
  const bool metodoB = vMetodoPisCofins == "METODO_B";
  const Variant unidade = Q_Parametros->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA")->AsVariant();
  TQuery* itens = Q_ItensNotaEntradaDevolucao;
  // Opened before the old items are deleted, so the dataset may still hold their rows in memory.
  // That does no harm as the loop below inserts and does not read or edit them.
  Reabre(itens, "SEQUENCIAL_NOTA_ENTRADA", sequencial);
  ExecutaSQL(kSqlExcluiItensNotaEntradaDevolucao, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial}});
  auto item = [itens](const char* c, const Variant& v) { itens->FieldByName(c)->SetValue(v); };
  // Turns an empty code into null, so a tax situation that was not found is stored as missing and
  // not as blank text.
  auto texto = [](const std::string& s) { return s.empty() ? Variant() : Variant(s); };
  // Moves the shared cursor to the end of the returns. The outgoing generator can still read its
  // totals afterwards because they repeat on each row, and it calls First before reading single
  // lines.
  for (Q_Devolucoes->First(); !Q_Devolucoes->Eof(); Q_Devolucoes->Next()) {
    const double valor =
        NumeroCampo(Q_Devolucoes, "QUANTIDADE") * NumeroCampo(Q_Devolucoes, "VALOR_UNITARIO");
    itens->Insert();
    item("ID_ITEM_DESCRICAO_NOTA", Variant(ProximoSequencial("VORTA_PEC.SQ_ITEM_DESCRICAO_NOTA")));
    item("SEQUENCIAL_NOTA_ENTRADA", sequencial);
    item("QUANTIDADE", Q_Devolucoes->FieldByName("QUANTIDADE")->AsVariant());
    item("ID_ESPECIE_GADO", Variant(NumeroCampo(Q_Devolucoes, "ID_ESPECIE_GADO")));
    item("VALOR_UNITARIO", Q_Devolucoes->FieldByName("VALOR_UNITARIO")->AsVariant());
    item("DESCRICAO", Q_Devolucoes->FieldByName("DESCRICAO_ESPECIE")->AsVariant());
    item("VALOR_TOTAL_ITEM", Variant(valor));
    // The company's unit applies to lines of type 'C' alone; a return of value is counted in "UN".
    item("CODIGO_UNIDADE_MEDIDA",
         Q_Devolucoes->FieldByName("TIPO")->AsString() == "C" ? unidade : Variant("UN"));
    item("CODIGO_NATUREZA_OPERACAO", texto(t.CodigoNaturezaOperacao));
    item("CODIGO_SITUACAO_TRIBUTARIA", texto(t.CodigoSituacaoTributaria));
    item("SITUACAO_TRIBUTARIA_ICMS", texto(t.SituacaoTributariaIcms));
    item("SITUACAO_TRIBUTARIA_IPI", texto(t.SituacaoTributariaIpi));
    item("ID_CLASSIFICACAO_FISCAL", Variant(t.IdClassificacaoFiscal));
    item("ALIQUOTA_ICMS", Variant(t.AliquotaIcms));
    item("ICMS_DIFERIDO", Variant(t.IcmsDiferido));
    item("ALIQUOTA_IPI", Variant(0));
    item("ALIQUOTA_IPI_NFE", Variant(0));
    // The PIS and COFINS fields are filled under METODO_B and otherwise stay null on the new row.
    if (metodoB) {
      item("SITUACAO_TRIBUTARIA_PIS", texto(t.SituacaoTributariaPis));
      item("SITUACAO_TRIBUTARIA_COFINS", texto(t.SituacaoTributariaCofins));
      item("ALIQUOTA_PERCENTUAL_PIS", Variant(t.AliquotaPis));
      item("ALIQUOTA_PERCENTUAL_COFINS", Variant(t.AliquotaCofins));
      item("CODIGO_TIPO_CREDITO_PISCOFINS", Variant(t.CodigoTipoCreditoPisCofins));
      item("CODIGO_BASE_CREDITO_PISCOFINS", Variant(t.CodigoBaseCreditoPisCofins));
      item("CRED_PRESUMIDO_PISCOFINS", Variant(t.CredPresumidoPisCofins));
      item("BASE_CALCULO_PIS", Variant(valor));
      item("BASE_CALCULO_COFINS", Variant(valor));
      // The rate is a percentage: a line of 2000 at 1.65 gives 2000 * 1.65 / 100 = 33. The result
      // is passed on without rounding here.
      item("VALOR_PIS_NFE", Variant(valor * t.AliquotaPis / 100));
      item("VALOR_COFINS_NFE", Variant(valor * t.AliquotaCofins / 100));
    }
    itens->Post();
  }
  // Comes after the loop, once each item has been posted and can be read by the package.
  ExecutaSQL(kSqlTributacaoNotaEntradaDevolucao,
             {{"sequencial_nota_entrada", sequencial}, {"codigo_empresa", Empresa()}});
}

// Creates or updates the outgoing return note, rebuilds its items, completes the header from them,
// and then has the items updated and the taxes generated. The order matters, since each of these
// steps reads what the one before has written. For a natural person it also records the returned
// total on the settlement's payments.
void TF_FaturamentoDetalhe::GeraNotaSaidaDevolucao() {
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  const double total = NumeroCampo(Q_Devolucoes, "TOTAL_DEVOLUCAO");
  // Counts heads from the lines that are not returns of value. When the unit is KG the same sum is
  // a weight, which is why it is not used as a number of volumes then.
  const double cabecas = NumeroCampo(Q_Devolucoes, "TOTAL_QUANTIDADE_DEVOLUCAO");
  const bool pessoaFisica = NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 0;
  const std::string unidade = Q_Parametros->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA")->AsString();
  // Decides where a line's quantity goes: into PESO for KG, into QUANTIDADE for any other unit.
  const bool kg = UpperCase(unidade) == "KG";
  TQuery* nota = Q_NotaSaidaDevolucao;
  Reabre(nota, "ID_ACERTO", acerto);
  // Taken before a number is looked for, and held until the surrounding transaction ends.
  ExecutaSQL(kSqlTravaNotasEntrada);
  auto campo = [nota](const char* c, const Variant& v) { nota->FieldByName(c)->SetValue(v); };
  if (!nota->IsEmpty()) {
    // An existing note keeps its number, series, dates and recipient. Totals and volumes are
    // brought up to date here, and its items are rebuilt further down like those of a new note.
    nota->Edit();
    campo("TOTAL_PRODUTOS", Variant(total));
    campo("VALOR_TOTAL", Variant(total));
    if (!kg) campo("QUANTIDADE_VOLUMES", Variant(cabecas));
    nota->Post();
  } else {
    const double sequencial = ProximoSequencial("VORTA_MAT.SQ_NOTA_SAIDA");
    std::string especie, serie;
    double numero = 0;
    // The key is passed along because some calculation methods use it as the note's number.
    ProximoNumeroNFSaida(sequencial, especie, serie, numero);
    // With "P" in the parameter, a seller who is a legal entity gets a note without a rural
    // property. A natural person's note carries the property whatever the parameter says.
    const bool semPropriedade =
        !pessoaFisica &&
        Q_Parametros->FieldByName("DESTINATARIO_NF_DEVOLUCAO_PJ")->AsString() == "P";
    // With returns of both kinds the first line decides the header.
    Q_Devolucoes->First();
    const std::string tipo = Q_Devolucoes->FieldByName("TIPO")->AsString();
    nota->Insert();
    campo("SEQUENCIAL_NOTA_SAIDA", Variant(sequencial));
    campo("ESPECIE", Variant(especie));
    campo("SERIE", Variant(serie));
    campo("NOTA_SAIDA", Variant(numero));
    campo("ORIGEM", Variant("M"));
    campo("DATA_SAIDA", Variant(DataDaEdit(cxDateEdit2)));
    campo("DATA_EMISSAO", Variant(DataDaEdit(cxDateEdit1)));
    campo("CODIGO_EMPRESA", Empresa());
    campo("TIPO_FRETE", F_FaturamentoEntrada->MainTable->FieldByName("TIPO_FRETE")->AsVariant());
    // Left null until the items are written; the header edit after the loop sets 'G'.
    campo("SITUACAO", Variant());
    campo("TOTAL_PRODUTOS", Variant(total));
    campo("VALOR_TOTAL", Variant(total));
    for (const char* c :
         {"PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE", "VALOR_IPI"})
      campo(c, Variant(0));
    campo("CODIGO_INDICE", ValorConfiguracao("MOEDA_NACIONAL"));
    // The outgoing note is addressed by CODIGO_ENTIDADE, while the incoming one uses
    // CODIGO_FORNECEDOR of the same settlement.
    campo("CODIGO_CLIENTE", Q_Acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
    campo("SEQUENCIAL_CATEGORIA_PEDIDO",
          Q_Parametros->FieldByName("CATEGORIA_DEVOLUCAO_SAIDA")->AsVariant());
    campo("ID_PROPRIEDADE_RURAL",
          semPropriedade ? Variant() : Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    // For KG the volumes stay empty, because the total is then a weight and not a count of heads.
    if (tipo == "C" && !kg) campo("QUANTIDADE_VOLUMES", Variant(cabecas));
    if (tipo == "V") {
      campo("QUANTIDADE_VOLUMES", Variant(0));
      campo("FINALIDADE_EMISSAO",
            Q_Parametros->FieldByName("FINALIDADE_EMISSAO_DEV_VALOR")->AsVariant());
      // The seller's note the clerk stands on in the settlement's notes: the
      // producer's note the value is returned on.
      TQuery* notas =
          F_ItemFaturamentoDetalhe ? F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal : nullptr;
      // The other form may not exist, or its query may be closed or empty. The note is then made
      // without the reference text instead of failing.
      if (notas && notas->Active() && !notas->IsEmpty()) {
        auto produtor = AbreQuery(
            kSqlNotaProdutorDevolucao,
            {{"ID_PROPRIEDADE_RURAL", Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()},
             {"NUMERO_NOTA_FISCAL_PRODUTOR", notas->FieldByName("NUMERO_NOTA")->AsVariant()},
             {"SERIE", notas->FieldByName("SERIE")->AsVariant()}});
        // Without a matching producer's note the remark stays empty. With note 1234 it reads
        // "DEVOLUCAO DE VALOR REF. NF. 1234 DO DIA " followed by the issue date as dd/mm/yy.
        if (!produtor->IsEmpty())
          campo(
              "OBSERVACOES_CORPO",
              Variant(
                  "DEVOLUCAO DE VALOR REF. NF. " +
                  produtor->FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR")->AsString() + " DO DIA " +
                  FormatDateTime("dd/mm/yy", produtor->FieldByName("DATA_EMISSAO")->AsDateTime())));
      }
    }
    nota->Post();
    ExecutaSQL(kSqlLigaNotaSaidaDevolucao,
               {{"sequencial_nota_saida", Variant(sequencial)}, {"id_acerto", acerto}});
    // Once more through the update, which carries the issue purpose.
    nota->Edit();
    nota->Post();
  }
  // From here on new and existing notes take the same path, so the key is read again from the
  // current row.
  const Variant sequencial = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();

  // The items, one per return line, with weights instead of heads when the
  // company buys by the kilo.
  ExecutaSQL(kSqlExcluiItensNotaSaidaDevolucao, {{"SEQUENCIAL_NOTA_SAIDA", sequencial}});
  TQuery* itens = Q_ItensNotaSaidaDevolucao;
  // Reopened after the delete, so the dataset starts without the old items.
  Reabre(itens, "SEQUENCIAL_NOTA_SAIDA", sequencial);
  Reabre(Q_UF_PropriedadeRural, "ID_PROPRIEDADE_RURAL",
         F_FaturamentoEntrada->MainTable->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  // A property that is not found leaves this text empty. It then differs from any filled-in
  // company state, and the out-of-state operation is chosen.
  const std::string ufPropriedade = Q_UF_PropriedadeRural->IsEmpty()
                                        ? std::string()
                                        : Q_UF_PropriedadeRural->FieldByName("uf")->AsString();
  const std::string ufEmpresa = F_FaturamentoEntrada->Q_Empresa->FieldByName("UF")->AsString();
  // One operation code for the whole note, chosen by comparing the property's state with the
  // company's. This differs from the incoming note, whose items copy the code of the settlement's
  // own item.
  const Variant natureza =
      ufPropriedade != ufEmpresa
          ? Q_Parametros->FieldByName("NATUREZA_DEV_FORA_ESTADO")->AsVariant()
          : Q_Parametros->FieldByName("NATUREZA_DEV_DENTRO_ESTADO")->AsVariant();
  const TDadosTributacaoDevolucao t = BuscaDadosTributacaoDevolucao(ValorOuZero(acerto));
  const bool metodoB = vMetodoPisCofins == "METODO_B";
  auto item = [itens](const char* c, const Variant& v) { itens->FieldByName(c)->SetValue(v); };
  auto texto = [](const std::string& s) { return s.empty() ? Variant() : Variant(s); };
  // Starts again from the first line, as the cursor may be anywhere after the header and the
  // incoming note have used it.
  for (Q_Devolucoes->First(); !Q_Devolucoes->Eof(); Q_Devolucoes->Next()) {
    const bool porCabeca = Q_Devolucoes->FieldByName("TIPO")->AsString() == "C";
    const double quantidade = NumeroCampo(Q_Devolucoes, "QUANTIDADE");
    const double unitario = NumeroCampo(Q_Devolucoes, "VALOR_UNITARIO");
    const double especie = NumeroCampo(Q_Devolucoes, "ID_ESPECIE_GADO");
    itens->Insert();
    item("SEQUENCIAL_NOTA_SAIDA", sequencial);
    item("SEQUENCIAL_ITEM_NOTA_SERVICO",
         Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_NOTA_SERVICO")));
    // A line without a species reads as 0, which is stored as null so that the item does not point
    // to a species numbered 0.
    item("ID_ESPECIE_GADO", especie != 0 ? Variant(especie) : Variant());
    item("DESCRICAO", Q_Devolucoes->FieldByName("DESCRICAO_ESPECIE")->AsVariant());
    // Quantity and weight exclude each other: 850 returned under KG is stored as QUANTIDADE 0 and
    // PESO 850, and 12 heads under another unit as QUANTIDADE 12 and PESO 0.
    item("QUANTIDADE", Variant(kg ? 0.0 : quantidade));
    item("PESO", Variant(kg ? quantidade : 0.0));
    item("VALOR_UNITARIO", Variant(unitario));
    // By head, 12 at 180 make 2160; for a return of value the amount entered on the line is taken
    // as it is. For types 'C' and 'V' this is the rule TOTAL follows in kSqlDevolucoes, which
    // keeps the sum of the items equal to the note's total.
    item("VALOR_TOTAL",
         Variant(porCabeca ? quantidade * unitario : NumeroCampo(Q_Devolucoes, "VALOR_TOTAL")));
    item("CODIGO_UNIDADE_MEDIDA", porCabeca ? Variant(unidade) : Variant("UN"));
    item("CODIGO_NCM", Variant());
    for (const char* c : {"INSS", "IRRF", "ISS", "IPI", "REDUCAO_BASE_ICMS", "DESCONTO_PERCENTUAL",
                          "DESCONTO_VALOR", "IPI_VALOR", "CSLL"})
      item(c, Variant(0));
    item("TIPO", Variant("P"));
    item("TIPO_DEVOLUCAO", Q_Devolucoes->FieldByName("TIPO")->AsVariant());
    item("CODIGO_NATUREZA_OPERACAO", natureza);
    item("CODIGO_SITUACAO_TRIBUTARIA", texto(t.CodigoSituacaoTributaria));
    item("SITUACAO_TRIBUTARIA_ICMS", texto(t.SituacaoTributariaIcms));
    item("SITUACAO_TRIBUTARIA_IPI", texto(t.SituacaoTributariaIpi));
    // ICMS receives the percentage rate here, not an amount.
    item("ICMS", Variant(t.AliquotaIcms));
    item("ICMS_DIFERIDO", Variant(t.IcmsDiferido));
    if (metodoB) {
      // Fixed for the outgoing note, where the incoming one copies both situations from the
      // settlement's item. The rates and credit codes below are still copied from that item.
      item("SITUACAO_TRIBUTARIA_PIS", Variant("49"));
      item("SITUACAO_TRIBUTARIA_COFINS", Variant("49"));
      item("ALIQUOTA_PERCENTUAL_PIS", Variant(t.AliquotaPis));
      item("ALIQUOTA_PERCENTUAL_COFINS", Variant(t.AliquotaCofins));
      item("CODIGO_TIPO_CREDITO_PISCOFINS", Variant(t.CodigoTipoCreditoPisCofins));
      item("CODIGO_BASE_CREDITO_PISCOFINS", Variant(t.CodigoBaseCreditoPisCofins));
      item("CRED_PRESUMIDO_PISCOFINS", Variant(t.CredPresumidoPisCofins));
    }
    itens->Post();
  }

  // The species of the volumes, from the highest group of the items.
  auto grupo = AbreQuery(kSqlGrupoEspecieNotaSaida, {{"SEQUENCIAL_NOTA_SAIDA", sequencial}});
  // The query returns a row even without a match, so the usual sign of a missing group is an empty
  // description.
  const std::string especieVolumes =
      grupo->IsEmpty() ? std::string() : grupo->FieldByName("DESCRICAO")->AsString();
  // A second edit of the header, needed because the species of the volumes is not known before the
  // items exist.
  nota->Edit();
  // Null under KG, in line with the volumes that are not counted then, and also null when no group
  // was found.
  campo("ESPECIE_VOLUMES", !especieVolumes.empty() && !kg ? Variant(especieVolumes) : Variant());
  // Set in the same Post as the species, once the items are in place, for new and existing notes
  // alike.
  campo("SITUACAO", Variant("G"));
  nota->Post();

  // Run before the taxes are generated, so that they are built on the updated items.
  ExecutaSQL(kSqlAtualizaItensNotaSaida, {{"sequencial_nota_saida", sequencial}});
  // A null or zero key would mean no note at hand, and the tax package is not called for it.
  if (ValorOuZero(sequencial) > 0) {
    Q_Gera_Tributacao_NotaSaidaDevolucao->Close();
    Q_Gera_Tributacao_NotaSaidaDevolucao->ParamByName("sequencial_nota_Saida").SetValue(sequencial);
    Q_Gera_Tributacao_NotaSaidaDevolucao->ExecSQL();
  }
  // The same condition under which GeraDevolucao considers an incoming note; for a legal entity
  // the payments are left as they are.
  if (pessoaFisica)
    ExecutaSQL(kSqlAbatimento, {{"valor_abatimento_dev", Variant(total)}, {"id_acerto", acerto}});
  // Reloads the list of notes on the form, so that it shows the new or changed one.
  AbreExibeNF();
}

// Chooses species, series and number of a new outgoing note. Species and series come from the
// sales parameters in every case and are empty when the company has no such row; just the number
// depends on the rules below. The branches that return early skip the adjustment at the end.
void TF_FaturamentoDetalhe::ProximoNumeroNFSaida(double Sequencial, std::string& Especie,
                                                 std::string& Serie, double& Numero) {
  auto nfe = AbreQuery(kSqlNumeroNFe, {{"CODIGO_EMPRESA", Empresa()}});
  auto ven = AbreQuery(kSqlVenDevolucao, {{"CODIGO_EMPRESA", Empresa()}});
  Especie =
      ven->IsEmpty() ? std::string() : ven->FieldByName("ESPECIE_DEV_MATERIA_PRIMA")->AsString();
  Serie = ven->IsEmpty() ? std::string() : ven->FieldByName("SERIE_DEV_MATERIA_PRIMA")->AsString();
  const std::string calculo = ValorConfiguracao("CALCULO_FATURAMENTO").AsString();
  // This case comes first and overrides the calculation method: the number is the one given by the
  // database function.
  if (utiliza_nfe == 1 && tipo_ambiente == 1) {
    Numero = NumeroCampo(nfe.get(), "NUMERO_NOTA");
    return;
  }
  // The note's own key becomes its number, so no search for the highest number is needed.
  if (calculo == "METODO_A" || calculo == "METODO_I") {
    Numero = Sequencial;
    return;
  }
  // Wraps the search for the next number. A null series widens the search on outgoing notes, and
  // todas = 1 makes it count each incoming note of origin 'D' or 'F'.
  auto numero = [&](const Variant& especie, const Variant& serie, int todas) {
    auto q = AbreQuery(kSqlMaiorNumeroDevolucao, {{"CODIGO_EMPRESA", Empresa()},
                                                  {"ESPECIE", especie},
                                                  {"SERIE", serie},
                                                  {"TODAS", Variant(todas)}});
    return NumeroCampo(q.get(), "NUMERO");
  };
  // With controlled numbering the count runs inside the configured species and series, on the
  // outgoing and the incoming side alike.
  if (!ven->IsEmpty() && NumeroCampo(ven.get(), "CONTROLA_NUMERACAO_NOTA") != 0) {
    Numero = numero(Variant(Especie), Variant(Serie), 0);
  } else {
    // Without it the count runs over species "NF" and takes in the incoming notes of any species
    // and series. The series narrows the outgoing side for the branches FRIG and SOAP or when no
    // calculation method is set; otherwise it is passed as null. Outgoing notes up to 5000 and
    // incoming ones up to 5003 give 5004.
    const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(ValorOuZero(Empresa())));
    const bool porSerie = ramo == "FRIG" || ramo == "SOAP" || calculo.empty();
    Numero = numero(Variant("NF"),
                    porSerie && !ven->IsEmpty()
                        ? ven->FieldByName("SERIE_DEVOLUCAO_ENTRADA")->AsVariant()
                        : Variant(),
                    1);
  }
  // A number that turns a round million would be read as the next series'.
  const std::string texto = FormatFloat("0", Numero);
  // Looks at the last six digits of numbers with seven or more: 1000000 becomes 1000001 and
  // 3000000 becomes 3000001, while 1500000 stays.
  if (texto.size() > 6 && texto.substr(texto.size() - 6) == "000000") Numero += 1;
}

// Removes both return notes of the settlement. It is called when no returns are left, and an
// EAbort thrown here passes through GeraDevolucao too, so the whole regeneration is given up.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucao() {
  AbreExibeNF();
  // Checks the freshly loaded list for a return note in situation 'A' before anything is changed.
  // The exception is thrown ahead of the transaction below, and the message names the note that
  // has to be cancelled first.
  for (Q_ExibeNF->First(); !Q_ExibeNF->Eof(); Q_ExibeNF->Next())
    if (Q_ExibeNF->FieldByName("TIPO_NOTA")->AsString() == "D" &&
        Q_ExibeNF->FieldByName("SITUACAO")->AsString() == "A") {
      Aviso("A NF de Devolução (" + Q_ExibeNF->FieldByName("NOTA")->AsString() +
            ") já foi impressa, portanto não pode ser excluída.\rCaso deseje excluí-la, por favor "
            "cancele-a primeiro");
      throw EAbort();
    }
  // Both go or neither: a refusal of the second undoes the first.
  NaTransacao(*Q_Acerto->Database(), [this] {
    // Each call checks its own note's situation again, so the second may still refuse after the
    // first has done its work.
    ExcluiNotaDevolucaoSaida();
    ExcluiNotaDevolucaoEntrada();
  });
}

// Passes the outgoing note's dataset, key, message and statements to the shared routine. The
// dataset, the key's name and both statements must belong to the same kind of note, as the routine
// cannot tell them apart.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucaoSaida() {
  ExcluiNotaDevolucaoLigada(
      Q_NotaSaidaDevolucao, "SEQUENCIAL_NOTA_SAIDA",
      "Atenção! A Nota de Devolução (Saída) está impressa, portanto não poderá ser excluída!.\r"
      "Para prosseguir, cancele e depois exclua a Nota de Devolução (Saída) do Acerto.",
      kSqlDesligaNotaSaidaDevolucao, kSqlExcluiNotaSaidaDevolucao);
}

// For the incoming note the situation tested is the one computed by its select, so the printing
// mark in USO_INTERNO is what makes it refuse.
void TF_FaturamentoDetalhe::ExcluiNotaDevolucaoEntrada() {
  ExcluiNotaDevolucaoLigada(
      Q_NotaEntradaDevolucao, "SEQUENCIAL_NOTA_ENTRADA",
      "Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!.\r"
      "Para prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto.",
      kSqlDesligaNotaEntradaDevolucao, kSqlExcluiNotaEntradaDevolucao);
}

// A printed note refuses; a cancelled or refused one is only let go of;
// any other goes with its items and taxes (also when there is none).
void TF_FaturamentoDetalhe::ExcluiNotaDevolucaoLigada(TQuery* Nota, const char* Chave,
                                                      const char* Impressa, const char* Desliga,
                                                      const char* Exclui) {
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  // Reads the situation as it stands in the database now, since the dataset may hold another
  // settlement or an older state.
  Reabre(Nota, "ID_ACERTO", acerto);
  const std::string situacao =
      Nota->IsEmpty() ? std::string() : Nota->FieldByName("SITUACAO")->AsString();
  // The EAbort leaves the transaction opened by ExcluiNotaDevolucao, which takes back whatever was
  // done for the other note.
  if (situacao == "I") {
    Aviso(Impressa);
    throw EAbort();
  }
  // Deleting the row here would remove a number that has to remain on record, so the link alone is
  // cleared. The next generation then finds no linked note and creates a new one.
  if (situacao == "C" || situacao == "R")
    ExecutaSQL(Desliga, {{"ID_ACERTO", acerto}});
  else
    ExecutaSQL(Exclui,
               {{"ID_ACERTO", acerto},
                {"NOTA", Nota->IsEmpty() ? Variant(0) : Nota->FieldByName(Chave)->AsVariant()}});
  // Reloads the list of notes after either outcome, so a removed or released note no longer shows
  // from the earlier load.
  AbreExibeNF();
}

}  // namespace vorta
