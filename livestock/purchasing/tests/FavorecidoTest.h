#pragma once
// The fixture of the payee tests (advances and payee accounts): the
// purchase-order fixture with the tax-id masks, two banks and rancher 180
// (code 80, a natural person) holding a checking account kept for "COMPRA"
// advances in bank 1 (register account 900) and, as supplier 500, an
// account in bank 237 on his supplier record; the shared search dialog.
#include "frame/C_PesquisaGlobal5.h"
#include "livestock/purchasing/tests/PurchasingTest.h"

namespace vorta {

class FavorecidoTest : public PurchasingTest {
 protected:
  FavorecidoTest() {
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET MASCARA_CNPJ = '99.999.999/9999-99;0;_', "
             "MASCARA_CPF = '999.999.999-99;0;_', PLANO_CONTAS_UNIFICADO = 0",
             "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '987.654.321-00', TIPO_ENTIDADE = 'F' "
             "WHERE ID_ENTIDADE = 180",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL'), "
             "(237, 'BRADESCO')",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
             "CODIGO_BANCO, CODIGO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, TIPO_CONTA) VALUES (500, "
             "180, 'ANTONIO DA BOA VISTA', '987.654.321-00', 237, '0450', '99887', 1)",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, "
             "ID_ENTIDADE, CODIGO_BANCO, AGENCIA, CONTA, NOME, ATIVA, TIPO, TIPO_CONTA) VALUES "
             "(900, 180, 1, '1234', '5678', 'ANTONIO DA BOA VISTA', 1, 'COMPRA', 1)",
         })
      db.exec(sql);
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  ~FavorecidoTest() override { F_PesquisaGlobal5 = nullptr; }
};

}  // namespace vorta
