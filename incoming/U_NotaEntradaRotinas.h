#pragma once
// The tax routines of an incoming-note item, apart from any screen: they
// check the item's tax situations, CFOP and PIS/COFINS credits, switch the
// tax edits they are given between editable and locked, and compute the
// ICMS relief and the DIFAL. Every screen that edits incoming-note items
// calls them (the detail screen's item checks, the item screens).
//
// Edits are data-aware edits bound to the item's fields; the routines read
// and write those fields. A null check box skips the check-box part. A
// message is shown where a routine says so; none of them aborts: the
// caller decides what a False result means.
//
// Colours: a rate edit is opened (window colour, enabled) or locked (menu
// colour, disabled, its field and its value edit's field set to 0). A value
// edit tied to a released-value check box is released (light yellow, black
// text, writable) while the box is checked, otherwise read-only in the
// button-face colour with gray text.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

// Every data-aware text editor of the item screens (plain, currency, calc).
using TEditImposto = TDBTextEdit<TCustomEdit>;

// The released-value colour: red 255, green 255, blue 174.
inline constexpr TColor clLiberado = 0xAEFFFF;
// The text of a value that is not released: red, green and blue 128.
inline constexpr TColor clTextoBloqueado = 0x808080;

bool LiberaCampo(TEditImposto* Valor, TDBCheckBox* Libera);
bool LiberaValorISS(TEditImposto* Base, TEditImposto* Aliquota, TEditImposto* Valor,
                    TDBCheckBox* Libera);

// False only when the CST is not registered. Transferencia and
// RegimeEspecial are the note's ICMS-transfer and special-regime flags.
bool ValidaSituacaoTributariaICMS(const std::string& CST, bool MostraMensagem,
                                  TEditImposto* Aliquota, double Transferencia, TEditImposto* Valor,
                                  TDBCheckBox* Libera, const std::string& CategoriaEntrada,
                                  double RegimeEspecial);
bool ValidaSituacaoTributariaIPI(const std::string& CST, bool MostraMensagem,
                                 TEditImposto* Aliquota, TEditImposto* Valor, TDBCheckBox* Libera);
bool ValidaSituacaoTributariaPISCOFINS(const std::string& CST, bool MostraMensagem,
                                       TEditImposto* AliquotaPIS, TEditImposto* ValorPIS,
                                       TEditImposto* AliquotaCOFINS, TEditImposto* ValorCOFINS,
                                       TDBCheckBox* LiberaPIS, TDBCheckBox* LiberaCOFINS);

bool ValidaCFOPEntrada(double CFOP);
// Descricao is the data-aware label beside the code: it receives the
// credit's description, or an empty text when the credit is refused.
bool ValidaTipoCreditoPISCOFINS(TDBControlLink* Descricao, double CFOP, double TipoCredito);
bool ValidaBaseCreditoPISCOFINS(TDBControlLink* Descricao, double CFOP, double BaseCredito);
// A natural person may take the PIS/COFINS situation only when the
// situation allows it; otherwise a warning and False.
bool ValidaPISCOFINSPessoaFisica(const std::string& CST, double Fornecedor);

void CalculaICMSDesonerado(double& ValorICMS, double& ValorDesonerado, double Base, double Aliquota,
                           double AliquotaDesoneracao);

// The DIFAL calculation form for the item: an automatic rule (when the
// unified note and the automatic rules are on), the fiscal classification's
// exception, the supplier's form; "U" when none applies.
std::string BuscaFormaCalculoDifal(const std::string& CSTICMS, const std::string& UFOrigem,
                                   const std::string& UFDestino, double Fornecedor, double Material,
                                   double CategoriaEntrada, double NaturezaEstabelecimento,
                                   double EnquadramentoEstabelecimento, double ClassificacaoFiscal,
                                   double CFOP, TDateTime DataEntrada);
double CalculaDiferencialAliquota(const Variant& AliquotaICMS, const Variant& AliquotaICMSOrigem);
double CalculaBaseDifal(const std::string& Forma, double ValorMercadoria,
                        double DiferencialAliquota, double AliquotaEstadoOrigem,
                        double AliquotaICMSInterno, double LiberaBase, double BaseDigitada);
double CalculaValorDifal(const std::string& Forma, double ValorMercadoria,
                         double DiferencialAliquota, double AliquotaEstadoOrigem,
                         double AliquotaICMSInterno, double BaseDifal);
void CalculaDifal(const std::string& Forma, double& ValorDifal, double& BaseDifal,
                  double ValorMercadoria, double DiferencialAliquota, double AliquotaEstadoOrigem,
                  double AliquotaICMSInterno, double LiberaBase, double BaseDigitada);

// The note's automatic tax lines made again from its items (the lines the
// clerk typed stay): the old ones go and the new ones come together, in the
// caller's transaction or in one of their own. Every save that changes a
// note's items calls it before it commits, so no item is ever stored
// without its lines.
void RegeraTributacaoNotaEntrada(const Variant& SequencialNota);

// The warehouse's name when it is the company's and the material's stock
// there is active; otherwise the reason is shown and the answer is empty.
std::string ValidaAlmoxarifadoNotaEntrada(double codigo_almoxarifado, double codigo_empresa,
                                          double codigo_material);

}  // namespace vorta
