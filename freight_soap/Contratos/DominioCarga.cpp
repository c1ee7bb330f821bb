// What a cargo of the shipper's domain refers to: drivers, containers,
// ports, voyages, insurance, loading blocks and negotiated freight.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosDominioCarga[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.Carga:AgrupamentoCarga Cargas=AgrupamentoCarga2/AgrupamentoCarga
  ProtocoloCargaAgrupadora int opt
  ProtocoloCargasAgrupadas @arrays:ArrayOfint opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Anexo Cargas=Anexo2/Anexo NFe=Anexo2/Anexo CTe=Anexo2/Anexo MDFe=Anexo2/Anexo
  Arquivo string opt nil
  Extensao string opt nil
  Nome string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Averbacao Cargas=Averbacao2/Averbacao NFe=Averbacao2/Averbacao
  CNPJResponsavel string opt nil
  CNPJSeguradora string opt nil
  NomeSeguradora string opt nil
  NumeroApolice string opt nil
  NumeroAverbacao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:BlocoCarregamento Cargas=BlocoCarregamento4/BlocoCarregamento2
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:CargaPedidoProduto Cargas=CargaPedidoProduto2/CargaPedidoProduto NFe=CargaPedidoProduto2/CargaPedidoProduto
  NumeroLotePedidoProdutoLote string opt nil
  PesoTotalEmbalagem decimal opt
  PesoUnitario decimal opt
  Produto string opt nil
  Quantidade decimal opt
  QuantidadePlanejada decimal opt
  Valor decimal opt
  ValorUnitario decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:CentroCusto Cargas=CentroCusto2/CentroCusto NFe=CentroCusto2/CentroCusto
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Container Cargas=Container2/Container NFe=Container2/Container CTe=Container2/Container
  Atualizar boolean opt
  Codigo int opt
  CodigoIntegracao int opt
  DencidadeProduto decimal opt
  Descricao string opt nil
  InativarCadastro boolean opt
  Lacre1 string opt nil
  Lacre2 string opt nil
  Lacre3 string opt nil
  Numero string opt nil
  PesoLiquido decimal opt
  Tara int opt
  TipoContainer Dominio.ObjetosDeValor.Embarcador.Carga:TipoContainer opt nil
  TipoPropriedade Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPropriedadeContainer opt
  Volume decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:Doca Cargas=Doca2/Doca
  CodigoIntegracao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:EDINotfis Cargas=EDINotfis2/EDINotfis
  DataCriacaoEDI string opt nil
  EDI string opt nil
  ProtocoloCarga int opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:EmpresaResponsavel Cargas=EmpresaResponsavel2/EmpresaResponsavel
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:FaixaTemperatura Cargas=FaixaTemperatura2/FaixaTemperatura
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:FreteNegociado Cargas=FreteNegociado2/FreteNegociado
  Aprovadores Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfFreteNegociadoAprovador opt nil
  CPFOperador string opt nil
  NomeOperador string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:FreteNegociadoAprovador Cargas=FreteNegociadoAprovador2/FreteNegociadoAprovador
  CPF string opt nil
  Nome string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Funcionario Cargas=Funcionario2/Funcionario
  CNPJ string opt nil
  CPF string opt nil
  CodigoIntegracao string opt nil
  Email string opt nil
  Login string opt nil
  Nome string opt nil
  PerfilAcesso Dominio.ObjetosDeValor.Embarcador.Usuarios:PerfilAcesso opt nil
  RG string opt nil
  Telefone string opt nil
  TipoComercial Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoComercial opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:Motorista Cargas=Motorista6/Motorista3 NFe=Motorista2/Motorista CTe=Motorista4/Motorista2 MDFe=Motorista2/Motorista
  Ativo boolean opt nil
  CPF string opt nil
  CategoriaCNH string opt nil
  Codigo int opt
  CodigoIntegracao string opt nil
  DadosBancarios Dominio.ObjetosDeValor.Embarcador.Pessoas:DadosBancarios opt nil
  DataAdmissao string opt nil
  DataEmissaoRG string opt nil
  DataHabilitacao string opt nil
  DataNascimento string opt nil
  DataSuspensaoFim string opt nil
  DataSuspensaoInicio string opt nil
  DataValidadeGR string opt nil
  DataVencimentoHabilitacao string opt nil
  Email string opt nil
  Endereco Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  Escolaridade Dominio.ObjetosDeValor.Embarcador.Enumeradores:Escolaridade opt nil
  EstadoCivil Dominio.ObjetosDeValor.Embarcador.Enumeradores:EstadoCivil opt nil
  EstadoRG string opt nil
  ListaContatos Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotoristaContato opt nil
  ListaDadosBancarios Dominio.ObjetosDeValor.Embarcador.Pessoas:ArrayOfDadosBancarios opt nil
  MotivoBloqueio string opt nil
  Nome string opt nil
  NumeroCartao string opt nil
  NumeroHabilitacao string opt nil
  NumeroPISPASEP string opt nil
  OrgaoEmissorRG Dominio.ObjetosDeValor.Enumerador:OrgaoEmissorRG opt nil
  RG string opt nil
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  tipoMotorista Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoMotorista opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:MotoristaContato Cargas=MotoristaContato2/MotoristaContato NFe=MotoristaContato2/MotoristaContato CTe=MotoristaContato2/MotoristaContato MDFe=MotoristaContato2/MotoristaContato
  CPF string opt nil
  DataNascimento string opt nil
  Email string opt nil
  Nome string opt nil
  Telefone string opt nil
  TipoParentesco Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoParentesco opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:Navio Cargas=Navio2/Navio NFe=Navio2/Navio CTe=Navio2/Navio MDFe=Navio2/Navio
  Atualizar boolean opt
  Codigo int opt
  CodigoDocumento string opt nil
  CodigoEmbarcacao string opt nil
  CodigoIMO string opt nil
  CodigoIRIN string opt nil
  CodigoIntegracao int opt
  Descricao string opt nil
  InativarCadastro boolean opt
  TipoEmbarcacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoEmbarcacao opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:Porto Cargas=Porto2/Porto NFe=Porto2/Porto CTe=Porto2/Porto MDFe=Porto2/Porto
  AtivarDespachanteComoConsignatario boolean opt
  Atualizar boolean opt
  Codigo int opt
  CodigoDocumento string opt nil
  CodigoIATA string opt nil
  CodigoIntegracao int opt
  CodigoMercante string opt nil
  Descricao string opt nil
  DiasAntesDoPodParaEnvioDaDocumentacao int opt nil
  Empresa Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  InativarCadastro boolean opt
  Localidade Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  QuantidadeHorasFaturamentoAutomatico int opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:PropostaComercial Cargas=PropostaComercial2/PropostaComercial NFe=PropostaComercial2/PropostaComercial
  CodigoIntegracao int opt
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Schedule Cargas=Schedule2/Schedule NFe=Schedule2/Schedule CTe=Schedule2/Schedule MDFe=Schedule2/Schedule
  Atualizar boolean opt
  DataDeadLine string opt nil
  DataPrevisaoChegadaNavio string opt nil
  DataPrevisaoSaidaNavio string opt nil
  ETAConfirmado boolean opt
  ETSConfirmado boolean opt
  InativarCadastro boolean opt
  PortoAtracacao Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  TerminalAtracacao Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto Cargas=TerminalPorto2/TerminalPorto NFe=TerminalPorto2/TerminalPorto CTe=TerminalPorto2/TerminalPorto MDFe=TerminalPorto2/TerminalPorto
  Atualizar boolean opt
  Codigo int opt
  CodigoDocumento string opt nil
  CodigoIntegracao int opt
  CodigoMercante string opt nil
  CodigoObservacaoContribuinte string opt nil
  CodigoTerminal string opt nil
  Descricao string opt nil
  InativarCadastro boolean opt
  Porto Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  QuantidadeDiasEnvioDocumentacao int opt
  Terminal Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador Cargas=TipoCargaEmbarcador2/TipoCargaEmbarcador NFe=TipoCargaEmbarcador2/TipoCargaEmbarcador
  CNPJsDoTipoCargaNoEmbarcador @arrays:ArrayOfstring opt nil
  ClasseONU string opt nil
  CodigoIntegracao string opt nil
  CodigoPSNONU string opt nil
  Descricao string opt nil
  ObservacaoONU string opt nil
  SequenciaONU string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:TipoContainer Cargas=TipoContainer2/TipoContainer NFe=TipoContainer2/TipoContainer CTe=TipoContainer2/TipoContainer
  Atualizar boolean opt
  Codigo int opt
  CodigoDocumento string opt nil
  CodigoIntegracao int opt
  Descricao string opt nil
  FFE string opt nil
  InativarCadastro boolean opt
  MetrosCubicos decimal opt
  PesoLiquido decimal opt
  PesoMaximo decimal opt
  TEU string opt nil
  Tara decimal opt
  Valor decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:TipoDetalhe Cargas=TipoDetalhe2/TipoDetalhe
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Transbordo Cargas=Transbordo2/Transbordo NFe=Transbordo2/Transbordo
  CodigoIntegracao int opt
  Navio Dominio.ObjetosDeValor.Embarcador.Carga:Navio opt nil
  Porto Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  Sequencia int opt
  Terminal Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:Viagem Cargas=Viagem2/Viagem NFe=Viagem2/Viagem CTe=Viagem2/Viagem MDFe=Viagem2/Viagem
  Atualizar boolean opt
  Codigo int opt
  CodigoIntegracao int opt
  DataDeadLine string opt nil
  DataPrevisaoChegadaNavio string opt nil
  DataPrevisaoSaidaNavio string opt nil
  Descricao string opt nil
  Direcao Dominio.ObjetosDeValor.Embarcador.Enumeradores:DirecaoViagemMultimodal opt
  ETAConfirmado boolean opt
  ETSConfirmado boolean opt
  InativarCadastro boolean opt
  Navio Dominio.ObjetosDeValor.Embarcador.Carga:Navio opt nil
  NumeroViagem int opt
  PortoAtracacao Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  Schedules Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfSchedule opt nil
  TerminalAtracacao Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga:BlocoCarregamento Cargas=BlocoCarregamento3/BlocoCarregamento
  Bloco string opt nil
  Codigo int opt
contract Dominio.ObjetosDeValor.Embarcador.Documentos:Documentacao Cargas=Documentacao2/Documentacao
  CPFOperadorCarga string opt nil
  CargaIMO boolean opt
  DataGeracao string opt nil
  EmailOperadorCarga string opt nil
  EmailOperadorTrakingDocumentacao string opt nil
  NomeOperadorCarga string opt nil
  PortoDestino Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  PortoOrigem Dominio.ObjetosDeValor.Embarcador.Carga:Porto opt nil
  Protocolo long opt
  SituacaoTrackingDocumentacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoTrackingDocumentacao opt
  TipoIMO Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoIMO opt
  TipoTrackingDocumentacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoTrackingDocumentacao opt
  Viagem Dominio.ObjetosDeValor.Embarcador.Carga:Viagem opt nil
contract Dominio.ObjetosDeValor.Embarcador.Documentos:Protocolos Cargas=Protocolos3/Protocolos
  Protocolo long opt
contract Dominio.ObjetosDeValor.Embarcador.Logistica:Fronteira Cargas=Fronteira2/Fronteira
  CodigoFronteiraEmbarcador string opt nil
  CodigoIntegracao string opt nil
  Descricao string opt nil
  FronteiraOutroLado Dominio.ObjetosDeValor.Embarcador.Logistica:Fronteira opt nil
  Localidade Dominio.ObjetosDeValor:Localidade opt nil
)cat";
// clang-format on

}  // namespace vorta
