/*
 * Reads a sequence's NEXTVAL; the name cannot be a bind parameter, so it is checked before being
 * joined to the statement.
 */
#include "frame/RotinasSequencia.h"

#include <exception>
#include <string>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

double ProximoSequencial(const std::string& NomeSequence) {
  const std::string nome = Trim(NomeSequence);
  try {
    // Inside the try, so an exception over the name ends in the same message as a failed query.
    ExigeIdentificador(nome);
    auto q = NovaQuery({"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"});
    q->Open();
    return q->FieldByName("SEQUENCIAL")->AsFloat();
  } catch (const std::exception&) {
    throw Exception("Sequence " + nome + " não existe!");
  }
}

}  // namespace vorta
