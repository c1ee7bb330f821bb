/*
 * Finds the current accounts that may be used for a settlement, either by exact number or through
 * a search by name. Both ways apply the same three limits: the account is active, it belongs to an
 * allowed company when the local-company setting is on, and the database permits it for the
 * settlement type. PesquisaContaBaixa gives back an account number, which ContaDaBaixa can turn
 * into the account's row when given the same company and type.
 */
#include "finance/recebimento/ContaBaixa.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// With empresa_local 0 the company is ignored. Otherwise, for company 3, accounts of company 3
// match, and so do those of company 1 if a FILIAL row has codigo_empresa 1 and
// codigo_empresa_filial 3.
constexpr const char* kSqlConta = R"sql(
select C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta, B.codigo_banco,
       B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia
  from VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.AGENCIA A, VORTA_FIN.BANCO B
 where C.numero_conta = :conta
   and A.sequencial_agencia = C.sequencial_agencia
   and B.codigo_banco = A.codigo_banco
   and C.Ativa = 'S'
   AND (:empresa_local = 0
        OR (    (c.codigo_empresa = :codigo_empresa)
             OR (c.codigo_empresa IN (SELECT f.codigo_empresa FROM VORTA_FIS.FILIAL f
                                       WHERE f.codigo_empresa_filial = :codigo_empresa))))
   AND vorta_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1
)sql";

// Its active, company and permission conditions repeat those of kSqlConta; change them together,
// or the search may offer accounts that ContaDaBaixa does not find.
constexpr const char* kSqlPesquisaConta = R"sql(
select c.numero_conta "Conta", c.nome "Nome", a.nome "Agência"
  from VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a
 where a.sequencial_agencia = c.sequencial_agencia
   and c.Ativa = 'S'
   and c.nome like :WordSearch
   AND (:empresa_local = 0
        OR (    (c.codigo_empresa = :codigo_empresa)
             OR (c.codigo_empresa IN (SELECT f.codigo_empresa FROM VORTA_FIS.FILIAL f
                                       WHERE f.codigo_empresa_filial = :codigo_empresa))))
   AND vorta_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1
)sql";

// The account number stays the first column here too, since both searches are called with result
// column 1.
constexpr const char* kSqlPesquisaContaBanco = R"sql(
select c.numero_conta "Conta", c.nome "Nome", a.nome "Agência", b.nome "Banco"
  from VORTA_FIN.CONTA_CORRENTE c, VORTA_FIN.AGENCIA a, VORTA_FIN.BANCO b
 where a.sequencial_agencia = c.sequencial_agencia
   and b.codigo_banco = a.codigo_banco
   and c.nome like :WordSearch
   and c.Ativa = 'S' 
   AND (:empresa_local = 0
        OR (    (c.codigo_empresa = :codigo_empresa)
             OR (c.codigo_empresa IN (SELECT f.codigo_empresa FROM VORTA_FIS.FILIAL f
                                       WHERE f.codigo_empresa_filial = :codigo_empresa))))
   AND vorta_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, c.sequencial_conta_corrente) = 1
)sql";

// Only a setting equal to 1 turns the company filter on; a missing one counts as 0.
Variant EmpresaLocal() {
  return Variant(ValorOuZero(ValorConfiguracao("utiliza_empresa_local")) == 1 ? 1.0 : 0.0);
}

}  // namespace

// The caller owns the opened query and must check it for rows, as an unknown, inactive or
// forbidden account gives an empty result.
Owned<TQuery> ContaDaBaixa(const std::string& Numero, const Variant& Empresa, const Variant& Tipo) {
  return AbreQuery(kSqlConta, {{"conta", Variant(Numero)},
                               {"empresa_local", EmpresaLocal()},
                               {"codigo_empresa", Empresa},
                               {"tipo_baixa", Tipo}});
}

Variant PesquisaContaBaixa(const Variant& Empresa, const Variant& Tipo, bool ComBanco) {
  return PesquisaPalavra(
      ComBanco ? kSqlPesquisaContaBanco : kSqlPesquisaConta, 1,
      {{"empresa_local", EmpresaLocal()}, {"codigo_empresa", Empresa}, {"tipo_baixa", Tipo}});
}

}  // namespace vorta
