#pragma once
// The operators of the screens' search boxes ("Contendo", "Iniciado",
// "Finalizado", "=", "<", "<=", ">", ">=", "<>"): how each is written into a
// statement and what value it is bound with.
#include <string>

namespace vorta {

// "Contendo", "Iniciado" and "Finalizado" search a pattern with LIKE.
bool OperadorDePadrao(const std::string& Operador);

// The operator as the statement writes it: LIKE for a pattern, the
// comparison itself otherwise. Anything else would be text spliced into the
// statement and raises "Operador de pesquisa inválido: <Operador>".
std::string OperadorSQL(const std::string& Operador);

// The value the operator is bound with: the pattern with "%" around, after
// or before Valor ("Contendo", "Iniciado", "Finalizado"); Valor itself for a
// comparison.
std::string ValorDoOperador(const std::string& Operador, const std::string& Valor);

}  // namespace vorta
