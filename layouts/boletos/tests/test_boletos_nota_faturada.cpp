// The boleto print of invoiced notes: the dialog over a shipment's notes,
// the bank's own layout, and the plain-paper run read back from the boleto
// it printed.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "finance/boletos/tests/BoletoTest.h"
#include "frame/tests/PdfText.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Dialogo = TF_Nota_Faturada_Detalhe_Impressao;

// What the bank layout of the test received.
struct LayoutChamado {
  int vezes = 0;
  std::vector<std::string> titulos;
  double primeiro = 0;
  bool comImpressora = false;
};
LayoutChamado layout;

void LayoutDoBanco(TQuery** boletos, TRDprint** impressora) {
  ++layout.vezes;
  layout.comImpressora = impressora && *impressora;
  TQuery& q = **boletos;
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    layout.titulos.push_back(q.FieldByName("numero_titulo")->AsString());
    layout.primeiro = q.FieldByName("numero_primeiro_boleto")->AsFloat();
  }
  q.Close();
}

const ExportEntry kExports[] = {
    {"ex_boleto_teste", reinterpret_cast<void*>(&LayoutDoBanco)},
};

// Shipment 70 with order 80 and note 900 (number 4321) of client 10; the
// note's titles are added by Titulo() and related by Relaciona().
class BoletosNotaFaturada : public BoletoTest {
 protected:
  BoletosNotaFaturada() {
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
    db.exec(
        "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
        "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 7, 31, 1)");
  }

  void Relaciona(int titulo) {
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 80, 900)",
        {{"T", Variant(titulo)}});
  }

  void Laser(int imprime = 1) {
    db.exec("UPDATE VORTA_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = :L", {{"L", Variant(imprime)}});
  }

  // The dialog as the invoiced-notes list opens it for shipment 70, the
  // clerk's work done on it.
  void NoDialogo(const std::function<void(Dialogo&)>& clerk) {
    InstalaBoletosNotaFaturada();
    ui.onModal<Dialogo>([&](Dialogo& f) {
      clerk(f);
      f.b_Sair->userClick();
    });
    TF_Nota_Faturada::AbreBoletos({&Application(), 1, 70, 0, false});
  }

  std::string TextoImpresso(size_t i) {
    const std::vector<std::string> impressos = Impressos();
    return i < impressos.size() ? PdfFileText(impressos[i]) : "";
  }
};

TEST_F(BoletosNotaFaturada, ShowingListsTheNotesSelectedAndOffersTheRoadOfTheCompany) {
  Titulo(1);
  Relaciona(1);
  Titulo(2, {{"NUMERO_TITULO_BANCO", "'12345678901'"}});
  struct Caso {
    int laser;
    bool botaoLaser, imprimir, numeros;
    double proximo;
  };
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
  db.exec("UPDATE VORTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = 'ex_boleto_teste'");
  NoDialogo([&](Dialogo& f) {
    f.boleto_1->SetValue(0);
    f.boleto_2->SetValue(0);
    ui.expectDlg(mtError, "Digite o número do primeiro boleto!");
    f.b_imprime->userClick();
    f.boleto_1->SetValue(501);
    f.boleto_2->SetValue(502);
    ui.expectDlg(mtWarning, "Número do boleto não confere! Digite novamente!");
    f.b_imprime->userClick();
    EXPECT_EQ(f.boleto_1->Text(), "");
    EXPECT_EQ(layout.vezes, 0);
    f.boleto_1->SetValue(501);
    f.boleto_2->SetValue(501);
    f.b_imprime->userClick();
    EXPECT_EQ(layout.vezes, 1);
    EXPECT_TRUE(layout.comImpressora);
    EXPECT_EQ(layout.titulos, std::vector<std::string>{"NF1-1"});
    EXPECT_EQ(layout.primeiro, 501);
    // The list was reopened: its selection is gone.
    EXPECT_EQ(f.DBGrid1->SelectedRowCount(), 0);

    db.exec("UPDATE VORTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO = 'ex_nao_exportado'");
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
  ASSERT_EQ(Impressos().size(), 2u);
  const std::string primeiro = TextoImpresso(0);
  EXPECT_THAT(primeiro, HasSubstr("ACOUGUE BOA CARNE LTDA"));
  EXPECT_THAT(primeiro, HasSubstr("NF 4321 PEDIDO 5550 CLIENTE 10 MULTA 3"));
  EXPECT_THAT(primeiro, HasSubstr("150,00"));
  EXPECT_THAT(TextoImpresso(1), HasSubstr("80,00"));
}

TEST_F(BoletosNotaFaturada, TheLaserRunRefusesWhatItCannotPrint) {
  Titulo(1);
  Relaciona(1);
  Laser();
  struct Caso {
    const char* nome;
    std::function<void(Dialogo&)> prepara;
    std::function<void()> espera;
  };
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
  EXPECT_TRUE(Impressos().empty());
  EXPECT_TRUE(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER").IsNull());
}

}  // namespace
}  // namespace vorta
