/*
 * Splits a search condition into two halves that belong together: the operator text, matched
 * against a closed list because it becomes part of the statement, and the value to bind, with its
 * wildcards already added.
 */
#include "frame/RotinasOperadorPesquisa.h"

#include "platform/core/Exceptions.h"

namespace vorta {

bool OperadorDePadrao(const std::string& Operador) {
  return Operador == "Contendo" || Operador == "Iniciado" || Operador == "Finalizado";
}

std::string OperadorSQL(const std::string& Operador) {
  if (OperadorDePadrao(Operador)) return "LIKE";
  for (const char* comparacao : {"=", "<", "<=", ">", ">=", "<>"})
    if (Operador == comparacao) return Operador;
  throw Exception("Operador de pesquisa inválido: " + Operador);
}

std::string ValorDoOperador(const std::string& Operador, const std::string& Valor) {
  if (Operador == "Contendo") return "%" + Valor + "%";
  if (Operador == "Iniciado") return Valor + "%";
  if (Operador == "Finalizado") return "%" + Valor;
  // An unknown operator also lands here; only OperadorSQL rejects it.
  return Valor;
}

}  // namespace vorta
