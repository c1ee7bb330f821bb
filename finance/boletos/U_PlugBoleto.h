#pragma once
// The client of the boleto registration service: titles of accounts whose
// remittance type is "PM" or "PA" are registered there as boletos, rendered
// by the service as a PDF print batch, downloaded, recorded against the
// title and printed or opened.
//
// Wire: JSON bodies in Windows-1252 with the content type
// "application/json" and the software house's headers "cnpj-sh",
// "token-sh" and "cnpj-cedente"; the members of each boleto in the order of
// the mapping (U_MapeamentoDadosPlugBoleto.h). The JSON writer escapes every
// text of the client's records (quotes, backslashes, control characters)
// and nothing is undone after it. The token never reaches a log, an error
// or the console. No request leaves while "Data_Base" holds a transaction.
//
// The hosts and credentials are the VORTA_FIN.CONFIG_PLUGBOLETO row; a
// host must be https unless it is this machine's loopback.
#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/db/Query.h"

namespace vorta {

class TConsoleBoleto;

struct TConfigPlugBoleto {
  std::string UrlBase, UrlDownload, CnpjSoftwareHouse, TokenSoftwareHouse, CnpjCedente;
};
// The configured service; refuses a missing row or a plain-http host.
TConfigPlugBoleto ConfiguracaoPlugBoleto();

// Registers one boleto per row of Titulos; Observacao (reopened per title,
// binding its own parameters) yields OBSERVACAO_BOLETO. Outcomes go to the
// console's log when given, else to dialogs.
void IncluiBoletosPlugBoleto(TQuery& Titulos, TQuery& Observacao, TConsoleBoleto* Log);
// Renders, downloads and records the boleto of every registered row.
// Origem "FINANCEIRO" records ORIGEM 'M', "GESTAO_VENDAS" 'A'; Contexto
// "TITULOS_RECEBER" records always, "E-DOC" only for titles without a
// stored boleto.
void GeraBoletosPlugBoleto(TQuery& Titulos, const std::string& Origem, const std::string& Contexto,
                           const std::string& Justificativa);
// One print batch of every registered row, saved as Pasta +
// "CORVELLAPlugBoleto.pdf" (the temporary folder when Pasta is empty) and
// handed to the desktop: Acao "Print" prints, "Open" opens.
void ImprimeBoletosPlugBoleto(TQuery& Titulos, const std::string& Acao, const std::string& Pasta,
                              TConsoleBoleto* Log);

// The open titles the registration takes: those under CLAUSULA_IN key 10
// (Chave 10) or of the notes under key 9 (Chave 9), with the boleto's
// columns at the value option and base date.
Owned<TQuery> TitulosPlugBoleto(int Chave, int OpcaoValor, TDateTime DataBase);
// The boleto text of the bank or account of Titulos' current title, bound
// anew at each opening.
Owned<TQuery> ObservacaoPlugBoleto(TQuery& Titulos);

// How the client waits for the service to render (5 s per boleto, 6 s for
// the print batch); tests install a wait that only counts.
using TEsperaPlugBoleto = std::function<void(int Segundos)>;
void SetEsperaPlugBoleto(TEsperaPlugBoleto Espera);

}  // namespace vorta
