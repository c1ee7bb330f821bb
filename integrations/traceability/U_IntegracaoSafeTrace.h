#pragma once
// A romaneio's boxes reported to the traceability service: for each order
// of a company with INTEGRA_SAFE_TRACE 1 whose client's group takes part,
// the order's document (its boxes and where their meat came from) is built,
// kept in VORTA_VEN.SAFETRACE_PEDIDO (and the romaneio's in
// VORTA_VEN.SAFETRACE), and sent to the service (WSIntegracaoSafeTrace.h).
//
//   std::string texto;
//   EnviaRomaneioSafeTrace(texto, true, empresa, romaneio);   // raises on any failure
//
// A document is accepted only when the service's answer says so ("SUCESSO")
// and carries no "FALHA": an empty answer, or any other text, is a refusal
// as much as a "FALHA" is. A refusal or a failure marks the romaneio pending
// ('P'), queues an e-mail to the company's recipient with the answers
// received and raises "Falha no envio do XML. Erro: " and its reason; the
// orders sent before it keep their marks. The service's password reaches no
// document, message, e-mail or log.
#include <string>

#include "integrations/traceability/WSIntegracaoSafeTrace.h"

namespace vorta {

// The romaneio's record, holding the order only (every qualifying order of
// the romaneio when Pedido is 0). Raises "Erro na geração dos dados de
// Integração Safe Trace: " and the reason.
romaneio GeraRomaneioSafeTrace(double SequencialRomaneio, double SequencialPedido);
// Keeps the romaneio's and each order's document.
void GravaXMLSafeTrace(const romaneio& Romaneio, double SequencialRomaneio);
// The document text of a record: the declaration followed by the romaneio's
// "pedidos" element, or by the order's "pedido" element. With a file path
// whose folder exists, the document is also written there.
void GeraXMLSafeTrace(const romaneio& Objeto, const std::string& Arquivo, std::string& Texto);
void GeraXMLSafeTrace(const pedido& Objeto, const std::string& Arquivo, std::string& Texto);

// Reports the romaneio; Texto, when not empty, is a document already built
// (the orders are then sent as they were kept). Raises on every failure.
void EnviaRomaneioSafeTrace(std::string& Texto, bool GravaXML, double CodigoEmpresa,
                            double SequencialRomaneio);
// The stored documents of one order sent, their answers joined with ", ".
std::string EnviaXMLPedidoSafeTrace(const std::string& Url, const std::string& Usuario,
                                    const std::string& Senha, double SequencialRomaneio,
                                    double SequencialPedido);
void NotificaFalhaSafeTrace(const std::string& Destinatario, const std::string& Respostas,
                            double CodigoEmpresa, double IdAutoTexto, double SequencialRomaneio);
// The romaneio's state: 'E' with the database's date and user of the send,
// or 'P'.
void AtualizaSituacaoSafeTrace(double SequencialRomaneio, const std::string& Situacao);
void MarcaEnvioSafeTrace(double SequencialRomaneio);

}  // namespace vorta
