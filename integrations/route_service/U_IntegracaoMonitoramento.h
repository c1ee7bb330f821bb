#pragma once
// A romaneio's trip at the route and delivery service (WSIntegracaoRavex.h),
// for companies whose sales parameters have UTILIZA_MONITORAMENTO_VIAGEM 1
// and LAYOUT_INTEGRACAO 'R': the e-Doc console sends the trip once the
// romaneio's notes are authorised and cancels it once they are cancelled.
//
//   std::string envio, retorno, mensagem;
//   int viagem = -1;
//   EnviaViagemRavex(empresa, romaneio, true, envio, retorno, viagem, mensagem);
//   if (viagem < 1) ... mensagem says why (empty: monitoring off here) ...
//
// A trip id of 1 or more is the service's acceptance; below 1 nothing was
// accepted and the message tells why: a missing setting, the service's own
// answer ("0 - " and its text) or "Falha no envio do XML. Erro: " and the
// failure. With the record flag the outcome is already on the romaneio
// (VORTA_VEN.ROMANEIO: the envelope copies, STATUS_MONITORAMENTO 'P', 'A' or
// 'C', who and when); the updates join the caller's transaction and open
// none. The service is called with no transaction open on "Data_Base": a
// caller holding one gets the failure message and nothing is sent.
//
// The envelope copies kept on the romaneio are the record of what was
// exchanged: the request without the password, the answer as read, times in
// local time. No password reaches a copy, a message or a log line.
#include <string>

#include "platform/ui/Controls.h"

namespace vorta {

class TRemotable;
class TRichEdit;

enum TServico { ImportarViagem, CancelarViagem };

// In: company, romaneio, record flag. Out: the copies of the request and of
// the answer, the trip id (-1 on entry) and the message. Errors of the
// parameters' query are raised; everything after it is reported in Mensagem.
void EnviaViagemRavex(double CodigoEmpresa, double SequencialRomaneio, bool Grava,
                      std::string& XmlEnvio, std::string& XmlRetorno, int& IdViagem,
                      std::string& Mensagem);

// In: the trip id (the romaneio's PROTOCOLO_ENVIO_MONI), its identifier (the
// romaneio's number as text), a tax id, the record flag and the company.
// Out: the message, the trip id the service answered (-1 on entry) and the
// copy of the answer.
void CancelaViagemRavex(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                        bool Grava, double CodigoEmpresa, std::string& Mensagem,
                        int& IdViagemRetorno, std::string& XmlRetorno);

// Fills a new Viagem with everything the service is told of the romaneio:
// the trip, one delivery per delivery place, each with its authorised notes
// and their items. Reads only; database errors are raised.
void PreencheViagem(TRemotable& Viagem, double SequencialRomaneio);

// The copy of a request (Resposta false: the operation with "Login" and an
// empty "Senha", then the object) or of an answer (the operation followed by
// "Response") as a SOAP envelope in the namespace given.
std::string GeraXMLEnvelope(const TRemotable& Objeto, const std::string& Login,
                            const std::string& Senha, TServico Servico, bool Resposta,
                            const std::string& Namespace);
// Appends the object's element to Pai: every member in order, named like it.
void MontaXMLObjeto(std::string& Pai, const TRemotable& Objeto, TServico Servico, bool Resposta);

void GravaEnvioMonitoramento(const std::string& XmlEnvio, const std::string& XmlRetorno,
                             int IdViagem, double SequencialRomaneio);
void GravaCancelamentoMonitoramento(int IdViagem, double SequencialRomaneio);

// One coloured line of a progress log (bold unless black); pending window
// messages run afterwards.
void ExibeLogMonitoramento(TRichEdit* Log, const std::string& Texto, TColor Cor);

}  // namespace vorta
