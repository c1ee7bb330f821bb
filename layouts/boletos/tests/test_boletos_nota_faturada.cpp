// The boleto print of invoiced notes: the dialog over a shipment's notes,
// the bank's own layout, and the plain-paper run read back from the boleto
// it printed.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "finance/boletos/tests/BoletoTest.h"
#include "frame/tests/PdfText.h"
#include "frame/tests/PlanCheck.h"
#include "invoicing/U_MensagemNossoNumero.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Dialogo = TF_Nota_Faturada_Detalhe_Impressao;

// What the bank layout of the test received.
struct LayoutChamado {
  // Counts the calls, so a test can tell a refused print, which leaves 0, from one that reached
  // the layout.
  int vezes = 0;
  std::vector<std::string> titulos;
  std::vector<std::string> bairros;
  // Overwritten at each row, so it ends with the last row's value. It stays 0 when the query gives
  // no row.
  double primeiro = 0;
  bool comImpressora = false;
};
// The layout is called through a bare function pointer and can capture nothing, so what it saw is
// kept in a global. The fixture's constructor resets it for each test.
LayoutChamado layout;

// Stands in for a bank's exported print routine. It gets the address of the query pointer and of
// the printer pointer, opens the query itself, notes each row and closes it again.
void LayoutDoBanco(TQuery** boletos, TRDprint** impressora) {
  ++layout.vezes;
  // The outer pointer is tested before it is followed, so a null address counts as no printer.
  layout.comImpressora = impressora && *impressora;
  TQuery& q = **boletos;
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    layout.titulos.push_back(q.FieldByName("numero_titulo")->AsString());
    layout.bairros.push_back(q.FieldByName("bairro")->AsString());
    layout.primeiro = q.FieldByName("numero_primeiro_boleto")->AsFloat();
  }
  q.Close();
}

// The name is what a test writes in BANCO.PROCEDURE_IMPRIME_BOLETO to have the print call
// LayoutDoBanco. The cast only makes the function fit the table's untyped pointer, so its
// signature must be kept in step with the caller by hand.
const ExportEntry kExports[] = {
    {"ex_boleto_teste", reinterpret_cast<void*>(&LayoutDoBanco)},
};

// Shipment 70 with order 80 and note 900 (number 4321) of client 10; the
// note's titles are added by Titulo() and related by Relaciona().
class BoletosNotaFaturada : public BoletoTest {
 protected:
  BoletosNotaFaturada() {
    // The global outlives a test, so without this reset the calls and titles of one test would add
    // to those of the next.
    layout = {};
    ExportsDaBiblioteca(kExports);
    db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DISTRIBUIR) VALUES (70, 'N')");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_CLIENTE, "
        "SEQUENCIAL_ROMANEIO, ID_ESPECIE_COBRANCA, CODIGO_REPRESENTANTE) VALUES (80, 5550, 10, 70, "
        "7, 3)");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, DATA_EMISSAO) "
        "VALUES (900, 4321, 1, 10, 70, 80, 300, 45366)");
    // Approves charge type 7 on account 31 for boletos. The laser run refuses the account without
    // this row, as the "not homologated" case shows by deleting it.
    db.exec(
        "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
        "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 7, 31, 1)");
  }

  // Relates the title through both the order and the note. Tests that need a title with no order,
  // or on another note, insert their own row instead.
  void Relaciona(int titulo) {
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 80, 900)",
        {{"T", Variant(titulo)}});
  }

  // Sets the company's way of printing, which must be done before the dialog is opened. With 1 the
  // laser button shows; with 0 b_imprime and the number fields are enabled; with 2 b_imprime is
  // enabled without the numbers.
  void Laser(int imprime = 1) {
    db.exec("UPDATE VORTA_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = :L", {{"L", Variant(imprime)}});
  }

  // The dialog as the invoiced-notes list opens it for shipment 70, the
  // clerk's work done on it.
  void NoDialogo(const std::function<void(Dialogo&)>& clerk) {
    // The installation and the handler come before AbreBoletos because the dialog is modal: the
    // clerk's work runs inside that call, and it returns after b_Sair is clicked. The clerk's
    // function therefore must not close the dialog itself.
    InstalaBoletosNotaFaturada();
    ui.onModal<Dialogo>([&](Dialogo& f) {
      clerk(f);
      f.b_Sair->userClick();
    });
    // Company 1 and shipment 70, with 0 as the note. The stand-alone opening does the reverse,
    // with shipment 0 and note 900.
    TF_Nota_Faturada::AbreBoletos({&Application(), 1, 70, 0, false});
  }

  // An index past the last print gives an empty text, not a read out of range. A HasSubstr check
  // then fails as it should, but a Not(HasSubstr) check would pass, so such a test must assert the
  // number of prints first.
  std::string TextoImpresso(size_t i) {
    const std::vector<std::string> impressos = Impressos();
    return i < impressos.size() ? PdfFileText(impressos[i]) : "";
  }
};

TEST_F(BoletosNotaFaturada, ShowingListsTheNotesSelectedAndOffersTheRoadOfTheCompany) {
  Titulo(1);
  Relaciona(1);
  // This title is left unrelated to the note, yet its bank number gives the proposal: 12345678901
  // plus 1 is the 12345678902 expected when Laser is 0. The number has eleven digits, too many for
  // a 32-bit integer, and is compared as a double.
  Titulo(2, {{"NUMERO_TITULO_BANCO", "'12345678901'"}});
  struct Caso {
    int laser;
    bool botaoLaser, imprimir, numeros;
    double proximo;
  };
  // One row for each setting of Laser. Only 0 enables the number fields and proposes a number; 1
  // and 2 leave both fields at 0.
  for (const Caso& c : {Caso{1, true, false, false, 0}, Caso{0, false, true, true, 12345678902.0},
                        Caso{2, false, true, false, 0}}) {
    SCOPED_TRACE(c.laser);
    Laser(c.laser);
    NoDialogo([&](Dialogo& f) {
      EXPECT_EQ(f.B_ImpressaoLaser->Visible(), c.botaoLaser);
      EXPECT_EQ(f.b_imprime->Enabled(), c.imprimir);
      EXPECT_EQ(f.boleto_1->Enabled(), c.numeros);
      EXPECT_EQ(f.boleto_1->Value(), c.proximo);
      EXPECT_EQ(f.boleto_2->Value(), c.proximo);
      // The note comes already selected, so a clerk can print without touching the grid.
      EXPECT_EQ(f.DBGrid1->SelectedRowCount(), 1);
      EXPECT_EQ(f.CurrencyEdit1->Value(), 237);
      EXPECT_EQ(f.Q_Nota->FieldByName("SITUACAO")->AsString(), "");
      EXPECT_FALSE(f.RuzaviDateTimeEdit1->Enabled());
    });
  }
}

TEST_F(BoletosNotaFaturada, PrintingThroughTheBanksLayoutChecksTheFirstNumberAndHandsItTheTitles) {
  Titulo(1);
  Relaciona(1);
  Laser(0);
  // Names the export that the fixture registered, so the click on b_imprime ends in LayoutDoBanco.
  db.exec("UPDATE VORTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = 'ex_boleto_teste'");
  NoDialogo([&](Dialogo& f) {
    f.boleto_1->SetValue(0);
    f.boleto_2->SetValue(0);
    // Each expected message is announced before the click that raises it, because the dialog box
    // is answered while the click is still running.
    ui.expectDlg(mtError, "Digite o número do primeiro boleto!");
    f.b_imprime->userClick();
    f.boleto_1->SetValue(501);
    // The second field is a retyping of the first, so 501 against 502 is refused.
    f.boleto_2->SetValue(502);
    ui.expectDlg(mtWarning, "Número do boleto não confere! Digite novamente!");
    f.b_imprime->userClick();
    // The mismatch empties the first field and must not reach the layout. Both fields are then
    // typed again as 501, which is accepted.
    EXPECT_EQ(f.boleto_1->Text(), "");
    EXPECT_EQ(layout.vezes, 0);
    f.boleto_1->SetValue(501);
    f.boleto_2->SetValue(501);
    f.b_imprime->userClick();
    EXPECT_EQ(layout.vezes, 1);
    EXPECT_TRUE(layout.comImpressora);
    EXPECT_EQ(layout.titulos, std::vector<std::string>{"NF1-1"});
    // The typed number travels to the layout as the column numero_primeiro_boleto of the query,
    // not as an argument.
    EXPECT_EQ(layout.primeiro, 501);
    // The list was reopened: its selection is gone.
    EXPECT_EQ(f.DBGrid1->SelectedRowCount(), 0);

    // The name is changed while the dialog is open and takes effect at the next click, so the
    // bank's procedure must not be kept from the opening.
    db.exec("UPDATE VORTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = 'ex_nao_exportado'");
    // The reopened list lost its selection, so the note is selected again to get as far as the
    // missing export.
    f.DBGrid1->SelectAll();
    ui.expectBox("Não foi possível executar a impressão de boletos do banco")
        .withCaption("Erro na impressão");
    f.b_imprime->userClick();
  });
  EXPECT_EQ(layout.vezes, 1);
}

TEST_F(BoletosNotaFaturada, TheLaserRunNumbersEachTitleAndPrintsItsBoleto) {
  Titulo(1);
  Relaciona(1);
  Titulo(2, {{"VALOR", "80"}});
  Relaciona(2);
  Laser();
  // NUMERO_BOLETO holds the last number given, so from 41 the two titles take 42 and 43 in order.
  // The observation uses four placeholders, to be read back from the printed text with note 4321,
  // order 5550 and client 10.
  db.exec(
      "UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 41, OBSERVACAO_BOLETO = 'NF <numero "
      "nota> PEDIDO <numero pedido> CLIENTE <codigo cliente> MULTA <valor_multa>'");
  NoDialogo([&](Dialogo& f) { f.B_ImpressaoLaser->userClick(); });
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER WHERE "
                     "SEQUENCIAL_TITULO_RECEBER = 1")
                .AsString(),
            "42");
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER WHERE "
                     "SEQUENCIAL_TITULO_RECEBER = 2")
                .AsString(),
            "43");
  // Each title gives its own print. The count is asserted because the checks below read the prints
  // by index.
  ASSERT_EQ(Impressos().size(), 2u);
  const std::string primeiro = TextoImpresso(0);
  EXPECT_THAT(primeiro, HasSubstr("ACOUGUE BOA CARNE LTDA"));
  EXPECT_THAT(primeiro, HasSubstr("NF 4321 PEDIDO 5550 CLIENTE 10 MULTA 3"));
  EXPECT_THAT(primeiro, HasSubstr("150,00"));
  EXPECT_THAT(TextoImpresso(1), HasSubstr("80,00"));
}

// A payer billed at another address is billed in that address's district,
// on the plain-paper boleto and in what the bank's own layout receives.
TEST_F(BoletosNotaFaturada, ABillingAddressComesWithItsDistrict) {
  Titulo(1);
  Relaciona(1);
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET ENDERECO_COBRANCA = 'RUA DA COBRANCA', NUMERO_COBRANCA = "
      "'10', BAIRRO_COBRANCA = 'DISTRITO INDUSTRIAL', CEP_COBRANCA = 14001000");
  Laser();
  NoDialogo([&](Dialogo& f) { f.B_ImpressaoLaser->userClick(); });
  ASSERT_EQ(Impressos().size(), 1u);
  EXPECT_THAT(TextoImpresso(0), HasSubstr("RUA DA COBRANCA 10 - DISTRITO INDUSTRIAL"));
  // The same title goes a second time, now through the bank's layout, since the district is put
  // together for both ways of printing.
  Laser(0);
  db.exec("UPDATE VORTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = 'ex_boleto_teste'");
  NoDialogo([&](Dialogo& f) {
    f.boleto_1->SetValue(501);
    f.boleto_2->SetValue(501);
    f.b_imprime->userClick();
  });
  EXPECT_EQ(layout.bairros, std::vector<std::string>{"DISTRITO INDUSTRIAL"});
}

TEST_F(BoletosNotaFaturada, TheLaserRunRefusesWhatItCannotPrint) {
  Titulo(1);
  Relaciona(1);
  Laser();
  // One refusal: prepara spoils a single condition in the open dialog, and espera announces the
  // message that must follow.
  struct Caso {
    const char* nome;
    std::function<void(Dialogo&)> prepara;
    std::function<void()> espera;
  };
  // The order matters. The first three cases change only the dialog, which is opened anew each
  // time, while the last deletes a database row that is not put back and so must stay last.
  const std::vector<Caso> casos = {
      {"bank 0", [](Dialogo& f) { f.CurrencyEdit1->SetValue(0); },
       [&] {
         ui.expectDlg(mtInformation, "Não é possível imprimir os boletos para o banco 000!!!");
       }},
      {"no note", [](Dialogo& f) { f.DBGrid1->ClearSelection(); },
       [&] {
         ui.expectBox("Selecione alguma Nota para poder imprimir o boleto!!!")
             .withCaption(".:: Advertência ::.");
       }},
      {"other bank", [](Dialogo& f) { f.CurrencyEdit1->SetValue(341); },
       [&] { ui.expectDlg(mtError, "Não há boletos a serem impressos para este banco!"); }},
      {"not homologated", [&](Dialogo&) { db.exec("DELETE FROM VORTA_FIN.HOMOLOGACAO_BOLETO"); },
       [&] {
         ui.expectBox("ATENÇÃO: Não está homologada a impressão de boleto para a conta 0012345-6")
             .containing();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoDialogo([&](Dialogo& f) {
      c.prepara(f);
      c.espera();
      f.B_ImpressaoLaser->userClick();
    });
  }
  // Checked once after the four cases: a refusal prints nothing and leaves the title without a
  // bank number.
  EXPECT_TRUE(Impressos().empty());
  EXPECT_TRUE(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER").IsNull());
}

TEST_F(BoletosNotaFaturada, TheBankTextFillsItsPlaceholdersForTheTitle) {
  Titulo(1, {{"CODIGO_REPRESENTANTE", "3"}});
  Relaciona(1);
  Titulo(2);
  // The relation names the note but no order, so title 2 has no order number to put in the text.
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (2, 900)");
  // The texts of the account and of the bank, the title and allowance to fill them with, and the
  // result. A null text is stored as NULL, which differs from a blank one.
  struct Caso {
    const char* conta;
    const char* banco;
    int titulo;
    double abatimento;
    const char* esperado;
  };
  // The account's text goes before the bank's, as the first case shows, and a repeated placeholder
  // is filled at each place. A text of only blanks and line breaks counts as none, so the second
  // case falls back to the bank's. A missing order leaves nothing between "PED " and ".". An
  // allowance of 0 adds nothing, while 1234.5 adds a whole sentence with R$1.234,50. With neither
  // text the result is empty.
  const Caso casos[] = {
      {"NF <numero nota>/<numero nota>", "do banco", 1, 0, "NF 4321/4321"},
      {" \r\n ", "AG <codigo agente> CLI <codigo cliente>", 1, 0, "AG 3 CLI 10"},
      {"PED <numero pedido>.", nullptr, 2, 0, "PED ."},
      {"X<valor abatimento>", nullptr, 1, 0, "X"},
      {"X<valor abatimento>", nullptr, 1, 1234.5,
       "X Conceder Abatimento de R$1.234,50 sobre o Valor do Título"},
      {"MULTA <valor_multa>%", nullptr, 1, 0, "MULTA 2,5%"},
      {nullptr, nullptr, 1, 0, ""},
  };
  // The dialog is created but not opened: the method reads the texts from the database at each
  // call, so one instance serves the seven cases.
  Owned<Dialogo> f = Create<Dialogo>();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esperado);
    db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = :O",
            {{"O", c.conta ? Variant(std::string(c.conta)) : Variant()}});
    db.exec("UPDATE VORTA_FIN.BANCO SET OBSERVACAO_BOLETO = :O",
            {{"O", c.banco ? Variant(std::string(c.banco)) : Variant()}});
    // Bank 237 and account 31 stay fixed. The last argument fills <valor_multa>, and 2.5 comes out
    // with a decimal comma as 2,5.
    EXPECT_EQ(f->MontaObservacaoBoleto(237, 31, c.titulo, c.abatimento, 2.5), c.esperado);
  }
}

// One title of the run, its bank and columns set by the case, filled into
// the kit's boleto.
struct CasoKit {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* nome;
  int banco;
  // Run after the bank code has been changed, so these statements have the last word on the
  // columns they set.
  std::vector<std::string> sql;
  std::function<void(const TgbTitulo&)> confere;
};

class PreenchimentoKit : public BoletosNotaFaturada,
                         public ::testing::WithParamInterface<CasoKit> {};

TEST_P(PreenchimentoKit, TheKitsBoletoCarriesTheTitlesRules) {
  const CasoKit& c = GetParam();
  Titulo(1);
  Relaciona(1);
  Laser();
  // The title, its account, branch and charge type must agree on the bank, or the run would not
  // find the title under the bank typed below. The updates have no WHERE and move each row of
  // these tables.
  for (const char* tabela : {"VORTA_FIN.BANCO", "VORTA_FIN.CONTA_CORRENTE", "VORTA_FIN.AGENCIA",
                             "VORTA_FIN.ESPECIE_COBRANCA", "VORTA_FIN.TITULO_RECEBER"})
    db.exec(std::string("UPDATE ") + tabela + " SET CODIGO_BANCO = :B", {{"B", Variant(c.banco)}});
  for (const std::string& sql : c.sql) db.exec(sql);
  NoDialogo([&](Dialogo& f) {
    // The dialog proposes 237 by itself, so the bank is typed for the cases that use another one.
    f.CurrencyEdit1->SetValue(c.banco);
    f.B_ImpressaoLaser->userClick();
    // The kit's boleto belongs to the dialog, so it is checked before the dialog closes. With a
    // single title, what it holds after the run is that title's boleto.
    c.confere(f.gbBoleto());
  });
  EXPECT_EQ(Impressos().size(), 1u);
}

// Without the bank's own text the place of payment is worked out: bank 341 gets its fixed
// sentence, and bank 237 gets the payer's city.
const char* const kSemLocal = "UPDATE VORTA_FIN.BANCO SET LOCAL_PAGAMENTO = NULL";
const char* const kMetodoB = "UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_B'";
// With a correspondent bank, the beneficiary's address is filled from the company's record, which
// is why the CEP cases change EMPRESA.
const char* const kCorrespondente320 =
    "UPDATE VORTA_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = 320, SEQ_CONTA_CORRESPONDENTE = 31";

INSTANTIATE_TEST_SUITE_P(
    Titulos, PreenchimentoKit,
    ::testing::Values(
        CasoKit{"Itau",
                341,
                {kSemLocal},
                [](const TgbTitulo& b) {
                  EXPECT_EQ(b.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
                }},
        // The beneficiary's CEP is read as the payer's: its digits, the
        // hyphen of the register's text dropped, not its first 8 characters.
        CasoKit{"CorrespondentCEPPunctuated",
                237,
                {kCorrespondente320, "UPDATE VORTA_FIS.EMPRESA SET CEP = '38010-000'"},
                [](const TgbTitulo& b) {
                  EXPECT_EQ(b.Cedente.Endereco.Rua, "RUA DO ABATE");
                  EXPECT_EQ(b.Cedente.Endereco.CEP, "38010000");
                }},
        CasoKit{"CorrespondentCEPDigits",
                237,
                {kCorrespondente320},
                [](const TgbTitulo& b) { EXPECT_EQ(b.Cedente.Endereco.CEP, "14780000"); }},
        CasoKit{"PayersCity",
                237,
                {kSemLocal},
                [](const TgbTitulo& b) { EXPECT_EQ(b.LocalPagamento, "RIBEIRAO PRETO"); }},
        CasoKit{"Bank107",
                107,
                {},
                [](const TgbTitulo& b) {
                  // Bank 107 prints under code 237 and not its own, here with carteira 09.
                  EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo, "237");
                  EXPECT_EQ(b.Carteira, "09");
                }},
        CasoKit{"Bank741",
                741,
                {"UPDATE VORTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = NULL"},
                [](const TgbTitulo& b) {
                  // Bank 741 also prints under 237. With CARTEIRA_IMPRESSAO empty, its carteira
                  // comes out as 19.
                  EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo, "237");
                  EXPECT_EQ(b.Carteira, "19");
                }},
        CasoKit{"ProtestAt300",
                237,
                {kMetodoB, "UPDATE VORTA_FIN.TITULO_RECEBER SET VALOR = 300"},
                [](const TgbTitulo& b) {
                  // A value of exactly 300 still gets 20 days, and 300.01 in the next case gets
                  // 05, so the limit belongs to the longer term. The whole list is compared
                  // because the blank lines hold their places on the boleto. The last line joins
                  // client 10, representative 3 and the note's number.
                  EXPECT_EQ(b.Instrucoes, (std::vector<std::string>{
                                              "  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO",
                                              "  ", "C.N.P.J./CEDENTE - 11.222.333/0001-81", "  ",
                                              "  ", "  ", "(10/3) (NF: 4321)"}));
                  EXPECT_EQ(b.EspecieDocumento, edDuplicataMercantil);
                }},
        CasoKit{"ProtestAbove300",
                237,
                {kMetodoB, "UPDATE VORTA_FIN.TITULO_RECEBER SET VALOR = 300.01"},
                [](const TgbTitulo& b) {
                  EXPECT_THAT(b.Instrucoes,
                              ::testing::Contains("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"));
                }},
        CasoKit{"InvoiceMethodE",
                237,
                {"UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_E'",
                 "UPDATE VORTA_FIN.CONTA_CORRENTE SET ACEITE_COBRANCA = 'S'"},
                [](const TgbTitulo& b) {
                  // Under METODO_E with no text from account or bank, the title prints as an
                  // invoice with three fixed lines. ACEITE_COBRANCA 'S' gives adSim.
                  EXPECT_EQ(b.EspecieDocumento, edFatura);
                  EXPECT_EQ(b.AceiteDocumento, adSim);
                  EXPECT_EQ(b.Instrucoes, (std::vector<std::string>{
                                              "Apos o vencimento cobrar 2%",
                                              "Sujeito a protesto apos 03 dias do vencimento",
                                              "***Ordem de pagamento nao quita o boleto***"}));
                }},
        CasoKit{"MethodEWithTheBankText",
                237,
                {"UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_E'",
                 "UPDATE VORTA_FIN.BANCO SET OBSERVACAO_BOLETO = 'PAGAR NA REDE'"},
                [](const TgbTitulo& b) {
                  // A bank text changes both results under the same method: the kind goes back to
                  // edDuplicataMercantil, and the text replaces the three fixed lines.
                  EXPECT_EQ(b.EspecieDocumento, edDuplicataMercantil);
                  EXPECT_EQ(b.Instrucoes, (std::vector<std::string>{"  ", "PAGAR NA REDE"}));
                }}),
    [](const ::testing::TestParamInfo<CasoKit>& i) { return std::string(i.param.nome); });

// The plain-paper run refuses a boleto its bank would not take before the
// title is given a number at the bank.
TEST_F(BoletosNotaFaturada, ABoletoTheBankCannotTakeIsRefusedBeforeItsNumber) {
  Titulo(1);
  Relaciona(1);
  Laser();
  // One letter among the digits is enough for the refusal, and the message has to name the value,
  // the column and the account, so that the clerk knows which record to correct.
  db.exec("UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '12A4'");
  NoDialogo([&](Dialogo& f) {
    f.CurrencyEdit1->SetValue(237);
    ui.expectDlg(mtError,
                 "Boleto: agência deve conter apenas dígitos (12A4). Cadastro: "
                 "VORTA_FIN.AGENCIA.NUMERO_AGENCIA da agência da conta corrente 31.");
    f.B_ImpressaoLaser->userClick();
  });
  EXPECT_TRUE(Impressos().empty());
  // The account's counter is still 0, so the check came before the number was taken and no number
  // is lost to a boleto that was never printed.
  EXPECT_EQ(db.value("SELECT NUMERO_BOLETO FROM VORTA_FIN.CONTA_CORRENTE WHERE "
                     "SEQUENCIAL_CONTA_CORRENTE = 31")
                .AsInteger(),
            0);
}

// The two titles are filled into the same boleto of the dialog, one after the other. What only the
// first one has must be cleared, or it would be printed on the second.
TEST_F(BoletosNotaFaturada, AGuarantorOfOneTitleIsNotPrintedOnTheNext) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, DATA_EMISSAO) "
      "VALUES (901, 4322, 1, 10, 70, 80, 80, 45366)");
  // Only title 1 has a correspondent bank. Both share the account that names the guarantor, so it
  // is the title that decides whether the guarantor is printed.
  Titulo(1, {{"BANCO_CORRESPONDENTE", "1"}});
  Relaciona(1);
  Titulo(2, {{"VALOR", "80"}});
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (2, 80, 901)");
  db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET SACADOR_AVALISTA = 'GARANTIDORA DO SUL SA'");
  db.exec("UPDATE VORTA_FIN.CARTEIRA SET ESPECIE_BOLETO = NULL");
  Laser();
  NoDialogo([&](Dialogo& f) {
    f.B_ImpressaoLaser->userClick();
    // After the run the boleto holds the last title, the one without a guarantor.
    EXPECT_EQ(f.gbBoleto().SacadoAvalista.Nome, "");
    EXPECT_EQ(f.gbBoleto().Cedente.ContaBancaria.BancoCorrespondente, "");
  });
  // The count must be asserted first: a missing second print would read as empty text and satisfy
  // the Not check below.
  ASSERT_EQ(Impressos().size(), 2u);
  EXPECT_THAT(TextoImpresso(0), HasSubstr("GARANTIDORA DO SUL SA"));
  EXPECT_THAT(TextoImpresso(1), Not(HasSubstr("GARANTIDORA DO SUL SA")));
}

TEST_F(BoletosNotaFaturada, TheEndOfTheAccountsRangeIsToldAndTheTitleStillPrints) {
  Titulo(1);
  Relaciona(1);
  Laser();
  // The title takes 42, the range's last number.
  db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 41, NOSSO_NUMERO_FIM = 43");
  std::string aviso;
  // This message opens inside the click on the laser button, itself inside the dialog, so its
  // handler is set before either. The text is copied out because the form is not there to be read
  // afterwards.
  ui.onModal<TF_MensagemNossoNumero>([&](TF_MensagemNossoNumero& m) {
    aviso = m.lblMensagem->Caption;
    m.B_Sair->userClick();
  });
  NoDialogo([&](Dialogo& f) { f.B_ImpressaoLaser->userClick(); });
  EXPECT_THAT(aviso,
              HasSubstr("da conta corrente 0012345-6(FRIGORIFICO MODELO - COBRANCA) acabou!"));
  EXPECT_THAT(aviso, HasSubstr(" Atual  -> 43"));
  // The warning does not stop the run, and the title that caused it is still printed.
  EXPECT_EQ(Impressos().size(), 1u);
}

TEST_F(BoletosNotaFaturada, AComponentAccountNeedsItsImageFolderBeforeANumberIsSpent) {
  Titulo(1);
  Relaciona(1);
  Laser();
  db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1");
  NoDialogo([&](Dialogo& f) {
    ui.expectDlg(mtError,
                 "É necessário informar o caminho das imagens nos Parâmetros Financeiro! ");
    f.B_ImpressaoLaser->userClick();
  });
  EXPECT_TRUE(Impressos().empty());
  // The folder is checked before the number is taken, so the refused title stays without one.
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER").AsString(), "");

  // The first four members are written to the database, with a null html stored as NULL. The last
  // three are what the component's account must then hold.
  struct Caso {
    const char* pasta;
    const char* digitoAgencia;
    const char* pessoa;
    const char* html;
    const char* imagens;
    const char* layout;
    const char* agencia;
  };
  // A folder without its final backslash gets one, and one that has it is not given a second.
  // Branch digit 5 gives 1234-5, while a blank digit drops the hyphen too. Having an HTML text for
  // the bank chooses PadraoReciboPersonalizado over CarnetReciboTopo.
  const Caso casos[] = {
      {"C:\\imagens", "5", "J", nullptr, "C:\\imagens\\", "CarnetReciboTopo", "1234-5"},
      {"C:\\img\\", "  ", "F", "<html/>", "C:\\img\\", "PadraoReciboPersonalizado", "1234"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.imagens);
    db.exec("UPDATE VORTA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = :P",
            {{"P", Variant(std::string(c.pasta))}});
    db.exec("UPDATE VORTA_FIN.AGENCIA SET DIGITO = :D",
            {{"D", Variant(std::string(c.digitoAgencia))}});
    db.exec("UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = :T",
            {{"T", Variant(std::string(c.pessoa))}});
    db.exec("UPDATE VORTA_FIN.BANCO SET HTML_BOLETO_COBREBEMX = :H",
            {{"H", c.html ? Variant(std::string(c.html)) : Variant()}});
    NoDialogo([&](Dialogo& f) {
      f.B_ImpressaoLaser->userClick();
      const TContaCobreBemX& conta = f.CobreBemX;
      EXPECT_EQ(conta.CaminhoImagensCodigoBarras, c.imagens);
      EXPECT_EQ(conta.ArquivoLogotipo, std::string(c.imagens) + "BannerCBX.gif");
      EXPECT_EQ(conta.LayoutBoleto, c.layout);
      EXPECT_EQ(conta.CodigoAgencia, c.agencia);
      EXPECT_EQ(conta.NumeroContaCorrente, "0012345-6");
      // Exactly one of the two documents is filled: the CNPJ for a payer of type J, the CPF for
      // type F.
      EXPECT_EQ(conta.CPFSacado.empty(), std::string(c.pessoa) == "J");
      EXPECT_EQ(conta.CNPJSacado.empty(), std::string(c.pessoa) == "F");
      // The component must carry the same bank number as the kit's boleto, or the two would
      // describe different boletos.
      EXPECT_EQ(conta.NossoNumero, f.gbBoleto().NossoNumero);
      EXPECT_FALSE(conta.NossoNumero.empty());
    });
  }
  // One print for each of the two cases. The second run prints the same title again, already
  // numbered by the first.
  EXPECT_EQ(Impressos().size(), 2u);
}

TEST_F(BoletosNotaFaturada, AStandAloneNotesTitlesArePrintedThroughItsOwnRelation) {
  Titulo(1, {{"CODIGO_REPRESENTANTE", "7"}});
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (1, 900)");
  // With no order or shipment left on the note, the title can only be reached through its relation
  // to the note, and its representative only from the title itself. That is why the title has 7
  // and not the order's 3.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = NULL, SEQUENCIAL_ROMANEIO = NULL");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_B'");
  Laser();
  // The stand-alone note list is open underneath.
  Owned<TF_Nota_Avulsa> lista = Create<TF_Nota_Avulsa>();
  F_Nota_Avulsa = lista.get();
  InstalaBoletosNotaFaturada();
  ui.onModal<Dialogo>([&](Dialogo& f) {
    EXPECT_EQ(f.Q_Nota->RecordCount(), 1);
    f.B_ImpressaoLaser->userClick();
    EXPECT_THAT(f.gbBoleto().Instrucoes, ::testing::Contains("(10/7) (NF: 4321)"));
    f.b_Sair->userClick();
  });
  // Shipment 0 and note 900 ask for the one note.
  TF_Nota_Faturada::AbreBoletos({&Application(), 1, 0, 900, false});
  // The form dies with lista at the end of the test, so the global is cleared to leave no pointer
  // to it.
  F_Nota_Avulsa = nullptr;
  EXPECT_EQ(Impressos().size(), 1u);
}

TEST_F(BoletosNotaFaturada, OpeningAndPrintingReadOnlyTheShipmentsTitles) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  Titulo(1);
  Relaciona(1);
  Laser();
  // The base-date check asks one branch for the shipment and the other for a
  // note; the branch left out plans as "1 = 0" and reads nothing.
  const std::vector<AcceptedScan> ramoVazio = {
      {"WHERE 1 = 0", "vorta_ven.pedido", "branch of the other opener"},
      {"WHERE 1 = 0", "vorta_fin.relacionamento_titulo_receber", "branch of the other opener"},
      {"WHERE 1 = 0", "vorta_fin.titulo_receber", "branch of the other opener"},
  };
  InstalaBoletosNotaFaturada();
  // Both ways of opening are run: 0 stands for shipment 70 with no note, and 900 for the note with
  // no shipment.
  for (double nota : {0.0, 900.0}) {
    SCOPED_TRACE(nota);
    SemVarreduras(db.connection(), grandes, ramoVazio, [&] {
      ui.onModal<Dialogo>([&](Dialogo& f) {
        f.B_ImpressaoLaser->userClick();
        f.b_Sair->userClick();
      });
      TF_Nota_Faturada::AbreBoletos({&Application(), 1, nota == 0 ? 70.0 : 0.0, nota, false});
    });
  }
}

// Under a database that fails at each statement, the laser run numbers its
// titles one by one (a number taken stays with its title, printed or not):
// a failure keeps those before it and leaves the rest as they were.
TEST_F(BoletosNotaFaturada, TheLaserRunNumbersItsTitlesOneByOne) {
  Titulo(1);
  Relaciona(1);
  Titulo(2, {{"VALOR", "80"}});
  Relaciona(2);
  Laser();
  db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 41");
  // The dialog is opened outside the faulted part, so only the statements of the laser click are
  // made to fail.
  NoDialogo([&](Dialogo& f) {
    FaultedSave save;
    save.Name = "the laser run of boletos";
    // Tells the check that the work is saved in steps. If title 2 fails after title 1 took 42,
    // that number staying on title 1 is the right outcome and not a half-done save.
    save.Steps = true;
    save.Save = [&] { f.B_ImpressaoLaser->userClick(); };
    ExpectWholeOrNothing(save);
  });
}

}  // namespace
}  // namespace vorta
