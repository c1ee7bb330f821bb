#pragma once
// The note forms of the Nestavo customer, its northern plant and the
// Rusmelo customer: 66 lines in the pitch of 12 characters, a fixed number
// of item lines a form, the number drawn from the company's sequence when
// the installation numbers the notes, and the observations in fixed slices
// at fixed lines.
#include <string>

#include "layouts/avulsas/NotaAvulsaLayout.h"

namespace vorta {

struct FormularioNestavo {
  int colunas;
  int itensForm;     // item lines a first form holds
  int primeiroItem;  // the line of a form's first item
  int linhaCorpo;
  Lugar adicionais;
  int linhaRodape;        // the note number at the foot
  bool seisDigitos;       // a longer number prints its last six digits, and a
                          // drawn number ending in six zeros is passed over
  bool codigoNaNatureza;  // the CFOP before the nature of operation
  size_t corteNatureza;
  Lugar hora;                        // line 0: not printed
  size_t corteCidadeTransportadora;  // 0: whole
  const char* mascaraPeso;
  bool enderecoDaPropriedade;  // a rural property's description and district
  TFontes fonteCabecalho, fonteItens;
  CabecalhoNotaAvulsa cabecalho;
  // The item line: code, description, tax situation, unit, quantity,
  // weight, unit value, total, ICMS rate.
  int colunasItem[9];
  TotaisNotaAvulsa totais;
};

void ImprimeFormularioNestavo(TComponent* Owner, TRDprint& RD, const FormularioNestavo& Formulario);

}  // namespace vorta
