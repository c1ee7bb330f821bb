// The print and e-mail dialog of one title: its checks, the local boleto
// generated once and reprinted, and the registration-service road.
#include <gmock/gmock.h>

#include "finance/boletos/U_PlugBoleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/boletos/tests/BoletoTest.h"
#include "finance/boletos/tests/PlugBoletoStandIn.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Dialogo = TF_Titulo_Receber_Novo_Detalhe_Boleto;

// The dialog runs modally, so the clerk's work is a callback registered with ui.onModal before
// ShowModal. B_Sair is clicked after the callback, which lets ShowModal return to the test. The
// due date handed to the dialog is a parameter of its own, so a test can make the title overdue
// without touching the stored row.
class ImpressaoBoleto : public BoletoTest {
 protected:
  // The dialog shown for title 1, the clerk's work done on it.
  void NoDialogo(const std::function<void(Dialogo&)>& clerk, double vencimento = kVencimento) {
    Owned<Dialogo> d = Create<Dialogo>();
    d->setSequencialTitulo(1);
    d->DataVencimentoOriginal = TDateTime(vencimento);
    // The dialog writes the clerk's choices through this pointer. The object belongs to the
    // fixture, so a test can still read them after the dialog is gone.
    d->Escolhas = &escolhas;
    ui.onModal<Dialogo>([&](Dialogo& f) {
      clerk(f);
      f.B_Sair->userClick();
    });
    d->ShowModal();
  }
  TEscolhasImpressaoBoleto escolhas;
};

// The length rule is tested on its edge: nine characters give the warning and store nothing, ten
// are accepted. Viewing twice then leaves one stored row but two opened files, so the second click
// reuses the stored boleto.
TEST_F(ImpressaoBoleto, ALocalBoletoIsGeneratedOnceAndReprinted) {
  Titulo(1);
  NoDialogo([&](Dialogo& f) {
    EXPECT_FALSE(f.B_Envia->Visible());
    // With B_Envia hidden, B_Imprime has to start exactly where B_Visualiza ends, leaving no gap
    // between them.
    EXPECT_EQ(f.B_Imprime->Left, f.B_Visualiza->Left + f.B_Visualiza->Width);
    f.mmJustificativa->SetText("123456789");
    ui.expectDlg(mtWarning,
                 "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor "
                 "verifique.");
    f.B_Visualiza->userClick();
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
    f.mmJustificativa->SetText("1234567890");
    f.B_Visualiza->userClick();
    f.B_Visualiza->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "JUSTIFICATIVA = '1234567890'"), 1);
  EXPECT_EQ(Abertos().size(), 2u);
  EXPECT_EQ(escolhas.ImprimeVisualiza, "V");
  EXPECT_EQ(escolhas.ImpressaoBoletoJustificativa, "1234567890");
}

// The base date may not be earlier than the later of the due date and today. Here today is
// 15/03/2024, so for a title due on 25/03 the date 20/03 is refused although it lies in the
// future.
TEST_F(ImpressaoBoleto, AnUpdatedValueCannotStartBeforeTheDueDateOrToday) {
  Titulo(1);
  NoDialogo([&](Dialogo& f) {
    f.mmJustificativa->SetText("valor atualizado");
    f.rdgValorDocumento->SetItemIndex(2);
    EXPECT_EQ(f.edtDataBase->Text(), "25/03/2024");
    f.edtDataBase->SetText("20/03/2024");
    ui.expectDlg(mtInformation, "A Data Base não pode ser menor que a data de vencimento!");
    f.B_Imprime->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
  // A title already past its due date starts from today, and not before.
  NoDialogo(
      [&](Dialogo& f) {
        f.mmJustificativa->SetText("valor atualizado");
        f.rdgValorDocumento->SetItemIndex(2);
        // Only the first ten characters, the dd/mm/yyyy part, are compared, so anything the field
        // shows after the date does not matter.
        EXPECT_EQ(f.edtDataBase->Text().substr(0, 10), "15/03/2024");
        f.edtDataBase->SetText("14/03/2024");
        ui.expectDlg(mtInformation, "A Data Base não pode ser menor que a data corrente!");
        f.B_Imprime->userClick();
      },
      kVencimento - 20);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
}

class ImpressaoPlugBoleto : public ImpressaoBoleto {
 protected:
  ImpressaoPlugBoleto() {
    db.exec(
        "INSERT INTO VORTA_FIN.CONFIG_PLUGBOLETO (URL_BASE, URL_DOWNLOAD, CNPJ_SOFTWARE_HOUSE, "
        "TOKEN_SOFTWARE_HOUSE, CNPJ_CEDENTE) VALUES (:B, :D, :C, :T, :E)",
        {{"B", Variant(servico.UrlBase())},
         {"D", Variant(servico.UrlDownload())},
         {"C", Variant(PlugBoletoStandIn::kCnpjSh)},
         {"T", Variant(PlugBoletoStandIn::kToken)},
         {"E", Variant(PlugBoletoStandIn::kCedente)}});
    db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM', NUMERO_BOLETO = 41");
    SetEsperaPlugBoleto([](int) {});
  }
  // The wait function is set outside the fixture and would outlast it, so it is taken back here
  // for the tests that follow.
  ~ImpressaoPlugBoleto() override { SetEsperaPlugBoleto(nullptr); }
  PlugBoletoStandIn servico;
};

TEST_F(ImpressaoPlugBoleto, PrintingRegistersNumbersRecordsAndPrints) {
  Titulo(1);
  NoDialogo([&](Dialogo& f) {
    f.mmJustificativa->SetText("segunda via pedida");
    f.B_Imprime->userClick();
  });
  EXPECT_THAT(servico.Servidor().Problemas(), IsEmpty());
  // This has to be an ASSERT: the next line dereferences begin(), which is not valid on an empty
  // map.
  ASSERT_EQ(servico.Registrados().size(), 1u);
  EXPECT_EQ(servico.Registrados().begin()->second["TituloNossoNumero"], "42");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO",
                     "ORIGEM = 'M' AND JUSTIFICATIVA = 'segunda via pedida'"),
            1);
  ASSERT_EQ(Impressos().size(), 1u);
  EXPECT_THAT(Impressos()[0], HasSubstr("CORVELLAPlugBoleto.pdf"));
}

// A title the bank cannot number is not registered under no number.
TEST_F(ImpressaoPlugBoleto, ATitleWithoutItsNumberIsNotRegistered) {
  // The title points to account 99, and the expected error says that it has no account to take a
  // number from. The empty list of received requests shows that the refusal comes before anything
  // is sent, not as an answer from the service.
  Titulo(1, {{"SEQ_CONTA_CORRESPONDENTE", "99"}});
  NoDialogo([&](Dialogo& f) {
    f.mmJustificativa->SetText("segunda via pedida");
    ui.expectDlg(mtError, "Título sem conta corrente para gerar o nosso número!").containing();
    f.B_Imprime->userClick();
  });
  EXPECT_TRUE(servico.Registrados().empty());
  EXPECT_TRUE(servico.Servidor().Recebidas().empty());
}

}  // namespace
}  // namespace vorta
