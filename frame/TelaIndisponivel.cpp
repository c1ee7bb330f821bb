/*
 * Raises unconditionally, so a caller's statements after TelaIndisponivel do not run.
 */
#include "frame/TelaIndisponivel.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace vorta {

void TelaIndisponivel(const std::string& Nome) {
  throw Exception("Tela não disponível nesta versão: " + Nome);
}

}  // namespace vorta
