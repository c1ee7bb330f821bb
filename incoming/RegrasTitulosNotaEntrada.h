#pragma once
// The payable titles of an incoming note, as both detail screens (the
// unified one and the earlier one) make and remove them: what the note
// still owes, whom and from which local company, the carrier's freight
// instalments generated at once, and the removal of the note's titles. The
// writers run under the transaction rule (frame/RotinasTransacao.h).
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TQuery;

// One row per instalment of the note's carrier rule, with
// GERA_TITULO_FRETE_AUTO (one row without instalment columns when there is
// no rule); :SEQUENCIAL_NOTA_ENTRADA.
extern const char* const kSqlVerificaTransportadoraNotaEntrada;

// The note's titles (:SEQUENCIAL_NOTA_ENTRADA): its own ones no link
// claims, then those linked to it with the part that counts for it
// (VALOR_TITULO), each set with its own VALOR_TOTAL; by due date.
extern const char* const kSqlTitulosNotaEntrada;

// An item's cost distribution does not make its value net of the note's
// discount plus its freight and expenses, compared at two decimals; an item
// of value 0 always diverges.
bool DivergenciaRateioItem(TDataSet& Nota, TDataSet& Item);
// Before titles are added: stops with the material codes of the items
// (those of a category that asks for cost objects, or of direct
// application) whose distribution diverges. `Itens` is walked from its
// first row and left there.
void VerificaDivergenciaRateioItens(TDataSet& Nota, TDataSet& Itens);

// False, after telling the user which, while a tax the note retains at
// source generates a payable the company has not configured.
bool ImpostosRetidosConfigurados(const Variant& SequencialNota);
// What the note's due-date links pay: all of them, and those that are not
// titles of its retained taxes.
double VinculadoEmVencimentosNota(const Variant& SequencialNota);
double PagoEmVencimentosNota(const Variant& SequencialNota);
// What is left to title of a note worth ValorTotal once its due-date links
// are counted; false after the warning when nothing can be titled (a note
// worth nothing, links above its total).
bool RestanteTitulosNotaEntrada(const Variant& SequencialNota, double ValorTotal, double& Restante);
// What the note's titles already pay the supplier: its due-date links and
// the titles that belong to it alone (an attached advance, a title typed
// or generated for it), its retained taxes' titles apart.
double CobertoPelosTitulosNota(const Variant& SequencialNota);
// What is left to title of a note worth ValorTotal of which Coberto is
// already paid; false after the same warnings as above.
bool RestanteTitulosNotaEntrada(double ValorTotal, double Coberto, double& Restante);
// What the note retains at source and so does not pay the supplier.
double RetidoNaFonteNota(const Variant& SequencialNota);
// The local company of the note's titles: the financial parameters' of
// the current company, the user's collection place for the note's company,
// else the current company.
Variant EmpresaLocalTitulosNota(const Variant& EmpresaNota);
// Whom the titles pay: the supplier, or a customer registered as supplier
// (refused otherwise).
Variant FavorecidoTitulosNota(TDataSet& Nota);
// The note category's title species; whether the user may use a species.
Variant EspecieCategoriaNota(const Variant& Categoria);
bool EspecieTituloPermitida(const Variant& Especie);
// The company's default species and title complement (Null when none).
Variant EspeciePadraoEmpresa(const Variant& Empresa);
Variant ComplementoTituloEmpresa(const Variant& Empresa);
// The number the payables give the note's next title.
Variant NumeroTituloNotaEntrada(const Variant& SequencialNota, const Variant& Complemento,
                                const Variant& NumeroComplemento);
Variant EmpenhoFornecedor(const Variant& Fornecedor);
// One title per instalment of `Parcelas` (kSqlVerificaTransportadora...,
// open), all or none: shares of `Restante` by percentage, the rounding and
// the retained taxes in the last; the first approved when the rule says so.
void GeraParcelasFreteNotaEntrada(TDataSet& Nota, TQuery& Parcelas, double Restante, double Retido,
                                  const Variant& EmpresaLocal, const Variant& Favorecido);
// The title being entered on the payables stored at once, with the cost
// row its note's purchase order gives it when the configuration dates the
// note's costs; all or nothing.
void GravaTituloImediatoNotaEntrada(TQuery& Titulo, TDataSet& Nota);
// Every title of the note goes: advances and contract titles are only
// unlinked from it, the others deleted.
void ExcluiTitulosNotaEntrada(const Variant& SequencialNota);
// The title belongs to no note any more (in the caller's transaction).
void DesvinculaTituloPagar(const Variant& Titulo);
// An advance or contract title no longer settles the note.
void DesvinculaTituloNotaEntrada(const Variant& SequencialNota, const Variant& Titulo);
// The titles of the note's ICMS rate-difference taxation deleted, when the
// company generates such titles.
void ExcluiTitulosDifalNotaEntrada(const Variant& SequencialNota, const Variant& Empresa);
// The taxes of the note's payables brought up to date after one is deleted.
void AtualizaImpostoTitulosNotaEntrada(const Variant& SequencialNota, const Variant& Tributacao,
                                       const Variant& Empresa);

}  // namespace vorta
