// Persons, companies, branches, addresses and places.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosPessoasLocais[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa Cargas=Pessoa2/Pessoa NFe=Pessoa2/Pessoa CTe=Pessoa2/Pessoa MDFe=Pessoa2/Pessoa
  AdicionarComoOutroEndereco boolean opt
  AtualizarEnderecoPessoa boolean opt
  CNAE string opt nil
  CPFCNPJ string opt nil
  Cliente boolean opt
  ClienteExterior boolean opt
  Codigo string opt nil
  CodigoAtividade int opt
  CodigoCategoria string opt nil
  CodigoDocumento string opt nil
  CodigoDocumentoFornecedor string opt nil
  CodigoIntegracao string opt nil
  DadosBancarios Dominio.ObjetosDeValor.Embarcador.Pessoas:DadosBancarios opt nil
  Email string opt nil
  EmailFatura string opt nil
  Endereco Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  ExigeAgendamento boolean opt nil
  ExigirNumeroControleCliente boolean opt
  ExigirNumeroNumeroReferenciaCliente boolean opt
  Fornecedor boolean opt
  GerarCIOT boolean opt nil
  GrupoPessoa Dominio.ObjetosDeValor.Embarcador.Pessoas:GrupoPessoa opt nil
  IM string opt nil
  InativarCliente boolean opt
  IndicadorIE Dominio.ObjetosDeValor.Embarcador.Enumeradores:IndicadorIE opt nil
  MesoRegiao Dominio.ObjetosDeValor.WebService:MesoRegiao opt nil
  NaoEObrigatorioInformarNfeNaColeta boolean opt nil
  NaoEnviarParaDocsys boolean opt
  NaoExigePreenchimentoDeChecklistEntrega boolean opt nil
  NomeFantasia string opt nil
  NumeroCUITRUIT string opt nil
  NumeroCartaoCIOT string opt nil
  Observacao string opt nil
  ParametroRateioFormulaExclusivo Dominio.ObjetosDeValor.Embarcador.Enumeradores:ParametroRateioFormula opt
  RGIE string opt nil
  RNTRC string opt nil
  RaioEmMetros int opt
  RazaoSocial string opt nil
  RegimeTributario Dominio.ObjetosDeValor.Embarcador.Enumeradores:RegimeTributario opt
  TipoEmissaoCTeDocumentosExclusivo Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoEmissaoCTeDocumentos opt
  TipoFavorecidoCIOT Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoFavorecidoCIOT opt nil
  TipoPagamentoCIOT Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPagamentoCIOT opt nil
  TipoPessoa Dominio.Enumeradores:TipoPessoa opt
contract Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa Cargas=Empresa3/Empresa NFe=Empresa3/Empresa CTe=Empresa2/Empresa MDFe=Empresa4/Empresa2
  Atividade int opt
  Ativo boolean opt nil
  CNPJ string opt nil
  Certificado Dominio.ObjetosDeValor.Embarcador.Pessoas:Certificado opt nil
  CodigoDocumento string opt nil
  CodigoIntegracao string opt nil
  DadosBancarios Dominio.ObjetosDeValor.Embarcador.Pessoas:DadosBancarios opt nil
  Emails string opt nil
  EmissaoDocumentosForaDoSistema boolean opt
  Endereco Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  IE string opt nil
  InscricaoMunicipal string opt nil
  InscricaoST string opt nil
  LiberacaoParaPagamentoAutomatico boolean opt
  NomeFantasia string opt nil
  RNTRC string opt nil
  RazaoSocial string opt nil
  RegimeTributario Dominio.ObjetosDeValor.Embarcador.Enumeradores:RegimeTributario opt
  SimplesNacional boolean opt
contract Dominio.ObjetosDeValor.Embarcador.Pessoas:DadosBancarios Cargas=DadosBancarios2/DadosBancarios NFe=DadosBancarios2/DadosBancarios CTe=DadosBancarios2/DadosBancarios MDFe=DadosBancarios2/DadosBancarios
  Agencia string opt nil
  Banco Dominio.ObjetosDeValor.Embarcador.Pessoas:Banco opt nil
  DigitoAgencia string opt nil
  NumeroConta string opt nil
  PortadorConta Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  TipoContaBanco Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoContaBanco opt
contract Dominio.ObjetosDeValor.Embarcador.Pessoas:Banco Cargas=Banco2/Banco NFe=Banco2/Banco CTe=Banco2/Banco MDFe=Banco2/Banco
  CodigoBanco string opt nil
  NomeBanco string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Pessoas:Certificado Cargas=Certificado2/Certificado NFe=Certificado2/Certificado CTe=Certificado2/Certificado MDFe=Certificado2/Certificado
  CertificadoAtivo boolean opt
  DataFim dateTime opt
  DataInicio dateTime opt
contract Dominio.ObjetosDeValor.Embarcador.Pessoas:GrupoPessoa Cargas=GrupoPessoa2/GrupoPessoa NFe=GrupoPessoa2/GrupoPessoa CTe=GrupoPessoa2/GrupoPessoa MDFe=GrupoPessoa2/GrupoPessoa
  CodigoIntegracao string opt nil
  Descricao string opt nil
  ModelosVeiculares Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfModeloVeicular opt nil
  TiposOperacaoes Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTipoOperacao opt nil
contract Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco Cargas=Endereco2/Endereco NFe=Endereco2/Endereco CTe=Endereco2/Endereco MDFe=Endereco2/Endereco
  Bairro string opt nil
  CEP string opt nil
  CEPSemFormato string opt nil
  Cidade Dominio.ObjetosDeValor:Localidade opt nil
  CodigoIntegracao string opt nil
  CodigoTelefonicoPais string opt nil
  Complemento string opt nil
  DDDTelefone string opt nil
  DadosComplementares Dominio.ObjetosDeValor.Embarcador.Localidade:EnderecoDadosComplementares opt nil
  EnderecoConcatenado string opt nil
  InscricaoEstadual string opt nil
  Latitude string opt nil
  Logradouro string opt nil
  Longitude string opt nil
  Numero string opt nil
  Telefone string opt nil
  Telefone2 string opt nil
  UF string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Localidade:EnderecoDadosComplementares Cargas=EnderecoDadosComplementares2/EnderecoDadosComplementares NFe=EnderecoDadosComplementares2/EnderecoDadosComplementares CTe=EnderecoDadosComplementares2/EnderecoDadosComplementares MDFe=EnderecoDadosComplementares2/EnderecoDadosComplementares
  Bairro string opt nil
  Complemento string opt nil
  Endereco string opt nil
  NumeroLote string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Localidade:Pais Cargas=Pais2/Pais NFe=Pais2/Pais CTe=Pais2/Pais MDFe=Pais2/Pais
  CodigoPais int opt
  NomePais string opt nil
  SiglaPais string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Localidade:Regiao Cargas=Regiao2/Regiao NFe=Regiao2/Regiao CTe=Regiao2/Regiao MDFe=Regiao2/Regiao
  CodigoIntegracao string opt nil
  CodigoIntegracaoLocalidadePolo string opt nil
  Descricao string opt nil
  IBGELocalidadePolo int opt
contract Dominio.ObjetosDeValor.Embarcador.Filial:Filial Cargas=Filial4/Filial2 NFe=Filial2/Filial
  Ativo boolean opt
  CNPJ string opt nil
  CodigoAtividade int opt
  CodigoIntegracao string opt nil
  Descricao string opt nil
  Endereco Dominio.ObjetosDeValor.Embarcador.Localidade:Endereco opt nil
  TipoFilial Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoFilial opt
contract Dominio.ObjetosDeValor.Embarcador.Usuarios:PerfilAcesso Cargas=PerfilAcesso2/PerfilAcesso
  CodigoIntegracao string opt nil
  Descricao string opt nil
  HorarioFinalAcesso string opt nil
  HorarioInicioAcesso string opt nil
  Protocolo int opt
  Situacao string opt nil
contract Dominio.ObjetosDeValor:Localidade Cargas=Localidade2/Localidade NFe=Localidade2/Localidade CTe=Localidade2/Localidade MDFe=Localidade2/Localidade
  Atualizar boolean opt
  Codigo int opt
  CodigoDocumento string opt nil
  CodigoIntegracao string opt nil
  Descricao string opt nil
  IBGE int opt
  Pais Dominio.ObjetosDeValor.Embarcador.Localidade:Pais opt nil
  Regiao Dominio.ObjetosDeValor.Embarcador.Localidade:Regiao opt nil
  SiglaUF string opt nil
contract Dominio.ObjetosDeValor:Empresa Cargas=Empresa4/Empresa2 NFe=Empresa4/Empresa2 MDFe=Empresa3/Empresa
  ANTT string opt nil
  Bairro string opt nil
  CEP string opt nil
  CNAE string opt nil
  CNPJ string opt nil
  CodigoIBGECidade int opt
  CodigoIntegracao string opt nil
  Complemento string opt nil
  Contato string opt nil
  DataEmissaoANTT string opt nil
  DataFinalCertificado string opt nil
  DataInicialCertificado string opt nil
  DataValidadeANTT string opt nil
  Email string opt nil
  EmailAdministrativo string opt nil
  EmailContador string opt nil
  Endereco string opt nil
  Fax string opt nil
  InscricaoEstadual string opt nil
  Inscricao_ST string opt nil
  NomeContador string opt nil
  NomeFantasia string opt nil
  Numero string opt nil
  OptanteSimplesNacional boolean opt nil
  RazaoSocial string opt nil
  Responsavel string opt nil
  SenhaCertificado string opt nil
  SerieCertificado string opt nil
  Status string opt nil
  StatusEmail boolean opt
  StatusEmailAdministrativo boolean opt
  StatusEmailContador boolean opt
  Suframa string opt nil
  Telefone string opt nil
  TelefoneContador string opt nil
  TelefoneContato string opt nil
  TipoInclusaoPedagioBaseCalculoICMS Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoInclusaoPedagioBaseCalculoICMS opt
contract Dominio.ObjetosDeValor:Filial Cargas=Filial3/Filial
  CNPJ string opt nil
  Codigo int opt
  NomeFantasia string opt nil
  RazaoSocial string opt nil
contract Dominio.ObjetosDeValor:Cliente Cargas=Cliente2/Cliente
  Area string opt nil
  Bairro string opt nil
  CEP string opt nil
  CPFCNPJ string opt nil
  Cidade string opt nil
  Cidades @arrays:ArrayOfanyType opt nil
  ClassificacaoPessoaCor string opt nil
  Codigo double opt
  CodigoAtividade int opt
  CodigoIntegracao string opt nil
  CodigoPais int opt
  Complemento string opt nil
  DataCadastro string opt nil
  DescricaoAtividade string opt nil
  DescricaoPais string opt nil
  Emails string opt nil
  EmailsContador string opt nil
  EmailsContato string opt nil
  EmailsTransportador string opt nil
  Endereco string opt nil
  Exportacao boolean opt
  IM string opt nil
  InscricaoSuframa string opt nil
  Latitude double opt
  Localidade int opt
  Longitude double opt
  Nome string opt nil
  NomeFantasia string opt nil
  Numero string opt nil
  NumeroDocumentoExportacao string opt nil
  PontoTransbordo boolean opt
  RGIE string opt nil
  Raio int opt
  RazaoSocial string opt nil
  SalvarEndereco boolean opt
  SiglaPais string opt nil
  StatusEmails boolean opt
  StatusEmailsContador boolean opt
  StatusEmailsContato boolean opt
  StatusEmailsTransportador boolean opt
  Subareas Dominio.ObjetosDeValor.Embarcador.Logistica:ArrayOfSubareaCliente opt nil
  Telefone1 string opt nil
  Telefone2 string opt nil
  Tipo string opt nil
  TipoArea Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoArea opt
  UF string opt nil
contract Dominio.ObjetosDeValor:Motorista Cargas=Motorista5/Motorista2 CTe=Motorista3/Motorista
  Ativo boolean opt
  CPF string opt nil
  Codigo int opt
  Excluir boolean opt
  Nome string opt nil
contract Dominio.ObjetosDeValor.WebService:MesoRegiao Cargas=MesoRegiao2/MesoRegiao NFe=MesoRegiao2/MesoRegiao CTe=MesoRegiao2/MesoRegiao MDFe=MesoRegiao2/MesoRegiao
  CodigoIntegracao string opt nil
  Descricao string opt nil
)cat";
// clang-format on

}  // namespace vorta
