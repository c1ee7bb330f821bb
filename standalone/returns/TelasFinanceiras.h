#pragma once
// Where the stand-alone notes and the goods returns open the screens of
// receivables and payables. Those screens belong to their own libraries;
// each is reached from this one place, with what the caller hands it.
#include <functional>
#include <string>

#include "finance/receivables/U_Instrucao_Titulo.h"
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;

// The receivable-title list, on one title (Chave) or on none (-1).
struct TAberturaTituloReceber {
  Variant Empresa;
  Variant Chave = Variant(-1);
  // 'S' or 'N' for the open, settled and overdue titles.
  std::string Aberto = "N", Liquidado = "N", Vencido = "N";
  // The stand-alone note that drives it (avulsa 1), or Null.
  Variant SeqNotaSaida;
  // "&Novo" is clicked when true, "&Altera" otherwise.
  bool Novo = false;
  // The detail only shows the title.
  bool SomenteLeitura = false;
  // Runs after the list's own defaults of a new title.
  std::function<void(TDataSet&)> AposInserir;
};
void AbreTituloReceber(const TAberturaTituloReceber& Abertura);

// The payable title of a return, entered in return mode inside the caller's
// transaction; the SEQUENCIAL_TITULO_PAGAR of the title the clerk saved, 0
// for none.
struct TDevolucaoTituloPagar {
  Variant Empresa;
  Variant Cliente;
  double Valor = 0;
};
double AbreTituloPagarDevolucao(const TDevolucaoTituloPagar& Devolucao);

// The collection instructions of the return's open titles.
struct TAberturaInstrucao {
  std::string SqlTitulos;
  Variant Pedido;
  double Devolucao = 0;  // the return the instructions are tied to
  std::string Instrucao, DescricaoInstrucao;
  // What the return is: its kind, extent, composition and totals.
  TDadosDevolucao Dados;
};
void AbreInstrucaoDevolucao(const TAberturaInstrucao& Abertura);

// The write-off of the return's titles.
struct TAberturaRecebimento {
  bool Integral = false;
  Variant Empresa, EmpresaLocal, Cliente, NomeCliente;
  std::string Data;
};
void AbreRecebimentoDevolucao(const TAberturaRecebimento& Abertura);

}  // namespace vorta
