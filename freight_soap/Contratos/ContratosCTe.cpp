// The records only the CT-e service uses.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosCTe[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.CTe:ApoliceSeguro CTe=ApoliceSeguro2/ApoliceSeguro
  DataUltimoAlerta dateTime opt nil
  Empresa Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  FimVigencia dateTime opt
  GrupoPessoa Dominio.ObjetosDeValor.Embarcador.Pessoas:GrupoPessoa opt nil
  InicioVigencia dateTime opt
  NumeroApolice string opt nil
  NumeroAverbacao string opt nil
  Observacao string opt nil
  Pessoa Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Responsavel Dominio.ObjetosDeValor.Embarcador.Enumeradores:ResponsavelSeguro opt
  Seguradora Dominio.ObjetosDeValor.Embarcador.CTe:Seguradora opt nil
  SeguradoraAverbacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:SeguradoraAverbacao opt
  ValorLimiteApolice decimal opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:DadosAverbacao CTe=DadosAverbacao2/DadosAverbacao
  Adicional decimal opt
  ApoliceSeguroAverbacao Dominio.ObjetosDeValor.Embarcador.CTe:ApoliceSeguro opt nil
  Averbacao string opt nil
  CTe Dominio.ObjetosDeValor.Embarcador.CTe:CTe opt nil
  ChaveCTe string opt nil
  ChaveNFe string opt nil
  CodigoIntegracao int opt
  CodigoRetorno string opt nil
  DataRetorno dateTime opt nil
  Desconto decimal opt
  Forma Dominio.Enumeradores:FormaAverbacaoCTE opt
  IOF decimal opt
  MensagemRetorno string opt nil
  NumeroCarga string opt nil
  NumeroOS string opt nil
  NummeroBooking string opt nil
  Percentual decimal opt nil
  Protocolo string opt nil
  SeguradoraAverbacao Dominio.Enumeradores:IntegradoraAverbacao opt
  SituacaoFechamento Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoAverbacaoFechamento opt
  Status Dominio.Enumeradores:StatusAverbacaoCTe opt
  Tipo Dominio.Enumeradores:TipoAverbacaoCTe opt
  tentativasIntegracao int opt
contract Dominio.ObjetosDeValor.Embarcador.CTe:Seguradora CTe=Seguradora2/Seguradora
  ClienteSeguradora Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Nome string opt nil
  Observacao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.CTe:TokenCte CTe=TokenCte2/TokenCte
  Token string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Escrituracao:RetornoIntegracaoPagamento CTe=RetornoIntegracaoPagamento2/RetornoIntegracaoPagamento
  MensagemRetorno string opt nil
  ProcessadoSucesso boolean opt
  ProtolocoIntegracao int opt
contract Dominio.ObjetosDeValor.WebService.CTe:CampoCCe CTe=CampoCCe2/CampoCCe
  Descricao string opt nil
  GrupoCampo string opt nil
  IndicadorRepeticao boolean opt
  NomeCampo string opt nil
  NumeroItemAlterado int opt
  QuantidadeCaracteres int opt
  QuantidadeDecimais int opt
  QuantidadeInteiros int opt
  TipoCampo Dominio.Enumeradores:TipoCampoCCe opt
  ValorAlterado string opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:CamposCCe CTe=CamposCCe2/CamposCCe
  CampoCCe Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCampoCCe opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:CCe CTe=CCe2/CCe
  CampoCCe Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCampoCCe opt nil
  ChaveCTe string opt nil
  CodigoErroSefaz int opt
  CodigoIntegrador int opt
  DataEmissao dateTime opt nil
  DataRetornoSefaz dateTime opt nil
  Log string opt nil
  MensagemRetornoSefaz string opt nil
  NumeroSequencialEvento int opt
  Protocolo string opt nil
  Status Dominio.Enumeradores:StatusCCe opt
contract Dominio.ObjetosDeValor.WebService.CTe:CTeAverbacao CTe=CTeAverbacao2/CTeAverbacao
  Chave string opt nil
  Numero int opt
  NumeroControle string opt nil
  Protocolo int opt
  XMLAverbacaoDefinitiva string opt nil
  XMLAverbacaoProvisoria string opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:CTeComplementar CTe=CTeComplementar3/CTeComplementar
  CTe Dominio.ObjetosDeValor.WebService.CTe:CTe opt nil
  Ocorrencia Dominio.ObjetosDeValor.WebService.Ocorrencia:Ocorrencia opt nil
  ProtocoloCTeComplementado int opt
contract Dominio.ObjetosDeValor.WebService.CTe:CTeFatura CTe=CTeFatura2/CTeFatura
  Banco string opt nil
  Chave string opt nil
  DataEmissao string opt nil
  DataEmissaoFatura dateTime opt nil
  DataEmissaoFaturaFormatado string opt nil
  DataEmissaoFormatado string opt nil
  DataVencimento string opt nil
  DataVencimentoFormatado string opt nil
  Desconto decimal opt
  Empresa Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Favorecido Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Numero int opt
  NumeroBoleto string opt nil
  NumeroControle string opt nil
  NumeroFaturaAgrupado int opt
  NumeroFaturaIndividual int opt
  PDFBoleto string opt nil
  PDFCTe string opt nil
  PDFFatura string opt nil
  Protocolo int opt
  SituacaoFatura Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoFatura opt nil
  ValorAgrupado decimal opt
  ValorIndividual decimal opt
  ValorTotal decimal opt
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:DadosCTes CTe=DadosCTes2/DadosCTes
  ListaCte Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfCTe opt nil
  ProtocoloDaCarga int opt
contract Dominio.ObjetosDeValor.WebService.CTe:DadosDoMercante CTe=DadosDoMercante2/DadosDoMercante
  ChaveCte string opt nil
  NumeroCe string opt nil
  NumeroManifesto string opt nil
  NumeroManifestoTransbordo string opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:Faturas CTe=Faturas2/Faturas
  DataEmissaoFatura dateTime opt nil
  DataEmissaoFaturaFormatado string opt nil
  NumeroFaturaAgrupado int opt
  PDFFatura string opt nil
  SituacaoFatura Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoFatura opt nil
  ValorAgrupado decimal opt
contract Dominio.ObjetosDeValor.WebService.CTe:FaturasCTe CTe=FaturasCTe2/FaturasCTe
  Banco string opt nil
  Chave string opt nil
  DataEmissao string opt nil
  DataEmissaoFormatado string opt nil
  DataVencimento string opt nil
  DataVencimentoFormatado string opt nil
  Desconto decimal opt
  Empresa Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Faturas Dominio.ObjetosDeValor.WebService.CTe:ArrayOfFaturas opt nil
  Favorecido Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Numero int opt
  NumeroBoleto string opt nil
  NumeroControle string opt nil
  NumeroFaturaIndividual int opt
  PDFBoleto string opt nil
  PDFCTe string opt nil
  Protocolo int opt
  ValorIndividual decimal opt
  ValorTotal decimal opt
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
contract Dominio.ObjetosDeValor.WebService.CTe:RequestAnulacaoGerencial CTe=RequestAnulacaoGerencial2/RequestAnulacaoGerencial
  ChaveCte string opt nil
  Motivo string opt nil
  ProtocoloCarga int opt
contract Dominio.ObjetosDeValor.WebService.CTe:SituacaoCTe CTe=SituacaoCTe2/SituacaoCTe
  ChaveCTe string opt nil
  ProtocoloCTe int opt
  SituacaoDocumento Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoDocumento opt
contract Dominio.ObjetosDeValor.WebService.CTe:Titulo CTe=Titulo2/Titulo
  CTe Dominio.ObjetosDeValor.WebService.CTe:CTe opt nil
  DataPagamento string opt nil
  DataVencimento string opt nil
  StatusPagamento Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusTitulo opt
  ValorTitulo decimal opt
contract Dominio.ObjetosDeValor.WebService.Ocorrencia:Ocorrencia CTe=Ocorrencia2/Ocorrencia
  CPFResponsavel string opt nil
  CodigoIntegracao string opt nil
  Descricao string opt nil
  NomeResponsavel string opt nil
  NumeroCargaEmbarcador string opt nil
  NumeroOcorrencia int opt
  Pedidos Dominio.ObjetosDeValor.WebService.Ocorrencia:ArrayOfPedido opt nil
  Protocolo int opt
  ProtocoloCarga int opt
contract Dominio.ObjetosDeValor.WebService.Ocorrencia:Pedido CTe=Pedido2/Pedido
  NumeroEmbarcador string opt nil
  Protocolo int opt
contract VEZ.WebService:PaginacaoOfCTeAverbacaopIzbOyUQ CTe=PaginacaoOfCTeAverbacaopIzbOyUQ2/PaginacaoOfCTeAverbacaopIzbOyUQ
  Itens Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeAverbacao opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfCTeComplementarpIzbOyUQ CTe=PaginacaoOfCTeComplementarpIzbOyUQ2/PaginacaoOfCTeComplementarpIzbOyUQ
  Itens Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeComplementar opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfCTeFaturapIzbOyUQ CTe=PaginacaoOfCTeFaturapIzbOyUQ2/PaginacaoOfCTeFaturapIzbOyUQ
  Itens Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeFatura opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfCTepIzbOyUQ CTe=PaginacaoOfCTepIzbOyUQ2/PaginacaoOfCTepIzbOyUQ
  Itens Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTe opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfTitulopIzbOyUQ CTe=PaginacaoOfTitulopIzbOyUQ2/PaginacaoOfTitulopIzbOyUQ
  Itens Dominio.ObjetosDeValor.WebService.CTe:ArrayOfTitulo opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:RetornoOfArrayOfDadosAverbacao_S2VakUsz CTe=RetornoOfArrayOfDadosAverbacao_S2VakUsz2/RetornoOfArrayOfDadosAverbacao_S2VakUsz
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfDadosAverbacao opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfArrayOfSituacaoCTepIzbOyUQ CTe=RetornoOfArrayOfSituacaoCTepIzbOyUQ2/RetornoOfArrayOfSituacaoCTepIzbOyUQ
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.CTe:ArrayOfSituacaoCTe opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfCTe_S2VakUsz CTe=RetornoOfCTe_S2VakUsz2/RetornoOfCTe_S2VakUsz
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.CTe:CTe opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfCTepIzbOyUQ CTe=RetornoOfCTepIzbOyUQ2/RetornoOfCTepIzbOyUQ
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.CTe:CTe opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfDocumentosCTepIzbOyUQ CTe=RetornoOfDocumentosCTepIzbOyUQ2/RetornoOfDocumentosCTepIzbOyUQ
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.CTe:DocumentosCTe opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfFaturasCTepIzbOyUQ CTe=RetornoOfFaturasCTepIzbOyUQ2/RetornoOfFaturasCTepIzbOyUQ
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.WebService.CTe:FaturasCTe opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU CTe=RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2/RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfCTeAverbacaopIzbOyUQ opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU CTe=RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2/RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfCTeComplementarpIzbOyUQ opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU CTe=RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2/RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfCTeFaturapIzbOyUQ opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU CTe=RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2/RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfCTepIzbOyUQ opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU CTe=RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2/RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfTitulopIzbOyUQ opt nil
  Status boolean opt
)cat";
// clang-format on

}  // namespace vorta
