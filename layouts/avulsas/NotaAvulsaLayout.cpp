/*
 * Supplies the note forms with their shared queries, the printers for each block of a page and the
 * loop over the listed notes. The header query takes its note ids from VORTA.CLAUSULA_IN under key
 * 0, so that list must be filled before it opens. The open header query is the state passed
 * around: its current row feeds the heading, the totals, the texts and the mark that the note was
 * printed. Positions come from the caller's layout structures. Where the caller gives a limit
 * line, CabeNotaAvulsa weighs the lines wanted against the lines free before the block is printed.
 */
#include "layouts/avulsas/NotaAvulsaLayout.h"

#include <algorithm>
#include <cctype>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "layouts/CamposLinha.h"
#include "layouts/certificados/ModeloNestavo.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/Extenso.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

// A note on a rural property takes its address, city, CEP, state and registration from the
// property instead of the entity. Carrier, client type and property are outer joined, so a note
// without them still comes out; client, entity and category must exist. CONFIG_VORTA has no join
// condition, so a second row there would repeat each note. TIPO_FRETE leaves here as "1" for a
// stored "C" and "2" for anything else, null included. The text ends inside its WHERE clause,
// which lets CabecalhoNotaAvulsaCom append conditions and the company query wrap it.
const char* const kSqlCabecalhoNotaAvulsa = R"sql(
SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_FORNECEDOR,
       NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,
       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,
       NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,
       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,
       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA,
       NOTA_SAIDA.PLACA_VEICULO,
       CL.CODIGO_CLIENTE, CL.SEQUENCIAL_MODELO_ROTULO, CL.SEQUENCIAL_REGIAO_VENDA,
       CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CL.NOME_FANTAZIA, CL.E_MAIL, CL.FAX FAX_CLIENTE,
       CL.CEP_COBRANCA, CL.CIDADE_COBRANCA, CL.CAIXA_POSTAL,
       CL.ENDERECO_COBRANCA || ' ' || CL.NUMERO_COBRANCA ENDERECO_COBRANCA, CL.BAIRRO_COBRANCA,
       CL.UF_COBRANCA, CL.E_MAIL_COBRANCA, CL.FONE_COBRANCA, CL.FAX_COBRANCA,
       CL.CAIXA_POSTAL_COBRANCA, CL.TIPO_PESSOA, CL.CGC_MATRIZ, CL.CODIGO_CONTA_CONTABIL,
       CL.SUFRAMA, CL.LIMITE_CREDITO, CL.PONTO_REFERENCIA,
       E.CODIGO_ENTIDADE || ' - ' || E.NOME NOME_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, E.ENDERECO || ' ' || E.NUMERO,
              PR.ENDERECO || ' ' || PR.NUMERO) ENDERECO_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, E.BAIRRO, NULL) BAIRRO_CLIENTE,
       DECODE(CV.CALCULO_FATURAMENTO, 'METODO_C',
              DECODE(E.UF, 'EX', NULL,
                     REPLACE(REPLACE(REPLACE(E.CPF_CNPJ, '.', ''), '-', ''), '/', '')),
              DECODE(CL.UF, 'EX', NULL, CL.CGC)) CGC_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(E.UF, 'EX', NULL, E.RG_INSCRICAO),
              PR.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(E.UF, 'EX', NULL, E.FONE) FONE_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, E.CIDADE, C.DESCRICAO) CIDADE_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(E.UF, 'EX', NULL, E.CEP), PR.CEP) CEP_CLIENTE,
       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, DECODE(E.UF, 'EX', NULL, E.UF), C.UF) UF_CLIENTE,
       TC.DESCRICAO RAMO_ATIVIDADE,
       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', T.RAZAO_SOCIAL)
         RAZAO_SOCIAL_TRANSPORTADORA,
       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA,
       T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.CEP CEP_TRANSPORTADORA,
       T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, T.TELEFONE FONE_TRANSPORTADORA,
       T.FAX FAX_TRANSPORTADORA,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       CP.DESCRICAO DESCRICAO_CATEGORIA, CP.VENDA_ORGAO_PUBLICO,
       VORTA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       VORTA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       VORTA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       VORTA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       DECODE(VORTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA), 0, NOTA_SAIDA.VALOR_IPI,
              VORTA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI
  FROM VORTA_MAT.NOTA_SAIDA, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE E,
       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA.CONFIG_VORTA CV, VORTA_VEN.TRANSPORTADORA T,
       VORTA_FIN.TIPO_CLIENTE TC, VORTA_PEC.PROPRIEDADE_RURAL PR, VORTA_FIN.CEP CE,
       VORTA_FIN.CIDADE C
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
   AND NOTA_SAIDA.ORIGEM = 'M'
   AND CL.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND E.ID_ENTIDADE = CL.ID_ENTIDADE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
   AND TC.SEQUENCIAL_TIPO_CLIENTE (+) = CL.SEQUENCIAL_TIPO_CLIENTE
   AND PR.ID_PROPRIEDADE_RURAL (+) = NOTA_SAIDA.ID_PROPRIEDADE_RURAL
   AND CE.CEP (+) = PR.CEP
   AND C.ID_CIDADE (+) = CE.CODIGO_CIDADE
)sql";

// Items typed "P" only. Unit "0" zeroes the quantity and the unit price but leaves VALOR_TOTAL, so
// such a line still carries its amount. The outer joins keep an item whose product is not on file,
// with null classifications.
const char* const kSqlProdutosNotaAvulsa = R"sql(
SELECT NS.CODIGO_PRODUTO, 'I' TIPO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao,
       P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = 'P'
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// Products and services together, in item order: unlike the query above it has no condition on
// TIPO and does not return that column.
const char* const kSqlItensNotaAvulsa = R"sql(
SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao,
       P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :seq_nota
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// Here the product's weight unit takes the place of the item's own unit, which remains when the
// product has none. The test for unit "0" still looks at the item's unit, not at the one returned.
const char* const kSqlItensUnidadePesoNotaAvulsa = R"sql(
SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA,
       NVL(P.CODIGO_UNIDADE_PESO, NS.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao, P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// The operation code loses its decimal when that is zero: 5101 gives "5101" and 5101.5 gives
// "5101.5". Services are not joined to products, so the two classification columns are constants
// that keep the row's shape like that of the product query.
const char* const kSqlServicosNotaAvulsa = R"sql(
SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) ITEM, 'I' TIPO, NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
       DECODE(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO), 0,
              TRIM(TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999')),
              TRIM(TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO, '9999.9'))) CODIGO_NATUREZA_OPERACAO,
       NS.PESO, DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, 0 Codigo_Classificacao,
       '' Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = 'S'
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

const char* const kSqlInscricaoFormatadaNotaAvulsa = R"sql(
Select vorta.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL
)sql";

// A note without products still returns one row, its sum null rather than zero.
const char* const kSqlTotalProdutosNotaAvulsa = R"sql(
SELECT sum(valor_total) valor_total_produto
  FROM VORTA_MAT.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial
   AND tipo = 'P'
)sql";

// The configuration picks which due date is returned: "O" gives the original one, any other value
// the current one. The order always follows the current date, so original dates may come out of
// sequence. A title whose kind is not on file is left out by the inner join.
const char* const kSqlParcelasNotaAvulsa = R"sql(
SELECT DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)
         data_vencimento,
       T.VALOR, T.NUMERO_TITULO
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,
       VORTA_FIN.ESPECIE_TITULO ET, VORTA.CONFIG_VORTA C
 WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 ORDER BY T.DATA_VENCIMENTO
)sql";

// DISTINCT lets several items with the same text yield it once. The rule is chosen by the region
// of the client's state, the note's category and the item's tax situation together, and texts of
// blanks alone are dropped so that they take no line on the form.
const char* const kSqlObservacaoGrupoIcmsNotaAvulsa = R"sql(
SELECT DISTINCT IG.OBSERVACAO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_VEN.GRUPO_ICMS G, VORTA_VEN.PRODUTO P,
       VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL,
       VORTA_MAT.ESTADO UF
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO
   AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND UF.UF = CL.UF
   AND IG.DESTINO = UF.CODIGO_REGIAO_UF
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
   AND RTRIM(IG.OBSERVACAO) IS NOT NULL
)sql";

// A form has room for one ISS rate, so the highest among the service items stands for the note.
// Without services both columns come back null in a single row.
const char* const kSqlTotaisServicoNotaAvulsa = R"sql(
SELECT SUM(I.valor_total) valor_total_servico, MAX(I.iss) aliquota_iss
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :Sequencial
   AND I.tipo = 'S'
)sql";

// NVL acts on each row, not on the sum: a note with no matching tax row still returns null.
const char* const kSqlValorIssNotaAvulsa = R"sql(
SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS
  FROM VORTA_FIS.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_TIPO_IMPOSTO = 11
)sql";

// The observation is cut to 20 characters, which fits the 22 columns that ImprimeTabelaIcms pads
// it to.
const char* const kSqlTabelaIcmsNotaAvulsa = R"sql(
SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,
       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO
  FROM VORTA_FIS.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND CODIGO_TIPO_IMPOSTO = 1
   AND CODIGO_TIPO_TRIBUTACAO = 1
)sql";

// CLASSIFICACAO_FISCAL is the NCM code here, while the item queries return the product's own
// column under that name. Items without a product produce a row with both columns null, which
// ClassificacoesNotaAvulsa skips.
const char* const kSqlClassificacaoNotaAvulsa = R"sql(
SELECT DISTINCT CF.Codigo_Classificacao, CF.codigo_ncm Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
)sql";

// Reads the same id list as the header query, but without its origin filter. An empty list gives
// one row with null.
const char* const kSqlEmpresaMaisAltaListada = R"sql(
SELECT MAX(codigo_empresa) codigo_empresa
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE sequencial_nota_saida IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
)sql";

namespace {

// The listed notes wrapped with their company: a note of a company not on
// file is left out.
const char* const kSqlNotasComEmpresaInicio = R"sql(
SELECT N.*, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,
       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA,
       VORTA_FIS.BASE_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       VORTA_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,
       VORTA_FIS.VALOR_ICMS_SUBSTITUICAO(N.SEQUENCIAL_NOTA_SAIDA) VALOR_ICMS_SUBSTITUICAO
  FROM (
)sql";
// Closes the inline view N that the opening part began around the header query. The header must
// therefore keep returning CODIGO_EMPRESA and SEQUENCIAL_NOTA_SAIDA, and its column names must
// stay distinct for N.* to resolve.
const char* const kSqlNotasComEmpresaFim = R"sql(
) N, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
)sql";

// A title without a "-" in its old number takes the bare note number: the
// old number has no instalment suffix to keep.
const char* const kSqlMarcaNotaImpressa = R"sql(
BEGIN
  UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'
   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
  UPDATE VORTA_FIN.TITULO_RECEBER T
     SET T.NUMERO_TITULO = TO_CHAR(:nota) ||
         DECODE(VORTA.POS('-', T.NUMERO_TITULO), 0, NULL,
                SUBSTR(T.NUMERO_TITULO, VORTA.POS('-', T.NUMERO_TITULO)))
   WHERE T.SEQUENCIAL_TITULO_RECEBER IN
         (SELECT R.SEQUENCIAL_TITULO_RECEBER
            FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
           WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);
  UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota
   WHERE CODIGO_EMPRESA = :empresa;
END;
)sql";

// The same, the note also taking the number it was printed under and, when
// one is given, the state it went to. Neither block commits: the run's marks
// are committed once the run is laid out (EntregaNaTransacao).
const char* const kSqlMarcaNotaImpressaNumerada = R"sql(
BEGIN
  UPDATE VORTA_MAT.NOTA_SAIDA
        SET SITUACAO = 'I',
            UF = NVL(:UF, UF),
        NOTA_SAIDA = :nota
   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
  UPDATE VORTA_FIN.TITULO_RECEBER T
     SET T.NUMERO_TITULO = TO_CHAR(:nota) ||
         DECODE(VORTA.POS('-', T.NUMERO_TITULO), 0, NULL,
                SUBSTR(T.NUMERO_TITULO, VORTA.POS('-', T.NUMERO_TITULO)))
   WHERE T.SEQUENCIAL_TITULO_RECEBER IN
         (SELECT R.SEQUENCIAL_TITULO_RECEBER
            FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
           WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);
  UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota
   WHERE CODIGO_EMPRESA = :empresa;
END;
)sql";

}  // namespace

// Counts UTF-16 units, which match printed columns for Portuguese text: "ção" is 3 here although
// it takes 5 bytes in UTF-8. Byte lengths would shift every aligned column after an accent.
size_t TamanhoTexto(const std::string& Texto) { return Utf8ToUtf16(Texto).size(); }

// Cuts by character, so an accented letter is never split between two slices. Fatia("NOTA", 2, 10)
// gives "TA".
std::string Fatia(const std::string& Texto, size_t Inicio, size_t Tamanho) {
  const std::u16string t = Utf8ToUtf16(Texto);
  // A start past the end would make substr throw; callers that step through a text slice by slice
  // rely on getting an empty string instead.
  if (Inicio >= t.size()) return "";
  return Utf16ToUtf8(t.substr(Inicio, Tamanho));
}

// Only "J" passes true; any other person type, blank included, passes false.
std::string DocumentoClienteNotaAvulsa(const std::string& Cgc, const std::string& TipoPessoa) {
  return PontuaDocumento(Cgc, TipoPessoa == "J");
}

// Keeps the last six digits: 1234567 gives "234567". A shorter number is not padded, so 42 stays
// "42".
std::string NumeroCurtoNotaAvulsa(double Numero) {
  const std::string t = FormatFloat("0", Numero);
  return t.size() > 6 ? t.substr(t.size() - 6) : t;
}

// Splits the first digit off with a point: "5101" prints as "5.101". A blank code still gives a
// lone ".".
std::string CfopNotaAvulsa(const std::string& Codigo) {
  const std::string c = Trim(Codigo);
  return Fatia(c, 0, 1) + "." + Fatia(c, 1, 15);
}

// Reuses the dialog of the note window while that window exists, and creates a new one under Owner
// otherwise.
TPrintDialog* DialogoImpressaoNotaAvulsa(TComponent* Owner) {
  if (F_Nota_Avulsa && F_Nota_Avulsa->PrintDialog1) return F_Nota_Avulsa->PrintDialog1;
  return make<TPrintDialog>(Owner, "");
}

// The company's name, SIF, the time of leaving and the ICMS substitution columns exist only with
// ComEmpresa. A form that calls ProdutoraNotaAvulsa, or prints totals with substituicao set, needs
// the wrapped query.
Owned<TQuery> AbreNotasAvulsasListadas(bool ComEmpresa, const std::string& Etiqueta) {
  if (!ComEmpresa) return AbreQuery(ComEtiqueta(kSqlCabecalhoNotaAvulsa, Etiqueta));
  return AbreQuery(ComEtiqueta(
      std::string(kSqlNotasComEmpresaInicio) + kSqlCabecalhoNotaAvulsa + kSqlNotasComEmpresaFim,
      Etiqueta));
}

// Builds a variant of the header query for a form that needs other columns or conditions. The
// swaps run in the order given, each on the result of the one before, and each replaces only the
// first occurrence of its text.
std::string CabecalhoNotaAvulsaCom(const std::vector<std::pair<std::string, std::string>>& Trocas,
                                   const std::string& Condicoes) {
  std::string s = kSqlCabecalhoNotaAvulsa;
  for (const auto& [de, para] : Trocas) {
    const size_t i = s.find(de);
    // A swap that finds nothing raises an error instead of letting the form run on the unaltered
    // query. Editing the header text can therefore break a form that quotes it, down to its
    // spacing.
    if (i == std::string::npos) throw Exception("Consulta das notas sem \"" + de + "\"");
    s.replace(i, de.size(), para);
  }
  // The conditions go right after the last visible character of the query, so they must begin with
  // a blank or a line break, as in " AND ...". Otherwise their first word would fuse with the last
  // column name.
  if (!Condicoes.empty()) s.insert(s.find_last_not_of(" \n") + 1, Condicoes);
  return s;
}

// Marks the current row's note under the number it already has. Its titles follow that number: for
// note 1234, title "77-2" becomes "1234-2" and title "77" becomes "1234". The company's sequence
// is set to the same number.
void MarcaNotaImpressa(TQuery& Cabecalho, const std::string& Etiqueta) {
  // A note already printed is left alone, so a reprint neither renames its titles nor sets the
  // company's sequence back to an old number. The state tested is the one read when the query was
  // opened.
  if (Cabecalho.FieldByName("SITUACAO")->AsString() == "I") return;
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(
        ComEtiqueta(kSqlMarcaNotaImpressa, Etiqueta),
        {{"sequencial_nota_saida", Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()},
         {"nota", Cabecalho.FieldByName("NOTA_SAIDA")->AsVariant()},
         {"empresa", Cabecalho.FieldByName("CODIGO_EMPRESA")->AsVariant()}});
  });
}

// For forms that number the note themselves: Numero goes to the note, its titles and the company's
// sequence alike, whatever NOTA_SAIDA the open row still shows. A null Uf keeps the state already
// stored.
void MarcaNotaImpressa(TQuery& Cabecalho, double Numero, const Variant& Uf,
                       const std::string& Etiqueta) {
  if (Cabecalho.FieldByName("SITUACAO")->AsString() == "I") return;
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(
        ComEtiqueta(kSqlMarcaNotaImpressaNumerada, Etiqueta),
        {{"sequencial_nota_saida", Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()},
         {"nota", Variant(Numero)},
         {"empresa", Cabecalho.FieldByName("CODIGO_EMPRESA")->AsVariant()},
         {"UF", Uf}});
  });
}

// Places the identification fields of the current note. The cut widths in L are in characters, and
// a width of 0 prints the field whole.
void ImprimeCabecalhoNota(TRDprint& RD, TQuery& Nota, const CabecalhoNotaAvulsa& L) {
  auto S = [&Nota](const char* campo) { return Nota.FieldByName(campo)->AsString(); };
  auto P = [](Lugar l) { return LugarCampo{l.linha, l.coluna}; };
  // A foreign client has no Brazilian tax id or state registration, so the document prints as
  // zeros and the registration as "ISENTO", whatever the row holds.
  const bool estrangeiro = S("TIPO_PESSOA") == "E";
  auto Corta = [](const std::string& t, size_t n) { return n ? Fatia(t, 0, n) : t; };
  // The number is padded to six digits, 123 printing as "000123"; a longer one prints in full.
  std::vector<CampoLinha> campos{
      {P(L.numero), FormatFloat("000000", Nota.FieldByName("NOTA_SAIDA")->AsFloat()),
       L.fonteNumero},
      {P(L.natureza), Fatia(S("DESCRICAO_NATUREZA_OPERACAO"), 0, 40), L.fonteNatureza},
      {P(L.cfop), CfopNotaAvulsa(S("CODIGO_NATUREZA_OPERACAO")), L.fonteCfop},
      {P(L.nome), Corta(S("NOME_CLIENTE"), L.corteNome), L.fonteCliente},
      {P(L.documento), estrangeiro
                           ? "00.000.000/0000-00"
                           : DocumentoClienteNotaAvulsa(S("CGC_CLIENTE"), S("TIPO_PESSOA"))},
      {P(L.emissao), S("DATA_EMISSAO")},
      {P(L.endereco), Corta(S("ENDERECO_CLIENTE"), L.corteEndereco), L.fonteCliente},
      {P(L.bairro), Corta(S("BAIRRO_CLIENTE"), L.corteBairro), L.fonteCliente},
      {P(L.cep), S("CEP_CLIENTE")},
      {P(L.saida), S("DATA_SAIDA")},
      {P(L.cidade), S("CIDADE_CLIENTE")},
      {P(L.fone), S("FONE_CLIENTE"), L.fonteCliente},
      {P(L.uf), S("UF_CLIENTE")},
      {P(L.inscricao), estrangeiro ? "ISENTO" : S("INSCRICAO_ESTADUAL_CLIENTE")}};
  if (!L.semSerie) campos.insert(campos.begin(), {P(L.serie), "XX", L.fonteSerie});
  ImpCamposLinha(RD, campos, {}, L.corte);
}

// A stored "." or a tax id without any digit (a carrier on file without
// one) prints as it stands, so that it cannot end the run of every note
// after it.
std::string DocumentoTransportadoraNotaAvulsa(std::string Documento,
                                              const std::string& TipoPessoa) {
  // The unsigned char parameter matters: a byte of an accented letter may be negative as a plain
  // char, and isdigit is undefined for such values.
  const bool digito = std::any_of(Documento.begin(), Documento.end(),
                                  [](unsigned char c) { return std::isdigit(c) != 0; });
  if (Documento == "." || !digito) return Documento;
  // Only types "J" and "F" get punctuation; a carrier of another or blank type prints its document
  // as stored.
  if (TipoPessoa == "J") return FormataCNPJ(Documento);
  if (TipoPessoa == "F") return FormataCPF(Documento);
  return Documento;
}

// Prints the amounts first, then the carrier's fields, the volumes and the weights. AnulaTotais
// writes to the same places, so a field added here needs its place there too.
void ImprimeTotaisNota(TRDprint& RD, TQuery& Nota, const TotaisNotaAvulsa& L) {
  auto S = [&Nota](const char* campo) { return Nota.FieldByName(campo)->AsString(); };
  auto V = [&Nota](const char* campo) {
    return FormatFloat("###,###,##0.00", Nota.FieldByName(campo)->AsFloat());
  };
  auto Imp = [&RD](Lugar l, const std::string& texto) { RD.Imp(l.linha, l.coluna, texto); };
  Imp(L.base, V(L.campoBase));
  Imp(L.icms, V("IMPOSTO_ICMS"));
  // The substitution columns are read only when the layout asks for them, because the bare header
  // query does not return them. Other layouts print "0,00" in those boxes.
  Imp(L.baseSubstituicao, L.substituicao ? V("BASE_ICMS_SUBSTITUICAO") : "0,00");
  Imp(L.icmsSubstituicao, L.substituicao ? V("IMPOSTO_ICMS_SUBSTITUICAO") : "0,00");
  Imp(L.produtos, V("TOTAL_PRODUTOS"));
  // Freight of type "1" prints as "0,00" unless the layout sets freteSempre; for that type
  // ImprimeClausulaCif can state the amount in a sentence of its own.
  Imp(L.frete, L.freteSempre || S("TIPO_FRETE") == "2" ? V("FRETE") : "0,00");
  Imp(L.seguro, "0,00");
  Imp(L.despesas, V("DESPESAS_ACESSORIAS"));
  Imp(L.ipi, V("VALOR_TOTAL_IPI"));
  Imp(L.total, V("VALOR_TOTAL"));
  auto C = [](Lugar l) { return LugarCampo{l.linha, l.coluna}; };
  // TIPO_PESSOA_TRANSP is read only when documentoTransportadoraPorPessoa is set. The shared
  // header query does not return it, so a layout with that flag needs a query that adds the
  // column.
  ImpCamposLinha(
      RD, {{C(L.transportadora), S(L.campoTransportadora)},
           {C(L.tipoFrete), S("TIPO_FRETE")},
           {C(L.placa), S("PLACA_VEICULO"), L.fontePlaca},
           {C(L.cgcTransportadora), L.documentoTransportadoraPorPessoa
                                        ? DocumentoTransportadoraNotaAvulsa(S("CGC_TRANSPORTADORA"),
                                                                            S("TIPO_PESSOA_TRANSP"))
                                        : S("CGC_TRANSPORTADORA")},
           {C(L.enderecoTransportadora), S("ENDERECO_TRANSPORTADORA")},
           {C(L.cidadeTransportadora),
            L.corteCidadeTransportadora > 0
                ? Fatia(S("CIDADE_TRANSPORTADORA"), 0, L.corteCidadeTransportadora)
                : S("CIDADE_TRANSPORTADORA")},
           {C(L.ufTransportadora), S("UF_TRANSPORTADORA")},
           {C(L.inscricaoTransportadora), S("INSCRICAO_ESTADUAL_TRANSP")}});
  // The weights print whole; the species stops a blank before them.
  ImpCamposLinha(RD, {{C(L.volumes), S("QUANTIDADE_VOLUMES")}, {C(L.especie), S("ESPECIE_VOLUMES")}},
                 {C(L.bruto), C(L.liquido)});
  // With a width above 0 the weight is padded on the left to end at a fixed column: "12" in a
  // width of 8 gets six blanks before it. With 0 it starts at the layout's column.
  auto P = [&Nota, &L](const char* campo) {
    const std::string t = FormatFloat(L.mascaraPeso, Nota.FieldByName(campo)->AsFloat());
    return L.larguraPeso > 0 ? AlinhaDireita(t, L.larguraPeso) : t;
  };
  Imp(L.bruto, P("PESO_BRUTO"));
  Imp(L.liquido, P("PESO_LIQUIDO"));
}

// Fills the boxes of ImprimeTotaisNota with ten asterisks each, for a page that does not carry the
// totals. The asterisks are not fitted to the width of a box, so each place needs ten free
// columns.
void AnulaTotais(TRDprint& RD, const TotaisNotaAvulsa& L) {
  const std::string asteriscos = ReplicaCaracter(u'*', 10);
  for (Lugar l : {L.base,
                  L.icms,
                  L.baseSubstituicao,
                  L.icmsSubstituicao,
                  L.produtos,
                  L.frete,
                  L.seguro,
                  L.despesas,
                  L.ipi,
                  L.total,
                  L.transportadora,
                  L.tipoFrete,
                  L.placa,
                  L.cgcTransportadora,
                  L.enderecoTransportadora,
                  L.cidadeTransportadora,
                  L.ufTransportadora,
                  L.inscricaoTransportadora,
                  L.volumes,
                  L.especie,
                  L.bruto,
                  L.liquido})
    RD.Imp(l.linha, l.coluna, asteriscos);
}

// Aligns by moving the start column instead of printing blanks: "12,50" in a width of 12 at column
// 60 starts at 67 and ends at 71, the field's last column. A text wider than the field starts at
// Coluna and runs over to the right.
void ImprimeDireita(TRDprint& RD, int Linha, int Coluna, const std::string& Texto, int Largura,
                    TFontes Fontes) {
  const size_t tamanho = TamanhoTexto(Texto);
  // A negative width becomes 0 before the cast; as size_t it would turn into a huge number and
  // push the column far off the page.
  const size_t largura = static_cast<size_t>(std::max(Largura, 0));
  const int brancos = tamanho < largura ? static_cast<int>(largura - tamanho) : 0;
  RD.ImpF(Linha, Coluna + brancos, Texto, Fontes);
}

// Prints at most Quantas slices and drops the rest: 130 characters at a width of 60 with two
// slices lose the last 10. Linha moves on only for printed slices and ends on the line after the
// last one, so consecutive calls stack without gaps.
int ImprimeFatias(TRDprint& RD, int& Linha, int Coluna, const std::string& Texto, size_t Largura,
                  int Quantas, TFontes Fontes) {
  const std::string t = TextoEmUmaLinha(Texto);
  int impressas = 0;
  for (int k = 0; k < Quantas; ++k) {
    const std::string f = Fatia(t, static_cast<size_t>(k) * Largura, Largura);
    if (f.empty()) continue;
    RD.ImpF(Linha++, Coluna, f, Fontes);
    ++impressas;
  }
  return impressas;
}

// The note's own text takes up to two lines and each ICMS-group text up to three, one below the
// other. The number of group texts is not capped here, so the caller must use the returned count,
// or the advanced Linha, to keep within the form.
int ImprimeObservacoesCorpo(TRDprint& RD, TQuery& Nota, int& Linha, int Coluna, size_t LarguraCorpo,
                            size_t LarguraGrupo, const std::string& Etiqueta) {
  int linhas = ImprimeFatias(RD, Linha, Coluna, Nota.FieldByName("OBSERVACOES_CORPO")->AsString(),
                             LarguraCorpo, 2);
  Owned<TQuery> o =
      AbreQuery(ComEtiqueta(kSqlObservacaoGrupoIcmsNotaAvulsa, Etiqueta),
                {{"sequencial_nota", Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
  for (; !o->Eof(); o->Next())
    linhas +=
        ImprimeFatias(RD, Linha, Coluna, o->FieldByName("OBSERVACAO")->AsString(), LarguraGrupo, 3);
  return linhas;
}

// Prints only for type "1" with freight above zero, and returns whether the line was used so that
// the caller knows if it is still free.
bool ImprimeClausulaCif(TRDprint& RD, TQuery& Nota, int Linha, int Coluna) {
  const double frete = Nota.FieldByName("FRETE")->AsFloat();
  if (Nota.FieldByName("TIPO_FRETE")->AsString() != "1" || frete <= 0) return false;
  RD.Imp(Linha, Coluna,
         "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
             FormatFloat("#,###,##0.00", frete));
  return true;
}

// Linha is the line above the table: the first row goes to Linha + 1 and the result is the last
// line printed, or Linha itself when there are no rows. C holds the start columns of the five
// fields.
int ImprimeTabelaIcms(TRDprint& RD, const Variant& Nota, int Linha, const int (&C)[5],
                      const std::string& Etiqueta, int Limite) {
  Owned<TQuery> icms =
      AbreQuery(ComEtiqueta(kSqlTabelaIcmsNotaAvulsa, Etiqueta), {{"SEQUENCIAL_NOTA_SAIDA", Nota}});
  if (Limite > 0) CabeNotaAvulsa(icms->RecordCount(), Limite - Linha - 1);
  for (; !icms->Eof(); icms->Next()) {
    ++Linha;
    auto Num = [&icms](const char* campo) { return icms->FieldByName(campo)->AsFloat(); };
    // ImpD is given the field's last column, hence start + width - 1: a 7-column field starting at
    // 10 is passed column 16.
    RD.ImpD(Linha, C[0] + 7 - 1, Trim(icms->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString()));
    RD.ImpD(Linha, C[1] + 12 - 1, FormatFloat("#,###,##0.00", Num("BASE_CALCULO")));
    RD.Imp(Linha, C[2], AlinhaEsquerda(icms->FieldByName("OBSERVACAO")->AsString(), 22));
    RD.ImpD(Linha, C[3] + 12 - 1, FormatFloat("#,###,##0.00", Num("IMPOSTO_DEBITADO")));
    RD.Imp(Linha, C[4], FormatFloat("##0.00", Num("ALIQUOTA")));
  }
  return Linha;
}

// Returns one "code-NCM" entry per distinct classification. A Maximo of 0 or less means no cap,
// and skipped rows do not count towards it.
std::vector<std::string> ClassificacoesNotaAvulsa(const Variant& Nota, int Maximo,
                                                  const std::string& Etiqueta) {
  Owned<TQuery> cf =
      AbreQuery(ComEtiqueta(kSqlClassificacaoNotaAvulsa, Etiqueta), {{"SEQ_NOTA", Nota}});
  std::vector<std::string> entradas;
  for (; !cf->Eof() && (Maximo <= 0 || static_cast<int>(entradas.size()) < Maximo); cf->Next()) {
    // An item without a product has no classification to show.
    if (cf->FieldByName("CODIGO_CLASSIFICACAO")->IsNull() &&
        cf->FieldByName("CLASSIFICACAO_FISCAL")->IsNull())
      continue;
    entradas.push_back(cf->FieldByName("CODIGO_CLASSIFICACAO")->AsString() + "-" +
                       cf->FieldByName("CLASSIFICACAO_FISCAL")->AsString());
  }
  return entradas;
}

// Several columns fill across, line by line; a single column under a limit fills downwards and
// then continues 16 columns to the right. C must hold at least one column, since its size is used
// as a divisor.
void ImprimeClassificacoes(TRDprint& RD, const std::vector<std::string>& Entradas, int Linha,
                           const std::vector<int>& C, int Limite) {
  const int entradas = static_cast<int>(Entradas.size());
  const int porLinha = static_cast<int>(C.size());
  // A list of one column takes at most the room of the four-column lists
  // of the other forms, where the additional observations' box ends.
  constexpr int kColunas = 4;
  // Limite is the first line not to be used, so lines Linha to Limite - 1 are available; a limit
  // above Linha counts as no room.
  const int linhas = std::max(Limite - Linha, 0);
  const bool umaColuna = Limite > 0 && porLinha == 1;
  const int largura = umaColuna ? kColunas : porLinha;
  // Rounds the line count up: 9 entries over 4 columns need (9 + 3) / 4 = 3 lines. The
  // single-column branch also depends on this check, because with entries to print and linhas at 0
  // its division must never be reached.
  if (Limite > 0) CabeNotaAvulsa((entradas + largura - 1) / largura, linhas);
  for (int n = 0; n < entradas; ++n) {
    const std::string& e = Entradas[static_cast<size_t>(n)];
    // With 5 lines available, entry 7 goes to line Linha + 2 and column C[0] + 16. The check above
    // keeps n / linhas at 3 or less, so at most four columns appear.
    if (umaColuna)
      RD.Imp(Linha + n % linhas, C[0] + 16 * (n / linhas), e);
    else
      RD.Imp(Linha + n / porLinha, C[static_cast<size_t>(n % porLinha)], e);
  }
}

void ImprimeClassificacoes(TRDprint& RD, const Variant& Nota, int Linha, const std::vector<int>& C,
                           int Maximo, const std::string& Etiqueta, int Limite) {
  ImprimeClassificacoes(RD, ClassificacoesNotaAvulsa(Nota, Maximo, Etiqueta), Linha, C, Limite);
}

// Only companies listed in NomeFixo look for a name in the layout's texts, under a key such as
// "EMPRESA_3"; an empty text there falls back to the registered name. The name and the SIF come
// from the company-wrapped query.
std::string ProdutoraNotaAvulsa(TQuery& Nota, const std::string& Layout,
                                const std::vector<int>& NomeFixo) {
  const int empresa = Nota.FieldByName("CODIGO_EMPRESA")->AsInteger();
  std::string nome;
  if (std::find(NomeFixo.begin(), NomeFixo.end(), empresa) != NomeFixo.end())
    nome = TextoLayout(Layout, "EMPRESA_" + std::to_string(empresa));
  if (nome.empty()) nome = Nota.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString();
  return "MERCADORIA PRODUZIDA POR " + nome + " SIF " + Nota.FieldByName("SIF")->AsString();
}

// Linha is advanced before each print, so the caller passes the line above the first one and gets
// back the last line used, unlike ImprimeFatias, which leaves it one further. The words are cut
// every 80 characters, even inside a word.
void ImprimeExtensoNotaAvulsa(TRDprint& RD, TQuery& Nota, int& Linha, int Coluna) {
  Owned<TExtenso> extenso = Create<TExtenso>();
  extenso->Value = Nota.FieldByName("VALOR_TOTAL")->AsFloat();
  std::string resto = UpperCase(extenso->Text());
  // Testing the trimmed rest keeps trailing blanks from taking a line of their own. A rest of 80
  // characters or fewer becomes empty after its line and ends the loop.
  while (!Trim(resto).empty()) {
    ++Linha;
    RD.Imp(Linha, Coluna, TiraCaracteresEspeciais(Fatia(resto, 0, 80)));
    resto = Fatia(resto, 80, std::string::npos);
  }
}

// Returns 0 when no listed note is found.
int EmpresaMaisAltaListada() {
  Owned<TQuery> q = AbreQuery(kSqlEmpresaMaisAltaListada);
  return q->FieldByName("CODIGO_EMPRESA")->IsNull() ? 0
                                                    : q->FieldByName("CODIGO_EMPRESA")->AsInteger();
}

void ImprimeNotasAvulsas(TRDprint& RD, const PaginaNotaAvulsa& Pagina, const std::string& Etiqueta,
                         const std::function<void(TQuery&)>& Nota) {
  Owned<TQuery> notas = AbreNotasAvulsasListadas(true, Etiqueta);
  ImprimeNotasAvulsas(RD, *notas, Pagina, Etiqueta, Nota);
}

// Runs the whole job for forms that print under the number the note already has. Nota lays out the
// current row and must not move the query, because the mark and the advance that follow depend on
// it.
void ImprimeNotasAvulsas(TRDprint& RD, TQuery& Notas, const PaginaNotaAvulsa& Pagina,
                         const std::string& Etiqueta, const std::function<void(TQuery&)>& Nota) {
  // The page size, line spacing and font are set before Abrir, so that the report opens with them.
  RD.TamanhoQteLinhas = Pagina.linhas;
  RD.TamanhoQteColunas = Pagina.colunas;
  RD.TamanhoQteLPP = Pagina.lpp;
  RD.FonteTamanhoPadrao = Pagina.fonte;
  // These two flags can only switch a feature on; when the page leaves them false, whatever the
  // caller had set in RD stays.
  if (Pagina.gerenciador) RD.UsaGerenciadorImpr = true;
  if (Pagina.previa) RD.OpcoesPreview.Preview = true;
  RD.Abrir();
  // Giving up in the setup discards the report before any note is laid out or marked.
  if (Pagina.setup && !RD.Setup()) {
    RD.Descartar();
    return;
  }
  EntregaNaTransacao(RD, [&] {
    while (!Notas.Eof()) {
      Nota(Notas);
      // A preview leaves the note unmarked. RD's flag is read again for each note because a page
      // that starts as a preview may have had it cleared since; a page without previa marks its
      // notes whatever RD says. The mark reads the current row, so it must come before Next.
      if (!Pagina.previa || !RD.OpcoesPreview.Preview) MarcaNotaImpressa(Notas, Etiqueta);
      Notas.Next();
      // The page break waits until Next has shown that another note follows; otherwise the run
      // would end on a blank form.
      if (!Notas.Eof()) RD.Novapagina();
    }
    Notas.Close();
  });
}

// The bare loop, for forms that prepare RD and mark their notes themselves: nothing is configured,
// opened or marked here. The callback receives no query, so it works on the same Notas, left on
// its current row.
void PercorreNotasAvulsas(TRDprint& RD, TQuery& Notas, const std::function<void()>& Nota) {
  EntregaNaTransacao(RD, [&] {
    while (!Notas.Eof()) {
      Nota();
      Notas.Next();
      if (!Notas.Eof()) RD.Novapagina();
    }
    Notas.Close();
  });
}

void RecusaNotaLonga() { RecusaCorrida("A nota possui mais itens que o permitido!"); }

// Livres may be zero or negative when the block above already reached the limit. The first test
// lets an empty block pass in that case; with 0 lines wanted and -1 free, the second alone would
// refuse the note.
void CabeNotaAvulsa(int Linhas, int Livres) {
  if (Linhas > 0 && Linhas > Livres)
    RecusaCorrida(
        "A nota possui mais linhas de impostos e observações do que o formulário comporta!");
}

int LinhaTextosAcima(int Linhas, int Propria, int Primeira, int Limite,
                     const std::function<bool(int)>& Ocupada) {
  const auto livre = [&](int l) { return Ocupada ? !Ocupada(l) : true; };
  int l = std::max(Propria, Primeira);
  int cabem = 0;
  for (int k = l; k < Limite; ++k) cabem += livre(k);
  // Each step counts line l - 1 and then moves onto it, so cabem always covers the lines from l to
  // the limit. The climb may stop at Primeira still short of room, which is why the check follows.
  for (; l > Primeira && cabem < Linhas; --l) cabem += livre(l - 1);
  CabeNotaAvulsa(Linhas, cabem);
  return l;
}

// Only cuts the text; the caller prints the slices, and Linha is a local copy that tells which
// line each would take. The first Sempre slices are kept wherever they fall, and the rest of the
// text is dropped after the first slice refused.
std::vector<std::string> FatiasAdicionais(const std::string& Texto, size_t Largura, int Sempre,
                                          int Maximo, int Linha, int Abaixo) {
  const std::string t = TextoEmUmaLinha(Texto);
  std::vector<std::string> fatias;
  for (int k = 0; k < Maximo; ++k, ++Linha) {
    const std::string f = Fatia(t, static_cast<size_t>(k) * Largura, Largura);
    if (f.empty() || (k >= Sempre && Linha - 1 >= Abaixo)) break;
    fatias.push_back(f);
  }
  return fatias;
}

}  // namespace vorta
