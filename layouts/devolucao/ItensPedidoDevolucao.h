#pragma once
// What the forms that describe a returned product as its order billed it
// share: the item query (each product under the order's billing text, unit
// and reverse operation, then the discounts and the client's Suframa code
// as text rows) and the carried-total lines between their sheets.
#include <string>

namespace vorta {

class TNotaDevolucao;

// The three parts joined, without an order; the return bound as
// :ID_DEVOLUCAO_CLIENTE.
const char* ItensPedidoDevolucao();

// Where a form of the family prints its totals, transport and volumes.
struct TRodapePedidoDevolucao {
  int LinhaTotais1, Base, Icms, Produtos;
  int LinhaTotais2, Frete, Despesas, Ipi, Total;
  int LinhaTransporte1, Transportadora, TipoFrete, Placa, Cnpj;
  bool PlacaCondensada;
  int LinhaTransporte2, Endereco, Cidade, Uf, Inscricao;
  int LinhaVolumes, Volumes, Especie, PesoBruto, PesoLiquido;
};
void ImprimeTotaisPedidoDevolucao(TNotaDevolucao& n, const TRodapePedidoDevolucao& p);
// The gross weight only for an exempt client.
void ImprimeTransportePedidoDevolucao(TNotaDevolucao& n, const TRodapePedidoDevolucao& p);

// An exempt client (TIPO_PESSOA "E") shows the blank CNPJ and "ISENTO".
std::string DocumentoPedidoDevolucao(const TNotaDevolucao& n);
std::string InscricaoPedidoDevolucao(const TNotaDevolucao& n);

// The operation code trimmed with a point after its first digit (1.202).
std::string CfopComPonto(const std::string& Codigo);

}  // namespace vorta
