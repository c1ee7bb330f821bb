// A cargo and its orders as the cargo service takes and reports them:
// the load record, its protocols, situation, cancellation and notes.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosRegistrosCarga[] = R"cat(
contract Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracao Cargas=CargaIntegracao2/CargaIntegracao
  AcondicionamentoCarga Dominio.ObjetosDeValor.Embarcador.Enumeradores:AcondicionamentoCarga opt nil
  Adicional1 string opt nil
  Adicional2 string opt nil
  Adicional3 string opt nil
  Adicional4 string opt nil
  Adicional5 string opt nil
  Adicional6 string opt nil
  Adicional7 string opt nil
  AntecipacaoICMS boolean opt
  Averbacao Dominio.ObjetosDeValor.Embarcador.Carga:Averbacao opt nil
  BlocosCarregamento Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfBlocoCarregamento opt nil
  CFOP int opt
  CNPJsDestinatariosNaoAutorizados @arrays:ArrayOfstring opt nil
  CTes Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfCTe opt nil
  CanalEntrega Dominio.ObjetosDeValor.Embarcador.Pedido:CanalEntrega opt nil
  CanalVenda Dominio.ObjetosDeValor.Embarcador.Pedido:CanalVenda opt nil
  CargaDePreCarga boolean opt
  CargaPaletizada boolean opt
  CargaRefrigeradaPrecisaEnergia boolean opt
  CentroCusto Dominio.ObjetosDeValor.Embarcador.Carga:CentroCusto opt nil
  ChavesCTes @arrays:ArrayOfstring opt nil
  ClienteAdicional Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  ClienteDonoContainer Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  ClientePropostaComercial Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  ClusterRota string opt nil
  CodigoAgrupamento string opt nil
  CodigoAgrupamentoCarregamento string opt nil
  CodigoBooking int opt
  CodigoIntegracaoRota string opt nil
  CodigoOrdemServico int opt
  CodigoPedidoCliente string opt nil
  Companhia string opt nil
  CondicaoExpedicao string opt nil
  Container Dominio.ObjetosDeValor.Embarcador.Carga:Container opt nil
  ContainerADefinir boolean opt
  ContemCargaPerigosa boolean opt
  ContemCargaRefrigerada boolean opt
  CubagemTotal decimal opt
  DadosTransporteMaritimo Dominio.ObjetosDeValor.WebService.Carga:DadosTransporteMaritimo opt nil
  DataAgendamento string opt nil
  DataAnulacaoCarga string opt nil
  DataCancelamentoCarga string opt nil
  DataColeta string opt nil
  DataCriacaoCarga string opt nil
  DataCriacaoRemessa string opt nil
  DataCriacaoVenda string opt nil
  DataEstufagem string opt nil
  DataFinalAcerto string opt nil
  DataFinalCarregamento string opt nil
  DataInclusaoBooking string opt nil
  DataInclusaoPCP string opt nil
  DataInicialAcerto string opt nil
  DataInicioCarregamento string opt nil
  DataInicioViagem string opt nil
  DataPrevisaoChegadaDestinatario string opt nil
  DataPrevisaoEntrega string opt nil
  DataPrevisaoInicioViagem string opt nil
  DataSeparacaoMercadoria string opt nil
  DataTerminoCarregamento string opt nil
  DataUltimaLiberacao string opt nil
  DataValidade string opt nil
  DeliveryTerm string opt nil
  Deposito Dominio.ObjetosDeValor.Embarcador.Pedido:Deposito opt nil
  DescricaoCarrierNavioViagem string opt nil
  DescricaoRota string opt nil
  DescricaoTipoPropostaFeeder string opt nil
  Despachante Dominio.ObjetosDeValor.WebService.Carga:Despachante opt nil
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Destino Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  DetalheEntrega Dominio.ObjetosDeValor.Embarcador.Carga:TipoDetalhe opt nil
  DiasItinerario int opt
  DiasRestricaoEntrega Dominio.ObjetosDeValor.Embarcador.Enumeradores:ArrayOfDiaSemana opt nil
  DiasUteisPrazoTransportador int opt
  Distancia decimal opt
  Distribuicoes Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfDistribuicao opt nil
  Doca Dominio.ObjetosDeValor.Embarcador.Carga:Doca opt nil
  ETA string opt nil
  ETS string opt nil
  Embarcador Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Embarque string opt nil
  EmpresaResponsavel Dominio.ObjetosDeValor.Embarcador.Carga:EmpresaResponsavel opt nil
  EntregaAgendada boolean opt
  Especie Dominio.ObjetosDeValor.WebService.Carga:Especie opt nil
  ExecaoCab boolean opt nil
  Expedidor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  FaixaTemperatura Dominio.ObjetosDeValor.Embarcador.Carga:FaixaTemperatura opt nil
  FecharCargaAutomaticamente boolean opt
  Filial Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
  FilialVenda Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
  FormaAverbacaoCTE Dominio.Enumeradores:FormaAverbacaoCTE opt nil
  FreeDeten int opt
  FreteNegociado Dominio.ObjetosDeValor.Embarcador.Carga:FreteNegociado opt nil
  FreteRota Dominio.ObjetosDeValor.Embarcador.Frete:FreteRota opt nil
  Fronteira Dominio.ObjetosDeValor.Embarcador.Logistica:Fronteira opt nil
  FuncionarioGerente Dominio.ObjetosDeValor.Embarcador.Carga:Funcionario opt nil
  FuncionarioSupervisor Dominio.ObjetosDeValor.Embarcador.Carga:Funcionario opt nil
  FuncionarioVendedor Dominio.ObjetosDeValor.Embarcador.Carga:Funcionario opt nil
  GrupoFreteMaterial string opt nil
  HoraPrevisaoEntrega string opt nil
  HorarioEntrega Dominio.ObjetosDeValor.Embarcador.Carga:TipoDetalhe opt nil
  IDLoteTrizy int opt
  IDPropostaTrizy int opt
  IMOClasse string opt nil
  IMOSequencia string opt nil
  IMOUnidade string opt nil
  IdAutorizacao string opt nil
  IdentificacaoAdicional string opt nil
  ImpressoraNumero string opt nil
  InLand Dominio.ObjetosDeValor.WebService.Carga:InLand opt nil
  IndicadorPOF string opt nil
  IndicativoColetaEntrega Dominio.ObjetosDeValor.Embarcador.Enumeradores:IndicativoColetaEntrega opt
  KMAsfaltoAteDestino decimal opt
  KMChaoAteDestino decimal opt
  Lacres @arrays:ArrayOfstring opt nil
  MasterBL string opt nil
  ModeloVeicular Dominio.ObjetosDeValor.Embarcador.Carga:ModeloVeicular opt nil
  Motoristas Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista opt nil
  NaoAtualizarDadosDoPedido boolean opt
  NaoGlobalizarPedido boolean opt
  Navio string opt nil
  NavioViagem Dominio.ObjetosDeValor.WebService.Carga:NavioViagem opt nil
  NecessarioAjudante boolean opt
  NecessitaAverbacao boolean opt
  NotasFiscais Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscal opt nil
  NumeroAcerto int opt
  NumeroAutorizacaoColetaEntrega string opt nil
  NumeroBL string opt nil
  NumeroBooking string opt nil
  NumeroCE string opt nil
  NumeroCIOT string opt nil
  NumeroCarga string opt nil
  NumeroCombis decimal opt
  NumeroCombisPagas decimal opt
  NumeroControlePedido string opt nil
  NumeroDIEmbarque string opt nil
  NumeroEXP string opt nil
  NumeroEntregasFinais int opt
  NumeroLacre1 string opt nil
  NumeroLacre2 string opt nil
  NumeroLacre3 string opt nil
  NumeroOSMae string opt nil
  NumeroOrdem string opt nil
  NumeroOrdemServico string opt nil
  NumeroPager string opt nil
  NumeroPaletes int opt
  NumeroPaletesFracionado decimal opt
  NumeroPaletesPagos decimal opt
  NumeroPedidoCliente string opt nil
  NumeroPedidoDevolucao string opt nil
  NumeroPedidoEmbarcador string opt nil
  NumeroPedidoICT string opt nil
  NumeroPedidoProvisorio string opt nil
  NumeroPedidoTrocaNota string opt nil
  NumeroPreCarga string opt nil
  NumeroRastreioCorreios string opt nil
  NumeroSemiPaletes decimal opt
  NumeroSemiPaletesPagos decimal opt
  Observacao string opt nil
  ObservacaoCTe string opt nil
  ObservacaoInterna string opt nil
  ObservacaoLocalEntrega string opt nil
  ObservacaoProposta string opt nil
  ObservacaoTransportador string opt nil
  Onda string opt nil
  OperadorCargaCPF string opt nil
  OperadorCargaEmail string opt nil
  OperadorCargaNome string opt nil
  Ordem string opt nil
  OrdemColeta int opt
  OrdemColetaProgramada int opt
  OrdemEntrega int opt
  Origem Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  PagamentoMaritimo Dominio.ObjetosDeValor.Embarcador.Enumeradores:PagamentoMaritimo opt nil
  ParametroIdentificacaoCliente string opt nil
  PedidoDeDevolucao boolean opt
  PedidoDeSVMTerceiro boolean opt
  PedidoPallet boolean opt
  PedidoTrocaNota boolean opt
  PercentualADValorem decimal opt
  PeriodoEntrega Dominio.ObjetosDeValor.Embarcador.Carga:TipoDetalhe opt nil
  PermiteQuebraPedidoMultiplosCarregamentos boolean opt
  PesoBruto decimal opt
  PesoLiquido decimal opt
  PesoTotalPaletes decimal opt
  PontoPartida Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  PortoChegada string opt nil
  PortoDestino Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  PortoOrigem Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  PortoSaida string opt nil
  PortoViagemDestino Dominio.ObjetosDeValor.WebService.Carga:PortoViagem opt nil
  PortoViagemOrigem Dominio.ObjetosDeValor.WebService.Carga:PortoViagem opt nil
  PossuiGenset boolean opt
  PossuiPendenciaRoteirizacao boolean opt
  PrevisaoEntregaTransportador string opt nil
  ProcessamentoEspecial Dominio.ObjetosDeValor.Embarcador.Carga:TipoDetalhe opt nil
  ProdutoPredominante Dominio.ObjetosDeValor.Embarcador.Pedido:Produto opt nil
  ProdutoVolumoso boolean opt
  Produtos Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfProduto opt nil
  PropostaComercial Dominio.ObjetosDeValor.Embarcador.Carga:PropostaComercial opt nil
  ProtocoloCarga int opt
  ProtocoloCotacao long opt
  ProtocoloPedido int opt
  ProvedorOS Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  QuantidadeConhecimentosTaxaDocumentacao int opt
  QuantidadeContainerBooking int opt
  QuantidadeTipoContainerReserva int opt
  QuantidadeVolumes int opt
  RealizarCobrancaTaxaDocumentacao boolean opt
  Recebedor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  RefEXPTransferencia string opt nil
  RegiaoDestino Dominio.ObjetosDeValor.Embarcador.Localidade:Regiao opt nil
  Remetente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Reserva string opt nil
  RestricaoEntrega string opt nil
  Resumo string opt nil
  RotaEmbarcador string opt nil
  SenhaAgendamentoEntrega string opt nil
  SituacaoCarga Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCarga opt
  StatusEXP Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusEXP opt nil
  StatusPedidoEmbarcador Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusPedidoEmbarcador opt nil
  TaraContainer int opt
  Temperatura string opt nil
  TemperaturaObservacao string opt nil
  TerminalPortoDestino Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
  TerminalPortoOrigem Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
  TipoCalculoCargaFracionada Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCalculoCargaFracionada opt nil
  TipoCargaEmbarcador Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador opt nil
  TipoContainerReserva Dominio.ObjetosDeValor.Embarcador.Carga:TipoContainer opt nil
  TipoDocumentoAverbacao Dominio.Enumeradores:TipoDocumentoAverbacao opt nil
  TipoEmbarque string opt nil
  TipoOperacao Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao opt nil
  TipoPagamento Dominio.Enumeradores:TipoPagamento opt
  TipoPedido Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPedido opt nil
  TipoProbe Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoProbe opt nil
  TipoPropostaFeeder Dominio.Enumeradores:TipoPropostaFeeder opt nil
  TipoRateioProdutos Dominio.Enumeradores:TipoRateioProdutos opt
  TipoSeguro string opt nil
  TipoServico string opt nil
  TipoServicoCarga Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoServicoCarga opt nil
  TipoTomador Dominio.Enumeradores:TipoTomador opt
  Tomador Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Transbordo Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTransbordo opt nil
  TransportadoraEmitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  UsarOutroEnderecoDestino boolean opt
  UsarOutroEnderecoOrigem boolean opt
  UsuarioCriacaoRemessa string opt nil
  UtilizarTipoTomadorInformado boolean opt
  ValidarNumeroContainer boolean opt
  ValorCusteioSVM decimal opt
  ValorCustoFrete decimal opt
  ValorDescarga decimal opt
  ValorFrete Dominio.ObjetosDeValor.Embarcador.Frete:FreteValor opt nil
  ValorFreteCalculado boolean opt
  ValorFreteCobradoCliente decimal opt
  ValorFreteFilialEmissora Dominio.ObjetosDeValor.Embarcador.Frete:FreteValor opt nil
  ValorFreteInformativo decimal opt
  ValorPedagio decimal opt
  ValorTaxaDocumento decimal opt
  ValorTaxaFeeder decimal opt
  ValorTotalPaletes decimal opt
  ValorTotalPedido decimal opt
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
  VeiculoDaNota Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
  Vendedor string opt nil
  ViaTransporte Dominio.ObjetosDeValor.WebService.Carga:ViaTransporte opt nil
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
  ViagemJaFoiFinalizada boolean opt
  ViagemLongoCurso Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
  ZonaTransporte Dominio.ObjetosDeValor.Embarcador.Carga:TipoDetalhe opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:DadosTransporteMaritimo Cargas=DadosTransporteMaritimo2/DadosTransporteMaritimo
  CodigoContratoFOB string opt nil
  CodigoIdentificacaoCarga string opt nil
  CodigoNCM string opt nil
  CodigoPortoCarregamentoTransbordo string opt nil
  CodigoPortoDestinoTransbordo string opt nil
  CodigoRota string opt nil
  CodigoViagem string opt nil
  DataBooking string opt nil
  DataDepositoContainer string opt nil
  DataETADestino string opt nil
  DataETADestinoFinal string opt nil
  DataETASegundaOrigem string opt nil
  DataETASegundoDestino string opt nil
  DataETATransbordo string opt nil
  DataETSTransbordo string opt nil
  DataRetiradaContainerDestino string opt nil
  DescricaoIdentificacaoCarga string opt nil
  DescricaoPortoCarregamentoTransbordo string opt nil
  DescricaoPortoDestinoTransbordo string opt nil
  FretePrepaid Dominio.ObjetosDeValor.Embarcador.Enumeradores:FretePrepaid opt
  Halal string opt nil
  Incoterm string opt nil
  MensagemTransbordo string opt nil
  MetragemCarga string opt nil
  NomeNavioTransbordo string opt nil
  NumeroBL string opt nil
  NumeroViagem string opt nil
  NumeroViagemTransbordo string opt nil
  SegundaDataDeadLineCarga string opt nil
  SegundaDataDeadLineDraf string opt nil
  TipoEnvio string opt nil
  Transbordo string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:Despachante Cargas=Despachante2/Despachante
  Codigo string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:Especie Cargas=Especie2/Especie
  Codigo string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:InLand Cargas=InLand2/InLand
  Codigo string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:NavioViagem Cargas=NavioViagem2/NavioViagem
  Codigo string opt nil
  DataDeadLCarga string opt nil
  DataDeadLine string opt nil
  Nome string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:PortoViagem Cargas=PortoViagem2/PortoViagem
  Codigo string opt nil
  Descricao string opt nil
  Pais string opt nil
  SiglaPais string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:ViaTransporte Cargas=ViaTransporte2/ViaTransporte
  Codigo string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:Protocolos Cargas=Protocolos4/Protocolos2 NFe=Protocolos4/Protocolos CTe=Protocolos2/Protocolos
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  ParametroIdentificacaoCliente string opt nil
  RastreamentoPedido string opt nil
  Remetente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  protocoloIntegracaoCarga int opt
  protocoloIntegracaoPedido int opt
contract Dominio.ObjetosDeValor.WebService.Carga:CargaSituacao Cargas=CargaSituacao2/CargaSituacao
  Mensagem string opt nil
  NumeroCarga string opt nil
  ProtocoloCarga int opt
  SituacaoCarga Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCarga opt
contract Dominio.ObjetosDeValor.WebService.Carga:CargaCancelamento Cargas=CargaCancelamento4/CargaCancelamento2
  DataCancelamento string opt nil
  MotivoCancelamento string opt nil
  MotivoRejeicaoCancelamento string opt nil
  SituacaoCancelamento Dominio.ObjetosDeValor.Embarcador.Enumeradores:RetornoSolicitacaoCancelamento opt
  UsuarioERP string opt nil
  UsuarioRozudedududez string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:Pedido Cargas=Pedido7/Pedido3 NFe=Pedido2/Pedido
  CNPJsDestinatariosNaoAutorizados @arrays:ArrayOfstring opt nil
  CargaRefrigeradaPrecisaEnergia boolean opt
  CentroCusto Dominio.ObjetosDeValor.Embarcador.Carga:CentroCusto opt nil
  CodigoBooking int opt
  CodigoOrdemServico int opt
  Container Dominio.ObjetosDeValor.Embarcador.Carga:Container opt nil
  ContainerADefinir boolean opt
  ContemCargaPerigosa boolean opt
  ContemCargaRefrigerada boolean opt
  CubagemTotal decimal opt
  DataFinalCarregamento string opt nil
  DataInicioCarregamento string opt nil
  DataPrevisaoEntrega string opt nil
  DescricaoCarrierNavioViagem string opt nil
  DescricaoTipoPropostaFeeder string opt nil
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Destino Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  Embarcador Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  EmpresaResponsavel Dominio.ObjetosDeValor:Empresa opt nil
  ExecaoCap boolean opt nil
  Expedidor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  FormaAverbacaoCTE Dominio.Enumeradores:FormaAverbacaoCTE opt
  NecessitaAverbacao boolean opt
  NotasFiscais Dominio.ObjetosDeValor.WebService.Carga:ArrayOfNotaFiscal opt nil
  NumeroBL string opt nil
  NumeroBooking string opt nil
  NumeroLacre1 string opt nil
  NumeroLacre2 string opt nil
  NumeroLacre3 string opt nil
  NumeroOrdemServico string opt nil
  NumeroPedido string opt nil
  NumeroPedidoEmbarcador string opt nil
  Observacao string opt nil
  ObservacaoLocalEntrega string opt nil
  ObservacaoProposta string opt nil
  Ordem string opt nil
  Origem Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  PalletAgrupamento string opt nil
  PedidoCancelado boolean opt
  PercentualADValorem decimal opt
  PesoBruto decimal opt
  PortoDestino Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  PortoOrigem Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  PossuiCTe boolean opt
  PossuiNFS boolean opt
  PossuiNFSManual boolean opt
  Produtos Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfCargaPedidoProduto opt nil
  ProdutosPedido Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfProduto opt nil
  PropostaComercial Dominio.ObjetosDeValor.Embarcador.Carga:PropostaComercial opt nil
  Protocolo int opt
  ProvedorOS Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  QuantidadeConhecimentosTaxaDocumentacao int opt
  QuantidadeContainerBooking int opt
  QuantidadeTipoContainerReserva int opt
  QuantidadeVolumes int opt
  RealizarCobrancaTaxaDocumentacao boolean opt
  Recebedor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Remetente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  TaraContainer int opt
  Temperatura string opt nil
  TemperaturaObservacao string opt nil
  TerminalPortoDestino Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
  TerminalPortoOrigem Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
  TipoCargaEmbarcador Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador opt nil
  TipoContainerReserva Dominio.ObjetosDeValor.Embarcador.Carga:TipoContainer opt nil
  TipoDocumentoAverbacao Dominio.Enumeradores:TipoDocumentoAverbacao opt
  TipoOperacao Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao opt nil
  TipoPagamento Dominio.Enumeradores:TipoPagamento opt
  TipoPropostaFeeder Dominio.Enumeradores:TipoPropostaFeeder opt
  TipoRateio Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoEmissaoCTeDocumentos opt
  TipoServicoCarga Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoServicoCarga opt nil
  TipoTomador Dominio.Enumeradores:TipoTomador opt
  Tomador Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Transbordo Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTransbordo opt nil
  TransportadoraEmitente Dominio.ObjetosDeValor:Empresa opt nil
  TransportadoraEmitentePedido Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  UsarOutroEnderecoDestino boolean opt
  UsarOutroEnderecoOrigem boolean opt
  ValidarNumeroContainer boolean opt
  ValorDescarga decimal opt
  ValorFrete Dominio.ObjetosDeValor.Embarcador.Frete:FreteValor opt nil
  ValorFreteCalculado boolean opt
  ValorPedagio decimal opt
  ValorTaxaDocumento decimal opt
  ValorTotalPaletes decimal opt
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
  ViagemJaFoiFinalizada boolean opt
  ViagemLongoCurso Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:NotaFiscal Cargas=NotaFiscal4/NotaFiscal NFe=NotaFiscal3/NotaFiscal
  Chave string opt nil
  DataEmissao dateTime opt
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Emitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Numero int opt
  Peso decimal opt
  PossuiCTe boolean opt
  PossuiNFS boolean opt
  PossuiNFSManual boolean opt
  Produtos Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfProduto opt nil
  Serie string opt nil
  TipoOperacaoNotaFiscal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoOperacaoNotaFiscal opt
  Valor decimal opt
  ValorFrete decimal opt
  Volumes int opt
contract Dominio.ObjetosDeValor.WebService.Carga:Carga Cargas=Carga4/Carga2
  CargaDePreCarga boolean opt
  DataCriacaoCarga string opt nil
  DataPrevisaoEntrega string opt nil
  Destino string opt nil
  FilialOrigem string opt nil
  Motoristas Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista opt nil
  NumeroCarga string opt nil
  Origem string opt nil
  Pedidos Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPedido opt nil
  Protocolo int opt
  TipoCarga Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador opt nil
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracaoCompleta Cargas=CargaIntegracaoCompleta2/CargaIntegracaoCompleta
  DataCriacaoCarga string opt nil
  FecharCargaAutomaticamente boolean opt nil
  Filial Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
  NumeroCarga string opt nil
  NumeroPreCarga string opt nil
  Pedidos Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPedido opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:CodigosIntegracao Cargas=CodigosIntegracao2/CodigosIntegracao
  CodigoIntegracaoFilial string opt nil
  NumeroCarga string opt nil
  NumeroPedidoEmbarcador string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:DadosTransporte Cargas=DadosTransporte2/DadosTransporte
  Motoristas Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista opt nil
  NumeroCarga string opt nil
  ProtocoloCarga int opt
  Reboque1 Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
  Reboque2 Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
contract Dominio.ObjetosDeValor.WebService.Carga:CargaAtualizacaoRolagem Cargas=CargaAtualizacaoRolagem2/CargaAtualizacaoRolagem
  Container Dominio.ObjetosDeValor.Embarcador.Carga:Container opt nil
  Lacre1 string opt nil
  Lacre2 string opt nil
  Lacre3 string opt nil
  NumeroCarga string opt nil
  PortoDestino Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  PortoOrigem Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  ProtocoloCarga int opt
  TerminalPortoDestino Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
  TerminalPortoOrigem Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
  Transbordo Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTransbordo opt nil
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
)cat";
// clang-format on

}  // namespace vorta
