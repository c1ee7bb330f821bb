/*
 * Hands ImprimeBoletosPreImpressos a callback that places one boleto's fields by row and column,
 * reading both the record and the printer from b.
 */
#include "layouts/bancos/U_Impressao_Boleto_Velmora.h"

#include "layouts/bancos/BoletoPreImpresso.h"
#include "platform/report/RDprint.h"

namespace vorta {

void Impressao_Boleto_Velmora(TQuery** Boletos, TRDprint** RD) {
  ImprimeBoletosPreImpressos(Boletos, RD, nullptr, [](const TBoletoPreImpresso& b) {
    auto t = [&](const char* c) { return TextoBoleto(b, c); };
    TRDprint& rd = b.RD;
    // Kept as a number because it is both printed and multiplied by MORA, which is taken as a
    // fraction: 1000.00 with a MORA of 0.002 gives 2.00 a day.
    const double valor = ValorBoleto(b, "VALOR");
    rd.Imp(2, 2, t("CIDADE"));
    rd.Imp(2, 62, t("DATA_VENCIMENTO"));
    rd.Imp(6, 2, t("DATA_EMISSAO"));
    rd.Imp(6, 14, t("NUMERO_TITULO"));
    rd.Imp(6, 30, "DUPL.");
    rd.Imp(6, 39, "N");
    rd.ImpD(7, 71, NumeroBoleto(valor, 2));
    // The daily interest in money: the title's value at the daily rate.
    rd.Imp(9, 36, MoedaBoleto(valor * ValorBoleto(b, "MORA")));
    rd.Imp(11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO");
    rd.Imp(12, 2, "NAO EFETUAR DEPOSITOS");
    rd.Imp(16, 9, t("NOME_CGC_CLIENTE"));
    rd.Imp(17, 9, t("ENDERECO") + " - " + t("BAIRRO"));
    rd.Imp(18, 9, t("CEP") + " - " + t("CIDADE"));
  });
}

}  // namespace vorta
