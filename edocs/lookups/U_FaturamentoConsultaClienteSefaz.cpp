#include "edocs/lookups/U_FaturamentoConsultaClienteSefaz.h"

namespace vorta {

namespace {

// The shipment's own orders and those of the shipments it is the master of.
const char* const kSqlPedidosFaturamentoConsultaClienteSefaz = R"sql(
SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, C.CGC, C.UF,
       SUBSTR(C.NOME_FANTAZIA, 1, 22) NOME_FANTAZIA, C.TIPO_PESSOA
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND P.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
                                  WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
                                 UNION
                                 SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
                                  WHERE R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)
 ORDER BY P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlSituacaoFaturamentoConsultaClienteSefaz = R"sql(
UPDATE VORTA_VEN.PEDIDO SET SITUACAO_SEFAZ_FATURAMENTO = :SITUACAO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

}  // namespace

TF_FaturamentoConsultaClienteSefaz::TF_FaturamentoConsultaClienteSefaz(TComponent* owner)
    : TConsultaClienteSefaz(owner) {}

const char* TF_FaturamentoConsultaClienteSefaz::SqlPedidos() const {
  return kSqlPedidosFaturamentoConsultaClienteSefaz;
}

const char* TF_FaturamentoConsultaClienteSefaz::SqlSituacaoPedido() const {
  return kSqlSituacaoFaturamentoConsultaClienteSefaz;
}

std::string TF_FaturamentoConsultaClienteSefaz::DesfechoPessoaFisica() const {
  return " HABILITADO      |     NAO    |";
}

std::string TF_FaturamentoConsultaClienteSefaz::DesfechoNaoConsultado(int resultado) const {
  return resultado == 9 ? " NAO CONSULTADO  |     NÃO    |" : " NAO CONSULTADO |     NÃO     |";
}

}  // namespace vorta
