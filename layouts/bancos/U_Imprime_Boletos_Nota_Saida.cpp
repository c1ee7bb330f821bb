/*
 * Places a boleto's data at the fixed line and column positions of four banks' pre-printed forms.
 * Each public function hands the query, the printer, a page set-up and a layout function to
 * ImprimeBoletosPreImpressos, which runs the job. The layouts keep no state: they read the title's
 * fields and number from the object they are given and write to its printer. A position changed
 * here must match the paper form.
 */
#include "layouts/bancos/U_Imprime_Boletos_Nota_Saida.h"

#include <string>

#include "layouts/bancos/BoletoPreImpresso.h"
#include "platform/core/Format.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

using B = TBoletoPreImpresso;

// The banks' forms: 82 columns at 12 characters per inch.
void Pagina82(TRDprint& rd, int linhas) {
  // Sets only font, columns and lines; a form that needs another line spacing sets it after this
  // call.
  rd.FonteTamanhoPadrao = S12cpp;
  rd.TamanhoQteColunas = 82;
  rd.TamanhoQteLinhas = linhas;
}

std::string T(const B& b, const char* c) { return TextoBoleto(b, c); }

// The note references in the cooperative's box: 55 characters, then the
// rest of them up to 166.
void ObservacaoNotas(const B& b, int linha) {
  // A text of 73 characters prints 55 on the first line and 18 on the second. The second Copy
  // takes 111 characters from position 56, which ends at 166. Without references neither line is
  // touched.
  const std::string obs = ObservacaoNotasBoleto(b);
  if (obs.empty()) return;
  b.RD.ImpF(linha, 1, Copy(obs, 1, 55), {comp20});
  b.RD.ImpF(linha + 1, 1, Copy(obs, 56, 111), {comp20});
}

// ImpD takes the column where the text ends: 1.234,50 with its end at 80 starts at column 73, and
// 50,00 at column 76.
void BancoDoBrasil(const B& b) {
  TRDprint& rd = b.RD;
  rd.ImpF(2, 67, T(b, "DATA_VENCIMENTO"), {negrito, comp12});
  rd.Imp(5, 2, T(b, "DATA_EMISSAO"));
  rd.Imp(5, 14, T(b, "NUMERO_TITULO"));
  rd.Imp(5, 38, "DM");
  rd.Imp(5, 47, "N");
  rd.Imp(5, 51, T(b, "DATA_EMISSAO"));
  rd.ImpD(6, 80, NumeroBoleto(ValorBoleto(b, "VALOR"), 2));
  rd.Imp(8, 2, NumeroBoleto(b.Numero, 0));
  rd.Imp(9, 2, "Permanencia por dia: " + MoedaBoleto(ValorBoleto(b, "MORA_DIARIA")));
  rd.Imp(10, 2, "Apos o vencimento pagar somente no Banco do Brasil.");
  rd.Imp(11, 2, "CNPJ cedente : " + T(b, "CNPJ"));
  rd.Imp(12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  rd.Imp(15, 6, T(b, "NOME_CGC_CLIENTE"));
  rd.Imp(16, 6, T(b, "ENDERECO") + " - " + T(b, "BAIRRO"));
  rd.Imp(17, 6, T(b, "CEP") + " - " + T(b, "CIDADE"));
  rd.ImpD(17, 80, T(b, "CODIGO_CLIENTE_REPRESENTANTE"));
}

// Amounts on this form end at column 77, so 1.234,50 starts at column 70.
void Bradesco(const B& b) {
  TRDprint& rd = b.RD;
  rd.ImpF(1, 68, T(b, "DATA_VENCIMENTO"), {negrito, comp12});
  rd.Imp(2, 1, T(b, "CIDADE"));
  rd.Imp(5, 1, T(b, "DATA_EMISSAO"));
  rd.Imp(5, 13, T(b, "NUMERO_TITULO"));
  rd.Imp(5, 43, T(b, "DATA_EMISSAO"));
  // Kept in a variable because it is printed here and compared with the minimum below. The
  // comparison is strict: with a minimum of 100, a boleto of 50 carries the fee and one of exactly
  // 100 does not.
  const double valor = ValorBoleto(b, "VALOR");
  rd.ImpD(6, 77, NumeroBoleto(valor, 2));
  // Without a discount this still prints R$ 0,00.
  rd.Imp(8, 1, MoedaBoleto(ValorBoleto(b, "VALOR_DESCONTO")));
  rd.Imp(8, 23, T(b, "DATA_DESCONTO"));
  rd.Imp(8, 35, MoedaBoleto(ValorBoleto(b, "MORA_DIARIA")));
  rd.Imp(10, 1, NumeroBoleto(b.Numero, 0));
  rd.Imp(11, 1, "CNPJ cedente: " + T(b, "CNPJ"));
  rd.Imp(12, 1, "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  // A boleto below the collection type's minimum carries its extra fee.
  if (ValorBoleto(b, "VALOR_MINIMO_BOLETO") > valor)
    rd.Imp(13, 1, "Taxa Adicional: " + FormatFloat("###,##0.00", ValorBoleto(b, "TAXA_ADICIONAL")));
  rd.Imp(14, 1, T(b, "observacao_especie"));
  rd.Imp(15, 5, T(b, "RAZAO_SOCIAL") + " - " + T(b, "CNPJ_CLIENTE"));
  rd.Imp(16, 5, T(b, "ENDERECO") + " - " + T(b, "BAIRRO"));
  rd.Imp(17, 5, T(b, "CEP") + " - " + T(b, "CIDADE") + " - " + T(b, "UF"));
  rd.ImpD(17, 77, T(b, "CODIGO_CLIENTE") + "/" + T(b, "CODIGO_REPRESENTANTE"));
}

// The value ends at column 69. The payer's lines use a smaller font than the page's.
void Credinosp(const B& b) {
  TRDprint& rd = b.RD;
  rd.ImpF(3, 62, T(b, "DATA_VENCIMENTO"), {negrito, comp12});
  rd.Imp(7, 1, T(b, "DATA_EMISSAO"));
  rd.Imp(7, 13, T(b, "NUMERO_TITULO"));
  rd.ImpF(7, 44, T(b, "DATA_EMISSAO"), {comp17});
  rd.ImpD(9, 69, NumeroBoleto(ValorBoleto(b, "VALOR"), 2));
  rd.ImpF(12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", {comp12});
  rd.ImpF(13, 1, "DE 5% AO MES", {comp12});
  ObservacaoNotas(b, 15);
  rd.ImpF(21, 3, T(b, "RAZAO_SOCIAL") + " - " + T(b, "CNPJ_CLIENTE"), {comp20});
  rd.ImpF(22, 3, T(b, "ENDERECO") + " - " + T(b, "BAIRRO"), {comp20});
  rd.ImpF(23, 3, T(b, "CEP") + " - " + T(b, "CIDADE") + " - " + T(b, "UF"), {comp20});
}

void Real(const B& b) {
  TRDprint& rd = b.RD;
  rd.Imp(2, 1, T(b, "CIDADE"));
  rd.ImpF(2, 68, T(b, "DATA_VENCIMENTO"), {negrito, comp12});
  rd.Imp(6, 1, T(b, "DATA_EMISSAO"));
  rd.Imp(6, 13, T(b, "NUMERO_TITULO"));
  rd.Imp(6, 47, T(b, "DATA_EMISSAO"));
  rd.ImpD(7, 77, NumeroBoleto(ValorBoleto(b, "VALOR"), 2));
  rd.Imp(9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%");
  rd.Imp(10, 1, "AO MES");
  ObservacaoNotas(b, 12);
  rd.ImpF(15, 5, T(b, "RAZAO_SOCIAL") + " - " + T(b, "CNPJ_CLIENTE"), {comp20});
  rd.ImpF(16, 5, T(b, "ENDERECO") + " - " + T(b, "BAIRRO"), {comp20});
  rd.ImpF(17, 5, T(b, "CEP") + " - " + T(b, "CIDADE") + " - " + T(b, "UF"), {comp20});
}

}  // namespace

void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(TQuery** Boletos, TRDprint** RD) {
  ImprimeBoletosPreImpressos(
      Boletos, RD, [](TRDprint& rd) { Pagina82(rd, 24); }, BancoDoBrasil);
}

void Imprime_Boletos_Nota_Saida_Bradesco(TQuery** Boletos, TRDprint** RD) {
  ImprimeBoletosPreImpressos(
      Boletos, RD, [](TRDprint& rd) { Pagina82(rd, 24); }, Bradesco);
}

void Imprime_Boletos_Nota_Saida_Credinosp(TQuery** Boletos, TRDprint** RD) {
  ImprimeBoletosPreImpressos(
      Boletos, RD,
      [](TRDprint& rd) {
        // At eight lines per inch, 32 lines make 4 inches, the same form height as 24 lines at
        // six.
        Pagina82(rd, 32);
        rd.TamanhoQteLPP = Oito;
      },
      Credinosp);
}

void Imprime_Boletos_Nota_Saida_Real(TQuery** Boletos, TRDprint** RD) {
  ImprimeBoletosPreImpressos(
      Boletos, RD, [](TRDprint& rd) { Pagina82(rd, 24); }, Real);
}

}  // namespace vorta
