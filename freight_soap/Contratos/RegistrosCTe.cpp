// The CT-e as the web services list them.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosRegistrosCTe[] = R"cat(
contract Dominio.ObjetosDeValor.WebService.CTe:CTe Cargas=CTe4/CTe CTe=CTe4/CTe2
  Afretamento boolean opt
  AliquotaCofins decimal opt
  AliquotaISS decimal opt
  AliquotaIcmsDestinatario decimal opt
  AliquotaIcmsPobreza decimal opt
  AliquotaIcmsRemetente decimal opt
  AliquotaPis decimal opt
  CFOP int opt
  CTeFaturadoExclusivamente boolean opt
  CentroResultado Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:CentroResultado opt nil
  CentroResultadoDestinatario Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:CentroResultado opt nil
  CentroResultadoEscrituracao Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:CentroResultado opt nil
  Chave string opt nil
  ChaveCTeVinculado string opt nil
  Containeres Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfContainer opt nil
  ContasContabeis Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:ArrayOfContaContabil opt nil
  DataAnulacao string opt nil
  DataAutorizacao string opt nil
  DataCancelamento string opt nil
  DataColeta string opt nil
  DataETA string opt nil
  DataEmbarque string opt nil
  DataEmissao string opt nil
  DataEmissaoBoleto string opt nil
  DataEmissaoFatura string opt nil
  DataEmissaoMDFeVinculado string opt nil
  DataEntrega string opt nil
  DataPreviaVencimento string opt nil
  DataPrevisaoEntrega string opt nil
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  DocumentoGlobalizado boolean opt
  Documentos Dominio.ObjetosDeValor.WebService.CTe:ArrayOfDocumentosCTe opt nil
  DocumentosAnterior Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeAnterior opt nil
  Expedidor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  FlagDebitoIcms boolean opt
  FlagDebitoPisCofins boolean opt
  FlagIsendoContribuicoes boolean opt
  FlagIsentoIcms boolean opt
  FlagIsentoPisCofins boolean opt
  InticativoRetencaoIss boolean opt
  ItemServico string opt nil
  LocalidadeFimPrestacao Dominio.ObjetosDeValor:Localidade opt nil
  LocalidadeInicioPrestacao Dominio.ObjetosDeValor:Localidade opt nil
  Lotacao boolean opt
  MensagemRetornoSefaz string opt nil
  Modelo string opt nil
  MotivoCancelamento string opt nil
  Motoristas Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista opt nil
  MunicipioColeta string opt nil
  MunicipioEntrega string opt nil
  MunicipioRemetente string opt nil
  NaturezaOperacao string opt nil
  NaturezaServico string opt nil
  Numero int opt
  NumeroBoleto string opt nil
  NumeroCEFEEDER string opt nil
  NumeroCEMercante string opt nil
  NumeroCTeAnulacao string opt nil
  NumeroCTeComplementar string opt nil
  NumeroCTeDuplicado string opt nil
  NumeroCTeOriginal string opt nil
  NumeroCTeSubstituto string opt nil
  NumeroCarga string opt nil
  NumeroControle string opt nil
  NumeroControleCTeAnulacao string opt nil
  NumeroControleCTeComplementar string opt nil
  NumeroControleCTeDuplicado string opt nil
  NumeroControleCTeOriginal string opt nil
  NumeroControleCTeSubstituto string opt nil
  NumeroMDFeVinculado string opt nil
  NumeroManifesto string opt nil
  NumeroManifestoFEEDER string opt nil
  NumeroManifestoTransbordo string opt nil
  NumeroNFSePrefeitura string opt nil
  NumeroProtocoloANTAQ string opt nil
  NumeroTitulo int opt
  ObservacoesContribuinte Dominio.ObjetosDeValor.CTe:ArrayOfObservacao opt nil
  OcorreuSinistroAvaria boolean opt
  PDF string opt nil
  PDFBoleto string opt nil
  PercentualIcmsDestinatario decimal opt
  PercentualIcmsRemetente decimal opt
  Peso decimal opt
  PesoCubado decimal opt
  PesoFaturado decimal opt
  PossuiCTeComplementar boolean opt
  PrazoPgtoCliente string opt nil
  PrazoPgtoSacado string opt nil
  ProdutoPredominante string opt nil
  Protocolo int opt
  ProtocoloAutorizacao string opt nil
  ProtocoloCancelamentoInutilizacao string opt nil
  ProtocoloCarga int opt
  ProtocolosDePedidos @arrays:ArrayOfint opt nil
  Recebedor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Remetente Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  SFCSacado string opt nil
  Serie int opt
  SituacaoCTeSefaz Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCTeSefaz opt
  StatusMDFeVinculado Dominio.Enumeradores:StatusMDFe opt
  TipoCTE Dominio.Enumeradores:TipoCTE opt
  TipoDocumentoFiscal string opt nil
  TipoIcms string opt nil
  TipoModal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModal opt
  TipoOperacao Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao opt nil
  TipoServico Dominio.Enumeradores:TipoServico opt
  TipoTomador Dominio.Enumeradores:TipoTomador opt
  Tomador Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  TransportadoraEmitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  ValorBaseIcms decimal opt
  ValorBaseIcmsDestinatario decimal opt
  ValorBaseIcmsPobreza decimal opt
  ValorBaseIcmsRemetente decimal opt
  ValorFrete Dominio.ObjetosDeValor.Embarcador.Frete:FreteValor opt nil
  ValorIcmsDestinatario decimal opt
  ValorIcmsPobreza decimal opt
  ValorIcmsReduzido decimal opt
  ValorIcmsRemetente decimal opt
  ValorIss decimal opt
  ValorReducao decimal opt
  ValorTaxaFeeder decimal opt
  ValorTotalMercadoria decimal opt
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
  VersaoCTE string opt nil
  XML string opt nil
  XMLAutorizacao string opt nil
  XMLCancelamento string opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:CTeAnterior Cargas=CTeAnterior2/CTeAnterior CTe=CTeAnterior2/CTeAnterior
  CNPJCPF string opt nil
  ChaveCTe string opt nil
  DataHoraEmissao string opt nil
  IERG string opt nil
  Notas Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeAnteriorNota opt nil
  Numero int opt
  PesoTotal decimal opt
  Serie string opt nil
  TipoDocumento string opt nil
  ValorMercadoria decimal opt
  ValorTotal decimal opt
contract Dominio.ObjetosDeValor.WebService.CTe:CTeAnteriorNota Cargas=CTeAnteriorNota2/CTeAnteriorNota CTe=CTeAnteriorNota2/CTeAnteriorNota
  ChaveNFe string opt nil
  CodigoProduto string opt nil
  NCMPredominante string opt nil
  Numero string opt nil
  PINSuframa string opt nil
  ReferenciaEDI string opt nil
  Serie string opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:DocumentosCTe Cargas=DocumentosCTe2/DocumentosCTe CTe=DocumentosCTe2/DocumentosCTe
  ChaveNFe string opt nil
  CodigoProduto string opt nil
  Descricao string opt nil
  NCMPredominante string opt nil
  Numero string opt nil
  NumeroCanhoto string opt nil
  NumeroControleCliente string opt nil
  NumeroReferenciaEDI string opt nil
  PINSuframa string opt nil
  Serie string opt nil
  XML string opt nil
)cat";
// clang-format on

}  // namespace vorta
