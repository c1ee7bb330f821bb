#pragma once
// "Importação de XML": the mapping form of the first layouts, an NF-e 2.00
// or a CT-e 1.04 becoming an incoming note.
//
// The opener (the XML source dialog) hands over the document's text, its
// kind, the company and the access key it typed, and calls ExecutaWS, which
// binds the document (a broken or hostile text stops there, nothing
// written). FormShow loads the header, the issuer, the payable titles and,
// for a CT-e, the documents it carries; the first valid category maps every
// item through what earlier saves learned (buscaDeParaCategoria). The clerk
// completes the "Para" side, links purchase orders of an NF-e and edits the
// titles of a CT-e; "Gravar" (B_GravaClick) checks everything, then writes
// the note, its items, titles, related documents, the learned mapping and
// the document's whole text in one transaction, and tells success only once
// it is committed.
#include <string>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "incoming/xml/DocumentoFiscalXML.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_DE_PARA_Produtos : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos(TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos() override;

  // "NFe" or "CTe": the kind of the document the last form shown loaded.
  static std::string TipoDocumentoXML;

  // ---- header controls
  TLabel *L_Documento{}, *L_Remetente{}, *L_Valor{}, *lblCategoria{}, *lblOrdemCompra{};
  TcxDateEdit *edt_Data{}, *edt_DataEmi{};
  TEdit* edt_CategoriaEntrada{};
  TSpeedButton *b_Pesquisa{}, *btnPreview{}, *B_OrdemCompra{}, *B_LimpaOC{};
  TMemo* Memo_OrdemCompra{};
  TPanel* pTituloPagar{};
  TSpeedButton *sbInserirTitulo{}, *sbExcluirTitulo{};
  TGroupBox* gbDocumentosReferenciados{};

  // ---- context from the opener
  TMemo* XMLDocument1{};  // the document's text
  // The document as received, byte for byte: it is what the note stores,
  // since the memo keeps its lines with CR LF whatever they ended with.
  std::string TextoRecebido;
  // Puts the document into the memo and keeps it as received.
  void PoeDocumento(const std::string& Texto);
  std::string Especie_XML;   // "NFE" or "CTE": the kind the dialog chose
  double CodigoEmpresa = 0;  // the dialog's company
  std::string CNPJDestinatario;
  // The document manager's address and the access key the clerk typed
  // (the DANFE preview asks the manager by that key).
  std::string UrlWebService, ChaveNFe;

  // ---- the bound document
  TNFeXML DocXML;
  TCTeXML DocXMLCTe;
  std::string CNPJEmitente, CNPJEmitenteCTe, CNPJTipoCTe;

  // ---- the issuer
  double codigo_fornecedor = 0;  // handed in by the opener; 0 when none
  // The issuer's supplier code once the form is shown: titles and the
  // carrier's rule read it as one.
  double codFornec = 0;
  double IdEntidade = 0;
  std::string UF, NomeEmitente;

  // ---- header texts as the document holds them
  std::string ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, ValorTotal, valorServico,
      TotalProdutos, Descontos, DespesasAcessorias, ValorFrete, SubstituicaoICMS, ValorIPI,
      PlacaTransporte, UFTransportadora, PesoBruto, PesoLiquido, EspVol;

  double old_Categoria = 0;
  bool Confere = false;
  int ordemCompraDireta = 0;
  bool geraCustoMedio = false;
  Variant SeqCategoriaEntrada;

  // ---- memory tables
  TMemTable *RxMemoryData{}, *RxMemoryDataAux{}, *RxMTitulos{}, *RxMemoryDocRelacionados{};
  TDataSource *DS_RxMemoryData{}, *DS_RxMTitulos{}, *DS_RxMemoryDocRelacionados{};
  // "Itens Nota" holds the mapping grid, "Itens Compra" the items of the
  // linked orders (an NF-e only).
  TPageControl* pgcItens{};
  TTabSheet *tsItensNota{}, *tsItensCompra{};
  TcxGrid *cxGrid1{}, *cxGrid2{}, *cxGridDocumentos{}, *cxGridItensCompra{};
  TcxGridDBTableView *cxGrid1DBBandedTableView1{}, *cxGrid2DBTableView1{}, *viewDocumentos{},
      *viewItensCompra{};
  TQuery *q_CategoriaEntrada{}, *qryItensCompra{};
  TDataSource* DS_ItensCompra{};

  // Creates the form on a document with the opener's context and binds it;
  // the caller shows or drives it and frees it.
  static TF_Nota_Entrada_DE_PARA_Produtos* CriaParaDocumento(TComponent* Owner,
                                                             const std::string& Texto,
                                                             const std::string& Especie,
                                                             double Empresa);

  // Binds the document as the kind says and takes the issuer, the recipient
  // and (CT-e) the taker.
  void ExecutaWS();
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void edt_CategoriaEntradaExit(TObject* Sender);
  virtual void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // F3 in the grid runs the focused column's search.
  virtual void cxGrid1DBBandedTableView1EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void b_PesquisaClick(TObject* Sender);

  // ---- item mapping and grid handlers
  void buscaDeParaCategoria();
  // The material of the current row changed: name, unit, warehouse, direct
  // application and conversion factor.
  void BuscaDadosMaterial();
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  // The factor of the current row changed: the quantity in the plant's unit.
  void RxMemoryDataFatorConversaoChange();
  // Checks a Para code of the current row before it is stored; a refused
  // code shows its message and aborts.
  void ValidaPara(const std::string& Campo, const std::string& Codigo);
  // A cell of the current row changed: its check, its change routine.
  void ColunaAlterada(const std::string& Campo);
  // A CFOP stored on the current row brings its default IPI situation, when
  // it has one.
  void IpiPadraoDoCfop(const std::string& Cfop);
  // The search of a column (kinds 0 to 7); the chosen code, or empty.
  std::string PesquisaValor(int Tipo);
  // The search button of a column of the current row, and of the current
  // title's supplier.
  void PesquisaColuna(const std::string& Campo);
  void PesquisaFornecedorTitulo();

  // ---- purchase orders, titles, preview
  virtual void B_OrdemCompraClick(TObject* Sender);
  virtual void B_LimpaOCClick(TObject* Sender);
  void AdicionaOrdemCompra(const std::string& AnoNumero);
  void verificaOrdemCompraDireta();
  void geraTitulosAutomaticos();
  virtual void sbInserirTituloClick(TObject* Sender);
  virtual void sbExcluirTituloClick(TObject* Sender);
  // A title's supplier changed: refuses one that is no supplier.
  void RxMTitulosfornecedorChange();
  virtual void btnPreviewClick(TObject* Sender);

  // ---- save
  void B_GravaClick(TObject* Sender) override;
  // "&Imprimir Divergencias" (hidden): today's import divergences of the
  // company.
  void B_NovoClick(TObject* Sender) override;
  bool AlmoxarifadoPermitido(double Almoxarifado, double Material);
  // Re-costs the saved note's items when its taxes ask for it.
  void atualizaDadosCustoMedioUnitario(double Nota);
  void validaUnidadeMedida(const std::string& unidade_medida);

  // The note the last save wrote.
  double SequencialNotaGravada = 0;

 private:
  void CriaTabelas();
  void CriaControles();
  void LeCabecalho();
  void LeEmitente();
  void CarregaTitulos();
  // The CT-e's titles, from its billing or by the carrier's rule, are
  // paid to the carrier the rule's statement names.
  void TitulosDaCobrancaCTe(TQuery& regra);
  void ParcelasTransportadora(TQuery& regra, bool consideraCriterio);
  std::string Transportadora(TQuery& regra);
  // RazaoSocial empty: the issuer's name.
  void AdicionaTitulo(double Valor, const std::string& Numero, const Variant& Vencimento,
                      int Aprovado, const std::string& RazaoSocial = {});
  void CarregaDocumentosCTe();
  void ListaOrdensCompra();
  void AtualizaItensCompra();
  void MapeiaItemNFe(const TItemNFeXML& item);
  void MapeiaComponenteCTe(const std::string& descricao, const std::string& valor);
  double CategoriaDigitada() const;
  bool Devolucao() const;

  struct ItemAgrupado;
  void ConfereAntesDaTransacao();
  void GravaNota();
  void GravaCabecalho();
  void AprendeMapeamento();
  std::vector<ItemAgrupado> AgrupaItens();
  void GravaItem(const ItemAgrupado& item);
  void gravaParametrosCte(const ItemAgrupado& item);
  // Spreads a direct-application item over the cost targets of the linked
  // orders.
  void DistribuiCustoOrdens(const ItemAgrupado& item);
  void GravaTitulos();
  void GravaDocumentosRelacionados();

  std::string CstICMS, CstIPI, CstPIS, CstCOFINS, AliquotaICMS, AliquotaICMSST, AliquotaIPI,
      AliquotaPIS, AliquotaCOFINS, BaseICMS, BaseICMSST, BaseIPI, BasePIS, BaseCOFINS, ValorICMS,
      ValorICMSST, ValorIPIItem, ValorPIS, ValorCOFINS;
  int contadorTitulos_ = 1;
  double codCliente_ = 0;
  bool aplicacaoDireta_ = false;
};

extern TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos;

}  // namespace vorta
