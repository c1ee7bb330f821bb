// The operations of IMDFe, in slot order: their parameters in order and
// the XML name of the result contract.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kOperacoesMDFe[] = R"cat(
operation BuscarMDFes VEZ.WebService:RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
  protocoloIntegracaoCarga int
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarMDFesPorCarga VEZ.WebService:RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
  protocoloIntegracaoCarga int
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarMDFesPorPeriodo VEZ.WebService:RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
  dataInicial string
  dataFinal string
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarMDFePorProtocolo VEZ.WebService:RetornoOfMDFeUBGeyIFJ
  protocoloMDFe int
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
operation SolicitarEncerramentoMDFePorChaveCTe VEZ.WebService:RetornoOfboolean
  chaveCTe string
operation EnviarArquivoXMLMDFe VEZ.WebService:RetornoOfstring
  arquivo @message:StreamBody
operation ConsultaStatusMDFePorChaveCTe VEZ.WebService:RetornoOfStatusMDFeCgwIm_SdB
  chaveCTe string
operation SolicitarEmissaoMDFe VEZ.WebService:RetornoOfProtocoloMDFeManualUBGeyIFJ
  mdfeManual Dominio.ObjetosDeValor.WebService.MDFe:MDFeManual
operation BuscarMDFesPorMDFeManual VEZ.WebService:RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
  protocoloIntegracaoMDFeManual int
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation EnviarMDFeAquaviario VEZ.WebService:RetornoOfboolean
  mdfeAquaviario Dominio.ObjetosDeValor.WebService.MDFe:MDFeAquaviario
operation AtualizarSituacaoMDFeAquaviario VEZ.WebService:RetornoOfboolean
  chaveMDFe string
  statusMDFe Dominio.Enumeradores:StatusMDFe
  protocolo string
  dataEvento dateTime
  mensagemRetornoSefaz string
  motivo string
)cat";
// clang-format on

}  // namespace vorta
