#include "standalone/returns/TelasFinanceiras.h"

#include "finance/payables/AberturaTituloPagar.h"
#include "frame/Rotinas.h"
#include "frame/TelaIndisponivel.h"

namespace vorta {

void AbreTituloReceber(const TAberturaTituloReceber&) {
  TelaIndisponivel("TF_Titulo_Receber_Novo");
}

double AbreTituloPagarDevolucao(const TDevolucaoTituloPagar& d) {
  TAberturaTituloPagar abertura;
  const Variant chave =
      abertura.NovoTituloDevolucao(d.Empresa.AsFloat(), d.Cliente.AsFloat(), d.Valor);
  return chave.IsNull() ? 0 : chave.AsFloat();
}

void AbreInstrucaoDevolucao(const TAberturaInstrucao&) { TelaIndisponivel("TF_Instrucao_Titulo"); }

void AbreRecebimentoDevolucao(const TAberturaRecebimento&) {
  TelaIndisponivel("TF_Recebimento_Titulo");
}

}  // namespace vorta
