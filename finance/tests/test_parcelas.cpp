// Instalments of a payable title: numbered after the title's own number,
// falling due by the chosen mode, each worth the title's value and carrying
// a copy of its cost rows; a number the supplier already has stops the run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

TEST(NumeroParcela, TheNextNumbersFollowTheTitlesOwn) {
  const struct {
    const char* numero;
    const char* seguintes;  // the numbers of counters 2 and 3
  } casos[] = {
      {"NF123-1/3", "NF123-2/3 NF123-3/3"},
      {"NF123/1/3", "NF123-2/3 NF123-3/3"},  // '/' reads as '-'
      {"NF123-1", "NF123-2 NF123-3"},
      {"NF123-", "NF123-2 NF123-3"},  // an empty instalment is the first
      {"501", "-2 -3"},               // no '-': all of it is the instalment
  };
  for (const auto& c : casos) {
    const TNumeroParcela n = DecompoeNumeroParcela(c.numero);
    EXPECT_EQ(n.Numero(2) + " " + n.Numero(3), c.seguintes) << c.numero;
  }
}

class Parcelas : public FinanceTest {
 protected:
  Parcelas() {
    InsereTitulo(10, 100, "NF123-1/3");
    db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = DATE '2025-01-10'");
    InsereCusto(1, 10, 60, 4100);
    InsereCusto(2, 10, 40, 4200);
  }
  // Generates `n` more instalments of title 10 with the given due-date mode.
  void Gera(const std::string& modo, const std::string& primeiro, int n,
            const std::vector<std::pair<TMsgDlgType, std::string>>& mensagens) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
        g.Edit_Parcelas->typeAndLeave(std::to_string(n));
        g.RG_Vencimento->userSelect(modo);
        if (g.Edit_PrimeiroVencimento->Visible()) g.Edit_PrimeiroVencimento->typeAndLeave(primeiro);
        if (g.Edit_Dias->Visible()) g.Edit_Dias->typeAndLeave("30");
        ui.expectDlg(mtConfirmation, "Confirma a criação das parcelas?").reply(mrYes);
        for (const auto& [tipo, texto] : mensagens) ui.expectDlg(tipo, texto);
        g.B_OK->userClick();
        g.B_Sair->userClick();
      });
      d.b_parcela->userClick();
    });
  }
  // "number due value costs" of each title but the first, in number order.
  std::vector<std::string> Geradas() {
    std::vector<std::string> linhas;
    const StatementResult r = db.exec(
        "SELECT T.NUMERO_TITULO || ' ' || TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') || ' ' || "
        "T.DATA_VENCIMENTO_ORIGINAL || ' ' || T.VALOR || ' ' || "
        "(SELECT LISTAGG(C.CODIGO_EMPENHO || ':' || C.VALOR, ',') WITHIN GROUP (ORDER BY "
        "C.CODIGO_EMPENHO) FROM VORTA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = "
        "T.SEQUENCIAL_TITULO_PAGAR) FROM VORTA_FIN.TITULO_PAGAR T WHERE "
        "T.SEQUENCIAL_TITULO_PAGAR <> 10 ORDER BY T.NUMERO_TITULO");
    for (const auto& linha : r.Rows) linhas.push_back(linha[0].AsString());
    return linhas;
  }
};

TEST_F(Parcelas, EachModeGivesItsDueDates) {
  const struct {
    const char* modo;
    const char* primeiro;
    std::vector<std::string> datas;
  } casos[] = {
      {"Projeção Dias", "", {"09/02/2025", "11/03/2025"}},
      {"Dia Fixo", "", {"10/02/2025", "10/03/2025"}},
      {"Data Fixa", "20/01/2025", {"20/01/2025", "20/01/2025"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    db.exec("DELETE FROM VORTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> 10");
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> 10");
    Gera(c.modo, c.primeiro, 2, {{mtInformation, "Parcelas geradas com sucesso !"}});
    const std::vector<std::string> geradas = Geradas();
    ASSERT_EQ(geradas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const std::string numero = "NF123-" + std::to_string(i + 2) + "/3";
      EXPECT_EQ(geradas[i], numero + " " + c.datas[i] + " " + c.datas[i] + " 100 4100:60,4200:40");
    }
  }
}

TEST_F(Parcelas, TheFixedDayKeepsTheEndOfTheMonth) {
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = DATE '2025-01-31'");
  Gera("Dia Fixo", "", 2, {{mtInformation, "Parcelas geradas com sucesso !"}});
  const std::vector<std::string> geradas = Geradas();
  ASSERT_EQ(geradas.size(), 2u);
  EXPECT_EQ(geradas[0].substr(0, 20), "NF123-2/3 28/02/2025");
  EXPECT_EQ(geradas[1].substr(0, 20), "NF123-3/3 31/03/2025");
}

// The day typed in "Dia Fixo" is the day of every instalment, the month's
// last day when the month is shorter; the day it proposes is the first due
// date's, which keeps the end of the month as the first due date does.
TEST_F(Parcelas, TheFixedDayTypedIsTheDayOfEveryInstalment) {
  const struct {
    const char* primeiro;
    const char* dia;  // nullptr: the day proposed
    const char* proposto;
    std::vector<std::string> datas;
  } casos[] = {
      {"2025-01-10", "5", "10", {"05/02/2025", "05/03/2025"}},
      {"2025-01-10", "31", "10", {"28/02/2025", "31/03/2025"}},
      {"2025-04-30", nullptr, "30", {"31/05/2025", "30/06/2025"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.primeiro + std::string(" ") + (c.dia ? c.dia : "-"));
    db.exec("DELETE FROM VORTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> 10");
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR <> 10");
    db.exec(std::string("UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = DATE '") +
            c.primeiro + "'");
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
        g.Edit_Parcelas->typeAndLeave("2");
        g.RG_Vencimento->userSelect("Dia Fixo");
        ASSERT_TRUE(g.Edit_Dia->Visible());
        EXPECT_EQ(g.Edit_Dia->Text(), c.proposto);
        if (c.dia) g.Edit_Dia->typeAndLeave(c.dia);
        ui.expectDlg(mtConfirmation, "Confirma a criação das parcelas?").reply(mrYes);
        ui.expectDlg(mtInformation, "Parcelas geradas com sucesso !");
        g.B_OK->userClick();
        g.B_Sair->userClick();
      });
      d.b_parcela->userClick();
    });
    const std::vector<std::string> geradas = Geradas();
    ASSERT_EQ(geradas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(geradas[i].substr(10, 10), c.datas[i]);
  }
}

TEST_F(Parcelas, AFixedDayOutsideTheMonthIsRefused) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
      g.Edit_Parcelas->typeAndLeave("2");
      g.RG_Vencimento->userSelect("Dia Fixo");
      g.Edit_Dia->typeAndLeave("32");
      ui.expectDlg(mtError, "Informe um dia do mês entre 1 e 31 !");
      g.B_OK->userClick();
      g.B_Sair->userClick();
    });
    d.b_parcela->userClick();
  });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR"), 1);
}

// The last instalment of a note takes what its titles leave of the note's
// total, as the database reckons it in decimals: 1 000,00 less 333,33 twice
// is 333,34 exactly, so a search by that value finds it, and its cost rows
// add up to it.
TEST_F(Parcelas, TheLastInstalmentOfANoteIsWhatItsTitlesLeave) {
  db.exec("DELETE FROM VORTA_FIN.CUSTO_TITULO_PAGAR");
  db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL) VALUES (7, 1000)");
  InsereTitulo(10, 333.33, "NF123-1/3", {{"SEQUENCIAL_NOTA_ENTRADA", "7"}});
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = DATE '2025-01-10'");
  InsereCusto(1, 10, 200, 4100);
  InsereCusto(2, 10, 133.33, 4200);
  Gera("Projeção Dias", "", 2, {{mtInformation, "Parcelas geradas com sucesso !"}});
  const std::vector<std::string> geradas = Geradas();
  ASSERT_EQ(geradas.size(), 2u);
  EXPECT_EQ(geradas[0], "NF123-2/3 09/02/2025 09/02/2025 333,33 4100:200,4200:133,33");
  EXPECT_EQ(geradas[1], "NF123-3/3 11/03/2025 11/03/2025 333,34 4100:200,4200:133,34");
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "VALOR = 333.34"), 1);
  EXPECT_EQ(Quantos("VORTA_FIN.CUSTO_TITULO_PAGAR", "VALOR = 133.34"), 1);
}

TEST_F(Parcelas, ANumberTheSupplierHasStopsTheRun) {
  InsereTitulo(20, 100, "NF123-3/3");
  Gera(
      "Projeção Dias", "", 3,
      {{mtWarning,
        "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"}});
  // The instalment before it stays; none after it is written.
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR"), 3);
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "NUMERO_TITULO = 'NF123-2/3'"), 1);
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "NUMERO_TITULO = 'NF123-4/3'"), 0);
}

}  // namespace
