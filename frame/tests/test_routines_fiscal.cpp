#include <gtest/gtest.h>

#include <string>

#include "frame/RotinasFiscais.h"
#include "platform/core/Exceptions.h"

using namespace vorta;

namespace {

// SP (35), March 2024, CNPJ 12.345.678/0001-95, model 55, series 1,
// number 12345, check digit 3.
const std::string kChaveNota = "35240312345678000195550010000123451876543213";
// The same note in series 890, and one issued under a CPF.
const std::string kChaveSerie890 = "35240312345678000195558900000123451876543212";
const std::string kChaveCPF = "35240300012345678909550010000123451876543216";

const std::string kCabecalho =
    "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n";
const std::string kRodape = "Por Favor Corrija a Informação e Tente Novamente!";

struct KeyCase {
  const char* what;
  std::string chave;
  int estado;
  std::string doc, doc2;
  int64_t numero;
  int serie, modelo;
  int ano, mes;
  std::string esperado;
};

TEST(RotinasFiscais, ValidaChaveAcesso) {
  const std::string cnpj = "12345678000195", outro = "99888777000166";
  const KeyCase cases[] = {
      {"matches the note", kChaveNota, 35, cnpj, "", 12345, 1, 55, 2024, 3, ""},
      {"43 digits", kChaveNota.substr(0, 43), 99, cnpj, "", 0, 0, 0, 2000, 1,
       "Chave de Acesso deve possuir 44 dígitos\r\n"},
      {"wrong check digit", kChaveNota.substr(0, 43) + "4", 35, cnpj, "", 12345, 1, 55, 2024, 3,
       "Chave de Acesso Inválida!\r\n"},
      {"no typed document: only the digit counts", kChaveNota, 41, "", outro, 1, 2, 65, 2020, 5,
       ""},
      {"state, month and year", kChaveNota, 41, cnpj, "", 12345, 1, 55, 2025, 4,
       kCabecalho + "   Estado inválido\r\n   Mês Inválido\r\n   Ano Inválido\r\n" + kRodape},
      {"document differs from both", kChaveNota, 35, outro, "11222333000181", 12345, 1, 55, 2024, 3,
       kCabecalho + "   CNPJ/CPF inválido\r\n" + kRodape},
      {"second document matches", kChaveNota, 35, outro, cnpj, 12345, 1, 55, 2024, 3, ""},
      {"no second document", kChaveNota, 35, outro, "", 12345, 1, 55, 2024, 3, ""},
      {"series 890 carries no issuer", kChaveSerie890, 35, outro, "11222333000181", 12345, 890, 55,
       2024, 3, ""},
      {"CPF padded to 14", kChaveCPF, 35, "12345678909", "11222333000181", 12345, 1, 55, 2024, 3,
       ""},
      {"model, series and number", kChaveNota, 35, cnpj, "", 12346, 2, 65, 2024, 3,
       kCabecalho + "   Modelo inválido\r\n   Série inválida\r\n   Número inválido\r\n" + kRodape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ValidaChaveAcesso(c.chave, c.estado, c.doc, c.doc2, c.numero, c.serie, c.modelo,
                                EncodeDate(c.ano, c.mes, 17)),
              c.esperado);
  }
  std::string letra = kChaveNota;
  letra[10] = 'A';
  EXPECT_THROW(ValidaChaveAcesso(letra, 35, "", "", 0, 0, 0, EncodeDate(2024, 3, 1)),
               EConvertError);
}

TEST(RotinasFiscais, FormataCNPJeCPFWriteBackTheMask) {
  const struct {
    std::string in, out;
    std::string (*format)(std::string&);
  } cases[] = {
      {"1.234.567/0001-95", "01.234.567/0001-95", FormataCNPJ},  // thirteen digits
      {"12345678000195", "12.345.678/0001-95", FormataCNPJ},
      {"CNPJ: 0012345678000195", "12.345.678/0001-95", FormataCNPJ},
      {"123.456.789-09", "123.456.789-09", FormataCPF},
      {"191", "000.000.001-91", FormataCPF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    std::string t = c.in;
    EXPECT_EQ(c.format(t), c.out);
    EXPECT_EQ(t, c.out);
  }
  std::string t = "sem numero";
  EXPECT_THROW(FormataCNPJ(t), EConvertError);
  EXPECT_THROW(FormataCPF(t), EConvertError);
}

}  // namespace
