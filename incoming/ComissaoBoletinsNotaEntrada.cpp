/*
 * Looks up, checks and ties what an incoming note refers to on the sales side: a commission
 * closing or return bulletins. The two searches bind values from the note's current row and hand
 * back what was picked, without writing it to the note. ConfereFechamentoComissao then tests the
 * closing whose id the note holds. For bulletins, items and value are read by bulletin id, while
 * linking and unlinking run an UPDATE at once. Those updates and the bulletin search share the
 * NOTA_ENTRADA flag: a bulletin is offered only while it is null or 0.
 */
#include "incoming/ComissaoBoletinsNotaEntrada.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

// OPCAO_DEVOLUCAO decides which outgoing note is shown: 'C' and 'N' use the one recorded on the
// bulletin, while another value or null takes the highest SEQUENCIAL_NOTA_SAIDA of the bulletin's
// order. The LEFT JOIN keeps a bulletin without an outgoing note, with NF null.
const char* const kSqlBoletinsNota = R"sql(
SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,
       DECODE(NVL(B.GERA_RECEPCAO_FISICA, 0), 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA,
       NS.NOTA_SAIDA NF,
       DECODE(B.OPERACAO, 'I', 'Integral', 'P', 'Parcial', '') TIPO_DEVOLUCAO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
  LEFT JOIN VORTA_MAT.NOTA_SAIDA NS
    ON NS.SEQUENCIAL_NOTA_SAIDA = CASE WHEN B.OPCAO_DEVOLUCAO IN ('C', 'N') THEN B.SEQUENCIAL_NOTA_SAIDA
                                       ELSE (SELECT MAX(N2.SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA N2
                                              WHERE N2.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) END
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(B.OPERACAO, ' ') <> 'R'
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV
)sql";

namespace {

// The closings of the supplier's representative: calculated, created since
// the day the configured start falls on and not used by another note.
constexpr const char* kSqlPesquisaFechamentoComissao = R"sql(
SELECT R.CODIGO_REPRESENTANTE "Código Representante", R.NOME_FANTASIA "Nome Fantasia",
       CA.VALOR "Valor", CA.ID_CONTA_CORRENTE_AGENTE "Código Fechamento Comissão"
  FROM VORTA_FIN.CONTA_CORRENTE_AGENTE CA, VORTA_FIN.REPRESENTANTE R, VORTA_MAT.FORNECEDOR F
 WHERE R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CA.DATA_CRIACAO >= (SELECT TRUNC(C.INICIO_FECHAMENTO_COMISSAO) FROM VORTA.CONFIG_VORTA C)
   AND CA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_AGENTE = CA.ID_CONTA_CORRENTE_AGENTE
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)
)sql";

// The exit compares with the configured start's time of day: a closing of
// that day made before it is offered by the search but not accepted.
constexpr const char* kSqlFechamentoComissao = R"sql(
SELECT CA.ID_CONTA_CORRENTE_AGENTE, F.CODIGO_FORNECEDOR
  FROM VORTA_FIN.CONTA_CORRENTE_AGENTE CA, VORTA_FIN.REPRESENTANTE R, VORTA_MAT.FORNECEDOR F
 WHERE CA.ID_CONTA_CORRENTE_AGENTE = :ID_CONTA_CORRENTE_AGENTE
   AND R.CODIGO_REPRESENTANTE = CA.CODIGO_REPRESENTANTE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND CA.DATA_CRIACAO >= (SELECT C.INICIO_FECHAMENTO_COMISSAO FROM VORTA.CONFIG_VORTA C)
   AND CA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_AGENTE = CA.ID_CONTA_CORRENTE_AGENTE
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY F.CODIGO_FORNECEDOR
)sql";

// The customer's free bulletins in the note's company; the customer and its
// head-office CNPJ are bound, as the clerk typed them on the note.
constexpr const char* kSqlPesquisaBoletins = R"sql(
SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data", B.SEQUENCIAL_PEDIDO "Pedido",
       DECODE(NVL(B.GERA_RECEPCAO_FISICA, 0), 1, 'Sim', 'Não') "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
   AND NVL(B.NOTA_ENTRADA, 0) = 0
   AND NVL(B.OPERACAO, ' ') <> 'R'
   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (B.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC_CLIENTE)
)sql";

// COUNT without GROUP BY gives one row even for an unknown bulletin, so BoletimPossuiItens can
// read the first field without testing for an empty result. A bulletin whose OPERACAO is 'R'
// counts 0, whatever items it has.
constexpr const char* kSqlItensBoletim = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I, VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV
   AND NVL(B.OPERACAO, ' ') <> 'R'
)sql";

// Lines of one product with the same price and unit are added up before rounding, then the rounded
// groups are summed. Two lines of 0.333 kg at 1.00 make 0.666 and round to 0.67; rounding each
// line first would give 0.66. A null unit is weighed like 'KG', and a null weight, quantity or
// price counts as 0. The outer aggregate returns a row even for a bulletin without items: value 0
// and a null customer.
constexpr const char* kSqlValorBoletim = R"sql(
SELECT NVL(SUM(V.VALOR), 0) VALOR, MAX(V.CODIGO_CLIENTE) CODIGO_CLIENTE
  FROM (SELECT ROUND(SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN NVL(I.PESO, 0)
                              ELSE NVL(I.QUANTIDADE, 0) END * NVL(I.VALOR_UNITARIO, 0)), 2) VALOR,
               MAX(B.CODIGO_CLIENTE) CODIGO_CLIENTE
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I
         WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
           AND I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
         GROUP BY I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.CODIGO_UNIDADE_MEDIDA) V
)sql";

// Leaves NOTA_ENTRADA as it is: the bulletin search tests that flag and not the link, so a
// bulletin linked this way can still be offered.
constexpr const char* kSqlVinculaBoletim = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' 
)sql";

constexpr const char* kSqlVinculaBoletimUsado = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ,NOTA_ENTRADA = 1 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' 
)sql";

constexpr const char* kSqlDesvinculaBoletim = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
)sql";

constexpr const char* kSqlDesvinculaBoletimUsado = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL ,NOTA_ENTRADA = 0 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
)sql";

}  // namespace

// The note's own number is bound so that a closing already on this note stays in the list; only
// closings held by other notes are left out.
Variant PesquisaFechamentoComissao(TDataSet& Nota) {
  return F_PesquisaGlobal5->Open(
      kSqlPesquisaFechamentoComissao, 4, "", pgWordSearch, 1, 1,
      {{"CODIGO_FORNECEDOR", Nota.FieldByName("CODIGO_FORNECEDOR")->Value()},
       {"SEQUENCIAL_NOTA_ENTRADA", Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
}

std::string ConfereFechamentoComissao(TDataSet& Nota) {
  auto f = AbreQuery(
      kSqlFechamentoComissao,
      {{"ID_CONTA_CORRENTE_AGENTE", Nota.FieldByName("ID_CONTA_CORRENTE_AGENTE")->Value()},
       {"SEQUENCIAL_NOTA_ENTRADA", Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // An unknown closing, one not calculated, one too old and one taken by another note all end
  // here, with the same message. The test must come before the supplier is read, which needs a
  // row.
  if (f->IsEmpty()) return "Comissão de Fechamento inválida ou não foi fechada a comissão!";
  if (!(f->FieldByName("CODIGO_FORNECEDOR")->Value() ==
        Nota.FieldByName("CODIGO_FORNECEDOR")->Value()))
    return "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!";
  return {};
}

// Matches by customer code or by head-office CNPJ, so bulletins of other customers under the same
// head office are listed too. Trim keeps padding in the typed CNPJ from spoiling the equality.
Variant PesquisaBoletimDevolucao(TDataSet& Nota) {
  return F_PesquisaGlobal5->Open(
      kSqlPesquisaBoletins, 1, "", pgWordSearch, 1, 1,
      {{"CODIGO_EMPRESA", Nota.FieldByName("CODIGO_EMPRESA")->Value()},
       {"CODIGO_CLIENTE", Nota.FieldByName("CODIGO_CLIENTE")->Value()},
       {"CGC_CLIENTE", Variant(Trim(Nota.FieldByName("CGC_CLIENTE")->AsString()))}});
}

bool BoletimPossuiItens(const Variant& Boletim) {
  return ValorOuZero(AbreQuery(kSqlItensBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", Boletim}})
                         ->Fields(0)
                         ->Value()) != 0;
}

TValorBoletim ValorBoletim(const Variant& Boletim) {
  auto b = AbreQuery(kSqlValorBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", Boletim}});
  return {ValorOuZero(b->FieldByName("VALOR")->Value()), b->FieldByName("CODIGO_CLIENTE")->Value()};
}

void VinculaBoletim(const Variant& Boletim, const Variant& Nota, bool MarcaUsado) {
  ExecutaSQL(MarcaUsado ? kSqlVinculaBoletimUsado : kSqlVinculaBoletim,
             {{"SEQUENCIAL_NOTA_ENTRADA", Nota}, {"ID_BOLETIM_OCORRENCIA_DEV", Boletim}});
}

// MarcaUsado has to be the value used when linking: with false, a bulletin marked as used keeps
// NOTA_ENTRADA at 1 and stays out of the search. The update goes by the bulletin alone and clears
// its link to whichever note it has.
void DesvinculaBoletim(const Variant& Boletim, bool MarcaUsado) {
  ExecutaSQL(MarcaUsado ? kSqlDesvinculaBoletimUsado : kSqlDesvinculaBoletim,
             {{"ID_BOLETIM_OCORRENCIA_DEV", Boletim}});
}

}  // namespace vorta
