// A CT-e's data: documents, modals, cargo and insurance.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosDadosCTe[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.CTe:CTe Cargas=CTe3/CTe2 CTe=CTe3/CTe
  CFOP int opt
  CTeAnulacao Dominio.ObjetosDeValor.Embarcador.CTe:CTeAnulacao opt nil
  CTeComplementar Dominio.ObjetosDeValor.Embarcador.CTe:CTeComplementar opt nil
  CTeSubstituicao Dominio.ObjetosDeValor.Embarcador.CTe:CTeSubstituicao opt nil
  Chave string opt nil
  ChaveCTEReferenciado string opt nil
  ChaveCTeComplementado string opt nil
  Codigo int opt
  CodigoDuplicado int opt
  Containers Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAquaviarioContainer opt nil
  DataCancelamento dateTime opt nil
  DataEmissao dateTime opt
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  DetalhesRetira string opt nil
  DocumentosAnteriores Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfDocumentoAnterior opt nil
  DocumentosAnterioresDePapel Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfDocumentoAnteriorPapel opt nil
  Duplicata Dominio.ObjetosDeValor.Embarcador.CTe:Duplicata opt nil
  Emitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Expedidor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  IndicadorGlobalizado Dominio.Enumeradores:OpcaoSimNao opt
  IndicadorIETomador Dominio.ObjetosDeValor.Embarcador.Enumeradores:IndicadorIE opt nil
  InformacaoAdicionalContribuinte string opt nil
  InformacaoAdicionalFisco string opt nil
  InformacaoCarga Dominio.ObjetosDeValor.Embarcador.CTe:InformacaoCarga opt nil
  InformacaoModal Dominio.ObjetosDeValor.Embarcador.CTe:InformacaoModal opt nil
  LocalidadeFimPrestacao Dominio.ObjetosDeValor:Localidade opt nil
  LocalidadeInicioPrestacao Dominio.ObjetosDeValor:Localidade opt nil
  MensagemRetornoSefaz string opt nil
  ModalAereo Dominio.ObjetosDeValor.Embarcador.CTe:ModalAereo opt nil
  ModalAquaviario Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviario opt nil
  ModalDutoviario Dominio.ObjetosDeValor.Embarcador.CTe:ModalDutoviario opt nil
  ModalFerroviario Dominio.ObjetosDeValor.Embarcador.CTe:ModalFerroviario opt nil
  ModalMultimodal Dominio.ObjetosDeValor.Embarcador.CTe:ModalMultimodal opt nil
  ModalRodoviario Dominio.ObjetosDeValor.Embarcador.CTe:ModalRodoviario opt nil
  NFEs Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfNFe opt nil
  NaturezaOP string opt nil
  NotasFiscais Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfNotaFiscal opt nil
  Numero int opt
  NumeroPedido string opt nil
  NumeroRomaneio string opt nil
  NumeroViagem string opt nil
  ObservacoesContribuinte Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfObservacao opt nil
  ObservacoesFisco Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfObservacao opt nil
  ObservacoesGeral Dominio.ObjetosDeValor.Embarcador.CTe:Observacao opt nil
  OutrosDocumentos Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfOutroDocumento opt nil
  PesoTotal decimal opt
  ProdutosPerigosos Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfProdutoPerigoso opt nil
  Protocolo string opt nil
  ProtocoloCancelamentoInutilizacao string opt nil
  QuantidadesCarga Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfQuantidadeCarga opt nil
  Recebedor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Remetente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Retira boolean opt
  Seguros Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfSeguro opt nil
  Serie string opt nil
  SituacaoCTeSefaz Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCTeSefaz opt
  TipoAmbiente Dominio.Enumeradores:TipoAmbiente opt
  TipoCTE Dominio.Enumeradores:TipoCTE opt
  TipoImpressao Dominio.Enumeradores:TipoImpressao opt
  TipoModal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModal opt
  TipoPagamento Dominio.Enumeradores:TipoPagamento opt
  TipoServico Dominio.Enumeradores:TipoServico opt
  TipoTomador Dominio.Enumeradores:TipoTomador opt
  Tomador Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  ValorFrete Dominio.ObjetosDeValor.Embarcador.Frete:FreteValor opt nil
  Versao string opt nil
  Xml string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:CTeAnulacao Cargas=CTeAnulacao2/CTeAnulacao CTe=CTeAnulacao2/CTeAnulacao
  ChaveCTeAnulado string opt nil
  DataAnulacao dateTime opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:CTeComplementar Cargas=CTeComplementar2/CTeComplementar CTe=CTeComplementar4/CTeComplementar2
  ChaveCTeComplementado string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:CTeSubstituicao Cargas=CTeSubstituicao2/CTeSubstituicao CTe=CTeSubstituicao2/CTeSubstituicao
  Chave string opt nil
  ChaveCTeSubstituido string opt nil
  ContribuinteICMS Dominio.Enumeradores:OpcaoSimNao opt
  DataEmissao dateTime opt
  Emitente double opt
  ModeloDocumentoFiscal int opt
  Numero string opt nil
  Serie string opt nil
  Subserie string opt nil
  Tipo Dominio.Enumeradores:TipoDocumentoAnulacao opt
  Valor decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:DocumentoAnterior Cargas=DocumentoAnterior2/DocumentoAnterior CTe=DocumentoAnterior2/DocumentoAnterior
  ChaveAcesso string opt nil
  Emitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:DocumentoAnteriorPapel Cargas=DocumentoAnteriorPapel2/DocumentoAnteriorPapel CTe=DocumentoAnteriorPapel2/DocumentoAnteriorPapel
  DataEmissao dateTime opt
  Emitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Numero string opt nil
  Serie string opt nil
  TipoDocumentoTransportaAnteriorPapel string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:Duplicata Cargas=Duplicata2/Duplicata CTe=Duplicata2/Duplicata
  DataDuplicata dateTime opt
  Parcela int opt
  ValorDuplicata decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:InformacaoCarga Cargas=InformacaoCarga2/InformacaoCarga CTe=InformacaoCarga2/InformacaoCarga
  CaracteristicaServico string opt nil
  CaracteristicaTransporte string opt nil
  Container string opt nil
  DataEntregaContainer dateTime opt
  NumeroLacreContainer string opt nil
  OutrasCaracteristicas string opt nil
  ProdutoPredominante string opt nil
  ValorCargaAverbacao decimal opt
  ValorTotalCarga decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:InformacaoModal Cargas=InformacaoModal2/InformacaoModal CTe=InformacaoModal2/InformacaoModal
  CodigoDocumentacaoPortoDestino string opt nil
  CodigoDocumentacaoPortoOrigem string opt nil
  CodigoDocumentacaoPortoPassagemCinco string opt nil
  CodigoDocumentacaoPortoPassagemDois string opt nil
  CodigoDocumentacaoPortoPassagemQuatro string opt nil
  CodigoDocumentacaoPortoPassagemTres string opt nil
  CodigoDocumentacaoPortoPassagemUm string opt nil
  CodigoDocumentacaoTerminalDestino string opt nil
  CodigoDocumentacaoTerminalOrigem string opt nil
  DescricaoCarrier string opt nil
  DescricaoViagem string opt nil
  NumeroBooking string opt nil
  NumeroControle string opt nil
  OcorreuSinistroAvaria boolean opt
  PortoDestino int opt
  PortoOrigem int opt
  PortoPassagemCinco int opt
  PortoPassagemDois int opt
  PortoPassagemQuatro int opt
  PortoPassagemTres int opt
  PortoPassagemUm int opt
  TerminalDestino int opt
  TerminalOrigem int opt
  TipoPropostaFeeder Dominio.Enumeradores:TipoPropostaFeeder opt
  Viagem int opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalAereo Cargas=ModalAereo2/ModalAereo CTe=ModalAereo2/ModalAereo
  ClasseTarifa string opt nil
  CodigoTarifa string opt nil
  DataPrevistaEntrega dateTime opt
  Dimensao string opt nil
  Manuseios Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAereoManuseio opt nil
  NumeroMinuta long opt nil
  NumeroOperacionalConhecimentoAereo long opt nil
  ValorTarifa decimal opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalAereoManuseio Cargas=ModalAereoManuseio2/ModalAereoManuseio CTe=ModalAereoManuseio2/ModalAereoManuseio
  InformacaoManuseio Dominio.ObjetosDeValor.Embarcador.Enumeradores:InformacaoManuseio opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviario Cargas=ModalAquaviario2/ModalAquaviario CTe=ModalAquaviario2/ModalAquaviario
  Balsas Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAquaviarioBalsa opt nil
  Direcao string opt nil
  Navio int opt
  NumeroViagem string opt nil
  ValorAdicionalAfrmm decimal opt nil
  ValorPrestacaoAfrmm decimal opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviarioBalsa Cargas=ModalAquaviarioBalsa2/ModalAquaviarioBalsa CTe=ModalAquaviarioBalsa2/ModalAquaviarioBalsa
  Balsa string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviarioContainer Cargas=ModalAquaviarioContainer2/ModalAquaviarioContainer CTe=ModalAquaviarioContainer2/ModalAquaviarioContainer
  Container int opt
  Documentos Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAquaviarioContainerDocumento opt nil
  Lacre1 string opt nil
  Lacre2 string opt nil
  Lacre3 string opt nil
  NumeroContainer string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviarioContainerDocumento Cargas=ModalAquaviarioContainerDocumento2/ModalAquaviarioContainerDocumento CTe=ModalAquaviarioContainerDocumento2/ModalAquaviarioContainerDocumento
  Chave string opt nil
  Numero string opt nil
  Serie string opt nil
  TipoDocumento Dominio.Enumeradores:TipoDocumentoCTe opt
  UnidadeMedidaRateada decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalDutoviario Cargas=ModalDutoviario2/ModalDutoviario CTe=ModalDutoviario2/ModalDutoviario
  DataFimPrestacaoServico dateTime opt nil
  DataInicioPrestacaoServico dateTime opt nil
  ValorTarifa decimal opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalFerroviario Cargas=ModalFerroviario2/ModalFerroviario CTe=ModalFerroviario2/ModalFerroviario
  ChaveCTeFerroviaOrigem string opt nil
  FerroviaEmitente Dominio.ObjetosDeValor.Embarcador.Enumeradores:FerroviaResponsavel opt nil
  Ferrovias Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalFerroviarioFerrovia opt nil
  NumeroFluxoFerroviario string opt nil
  ResponsavelFaturamento Dominio.ObjetosDeValor.Embarcador.Enumeradores:FerroviaResponsavel opt nil
  TipoTrafego Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoTrafego opt
  ValorFrete decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalFerroviarioFerrovia Cargas=ModalFerroviarioFerrovia2/ModalFerroviarioFerrovia CTe=ModalFerroviarioFerrovia2/ModalFerroviarioFerrovia
  Ferrovia double opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalMultimodal Cargas=ModalMultimodal2/ModalMultimodal CTe=ModalMultimodal2/ModalMultimodal
  Containers Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalMultimodalContainer opt nil
  IndicadorNegociavel Dominio.Enumeradores:OpcaoSimNao opt nil
  NumeroCOTM string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalMultimodalContainer Cargas=ModalMultimodalContainer2/ModalMultimodalContainer CTe=ModalMultimodalContainer2/ModalMultimodalContainer
  Container int opt
  Documentos Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalMultimodalContainerDocumento opt nil
  Lacre1 string opt nil
  Lacre2 string opt nil
  Lacre3 string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalMultimodalContainerDocumento Cargas=ModalMultimodalContainerDocumento2/ModalMultimodalContainerDocumento CTe=ModalMultimodalContainerDocumento2/ModalMultimodalContainerDocumento
  Chave string opt nil
  Numero string opt nil
  Serie string opt nil
  TipoDocumento Dominio.Enumeradores:TipoDocumentoCTe opt
  UnidadeMedidaRateada decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:ModalRodoviario Cargas=ModalRodoviario2/ModalRodoviario CTe=ModalRodoviario2/ModalRodoviario
  CIOT string opt nil
  DataEntrega string opt nil
  Lotacao boolean opt
  Motoristas Dominio.ObjetosDeValor:ArrayOfMotorista opt nil
  RNTRC string opt nil
  Veiculos Dominio.ObjetosDeValor.Embarcador.Frota:ArrayOfVeiculo opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:NFe Cargas=NFe2/NFe CTe=NFe2/NFe
  CFOP string opt nil
  Chave string opt nil
  DataEmissao dateTime opt
  NCMPredominante string opt nil
  Numero int opt
  NumeroControleCliente string opt nil
  NumeroPedido string opt nil
  NumeroReferenciaEDI string opt nil
  NumeroRomaneio string opt nil
  PINSuframa string opt nil
  Peso decimal opt
  PesoCubado decimal opt
  Protocolo string opt nil
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Valor decimal opt
  Volumes decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:NotaFiscal Cargas=NotaFiscal6/NotaFiscal3 CTe=NotaFiscal2/NotaFiscal
  BaseCalculoICMS decimal opt
  BaseCalculoICMSST decimal opt
  CFOP string opt nil
  DataEmissao dateTime opt
  ModeloNotaFiscal Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModeloNotaFiscal opt
  NCMPredominante string opt nil
  Numero string opt nil
  NumeroControleCliente string opt nil
  NumeroReferenciaEDI string opt nil
  PIN string opt nil
  PINSuframa string opt nil
  Peso decimal opt
  Serie string opt nil
  Valor decimal opt
  ValorICMS decimal opt
  ValorICMSST decimal opt
  ValorProdutos decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:Observacao Cargas=Observacao3/Observacao2 CTe=Observacao3/Observacao
  Campo string opt nil
  Texto string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:OutroDocumento Cargas=OutroDocumento2/OutroDocumento CTe=OutroDocumento2/OutroDocumento
  CFOP string opt nil
  DataEmissao dateTime opt
  Descricao string opt nil
  NCMPredominante string opt nil
  Numero string opt nil
  NumeroControleCliente string opt nil
  NumeroReferenciaEDI string opt nil
  PINSuframa string opt nil
  Peso decimal opt
  Tipo Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoOutroDocumento opt
  Valor decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:ProdutoPerigoso Cargas=ProdutoPerigoso2/ProdutoPerigoso CTe=ProdutoPerigoso2/ProdutoPerigoso
  ClasseRisco string opt nil
  Grupo string opt nil
  NomeApropriado string opt nil
  NumeroONU int opt
  PontoFulgor string opt nil
  Quantidade string opt nil
  QuantidadeTotal decimal opt nil
  UnidadeDeMedida Dominio.ObjetosDeValor.Embarcador.Enumeradores:UnidadeDeMedidaCTeAereo opt nil
  Volumes string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:QuantidadeCarga Cargas=QuantidadeCarga2/QuantidadeCarga CTe=QuantidadeCarga2/QuantidadeCarga
  Medida string opt nil
  Quantidade decimal opt
  Unidade Dominio.Enumeradores:UnidadeMedida opt
  UnidadeMedida Dominio.ObjetosDeValor.Embarcador.CTe:UnidadeMedida opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:Seguro Cargas=Seguro2/Seguro CTe=Seguro2/Seguro
  Apolice string opt nil
  Averbacao string opt nil
  CNPJSeguradora string opt nil
  ResponsavelSeguro Dominio.Enumeradores:TipoSeguro opt
  Seguradora string opt nil
  Valor decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:UnidadeMedida Cargas=UnidadeMedida3/UnidadeMedida CTe=UnidadeMedida3/UnidadeMedida
  Codigo int opt
  Descricao string opt nil
contract Dominio.ObjetosDeValor.CTe:Observacao Cargas=Observacao4/Observacao CTe=Observacao4/Observacao2
  Descricao string opt nil
  Identificador string opt nil
)cat";
// clang-format on

}  // namespace vorta
