// Boletos and bills on the modality form: a boleto's digitable line typed
// into the code box is checked and split into the row by its bar-code
// type's position table; a bill's bar code or its four line blocks fill the
// row's line, due date and value. A code that fails its digits is refused
// with its message and leaves the row as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/tests/FinanceTest.h"
#include "frame/Boleto.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

// An Itaú boleto: its bar code and line (field digits modulus 10, general
// digit modulus 11).
const std::string kCodigoBoleto = "34199987600001234561571234567890123456789012";
const std::string kLinhaBoleto = "34191571223456789012334567890123998760000123456";
// A water bill of 123,45 due 15/03/2026 (value identifier 6: modulus 10) and
// one of 98,70 due 31/12/2026 checked modulus 11, with their 48-digit lines.
const std::string kCodigoConta = "82630000001234501232026031500000000000000001";
const std::string kLinhaConta = "826300000013234501232024603150000009000000000018";
const std::string kCodigoConta11 = "84880000000987000772026123199887766554433221";
const std::string kLinhaConta11 = "848800000000987000772022612319988777665544332213";

std::string Troca(std::string s, size_t pos) {
  s[pos] = s[pos] == '9' ? '0' : static_cast<char>(s[pos] + 1);
  return s;
}

class Codigos : public FinanceTest {
 protected:
  Codigos() {
    InsereTitulo(10, 1234.56);
    db.exec(
        "INSERT INTO VORTA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, DESCRICAO, CODIGO_BANCO, "
        "CODIGO_BARRA_PADRAO) VALUES (7, 'ITAU COBRANCA', 341, 1)");
    // Where the pieces of an Itaú line go; the free field is joined from
    // three pieces.
    const struct {
      int ordem;
      const char* campo;
      int posicao, tamanho;
    } linha[] = {{1, "CODIGO_BANCO", 1, 3},      {2, "MOEDA", 4, 1},
                 {3, "FATOR_VENCIMENTO", 34, 4}, {4, "VALOR_DOCUMENTO", 38, 10},
                 {5, "CAMPO_LIVRE", 5, 5},       {6, "CAMPO_LIVRE", 11, 10},
                 {7, "CAMPO_LIVRE", 22, 10},     {8, "LINHA_DIGITAVEL_BOLETO", 1, 47}};
    for (const auto& l : linha)
      db.exec(
          "INSERT INTO VORTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, "
          "ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES "
          "(:O, 341, 7, :O, :C, :C, :P, :T, 1)",
          {{"O", Variant(l.ordem)},
           {"C", Variant(l.campo)},
           {"P", Variant(l.posicao)},
           {"T", Variant(l.tamanho)}});
  }

  void NovaModalidade(const std::function<void(Modalidade&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        acao(m);
        SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
  // Santander paying, by the given payment form.
  void Santander(Modalidade& m, const std::string& forma) {
    m.DBEdit2->typeAndLeave("33");
    dynamic_cast<TComboBox*>(m.EscolhaModalidade())->userSelect(forma);
  }
  static TField* Campo(Modalidade& m, const char* nome) {
    return m.Detalhe()->Q_Titulo_Modalidade->FieldByName(nome);
  }
};

TEST_F(Codigos, ATypedBoletoLineFillsTheRowByItsPositionTable) {
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Liquidação de Títulos outros Bancos");
    // The boleto is the supplier's bank's: its default bar-code type.
    m.Controle<TDBEdit>("dbtCodBancoFornSantander")->typeAndLeave("341");
    EXPECT_EQ(Campo(m, "ID_TIPO_CODBAR")->AsInteger(), 7);
    m.Controle<TRadioGroup>("rgTipoLayoutSantander")->userSelect("Linha Digitável");
    m.Controle<TEdit>("edtCodBarSantander")->typeAndLeave(kLinhaBoleto);

    EXPECT_EQ(Campo(m, "CODIGO_BARRA_BOLETO")->AsString(), kCodigoBoleto);
    EXPECT_EQ(Campo(m, "LINHA_DIGITAVEL_BOLETO")->AsString(), kLinhaBoleto);
    EXPECT_EQ(Campo(m, "CODIGO_BANCO")->AsInteger(), 341);
    EXPECT_EQ(Campo(m, "MOEDA")->AsString(), "9");
    EXPECT_EQ(Campo(m, "FATOR_VENCIMENTO")->AsString(), "9876");
    EXPECT_DOUBLE_EQ(Campo(m, "VALOR_DOCUMENTO")->AsFloat(), 1234.56);
    EXPECT_EQ(Campo(m, "CAMPO_LIVRE")->AsString(), "1571234567890123456789012");
    // The field grid shows each configured column once.
    EXPECT_EQ(m.Q_Grid->RecordCount(), 6);

    // Splitting the same line again gives the same row.
    m.Controle<TEdit>("edtCodBarSantander")->typeAndLeave(kLinhaBoleto);
    EXPECT_EQ(Campo(m, "CAMPO_LIVRE")->AsString(), "1571234567890123456789012");
  });
}

// The boleto field grid shows each configured piece with the row's value,
// a number with its decimal comma, and a value typed into it is the row's
// as soon as the clerk moves to another piece.
TEST_F(Codigos, TheBoletoFieldGridShowsAndTakesTheRowsValues) {
  db.exec("UPDATE VORTA_FIN.CONFIG_BOLETO SET DESCRICAO = 'Nosso ''Número''' WHERE ORDEM = 5");
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Liquidação de Títulos outros Bancos");
    m.Controle<TDBEdit>("dbtCodBancoFornSantander")->typeAndLeave("341");
    m.Controle<TRadioGroup>("rgTipoLayoutSantander")->userSelect("Linha Digitável");
    m.Controle<TEdit>("edtCodBarSantander")->typeAndLeave(kLinhaBoleto);
    TQuery* g = m.Q_Grid;
    ASSERT_TRUE(g->Locate("NOME_CAMPO", Variant("VALOR_DOCUMENTO")));
    EXPECT_EQ(g->FieldByName("VALOR_CAMPO")->AsString(), "1234,56");
    EXPECT_TRUE(g->Locate("DESCRICAO_CAMPO", Variant("Nosso 'Número'")));
    ASSERT_TRUE(g->Locate("NOME_CAMPO", Variant("FATOR_VENCIMENTO")));
    m.Controle<TDBEdit>("dbeCampoBoletoSantander")->typeAndLeave("9877");
    g->First();
    EXPECT_EQ(Campo(m, "FATOR_VENCIMENTO")->AsString(), "9877");
    EXPECT_THROW(g->Append(), EAbort);
  });
}

TEST_F(Codigos, ABoletoCodeThatFailsItsDigitsIsRefused) {
  const struct {
    const char* layout;
    std::string texto, mensagem;
  } casos[] = {
      {"Linha Digitável", Troca(kLinhaBoleto, 2),
       "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"},
      {"Linha Digitável", Troca(kLinhaBoleto, 25),
       "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"},
      {"Código de Barra", Troca(kCodigoBoleto, 4),
       "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"},
      {"Código de Barra", Troca(kCodigoBoleto, 30),
       "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"},
      {"Código de Barra", kCodigoBoleto + "0",
       "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
  };
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Liquidação de Títulos outros Bancos");
    m.Controle<TDBEdit>("dbtCodBancoFornSantander")->typeAndLeave("341");
    auto* caixa = m.Controle<TEdit>("edtCodBarSantander");
    for (const auto& c : casos) {
      SCOPED_TRACE(c.texto);
      m.Controle<TRadioGroup>("rgTipoLayoutSantander")->userSelect(c.layout);
      ui.expectDlg(mtError, c.mensagem);
      caixa->typeText(c.texto);
      EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
      EXPECT_TRUE(caixa->Focused());
      for (const char* campo : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "CAMPO_LIVRE"})
        EXPECT_TRUE(Campo(m, campo)->IsNull()) << campo;
      caixa->typeText("");
      m.EditValor()->SetFocus();
    }
    // A right code after them goes through.
    caixa->typeText(kCodigoBoleto);
    m.EditValor()->SetFocus();
    EXPECT_EQ(Campo(m, "CODIGO_BARRA_BOLETO")->AsString(), kCodigoBoleto);
  });
}

TEST_F(Codigos, ABoletoBarCodeIsSplitOnEnter) {
  db.exec(
      "INSERT INTO VORTA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, "
      "ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES "
      "(20, 341, 7, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)");
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Liquidação de Títulos outros Bancos");
    m.Controle<TDBEdit>("dbtCodBancoFornSantander")->typeAndLeave("341");
    auto* caixa = m.Controle<TEdit>("edtCodBarSantander");
    caixa->typeText(kCodigoBoleto);
    m.EditValor()->SetFocus();
    EXPECT_EQ(Campo(m, "VALOR_DOCUMENTO")->AsFloat(), 0);
    caixa->SetFocus();
    pressKey(VK_RETURN);
    EXPECT_DOUBLE_EQ(Campo(m, "VALOR_DOCUMENTO")->AsFloat(), 1234.56);
  });
}

TEST_F(Codigos, ABillsBarCodeFillsItsLineDueDateAndValue) {
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Pagamento de Contas e Tributos com Código de Barras");
    auto* codigo = m.Controle<TDBEdit>("edtCodBarraSantanderCtaTriComCodigoBarra");
    codigo->typeAndLeave(kCodigoConta);
    EXPECT_EQ(Campo(m, "LINHA_DIGITAVEL_BOLETO")->AsString(), kLinhaConta);
    EXPECT_DOUBLE_EQ(Campo(m, "VALOR")->AsFloat(), 123.45);
    EXPECT_DOUBLE_EQ(Campo(m, "VALOR_DOCUMENTO")->AsFloat(), 123.45);
    EXPECT_EQ(Campo(m, "DATA_VENCIMENTO_BOLETO")->AsDateTime(), EncodeDate(2026, 3, 15));
    // The date the code carries is not typed over.
    EXPECT_TRUE(m.Controle<TDBEdit>("edtDataVencimentoSantanderCtaTriComCodigoBarra")->ReadOnly);
  });
}

TEST_F(Codigos, ABillsLineTypedInBlocksGivesItsBarCode) {
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Pagamento de Contas e Tributos com Código de Barras");
    m.Controle<TRadioGroup>("rgTipoLayoutSantanderCtaTriComCodigoBarra")->userSelect(1);
    for (int b = 0; b < 4; ++b)
      m.Controle<TDBEdit>("edtLinDig" + std::to_string(b + 1) + "SantanderCtaTriComCodigoBarra")
          ->typeAndLeave(kLinhaConta11.substr(12 * b, 12));
    EXPECT_EQ(Campo(m, "CODIGO_BARRA_BOLETO")->AsString(), kCodigoConta11);
    EXPECT_EQ(Campo(m, "LINHA_DIGITAVEL_BOLETO")->AsString(), kLinhaConta11);
    EXPECT_DOUBLE_EQ(Campo(m, "VALOR")->AsFloat(), 98.70);
    EXPECT_EQ(Campo(m, "DATA_VENCIMENTO_BOLETO")->AsDateTime(), EncodeDate(2026, 12, 31));
  });
}

TEST_F(Codigos, ABillCodeThatFailsItsDigitsIsRefused) {
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Pagamento de Contas e Tributos com Código de Barras");
    auto* codigo = m.Controle<TDBEdit>("edtCodBarraSantanderCtaTriComCodigoBarra");
    for (const auto& [texto, mensagem] : std::vector<std::pair<std::string, std::string>>{
             {Troca(kCodigoConta, 3), "Atenção! Dígito Verificador não confere!"},
             {Troca(kCodigoConta11, 40), "Atenção! Dígito Verificador não confere!"},
             {kCodigoConta + "1",
              "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"}}) {
      SCOPED_TRACE(texto);
      ui.expectDlg(mtError, mensagem);
      codigo->typeText(texto);
      EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
      EXPECT_TRUE(codigo->Focused());
      EXPECT_EQ(codigo->Text(), texto);
      for (const char* campo : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "VALOR_DOCUMENTO"})
        EXPECT_TRUE(Campo(m, campo)->IsNull()) << campo;
      codigo->typeText("");
      m.EditValor()->SetFocus();
    }

    // The line typed in blocks: each block checks its own digit.
    m.Controle<TRadioGroup>("rgTipoLayoutSantanderCtaTriComCodigoBarra")->userSelect(1);
    auto* bloco1 = m.Controle<TDBEdit>("edtLinDig1SantanderCtaTriComCodigoBarra");
    auto* bloco2 = m.Controle<TDBEdit>("edtLinDig2SantanderCtaTriComCodigoBarra");
    ui.expectDlg(
        mtWarning,
        "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    bloco2->typeText(kLinhaConta.substr(12, 12));
    EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
    bloco2->typeText("");
    m.EditValor()->SetFocus();
    ui.expectDlg(
        mtWarning,
        "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    bloco1->typeText(kLinhaConta.substr(0, 11));
    EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
    ui.expectDlg(mtError, "Atenção! Dígito Verificardo não confere!");
    bloco1->typeText(Troca(kLinhaConta.substr(0, 12), 11));
    EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
    EXPECT_TRUE(bloco1->Focused());
    EXPECT_TRUE(Campo(m, "CODIGO_BARRA_BOLETO")->IsNull());
  });
}

}  // namespace

namespace {

// A boleto of each bank that has a tab on the form, its general digit other
// than 1 (a digit of 1 stands for three remainders, so one change in a
// hundred or so would pass unseen by any reader).
std::vector<std::string> BoletosDeCadaBanco() {
  std::vector<std::string> codigos;
  for (int banco : {1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756})
    for (int livre = 1;; ++livre) {
      const std::string campo = std::string(20, '0') + std::to_string(10000 + livre);
      const std::string codigo =
          CodigoBarrasBoleto(banco, "9876", Currency::FromDouble(1234.56), campo);
      if (codigo[4] == '1') continue;
      codigos.push_back(codigo);
      break;
    }
  return codigos;
}

}  // namespace

// Typed into the Santander tab, which keeps the bar code of the row: a code
// of every bank goes through as bar code and as line, and no code that
// differs from a right one in one digit, is cut short, runs long or is all
// zeros does, nor leaves a bar code on the row.
TEST_F(Codigos, ABoletoCodeIsCheckedWholeAsBarCodeAndAsLine) {
  const std::string barra =
      "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
  const std::string dacs =
      "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
  const std::string tamanhoBarra = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
  const std::string tamanhoLinha = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Liquidação de Títulos outros Bancos");
    m.Controle<TDBEdit>("dbtCodBancoFornSantander")->typeAndLeave("237");
    auto* caixa = m.Controle<TEdit>("edtCodBarSantander");
    auto* layout = m.Controle<TRadioGroup>("rgTipoLayoutSantander");
    const auto recusado = [&](const std::string& texto, const std::string& mensagem) {
      SCOPED_TRACE(texto);
      ui.expectDlg(mtError, mensagem);
      caixa->typeText(texto);
      EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
      EXPECT_TRUE(Campo(m, "CODIGO_BARRA_BOLETO")->IsNull());
      caixa->typeText("");
      m.EditValor()->SetFocus();
    };
    const auto aceito = [&](const std::string& texto, const Variant& codigo) {
      SCOPED_TRACE(texto);
      caixa->typeText(texto);
      m.EditValor()->SetFocus();
      EXPECT_EQ(Campo(m, "CODIGO_BARRA_BOLETO")->Value(), codigo);
      Campo(m, "CODIGO_BARRA_BOLETO")->Clear();
      caixa->typeText("");
      m.EditValor()->SetFocus();
    };

    const std::vector<std::string> codigos = BoletosDeCadaBanco();
    for (const std::string& codigo : codigos) {
      const std::string linha = LinhaDigitavelBoleto(codigo);
      layout->userSelect("Código de Barra");
      for (size_t pos = 0; pos < codigo.size(); ++pos) recusado(Troca(codigo, pos), barra);
      aceito(codigo, Variant(codigo));
      layout->userSelect("Linha Digitável");
      // The field digits catch a change in the first three fields, the
      // general digit one in the factor, the value or itself.
      for (size_t pos = 0; pos < linha.size(); ++pos) recusado(Troca(linha, pos), dacs);
      aceito(linha, Variant(codigo));
    }

    // The box takes 47 characters: what is typed past them is not there.
    EXPECT_EQ(caixa->MaxLength, 47);
    const std::string codigo = codigos.front(), linha = LinhaDigitavelBoleto(codigo);
    for (size_t n = 30; n <= 50; ++n) {
      const std::string c = (codigo + std::string(10, '0')).substr(0, n);
      const std::string l = (linha + std::string(10, '0')).substr(0, n);
      layout->userSelect("Código de Barra");
      if (n == 44)
        aceito(c, Variant(c));
      else
        recusado(c, tamanhoBarra);
      layout->userSelect("Linha Digitável");
      if (n >= 47)
        aceito(l, Variant(codigo));
      else if (n == 33)
        // The line without its fifth field (factor and value) is taken: its
        // field digits are checked, and it gives no bar code.
        aceito(l, Variant());
      else
        recusado(l, tamanhoLinha);
    }
    layout->userSelect("Código de Barra");
    recusado(std::string(44, '0'), barra);
    layout->userSelect("Linha Digitável");
    recusado(std::string(47, '0'), dacs);
    recusado(std::string(33, '0'), dacs);
  });
}

// A bill's code that is not 44 digits long, is not a collection code (8
// first) or differs from a right one in one digit is refused and leaves the
// row as it was.
TEST_F(Codigos, ABillCodeIsCheckedWhole) {
  NovaModalidade([&](Modalidade& m) {
    Santander(m, "Pagamento de Contas e Tributos com Código de Barras");
    auto* codigo = m.Controle<TDBEdit>("edtCodBarraSantanderCtaTriComCodigoBarra");
    const auto recusado = [&](const std::string& texto, const std::string& mensagem) {
      SCOPED_TRACE(texto);
      ui.expectDlg(mtError, mensagem);
      codigo->typeText(texto);
      EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
      for (const char* campo : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "VALOR_DOCUMENTO"})
        EXPECT_TRUE(Campo(m, campo)->IsNull()) << campo;
      codigo->typeText("");
      m.EditValor()->SetFocus();
    };
    for (const std::string& conta : {kCodigoConta, kCodigoConta11}) {
      for (size_t pos = 0; pos < conta.size(); ++pos)
        if (pos != 0) recusado(Troca(conta, pos), "Atenção! Dígito Verificador não confere!");
      for (size_t n = 30; n <= 50; ++n)
        if (n != 44)
          recusado((conta + std::string(10, '0')).substr(0, n),
                   "Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    }
    const std::string naoArrecadacao =
        "Atenção! Código de Barra Incorreto!\rO código de Contas e Tributos começa com o dígito 8.";
    recusado(Troca(kCodigoConta, 0), naoArrecadacao);
    recusado(kCodigoBoleto, naoArrecadacao);
    recusado(std::string(44, '0'), naoArrecadacao);
    // The whole code still goes through.
    codigo->typeAndLeave(kCodigoConta);
    EXPECT_EQ(Campo(m, "LINHA_DIGITAVEL_BOLETO")->AsString(), kLinhaConta);
  });
}
