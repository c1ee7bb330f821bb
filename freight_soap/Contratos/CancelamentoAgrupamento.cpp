// Cancellation, grouping, loading and the other records of single
// operations of the cargo service.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosCancelamentoAgrupamento[] = R"cat(
contract Dominio.ObjetosDeValor.WebService.CargaCancelamento:EnvioCancelamentoCarga Cargas=EnvioCancelamentoCarga2/EnvioCancelamentoCarga
  AverbacaoCTes Dominio.ObjetosDeValor.WebService.CargaCancelamento:ArrayOfEnvioCancelamentoAverbacaoCTe opt nil
  CTes Dominio.ObjetosDeValor.WebService.CargaCancelamento:ArrayOfEnvioCancelamentoCTe opt nil
  CancelarDocumentosEmitidosNoEmbarcador boolean opt
  DataCancelamento dateTime opt nil
  DuplicarCarga boolean opt
  EnviouAverbacoesCTesParaCancelamento boolean opt
  Justificativa Dominio.ObjetosDeValor.Embarcador.Financeiro:Justificativa opt nil
  JustificativaCancelamento Dominio.ObjetosDeValor.WebService.CargaCancelamento:JustificativaCancelamento opt nil
  LiberarPedidosParaMontagemCarga boolean opt
  MotivoCancelamento string opt nil
  OperadorResponsavel string opt nil
  ProtocoloCarga int opt
  Situacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCancelamentoCarga opt
  SituacaoCargaNoCancelamento Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCarga opt
  Tipo Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCancelamentoCarga opt
  Usuario string opt nil
contract Dominio.ObjetosDeValor.WebService.CargaCancelamento:EnvioCancelamentoCTe Cargas=EnvioCancelamentoCTe2/EnvioCancelamentoCTe
  Cancelado string opt nil
  ChaveCTe string opt nil
  DataAnulacao dateTime opt nil
  DataCancelamento dateTime opt nil
  DataRetornoSefaz dateTime opt nil
  MensagemRetornoSefaz string opt nil
  ObservacaoCancelamento string opt nil
  ProtocoloCancelamentoInutilizacao string opt nil
  Status string opt nil
contract Dominio.ObjetosDeValor.WebService.CargaCancelamento:EnvioCancelamentoAverbacaoCTe Cargas=EnvioCancelamentoAverbacaoCTe2/EnvioCancelamentoAverbacaoCTe
  ChaveCTe string opt nil
  CodigoIntegracao int opt
  CodigoRetorno string opt nil
  DataRetorno dateTime opt nil
  MensagemRetorno string opt nil
  Protocolo string opt nil
  Status Dominio.Enumeradores:StatusAverbacaoCTe opt
  Tipo Dominio.Enumeradores:TipoAverbacaoCTe opt
contract Dominio.ObjetosDeValor.WebService.CargaCancelamento:JustificativaCancelamento Cargas=JustificativaCancelamento2/JustificativaCancelamento
  Codigo int opt
  CodigoIntegradao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService.CargaCancelamento:CargaCancelamento Cargas=CargaCancelamento3/CargaCancelamento
  DataCancelamento dateTime opt nil
  MotivoCancelamento string opt nil
  PossuiDocumentoCancelado boolean opt
  ProtocoloCancelamento int opt
  ProtocoloCarga int opt
contract Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:Agrupador Cargas=Agrupador2/Agrupador
  CodigoAgrupador string opt nil
  DataPrevisaoInicioViagem string opt nil
  Pedidos Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:ArrayOfPedidoAgrupamento opt nil
  Roteirizacao Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:ArrayOfRoteirizacao opt nil
  TipoViagem string opt nil
  Transportadora Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
contract Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:PedidoAgrupamento Cargas=PedidoAgrupamento2/PedidoAgrupamento
  DataCarregamento string opt nil
  DataPrevisaoEntrega string opt nil
  Expedidor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  IDIntegracao int opt
  NotasFiscal Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscal opt nil
  NumeroCarga string opt nil
  NumeroPedido string opt nil
  PedidoDeEncaixe boolean opt
  Recebedor Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Reentrega boolean opt
contract Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:Roteirizacao Cargas=Roteirizacao2/Roteirizacao
  DataInicioDescarregamento string opt nil
  DataPrevisaoChegada string opt nil
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  IdEntrega string opt nil
  JanelaDeRecebimento string opt nil
  Sequencia int opt
  TempoDescarregamentoMinutos int opt
contract Dominio.ObjetosDeValor.WebService.Rest:DocumentoTransporte Cargas=DocumentoTransporte2/DocumentoTransporte
  DataCriacaoCarga string opt nil
  DataInicioCarregamento string opt nil
  DataTerminoCarregamento string opt nil
  DocumentoGlobalizado boolean opt
  ExternalID1 string opt nil
  ExternalID2 string opt nil
  Filial Dominio.ObjetosDeValor:Filial opt nil
  InformacoesAdicionais Dominio.ObjetosDeValor.WebService:InformacoesAdicionais opt nil
  Lacres @arrays:ArrayOfstring opt nil
  Motoristas Dominio.ObjetosDeValor.WebService.Rest:ArrayOfMotorista opt nil
  NumeroCarga string opt nil
  Pedido Dominio.ObjetosDeValor.WebService.Rest.Unilever:ArrayOfPedido opt nil
  TipoCargaEmbarcador Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador opt nil
  TipoDT Dominio.ObjetosDeValor.WebService:TipoDT opt nil
  TipoOperacao Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao opt nil
  TransportadoraEmitente Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  UnidadeNegocio Dominio.ObjetosDeValor.WebService:UnidadeNegocio opt nil
  Veiculo Dominio.ObjetosDeValor.WebService.Rest:Veiculo opt nil
contract Dominio.ObjetosDeValor.WebService.Rest:Motorista Cargas=Motorista4/Motorista
  CPF string opt nil
  Nome string opt nil
contract Dominio.ObjetosDeValor.WebService.Rest:Veiculo Cargas=Veiculo3/Veiculo
  Placa string opt nil
  Reboques Dominio.ObjetosDeValor.WebService.Rest:ArrayOfVeiculo opt nil
contract Dominio.ObjetosDeValor.WebService.Rest.Unilever:Pedido Cargas=Pedido5/Pedido
  ProtocoloPedido string opt nil
  Stage Dominio.ObjetosDeValor.WebService.Rest.Unilever:ArrayOfStage opt nil
  TipoPercurso Dominio.ObjetosDeValor.WebService:TipoPercurso opt nil
contract Dominio.ObjetosDeValor.WebService.Rest.Unilever:Stage Cargas=Stage2/Stage
  Agrupamento string opt nil
  CanalEntrega Dominio.ObjetosDeValor.Embarcador.Pedido:CanalEntrega opt nil
  CanalVenda Dominio.ObjetosDeValor.Embarcador.Pedido:CanalVenda opt nil
  Distancia decimal opt
  Expedidor Dominio.ObjetosDeValor:Cliente opt nil
  ModeloVeicular Dominio.ObjetosDeValor.Embarcador.Carga:ModeloVeicular opt nil
  NaoPossuiValePedagio boolean opt
  NumeroStage string opt nil
  NumeroVeiculo int opt
  OrdemEntrega int opt
  Recebedor Dominio.ObjetosDeValor:Cliente opt nil
  RelevanciaCusto boolean opt
  TipoModal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModal opt
  TipoPercurso Dominio.ObjetosDeValor.Embarcador.Enumeradores:Vazio opt
contract Dominio.ObjetosDeValor.WebService:TipoDT Cargas=TipoDT2/TipoDT
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService:UnidadeNegocio Cargas=UnidadeNegocio2/UnidadeNegocio
  CodigoIntegracao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService:InformacoesAdicionais Cargas=InformacoesAdicionais2/InformacoesAdicionais
  GlobalStatus string opt nil
contract Dominio.ObjetosDeValor.WebService:TipoPercurso Cargas=TipoPercurso2/TipoPercurso
  Codigo int opt
  Descricao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:Carregamento Cargas=Carregamento4/Carregamento
  DataHoraEncaixe string opt nil
  Filial Dominio.ObjetosDeValor.Embarcador.Filial:Filial opt nil
  ModeloVeicular Dominio.ObjetosDeValor.Embarcador.Carga:ModeloVeicular opt nil
  Motorista Dominio.ObjetosDeValor.Embarcador.Carga:Motorista opt nil
  Pedidos Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:ArrayOfPedido opt nil
  TipoCarga Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador opt nil
  TipoOperacao Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao opt nil
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  Veiculo Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo opt nil
contract Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:Pedido Cargas=Pedido8/Pedido4
  CodigoIntegracao int opt
  IdLote int opt
  IdProposta int opt
  Produtos Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:ArrayOfProduto opt nil
contract Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:Produto Cargas=Produto4/Produto2
  CodigoIntegracao string opt nil
  Peso decimal opt
  Quantidade decimal opt
contract Dominio.ObjetosDeValor.WebService.Carga.Resumo:Carga Cargas=Carga3/Carga
  NumeroCarga string opt nil
  Pedidos Dominio.ObjetosDeValor.WebService.Carga.Resumo:ArrayOfPedido opt nil
  Protocolo int opt
  Situacao string opt nil
contract Dominio.ObjetosDeValor.WebService.Carga.Resumo:Pedido Cargas=Pedido6/Pedido2
  CTe Dominio.ObjetosDeValor.WebService.Carga.Resumo:ArrayOfDocumento opt nil
  NFSe Dominio.ObjetosDeValor.WebService.Carga.Resumo:ArrayOfDocumento opt nil
  NumeroPedidoEmbarcador string opt nil
  Protocolo int opt
contract Dominio.ObjetosDeValor.WebService.Carga.Resumo:Documento Cargas=Documento2/Documento
  ChaveCTe string opt nil
  CodigoMensagem string opt nil
  Mensagem string opt nil
  Status string opt nil
contract Dominio.ObjetosDeValor.WebService.GestaoPatio:AtualizacaoStatusEtapa Cargas=AtualizacaoStatusEtapa2/AtualizacaoStatusEtapa
  Data string opt nil
  Hora string opt nil
  Status string opt nil
)cat";
// clang-format on

}  // namespace vorta
