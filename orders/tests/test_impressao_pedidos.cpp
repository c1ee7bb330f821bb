// The order print: the banded layouts, the 80-column text print, the
// printed-orders mark and the items' derived figures.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/RotinasTextoSQL.h"
#include "frame/U_Preview.h"
#include "frame/tests/FrameTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/Page.h"
#include "platform/report/TextDump.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Base data and helpers for driving the order print form. Pedido stores orders and registers them
// in CLAUSULA_IN, Impressao opens the form over the registered ones, and a test clicks preview or
// print. The result is then read as recorded printer text, cut up by Linhas, or as the pages a
// report holds. A print takes in whatever is registered by then, so a test calls Pedido before the
// click that should include the order.
class ImpressaoPedidosTest : public FrameTest {
 protected:
  // The entity codes 110 and 120 differ on purpose from client 10 and agent 20, so an expected
  // text shows which code a layout prints: the text print has client 10, the sale layout has agent
  // 120. Product 1 gets no ICMS group here, and for that its items print with the "*" divergence
  // mark until a test gives it one.
  ImpressaoPedidosTest() {
    for (const char* sql : {
             R"sql(INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ)
                   VALUES (1, 'FRIGO', '01234567000100'))sql",
             R"sql(INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1))sql",
             R"sql(INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CIDADE, UF,
                                                   ENDERECO, NUMERO, BAIRRO, TELEFONE)
                   VALUES (1, 110, 'ACOUGUE LTDA', 'DOURADOS', 'MS', 'RUA A', '10', 'CENTRO',
                           '6799990000'))sql",
             R"sql(INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA)
                   VALUES (2, 120, 'JOAO DA SILVA', 'JOAO'))sql",
             R"sql(INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL,
                                                  NOME_FANTAZIA, UF)
                   VALUES (10, 1, 'ACOUGUE LTDA', 'ACOUGUE', 'MS'))sql",
             R"sql(INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE)
                   VALUES (20, 2))sql",
             R"sql(INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME,
                                                     VISUALIZAR_PEDIDOS)
                   VALUES (1, 'VORTA', 1))sql",
             R"sql(INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
                                                  CODIGO_UNIDADE_PESO)
                   VALUES (1, 100, 'PICANHA', 'KG'))sql"})
      db.exec(sql);
  }
  // An order of client 10 and agent 20 with `itens` weight items of 1 kg at
  // `preco`.
  void Pedido(int seq, int itens, double preco, double frete = 0) {
    // :S fills both the key and the printed number, so order 2 is also "Número Pedido: 2". Each
    // order is registered with the same client, agent and issue date; tests change the rest by
    // UPDATE afterwards.
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
                                    CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SITUACAO, FECHADO,
                                    DATA_EMISSAO, TIPO_FRETE, VALOR_FRETE)
      VALUES (:S, :S, 1, 10, 20, 'A', 1, :D, 'C', :FRETE)
    )sql",
            {{"S", Variant(seq)}, {"D", Variant(TDateTime(kInicio))}, {"FRETE", Variant(frete)}});
    // The quantity is the item's position, so the third item weighs 3 kg and an order of 45 items
    // at 10 totals 1,035 kg and 10,350.00. The key is seq * 100 + i: item 3 of order 1 is 103. An
    // order must stay below 100 items, or its keys reach those of the next order.
    for (int i = 1; i <= itens; ++i)
      db.exec(R"sql(
        INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
                                           SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
                                           TIPO_UNIDADE_MEDIDA)
        VALUES (:I, :S, 1, :Q, :P, 'P')
      )sql",
              {{"I", Variant(seq * 100 + i)},
               {"S", Variant(seq)},
               {"Q", Variant(i)},
               {"P", Variant(preco)}});
    // Key 2 is the one the filter in Impressao looks up; an order without this row would not be
    // printed.
    db.exec(R"sql(INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, :S))sql",
            {{"S", Variant(seq)}});
  }
  // Opens the print form restricted to the test's orders.
  TF_DigitacaoPedidoParametroRelatorio* Impressao() {
    auto* f = make<TF_DigitacaoPedidoParametroRelatorio>(&Application(),
                                                         "F_DigitacaoPedidoParametroRelatorio");
    // The filter is a subquery over CLAUSULA_IN rather than a fixed list of numbers, so an order
    // added while the form is already open still enters the next print. It has to replace the
    // marker in the SQL text before the query is run.
    SubstituiNoSQL(
        f->Q_Pedidos, "/*FILTRO*/",
        " AND EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
    f->Show();
    return f;
  }
  // The lines of page `pagina` (from 1) of the last print, line 1 first.
  static std::vector<std::string> Linhas(const std::string& texto, int pagina) {
    // Starting with one empty page makes n form feeds give n + 1 pages. Asking for a page that was
    // not printed throws from at() instead of passing as an empty page.
    std::vector<std::string> paginas{""};
    for (char c : texto) {
      if (c == '\f')
        paginas.emplace_back();
      else
        paginas.back() += c;
    }
    std::vector<std::string> linhas;
    std::string atual;
    for (char c : paginas.at(pagina - 1)) {
      // A line is stored when its newline arrives, so a page ending in a newline gains no extra
      // empty line, while text after the last newline is left out: "a\nb" gives just "a".
      if (c == '\n') {
        linhas.push_back(atual);
        atual.clear();
      } else {
        atual += c;
      }
    }
    return linhas;
  }
  // Needs at least one recorded job, since back() on an empty list is undefined. For the text
  // print a click on B_Visualiza records a job too, which is why tests can read it without
  // printing.
  static std::string UltimoTexto() { return RecordedPrintJobs().back().Text; }
  // Each line of a printed page against the one expected, by line number.
  static void MesmasLinhas(const std::vector<std::string>& impressas,
                           const std::vector<std::string>& esperadas) {
    // A wrong line count is reported without stopping, and the lines both sides have are still
    // compared, so a failure also shows where the page starts to differ.
    EXPECT_EQ(impressas.size(), esperadas.size());
    for (size_t i = 0; i < std::min(impressas.size(), esperadas.size()); ++i)
      EXPECT_EQ(impressas[i], esperadas[i]) << "line " << i + 1;
  }
  // A line of the text print: each text from its column, or ending at it
  // when the column is negative.
  static std::string Linha(std::initializer_list<std::pair<int, std::string>> textos) {
    // Built in UTF-16 so that one column is one character: "DESCRIÇÃO" is 9 units here but 11
    // bytes in UTF-8, and counting bytes would shift what follows it.
    std::u16string linha;
    for (const auto& [coluna, texto] : textos) {
      const std::u16string t = Utf8ToUtf16(texto);
      // Column 2 starts at index 1. Column -80 with "10,00" starts at 80 - 5 = 75 and so fills
      // columns 76 to 80. The arithmetic is unsigned: a column of 0, or a text longer than its
      // negative column, would wrap round.
      const size_t inicio = coluna > 0 ? coluna - 1 : -coluna - t.size();
      // The line grows with spaces only as far as its last text, so it carries no trailing blanks.
      // The entries may come in any order, and where two overlap the later one wins.
      if (linha.size() < inicio + t.size()) linha.resize(inicio + t.size(), u' ');
      linha.replace(inicio, t.size(), t);
    }
    return Utf16ToUtf8(linha);
  }
};

// Builds both pages line by line and compares them whole, so a line out of place fails as surely
// as a wrong text. The long names and descriptions are there to be cut, and the three altered
// items cover the choice of unit and of decimals.
TEST_F(ImpressaoPedidosTest, TextPrintPlacesEveryLineAndContinuesAnOrderBeforeItsClosingLines) {
  for (const char* sql : {
           R"sql(UPDATE VORTA_FIN.CLIENTE
                    SET NOME_FANTAZIA = 'MERCEARIA E ACOUGUE BOA VISTA DO SUL LTDA FILIAL DOIS')sql",
           R"sql(UPDATE VORTA_VEN.ENTIDADE
                    SET FANTASIA = 'JOAO REPRESENTACOES COMERCIAIS DO CENTRO OESTE'
                  WHERE ID_ENTIDADE = 2)sql",
           R"sql(INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,
                                                       CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)
                 VALUES (7, '28', '28 DIAS'))sql",
           R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO)
                 VALUES (3, 'BOLETO'))sql",
           R"sql(INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
                                             TIPO_CLASSIFICACAO)
                 VALUES (2, 200, 'COSTELA BOVINA EM TIRAS CONGELADA EMBALAGEM A VACUO', 'CCO'),
                        (3, 300, 'ALCATRA', NULL))sql"})
    db.exec(sql);
  // Order 1 fills its half of the page; order 2 has one item more than its
  // half holds.
  Pedido(1, 18, 10);
  // The price has a third decimal, which makes the unit price print with four, "2,3450", against
  // "10,00" for order 1.
  Pedido(2, 19, 2.345);
  // Payment terms go to both orders. Item 101, sold by unit with classification 'CCO', must print
  // as PC; item 102, by unit without a classification, as CX; item 103 needs three decimals in its
  // quantity.
  for (const char* sql : {
           R"sql(UPDATE VORTA_VEN.PEDIDO
                    SET SEQUENCIAL_CONDICAO_PAGAMENTO = 7, ID_ESPECIE_COBRANCA = 3)sql",
           R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO
                    SET SEQUENCIAL_PRODUTO = 2, TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 3
                  WHERE SEQUENCIAL_ITEM_PEDIDO = 101)sql",
           R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO
                    SET SEQUENCIAL_PRODUTO = 3, TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 2.5
                  WHERE SEQUENCIAL_ITEM_PEDIDO = 102)sql",
           R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 1.125
                  WHERE SEQUENCIAL_ITEM_PEDIDO = 103)sql"})
    db.exec(sql);
  auto* f = Impressao();
  // Choosing the text print leaves the page format at index 2, two orders a page, which the first
  // half of the test relies on.
  f->RadioGroup1->userSelect(1);
  EXPECT_EQ(f->RadioGroup2->ItemIndex(), 2);
  // The text print has no continuous form.
  ui.expectBox("Opção não permitida para \"Venda (Matricial)\"");
  // The refused choice shows the message and the format goes back to 2, so the preview below still
  // prints two orders a page.
  f->RadioGroup2->userSelect(0);
  EXPECT_EQ(f->RadioGroup2->ItemIndex(), 2);
  f->B_Visualiza->userClick();
  const std::string texto = UltimoTexto();

  const std::string regua(80, '-');
  // The nine heading lines, from the order number to the rule under the column titles. The
  // client's name stops at column 48, before the agent's block at column 50, and the agent's name
  // is cut to 30 characters.
  auto cabecalho = [&](const char* pedido) {
    return std::vector<std::string>{
        Linha({{2, std::string("PEDIDO ") + pedido}, {-80, "DATA 15/03/2024"}}),
        regua,
        Linha({{2, "CLIENTE    10 - MERCEARIA E ACOUGUE BOA VISTA D"},
               {50, "VENDEDOR JOAO REPRESENTACOES COMERCIAIS"}}),
        Linha({{2, "ENDERECO   RUA A, 10"}, {50, "BAIRRO   CENTRO"}}),
        Linha({{2, "CIDADE     DOURADOS-MS"}, {50, "FONE     6799990000"}}),
        Linha({{2, "COND PAGTO 28 - 28 DIAS - BOLETO"}}),
        regua,
        Linha({{2, "PRODUTO"}, {10, "DESCRIÇÃO"}, {52, "UNID."}, {60, "QTDE"}, {-80, "UNITÁRIO"}}),
        regua};
  };
  // Valid for whole quantities only, which print with two decimals; item 103 with its 1.125 is
  // written out separately below.
  auto picanha = [](int quantidade, const char* preco) {
    return Linha({{2, "100"},
                  {10, "PICANHA"},
                  {52, "KG"},
                  {60, std::to_string(quantidade) + ",00"},
                  {-80, preco}});
  };
  const std::string favor = Linha({{3, "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"}});
  const std::string naoAceitaremos = Linha({{3, "NAO ACEITAREMOS RECLAMACOES POSTERIORES"}});

  // Page 1: order 1 from line 1, its 18 items on lines 11 to 28 and its
  // closing lines right after; order 2 from line 35, its first 18 items on
  // lines 45 to 62 and the continuation mark on line 63.
  std::vector<std::string> p1{""};
  for (const std::string& l : cabecalho("1")) p1.push_back(l);
  // The description is cut to 40 characters, columns 10 to 49, and so stays clear of the unit in
  // column 52.
  p1.push_back(Linha({{2, "200"},
                      {10, "COSTELA BOVINA EM TIRAS CONGELADA EMBALA"},
                      {52, "PC"},
                      {60, "3,00"},
                      {-80, "10,00"}}));
  p1.push_back(Linha({{2, "300"}, {10, "ALCATRA"}, {52, "CX"}, {60, "2,50"}, {-80, "10,00"}}));
  p1.push_back(Linha({{2, "100"}, {10, "PICANHA"}, {52, "KG"}, {60, "1,125"}, {-80, "10,00"}}));
  for (int i = 4; i <= 18; ++i) p1.push_back(picanha(i, "10,00"));
  p1.push_back(favor);
  p1.push_back(naoAceitaremos);
  p1.resize(35);
  for (const std::string& l : cabecalho("2")) p1.push_back(l);
  for (int i = 1; i <= 18; ++i) p1.push_back(picanha(i, "2,3450"));
  p1.push_back(Linha({{-80, "**Continua**"}}));
  MesmasLinhas(Linhas(texto, 1), p1);

  // Page 2: order 2's last item on line 46, without the header again, and
  // its closing lines where its half ends.
  std::vector<std::string> p2(45);
  p2.push_back(picanha(19, "2,3450"));
  p2.resize(62);
  p2.push_back(favor);
  p2.push_back(naoAceitaremos);
  MesmasLinhas(Linhas(texto, 2), p2);
  // One form feed means exactly two pages, with none sent after the last.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 1);

  // One order a page: the second one starts its own page.
  f->RadioGroup2->userSelect(1);
  f->B_Visualiza->userClick();
  // The page opens with a blank line, so the order number is at index 1; the size is asserted
  // first because a shorter page would be read past its end.
  const std::vector<std::string> um = Linhas(UltimoTexto(), 2);
  ASSERT_GE(um.size(), 2u);
  EXPECT_EQ(um[1], cabecalho("2")[0]);
}

// Three orders tell the formats apart: one order a page gives 3 pages, two a page gives 2 with the
// last half empty, and continuous gives 1.
TEST_F(ImpressaoPedidosTest, BandedPagesFollowThePageFormat) {
  Pedido(1, 2, 10);
  Pedido(2, 2, 10);
  Pedido(3, 2, 10);
  auto* f = Impressao();
  f->RadioGroup1->userSelect(2);
  struct Caso {
    int formato;
    size_t paginas;
  };
  for (const Caso c : {Caso{1, 3u}, Caso{2, 2u}, Caso{0, 1u}}) {
    f->RadioGroup2->userSelect(c.formato);
    // The preview is modal and blocks the click that opens it, so the handler closing it is
    // registered beforehand, once for each pass.
    ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
    f->B_Visualiza->userClick();
    EXPECT_EQ(f->Report2->Pages().Pages.size(), c.paginas) << c.formato;
  }
}

// Follows the IMPRESSO mark through two prints and a preview on the same open form: 2 orders
// marked, then 3, then still 3.
TEST_F(ImpressaoPedidosTest, PrintedOrdersAreMarkedSoTheDistributionCanLeaveThemOut) {
  Pedido(1, 1, 10);
  Pedido(2, 1, 10);
  auto* f = Impressao();
  f->RadioGroup1->userSelect(2);
  ASSERT_TRUE(f->CheckBox2->Enabled());
  // With this box checked, a print takes only the orders not yet marked. The first print therefore
  // holds orders 1 and 2, and the second holds order 3 alone.
  f->CheckBox2->SetChecked(true);
  ui.expectFileDialog("TPrintDialog").confirm();
  f->B_Imprime->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "IMPRESSO = 1"), 2);
  // Once printed, an order stays out of the next "não impressos" print.
  Pedido(3, 1, 10);
  ui.expectFileDialog("TPrintDialog").confirm();
  f->B_Imprime->userClick();
  const std::string texto = UltimoTexto();
  EXPECT_NE(texto.find("Número Pedido:"), std::string::npos);
  // The first and the last occurrence being the same proves that a single order was printed.
  EXPECT_EQ(texto.find("Número Pedido:"), texto.rfind("Número Pedido:"));
  EXPECT_NE(texto.find("3"), std::string::npos);
  // A preview marks nothing.
  Pedido(4, 1, 10);
  ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
  f->B_Visualiza->userClick();
  // Orders 1 to 3 are marked by the two prints; order 4 was only previewed and must not add to the
  // count.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "IMPRESSO = 1"), 3);
}

// Each share is freight times item value over order value: 30 * 10 / 30 = 10 and 30 * 20 / 30 =
// 20. Order 2 has a total value of 0, where that division has no result, and its shares must be 0
// rather than null.
TEST_F(ImpressaoPedidosTest, FreightIsSharedByValueAndAnOrderWorthNothingSharesNone) {
  Pedido(1, 2, 10, 30);  // items of 10.00 and 20.00
  Pedido(2, 2, 0, 30);
  auto* f = Impressao();
  // The query is closed and reopened so that it runs again with the new order number. The values
  // are kept as Variant because a plain number could not tell a null share from a zero one.
  auto rateio = [f](int pedido) {
    std::vector<Variant> partes;
    f->Q_ItemPedido->Close();
    f->Q_ItemPedido->ParamByName("sequencial_pedido").SetValue(Variant(pedido));
    f->Q_ItemPedido->Open();
    for (f->Q_ItemPedido->First(); !f->Q_ItemPedido->Eof(); f->Q_ItemPedido->Next())
      partes.push_back(f->Q_ItemPedido->FieldByName("RATEIO_FRETE")->Value());
    return partes;
  };
  const std::vector<Variant> um = rateio(1);
  ASSERT_EQ(um.size(), 2u);
  EXPECT_DOUBLE_EQ(um[0].AsFloat(), 10);
  EXPECT_DOUBLE_EQ(um[1].AsFloat(), 20);
  for (const Variant& parte : rateio(2)) {
    // Checked before the value is read, so that a null cannot pass for the expected 0.
    ASSERT_FALSE(parte.IsNull());
    EXPECT_DOUBLE_EQ(parte.AsFloat(), 0);
  }
}

// Setting the model to 'B' takes the layout choice away and fixes the page format at index 1, so
// two orders must give two pages without the test selecting anything.
TEST_F(ImpressaoPedidosTest, ModelBLocksTheChoicesAndPrintsOneOrderPerPage) {
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B')sql");
  // Emptied first so that the row inserted next is the only one the footer can take its name from.
  db.exec(R"sql(DELETE FROM VORTA.CONFIG_VORTA)sql");
  db.exec(R"sql(INSERT INTO VORTA.CONFIG_VORTA (NOME_FABRICANTE) VALUES ('CASA DO SOFTWARE'))sql");
  Pedido(1, 1, 10);
  Pedido(2, 1, 10);
  // Both tests of model B open the order list and run its search before they make the print form;
  // the tests of the other layouts use the print form alone.
  auto* lista = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
  lista->Show();
  lista->B_Localiza->userClick();
  auto* f = Impressao();
  EXPECT_FALSE(f->RadioGroup1->Enabled());
  EXPECT_EQ(f->RadioGroup2->ItemIndex(), 1);
  ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
  f->B_Visualiza->userClick();
  const Document& paginas = f->RepModeloB->Pages();
  EXPECT_EQ(paginas.Pages.size(), 2u);
  // The maker's name in the footer is the installation's setting.
  const std::string texto = DumpTextOnly(paginas);
  EXPECT_NE(texto.find("CASA DO SOFTWARE"), std::string::npos);
  EXPECT_NE(texto.find("Usuário:"), std::string::npos);
}

// Model "B" crowds thirteen item columns, their totals and a footer with the
// user into the page: no text may run past its column, into its neighbour or
// off the printable width.
TEST_F(ImpressaoPedidosTest, ModelBKeepsEveryTextInsideItsColumnAndThePage) {
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B')sql");
  Pedido(1, 2, 10);
  // Large figures fill the narrow columns. Only item 101 gets a gross weight, which keeps the two
  // weight totals different and shows if they were swapped.
  db.exec(R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 1178.4, QUANTIDADE_PESO_BRUTO = 1178.4
                 WHERE SEQUENCIAL_ITEM_PEDIDO = 101)sql");
  db.exec(R"sql(UPDATE VORTA_VEN.PEDIDO SET USUARIO_DIGITACAO = 'VENDEDOR')sql");
  auto* lista = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
  lista->Show();
  lista->B_Localiza->userClick();
  auto* f = Impressao();
  ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
  f->B_Visualiza->userClick();
  const Document& paginas = f->RepModeloB->Pages();
  ASSERT_EQ(paginas.Pages.size(), 1u);
  // Where a text really starts and ends on the page, as opposed to the box it is placed in. The
  // pointer refers to the report's own pages, so it is good only until they are built again.
  struct Extensao {
    const TextItem* texto;
    double esquerda, direita;
  };
  std::vector<Extensao> textos;
  for (const PageItem& i : paginas.Pages[0].Items) {
    const auto* t = std::get_if<TextItem>(&i);
    if (!t || t->Text.empty()) continue;
    const double largura = TextWidth(t->Font, t->Text);
    // A text without a width has no column to overflow, but it still takes part in the page and
    // neighbour checks below.
    if (t->Width > 0) {
      EXPECT_LE(largura, t->Width + 0.01) << "\"" << t->Text << "\" is cut";
    }
    // X is the left edge of the box. With X 100, width 20 and a text 8 wide, the text spans 100 to
    // 108 when left aligned, 112 to 120 when right aligned and 106 to 114 when centred.
    double esquerda = t->X;
    if (t->Alignment == TReportAlignment::Right) esquerda = t->X + t->Width - largura;
    if (t->Alignment == TReportAlignment::Center) esquerda = t->X + (t->Width - largura) / 2;
    textos.push_back({t, esquerda, esquerda + largura});
  }
  const double direita = f->RepModeloB->PageWidth() - f->RepModeloB->MarginRight;
  for (const Extensao& a : textos) {
    EXPECT_LE(a.direita, direita + 0.01) << "\"" << a.texto->Text << "\" leaves the page";
    for (const Extensao& b : textos) {
      // Two texts are on the same line when their Y differs by less than 0.5. The one starting
      // further left must end before the other starts; with equal starts the check runs both ways,
      // so texts printed over each other fail. The 0.01 absorbs rounding.
      if (&a != &b && std::abs(a.texto->Y - b.texto->Y) < 0.5 && a.esquerda <= b.esquerda) {
        EXPECT_LE(a.direita, b.esquerda + 0.01)
            << "\"" << a.texto->Text << "\" runs into \"" << b.texto->Text << "\"";
      }
    }
  }
  // The items' totals hold the value, the IPI, the item total and both
  // weights, in their three decimals.
  const std::string texto = DumpTextOnly(paginas);
  // Item 101 is worth 11,784.00 and item 102, 2 kg at 10, adds 20.00: 11,804.00. The gross weight
  // comes from item 101 alone, 1,178.4, and the quantities add up to 1,178.4 + 2 = 1,180.4.
  EXPECT_NE(texto.find("\nTOTAL | 11.804,00 | 0,00 | 11.804,00 | 1.178,400 | 1.180,400\n"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("Usuário:  | VENDEDOR"), std::string::npos) << texto;
}

// The client is in MS, which the ESTADO row places in region CO, so an order of category 4 finds
// the rate and one of category 5 does not. The warning under the orders depends on the first order
// alone: none when it has the rate, one under both orders when it lacks it.
TEST_F(ImpressaoPedidosTest, TheFirstOrdersItemsDecideTheDivergenceUnderEveryOrder) {
  // Product 1 has its ICMS rate for category 4 to the client's region.
  for (const char* sql :
       {R"sql(INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO'))sql",
        R"sql(UPDATE VORTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1)sql",
        R"sql(INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS,
                                                     SEQUENCIAL_GRUPO_ICMS,
                                                     SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO,
                                                     ALIQUOTA_ICMS)
                 VALUES (1, 1, 4, 'CO', 12))sql"})
    db.exec(sql);
  Pedido(1, 1, 10);
  Pedido(2, 1, 10);
  auto* f = Impressao();
  const std::string aviso = "* Divergência: Favor Verificar !";
  const struct {
    int categoriaPrimeiro, categoriaSegundo;
    size_t avisos;
  } casos[] = {{4, 5, 0}, {5, 4, 2}};
  // The same form prints both cases; only the categories change in between, so the second print
  // must not keep the outcome of the first.
  for (const auto& c : casos) {
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = :C WHERE SEQUENCIAL_PEDIDO = 1",
        {{"C", Variant(c.categoriaPrimeiro)}});
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = :C WHERE SEQUENCIAL_PEDIDO = 2",
        {{"C", Variant(c.categoriaSegundo)}});
    ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
    f->B_Visualiza->userClick();
    const std::string texto = DumpTextOnly(f->Report1->Pages());
    size_t n = 0;
    // Counts the warning by searching again just after each hit; only its opening words are looked
    // for, as more text follows them in print.
    for (size_t i = texto.find(aviso); i != std::string::npos; i = texto.find(aviso, i + 1)) ++n;
    EXPECT_EQ(n, c.avisos) << c.categoriaPrimeiro;
    // The item without its rate is marked either way.
    EXPECT_NE(texto.find("| Peso | 10,00 | 10,00 | *"), std::string::npos) << texto;
  }
}

// Compares the sale layout as dumped text, with " | " between the texts of a line, and then checks
// on the page itself that the closing lines follow the items closely.
TEST_F(ImpressaoPedidosTest, SaleLayoutPrintsTheOrderBlockItemsTotalsAndObservationsInPlace) {
  for (const char* sql : {
           R"sql(UPDATE VORTA_VEN.ENTIDADE SET CNPJ_CPF = '12345678000199', CEP = '79800000'
                  WHERE ID_ENTIDADE = 1)sql",
           R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO)
                 VALUES (4, 'VENDA NORMAL'))sql",
           R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA,
                                                  DESCRICAO)
                 VALUES (5, 55, 'ATACADO'))sql",
           R"sql(INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,
                                                       CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)
                 VALUES (7, '28', '28 DIAS'))sql",
           R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO)
                 VALUES (3, 'BOLETO'))sql"})
    db.exec(sql);
  // Order 1 has more items than a page holds and two of its three
  // observations; order 2 follows it on the same page.
  Pedido(1, 45, 10);
  Pedido(2, 1, 2.345);
  // The delivery date is two days after issue, 17/03/2024. The middle observation holds only
  // spaces and must be left out just like an empty one.
  db.exec(R"sql(
    UPDATE VORTA_VEN.PEDIDO
       SET SEQUENCIAL_ROMANEIO = 9, ORDEM_CARREGAMENTO = 3, DATA_ENTREGA = DATA_EMISSAO + 2,
           SEQUENCIAL_CATEGORIA_PEDIDO = 4, SEQUENCIAL_TABELA_PRECO = 5,
           SEQUENCIAL_CONDICAO_PAGAMENTO = 7, ID_ESPECIE_COBRANCA = 3,
           OBSERVACAO_PEDIDO = 'LIGAR ANTES', OBSERVACAO = '   ', OBSERVACAO_NOTA = 'NF COM PESO'
     WHERE SEQUENCIAL_PEDIDO = 1
  )sql");
  auto* f = Impressao();
  ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
  f->B_Visualiza->userClick();
  const Document& paginas = f->Report1->Pages();
  ASSERT_EQ(paginas.Pages.size(), 2u);
  const std::string texto = DumpTextOnly(paginas);
  // Relies on the two pages asserted above: without a form feed, find would return npos and both
  // parts would hold the whole text.
  const std::string p1 = texto.substr(0, texto.find('\f')), p2 = texto.substr(texto.find('\f') + 1);
  // A weight item shows its quantity twice, as quantity and as weight, and ends in "*" because the
  // product has no ICMS group.
  auto item = [](int quantidade, const char* preco, const char* valor) {
    const std::string q = FormatFloat("#,0.000", quantidade);
    return "100 | PICANHA | " + q + " | " + q + " | Peso | " + preco + " | " + valor + " | *\n";
  };
  // Takes everything before item 2: the title, the order block and the first item. If item 2 were
  // not found the whole page would be compared, and the failure would show it.
  EXPECT_EQ(p1.substr(0, p1.find(item(2, "10,00", "20,00"))),
            "Pedidos de Venda\n"
            "Número Pedido: | 1 | Romaneio: | 9 | Ordem de Entrega: | 3\n"
            "Situação: | Aprovado\n"
            "Empresa: | 1 - FRIGO | CNPJ: | 01.234.567/0001-00\n"
            "Agente: | 120 - JOAO DA SILVA\n"
            "Data Emissão: | 15/03/2024 | Data Entrega: | 17/03/2024\n"
            "Cliente: | ACOUGUE | CNPJ: | 12.345.678/0001-99\n"
            "Endereço: | RUA A - 10 - CENTRO\n"
            "Cidade: | DOURADOS | UF: | MS | CEP: | 79800000\n"
            "Categoria: | 4 - VENDA NORMAL\n"
            "Tabela Preço: | 55 - ATACADO | Condição Pgto: | 28 - 28 DIAS | Espécie Pgto:\n"
            "3 - BOLETO\n"
            "Produto | Descrição | Quantidade | Peso | Un. | Val.Unitário | Valor Total | Div\n" +
                item(1, "10,00", "10,00"));
  // The items run on to page 2; the order's total, its observations (the
  // blank one left out, one line each) and the divergence follow the last
  // item there, then order 2 with its price in four decimals.
  const size_t fim = p2.find(item(45, "10,00", "450,00"));
  // Must stop the test here, since substr from npos throws.
  ASSERT_NE(fim, std::string::npos) << p2;
  // The slice ends at the first "Situação:" of page 2, which belongs to order 2, so it covers all
  // that lies between the last item and the next order. The quantities 1 to 45 add up to 1,035, at
  // 10 each 10,350.00.
  EXPECT_EQ(p2.substr(fim, p2.find("Situação:") - fim),
            item(45, "10,00", "450,00") +
                "TOTAL | 1.035,000 | 1.035,000 | 10.350,00\n"
                "Observações\n"
                "PEDIDO: LIGAR ANTES\n"
                "FATURAMENTO: NF COM PESO\n"
                "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de "
                "ICMS)\n"
                "Número Pedido: | 2 | Romaneio: | Ordem de Entrega:\n");
  // The unit price keeps four decimals while the item's value of 2.345 is rounded to 2,35.
  EXPECT_NE(p2.find(item(1, "2,3450", "2,35")), std::string::npos) << p2;
  // Nothing opens a gap after the items that ran on.
  auto topo = [&](const std::string& t) {
    // Finds the height of the first text on page 2 that matches exactly. A missing text is
    // reported as a failure and gives 0, so the checks below still run.
    for (const PageItem& i : paginas.Pages[1].Items)
      if (const auto* x = std::get_if<TextItem>(&i); x && x->Text == t) return x->Y;
    ADD_FAILURE() << t << " not on page 2";
    return 0.0;
  };
  // The total sits 5 below the last item and the observations 6 below the total; a larger distance
  // would mean space left over from the page break.
  EXPECT_NEAR(topo("TOTAL"), topo("450,00") + 5, 0.01);
  EXPECT_NEAR(topo("Observações"), topo("TOTAL") + 6, 0.01);
}

}  // namespace
