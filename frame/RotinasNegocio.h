#pragma once
// The frame's business rules that read the database: the ICMS of an
// incoming-note item with the apportioning of the note's discount and
// accessory expenses, and checks of CNPJs and order categories.
#include <string>

namespace vorta {

// The item's shares of the note's discount and accessory expenses, its ICMS
// base and value. Rate, reduction and base are read and written; ValorICMS
// and the two shares are written. Flags are 0 or 1.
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

}  // namespace vorta
