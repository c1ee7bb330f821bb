// The operations of ICargas, in slot order: their parameters in order and
// the XML name of the result contract.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kOperacoesCargas[] = R"cat(
operation GerarEncaixeRetira VEZ.WebService:RetornoOfArrayOfProtocolosVQbIXuKl
  carregamentoIntegracao Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:Carregamento
operation AtualizarPLPeObejtoPostalCorreios VEZ.WebService:RetornoOfboolean
  postagensCorreios Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPostagemCorreios
operation RecebimentoBooking VEZ.WebService:RetornoOfboolean
  booking Dominio.ObjetosDeValor.WebService.Carga:Booking
operation SolicitarPreCalculoCarga VEZ.WebService:RetornoOfboolean
  cargaIntegracaoPreCalculo Dominio.ObjetosDeValor.WebService.Carga:CargaPreCalculoFrete
operation InformarRotaCarga VEZ.WebService:RetornoOfboolean
  rotaFrete Dominio.ObjetosDeValor.WebService.Carga:CargaRotaFrete
operation IntegrarValePedagioCarga VEZ.WebService:RetornoOfboolean
  integracaoValePedagio Dominio.ObjetosDeValor.WebService.Carga:ValePedagio
operation InformarDadosTransporteCarga VEZ.WebService:RetornoOfboolean
  dadosTransporte Dominio.ObjetosDeValor.WebService.Carga:DadosTransporte
operation InformarEmbarqueContainer VEZ.WebService:RetornoOfboolean
  embarqueContainer Dominio.ObjetosDeValor.WebService.Carga:EmbarqueContainer
operation GerarCarregamento VEZ.WebService:RetornoOfint
  carregamento Dominio.ObjetosDeValor.Embarcador.Carga:Carregamento
operation AjustarDatasPedido VEZ.WebService:RetornoOfboolean
  ajusteDatasPedido Dominio.ObjetosDeValor.WebService.Carga:AjusteDatasPedido
operation CallbackIntegracaoBooking VEZ.WebService:RetornoOfboolean
  retornoBooking Dominio.ObjetosDeValor.WebService.Carga:RetornoBooking
operation SalvarDocumentoTransporte VEZ.WebService:RetornoOfint
  documentoTransporte Dominio.ObjetosDeValor.WebService.Rest:DocumentoTransporte
operation AdicionarCargaCompleta VEZ.WebService:RetornoOfint
  cargaIntegracaoCompleta Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracaoCompleta
operation EnviarCancelamentoCarga VEZ.WebService:RetornoOfboolean
  envioCancelamentoCarga Dominio.ObjetosDeValor.WebService.CargaCancelamento:EnvioCancelamentoCarga
operation EnviarCargaDocumentos VEZ.WebService:RetornoOfboolean
  cargaDocumentos Dominio.ObjetosDeValor.WebService.Carga:CargaDocumentos
operation ConfirmarFrete VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation InformarSeparacaoMercadoria VEZ.WebService:RetornoOfboolean
  protocolo int
  percentualSeparacao int
  separacaoMercadoriaConfirmada boolean
operation SalvarNavioViagemDirecao VEZ.WebService:RetornoOfboolean
  viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem
operation AlterarQuantidadeContainerBooking VEZ.WebService:RetornoOfboolean
  novaQuantidade int
  numeroBooking string
operation BuscarCargasPorTransportador VEZ.WebService:RetornoOfArrayOfCargaVQbIXuKl
operation BuscarCargasPorTransportadorV2 VEZ.WebService:RetornoOfArrayOfCargaVQbIXuKl
  naoRetornarCargasComplementares boolean nil
operation ConfirmarIntegracaoCargaTransportador VEZ.WebService:RetornoOfstring
  protocolo int
operation EncerrarCarga VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
  ObservacaoEncerramento string
operation BuscaTiposDeOperacao VEZ.WebService:RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU
  inicio int
  limite int
operation BuscarModelosVeiculares VEZ.WebService:RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU
  inicio int
  limite int
operation BuscarTiposDeCargaEmbarcador VEZ.WebService:RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU
  inicio int
  limite int
operation ConsultarCargaAtivaPorNumero VEZ.WebService:RetornoOfProtocolosVQbIXuKl
  numeroCarga string
operation AtualizarPedido VEZ.WebService:RetornoOfboolean
  dadosIntegracao Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracao
  protocoloCarga int
  protocoloPedido int
operation AdicionarCarga VEZ.WebService:RetornoOfProtocolosVQbIXuKl
  cargaIntegracao Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracao
operation AdicionarAgrupamentoDeCargas VEZ.WebService:RetornoOfint
  Agrupador Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:Agrupador
operation AgruparCargas VEZ.WebService:RetornoOfint
  ProtocoloCargas @arrays:ArrayOfint
operation AtualizarCarga VEZ.WebService:RetornoOfboolean
  cargaIntegracao Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracao
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation AtualizarValorFrete VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  valorFrete Dominio.ObjetosDeValor.Embarcador.Frete:FreteValor
operation AtualizarStatusPreCarga VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  etapas Dominio.ObjetosDeValor.WebService.GestaoPatio:ArrayOfAtualizacaoStatusEtapa
operation AtualizarRolagemCarga VEZ.WebService:RetornoOfboolean
  cargaAtualizacaoRolagem Dominio.ObjetosDeValor.WebService.Carga:CargaAtualizacaoRolagem
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation BuscarCarga VEZ.WebService:RetornoOfArrayOfCargaIntegracaoVQbIXuKl
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation BuscarCargasAgrupadasAguardandoIntegracao VEZ.WebService:RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
operation ConfirmarIntegracaoCargasAgrupadas VEZ.WebService:RetornoOfboolean
  ListaProtocoloCarga @arrays:ArrayOfint
operation BuscarSituacaoCarga VEZ.WebService:RetornoOfArrayOfCargaSituacaoVQbIXuKl
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation BuscarDocumentacao VEZ.WebService:RetornoOfArrayOfDocumentacaooGuvdyq5
  protocolo Dominio.ObjetosDeValor.Embarcador.Documentos:Protocolos
operation BuscarDocumentacoesPendentesIntegracao VEZ.WebService:RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU
  inicio int
  limite int
operation BuscarCargasPendentesIntegracao VEZ.WebService:RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
  inicio int
  limite int
  codigoIntegracaoTipoOperacao string
  codigoIntegracaoFilial string
operation BuscarCargasRedespachoPendenteIntegracao VEZ.WebService:RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
  inicio int
  limite int
operation AdicionarPedido VEZ.WebService:RetornoOfProtocolosVQbIXuKl
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  cargaIntegracao Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracao
operation TransferirPedidoEntreCargas VEZ.WebService:RetornoOfboolean
  protocoloOriginal Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  protocoloFinal Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation RemoverPedido VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation ConfirmarIntegracaoCarga VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation FecharCarga VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
operation AverbarCarga VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
  codigoBooking int
  numeroBooking string
  codigoOrdemServico int
  numeroOrgemServico string
  forma Dominio.Enumeradores:FormaAverbacaoCTE
  novoValorMercadoria decimal
operation BloquearCancelamentoCarga VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
  codigoBooking int
  numeroBooking string
  codigoOrdemServico int
  numeroOrgemServico string
operation InformarSinitroAvariaCarga VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
  codigoBooking int
  numeroBooking string
  codigoOrdemServico int
  numeroOrgemServico string
  chaveCTe string
operation BuscarCargasAguardandoConfirmacaoCancelamento VEZ.WebService:RetornoOfPaginacaoOfint51p1vPsU
  inicio int
  limite int
operation ConfirmarRecebimentoCancelamentoCarga VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
operation SolicitarCancelamentoDaCarga VEZ.WebService:RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  protocoloIntegracaoCarga int
  motivoDoCancelamento string
  usuarioERPSolicitouCancelamento string
operation SolicitarCancelamentoDosDocumentosDaCarga VEZ.WebService:RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  protocoloIntegracaoCarga int
  motivoDoCancelamento string
  usuarioERPSolicitouCancelamento string
operation SolicitarCancelamentoDoPedido VEZ.WebService:RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
  protocoloIntegracaoPedido int
  motivoDoCancelamento string
operation ConsultarDetalhesCancelamentoDaCarga VEZ.WebService:RetornoOfCargaCancelamentoVQbIXuKl
  protocoloIntegracaoCarga int
operation ConsultarDetalhesCancelamentoDocumentosDaCarga VEZ.WebService:RetornoOfCargaCancelamentoVQbIXuKl
  protocoloIntegracaoCarga int
operation ConsultarRateioFreteProdutos VEZ.WebService:RetornoOfArrayOfRateioFreteProdutoknUzgH84
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation BuscarCargaPorCodigosIntegracao VEZ.WebService:RetornoOfArrayOfCargaIntegracaoVQbIXuKl
  codigosIntegracao Dominio.ObjetosDeValor.WebService.Carga:CodigosIntegracao
operation BuscarResumoCargaPorCodigosIntegracao VEZ.WebService:RetornoOfCargapqvO6z3K
  codigosIntegracao Dominio.ObjetosDeValor.WebService.Carga:CodigosIntegracao
operation BuscarCarregamentoEmMontagemPendenteIntegracao VEZ.WebService:RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
  inicio int
  limite int
operation BuscarCarregamentosPendentesIntegracao VEZ.WebService:RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU
  inicio int
  limite int
operation BuscarPreCarga VEZ.WebService:RetornoOfCarregamentoPreCargaYCIsJlsP
  protocoloPreCarga int
operation ConfirmarIntegracaoCarregamento VEZ.WebService:RetornoOfboolean
  protocolo int
operation ConfirmarIntegracaoCarregamentoEmMontagem VEZ.WebService:RetornoOfboolean
  protocolo int
operation VincularCargas VEZ.WebService:RetornoOfboolean
  protocolos Dominio.ObjetosDeValor.WebService.Carga:ArrayOfProtocolos
operation BloquearCargaFilaCarregamento VEZ.WebService:RetornoOfboolean
  protocolo int
operation LiberarCargaFilaCarregamento VEZ.WebService:RetornoOfboolean
  protocolo int
operation LiberarEmissaoSemNFe VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
operation SolicitarEnvioEmailDocumentosDaCarga VEZ.WebService:RetornoOfboolean
  protocoloIntegracaoCarga int
  emails string
operation ConfirmarImpressaoCarga VEZ.WebService:RetornoOfboolean
  protocolo int
operation ConfirmarIntegracaoCargaComCanhotosDigitalizados VEZ.WebService:RetornoOfboolean
  protocolo int
operation AlterarNumeroCarga VEZ.WebService:RetornoOfboolean
  protocoloCarga int
  numeroCarga string
operation RemoverOutrosNumerosCarga VEZ.WebService:RetornoOfboolean
  protocoloCarga int
  numeroCarga string
operation ConsultarCargaPedido VEZ.WebService:RetornoOfboolean
  protocoloPedido int
operation InformarInicioViagemCarga VEZ.WebService:RetornoOfboolean
  protocoloCarga int
  dataHora string
operation BuscarCargasCanceladasPorTransportador VEZ.WebService:RetornoOfArrayOfCargaCancelamentog6I2ue_Sm
operation ConfirmarIntegracaoCancelamentoTransportador VEZ.WebService:RetornoOfstring
  protocolo int
operation BuscarDiarioBordo VEZ.WebService:RetornoOfstring
  protocoloCarga int
operation AlterarPedido VEZ.WebService:RetornoOfboolean
  alteracaoPedido Dominio.ObjetosDeValor.WebService.Pedido:AlteracaoPedido
operation AtualizarModeloVeicularCarga VEZ.WebService:RetornoOfboolean
  modeloVeicular Dominio.ObjetosDeValor.Embarcador.Carga:ModeloVeicular
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
operation BuscarReciboValePedagio VEZ.WebService:RetornoOfstring
  protocoloCarga int
operation BuscarListaReciboValePedagio VEZ.WebService:RetornoOfArrayOfstringuHEDJ7Dj
  protocoloCarga int
operation BuscarDocumentoCIOT VEZ.WebService:RetornoOfstring
  protocoloCarga int
operation ConsultarAlteracoesPedidosFinalizadas VEZ.WebService:RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
  inicio int
  limite int
operation BuscarCargasComCanhotosDigitalizados VEZ.WebService:RetornoOfPaginacaoOfint51p1vPsU
  inicio int
  limite int
operation CriarFaixaTemperatura VEZ.WebService:RetornoOfboolean
  codigoIntegracao string
  descricao string
  faixaInicial decimal
  faixaFinal decimal
operation AtualizarFaixaTemperatura VEZ.WebService:RetornoOfboolean
  codigoIntegracao string
  descricao string
  faixaInicial decimal nil
  faixaFinal decimal nil
operation BuscarEDINotfisCargas VEZ.WebService:RetornoOfArrayOfEDINotfisYCIsJlsP
  dataHoraInicio string
operation BuscarAgrupamentoCarga VEZ.WebService:RetornoOfAgrupamentoCargaYCIsJlsP
  protocoloCarga int
operation ConfirmarConsultaAlteracoesPedidosFinalizadas VEZ.WebService:RetornoOfboolean
  protocolosIntegracaoPedido @arrays:ArrayOfint
operation BuscarCargaPedidoDestinado VEZ.WebService:RetornoOfArrayOfCargaVQbIXuKl
operation BuscarDetalhesValePedagio VEZ.WebService:RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU
  protocoloCarga int
operation ConfirmarIntegracaoCargaPedidoDestinado VEZ.WebService:RetornoOfboolean
  protocolo int
operation DisponibilizarCargaPedidosDestinadoParaSeparacao VEZ.WebService:RetornoOfboolean
  pedidos Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPedido
operation BuscarCargaPorTransportador VEZ.WebService:RetornoOfCargaVQbIXuKl
  protocoloCarga int
operation SalvarProduto VEZ.WebService:RetornoOfboolean
  produto Dominio.ObjetosDeValor.Embarcador.Pedido:Produto
operation IniciarViagem VEZ.WebService:RetornoOfboolean
  chaveCTe string
  dataInicioViagem string
  nomeEmpurrador string
operation FinalizarViagem VEZ.WebService:RetornoOfboolean
  chaveCTe string
  dataFinalViagem string
operation AtualizarPrevisaoEntrega VEZ.WebService:RetornoOfboolean
  chaveCTe string
  dataPrevisaoEntrega string
)cat";
// clang-format on

}  // namespace vorta
