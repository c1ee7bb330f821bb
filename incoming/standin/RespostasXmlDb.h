#pragma once
// What the stand-ins of the XML-database SOAP service (interface ISDM)
// answer, shared by the one the host runs for a demo and the one the tests
// start: the RPC/encoded envelope, the answer of ConsultaNotasDestinadas
// and the fault of any other operation; and the header lines of the request
// they read. Neither reaches anything outside the machine.
#include <string>
#include <utility>
#include <vector>

namespace vorta::xmldb {

// A document the service holds: its access key and the tax authority's
// situation of it ("AUTORIZADA", "CANCELADA" ...).
using Documento = std::pair<std::string, std::string>;

// The body inside the service's SOAP envelope.
std::string Envelope(const std::string& corpo);

// ConsultaNotasDestinadas: the documents whose key the call's condition
// (" chave like '<key>'") names, in the order given, as the service's
// array of NFeStruct; none when it names no key the service holds.
std::string ConsultaNotasDestinadas(const std::vector<Documento>& documentos,
                                    const std::string& condicao);

// The fault any other operation is answered with (HTTP status 500).
std::string OperacaoDesconhecida();

// The value of the header line `nome` (any case) of a request's header
// block; empty when it has none.
std::string Cabecalho(const std::string& cabecalhos, const std::string& nome);

}  // namespace vorta::xmldb
