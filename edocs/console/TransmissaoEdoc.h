#pragma once
// What the transmissions of the document kinds (NF-e, CT-e, MDF-e) share:
// writing a document's situation through its own statement block, the
// service-status request of the console's "Atualiza", the log line of one
// document's answer, the document e-mail, and the check of a selection's
// situations.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace vorta {

class TF_eDoc;
class TQuery;
struct TRetornoManager;

using TParametrosEdoc = std::vector<std::pair<std::string, Variant>>;

// Empty text is stored as NULL, so a later NVL keeps what the row had.
Variant TextoOuNulo(const std::string& texto);

// Runs a situation block of one document (its id bound as `campoId`, with
// the other values); a failure is raised as `prefixo` + the translated
// database message.
void ExecutaNoDocumento(const char* bloco, const char* campoId, double id,
                        const std::string& prefixo, const TParametrosEdoc& outros = {});
// The same for a block that switches the replication mode on: a failure
// must not leave the session in it.
void ExecutaNoDocumentoReplicado(const char* bloco, const char* campoId, double id,
                                 const std::string& prefixo, const TParametrosEdoc& outros = {});

// Asks the manager for the service status of `tipo` ("cte", "mdfe") and
// hands the answer to `interpreta`; does nothing while "Atualiza" is off
// (a read a moment ago) and stops quietly on an expired certificate.
void ConsultaStatusServico(TF_eDoc& console, const std::string& tipo,
                           const std::function<void(const std::string&)>& interpreta);
// The status answer's text between two markers (after `pular` more
// characters), empty when the first is missing; and such a text cleaned of
// the answer's separators, as long as a label shows.
std::string TextoDoStatus(const std::string& texto, const std::string& de, const std::string& ate,
                          int pular = 0);
std::string LimpaStatus(const std::string& texto);

// "<rotulo>: <number> : Resultado: " and the answer: only its text, in
// green, when `resumido`; otherwise code and text, red for a document left
// in processing, entry or denied, green when `concluido`, black otherwise.
void ExibeResultadoDocumento(TF_eDoc& console, const std::string& rotulo,
                             const TRetornoManager& retorno, bool resumido, bool concluido);

// Has the manager mail a document's XML and PDF to one address (no copies),
// logging the request and its wait; the reply, an error reply raised.
std::string EnviaEmailDocumento(TF_eDoc& console, const std::string& tipo,
                                const std::string& endereco, const std::string& chave,
                                const std::string& assunto, const std::string& texto);

// The numbers (field `campoNumero`, joined by ",") of the selected documents
// whose situation's first letter (field `campoSituacao`) is not among
// `aceitas`; `linhas` counts the selection.
std::string ForaDasSituacoes(TQuery& selecao, const std::string& campoSituacao,
                             const std::string& campoNumero, const std::string& aceitas,
                             int& linhas);

}  // namespace vorta
