// The message types of the service's other operations: members in
// travelling order. Nothing in the system fills or reads them; they are
// registered so that those operations can be called.
#include "integrations/route_service/WSIntegracaoRavex/Comum.h"

namespace vorta {

// clang-format off
extern const char kMensagensRavex[] = R"cat(
contract R:programacao WSIntegracaoRavex=programacao/programacao
  nrProgramacao string opt
  cdProduto string opt
  vlPeso decimal nil always
  cdTipoCarga string opt
  nrCGCCPFLocalCarregamento string opt
  dtPrevIniCarreg dateTime always
  dtPrevFimCarreg dateTime always
  dtConfirmacao dateTime always
  destinatarios R:ArrayOfDestinatarioProgramacao opt
contract R:DestinatarioProgramacao WSIntegracaoRavex=DestinatarioProgramacao/DestinatarioProgramacao
  nrCGCCPFLocalDescarga string opt
  dsCliDestino string opt
  cdCidDestino string opt
  dtPrevChegada dateTime always
  cdProdutoDestinatario string opt
  vlProdutoDestinatario decimal nil always
  nrControleProgramacao1 string opt
  Observacao string opt
  flTrocaNota string opt
contract R:sgrAdicionarProgramacaoResult WSIntegracaoRavex=sgrAdicionarProgramacaoResult/sgrAdicionarProgramacaoResult
  ReturnID int always
  ReturnDescription string opt
  ReturnDataset R:ReturnDataset opt
contract R:sgrEditarProgramacaoResult WSIntegracaoRavex=sgrEditarProgramacaoResult/sgrEditarProgramacaoResult
  ReturnID int always
  ReturnDescription string opt
  ReturnDataset R:ReturnDataset opt
contract R:sgrCancelaProgramacaoResult WSIntegracaoRavex=sgrCancelaProgramacaoResult2/sgrCancelaProgramacaoResult WSIntegracaoRavex=sgrCancelaProgramacaoResult/sgrCancelaProgramacaoResult
  Codigo int always
  Mensagem string opt
contract R:sgrRetornaReservasClienteResult WSIntegracaoRavex=sgrRetornaReservasClienteResult2/sgrRetornaReservasClienteResult WSIntegracaoRavex=sgrRetornaReservasClienteResult/sgrRetornaReservasClienteResult
  sgrRetornaReservasCliente R:sgrRetornaReservasCliente opt
contract R:sgrRetornaReservasCliente WSIntegracaoRavex=sgrRetornaReservasCliente/sgrRetornaReservasCliente
  Table R:ArrayOfTable1 opt
contract R:Table1 WSIntegracaoRavex=Table1/Table1
  CDMONIT string opt
  CDPROGRAMACAO string opt
  NRPLACA string opt
  CARRETA1 string opt
  NRCPFMOT string opt
  DSMOT string opt
  FLSITUACAO string opt
  DSFLSITUACAO string opt
  CDCIDORIG string opt
  DSNOMECIDORIG string opt
  CDCIDDEST string opt
  DSNOMECIDDEST string opt
  NRCONTROLEPROGRAMACAO1 string opt
  NRCONTROLEPROGRAMACAO2 string opt
  NRCONTROLEPROGRAMACAO3 string opt
  NRCONTROLEPROGRAMACAO4 string opt
  NRCONTROLEPROGRAMACAO6 string opt
  DTINCL dateTime always
  CARACTERISTICAVEICULO string opt
  DSNOMEDESTINATARIO string opt
  DTPREVORIG dateTime always
  DTPREVCHEGADA dateTime always
  DTULTPOS dateTime always
  PROGRAMADORINCLUSAO string opt
contract R:ReturnDataset WSIntegracaoRavex=ReturnDataset/ReturnDataset WSIntegracaoRavex=ReturnDataset2/ReturnDataset2
  schema anyType opt
contract R:Pessoa WSIntegracaoRavex=Pessoa/Pessoa
  Cargo string opt
  Celular string opt
  Codigo string opt
  Email string opt
  Fone string opt
  Nome string opt
contract R:Motorista WSIntegracaoRavex=Motorista/Motorista
  Apelido string opt
  Nome string opt
  Endereco string opt
  Complemento string opt
  Cep string opt
  Cidade string opt
  Estado string opt
  RG string opt
  CPF string opt
  CNH string opt
  Categoria string opt
  TelefoneCasa string opt
  Celular string opt
  Email string opt
  DataAdmissao dateTime nil always
  DataDemissao dateTime nil always
  Ativo boolean always
  LicencaMotoristaVencimento dateTime nil always
  DataLicenca dateTime nil always
  NomePai string opt
  NomeMae string opt
  TempoServico int always
  DataValidadeCNH dateTime nil always
  TelefoneTrabalho string opt
contract R:Cliente WSIntegracaoRavex=Cliente/Cliente
  Latitude decimal always
  Longitude decimal always
  Nome string opt
  Cidade string opt
  Codigo string opt
  Endereco string opt
  Email string opt
  Telefone string opt
  Cep string opt
  Bairro string opt
contract R:Transportadora WSIntegracaoRavex=Transportadora/Transportadora
  Nome string opt
  NomeFantasia string opt
  CNPJ string opt
  Endereco string opt
  Complemento string opt
  CEP string opt
  Cidade string opt
  Estado string opt
  Fone string opt
  Fax string opt
  Celular string opt
  Fone2 string opt
  Email string opt
  Skype string opt
  Email2 string opt
  EmailsPanico string opt
  Observacoes string opt
  Website string opt
  Unidade boolean always
  Cooperativa boolean always
contract R:Produto WSIntegracaoRavex=Produto/Produto
  Codigo string opt
  Descricao string opt
  Peso decimal nil always
  Cubagem decimal nil always
  Valor decimal nil always
  Unidade string opt
  Status int always
contract R:Anomalia WSIntegracaoRavex=Anomalia/Anomalia
  TipoRetorno int always
  SenhaControle string opt
  CodigoMotivo string opt
  Motivo string opt
  IdSetor int always
  Setor string opt
  IdArea int always
  Area string opt
  Observacao string opt
  IdUsuario int always
  IdOperador int always
  LoginUsuario string opt
  Operador string opt
  NumeroViagem string opt
  CNPJUnidade string opt
  NumeroNF string opt
  SerieNF string opt
  Placa string opt
  IdViagem int always
  DevolucaoContabil boolean always
  ItensDevolvidos R:ArrayOfItemAnomalia opt
contract R:ItemAnomalia WSIntegracaoRavex=ItemAnomalia/ItemAnomalia
  Codigo string opt
  QtdeDevolvida decimal nil always
  PesoBrutoDevolvido decimal nil always
  PesoLiquidoDevolvido decimal nil always
  NFDevolucao string opt
  SerieNFDevolucao string opt
  CodigoMotivo string opt
  Motivo string opt
  IdSetor int always
  Setor string opt
  IdArea int always
  Area string opt
contract R:RetornoDevolucao WSIntegracaoRavex=RetornoDevolucao/RetornoDevolucao
  TipoRetorno int always
  SenhaControle string opt
  CodigoMotivo string opt
  Motivo string opt
  NumeroViagem string opt
  CNPJUnidade string opt
  NumeroNF string opt
  Placa string opt
  IdViagem int always
  ItensDevolvidos R:ArrayOfItemDevolucao opt
contract R:ItemDevolucao WSIntegracaoRavex=ItemDevolucao/ItemDevolucao
  Codigo string opt
  QtdeDevolvida decimal nil always
  ValorDevolvido decimal nil always
  PesoBrutoDevolvido decimal nil always
  PesoLiquidoDevolvido decimal nil always
  CubagemDevolida decimal nil always
  NFDevolucao string opt
  SerieNFDevolucao string opt
contract R:NotaEntregue WSIntegracaoRavex=NotaEntregue/NotaEntregue
  Identificador string opt
  IdViagem int always
  Placa string opt
  NotaFiscal string opt
  Serie int always
  InicioEntrega dateTime always
  ConclusaoEntrega dateTime always
  EntregaManual boolean always
  IdOperador int always
  Operador string opt
contract R:Indicadores WSIntegracaoRavex=Indicadores/Indicadores
  TripId int always
  EfetividadeNF decimal always
  Devolucao decimal always
  Reentrega decimal always
  ViagensAprovadasFrio decimal always
  Homologacao decimal always
  Largada decimal always
  Motivo string opt
contract R:StatusVeiculo WSIntegracaoRavex=StatusVeiculo2/StatusVeiculo WSIntegracaoRavex=StatusVeiculo/StatusVeiculo
  Placa string opt
  Status string opt
  CodigoStatus int always
contract R:RoteiroViagem WSIntegracaoRavex=RoteiroViagem/RoteiroViagem
  Identificador string opt
  Placa string opt
  Coordenadas R:ArrayOfCoordenadaRoteiro opt
  Observacoes string opt
contract R:CoordenadaRoteiro WSIntegracaoRavex=CoordenadaRoteiro/CoordenadaRoteiro
  Latitude decimal always
  Longitude decimal always
  Orderm int always
contract R:ViagemPlanejada WSIntegracaoRavex=ViagemPlanejada/ViagemPlanejada
  Id int always
  Identificador string opt
  DataCriacao dateTime always
  DataEstimada dateTime always
  CodigoRota string opt
  IdVeiculo int always
  PesoTotal decimal always
  PesoLiquidoTotal decimal always
  CubagemTotal decimal always
  ValorTotal decimal always
  QtdCaixas int always
  QtdEntregas int always
  DataConfirmacao dateTime nil always
  Observacoes string opt
  IdEmbarcador int nil always
  IdUnidade int nil always
  IdCooperativa int nil always
  IdTransportadora int nil always
  Status int always
  Placa string opt
  CNPJUnidade string opt
  OrdemEmbarque string opt
  Doca string opt
  Entregas R:ArrayOfEntregaPlanejada opt
contract R:EntregaPlanejada WSIntegracaoRavex=EntregaPlanejada/EntregaPlanejada
  Id int always
  DataCriacao dateTime always
  CodigoCliente string opt
  IdReferencia int always
  PesoTotal decimal always
  PesoLiquidoTotal decimal always
  CubagemTotal decimal always
  ValorTotal decimal always
  QtdCaixas int always
  Sequencia int always
  Observacoes string opt
  Status int always
  EstimativaInicio dateTime always
  EstimativaFim dateTime always
array R:ArrayOfTable1 of R:Table1 WSIntegracaoRavex=ArrayOfTable1
array R:ArrayOfDestinatarioProgramacao of R:DestinatarioProgramacao WSIntegracaoRavex=ArrayOfDestinatarioProgramacao
array R:ArrayOfAnomalia of R:Anomalia WSIntegracaoRavex=ArrayOfAnomalia2 WSIntegracaoRavex=ArrayOfAnomalia
array R:ArrayOfItemAnomalia of R:ItemAnomalia WSIntegracaoRavex=ArrayOfItemAnomalia
array R:ArrayOfCoordenadaRoteiro of R:CoordenadaRoteiro WSIntegracaoRavex=ArrayOfCoordenadaRoteiro
array R:ArrayOfEntregaPlanejada of R:EntregaPlanejada WSIntegracaoRavex=ArrayOfEntregaPlanejada
array R:ArrayOfNotaEntregue of R:NotaEntregue WSIntegracaoRavex=ArrayOfNotaEntregue2 WSIntegracaoRavex=ArrayOfNotaEntregue
array R:ArrayOfIndicadores of R:Indicadores WSIntegracaoRavex=ArrayOfIndicadores
array R:ArrayOfItemDevolucao of R:ItemDevolucao WSIntegracaoRavex=ArrayOfItemDevolucao
array R:ArrayOfRetornoDevolucao of R:RetornoDevolucao WSIntegracaoRavex=ArrayOfRetornoDevolucao2 WSIntegracaoRavex=ArrayOfRetornoDevolucao
)cat";
// clang-format on

}  // namespace vorta
