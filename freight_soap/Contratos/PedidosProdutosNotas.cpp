// Orders, products, notes (NF-e) and their lots and volumes.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosPedidosProdutosNotas[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.NFe:Canhoto Cargas=Canhoto2/Canhoto NFe=Canhoto2/Canhoto
  ChaveAcesso string opt nil
  DataEntregaNota string opt nil
  DataEnvioCanhoto string opt nil
  ImagemCanhotoBase64 string opt nil
  Latitude string opt nil
  Longitude string opt nil
  NomeImagemCanhoto string opt nil
  Observacao string opt nil
  Protocolo int opt
  SituacaoCanhoto Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCanhoto opt
  SituacaoDigitalizacaoCanhoto Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoDigitalizacaoCanhoto opt
  TipoCanhoto Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCanhoto opt
contract Dominio.ObjetosDeValor.Embarcador.NFe:Lote Cargas=Lote2/Lote NFe=Lote2/Lote
  DataFabricacao dateTime opt
  DataValidade dateTime opt
  NumeroLote string opt nil
  QuantidadeLote decimal opt
contract Dominio.ObjetosDeValor.Embarcador.NFe:NotaFiscal Cargas=NotaFiscal5/NotaFiscal2 NFe=NotaFiscal4/NotaFiscal2
  AliquotaICMS decimal opt
  BaseCalculoICMS decimal opt
  BaseCalculoST decimal opt
  CFOPPredominante string opt nil
  Canhoto Dominio.ObjetosDeValor.Embarcador.NFe:Canhoto opt nil
  Chave string opt nil
  ChaveCTe string opt nil
  ClassificacaoNFe Dominio.ObjetosDeValor.Embarcador.Enumeradores:ClassificacaoNFe opt nil
  CodigoIntegracaoCliente string opt nil
  CodigoProduto string opt nil
  Contabilizacao Dominio.ObjetosDeValor.Embarcador.NFe:NotaFiscalContabilizacao opt nil
  Containeres Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfContainer opt nil
  Cubagem decimal opt
  DataEmissao string opt nil
  DataEmissaoDT string opt nil
  DataHoraCriacaoEmbrcador string opt nil
  DataPrevisao string opt nil
  DescricaoMercadoria string opt nil
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  DocumentoRecebidoViaNOTFIS boolean opt
  Emitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Expedidor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  GrauRisco string opt nil
  IBGEInicioPrestacao string opt nil
  InformacoesComplementares string opt nil
  KMRota decimal opt
  MasterBL string opt nil
  MetroCubico decimal opt
  ModalidadeFrete Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModalidadePagamentoFrete opt
  Modelo string opt nil
  ModeloVeicular string opt nil
  NCMPredominante string opt nil
  NaturezaOP string opt nil
  Numero int opt
  NumeroCanhoto string opt nil
  NumeroCarregamento string opt nil
  NumeroControleCliente string opt nil
  NumeroDT string opt nil
  NumeroDocumentoEmbarcador string opt nil
  NumeroOutroDocumento string opt nil
  NumeroPedido string opt nil
  NumeroReferenciaEDI string opt nil
  NumeroRomaneio string opt nil
  NumeroSolicitacao string opt nil
  NumeroTransporte string opt nil
  ObsPlaca string opt nil
  ObsTransporte string opt nil
  Observacao string opt nil
  PINSuframa string opt nil
  PesoAferido decimal opt
  PesoBruto decimal opt
  PesoLiquido decimal opt
  PesoMiligrama string opt nil
  Produtos Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfProduto opt nil
  Protocolo int opt
  QuantidadePallets decimal opt
  Recebedor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Rota string opt nil
  Serie string opt nil
  SituacaoNFeSefaz Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoNFeSefaz opt
  SubRota string opt nil
  TipoCarga Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador opt nil
  TipoDeCarga string opt nil
  TipoDocumento string opt nil
  TipoOperacao string opt nil
  TipoOperacaoNotaFiscal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoOperacaoNotaFiscal opt
  Tomador Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Ultimos7DigitosNumeroPedido string opt nil
  Valor decimal opt
  ValorCOFINS decimal opt
  ValorComponenteAdValorem decimal opt
  ValorComponenteAdicionalEntrega decimal opt
  ValorComponenteDescarga decimal opt
  ValorComponenteFreteCrossDocking decimal opt
  ValorComponentePedagio decimal opt
  ValorDesconto decimal opt
  ValorFrete decimal opt
  ValorFreteLiquido decimal opt
  ValorICMS decimal opt
  ValorIPI decimal opt
  ValorImpostoImportacao decimal opt
  ValorOutros decimal opt
  ValorPIS decimal opt
  ValorST decimal opt
  ValorSeguro decimal opt
  ValorTotalProdutos decimal opt
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
  Volumes Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfVolume opt nil
  VolumesTotal decimal opt
contract Dominio.ObjetosDeValor.Embarcador.NFe:NotaFiscalContabilizacao Cargas=NotaFiscalContabilizacao2/NotaFiscalContabilizacao NFe=NotaFiscalContabilizacao2/NotaFiscalContabilizacao
  CFOPEntrada string opt nil
  CalcularPisCofins boolean opt
  CodigoEmpresa int opt
  CodigoTransacaoRecebimento string opt nil
  CodigoUnicoNF string opt nil
  ContaTransacao string opt nil
  DataContabilizacao string opt nil
  DataOrdemVenda string opt nil
  DataRecebimentoFisico string opt nil
  Especie string opt nil
  EstruturaVenda string opt nil
  ItemFrete string opt nil
  NomeEmpresa string opt nil
  NumeroRecebimento int opt
  OrdemVenda string opt nil
  ReversaoRecebimento boolean opt
  TransacaoRecebimento string opt nil
  UC string opt nil
contract Dominio.ObjetosDeValor.Embarcador.NFe:Volume Cargas=Volume2/Volume NFe=Volume2/Volume
  Especie string opt nil
  MarcaVolume string opt nil
  Numeracao string opt nil
  NumeroLacre string opt nil
  PesoBruto decimal opt
  PesoLiquido decimal opt
  Quantidade int opt
contract Dominio.ObjetosDeValor.Embarcador.Pedido:BlocosPedidosCarregamento Cargas=BlocosPedidosCarregamento2/BlocosPedidosCarregamento
  BlocosCarregamento Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga:ArrayOfBlocoCarregamento opt nil
  ProtocoloPedido int opt
contract Dominio.ObjetosDeValor.Embarcador.Pedido:CanalEntrega Cargas=CanalEntrega2/CanalEntrega
  CodigoIntegracao string opt nil
  Descricao string opt nil
  Filial Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
contract Dominio.ObjetosDeValor.Embarcador.Pedido:CanalVenda Cargas=CanalVenda2/CanalVenda
  CodigoIntegracao string opt nil
  Descricao string opt nil
  Filial Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
contract Dominio.ObjetosDeValor.Embarcador.Pedido:Deposito Cargas=Deposito2/Deposito
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Pedido:FinalidadeProduto Cargas=FinalidadeProduto2/FinalidadeProduto NFe=FinalidadeProduto2/FinalidadeProduto
  CodigoIntegracao string opt nil
  Descricao string opt nil
  PlanoContaCredito Dominio.ObjetosDeValor.Embarcador.Financeiro:PlanoDeConta opt nil
  PlanoContaDebito Dominio.ObjetosDeValor.Embarcador.Financeiro:PlanoDeConta opt nil
contract Dominio.ObjetosDeValor.Embarcador.Pedido:LinhaSeparacao Cargas=LinhaSeparacao2/LinhaSeparacao NFe=LinhaSeparacao2/LinhaSeparacao
  CodigoIntegracao string opt nil
  Descricao string opt nil
  Filial Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
  NivelPrioridade int opt
  Roteiriza boolean opt
contract Dominio.ObjetosDeValor.Embarcador.Pedido:MarcaProduto Cargas=MarcaProduto2/MarcaProduto NFe=MarcaProduto2/MarcaProduto
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Pedido:Produto Cargas=Produto3/Produto NFe=Produto2/Produto
  Altura decimal opt
  AlturaCM decimal opt
  Atualizar boolean opt
  CSTICMS string opt nil
  Camada decimal opt
  Canal string opt nil
  CanalDistribuicao string opt nil
  ClasseLogistica string opt nil
  Codigo int opt
  CodigoDocumentacao string opt nil
  CodigoEAN string opt nil
  CodigoGrupoProduto string opt nil
  CodigoNCM string opt nil
  CodigoNFCI string opt nil
  CodigoOrganizacao string opt nil
  CodigoProduto string opt nil
  CodigocEAN string opt nil
  Comprimento decimal opt
  ComprimentoCM decimal opt
  DescricaoGrupoProduto string opt nil
  DescricaoProduto string opt nil
  EnderecoProduto Dominio.ObjetosDeValor.Embarcador.Produtos:EnderecoProduto opt nil
  Filiais Dominio.ObjetosDeValor.WebService.Pedido:ArrayOfFiliais opt nil
  FinalidadeProduto Dominio.ObjetosDeValor.Embarcador.Pedido:FinalidadeProduto opt nil
  IdDemanda string opt nil
  Imuno int opt nil
  InativarCadastro boolean opt
  Largura decimal opt
  LarguraCM decimal opt
  Lastro decimal opt
  LinhaSeparacao Dominio.ObjetosDeValor.Embarcador.Pedido:LinhaSeparacao opt nil
  MarcaProduto Dominio.ObjetosDeValor.Embarcador.Pedido:MarcaProduto opt nil
  MetroCubito decimal opt
  Observacao string opt nil
  ObservacaoCarga string opt nil
  Organizacao Dominio.ObjetosDeValor.WebService.Pedido:ArrayOfOrganizacao opt nil
  OrigemMercadoria string opt nil
  PalletFechado boolean opt
  PesoLiquidoUnitario decimal opt
  PesoTotalEmbalagem decimal opt
  PesoUnitario decimal opt
  ProdutoDivisoesCapacidade Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfProdutoDivisaoCapacidade opt nil
  ProdutoLotes Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfLote opt nil
  QtdPalet decimal opt
  Quantidade decimal opt
  QuantidadeCaixa int opt
  QuantidadeCaixaPorPallet int opt
  QuantidadeCaixasVazias int opt
  QuantidadeCaixasVaziasPlanejadas int opt
  QuantidadeEmbalagem decimal opt
  QuantidadePallet decimal opt
  QuantidadePlanejada decimal opt
  QuantidadePorCaixa int opt
  Setor string opt nil
  SetorLogistica string opt nil
  SiglaModalidade string opt nil
  SiglaUnidade string opt nil
  TemperaturaTransporte string opt nil
  TipoEmbalagem Dominio.ObjetosDeValor.Embarcador.Pedido:TipoEmbalagem opt nil
  UnidadeMedida string opt nil
  ValorDesconto decimal opt
  ValorTotal decimal opt
  ValorUnitario decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Pedido:ProdutoDivisaoCapacidade Cargas=ProdutoDivisaoCapacidade2/ProdutoDivisaoCapacidade NFe=ProdutoDivisaoCapacidade2/ProdutoDivisaoCapacidade
  Capacidade decimal opt
  Coluna int opt nil
  Descricao string opt nil
  Piso int opt nil
  Quantidade decimal opt
  QuantidadePlanejada decimal opt
  UnidadeDeMedida Dominio.ObjetosDeValor.Embarcador.Carga:UnidadeDeMedida opt nil
contract Dominio.ObjetosDeValor.Embarcador.Pedido:RateioFreteProduto Cargas=RateioFreteProduto2/RateioFreteProduto
  ChaveNFe string opt nil
  CodigoProduto string opt nil
  DescricaoProduto string opt nil
  ListaRateioComponentes Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfRateioFreteProdutoComponentes opt nil
  NumeroCarga string opt nil
  NumeroPedido string opt nil
  ValorRateado decimal opt
  ValorRateadoFreteLiquido decimal opt
  ValorRateadoICMS decimal opt
  ValorRateadoValePedagio decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Pedido:RateioFreteProdutoComponentes Cargas=RateioFreteProdutoComponentes2/RateioFreteProdutoComponentes
  CodigoIntegracaoComponente string opt nil
  DescricaoComponente string opt nil
  ValorRateadoComponete decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Pedido:TipoEmbalagem Cargas=TipoEmbalagem2/TipoEmbalagem NFe=TipoEmbalagem2/TipoEmbalagem
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Produtos:EnderecoProduto Cargas=EnderecoProduto2/EnderecoProduto NFe=EnderecoProduto2/EnderecoProduto
  CodigoIntegracao string opt nil
  Descricao string opt nil
  Filial Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
  NivelPrioridade int opt
contract Dominio.ObjetosDeValor.WebService.Pedido:AlteracaoPedido Cargas=AlteracaoPedido2/AlteracaoPedido
  Companhia string opt nil
  DataPrevisaoEntrega string opt nil
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  ETA string opt nil
  Navio string opt nil
  Ordem string opt nil
  PesoBrutoTotal decimal opt
  PortoChegada string opt nil
  PortoSaida string opt nil
  ProtocoloIntegracaoPedido int opt
  Recebedor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Remetente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Reserva string opt nil
  Resumo string opt nil
  Temperatura string opt nil
  TipoEmbarque string opt nil
  Vendedor string opt nil
contract Dominio.ObjetosDeValor.WebService.Pedido:Filiais Cargas=Filiais2/Filiais NFe=Filiais2/Filiais
  CodigoIntegracao string opt nil
  NCM string opt nil
  Situacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoFilial opt
  UsoMaterial Dominio.ObjetosDeValor.Embarcador.Enumeradores:UsoMaterial opt
contract Dominio.ObjetosDeValor.WebService.Pedido:Organizacao Cargas=Organizacao2/Organizacao NFe=Organizacao2/Organizacao
  Canal string opt nil
  CodigoIntegracao string opt nil
  DescricaoHierarquia string opt nil
  Hierarquia string opt nil
  Nivel string opt nil
  Setor string opt nil
contract Dominio.ObjetosDeValor.WebService.Pedido:RetornoAlteracaoPedido Cargas=RetornoAlteracaoPedido2/RetornoAlteracaoPedido
  MotivoRejeicao string opt nil
  ProtocoloIntegracaoPedido int opt
  Situacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoAlteracaoPedido opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:Carregamento Cargas=Carregamento3/Carregamento2
  BlocosPedidosCarregamento Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfBlocosPedidosCarregamento opt nil
  CodigoIntegracaoFilial string opt nil
  CodigoIntegracaoTipoCarga string opt nil
  CodigoIntegracaoTipoOperacao string opt nil
  CodigoModeloVeicular string opt nil
  Motorista Dominio.ObjetosDeValor.Embarcador.Carga:Motorista opt nil
  NumeroCarregamento string opt nil
  Observacao string opt nil
  ProtocoloCarregamento int opt
  ProtocoloIntegracaoCarga int opt
  ProtocoloPreCarga string opt nil
  ProtocolosPedidos @arrays:ArrayOfint opt nil
  Reboque1 Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:CarregamentoPreCarga Cargas=CarregamentoPreCarga2/CarregamentoPreCarga
  Motoristas Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista opt nil
  NumeroPreCarga string opt nil
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Distribuicao Cargas=Distribuicao2/Distribuicao
  TipoOperacao Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao opt nil
  TransportadorDistribuidor Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
)cat";
// clang-format on

}  // namespace vorta
