// The receivables list: which titles each combination of the state flags,
// the key and the user's right shows, and the comma-separated export.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "finance/receivables/tests/ReceberTest.h"
#include "frame/U_Preview.h"
#include "platform/db/Fields.h"
#include "platform/report/Preview.h"
#include "platform/report/TextDump.h"

using namespace vorta;

namespace {

class Lista : public ReceberTest {
 protected:
  Lista() {
    InsereTitulo(1, 100, "A-1", 10);   // open, not yet due
    InsereTitulo(2, 200, "B-1", -10);  // open, overdue
    InsereTitulo(3, 300, "C-1", -20,
                 {{"DATA_BAIXA", "TRUNC(SYSDATE) - 1"}, {"VALOR_RECEBIDO", "300"}});
  }
  std::string Chaves(TListaTituloReceber& l) {
    std::string r;
    TQuery* q = l.Lista().Q_Titulo_Receber;
    for (q->First(); !q->Eof(); q->Next()) r += q->FieldByName("CHAVE")->AsString();
    return r;
  }
};

TEST_F(Lista, TheStateFlagsChooseTheTitles) {
  const struct {
    const char* estados;
    const char* chaves;
  } casos[] = {
      {"SNN", "1"},  {"SSN", "13"}, {"SNS", "12"},  {"NSN", "3"},
      {"NSS", "23"}, {"NNS", "2"},  {"SSS", "123"}, {"NNN", "123"},
  };
  TListaTituloReceber l;
  for (const auto& c : casos) {
    const std::string e = c.estados;
    l.Abre(Variant(0), Variant(0), e.substr(0, 1), e.substr(1, 1), e.substr(2, 1));
    EXPECT_EQ(Chaves(l), c.chaves) << e;
  }
}

TEST_F(Lista, AKeyIgnoresTheStatesAndMinusOneShowsNothing) {
  TListaTituloReceber l;
  l.Abre(Variant(0), Variant(3), "S", "N", "N");
  EXPECT_EQ(Chaves(l), "3");
  l.Abre(Variant(0), Variant(-1), "N", "N", "N");
  EXPECT_EQ(Chaves(l), "");
}

TEST_F(Lista, AUserWhoMayNotSeeEveryTitleSeesOnlyHisOwn) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_RECEBER = 0");
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET USUARIO_CRIACAO = 'OUTRO' WHERE SEQUENCIAL_TITULO_RECEBER = 2");
  TListaTituloReceber l;
  l.Abre(Variant(0), Variant(0), "S", "S", "S");
  EXPECT_EQ(Chaves(l), "13");
  l.Abre(Variant(0), Variant(2), "S", "S", "S");
  EXPECT_EQ(Chaves(l), "");
}

TEST_F(Lista, TheSearchBindsTheTypedValueWithTheChosenOperator) {
  TListaTituloReceber l;
  TF_Titulo_Receber_Novo& f = l.Lista();
  f.CheckBox2->userClick();
  f.CheckBox3->userClick();  // all three states
  f.ComboBox1->userSelect("Numero Titulo");
  f.ComboBox2->userSelect("Iniciado");
  f.Word_Search->typeAndLeave("b'");  // a quote is a value, never SQL
  f.B_Pesquisa->userClick();
  EXPECT_EQ(Chaves(l), "");
  f.Word_Search->typeAndLeave("b");
  f.B_Pesquisa->userClick();
  EXPECT_EQ(Chaves(l), "2");
  // A number field offers only the comparisons.
  f.ComboBox1->userSelect("Valor");
  EXPECT_EQ(f.ComboBox2->Items.Count(), 6);
  f.ComboBox2->userSelect(">=");
  f.Word_Search->typeAndLeave("200");
  f.B_Pesquisa->userClick();
  EXPECT_EQ(Chaves(l), "23");
}

TEST_F(Lista, UntickingTheLastStateTicksAnother) {
  TListaTituloReceber l;
  TF_Titulo_Receber_Novo& f = l.Lista();
  f.CheckBox1->userClick();  // "Abertos" was the only one
  EXPECT_TRUE(f.CheckBox2->Checked());
  f.CheckBox1->userClick();
  f.CheckBox2->userClick();
  EXPECT_TRUE(f.CheckBox1->Checked());
}

TEST_F(Lista, TheExportKeepsEveryTitleOneRecordOfTheSameFields) {
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'CARNES \"BOM\", CORTE' WHERE CODIGO_CLIENTE = 10");
  const std::string arquivo =
      (std::filesystem::temp_directory_path() / "titulos_receber_teste").string();
  TListaTituloReceber l;
  l.Abre(Variant(0), Variant(0), "S", "S", "S");
  ui.expectFileDialog("TOpenDialog").file(arquivo);
  ui.expectDlg(mtInformation, "Arquivo gerado !");
  l.Lista().b_exportar->userClick();
  std::ifstream in(arquivo + ".csv");
  std::vector<std::string> linhas;
  for (std::string linha; std::getline(in, linha);) linhas.push_back(linha);
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[1].rfind("1,1,DUP,A-1,\"CARNES \"\"BOM\"\", CORTE\",10,3100,", 0), 0u)
      << linhas[1];
  EXPECT_NE(linhas[1].find(",100.00,"), std::string::npos);
  std::filesystem::remove(arquivo + ".csv");
}

// "&Imprime" lists the titles the search shows with its filters, company,
// totals and user; the list stays locked while the listing is previewed.
TEST_F(Lista, ThePrintedListingShowsTheSearchedTitlesAndTheirTotals) {
  TListaTituloReceber l;
  TF_Titulo_Receber_Novo& f = l.Lista();
  f.Show();
  f.CheckBox3->userClick();
  f.B_Pesquisa->userClick();
  ASSERT_TRUE(f.B_Print->Enabled());
  std::string texto;
  bool travada = false;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    texto = DumpTextOnly(p.ppViewer1->Report()->Pages());
    travada = !f.B_Novo->Enabled() && !f.B_Pesquisa->Enabled();
    p.B_Sair->userClick();
  });
  f.B_Print->userClick();
  EXPECT_TRUE(travada);
  EXPECT_TRUE(f.B_Novo->Enabled());
  EXPECT_TRUE(f.B_Pesquisa->Enabled());
  for (const char* parte :
       {"Listagem de Títulos a Receber",
        "X | Abertos | Liquidados | X | Vencidos | Empresa: | <Todas>",
        "Emp. | Chave | Esp. | Número | Favorecido | Emissão | Vencimento | Vr. Original | "
        "Vr. Recebido | Vr. Atualizado",
        "1 | 1 | DUP | A-1 | CASA DE CARNES BOM CORTE", "1 | 2 | DUP | B-1", "Total | 300,00",
        "VORTA - Sistemas Corporativos | Emissão: |", "Página: | 1"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  EXPECT_EQ(texto.find("C-1"), std::string::npos);
  EXPECT_NE(texto.find(usuario), std::string::npos);
}

}  // namespace
