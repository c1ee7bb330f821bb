// The records only the MDF-e service uses.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosMDFe[] = R"cat(
contract VEZ.WebService:PaginacaoOfMDFeUBGeyIFJ MDFe=PaginacaoOfMDFeUBGeyIFJ2/PaginacaoOfMDFeUBGeyIFJ
  Itens Dominio.ObjetosDeValor.WebService.MDFe:ArrayOfMDFe opt nil
  NumeroTotalDeRegistro int opt
contract Dominio.ObjetosDeValor.WebService.MDFe:MDFe MDFe=MDFe2/MDFe
  Chave string opt nil
  ChavesDeCTe @arrays:ArrayOfstring opt nil
  DataAutorizacao dateTime opt
  DataEmissao string opt nil
  Numero int opt
  PDF string opt nil
  Protocolo int opt
  ProtocoloAutorizacao string opt nil
  ProtocolosDeCTe @arrays:ArrayOfint opt nil
  Serie int opt
  StatusMDFe Dominio.Enumeradores:StatusMDFe opt
  TransportadoraEmitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  UFDestino string opt nil
  UFOrigem string opt nil
  XML string opt nil
  XMLAutorizacao string opt nil
contract Dominio.ObjetosDeValor.WebService.MDFe:ProtocoloMDFeManual MDFe=ProtocoloMDFeManual2/ProtocoloMDFeManual
  protocoloMDFeManual int opt
contract Dominio.ObjetosDeValor.WebService.MDFe:MDFeManual MDFe=MDFeManual2/MDFeManual
  ListaCIOT Dominio.ObjetosDeValor.MDFe:ArrayOfCIOT opt nil
  ListaValePedagio Dominio.ObjetosDeValor.MDFe:ArrayOfValePedagio opt nil
  Motoristas Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista opt nil
  ProtocolosDasCargas @arrays:ArrayOfint opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
contract Dominio.ObjetosDeValor.MDFe:CIOT MDFe=CIOT2/CIOT
  CNPJCPFResponsavel string opt nil
  Numero string opt nil
contract Dominio.ObjetosDeValor.WebService.MDFe:MDFeAquaviario MDFe=MDFeAquaviario2/MDFeAquaviario
  Destino Dominio.ObjetosDeValor:Localidade opt nil
  MDFe Dominio.ObjetosDeValor.WebService.MDFe:MDFe opt nil
  Origem Dominio.ObjetosDeValor:Localidade opt nil
  PortoDesembarque Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  PortoEmbarque Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  TerminaisDestino Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTerminalPorto opt nil
  TerminaisOrigem Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTerminalPorto opt nil
  TipoModalMDFe Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModalMDFe opt
  TransportadoraEmitente Dominio.ObjetosDeValor:Empresa opt nil
  UsarDadosCTe boolean opt
  UsarSeguroCTe boolean opt
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
contract VEZ.WebService:RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU MDFe=RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2/RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfMDFeUBGeyIFJ opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfMDFeUBGeyIFJ MDFe=RetornoOfMDFeUBGeyIFJ2/RetornoOfMDFeUBGeyIFJ
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.MDFe:MDFe opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfProtocoloMDFeManualUBGeyIFJ MDFe=RetornoOfProtocoloMDFeManualUBGeyIFJ2/RetornoOfProtocoloMDFeManualUBGeyIFJ
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.MDFe:ProtocoloMDFeManual opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfStatusMDFeCgwIm_SdB MDFe=RetornoOfStatusMDFeCgwIm_SdB2/RetornoOfStatusMDFeCgwIm_SdB
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.Enumeradores:StatusMDFe opt
  Status boolean opt
)cat";
// clang-format on

}  // namespace vorta
