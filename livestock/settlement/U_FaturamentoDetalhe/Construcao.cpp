// The settlement detail's components and datasets, and what it does when
// shown: the settlement grid over Q_Acerto, the note's category, payment
// means and dates, the notes grid and the legend.
#include <initializer_list>
#include <utility>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoNumero.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Points to the live form for code that reaches it by name. The constructor sets it and the
// destructor clears it, so it is null whenever no instance has registered itself.
TF_FaturamentoDetalhe* F_FaturamentoDetalhe = nullptr;

namespace {

// The settlements of the order in situation 'C' whose order has a
// producer's note and a lot released to settlement. The first branch has
// the settlement's own incoming note (one of its notes of kind 'F'), the
// second reads the note's columns as 0 or empty.
const char* const kSqlAcerto = R"sql(
SELECT /*PRG# 3321*/ X.*,
       X.TOTAL_PRECO_OC + NVL(X.ICMS_ORIGEM, 0) + NVL(X.VALOR_BONUS_FIDELIDADE, 0) +
       NVL(X.VALOR_BONUS_QUALIDADE, 0) + NVL(X.VALOR_INCENTIVO, 0) CUSTO_TOTAL,
       X.TOTAL_PRECO_OC + NVL(X.ICMS_ORIGEM, 0) + NVL(X.VALOR_BONUS_FIDELIDADE, 0) +
       NVL(X.VALOR_BONUS_QUALIDADE, 0) + NVL(X.VALOR_INCENTIVO, 0) - NVL(X.VALOR_FUNDESA, 0) -
       NVL(X.VALOR_FUNDEINFRA, 0) - NVL(X.VALOR_FUNRURAL, 0) CUSTO_LIQUIDO
  FROM (
SELECT A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.ID_PROPRIEDADE_RURAL,
       A.SEQUENCIAL_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_COMPLEMENTO, A.ID_NOTA_FISCAL_PRODUTOR,
       A.SEQ_NOTA_SAIDA_DEVOLUCAO, A.SEQ_NOTA_ENTRADA_DEVOLUCAO, A.DATA, A.USUARIO,
       A.SITUACAO_ACERTO, A.ENCERRADO, A.CANCELADO, A.ACERTO_PESSOA_JURIDICA, A.SUBTOTALIZA,
       A.DEVOLUCAO_FINANCEIRA, A.SEQUENCIAL_CATEGORIA_ENTRADA SEQ_CATEGORIA_ENTRADA_ACERTO,
       A.NOTA_FISCAL_PRODUTOR, A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ICMS_ORIGEM_FRETE,
       A.ALIQUOTA_FUNRURAL, A.VALOR_FUNRURAL, A.VALOR_ADIANTAMENTO, A.VALOR_LIQUIDO,
       A.VALOR_DESPESAS, A.ADIANTAMENTO_COMPRA, A.VALOR_BONUS_FIDELIDADE, A.VALOR_BONUS_QUALIDADE,
       A.BONUS_FIDELIDADE, A.BONUS_QUALIDADE, NVL(A.VALOR_INCENTIVO, 0) VALOR_INCENTIVO,
       A.ALIQUOTA_FUNDEPEC,
       CASE WHEN NVL(A.VALOR_FUNDESA, 0) > 0 THEN A.VALOR_FUNDESA
            WHEN NVL(A.VALOR_FUNDEINFRA, 0) > 0 THEN A.VALOR_FUNDEINFRA
            ELSE A.VALOR_FUNDEPEC END VALOR_FUNDEPEC,
       A.VALOR_FUNDESA, A.VALOR_FUNDEINFRA, NVL(A.ALIQUOTA_FUNDEINFRA, 0) ALIQUOTA_FUNDEINFRA,
       A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, SUBSTR(A.DOCUMENTO_ICMS, 1, 400) DOCUMENTO_ICMS,
       A.SERIE_ICMS, E.CODIGO_ENTIDADE, E.NOME PROPRIETARIO, PR.INSCRICAO_PRODUTOR,
       PR.DESCRICAO, CI.UF, F.CODIGO_FORNECEDOR, C.CODIGO_INDICE,
       SUBSTR(VORTA_PEC.PKG_ACERTO.CONCATENA_NOTA_ENTRADA_ACERTO(A.ID_ACERTO), 1, 100) NOTA_ENTRADA,
       SUBSTR((SELECT LISTAGG(N.NUMERO_NOTA_FISCAL_PRODUTOR, ', ')
                        WITHIN GROUP (ORDER BY N.NUMERO_NOTA_FISCAL_PRODUTOR)
                 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ACERTO = A.ID_ACERTO), 1, 70) NFP,
       A.VALOR_LIQUIDO "Valor Total", A.VALOR_LIQUIDO VALOR_LIQUIDO_TELA,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO)
            THEN 0 ELSE 1 END DEVOLUCAO,
       CASE WHEN A.ENCERRADO = 1 THEN 'C' ELSE NE.SITUACAO END SITUACAO,
       (SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0)
          FROM VORTA_PEC.ACERTO_NOTA_FISCAL NX, VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE NX.ID_ACERTO = A.ID_ACERTO AND T.SEQUENCIAL_NOTA_ENTRADA = NX.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 5 AND T.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_IRRF,
       (SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0)
          FROM VORTA_PEC.ACERTO_NOTA_FISCAL NX, VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE NX.ID_ACERTO = A.ID_ACERTO AND T.SEQUENCIAL_NOTA_ENTRADA = NX.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 11 AND T.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_CSLL,
       NE.ID_NOTA_FISCAL, NE.SERIE SERIE_NOTA_ENTRADA, NE.ESPECIE ESPECIE_NOTA_ENTRADA,
       NE.VALOR_TOTAL VALOR_TOTAL_NOTA_ENTRADA, NE.SEQUENCIAL_CATEGORIA_ENTRADA,
       CN.DESCRICAO DESCRICAO_CATEGORIA, NE.DATA_ENTRADA, NE.FORMA_PGTO_SEFAZ,
       NC.NOTA_ENTRADA NOTA_ENTRADA_COMPLEMENTO, NC.SERIE SERIE_NOTA_COMPLEMENTO,
       NC.ESPECIE ESPECIE_NOTA_COMPLEMENTO, NC.VALOR_TOTAL VALOR_TOTAL_NOTA_COMPLEMENTO,
       NP.NUMERO_NOTA_FISCAL_PRODUTOR,
       'Série: ' || NP.SERIE || ' Emissão: ' || TO_CHAR(NP.DATA_EMISSAO, 'DD/MM/YYYY') ||
       ' Valor Total: ' || TO_CHAR(NP.VALOR_TOTAL, 'FM999G999G990D00') DESCRICAO_NFP,
       (SELECT NVL(SUM(LP.PESO_LIQUIDO * LP.VALOR_UNITARIO /
                       CASE WHEN VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(C.CODIGO_EMPRESA) = '@'
                            THEN 15 ELSE 1 END), 0)
          FROM VORTA_PEC.ACERTO_LOTE AL, VORTA_PEC.LOTE_ABATE_PRECO LP
         WHERE AL.ID_ACERTO = A.ID_ACERTO AND LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
           AND LP.TIPO_PESO = CASE WHEN C.PESO_MORTO = 1 THEN 'M' ELSE 'V' END) TOTAL_PRECO_OC
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
                                      AND AN.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
                                      AND AN.TIPO_NOTA = 'F'
  JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA CN
         ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA NC ON NC.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_COMPLEMENTO
  LEFT JOIN VORTA_PEC.NOTA_FISCAL_PRODUTOR NP ON NP.ID_NOTA_FISCAL_PRODUTOR = A.ID_NOTA_FISCAL_PRODUTOR
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NVL(PR.ID_ENTIDADE, C.ID_ENTIDADE_PROPRIETARIO)
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND A.SITUACAO_ACERTO = 'C'
   AND EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO)
   AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE L
                WHERE L.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                  AND L.DATA_LIBERACAO_FAT IS NOT NULL)
UNION ALL
SELECT A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.ID_PROPRIEDADE_RURAL,
       A.SEQUENCIAL_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_COMPLEMENTO, A.ID_NOTA_FISCAL_PRODUTOR,
       A.SEQ_NOTA_SAIDA_DEVOLUCAO, A.SEQ_NOTA_ENTRADA_DEVOLUCAO, A.DATA, A.USUARIO,
       A.SITUACAO_ACERTO, A.ENCERRADO, A.CANCELADO, A.ACERTO_PESSOA_JURIDICA, A.SUBTOTALIZA,
       A.DEVOLUCAO_FINANCEIRA, A.SEQUENCIAL_CATEGORIA_ENTRADA, A.NOTA_FISCAL_PRODUTOR,
       A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ICMS_ORIGEM_FRETE, A.ALIQUOTA_FUNRURAL, A.VALOR_FUNRURAL,
       A.VALOR_ADIANTAMENTO, A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ADIANTAMENTO_COMPRA,
       A.VALOR_BONUS_FIDELIDADE, A.VALOR_BONUS_QUALIDADE, A.BONUS_FIDELIDADE, A.BONUS_QUALIDADE,
       NVL(A.VALOR_INCENTIVO, 0), A.ALIQUOTA_FUNDEPEC,
       CASE WHEN NVL(A.VALOR_FUNDESA, 0) > 0 THEN A.VALOR_FUNDESA
            WHEN NVL(A.VALOR_FUNDEINFRA, 0) > 0 THEN A.VALOR_FUNDEINFRA
            ELSE A.VALOR_FUNDEPEC END,
       A.VALOR_FUNDESA, A.VALOR_FUNDEINFRA, NVL(A.ALIQUOTA_FUNDEINFRA, 0), A.DATA_ICMS,
       A.CIDADE_ICMS, A.ESPECIE_ICMS, SUBSTR(A.DOCUMENTO_ICMS, 1, 400), A.SERIE_ICMS,
       E.CODIGO_ENTIDADE, E.NOME, PR.INSCRICAO_PRODUTOR, PR.DESCRICAO, CI.UF, F.CODIGO_FORNECEDOR,
       C.CODIGO_INDICE,
       SUBSTR(VORTA_PEC.PKG_ACERTO.CONCATENA_NOTA_ENTRADA_ACERTO(A.ID_ACERTO), 1, 100),
       SUBSTR((SELECT LISTAGG(N.NUMERO_NOTA_FISCAL_PRODUTOR, ', ')
                        WITHIN GROUP (ORDER BY N.NUMERO_NOTA_FISCAL_PRODUTOR)
                 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ACERTO = A.ID_ACERTO), 1, 70),
       A.VALOR_LIQUIDO, A.VALOR_LIQUIDO,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO)
            THEN 0 ELSE 1 END,
       CASE WHEN A.ENCERRADO = 1 THEN 'C' ELSE ' ' END,
       (SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0)
          FROM VORTA_PEC.ACERTO_NOTA_FISCAL NX, VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE NX.ID_ACERTO = A.ID_ACERTO AND T.SEQUENCIAL_NOTA_ENTRADA = NX.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 5 AND T.CODIGO_TIPO_TRIBUTACAO = 1),
       (SELECT NVL(SUM(T.IMPOSTO_CREDITADO), 0)
          FROM VORTA_PEC.ACERTO_NOTA_FISCAL NX, VORTA_MAT.TRIBUTACAO_ENTRADA T
         WHERE NX.ID_ACERTO = A.ID_ACERTO AND T.SEQUENCIAL_NOTA_ENTRADA = NX.SEQUENCIAL_NOTA_ENTRADA
           AND T.CODIGO_TIPO_IMPOSTO = 11 AND T.CODIGO_TIPO_TRIBUTACAO = 1),
       0, ' ', ' ', 0, 0, ' ', A.DATA, '0', 0, ' ', ' ', 0, NP.NUMERO_NOTA_FISCAL_PRODUTOR,
       'Série: ' || NP.SERIE || ' Emissão: ' || TO_CHAR(NP.DATA_EMISSAO, 'DD/MM/YYYY') ||
       ' Valor Total: ' || TO_CHAR(NP.VALOR_TOTAL, 'FM999G999G990D00'),
       (SELECT NVL(SUM(LP.PESO_LIQUIDO * LP.VALOR_UNITARIO /
                       CASE WHEN VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(C.CODIGO_EMPRESA) = '@'
                            THEN 15 ELSE 1 END), 0)
          FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.LOTE_ABATE_PRECO LP
         WHERE L.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO AND LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
           AND LP.TIPO_PESO = CASE WHEN C.PESO_MORTO = 1 THEN 'M' ELSE 'V' END)
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.NOTA_FISCAL_PRODUTOR NP ON NP.ID_NOTA_FISCAL_PRODUTOR = A.ID_NOTA_FISCAL_PRODUTOR
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NVL(PR.ID_ENTIDADE, C.ID_ENTIDADE_PROPRIETARIO)
  LEFT JOIN VORTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND A.SITUACAO_ACERTO = 'C'
   AND EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO)
   AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE L
                WHERE L.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                  AND L.DATA_LIBERACAO_FAT IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
                    WHERE AN.ID_ACERTO = A.ID_ACERTO
                      AND AN.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
                      AND AN.TIPO_NOTA = 'F')
) X
 ORDER BY X.ID_ACERTO
)sql";

// Q_Acerto is a union with computed columns, so its edits are written to ACERTO by this statement.
// The parameters take their values from the fields of the same name, and
// :SEQ_CATEGORIA_ENTRADA_ACERTO is the alias kSqlAcerto gives the settlement's own category. The
// OLD_ prefix on the key asks for the value before the edit. The order, the entry note and the
// closed and cancelled marks are left as they are.
const char* const kSqlAlteraAcerto = R"sql(
UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO
   SET DATA = :DATA, USUARIO = :USUARIO, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,
       VALOR_BRUTO = :VALOR_BRUTO, ICMS_ORIGEM = :ICMS_ORIGEM, ICMS_ORIGEM_FRETE = :ICMS_ORIGEM_FRETE,
       ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL, VALOR_FUNRURAL = :VALOR_FUNRURAL,
       VALOR_ADIANTAMENTO = :VALOR_ADIANTAMENTO, VALOR_LIQUIDO = :VALOR_LIQUIDO,
       VALOR_DESPESAS = :VALOR_DESPESAS, DATA_ICMS = :DATA_ICMS, CIDADE_ICMS = :CIDADE_ICMS,
       ESPECIE_ICMS = :ESPECIE_ICMS, DOCUMENTO_ICMS = :DOCUMENTO_ICMS, SERIE_ICMS = :SERIE_ICMS,
       ADIANTAMENTO_COMPRA = :ADIANTAMENTO_COMPRA,
       VALOR_BONUS_FIDELIDADE = :VALOR_BONUS_FIDELIDADE,
       VALOR_BONUS_QUALIDADE = :VALOR_BONUS_QUALIDADE, BONUS_FIDELIDADE = :BONUS_FIDELIDADE,
       BONUS_QUALIDADE = :BONUS_QUALIDADE, ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR,
       SEQUENCIAL_CATEGORIA_ENTRADA = :SEQ_CATEGORIA_ENTRADA_ACERTO,
       VALOR_INCENTIVO = NVL(:VALOR_INCENTIVO, 0), ALIQUOTA_FUNDEPEC = :ALIQUOTA_FUNDEPEC,
       VALOR_FUNDEPEC = :VALOR_FUNDEPEC, DEVOLUCAO_FINANCEIRA = :DEVOLUCAO_FINANCEIRA
 WHERE ID_ACERTO = :OLD_ID_ACERTO
)sql";

// ENCERRADO and CANCELADO are written as literal zeros, so a new settlement starts open and not
// cancelled whatever the record on screen holds. An incentive left null is stored as 0, as in the
// update.
const char* const kSqlInsereAcerto = R"sql(
INSERT /*PRG# 3321*/ INTO VORTA_PEC.ACERTO
  (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, USUARIO, ID_PROPRIEDADE_RURAL, SEQUENCIAL_NOTA_ENTRADA,
   VALOR_BRUTO, ICMS_ORIGEM, ICMS_ORIGEM_FRETE, ALIQUOTA_FUNRURAL, VALOR_FUNRURAL,
   VALOR_ADIANTAMENTO, VALOR_LIQUIDO, VALOR_DESPESAS, SITUACAO_ACERTO, DATA_ICMS, CIDADE_ICMS,
   ESPECIE_ICMS, DOCUMENTO_ICMS, SERIE_ICMS, ADIANTAMENTO_COMPRA, ACERTO_PESSOA_JURIDICA,
   VALOR_BONUS_FIDELIDADE, VALOR_BONUS_QUALIDADE, BONUS_FIDELIDADE, BONUS_QUALIDADE,
   ID_NOTA_FISCAL_PRODUTOR, SUBTOTALIZA, ENCERRADO, CANCELADO, DEVOLUCAO_FINANCEIRA,
   SEQUENCIAL_CATEGORIA_ENTRADA, VALOR_INCENTIVO, ALIQUOTA_FUNDEPEC)
VALUES
  (:ID_ACERTO, :ID_ORDEM_COMPRA_GADO, :DATA, :USUARIO, :ID_PROPRIEDADE_RURAL,
   :SEQUENCIAL_NOTA_ENTRADA, :VALOR_BRUTO, :ICMS_ORIGEM, :ICMS_ORIGEM_FRETE, :ALIQUOTA_FUNRURAL,
   :VALOR_FUNRURAL, :VALOR_ADIANTAMENTO, :VALOR_LIQUIDO, :VALOR_DESPESAS, :SITUACAO_ACERTO,
   :DATA_ICMS, :CIDADE_ICMS, :ESPECIE_ICMS, :DOCUMENTO_ICMS, :SERIE_ICMS, :ADIANTAMENTO_COMPRA,
   :ACERTO_PESSOA_JURIDICA, :VALOR_BONUS_FIDELIDADE, :VALOR_BONUS_QUALIDADE, :BONUS_FIDELIDADE,
   :BONUS_QUALIDADE, :ID_NOTA_FISCAL_PRODUTOR, :SUBTOTALIZA, 0, 0, :DEVOLUCAO_FINANCEIRA,
   :SEQ_CATEGORIA_ENTRADA_ACERTO, NVL(:VALOR_INCENTIVO, 0), :ALIQUOTA_FUNDEPEC)
)sql";

// The company's livestock parameters as the settlement reads them: the
// fund columns follow the fund the company deducts.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 3321*/ P.CODIGO_EMPRESA, P.FUNCAO, P.DESCRICAO_FUNRURAL, P.UTILIZA_ALIQUOTA_DESCONTO,
       P.FUNRURAL_PESSOA_FISICA, P.FUNRURAL_PESSOA_JURIDICA, P.SERIE, P.SOMA_DEVOLUCAO_NOTA_ENTRADA,
       P.UNIDADE_MEDIDA_NOTA_ENTRADA, P.GERA_ICMS_NFP, P.AGRUPAR_ITENS_VALOR_UNITARIO,
       P.DESCONTAR_FUNDEPEC, P.DESCONTAR_FUNDEINFRA, P.FUNDESA_CALCULAR, P.VALOR_FUNDESA_CABECA,
       P.ALIQUOTA_FUNDEINFRA, P.DESCRICAO_CAMPO_FUNDEINFRA, P.FORMA_CALCULO_VENCIMENTO,
       P.RATEAR_ICMS_ITENS, P.DESTACA_FUNRURAL_NOTA, P.CATEGORIA_A_PRAZO, P.CATEGORIA_A_VISTA,
       P.CATEGORIA_COMPLEMENTO, P.ESPECIE_TRANSFERENCIA, P.EMPENHO_TRANSFERENCIA,
       P.ESPECIE_NAO_CONTABILIZAR, P.OBRIGATORIO_DESC_ADIANTAMENTO, P.EMPENHO_FUNRURAL,
       P.EMPENHO_ADIANTAMENTO, P.DATA_ENTRADA_INFERIOR_SAIDA, P.CATEGORIA_DEVOLUCAO_ENTRADA,
       P.CATEGORIA_DEVOLUCAO_SAIDA, P.NATUREZA_DEV_DENTRO_ESTADO, P.NATUREZA_DEV_FORA_ESTADO,
       P.NATUREZA_DENTRO_ESTADO, P.NATUREZA_FORA_ESTADO, P.NATUREZA_TRANSF_FORA_UF,
       P.OBSERVACAO_ADICIONAL, P.OBSERVACAO_CORPO_NOTA, P.DESTINATARIO_NF_DEVOLUCAO_PJ,
       P.FINALIDADE_EMISSAO_DEV_VALOR, P.ID_ESPECIE_GADO_NOVILHO, P.UTILIZA_NOVILHO_PRECOCE,
       P.ID_ESPECIE_GRAXA_MACHO, P.ID_ESPECIE_GRAXA_FEMEA, P.MODELO_NPR, P.OBSERVACAO_NPR,
       P.LAYOUT_ACERTO, P.IMPRIME_INSS, P.EMPENHO_ADIANTAMENTO_ICMS,
       VORTA_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(:ID_ORDEM_COMPRA_GADO) IMPRIME_DESPESAS_ACESSORIAS,
       VORTA_PEC.PKG_ACERTO.TFSA_UTILIZA(:ID_ORDEM_COMPRA_GADO) TFSA_UTILIZA,
       CASE WHEN NVL(P.DESCONTAR_FUNDEINFRA, 0) = 1 THEN P.ALIQUOTA_FUNDEINFRA
            ELSE P.ALIQUOTA_FUNDEPEC END ALIQUOTA_FUNDEPEC,
       CASE WHEN NVL(P.DESCONTAR_FUNDEINFRA, 0) = 1 THEN P.DESCRICAO_CAMPO_FUNDEINFRA
            WHEN NVL(P.DESCONTAR_FUNDEPEC, 0) = 0 THEN 'Fundesa'
            ELSE P.DESCRICAO_CAMPO_FUNDEPEC END DESCRICAO_CAMPO_FUNDEPEC
  FROM VORTA_PEC.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// FormShow combines this company-wide switch with the order's own PARTICIPA_PROGRAMA_BONUS; both
// must be 1 for the bonus button to appear.
const char* const kSqlParametro = R"sql(
SELECT /*PRG# 3321*/ PROGRAMA_BONUS FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlFuncionario = R"sql(
SELECT /*PRG# 3321*/ LIBERAR_ACERTO, ALTERAR_PROGRAMA_BONUS FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME LIKE :USERNAME
)sql";

// The seller's supplier relationship (entity type code 3).
const char* const kSqlEntidade = R"sql(
SELECT /*PRG# 3321*/ R.ID_ENTIDADE, R.ID_TIPO_ENTIDADE
  FROM VORTA_VEN.RELACIONAMENTO_ENTIDADE R, VORTA_VEN.TIPO_ENTIDADE T
 WHERE R.ID_ENTIDADE = :ID_ENTIDADE
   AND T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
   AND T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE
)sql";

// The due date is counted by the database from the date passed in. NVL makes a payment form
// without days fall due on that very date, and the left join keeps a row whose payment form is not
// registered. With 30 days, the 1st of a 31-day month gives the 31st. TO_CHAR makes the column
// text, so it can be shown but not used in date arithmetic.
const char* const kSqlFormaPagamentoOC = R"sql(
SELECT /*PRG# 3321*/ O.CODIGO_FORMA_PAGAMENTO, O.PORCENTAGEM, O.SEQUENCIAL_ESPECIE_TITULO,
       O.FORMA_PAGAMENTO, F.DIAS,
       TO_CHAR(:DATA_FATURAMENTO + NVL(F.DIAS, 0), 'DD/MM/YYYY') "Data_Vencimento"
  FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA O
  LEFT JOIN VORTA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = O.CODIGO_FORMA_PAGAMENTO
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY O.ID_FORMA_PAGAMEN_ORDEM_COMPRA
)sql";

const char* const kSqlNotaEntrada = R"sql(
SELECT /*PRG# 3321*/ SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES FROM VORTA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Writes back just the remarks of the entry note. The key comes from the row as it was read, so
// editing the remarks cannot redirect the update to another note.
const char* const kSqlAlteraNotaEntrada = R"sql(
UPDATE /*PRG# 3321*/ VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = :OBSERVACOES
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
)sql";

// Builds a single row out of its own two parameters, with no table behind it, so that data-bound
// controls have a record to show and edit. The casts fix type and width even when both parameters
// are null, which is how FormShow opens it.
const char* const kSqlCodSEFAZ = R"sql(
SELECT /*PRG# 3321*/ CAST(:COD_SEFAZ AS VARCHAR2(2)) COD_SEFAZ,
       CAST(:DESC_MEIO_PAGAMENTO_SEFAZ AS VARCHAR2(100)) DESC_MEIO_PAGAMENTO_SEFAZ
  FROM DUAL
)sql";

// PGTO_SEFAZ joins code and description for the drop-down list, while CODIGO is the value the
// lookup stores.
const char* const kSqlPgtoSEFAZ = R"sql(
SELECT /*PRG# 3321*/ CODIGO, DESCRICAO, CODIGO || ' - ' || DESCRICAO PGTO_SEFAZ
  FROM VORTA_FIN.V_MEIO_PAGAMENTO_NFE
 ORDER BY CODIGO
)sql";

const char* const kSqlNotaEntradaParametro = R"sql(
SELECT /*PRG# 3321*/ MASCARA_NUMERO_DOCUMENTO FROM VORTA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlVenParametrosNFe = R"sql(
SELECT /*PRG# 3321*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The search lists categories of visibility 'F' that also have IMPRIME_NOTA_DEVOLUCAO set to 1.
// This is narrower than the check on a typed code, where edtCategoriaEntradaExit asks just for the
// visibility.
const char* const kSqlCategoria = R"sql(
SELECT C.sequencial_categoria_entrada "Código", C.descricao "Descrição" FROM vorta_mat.categoria_nota_entrada C WHERE C.VISIBILIDADE = 'F' AND NVL(C.IMPRIME_NOTA_DEVOLUCAO,0) = 1
)sql";

// Gives the payment means a category proposes. BuscaMeioPagamentoCategoria decides what applies
// when the category does not exist.
const char* const kSqlMeioPagamentoCategoria = R"sql(
SELECT FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
)sql";

// The legend of the note situations and its database's colour names.
struct Legenda {
  // The one-letter code sent to the stored procedure, which answers with the caption for it.
  const char* situacao;
  // A pointer to member, so a table entry names the label without needing it to exist yet.
  // FormShow resolves it against the form with this->* when it fills the label.
  TLabel* TF_FaturamentoDetalhe::*rotulo;
};

}  // namespace

// The order of the steps matters. The datasets come first because the controls bind to their data
// sources. The controls come before DataFaturamento, which may read the issue date box, and the
// parameters before it too, since they choose which date counts. The list form must already exist
// with its order and company queries open, because OrdemCompra and Empresa read them.
TF_FaturamentoDetalhe::TF_FaturamentoDetalhe(TComponent* owner) : TCF_FaturamentoDetalhe(owner) {
  Caption = "Detalhes do Faturamento de Entrada";
  Tag = 3321;
  Width = 1000;
  Height = 650;
  F_FaturamentoDetalhe = this;
  MontaDatasets();
  MontaTela();
  // Leaving asks for the order's undeducted advances and the seller
  // firm's notes first.
  OnCloseQuery = [this](TObject* s, bool& pode) { FormCloseQuery(s, pode); };
  AbreParametros();
  // Tells the first FormShow that the parameters were opened a moment ago, so it can keep them if
  // company and order are still the same.
  parametrosDaCriacao_ = true;
  // The payment forms are opened here with the billing date as it stands before FormShow has
  // written today's date in the issue date box.
  AbreFormaPagamentoOC(DataFaturamento());
  F_ItemFaturamentoDetalhe = make<TF_ItemFaturamentoDetalhe>(this, "F_ItemFaturamentoDetalhe");
}

TF_FaturamentoDetalhe::~TF_FaturamentoDetalhe() {
  // The test matters when a second form was created before this one is destroyed: the pointer then
  // belongs to the newer form and must survive.
  if (F_FaturamentoDetalhe == this) F_FaturamentoDetalhe = nullptr;
}

// The order is read from the list's current row at each call and not kept here. Moving the list to
// another row therefore changes what the next query opened by this form binds.
Variant TF_FaturamentoDetalhe::OrdemCompra() const {
  return F_FaturamentoEntrada->MainTable->FieldByName("Número Ordem Compra")->AsVariant();
}

// Like the order, the company comes from the list form at the moment of the call, so both values
// in a query reflect the same state of that form.
Variant TF_FaturamentoDetalhe::Empresa() const {
  return F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant();
}

// Takes what is in the box, which may be a code the user has just typed and not yet the category
// stored in the settlement.
double TF_FaturamentoDetalhe::CategoriaEntrada() const {
  return ValorDigitadoNaCaixa(edtCategoriaEntrada, 0);
}

// Creates the queries, declares the types of columns the code relies on and attaches the handlers.
// Queries set up here are opened later, by AbreParametros, AbreFormaPagamentoOC and FormShow, once
// their parameters can be filled.
void TF_FaturamentoDetalhe::MontaDatasets() {
  // The two branches of the query exclude each other through NOT EXISTS on the 'F' note, so a
  // settlement is not repeated across them. For prices, a weight of 300 at 200 gives 300 * 200 /
  // 15 = 4000 when the purchase unit is '@' and 60000 otherwise. Costs build on that: 4000 plus 50
  // of ICMS and 20 of bonus is a CUSTO_TOTAL of 4070, and with 70 of Funrural the CUSTO_LIQUIDO is
  // 4000.
  Q_Acerto = QueryDaTela(this, "Q_Acerto", kSqlAcerto);
  // Many of these are expressions, or literals in the second branch, so their type is stated
  // instead of being left to what the database reports. VALOR_FUNDEPEC holds the first amount
  // above zero among Fundesa and Fundeinfra, and its own column otherwise: Fundesa 0 and
  // Fundeinfra 12 give 12.
  for (const char* c : {"VALOR_INCENTIVO",
                        "VALOR_FUNDEPEC",
                        "ALIQUOTA_FUNDEINFRA",
                        "Valor Total",
                        "VALOR_LIQUIDO_TELA",
                        "DEVOLUCAO",
                        "VALOR_IRRF",
                        "VALOR_CSLL",
                        "ID_NOTA_FISCAL",
                        "VALOR_TOTAL_NOTA_ENTRADA",
                        "SEQUENCIAL_CATEGORIA_ENTRADA",
                        "NOTA_ENTRADA_COMPLEMENTO",
                        "VALOR_TOTAL_NOTA_COMPLEMENTO",
                        "TOTAL_PRECO_OC",
                        "CUSTO_TOTAL",
                        "CUSTO_LIQUIDO",
                        "CODIGO_FORNECEDOR",
                        "CODIGO_ENTIDADE",
                        "CODIGO_INDICE",
                        "NUMERO_NOTA_FISCAL_PRODUTOR"})
    Q_Acerto->SetFieldType(c, ftFloat);
  // The width of 400 matches the longest cut in the query, the one on DOCUMENTO_ICMS. NOTA_ENTRADA
  // and NFP are cut shorter there, at 100 and 70 characters. Raising a SUBSTR above 400 means
  // raising this width too.
  for (const char* c :
       {"NOTA_ENTRADA", "NFP", "DESCRICAO_NFP", "PROPRIETARIO", "DESCRICAO", "INSCRICAO_PRODUTOR",
        "DESCRICAO_CATEGORIA", "SERIE_NOTA_ENTRADA", "ESPECIE_NOTA_ENTRADA",
        "SERIE_NOTA_COMPLEMENTO", "ESPECIE_NOTA_COMPLEMENTO", "DOCUMENTO_ICMS"})
    Q_Acerto->SetFieldType(c, ftString, 400);
  Q_Acerto->SetFieldType("SITUACAO", ftString, 1);
  // Two characters hold the payment code. The branch without an entry note yields '0' here, which
  // is not the code the screen shows: that one is fetched by BuscaMeioPagamentoNota.
  Q_Acerto->SetFieldType("FORMA_PGTO_SEFAZ", ftString, 2);
  Q_Acerto->SetFieldType("UF", ftString, 2);
  // Where the settlement has no entry note of its own, this column carries the settlement's date
  // instead.
  Q_Acerto->SetFieldType("DATA_ENTRADA", ftDateTime);
  // The insert and update statements are given by hand because a union over joined tables cannot
  // be written back by itself. Any new column that has to be saved must be added to the query and
  // to these statements.
  Upd_Acerto = AtualizacaoDaQuery(this, "Upd_Acerto", Q_Acerto,
                                  {.InsertSQL = kSqlInsereAcerto, .ModifySQL = kSqlAlteraAcerto});
  // The handlers are attached before the first open, so that opening already formats the columns,
  // sets the payment controls and shows the category of the first row.
  Q_Acerto->AfterOpen = [this](TDataSet& ds) { Q_AcertoAfterOpen(ds); };
  Q_Acerto->AfterScroll = [this](TDataSet& ds) { Q_AcertoAfterScroll(ds); };
  Q_Acerto->OnNewRecord = [this](TDataSet& ds) { Q_AcertoNewRecord(ds); };
  Q_Acerto->BeforePost = [this](TDataSet& ds) { Q_AcertoBeforePost(ds); };
  Q_Acerto->AfterPost = [this](TDataSet& ds) { Q_AcertoAfterPost(ds); };
  Q_Acerto->BeforeDelete = [this](TDataSet& ds) { Q_AcertoBeforeDelete(ds); };
  Q_Acerto->AfterDelete = [this](TDataSet& ds) { Q_AcertoAfterDelete(ds); };
  DS_Acerto = FonteDe(this, "DS_Acerto", Q_Acerto);
  // Within this form MainTable is the settlements query. The order's data is in
  // F_FaturamentoEntrada->MainTable, a different dataset of the list form, and the two are easily
  // confused.
  MainTable = Q_Acerto;

  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  for (const char* c : {"IMPRIME_DESPESAS_ACESSORIAS", "TFSA_UTILIZA", "ALIQUOTA_FUNDEPEC"})
    Q_Parametros->SetFieldType(c, ftFloat);
  // The label goes with the fund. DESCONTAR_FUNDEINFRA equal to 1 wins and gives the Fundeinfra
  // text. Otherwise DESCONTAR_FUNDEPEC equal to 0 or null gives 'Fundesa', and any other value
  // gives the Fundepec text.
  Q_Parametros->SetFieldType("DESCRICAO_CAMPO_FUNDEPEC", ftString, 100);
  Q_Parametro = QueryDaTela(this, "Q_Parametro", kSqlParametro);
  Q_Funcionario = QueryDaTela(this, "Q_Funcionario", kSqlFuncionario);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidade);
  Q_FormaPagamentoOC = QueryDaTela(this, "Q_FormaPagamentoOC", kSqlFormaPagamentoOC);
  // Ten characters, the length of DD/MM/YYYY.
  Q_FormaPagamentoOC->SetFieldType("Data_Vencimento", ftString, 10);
  Q_NotaEntrada = QueryDaTela(this, "Q_NotaEntrada", kSqlNotaEntrada);
  // No member keeps this update object; it is tied to Q_NotaEntrada on creation. It has a modify
  // statement alone, as the remarks of an existing note are what is edited.
  AtualizacaoDaQuery(this, "Upd_NotaEntrada", Q_NotaEntrada, {.ModifySQL = kSqlAlteraNotaEntrada});
  Q_CodSEFAZ = QueryDaTela(this, "Q_CodSEFAZ", kSqlCodSEFAZ);
  Q_CodSEFAZ->SetFieldType("COD_SEFAZ", ftString, 2);
  Q_CodSEFAZ->SetFieldType("DESC_MEIO_PAGAMENTO_SEFAZ", ftString, 100);
  // The row comes from DUAL and has no table to be saved in. Cached updates keep what the user
  // picks or types in memory, where the form can read it.
  Q_CodSEFAZ->CachedUpdates = true;
  DS_CodSEFAZ = FonteDe(this, "DS_CodSEFAZ", Q_CodSEFAZ);
  Q_PgtoSEFAZ = QueryDaTela(this, "Q_PgtoSEFAZ", kSqlPgtoSEFAZ);
  Q_PgtoSEFAZ->SetFieldType("PGTO_SEFAZ", ftString, 120);
  DS_PgtoSEFAZ = FonteDe(this, "DS_PgtoSEFAZ", Q_PgtoSEFAZ);
  Q_NotaEntradaParametro = QueryDaTela(this, "Q_NotaEntradaParametro", kSqlNotaEntradaParametro);
  Q_Transacao = QueryDaTela(this, "Q_Transacao", "SELECT 1 FROM DUAL");
  SP_DESCRICAO_SITUACAO_TELAS = make<TStoredProc>(this, "SP_DESCRICAO_SITUACAO_TELAS");
  SP_DESCRICAO_SITUACAO_TELAS->DatabaseName = "Data_Base";
  SP_DESCRICAO_SITUACAO_TELAS->StoredProcName = "VORTA_NFE.DESCRICAO_SITUACAO_TELAS";
  // The same parameter carries the situation code in and the description out, so each call
  // overwrites its own input. COR_LABEL brings back the colour as a name.
  SP_DESCRICAO_SITUACAO_TELAS->Params.CreateParam(ftString, "SITUACAO", ptInputOutput);
  SP_DESCRICAO_SITUACAO_TELAS->Params.CreateParam(ftString, "COR_LABEL", ptOutput);
  MontaDatasetsNotas();
  MontaDatasetsGeracao();
  MontaDatasetsDevolucao();
}

// Builds the screen from top to bottom. The header texts are bound to the list form's data source,
// so they follow its current order and need that form alive as long as this one. The grid and the
// payment controls use the data sources that MontaDatasets has already created.
void TF_FaturamentoDetalhe::MontaTela() {
  TF_FaturamentoEntrada* lista = F_FaturamentoEntrada;
  TDataSource* oc = lista->DS_MainTable;
  Panel1 = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "lblOrdem", Panel1, "Ordem de Compra");
  DBText1 = TextoDB(this, "DBText1", Panel1, oc, "Número Ordem Compra");
  Rotulo(this, "lblAssessor", Panel1, "Assessor");
  DBText2 = TextoDB(this, "DBText2", Panel1, oc, "Assessor Pecuário");
  Rotulo(this, "lblPecuarista", Panel1, "Pecuarista");
  DBText3 = TextoDB(this, "DBText3", Panel1, oc, "Pecuarista");
  Rotulo(this, "lblPropriedade", Panel1, "Propriedade");
  DBText4 = TextoDB(this, "DBText4", Panel1, oc, "Propriedade Rural");
  Rotulo(this, "lblCidade", Panel1, "Cidade");
  DBText5 = TextoDB(this, "DBText5", Panel1, oc, "Cidade");
  DBText6 = TextoDB(this, "DBText6", Panel1, oc, "UF");
  Rotulo(this, "lblDistancia", Panel1, "Distância Total");
  DBText7 = TextoDB(this, "DBText7", Panel1, oc, "Distância Total");
  Rotulo(this, "lblAbate", Panel1, "Data Abate");
  DBText10 = TextoDB(this, "DBText10", Panel1, oc, "Data Abate");
  Rotulo(this, "lblSituacao", Panel1, "Situação");
  DBText11 = TextoDB(this, "DBText11", Panel1, oc, "Descrição Situação");
  Rotulo(this, "lblComprador", Panel1, "Comprador");
  DBText12 = TextoDB(this, "DBText12", Panel1, oc, "Comprador");
  DBText13 = TextoDB(this, "DBText13", Panel1, oc, "PREVIDENCIA");

  auto* comandos = Painel(this, "Panel2", this, alTop);
  SpeedButton4 = Botao(this, "SpeedButton4", comandos, "Novo Acerto");
  SpeedButton5 = Botao(this, "SpeedButton5", comandos, "Altera Acerto");
  SpeedButton6 = Botao(this, "SpeedButton6", comandos, "Exclui Acerto");
  SpeedButton3 = Botao(this, "SpeedButton3", comandos, "Libera Acerto");
  SpeedButton3->SetVisible(false);
  SpeedButton8 = Botao(this, "SpeedButton8", comandos, "Documentos Financeiros");
  btnEnviaEmailPecuarista =
      Botao(this, "btnEnviaEmailPecuarista", comandos, "Enviar Acerto Pecuarista por e-mail");
  // The three commands share one handler and are told apart by the sender it receives.
  for (TSpeedButton* b : {SpeedButton4, SpeedButton5, SpeedButton6})
    b->OnClick = [this](TObject* s) { ComandoAcerto(s); };
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  btnEnviaEmailPecuarista->OnClick = [this](TObject* s) { btnEnviaEmailPecuaristaClick(s); };

  // The inherited save button is reused to open the order's details: caption, hint and click are
  // replaced here, and the menu item Grava1 gets the same action so both stay equal. Changing one
  // means changing the other.
  B_Grava->Caption = "&Detalhes";
  B_Grava->Hint = "Detalhes da Ordem de Compra";
  B_Grava->OnClick = [this](TObject* s) { B_GravaDetalhesClick(s); };
  Grava1->Caption = "&Detalhes";
  Grava1->OnClick = [this](TObject* s) { B_GravaDetalhesClick(s); };
  // The standard command for a new record is hidden because a new settlement is started with
  // SpeedButton4.
  B_Novo->SetVisible(false);
  Novo1->Visible = false;
  // The caption is a starting value. AtualizaBotaoEncerrar switches it between closing and
  // releasing according to the current settlement.
  B_Encerrar = BotaoToolBar(this, ToolBar1, "B_Encerrar", "&Encerrar", "Encerra Acerto");
  B_Encerrar->OnClick = [this](TObject* s) { B_EncerrarClick(s); };
  SpeedButton15 = BotaoToolBar(this, ToolBar1, "SpeedButton15", "e&Doc", "Abrir gerenciador eDoc");
  SpeedButton15->OnClick = [this](TObject* s) { SpeedButton15Click(s); };
  B_Bonus = BotaoToolBar(this, ToolBar1, "B_Bonus", "&Bônus", "");
  B_Bonus->OnClick = [this](TObject* s) { B_BonusClick(s); };

  // The menu items press the buttons instead of calling the handler, so ComandoAcerto receives the
  // same sender either way.
  Modifica1->OnClick = [this](TObject*) { SpeedButton5->Click(); };
  Exclui1->OnClick = [this](TObject*) { SpeedButton6->Click(); };
  Adiciona1->Visible = false;
  // HabilitaBotoes does not set this item's state, unlike that of Modifica1 and Exclui1. The
  // action therefore checks the button itself, which is disabled while there is no settlement.
  Imprime1 = ItemMenu(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+I", [this](TObject*) {
    if (SpeedButton8->Enabled()) SpeedButton8->Click();
  });
  Imprime1->Visible = false;
  Parametros1 = ItemMenu(this, PopupMenu1, "Parametros1", "&Parâmetros", "Ctrl+P",
                         [this](TObject* s) { Parametros1Click(s); });
  Parametros1->Visible = false;
  // The shortcut given here lasts until FormShow copies the one in use on the list form.
  Atalhos1 = ItemMenu(this, PopupMenu1, "Atalhos1", "Atalhos", "Shift+Ctrl+F12",
                      [this](TObject* s) { Atalhos1Click(s); });
  Atalhos1->Visible = false;

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->SetDataSource(DS_Acerto);
  // Values are changed through the commands, not by typing in the grid. The cells are for reading,
  // and a double click stands for the alter command.
  DBGrid1->ReadOnly = true;
  DBGrid1->PopupMenu = PopupMenu2;
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  // The order of the entries is the order of the columns on screen. Each field name must be a
  // column or alias of kSqlAcerto.
  for (const Coluna& c :
       {Coluna{"ID_ACERTO", "Acerto"}, Coluna{"DATA", "Data"}, Coluna{"NOTA_ENTRADA", "Nota"},
        Coluna{"PROPRIETARIO", "Pecuarista"}, Coluna{"DESCRICAO", "Propriedade"},
        Coluna{"NFP", "NF Produtor"}, Coluna{"VALOR_BRUTO", "Valor Bruto"},
        Coluna{"VALOR_FUNRURAL", "Funrural"}, Coluna{"VALOR_ADIANTAMENTO", "Adiantamento"},
        Coluna{"VALOR_LIQUIDO", "Valor Líquido"}, Coluna{"CUSTO_TOTAL", "Custo Total"}})
    DBGrid1->AddColumn(c.campo)->Title.Caption = c.titulo;
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  // HabilitaBotoes disables the button when there is no settlement, so testing it keeps a double
  // click on an empty grid from starting a change.
  DBGrid1->OnDblClick = [this](TObject*) {
    if (SpeedButton5->Enabled()) SpeedButton5->Click();
  };
  // Runs for every cell painted, so it reads the values of the row being drawn through RowValue
  // and leaves the dataset's cursor alone. Moving the cursor here would fire Q_AcertoAfterScroll
  // during painting.
  DBGrid1->OnGetCellFont = [this](TDBGrid* g, int rec, TColumn*, TGridDrawState st, TFont& f) {
    if (Q_Acerto->IsEmpty()) return;
    // The selected row turns white while the grid has the focus, which takes precedence over the
    // status colours. Once the focus leaves, the row shows its status colour again.
    if ((st & gdSelected) && g->Focused()) {
      f.Color = clWhite;
      return;
    }
    // A null mark counts as 0, so a settlement with ENCERRADO or CANCELADO unset is treated as
    // open and not cancelled.
    auto valor = [&](const char* campo) {
      return ValorOuZero(Q_Acerto->RowValue(rec, Q_Acerto->FieldByName(campo)->Index()));
    };
    // Closed 1, cancelled 0 and DEVOLUCAO 0 gives the closed colour; closed 1 and cancelled 1
    // gives the cancelled one. Closed, not cancelled, but with DEVOLUCAO 1, meaning no lot is
    // linked to the settlement, keeps the default font. The colours are taken from the legend
    // labels, so changing a label changes the grid with it.
    if (valor("ENCERRADO") == 1 && valor("CANCELADO") == 0 && valor("DEVOLUCAO") == 0)
      f.Color = lblEncerrados->Font.Color;
    else if (valor("ENCERRADO") == 1 && valor("CANCELADO") == 1)
      f.Color = lblCancelados->Font.Color;
  };
  // These labels are created after the font handler that reads them. That works because the
  // handler looks them up when the grid paints, and by then this method must have reached this
  // point.
  lblEncerrados = Rotulo(this, "lblEncerrados", comandos, "Encerrados");
  lblEncerrados->Font.Color = clGreen;
  lblCancelados = Rotulo(this, "lblCancelados", comandos, "Cancelados");
  lblCancelados->Font.Color = clRed;

  auto* nota = Painel(this, "Panel3", this, alBottom);
  Label1 = Rotulo(this, "Label1", nota, "Categoria Entrada");
  edtCategoriaEntrada = make<TEdit>(this, "edtCategoriaEntrada", nota);
  edtCategoriaEntrada->OnExit = [this](TObject* s) { edtCategoriaEntradaExit(s); };
  spbCategoriaEntrada = Botao(this, "spbCategoriaEntrada", nota, "", "Pesquisa Categoria");
  LigaF3(edtCategoriaEntrada, spbCategoriaEntrada);
  spbCategoriaEntrada->OnClick = [this](TObject* s) { spbCategoriaEntradaClick(s); };
  lblDescricaoCategoria = Rotulo(this, "lblDescricaoCategoria", nota, "");
  Rotulo(this, "lblPgtoSEFAZ", nota, "Meio Pagamento SEFAZ");
  DBLKPgtoSEFAZ = make<TDBLookupComboBox>(this, "DBLKPgtoSEFAZ", nota);
  // The control uses two sources: the chosen code is written to the single row of Q_CodSEFAZ,
  // while the options come from Q_PgtoSEFAZ. CODIGO links them.
  DBLKPgtoSEFAZ->bind(DS_CodSEFAZ, "COD_SEFAZ");
  DBLKPgtoSEFAZ->ListSource = DS_PgtoSEFAZ;
  DBLKPgtoSEFAZ->KeyField = "CODIGO";
  DBLKPgtoSEFAZ->ListField = "PGTO_SEFAZ";
  // The code can change by mouse, by keyboard or by closing the list, so each of these events
  // checks again whether the description may be typed.
  DBLKPgtoSEFAZ->OnCloseUp = [this](TObject*) { HabilitaCampo(); };
  DBLKPgtoSEFAZ->OnClick = [this](TObject*) { HabilitaCampo(); };
  DBLKPgtoSEFAZ->OnEnter = [this](TObject*) { HabilitaCampo(); };
  DBLKPgtoSEFAZ->OnExit = [this](TObject* s) { DBLKPgtoSEFAZExit(s); };
  dbeDescricaoMeioPagamento =
      CampoDB(this, "dbeDescricaoMeioPagamento", nota, DS_CodSEFAZ, "DESC_MEIO_PAGAMENTO_SEFAZ");
  Rotulo(this, "lblDataEmissao", nota, "Data Emissão");
  cxDateEdit1 = make<TcxDateEdit>(this, "cxDateEdit1", nota);
  cxDateEdit1->OnExit = [this](TObject* s) { cxDateEdit1Exit(s); };
  Rotulo(this, "lblDataEntrada", nota, "Data Entrada");
  cxDateEdit2 = make<TcxDateEdit>(this, "cxDateEdit2", nota);
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", nota);
  CheckBox1->Caption = "NF de Terceiros (NFe, NF Modelo 1, NFPe)";

  MontaGradeNotas();
}

// The query is closed before its parameters change, so that the new values take effect on opening.
// The order is bound besides the company because two columns are computed per order by PKG_ACERTO.
// The row therefore goes stale when either of them changes.
void TF_FaturamentoDetalhe::AbreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_Parametros->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  Q_Parametros->Open();
}

// Chooses the date from which the due dates are counted: 'A' takes the slaughter date, 'F' the
// issue date, and any other value, including a company without parameters, the boarding date. The
// result is a Variant because the order's dates may be null. Q_Parametros has to be open before
// the call.
Variant TF_FaturamentoDetalhe::DataFaturamento() const {
  const std::string forma = Q_Parametros->IsEmpty()
                                ? std::string()
                                : Q_Parametros->FieldByName("FORMA_CALCULO_VENCIMENTO")->AsString();
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  if (forma == "A") return oc->FieldByName("Data Abate")->AsVariant();
  if (forma == "F") {
    // Text that is not a date, or an empty box, falls back to the server's current day with the
    // time cut off, so the due dates can still be computed.
    TDateTime d{};
    if (TryStrToDate(Trim(cxDateEdit1->Text()), d)) return Variant(d);
    return Variant(DateOf(DataHoraServidor()));
  }
  return oc->FieldByName("Data Embarque")->AsVariant();
}

// The due dates are computed when the query opens and do not follow later changes of the date.
// Whoever changes the billing date has to call this again with the new value.
void TF_FaturamentoDetalhe::AbreFormaPagamentoOC(const Variant& Data) {
  Q_FormaPagamentoOC->Close();
  Q_FormaPagamentoOC->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  Q_FormaPagamentoOC->ParamByName("DATA_FATURAMENTO").SetValue(Data);
  Q_FormaPagamentoOC->Open();
}

// Prepares the form anew each time it is shown, for the order then current in the list.
// Settlements and parameters are loaded before the category and the dates, which take their
// defaults from them. The payment row is opened before the category is applied, since that may
// write to it, and the payment means of an existing settlement are set near the end.
void TF_FaturamentoDetalhe::FormShow(TObject* Sender) {
  TCF_FaturamentoDetalhe::FormShow(Sender);
  // Numbers each showing of the form. Further down it is compared with exibeNFExibicao_ to tell
  // whether the notes were already loaded during this same showing.
  ++exibicao_;
  Q_NotaEntradaParametro->Close();
  Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_NotaEntradaParametro->Open();

  // One call per situation fills the caption and the colour of its label, so the legend uses the
  // wording and colours held in the database.
  for (const Legenda& l :
       {Legenda{"D", &TF_FaturamentoDetalhe::Label4}, Legenda{"A", &TF_FaturamentoDetalhe::Label7},
        Legenda{"C", &TF_FaturamentoDetalhe::Label8},
        Legenda{"R", &TF_FaturamentoDetalhe::Label20}}) {
    // Both parameters are set again in every round. SITUACAO still holds the description returned
    // by the previous call, and COR_LABEL would otherwise keep the colour of the previous label.
    SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").SetValue(Variant(l.situacao));
    SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL").SetValue(Variant("clWindowText"));
    SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
    TLabel* rotulo = this->*l.rotulo;
    // The description comes with its own star, as the other screens show it.
    rotulo->Caption = SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").AsString();
    rotulo->Font.Color =
        StringToColor(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL").AsString());
  }

  vMetodoPisCofins = ValorConfiguracao("METODO_PIS_COFINS").AsString();
  Atalhos1->ShortCut = F_FaturamentoEntrada->Atalhos1->ShortCut;
  {
    auto q = AbreQuery(kSqlVenParametrosNFe, {{"CODIGO_EMPRESA", Empresa()}});
    // A company without a parameter row leaves the three values at 0 instead of raising an error.
    // The query lives in this inner block and is released at its end.
    utiliza_nfe = q->IsEmpty() ? 0 : static_cast<int>(NumeroCampo(q.get(), "UTILIZA_NFE"));
    tipo_ambiente =
        q->IsEmpty() ? 0 : static_cast<int>(NumeroCampo(q.get(), "IDENTIFICACAO_AMBIENTE_NFE"));
    tipo_emissor = q->IsEmpty() ? 0 : static_cast<int>(NumeroCampo(q.get(), "TIPO_EMISSOR"));
  }
  // The same form object can be shown again, so the working values of the previous showing are
  // cleared before the settlements are loaded.
  ValorRandomico = 0;
  gerando_acerto = false;
  adiantamento = 0;
  adiantamento_compra = 0;

  Q_Acerto->Close();
  Q_Acerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  // Opening fires Q_AcertoAfterOpen, which enables or disables the payment controls, and the
  // scroll handler, which may load the notes. Later steps of this method count on both effects.
  Q_Acerto->Open();
  if (!Q_Acerto->IsEmpty()) {
    Q_NotaEntrada->Close();
    Q_NotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
        .SetValue(Q_Acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant());
    Q_NotaEntrada->Open();
  }
  // The parameters opened by the constructor are kept if they were opened for the same company and
  // order, which saves a second query on the first showing.
  const bool mesmosParametros =
      parametrosDaCriacao_ && Q_Parametros->Active() &&
      Q_Parametros->ParamByName("CODIGO_EMPRESA").Value() == Empresa() &&
      Q_Parametros->ParamByName("ID_ORDEM_COMPRA_GADO").Value() == OrdemCompra();
  // Cleared after the first use, so every later showing reads the parameters again and picks up
  // changes made to them meanwhile.
  parametrosDaCriacao_ = false;
  if (!mesmosParametros) AbreParametros();
  Q_CodSEFAZ->Close();
  // Null parameters give a row with both columns blank, which clears the payment means left from
  // an earlier showing.
  Q_CodSEFAZ->ParamByName("COD_SEFAZ").SetValue(Variant());
  Q_CodSEFAZ->ParamByName("DESC_MEIO_PAGAMENTO_SEFAZ").SetValue(Variant());
  Q_CodSEFAZ->Open();
  // The row stays in edit mode because the code below and the lookup write straight into its
  // fields.
  Q_CodSEFAZ->Edit();
  Q_PgtoSEFAZ->Close();
  Q_PgtoSEFAZ->Open();

  Variant categoria;
  if (!Q_Acerto->IsEmpty()) {
    // Just opened, the cursor is on the first row, whose scroll has shown it.
    if (Q_Acerto->RecNo() != 1) Q_Acerto->First();
    // The settlement's own category is used here, not that of its entry note.
    categoria = Q_Acerto->FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO")->AsVariant();
  }
  // With no settlement, or one without a category, the company's CATEGORIA_A_PRAZO is proposed. If
  // that is null too, the box is left empty.
  if (categoria.IsNull() && !Q_Parametros->IsEmpty())
    categoria = Q_Parametros->FieldByName("CATEGORIA_A_PRAZO")->AsVariant();
  edtCategoriaEntrada->SetText(categoria.IsNull() ? std::string() : categoria.AsString());
  // Setting the text from code is not the same as the user leaving the box, so the exit handler is
  // called by hand to show the description and propose the payment means.
  edtCategoriaEntradaExit(edtCategoriaEntrada);

  desconto_pf = 0;
  Q_Entidade->Close();
  Q_Entidade->ParamByName("ID_ENTIDADE")
      .SetValue(
          F_FaturamentoEntrada->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->AsVariant());
  Q_Entidade->ParamByName("CODIGO_TIPO_ENTIDADE").SetValue(Variant(3));
  Q_Entidade->Open();
  HabilitaBotoes();

  // The day comes from the server, so a workstation with a wrong clock does not affect the
  // proposed dates.
  const TDateTime hoje = DateOf(DataHoraServidor());
  cxDateEdit1->SetText(DateToStr(hoje));
  // With DATA_ENTRADA_INFERIOR_SAIDA at 1 the entry date is one day before the issue date: issued
  // on the 15th, entered on the 14th. With any other value, or without parameters, both are the
  // same day. cxDateEdit1Exit applies the same rule to a typed date, so the two must change
  // together.
  const bool diaAnterior =
      !Q_Parametros->IsEmpty() && NumeroCampo(Q_Parametros, "DATA_ENTRADA_INFERIOR_SAIDA") == 1;
  cxDateEdit2->SetText(DateToStr(diaAnterior ? TDateTime(hoje - 1) : hoje));

  // Zero stands for no settlement, so that an empty list can also be compared with what the notes
  // were last opened for.
  const double acerto =
      Q_Acerto->Active() && !Q_Acerto->IsEmpty() ? NumeroCampo(Q_Acerto, "ID_ACERTO") : 0.0;
  // Opening the settlements may already have loaded the notes through the scroll handler. They are
  // loaded here unless that happened in this showing and for this same settlement, which also
  // covers an order without settlements.
  if (exibeNFExibicao_ != exibicao_ || exibeNFAcerto_ != acerto) AbreExibeNF();
  Q_Parametro->Close();
  Q_Parametro->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_Parametro->Open();
  // The order must take part in the bonus programme and the company must have it switched on; a
  // company without a parameter row counts as switched off.
  const bool bonus =
      NumeroCampo(F_FaturamentoEntrada->MainTable, "PARTICIPA_PROGRAMA_BONUS") == 1 &&
      !Q_Parametro->IsEmpty() && NumeroCampo(Q_Parametro, "PROGRAMA_BONUS") == 1;
  B_Bonus->SetVisible(bonus);
  // The button stays visible but disabled once the order has a settlement, so the bonus can be
  // started here while there is none.
  B_Bonus->SetEnabled(bonus && Q_Acerto->IsEmpty());
  AtualizaBotaoEncerrar();

  if (!Q_Acerto->IsEmpty()) {
    std::string codigo, descricao;
    // With a settlement present the lookup is disabled, so the category step above did not fill in
    // the payment means. They are taken from the settlement's entry note instead.
    BuscaMeioPagamentoNota(NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA"), codigo, descricao);
    Q_CodSEFAZ->FieldByName("COD_SEFAZ")->SetValue(Variant(codigo));
    Q_CodSEFAZ->FieldByName("DESC_MEIO_PAGAMENTO_SEFAZ")->SetValue(Variant(descricao));
  }
  // Called last because the read-only state of the description depends on the final code and on
  // whether the lookup is enabled.
  DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

// Applies the display formats and the state of the payment controls each time the settlements are
// opened, including reloads by AtivaQueryAcerto. The names listed must exist in kSqlAcerto, so a
// column removed there has to leave these lists too.
void TF_FaturamentoDetalhe::Q_AcertoAfterOpen(TDataSet& ds) {
  for (const char* c :
       {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_LIQUIDO_TELA",
        "VALOR_FUNRURAL", "VALOR_FUNDEPEC", "VALOR_BONUS_FIDELIDADE", "VALOR_BONUS_QUALIDADE",
        "Valor Total", "VALOR_INCENTIVO", "CUSTO_LIQUIDO", "CUSTO_TOTAL", "VALOR_FUNDEINFRA",
        "VALOR_FUNDESA", "TOTAL_PRECO_OC"})
    ds.FieldByName(c)->DisplayFormat = "R$ ##,###,##0.00";
  ds.FieldByName("ALIQUOTA_FUNRURAL")->DisplayFormat = "##,###,##0.00 %";
  ds.FieldByName("ALIQUOTA_FUNDEINFRA")->DisplayFormat = "##,###,##0.00 %";
  ds.FieldByName("ALIQUOTA_FUNDEPEC")->DisplayFormat = "##,###,##0.0000";
  for (const char* c :
       {"VALOR_DESPESAS", "VALOR_IRRF", "VALOR_CSLL", "BONUS_FIDELIDADE", "BONUS_QUALIDADE"})
    ds.FieldByName(c)->DisplayFormat = "##,###,##0.00";
  CheckBox1->SetChecked(NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 1);
  // The payment means is the order's first note's: fixed once a
  // settlement exists.
  const bool semAcerto = ds.IsEmpty();
  DBLKPgtoSEFAZ->SetEnabled(semAcerto);
  dbeDescricaoMeioPagamento->SetEnabled(semAcerto);
  // HabilitaCampo also looks at whether the lookup is enabled, so the description's state has to
  // be worked out again after the change just above.
  DBLKPgtoSEFAZExit(DBLKPgtoSEFAZ);
}

// Keeps the category box and the notes in step with the settlement under the cursor. On an empty
// dataset it does nothing, and the box keeps the category proposed by FormShow.
void TF_FaturamentoDetalhe::Q_AcertoAfterScroll(TDataSet&) {
  if (Q_Acerto->IsEmpty()) return;
  // A settlement without its own entry note has a single blank as description, which trims to
  // empty. The category box then keeps what it showed.
  if (!Trim(Q_Acerto->FieldByName("DESCRICAO_CATEGORIA")->AsString()).empty()) {
    Variant c = Q_Acerto->FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO")->AsVariant();
    // The settlement's category comes first, and that of its entry note is used just when the
    // former is null.
    if (c.IsNull()) c = Q_Acerto->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsVariant();
    edtCategoriaEntrada->SetText(c.IsNull() ? std::string() : c.AsString());
    edtCategoriaEntradaExit(edtCategoriaEntrada);
  }
  SpeedButton3->SetEnabled(NumeroCampo(Q_Acerto, "ENCERRADO") == 1 &&
                           Q_Acerto->FieldByName("SITUACAO")->AsString() != "C");
  // The notes are not reloaded while a settlement is being inserted or changed; they wait for a
  // scroll outside editing or an explicit call.
  if (!Q_Acerto->Editing()) AbreExibeNF();
}

// Sets the command buttons and their menu items together from the presence of a settlement. The
// double click on the grid and the print item rely on the state set here, since they test the
// buttons.
void TF_FaturamentoDetalhe::HabilitaBotoes() {
  const bool com = Q_Acerto->Active() && !Q_Acerto->IsEmpty();
  SpeedButton5->SetEnabled(com);
  SpeedButton6->SetEnabled(com);
  SpeedButton8->SetEnabled(com);
  SpeedButton3->SetEnabled(com && NumeroCampo(Q_Acerto, "ENCERRADO") == 1 &&
                           Q_Acerto->FieldByName("SITUACAO")->AsString() != "C");
  Modifica1->Enabled = com;
  Exclui1->Enabled = com;
}

// Reloads the settlements and returns to the same one. The target is id_acerto when it is not 0,
// otherwise the current row. It has to be read before the query is closed, as the current row is
// gone afterwards.
void TF_FaturamentoDetalhe::AtivaQueryAcerto() {
  const Variant atual = Variant(id_acerto != 0 ? id_acerto
                                               : (Q_Acerto->Active() && !Q_Acerto->IsEmpty()
                                                      ? NumeroCampo(Q_Acerto, "ID_ACERTO")
                                                      : 0.0));
  // A reload throws away unsaved work: first the record being edited, then the cached changes.
  // Anything that must be kept has to be applied to the database before this method is called.
  if (Q_Acerto->Editing()) Q_Acerto->Cancel();
  if (Q_Acerto->UpdatesPending()) Q_Acerto->CancelUpdates();
  Q_Acerto->Close();
  Q_Acerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  Q_Acerto->Open();
  // The cursor is moved by key and not by position, because the reload may bring more or fewer
  // rows than before.
  if (!Q_Acerto->IsEmpty()) Q_Acerto->Locate("ID_ACERTO", atual);
}

// Changes just the wording of the button, so it has to be called again whenever the settlement is
// closed or released or another one becomes current. Without a settlement the button reads as
// closing.
void TF_FaturamentoDetalhe::AtualizaBotaoEncerrar() {
  const bool encerrado =
      Q_Acerto->Active() && !Q_Acerto->IsEmpty() && NumeroCampo(Q_Acerto, "ENCERRADO") == 1;
  B_Encerrar->Caption = encerrado ? "&Liberar" : "&Encerrar";
  B_Encerrar->Hint = encerrado ? "Libera Acerto" : "Encerra Acerto";
}

// Besides being the box's exit event, this is called directly wherever code fills the box, so the
// description and the payment means follow the category in either case.
void TF_FaturamentoDetalhe::edtCategoriaEntradaExit(TObject*) {
  // Cleared before the lookup, so that a failed search cannot leave the previous category's
  // description beside the new code.
  lblDescricaoCategoria->Caption.clear();
  const double categoria = CategoriaEntrada();
  try {
    const Variant d =
        BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                        "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(categoria), "VISIBILIDADE = 'F'");
    lblDescricaoCategoria->Caption = d.IsNull() ? std::string() : d.AsString();
  } catch (const Exception&) {
    // an unknown category shows no description; the commands refuse it
  }
  // The category proposes its payment means just while the lookup is enabled, which
  // Q_AcertoAfterOpen allows when the order has no settlement. Existing settlements thus keep the
  // means of their note. Q_CodSEFAZ must be open and in edit mode by then.
  if (!Trim(edtCategoriaEntrada->Text()).empty() && DBLKPgtoSEFAZ->Enabled()) {
    std::string codigo, descricao;
    BuscaMeioPagamentoCategoria(categoria, codigo, descricao);
    Q_CodSEFAZ->FieldByName("COD_SEFAZ")->SetValue(Variant(codigo));
    Q_CodSEFAZ->FieldByName("DESC_MEIO_PAGAMENTO_SEFAZ")->SetValue(Variant(descricao));
    // The code just written may be 99 or may have stopped being it, so the description field is
    // opened or locked to match.
    HabilitaCampo();
  }
}

void TF_FaturamentoDetalhe::spbCategoriaEntradaClick(TObject*) {
  const Variant escolhido = F_PesquisaGlobal5->Open(kSqlCategoria, 1, "", pgWordSearch, 1, 2);
  // A null answer means nothing was chosen, and the category already in the box stays.
  if (escolhido.IsNull()) return;
  edtCategoriaEntrada->SetText(escolhido.AsString());
  edtCategoriaEntradaExit(edtCategoriaEntrada);
}

void TF_FaturamentoDetalhe::cxDateEdit1Exit(TObject*) {
  TDateTime d{};
  // An empty or invalid issue date leaves the entry date as it was.
  if (!TryStrToDate(Trim(cxDateEdit1->Text()), d)) return;
  const bool diaAnterior =
      !Q_Parametros->IsEmpty() && NumeroCampo(Q_Parametros, "DATA_ENTRADA_INFERIOR_SAIDA") == 1;
  // Subtracting 1 from the date moves back one calendar day, also across months: an issue date on
  // the 1st gives the last day of the month before.
  cxDateEdit2->SetText(DateToStr(diaAnterior ? TDateTime(d - 1) : d));
}

// The description can be typed just for code 99; for a code such as 01 it is locked. The lookup
// must be enabled as well, so an existing settlement keeps the field locked even with 99. This
// sets ReadOnly, while Enabled is set apart from it by Q_AcertoAfterOpen.
void TF_FaturamentoDetalhe::HabilitaCampo() {
  const bool outros = Q_CodSEFAZ->Active() &&
                      Q_CodSEFAZ->FieldByName("COD_SEFAZ")->AsString() == "99" &&
                      DBLKPgtoSEFAZ->Enabled();
  dbeDescricaoMeioPagamento->ReadOnly = !outros;
}

void TF_FaturamentoDetalhe::DBLKPgtoSEFAZExit(TObject*) { HabilitaCampo(); }

// Both outputs are set in every case. A category that is not found gives 99 with an empty
// description, which lets the user type one through HabilitaCampo. A category that is found passes
// on its own columns, even if they are blank.
void TF_FaturamentoDetalhe::BuscaMeioPagamentoCategoria(double Categoria, std::string& Codigo,
                                                        std::string& Descricao) {
  auto q = AbreQuery(kSqlMeioPagamentoCategoria, {{"CATEGORIA", Variant(Categoria)}});
  Codigo = q->IsEmpty() ? "99" : q->FieldByName("FORMA_PGTO_SEFAZ")->AsString();
  Descricao =
      q->IsEmpty() ? std::string() : q->FieldByName("DESC_MEIO_PAGAMENTO_SEFAZ")->AsString();
}

}  // namespace vorta
