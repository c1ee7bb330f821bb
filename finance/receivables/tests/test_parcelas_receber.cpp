// Instalments of a receivable title: numbered after the title's own number,
// falling due by the chosen mode, each a copy of the title at its full value
// carrying nothing of its settlement; a refused run writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

TEST(NumeroParcelaReceber, ThePrefixAndTheInstalmentOfANumber) {
  const struct {
    const char* numero;
    const char* prefixo;
    const char* parcela;
  } casos[] = {
      {"123-1", "123", "1"}, {"123/2", "123", "2"}, {"123-1-A", "123", "1"},
      {"501", "", "501"},    {"77-", "77", "1"},
  };
  for (const auto& c : casos) {
    const TNumeroParcelaReceber n = DecompoeNumeroParcelaReceber(c.numero, "-");
    EXPECT_EQ(n.Prefixo, c.prefixo) << c.numero;
    EXPECT_EQ(n.Parcela, c.parcela) << c.numero;
  }
}

class ParcelasReceber : public ReceberTest {
 protected:
  // A new title numbered 123-1 worth 100, due today, then its instalments
  // from "G&erar Parcelas".
  void Gera(const std::string& quantidade, const std::vector<std::string>& mensagens,
            bool confirma = true, bool fixo = false) {
    NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
      d.DBEdit_Numero->typeAndLeave("123-1");
      d.DBEdit_Cliente->typeAndLeave("10");
      d.DBEdit_Empenho->typeAndLeave("3100");
      d.DBEdit_VencimentoOriginal->typeAndLeave(FormatDateTime("dd/mm/yyyy", Date()));
      d.DBEdit_Valor->typeAndLeave("100,00");
      // What a settlement would have left on the record stays with it.
      d.MainTable->FieldByName("USUARIO_BAIXA")->SetValue(Variant("CAIXA"));
      d.MainTable->FieldByName("CODIGO_TIPO_BAIXA")->SetValue(Variant(5));
      ui.onModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& g) {
        // Each instalment is worth what the title is.
        EXPECT_EQ(g.Label7->Caption, "100,00");
        if (fixo) {
          g.RadioGroup1->userSelect("Fixo");
          EXPECT_TRUE(g.Label3->Visible());
          EXPECT_FALSE(g.Edit2->Visible());
        }
        g.Edit1->typeAndLeave(quantidade);
        if (confirma) ui.expectDlg(mtConfirmation, "Confirma a criação das parcelas?").reply(mrYes);
        for (const std::string& m : mensagens) {
          if (m.rfind("Parcelas", 0) == 0)
            ui.expectBox(m);
          else
            ui.expectDlg(m.rfind("Operação", 0) == 0 ? mtWarning : mtError, m);
        }
        g.B_OK->userClick();
        g.B_Sair->userClick();
      });
      d.b_parcela->userClick();
    });
  }
  std::vector<std::string> Titulos() {
    std::vector<std::string> r;
    const StatementResult s = db.exec(
        "SELECT NUMERO_TITULO || ' ' || TO_CHAR(DATA_VENCIMENTO - TRUNC(SYSDATE)) || ' ' || TO_CHAR(VALOR) || ' ' || "
        "NVL(TO_CHAR(CODIGO_TIPO_BAIXA), '-') || NVL(USUARIO_BAIXA, '-') FROM VORTA_FIN.TITULO_RECEBER "
        "ORDER BY NUMERO_TITULO");
    for (const auto& l : s.Rows) r.push_back(l[0].AsString());
    return r;
  }
};

TEST_F(ParcelasReceber, EachInstalmentIsTheTitlesValueOnePeriodLater) {
  Gera("3", {"Parcelas geradas com sucesso !"});
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"123-1 0 100 5CAIXA", "123-2 30 100 --",
                                                 "123-3 60 100 --", "123-4 90 100 --"}));
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 33"), 3);
}

TEST_F(ParcelasReceber, FixedModeGivesEveryInstalmentTheTitlesDueDate) {
  Gera("2", {"Parcelas geradas com sucesso !"}, true, true);
  EXPECT_EQ(Titulos(),
            (std::vector<std::string>{"123-1 0 100 5CAIXA", "123-2 0 100 --", "123-3 0 100 --"}));
}

TEST_F(ParcelasReceber, ARefusedRunWritesNothing) {
  // No instalments at all is no success.
  Gera("0", {"A quantidade de parcelas deve ser maior que zero !"}, false);
  // A number the client already has stops the run before anything is written.
  InsereTitulo(21, 50, "123-3", 0);
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '123-1'");
  Gera(
      "3",
      {"Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
       "emissão, espécie e empresa!"});
  EXPECT_EQ(Titulos(), (std::vector<std::string>{"123-1 0 100 5CAIXA", "123-3 0 50 --"}));
}

// A title with no original due date has nothing to count the instalments
// from: the run is refused before it asks, and nothing is written.
TEST_F(ParcelasReceber, ATitleWithoutADueDateGetsNoInstalments) {
  NovoTitulo([&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.DBEdit_Numero->typeAndLeave("123-1");
    d.DBEdit_Cliente->typeAndLeave("10");
    d.DBEdit_Empenho->typeAndLeave("3100");
    d.DBEdit_Valor->typeAndLeave("100,00");
    ui.onModal<TF_GerarParcelasContasReceber>([&](TF_GerarParcelasContasReceber& g) {
      g.Edit1->typeAndLeave("3");
      ui.expectDlg(mtError, "Informe o vencimento original do título para gerar as parcelas !");
      g.B_OK->userClick();
      ui.verifyAllConsumed();
      g.B_Sair->userClick();
    });
    d.b_parcela->userClick();
  });
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 33"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO <> '123-1'"), 0);
}

}  // namespace
