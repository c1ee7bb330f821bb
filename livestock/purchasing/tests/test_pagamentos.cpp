// The payment forms of a cattle purchase order, edited in place in their
// grid: a condition fills the row and its due date, each row is checked and
// stored as it is posted, and the shares are held to 100 %.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

class PagamentosOrdemCompra : public PurchasingTest {
 protected:
  PagamentosOrdemCompra() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
             "DESCRICAO, DIAS, TIPO) VALUES (2, 2, '30 DIAS', 30, 'PR')",
             "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
             "DESCRICAO, DIAS, TIPO) VALUES (3, 3, '30 DDL', 30, 'PR')",
             "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
             "DESCRICAO) VALUES (8, 'BOL', 'Boleto')",
         })
      db.exec(sql);
  }

  // A new row typed into the grid: condition, title species and share,
  // leaving the share's column as the clerk does.
  void DigitaForma(TF_OrdemCompraDetalhe& d, const std::string& codigo, const std::string& especie,
                   const std::string& percentual) {
    d.SpeedButton15->userClick();
    TDBGrid* g = d.DBGrid14;
    g->typeCell(codigo);
    // Each column's handling picks the next column itself; the clerk moves on
    // from there.
    Vai(g, 3);
    g->typeCell(especie);
    Vai(g, 5);
    g->typeCell(percentual);
    g->userSelectColumn(0);
  }

  // The clerk moves to a column, again when the column left sent him elsewhere.
  static void Vai(TDBGrid* g, int coluna) {
    g->userSelectColumn(coluna);
    if (g->SelectedIndex() != coluna) g->userSelectColumn(coluna);
  }

  void InsereForma(int id, int ordem, int codigo, double percentual) {
    db.exec(
        "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
        "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM, FORMA_PAGAMENTO, "
        "SEQUENCIAL_ESPECIE_TITULO, DATA) VALUES (:I, :O, :C, :P, 'PR', 8, :D)",
        {{"I", Variant(id)},
         {"O", Variant(ordem)},
         {"C", Variant(codigo)},
         {"P", Variant(percentual)},
         {"D", Variant(TDateTime(kHoje + 30))}});
  }
};

// A condition of 30 days on an order slaughtered on 15 March falls due on
// 14 April; the species typed in lower case is the upper-case one; each
// posted row is stored at once, and a share past 100 % is refused.
TEST_F(PagamentosOrdemCompra, RowsTypedInTheGridAreStoredAsTheyArePosted) {
  InsereOrdem({101, kHoje, "PE"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* formas = d.Q_Forma_Pagamento;
    DigitaForma(d, "2", "bol", "60");
    ASSERT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"), 1);
    EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA",
                       "ID_ORDEM_COMPRA_GADO = 101 AND CODIGO_FORMA_PAGAMENTO = 2 AND "
                       "PORCENTAGEM = 60 AND FORMA_PAGAMENTO = 'PR' AND "
                       "SEQUENCIAL_ESPECIE_TITULO = 8"),
              1);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", formas->FieldByName("Data")->AsDateTime()),
              "14/04/2024");
    EXPECT_EQ(formas->FieldByName("ESPECIE_TITULO")->AsString(), "BOL");
    EXPECT_EQ(formas->FieldByName("DESCRICAO_FORMA_PAGAMENTO")->AsString(), "A Prazo");

    DigitaForma(d, "1", "BOL", "40");
    EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA", "PORCENTAGEM = 40"), 1);

    ui.expectBox("Soma do Percentual não deve ultrapassar 100%");
    DigitaForma(d, "1", "BOL", "1");
    EXPECT_EQ(formas->State(), dsInsert);
    formas->Cancel();

    // A deletion is stored at once too.
    ASSERT_TRUE(formas->Locate("Percentual", Variant(40)));
    d.SpeedButton16->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"), 1);
    SaiSemGravar(d);
  });
  // Leaving the order without saving keeps what was stored.
  EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA", "PORCENTAGEM = 60"), 1);
}

// Choosing again a condition of the same days keeps a due date the clerk
// typed; a date before the slaughter is refused when typed, and so is a row
// without title species.
TEST_F(PagamentosOrdemCompra, TheDueDateAndTitleSpeciesAreChecked) {
  InsereOrdem({101, kHoje, "PE"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* formas = d.Q_Forma_Pagamento;
    TDBGrid* g = d.DBGrid14;
    d.SpeedButton15->userClick();
    g->typeCell("2");
    g->userSelectColumn(4);
    formas->FieldByName("Data")->SetAsDateTime(TDateTime(kHoje + 40));
    g->userSelectColumn(0);
    g->typeCell("3");
    g->userSelectColumn(4);
    EXPECT_EQ(formas->FieldByName("Descrição")->AsString(), "30 DDL");
    EXPECT_DOUBLE_EQ(formas->FieldByName("Data")->AsDateTime(), kHoje + 40);

    Vai(g, 4);
    formas->FieldByName("Data")->SetAsDateTime(TDateTime(kHoje - 1));
    ui.expectDlg(mtWarning, "A Data do Pagamento não pode ser menor do que a Data do Abate !");
    g->userSelectColumn(5);
    EXPECT_EQ(g->SelectedIndex(), 4);

    formas->FieldByName("Data")->SetAsDateTime(TDateTime(kHoje + 30));
    formas->FieldByName("Percentual")->SetAsFloat(100);
    ui.expectBox("Informe a espécie corretamente !");
    EXPECT_THROW(formas->Post(), EAbort);
    formas->Cancel();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"), 0);
}

// A changed share counts against the other stored rows: 40 beside 60 may
// become 40 again but not 45, also after the clerk left the grid and came
// back to the share with the refused value still in it.
TEST_F(PagamentosOrdemCompra, AChangedShareCountsAgainstTheOtherStoredRows) {
  InsereOrdem({101, kHoje, "PE"});
  InsereForma(1, 101, 2, 60);
  InsereForma(2, 101, 2, 40);
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TDBGrid* g = d.DBGrid14;
    g->userClickRow(2);
    g->userSelectColumn(5);
    g->typeCell("45");
    ui.expectBox("Soma do Percentual não deve ultrapassar 100%");
    g->userSelectColumn(0);
    EXPECT_EQ(g->SelectedIndex(), 5);
    // Out of the grid and back to the share through the other columns.
    d.DBEdit7->SetFocus();
    g->userSelectColumn(5);
    g->userSelectColumn(5);
    ASSERT_EQ(g->SelectedIndex(), 5);
    ui.expectBox("Soma do Percentual não deve ultrapassar 100%");
    g->userSelectColumn(0);
    g->typeCell("40");
    g->userSelectColumn(0);
    EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA", "PORCENTAGEM = 40"), 1);
    SaiSemGravar(d);
  });
  EXPECT_EQ(
      db.value("SELECT SUM(PORCENTAGEM) FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA").AsFloat(),
      100);
}

// F3 searches the condition and the title species of the row being
// edited; the chosen one fills the row as if typed.
TEST_F(PagamentosOrdemCompra, F3SearchesTheConditionAndTheTitleSpecies) {
  InsereOrdem({101, kHoje, "PE"});
  AbreLista();
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* formas = d.Q_Forma_Pagamento;
    auto escolhe = [&](const char* texto) {
      ui.onModal<TF_PesquisaGlobal5>([texto](TF_PesquisaGlobal5& p) {
        p.Word_Search->typeText(texto);
        p.B_Localiza->userClick();
      });
      d.pressKey(VK_F3);
    };
    d.SpeedButton15->userClick();
    escolhe("30 DIAS");
    EXPECT_DOUBLE_EQ(formas->FieldByName("Código")->AsFloat(), 2);
    EXPECT_DOUBLE_EQ(formas->FieldByName("Data")->AsDateTime(), kHoje + 30);
    EXPECT_EQ(d.DBGrid14->SelectedIndex(), 2);
    Vai(d.DBGrid14, 3);
    escolhe("BOL");
    EXPECT_DOUBLE_EQ(formas->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsFloat(), 8);
    EXPECT_EQ(formas->FieldByName("ESPECIE_TITULO")->AsString(), "BOL");
    EXPECT_EQ(d.DBGrid14->SelectedIndex(), 4);
    formas->Cancel();
    SaiSemGravar(d);
  });
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal5 = nullptr;
}

// A payment form of an order whose batch is in a closed settlement is not
// saved: its changes are given up.
TEST_F(PagamentosOrdemCompra, ASettledOrderKeepsItsPaymentForms) {
  InsereOrdem({101, kHoje, "RE"});
  InsereForma(1, 101, 2, 100);
  InsereLote(11, 101, 1);
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO, CANCELADO) "
      "VALUES (1, 101, 1, 0)");
  db.exec("INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 11)");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* formas = d.Q_Forma_Pagamento;
    formas->Edit();
    formas->FieldByName("Percentual")->SetAsFloat(50);
    ui.expectBox("Operação não Permitida!\r\nOrdem de Compra Faturada!");
    EXPECT_THROW(formas->Post(), EAbort);
    EXPECT_EQ(formas->State(), dsBrowse);
    EXPECT_DOUBLE_EQ(formas->FieldByName("Percentual")->AsFloat(), 100);
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA", "PORCENTAGEM = 100"), 1);
}

// The minimum days to a due date: the cost account's own minimum, else the
// company's, against the condition's days; no account, no check.
struct Prazo {
  const char* nome;
  const char* conta;       // EMPENHO_A_PRAZO of the configuration
  const char* diasConta;   // the account's minimum; nullptr for none
  const char* diasPadrao;  // the company's minimum
  const char* mensagem;    // nullptr: the row is stored
};

const Prazo kPrazos[] = {
    {"conta exige 45", "77", "45", "10",
     "A forma de pagamento nao será gravada!\rPara a conta contabil 77 a data informada deverá "
     "ser maior que 45 dias! Por favor, verifique a configuração nos Parametros Financeiros, "
     "Guia Vencimentos!"},
    {"conta exige 30", "77", "30", "45", nullptr},
    {"padrão exige 45", "77", nullptr, "45",
     "A forma de pagamento nao será gravada!\rA data informada deverá ser maior que 45 dias! "
     "Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! "},
    {"sem conta", "NULL", "45", "45", nullptr},
};

class PrazoMinimo : public PagamentosOrdemCompra, public ::testing::WithParamInterface<Prazo> {};

TEST_P(PrazoMinimo, HoldsTheTermRowsOfItsAccount) {
  const Prazo& p = GetParam();
  db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET EMPENHO_A_PRAZO = ") + p.conta);
  db.exec(std::string("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, "
                      "DIAS_MINIMO_VENCIMENTO) VALUES (1, ") +
          p.diasPadrao + ")");
  if (p.diasConta)
    db.exec(std::string("INSERT INTO VORTA_FIN.PARAMETROS_EMPENHO (CODIGO_EMPRESA, "
                        "CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (1, 77, ") +
            p.diasConta + ")");
  InsereOrdem({101, kHoje, "PE"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    if (p.mensagem) ui.expectBox(p.mensagem).withCaption(d.Caption);
    DigitaForma(d, "2", "BOL", "100");
    if (p.mensagem) d.Q_Forma_Pagamento->Cancel();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"), p.mensagem ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Pagamentos, PrazoMinimo, ::testing::ValuesIn(kPrazos),
                         [](const ::testing::TestParamInfo<Prazo>& i) {
                           std::string nome;
                           for (char c : std::string(i.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
                           return nome;
                         });

}  // namespace
}  // namespace vorta
