/*
 * Prints the customer-return notes of a run for whatever form a TFolhaDevolucao describes:
 * ImprimeNotasDevolucao prepares the printer and hands ImprimeCorrida to the delivery, which walks
 * the selected returns. Each note goes header, items, totals, transport, references and marking,
 * and the form's callbacks replace or add to the default steps. One TNotaDevolucao is shared by
 * those callbacks and reads the current row of the header query, so its answers change as the run
 * moves on. The returns must already be listed in vorta.clausula_in under chave 0. The SQL pieces
 * and small helpers also serve forms that build their own queries.
 */
#include "layouts/devolucao/NotaDevolucaoLayout.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/TelaIndisponivel.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/EntregaImpressao.h"
#include "layouts/NumeracaoNota.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

inline constexpr const char* kSqlReferenciasDevolucao = R"sql(
 SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO
   FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN
  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
    AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE 
)sql";

// Null columns come back as '0', so a property with no bairro reaches the note's header as "0",
// not as a blank.
inline constexpr const char* kSqlPropriedadeDevolucao = R"sql(
select nvl(endereco,'0') endereco, nvl(bairro,'0') bairro, nvl(cidade,'0') cidade, nvl(cep,'0') cep, nvl(uf,'0') uf, nvl(inscricao_produtor,'0') inscricao_produtor  from vorta_coop.propriedade_rural
 where id_propriedade_rural  = :propriedade
)sql";

// First piece of the full header. It ends in a comma, so the volumes column has to follow at once.
// Both the return and its entry note have a SITUACAO: the return's is renamed SITUACAO_DEVOLUCAO,
// and plain SITUACAO is the entry note's.
inline constexpr const char* kSqlCabecalhoDevolucao = R"sql(
SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.TIPO_NOTA,
       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,
       NOTA_ENTRADA.OBSERVACOES, NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE,
       NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,
       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,
       NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,
       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,
       NOTA_ENTRADA.DESCONTOS DESCONTO,
       TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_ENTRADA,
)sql";

// Default volumes column, the sum of the returned quantities. Folha.Volumes takes its place when
// not empty and must likewise end without a comma, because the next piece starts with one.
inline constexpr const char* kSqlVolumesDevolucao = R"sql(
       (SELECT SUM(DCI.QUANTIDADE) FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI
         WHERE DCI.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE) QUANTIDADE_VOLUMES
)sql";

// Starts and ends with a comma, to sit between the volumes and the address. Freight 'C' becomes 1
// and all else, null included, 2. Under METODO_C the tax id comes from the entity with its points,
// dashes and slashes removed, otherwise from the client as stored; 'EX' gives a blank in both
// cases. A note with no carrier shows "O PROPRIO", and NVL2 keeps its address null where the
// concatenation would leave a lone space.
inline constexpr const char* kSqlCabecalhoDevolucaoCliente = R"sql(
     , DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,
       ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,
       CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA,
       CLIENTE.CAIXA_POSTAL, CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA,
       CLIENTE.FONE_COBRANCA, CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA,
       CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA,
       CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE, CLIENTE.PONTO_REFERENCIA,
       CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,
       CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,
       DECODE(CONFIG_VORTA.CALCULO_FATURAMENTO, 'METODO_C',
              DECODE(ENTIDADE.UF, 'EX', '',
                     REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')),
              DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC)) CGC_CLIENTE,
       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,
       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
       NVL2(TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
            TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO, NULL) ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,
       TRANSPORTADORA.PLACA_VEICULO,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO',
              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       VORTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       VORTA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,
       VORTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       VORTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       VORTA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,
)sql";

// The address block: the client's, or the property's values bound as text.
inline constexpr const char* kSqlEnderecoCliente = R"sql(
       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       CLIENTE.CIDADE CIDADE_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE
)sql";

// Yields the same aliases as the client's block, so whatever reads the header need not know which
// address was chosen. Its six binds exist only in this variant and must be filled before the query
// is opened.
inline constexpr const char* kSqlEnderecoPropriedade = R"sql(
       :endereco ENDERECO_CLIENTE, :bairro BAIRRO_CLIENTE,
       :inscricao_produtor INSCRICAO_ESTADUAL_CLIENTE,
       :cidade CIDADE_CLIENTE, :cep CEP_CLIENTE,
       :uf UF_CLIENTE
)sql";

// Opens with a comma because the address block before it ends without one. When the form leaves
// this piece out, the two columns do not exist in the header and must not be read.
inline constexpr const char* kSqlSubstituicaoDevolucao = R"sql(
     , VORTA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,
       VORTA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO
)sql";

// CONFIG_VORTA gets no join condition here or in the next piece, so the query counts on it having
// a single row; a second row would bring every return twice. Folha.TabelasCabecalho is appended
// right behind this list and has to start with a comma.
inline constexpr const char* kSqlCabecalhoDevolucaoTabelas = R"sql(
  FROM VORTA.CONFIG_VORTA, VORTA_VEN.TRANSPORTADORA, VORTA_MAT.NATUREZA_OPERACAO,
       VORTA_FIN.TIPO_CLIENTE, VORTA_VEN.ENTIDADE, VORTA_FIN.CLIENTE, VORTA_MAT.NOTA_ENTRADA,
       VORTA_VEN.DEVOLUCAO_CLIENTE
)sql";

// Carrier, operation and client type are outer joined, so a return lacking them still prints. The
// entity, client and entry note are required: a return without one of them drops out of the run
// silently. There is no ORDER BY here; Folha.CondicoesCabecalho comes last and may add conditions
// or an order.
inline constexpr const char* kSqlCabecalhoDevolucaoOrigem = R"sql(
 WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+) = VORTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE
   AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE
   AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA
   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from vorta.clausula_in where chave = 0)
)sql";

// The shorter header of the forms that name the client by its own name and
// tax id, print the return's own observation and list the returns by note
// number.
inline constexpr const char* kSqlCabecalhoCurtoDevolucao = R"sql(
SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.TIPO_NOTA,
       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO, DEVOLUCAO_CLIENTE.OBSERVACAO,
       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,
       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,
       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,
       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS,
       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO, NOTA_ENTRADA.PESO_BRUTO,
       NOTA_ENTRADA.PESO_LIQUIDO, NOTA_ENTRADA.DESCONTOS DESCONTO,
       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.TIPO_PESSOA,
       CLIENTE.SUFRAMA, CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC) CGC_CLIENTE,
       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,
       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
       NVL2(TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,
            TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO, NULL) ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, TRANSPORTADORA.PLACA_VEICULO,
       DECODE(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO',
              TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       VORTA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,
       VORTA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       VORTA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       VORTA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,
)sql";

// Closes the short header with its own order, so nothing can be appended as a condition. Neither
// CONFIG_VORTA nor ENTIDADE is joined, so a client needs no entity row to be listed.
inline constexpr const char* kSqlCabecalhoCurtoDevolucaoOrigem = R"sql(
  FROM VORTA_VEN.TRANSPORTADORA, VORTA_MAT.NATUREZA_OPERACAO, VORTA_FIN.TIPO_CLIENTE,
       VORTA_FIN.CLIENTE, VORTA_MAT.NOTA_ENTRADA, VORTA_VEN.DEVOLUCAO_CLIENTE
 WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA
   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+) = VORTA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)
   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE
   AND CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE
   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA
   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from vorta.clausula_in where chave = 0)
 ORDER BY NOTA_ENTRADA.NOTA_ENTRADA
)sql";

// The volumes the return's outgoing notes shipped.
inline constexpr const char* kSqlVolumesNotasDevolucao = R"sql(
SELECT SUM(ns.quantidade_volumes) volumes
  FROM vorta_mat.nota_saida ns, vorta_ven.devolucao_cliente_nota dcn
 WHERE ns.sequencial_nota_saida = dcn.sequencial_nota_saida
   AND dcn.id_devolucao_cliente = :id_devolucao_cliente
)sql";

// The item query's tables and joins, for the forms that select other
// columns of them.
inline constexpr const char* kSqlOrigemItensDevolucao = R"sql(
  FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA,
       VORTA_VEN.ITEM_SAIDA_PRODUTO, VORTA_VEN.PRODUTO, VORTA_FIN.CLIENTE,
       VORTA_VEN.ITEM_GRUPO_ICMS, VORTA_VEN.GRUPO_ICMS, VORTA_MAT.ESTADO, VORTA_MAT.NOTA_SAIDA
 WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA
   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// Products by code, then the discounts (no code), as the form lists them.
inline constexpr const char* kSqlItensDevolucao = R"sql(
SELECT DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ID_DEVOLUCAO_CLIENTE_ITEM,
       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO,
       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,
       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE,
       DEVOLUCAO_CLIENTE_ITEM.PESO, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC,
       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG',
              DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,
              DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,
       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CLASSIFICACAO_FISCAL,
       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, PRODUTO.EMBALAGEM,
       ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA,
       0 VALOR_DESCONTO
  FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA,
       VORTA_VEN.ITEM_SAIDA_PRODUTO, VORTA_VEN.PRODUTO, VORTA_FIN.CLIENTE,
       VORTA_VEN.ITEM_GRUPO_ICMS, VORTA_VEN.GRUPO_ICMS, VORTA_MAT.ESTADO, VORTA_MAT.NOTA_SAIDA
 WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA
   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
UNION ALL
SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL,
       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ') ||
       TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00')) || '%',
       NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NSD.VALOR
  FROM VORTA_MAT.NOTA_SAIDA_DESCONTO NSD, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN
 WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
   AND NSD.TIPO                  <> 'ES'
   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
 ORDER BY 11, 1
)sql";

// One PL/SQL block, so the return's status and number and the company's sequence change in a
// single call. The sequence is set to :nota itself, not increased by one, so the value bound must
// be the number that was printed.
inline constexpr const char* kSqlMarcaDevolucaoImpressa = R"sql(
 BEGIN  
  UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE  
         SET SITUACAO = 'I', 
             NUMERO_NOTA_ENTRADA = :nota 
   WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE; 
 UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA 
    SET SEQUENCIA_NOTA = :nota     
  WHERE CODIGO_EMPRESA = :empresa; 
 END;          
)sql";

// The sequence is locked before its highest number is read, so that two
// clerks printing at once do not draw the same number.
inline constexpr const char* kSqlEmpresaDevolucao = R"sql(
SELECT codigo_empresa FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
)sql";

// Every item of the return in the order it was entered; no discount rows.
// The item's own tax situation and rate come first and are the ones read.
inline constexpr const char* kSqlColunasItensPorEntrada = R"sql(
SELECT DEVOLUCAO_CLIENTE_ITEM.*, 
       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG',
              DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,
              DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,
       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CLASSIFICACAO_FISCAL,
       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, PRODUTO.EMBALAGEM,
       ITEM_SAIDA_PRODUTO.DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA
)sql";

inline constexpr const char* kSqlOrdemItensPorEntrada = R"sql(
 ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO 
)sql";

// The note's ICMS entries of the other taxation, by operation.
inline constexpr const char* kSqlIcmsEntradaDevolucao = R"sql(
SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, 
       BASE_CALCULO, 
       ALIQUOTA,   
       IMPOSTO_CREDITADO, 
       SUBSTR(OBSERVACOES,1,20) OBSERVACAO 
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA 
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA 
   AND CODIGO_TIPO_IMPOSTO = 1 
   AND CODIGO_TIPO_TRIBUTACAO = 3           
)sql";

// The run's own queries on "Data_Base", released when it ends.
Owned<TQuery> Consulta(const TFolhaDevolucao& folha, const std::string& SQL) {
  // The form's Marca is put into the text of each query made here, which ties a statement seen in
  // the database to the form that ran it.
  return NovaQuery(ComEtiqueta(SQL, folha.Marca).c_str());
}

}  // namespace

// Prints a text with one row per carriage return and leaves linha on the last row reached, so the
// caller goes on below it. "A\r\nB\r\nC" starting at row 10 takes rows 10, 11 and 12 and leaves
// linha at 12. A text with no carriage return takes one row and leaves linha as it was.
void ImprimeLinhasTexto(TRDprint& rd, int coluna, const std::string& texto, int& linha) {
  if (texto.find('\r') == std::string::npos) {
    rd.Imp(linha, coluna, TiraCaracteresEspeciais(texto));
    return;
  }
  // Line feeds go first, so that a CR LF pair breaks the row once and the next piece does not
  // begin with a stray line feed.
  std::string resto = SubstituiTexto(TiraCaracteresEspeciais(texto), "\n", "");
  while (!resto.empty()) {
    const size_t p = resto.find('\r');
    if (p == std::string::npos) {
      rd.Imp(linha, coluna, resto);
      break;
    }
    rd.Imp(linha, coluna, resto.substr(0, p));
    // The row advances even when nothing is left after the break, so a text ending in a carriage
    // return also uses up an empty row.
    resto = resto.substr(p + 1);
    ++linha;
  }
}

// Finds the company through the outgoing notes tied to the screen's current return. The screen
// must implement TOrigemNotaDevolucao; TelaIndisponivel is relied on not to return, since origem
// is used right after it. With several notes the first row decides, and a return with no outgoing
// note gives 0.
double EmpresaDaDevolucaoAtual(TComponent* Owner, const std::string& Marca) {
  auto* origem = dynamic_cast<TOrigemNotaDevolucao*>(Owner);
  if (!origem) TelaIndisponivel("TF_Devolucao_Nota_Saida");
  Owned<TQuery> q = AbreQuery(ComEtiqueta(kSqlEmpresaDevolucao, Marca),
                              {{"ID_DEVOLUCAO_CLIENTE", Variant(origem->DevolucaoAtual())}});
  return q->IsEmpty() ? 0 : q->FieldByName("codigo_empresa")->AsFloat();
}

// Cuts the item query at its last " ORDER BY", so that a form can join further rows with UNION ALL
// and then sort the whole. Rows added that way must match its 21 columns in order; the product
// code is the 11th and the discount value the last. The search depends on the space before ORDER
// in the query's text.
std::string ItensDevolucaoSemOrdem() {
  const std::string sql = kSqlItensDevolucao;
  return sql.substr(0, sql.rfind(" ORDER BY"));
}

const char* OrigemItensDevolucao() { return kSqlOrigemItensDevolucao; }

// Its only bind is :ID_DEVOLUCAO_CLIENTE, the one ImprimeCorrida fills for each return, so the
// text can serve as a form's SqlItens unchanged.
std::string ItensDevolucaoPorEntrada() {
  return std::string(kSqlColunasItensPorEntrada) + kSqlOrigemItensDevolucao +
         kSqlOrdemItensPorEntrada;
}

// Up to 120 characters stay on one row. A longer text is cut at 150 and always takes the next row
// too: 200 characters print as 150 and 50. It reads OBSERVACAO, which the short header selects and
// the full header does not; that one has OBSERVACOES.
void ImprimeObservacaoDevolucao(TNotaDevolucao& n, int Linha, int Coluna) {
  const std::string observacao = TextoEmUmaLinha(n.Texto("OBSERVACAO"));
  if (Length(observacao) <= 120) {
    n.RD.Imp(Linha, Coluna, observacao);
  } else {
    n.RD.Imp(Linha, Coluna, Copy(observacao, 1, 150));
    n.RD.Imp(Linha + 1, Coluna, Copy(observacao, 151, 300));
  }
}

// Prints the titles at Linha, even when there are no entries, and then one row for each entry
// below. The number of rows is not limited, so the form must leave room under the titles. The
// offsets follow the title text: the operation takes 7 places, the base 12 from the 9th, the
// observation 22 from the 22nd, the tax 12 from the 47th and the rate starts at the 64th.
void ImprimeIcmsEntradaDevolucao(TNotaDevolucao& n, int Linha, int Coluna) {
  TRDprint& rd = n.RD;
  rd.Imp(Linha, Coluna, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  Owned<TQuery> icms =
      AbreQuery(kSqlIcmsEntradaDevolucao,
                {{"SEQUENCIAL_NOTA_ENTRADA", Variant(n.Valor("SEQUENCIAL_NOTA_ENTRADA"))}});
  int linha = Linha + 1;
  for (icms->First(); !icms->Eof(); icms->Next(), ++linha) {
    auto v = [&](const char* c) { return icms->FieldByName(c)->AsFloat(); };
    rd.Imp(linha, Coluna,
           AlinhaDireita(icms->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
    rd.Imp(linha, Coluna + 9, AlinhaDireita(FormatFloat("#,###,##0.00", v("BASE_CALCULO")), 12));
    rd.Imp(linha, Coluna + 22, AlinhaEsquerda(icms->FieldByName("OBSERVACAO")->AsString(), 22));
    rd.Imp(linha, Coluna + 47,
           AlinhaDireita(FormatFloat("#,###,##0.00", v("IMPOSTO_CREDITADO")), 12));
    rd.Imp(linha, Coluna + 64, FormatFloat("##0.00", v("ALIQUOTA")));
  }
}

// The pieces fit only in this order: the first ends in a comma, the address block ends without
// one, and the last starts at FROM. With propriedade true, the caller has to bind the six address
// values before opening, as ImprimeCorrida does.
std::string CabecalhoCurtoDevolucao(bool propriedade) {
  return std::string(kSqlCabecalhoCurtoDevolucao) + EnderecoNotaDevolucao(propriedade) +
         kSqlCabecalhoCurtoDevolucaoOrigem;
}

// A SUM without grouping always gives one row, so a return with no outgoing notes arrives as a
// null sum, not as an empty result.
std::string VolumesNotasDevolucao(double Devolucao, const std::string& Marca) {
  Owned<TQuery> q = AbreQuery(ComEtiqueta(kSqlVolumesNotasDevolucao, Marca),
                              {{"id_devolucao_cliente", Variant(Devolucao)}});
  return q->IsEmpty() ? "" : q->FieldByName("volumes")->AsString();
}

// Keeps the end of a long number and does not pad a short one: 1234567 gives "234567" and 42 gives
// "42".
std::string UltimosSeisDigitos(double Numero) {
  const std::string texto = FormatFloat("0", Numero);
  return texto.size() > 6 ? texto.substr(texto.size() - 6) : texto;
}

// Draws the company's next number and, while the draw is still held, marks the return with it.
// With Marca false the number is drawn but neither the return nor the sequence is written here, so
// the marking is left to the caller. Here Marca is the switch and Tag the statement label that
// other functions call Marca.
double NumeraDevolucao(double Empresa, double Devolucao, bool Marca, const std::string& Tag) {
  return NumeraNotaTravada(
      Variant(Empresa), true,
      [&](double numero) {
        if (Marca) MarcaNotaDevolucao(numero, Devolucao, Empresa, Tag);
      },
      Tag);
}

void EntregaNotasDevolucao(TRDprint& RD, const std::function<void()>& Corrida) {
  EntregaNaTransacao(RD, Corrida);
}

// Writes the return's status and number and the company's sequence inside a transaction on the
// library's database, so that a failure leaves none of them changed.
void MarcaNotaDevolucao(double Nota, double Devolucao, double Empresa, const std::string& Marca) {
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(ComEtiqueta(kSqlMarcaDevolucaoImpressa, Marca),
               {{"nota", Variant(Nota)},
                {"ID_DEVOLUCAO_CLIENTE", Variant(Devolucao)},
                {"empresa", Variant(Empresa)}});
  });
}

const char* EnderecoNotaDevolucao(bool propriedade) {
  return propriedade ? kSqlEnderecoPropriedade : kSqlEnderecoCliente;
}

// Reads the row the header query stands on, so the answer belongs to the note being printed and
// changes at the next return. The column has to be among those the form's header selects.
std::string TNotaDevolucao::Texto(const char* Coluna) const {
  return Cabecalho.FieldByName(Coluna)->AsString();
}

double TNotaDevolucao::Valor(const char* Coluna) const {
  return Cabecalho.FieldByName(Coluna)->AsFloat();
}

// A null date prints as a blank, not as the date that a zero value would format to.
std::string TNotaDevolucao::Data(const char* Coluna) const {
  TField* campo = Cabecalho.FieldByName(Coluna);
  return campo->IsNull() ? "" : DateTimeToStr(campo->AsDateTime());
}

// Only TIPO_PESSOA "J" takes the company punctuation; every other type takes the other one.
// CGC_CLIENTE is blank for a client of state 'EX', so an empty text can get here.
std::string TNotaDevolucao::DocumentoCliente() const {
  // Stored punctuated or not, the id's digits take the form's punctuation,
  // so that it keeps to its box.
  return PontuaDocumento(SomenteNumeros(Texto("CGC_CLIENTE")), Texto("TIPO_PESSOA") == "J");
}

// Numero is set by ImprimeCorrida at the start of each note, so this has a meaning only from then
// on.
std::string TNotaDevolucao::NumeroImpresso() const {
  return FormatFloat(Folha.FormatoNumero, Numero);
}

std::string TNotaDevolucao::Quantia(const char* Coluna) const {
  return FormatFloat("###,###,##0.00", Valor(Coluna));
}

// Pads on the left to nine places so that weights line up on their decimals: 12.5 formats to six
// characters and gets three blanks before it.
std::string TNotaDevolucao::Peso(const char* Coluna) const {
  return AlinhaDireita(FormatFloat("#,##0.000", Valor(Coluna)), 9);
}

namespace {
// Declared ahead because ImprimeNotasDevolucao, just below, passes it to the delivery before its
// definition. The unnamed namespaces of one source are the same namespace, so this matches the
// definition further down.
void ImprimeCorrida(TComponent* Owner, TRDprint& rd, const TFolhaDevolucao& Folha,
                    TQuery& Referencias);
}  // namespace

// Prepares the printer from the form's measures, opens the job and then delivers the run. A dialog
// that is cancelled leaves before the printer's settings are touched.
void ImprimeNotasDevolucao(TComponent* Owner, TRDprint* RD, const TFolhaDevolucao& Folha) {
  TRDprint& rd = *RD;
  auto* origem = dynamic_cast<TOrigemNotaDevolucao*>(Owner);
  // The dialog appears only if the form asks for it and the screen offers one; if either is
  // missing the run goes on without asking.
  if (Folha.PerguntaImpressora && origem && origem->DialogoImpressao() &&
      !origem->DialogoImpressao()->Execute())
    return;
  Owned<TQuery> referencias = Consulta(Folha, kSqlReferenciasDevolucao);
  rd.TamanhoQteLinhas = Folha.Linhas;
  rd.TamanhoQteColunas = Folha.Colunas;
  rd.TamanhoQteLPP = Folha.Espacamento;
  rd.FonteTamanhoPadrao = Folha.Fonte;
  // These two options are only ever switched on here. A form that does not want them keeps
  // whatever the printer object already had.
  if (Folha.Gerenciador) rd.UsaGerenciadorImpr = true;
  if (Folha.Preview) rd.OpcoesPreview.Preview = true;
  rd.Abrir();
  // A refused setup stops the run only for forms with SetupInterrompe; for the others the answer
  // is ignored. The job is already open by now, so it is discarded before Abort raises its
  // exception.
  if (Folha.Setup && !rd.Setup() && Folha.SetupInterrompe) {
    rd.Descartar();
    Abort();
  }
  EntregaNotasDevolucao(rd, [&] { ImprimeCorrida(Owner, rd, Folha, *referencias); });
}

namespace {

// Opens the header query over the selected returns and prints one note for each row. The item and
// reference queries are created once and reopened with each return's id.
void ImprimeCorrida(TComponent* Owner, TRDprint& rd, const TFolhaDevolucao& Folha,
                    TQuery& Referencias) {
  auto* origem = dynamic_cast<TOrigemNotaDevolucao*>(Owner);
  TQuery* referencias = &Referencias;

  Owned<TQuery> propriedade = Consulta(Folha, kSqlPropriedadeDevolucao);
  propriedade->ParamByName("propriedade")
      .SetAsFloat(origem ? origem->PropriedadeRuralImpressao() : 0);
  propriedade->Open();
  // The property's address is used only if the form allows it and the screen's property was found;
  // in every other case the client's address stands. A screen without TOrigemNotaDevolucao
  // searches with property 0.
  const bool daPropriedade = Folha.PropriedadeDaTela && !propriedade->IsEmpty();
  // A form with its own SqlCabecalho replaces the whole text, and its Volumes, Substituicao,
  // ColunasCabecalho, TabelasCabecalho and CondicoesCabecalho then have no effect on the query.
  // Otherwise the pieces join in select-list, table and condition order; ColunasCabecalho must
  // begin with a comma because the column before it ends without one.
  std::string sql = Folha.SqlCabecalho
                        ? Folha.SqlCabecalho(daPropriedade)
                        : std::string(kSqlCabecalhoDevolucao) +
                              (Folha.Volumes.empty() ? kSqlVolumesDevolucao : Folha.Volumes) +
                              kSqlCabecalhoDevolucaoCliente + EnderecoNotaDevolucao(daPropriedade) +
                              (Folha.Substituicao ? kSqlSubstituicaoDevolucao : "") +
                              Folha.ColunasCabecalho + kSqlCabecalhoDevolucaoTabelas +
                              Folha.TabelasCabecalho + kSqlCabecalhoDevolucaoOrigem +
                              Folha.CondicoesCabecalho;
  Owned<TQuery> cabecalho = Consulta(Folha, sql);
  // Only the property's address block has these parameters. The names are the same in both
  // queries, so one list serves to read and to bind.
  if (daPropriedade)
    for (const char* c : {"endereco", "bairro", "inscricao_produtor", "cidade", "cep", "uf"})
      cabecalho->ParamByName(c).SetAsString(propriedade->FieldByName(c)->AsString());
  cabecalho->Open();
  // A form's own SqlItens must contain :ID_DEVOLUCAO_CLIENTE, which is bound for every note.
  // Without one the products and discounts of the default query are used.
  Owned<TQuery> itens =
      Consulta(Folha, Folha.SqlItens.empty() ? std::string(kSqlItensDevolucao) : Folha.SqlItens);

  // Made once for the whole run over the live queries. Its number, sheet count and reference count
  // are set anew for each note.
  TNotaDevolucao nota{rd, Folha, *cabecalho, *itens};
  bool primeira = true;
  for (cabecalho->First(); !cabecalho->Eof(); cabecalho->Next()) {
    // The page break comes before every note but the first, so the job does not end with an empty
    // sheet.
    if (!primeira) rd.Novapagina();
    primeira = false;
    // All three conditions are needed to draw a new number. An entry note already at 'I' prints
    // again under its stored NOTA_ENTRADA, and so does every note when controla_formulario is not
    // 0. SITUACAO here is the entry note's, not the return's.
    const bool daSequencia = Folha.NumeroDaSequencia &&
                             ValorConfiguracao("controla_formulario").AsFloat() == 0 &&
                             nota.Texto("SITUACAO") != "I";
    // Prints one note and marks it. It is kept as a function of the number so that the numbering
    // can run the whole of it under its lock, while a note that already has its number runs the
    // same steps directly.
    auto imprime = [&](double numero) {
      nota.Numero = numero;
      // The given number is stored before the form is asked, so the form can derive its own from
      // it. What it answers is both printed and marked.
      if (Folha.NumeroNota) nota.Numero = Folha.NumeroNota(nota);
      const Variant devolucao = cabecalho->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value();

      // A row of 0 means that the form has no such field.
      if (Folha.Xx.Linha) rd.Imp(Folha.Xx.Linha, Folha.Xx.Coluna, "XX");
      if (Folha.Numero.Linha)
        rd.ImpF(Folha.Numero.Linha, Folha.Numero.Coluna, nota.NumeroImpresso(), {expandido});
      Folha.Cabecalho(nota);

      itens->Close();
      // The previous return's rows are still open in this query, so it is closed before the new id
      // is bound. Any further parameters of the form must be set before the Open.
      itens->ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(devolucao);
      if (Folha.ParametrosItens) Folha.ParametrosItens(nota, *itens);
      itens->Open();
      nota.Folhas = 0;
      // Starts one row above the area because the loop advances before printing: with
      // PrimeiraLinhaItem 20 the first item lands on 20. linha is the position on the sheet and
      // linhas the number of rows handled; they part when a text takes several rows.
      int linha = Folha.PrimeiraLinhaItem - 1, linhas = 0;
      // A form with AreaItens prints the items by itself from the open query. The default loop,
      // the note's observations and the limit check below are all skipped, so fitting the sheet
      // becomes that form's task.
      if (Folha.AreaItens) Folha.AreaItens(nota);
      for (itens->First(); !Folha.AreaItens && !itens->Eof(); itens->Next()) {
        ++linha;
        ++linhas;
        auto t = [&](const char* c) { return itens->FieldByName(c)->AsString(); };
        auto v = [&](const char* c) { return itens->FieldByName(c)->AsFloat(); };
        // The product code decides first, so an OBSERVACAO that comes with a product is not
        // printed by the default branch. Without a code, an empty OBSERVACAO means a discount and
        // a filled one a text row. The discounts of the default query carry null in both columns.
        if (!t("CODIGO_PRODUTO").empty() && Folha.Produto) {
          Folha.Produto(nota, linha);
        } else if (!t("CODIGO_PRODUTO").empty()) {
          rd.Imp(linha, Folha.ColCodigo, RetRec(FormatFloat("#######", v("CODIGO_PRODUTO")), 7));
          rd.Imp(linha, Folha.ColDescricao, Copy(t("DESCRICAO_PRODUTO"), 1, 40));
          rd.Imp(linha, Folha.ColQuantidade, RetRec(FormatFloat("00#.###", v("QUANTIDADE")), 7));
          rd.Imp(linha, Folha.ColSituacao, t("CODIGO_SITUACAO_TRIBUTARIA"));
          rd.Imp(linha, Folha.ColUnidade, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 3));
          rd.Imp(linha, Folha.ColPeso, RetRec(FormatFloat("#,###,###.000", v("PESO")), 7));
          rd.Imp(linha, Folha.ColUnitario,
                 RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
          rd.Imp(linha, Folha.ColTotal,
                 RetRec(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 10));
          rd.Imp(linha, Folha.ColAliquota, FormatFloat("#0.0", v("ALIQUOTA_ICMS")));
        } else if (t("OBSERVACAO").empty()) {
          // The description prints even when the discount's value is zero; only a positive value
          // fills the amount column.
          rd.Imp(linha, Folha.ColDescricaoDesconto, Copy(t("DESCRICAO_PRODUTO"), 1, 40));
          if (v("VALOR_DESCONTO") > 0)
            rd.Imp(linha, Folha.ColDesconto,
                   RetRec(FormatFloat("#,0.00;0", v("VALOR_DESCONTO")), 10));
        } else {
          // Moves linha down by the rows the text takes, while linhas has counted it once.
          // LimiteLinhas therefore sees one row here and UltimaLinhaItens sees the real height.
          ImprimeLinhasTexto(rd, Folha.ColTexto, t("OBSERVACAO"), linha);
        }
      }
      int ultima = linha;  // the last line the area took
      ++linha;             // a blank line before the note's observations
      std::string observacoes = Folha.ObservacoesNota && !Folha.AreaItens
                                    ? Trim(TextoEmUmaLinha(nota.Texto("OBSERVACOES")))
                                    : "";
      // Cuts the observations into slices of Fatia characters: 130 characters with Fatia 60 take
      // three rows of 60, 60 and 10. After items on rows 20 and 21, row 22 stays blank and the
      // first slice goes on 23. Fatia must be above zero, or the text would not get shorter and
      // the loop would not end.
      while (!observacoes.empty()) {
        ++linha;
        ++linhas;
        rd.Imp(linha, Folha.ColObservacoes, Copy(observacoes, 1, Folha.Fatia));
        observacoes = Copy(observacoes, Folha.Fatia + 1, Length(observacoes));
        ultima = linha;
      }
      // A limit of 0 means no limit. The observation slices count along with the items: with
      // LimiteLinhas 10, eight items and three slices make 11 and the note is refused. The test
      // stands before the marking, which must not be reached by a note that does not fit.
      if (!Folha.AreaItens && ((Folha.LimiteLinhas && linhas > Folha.LimiteLinhas) ||
                               (Folha.UltimaLinhaItens && ultima > Folha.UltimaLinhaItens))) {
        RecusaCorrida("A nota possui mais itens que o permitido!");
      }

      if (Folha.Totais) {
        Folha.Totais(nota);
      } else {
        // Five boxes to a row, matched by position with the form's columns. The two substitution
        // boxes print a fixed "0,00" unless the form asked for Substituicao, since otherwise the
        // header does not have those columns.
        const char* totais1[] = {"BASE_ICMS", "IMPOSTO_ICMS", "BASE_ICMS_SUBSTITUICAO",
                                 "IMPOSTO_ICMS_SUBSTITUICAO", "TOTAL_PRODUTOS"};
        for (int i = 0; i < 5; ++i)
          rd.Imp(Folha.LinhaTotais1, Folha.ColTotais[i],
                 (i == 2 || i == 3) && !Folha.Substituicao ? "0,00" : nota.Quantia(totais1[i]));
        // The null entry is a box with no column behind it, which prints "0,00".
        const char* totais2[] = {"FRETE", nullptr, "DESPESAS_ACESSORIAS", "VALOR_TOTAL_IPI",
                                 "VALOR_TOTAL"};
        for (int i = 0; i < 5; ++i)
          rd.Imp(Folha.LinhaTotais2, Folha.ColTotais2[i],
                 totais2[i] ? nota.Quantia(totais2[i]) : "0,00");
      }
      // Called without a test, as Cabecalho is above, so each form has to supply both.
      Folha.Transporte(nota);

      if (Folha.Referencias) {
        referencias->Close();
        referencias->ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(devolucao);
        referencias->Open();
        referencias->First();
      }
      // Reset even when the form prints no references, so that Adicional, called next, finds this
      // note's count and not the previous one's.
      nota.LinhasReferencias = 0;
      if (Folha.Referencias && !referencias->IsEmpty())
        for (int l = Folha.PrimeiraReferencia; l <= Folha.UltimaReferencia; ++l) {
          // The title takes one row of the range. With rows 40 to 44 and the title on 40, four
          // notes are listed and any further ones are left out. A return with no references prints
          // no title either.
          if (l == Folha.LinhaTitulo) {
            rd.Imp(l, Folha.ColReferencia, "ENTRADA DEVOLUCAO REFERENTE A:");
            ++nota.LinhasReferencias;
          } else if (!referencias->Eof()) {
            rd.Imp(l, Folha.ColReferencia,
                   "NOTA FISCAL Nro. " + referencias->FieldByName("NOTA_SAIDA")->AsString() +
                       " EMITIDA EM: " + referencias->FieldByName("DATA_EMISSAO")->AsString());
            referencias->Next();
            ++nota.LinhasReferencias;
          }
        }
      if (Folha.Adicional) Folha.Adicional(nota);

      // A form with its own marking takes over this step entirely. The return leaves only this
      // note's function, and the run goes on to the next return.
      if (Folha.Marcacao) {
        Folha.Marcacao(nota);
        return;
      }
      // ColunaSituacao names the header column that tells whether the note was already dealt with;
      // SituacaoDaNota adds the entry note's own status to the test. When that is not asked,
      // daNota is empty and blocks nothing. A note at 'I' or 'C' is not marked again, so printing
      // it once more leaves the return and the sequence as they are.
      const std::string situacao = nota.Texto(Folha.ColunaSituacao.c_str());
      const std::string daNota = Folha.SituacaoDaNota ? nota.Texto("SITUACAO") : "";
      if (situacao != "I" && situacao != "C" && daNota != "I" && daNota != "C")
        MarcaNotaDevolucao(nota.Numero, devolucao.AsFloat(), nota.Valor("CODIGO_EMPRESA"),
                           Folha.Marca);
    };
    // A number drawn from the sequence keeps its lock until the note that
    // carries it is marked; a note that fails gives the number back.
    if (daSequencia)
      NumeraNotaTravada(Variant(nota.Valor("CODIGO_EMPRESA")), false, imprime);
    else
      imprime(nota.Valor("NOTA_ENTRADA"));
  }
  cabecalho->Close();
}

}  // namespace

}  // namespace vorta
