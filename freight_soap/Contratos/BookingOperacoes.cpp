// Bookings and the records of single cargo operations. The eight booking
// records keep the order of their members as the platform sends them.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosBookingOperacoes[] = R"cat(
contract Dominio.ObjetosDeValor.WebService.Carga:Booking Cargas=Booking2/Booking
  ProtocolReferenceIntegration string nil always
  ClientReference string nil always
  Reference string nil always
  ModeOfTransport int always
  TypeOfTransport int always
  Status Dominio.ObjetosDeValor.WebService.Carga:BookingStatus nil always
  Portage Dominio.ObjetosDeValor.WebService.Carga:BookingPortage nil always
  Container Dominio.ObjetosDeValor.WebService.Carga:BookingContainer nil always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingStatus Cargas=BookingStatus2/BookingStatus
  ShipmentStatus int always
  StatusMaritme Dominio.ObjetosDeValor.WebService.Carga:BookingStatusMaritme nil always
  StatusAir Dominio.ObjetosDeValor.WebService.Carga:BookingStatusAir nil always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingStatusMaritme Cargas=BookingStatusMaritme2/BookingStatusMaritme
  StatusCode string nil always
  StatusDateTime dateTime always
  UTCTimeDifference string nil always
  StatusLocation string nil always
  StatusRemarks string nil always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingStatusAir Cargas=BookingStatusAir2/BookingStatusAir
  StatusCode string nil always
  StatusDateTime dateTime always
  UTCTimeDifference string nil always
  StatusLocation string nil always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingPortage Cargas=BookingPortage2/BookingPortage
  Freight Dominio.ObjetosDeValor.WebService.Carga:BookingPortageFreight nil always
  RoutingInformation Dominio.ObjetosDeValor.WebService.Carga:BookingPortageRoutingInformation nil always
  CargoDetails Dominio.ObjetosDeValor.WebService.Carga:BookingPortageCargoDetails nil always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingPortageFreight Cargas=BookingPortageFreight2/BookingPortageFreight
  BookingDate dateTime always
  BookingNumber int always
  Despachante string nil always
  PortOfLoading string nil always
  PortOfLoadingETS dateTime always
  PortOfDischargeETA dateTime always
  RevisionOfDeparture dateTime always
  Departure dateTime always
  RevisionArrival dateTime always
  FinalArrival dateTime always
  GateOutDestination dateTime always
  ShippingLineSCACCode string nil always
  OceanBLNo string nil always
  VoyageNo string nil always
  VesselName string nil always
  ShipmentMovement int always
  CargoDeadline dateTime always
  DraftDeadline dateTime always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingPortageRoutingInformation Cargas=BookingPortageRoutingInformation2/BookingPortageRoutingInformation
  RoutingCode int always
  VoyageNo int always
  VesselName string nil always
  PortOfoadingLocation string nil always
  PortOfLoading dateTime always
  PortOfDischargLocation string nil always
  PortOfDischarge dateTime always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingPortageCargoDetails Cargas=BookingPortageCargoDetails2/BookingPortageCargoDetails
  TotalNumberOfPackages int always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingContainer Cargas=BookingContainer2/BookingContainer
  ContainerDetails Dominio.ObjetosDeValor.WebService.Carga:BookingContainerDetails nil always
contract Dominio.ObjetosDeValor.WebService.Carga:BookingContainerDetails Cargas=BookingContainerDetails2/BookingContainerDetails
  EmptyGate dateTime always
  TerminalName string nil always
  ContainerAtCY dateTime always
  ContainerNumber string nil always
  SealNumber string nil always
  EmptyGateInDestination dateTime always
contract Dominio.ObjetosDeValor.WebService.Carga:RetornoBooking Cargas=RetornoBooking2/RetornoBooking
  CodigoMensagem int opt
  Mensagem string opt nil
  ProtocoloReferencia string opt nil
  Status boolean opt
contract Dominio.ObjetosDeValor.WebService.Carga:AjusteDatasPedido Cargas=AjusteDatasPedido2/AjusteDatasPedido
  DataPrevisaoEntrega string opt nil
  DataValidade string opt nil
  ProtocoloPedido int opt
contract Dominio.ObjetosDeValor.WebService.Carga:CargaAgrupadaAguardandoIntegracao Cargas=CargaAgrupadaAguardandoIntegracao2/CargaAgrupadaAguardandoIntegracao
  CargasFilhas Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaFilhaAguardandoIntegracao opt nil
  ProtocoloCarga int opt
contract Dominio.ObjetosDeValor.WebService.Carga:CargaFilhaAguardandoIntegracao Cargas=CargaFilhaAguardandoIntegracao2/CargaFilhaAguardandoIntegracao
  ProtocoloCarga int opt
contract Dominio.ObjetosDeValor.WebService.Carga:CargaDocumentos Cargas=CargaDocumentos2/CargaDocumentos
  Conhecimentos Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTe opt nil
  PesoBruto decimal opt
  PesoLiquido decimal opt
  ProtocoloCarga int opt
  ValorFrete decimal opt
  ValorFreteAPagar decimal opt
  ValorFreteEmbarcador decimal opt
  ValorFreteLiquido decimal opt
  ValorICMS decimal opt
contract Dominio.ObjetosDeValor.WebService.Carga:CargaPreCalculoFrete Cargas=CargaPreCalculoFrete2/CargaPreCalculoFrete
  DadosPedidos Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaPreCalculoFreteDadosPedido opt nil
  ProtocoloCarga int opt
  ProtocoloTipoOperacao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:CargaPreCalculoFreteDadosPedido Cargas=CargaPreCalculoFreteDadosPedido2/CargaPreCalculoFreteDadosPedido
  PesoCargaPedido decimal opt
  ProtocoloPedido int opt
contract Dominio.ObjetosDeValor.WebService.Carga:CargaRotaFrete Cargas=CargaRotaFrete2/CargaRotaFrete
  Polilinha string opt nil
  ProtocoloCarga int opt
  TempoViagemMinutos int opt
  TipoUltimoPontoRoteirizacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoUltimoPontoRoteirizacao opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:EmbarqueContainer Cargas=EmbarqueContainer2/EmbarqueContainer
  CodigoIntegracaoContainer string opt nil
  DataEmbarque string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:PostagemCorreios Cargas=PostagemCorreios2/PostagemCorreios
  NumeroEtiqueta string opt nil
  NumeroPedidoEmbarcador string opt nil
  PLP string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:ValePedagio Cargas=ValePedagio2/ValePedagio
  CompraComEixosSuspensos boolean opt
  NumeroValePedagio string opt nil
  Observacao string opt nil
  PracasValePedagio Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPracaValePedagio opt nil
  ProtocoloCarga int opt
  QuantidadeEixos int opt
  TipoIntegradora Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoIntegracao opt
  ValorTotalValePedagio decimal opt
contract Dominio.ObjetosDeValor.WebService.Carga:PracaValePedagio Cargas=PracaValePedagio2/PracaValePedagio
  CodigoPraca int opt
  ConcessionariaCodigo int opt
  ConcessionariaNome string opt nil
  NomePraca string opt nil
  NomeRodovia string opt nil
  Valor decimal opt
)cat";
// clang-format on

}  // namespace vorta
