#pragma once
// The settlement's hand-over to the outside ERP: whether its integration is
// configured (a row of VORTA_MAT.INTEGRACAO_API whose name holds "PROTHEUS"
// and that has a URL), and the run of the database procedure configured for
// one of its resources with the document's key and an operation letter.
//
// The configuration names the procedure, which is run as the plant
// configured it: a name that is not a plain, at most schema- and
// package-qualified identifier, or that the database does not have, is
// refused, and the key and operation are passed as arguments, so a
// configuration row never adds text to a statement.
#include <string>

namespace vorta {

enum class TRecursoIntegracaoProtheus {
  riGRUPO,
  riFAMILIA,
  riPRODUTO,
  riRECEBIMENTOANIMAIS,
  riACERTOPECUARISTA,
  riABATE,
  riQUARTEIO,
  riDESOSSA,
  riRECLASSIFICACAO,
  riREPROCESSO,
  riINVENTARIO,
  riROMANEIOEXPEDICAO,
  riDEVOLUCAOFISICA,
  riRECEPCAOPRODUTO
};

// The resource's name as configured: the value's name without "ri".
std::string NomeRecursoProtheus(TRecursoIntegracaoProtheus Recurso);

bool IntegracaoProtheusAtiva();
// Operacao: 0 insert ("I"), 1 update ("U"), 2 delete ("D"); Extra is passed
// only for riRECLASSIFICACAO. A missing or refused resource and a failing
// procedure are told as information and answer false; true when it ran.
bool ExecutaRecursoProtheus(TRecursoIntegracaoProtheus Recurso, const std::string& Chave,
                            int Operacao, const std::string& Extra = "");

}  // namespace vorta
