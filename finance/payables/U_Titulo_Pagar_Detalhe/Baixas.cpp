// What happened to the title's money: its settlements and reversals with
// the amounts settled in each currency and what is still open, the advance
// compensation, the advances that paid it, the conversions it took part in
// and the histories of cancelled settlements and electronic payments; and
// what changing tabs refreshes.
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// One row per settlement event, the payments' branch carrying the marker
// /*FILTRO*/ (the sum of the payments outside the modality rows narrows
// it). The open and settled amounts are the package's on HOJE.
constexpr const char* kSqlBaixa = R"sql(
SELECT /*PRG #4044*/ B.ESTORNO, B.SITUACAO, B.DATA, B.USUARIO, B.DATA_CRIACAO, B.BANCO, B.AGENCIA,
       B.CONTA, NVL(B.DOCUMENTO_DEVOLUCAO, B.DOCUMENTO) DOCUMENTO, B.DOCUMENTO_DEVOLUCAO,
       B.CONCILIADO, B.CIFRA, B.VALOR_COTACAO, B.OBSERVACAO, B.ACRESCIMOS, B.DESCONTOS,
       B.VALOR_LIQUIDO, B.VALOR_BRUTO, B.CODIGO_TIPO_BAIXA, T.DESCONTO_DIARIO,
       CASE WHEN T.CODIGO_INDICE <> NVL((SELECT C.MOEDA_NACIONAL FROM VORTA.CONFIG_VORTA C), T.CODIGO_INDICE)
            THEN (T.VALOR - ROUND(VORTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))
                 * VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)
            ELSE VORTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END VALOR_ABERTO,
       VORTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_LIQUIDADO
  FROM (SELECT 0 ESTORNO, 'Aprovado' SITUACAO, PAGAMENTO_TITULO.DATA, PAGAMENTO_TITULO.USUARIO,
               PAGAMENTO_TITULO.DATA_CRIACAO, NVL(CO.CODIGO_BANCO, 0) BANCO, AG.NUMERO_AGENCIA AGENCIA,
               NVL(CO.NUMERO_CONTA, '0') CONTA,
               '(' || NVL(MB.ESPECIE, '0') || ') ' || NVL(MB.DOCUMENTO, '0') DOCUMENTO,
               NULL DOCUMENTO_DEVOLUCAO, DECODE(MB.SITUACAO, 'C', '*') CONCILIADO, IP.CIFRA,
               PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO,
               NVL(PAGAMENTO_TITULO.ACRESCIMO1, 0) + NVL(PAGAMENTO_TITULO.ACRESCIMO2, 0) ACRESCIMOS,
               NVL(PAGAMENTO_TITULO.DESCONTO1, 0) + NVL(PAGAMENTO_TITULO.DESCONTO2, 0) DESCONTOS,
               PAGAMENTO_TITULO.VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR_BRUTO,
               PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA
          FROM VORTA_FIN.PAGAMENTO_TITULO PAGAMENTO_TITULO, VORTA_FIN.MOVIMENTO_BANCARIO MB,
               VORTA_FIN.CONTA_CORRENTE CO, VORTA_FIN.AGENCIA AG, VORTA_FIN.INDICE IP
         WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :sequencial
           AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+) = PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO
           AND CO.SEQUENCIAL_CONTA_CORRENTE (+) = MB.SEQUENCIAL_CONTA_CORRENTE
           AND AG.SEQUENCIAL_AGENCIA (+) = CO.SEQUENCIAL_AGENCIA
           AND IP.CODIGO_INDICE (+) = PAGAMENTO_TITULO.MOEDA_PAGAMENTO
           /*FILTRO*/
        UNION ALL
        SELECT 0, DECODE(F.ORIGEM_WF, 'W', 'Aguardando Aprovação', 'Aprovado'), F.DATA, F.USUARIO,
               F.DATA_CRIACAO, 0, NULL, '0',
               '(' || ES.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO,
               (SELECT '(DEV-NF: ' || ND.NUMERO_NOTA || ')'
                  FROM VORTA_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA, VORTA_MAT.NOTA_DEVOLUCAO ND
                 WHERE NA.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA
                   AND ND.ID_NOTA_DEVOLUCAO = NA.ID_NOTA_DEVOLUCAO),
               NULL,
               (SELECT I2.CIFRA FROM VORTA_FIN.INDICE I2, VORTA.CONFIG_VORTA C2
                 WHERE I2.CODIGO_INDICE = DECODE(TP.CODIGO_INDICE, C2.MOEDA_ESTRANGEIRA1,
                                                 C2.MOEDA_ESTRANGEIRA1, C2.MOEDA_NACIONAL)),
               0, NULL, NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0),
               NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0), F.VALOR_LIQUIDO, F.VALOR_BRUTO,
               F.CODIGO_TIPO_BAIXA
          FROM (SELECT 'F' ORIGEM_WF, PF.ID_PAGAMENTO_FATURA, PF.SEQUENCIAL_TITULO_PAGAR, PF.DATA,
                       PF.USUARIO, PF.DATA_CRIACAO, PF.ACRESCIMO1, PF.ACRESCIMO2, PF.DESCONTO1,
                       PF.DESCONTO2, PF.VALOR_LIQUIDO, PF.VALOR_BRUTO, PF.CODIGO_TIPO_BAIXA
                  FROM VORTA_FIN.PAGAMENTO_FATURA PF
                UNION ALL
                SELECT 'W', WF.ID_PAGAMENTO_FATURA, WF.SEQUENCIAL_TITULO_PAGAR, WF.DATA, WF.USUARIO,
                       WF.DATA_CRIACAO, WF.ACRESCIMO1, WF.ACRESCIMO2, WF.DESCONTO1, WF.DESCONTO2,
                       WF.VALOR_LIQUIDO, WF.VALOR_BRUTO, WF.CODIGO_TIPO_BAIXA
                  FROM VORTA_GER.PAGAMENTO_FATURA_WF WF
                 WHERE WF.SITUACAO = 'P') F,
               VORTA_FIN.TITULO_PAGAR TP, VORTA_FIN.ESPECIE_TITULO ES
         WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial
           AND TP.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
           AND ES.SEQUENCIAL_ESPECIE_TITULO (+) = TP.SEQUENCIAL_ESPECIE_TITULO
        UNION ALL
        SELECT DECODE(R.LADO, 'G', 1, 0), 'Aprovado',
               DECODE(R.LADO, 'G', E.DATA, MB.DATA), DECODE(R.LADO, 'G', E.USUARIO_CRIACAO, MB.USUARIO_CRIACAO),
               E.DATA_CRIACAO, NVL(CO.CODIGO_BANCO, 0), AG.NUMERO_AGENCIA, NVL(CO.NUMERO_CONTA, '0'),
               '(' || NVL(MB.ESPECIE, '0') || ') ' || NVL(MB.DOCUMENTO, '0'), NULL,
               DECODE(MB.SITUACAO, 'C', '*'), IP.CIFRA, ET.VALOR_COTACAO, NULL,
               NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0), NVL(ET.DESCONTO1, 0) + NVL(ET.DESCONTO2, 0),
               ET.VALOR_LIQUIDO, ET.VALOR_BRUTO, ET.CODIGO_TIPO_BAIXA
          FROM (SELECT 'E' LADO FROM DUAL UNION ALL SELECT 'G' LADO FROM DUAL) R,
               VORTA_FIN.ESTORNO_PAGAMENTO E, VORTA_FIN.ESTORNO_PAGAMENTO_TITULO ET,
               VORTA_FIN.MOVIMENTO_BANCARIO MB, VORTA_FIN.CONTA_CORRENTE CO, VORTA_FIN.AGENCIA AG,
               VORTA_FIN.INDICE IP
         WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial
           AND E.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO
           AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO (+) = DECODE(R.LADO, 'G', E.ID_MOVIMENTO_GERADO, E.ID_MOVIMENTO_ESTORNADO)
           AND CO.SEQUENCIAL_CONTA_CORRENTE (+) = MB.SEQUENCIAL_CONTA_CORRENTE
           AND AG.SEQUENCIAL_AGENCIA (+) = CO.SEQUENCIAL_AGENCIA
           AND IP.CODIGO_INDICE (+) = ET.MOEDA_PAGAMENTO) B,
       VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial
 ORDER BY B.DATA, B.DATA_CRIACAO
)sql";

// The payment currencies of the title's non-national settlements, first and
// second by their bank movement.
constexpr const char* kSqlConfigVorta = R"sql(
SELECT /*PRG #4044*/ c.conta_moeda_internacional,
       (SELECT MIN(r.moeda_pagamento) FROM vorta_fin.pagamento_titulo r WHERE r.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r.moeda_pagamento <> c.moeda_nacional AND r.sequencial_movimento_bancario = (SELECT MIN(r1.sequencial_movimento_bancario) FROM vorta_fin.pagamento_titulo r1 WHERE r1.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r1.moeda_pagamento <> c.moeda_nacional)) moeda_internacional1,
       (SELECT MIN(r.moeda_pagamento) FROM vorta_fin.pagamento_titulo r WHERE r.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r.moeda_pagamento <> c.moeda_nacional AND r.sequencial_movimento_bancario = (SELECT MIN(r2.sequencial_movimento_bancario) FROM vorta_fin.pagamento_titulo r2 WHERE r2.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r2.moeda_pagamento <> c.moeda_nacional AND r2.sequencial_movimento_bancario > (SELECT MIN(r3.sequencial_movimento_bancario) FROM vorta_fin.pagamento_titulo r3 WHERE r3.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r3.moeda_pagamento <> c.moeda_nacional))) moeda_internacional2
  FROM vorta.config_vorta c
)sql";

constexpr const char* kSqlResumo = R"sql(
SELECT /*PRG #4044*/
       NVL((SELECT SUM(P.VALOR_LIQUIDO) FROM VORTA_FIN.PAGAMENTO_TITULO P
             WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial AND P.MOEDA_PAGAMENTO = C.MOEDA_NACIONAL), 0)
     + NVL((SELECT SUM(F.VALOR_LIQUIDO) FROM VORTA_FIN.PAGAMENTO_FATURA F, VORTA_FIN.TITULO_PAGAR T
             WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
               AND NVL(T.CODIGO_INDICE, 0) <> NVL(C.MOEDA_ESTRANGEIRA1, -1)), 0) valor_liquidado_n,
       NVL((SELECT SUM(P.VALOR_LIQUIDO) FROM VORTA_FIN.PAGAMENTO_TITULO P
             WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial
               AND P.MOEDA_PAGAMENTO = DECODE(NVL(C.CONTA_MOEDA_INTERNACIONAL, 0), 0,
                                              NVL(C.MOEDA_ESTRANGEIRA1, :moeda_internacional1), :moeda_internacional1)), 0) valor_liquidado1_e,
       NVL((SELECT SUM(P.VALOR_LIQUIDO) FROM VORTA_FIN.PAGAMENTO_TITULO P
             WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial
               AND P.MOEDA_PAGAMENTO = DECODE(NVL(C.CONTA_MOEDA_INTERNACIONAL, 0), 0,
                                              NVL(C.MOEDA_ESTRANGEIRA2, :moeda_internacional2), :moeda_internacional2)), 0) valor_liquidado2_e
  FROM VORTA.CONFIG_VORTA C
)sql";

constexpr const char* kSqlSimbolos = R"sql(
select /*PRG #4044*/ (select cifra from vorta_fin.indice where codigo_indice = c.moeda_nacional) cifra_nacional, 
       (select cifra from vorta_fin.indice where codigo_indice = c.moeda_estrangeira1) cifra_estrangeira1,
       c.conta_moeda_internacional,
       (select i.cifra from vorta_fin.indice i where i.codigo_indice =
          (SELECT MIN(r.moeda_pagamento) FROM vorta_fin.pagamento_titulo r WHERE r.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r.moeda_pagamento <> c.moeda_nacional AND r.sequencial_movimento_bancario = (SELECT MIN(r1.sequencial_movimento_bancario) FROM vorta_fin.pagamento_titulo r1 WHERE r1.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r1.moeda_pagamento <> c.moeda_nacional))) cifra_internacional1,
       (select i.cifra from vorta_fin.indice i where i.codigo_indice =
          (SELECT MIN(r.moeda_pagamento) FROM vorta_fin.pagamento_titulo r WHERE r.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r.moeda_pagamento <> c.moeda_nacional AND r.sequencial_movimento_bancario = (SELECT MIN(r2.sequencial_movimento_bancario) FROM vorta_fin.pagamento_titulo r2 WHERE r2.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r2.moeda_pagamento <> c.moeda_nacional AND r2.sequencial_movimento_bancario > (SELECT MIN(r3.sequencial_movimento_bancario) FROM vorta_fin.pagamento_titulo r3 WHERE r3.sequencial_titulo_pagar = :sequencial_titulo_pagar AND r3.moeda_pagamento <> c.moeda_nacional)))) cifra_internacional2
  from vorta.config_vorta c
)sql";

// The advance's compensation, over what compensated or reimbursed it.
constexpr const char* kSqlTotal = R"sql(
SELECT /*PRG #4044*/ MAX(X.VALOR_ADIANTAMENTO) VALOR_ADIANTAMENTO, SUM(X.COMPENSADO) T_COMPENSADO,
       SUM(X.RESSARCIDO) T_RESARCIDO,
       MAX(X.VALOR_ADIANTAMENTO) - NVL(SUM(X.COMPENSADO), 0) - NVL(SUM(X.RESSARCIDO), 0) SALDO
  FROM (SELECT AF.VALOR_ADIANTAMENTO, 0 COMPENSADO,
               TR.VALOR - VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, SYSDATE) RESSARCIDO
          FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR AF, VORTA_FIN.ADIANTAMENTO_RESARCIMENTO AR,
               VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.TITULO_PAGAR T
         WHERE AF.SEQUENCIAL_TITULO_PAGAR = :CHAVE
           AND AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
           AND TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
           AND T.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR
           AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'
           AND EXISTS (SELECT 1 FROM VORTA_FIN.CUSTO_TITULO_PAGAR CT, VORTA_GER.EMPENHO EM
                        WHERE CT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                          AND EM.CODIGO_EMPENHO = CT.CODIGO_EMPENHO)
           AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ADIANTAMENTO_VIAGEM AV
                            WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR)
        UNION ALL
        SELECT T.VALOR, V.VALOR_PAGO, 0
          FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_FIN.TITULO_PAGAR T
         WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE
           AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
           AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'
        UNION ALL
        SELECT T.VALOR, T.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), 0
          FROM VORTA_FIN.TITULO_PAGAR T, VORTA_FIN.PARAMETROS P
         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE
           AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'
           AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
           AND EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_OCORRENCIA H
                        WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                          AND H.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO)
        UNION ALL
        SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0
          FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N
         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE
           AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'
           AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
        UNION ALL
        SELECT T.VALOR, PA.VALOR_PAGO, 0
          FROM VORTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA, VORTA_FIN.TITULO_PAGAR T
         WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE
           AND T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO
        UNION ALL
        SELECT T.VALOR, NULL, NULL
          FROM VORTA_FIN.TITULO_PAGAR T
         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE
           AND T.ORIGEM = 'A' AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL
           AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR AF, VORTA_FIN.ADIANTAMENTO_RESARCIMENTO AR
                            WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                              AND AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR)) X
)sql";

constexpr const char* kSqlTipoBaixa = R"sql(
SELECT /*PRG #4044*/ PA.SEQUENCIAL_TITULO_PAGAR CHAVE, T.NUMERO_TITULO, F.RAZAO_SOCIAL FORNECEDOR,
       T.DATA_BAIXA, PA.VALOR_PAGO
  FROM VORTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA, VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.FORNECEDOR F
 WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE
   AND T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR
   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlTitulosAdiantamento = R"sql(
SELECT /*PRG #4044*/ A.SEQUENCIAL_TITULO_PAGAR CHAVE, A.NUMERO_TITULO, A.VALOR VALOR_TITULO, A.DATA_BAIXA,
       F.RAZAO_SOCIAL FORNECEDOR, PA.VALOR_PAGO,
       (SELECT SUM(P2.VALOR_PAGO) FROM VORTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P2
         WHERE P2.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar) total_pago
  FROM VORTA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA, VORTA_FIN.TITULO_PAGAR A, VORTA_MAT.FORNECEDOR F
 WHERE PA.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar
   AND A.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO
   AND F.CODIGO_FORNECEDOR (+) = A.CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlConversaoDoTitulo = R"sql(
SELECT SEQUENCIAL_CONVERSAO
FROM VORTA_FIN.ITEM_CONVERSAO_PAGAR
WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO
OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO
)sql";

constexpr const char* kSqlConversao = R"sql(
SELECT /*PRG #4044*/ I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_TITULO_ORIGEM
  FROM VORTA_FIN.ITEM_CONVERSAO_PAGAR I
 WHERE I.SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO
)sql";

constexpr const char* kSqlConversaoOrigem = R"sql(
SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR CHAVE, F.RAZAO_SOCIAL FORNECEDOR, T.DATA_EMISSAO EMISSAO,
       T.DATA_VENCIMENTO VENCIMENTO, I.VALOR, T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA,
       T.NUMERO_TITULO, C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA, E.CODIGO_ESPECIE ESP
  FROM VORTA_FIN.CONVERSAO_TITULO_PAGAR C, VORTA_FIN.ITEM_CONVERSAO_PAGAR I, VORTA_FIN.TITULO_PAGAR T,
       VORTA_MAT.FORNECEDOR F, VORTA_FIN.ESPECIE_TITULO E
 WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO
   AND I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO
   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_ORIGEM
   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA
   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR
   AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
)sql";

constexpr const char* kSqlConversaoDestino = R"sql(
SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR CHAVE, MAX(F.RAZAO_SOCIAL) FORNECEDOR,
       MAX(T.DATA_EMISSAO) EMISSAO, MAX(T.DATA_VENCIMENTO) VENCIMENTO, MAX(T.VALOR) VALOR,
       MAX(T.CODIGO_EMPRESA_LOCAL) LOCAL, MAX(T.CODIGO_EMPRESA) EMPRESA, MAX(T.NUMERO_TITULO) NUMERO_TITULO,
       C.SEQUENCIAL_CONVERSAO CONVERSAO, MAX(C.DATA) DATA, MAX(E.CODIGO_ESPECIE) ESP
  FROM VORTA_FIN.CONVERSAO_TITULO_PAGAR C, VORTA_FIN.ITEM_CONVERSAO_PAGAR I, VORTA_FIN.TITULO_PAGAR T,
       VORTA_MAT.FORNECEDOR F, VORTA_FIN.ESPECIE_TITULO E
 WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO
   AND I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO
   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_DESTINO
   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA
   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR
   AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
 GROUP BY T.SEQUENCIAL_TITULO_PAGAR, C.SEQUENCIAL_CONVERSAO
)sql";

constexpr const char* kSqlHistoricoCancelamentoPagFor = R"sql(
SELECT /*PRG #4044*/ H.SEQUENCIAL_TITULO_PAGAR CHAVE, P.NUMERO_PAGAMENTO, P.DATA_PAGAMENTO,
       M.DESCRICAO_MODALIDADE MODALIDADE,
       DECODE(H.RETORNO, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO,
       H.DATA_BAIXA, H.USUARIO, H.DATA
  FROM VORTA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H, VORTA_FIN.PAGAMENTO_ELETRONICO P,
       VORTA_FIN.TITULO_PAGAR_MODALIDADE M
 WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar
   AND P.ID_PAGAMENTO_ELETRONICO (+) = H.ID_PAGAMENTO_ELETRONICO
   AND M.ID_TITULO_PAGAR_MODALIDADE (+) = H.ID_TITULO_PAGAR_MODALIDADE
 ORDER BY H.DATA DESC
)sql";

constexpr const char* kSqlHistoricoCancelamento = R"sql(
select h.data_criacao , h.data , h.usuario , h.valor from vorta_fin.historico_cancelamento_liquida h where tipo = 'P' and id_documento = :sequencial_titulo order by data_criacao desc
)sql";

void Colunas(TcxGridDBTableView* view,
             const std::vector<std::pair<const char*, const char*>>& colunas) {
  for (const auto& [campo, titulo] : colunas) Coluna(view, campo, titulo);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaBaixa() {
  Q_Baixa = QueryDaTela(this, "Q_Baixa", kSqlBaixa);
  DS_Baixa = FonteDe(this, "DS_Baixa", Q_Baixa);
  Q_Baixa->AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO",
                              "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO"})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = "##,###,##0.00";
    if (TField* f = d.FindField("VALOR_LIQUIDADO"))
      f->DisplayFormat = d.FieldByName("VALOR_ABERTO")->DisplayFormat;
  };
  Q_ConfigVorta = QueryDaTela(this, "Q_ConfigVorta", kSqlConfigVorta);
  Q_Resumo = QueryDaTela(this, "Q_Resumo", kSqlResumo);
  DS_Resumo = FonteDe(this, "DS_Resumo", Q_Resumo);
  Q_Resumo->AfterOpen = [](TDataSet& d) {
    for (int i = 0; i < d.FieldCount(); ++i) d.Fields(i)->DisplayFormat = ",0.00";
  };
  Q_Simbolos = QueryDaTela(this, "Q_Simbolos", kSqlSimbolos);

  TabSheet3 = Pagina(this, "TabSheet3", PageControl1, "Histórico Pagamento");
  TcxGridDBTableView* v = Grade(this, "cxGridBaixa", TabSheet3, DS_Baixa, &cxGridBaixa);
  cxGridBaixaDBTableView1 = v;
  Colunas(v, {{"CONCILIADO", "Conc."},
              {"DATA", "Data"},
              {"CODIGO_TIPO_BAIXA", "Tipo"},
              {"CIFRA", "Moeda"},
              {"VALOR_BRUTO", "Bruto"},
              {"ACRESCIMOS", "Acréscimos"},
              {"DESCONTOS", "Descontos"},
              {"VALOR_LIQUIDO", "Líquido"},
              {"VALOR_COTACAO", "Cotação"},
              {"BANCO", "Banco"},
              {"AGENCIA", "Agência"},
              {"CONTA", "Conta"},
              {"SITUACAO", "Situação"},
              {"DOCUMENTO", "Documento"},
              {"OBSERVACAO", "Observações"},
              {"USUARIO", "Usuário"},
              {"DATA_CRIACAO", "Data Criação"}});
  // The reversal entry reads red, the other rows black.
  v->OnCustomDrawCell = [](TcxGridDBTableView* view, int row, TcxGridDBColumn*, TcxCellStyle& s,
                           bool&) {
    TDataSet* d = view->DataController.DataSet();
    const int recNo = view->Rows(row).RecNo;
    if (!d || recNo <= 0) return;
    TField* f = d->FindField("ESTORNO");
    s.TextColor = f && ValorOuZero(d->RowValue(recNo, f->Index())) == 1 ? clRed : clBlack;
  };
  B_Imprime = Botao(this, "B_Imprime", TabSheet3, "Im&prime");
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  pMoedaNacional = Painel(this, "pMoedaNacional", TabSheet3);
  pMoedaNacional->Caption = "Moeda Nacional";
  TWinControl* n = pMoedaNacional;
  lblOriginal = Rotulo(this, "lblOriginal", n, "Original");
  lblValorOriginal = Rotulo(this, "lblValorOriginal", n, "");
  lblAtualizado = Rotulo(this, "lblAtualizado", n, "Atualizado");
  lblValorAtualizadoResumo = Rotulo(this, "lblValorAtualizadoResumo", n, "");
  lblLiquidado = Rotulo(this, "lblLiquidado", n, "Liquidado");
  lblValorLiquidado = Rotulo(this, "lblValorLiquidado", n, "");
  lblLiquidado1 = Rotulo(this, "lblLiquidado1", n, "Liquidado");
  lblValorLiquidado1 = Rotulo(this, "lblValorLiquidado1", n, "");
  lblLiquidado2 = Rotulo(this, "lblLiquidado2", n, "Liquidado");
  lblValorLiquidado2 = Rotulo(this, "lblValorLiquidado2", n, "");
  lblEmAberto = Rotulo(this, "lblEmAberto", n, "Em Aberto");
  lblValorEmAberto = Rotulo(this, "lblValorEmAberto", n, "");
  pCotacao = Painel(this, "pCotacao", TabSheet3);
  pCotacao->Caption = "Cotação";
  lblValorCambio = Rotulo(this, "lblValorCambio", pCotacao, "");
  lblCotacaoHoje = Rotulo(this, "lblCotacaoHoje", pCotacao, "");
  pMoedaEstrangeira = Painel(this, "pMoedaEstrangeira", TabSheet3);
  lblValorTotalDolar = Rotulo(this, "lblValorTotalDolar", pMoedaEstrangeira, "");
  lblValorAtualizadoDolar = Rotulo(this, "lblValorAtualizadoDolar", pMoedaEstrangeira, "");
  lblValorLiquidoDolar = Rotulo(this, "lblValorLiquidoDolar", pMoedaEstrangeira, "");
  pLegenda = Painel(this, "pLegenda", TabSheet3);
  pLegenda->Caption = "Legenda";
  Rotulo(this, "lblLegendaLiquidacao", pLegenda, "Liquidação");
  Rotulo(this, "lblLegendaEstorno", pLegenda, "Estorno")->Font.Color = clRed;
  Q_Baixa->AfterScroll = [this](TDataSet&) { AbreResumoBaixas(); };
}

void TF_Titulo_Pagar_Detalhe::CriaAbasHistorico() {
  Q_Total = QueryDaTela(this, "Q_Total", kSqlTotal);
  DS_Total = FonteDe(this, "DS_Total", Q_Total);
  Q_Total->AfterOpen = [](TDataSet& d) {
    for (int i = 0; i < d.FieldCount(); ++i) d.Fields(i)->DisplayFormat = "##,###,##0.00";
  };
  Q_TipoBaixa = QueryDaTela(this, "Q_TipoBaixa", kSqlTipoBaixa);
  DS_TipoBaixa = FonteDe(this, "DS_TipoBaixa", Q_TipoBaixa);
  Q_TitulosAdiantamento = QueryDaTela(this, "Q_TitulosAdiantamento", kSqlTitulosAdiantamento);
  DS_TitulosAdiantamento = FonteDe(this, "DS_TitulosAdiantamento", Q_TitulosAdiantamento);
  Q_Conversao = QueryDaTela(this, "Q_Conversao", kSqlConversao);
  Q_ConversaoOrigem = QueryDaTela(this, "Q_ConversaoOrigem", kSqlConversaoOrigem);
  DS_ConversaoOrigem = FonteDe(this, "DS_ConversaoOrigem", Q_ConversaoOrigem);
  Q_ConversaoDestino = QueryDaTela(this, "Q_ConversaoDestino", kSqlConversaoDestino);
  DS_ConversaoDestino = FonteDe(this, "DS_ConversaoDestino", Q_ConversaoDestino);
  for (TQuery* q : {Q_ConversaoOrigem, Q_ConversaoDestino})
    q->AfterOpen = [](TDataSet& d) { d.FieldByName("VALOR")->DisplayFormat = ",0.00;-,0.00"; };
  Q_HistoricoCancelamentoPagFor =
      QueryDaTela(this, "Q_HistoricoCancelamentoPagFor", kSqlHistoricoCancelamentoPagFor);
  DS_HistoricoCancelamentoPagFor =
      FonteDe(this, "DS_HistoricoCancelamentoPagFor", Q_HistoricoCancelamentoPagFor);
  Q_HistoricoCancelamento = QueryDaTela(this, "Q_HistoricoCancelamento", kSqlHistoricoCancelamento);
  DS_HistoricoCancelamento = FonteDe(this, "DS_HistoricoCancelamento", Q_HistoricoCancelamento);
  Q_HistoricoCancelamento->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };

  // The compensation of an advance sits on the notes' tab.
  lblTipoBaixa = Rotulo(this, "lblTipoBaixa", TabSheet6, "Tipo Baixa");
  cxGridTipoBaixaDBTableView1 =
      Grade(this, "cxGridTipoBaixa", TabSheet6, DS_TipoBaixa, &cxGridTipoBaixa);
  Colunas(cxGridTipoBaixaDBTableView1, {{"CHAVE", "Chave"},
                                        {"NUMERO_TITULO", "Número"},
                                        {"FORNECEDOR", "Fornecedor"},
                                        {"DATA_BAIXA", "Data Baixa"},
                                        {"VALOR_PAGO", "Valor Pago"}});
  Panel_TotalAdiantamento = Painel(this, "Panel_TotalAdiantamento", TabSheet6, alBottom);
  TWinControl* p = Panel_TotalAdiantamento;
  Rotulo(this, "lblValorAdiantamento", p, "Valor Título");
  DBText_ValorAdiantamento =
      TextoDB(this, "DBText_ValorAdiantamento", p, DS_Total, "VALOR_ADIANTAMENTO");
  Rotulo(this, "lblCompensado", p, "Compensado");
  DBText_Compensado = TextoDB(this, "DBText_Compensado", p, DS_Total, "T_COMPENSADO");
  Rotulo(this, "lblRessarcido", p, "Ressarcido");
  DBText_Ressarcido = TextoDB(this, "DBText_Ressarcido", p, DS_Total, "T_RESARCIDO");
  Rotulo(this, "lblSaldo", p, "Saldo");
  DBText_Saldo = TextoDB(this, "DBText_Saldo", p, DS_Total, "SALDO");

  TabSheet7 = Pagina(this, "TabSheet7", PageControl1, "Histórico Cancelamento PagFor");
  Colunas(Grade(this, "cxGridCancelamentoPagFor", TabSheet7, DS_HistoricoCancelamentoPagFor,
                &cxGridCancelamentoPagFor),
          {{"CHAVE", "Chave"},
           {"NUMERO_PAGAMENTO", "Número Pagamento"},
           {"DATA_PAGAMENTO", "Data Pagamento"},
           {"MODALIDADE", "Modalidade"},
           {"RETORNO", "Retorno"},
           {"DATA_BAIXA", "Data Baixa"},
           {"USUARIO", "Usuário"},
           {"DATA", "Data"}});
  tbs_Conversao = Pagina(this, "tbs_Conversao", PageControl1, "Conversão");
  const std::vector<std::pair<const char*, const char*>> conversao = {
      {"LOCAL", "Local"},
      {"EMPRESA", "Empresa"},
      {"CHAVE", "Chave"},
      {"ESP", "Esp"},
      {"NUMERO_TITULO", "Número Título"},
      {"EMISSAO", "Emissão"},
      {"VENCIMENTO", "Vencimento"},
      {"VALOR", "Valor"}};
  Rotulo(this, "lblConversaoOrigem", tbs_Conversao, "Origem");
  Colunas(Grade(this, "cxGridConversaoOrigem", tbs_Conversao, DS_ConversaoOrigem,
                &cxGridConversaoOrigem),
          conversao);
  Rotulo(this, "lblConversaoDestino", tbs_Conversao, "Destino");
  Colunas(Grade(this, "cxGridConversaoDestino", tbs_Conversao, DS_ConversaoDestino,
                &cxGridConversaoDestino),
          conversao);
  tabTitulosAdiantamento =
      Pagina(this, "tabTitulosAdiantamento", PageControl1, "Títulos de Adiantamento");
  Colunas(Grade(this, "cxGridTitulosAdiantamento", tabTitulosAdiantamento, DS_TitulosAdiantamento,
                &cxGridTitulosAdiantamento),
          {{"CHAVE", "Chave"},
           {"NUMERO_TITULO", "Número Título"},
           {"VALOR_TITULO", "Valor Título"},
           {"DATA_BAIXA", "Data Baixa"},
           {"FORNECEDOR", "Fornecedor"},
           {"VALOR_PAGO", "Valor Pago"}});
  lblTotalPago = Rotulo(this, "lblTotalPago", tabTitulosAdiantamento, "Total Pago");
  Q_TitulosAdiantamento->AfterOpen = [this](TDataSet& d) {
    for (const char* campo : {"VALOR_TITULO", "VALOR_PAGO", "TOTAL_PAGO"})
      d.FieldByName(campo)->DisplayFormat = ",0.00;-,0.00";
    lblTotalPago->Caption =
        "Total Pago " +
        FormatFloat(",0.00;-,0.00", ValorOuZero(d.FieldByName("TOTAL_PAGO")->Value()));
  };
  tbHistoricoCancelamentoBaixa =
      Pagina(this, "tbHistoricoCancelamentoBaixa", PageControl1, "Hist. Cancelamento Baixa");
  Colunas(Grade(this, "cxGridHistoricoCancelamento", tbHistoricoCancelamentoBaixa,
                DS_HistoricoCancelamento, &cxGridHistoricoCancelamento),
          {{"DATA_CRIACAO", "Cancelamento"},
           {"USUARIO", "Usuário"},
           {"DATA", "Baixa"},
           {"VALOR", "Valor"}});
}

namespace {

// The settlements' statement as `sql` says, handed to the query only when it
// holds another: each show and each sum reopens the same one or the other.
void DefineSqlBaixa(TQuery* Baixa, const std::string& sql) {
  TStrings linhas;
  linhas.SetText(sql);
  if (linhas.Lines() != Baixa->SQL.Lines()) Baixa->SQL.SetText(sql);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::AbreBaixas() {
  Q_Baixa->Close();
  if (!sql_baixa.empty()) DefineSqlBaixa(Q_Baixa, sql_baixa);
  Q_Baixa->ParamByName("sequencial")
      .SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_Baixa->ParamByName("HOJE").SetValue(Variant(DateOf(DataHoraServidor())));
  Q_Baixa->Open();
}

void TF_Titulo_Pagar_Detalhe::AbreResumoBaixas() {
  const Variant chave = Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  Q_ConfigVorta->Close();
  Q_ConfigVorta->ParamByName("sequencial_titulo_pagar").SetValue(chave);
  Q_ConfigVorta->Open();
  Q_Resumo->Close();
  Q_Resumo->ParamByName("sequencial").SetValue(chave);
  Variant m1, m2;
  if (!Q_ConfigVorta->IsEmpty()) {
    m1 = Q_ConfigVorta->FieldByName("moeda_internacional1")->Value();
    m2 = Q_ConfigVorta->FieldByName("moeda_internacional2")->Value();
  }
  Q_Resumo->ParamByName("moeda_internacional1").SetValue(m1);
  Q_Resumo->ParamByName("moeda_internacional2").SetValue(m2);
  Q_Resumo->Open();
  MostraResumoBaixas();
}

void TF_Titulo_Pagar_Detalhe::MostraResumoBaixas() {
  TQuery* t = Titulo();
  auto valor = [](TDataSet* d, const char* campo) {
    return d->Active() && !d->IsEmpty()
               ? FormatFloat(",0.00", ValorOuZero(d->FieldByName(campo)->Value()))
               : FormatFloat(",0.00", 0);
  };
  lblValorOriginal->Caption = valor(t, "VALOR_TITULO");
  lblValorAtualizadoResumo->Caption = valor(t, "VALOR_ATUALIZADO");
  lblValorLiquidado->Caption = valor(Q_Resumo, "valor_liquidado_n");
  lblValorLiquidado1->Caption = valor(Q_Resumo, "valor_liquidado1_e");
  lblValorLiquidado2->Caption = valor(Q_Resumo, "valor_liquidado2_e");
  lblValorEmAberto->Caption = Q_Baixa->Active() && !Q_Baixa->IsEmpty()
                                  ? valor(Q_Baixa, "VALOR_ABERTO")
                                  : valor(t, "VALOR_ATUALIZADO");
  lblValorCambio->Caption = valor(t, "VALOR_CAMBIO");
  lblCotacaoHoje->Caption = valor(t, "COTACAO_HOJE");
  lblValorTotalDolar->Caption = valor(t, "VALOR_TOTAL");
  lblValorAtualizadoDolar->Caption = valor(t, "VALOR_ATUALIZADO_DOLAR");
  lblValorLiquidoDolar->Caption = valor(t, "VALOR_LIQUIDO_DOLAR");
}

void TF_Titulo_Pagar_Detalhe::ExibePaineisMoeda(bool Visivel) {
  pMoedaNacional->SetVisible(true);
  pLegenda->SetVisible(true);
  pCotacao->SetVisible(Visivel);
  pMoedaEstrangeira->SetVisible(Visivel);
  pMoedaNacional->Width = Visivel ? 200 : 400;
}

void TF_Titulo_Pagar_Detalhe::ConfiguraResumoBaixas() {
  TQuery* t = Titulo();
  Q_Simbolos->Close();
  Q_Simbolos->ParamByName("sequencial_titulo_pagar")
      .SetValue(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_Simbolos->Open();
  if (Q_Simbolos->IsEmpty()) {
    lblLiquidado1->SetVisible(false);
    lblValorLiquidado1->SetVisible(false);
    return;
  }
  pMoedaNacional->Caption =
      "Moeda Nacional (" + Q_Simbolos->FieldByName("cifra_nacional")->AsString() + ") ";
  pMoedaEstrangeira->Caption = t->FieldByName("CIFRA")->AsString();
  const Variant indice = t->FieldByName("CODIGO_INDICE")->Value();
  if (!indice.IsNull() && indice.AsString() != configuracao_.Valor("MOEDA_NACIONAL").AsString()) {
    ExibePaineisMoeda(true);
    pMoedaEstrangeira->Caption = BuscaCifraMoeda(indice);
  } else {
    ExibePaineisMoeda(false);
  }
  AjustaLinhasLiquidado();
}

void TF_Titulo_Pagar_Detalhe::AjustaLinhasLiquidado() {
  const std::string estrangeira1 = Q_Simbolos->FieldByName("cifra_estrangeira1")->AsString();
  const std::string internacional1 = Q_Simbolos->FieldByName("cifra_internacional1")->AsString();
  const std::string internacional2 = Q_Simbolos->FieldByName("cifra_internacional2")->AsString();
  const double conta = ValorOuZero(Q_Simbolos->FieldByName("conta_moeda_internacional")->Value());
  auto linha = [](TLabel* rotulo, TLabel* valor, bool visivel) {
    rotulo->SetVisible(visivel);
    valor->SetVisible(visivel);
  };
  lblLiquidado1->Caption = "Liquidado";
  lblLiquidado2->Caption = "Liquidado";
  if (estrangeira1.empty() && conta == 0 && internacional1.empty() && internacional2.empty()) {
    linha(lblLiquidado1, lblValorLiquidado1, false);
    linha(lblLiquidado2, lblValorLiquidado2, false);
  } else if (conta != 1 && internacional1.empty() && internacional2.empty()) {
    linha(lblLiquidado1, lblValorLiquidado1, true);
    lblLiquidado1->Caption = "Liquidado (" + estrangeira1 + ") ";
    linha(lblLiquidado2, lblValorLiquidado2, false);
  } else {
    pMoedaEstrangeira->Caption += " (" + internacional1 + ") ";
    linha(lblLiquidado1, lblValorLiquidado1, !internacional1.empty());
    if (!internacional1.empty()) lblLiquidado1->Caption += " (" + internacional1 + ") ";
    linha(lblLiquidado2, lblValorLiquidado2, !internacional2.empty());
    if (!internacional2.empty()) lblLiquidado2->Caption += " (" + internacional2 + ") ";
  }
}

void TF_Titulo_Pagar_Detalhe::ConfiguraAbasConversaoAdiantamento() {
  const Variant chave = Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  auto conversao = AbreQuery(kSqlConversaoDoTitulo, {{"SEQUENCIAL_TITULO", chave}});
  const Variant sequencial = conversao->IsEmpty() ? Variant(0) : conversao->Fields(0)->Value();
  for (TQuery* q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_CONVERSAO").SetValue(sequencial);
    q->Open();
  }
  tbs_Conversao->TabVisible = !Q_ConversaoDestino->IsEmpty();
  Q_TitulosAdiantamento->Close();
  Q_TitulosAdiantamento->ParamByName("sequencial_titulo_pagar").SetValue(chave);
  Q_TitulosAdiantamento->Open();
  tabTitulosAdiantamento->TabVisible = !Q_TitulosAdiantamento->IsEmpty();
}

double TF_Titulo_Pagar_Detalhe::TotalBaixasSemModalidade() {
  Q_Baixa->Close();
  DefineSqlBaixa(Q_Baixa,
                 SubstituiTexto(sql_baixa.empty() ? Q_Baixa->SQL.Text() : sql_baixa, "/*FILTRO*/",
                                "AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
  Q_Baixa->ParamByName("sequencial")
      .SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_Baixa->ParamByName("HOJE").SetValue(Variant(DateOf(DataHoraServidor())));
  Q_Baixa->Open();
  if (Q_Baixa->IsEmpty()) return 0;
  const TBookmark antes = Q_Baixa->GetBookmark();
  Q_Baixa->DisableControls();
  double total = 0;
  for (Q_Baixa->First(); !Q_Baixa->Eof(); Q_Baixa->Next()) {
    const double bruto = ValorOuZero(Q_Baixa->FieldByName("VALOR_BRUTO")->Value());
    total += ValorOuZero(Q_Baixa->FieldByName("ESTORNO")->Value()) != 0 ? -bruto : bruto;
  }
  Q_Baixa->GotoBookmark(antes);
  Q_Baixa->EnableControls();
  return total;
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TObject*) {
  TTabSheet* aba = PageControl1->ActivePage();
  // Opening a tab is looking: what it derives is no change of the person.
  const bool limpo = !Alterado();
  olhando_ = true;
  // A snapshot that fails gives way to an error already on its way.
  ScopeExit fim([this, limpo] {
    olhando_ = false;
    if (limpo) TiraRetrato(true);
  });
  if (aba == TabSheet4) AbreModalidades();
  if (aba == TabSheet2) GeraCustoTituloPagar();
  desabilita_origem_avulso();
  if (aba == TabSheet3) {
    TQuery* t = Titulo();
    const Variant indice = t->FieldByName("CODIGO_INDICE")->Value();
    if (!indice.IsNull() && indice.AsString() != configuracao_.Valor("MOEDA_NACIONAL").AsString()) {
      ExibePaineisMoeda(true);
      pMoedaEstrangeira->Caption = BuscaCifraMoeda(indice);
    } else {
      ExibePaineisMoeda(false);
    }
    if (ValorOuZero(t->FieldByName("VALOR_ABERTO")->Value()) == 0 && t->Editing() &&
        ValorOuZero(t->FieldByName("COTACAO_HOJE")->Value()) != 0)
      t->FieldByName("COTACAO_HOJE")->SetValue(Variant(0));
  }
  if (aba == tbFavorecido) AjustaRotuloFavorecido();
}

}  // namespace vorta
