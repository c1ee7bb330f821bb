#pragma once
// The frame's business rules that read the database: the ICMS of an
// incoming-note item with the apportioning of the note's discount and
// accessory expenses, checks of CNPJs, order categories, boletos, weighings
// and rights, and one-query lookups and formatters.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

// The item's shares of the note's discount and accessory expenses, its ICMS
// base and value. Rate, reduction and base are read and written; ValorICMS
// and the two shares are written. Flags are 0 or 1. Where the tax is inside
// the price (company country 5860) a base taken from the price is stored net
// of its tax; a base carried over is net already and keeps its value.
void CalculaICMSItemEntrada(double& Aliquota, double& Reducao, double& Base, double Diferimento,
                            int SituacaoEspecial, int IgnoraDesconto, double SequencialItem,
                            double SequencialNota, int CalculaValor, int AtualizaBase,
                            double& ValorICMS, double& RateioAcessorias, double& RateioDesconto,
                            int AjustaRateio, int TipoTributacao, double IPINaBase, double Frete,
                            double AcessoriasNota, double TotalNota, double ValorItem,
                            double DescontoNota);
// Gives the cents lost in apportioning to the note's largest item: when this
// item is it, the shares take what the stored items leave over.
void AjustaRateioItemEntrada(double& RateioDesconto, double& RateioAcessorias, double ValorItem,
                             double DescontoNota, double AcessoriasNota, double SequencialItem,
                             double SequencialNota);

// The database's check of the CNPJ; the empty mask is not valid.
bool CNPJValido(const std::string& CNPJ);
// 0 (no category) is valid; an unknown or switched-off category tells the
// person so and is not.
bool ValidaCategoriaPedido(int Categoria);

class TDBEdit;

// Enables the deferral edit when the tax situation allows deferral
// (Permite 1; -1 looks it up for the situation); otherwise disables it and
// zeroes its field.
void HabilitaDiferimento(const std::string& Situacao, TDBEdit* Edit, int Permite);
// The nature's ST operation, without ST when the tax value is 0. Tipos is
// the caller's list of nature types as SQL literals ("'S', 'E'" or "1, 2").
Variant BuscaOperacaoSTDief(const std::string& Tipos, double ValorImposto, const Variant& Natureza);
// Whether boletos of the charge kind may be printed on the account; warns
// when Avisa and they may not.
bool VerificaHomologacaoBoleto(const std::string& Conta, bool Avisa, const Variant& TipoCobranca,
                               const Variant& ContaCorrente);
// Whether the title's boleto may be printed: homologated, and its note's
// NF-e authorised (or issued in contingency). Modo is not read.
bool PermiteImprimirBoleto(const std::string& Modo, const Variant& Titulo);
// Every charge kind and account of the note's titles passes.
bool PermiteImprimirBoletosNota(const Variant& Nota);
// Why the weighing cannot close the romaneio; empty when it can.
std::string ValidaPesagemRomaneio(const Variant& Romaneio, const Variant& Pesagem);
// Aborts, after telling the user, when they may not manifest a CT-e.
void VerificaPermissaoCTe();
// The entity's ATIVA; 0 when there is no such entity.
int EntidadeAtiva(const Variant& Entidade);
// The region code of the client's state; empty without a state.
std::string RegiaoUFCliente(const Variant& Cliente);
// Whether the user released the payable title's due date (1) or not (0).
int VerificaLiberacaoVencimento(const std::string& Titulo, const std::string& Usuario,
                                TDateTime Vencimento, const Variant& Fornecedor,
                                const Variant& Empresa);
// The receivable title's number as the company writes it; empty without
// the configuration row.
std::string FormataNumeroTituloReceber(const std::string& Titulo, const std::string& Separador,
                                       const std::string& Formato, const Variant& Parcela,
                                       const Variant& Empresa);

}  // namespace vorta
