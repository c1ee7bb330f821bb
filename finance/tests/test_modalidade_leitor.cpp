// The bar-code reader of the modality form, on a pseudo-terminal: opened
// from the workstation's settings when the form shows, each code it sends
// (ended by CR LF) put into the code box of the row's bank and payment
// form, closed when the form closes; a code that reaches a hidden form goes
// nowhere.
#include <gtest/gtest.h>

#include <string>

#include "finance/tests/FinanceTest.h"
#include "frame/RotinasSistema.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/os/tests/PseudoTerminal.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

const std::string kBoletoLido = "34199987600001234561571234567890123456789012";
const std::string kContaLida = "82630000001234501232026031500000000000000001";

class Leitor : public FinanceTest {
 protected:
  Leitor() { InsereTitulo(10, 300); }

  void Parametros(const std::string& porta) {
    db.exec(
        "INSERT INTO VORTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
        "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
        "CONTROLE_FLUXO_LEITOR) VALUES (1, :E, :P, 9600, 8, 1, 'Nenhum', 'Nenhum')",
        {{"E", Variant(NomeEstacao())}, {"P", Variant(porta)}});
  }
  // The form shown on a new row, `acao` run on it; afterwards `depois` on
  // the closed form.
  void NovaModalidade(const std::function<void(Modalidade&)>& acao,
                      const std::function<void(Modalidade&)>& depois = nullptr) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      Modalidade* form = nullptr;
      ui.onModal<Modalidade>([&](Modalidade& m) {
        form = &m;
        acao(m);
        SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
      ASSERT_NE(form, nullptr);
      if (depois) depois(*form);
    });
  }
  void Forma(Modalidade& m, const char* banco, const std::string& forma) {
    m.DBEdit2->typeAndLeave(banco);
    dynamic_cast<TComboBox*>(m.EscolhaModalidade())->userSelect(forma);
  }
};

TEST_F(Leitor, EachCodeReadGoesIntoTheBoxOfTheRowsPaymentForm) {
  PseudoTerminal leitor;
  Parametros(leitor.Path());
  NovaModalidade(
      [&](Modalidade& m) {
        EXPECT_TRUE(m.ComPortLeitor->Connected());
        EXPECT_EQ(m.Controle<TLabel>("lblCodBarraItau")->Caption, "Leitor CodBar ativado");

        Forma(m, "341", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
        leitor.Send(" " + kBoletoLido + " \r\n");
        m.ComPortLeitor->Poll();
        EXPECT_EQ(m.Controle<TEdit>("edtCodBarItau")->Text(), kBoletoLido);

        // A bill's box is the row's: the code is the row's at once.
        Forma(m, "33", "Pagamento de Contas e Tributos com Código de Barras");
        leitor.Send(kContaLida.substr(0, 20));
        m.ComPortLeitor->Poll();
        leitor.Send(kContaLida.substr(20) + "\r\n");
        m.ComPortLeitor->Poll();
        EXPECT_EQ(m.Controle<TDBEdit>("edtCodBarraSantanderCtaTriComCodigoBarra")->Text(),
                  kContaLida);
        EXPECT_EQ(m.Detalhe()->Q_Titulo_Modalidade->FieldByName("CODIGO_BARRA_BOLETO")->AsString(),
                  kContaLida);
      },
      [&](Modalidade& m) {
        EXPECT_FALSE(m.ComPortLeitor->Connected());
        EXPECT_EQ(m.Controle<TLabel>("lblCodBarraItau")->Caption, "Leitor CodBar desativado");
        // A code that still reaches the hidden form is dropped.
        m.Controle<TEdit>("edtCodBarItau")->SetText("");
        m.ComDataPacketLeitor->Receive(kBoletoLido + "\r\n");
        EXPECT_EQ(m.Controle<TEdit>("edtCodBarItau")->Text(), "");
      });
}

// What the reader sends is checked as what is typed: a boleto's code when
// the box is left, a bill's code at once, since its box gives the row the
// code as it is read.
TEST_F(Leitor, ACodeReadIsCheckedAsATypedOne) {
  PseudoTerminal leitor;
  Parametros(leitor.Path());
  const auto le = [&](Modalidade& m, const std::string& codigo) {
    leitor.Send(codigo + "\r\n");
    m.ComPortLeitor->Poll();
  };
  std::string trocado = kBoletoLido;
  trocado[10] = trocado[10] == '9' ? '0' : static_cast<char>(trocado[10] + 1);
  std::string contaTrocada = kContaLida;
  contaTrocada[20] = contaTrocada[20] == '9' ? '0' : static_cast<char>(contaTrocada[20] + 1);
  NovaModalidade([&](Modalidade& m) {
    TQuery* r = m.Detalhe()->Q_Titulo_Modalidade;
    Forma(m, "33", "Liquidação de Títulos outros Bancos");
    auto* caixa = m.Controle<TEdit>("edtCodBarSantander");
    le(m, trocado);
    caixa->SetFocus();
    ui.expectDlg(
        mtError,
        "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
    EXPECT_TRUE(r->FieldByName("CODIGO_BARRA_BOLETO")->IsNull());
    le(m, kBoletoLido);
    m.EditValor()->SetFocus();
    EXPECT_EQ(r->FieldByName("CODIGO_BARRA_BOLETO")->AsString(), kBoletoLido);

    Forma(m, "33", "Pagamento de Contas e Tributos com Código de Barras");
    r->FieldByName("CODIGO_BARRA_BOLETO")->Clear();
    for (const auto& [lido, mensagem] : std::vector<std::pair<std::string, std::string>>{
             {contaTrocada, "Atenção! Dígito Verificador não confere!"},
             {kContaLida.substr(0, 43),
              "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
             {kBoletoLido,
              "Atenção! Código de Barra Incorreto!\rO código de Contas e Tributos começa com o "
              "dígito 8."}}) {
      SCOPED_TRACE(lido);
      ui.expectDlg(mtError, mensagem);
      le(m, lido);
      for (const char* campo : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "VALOR_DOCUMENTO"})
        EXPECT_TRUE(r->FieldByName(campo)->IsNull()) << campo;
    }
    le(m, kContaLida);
    EXPECT_EQ(r->FieldByName("CODIGO_BARRA_BOLETO")->AsString(), kContaLida);
    EXPECT_EQ(r->FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString().size(), 48u);
    EXPECT_DOUBLE_EQ(r->FieldByName("VALOR")->AsFloat(), 123.45);
  });
}

TEST_F(Leitor, APortThatCannotOpenIsReportedAndTheFormGoesOn) {
  Parametros("/dev/nao-existe");
  ui.expectDlg(
      mtError,
      "Problemas ao abrir conexão com o leitor de CodBar!\r\nVerifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!");
  NovaModalidade([&](Modalidade& m) {
    EXPECT_FALSE(m.ComPortLeitor->Connected());
    Forma(m, "341", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    EXPECT_TRUE(m.Controle<TTabSheet>("TabDupBancariaItau")->TabVisible);
  });
}

// The settings the workstation has are taken where the reader knows them:
// a speed it has not, stop bits other than 1 and 1,5 and a parity it does
// not name leave the speed as it was, give two stop bits and space parity.
TEST_F(Leitor, TheWorkstationsSettingsAreTakenAsTheReaderKnowsThem) {
  PseudoTerminal leitor;
  db.exec(
      "INSERT INTO VORTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
      "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
      "CONTROLE_FLUXO_LEITOR) VALUES (1, :E, :P, 57600, 7, 2, 'Impar', 'Software')",
      {{"E", Variant(NomeEstacao())}, {"P", Variant(leitor.Path())}});
  NovaModalidade([&](Modalidade& m) {
    const SerialSettings& s = m.ComPortLeitor->Settings;
    EXPECT_TRUE(m.ComPortLeitor->Connected());
    EXPECT_EQ(s.BaudRate, 9600);
    EXPECT_EQ(s.DataBits, 7);
    EXPECT_EQ(s.Stop, SerialSettings::StopBits::Two);
    EXPECT_EQ(s.Parity_, SerialSettings::Parity::Space);
    EXPECT_EQ(s.FlowControl, SerialSettings::Flow::Software);
  });
}

}  // namespace
