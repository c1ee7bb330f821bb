// The certificate and permit form over a stand-alone note of the list, and
// the Gorvane family of certificates it calls, read back from the printed
// page.
#include <gmock/gmock.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "edocs/nfe/DocumentosNFe.h"
#include "layouts/certificados/U_ImpressaoCertificadoAvulsoCortalvo.h"
#include "layouts/certificados/U_ImpressaoCertificadoAvulsoWistral.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Gorvane.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Nestavo.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Velmora.h"
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Gorvane.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

using TForm_ = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// Ties the layout names stored in the configuration to the functions that print them. The
// fixture's constructor hands the table to ExportsDaBiblioteca, and a print then finds its layout
// by the name Configura stored. Blanks around that name are ignored but upper and lower case must
// match, so the mixed-case names have to stay spelled as they are. The cast to void* drops the
// signature, so the compiler will not notice a function whose parameters differ from what its
// caller expects. A certificate whose name has no entry ends in an error message instead of a
// layout.
const ExportEntry kExports[] = {
    {"ex_impressao_certificado_sanitario_gorvane",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Gorvane)},
    {"ex_impressao_certificado_sanitario_gorvane_plimvar",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Gorvane_Plimvar)},
    {"ex_impressao_certificado_sanitario_gorvane_hostrava",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Gorvane_Hostrava)},
    {"ex_ImpressaoCertificadoSanitarioGorvaneAldrevo",
     reinterpret_cast<void*>(&ImpressaoCertificadoAvulsoGorvaneAldrevo)},
    {"ex_impressao_certificado_sanitario_ondrea",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Ondrea)},
    {"ex_impressao_certificado_sanitario_nestavo",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Nestavo)},
    {"ex_impressao_certificado_sanitario_nestavonorte",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_NestavoNorte)},
    {"ex_impressao_certificado_sanitario_brantel",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Brantel)},
    {"ex_impressao_certificado_sanitario_tavessa",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Tavessa)},
    {"ex_impressao_certificado_sanitario_rusmelo",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Rusmelo)},
    {"ex_impressao_guia_transito_nestavo",
     reinterpret_cast<void*>(&Impressao_Guia_Transito_Avulso_Nestavo)},
    {"ex_impressao_guia_transito_gorvane",
     reinterpret_cast<void*>(&Impressao_Guia_Transito_Avulso_Gorvane)},
    {"ex_impressao_guia_transito_gorvane_plimvar",
     reinterpret_cast<void*>(&Impressao_Guia_Transito_Avulso_Gorvane_Plimvar)},
    {"ex_ImpressaoGuiaTransitoGorvaneAldrevo",
     reinterpret_cast<void*>(&ImpressaoGuiaTransitoAvulsoGorvaneAldrevo)},
    {"ex_impressao_guia_transito_aldrevo",
     reinterpret_cast<void*>(&Impressao_Guia_Transito_Avulso_Aldrevo)},
    {"ex_impressao_guia_transito_kantrem",
     reinterpret_cast<void*>(&Impressao_Guia_Transito_Avulso_Kantrem)},
    {"ex_impressao_certificado_sanitario_wistral",
     reinterpret_cast<void*>(&ImpressaoCertificadoAvulsoWistral)},
    {"ex_ImpressaoGuiaTransitoWistral",
     reinterpret_cast<void*>(&ImpressaoGuiaTransitoAvulsoWistral)},
    {"ex_impressao_certificado_sanitario_driscan",
     reinterpret_cast<void*>(&ImpressaoCertificadoAvulsoDriscan)},
    {"ex_impressao_guia_transito_driscan",
     reinterpret_cast<void*>(&ImpressaoGuiaTransitoAvulsoDriscan)},
    {"ex_impressao_certificado_sanitario_velmora",
     reinterpret_cast<void*>(&Impressao_Certificado_Avulso_Velmora)},
    {"ex_impressaoGuiaTransitoFenwald",
     reinterpret_cast<void*>(&impressaoGuiaTransitoAvulsoFenwald)},
    {"ex_impressao_guia_transito_fenwald_urbenta",
     reinterpret_cast<void*>(&impressaoGuiaTransitoAvulsoFenwaldUrbenta)},
    {"ex_impressao_guia_transito_teskaro",
     reinterpret_cast<void*>(&Impressao_Guia_Transito_Avulso_Teskaro)},
    {"ex_impressao_certificado_sanitario_cortalvo",
     reinterpret_cast<void*>(&ImpressaoCertificadoAvulsoCortalvo)},
    {"ex_impressao_certificado_sanitario_avulso_sabrekbeef",
     reinterpret_cast<void*>(&ImpressaoCertificadoAvulsoSabrekBeef)},
    {"ex_impressao_certificado_sanitario_lorcavi_alimentos",
     reinterpret_cast<void*>(&ImpressaoCertificadoAvulsoLorcaviAlimentos)},
    {"ex_impressao_guia_transito_cortalvo",
     reinterpret_cast<void*>(&ImpressaoGuiaTransitoAvulsoCortalvo)},
    {"ex_impressao_guia_transito_avulso_sabrekbeef",
     reinterpret_cast<void*>(&ImpressaoGuiaTransitoAvulsoSabrekBeef)},
    {"ex_impressao_guia_transito_lorcavi_alimentos",
     reinterpret_cast<void*>(&ImpressaoGuiaTransitoAvulsoLorcaviAlimentos)},
};

// The text at a line and column of a page ("" past its end), counted in
// characters.
std::string Em(const std::vector<std::string>& pagina, int linha, int coluna, size_t tamanho) {
  // Lines count from 1. Testing linha < 1 first keeps the cast below from turning a negative
  // number into a huge index, and a line past the page's end reads as empty rather than out of
  // bounds.
  if (linha < 1 || static_cast<size_t>(linha) > pagina.size()) return "";
  // Columns are counted on the UTF-16 text because the page is UTF-8: "Março" takes six bytes but
  // five places, so a byte offset would shift whatever stands to the right of an accented letter.
  std::u16string l = Utf8ToUtf16(pagina[static_cast<size_t>(linha - 1)]);
  // A column of 0 becomes the largest size_t after the subtraction and also ends here. On a line
  // of 40 characters column 41 already gives "", which also keeps substr from throwing on a start
  // past the end.
  if (static_cast<size_t>(coluna - 1) >= l.size()) return "";
  // substr stops at the end of the line, so the result may be shorter than tamanho. Callers use
  // this: asking for more than the expected text proves that the line ends right after it.
  return Utf16ToUtf8(l.substr(static_cast<size_t>(coluna - 1), tamanho));
}

// A page total of weight as the footer prints it: ",0.000" in 15 columns.
std::string AlinhaDireitaTeste(int kg) {
  // No thousands separator is written, so the helper matches the printed form only below 1000 kg:
  // 170 gives "170,000", while 1234 would give "1234,000" against a printed "1.234,000".
  std::string s = std::to_string(kg) + ",000";
  // The subtraction is unsigned and must not go below zero. The longest 32-bit int, with its sign
  // and the ",000", is exactly 15 characters, so it stays in range. For 170 the text has 7
  // characters and gets 8 blanks in front.
  return std::string(15 - s.size(), ' ') + s;
}

// Each page holds its "line:column:text" entries, separated by "|"; an
// empty text means nothing stands there.
void ConfereEntradas(const std::vector<std::vector<std::string>>& paginas,
                     const std::vector<std::string>& esperado) {
  // A wrong page count stops here, before esperado[p] could be read past its end. ASSERT_EQ
  // returns from this helper only, so a test that loops over cases goes on to its next case.
  ASSERT_EQ(paginas.size(), esperado.size());
  // Only the listed places are compared. Text at a place no entry names goes unnoticed, which is
  // why the lists also hold empty entries for lines that must stay blank.
  for (size_t p = 0; p < paginas.size(); ++p) {
    std::stringstream entradas(esperado[p]);
    std::string entrada;
    // The bar separates entries, so an expected text cannot contain one itself.
    while (std::getline(entradas, entrada, '|')) {
      size_t a = entrada.find(':'), b = entrada.find(':', a + 1);
      int linha = std::stoi(entrada.substr(0, a));
      int coluna = std::stoi(entrada.substr(a + 1, b - a - 1));
      std::string texto = entrada.substr(b + 1);
      EXPECT_EQ(Em(paginas[p], linha, coluna, texto.empty() ? 200 : Utf8ToUtf16(texto).size()),
                texto)
          << "page " << p + 1 << " at " << linha << ":" << coluna;
    }
  }
}

// Prepares company 1, client 10 and two products, then offers the steps of a print. Nota issues a
// note and selects it in the list, Configura stores the layout names, Formulario gives the open
// form, and Documento fills it, presses the print button and returns the pages. The form is the
// global F_Rel_Nota_Avulsa_Certificado_Inspecao and lives on between prints, so what a test types
// into a field that Documento does not set stays until the form is freed. The note must be
// selected before the form is first opened.
class CertificadoTest : public StandaloneTest {
 protected:
  // The values set here reappear in the expected pages, so changing one means changing those texts
  // too.
  CertificadoTest() {
    // The trade name is in mixed case on purpose: most of the footers print "FRIGO UM" while the
    // Tavessa form prints "Frigo Um", so both spellings are told apart. The SIF 777 is the plant's
    // number on the forms that do not take it from the field typed on screen.
    db.exec(
        "UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'CAMPO GRANDE', ENDERECO = 'RUA UM', SIF = '777', "
        "NOME_FANTASIA = 'Frigo Um' WHERE CODIGO_EMPRESA = 1");
    // The client's city is the destination, printed as "DOURADOS - MS". It differs from the
    // company's city, so a footer that mixed up place of shipment and destination would show.
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET CIDADE = 'DOURADOS', ENDERECO = 'AV DOIS', NUMERO = '9' "
        "WHERE CODIGO_CLIENTE = 10");
    // These are the defaults the form loads: the series "A", the temperature printed as "-12
    // GRAUS", and the two copies, which come out as "02" on the forms that pad the number and as
    // "2" on Tavessa.
    db.exec(
        "UPDATE VORTA_VEN.PARAMETROS SET SERIE_CERTIFICADO = 'A', GRAUS_CERTIFICADO = '-12', "
        "VIAS_CERTIFICADO = 2 WHERE CODIGO_EMPRESA = 1");
    // Edible product. Several layouts choose between two sets of positions by this flag, and the
    // expected texts tell them apart by "CAIXA" here and "TAMBOR" for the other product.
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "ESPECIE_VOLUME, COMESTIVEL) VALUES (501, 501, 'CARNE', 'CAIXA', 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "ESPECIE_VOLUME, COMESTIVEL) VALUES (502, 502, 'SEBO', 'TAMBOR', 0)");
    // Registers the layouts before a test can print. Without it the configured names would find no
    // function.
    ExportsDaBiblioteca(kExports);
  }

  // An issued note of company 1 with `produtos` products (P01, P02, ...),
  // each 10 kg and 2 units, of product 501 (edible) or 502.
  void Nota(int produtos, int produto = 501) {
    // The issue date 45366 is a day count from 30 December 1899 and means 15 March 2024, hence the
    // "15", "Março" and "2024" or "24" in the footers. The forms that print today's date expect
    // the same day. The key 900 is fixed, so a test that calls Nota again has to delete the
    // earlier note first.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, ORIGEM, CODIGO_INDICE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (900, 4321, 1, 10, 'I', 45366, 'M', 1, 30)");
    for (int i = 1; i <= produtos; ++i) {
      // Two digits keep the order of the descriptions equal to the order of the numbers: "P02"
      // sorts before "P10", where "P2" would not. This holds up to 99 products; the largest note
      // here has 36.
      std::string n = (i < 10 ? "0" : "") + std::to_string(i);
      // The item keys run from 9001, and some tests address single items by them. With 10 kg and 2
      // units apiece a page's totals follow from its number of products: two give "20,000" and
      // "4,00", seven give a weight of "70,000".
      db.exec(
          "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
          "DESCRICAO, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO) VALUES (" +
          std::to_string(9000 + i) + ", 900, 'P" + n + "', 2, 10, 'KG', " +
          std::to_string(produto) + ")");
    }
    // The form prints the note that is current in this list, so inserting the rows is not enough:
    // the list has to load them and stand on the note.
    TF_Nota_Avulsa& lista = Lista();
    // A click toggles the box. Clicking without looking would uncheck it on the second call within
    // a test, and the issued note would drop out of the list.
    if (!lista.CkbEmitidas->Checked()) lista.CkbEmitidas->userClick();
    // Runs the search again so that a note inserted just now, or one replaced under the same key,
    // is in the query.
    lista.B_Localiza->userClick();
    TQuery& notas = *lista.Q_Nota_Saida;
    // Inside this void helper a failed ASSERT returns from Nota only; the test itself goes on and
    // fails again further down.
    ASSERT_TRUE(notas.Locate("SEQUENCIAL_NOTA_SAIDA", Variant(900)));
  }

  // Gives the open form, creating it on the first call and after a Free. This works because the
  // global pointer is null again once the form is gone. A new form reads the company's parameters
  // and starts with its own page settings, so tests free the old one when such a setting has
  // changed or when nothing typed earlier may remain.
  TForm_& Formulario() {
    if (!F_Rel_Nota_Avulsa_Certificado_Inspecao) {
      F_Rel_Nota_Avulsa_Certificado_Inspecao =
          make<TForm_>(&Application(), "F_Rel_Nota_Avulsa_Certificado_Inspecao");
      // The form is shown without being modal, so control comes back to the test and it can fill
      // the fields itself.
      Application().Dispatch([] { F_Rel_Nota_Avulsa_Certificado_Inspecao->Show(); });
      // Lets the messages raised by showing the form run before a test reads or sets a field. A
      // value typed too early could otherwise be replaced by a default.
      Application().ProcessMessages();
    }
    return *F_Rel_Nota_Avulsa_Certificado_Inspecao;
  }

  // Writes both names in one go, so leaving out the permit's name clears it. The layout's name is
  // read when printing: a test can configure another layout and print it from the form that is
  // already open, as the Brantel and Tavessa test does.
  void Configura(const std::string& certificado, const std::string& guia = "") {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_CERTIFICADO_INSPECAO = '" + certificado +
            "', IMPRIME_GUIA_TRANSITO = '" + guia + "'");
  }

  // The certificate printed through "&Imprime", its pages.
  std::vector<std::vector<std::string>> Certificado(const std::string& observacao = "",
                                                    const std::string& hora = "08:30") {
    // The default seal time "08:30" prints as "08:30:00". Tests pass an empty hour to see what a
    // form puts in place of a missing one.
    return Documento(1, observacao, hora);
  }
  // The document of the kind (0 the permit, 1 the certificate).
  std::vector<std::vector<std::string>> Documento(int tipo, const std::string& observacao = "",
                                                  const std::string& hora = "08:30") {
    // Formulario comes first because opening the form loads its defaults. The fields below are set
    // again for each print, while the series, the seal number and the SIF keep what the test typed
    // before the call.
    TForm_& f = Formulario();
    // Set even when empty, so an observation from an earlier print of the same form does not turn
    // up in this one.
    f.Memo1->SetText(observacao);
    f.RuzaviDateTimeEdit3->SetText(hora);
    // With the means of transport empty, the texts built from it and the plate are fixed: Nestavo
    // prints " - ABC1234" with nothing before the dash, other forms "ROD: ABC1234" or just the
    // plate.
    f.edMeioTransporte->SetText("");
    f.edPlaca->SetText("ABC1234");
    f.rgTipoDocumento->SetItemIndex(tipo);
    // Goes through the real button, so the checks, the query, the choice of layout and the closing
    // of the print run as they do for a user. The printed text is still there to be read
    // afterwards.
    f.B_Imprime->userClick();
    return Paginas(f.RDprint1->Texto());
  }
};

// The flag is set after the note but before the form is first opened, because the form decides on
// showing the SIF field as it loads. The number comes from the company's record; the other three
// values come from the parameters set by the fixture.
TEST_F(CertificadoTest, TheFormTakesTheCompanysDefaultsAndTheInspectionNumberWhenAsked) {
  Nota(1);
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = 1 WHERE CODIGO_EMPRESA = 1");
  TForm_& f = Formulario();
  EXPECT_EQ(f.edSerie->Text(), "A");
  EXPECT_EQ(f.edGrau1->Text(), "-12");
  EXPECT_EQ(f.edVias->Text(), "2");
  EXPECT_TRUE(f.EdtSif->Visible());
  EXPECT_EQ(f.EdtSif->Text(), "777");
}

// The empty field matters for the print as well: forms that append the typed number to the origin
// then print only "- S.I.F", the text many of the expected pages hold.
TEST_F(CertificadoTest, WithoutTheFlagTheInspectionNumberIsHiddenAndEmpty) {
  Nota(1);
  TForm_& f = Formulario();
  EXPECT_FALSE(f.EdtSif->Visible());
  EXPECT_FALSE(f.LblSIF->Visible());
  EXPECT_EQ(f.EdtSif->Text(), "");
}

// Two refusals in the order the form makes them: first the missing choice of document, then a note
// that yields no rows. Both must leave the printer untouched.
TEST_F(CertificadoTest, RefusalsBeforeAnythingPrints) {
  Nota(2);
  // The list already stands on the note when it is cancelled, so the form still has a note to ask
  // about and it is the report's query that comes back without rows.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 900");
  Configura("ex_impressao_certificado_sanitario_gorvane");
  TForm_& f = Formulario();
  // An expected dialog is announced before the click that raises it. No kind is selected in a form
  // just opened, which is what this first attempt relies on.
  ui.expectDlg(mtInformation, "Informe o tipo de Documento para imprimir!");
  f.B_Visualiza->userClick();
  ui.expectDlg(mtError, "Não há produtos para imprimir!");
  f.rgTipoDocumento->SetItemIndex(1);
  f.B_Imprime->userClick();
  // A closed print with page 0 shows that the refusal came before the print was started, not that
  // an empty page was thrown away.
  EXPECT_FALSE(f.RDprint1->Aberto());
  EXPECT_EQ(f.RDprint1->PaginaAtual(), 0);
}

// Checks how the configured text is matched to a name in kExports, and that a failed match leaves
// the form's own page size of 44 lines by 142 columns, where the Gorvane layout sets 57 by 155.
TEST_F(CertificadoTest, TheConfiguredNameChoosesTheLayoutAndItsPage) {
  struct Caso {
    const char* nome;
    int linhas, colunas;
    bool encontrado;
  };
  Nota(1);
  // The first name has blanks and a tab around it and is still found. The second differs only in
  // case and is not found, and neither is the empty one.
  for (Caso c :
       std::array<Caso, 3>{{{"  ex_impressao_certificado_sanitario_gorvane\t", 57, 155, true},
                            {"EX_IMPRESSAO_CERTIFICADO_SANITARIO_GORVANE", 44, 142, false},
                            {"", 44, 142, false}}}) {
    Configura(c.nome);
    // A layout writes its page size into the form's RDprint1. Without a new form the second case
    // would still see the 57 by 155 of the first and prove nothing.
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    // Only the cases without a layout may raise this dialog.
    if (!c.encontrado)
      ui.expectDlg(mtError,
                   "Não foi possível executar a impressão do(s) certificado(s) sanitário!");
    auto paginas = Certificado();
    TForm_& f = Formulario();
    EXPECT_EQ(f.RDprint1->TamanhoQteLinhas, c.linhas) << c.nome;
    EXPECT_EQ(f.RDprint1->TamanhoQteColunas, c.colunas) << c.nome;
    // Compares two truth values, so the line checks both directions: the product stands at 16:8
    // when the layout was found, and does not when it was not.
    EXPECT_EQ(Em(paginas[0], 16, 8, 3) == "P01", c.encontrado) << c.nome;
    EXPECT_FALSE(f.RDprint1->Aberto()) << "the print is closed either way";
  }
}

// The permit's configured name influences the query even when the certificate is the document
// printed. With the Aldrevo permit configured, here with blanks around its name, the rows also
// carry CODIGO_PRODUTO_SIF, the product code and the SIF joined as "501/777". The 57 lines of the
// Gorvane certificate show that its layout was still the one used.
TEST_F(CertificadoTest, APermitOfTheAldrevoFormReadsTheRowsWithTheProductCodeForEveryDocument) {
  Nota(1);
  Configura("ex_impressao_certificado_sanitario_gorvane", " ex_impressao_guia_transito_aldrevo ");
  Certificado();
  EXPECT_EQ(Formulario().RDprint1->TamanhoQteLinhas, 57) << "the certificate's page";
  EXPECT_EQ(Formulario().Q_Relatorio->FieldByName("CODIGO_PRODUTO_SIF")->AsString(), "501/777");
}

// The Gorvane form, edible products: area 16..33, footer 35..50.
TEST_F(CertificadoTest, ProductsFillersAndTheObservationTakeTheirLinesPageByPage) {
  // At 100 characters the observation fits on one line of the 120 columns but does not fill it, so
  // it cannot be taken for a filler line.
  const std::string obs100(100, 'o');
  struct Caso {
    int produtos;
    std::string observacao;
    // Per page: how many product lines from line 16, then the line of the
    // observation (0 for none) and the weight total of the page's footer.
    std::vector<std::array<int, 3>> paginas;
  };
  const std::vector<Caso> casos{
      {5, "", {{5, 0, 50}}},
      {5, obs100, {{5, 33, 50}}},
      {17, obs100, {{17, 33, 170}}},
      {18, obs100, {{17, 33, 170}, {1, 33, 10}}},
      {35, obs100, {{17, 33, 170}, {18, 0, 180}, {0, 33, 0}}},
      {36, "", {{18, 0, 180}, {18, 0, 180}}},
  };
  Configura("ex_impressao_certificado_sanitario_gorvane");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.produtos) + " products, observation " +
                 std::to_string(c.observacao.size()));
    // The items and the note go before Nota inserts them again under the same keys. Both deletes
    // are needed, as the number of items changes from case to case.
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Nota(c.produtos);
    auto paginas = Certificado(c.observacao);
    ASSERT_EQ(paginas.size(), c.paginas.size());
    // Counts on across the pages, so a product lost or printed twice at a page break shifts the
    // numbers that follow and is noticed.
    int produto = 0;
    for (size_t p = 0; p < paginas.size(); ++p) {
      const auto& pagina = paginas[p];
      // The third value is the weight of this page alone: 17 products give 170 and the one left
      // over gives 10, so the footer must start again from zero on each page.
      auto [produtos, linhaObs, peso] = c.paginas[p];
      // Goes through the whole area, and a line has to be one of three things: the next product,
      // the observation or filler. An empty line or a leftover would fail.
      for (int l = 16; l <= 33; ++l) {
        std::string inicio = Em(pagina, l, 8, 3);
        if (l < 16 + produtos) {
          ++produto;
          std::string n = (produto < 10 ? "P0" : "P") + std::to_string(produto);
          EXPECT_EQ(inicio, n) << "page " << p + 1 << " line " << l;
        } else if (l == linhaObs) {
          // 120 characters are asked for and 100 expected, so the line has to end with the
          // observation.
          EXPECT_EQ(Em(pagina, l, 8, 120), obs100) << "page " << p + 1;
        } else {
          EXPECT_EQ(Em(pagina, l, 8, 120), std::string(120, 'x'))
              << "page " << p + 1 << " line " << l;
        }
      }
      EXPECT_EQ(Em(pagina, 35, 80, 15), AlinhaDireitaTeste(peso)) << "page " << p + 1;
    }
  }
}

// Spot checks on the Gorvane family: one product, the note number, the seal time and the year,
// enough to see that a name reaches its own positions. The tests further down check the complete
// footers.
TEST_F(CertificadoTest, EachPlantsFormPutsTheProductsAndTheLowerBlockWhereItLeavesRoom) {
  struct Caso {
    const char* nome;
    int produto;
    const char* hora;
    int linhaProduto, colunaProduto, linhaNotas, colunaNotas, linhaHora, colunaHora;
    const char* textoHora;
    int linhaAno, colunaAno;
    const char* ano;
  };
  // The last two rows use the same layout name and differ only in the product: edible puts it at
  // column 12, not edible at column 8. The Hostrava row leaves the hour empty and expects "XXXXXX"
  // in its place, and that form has a year of two digits.
  for (Caso c : std::array<Caso, 6>{{
           {"ex_impressao_certificado_sanitario_gorvane", 502, "08:30", 19, 8, 34, 30, 45, 49,
            "08:30:00", 49, 150, "2024"},
           {"ex_impressao_certificado_sanitario_gorvane_plimvar", 501, "08:30", 17, 8, 29, 30, 41,
            49, "08:30:00", 47, 150, "2024"},
           {"ex_impressao_certificado_sanitario_gorvane_hostrava", 501, "", 20, 8, 38, 30, 48, 49,
            "XXXXXX", 53, 150, "24"},
           {"ex_ImpressaoCertificadoSanitarioGorvaneAldrevo", 502, "08:30", 16, 8, 35, 30, 45, 49,
            "08:30:00", 50, 150, "2024"},
           {"ex_impressao_certificado_sanitario_ondrea", 501, "08:30", 18, 12, 35, 34, 45, 53,
            "08:30:00", 49, 146, "2024"},
           {"ex_impressao_certificado_sanitario_ondrea", 502, "08:30", 18, 8, 34, 30, 45, 49,
            "08:30:00", 49, 150, "2024"},
       }}) {
    SCOPED_TRACE(std::string(c.nome) + " product " + std::to_string(c.produto));
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Nota(1, c.produto);
    Configura(c.nome);
    auto paginas = Certificado("", c.hora);
    ASSERT_EQ(paginas.size(), 1u);
    const auto& p = paginas[0];
    EXPECT_EQ(Em(p, c.linhaProduto, c.colunaProduto, 3), "P01");
    EXPECT_EQ(Em(p, c.linhaNotas, c.colunaNotas, 4), "4321");
    EXPECT_EQ(Em(p, c.linhaHora, c.colunaHora, std::string(c.textoHora).size()), c.textoHora);
    // Asks for five characters where the year has four or two, so the line must end right after
    // it. This tells "24" from "2024" and catches anything printed behind.
    EXPECT_EQ(Em(p, c.linhaAno, c.colunaAno, 5), c.ano);
  }
}

// Every position of the Gorvane form in both plans: the item columns, the
// observation above the footer and each field of the footer.
TEST_F(CertificadoTest, TheGorvaneFormPlacesEveryFieldOfBothPlans) {
  struct Caso {
    int produto;
    std::string pagina;
  };
  // The blanks in front of weights and quantities belong to the check, since the fields are
  // right-aligned: a total of "20,000" stands in 15 places and so starts with nine blanks. An
  // item's weight has 18. The entries without text, such as "34:1:" and "51:1:", fence the footer
  // in by requiring empty lines above and below it.
  const std::vector<Caso> casos = {
      {501,
       "16:8:P01|16:80:            10,000|16:103:      2,00|16:122:CAIXA|17:8:P02|18:8:xxxx|"
       "32:8:xxxx|33:8:OBS|34:1:|35:30:4321|35:60:A|35:80:         20,000|35:103:      4,00|"
       "35:122:-12 GRAUS|37:37:CAMPO GRANDE - MS|37:106:FRIGORIFICO UM|39:37:FRIGO UM|"
       "39:106:CLIENTE DEZ|41:49:SIF - 777|41:106:FRIGORIFICO UM|43:36:ROD: ABC1234|"
       "43:106:DOURADOS - MS|45:49:08:30:00|45:106:L-55|47:99:02|"
       "50:64:             CAMPO GRANDE - MS|50:101:15|50:115:Março|50:150:2024|51:1:"},
      {502,
       "18:1:|19:8:P01|19:78:            10,000|19:100:      2,00|19:119:TAMBOR|20:8:P02|"
       "21:8:xxxx|31:8:xxxx|32:8:OBS|33:1:|34:30:4321|34:60:A|34:78:         20,000|"
       "34:100:      4,00|34:120:-12 GRAUS|36:37:CAMPO GRANDE - MS|36:106:FRIGORIFICO UM|"
       "38:37:FRIGO UM|38:106:CLIENTE DEZ|40:49:SIF - 777|40:106:FRIGORIFICO UM|"
       "42:36:ROD: ABC1234|42:106:DOURADOS - MS|45:49:08:30:00|45:106:L-55|47:95:02|"
       "49:62:             CAMPO GRANDE - MS|49:101:15|49:115:Março|49:150:2024|50:1:"},
  };
  // Stored once for both cases: clearing the note's tables does not touch the configuration, and
  // the product alone decides which set of positions is used.
  Configura("ex_impressao_certificado_sanitario_gorvane");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.produto);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Nota(2, c.produto);
    // Must follow Nota, since the call may open the form, and must come before Certificado, which
    // does not set this field.
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Certificado("OBS"), {c.pagina});
  }
}

// Every position of the Nestavo certificate: the item columns, the closing
// asterisks and the observation, and each field of the page block.
TEST_F(CertificadoTest, TheNestavoFormPlacesEveryFieldOfItsPageBlock) {
  Nota(2);
  Configura("ex_impressao_certificado_sanitario_nestavo");
  Formulario().edNumeroLacre->SetText("L-55");
  ConfereEntradas(
      Certificado("OBS"),
      {"10:1:|11:9:P01|11:76:         10,000|11:97:      2,00|11:110:CAIXA|12:9:P02|13:9:" +
       std::string(73, '*') +
       "|14:9:OBS|15:1:|24:22:4321|24:52:A|24:76:         20,000|24:97:      4,00|"
       "24:116:-12 GRAUS|26:86:FRIGORIFICO UM|27:86:CLIENTE DEZ|28:86:FRIGORIFICO UM|"
       "29:29: - ABC1234|29:86:DOURADOS - MS|30:30:08:30:00|30:86:L-55|31:61:02|34:76:15|"
       "34:86:Março|34:126:24|35:1:"});
}

// Every position of the Gorvane transit permit in both plans: the item
// columns, the filler and observation lines and each field of its footer
// (series "1" printing as "3").
TEST_F(CertificadoTest, TheGorvanePermitPlacesEveryFieldOfBothPlans) {
  struct Caso {
    int produto;
    std::string pagina;
  };
  const std::vector<Caso> casos = {
      {501,
       "16:1:|17:8:P01|17:80:            10,000|17:103:      2,00|17:122:CAIXA|18:8:P02|19:8:xxxx|"
       "33:8:xxxx|34:8:OBS|35:1:|36:30:4321|36:60:3|36:80:         20,000|36:103:      4,00|"
       "36:122:-12 GRAUS|38:37:CAMPO GRANDE - MS|38:107:FRIGORIFICO UM|40:37:FRIGO UM|"
       "40:107:CLIENTE DEZ|42:49:SIF - 777|42:107:FRIGORIFICO UM|44:37:ROD: ABC1234|"
       "44:107:DOURADOS - MS|46:49:08:30:00|46:107:L-55|49:104:02|"
       "51:64:             CAMPO GRANDE - MS|51:101:15|51:115:Março|51:150:2024|52:1:"},
      {502,
       "16:1:|17:8:P01|17:80:            10,000|17:103:      2,00|17:122:TAMBOR|18:8:P02|"
       "19:8:xxxx|32:8:xxxx|33:8:OBS|34:1:|35:30:4321|35:60:3|35:80:         20,000|"
       "35:103:      4,00|35:122:-12 GRAUS|37:37:CAMPO GRANDE - MS|37:107:FRIGORIFICO UM|"
       "39:37:FRIGO UM|39:107:CLIENTE DEZ|42:49:SIF - 777|42:107:FRIGORIFICO UM|"
       "44:36:ROD: ABC1234|44:107:DOURADOS - MS|46:49:08:30:00|46:107:L-55|48:104:02|"
       "50:64:             CAMPO GRANDE - MS|50:101:15|50:115:Março|50:150:2024|51:1:"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.produto);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Nota(2, c.produto);
    // Clears the certificate's name, so the layout that prints can only be the permit's.
    Configura("", "ex_impressao_guia_transito_gorvane");
    // Typed after the new form has loaded its default series "A", which would otherwise be the one
    // printed.
    Formulario().edSerie->SetText("1");
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Documento(0, "OBS"), {c.pagina});
  }
}

// Every footer field of the Gorvane permit's variants, at each form's
// positions, under their first product line.
TEST_F(CertificadoTest, TheGorvanePermitVariantsPlaceEveryFieldOfTheirFooters) {
  struct Caso {
    const char* nome;
    int produto;
    std::string produtoImpresso;
    int linhaProduto, colunaProduto;
    // The series, firm (none: not checked), inspection and year texts.
    std::string serie, firma, sif, ano;
    std::vector<std::pair<int, int>> lugares;  // in the order of the texts below
  };
  // The three variants disagree on the series: Plimvar turns the typed "1" into "3", while the
  // other two print it as it is. Kantrem has no firm text to compare, so that entry is empty, yet
  // its place stays in the list to keep the positions in step with the texts.
  const std::vector<Caso> casos = {
      {"ex_impressao_guia_transito_gorvane_plimvar",
       501,
       "P01",
       17,
       8,
       "3",
       "FRIGO UM",
       "SIF - 777",
       "2024",
       {{29, 30},  {29, 60},  {29, 85}, {29, 106}, {29, 132}, {33, 37},  {33, 107},
        {35, 37},  {35, 107}, {37, 40}, {37, 107}, {39, 34},  {39, 107}, {41, 49},
        {41, 107}, {43, 85},  {47, 62}, {47, 101}, {47, 117}, {47, 150}}},
      {"ex_ImpressaoGuiaTransitoGorvaneAldrevo",
       501,
       "P01",
       16,
       8,
       "1",
       "FRIGO UM",
       "SIF - 777",
       "2024",
       {{35, 30},  {35, 60},  {35, 80}, {35, 103}, {35, 122}, {37, 37},  {37, 106},
        {39, 37},  {39, 106}, {41, 49}, {41, 106}, {43, 36},  {43, 106}, {45, 49},
        {45, 106}, {47, 99},  {50, 64}, {50, 101}, {50, 115}, {50, 150}}},
      {"ex_impressao_guia_transito_kantrem",
       501,
       "P01",
       17,
       8,
       "1",
       "",
       "SIF - 777",
       "2024",
       {{33, 25}, {33, 48}, {33, 75}, {33, 93}, {33, 122}, {36, 29}, {36, 90},
        {38, 29}, {38, 90}, {40, 39}, {40, 90}, {42, 32},  {42, 90}, {44, 49},
        {44, 90}, {46, 88}, {49, 40}, {49, 80}, {49, 90},  {49, 130}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Nota(2, c.produto);
    Configura("", c.nome);
    Formulario().edSerie->SetText("1");
    Formulario().edNumeroLacre->SetText("L-55");
    // The order of these twenty texts is the order of lugares, since the loop below pairs them by
    // index. A text added here needs a place at the same index in all three cases.
    const std::vector<std::string> textos = {"4321",
                                             c.serie,
                                             "         20,000",
                                             "      4,00",
                                             "-12 GRAUS",
                                             "CAMPO GRANDE - MS",
                                             "FRIGORIFICO UM",
                                             c.firma,
                                             "CLIENTE DEZ",
                                             c.sif,
                                             "FRIGORIFICO UM",
                                             "ROD: ABC1234",
                                             "DOURADOS - MS",
                                             "08:30:00",
                                             "L-55",
                                             "02",
                                             "             CAMPO GRANDE - MS",
                                             "15",
                                             "Março",
                                             c.ano};
    std::string pagina = std::to_string(c.linhaProduto) + ":" + std::to_string(c.colunaProduto) +
                         ":" + c.produtoImpresso + "|" + std::to_string(c.linhaProduto - 1) + ":1:";
    // An empty text is skipped rather than added, because an entry without text would demand that
    // nothing stands at that place, while the meaning here is that the place is not checked.
    for (size_t i = 0; i < textos.size(); ++i)
      if (!textos[i].empty())
        pagina += "|" + std::to_string(c.lugares[i].first) + ":" +
                  std::to_string(c.lugares[i].second) + ":" + textos[i];
    ConfereEntradas(Documento(0, "OBS"), {pagina});
  }
}

// Every footer field of the Gorvane template's variants, at each plant's
// positions, under their first product line.
TEST_F(CertificadoTest, TheGorvaneVariantsPlaceEveryFieldOfTheirFooters) {
  // The footer's texts in the order of Caso::lugares.
  const std::vector<std::string> textos = {"4321",
                                           "A",
                                           "         20,000",
                                           "      4,00",
                                           "-12 GRAUS",
                                           "CAMPO GRANDE - MS",
                                           "FRIGORIFICO UM",
                                           "FRIGO UM",
                                           "CLIENTE DEZ",
                                           "SIF - 777",
                                           "FRIGORIFICO UM",
                                           "ROD: ABC1234",
                                           "DOURADOS - MS",
                                           "08:30:00",
                                           "L-55",
                                           "02",
                                           "             CAMPO GRANDE - MS",
                                           "15",
                                           "Março"};
  struct Caso {
    const char* nome;
    int produto;
    int linhaProduto, colunaProduto;
    std::vector<std::pair<int, int>> lugares;  // line and column of each text
    std::pair<int, int> ano;
    const char* textoAno;
  };
  // Nineteen places per case, paired by index with textos. The year is kept apart because its text
  // differs: Hostrava prints "24", the others "2024". The two Ondrea cases share a layout name and
  // differ by product. With the edible one the upper rows shift by four columns, such as 34
  // instead of 30 for the note number, and the lines differ as well.
  const std::vector<Caso> casos = {
      {"ex_impressao_certificado_sanitario_gorvane_plimvar",
       501,
       17,
       8,
       {{29, 30},
        {29, 60},
        {29, 85},
        {29, 106},
        {29, 132},
        {33, 37},
        {33, 106},
        {35, 37},
        {35, 106},
        {37, 40},
        {37, 106},
        {39, 34},
        {39, 106},
        {41, 49},
        {41, 106},
        {43, 85},
        {47, 62},
        {47, 101},
        {47, 117}},
       {47, 150},
       "2024"},
      {"ex_impressao_certificado_sanitario_gorvane_hostrava",
       501,
       20,
       8,
       {{38, 30},
        {38, 60},
        {38, 77},
        {38, 100},
        {38, 130},
        {40, 37},
        {40, 115},
        {42, 37},
        {42, 115},
        {44, 40},
        {44, 115},
        {46, 34},
        {46, 115},
        {48, 49},
        {48, 115},
        {50, 90},
        {53, 62},
        {53, 101},
        {53, 117}},
       {53, 150},
       "24"},
      {"ex_ImpressaoCertificadoSanitarioGorvaneAldrevo",
       502,
       16,
       8,
       {{35, 30},
        {35, 60},
        {35, 80},
        {35, 103},
        {35, 122},
        {37, 37},
        {37, 106},
        {39, 37},
        {39, 106},
        {41, 49},
        {41, 106},
        {43, 36},
        {43, 106},
        {45, 49},
        {45, 106},
        {47, 99},
        {50, 64},
        {50, 101},
        {50, 115}},
       {50, 150},
       "2024"},
      {"ex_impressao_certificado_sanitario_ondrea",
       501,
       18,
       12,
       {{35, 34},
        {35, 64},
        {35, 84},
        {35, 107},
        {35, 126},
        {37, 41},
        {37, 110},
        {39, 41},
        {39, 110},
        {41, 53},
        {41, 110},
        {43, 40},
        {43, 110},
        {45, 53},
        {45, 110},
        {47, 103},
        {49, 57},
        {49, 96},
        {49, 112}},
       {49, 146},
       "2024"},
      {"ex_impressao_certificado_sanitario_ondrea",
       502,
       18,
       8,
       {{34, 30},
        {34, 60},
        {34, 78},
        {34, 100},
        {34, 120},
        {36, 37},
        {36, 106},
        {38, 37},
        {38, 106},
        {40, 49},
        {40, 106},
        {42, 36},
        {42, 106},
        {45, 49},
        {45, 106},
        {47, 95},
        {49, 62},
        {49, 101},
        {49, 115}},
       {49, 150},
       "2024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.produto));
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Nota(2, c.produto);
    Configura(c.nome);
    Formulario().edNumeroLacre->SetText("L-55");
    std::string pagina = std::to_string(c.linhaProduto) + ":" + std::to_string(c.colunaProduto) +
                         ":P01|" + std::to_string(c.linhaProduto - 1) + ":1:";
    // All these texts are filled, so unlike in the permits' test none has to be left out.
    for (size_t i = 0; i < textos.size(); ++i)
      pagina += "|" + std::to_string(c.lugares[i].first) + ":" +
                std::to_string(c.lugares[i].second) + ":" + textos[i];
    pagina +=
        "|" + std::to_string(c.ano.first) + ":" + std::to_string(c.ano.second) + ":" + c.textoAno;
    ConfereEntradas(Certificado("OBS"), {pagina});
  }
}

TEST_F(CertificadoTest, TheLowerBlockNamesTheFirmThePlantAndTheTransport) {
  Nota(1);
  Configura("ex_impressao_certificado_sanitario_gorvane");
  // Copies the page out of the returned vector, which is gone at the end of the statement; a plain
  // reference to its element would dangle.
  auto p = Certificado()[0];
  EXPECT_EQ(Em(p, 39, 37, 8), "FRIGO UM");
  EXPECT_EQ(Em(p, 41, 49, 9), "SIF - 777");
  EXPECT_EQ(Em(p, 43, 36, 12), "ROD: ABC1234");
  EXPECT_EQ(Em(p, 39, 106, 11), "CLIENTE DEZ");
  // Fifteen characters are asked for against an expected thirteen, so the line must end with the
  // state.
  EXPECT_EQ(Em(p, 43, 106, 15), "DOURADOS - MS");
  EXPECT_EQ(Em(p, 35, 122, 9), "-12 GRAUS");
  EXPECT_EQ(Em(p, 50, 115, 5), "Março");
}

// Calls the totals routine directly instead of printing through the button, so the figures and the
// parties can be chosen freely and the block stands alone on the page.
TEST_F(CertificadoTest, ThePageTotalsOfOtherFormsFollowTheBillingMethodAndTheParties) {
  Nota(1);
  TForm_& f = Formulario();
  // No print run opens the query here, so the test does. The routine reads the note number, the
  // city and the destination from the current row.
  f.Q_Relatorio->ParamByName("NOTA_SAIDA").SetAsFloat(900);
  f.Q_Relatorio->Open();
  // Chosen to need the thousands separator: in the 15 places of the weight, 1234.5 becomes six
  // blanks and "1.234,500".
  f.Total_Peso = 1234.5;
  f.Total_Quantidade = 3;
  f.Consignatario_Ini = "CLIENTE DEZ";
  struct Caso {
    const char* metodo;
    bool diversos;
    int linhaPeso, colunaPeso, linhaParte, colunaParte;
    const char* parte;
  };
  // The first two rows differ only in the billing method, which moves the weight from column 76 to
  // 66 and the consignee from 26:95 to 27:99. In the third ImprimeDiversos drops the consignee's
  // row in favour of the one with "DIVERSOS", which has a place of its own at 27:89.
  for (Caso c : std::array<Caso, 3>{{{"METODO_B", false, 23, 76, 26, 95, "CLIENTE DEZ"},
                                     {"METODO_C", false, 23, 66, 27, 99, "CLIENTE DEZ"},
                                     {"METODO_C", true, 23, 66, 27, 89, "DIVERSOS"}}}) {
    SCOPED_TRACE(std::string(c.metodo) + (c.diversos ? " various" : ""));
    // MetodoC asks for the setting as the block is laid out, so the new value takes effect on the
    // form already open.
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = '") + c.metodo + "'");
    f.ImprimeDiversos = c.diversos;
    // The routine only adds texts to a print, so opening and ending it is up to the caller. A
    // print opened per case keeps the texts of the previous one off the page.
    f.RDprint1->Abrir();
    f.ImprimeTotaisCertificadoSanitario();
    auto p = Paginas(f.RDprint1->Texto())[0];
    // Comes after the text was read. Discarding ends the print without sending it anywhere and
    // leaves the form ready for the next Abrir.
    f.RDprint1->Descartar();
    EXPECT_EQ(Em(p, c.linhaPeso, c.colunaPeso, 15), "      1.234,500");
    EXPECT_EQ(Em(p, c.linhaParte, c.colunaParte, std::string(c.parte).size()), c.parte);
  }
}

// Every field of the Velmora certificate's block under both billing
// methods, printed through the form's button.
TEST_F(CertificadoTest, TheVelmoraCertificatePlacesEveryFieldUnderEitherBillingMethod) {
  Nota(2);
  struct Caso {
    const char* metodo;
    std::string pagina;
  };
  const std::vector<Caso> casos = {
      {"METODO_B",
       "11:1:|12:15:P01|12:76:         10,000|12:97:      2,00|12:113:CAIXA|13:15:P02|14:15:" +
           std::string(70, '*') +
           "|15:15:OBS|16:1:|23:32:4321|23:60:A|23:76:         20,000|23:97:      4,00|"
           "23:113:-12 GRAUS|26:95:CLIENTE DEZ|27:33:FRIGO UM|28:1:|29:96:DOURADOS - MS|"
           "30:47:08:30:00|30:100:L-55|31:87:02|34:94:15|34:106:Março|34:135:2024"},
      {"METODO_C",
       "12:1:|13:5:P01|13:66:         10,000|13:87:      2,00|13:103:CAIXA|14:5:P02|15:5:" +
           std::string(70, '*') +
           "|16:5:OBS|17:1:|23:24:4321|23:44:A|23:66:         20,000|23:87:      4,00|"
           "23:103:-12 GRAUS|26:31:CAMPO GRANDE - MS|26:95:FRIGORIFICO UM|27:25:FRIGO UM|"
           "27:99:CLIENTE DEZ|28:97:FRIGORIFICO UM|29:92:DOURADOS - MS|30:38:08:30:00|"
           "30:89:L-55|31:79:02|34:87:15|34:97:Março|34:122:2024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.metodo);
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = '") + c.metodo + "'");
    // A new form per method, so neither page settings nor typed values carry over. The note itself
    // is the same for both and is not inserted again.
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Configura("ex_impressao_certificado_sanitario_velmora");
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Certificado("OBS"), {c.pagina});
  }
}

// Every field of the page totals the Fenwald, Teskaro and Driscan forms
// print below their rows, through the form's button.
TEST_F(CertificadoTest, TheTotalsRoutinesPlaceEveryFieldOfTheirBlocks) {
  Nota(2);
  struct Caso {
    const char* nome;
    std::string pagina;
  };
  // The city of issue is right-aligned in 24 places and followed by a comma: twelve blanks, the
  // twelve letters of "CAMPO GRANDE", then ",". The origin prints as "- S.I.F" because neither an
  // establishment nor a typed number is there to stand around it. The two Driscan entries are
  // equal because the permit's routine simply calls the certificate's. Teskaro dates its block by
  // the note's issue date, the others by today.
  const std::vector<Caso> casos = {
      {"ex_impressaoGuiaTransitoFenwald",
       "23:32:4321|23:60:A|23:76:         20,000|23:97:      4,00|23:113:-12 GRAUS|"
       "27:33:FRIGO UM|27:103:CLIENTE DEZ|29:96:DOURADOS - MS|30:47:08:30:00|30:100:L-55|"
       "31:87:02|34:94:15|34:106:Março|34:135:2024"},
      {"ex_impressao_guia_transito_teskaro",
       "24:25:4321|24:55:A|24:71:         20,000|24:89:      4,00|24:107:-12 GRAUS|"
       "27:28:CAMPO GRANDE - MS|27:88:FRIGORIFICO UM|28:26:FRIGO UM - S.I.F.: 777|"
       "28:90:CLIENTE DEZ|29:36:- S.I.F|29:90:FRIGORIFICO UM|30:87:DOURADOS - MS|"
       "31:38:08:30:00|31:89:L-55|32:78:02|35:28:" +
           std::string(12, ' ') + "CAMPO GRANDE,|35:73:15|35:96:Março|35:121:2024"},
      {"ex_impressao_guia_transito_driscan",
       "38:25:4321|38:83:A|38:135:-12 GRAUS|41:34:CAMPO GRANDE - MS|41:101:FRIGORIFICO UM|"
       "42:103:CLIENTE DEZ|43:41:- S.I.F|43:100:FRIGORIFICO UM|44:98:DOURADOS - MS|"
       "45:48:08:30:00|46:30:L-55|47:99:02|51:68:" +
           std::string(12, ' ') + "CAMPO GRANDE,|51:114:15|51:125:Março|51:151:2024"},
      {"ex_impressao_certificado_sanitario_driscan",
       "38:25:4321|38:83:A|38:135:-12 GRAUS|41:34:CAMPO GRANDE - MS|41:101:FRIGORIFICO UM|"
       "42:103:CLIENTE DEZ|43:41:- S.I.F|43:100:FRIGORIFICO UM|44:98:DOURADOS - MS|"
       "45:48:08:30:00|46:30:L-55|47:99:02|51:68:" +
           std::string(12, ' ') + "CAMPO GRANDE,|51:114:15|51:125:Março|51:151:2024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    // A name that holds "guia" in lower case goes into the permit's setting and is printed as kind
    // 0; the others go into the certificate's setting and are printed as kind 1. The setting and
    // the kind have to agree, or the form would look up the empty name.
    const bool guia = std::string(c.nome).find("guia") != std::string::npos;
    Configura(guia ? "" : c.nome, guia ? c.nome : "");
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Documento(guia ? 0 : 1, "OBS"), {c.pagina});
  }
}

// Every field of the FenwaldUrbenta permit's own block, under its rows,
// asterisk line and observation.
TEST_F(CertificadoTest, TheFenwaldUrbentaPermitPlacesEveryFieldOfItsBlock) {
  Nota(2);
  Configura("", "ex_impressao_guia_transito_fenwald_urbenta");
  Formulario().edNumeroLacre->SetText("L-55");
  ConfereEntradas(
      Documento(0, "OBS"),
      {"10:1:|11:2:P01|11:68:         10,000|11:92:      2,00|11:108:CAIXA|12:2:P02|13:3:" +
       std::string(70, '*') +
       "|14:10:OBS|15:1:|24:20:4321|24:50:A|24:68:         20,000|24:91:      4,00|"
       "24:107:-12 GRAUS|26:21:CAMPO GRANDE - MS|26:84:FRIGORIFICO UM|27:20:FRIGO UM|"
       "27:85:CLIENTE DEZ|28:22:- S.I.F|28:84:FRIGORIFICO UM|29:82:DOURADOS - MS|"
       "30:31:08:30:00|30:82:L-55|31:55:02|34:20:" +
       std::string(12, ' ') + "CAMPO GRANDE,|34:70:15|34:90:Março|34:115:24"});

  // A plant that prints its own data: the company of the note list, its
  // name where the origin stood and its city after the name.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1");
  // The legal name is made 13 characters long so that it runs past column 32, where the city
  // stands when there is room.
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAZAO_SOCIAL = 'FRIGO UM LTDA' WHERE CODIGO_EMPRESA = 1");
  // The switch for printing the company's own data has just changed, and the form opened next
  // takes it into account. The seal number typed above is lost with the old form, but nothing
  // below checks it.
  F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
  // The name fills columns 22 to 34, so the city moves to 36, one blank after it. The 36 blanks
  // behind the city then reach up to column 84, where the same name stands again as the shipper.
  ConfereEntradas(Documento(0, "OBS"), {"28:22:FRIGO UM LTDA CAMPO GRANDE" + std::string(36, ' ') +
                                        "FRIGO UM LTDA|29:21:Rodoviário - ABC1234"});
  // With a name of five letters the city returns to its own column: the name ends at 26, five
  // blanks follow and the city starts at 32. The form is kept, which shows that the company's name
  // is read for each print.
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAZAO_SOCIAL = 'FRIGO' WHERE CODIGO_EMPRESA = 1");
  ConfereEntradas(Documento(0, "OBS"),
                  {"28:22:FRIGO     CAMPO GRANDE" + std::string(40, ' ') + "FRIGO"});
}

TEST_F(CertificadoTest, TheConsolesButtonOpensTheFormForTheNote) {
  Nota(1);
  Configura("ex_impressao_certificado_sanitario_gorvane");
  // Sets the hook through which the console opens the form; without it AbreCertificadoInspecao
  // would be null.
  InstalaCertificadoInspecao();
  std::string impresso;
  // The handler is registered before the form is opened, because the modal call does not return
  // until the form is closed. It plays the user: choose the certificate, print, leave.
  ui.onModal<TForm_>([&](TForm_& f) {
    f.rgTipoDocumento->SetItemIndex(1);
    f.B_Imprime->userClick();
    // The text is copied into the test's own string while the form exists; after the exit button
    // there is no RDprint1 left to ask.
    impresso = f.RDprint1->Texto();
    f.B_Sair->userClick();
  });
  TDocumentosNFe::AbreCertificadoInspecao(&Application());
  // The hook is static and would outlive this test, so it is cleared for the tests that follow.
  TDocumentosNFe::AbreCertificadoInspecao = nullptr;
  EXPECT_EQ(Em(Paginas(impresso)[0], 16, 8, 3), "P01");
  EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, nullptr) << "released when closed";
}

TEST_F(CertificadoTest, EachPermitFormPrintsItsSeriesFirmInspectionNumberAndYearWhereItsFormSays) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET MARCA = 'BOI BOM'");
  struct Caso {
    const char* nome;
    int produto;
    int linhaProduto, colunaProduto;
    const char* produtoImpresso;
    int linhaSerie, colunaSerie;
    const char* serie;
    int linhaFirma, colunaFirma;
    const char* firma;
    int linhaSif, colunaSif;
    const char* sif;
    int linhaAno, colunaAno;
    const char* ano;
  };
  // The rows show where a form takes its texts from. With 99 typed as the SIF most of these
  // permits print "SIF - 99", while the Aldrevo one keeps the company's 777, also in its product
  // code, and prints the note's brand where the others name the firm. The typed series "1" turns
  // into "3" on the Gorvane, Plimvar and Aldrevo permits and stays "1" on
  // ImpressaoGuiaTransitoGorvaneAldrevo and Kantrem.
  for (Caso c : std::array<Caso, 6>{{
           {"ex_impressao_guia_transito_gorvane", 501, 17, 8, "P01", 36, 60, "3", 40, 37,
            "FRIGO UM", 42, 49, "SIF - 99", 51, 150, "2024"},
           {"ex_impressao_guia_transito_gorvane", 502, 17, 8, "P01", 35, 60, "3", 39, 37,
            "FRIGO UM", 42, 49, "SIF - 99", 50, 150, "2024"},
           {"ex_impressao_guia_transito_gorvane_plimvar", 501, 17, 8, "P01", 29, 60, "3", 35, 37,
            "FRIGO UM", 37, 40, "SIF - 99", 47, 150, "2024"},
           {"ex_ImpressaoGuiaTransitoGorvaneAldrevo", 501, 16, 8, "P01", 35, 60, "1", 39, 37,
            "FRIGO UM", 41, 49, "SIF - 99", 50, 150, "2024"},
           {"ex_impressao_guia_transito_aldrevo", 501, 15, 7, "501/777", 27, 53, "3", 30, 40,
            "BOI BOM", 31, 40, "SIF - 777", 40, 143, "24"},
           {"ex_impressao_guia_transito_kantrem", 501, 17, 8, "P01", 33, 48, "1", 38, 29,
            "FRIGO UM", 40, 39, "SIF - 99", 49, 130, "2024"},
       }}) {
    SCOPED_TRACE(std::string(c.nome) + " product " + std::to_string(c.produto));
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Nota(1, c.produto);
    // Nota inserts the note without a brand, so it is added once the note exists and before the
    // print reads it.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET MARCA = 'BOI BOM' WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Configura("", c.nome);
    TForm_& f = Formulario();
    f.edSerie->SetText("1");
    // The field is hidden here, as the flag for it is not set, but its text is still what these
    // forms print.
    f.EdtSif->SetText("99");
    auto paginas = Documento(0);
    ASSERT_EQ(paginas.size(), 1u);
    const auto& p = paginas[0];
    EXPECT_EQ(Em(p, c.linhaProduto, c.colunaProduto, std::string(c.produtoImpresso).size()),
              c.produtoImpresso);
    // One character more than the text is compared, and it must be a blank. So "3" is not accepted
    // as the start of a longer number, nor a firm's name that another text runs into.
    auto tam = [](const char* t) { return std::string(t).size() + 1; };  // and the blank after
    EXPECT_EQ(Em(p, c.linhaSerie, c.colunaSerie, tam(c.serie)), c.serie + std::string(" "));
    EXPECT_EQ(Em(p, c.linhaFirma, c.colunaFirma, tam(c.firma)), c.firma + std::string(" "));
    EXPECT_EQ(Em(p, c.linhaSif, c.colunaSif, tam(c.sif)), c.sif + std::string(" "));
    EXPECT_EQ(Em(p, c.linhaAno, c.colunaAno, std::string(c.ano).size()), c.ano);
  }
}

// The Aldrevo permit's descriptions are condensed on a finer grid and run
// towards the weight: they stand whole up to the weight's figure.
TEST_F(CertificadoTest, TheAldrevoPermitKeepsALongDescriptionWholeUpToTheWeight) {
  Nota(1);
  const std::string descricao = "Produto Certificado Numero 01 Corte Especial Resfriado Extra";
  // The description has 60 characters and starts at column 20, so it ends at 79 and leaves the
  // weight's figure at 92 untouched. If it were cut to a narrower field, the comparison over its
  // full length would fail.
  db.exec("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = '" + descricao + "'");
  Configura("", "ex_impressao_guia_transito_aldrevo");
  auto p = Documento(0)[0];
  EXPECT_EQ(Em(p, 15, 20, descricao.size()), descricao);
  EXPECT_EQ(Em(p, 15, 92, 6), "10,000");
}

TEST_F(CertificadoTest, TheKantremPermitSetsItsOwnPageAndCutsTheObservationAt131) {
  Nota(1);
  Configura("", "ex_impressao_guia_transito_kantrem");
  // One character more than the 131 of a line, the shortest text that makes a second piece.
  auto p = Documento(0, std::string(132, 'o'))[0];
  TForm_& f = Formulario();
  EXPECT_EQ(f.RDprint1->TamanhoQteLinhas, 48);
  EXPECT_EQ(f.RDprint1->TamanhoQteLPP, Oito);
  // 14 lines from 17: the product, filler to 28, the observation on 29 and
  // 30 (its 132nd character).
  EXPECT_EQ(Em(p, 28, 8, 200), std::string(131, 'x'));
  // The 200 characters asked for go past the line's end, so both lines have to hold exactly their
  // piece: 131 characters here and the single one left over below.
  EXPECT_EQ(Em(p, 29, 8, 200), std::string(131, 'o'));
  EXPECT_EQ(Em(p, 30, 8, 200), "o");
}

// The Nestavo form: products from line 11, twelve a page, the block on
// lines 24 to 34.
TEST_F(CertificadoTest, NestavoPagesContinueAndCloseWithAsterisksAndObservationLines) {
  struct Caso {
    int produtos;
    size_t observacao;
    std::vector<std::string> esperado;  // per page: "line:column:text" entries
  };
  const std::string totais12 = AlinhaDireitaTeste(120), totais1 = AlinhaDireitaTeste(10);
  const std::vector<Caso> casos{
      {12, 0, {"11:9:P01|22:9:P12|23:9:|24:76:" + totais12 + "|22:124:"}},
      {12,
       5,
       {"22:124:CONTINUA...|24:76:" + totais12, "11:9:ooooo|12:9:|24:76:" + AlinhaDireitaTeste(0)}},
      {13,
       0,
       {"22:124:CONTINUA...", "11:9:P13|12:9:" + std::string(73, '*') + "|24:76:" + totais1}},
      {1,
       253,
       {"12:9:" + std::string(73, '*') + "|13:9:" + std::string(126, 'o') +
        "|14:9:" + std::string(126, 'o') + "|15:9:o|16:9:"}},
  };
  Configura("ex_impressao_certificado_sanitario_nestavo");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.produtos) + " products, observation " +
                 std::to_string(c.observacao));
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Nota(c.produtos);
    auto paginas = Certificado(std::string(c.observacao, 'o'));
    // The number of expected strings is also the number of pages required, so a surplus page after
    // a full one is noticed.
    ConfereEntradas(paginas, c.esperado);
  }
}

TEST_F(CertificadoTest, TheNestavoPlantsTownAsSenderPrintsCompanyThreeAndTheFirmsLegalName) {
  // The name printed for the sender comes from this record, so it has to exist with the code 3.
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'NESTAVO MATRIZ SA')");
  db.exec(
      "INSERT INTO VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE, TEXTO) VALUES "
      "('ex_impressao_certificado_sanitario_nestavo', 'CIDADE', 'Frigorifico Um')");
  db.exec(
      "INSERT INTO VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE, TEXTO) VALUES "
      "('ex_impressao_certificado_sanitario_nestavo', 'RAZAO_SOCIAL', 'NESTAVO ALIMENTOS LTDA')");
  Nota(1);
  Configura("ex_impressao_certificado_sanitario_nestavo");
  auto p = Certificado()[0];
  EXPECT_EQ(Em(p, 26, 86, 17), "NESTAVO MATRIZ SA");
  EXPECT_EQ(Em(p, 28, 86, 22), "NESTAVO ALIMENTOS LTDA");
  // Changes only the name to compare with. The sender no longer matches and is printed as the note
  // has it, although company 3 is still there.
  db.exec("UPDATE VORTA.TEXTO_LAYOUT SET TEXTO = 'OUTRA CIDADE' WHERE CHAVE = 'CIDADE'");
  p = Certificado()[0];
  EXPECT_EQ(Em(p, 26, 86, 14), "FRIGORIFICO UM") << "any other sender is the note's";
}

TEST_F(CertificadoTest, BrantelAndTavessaPrintTheirOwnBlocks) {
  // One product more than the ten that fit on a page of either form, so both have a second page
  // and a mark on the first.
  Nota(11);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET MARCA = 'BOI BOM' WHERE SEQUENCIAL_NOTA_SAIDA = 900");
  // The quantity's field starts inside the weight's: the weight keeps its
  // last digits, and a quantity too long for the gap starts after it.
  db.exec(
      "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET PESO = 1234.567, QUANTIDADE = 5 "
      "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 9001");
  db.exec(
      "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET PESO = 15, QUANTIDADE = 123456 "
      "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 9002");
  Configura("ex_impressao_certificado_sanitario_brantel");
  auto brantel = Certificado();
  ASSERT_EQ(brantel.size(), 2u);
  EXPECT_EQ(Em(brantel[0], 14, 6, 3), "P01");
  // The weight takes columns 70 to 84 with its last digit at 84, and the quantity ends at 92.
  // Comparing 32 characters in one piece also covers the blanks between the two and those up to
  // the packaging's column.
  EXPECT_EQ(Em(brantel[0], 14, 70, 32), "      1.234,567    5,00         ");
  // "123.456,00" has ten characters and would reach back into the weight if it ended at 92. It
  // starts at 86 instead, one blank after the weight, and still ends before the packaging at 102.
  EXPECT_EQ(Em(brantel[0], 15, 70, 32), "         15,000 123.456,00      ");
  EXPECT_EQ(Em(brantel[0], 23, 124, 11), "CONTINUA...");
  EXPECT_EQ(Em(brantel[0], 27, 35, 7), "BOI BOM");
  EXPECT_EQ(Em(brantel[1], 27, 35, 7), "BOI BOM");
  EXPECT_EQ(Em(brantel[0], 24, 110, 16), "Temp.: -12 GRAUS");

  Configura("ex_impressao_certificado_sanitario_tavessa");
  // Printed from the form that has just printed Brantel, so Tavessa must set its own width and
  // font rather than rely on what it finds.
  auto tavessa = Certificado("", "");
  TForm_& f = Formulario();
  EXPECT_EQ(f.RDprint1->TamanhoQteColunas, 94);
  EXPECT_EQ(f.RDprint1->FonteTamanhoPadrao, S10cpp);
  ASSERT_EQ(tavessa.size(), 2u);
  EXPECT_EQ(Em(tavessa[0], 12, 4, 3), "P01");
  EXPECT_EQ(Em(tavessa[0], 22, 4, 11), "CONTINUA...") << "on the line after the last product";
  EXPECT_EQ(Em(tavessa[0], 30, 24, 8), "") << "no seal time";
  // The firm's name keeps its mixed case here, and the company's SIF follows it; the 16 characters
  // compared end within the number.
  EXPECT_EQ(Em(tavessa[0], 27, 17, 16), "Frigo Um - SIF 7");
}

// A Tavessa page that the closing asterisks fill: "CONTINUA..." goes below
// them, and the observation goes on on the next page.
TEST_F(CertificadoTest, ATavessaPageFilledByItsClosingLineContinuesBelowIt) {
  Nota(19);
  Configura("ex_impressao_certificado_sanitario_tavessa");
  // A line of this form's observation holds 86 characters.
  const std::string linhaObs(86, 'o');
  ConfereEntradas(
      Certificado(std::string(400, 'o')),
      {"21:4:P10|22:4:CONTINUA...",
       "20:4:P19|21:1:  " + std::string(90, '*') + "|22:1:   CONTINUA...|23:1:",
       "11:1:|12:4:" + linhaObs + "|13:4:" + linhaObs + "|14:4:" + linhaObs + "|15:1:"});
}

// Every field of the Nestavo variants' page blocks. A certificate of one
// client on the Tavessa form names that client and destination: the form's
// check for various consignees compares the rows with the first one.
TEST_F(CertificadoTest, TheNestavoVariantsPlaceEveryFieldOfTheirPageBlocks) {
  Nota(2);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET MARCA = 'BOI BOM' WHERE SEQUENCIAL_NOTA_SAIDA = 900");
  struct Caso {
    const char* nome;
    std::string pagina;
  };
  const std::vector<Caso> casos = {
      {"ex_impressao_certificado_sanitario_brantel",
       "13:1:|14:6:P01|14:70:         10,000    2,00|14:102:CAIXA|15:6:P02|16:6:" +
           std::string(73, '*') +
           "|17:6:OBS|18:1:|24:22:4321|24:52:A|24:70:" + std::string(40, ' ') +
           "Temp.: -12 GRAUS|"
           "26:90:FRIGORIFICO UM|27:35:BOI BOM|27:90:CLIENTE DEZ|28:90:FRIGORIFICO UM|"
           "29:50:ABC1234|29:90:DOURADOS - MS|30:35:08:30:00|30:90:L-55|31:1:|"
           "34:55:CAMPO GRANDE,|34:88:15|34:102:Março|34:129:24"},
      {"ex_impressao_certificado_sanitario_tavessa",
       "11:1:|12:4:P01|12:55:    10,000    2,00|12:78:CAIXA|13:4:P02|14:3:" + std::string(90, '*') +
           "|15:4:OBS|16:1:|24:12:4321|24:45:A|24:75:-12 GRAUS|26:18:FRIGORIFICO UM|"
           "26:56:CLIENTE DEZ|27:17:Frigo Um - SIF 777|28:23:Frigo Um|28:56:FRIGORIFICO UM|"
           "29:18:ABC1234|29:53:DOURADOS - MS|30:24:08:30:00|31:13:L-55|32:55:2|"
           "34:47:CAMPO GRANDE - MS|34:66:15|34:71:Março|34:89:24"},
      {"ex_impressao_certificado_sanitario_nestavonorte",
       "11:9:P01|11:76:         10,000|11:97:      2,00|11:110:CAIXA|13:9:" + std::string(73, '*') +
           "|14:9:OBS|24:22:4321|24:52:A|24:76:" + std::string(40, ' ') +
           "-12 GRAUS|27:86:CLIENTE DEZ|"
           "28:86:FRIGORIFICO UM|29:29: - ABC1234|29:86:DOURADOS - MS|30:30:08:30:00|"
           "30:86:L-55|31:61:02|34:76:15|34:86:Março|34:126:24"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Configura(c.nome);
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Certificado("OBS"), {c.pagina});
  }
}

TEST_F(CertificadoTest, TheNestavoPermitBoxesTheObservationAndVoidsTheFreeLines) {
  // A memo of 4 characters: the box takes asterisks, "Obs:" and the memo,
  // 134 characters, two lines.
  Nota(20);
  // Turns the order round: item 9001 gets code 520 and item 9020 gets 501. Sorting by code and
  // sorting by description then give opposite results, and the first line tells which one was
  // used.
  db.exec(
      "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET CODIGO_PRODUTO = 521 - SEQUENCIAL_ITEM_NOTA_SERVICO + 9000");
  // The items now point to codes that mostly have no product yet. The keys are moved up by 1000 to
  // stay clear of the fixture's 501 and 502, and NOT EXISTS skips those two codes, so no item is
  // matched by two products and listed twice.
  for (int i = 501; i <= 520; ++i)
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, COMESTIVEL) "
        "SELECT " +
        std::to_string(i + 1000) + ", " + std::to_string(i) +
        ", 1 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = " +
        std::to_string(i) + ")");
  Configura("", "ex_impressao_guia_transito_nestavo");
  auto paginas = Documento(0, "frio");
  ASSERT_EQ(paginas.size(), 2u) << Formulario().RDprint1->Texto();
  // Product codes 501.. are P20 down to P01: the permit lists them by code.
  EXPECT_EQ(Em(paginas[0], 12, 5, 3), "P20");
  EXPECT_EQ(Em(paginas[0], 24, 5, 3), "P08") << "13 products, then the box";
  // The box is one running text cut every 126 characters: a full line of asterisks, then
  // "Obs:frio". Its last line is filled up with 118 "X", which leaves no room to add anything by
  // hand.
  EXPECT_EQ(Em(paginas[0], 25, 5, 126), std::string(126, '*'));
  EXPECT_EQ(Em(paginas[0], 26, 5, 126), "Obs:frio" + std::string(118, 'X'));
  EXPECT_EQ(Em(paginas[0], 31, 28, 15), "CARIMBO OFICIAL");
  EXPECT_EQ(Em(paginas[1], 12, 5, 3), "P07");
  EXPECT_EQ(Em(paginas[1], 18, 5, 3), "P01");
  EXPECT_EQ(Em(paginas[1], 19, 5, 126), std::string(126, '*'));
  EXPECT_EQ(Em(paginas[1], 20, 5, 8), "Obs:frio");
  EXPECT_EQ(Em(paginas[1], 21, 5, 126), std::string(126, 'X'));
  EXPECT_EQ(Em(paginas[1], 26, 5, 126), std::string(126, 'X'));
  EXPECT_EQ(Em(paginas[1], 27, 76, 15), AlinhaDireitaTeste(70)) << "the page's seven products";

  // The permit's order lasts its print: the certificate printed next from
  // the same form lists the products by their description again.
  Configura("ex_impressao_certificado_sanitario_nestavo", "ex_impressao_guia_transito_nestavo");
  // Product P01 has the highest code, so if the permit's order were still in force, P20 would
  // stand on this line.
  EXPECT_EQ(Em(Certificado().at(0), 11, 9, 3), "P01");
}

// Every field of the Nestavo permit's page block, under two products and
// the asterisk line that closes them without an observation.
TEST_F(CertificadoTest, TheNestavoPermitPlacesEveryFieldOfItsPageBlock) {
  Nota(2);
  Configura("", "ex_impressao_guia_transito_nestavo");
  Formulario().edNumeroLacre->SetText("L-55");
  ConfereEntradas(Documento(0),
                  {"11:1:|12:5:P01|12:76:         10,000|12:96:     2,00|12:115:CAIXA|13:5:P02|"
                   "14:5:" +
                   std::string(126, '*') +
                   "|15:1:|27:18:4321|27:58:A|27:76:         20,000|27:96:     4,00|"
                   "27:122:-12 GRAUS|29:28:CAMPO GRANDE - MS|29:84:FRIGORIFICO UM|"
                   "31:28:CARIMBO OFICIAL|31:84:CLIENTE DEZ|32:35:S.I.F 777|32:86:FRIGORIFICO UM|"
                   "34:33:" +
                   std::string(51, ' ') +
                   "DOURADOS - MS|"
                   "35:35:08:30:00|35:84:L-55 / S.I.F 777|37:74:02|"
                   "39:72:CAMPO GRANDE|39:98:15|39:110:Março|39:128:2024|40:1:"});
}

// Certificado presses the print button, not the preview one, so the option can only have been
// switched on by the layout.
TEST_F(CertificadoTest, RusmeloAlwaysOpensInThePreview) {
  Nota(1);
  Configura("ex_impressao_certificado_sanitario_rusmelo");
  Certificado();
  EXPECT_TRUE(Formulario().RDprint1->OpcoesPreview.Preview);
}

TEST_F(CertificadoTest, ThreeLineFormsCloseWithAsterisksAndCutTheObservationInPieces) {
  struct Caso {
    const char* nome;
    int produtos;
    size_t observacao;
    std::vector<std::string> esperado;  // per page: "line:column:text" entries
  };
  const std::vector<Caso> casos{
      // Velmora, billing method B: products from line 12, ten a page.
      {"ex_impressao_certificado_sanitario_velmora",
       10,
       0,
       {"12:15:P01|21:15:P10|22:15:|23:76:" + AlinhaDireitaTeste(100)}},
      {"ex_impressao_certificado_sanitario_velmora",
       10,
       127,
       {"22:125:CONTINUA...", "12:15:" + std::string(126, 'o') + "|13:15:o|14:15:"}},
      {"ex_impressao_certificado_sanitario_velmora",
       3,
       1,
       {"15:15:" + std::string(70, '*') + "|16:15:"}},
      // Teskaro: a page the products fill has its mark on the last
      // product's line; the observation's marks go on the line under the
      // totals.
      {"ex_impressao_guia_transito_teskaro",
       11,
       0,
       {"23:122:CONTINUA...", "14:5:P11|15:5:" + std::string(74, '*')}},
      {"ex_impressao_guia_transito_teskaro", 10, 5, {"25:60:CONTINUA...", "14:12:ooooo"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.produtos) +
                 " products, observation " + std::to_string(c.observacao));
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Nota(c.produtos);
    bool guia = std::string(c.nome).find("guia") != std::string::npos;
    Configura(guia ? "" : c.nome, guia ? c.nome : "");
    auto paginas = Documento(guia ? 0 : 1, std::string(c.observacao, 'o'));
    ConfereEntradas(paginas, c.esperado);
  }
}

TEST_F(CertificadoTest, RunningObservationFormsPadTheObservationWithAsterisks) {
  struct Caso {
    const char* nome;
    int produtos;
    std::string observacao;
    std::vector<std::string> esperado;
  };
  // Sixty characters plus "OBS: " leave a remainder on the line for each width used here: 85
  // asterisks on Driscan's 150 columns, 67 on Cortalvo's 132.
  const std::string obs(60, 'o');
  // In the first case the line break typed into the memo becomes one blank, giving "OBS: um dois",
  // twelve characters that 138 asterisks fill up to 150. Full lines of asterisks then go on to the
  // end of the area. When the products fill the page, the observation moves to the top of the next
  // one.
  const std::vector<Caso> casos{
      // Driscan: 22 products a page from line 15, observation width 150.
      {"ex_impressao_certificado_sanitario_driscan",
       2,
       "um\r\ndois",
       {"15:7:P01|17:7:OBS: um dois" + std::string(138, '*') + "|36:7:" + std::string(150, '*')}},
      {"ex_impressao_guia_transito_driscan",
       22,
       obs,
       {"37:120:CONTINUA...", "15:7:OBS: " + obs + std::string(85, '*')}},
      {"ex_impressao_certificado_sanitario_driscan",
       22,
       obs,
       {"36:7:P22|36:113:      2,00", "15:7:OBS: " + obs}},
      // Cortalvo: 16 products from line 14; the certificate breaks when the
      // observation is due, with its mark on line 33 and a page of zero
      // totals; the permit breaks before it, repeating its totals.
      {"ex_impressao_certificado_sanitario_cortalvo",
       16,
       obs,
       {"29:5:P16|33:125:CONTINUA...|31:76:" + AlinhaDireitaTeste(160),
        "14:5:OBS: " + obs + std::string(67, '*') + "|15:5:" + std::string(132, '*') +
            "|31:76:" + AlinhaDireitaTeste(0)}},
      {"ex_impressao_guia_transito_cortalvo",
       16,
       obs,
       {"30:125:CONTINUA...", "14:5:OBS: " + obs + "|31:76:" + AlinhaDireitaTeste(160) +
                                  "|44:39:" + std::string(12, ' ') + "CAMPO GRANDE,"}},
      // Lorcavi cuts the first row's consignee to 34 characters.
      {"ex_impressao_certificado_sanitario_lorcavi_alimentos",
       1,
       "",
       {"12:7:P01|27:89:CLIENTE DEZ"}},
      // Wistral, edible: ten products from line 15; its mark sits on line 25.
      {"ex_impressao_certificado_sanitario_wistral",
       10,
       obs,
       {"25:124:CONTINUA...|25:72:" + AlinhaDireitaTeste(100), "15:4:OBS: " + obs}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.produtos) + " products");
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    Nota(c.produtos);
    bool guia = std::string(c.nome).find("guia") != std::string::npos;
    Configura(guia ? "" : c.nome, guia ? c.nome : "");
    auto paginas = Documento(guia ? 0 : 1, c.observacao);
    ConfereEntradas(paginas, c.esperado);
  }
}

// Every field of the Wistral page blocks: the certificate of an edible note
// and of another, and the permit.
TEST_F(CertificadoTest, TheWistralFormsPlaceEveryFieldOfTheirPageBlocks) {
  const std::string estrelas(132, '*');
  struct Caso {
    int produto, tipo;
    std::string pagina;
  };
  const std::vector<Caso> casos = {
      {501, 1,
       "15:4:P01|15:72:         10,000|15:92:      2,00|15:109:CAIXA|16:4:P02|17:4:OBS: OBS***|"
       "24:4:" +
           estrelas +
           "|25:22:4321|25:55:A|25:72:         20,000|25:92:    4,000|25:109:-12 GRAUS|"
           "27:33:CAMPO GRANDE - MS|27:89:FRIGORIFICO UM|28:33:SIF 777|28:89:CLIENTE DEZ|"
           "29:33:- S.I.F|29:89:FRIGORIFICO UM|30:33:RODOVIARIO - ABC1234|30:89:DOURADOS - MS|"
           "31:33:08:30:00|31:89:L-55|33:71:02|35:62:" +
           std::string(17, ' ') + "CAMPO GRANDE,|35:94:15|35:107:Março|35:130:24"},
      {501, 0,
       "15:4:P01|15:76:         10,000|15:96:      2,00|15:113:CAIXA|17:4:OBS: OBS***|"
       "24:4:" +
           estrelas +
           "*|25:1:|26:19:4321|26:52:A|26:76:         20,000|"
           "26:96:      4,00|26:113:-12 GRAUS|28:33:CAMPO GRANDE - MS|28:89:FRIGORIFICO UM|"
           "29:33:SIF 777|29:89:CLIENTE DEZ|30:33:- S.I.F|30:89:FRIGORIFICO UM|"
           "31:33:RODOVIARIO - ABC1234|31:89:DOURADOS - MS|32:33:08:30:00|32:89:L-55|34:69:02|"
           "36:94:15|36:107:Março|36:130:24"},
      {502, 1,
       "12:4:P01|12:76:         10,000|12:96:      2,00|12:113:TAMBOR|14:4:OBS: OBS***|"
       "23:4:" +
           estrelas +
           "|24:1:|25:22:4321|25:55:A|25:76:         20,000|25:96:    4,000|25:113:-12 GRAUS|"
           "27:1:" +
           std::string(88, ' ') +
           "FRIGORIFICO UM|28:89:CLIENTE DEZ|"
           "29:1:" +
           std::string(88, ' ') +
           "FRIGORIFICO UM|30:89:DOURADOS - MS|31:33:08:30:00|"
           "31:89:L-55|33:1:|35:75:15|35:103:Março|35:121:24"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.produto) + "/" + std::to_string(c.tipo));
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Nota(2, c.produto);
    // Both names are stored together, so it is the kind of document in the case that decides which
    // of the two layouts prints.
    Configura("ex_impressao_certificado_sanitario_wistral", "ex_ImpressaoGuiaTransitoWistral");
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Documento(c.tipo, "OBS"), {c.pagina});
  }
}

// Every field of the second series' certificates: the product columns, the
// observation and filler, and each footer field, at each form's positions.
TEST_F(CertificadoTest, TheSecondSeriesCertificatesPlaceEveryFieldOfTheirFooters) {
  struct Caso {
    const char* nome;
    std::string pagina;
  };
  // The observation follows the last product directly, "OBS: OBS" is filled up with asterisks, and
  // full lines of them go down to the one above the totals: 132 wide on Cortalvo and SabrekBeef,
  // 130 on Lorcavi. SabrekBeef has its totals right below the filler, while the other two leave a
  // line empty, which the entries "30:1:" and "23:1:" require.
  const std::vector<Caso> casos = {
      {"ex_impressao_certificado_sanitario_cortalvo",
       "13:1:|14:5:P01|14:76:         10,000|14:97:      2,00|14:110:CAIXA|15:5:P02|"
       "16:5:OBS: OBS*|29:5:" +
           std::string(132, '*') +
           "|30:1:|31:22:4321|31:53:A|31:76:         20,000|31:97:    4,000|31:110:-12 GRAUS|"
           "34:34:CAMPO GRANDE - MS|34:90:FRIGORIFICO UM|35:90:CLIENTE DEZ|36:34:- S.I.F|"
           "36:90:FRIGORIFICO UM|38:34:RODOVIARIO - ABC1234|38:90:DOURADOS - MS|39:34:08:30:00|"
           "39:90:L-55|40:61:02|44:76:15|44:100:Março|44:120:24"},
      {"ex_impressao_certificado_sanitario_avulso_sabrekbeef",
       "13:1:|14:5:P01|14:78:         10,000|14:95:      2,00|14:111:CAIXA|15:5:P02|"
       "16:5:OBS: OBS*|23:5:" +
           std::string(132, '*') +
           "|24:20:4321|24:54:A|24:78:         20,000|24:95:    4,000|24:111:-12 GRAUS|"
           "26:25:CAMPO GRANDE - MS|26:93:FRIGORIFICO UM|27:94:CLIENTE DEZ|28:28:- S.I.F|"
           "28:93:FRIGORIFICO UM|29:25:RODOVIARIO - ABC1234|29:92:DOURADOS - MS|30:29:08:30:00|"
           "30:93:L-55|31:61:02|33:95:15|33:105:Março|33:134:24"},
      {"ex_impressao_certificado_sanitario_lorcavi_alimentos",
       "11:1:|12:7:P01|12:75:         10,000|12:95:      2,00|12:120:CAIXA|13:7:P02|"
       "14:7:OBS: OBS*|22:7:" +
           std::string(130, '*') +
           "|23:1:|24:25:4321|24:55:A|24:75:         20,000|24:95:    4,000|24:120:-12 GRAUS|"
           "26:25:CAMPO GRANDE - MS|26:87:FRIGORIFICO UM|27:89:CLIENTE DEZ|28:32:- S.I.F|"
           "28:88:FRIGORIFICO UM|29:25:RODOVIARIO - ABC1234|29:84:DOURADOS - MS|30:32:08:30:00|"
           "30:87:L-55|31:64:02|34:87:15|34:95:Março|34:132:24"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Nota(2);
    Configura(c.nome);
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Certificado("OBS"), {c.pagina});
  }
}

// Every field of the second series' permits, in each form's variant.
TEST_F(CertificadoTest, TheSecondSeriesPermitsPlaceEveryFieldOfTheirFooters) {
  // Twelve blanks and "CAMPO GRANDE," make 25 characters: the city right-aligned in 24 and the
  // comma behind it.
  const std::string cidade = std::string(12, ' ') + "CAMPO GRANDE,";
  struct Caso {
    const char* nome;
    int produto;
    std::string pagina;
  };
  const std::vector<Caso> casos = {
      {"ex_impressao_guia_transito_cortalvo", 501,
       "13:1:|14:5:P01|14:76:         10,000|14:97:      2,00|14:110:CAIXA|15:5:P02|"
       "16:5:OBS: OBS*|29:5:" +
           std::string(132, '*') +
           "|30:1:|31:22:4321|31:53:A|31:76:         20,000|31:97:      4,00|31:110:-12 GRAUS|"
           "34:34:CAMPO GRANDE - MS|34:90:FRIGORIFICO UM|35:90:CLIENTE DEZ|36:34:- S.I.F|"
           "36:90:FRIGORIFICO UM|38:34:RODOVIARIO - ABC1234|38:90:DOURADOS - MS|39:34:08:30:00|"
           "39:90:L-55|40:61:02|44:39:" +
           cidade + "|44:84:15|44:105:Março|44:130:24"},
      {"ex_impressao_guia_transito_avulso_sabrekbeef", 501,
       "15:1:|16:8:P01|16:70:         10,000|16:90:      2,00|16:114:CAIXA|17:8:P02|"
       "18:8:OBS: OBS*|27:8:" +
           std::string(128, '*') +
           "|28:1:|29:32:4321|29:63:A|29:70:         20,000|29:90:      4,00|29:114:-12 GRAUS|"
           "31:27:CAMPO GRANDE - MS|31:98:FRIGORIFICO UM|33:103:CLIENTE DEZ|35:35:- S.I.F|"
           "35:102:FRIGORIFICO UM|37:28:RODOVIARIO - ABC1234|37:97:DOURADOS - MS|"
           "39:36:08:30:00|39:100:L-55|41:75:02|49:50:" +
           cidade + "|49:92:15|49:103:Março|49:134:24"},
      {"ex_impressao_guia_transito_avulso_sabrekbeef", 502,
       "14:1:|15:8:P01|15:70:         10,000|15:90:      2,00|15:110:TAMBOR|16:8:P02|"
       "17:8:OBS: OBS*|23:8:" +
           std::string(128, '*') +
           "|24:1:|25:25:4321|25:57:A|25:70:         20,000|25:90:      4,00|25:110:-12 GRAUS|"
           "27:32:CAMPO GRANDE - MS|27:92:FRIGORIFICO UM|28:97:CLIENTE DEZ|29:37:- S.I.F|"
           "29:95:FRIGORIFICO UM|31:30:RODOVIARIO - ABC1234|31:90:DOURADOS - MS|"
           "32:39:08:30:00|32:92:L-55|34:78:02|36:50:" +
           cidade + "|36:95:15|36:108:Março|36:134:24"},
      {"ex_impressao_guia_transito_lorcavi_alimentos", 501,
       "11:1:|12:13:P01|12:75:         10,000|12:95:      2,00|12:119:CAIXA|13:13:P02|"
       "14:13:OBS: OBS*|23:13:" +
           std::string(125, '*') +
           "|24:33:4321|24:64:A|24:75:         20,000|24:95:      4,00|24:119:-12 GRAUS|"
           "25:36:CAMPO GRANDE - MS|25:100:FRIGORIFICO UM|26:104:CLIENTE DEZ|27:44:- S.I.F|"
           "27:102:FRIGORIFICO UM|28:36:RODOVIARIO - ABC1234|28:97:DOURADOS - MS|"
           "29:45:08:30:00|29:101:L-55|30:87:02|33:38:" +
           cidade + "|33:84:15|33:95:Março|33:132:24"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.produto));
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900");
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao) F_Rel_Nota_Avulsa_Certificado_Inspecao->Free();
    Nota(2, c.produto);
    Configura("", c.nome);
    Formulario().edNumeroLacre->SetText("L-55");
    ConfereEntradas(Documento(0, "OBS"), {c.pagina});
  }
}

// No Nota here, so there is no note list for the form to take a note from. Opening it through the
// console's hook has to fail with a message for the user and leave no form behind.
TEST_F(CertificadoTest, WithoutTheNoteListTheFormSaysWhereCertificatesArePrinted) {
  InstalaCertificadoInspecao();
  try {
    TDocumentosNFe::AbreCertificadoInspecao(&Application());
    // Reached only if nothing was thrown. It records the failure without leaving the test, so the
    // hook is still cleared below.
    ADD_FAILURE() << "opened without a note";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Os certificados e guias são impressos a partir da lista de notas avulsas.");
  }
  // Stands after the try block so that it runs whether or not the exception came; otherwise the
  // hook would stay set for later tests.
  TDocumentosNFe::AbreCertificadoInspecao = nullptr;
  EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, nullptr);
}

}  // namespace
}  // namespace vorta
