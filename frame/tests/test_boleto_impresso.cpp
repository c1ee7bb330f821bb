// The printed boleto read back from its PDF with the words' boxes: the
// beneficiary's instructions stay inside their box, whatever their length.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "frame/BoletoImpresso.h"
#include "frame/tests/PdfText.h"
#include "platform/core/DateTime.h"

namespace vorta {
namespace {

struct Palavra {
  double x0, y0, x1, y1;  // mm from the page's top left
  std::string texto;
};

constexpr double kPontoMm = 25.4 / 72;

std::vector<Palavra> PalavrasImpressas(const std::string& pdf) {
  char caminho[] = "/tmp/vorta-boleto-XXXXXX";
  const int fd = mkstemp(caminho);
  if (fd < 0) return {};
  close(fd);
  std::ofstream(caminho, std::ios::binary) << pdf;
  const std::string caixas = RunAndRead({"pdftotext", "-bbox", caminho, "-"});
  std::remove(caminho);
  std::vector<Palavra> r;
  const std::regex palavra(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<");
  for (std::sregex_iterator i(caixas.begin(), caixas.end(), palavra), fim; i != fim; ++i)
    r.push_back({std::stod((*i)[1]) * kPontoMm, std::stod((*i)[2]) * kPontoMm,
                 std::stod((*i)[3]) * kPontoMm, std::stod((*i)[4]) * kPontoMm, (*i)[5]});
  return r;
}

TgbTitulo Boleto(std::vector<std::string> Instrucoes) {
  TgbTitulo b;
  b.Cedente.Nome = "Cobrança Filial";
  b.Cedente.NumeroCPFCGC = "11222333000262";
  b.Cedente.TipoInscricao = tiPessoaJuridica;
  b.Cedente.ContaBancaria.Banco.Codigo = "237";
  b.Cedente.ContaBancaria.CodigoAgencia = "0123";
  b.Cedente.ContaBancaria.NumeroConta = "56781";
  b.Cedente.ContaBancaria.DigitoConta = "3";
  b.Carteira = "09";
  b.NossoNumero = "501";
  b.NumeroDocumento = "1-1";
  b.DataVencimento = EncodeDate(2027, 1, 27);
  b.DataDocumento = b.DataProcessamento = EncodeDate(2026, 12, 31);
  b.ValorDocumento = Currency::FromDouble(100);
  b.ValorMoraJuros = Currency::FromDouble(0.5);
  b.Sacado.Nome = "Casa de Carnes Central Ltda";
  b.Instrucoes = std::move(Instrucoes);
  return b;
}

// The slip's instructions box: from the left margin to the value column, from
// under its caption to the payer's box (the slip starts 70 mm down).
constexpr double kColunaValores = 160, kTopoInstrucoes = 70 + 43, kPagador = 70 + 80;

TEST(BoletoImpresso, InstructionsWrapInsideTheirBoxAndNoTextOverprintsAnother) {
  const std::string longa =
      "Cobrar multa de 2,00% apos o vencimento. Mora diaria R$ 0,50. Nota 1. Desconto de R$ "
      "10,00 ate 20/01/2027. Nao receber apos 30 dias do vencimento, protestar apos 5 dias "
      "uteis.";
  struct Caso {
    const char* nome;
    std::vector<std::string> instrucoes;
  };
  std::vector<std::string> muitas = {"  ", longa};
  for (int i = 1; i <= 12; ++i) muitas.push_back("Linha extra " + std::to_string(i));
  const Caso casos[] = {
      {"one long bank text", {"  ", longa}},
      {"more lines than the box holds", muitas},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::vector<Palavra> palavras = PalavrasImpressas(Boleto(c.instrucoes).PaginaPDF());
    ASSERT_FALSE(palavras.empty());
    std::string instrucoes;
    int extras = 0;
    for (const Palavra& p : palavras) {
      const bool naCaixa = p.y0 > kTopoInstrucoes && p.y1 < kPagador && p.x0 < kColunaValores;
      if (naCaixa) {
        EXPECT_LE(p.x1, kColunaValores) << "\"" << p.texto << "\" runs into the value column";
        instrucoes += p.texto + " ";
      }
      // What the box cannot hold is left off, not printed over the payer.
      if (p.texto == "extra") {
        ++extras;
        EXPECT_TRUE(naCaixa) << "an instruction line printed outside its box";
      }
    }
    if (c.instrucoes.size() > 2) {
      EXPECT_GT(extras, 0);
      EXPECT_LT(extras, 12);
    }
    // The whole bank text is printed, on as many lines as it takes.
    EXPECT_NE(instrucoes.find("protestar apos 5 dias uteis."), std::string::npos) << instrucoes;
    for (size_t a = 0; a < palavras.size(); ++a)
      for (size_t b = a + 1; b < palavras.size(); ++b) {
        const Palavra &p = palavras[a], &q = palavras[b];
        const bool sobrepostas = p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
        EXPECT_FALSE(sobrepostas) << "\"" << p.texto << "\" and \"" << q.texto
                                  << "\" are printed over each other";
      }
  }
}

}  // namespace
}  // namespace vorta
