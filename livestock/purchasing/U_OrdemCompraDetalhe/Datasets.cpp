// The order detail's own datasets: the company's livestock parameters and
// the clerk's rights, the entity lookups, the order's items, payment forms,
// receptions, slaughter batches and ICMS guides.
#include "frame/AtualizacaoQuery.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

namespace {

// Holds the SQL behind the order detail screen and, in MontaDatasets, turns it into the screen's
// query, update and data source objects. Nothing is opened there: a query returns rows only once
// other code has set its parameters and opened it. SQL and C++ are tied together by text alone,
// because field types, display formats and bound parameters are looked up by column alias, accents
// included. An alias renamed in a statement must therefore be renamed wherever it is used. Item
// edits go back through three separate write statements, while the net weight correction is a
// statement that FechaOrdem executes directly.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 3362*/ FILTRA_ORDEM_FECHADA, APROVACAO_ORDEM_COMPRA, UTILIZA_ALIQUOTA_DESCONTO,
       DESCRICAO_FUNRURAL, EMPENHO_ADIANTAMENTO_ICMS, UTILIZA_MOTIVO_RECLASSIFICACAO,
       COTA_ABATE_DATA_DIGITACAO, IMPRIME_INSS, FUNCAO, IMPR_FRETE_COMISS_DESPESA_GTA,
       PESAGEM_ITEM_RECEBIMENTO, UTILIZA_WORKFLOW_PRECO_ACERTO, FORMA_CONTROLE_WORKFLOW_ACERTO,
       BLOQ_NEGOCIACAO_OC_APROVADA, IMPRIME_DESPESAS_ACESSORIAS_OC, VALIDAR_ESPECIE_NEGOCIADA_OC,
       FUNRURAL_PESSOA_FISICA, FUNRURAL_PESSOA_JURIDICA, DESCRICAO_CAMPO_FUNDEPEC,
       DESCRICAO_CAMPO_FUNDEINFRA, INFORMAR_ANIMAIS_MORTOS
  FROM VORTA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlFuncionario = R"sql(
SELECT /*PRG# 3362*/ PERMITE_ALTERAR_PRECOS_LOTE, CANCELAR_ORDEM_COMPRA_GADO,
       ALTERA_TAB_DESCONTO_GADO
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME LIKE :USERNAME
)sql";

// The entity-type ids of assessors and of owners, by their type codes.
const char* const kSqlTipoEntidade = R"sql(
SELECT /*PRG# 3362*/
       (SELECT MAX(T.ID_TIPO_ENTIDADE) FROM VORTA_VEN.TIPO_ENTIDADE T
         WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR) "Assessor",
       (SELECT MAX(T.ID_TIPO_ENTIDADE) FROM VORTA_VEN.TIPO_ENTIDADE T
         WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_POPRIETARIO) "Proprietario"
  FROM DUAL
)sql";

// The parameter is called ENTIDADE but is compared with CODIGO_ENTIDADE, so it takes the entity's
// code and not its ID_ENTIDADE. An unknown or null code gives an empty result, not a row of nulls.
const char* const kSqlEntidade = R"sql(
SELECT /*PRG# 3362*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME
  FROM VORTA_VEN.ENTIDADE
 WHERE CODIGO_ENTIDADE = :ENTIDADE
)sql";

// The order's items: species (and breed), heads, weight, price and the
// price status.
const char* const kSqlItens = R"sql(
SELECT /*PRG# 3362*/ I.ID_ESPECIE_GADO "Código", E.DESCRICAO "Espécie do Gado",
       I.QUANTIDADE "Quantidade", I.PESO_MEDIO "Média de Peso", I.VALOR_PAUTA "Valor Pauta",
       I.VALOR_ARROBA "Valor Arroba", I.ID_ITEM_ORDEM_COMPRA_GADO, I.ID_ORDEM_COMPRA_GADO,
       I.OBSERVACAO, I.FORMA_PAGAMENTO, I.ID_RACA, RA.CODIGO_RACA,
       RA.DESCRICAO DESCRICAO_RACA, I.JUSTIFICATIVA, I.USUARIO_CRIACAO, I.DATA_CRIACAO,
       NVL(I.SITUACAO, 'O') SITUACAO,
       CASE NVL(I.SITUACAO, 'O') WHEN 'O' THEN 'Ok'
                                 WHEN 'L' THEN 'Liberado'
                                 WHEN 'A' THEN 'Ag. Liberação'
                                 WHEN 'PO' THEN 'Preço Ok'
                                 WHEN 'DM' THEN 'Preço Dentro da Margem'
                                 WHEN 'AM' THEN 'Preço Acima da Margem' END DESCRICAO_SITUACAO,
       I.ALIQUOTA_COMISSAO
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.RACA RA ON RA.ID_RACA = I.ID_RACA
 WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO
)sql";

// The quoted parameters repeat the column aliases of kSqlItens, since each value comes from the
// dataset field of the same name. The item's own id and the order's id are bound like the rest, so
// the new row must carry both before it is written. USUARIO_CRIACAO and DATA_CRIACAO are read by
// kSqlItens but not written here.
const char* const kSqlInsereItem = R"sql(
INSERT /*PRG# 3362*/ INTO VORTA_PEC.ITEM_ORDEM_COMPRA_GADO
  (ID_ESPECIE_GADO, QUANTIDADE, PESO_MEDIO, VALOR_ARROBA, ID_ITEM_ORDEM_COMPRA_GADO,
   ID_ORDEM_COMPRA_GADO, OBSERVACAO, FORMA_PAGAMENTO, VALOR_PAUTA, ID_RACA, SITUACAO,
   ALIQUOTA_COMISSAO, JUSTIFICATIVA)
VALUES
  (:"Código", :"Quantidade", :"Média de Peso", :"Valor Arroba", :ID_ITEM_ORDEM_COMPRA_GADO,
   :ID_ORDEM_COMPRA_GADO, :OBSERVACAO, :FORMA_PAGAMENTO, :"Valor Pauta", :ID_RACA, :SITUACAO,
   :ALIQUOTA_COMISSAO, :JUSTIFICATIVA)
)sql";

// The OLD_ parameter carries the key as it was read, which finds the row even if the field was
// changed in the dataset. ID_ORDEM_COMPRA_GADO is not in the SET list, so an edit cannot move an
// item to another order. kSqlItens reads a null SITUACAO as 'O', so saving any change to such an
// item also stores 'O' in it.
const char* const kSqlAlteraItem = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.ITEM_ORDEM_COMPRA_GADO
   SET ID_ESPECIE_GADO = :"Código", QUANTIDADE = :"Quantidade", PESO_MEDIO = :"Média de Peso",
       VALOR_ARROBA = :"Valor Arroba", OBSERVACAO = :OBSERVACAO,
       FORMA_PAGAMENTO = :FORMA_PAGAMENTO, VALOR_PAUTA = :"Valor Pauta", ID_RACA = :ID_RACA,
       SITUACAO = :SITUACAO, ALIQUOTA_COMISSAO = :ALIQUOTA_COMISSAO,
       JUSTIFICATIVA = :JUSTIFICATIVA
 WHERE ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO
)sql";

// The row is found by its key alone; its other columns are not compared with the values that were
// read.
const char* const kSqlExcluiItem = R"sql(
DELETE /*PRG# 3362*/ FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO
 WHERE ID_ITEM_ORDEM_COMPRA_GADO = :OLD_ID_ITEM_ORDEM_COMPRA_GADO
)sql";

// The order's payment forms with their condition and title species.
const char* const kSqlFormaPagamento = R"sql(
SELECT /*PRG# 3362*/ P.CODIGO_FORMA_PAGAMENTO "Código", F.DESCRICAO "Descrição", P.DATA "Data",
       P.PORCENTAGEM "Percentual", P.ID_FORMA_PAGAMEN_ORDEM_COMPRA, P.ID_ORDEM_COMPRA_GADO,
       P.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE ESPECIE_TITULO, P.FORMA_PAGAMENTO, F.DIAS,
       DECODE(P.FORMA_PAGAMENTO, 'VI', 'A Vista', 'PR', 'A Prazo') DESCRICAO_FORMA_PAGAMENTO
  FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P
  LEFT JOIN VORTA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO E
         ON E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_TITULO
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY P.ID_FORMA_PAGAMEN_ORDEM_COMPRA
)sql";

// The order's slaughter batches: who and where their cattle came from,
// their species, the heads in their pens and planned, whether they were
// slaughtered, settled, closed or released for invoicing, and whether the
// property of their first pen (else the order's) qualifies for the EU bonus.
// A dead-weight order leaves out a batch whose slaughter started with no
// heads penned.
const char* const kSqlLoteAbate = R"sql(
SELECT /*PRG# 3362*/ X.*
  FROM (SELECT L.ID_LOTE_ABATE, L.NUMERO_LOTE,
               SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE), 1, 40) CURRAL,
               L.SEQUENCIA, L.DATA, L.DATA_INICIO, L.DATA_FIM, O.PESO_MORTO,
               SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(O.ID_ORDEM_COMPRA_GADO, NULL,
                                                             L.ID_LOTE_ABATE), 1, 200) ESPECIE,
               CASE WHEN VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE) IS NOT NULL
                    THEN SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(L.ID_LOTE_ABATE), 1,
                                200)
                    WHEN O.ID_ENTIDADE_PROPRIETARIO IS NULL THEN A.NOME
                    ELSE NVL(SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(
                                      O.ID_ORDEM_COMPRA_GADO), 1, 200), P.NOME) END PECUARISTA,
               A.NOME ASSESSOR,
               SUBSTR(NVL(VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE),
                          NVL(VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL(O.ID_ORDEM_COMPRA_GADO),
                              PO.DESCRICAO)), 1, 200) PROCEDENCIA,
               CI.DESCRICAO CIDADE, CI.UF, ES.NOME NOME_UF,
               (SELECT NVL(SUM(C.QUANTIDADE), 0)
                  FROM VORTA_PEC.LOTE_ABATE_CURRAL C
                  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I
                    ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                 WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                   AND R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) QUANTIDADE,
               PO.DESCRICAO PROPRIEDADE_RURAL,
               CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.CARCACA_PESAGEM CP
                                  WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE)
                    THEN 'ABATIDO' ELSE 'CURRAL' END SITUACAO,
               (SELECT NVL(SUM(IO.QUANTIDADE), 0) FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO IO
                 WHERE IO.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) QUANTIDADE_PREVISTA,
               O.SITUACAO SITUACAO_OC,
               CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL, VORTA_PEC.ACERTO A
                                  WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                                    AND A.ID_ACERTO = AL.ID_ACERTO
                                    AND A.ENCERRADO = 1
                                    AND NVL(A.CANCELADO, 0) = 0)
                    THEN 1 ELSE 0 END EXISTE_ACERTO,
               L.DATA_ENCERRAMENTO, L.USUARIO_ENCERRAMENTO,
               NVL(L.DATA_LIBERACAO_FAT, L.DATA_LIBERACAO_FAT_WF) DATA_LIBERACAO_FAT,
               L.OBSERVACOES_ACERTO, L.HABILITADO_UE,
               NVL(PC.HABILITADO_UE, PO.HABILITADO_UE) PROPRIEDADE_HABILITADO_UE,
               VORTA_PEC.PKG_LOTE_ABATE.QUANTIDADE_GRAXARIA(L.ID_LOTE_ABATE) QUANTIDADE_GRAXARIA
          FROM VORTA_PEC.LOTE_ABATE L
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
          LEFT JOIN VORTA_VEN.ENTIDADE A ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
          LEFT JOIN VORTA_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
          LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PO
                 ON PO.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
          LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PC
                 ON PC.ID_PROPRIEDADE_RURAL =
                    (SELECT R.ID_PROPRIEDADE_RURAL
                       FROM VORTA_PEC.LOTE_ABATE_CURRAL C
                       JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I
                         ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                       JOIN VORTA_PEC.RECEBIMENTO_GADO R
                         ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                      WHERE C.ID_LOTE_ABATE_CURRAL =
                            (SELECT MIN(C2.ID_LOTE_ABATE_CURRAL) FROM VORTA_PEC.LOTE_ABATE_CURRAL C2
                              WHERE C2.ID_LOTE_ABATE = L.ID_LOTE_ABATE))
          LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = NVL(PC.CEP, PO.CEP)
          LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
          LEFT JOIN VORTA_MAT.ESTADO ES ON ES.UF = CI.UF
         WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA) X
 WHERE NVL(X.PESO_MORTO, 0) <> 1 OR X.DATA_INICIO IS NULL OR X.QUANTIDADE > 0
 ORDER BY X.SEQUENCIA
)sql";

// An ended settlement, not cancelled, of a batch.
const char* const kSqlConsultaAcerto = R"sql(
SELECT /*PRG# 3362*/ A.ENCERRADO
  FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_LOTE AL
 WHERE AL.ID_ACERTO = A.ID_ACERTO
   AND AL.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND A.ENCERRADO = 1
   AND NVL(A.CANCELADO, 0) = 0
)sql";

// The order's receptions: where the cattle came from, who brought and
// checked them, and the heads received.
const char* const kSqlRecebimento = R"sql(
SELECT /*PRG# 3362*/ R.ID_RECEBIMENTO_GADO "Número", R.DATA_EMISSAO "Data Emissão",
       NVL(ORC.PROCEDENCIA, P.NOME || ' - ' || PR.DESCRICAO) "Procedência",
       T.RAZAO_SOCIAL "Transportadora", R.PLACA_VEICULO "Placa", R.CONFERENTE "Conferente",
       SUBSTR(R.OBSERVACAO, 1, 100) "Observação",
       (SELECT NVL(SUM(I.QUANTIDADE), 0) FROM VORTA_PEC.ITEM_RECEBIMENTO_GADO I
         WHERE I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO) "Cabeças"
  FROM VORTA_PEC.RECEBIMENTO_GADO R
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.ORDEM_COMPRA_GADO ORC ON ORC.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_RECEBIMENTO
  LEFT JOIN VORTA_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_VEN.TRANSPORTADORA T
         ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
 WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY R.ID_RECEBIMENTO_GADO
)sql";

// Adds up the reception's item lines by species description: two lines of the same species with 30
// and 20 heads come out as one row of 50. Species with different ids but the same description also
// share a row. A reception without items gives no rows.
const char* const kSqlGadoRecebido = R"sql(
SELECT /*PRG# 3362*/ E.DESCRICAO "Espécie", SUM(I.QUANTIDADE) "Quantidade"
  FROM VORTA_PEC.ITEM_RECEBIMENTO_GADO I
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE I.ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO
 GROUP BY E.DESCRICAO
 ORDER BY E.DESCRICAO
)sql";

// While the order has no rural property the parameter is null, and a comparison with null matches
// nothing, so the result is empty.
const char* const kSqlPropriedadeRural = R"sql(
SELECT /*PRG# 3362*/ ID_PROPRIEDADE_RURAL, ROTEIRO
  FROM VORTA_PEC.PROPRIEDADE_RURAL
 WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

// The order's ICMS collection guides with the note and issuer they belong to.
const char* const kSqlGuias = R"sql(
SELECT /*PRG# 3362*/ G.ID_ORDEM_COMPRA_GUIA_REC_ICMS, G.SEQUENCIAL_NOTA_ENTRADA,
       N.NOTA_ENTRADA "Nota Entrada", N.CHAVE_ACESSO_NFE, E.NOME "Emitente", G.UF,
       G.CODIGO_NATUREZA_OPERACAO "CFOP", G.VALOR_ICMS "Valor ICMS", G.NUMERO_GUIA "Número Guia",
       G.VALOR_PAGO "Valor Pago", G.VALOR_FRETE "Valor Frete", G.VALOR_ICMS_PAUTA "ICMS Pauta",
       G.VALOR_TAXA "Taxa", DECODE(G.CREDITO_APROVEITADO, 1, 'Sim', 'Não') "Crédito Aproveitado"
  FROM VORTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS G
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = G.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = G.ID_ENTIDADE
 WHERE G.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY G.ID_ORDEM_COMPRA_GUIA_REC_ICMS
)sql";

// A batch's net weights taken again from their gross weights and discounts,
// as the divergence check on closing works them out (Fechamento.cpp), and
// the heads settled from those weighed.
const char* const kSqlAtualizaPesos = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.LOTE_ABATE_PRECO
   SET PESO_LIQUIDO = (PESO - NVL(DESCONTO_PESO, 0) - PESO * NVL(DESCONTO, 0) / 100)
                      * NVL(PERCENTUAL_APROVEITAMENTO, 100) / 100,
       QUANTIDADE_ACERTO = QUANTIDADE
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
)sql";

}  // namespace

// Creates the datasets in blocks, with each query made before the data source or update object
// that refers to it. It has to run before other code touches these members, since FechaOrdem and
// SpeedButton5Click use several of them without checking that they exist. The SetFieldType calls
// name columns by their alias in the SQL and mostly cover computed ones, such as CASE, NVL, SUM
// and package calls.
void TF_OrdemCompraDetalhe::MontaDatasets() {
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_Funcionario = QueryDaTela(this, "Q_Funcionario", kSqlFuncionario);
  Q_Tipo_Entidade = QueryDaTela(this, "Q_Tipo_Entidade", kSqlTipoEntidade);
  // Selecting from DUAL gives exactly one row, so a type code that is not found leaves its column
  // null instead of emptying the result. MAX keeps each subquery to a single value even if several
  // types share a code.
  Q_Tipo_Entidade->SetFieldType("Assessor", ftFloat);
  Q_Tipo_Entidade->SetFieldType("Proprietario", ftFloat);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidade);

  Q_Item_Ordem_Compra_Gado = QueryDaTela(this, "Q_Item_Ordem_Compra_Gado", kSqlItens);
  // The longest text of the CASE, 'Preço Dentro da Margem', has 22 characters and fits in 30. The
  // CASE has no ELSE, so a status code outside its six gives a null description; a new code needs
  // a new WHEN.
  Q_Item_Ordem_Compra_Gado->SetFieldType("DESCRICAO_SITUACAO", ftString, 30);
  Q_Item_Ordem_Compra_Gado->SetFieldType("SITUACAO", ftString, 2);
  // The item query joins species and breed, but these statements write only to
  // ITEM_ORDEM_COMPRA_GADO, so the joined descriptions are for display. Designated initializers
  // must keep the order in which the struct declares its members.
  Upd_Item_Ordem_Compra = AtualizacaoDaQuery(
      this, "Upd_Item_Ordem_Compra", Q_Item_Ordem_Compra_Gado,
      {.InsertSQL = kSqlInsereItem, .ModifySQL = kSqlAlteraItem, .DeleteSQL = kSqlExcluiItem});
  // The formats are set on the fields of the opened dataset, and again after every opening. They
  // change only what is shown: a mean weight of 18.5 appears with four decimals, while the field
  // keeps its value. Weight and price per arroba show four decimals, the pauta value and the
  // commission rate two. An alias renamed in kSqlItens makes the lookup here fail.
  Q_Item_Ordem_Compra_Gado->AfterOpen = [this](TDataSet& ds) {
    ds.FieldByName("Média de Peso")->DisplayFormat = "##,###,##0.0000";
    ds.FieldByName("Valor Pauta")->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("Valor Arroba")->DisplayFormat = "##,###,##0.0000";
    ds.FieldByName("ALIQUOTA_COMISSAO")->DisplayFormat = "##,###,##0.00";
  };
  DS_Item_Ordem_Compra_Gado = make<TDataSource>(this, "DS_Item_Ordem_Compra_Gado");
  DS_Item_Ordem_Compra_Gado->SetDataSet(Q_Item_Ordem_Compra_Gado);

  Q_Forma_Pagamento = QueryDaTela(this, "Q_Forma_Pagamento", kSqlFormaPagamento);
  // With cached updates a Post only keeps the change in the dataset; it reaches the database when
  // the updates are applied.
  Q_Forma_Pagamento->CachedUpdates = true;
  // DECODE has no default, so a FORMA_PAGAMENTO other than 'VI' or 'PR' gives a null description.
  Q_Forma_Pagamento->SetFieldType("DESCRICAO_FORMA_PAGAMENTO", ftString, 10);
  Q_Forma_Pagamento->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("Percentual")->DisplayFormat = "##,###,##0.00%";
  };
  DS_Forma_Pagamento = make<TDataSource>(this, "DS_Forma_Pagamento");
  DS_Forma_Pagamento->SetDataSet(Q_Forma_Pagamento);

  // The order parameter of this query is ID_ORDEM_COMPRA, not ID_ORDEM_COMPRA_GADO as in the item,
  // payment, reception and guide queries. The outer filter lets through a batch that meets any one
  // of its three conditions: with PESO_MORTO 1, a started batch with 0 heads is dropped, while one
  // with 5 heads, or one not yet started, stays. A null PESO_MORTO counts as 0 and keeps the
  // batch.
  Q_LoteAbate = QueryDaTela(this, "Q_LoteAbate", kSqlLoteAbate);
  // Batch edits stay in the cache after Post. SpeedButton5Click applies them before it prints,
  // whereas FechaOrdem only posts the open edit.
  Q_LoteAbate->CachedUpdates = true;
  // This is not a stored status: it is 'ABATIDO' as soon as one carcass weighing exists for the
  // batch and 'CURRAL' until then. The order's own status comes separately, as SITUACAO_OC.
  Q_LoteAbate->SetFieldType("SITUACAO", ftString, 10);
  // 1 only if a settlement that holds the batch is both ended and not cancelled; a batch in a
  // settlement still open gives 0. Q_Consulta_Acerto repeats these conditions, so a change to one
  // belongs in the other too.
  Q_LoteAbate->SetFieldType("EXISTE_ACERTO", ftFloat);
  // The release date is DATA_LIBERACAO_FAT or, when that is null, DATA_LIBERACAO_FAT_WF. It is
  // null only while both are.
  Q_LoteAbate->SetFieldType("DATA_LIBERACAO_FAT", ftDateTime);
  // Several of these names are the first value found in a chain. PECUARISTA takes the batch's own
  // ranchers; failing that, the assessor's name if the order has no owner, otherwise the order's
  // ranchers and last the owner's name. PROCEDENCIA goes from the batch's property to the order's,
  // as the package gives them, and then to the description of the property set on the order. The
  // package texts are cut to 200 characters or fewer in the SQL, which keeps them within this
  // size.
  for (const char* c : {"CURRAL", "ESPECIE", "PECUARISTA", "ASSESSOR", "PROCEDENCIA", "CIDADE",
                        "NOME_UF", "PROPRIEDADE_RURAL"})
    Q_LoteAbate->SetFieldType(c, ftString, 200);
  Q_LoteAbate->SetFieldType("UF", ftString, 2);
  Q_LoteAbate->SetFieldType("SITUACAO_OC", ftString, 2);
  // QUANTIDADE counts only penned heads whose reception belongs to this order. QUANTIDADE_PREVISTA
  // is the total of the order's items and repeats on every batch: an order of 100 heads with two
  // batches shows 100 on both rows, so it must not be added up over the rows.
  // PROPRIEDADE_HABILITADO_UE takes the property of the pen with the lowest ID_LOTE_ABATE_CURRAL,
  // and the order's property also when the first one's flag is null.
  for (const char* c :
       {"QUANTIDADE", "QUANTIDADE_PREVISTA", "PROPRIEDADE_HABILITADO_UE", "QUANTIDADE_GRAXARIA"})
    Q_LoteAbate->SetFieldType(c, ftFloat);
  DS_LoteAbate = make<TDataSource>(this, "DS_LoteAbate");
  DS_LoteAbate->SetDataSet(Q_LoteAbate);
  // Asks the same as EXISTE_ACERTO, but for one batch and at the moment it is opened, so it also
  // sees a settlement ended after Q_LoteAbate was read. A row means settled; an empty result means
  // not.
  Q_Consulta_Acerto = QueryDaTela(this, "Q_Consulta_Acerto", kSqlConsultaAcerto);

  // "Procedência" is taken from the order that ID_ORDEM_RECEBIMENTO points to and, without one, is
  // put together as owner, dash and property. Oracle joins a null as empty text, so an order
  // lacking both still shows the bare dash. A reception without items shows 0 heads.
  Q_Recebimento = QueryDaTela(this, "Q_Recebimento", kSqlRecebimento);
  Q_Recebimento->SetFieldType("Procedência", ftString, 200);
  Q_Recebimento->SetFieldType("Cabeças", ftFloat);
  // AfterScroll also fires when the query opens with rows, not just when the clerk moves to
  // another reception. Q_GadoRecebido is created only further down, so Q_Recebimento must not be
  // opened before this method has finished.
  Q_Recebimento->AfterScroll = [this](TDataSet& ds) { Q_RecebimentoAfterScroll(ds); };
  DS_Recebimento = make<TDataSource>(this, "DS_Recebimento");
  DS_Recebimento->SetDataSet(Q_Recebimento);
  Q_GadoRecebido = QueryDaTela(this, "Q_GadoRecebido", kSqlGadoRecebido);
  Q_GadoRecebido->SetFieldType("Quantidade", ftFloat);
  DS_GadoRecebido = make<TDataSource>(this, "DS_GadoRecebido");
  DS_GadoRecebido->SetDataSet(Q_GadoRecebido);

  Q_PropriedadeRural = QueryDaTela(this, "Q_PropriedadeRural", kSqlPropriedadeRural);
  DS_PropriedadeRural = make<TDataSource>(this, "DS_PropriedadeRural");
  DS_PropriedadeRural->SetDataSet(Q_PropriedadeRural);

  Qr_OrdemComprasGuia = QueryDaTela(this, "Qr_OrdemComprasGuia", kSqlGuias);
  // Only a CREDITO_APROVEITADO of 1 reads 'Sim'; null and any other value read 'Não', and both
  // texts fit in 3 characters. The note and issuer are left joins, so a guide without them is
  // still listed.
  Qr_OrdemComprasGuia->SetFieldType("Crédito Aproveitado", ftString, 3);
  DS_OrdemComprasGuia = make<TDataSource>(this, "DS_OrdemComprasGuia");
  DS_OrdemComprasGuia->SetDataSet(Qr_OrdemComprasGuia);

  // An UPDATE, so it is run with ExecSQL and never opened; it changes all the price rows of the
  // batch given. The percentage discount is taken on the gross weight, not on what the weight
  // discount leaves: 200 gross, 2 off by weight, 1 percent and a yield of 95 give (200 - 2 - 2) *
  // 0.95 = 186.2. Null discounts count as 0 and a null yield as 100.
  Q_Atualiza_Pesos = QueryDaTela(this, "Q_Atualiza_Pesos", kSqlAtualizaPesos);
  MontaDatasetsLotesPreco();
}

}  // namespace vorta
