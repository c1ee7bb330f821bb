// The operations of INFe, in slot order: their parameters in order and
// the XML name of the result contract.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kOperacoesNFe[] = R"cat(
operation BuscarNotasFiscaisVinculadas VEZ.WebService:RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
  protocoloCarga int
  protocoloPedido int
  chaveCTe string
  inicio int
  limite int
operation EnviarStreamImagemCanhoto VEZ.WebService:RetornoOfstring
  imagem @message:StreamBody
operation EnviarImagemCanhotoLeituraOCR VEZ.WebService:RetornoOfboolean
  usuario int
  tokenImagem string
operation EnviarImagemCanhoto VEZ.WebService:RetornoOfboolean
  latitude string
  longitude string
  usuario int
  canhoto int
  tokenImagem string
  dataEntregaNotaCliente dateTime nil
  chaveNFe string
  numeroNota int
  serieNota int
  cnpjCpfEmissor string
operation BuscarCargasAguardandoNotasFiscais VEZ.WebService:RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
  inicio int
  limite int
  codigoTipoOperacao string
operation ConfirmarRecebimentoCargaAguardandoNotasFiscais VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation EnviarArquivoXMLNFe VEZ.WebService:RetornoOfstring
  arquivo @message:StreamBody
operation IntegrarNotasFiscais VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  TokensXMLNotasFiscais Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfTokenNF
operation IntegrarNotasFiscaisComAverbacaoeValePedagio VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  TokensXMLNotasFiscais Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfTokenNF
  Averbacao Dominio.ObjetosDeValor.Embarcador.Carga:Averbacao
  ValePedagio Dominio.ObjetosDeValor.MDFe:ValePedagio
operation IntegrarNotaFiscal VEZ.WebService:RetornoOfint
  tokenXML Dominio.ObjetosDeValor.Embarcador.NFe:TokenNF
operation InformarCancelamentoNotaFiscal VEZ.WebService:RetornoOfboolean
  protocoloNFe int
operation IntegrarNotaFiscalPorPedido VEZ.WebService:RetornoOfboolean
  Pedido Dominio.ObjetosDeValor.WebService.Carga:Pedido
  TokenXMLNotaFiscal Dominio.ObjetosDeValor.Embarcador.NFe:TokenNF
operation SolicitarNotasFiscais VEZ.WebService:RetornoOfboolean
  protocoloCarga int
operation BuscarCanhotosAvulsos VEZ.WebService:RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU
  protocoloIntegracaoCarga int
  inicio int
  limite int
operation BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario VEZ.WebService:RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
  inicio int
  limite int
operation ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario VEZ.WebService:RetornoOfboolean
  protocoloNFe int
operation ExcluirNotaFiscalPorChave VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  chaveNFe string
operation ExcluirNotaFiscal VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  protocoloNotaFiscal int
operation RemoverNotaFiscal VEZ.WebService:RetornoOfboolean
  notaFiscal Dominio.ObjetosDeValor.WebService.Carga:NotaFiscal
operation InformarNotasFiscaisPorNumeroControle VEZ.WebService:RetornoOfboolean
  notasFiscais Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscal
  NumeroControle string
operation InformarDadosContabeisNotaFiscal VEZ.WebService:RetornoOfboolean
  notasFiscais Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscal
operation IntegrarDadosNotasFiscais VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  notasFiscais Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscal
operation EnviarStreamImagemOcorrencia VEZ.WebService:RetornoOfstring
  imagem @message:StreamBody
operation EnviarDigitalizacaoCanhoto VEZ.WebService:RetornoOfboolean
  canhotoIntegracao Dominio.ObjetosDeValor.Embarcador.NFe:Canhoto
operation EnviarImagemOcorrencia VEZ.WebService:RetornoOfboolean
  usuario int
  ocorrencia int
  tokenImagem string
operation BuscarCanhotosNotasFiscaisDigitalizados VEZ.WebService:RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU
  inicio int
  limite int
operation ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais VEZ.WebService:RetornoOfboolean
  protocolo int
operation BuscarCanhoto VEZ.WebService:RetornoOfCanhotoNotaFiscal6G1AQy_Sx
  protocolo int
operation BuscarCanhotoPorChaveNFe VEZ.WebService:RetornoOfCanhotoNotaFiscal6G1AQy_Sx
  chaveNFe string
operation SolicitarCancelamentoDoPedido VEZ.WebService:RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  protocoloIntegracaoPedido int
  motivoDoCancelamento string
operation EnvioNFeColeta VEZ.WebService:RetornoOfboolean
  numeroOS string
  numeroContainer string
  taraContainer decimal notnil
  listaLacres @arrays:ArrayOfstring
  listaChaves @arrays:ArrayOfstring
operation BuscarNotasPorNumeroCarga VEZ.WebService:RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
  numerosCarga @arrays:ArrayOfstring
  dataCriacaoCargaInicial string
  dataCriacaoCargaFinal string
  codigoIntegracaoFilial string
  destinatario string
  codigoTipoOperacao string
operation EnviarXMLNotaFiscal VEZ.WebService:RetornoOfstring
  arquivo @message:StreamBody
operation VincularNotaFiscal VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  listaNotasFiscaisChaves Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscalChave
)cat";
// clang-format on

}  // namespace vorta
