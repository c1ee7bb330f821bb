#pragma once
// What the two item forms of the settlement note share: the searches of the
// tax codes, the lookups that name a code, the rate rules of the ICMS and
// IPI situations and the PIS/COFINS tab with its rules. Each form binds them
// to its own item dataset and edits.
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"

namespace vorta {

class TComponent;
class TControl;
class TDataSet;
class TDataSource;
class TDBEdit;
class TQuery;
class TWinControl;

namespace ItemNotaAcerto {

extern const char* const kSqlPesquisaSituacaoIcms;
extern const char* const kSqlPesquisaSituacaoIpi;
extern const char* const kSqlPesquisaBaseCredito;
extern const char* const kSqlPesquisaTipoCredito;
extern const char* const kSqlPesquisaSituacaoPis;

// The row put into edit when it is not, then the value set.
void Define(TDataSet& Item, const char* Campo, const Variant& Valor);
// Destino := Coluna of Tabela whose Chave is the row's CampoCodigo (empty
// when none).
void Descreve(TDataSet& Item, const char* Destino, const char* Tabela, const char* Coluna,
              const char* Chave, const char* CampoCodigo);
// The ICMS situation's name; with Aliquota, its kind 1 (taxed) lets the
// rate be typed and any other kind zeroes and locks it.
void SituacaoIcms(TDataSet& Item, TDBEdit* Aliquota, const char* CampoAliquota);
// The IPI situation's kind 1 lets the rate be typed (Travada: shown in the
// window colour but still read-only); any other kind zeroes it and gives
// it the colour Desabilitada.
void SituacaoIpi(TDataSet& Item, TDBEdit* Aliquota, const char* CampoAliquota, TColor Desabilitada,
                 bool Travada = false);
// The PIS/COFINS tab's nine edits, labelled, with the three code names.
void CamposPisCofins(TComponent* Dono, TWinControl* Pai, TDataSource* Fonte,
                     std::initializer_list<TDBEdit**> Edits,
                     std::initializer_list<const char*> Nomes);
// The exits of the credit base, credit type and situation (which then runs
// Habilita) and of the two rates (the value from CampoTotal).
void LigaPisCofins(TComponent& Dono, std::function<TQuery*()> Item, TDBEdit* BaseCredito,
                   TDBEdit* TipoCredito, TDBEdit* Situacao, TDBEdit* AliquotaPis,
                   TDBEdit* AliquotaCofins, const char* CampoTotal, std::function<void()> Habilita);
// A situation of kind 2 zeroes the PIS and COFINS rates and values (and the
// presumed credit when asked) and locks their four edits.
void HabilitaPisCofins(TDataSet& Item, std::initializer_list<TDBEdit*> Edits,
                       bool ZeraCreditoPresumido);

}  // namespace ItemNotaAcerto
}  // namespace vorta
