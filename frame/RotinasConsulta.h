#pragma once
// Lookups on "Data_Base": one value of the configuration row or of any
// table found by its key, a found row as params, and whether an
// integration's resource has a service to call. Each opens a query of its
// own and frees it before returning.
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TParams;

// Table and column names are concatenated into the SQL, so each must be a
// plain (optionally owner-qualified) identifier: anything else raises
// Exception and nothing runs. Key values are always bound. A lookup may name
// several tables ("vorta_fis.pais, vorta_fis.empresa") joined by its condition.

// A column of the single configuration row; Null when the table is empty.
Variant ValorConfiguracao(const std::string& Coluna);
// The column of the first row whose key column equals Valor (bound as text),
// optionally also satisfying Condicao (an SQL condition written by the
// program, never by a person); Null when there is none.
Variant BuscaValorCampo(const std::string& Tabela, const std::string& Campo,
                        const std::string& CampoChave, const Variant& Valor,
                        const std::string& Condicao = "");
// The found row as input-output params named after its columns, each value
// the column's text ("" for null); nullptr when no row is found.
std::unique_ptr<TParams> BuscaRegistro(const std::string& Tabela, const std::string& Campo,
                                       const std::string& CampoChave, const Variant& Valor,
                                       const std::string& Condicao = "");
bool IntegracaoAtiva(const std::string& NomeApi, const std::string& NomeRecurso);

}  // namespace vorta
