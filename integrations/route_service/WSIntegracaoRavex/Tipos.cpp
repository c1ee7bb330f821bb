// The message types of the trips: members in travelling order.
#include "integrations/route_service/WSIntegracaoRavex/Comum.h"

namespace vorta {

// clang-format off
extern const char kTiposViagemRavex[] = R"cat(
contract R:Viagem WSIntegracaoRavex=Viagem/Viagem
  Identificador string opt
  EstimativaInicio dateTime always
  EstimativaFim dateTime always
  IdCliente int nil always
  IdEmbarcador int nil always
  IdUnidade int nil always
  CNPJUnidade string opt
  IdCooperativa int nil always
  IdTransportadora int nil always
  CodigoOrigem string opt
  Origem string opt
  CodigoDestino string opt
  Destino string opt
  TemperaturaMinima int nil always
  TemperaturaMaxima int nil always
  Produto string opt
  Observacoes string opt
  Motorista string opt
  Placa string opt
  FoneMotorista string opt
  Tipo string opt
  Peso decimal nil always
  Valor decimal nil always
  Cubagem decimal nil always
  ViagemPrioritaria int always
  Entregas R:ArrayOfEntrega opt
  NumeroOrdemCarregamento string opt
  QtdCaixas int always
  PossuiOrdemEspecial boolean always
  InicioCarregamento dateTime nil always
  FimCarregamento dateTime nil always
  InicioPreFrio dateTime nil always
contract R:Entrega WSIntegracaoRavex=Entrega/Entrega
  Sequencia int always
  Codigo string opt
  Referencia string opt
  Latitude decimal nil always
  Longitude decimal nil always
  EstimativaInicio dateTime always
  EstimativaFim dateTime always
  Peso decimal nil always
  Cubagem decimal nil always
  Valor decimal nil always
  Endereco string opt
  Bairro string opt
  Cidade string opt
  TipoCliente string opt
  NotasFiscais R:ArrayOfNotaFiscal opt
  QtdCaixas int always
  TempoEntrega int nil always
  IniRecebManha string opt
  FimRecebManha string opt
  IniRecebTarde string opt
  FimRecebTarde string opt
contract R:NotaFiscal WSIntegracaoRavex=NotaFiscal/NotaFiscal
  Sequencia int always
  Numero string opt
  Serie int nil always
  TipoOperacao string opt
  Referencia string opt
  EstimativaInicio dateTime always
  EstimativaFim dateTime always
  Peso decimal nil always
  PesoLiquido decimal nil always
  Cubagem decimal nil always
  Valor decimal nil always
  Observacoes string opt
  CodigoVendedor string opt
  CodigoPromotor string opt
  CodigoSupervisor string opt
  CodigoGerente string opt
  IdVendedor string opt
  NomeVendedor string opt
  FoneVendedor string opt
  EmailVendedor string opt
  NomeSupervisor string opt
  FoneSupervisor string opt
  EmailSupervisor string opt
  IdPromotor string opt
  NomePromotor string opt
  FonePromotor string opt
  EmailPromotor string opt
  IdGerente string opt
  NomeGerente string opt
  FoneGerente string opt
  EmailGerente string opt
  Itens R:ArrayOfItem opt
  DivisaoEmpresarial int nil always
  NumeroOrdem string opt
  QtdCaixas int always
  OrdemEspecial boolean always
  NumeroPedido int nil always
contract R:Item WSIntegracaoRavex=Item/Item
  Sequencia int always
  Codigo string opt
  Descricao string opt
  Unidade string opt
  Quantidade decimal always
  ValorUnitario decimal always
  PesoUnitario decimal always
  PesoTotalBruto decimal always
  PesoTotalLiquido decimal always
  PesoLiquidoUnitario decimal always
  CubagemUnitaria decimal always
  Lote string opt
  ValidoAte dateTime nil always
  FabricadoEm dateTime nil always
  DiasValidade int always
contract R:Retorno WSIntegracaoRavex=Retorno2/Retorno WSIntegracaoRavex=Retorno/Retorno
  Id int always
  Mensagem string opt
  Identificador string opt
array R:ArrayOfEntrega of R:Entrega WSIntegracaoRavex
array R:ArrayOfNotaFiscal of R:NotaFiscal WSIntegracaoRavex
array R:ArrayOfItem of R:Item WSIntegracaoRavex
)cat";
// clang-format on

}  // namespace vorta
