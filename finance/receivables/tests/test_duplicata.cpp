// The standard duplicata: which titles of the listed notes it prints, with
// which value, and what each page says.
#include "finance/receivables/U_Duplicata.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/U_Preview.h"
#include "platform/report/Preview.h"
#include "platform/report/TextDump.h"

namespace vorta {

namespace {

class Duplicata : public ReceberTest {
 protected:
  Duplicata() {
    db.exec(
        "UPDATE VORTA_FIS.EMPRESA SET ENDERECO = 'RODOVIA BR 050', NUMERO = '12', CIDADE = "
        "'UBERABA', TELEFONE = '3433334444', INSCRICAO_ESTADUAL = '7010001' WHERE CODIGO_EMPRESA = 1");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET ENDERECO = 'RUA DAS FLORES', NUMERO = '45', CIDADE = "
        "'FRANCA', UF = 'SP', CEP = '14400-000', CGC = '12345678000195' WHERE CODIGO_CLIENTE = 10");
    // Note 4321 of order 90, and note 4400 of another order, left out of the print.
    for (auto [seq, numero, pedido, total] :
         {std::tuple{700, 4321, 90, 1500.0}, std::tuple{701, 4400, 91, 80.0}})
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR_TOTAL) VALUES (:S, :N, :P, 1, 10, :V)",
          {{"S", Variant(seq)},
           {"N", Variant(numero)},
           {"P", Variant(pedido)},
           {"V", Variant(total)}});
    InsereTitulo(1, 1000, "4321-1", 30);
    InsereTitulo(2, 500, "4321-2", 60);
    InsereTitulo(3, 80, "4400-1", 30);
    InsereTitulo(4, 250, "P90", 90);
    auto relaciona = [this](int titulo, const char* pedido, const char* nota) {
      db.exec(std::string(
                  "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                  "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, ") +
                  pedido + ", " + nota + ")",
              {{"T", Variant(titulo)}});
    };
    relaciona(1, "90", "700");
    relaciona(2, "90", "700");
    relaciona(3, "91", "701");
    relaciona(4, "90", "NULL");
    ui.onModal<TF_Preview>(
        [this](TF_Preview& p) {
          paginas_ = DumpTextOnly(p.ppViewer1->Report()->Pages());
          p.B_Sair->userClick();
        },
        true);
  }
  // The pages previewed for the notes under key 8, form feeds between them.
  std::string Imprime(std::initializer_list<int> notas) {
    paginas_.clear();
    LimpaClausulaIn(8);
    for (int n : notas) InsereClausulaIn(8, Variant(n));
    VisualizaDuplicatas();
    return paginas_;
  }
  static std::vector<std::string> Paginas(const std::string& texto) {
    std::vector<std::string> p(1);
    for (char c : texto) {
      if (c == '\f')
        p.emplace_back();
      else
        p.back().push_back(c);
    }
    return p;
  }
  static int Vezes(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1)) ++n;
    return n;
  }
  std::string paginas_;
};

// The note's own titles print at their value; a title of the note's order
// alone stands for the whole note; a note not listed prints nothing.
TEST_F(Duplicata, EachTitleOfTheListedNotesIsAPageOfTwoCopies) {
  std::vector<std::string> paginas = Paginas(Imprime({700}));
  ASSERT_EQ(paginas.size(), 3u);
  // The note's total is on every page; "500,00" is also part of it.
  struct Caso {
    const char* numero;
    const char* valor;
    int vezes;
    const char* extenso;
  } casos[] = {{"4321-1", "1.000,00", 2, "**Hum mil reais**"},
               {"4321-2", "500,00", 4, "**Quinhentos reais**"},
               {"P90", "1.500,00", 4, "**Hum mil e quinhentos reais**"}};
  for (size_t i = 0; i < paginas.size(); ++i) {
    const std::string& p = paginas[i];
    SCOPED_TRACE(casos[i].numero);
    EXPECT_EQ(Vezes(p, casos[i].numero), 2) << p;
    EXPECT_EQ(Vezes(p, casos[i].valor), casos[i].vezes) << p;
    EXPECT_GE(Vezes(p, "1.500,00"), 2);
    EXPECT_EQ(Vezes(p, casos[i].extenso), 2) << p;
    EXPECT_EQ(Vezes(p, "1ª Via"), 1);
    EXPECT_EQ(Vezes(p, "2ª Via"), 1);
    EXPECT_NE(p.find("CASA DE CARNES BOM CORTE"), std::string::npos);
    EXPECT_NE(p.find("RUA DAS FLORES 45"), std::string::npos);
    EXPECT_NE(p.find("12.345.678/0001-95"), std::string::npos);
    EXPECT_NE(p.find("UBERABA-MG             Fone 3433334444"), std::string::npos) << p;
    EXPECT_NE(p.find("Insc. CNPJ: 11.222.333/0001-81             Insc. Est.: 7010001"),
              std::string::npos);
    EXPECT_NE(p.find("pagarei à FRIGORIFICO\nMODELO LTDA., ou à sua ordem"), std::string::npos);
    EXPECT_EQ(Vezes(p, "4400-1"), 0);
  }
  EXPECT_TRUE(Imprime({}).empty());
}

}  // namespace

}  // namespace vorta
