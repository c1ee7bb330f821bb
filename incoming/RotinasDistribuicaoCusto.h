#pragma once
// What the financial distribution of an incoming note asks of the chart of
// accounts and the budget: accounts of a company (its own, or its head
// company's for a branch), leaf accounts, empenhos and the cost objects a
// user may charge. The distribution's row checks and its line dialog share
// them. Every value is bound.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

// An account by its number within the company's scope.
struct TContaContabil {
  bool Existe = false;
  bool Folha = false;  // has no child accounts
  Variant Codigo;      // CODIGO_CONTA_CONTABIL
  std::string Descricao;
};
// OnlyActive: only accounts with ATIVA = 1 count.
TContaContabil ContaPorNumero(double Conta, double Empresa, bool SoAtivas = false);

// The unified chart's account data of an empenho (the account numbered as
// the empenho): whether it requires a cost centre, how many cost objects it
// permits, and the one permitted object when there is exactly one.
struct TDadosContaEmpenho {
  bool Existe = false;
  int PossuiCentroCusto = 0;
  int PossuiObjetoCusto = 0;
  Variant CodigoContaContabil;
  Variant CodigoObjetoCusto;  // Null unless exactly one is permitted
  std::string DescricaoObjetoCusto;
};
TDadosContaEmpenho DadosContaEmpenho(double Empenho, double Empresa);

// What the note's references allow an account to be: Referenciada 1 (the
// note relates other incoming notes) admits only accounts their
// distribution lines charge; 2 (it relates outgoing notes only) only the
// stock expense accounts of its items' material groups in the company; any
// other value leaves the account free. The database decides the value.
struct TRestricaoReferencia {
  int Referenciada = 0;
  Variant Nota;  // SEQUENCIAL_NOTA_ENTRADA
};

// Unified chart: an active financial empenho of an expense or
// non-operational group whose code numbers a leaf account of the company
// that the note's references allow.
bool EmpenhoDeContaFinanceira(double Empenho, double Empresa, const TRestricaoReferencia& Ref = {});
// The note's references allow the account numbered as the empenho.
bool ContaPermitidaReferencias(double Empenho, double Empresa, const TRestricaoReferencia& Ref);
// A direct application: an active empenho its material's group may charge
// (its own, one listed for a group without one, or any when the group
// allows every consumption account) that the note's references allow.
bool EmpenhoDoGrupoMaterial(double Empenho, double Material, double Empresa,
                            const TRestricaoReferencia& Ref = {});
// Otherwise: an active financial empenho of such a group that the company
// links to a cost object the session's user may charge.
bool EmpenhoPermitidoUsuario(double Empenho, double Empresa);
// The cost object is the user's and linked to the empenho for the company.
bool ObjetoCustoDoEmpenho(double ObjetoCusto, double Empenho, double Empresa);
// The cost object is the user's (and, with a Null account, any of them;
// otherwise one the account permits). Found: its description and activity.
struct TObjetoCusto {
  bool Existe = false;
  bool Ativo = false;
  std::string Descricao;
};
TObjetoCusto ObjetoCustoDoUsuario(double ObjetoCusto, const Variant& ContaContabil);
// An active cost object the account lists.
bool ObjetoPermitidoConta(const Variant& ObjetoCusto, const Variant& ContaContabil);
// The group of the empenho is an expense ("D") or non-operational ("I") one.
bool EmpenhoDeDespesa(double Empenho);
// The account the empenho is charged to outside the unified chart: its own,
// the company's link for the cost object, or the account numbered as it;
// the first of them the note's references allow.
Variant ContaDoEmpenho(double Empenho, double Empresa, const Variant& ObjetoCusto,
                       const TRestricaoReferencia& Ref = {});

}  // namespace vorta
