#include "edocs/lookups/U_ExpedicaoNovoConsultaClienteSefaz.h"

namespace vorta {

namespace {

// The shipment's orders; of a shipment loaded at the master place ('M')
// only those loaded locally ('L').
const char* const kSqlPedidos = R"sql(
SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, C.CGC, C.UF,
       SUBSTR(C.NOME_FANTAZIA, 1, 22) NOME_FANTAZIA, C.TIPO_PESSOA
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C,
       VORTA_VEN.ROMANEIO R
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND ((R.LOCAL_EXPEDICAO = 'M' AND P.LOCAL_EXPEDICAO = 'L') OR R.LOCAL_EXPEDICAO <> 'M')
 ORDER BY P.SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlSituacao = R"sql(
UPDATE VORTA_VEN.PEDIDO SET SITUACAO_SEFAZ_EXPEDICAO = :SITUACAO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

}  // namespace

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner)
    : TConsultaClienteSefaz(owner) {}

const char* TF_ExpedicaoNovoConsultaClienteSefaz::SqlPedidos() const { return kSqlPedidos; }

const char* TF_ExpedicaoNovoConsultaClienteSefaz::SqlSituacaoPedido() const { return kSqlSituacao; }

std::string TF_ExpedicaoNovoConsultaClienteSefaz::DesfechoPessoaFisica() const {
  return " HABILITADO      |     NÃO    |";
}

std::string TF_ExpedicaoNovoConsultaClienteSefaz::DesfechoNaoConsultado(int) const {
  return " NAO CONSULTADO  |     NÃO    |";
}

}  // namespace vorta
