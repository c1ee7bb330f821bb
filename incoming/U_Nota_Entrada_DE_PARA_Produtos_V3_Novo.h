#pragma once
// "Importação de XML CTe 3.00 e NFe 4.00": one supplier document (an NF-e of
// layout 4.00 or a CT-e of layout 3.00) becomes an incoming note.
//
// The caller sets the company, its state, the access key, the species and
// the supplier when it knows it, hands the document to PoeDocumento
// and calls ExecutaWS, which binds it (a broken or hostile text stops there,
// nothing written). The load (CarregaDadosNotaFiscal, also run by FormShow)
// fills the header, the issuer and the proposed payable titles; the first
// confirmed category maps every item onto the plant's material, CFOP and
// tax situations (buscaDeParaCategoria), from what earlier saves learned or
// from the automatic incoming-tax rules. Everything the clerk sees lives in
// memory tables until "&Importar" (B_GravaClick) checks it and writes the
// note, its items, cost rows and titles and the learned mapping in one
// transaction; the document's whole text is stored on the note in that
// same transaction, and success is told only after the commit.
//
// Driven without being shown (ImportacaoSilenciosa, RotinasImportacaoXML.h),
// the checks raise their messages instead of showing dialogs.
#include <functional>
#include <string>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "incoming/CargaMapeamentoXML.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/LinhaMapeamentoXML.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/xml/DocumentoFiscalXML.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

  // ---- header controls
  TLabel *L_Documento{}, *L_Remetente{}, *L_Valor{}, *lblCategoria{}, *lbPreenchimento{};
  TcxDateEdit *edt_Data{}, *edt_DataEmi{};
  TEdit* edt_CategoriaEntrada{};
  TSpeedButton *b_Pesquisa{}, *btnPreview{}, *btnVisualizaRegrasImpostos{};
  TGroupBox *gbBoletimOcorrencia{}, *gbOrdemCompra{}, *gbOrdemCompraAnimais{},
      *gbContratoDespesas{};
  TGroupBox* GRB_RegraFinanceira{};
  // "Reembolso" (R) or "Compensação" (C): how the returned goods are
  // settled; the save writes the choice on the note.
  TcxRadioGroup* cxDB_RegraFinanceira{};
  TEdit *edtContrato{}, *edtParcela{};
  TcxDateEdit* edtDataVencimento{};
  TLabel *txtContrato{}, *txtValor{};
  TMemo* Memo_OrdemCompra{};
  TPanel* pnlGerandoNota{};
  TPanel* pnlDocRefNaoEncontrado{};
  TGroupBox* gbDocumentosReferenciados{};
  TButton *btnIncluiTitulo{}, *btnExcluiTitulo{};

  // ---- the document
  TMemo* XMLDocument1{};  // the document's text as the caller handed it
  // The document as received, byte for byte: it is what the note stores,
  // since the memo keeps its lines with CR LF whatever they ended with.
  std::string TextoRecebido;
  // Puts the document into the memo and keeps it as received.
  void PoeDocumento(const std::string& Texto);
  TNFeXML DocXML;
  TCTeXML DocXMLCTe;
  std::string CNPJEmitente, CNPJDestinatario;

  // ---- set by the caller before the load
  double CodigoEmpresa = 0;
  std::string UfEmpresa, nChaveAcesso, nEspecie;
  double codigo_fornecedor = 0;
  double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
  std::string MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;
  // The four fields above from a row of the company's Multi CT-e parameters
  // (CONTA, MULTICTE_OBJETO_CUSTO, DESCR_CONTA_CONTABIL_MC,
  // DESCR_OBJETO_CUSTO_MC); an empty dataset leaves them as they are.
  void TomaParametrosMultiCte(TDataSet& parametros);
  Variant SeqCategoriaEntrada;
  // Kept as the callers hand them; the import itself reads none of them.
  std::string ChaveNFe, SenhaInvoice, UrlWebService, UsuarioInvoice;

  // ---- header fields of the load (texts as the document holds them)
  std::string ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias,
      ValorTotal, Descontos, TotalProdutos, valorServico, ValorIPINota, ValorFrete,
      SubstituicaoICMS, cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim, PesoBruto, EspVol,
      PesoLiquido, PlacaTransporte, UFTransportadora;
  double nValotTotalNF = 0;

  // ---- the issuer
  double codFornec = 0, codFornecNf = 0, IdEntidade = 0, codCliente = 0;
  std::string UF, UfDestinatario, NomeEmitente;
  int NaturezaEstabelecimento = 0, EnquadramentoCliente = 0, EnquadramentoFornecedor = 0;
  std::string NaturezaEstabelecimentoDescricao, EnquadramentoClienteDescricao,
      EnquadramentoFornecedorDescricao;

  // ---- switches
  bool Confere = false;
  double old_Categoria = 0;
  bool permiteAlterarAliqPISCOFINS = false;
  int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0, vIdModalidadeTransporte = 0,
      vPermiteTrasporteInterestadual = 0;
  bool vImpostoEntradaAutomatico = false;
  Variant vDataImpostoEntradaAutomatico;
  int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
  bool geraCustoMedio = false;
  double IdClassificacaoFiscal = 0;
  int CodigoTipoLigacao = 0, CodigoGrupoTensao = 0;

  // ---- memory tables
  TMemTable* RxMemoryData{};
  TMemTable* RxMTitulos{};
  TMemTable* RxMemoryDocRelacionados{};
  TMemTable* RxMDistribuicaoCusto{};
  TMemTable* RxMemoryOrdemCompra{};
  TMemTable* RxMemoryBO{};
  TMemTable* RxMemoryOcAnimais{};
  TDataSource *DS_RxMemoryData{}, *DS_RxMTitulos{}, *DS_RxMDistribuicaoCusto{};
  TcxGrid *cxGrid1{}, *cxGridTitulos{}, *cxGridDistribuicao{};
  TcxGridDBTableView *cxGrid1DBBandedTableView1{}, *viewTitulos{}, *viewDistribuicao{};
  TcxGridDBColumn* cxGrid1DBBandedTableView1ReducaoIcms{};
  // The cost distribution of the current item, shown while it is a direct
  // application.
  TGroupBox* GBDistribuicao{};
  TButton *BIncluirDistribuicao{}, *BExcluirDistribuicao{};

  TQuery* q_CategoriaEntrada{};
  // The three forms of a retained ICMS-ST (none, retained by ST, computed at
  // the entry), which name the grid's "Formato".
  TQuery* Q_FormatoST{};
  TDataSource* DS_FormatoST{};

  // Creates the form for a document with the context the load relies on
  // and binds it (ExecutaWS); the caller shows or drives it and frees it.
  static TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* CriaParaDocumento(
      TComponent* Owner, const std::string& Texto, const std::string& Especie, double Empresa,
      const std::string& UfDaEmpresa, const std::string& Chave, double Fornecedor = 0);
  // Drives the form without showing it: loads, takes the dates and the
  // category, maps and saves, raising every check's message.
  void ImportaSilenciosamente(TDateTime Data, double Categoria);

  // Binds the document as the species says ("NFE" or other,
  // a CT-e) and takes the issuer's and recipient's CNPJ or CPF.
  void ExecutaWS(const std::string& sEspecie);
  // Loads the bound document into the header and memory tables; raises
  // "Entidade não cadastrada" when the issuer is unknown.
  void CarregaDadosNotaFiscal();
  // Maps every item of the document for the typed category (once per form).
  void buscaDeParaCategoria();
  // The material of the current mapping row changed: fills its name, units,
  // conversion factor, warehouse and direct application.
  void rxmDataProdutoChange();
  // The automatic incoming tax in force for the entry date.
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  void HabilitaDesabilitaColunasImpostoAuto();
  // The entry CFOP must go the document's direction: inside the state,
  // from another state or from abroad.
  void ValidaCfopOperacao(const std::string& CfopDe, const std::string& CfopPara);
  // Whether the warehouse keeps stock of the material; tells the clerk (or
  // raises, driven silently) when it does not.
  bool AlmoxarifadoPermitido(double Almoxarifado, double Material);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  // "&Imprimir Divergencias" (hidden): today's import divergences of the
  // company.
  void B_NovoClick(TObject* Sender) override;
  virtual void edt_CategoriaEntradaExit(TObject* Sender);
  virtual void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void b_PesquisaClick(TObject* Sender);
  virtual void edt_DataPropertiesEditValueChanged(TObject* Sender);
  // The rules the current row took, in the shared rule viewer.
  virtual void btnVisualizaRegrasImpostosClick(TObject* Sender);
  // "&DANFE": the NF-e's DANFE from the company's document manager.
  virtual void btnPreviewClick(TObject* Sender);
  // ---- the titles grid (Titulos.cpp)
  virtual void cxGrid2DBTableView1InitEdit(TObject* Sender);
  virtual void cxGrid2DBTableView1FornedeorPropertiesButtonClick(TObject* Sender);
  // The supplier typed in a title: its name, or the refusal of an unknown
  // code.
  virtual void RxMTitulosfornecedorChange();
  // A CT-e's titles may be added and removed by hand.
  virtual void sbInserirTituloClick(TObject* Sender);
  virtual void sbExcluirTituloClick(TObject* Sender);

  // ---- the documents the note settles: purchase orders, bulletins, cattle
  // orders, the expense contract and the remittance notes (Vinculos.cpp)
  TButton *b_add_ordem{}, *b_exclui_ordem{}, *btnAdicionaBO{}, *btnExcluiBO{},
      *btnAdicionaOcAnimais{}, *btnExcluiOcAnimais{}, *btnContrato{}, *btnParcela{};
  double ClienteBOCodigo = 0;
  std::string ClienteBOCnpj;
  std::string NumeroTitulo;
  double SeqTituloPagar = 0;
  int ordemCompraDireta = 0;
  virtual void b_add_ordemClick(TObject* Sender);
  virtual void b_exclui_ordemClick(TObject* Sender);
  virtual void btnAdicionaBOClick(TObject* Sender);
  virtual void btnExcluiBOClick(TObject* Sender);
  virtual void btnAdicionaOcAnimaisClick(TObject* Sender);
  virtual void btnExcluiOcAnimaisClick(TObject* Sender);
  virtual void btnContratoClick(TObject* Sender);
  virtual void edtContratoExit(TObject* Sender);
  virtual void edtContratoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void btnParcelaClick(TObject* Sender);
  virtual void edtParcelaExit(TObject* Sender);
  virtual void edtParcelaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void edtDataVencimentoExit(TObject* Sender);
  // ---- the cost distribution of direct applications (Distribuicao.cpp)
  virtual void RxMemoryDataAfterScroll(TDataSet& DataSet);
  virtual void BIncluirDistribuicaoClick(TObject* Sender);
  virtual void BExcluirDistribuicaoClick(TObject* Sender);
  virtual void cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject* Sender);
  virtual void cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject* Sender);
  // The account or cost object typed (or set) in the current row: its
  // description, or the refusal of an unknown code.
  virtual void RxMDistribuicaoCustoCodigoContaContabilChange();
  virtual void RxMDistribuicaoCustoCodigoObjetoCustoChange();
  virtual void RxMDistribuicaoCustoBeforePost(TDataSet& DataSet);
  // The rows of the current item's material only.
  void FiltraDistribuicao();
  // ---- searches and checks of the item grid (Pesquisas.cpp)
  // The entry CFOPs the current row's direction allows (ExisteRegraNFE /
  // ExisteRegraCTE with the digit they must begin with, 0 for any).
  void MontaRegraCFOP();
  bool ExisteRegraNFE = false, ExisteRegraCTE = false;
  int DigitoRegraCFOPNFE = 0, DigitoRegraCFOPCTE = 0;
  // The search of one kind (RotinasImportacaoXML.h); the chosen code, or
  // the empty text.
  std::string PesquisaValor(int Tipo);
  // The search button of a column of the current row.
  void PesquisaColuna(const std::string& Campo);
  // The unit typed for the row must be one the material is received in.
  void RxMemoryDataUnidadeMaterialValidate(const std::string& Unidade);
  // The material's factor for that unit, when it has one, into the row.
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  // The rate columns a Para code leaves open to the clerk; a CT-e's rate of
  // an untaxed situation is zeroed unless only the columns are to follow.
  void AjustaAliquotas(const std::string& Campo, bool ZeraSemTributacao = true);
  // F3 in the grid runs the focused column's search.
  virtual void cxGrid1DBBandedTableView1EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // The buttons of the grid's material and "Nota Remessa" columns.
  virtual void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject* Sender);
  virtual void cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(TObject* Sender);
  // Links the order of that year "/" number with its commitment and terms;
  // false when it no longer exists.
  bool AdicionaOrdemCompra(const std::string& AnoNumero);
  // Keeps each linked order's year "/" number once in Memo_OrdemCompra.
  void AtualizaOrdensCompra();
  // The document number of an order given as year "/" number; empty when
  // there is none.
  std::string BuscaNumeroOrdemCompra(const std::string& AnoNumero);
  // Spreads the current item of a direct-application material over the
  // commitments and cost objects its linked orders were bought for; the
  // item's existing spread stays.
  void DistribuiCustoOrdemCompra(const std::string& Material);
  void verificaOrdemCompraDireta();
  bool CategoriaExigeOrdemCompra(double Categoria);
  // The current row's remittance note must be an issued storage remittance
  // of the supplier holding the row's material.
  void RxMemoryDataNotaRemessaValidate();

  // With the incoming screens open, re-costs every item of the note through
  // the item form when the save credited a tax (geraCustoMedio); the save
  // runs it in its transaction, before the note is handed over and closed.
  void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);

  // Set by the save: the note it wrote, and whether closing it afterwards
  // failed (the note stays saved and open).
  double SequenceNotaEntradaImportacao = 0;
  bool NotaImportadaXML = false;
  bool ImportadaComInconsistencia = false;
  // What a caller stores with the note, in the save's own transaction (a
  // CT-e's register row): the two are there together or not at all.
  std::function<void()> GravaComNota;

 private:
  // The construction, load, item mapping and item save both layout
  // generations share work on these members.
  friend struct MapeamentoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;
  friend struct GravacaoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;
  friend struct ConstrucaoMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;
  friend struct CargaMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;
  friend struct GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

  // ---- the per-item tax texts of the document (Impostos.cpp)
  std::string CstICMS, CstIPI, CstPIS, CstCOFINS, AliquotaICMS, AliquotaICMSST, AliquotaIPI,
      AliquotaPIS, AliquotaCOFINS, AliquotaICMSReducao, AliquotaICMSReducaoST, BaseICMS, BaseICMSST,
      BaseIPI, BasePIS, BaseCOFINS, ValorICMS, ValorICMSST, ValorIPI, ValorPIS, ValorCOFINS;
  void LeImpostosItemNFe(const TItemNFeXML& item);
  void LeImpostoCTe();

  // ---- loading (Carga.cpp)
  void CriaTabelas();
  void CriaControles();
  // The item grid's columns beyond the shared ones: the purchase and stock
  // figures, the box count and the retained ICMS-ST's band.
  void CriaColunasItens();
  // The columns the confirmed category opens or shows.
  void AjustaColunasCategoria();
  void PropoeTitulos();
  // A title of the document's supplier; `razaoSocial`, when given, names the
  // carrier the title is paid to instead.
  void AdicionaTitulo(double valor, const std::string& numero, const Variant& vencimento,
                      int adiantamento, double sequencialTitulo, int aprovado = 0,
                      const std::string& razaoSocial = {});
  double TotalAdiantamentos();
  void geraTitulosAutomaticos();
  // The document's own instalments (a CT-e's invoice), each less its share
  // of the advances attached.
  void TitulosDaCobranca(int64_t adiantamentos, const std::string& razaoSocial = {});
  void CarregaDocumentosRelacionados();
  void AdicionaDocumentoRelacionado(const std::string& chave, const std::string& especie);
  void AplicaRegraPreenchimento();
  void TrocaAnexosCategoria();
  std::string DescricaoCategoria() const;
  double CategoriaDigitada() const;
  bool Devolucao() const;

  // ---- mapping (Mapeamento.cpp)
  void MapeiaItemNFe(const TItemNFeXML& item);
  void MapeiaCTe();
  void AplicaRegrasAutomaticas(bool copiaStRetido);
  std::string Enquadramento(std::string* descricao = nullptr) const;
  void OrdenaItens();
  void PreencheMaterial();
  bool materialPreenchido_ = false;
  bool materialMudou_ = false;

  // ---- save (Gravacao.cpp, Itens.cpp, Aprendizado.cpp)
  using Linha = LinhaMapeamentoXML;
  using ItemAgrupado = ItemAgrupadoMapeamentoXML;
  std::vector<Linha> LeLinhas();
  void ConfereAntesDaTransacao();
  void ConfereNaTransacao(std::vector<Linha>& linhas);
  void GravaNota(std::vector<Linha>& linhas);
  void GravaCabecalho();
  void AprendeMateriaisFornecedor(const std::vector<Linha>& linhas);
  void AprendeDePara(const std::vector<Linha>& linhas);
  std::vector<ItemAgrupado> AgrupaItens(const std::vector<Linha>& linhas);
  void GravaItem(ItemAgrupado& item);
  void GravaParametrosCte(const Linha& linha);
  void GravaVinculos();
  void GravaDistribuicao(const std::vector<Linha>& linhas);
  void GeraDistribuicaoMultiCte(const std::vector<Linha>& linhas);
  void GeraDistribuicaoFrete(const std::vector<Linha>& linhas);
  void AdicionaDistribuicao(const Variant& idItem, const std::string& material,
                            const Variant& almoxarifado, const Variant& conta,
                            const std::string& descricaoConta, const Variant& objeto,
                            const std::string& descricaoObjeto, double valor);
  void AplicaRegraFinanceira();
  // Whether an occurrence bulletin of the note belongs to a sales order
  // paid by card.
  bool ExisteBoletimPedidoCartao(double SequencialNotaEntrada);
  void cxGridDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int Linha,
                                        TcxCellStyle& Estilo);
  // The warning of a referenced document the plant has not registered or
  // closed follows the documents, not the grid's painting.
  void MostraDocumentoNaoEncontrado();
  void GravaTitulos();
  void GravaDocumentosRelacionados();
  void Entrega();
  [[noreturn]] void Recusa(const std::string& Mensagem, TWinControl* Foco = nullptr,
                           ModoRecusaXML Modo = {});

  // ---- linked documents (Vinculos.cpp)
  void CriaVinculos();
  void CriaPesquisas();
  // The category frees an interstate carriage to the recipient's state from
  // the CFOP's direction.
  bool CfopLivreDeDirecao();
  // The checks of what the clerk types in a cell of the current row.
  void CfopParaDigitado();
  void FatorConversaoDigitado();
  void ReducaoIcmsDigitada();
  void CofinsParaDigitado();
  // A tax situation the plant does not register for entries ("IcmsPara",
  // "IpiPara", "CofinsPara") is refused, typed or mapped.
  void SituacaoParaValidate(const std::string& Campo, const std::string& Codigo);
  // A material typed brings what goes with it as its cell is left.
  void ProdutoParaDigitado();
  // The quantities follow a conversion factor typed in the row.
  void ConfereCamposLinha(TDataSet& Linha);
  void AtualizaMemoOrdemCompra();
  void ListaOrdensCompra();
  void AplicacaoDiretaPelasOrdens(const std::string& Material);
  // Appends the current item's share of its material in the linked orders.
  void DistribuiItemPelasOrdens();
  void GeraDistribuicaoOrdemCompra();
  void CriaDistribuicaoFinanceira();
  void CriaEdicaoTitulos();
  void LimpaContrato();

  // The save walks the items: the distribution stays whole meanwhile.
  bool gravando_ = false;
  double codigoAlmoxarifadoPadrao_ = 0;
  double sequencialNota_ = 0;
  int contadorTitulos_ = 1;
  // The titles are a carrier rule's instalments, not the document's.
  bool titulosDaRegra_ = false;
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

}  // namespace vorta
