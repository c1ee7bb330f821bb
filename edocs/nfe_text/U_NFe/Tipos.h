#pragma once
// The kinds of note the NF-e text generator serves. Each kind gives the SQL
// of its notes (the requested keys under VORTA.CLAUSULA_IN key 1) and of a
// note's items, both with the column names the record writer reads, the
// additional information of a note and its header text, and, for invoiced
// kinds, the invoice records.
#include <string>

#include "edocs/nfe_text/U_NFe/Texto.h"

namespace vorta {

class TDataSet;

namespace nfe_texto {

struct TipoNota {
  const char* codigo;
  bool saida;  // an outgoing note (NOTA_SAIDA) or an incoming one (NOTA_ENTRADA)
  const char* sqlNotas;
  const char* sqlItens;  // parameter SEQUENCIAL_NOTA
  std::string (*informacoes)(const TDataSet& nf);
  std::string (*cabecalho)(const TDataSet& nf, const Parametros& p);
  // The Y records; null for kinds without an invoice (and without the
  // seal's X33 record).
  void (*fatura)(Registros& r, const TDataSet& nf, double nNF);
};

// "F": outgoing notes invoiced from a shipment.
const TipoNota& TipoFaturamento();
// "ES": incoming notes of supplies.
const TipoNota& TipoEntradaSuprimento();

std::string RegistrosNota(const TipoNota& tipo, const TDataSet& nf, const Parametros& p, double nNF,
                          const std::string& infAdicional);

}  // namespace nfe_texto
}  // namespace vorta
