#include "standalone/returns/TelasFinanceiras.h"

#include "frame/Rotinas.h"

namespace vorta {

void AbreTituloReceber(const TAberturaTituloReceber&) {
  TelaIndisponivel("TF_Titulo_Receber_Novo");
}

double AbreTituloPagarDevolucao(const TAberturaTituloPagar&) {
  TelaIndisponivel("TF_Titulo_Pagar");
  return 0;
}

void AbreInstrucaoDevolucao(const TAberturaInstrucao&) { TelaIndisponivel("TF_Instrucao_Titulo"); }

void AbreRecebimentoDevolucao(const TAberturaRecebimento&) {
  TelaIndisponivel("TF_Recebimento_Titulo");
}

}  // namespace vorta
