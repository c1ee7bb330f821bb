// The dialog's own print button: the boletos of the notes under key 9
// printed or previewed straight from the boleto, without files kept,
// records or e-mails.
#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"

namespace vorta {

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(TObject*) {
  abreTitulos(consoleExibindoCom(true, false) ? sql_boleto_avulso : sql_boleto_laser, "CRITERIO-01",
              " ORDER BY t.nota_saida ", DataHoraServidor(), 0);
  TQuery& q = *Q_Impressao_Boleto_Laser;
  recusaPrimeiroTitulo(q, false);
  abreParametros(q);
  for (q.First(); !q.Eof(); q.Next()) {
    // The delivery receipt follows the row's own company.
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
        .SetValue(q.FieldByName("codigo_empresa")->Value());
    Q_ParametrosFinanceiro->Open();
    if (NumeraTitulo(q, 0, true)) continue;
    std::string arquivo;
    std::vector<std::string> texto;
    gbBoleto().GerarPDF(Imprimir != 0 ? "I" : "V", "", arquivo, texto);
  }
}

}  // namespace vorta
