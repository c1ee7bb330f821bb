// The dialog's own print button: the boletos of the notes under key 9
// printed or previewed straight from the boleto, without files kept,
// records or e-mails.
#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"

namespace vorta {

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(TObject*) {
  abreTitulos(consoleExibindoCom(true, false) ? sql_boleto_avulso : sql_boleto_laser,
              "CRITERIO-01", " ORDER BY t.nota_saida ", DataHoraServidor(), 0);
  TQuery& q = *Q_Impressao_Boleto_Laser;
  if (q.IsEmpty()) recusa("Não há boletos a serem impressos!");
  q.First();
  if (q.FieldByName("CODIGO_BANCO")->IsNull())
    recusa("O título referente a nota " + q.FieldByName("nota_saida")->AsString() +
           " não esta relacionado a nenhum banco!");
  if (q.FieldByName("Conta_Corrente_Default")->IsNull())
    recusa("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
  abreParametros(q);
  for (q.First(); !q.Eof(); q.Next()) {
    Seq_Titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    Codigo_Banco = q.FieldByName("CODIGO_BANCO")->AsFloat();
    Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE")->Value();
    conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
    Q_AgenciaBoleto->Close();
    Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(q.FieldByName("seq_conta_corrente_default")->Value());
    Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")
        .SetValue(q.FieldByName("seq_conta_correspondente")->Value());
    Q_AgenciaBoleto->Open();
    NumeroBoletoTitulo = GeraNossoNumero();
    banco_NN = Banco_Correspondente.IsNull() ? Variant(Codigo_Banco) : Banco_Correspondente;
    sequencial_conta = Banco_Correspondente.IsNull()
                           ? q.FieldByName("seq_conta_corrente_default")->Value()
                           : q.FieldByName("seq_conta_correspondente")->Value();
    if (AvisoFaixaNossoNumero) AvisoFaixaNossoNumero(banco_NN, sequencial_conta);
    if (q.FieldByName("UTILIZA_COBREBEMX")->AsFloat() == 1) {
      if (Codigo_Banco == 104 && !NumeroBoletoTitulo.empty()) NumeroBoletoTitulo.erase(0, 1);
      ImprimeBoletoCobreBemX();
      continue;
    }
    // The delivery receipt follows the row's own company.
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
        .SetValue(q.FieldByName("codigo_empresa")->Value());
    Q_ParametrosFinanceiro->Open();
    PreencheBoleto(0, true);
    std::string arquivo;
    std::vector<std::string> texto;
    gbBoleto().GerarPDF(Imprimir != 0 ? "I" : "V", "", arquivo, texto);
  }
}

}  // namespace vorta
