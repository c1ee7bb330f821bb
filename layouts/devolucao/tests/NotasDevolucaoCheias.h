#pragma once
// A return as full as the return-note forms take it.
#include "layouts/devolucao/tests/NotasDevolucaoTest.h"

namespace vorta {

// The fixture's return made full: fifteen product rows (product 8, then
// product 9 fourteen times) and two discounts (the 5% of 12,50 and a 2%
// promotion of no value), the note's observations in three slices (122, 122
// and 6 characters), carrier 7 with every field, and seven referenced
// outgoing notes.
class NotasDevolucaoCheias : public NotasDevolucao {
 protected:
  NotasDevolucaoCheias() {
    for (int i = 0; i < 13; ++i) Item(110 + i, 9, 1, 2, 3);
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, "
        "SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (2, 900, 'PR', 2, 0)");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, "
        "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, INSCRICAO_ESTADUAL, TELEFONE, "
        "PLACA_VEICULO) VALUES (7, 'TRANSPORTES SUL', '98765432000155', 'AV BRASIL', '900', "
        "'CENTRO', 'DOURADOS', 'MS', '79800-000', '28.111.222-3', '6734440000', 'ABC1234')");
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 7, TIPO_FRETE = 'C', "
        "ESPECIE_VOLUMES = 'CAIXAS', DESPESAS_ACESSORIAS = 4.5, FRETE = 7.25");
    for (int n = 1; n <= 6; ++n) {
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
          "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO) VALUES (:S, :N, 4, 10, 3, "
          ":D)",
          {{"S", Variant(900 + n)}, {"N", Variant(4321 + n)}, {"D", Variant(45360 + n)}});
      db.exec(
          "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
          "SEQUENCIAL_NOTA_SAIDA, ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (1, :S, :I)",
          {{"S", Variant(900 + n)}, {"I", Variant(11 + n)}});
    }
  }
};

}  // namespace vorta
