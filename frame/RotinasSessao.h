#pragma once
// The session and its company, read on the shared connection "Data_Base":
// the server's clock, the session's user, the company and its name, logo and
// line of business, the installation's name.
//
// Every routine opens a query of its own and frees it before returning.
// Database errors propagate unless a routine says otherwise.
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

struct RgbImage;

TDateTime DataHoraServidor();
std::string UsuarioAtual();
int CodigoUsuario();
// The session's company (VORTA.PKG_VORTA.GET_EMPRESA), an integer.
Variant EmpresaAtual();
// "<Todas>" for a code of 0 or less; else the company's name upper-cased
// (empty when there is no such company).
std::string NomeEmpresa(double Empresa);
// The session company's logo; nullptr when there is none or it cannot be read.
std::unique_ptr<RgbImage> LogotipoEmpresa();
std::string RamoAtividadeEmpresa(int CodigoEmpresa);
// The installation's name, upper-cased.
std::string BuscaNomeInstalacao();

}  // namespace vorta
