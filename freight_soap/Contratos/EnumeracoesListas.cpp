// The enumerations (values by name, held by position) and the array types
// of the platform's services.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kEnumeracoesListas[] = R"cat(
enum Dominio.Enumeradores:FormaAverbacaoCTE Cargas NFe CTe : Definitiva Provisoria
enum Dominio.Enumeradores:IntegradoraAverbacao CTe : NaoDefinido ATM Quorum PortoSeguro ELT Senig
enum Dominio.Enumeradores:OpcaoSimNao Cargas CTe : Nao Sim Todos
enum Dominio.Enumeradores:StatusAverbacaoCTe Cargas CTe : Pendente Sucesso Cancelado Enviado AgEmissao AgCancelamento Rejeicao Todos
enum Dominio.Enumeradores:StatusCCe CTe : EmDigitacao Pendente Enviado Autorizado Rejeicao
enum Dominio.Enumeradores:StatusMDFe Cargas CTe MDFe : Todos EmDigitacao Pendente Enviado Autorizado EmEncerramento Encerrado EmCancelamento Cancelado Rejeicao EmitidoContingencia AguardandoCompraValePedagio EventoInclusaoMotoristaEnviado
enum Dominio.Enumeradores:TipoAmbiente Cargas CTe : Nenhum Producao Homologacao
enum Dominio.Enumeradores:TipoAverbacaoCTe Cargas CTe : Autorizacao Cancelamento
enum Dominio.Enumeradores:TipoCampoCCe CTe : Texto Inteiro Decimal Selecao Data
enum Dominio.Enumeradores:TipoCompraValePedagio NFe MDFe : Nenhum Cartao Tag Cupom
enum Dominio.Enumeradores:TipoCTE Cargas CTe : Todos Normal Complemento Anulacao Substituto
enum Dominio.Enumeradores:TipoDocumentoAnulacao Cargas CTe : NFe CTe CTouNF
enum Dominio.Enumeradores:TipoDocumentoAverbacao Cargas NFe : Conhecimento OrdemServico
enum Dominio.Enumeradores:TipoDocumentoCTe Cargas CTe : NFe NF Outros
enum Dominio.Enumeradores:TipoImpressao Cargas CTe : Retrato Paisagem
enum Dominio.Enumeradores:TipoPagamento Cargas NFe CTe : Pago A_Pagar Outros
enum Dominio.Enumeradores:TipoPessoa Cargas NFe CTe MDFe : Fisica Juridica
enum Dominio.Enumeradores:TipoPropostaFeeder Cargas NFe CTe : Mercosul Alianca HSBR Outros
enum Dominio.Enumeradores:TipoProprietarioVeiculo Cargas NFe CTe MDFe : TACAgregado TACIndependente Outros
enum Dominio.Enumeradores:TipoRateioProdutos Cargas : Nenhum Peso Valor
enum Dominio.Enumeradores:TipoSeguro Cargas CTe : Remetente Expedidor Recebedor Destinatario Emitente_CTE Tomador_Servico
enum Dominio.Enumeradores:TipoServico Cargas CTe : Normal SubContratacao Redespacho RedIntermediario ServVinculadoMultimodal TransporteDePessoas TransporteDeValores ExcessoDeBagagem
enum Dominio.Enumeradores:TipoTomador Cargas NFe CTe : NaoInformado Remetente Expedidor Recebedor Destinatario Intermediario Outros
enum Dominio.Enumeradores:UnidadeMedida Cargas=UnidadeMedida2 NFe CTe=UnidadeMedida2 MDFe : M3 KG TON UN LT MMBTU M3_ST
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:AcondicionamentoCarga Cargas : NaoDefinido Paletizado Estivado Pendurado Granel Outros
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:ClassificacaoNFe Cargas NFe : Todos SemClassificacao Revenda NaoRevenda NFEletronicos GrandesVolumes MateriaPrima Retira VM
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:DiaSemana Cargas : Domingo Segunda Terca Quarta Quinta Sexta Sabado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:DirecaoViagemMultimodal Cargas NFe CTe MDFe : Todos Norte Sul Leste Oeste
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:Escolaridade Cargas NFe CTe MDFe : SemInstrucaoFormal EnsinoFundamental EnsinoMedio EnsinoSuperior PosGraduacao Mestrado Doutorado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:EstadoCivil Cargas NFe CTe MDFe : Outros Solteiro Casado Divorciado Desquitado Viuvo
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:FerroviaResponsavel Cargas CTe : FerroviaOrigem FerroviaDestino
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:FretePrepaid Cargas : Collect Prepaid PrepaidAbroad
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:IndicadorIE Cargas NFe CTe MDFe : ContribuinteICMS ContribuinteIsento NaoContribuinte
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:IndicativoColetaEntrega Cargas : NaoInformado Coleta Entrega
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:InformacaoManuseio Cargas CTe : Im01 Im02 Im03 Im04 Im05 Im06 Im07 Im08 Im09 Im10 Im11 Im12 Im13 Im14 Im15 Im99
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModalidadePagamentoFrete Cargas NFe : Pago A_Pagar Outros NaoDefinido
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModalPropostaMultimodal Cargas NFe CTe MDFe : Nenhum PortoPorta PortaPorto PortaPorta PortoPorto
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModeloNotaFiscal Cargas CTe : NFModelo01Avulsa Produtor
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModoCompraValePedagioTarget Cargas NFe CTe MDFe : CartaoTarget PedagioTagViaFacil PedagioTagVeloe PedagioTagMoveMais
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:PagamentoMaritimo Cargas : NaoDefinido Collect Prepaid PrepaidAbroad
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:ParametroRateioFormula Cargas NFe CTe MDFe : todos peso distancia porNotaFiscal ValorMercadoria porCTe porValorCTe MetroCubico porFracionadaTonelada porFracionadaMetroCubico PesoLiquido Volume
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:RegimeTributario Cargas NFe CTe MDFe : NaoInformado SimplesNacional LucroReal LucroPresumido
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:ResponsavelSeguro CTe : Transportador Embarcador
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:RetornoSolicitacaoCancelamento Cargas NFe : Cancelada EmCancelamento CancelamentoRejeitado AguardandoAprovacao
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SeguradoraAverbacao CTe : NaoDefinido ATM Bradesco PortoSeguro ELT Senig
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoAlteracaoPedido Cargas : AguardandoAprovacao AguardandoAprovacaoTransportador Aprovada Reprovada
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoAverbacaoFechamento CTe : Todas EmAberto EmFechamento Finalizada
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCancelamentoCarga Cargas : AgConfirmacao EmCancelamento Cancelada RejeicaoCancelamento Anulada Reprovada AgCancelamentoMDFe AgCancelamentoAverbacaoMDFe AgCancelamentoCTe AgCancelamentoAverbacaoCTe AgIntegracao FinalizandoCancelamento AgAprovacaoSolicitacao SolicitacaoReprovada
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCanhoto Cargas NFe : Todas Pendente Justificado RecebidoFisicamente Extraviado EntregueMotorista EnviadoCliente RecebidoCliente Cancelado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCarga Cargas : NaLogistica Nova CalculoFrete AgTransportador AgNFe PendeciaDocumentos AgImpressaoDocumentos ProntoTransporte EmTransporte LiberadoPagamento Encerrada Cancelada AgIntegracao EmTransbordo Anulada Todas PermiteCTeManual
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCTeSefaz Cargas CTe : Autorizada Cancelada Denegada Rejeitada Pendente Enviada Inutilizada EmDigitacao EmCancelamento EmInutilizacao Anulado AguardandoAssinatura AguardandoAssinaturaCancelamento AguardandoAssinaturaInutilizacao AguardandoEmissaoEmail AguardandoNFSe ContingenciaFSDA AnuladoGerencialmente
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoDigitalizacaoCanhoto Cargas NFe : Todas PendenteDigitalizacao AgAprovocao Digitalizado DigitalizacaoRejeitada Cancelada
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoDocumento CTe : NaoLocalizado Aprovado Rejeitado Inconsistente
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoFatura CTe : EmAntamento Fechado Cancelado Liquidado EmFechamento EmCancelamento SemRegraAprovacao AguardandoAprovacao AprovacaoRejeitada
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoFilial Cargas NFe : SemSitaucao RecibidoDeMRDR RequisitoDeCompra PrecoPadraoEstimado ProntoTodosUsuarios IntencaoDescontinuar EmDescontinuacao Descontinuado DesativadoCriadoComErro
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoNFeSefaz Cargas NFe : Autorizada Cancelada Denegada
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoRetornoFreteRota Cargas : Todos FreteValido TabelaNaoEncontrada NaoEncontrouTipoCarga NaoEncontrouModeloVeicularCarga MaisQueUmaTabelaParaRota
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoTrackingDocumentacao Cargas : Todos SemRegistros TodosRegistros
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusEXP Cargas : NaoDefinido AguardandoDistrib PEGerado EXPCancelada PEParcialGerado EXPEXPParcialDistrib Distrib PVGerado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusNfe NFe : Autorizado Cancelado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusPedidoEmbarcador Cargas : Todos NaoDefinido Aberto BloqueadoPorRegra BloqueadoPorVerba AguardandoSalesForce Liberado Encerrado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusTitulo CTe : Todos EmAberto Atrazada Quitada Cancelado EmNegociacao Bloqueado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoArea Cargas : Raio Poligono Ponto
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCalculoCargaFracionada Cargas : Nenhum Tonelada MetroCubito
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCancelamentoCarga Cargas : Cancelamento Anulacao
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCanhoto Cargas NFe : Todos NFe Avulso CTeSubcontratacao CTe
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCarroceria Cargas NFe CTe MDFe : NaoAplicavel Aberta FechadaBau Graneleira PortaContainer Utilitario Sider Todos
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCobrancaMultimodal Cargas NFe CTe MDFe : Nenhum BLLongoCurso NotaFiscalServico CTeRodoviario CTeMultimodal CTEAquaviario
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoComercial Cargas : NaoComercial Vendedor Gerente Supervisor GerenteNacional GerenteRede GerenteArea Promotor SupervisorDanone
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoComponenteFrete Cargas NFe CTe : TODOS ICMS PEDAGIO DESCARGA FRETE ADVALOREM ISS OUTROS ValorKM ValorKMExcedente CLIENTE PISCONFIS INCONSISTENTE
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoContaBanco Cargas NFe CTe MDFe : Nenhum Corrente Poupança Salario
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoDocumentoRetorno CTe MDFe : Nenhum PDF XML Todos
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoEmbarcacao Cargas NFe CTe MDFe : Nenhum Alvarenga Barcaca BarcacaPropulsada Cargueiro CatamaraMisto CatamaraPassageiros ChataCargueira ChataGraneleira ChataMista ChataTanque Empurrador Estimulacao FerryBoat Flotel Flutuante CabreaGuindaste LanchaMista LanchaPassageiros LanchaPratico ManuseioDeEspias Pesquisa Rebocador Suprimento Transbordador CargaPesada Frigorifico Glp Graneleiro MineroPetroleiro MultiProposito NavioCisterna Passageiros Petroleiro PortaConteiner TanqueQuimico RoRo Draga Outros Balsa Dsv Swath Rov Ahts Ut4000 Ut750 Rsv TanqueGlp PatrolVessel TanqueGnl LançamentoDeLinhas BarcoAMotor BalsaMotorizada Mpsv Pesqueiro Psv
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoEmissaoCTeDocumentos Cargas NFe CTe MDFe : NaoInformado EmitePorPedidoAgrupado EmitePorNotaFiscalAgrupada EmitePorNotaFiscalIndividual EmitePorPedidoIndividual EmitePorNotaFiscalAgrupadaEntrePedidos
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoFavorecidoCIOT Cargas NFe CTe MDFe : Transportador Motorista
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoFilial Cargas NFe : Filial Matriz Agencia
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoIMO Cargas : Todos ApenasIMO TodosDocumentos
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoInclusaoPedagioBaseCalculoICMS Cargas NFe MDFe : UsarPadrao SempreIncluir NuncaIncluir
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoIntegracao Cargas : NaoInformada NaoPossuiIntegracao Avior FTP Email Avon Natura OpenTech AngelLira SemParar BrasilRisk Buonny NOX Carrefour GoldenService GPA CIOT BuonnyRNTRC Ortec APIGoogle VirirOvaziruvirCIOT Magalog MundialRisk DiariaMotoristaProprio Piracanjuba OnixSat Trafegus Marfrig Minerva Sascar Logiun InteliPost GPAMDFe Target Raster GPAEscrituracaoCTe VirirOvaziruvir MagalogMDFe Omnilink Autotrac UnileverFourKites Digibee Sighra Telerisco Krona CargoX BrasilRiskGestao PH Infolog Ravex SmartTracking MagalogEscrituracao Riachuelo Boticario MercadoLivre Repom MixTelematics SaintGobain Toledo A52 Intercement Adagio PagBem Trizy ANTT Qbit AX Sefaz Positron Ultragaz GVSAT Kaboo SAD Correios SystemSat Getrak Michelin KuehneNagel Dansales DBTrans Emillenium DTe MicDta VTEX TelhaNorte Vtrack QualP CadastrosMulti Totvs Gadle Cobasi A2 Pamcard Onetrust MarfrigOrdemEmbarque InforDoc Sintegra Isis Magalu GSW DPA DPACiot CTASmart Havan Frota162 Dexco Spytruck Intercab Link RastreamentoCSX Traffilog Protheus Unilever NSTech Simonetti Marisa Deca
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModal Cargas CTe : Todos Rodoviario Aereo Aquaviario Ferroviario Dutoviario Multimodal
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModeloVeicularCarga Cargas NFe CTe MDFe : SemModeloVeicular Todos Geral Reboque Tracao
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoMotorista Cargas NFe CTe MDFe : Todos Proprio Terceiro
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoNotaFiscalIntegrada NFe : Faturamento RemessaPallet
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoOperacaoNotaFiscal Cargas NFe : Entrada Saida
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoOutroDocumento Cargas CTe : Declaracao Dutoviario Outros
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPagamentoCIOT Cargas NFe CTe MDFe : SemPgto Cartao Deposito Transferencia
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoParentesco Cargas NFe CTe MDFe : Nenhum Outro Pai Mae Filhos Irmao Avo Neto Tio Sobrinho Bisavo Bisneto Primo Trisavo Trineto TioAvo SobrinhoNeto Esposo
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPedido Cargas : Entrega Coleta Reentrega
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoProbe Cargas : NaoDefinido Probe Termografo
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPropostaMultimodal Cargas NFe CTe MDFe : Nenhum CargaFechada CargaFracionada Feeder VAS TakePayFeeder TAkePayCabotagem NoShowCabotagem FaturamentoContabilidade
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPropriedadeContainer Cargas NFe CTe : Nenhum Proprio Soc
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPropriedadeVeiculo Cargas NFe CTe MDFe : Proprio Terceiros
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoRodado Cargas NFe CTe MDFe : NaoAplicavel Truck Toco CavaloMecanico VAN Utilitario Outros
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoServicoCarga Cargas NFe : Normal SubContratada NormalESubContratada Redespacho RedespachoIntermediario SVMProprio SVMTerceiro Feeder NaoInformado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoServicoMultimodal Cargas NFe CTe MDFe : Nenhum Normal Subcontratacao RedespachoIntermediario VinculadoMultimodalTerceiro VinculadoMultimodalProprio Redespacho
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoTipoSubareaCliente Cargas : Portaria Patio Estacionamento Balanca Carregamento Descarregamento
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoTrackingDocumentacao Cargas : Todos Cabotagem Feeder
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoTrafego Cargas CTe : Proprio Mutuo Rodoferroviario Rodoviario
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoUltimoPontoRoteirizacao Cargas : Todos Retornando AteOrigem PontoMaisDistante
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoVeiculo Cargas NFe CTe MDFe : Tracao Reboque
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:UnidadeDeMedidaCTeAereo Cargas CTe : Quilograma QuilogramaBruto Litros TI Unidades
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:UsoMaterial Cargas NFe : Revenda ContinuacaoProcessamento Consumo Imobilizado
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:Vazio Cargas : Todos Ida Volta
enum Dominio.ObjetosDeValor.Enumerador:OrgaoEmissorRG Cargas NFe CTe MDFe : Nenhum SSP CNH MMA DIC POF IFP POM IPF SES MAE MEX SJS SJ SPTC SECC SEJUSP
enum Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModalMDFe MDFe : Todos Rodoviario Aquaviario
array @arrays:ArrayOfanyType of anyType Cargas
array @arrays:ArrayOfint of int Cargas CTe MDFe
array @arrays:ArrayOfstring of string Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor:ArrayOfMotorista of Dominio.ObjetosDeValor:Motorista Cargas=ArrayOfMotorista3 CTe=ArrayOfMotorista2
array Dominio.ObjetosDeValor.CTe:ArrayOfObservacao of Dominio.ObjetosDeValor.CTe:Observacao Cargas=ArrayOfObservacao2 CTe=ArrayOfObservacao2
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfCTe of Dominio.ObjetosDeValor.Embarcador.CTe:CTe Cargas CTe=ArrayOfCTe2
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfDadosAverbacao of Dominio.ObjetosDeValor.Embarcador.CTe:DadosAverbacao CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfDocumentoAnterior of Dominio.ObjetosDeValor.Embarcador.CTe:DocumentoAnterior Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfDocumentoAnteriorPapel of Dominio.ObjetosDeValor.Embarcador.CTe:DocumentoAnteriorPapel Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAereoManuseio of Dominio.ObjetosDeValor.Embarcador.CTe:ModalAereoManuseio Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAquaviarioBalsa of Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviarioBalsa Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAquaviarioContainer of Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviarioContainer Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalAquaviarioContainerDocumento of Dominio.ObjetosDeValor.Embarcador.CTe:ModalAquaviarioContainerDocumento Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalFerroviarioFerrovia of Dominio.ObjetosDeValor.Embarcador.CTe:ModalFerroviarioFerrovia Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalMultimodalContainer of Dominio.ObjetosDeValor.Embarcador.CTe:ModalMultimodalContainer Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfModalMultimodalContainerDocumento of Dominio.ObjetosDeValor.Embarcador.CTe:ModalMultimodalContainerDocumento Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfNFe of Dominio.ObjetosDeValor.Embarcador.CTe:NFe Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfNotaFiscal of Dominio.ObjetosDeValor.Embarcador.CTe:NotaFiscal Cargas=ArrayOfNotaFiscal3 CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfObservacao of Dominio.ObjetosDeValor.Embarcador.CTe:Observacao Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfOutroDocumento of Dominio.ObjetosDeValor.Embarcador.CTe:OutroDocumento Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfProdutoPerigoso of Dominio.ObjetosDeValor.Embarcador.CTe:ProdutoPerigoso Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfQuantidadeCarga of Dominio.ObjetosDeValor.Embarcador.CTe:QuantidadeCarga Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfSeguro of Dominio.ObjetosDeValor.Embarcador.CTe:Seguro Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.CTe:ArrayOfTokenCte of Dominio.ObjetosDeValor.Embarcador.CTe:TokenCte CTe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfAnexo of Dominio.ObjetosDeValor.Embarcador.Carga:Anexo Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfBlocoCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga:BlocoCarregamento Cargas=ArrayOfBlocoCarregamento2
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfCargaPedidoProduto of Dominio.ObjetosDeValor.Embarcador.Carga:CargaPedidoProduto Cargas NFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga:Carregamento Cargas
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfContainer of Dominio.ObjetosDeValor.Embarcador.Carga:Container Cargas NFe CTe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfDistribuicao of Dominio.ObjetosDeValor.Embarcador.Carga:Distribuicao Cargas
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfDivisaoCapacidadeModeloVeicular of Dominio.ObjetosDeValor.Embarcador.Carga:DivisaoCapacidadeModeloVeicular Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfEDINotfis of Dominio.ObjetosDeValor.Embarcador.Carga:EDINotfis Cargas
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfFreteNegociadoAprovador of Dominio.ObjetosDeValor.Embarcador.Carga:FreteNegociadoAprovador Cargas
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfModeloVeicular of Dominio.ObjetosDeValor.Embarcador.Carga:ModeloVeicular Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista of Dominio.ObjetosDeValor.Embarcador.Carga:Motorista Cargas=ArrayOfMotorista2 NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotoristaContato of Dominio.ObjetosDeValor.Embarcador.Carga:MotoristaContato Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfSchedule of Dominio.ObjetosDeValor.Embarcador.Carga:Schedule Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTipoCargaEmbarcador of Dominio.ObjetosDeValor.Embarcador.Carga:TipoCargaEmbarcador Cargas
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTipoOperacao of Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTransbordo of Dominio.ObjetosDeValor.Embarcador.Carga:Transbordo Cargas NFe
array Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga:ArrayOfBlocoCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga:BlocoCarregamento Cargas
array Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:ArrayOfContaContabil of Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:ContaContabil Cargas CTe
array Dominio.ObjetosDeValor.Embarcador.Documentos:ArrayOfDocumentacao of Dominio.ObjetosDeValor.Embarcador.Documentos:Documentacao Cargas
array Dominio.ObjetosDeValor.Embarcador.Documentos:ArrayOfProtocolos of Dominio.ObjetosDeValor.Embarcador.Documentos:Protocolos Cargas
array Dominio.ObjetosDeValor.Embarcador.Enumeradores:ArrayOfDiaSemana of Dominio.ObjetosDeValor.Embarcador.Enumeradores:DiaSemana Cargas
array Dominio.ObjetosDeValor.Embarcador.Frete:ArrayOfComponenteAdicional of Dominio.ObjetosDeValor.Embarcador.Frete:ComponenteAdicional Cargas NFe CTe
array Dominio.ObjetosDeValor.Embarcador.Frota:ArrayOfEquipamento of Dominio.ObjetosDeValor.Embarcador.Frota:Equipamento Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Frota:ArrayOfVeiculo of Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo Cargas=ArrayOfVeiculo2 NFe CTe MDFe
array Dominio.ObjetosDeValor.Embarcador.Logistica:ArrayOfSubareaCliente of Dominio.ObjetosDeValor.Embarcador.Logistica:SubareaCliente Cargas
array Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfCanhoto of Dominio.ObjetosDeValor.Embarcador.NFe:Canhoto NFe
array Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfCanhotoAvulso of Dominio.ObjetosDeValor.Embarcador.NFe:CanhotoAvulso NFe
array Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfLote of Dominio.ObjetosDeValor.Embarcador.NFe:Lote Cargas NFe
array Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscal of Dominio.ObjetosDeValor.Embarcador.NFe:NotaFiscal Cargas=ArrayOfNotaFiscal2 NFe
array Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscalChave of Dominio.ObjetosDeValor.Embarcador.NFe:NotaFiscalChave NFe
array Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfTokenNF of Dominio.ObjetosDeValor.Embarcador.NFe:TokenNF NFe
array Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfVolume of Dominio.ObjetosDeValor.Embarcador.NFe:Volume Cargas NFe
array Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfBlocosPedidosCarregamento of Dominio.ObjetosDeValor.Embarcador.Pedido:BlocosPedidosCarregamento Cargas
array Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfProduto of Dominio.ObjetosDeValor.Embarcador.Pedido:Produto Cargas NFe
array Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfProdutoDivisaoCapacidade of Dominio.ObjetosDeValor.Embarcador.Pedido:ProdutoDivisaoCapacidade Cargas NFe
array Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfRateioFreteProduto of Dominio.ObjetosDeValor.Embarcador.Pedido:RateioFreteProduto Cargas
array Dominio.ObjetosDeValor.Embarcador.Pedido:ArrayOfRateioFreteProdutoComponentes of Dominio.ObjetosDeValor.Embarcador.Pedido:RateioFreteProdutoComponentes Cargas
array Dominio.ObjetosDeValor.Embarcador.Pessoas:ArrayOfDadosBancarios of Dominio.ObjetosDeValor.Embarcador.Pessoas:DadosBancarios Cargas NFe CTe MDFe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCampoCCe of Dominio.ObjetosDeValor.WebService.CTe:CampoCCe CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTe of Dominio.ObjetosDeValor.WebService.CTe:CTe Cargas=ArrayOfCTe2 CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeAnterior of Dominio.ObjetosDeValor.WebService.CTe:CTeAnterior Cargas CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeAnteriorNota of Dominio.ObjetosDeValor.WebService.CTe:CTeAnteriorNota Cargas CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeAverbacao of Dominio.ObjetosDeValor.WebService.CTe:CTeAverbacao CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeComplementar of Dominio.ObjetosDeValor.WebService.CTe:CTeComplementar CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfCTeFatura of Dominio.ObjetosDeValor.WebService.CTe:CTeFatura CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfDocumentosCTe of Dominio.ObjetosDeValor.WebService.CTe:DocumentosCTe Cargas CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfFaturas of Dominio.ObjetosDeValor.WebService.CTe:Faturas CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfSituacaoCTe of Dominio.ObjetosDeValor.WebService.CTe:SituacaoCTe CTe
array Dominio.ObjetosDeValor.WebService.CTe:ArrayOfTitulo of Dominio.ObjetosDeValor.WebService.CTe:Titulo CTe
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCarga of Dominio.ObjetosDeValor.WebService.Carga:Carga Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaAgrupadaAguardandoIntegracao of Dominio.ObjetosDeValor.WebService.Carga:CargaAgrupadaAguardandoIntegracao Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaFilhaAguardandoIntegracao of Dominio.ObjetosDeValor.WebService.Carga:CargaFilhaAguardandoIntegracao Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaIntegracao of Dominio.ObjetosDeValor.WebService.Carga:CargaIntegracao Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaPreCalculoFreteDadosPedido of Dominio.ObjetosDeValor.WebService.Carga:CargaPreCalculoFreteDadosPedido Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfCargaSituacao of Dominio.ObjetosDeValor.WebService.Carga:CargaSituacao Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfNotaFiscal of Dominio.ObjetosDeValor.WebService.Carga:NotaFiscal Cargas NFe=ArrayOfNotaFiscal2
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Carga:Pedido Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPostagemCorreios of Dominio.ObjetosDeValor.WebService.Carga:PostagemCorreios Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfPracaValePedagio of Dominio.ObjetosDeValor.WebService.Carga:PracaValePedagio Cargas
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfProtocolos of Dominio.ObjetosDeValor.WebService.Carga:Protocolos Cargas=ArrayOfProtocolos2 NFe
array Dominio.ObjetosDeValor.WebService.Carga:ArrayOfValePedagio of Dominio.ObjetosDeValor.WebService.Carga:ValePedagio Cargas
array Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:ArrayOfPedidoAgrupamento of Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:PedidoAgrupamento Cargas
array Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:ArrayOfRoteirizacao of Dominio.ObjetosDeValor.WebService.Carga.Agrupamento:Roteirizacao Cargas
array Dominio.ObjetosDeValor.WebService.Carga.Resumo:ArrayOfDocumento of Dominio.ObjetosDeValor.WebService.Carga.Resumo:Documento Cargas
array Dominio.ObjetosDeValor.WebService.Carga.Resumo:ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Carga.Resumo:Pedido Cargas=ArrayOfPedido3
array Dominio.ObjetosDeValor.WebService.CargaCancelamento:ArrayOfCargaCancelamento of Dominio.ObjetosDeValor.WebService.CargaCancelamento:CargaCancelamento Cargas
array Dominio.ObjetosDeValor.WebService.CargaCancelamento:ArrayOfEnvioCancelamentoAverbacaoCTe of Dominio.ObjetosDeValor.WebService.CargaCancelamento:EnvioCancelamentoAverbacaoCTe Cargas
array Dominio.ObjetosDeValor.WebService.CargaCancelamento:ArrayOfEnvioCancelamentoCTe of Dominio.ObjetosDeValor.WebService.CargaCancelamento:EnvioCancelamentoCTe Cargas
array Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:Pedido Cargas=ArrayOfPedido4
array Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:ArrayOfProduto of Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira:Produto Cargas=ArrayOfProduto2
array Dominio.ObjetosDeValor.WebService.GestaoPatio:ArrayOfAtualizacaoStatusEtapa of Dominio.ObjetosDeValor.WebService.GestaoPatio:AtualizacaoStatusEtapa Cargas
array Dominio.ObjetosDeValor.WebService.NFe:ArrayOfDadosNotaFiscal of Dominio.ObjetosDeValor.WebService.NFe:DadosNotaFiscal NFe
array Dominio.ObjetosDeValor.WebService.Ocorrencia:ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Ocorrencia:Pedido CTe
array Dominio.ObjetosDeValor.WebService.Pedido:ArrayOfFiliais of Dominio.ObjetosDeValor.WebService.Pedido:Filiais Cargas NFe
array Dominio.ObjetosDeValor.WebService.Pedido:ArrayOfOrganizacao of Dominio.ObjetosDeValor.WebService.Pedido:Organizacao Cargas NFe
array Dominio.ObjetosDeValor.WebService.Pedido:ArrayOfRetornoAlteracaoPedido of Dominio.ObjetosDeValor.WebService.Pedido:RetornoAlteracaoPedido Cargas
array Dominio.ObjetosDeValor.WebService.Rest:ArrayOfMotorista of Dominio.ObjetosDeValor.WebService.Rest:Motorista Cargas
array Dominio.ObjetosDeValor.WebService.Rest:ArrayOfVeiculo of Dominio.ObjetosDeValor.WebService.Rest:Veiculo Cargas
array Dominio.ObjetosDeValor.WebService.Rest.Unilever:ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Rest.Unilever:Pedido Cargas=ArrayOfPedido2
array Dominio.ObjetosDeValor.WebService.Rest.Unilever:ArrayOfStage of Dominio.ObjetosDeValor.WebService.Rest.Unilever:Stage Cargas
array @message:StreamBody of base64 NFe CTe MDFe
array Dominio.ObjetosDeValor.WebService.MDFe:ArrayOfMDFe of Dominio.ObjetosDeValor.WebService.MDFe:MDFe MDFe
array Dominio.ObjetosDeValor.MDFe:ArrayOfCIOT of Dominio.ObjetosDeValor.MDFe:CIOT MDFe
array Dominio.ObjetosDeValor.MDFe:ArrayOfValePedagio of Dominio.ObjetosDeValor.MDFe:ValePedagio MDFe
array Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfTerminalPorto of Dominio.ObjetosDeValor.Embarcador.Carga:TerminalPorto MDFe
)cat";
// clang-format on

}  // namespace vorta
