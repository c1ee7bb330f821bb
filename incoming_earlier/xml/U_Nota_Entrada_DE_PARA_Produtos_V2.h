#pragma once
// "Importação de XML CTe 2.00 e NFe 3.10" of the earlier incoming screens:
// a supplier's NF-e 3.10 or a carrier's CT-e 2.00 becomes one incoming
// note. The XML source dialog creates the form on the document
// (CriaNotaEntradaDeParaV2, which binds it), runs its own checks, shows it
// modally and frees it; everything the clerk sees lives in memory tables
// until B_Grava writes the note, its items, cost rows, order links, titles
// and related documents in one transaction.
//
// The form reads the dialog through OrigemXMLV2, so it opens the same way
// from the dialog and from a test.
#include <functional>
#include <string>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "incoming/LinhaMapeamentoXML.h"
#include "incoming/xml/DocumentoFiscalXML.h"
#include "incoming/xml/ImpostosDocumentoXML.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// What the import form reads of the XML source dialog that opened it.
struct OrigemXMLV2 {
  int TipoDocumento = 0;  // the dialog's RGPTIPO: 0 NF-e, any other a CT-e
  Variant codEmpresa;
  std::string ChaveAcesso;  // the key typed in the dialog (the DANFE's)
  // The recipient's CNPJ (or CPF) the binding read.
  std::function<void(const std::string&)> SetCNPJDestinatario;
  // After a successful save: the key edit cleared, the read file moved away.
  std::function<void()> LimpaChaveAcesso;
  std::function<void()> moverXML;
};

class TF_Nota_Entrada_DE_PARA_Produtos_V2 : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V2(TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V2() override;

  OrigemXMLV2 Origem;

  // ---- header and tool bar
  TLabel *L_Documento{}, *L_Remetente{}, *L_Valor{}, *lblCategoria{}, *Label2{}, *Label8{};
  TcxDateEdit *edt_DataEmi{}, *edt_Data{};
  TEdit* edt_CategoriaEntrada{};
  TSpeedButton *b_Pesquisa{}, *btnPreview{};
  TMemo* Memo_OrdemCompra{};
  TButton *B_OrdemCompra{}, *B_LimpaOC{};
  TMemo* XMLDocument1{};  // the document's text, as the dialog handed it

  // ---- grids
  TcxGrid *cxGrid1{}, *cxGrid2{}, *cxGridDBDistribuicaoFinanceira{}, *cxGridDocumentos{};
  TcxGridDBBandedTableView* cxGrid1DBBandedTableView1{};
  TcxGridDBTableView *cxGrid2DBTableView1{}, *cxGridDBDistribuicao{};
  TGroupBox *grpDocReferenciados{}, *grpTituloPagar{}, *GBDistribuicao{};
  TPanel* pTituloPagar{};
  TButton *sbInserirTitulo{}, *sbExcluirTitulo{}, *BIncluirDistribuicao{}, *BExcluirDistribuicao{};

  // ---- memory tables
  TMemTable *RxMemoryData{}, *RxMTitulos{}, *RxMemoryDocRelacionados{}, *RxMDistribuicaoCusto{},
      *RxMemoryOrdemCompra{};
  TDataSource *DS_RxMemoryData{}, *DS_RxMTitulos{}, *DS_RxMDistribuicaoCusto{};
  TQuery* q_CategoriaEntrada{};

  // ---- the document
  TNFeXML DocXML;
  TCTeXML DocXMLCTe;
  std::string CNPJEmitente, CNPJEmitenteCTe, CNPJTipoCTe;
  // "NFe" or "CTe", set on showing.
  std::string TipoDocumento;

  // ---- form fields
  bool Confere = false, ExisteRegraNFE = false, ExisteRegraCTE = false, geraCustoMedio = false;
  std::string SQLRegraCFOPNFE, SQLRegraCFOPCTE;
  Variant FSeqCategoriaEntrada;
  double codFornec = 0, IdEntidade = 0, codigo_fornecedor = 0, old_Categoria = 0, calcula_qtd = 0;
  int ordemCompraDireta = 0;
  std::string UF, NomeEntidade;
  std::string ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias,
      ValorTotal, Descontos, TotalProdutos, valorServico, ValorIPINota, ValorFrete,
      SubstituicaoICMS, PlacaTransporte, UFTransportadora, PesoBruto, PesoLiquido, EspVol,
      cMunicipioOrigem, cMunicipioDestino;
  std::string CstICMS, CstIPI, CstCOFINS, CstPIS, ValorICMS, ValorICMSST, ValorIPI, ValorCOFINS,
      ValorPIS, AliquotaICMS, AliquotaICMSST, AliquotaIPI, AliquotaCOFINS, AliquotaPIS, BaseICMS,
      BaseICMSST, BaseIPI, BaseCOFINS, BasePIS;
  // The note the last save wrote (0 before).
  double SequencialNotaGravada = 0;

  // ---- opening and loading
  void ExecutaWS();
  std::string retornaCNPJTomador();
  void SetSeqCategoriaEntrada(const Variant& Value);
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  // The code search of the grid buttons by kind; empty when nothing chosen.
  std::string pesquisaPorTipo(int Tipo);
  std::string abrePesquisa(const std::string& SQL);
  void B_NovoClick(TObject* Sender) override;
  // The tax readers of one item: the texts of the first group whose
  // situation is filled, all emptied first (the document's decimal point).
  void retornaICMSNFe(const TGrupoImpostoXML& ICMS);
  void retornaICMSCTe(const TGrupoImpostoXML& ICMS);
  void retornaIPI(const TGrupoImpostoXML& IPI);
  void retornaCOFINS(const TGrupoImpostoXML& COFINS);
  void retornaPIS(const TGrupoImpostoXML& PIS);

  // ---- mapping
  virtual void edt_CategoriaEntradaExit(TObject* Sender);
  virtual void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void b_PesquisaClick(TObject* Sender);
  void buscaDeParaCategoria();
  void RxMemoryDataNewRecord(TDataSet& DataSet);
  // A material typed into a line: its fill, then every line by the orders.
  void RxMemoryDataProdutoParaChange(TObject* Sender);
  // The material fill of the current row (every change of ProdutoPara).
  void rxmDataProdutoChange();
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  void RxMemoryDataFatorConversaoChange();

  // ---- line checks (they run for every writer of the field)
  void RxMemoryDataCfopParaValidate(const std::string& Valor);
  void SituacaoParaValidate(const std::string& Campo, const std::string& Valor);
  void SituacaoParaChange(const std::string& Campo);
  void validaSentidoCfop();
  void defineRegraCfop();
  std::string buscaUFOrigem(double Cidade);
  std::string buscaUFDestino(double Cidade);
  // Writes a PARA code of the current row after its check, then its
  // rate-column rule: what the grid's editors and the mapping both use.
  void PoeCodigoPara(const std::string& Campo, const std::string& Valor);
  virtual void MaterialButtonClick(TObject* Sender);
  virtual void ColunaButtonClick(const std::string& Campo, int Tipo);
  void cxGrid1DBBandedTableView1EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // ---- orders and cost distribution
  virtual void B_OrdemCompraClick(TObject* Sender);
  virtual void B_LimpaOCClick(TObject* Sender);
  void carregaOrdensCompra();
  std::string buscaNumeroOrdemCompra(const std::string& xPed);
  void verificaOrdemCompraDireta();
  void reaplicaMateriais();
  void rateiaCustoOrdemCompra(double Material);
  void distribuiCustoOrdensCompra();
  void RxMemoryDataAfterScroll();
  virtual void BIncluirDistribuicaoClick(TObject* Sender);
  virtual void BExcluirDistribuicaoClick(TObject* Sender);
  void DistribuicaoButtonClick(const std::string& Campo, int Tipo);
  void RxMDistribuicaoCustoCodigoContaContabilChange();
  void RxMDistribuicaoCustoCodigoObjetoCustoChange();

  // ---- titles, CT-e parameters and prints
  void geraTitulosAutomaticos();
  virtual void sbInserirTituloClick(TObject* Sender);
  virtual void sbExcluirTituloClick(TObject* Sender);
  void FornecedorTituloButtonClick(TObject* Sender);
  void RxMTitulosfornecedorChange();
  // The payee's name; a code that is no supplier's is refused.
  std::string RazaoFornecedorTitulo(const Variant& Codigo);
  virtual void btnPreviewClick(TObject* Sender);

  // ---- save
  void B_GravaClick(TObject* Sender) override;
  void validaUnidadeMedida(const std::string& unidade_medida);
  bool verificaAlmoxarifadoPermitido(double Almoxarifado, double Material);
  double retornaQtd(const std::string& unidade, double qtdeConvertida, double produtoQtde,
                    double codigoMaterial);
  void gravaDocumentosRelacionados(double Nota);
  void gravaArquivoXML(double Nota);
  void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);

 private:
  using Linha = LinhaMapeamentoXML;
  void CriaTabelas();
  void CriaControles();
  void LeCabecalho();
  void LeFornecedor();
  void TitulosAoMostrar();
  void AdicionaTitulo(double Valor, const std::string& Numero, const Variant& Vencimento,
                      int Aprovado, const std::string& Razao);
  void ProporTitulosCTe(bool AoMostrar);
  void DocumentosRelacionados();
  void MapeiaLinhas();
  void PoeICMS(const TImpostoLidoXML& ICMS);
  void MapeiaItemNFe(const TItemNFeXML& item);
  void MapeiaLinhaCTe(int Indice, const std::string& Descricao, const std::string& Valor);
  void PropoeRateio(double Material, bool Direta);
  std::string CategoriaTexto() const;
  // The category's row and rules, taken for the note; an unknown one is
  // refused.
  void AbreCategoria(double Categoria);
  bool DaCategoria(const char* Coluna) const;
  bool TemOrdens() const;
  std::vector<Linha> LinhasOrdenadas();
  void ConfereAntesDeGravar(std::vector<Linha>& linhas);
  void GravaNota(std::vector<Linha>& linhas);
  void GravaItens(std::vector<Linha>& linhas);
  void GravaParametrosCte(const Linha& Item,
                          const std::vector<std::pair<std::string, Variant>>& Inseridos);
  void ConfereSentidoCfop(const std::string& CfopDe, const std::string& CfopPara);
  [[noreturn]] void Para(const std::string& Mensagem, const std::string& Titulo,
                         TWinControl* Foco = nullptr);
  [[noreturn]] void AvisoEPara(const std::string& Mensagem);
  void FiltraDistribuicao(double Material);
  int contadorTitulos_ = 1;
  bool conferePagador_ = false;
  double cliente_ = 0;
  double ultimoAlmoxarifado_ = 0;
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V2* F_Nota_Entrada_DE_PARA_Produtos_V2;

// The form created by Owner (the dialog) on the document Texto and bound
// (ExecutaWS), kept in F_Nota_Entrada_DE_PARA_Produtos_V2; the caller runs
// its checks, shows it modally and frees it. A document that does not bind
// frees the form and raises.
TF_Nota_Entrada_DE_PARA_Produtos_V2* CriaNotaEntradaDeParaV2(TComponent* Owner,
                                                             const std::string& Texto,
                                                             const OrigemXMLV2& Origem);
// Shows the created form modally and frees it afterwards.
void AbreNotaEntradaDeParaV2(TF_Nota_Entrada_DE_PARA_Produtos_V2* Form);

}  // namespace vorta
