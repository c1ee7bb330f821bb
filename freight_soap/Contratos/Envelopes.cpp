// The result envelope every operation answers with (RetornoOf...) and the
// page of a longer list it may carry (PaginacaoOf...).
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosEnvelopes[] = R"cat(
contract VEZ.WebService:PaginacaoOfCarregamentoYCIsJlsP Cargas=PaginacaoOfCarregamentoYCIsJlsP2/PaginacaoOfCarregamentoYCIsJlsP
  Itens Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfCarregamento opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfint Cargas=PaginacaoOfint2/PaginacaoOfint CTe=PaginacaoOfint2/PaginacaoOfint
  Itens @arrays:ArrayOfint opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfModeloVeicularYCIsJlsP Cargas=PaginacaoOfModeloVeicularYCIsJlsP2/PaginacaoOfModeloVeicularYCIsJlsP
  Itens Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfModeloVeicular opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfProtocolosoGuvdyq5 Cargas=PaginacaoOfProtocolosoGuvdyq52/PaginacaoOfProtocolosoGuvdyq5
  Itens Dominio.ObjetosDeValor.Embarcador.Documentos:ArrayOfProtocolos opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfProtocolosVQbIXuKl Cargas=PaginacaoOfProtocolosVQbIXuKl2/PaginacaoOfProtocolosVQbIXuKl NFe=PaginacaoOfProtocolosVQbIXuKl2/PaginacaoOfProtocolosVQbIXuKl
  Itens Dominio.ObjetosDeValor.WebService.Carga:ArrayOfProtocolos opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H Cargas=PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2/PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H
  Itens Dominio.ObjetosDeValor.WebService.Pedido:ArrayOfRetornoAlteracaoPedido opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfTipoCargaEmbarcadorYCIsJlsP Cargas=PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2/PaginacaoOfTipoCargaEmbarcadorYCIsJlsP
  Itens Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTipoCargaEmbarcador opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfTipoOperacaoYCIsJlsP Cargas=PaginacaoOfTipoOperacaoYCIsJlsP2/PaginacaoOfTipoOperacaoYCIsJlsP
  Itens Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTipoOperacao opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfValePedagioVQbIXuKl Cargas=PaginacaoOfValePedagioVQbIXuKl2/PaginacaoOfValePedagioVQbIXuKl
  Itens Dominio.ObjetosDeValor.WebService.Carga:ArrayOfValePedagio opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:RetornoOfAgrupamentoCargaYCIsJlsP Cargas=RetornoOfAgrupamentoCargaYCIsJlsP2/RetornoOfAgrupamentoCargaYCIsJlsP
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.Carga:AgrupamentoCarga opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl Cargas=RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2/RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaAgrupadaAguardandoIntegracao opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfCargaCancelamentog6I2ue_Sm Cargas=RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2/RetornoOfArrayOfCargaCancelamentog6I2ue_Sm
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.CargaCancelamento:ArrayOfCargaCancelamento opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfCargaIntegracaoVQbIXuKl Cargas=RetornoOfArrayOfCargaIntegracaoVQbIXuKl2/RetornoOfArrayOfCargaIntegracaoVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaIntegracao opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfCargaSituacaoVQbIXuKl Cargas=RetornoOfArrayOfCargaSituacaoVQbIXuKl2/RetornoOfArrayOfCargaSituacaoVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaSituacao opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfCargaVQbIXuKl Cargas=RetornoOfArrayOfCargaVQbIXuKl2/RetornoOfArrayOfCargaVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCarga opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfDocumentacaooGuvdyq5 Cargas=RetornoOfArrayOfDocumentacaooGuvdyq52/RetornoOfArrayOfDocumentacaooGuvdyq5
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.Documentos:ArrayOfDocumentacao opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfEDINotfisYCIsJlsP Cargas=RetornoOfArrayOfEDINotfisYCIsJlsP2/RetornoOfArrayOfEDINotfisYCIsJlsP
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfEDINotfis opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfProtocolosVQbIXuKl Cargas=RetornoOfArrayOfProtocolosVQbIXuKl2/RetornoOfArrayOfProtocolosVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:ArrayOfProtocolos opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfRateioFreteProdutoknUzgH84 Cargas=RetornoOfArrayOfRateioFreteProdutoknUzgH842/RetornoOfArrayOfRateioFreteProdutoknUzgH84
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfRateioFreteProduto opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfstringuHEDJ7Dj Cargas=RetornoOfArrayOfstringuHEDJ7Dj2/RetornoOfArrayOfstringuHEDJ7Dj
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto @arrays:ArrayOfstring opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfboolean Cargas=RetornoOfboolean2/RetornoOfboolean NFe=RetornoOfboolean2/RetornoOfboolean CTe=RetornoOfboolean2/RetornoOfboolean MDFe=RetornoOfboolean2/RetornoOfboolean
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto boolean opt
  Status boolean opt
contract VEZ.WebService:RetornoOfCargaCancelamentoVQbIXuKl Cargas=RetornoOfCargaCancelamentoVQbIXuKl2/RetornoOfCargaCancelamentoVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:CargaCancelamento opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfCargapqvO6z3K Cargas=RetornoOfCargapqvO6z3K2/RetornoOfCargapqvO6z3K
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga.Resumo:Carga opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfCargaVQbIXuKl Cargas=RetornoOfCargaVQbIXuKl2/RetornoOfCargaVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:Carga opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfCarregamentoPreCargaYCIsJlsP Cargas=RetornoOfCarregamentoPreCargaYCIsJlsP2/RetornoOfCarregamentoPreCargaYCIsJlsP
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.Carga:CarregamentoPreCarga opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfint Cargas=RetornoOfint2/RetornoOfint NFe=RetornoOfint2/RetornoOfint
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto int opt
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU Cargas=RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2/RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfCarregamentoYCIsJlsP opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfint51p1vPsU Cargas=RetornoOfPaginacaoOfint51p1vPsU2/RetornoOfPaginacaoOfint51p1vPsU CTe=RetornoOfPaginacaoOfint51p1vPsU2/RetornoOfPaginacaoOfint51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfint opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU Cargas=RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2/RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfModeloVeicularYCIsJlsP opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU Cargas=RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2/RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfProtocolosoGuvdyq5 opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU Cargas=RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2/RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU NFe=RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2/RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfProtocolosVQbIXuKl opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU Cargas=RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2/RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU Cargas=RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2/RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfTipoCargaEmbarcadorYCIsJlsP opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU Cargas=RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2/RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfTipoOperacaoYCIsJlsP opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU Cargas=RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2/RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfValePedagioVQbIXuKl opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfProtocolosVQbIXuKl Cargas=RetornoOfProtocolosVQbIXuKl2/RetornoOfProtocolosVQbIXuKl
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.Carga:Protocolos opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX Cargas=RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2/RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX NFe=RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2/RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.Enumeradores:RetornoSolicitacaoCancelamento opt
  Status boolean opt
contract VEZ.WebService:RetornoOfstring Cargas=RetornoOfstring2/RetornoOfstring NFe=RetornoOfstring2/RetornoOfstring CTe=RetornoOfstring2/RetornoOfstring MDFe=RetornoOfstring2/RetornoOfstring
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto string opt nil
  Status boolean opt
)cat";
// clang-format on

}  // namespace vorta
