// Releasing a slaughter batch to settlement from the order detail, and
// undoing it: the checks on the pens, the batch's closing, its price rows,
// the live and dead heads and the quota, and what the release locks.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// Expected wording of the two confirmations, shared by the tests. A test queues one with its reply
// before the click that raises it, so a changed prompt in the form has to be changed here too.
constexpr const char* kLiberar = "Deseja liberar a ordem de compra para o faturamento?";
constexpr const char* kDesfazer =
    "Deseja desfazer a liberação da ordem de compra para o faturamento?";

// The fixture starts from a state that can be released: order 101 with one item, closed batch 11
// and one complete price row. Each test then breaks or extends one part of it, so a refusal can be
// put down to that change alone.
class LiberaFaturamento : public PurchasingTest {
 protected:
  // The price row comes last because it points at rows inserted before it: batch 11, weight class
  // 6, typing 54 and carcass quality 24. Typing 70 differs from 54 in its GRAXARIA flag and is
  // there for the rendering case. The extra batch columns are passed as SQL text, which is why
  // 'VORTA' carries its own quotes.
  LiberaFaturamento() {
    InsereOrdem({101});
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereLote(11, 101, 1, {{"DATA_ENCERRAMENTO", "45366"}, {"USUARIO_ENCERRAMENTO", "'VORTA'"}});
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO, "
             "TIPO_DESCONTO, PERCENTUAL_DESCONTO) VALUES (6, 1, 1, 'Boi 200', 200, 220, 1, 'P', 0)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO, "
             "GRAXARIA) VALUES (54, 'Normal', 0, 0)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO, "
             "GRAXARIA) VALUES (70, 'Graxaria', 0, 1)",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(24, 'Normal')",
         })
      db.exec(sql);
    InserePreco(1, "M");
  }
  // A complete price row of batch 11: 10 heads at 300, 2 % discount.
  void InserePreco(int id, const char* tipo, const std::string& extras = "") {
    // The figures agree with each other: 500 less 2 % is 490, and 52 % of 490 is 254.8, the
    // PESO_LIQUIDO. They are stored as literals, so changing one column later does not recompute
    // the others. Only the id and TIPO_PESO vary; the batch is fixed at 11.
    db.exec(
        "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
        "TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, "
        "PESO_LIQUIDO, VALOR_UNITARIO, VALOR_UNITARIO_ORIGINAL, ID_ESPECIE_GADO_NOTA, "
        "ESPECIE_PAUTA, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA) "
        "VALUES (:I, 11, :T, 10, 10, 500, 2, 52, 254.8, 300, 300, 1, 1, 6, 54, 24)",
        {{"I", Variant(id)}, {"T", Variant(std::string(tipo))}});
    // The extras are spliced into the SET clause as raw SQL, for example "QUANTIDADE = 11", and
    // touch only the row just inserted. Text values in them need their own quotes.
    if (!extras.empty())
      db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET " + extras + " WHERE ID_LOTE_ABATE_PRECO = :I",
              {{"I", Variant(id)}});
  }
  // Runs acao on the batch tab of order 101, then goes through the closing steps. Changes to the
  // database that the form must see on opening belong before this call. The form is left without
  // saving, yet tests still count the released batch afterwards, so the release must reach the
  // database by itself and not through saving the order. A failed ASSERT inside acao only leaves
  // the lambda; the closing steps still run.
  void NosLotes(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
    if (!lista) AbreLista();
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.TabSheet12);
      acao(d);
      RespondePesosDivergentes();
      SaiSemGravar(d);
    });
  }
  // Counts over the whole table, not just batch 11. With the fixture's single batch the result is
  // 0 or 1.
  long long Liberados() {
    return db.count("VORTA_PEC.LOTE_ABATE", "DATA_LIBERACAO_FAT IS NOT NULL");
  }
  // Also counts the whole table; the fixture has one item, so a match gives 1. The status is
  // quoted here, so callers pass the bare letter.
  long long Itens(const char* situacao) {
    return db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO",
                    std::string("SITUACAO = '") + situacao + "'");
  }
};

// A closed batch is released and the release undone; the release locks the
// prices and the negotiation, the undo opens them again.
TEST_F(LiberaFaturamento, AClosedBatchIsReleasedAndTheReleaseUndone) {
  NosLotes([&](TF_OrdemCompraDetalhe& d) {
    ASSERT_TRUE(d.b_LiberaFaturamento->Enabled());
    EXPECT_EQ(d.b_LiberaFaturamento->Hint, "Libera Ordem de Compra para o Faturamento.");
    // Answering No must leave the batch untouched, which the count of 0 after the click proves
    // before the same question is answered with Yes.
    ui.expectDlg(mtConfirmation, kLiberar).reply(mrNo);
    d.b_LiberaFaturamento->userClick();
    EXPECT_EQ(Liberados(), 0);
    ui.expectDlg(mtConfirmation, kLiberar).reply(mrYes);
    d.b_LiberaFaturamento->userClick();
    EXPECT_EQ(Liberados(), 1);
    // One button serves both directions, and its hint tells which one the next click takes. The
    // hint, the price button and the edit are read with the form still open, so they must refresh
    // right after the click.
    EXPECT_EQ(d.b_LiberaFaturamento->Hint,
              "Desfaz Liberação da Ordem de Compra para o Faturamento.");
    EXPECT_FALSE(d.SpeedButton1->Enabled());
    EXPECT_FALSE(d.DBEdit4->Enabled());
    // The flag must be down again once the click has finished, not stay raised for as long as the
    // batch is released.
    EXPECT_FALSE(d.vLiberandoFaturamento);
    ui.expectDlg(mtConfirmation, kDesfazer).reply(mrYes);
    d.b_LiberaFaturamento->userClick();
    EXPECT_EQ(Liberados(), 0);
    EXPECT_EQ(d.b_LiberaFaturamento->Hint, "Libera Ordem de Compra para o Faturamento.");
    EXPECT_TRUE(d.SpeedButton1->Enabled());
    EXPECT_TRUE(d.DBEdit4->Enabled());
  });
}

// A dead-weight batch not closed in the slaughter cannot be released.
TEST_F(LiberaFaturamento, ABatchStillOpenInTheSlaughterIsNotReleased) {
  // Only the closing user is cleared and DATA_ENCERRAMENTO stays filled, so the date alone does
  // not make a batch closed. The button remains enabled because this check happens on the click,
  // and the refusal comes without the release question being asked.
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET USUARIO_ENCERRAMENTO = NULL");
  NosLotes([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.b_LiberaFaturamento->Enabled());
    ui.expectBox(
        "Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi encerrado "
        "no Abate.");
    d.b_LiberaFaturamento->userClick();
  });
  EXPECT_EQ(Liberados(), 0);
}

// A pen of the order's receptions not put into a batch stops the release.
TEST_F(LiberaFaturamento, APenNotAllocatedStopsTheRelease) {
  // The pen is tied to the order through the chain reception 5, reception item 5, pen row 5. What
  // makes it unallocated is the NULL ID_LOTE_ABATE. Batch 11 stays closed and priced, so the pen
  // is the only obstacle, and it is reported before any confirmation.
  db.exec(
      "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
      "ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO) VALUES (5, 101, 10, 180)");
  db.exec(
      "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
      "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO) VALUES (5, 5, 1)");
  db.exec(
      "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
      "ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (5, NULL, 5, 'C7', 4)");
  NosLotes([&](TF_OrdemCompraDetalhe& d) {
    ui.expectBox(
        "Atenção!\r\rExiste Curral não alocado para o Abate:\rC7 - ( Boi Gordo )\r\rVerifique a "
        "Escala do Abate!");
    d.b_LiberaFaturamento->userClick();
  });
  EXPECT_EQ(Liberados(), 0);
}

// What a batch's price rows must hold before the release; rendering
// typings are left out of the counts.
struct Falta {
  // The name becomes the test's suffix, and the ajustes run in order on top of the fixture's rows.
  const char* nome;
  std::vector<const char*> ajustes;
  const char* mensagem;  // nullptr: released
};

// Several cases sit on a boundary. A unit price of 0.004 is above zero but still refused, and so
// is a net weight of 0.9. A missing ID_ESPECIE_GADO_NOTA blocks only when SITUACAO_LOTE is 'C'.
// ESPECIE_PAUTA 2 clashes with species 1 of weight class 6. The last two must pass: a zero price
// under rendering typing 70, and a second row with QUANTIDADE 0 and no values.
const Falta kFaltas[] = {
    {"sem valor unitario",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = 0.004"},
     "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a "
     "zero.\rProcesso Interrompido"},
    {"sem especie nota em lote C",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET ID_ESPECIE_GADO_NOTA = NULL",
      "UPDATE VORTA_PEC.LOTE_ABATE SET SITUACAO_LOTE = 'C'"},
     "Existe Classificação sem Espécie Nota Preenchida.\rProcesso Interrompido"},
    {"sem especie nota em lote aberto",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET ID_ESPECIE_GADO_NOTA = NULL"},
     nullptr},
    {"sem especie pauta",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET ESPECIE_PAUTA = NULL"},
     "Existe Classificação sem Espécie Pauta Preenchida.\rProcesso Interrompido"},
    {"sem desconto",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET DESCONTO = NULL"},
     "Existe Classificação sem Desconto Preenchido.\rProcesso Interrompido"},
    {"peso liquido abaixo de um quilo",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET PESO_LIQUIDO = 0.9"},
     "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a "
     "zero.\rProcesso Interrompido"},
    {"especie pauta diferente da abatida",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET ESPECIE_PAUTA = 2"},
     "Existe Espécie Pauta diferente da Espécie Abatida.\rProcesso Interrompido"},
    {"graxaria sem valor",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = 0, ID_TIPIFICACAO_GADO = 70"},
     nullptr},
    {"linha vazia sem valor",
     {"INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, TIPO_PESO, "
      "QUANTIDADE, ID_TIPIFICACAO_GADO, ID_CLASSIFICACAO_PESAGEM) VALUES (2, 11, 'M', 0, 54, 6)"},
     nullptr},
};

class FaltaPreco : public LiberaFaturamento, public ::testing::WithParamInterface<Falta> {};

// The adjustments run before the form opens. Unlike the pen and closing checks, these refusals
// come after the user has answered Yes, so both dialogs are queued in that order.
TEST_P(FaltaPreco, APriceRowMissingAValueStopsTheRelease) {
  for (const char* sql : GetParam().ajustes) db.exec(sql);
  NosLotes([&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, kLiberar).reply(mrYes);
    if (GetParam().mensagem) ui.expectBox(GetParam().mensagem);
    d.b_LiberaFaturamento->userClick();
  });
  EXPECT_EQ(Liberados(), GetParam().mensagem ? 0 : 1);
}

// GoogleTest accepts no spaces in parameter names, so everything but letters and digits is
// dropped: "sem valor unitario" becomes "semvalorunitario". Names must stay distinct after that.
INSTANTIATE_TEST_SUITE_P(LiberaFaturamento, FaltaPreco, ::testing::ValuesIn(kFaltas),
                         [](const auto& info) {
                           std::string n;
                           // The cast matters because std::isalnum is undefined for negative char
                           // values.
                           for (char c : std::string(info.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                           return n;
                         });

// On a live-weight order a species may not have more carcasses than live
// heads.
TEST_F(LiberaFaturamento, ALiveWeightOrderReleasesOnlyMatchingHeads) {
  // PESO_MORTO = 0 is what turns the order into a live-weight one. The fixture's dead-weight row
  // is deleted so that id 1 can be used again for the live row.
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 0");
  db.exec("DELETE FROM VORTA_PEC.LOTE_ABATE_PRECO");
  InserePreco(1, "V");
  // 11 carcasses against 10 live heads gives the mismatch. QUANTIDADE_ACERTO is still 10 on both
  // rows, so it is QUANTIDADE that is compared.
  InserePreco(2, "M", "QUANTIDADE = 11");
  NosLotes([&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, kLiberar).reply(mrYes);
    ui.expectBox(
        "Quantidades divergentes entre peso vivo e peso morto da Espécie Boi Gordo.\rProcesso "
        "Interrompido");
    d.b_LiberaFaturamento->userClick();
    EXPECT_EQ(Liberados(), 0);
    // Both rows now hold 10 heads. The change is made behind the open form, so the second click
    // passes only if the check reads the current rows from the database.
    db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET QUANTIDADE = 10");
    ui.expectDlg(mtConfirmation, kLiberar).reply(mrYes);
    d.b_LiberaFaturamento->userClick();
  });
  EXPECT_EQ(Liberados(), 1);
}

// The quota check: payment forms first, then the day's quota of the
// species and state, then the price releases; a refusal leaves the items
// awaiting a release, a pass releases them.
struct CotaLiberada {
  const char* nome;
  std::vector<const char*> ajustes;
  const char* mensagem;  // nullptr: released
};

// The shared setup has a quota of 310 and a price of 300, so the unadjusted case passes. Lowering
// the quota to 290 makes 300 too high. Raising the row's price to 320 exceeds 310 and needs a
// release: 330 on the price row covers it, while 315 for the day does not.
const CotaLiberada kCotasLiberadas[] = {
    {"sem forma de pagamento",
     {"DELETE FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"},
     "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!"},
    {"sem cota do dia",
     {"DELETE FROM VORTA_PEC.COTA_COMPRA_GADO"},
     "Não Existe Cota Cadastrada para esta Data!"},
    {"negociado acima da cota",
     {"UPDATE VORTA_PEC.ITEM_COTA_COMPRA_GADO SET PRECO_AVISTA = 290"},
     "O Valor Negociado Ultrapassa o valor da cota 290,00 !"},
    {"dentro da cota", {}, nullptr},
    {"ajustado acima da cota sem liberacao",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = 320"},
     "É Necessário Fazer a Liberação de Preço para este Lote!"},
    {"ajustado acima da cota com liberacao da linha",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = 320",
      "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO_LIBERADO (ID_LOTE_ABATE_PRECO_LIBERADO, "
      "ID_LOTE_ABATE_PRECO, PRECO_LIBERADO) VALUES (1, 1, 330)"},
     nullptr},
    {"ajustado acima da liberacao do dia",
     {"UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = 320",
      "INSERT INTO VORTA_PEC.LIBERACAO_COTA (ID_LIBERACAO_COTA, CODIGO_EMPRESA, "
      "ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, FORMA_PAGAMENTO, DATA_VENCIMENTO, "
      "VALOR_ARROBA_LIBERADO) VALUES (1, 1, 101, 1, 'VI', 45366, 315)"},
     "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 315,00"},
};

class CotaLiberacao : public LiberaFaturamento,
                      public ::testing::WithParamInterface<CotaLiberada> {};

TEST_P(CotaLiberacao, TheQuotaAndThePriceReleasesBoundTheRelease) {
  // Both parameters are switched on here because the quota and price release checks depend on
  // them. One 'VI' payment form covers 100 % of the order, and the quota is for day 45366, species
  // 1 and state MG.
  for (const char* sql : {
           "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 1, "
           "UTILIZA_LIBERACAO_PRECO = 1",
           "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
           "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM, FORMA_PAGAMENTO) VALUES "
           "(1, 101, 1, 100, 'VI')",
           "INSERT INTO VORTA_PEC.COTA_COMPRA_GADO (ID_COTA_COMPRA_GADO, CODIGO_EMPRESA, DATA) "
           "VALUES (1, 1, 45366)",
           "INSERT INTO VORTA_PEC.ITEM_COTA_COMPRA_GADO (ID_ITEM_COTA_COMPRA_GADO, "
           "ID_COTA_COMPRA_GADO, ID_ESPECIE_GADO, UF, PRECO_AVISTA, PRECO_APRAZO) VALUES (1, 1, 1, "
           "'MG', 310, 320)",
       })
    db.exec(sql);
  // The adjustments must follow the shared setup, since several delete or update the rows it has
  // just inserted; run earlier, they would find nothing to change.
  for (const char* sql : GetParam().ajustes) db.exec(sql);
  NosLotes([&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, kLiberar).reply(mrYes);
    if (GetParam().mensagem) ui.expectDlg(mtWarning, GetParam().mensagem);
    d.b_LiberaFaturamento->userClick();
  });
  const bool liberado = !GetParam().mensagem;
  EXPECT_EQ(Liberados(), liberado ? 1 : 0);
  // The payment forms are checked before anything is marked.
  const bool marcado = liberado || std::string(GetParam().nome) != "sem forma de pagamento";
  // A pass expects one item in 'L' and a quota refusal one in 'A'. The case without payment forms
  // expects no item in 'A'. That case is recognised by its name, so renaming it in the table means
  // changing the comparison above as well.
  EXPECT_EQ(Itens(liberado ? "L" : "A"), marcado ? 1 : 0);
}

// The prefix is the same as for the other table, but the suite names differ, so the full test
// names do not clash.
INSTANTIATE_TEST_SUITE_P(LiberaFaturamento, CotaLiberacao, ::testing::ValuesIn(kCotasLiberadas),
                         [](const auto& info) {
                           std::string n;
                           for (char c : std::string(info.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) n += c;
                           return n;
                         });

// A batch with a settlement not cancelled cannot have its release undone.
TEST_F(LiberaFaturamento, AReleaseWithASettlementCannotBeUndone) {
  // The release date is written straight to the table, so the form opens on a batch already
  // released. The settlement has CANCELADO 0 and is tied to batch 11 through ACERTO_LOTE.
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = 45366");
  db.exec("INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, CANCELADO, ENCERRADO) VALUES (1, 0, 0)");
  db.exec("INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 11)");
  NosLotes([&](TF_OrdemCompraDetalhe& d) {
    // Here the button itself is disabled, so there is no click and no message to expect, and the
    // prices stay locked as after any release.
    EXPECT_FALSE(d.b_LiberaFaturamento->Enabled());
    EXPECT_FALSE(d.SpeedButton1->Enabled());
  });
}

}  // namespace
}  // namespace vorta
