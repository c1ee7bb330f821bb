#pragma once
// The settlement's hand-over to the outside ERP: whether its integration is
// configured (a row of VORTA_MAT.INTEGRACAO_API whose name holds "PROTHEUS"
// and that has a URL), and the run of the database procedure configured for
// one of its resources with the document's key and an operation letter.
//
// The configuration names the procedure, but only the procedure this
// system ships for that resource is ever run: a configured name that is not
// it (any letter case) is refused, and the key and operation are bound, so
// a configuration row never decides which code runs or what it is given.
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
// The procedure the system ships for the resource.
std::string ProcedimentoRecursoProtheus(TRecursoIntegracaoProtheus Recurso);

bool IntegracaoProtheusAtiva();
// Operacao: 0 insert ("I"), 1 update ("U"), 2 delete ("D"); Extra is passed
// only for riRECLASSIFICACAO. A missing or refused resource and a failing
// procedure are told as information and answer false; true when it ran.
bool ExecutaRecursoProtheus(TRecursoIntegracaoProtheus Recurso, const std::string& Chave,
                            int Operacao, const std::string& Extra = "");

}  // namespace vorta
