// The operations of ICTe, in slot order: their parameters in order and
// the XML name of the result contract.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kOperacoesCTe[] = R"cat(
operation BuscarAverbacaoCTes VEZ.WebService:RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarCTes VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarCTesTk VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  token string
  inicio int
  limite int
operation BuscarCTesPorCarga VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  protocoloIntegracaoCarga int
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarCTesPorOcorrencia VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  protocoloIntegracaoOcorrencia int
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarCTesPorBoleto VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  nossoNumeroBoleto string
  numeroBanco string
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarCTesPorPeriodo VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  dataInicial string
  dataFinal string
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
  codigoTipoOperacao string
  situacao string
operation BuscarCTesPorPeriodoTk VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  dataInicial string
  dataFinal string
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
  codigoTipoOperacao string
  situacao string
  token string
operation BuscarCTesComplementaresAguardandoIntegracao VEZ.WebService:RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  codificarUTF8 string
  inicio int
  limite int
operation ConfirmarIntegracaoCTeComplementar VEZ.WebService:RetornoOfboolean
  protocoloCTe int
operation GerarCCe VEZ.WebService:RetornoOfboolean
  camposCCe Dominio.ObjetosDeValor.WebService.CTe:CamposCCe
  protocoloCTe int
operation EnviarCCe VEZ.WebService:RetornoOfboolean
  cce Dominio.ObjetosDeValor.WebService.CTe:CCe
operation ConfirmarRecebimentoCancelamentoCTeComplementar VEZ.WebService:RetornoOfboolean
  protocoloCTe int
operation BuscarCTePorProtocolo VEZ.WebService:RetornoOfCTepIzbOyUQ
  protocoloCTe int
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
operation InformarPrevisaoPagamentoCTe VEZ.WebService:RetornoOfboolean
  protocoloCTe int
  dataPrevisaoPagamento string
  observacao string
operation ConfirmarPagamentoCTe VEZ.WebService:RetornoOfboolean
  protocoloCTe int
  dataPagamento string
  observacao string
operation BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta VEZ.WebService:RetornoOfPaginacaoOfint51p1vPsU
  inicio int
  limite int
operation BuscarTitulosPorPeriodo VEZ.WebService:RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
  inicio int
  limite int
  dataInicial string
  dataFinal string
operation BuscarCTeCanceladoPorProtocolo VEZ.WebService:RetornoOfCTepIzbOyUQ
  protocoloCTe int
  statusCTe string
operation ConfirmarConsultaCTeCancelado VEZ.WebService:RetornoOfboolean
  protocoloCTe int
operation BuscarOutrosDocsPorPeriodo VEZ.WebService:RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  dataInicial string
  dataFinal string
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation BuscarFaturaCTes VEZ.WebService:RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  tipoDocumentoRetorno Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno
  inicio int
  limite int
operation QuitarTituloCTe VEZ.WebService:RetornoOfboolean
  codigoTitulo int
  dataPagamento string
  observacao string
  valorAcrescimo decimal
  valorDesconto decimal
operation BuscarFaturasCTePorProtocolo VEZ.WebService:RetornoOfFaturasCTepIzbOyUQ
  protocoloCTe int
operation BuscarNotaFiscal VEZ.WebService:RetornoOfDocumentosCTepIzbOyUQ
  chaveNFe string
operation BuscarCTesFaturadosPendenteDeIntegracao VEZ.WebService:RetornoOfPaginacaoOfint51p1vPsU
  inicio int
  limite int
operation ConfirmarIntegracaoCTeFaturado VEZ.WebService:RetornoOfboolean
  protocoloCTe int
operation VerificarSituacaoCTe VEZ.WebService:RetornoOfArrayOfSituacaoCTepIzbOyUQ
  chavesCTe @arrays:ArrayOfstring
operation EnviarArquivoXMLCTe VEZ.WebService:RetornoOfstring
  arquivo @message:StreamBody
operation AnularCTe VEZ.WebService:RetornoOfboolean
  protocoloCTe int
  dataEventoDesacordo string
  valorCTeSustituicao decimal
  cnpjTomador string
  observacaoCTeAnulacao string
  observacaoCTeSustituicao string
operation IntegrarDadosCTesAnteriores VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  Ctes Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfCTe
operation IntegrarCTesAnteriores VEZ.WebService:RetornoOfboolean
  protocolo Dominio.ObjetosDeValor.WebService.Carga:Protocolos
  TokensXMLCtes Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfTokenCte
operation ReemitirCTesRejeitados VEZ.WebService:RetornoOfboolean
  protocoloCarga int
operation RetornarIntegracaoPagamento VEZ.WebService:RetornoOfboolean
  retornoIntegracaoPagamento Dominio.ObjetosDeValor.Embarcador.Escrituracao:RetornoIntegracaoPagamento
operation BuscarCTePorChave VEZ.WebService:RetornoOfCTe_S2VakUsz
  chaveCTe string
operation EnviarCTeAnterior VEZ.WebService:RetornoOfboolean
  cte Dominio.ObjetosDeValor.Embarcador.CTe:CTe
  numeroCarga string
  numeroBooking string
  numeroOS string
operation EnviarDadosAverbacao VEZ.WebService:RetornoOfboolean
  dadosAverbacao Dominio.ObjetosDeValor.Embarcador.CTe:DadosAverbacao
  numeroCarga string
  numeroBooking string
  numeroOS string
operation BuscarDadosAverbacao VEZ.WebService:RetornoOfArrayOfDadosAverbacao_S2VakUsz
  chaveCTe string
operation SalvarDadosDoMercante VEZ.WebService:RetornoOfboolean
  dadosDoMercante Dominio.ObjetosDeValor.WebService.CTe:DadosDoMercante
operation IntegrarDadosCTeAnteriores VEZ.WebService:RetornoOfboolean
  dadosCtes Dominio.ObjetosDeValor.WebService.CTe:DadosCTes
operation RealizarAnulacaoGerencial VEZ.WebService:RetornoOfboolean
  requestAnulacao Dominio.ObjetosDeValor.WebService.CTe:RequestAnulacaoGerencial
operation EnviarCTe VEZ.WebService:RetornoOfboolean
  cte Dominio.ObjetosDeValor.Embarcador.CTe:CTe
  protocoloCarga int
)cat";
// clang-format on

}  // namespace vorta
