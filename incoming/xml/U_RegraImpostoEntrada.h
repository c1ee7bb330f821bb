#pragma once
// Which automatic incoming-tax rule an incoming item takes: the one place
// the item form, the mapping forms and the incoming-note list ask. The
// routines keep no state and never write; each reads through its own query
// on "Data_Base".
//
// A lookup's result holds the chosen rule row's columns in the order of its
// table's statement below, element 0 being the rule id; when no rule applies
// it holds the single element 0. Callers read it by position and take an
// element 0 not above 0 as "no rule". A database error inside a lookup
// reaches the caller as the error it is: an unreadable rule table must not
// pass for a category without rules, or the item would be saved with the
// clerk's taxes while the plant believes the rules were applied.
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

using TRetornaRegra = std::vector<Variant>;

// True when the configuration row exists and names a start date.
bool ImpostoEntradaAutomaticoAtivo();
// The start date of automatic incoming tax; Null without a configuration
// row. A note entered before that day (compared by day) keeps it off.
Variant InicioImpostoEntradaAutomatico();

// 28 columns, from id_parametro_imp_ent_icms to aliquota_icms_interno.
TRetornaRegra BuscaRegraImpostoEntradaICMS(int Categoria, const std::string& UFOrigem,
                                           const std::string& UFDestino, int Natureza,
                                           int Enquadramento, int IdClassificacaoFiscal,
                                           TDateTime DataEntrada);
// 14 columns, from id_parametro_imp_ent_ipi to debita_ipi.
TRetornaRegra BuscaRegraImpostoEntradaIPI(int Categoria, int IdClassificacaoFiscal, int IdEntidade,
                                          TDateTime DataEntrada);
// 19 columns, from id_parametro_imp_ent_piscofins to credita_cofins.
TRetornaRegra BuscaRegraImpostoEntradaPISCOFINS(int Categoria, int IdClassificacaoFiscal,
                                                int Enquadramento, int IdEntidade,
                                                TDateTime DataEntrada);

}  // namespace vorta
