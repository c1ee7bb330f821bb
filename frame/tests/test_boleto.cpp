#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Boleto.h"
#include "frame/RotinasDigitos.h"
#include "platform/core/Exceptions.h"

using namespace vorta;

namespace {

Currency Reais(int64_t centavos) { return Currency::FromRaw(centavos * 100); }

struct TituloCase {
  const char* nome;
  DadosBoleto dados;
  const char* codigoBarras;
  const char* linha;
  const char* nossoNumero;
};

DadosBoleto Titulo(int banco, TDateTime vencimento, int64_t centavos) {
  DadosBoleto d;
  d.Banco = banco;
  d.Vencimento = vencimento;
  d.Valor = Reais(centavos);
  return d;
}

// Expected codes worked out from each bank's published layout, outside
// this engine.
std::vector<TituloCase> Titulos() {
  std::vector<TituloCase> t;
  {
    DadosBoleto d = Titulo(1, EncodeDate(2026, 1, 15), 123456);
    d.Convenio = "1234567", d.NossoNumero = "42", d.Carteira = "17";
    t.push_back({"bank 1, 7-digit agreement", d, "00196132700001234560000001234567000000004217",
                 "00190000090123456700400000042176613270000123456", "12345670000000042"});
  }
  {
    DadosBoleto d = Titulo(1, EncodeDate(2026, 3, 10), 50000);
    d.Convenio = "123456", d.NossoNumero = "5", d.Carteira = "18", d.Agencia = "1234",
    d.Conta = "56789";
    t.push_back({"bank 1, 6-digit agreement, digit X", d,
                 "00198138100000500001234560000512340005678918",
                 "00191234546000051234700056789183813810000050000", "12345600005-X"});
  }
  {
    DadosBoleto d = Titulo(1, EncodeDate(2026, 3, 10), 50000);
    d.Convenio = "1234", d.NossoNumero = "99", d.Carteira = "18", d.Agencia = "1234",
    d.Conta = "56789";
    t.push_back({"bank 1, 4-digit agreement", d, "00191138100000500001234000009912340005678918",
                 "00191234050000991234600056789183113810000050000", "12340000099-2"});
  }
  {
    DadosBoleto d = Titulo(33, EncodeDate(2025, 2, 21), 99999);
    d.CodigoCedente = "0282033", d.NossoNumero = "1234", d.Carteira = "101";
    t.push_back({"bank 33, last day of the first factor cycle", d,
                 "03397999900000999999028203300000000123430101",
                 "03399028270330000000101234301016799990000099999", "000000001234-3"});
  }
  {
    DadosBoleto d = Titulo(104, EncodeDate(2025, 2, 22), 10000);
    d.CodigoCedente = "005507", d.NossoNumero = "19";
    t.push_back({"bank 104, first day of the second factor cycle", d,
                 "10497100000000100000055077000100040000000190",
                 "10490055057700010004800000001909710000000010000", "14000000000000019-7"});
  }
  {
    DadosBoleto d = Titulo(237, EncodeDate(2026, 12, 19), 1);
    d.Agencia = "3381", d.Carteira = "09", d.NossoNumero = "2", d.Conta = "12345";
    t.push_back({"bank 237, remainder 1 prints P", d,
                 "23797166500000000013381090000000000200123450",
                 "23793381029000000000102001234505716650000000001", "09/00000000002-P"});
  }
  {
    DadosBoleto d = Titulo(107, EncodeDate(2026, 12, 19), 1);
    d.Agencia = "3381", d.Carteira = "19", d.NossoNumero = "12345", d.Conta = "12345";
    t.push_back({"bank 107 prints as 237", d, "23791166500000000013381190000001234500123450",
                 "23793381109000000123145001234504116650000000001", "19/00000012345-6"});
  }
  {
    DadosBoleto d = Titulo(341, EncodeDate(2027, 6, 1), 2500075);
    d.Agencia = "57", d.Conta = "12345", d.Carteira = "109", d.NossoNumero = "8";
    t.push_back({"bank 341", d, "34198182900025000751090000000810057123457000",
                 "34191090080000081005171234570001818290002500075", "109/00000008-1"});
    d.Carteira = "126";
    t.push_back({"bank 341, portfolio whose digit leaves the account out", d,
                 "34191182900025000751260000000860057123457000",
                 "34191260020000086005671234570001118290002500075", "126/00000008-6"});
  }
  {
    DadosBoleto d = Titulo(422, EncodeDate(2026, 5, 5), 777);
    d.Agencia = "40", d.DigitoAgencia = "0", d.Conta = "123456", d.DigitoConta = "7",
    d.NossoNumero = "123";
    t.push_back({"bank 422", d, "42299143700000007777004000012345670000001232",
                 "42297004080001234567400000012328914370000000777", "000000123"});
  }
  {
    DadosBoleto d = Titulo(756, EncodeDate(2026, 8, 31), 1500000);
    d.Agencia = "4327", d.CodigoCedente = "0123456", d.NossoNumero = "21";
    t.push_back({"bank 756", d, "75691155500015000001432701012345600000217001",
                 "75691432790101234560700002170017115550001500000", "0000021-7"});
  }
  return t;
}

TEST(Boleto, EachBankGivesTheCodesItsLayoutPublishes) {
  for (const TituloCase& c : Titulos()) {
    SCOPED_TRACE(c.nome);
    const BoletoGerado b = GeraBoleto(c.dados);
    EXPECT_EQ(b.CodigoBarras, c.codigoBarras);
    EXPECT_EQ(b.LinhaDigitavel, c.linha);
    EXPECT_EQ(b.NossoNumero, c.nossoNumero);
    // What a payer's bank does with them: both pass the digit checks and the
    // line turns back into the same bar code.
    EXPECT_TRUE(ValidaCodigoBarras(b.CodigoBarras));
    EXPECT_TRUE(ValidaLinhaDigitavel(b.LinhaDigitavel));
    EXPECT_EQ(CodigoBarrasDaLinhaDigitavel(b.LinhaDigitavel), b.CodigoBarras);
  }
}

// What the slip prints beside the code: the "Agência/Código do
// Beneficiário" box as each layout publishes it and the portfolio the code
// carries (bank 33 and 756 their usual one when none is given, bank 104 its
// kind of collection, bank 422 the one given, its code carrying none).
TEST(Boleto, EachBankGivesTheAgencyBoxAndPortfolioItsLayoutPrints) {
  const std::pair<const char*, const char*> esperados[] = {
      {"", "17"},
      {"1234 / 00056789", "18"},
      {"1234 / 00056789", "18"},
      {"0282033", "101"},
      {"005507-7", "RG"},
      {"3381 / 0012345", "09"},
      {"3381 / 0012345", "19"},
      {"0057 / 12345-7", "109"},
      {"0057 / 12345-7", "126"},
      {"0040-0 / 00123456-7", ""},
      {"4327 / 0123456", "1"},
  };
  const std::vector<TituloCase> titulos = Titulos();
  ASSERT_EQ(titulos.size(), std::size(esperados));
  for (size_t i = 0; i < titulos.size(); ++i) {
    SCOPED_TRACE(titulos[i].nome);
    const BoletoGerado b = GeraBoleto(titulos[i].dados);
    EXPECT_EQ(b.AgenciaCodigoBeneficiario, esperados[i].first);
    EXPECT_EQ(b.Carteira, esperados[i].second);
  }
}

TEST(Boleto, DueDateFactorStartsAgainAfterItsLastDay) {
  EXPECT_EQ(FatorVencimento(TDateTime()), "0000");
  EXPECT_EQ(FatorVencimento(EncodeDate(2000, 7, 3)), "1000");
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 21)), "9999");
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 22)), "1000");
  EXPECT_EQ(FatorVencimento(EncodeDate(2026, 12, 19)), "1665");
  // The time of day does not move the factor.
  EXPECT_EQ(FatorVencimento(TDateTime(EncodeDate(2025, 2, 21).Value + 0.99)), "9999");
  EXPECT_THROW(FatorVencimento(EncodeDate(2000, 7, 2)), Exception);
}

TEST(Boleto, ValuesRoundToTheCentAndOverflowIsRefused) {
  DadosBoleto d = Titulo(237, EncodeDate(2026, 12, 19), 0);
  d.Agencia = "3381", d.Carteira = "09", d.NossoNumero = "2", d.Conta = "12345";
  d.Valor = Currency::FromRaw(12345);  // 1.2345
  EXPECT_EQ(GeraBoleto(d).CodigoBarras.substr(9, 10), "0000000123");
  d.Valor = Currency::FromRaw(12350);
  EXPECT_EQ(GeraBoleto(d).CodigoBarras.substr(9, 10), "0000000124");
  d.Valor = Reais(9999999999);
  EXPECT_EQ(GeraBoleto(d).CodigoBarras.substr(9, 10), "9999999999");
  d.Valor = Reais(10000000000);
  EXPECT_THROW(GeraBoleto(d), Exception);
  d.Valor = Reais(-1);
  EXPECT_THROW(GeraBoleto(d), Exception);
}

TEST(Boleto, DataTheLayoutCannotHoldAreRefusedNotCut) {
  auto bradesco = [] {
    DadosBoleto d = Titulo(237, EncodeDate(2026, 12, 19), 100);
    d.Agencia = "3381", d.Carteira = "09", d.NossoNumero = "2", d.Conta = "12345";
    return d;
  };
  DadosBoleto d = bradesco();
  d.NossoNumero = "123456789012";  // 12 digits where the bank takes 11
  EXPECT_THROW(GeraBoleto(d), Exception);
  d = bradesco();
  d.Conta = "12A45";
  EXPECT_THROW(GeraBoleto(d), Exception);
  d = bradesco();
  for (const char* vazio : {"", "0000"}) {
    d.NossoNumero = vazio;
    try {
      GeraBoleto(d);
      ADD_FAILURE() << "nosso número '" << vazio << "' accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), std::string("Nosso Número em branco ou Inválido (") + vazio + ")");
    }
  }
  d = bradesco();
  d.Banco = 453;
  EXPECT_THROW(GeraBoleto(d), Exception);

  DadosBoleto caixa = Titulo(104, EncodeDate(2026, 1, 5), 100);
  caixa.CodigoCedente = "1234567", caixa.NossoNumero = "1";
  EXPECT_THROW(GeraBoleto(caixa), Exception);
  DadosBoleto itau = Titulo(341, EncodeDate(2026, 1, 5), 100);
  itau.Agencia = "57", itau.Conta = "12345", itau.Carteira = "198", itau.NossoNumero = "8";
  EXPECT_THROW(GeraBoleto(itau), Exception);
  DadosBoleto bb = Titulo(1, EncodeDate(2026, 1, 5), 100);
  bb.Convenio = "12345", bb.NossoNumero = "1", bb.Carteira = "18";
  EXPECT_THROW(GeraBoleto(bb), Exception);
}

TEST(Boleto, UnregisteredCaixaTitleCarriesItsKindInTheNumber) {
  DadosBoleto d = Titulo(104, EncodeDate(2025, 2, 22), 10000);
  d.CodigoCedente = "005507", d.NossoNumero = "19", d.CobrancaRegistrada = false;
  const BoletoGerado b = GeraBoleto(d);
  EXPECT_EQ(b.NossoNumero.substr(0, 2), "24");
  EXPECT_EQ(b.CodigoBarras.substr(19 + 10, 1), "2");
  EXPECT_TRUE(ValidaCodigoBarras(b.CodigoBarras));
}

TEST(Boleto, PrintedPortfolio) {
  struct Caso {
    int banco;
    const char *impressao, *especie;
    bool registrada;
    int tipo;
    const char *metodo, *carteira;
  };
  const Caso casos[] = {
      {741, "09", "06", true, 0, "", "19"},       {741, "", "06", true, 0, "", "19"},
      {399, "01", "06", true, 0, "", "CSB"},      {399, "01", "06", false, 0, "", "CNR"},
      {399, "01", "06", true, 1, "", "01"},       {399, "", "06", false, 1, "", "CNR"},
      {453, "", "06", true, 0, "", "CS-46"},      {422, "", "06", true, 0, "METODO_H", "02"},
      {422, "", "06", true, 0, "METODO_C", "06"}, {237, "09", "06", true, 0, "", "09"},
      {237, "", "06", true, 0, "", "06"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CarteiraBoleto(c.banco, c.impressao, c.especie, c.registrada, c.tipo, c.metodo),
              c.carteira)
        << c.banco << " " << c.impressao << " " << c.registrada << c.tipo << c.metodo;
}

TEST(Boleto, LineIsPrintedInItsFiveFields) {
  EXPECT_EQ(FormataLinhaDigitavel("23793381029000000000102001234505716650000000001"),
            "23793.38102 90000.000001 02001.234505 7 16650000000001");
  EXPECT_THROW(LinhaDigitavelBoleto("23797166500000000013381090000000000200123451"), Exception);
}

}  // namespace
