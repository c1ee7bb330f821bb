/*
 * Test fixture that seeds one entry note and drives the note list and its detail form through
 * simulated clicks. Nota must run before NoDetalhe when a test expects that note on screen, and
 * both should get the same automatica value.
 */
#include "livestock/settlement/tests/NotaAcertoTest.h"

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

NotaAcertoTest::NotaAcertoTest() {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 1, CATEGORIA_A_PRAZO = 51");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
}

NotaAcertoTest::~NotaAcertoTest() { F_PesquisaGlobal5 = nullptr; }

// The amount goes into the SQL as text with six decimals, so 1000 becomes 1000.000000, and fills
// both totals.
void NotaAcertoTest::Nota(double valor, bool automatica) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, "
      "CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL, "
      "TOTAL_PRODUTOS, SITUACAO, ORIGEM, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, "
      "TIPO_FRETE, ID_PROPRIEDADE_RURAL) VALUES (901, 80, 1, 11, '1', 'NF', "
      "TO_DATE('14/03/2024', 'DD/MM/YYYY'), TO_DATE('15/03/2024', 'DD/MM/YYYY'), " +
      std::to_string(valor) + ", " + std::to_string(valor) + ", 'F', 'F', 51, 1, 'C', 10)");
  // The item is fixed at 25 x 40 = 1000 whatever valor is, so only a valor of 1000 agrees with it.
  if (automatica)
    db.exec(
        "INSERT INTO VORTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, "
        "SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) "
        "VALUES (1901, 901, 1, 25, 40, 1000)");
}

void NotaAcertoTest::NoDetalhe(const std::function<void(TF_NotaEntradaDetalhe&)>& acao,
                               bool automatica) {
  auto* lista = make<TF_NotaEntrada>(&Application(), "F_NotaEntrada");
  lista->Show();
  if (automatica) lista->RadioButton2->userClick();
  // Registered before the B_Altera click, which opens the modal detail. The handler runs acao and
  // then leaves through B_Sair.
  ui.onModal<TF_NotaEntradaDetalhe>([&](TF_NotaEntradaDetalhe& d) {
    acao(d);
    d.B_Sair->userClick();
  });
  lista->B_Altera->userClick();
  lista->B_Sair->userClick();
  lista->Free();
}

}  // namespace vorta
