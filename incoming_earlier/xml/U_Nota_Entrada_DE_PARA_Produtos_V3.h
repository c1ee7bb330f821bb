#pragma once
// "Importação de XML CTe 3.00 e NFe 4.00" of the earlier incoming screens:
// a supplier's NF-e 4.00 or CT-e 3.00 on its way to becoming an incoming
// note.
//
// The earlier "Dados XML" (F_Dados_XML, its owner) creates the form, puts
// the document's text into XMLDocument1 and calls ExecutaWS, which binds
// it by the dialog's document type and hands back the recipient's CNPJ
// (into the dialog), the issuer's and, for a CT-e, the taker's; the dialog
// checks them and shows the form. The first show reads the header, the
// issuer's entity, the transport, the proposed payable titles and a CT-e's
// referenced documents; everything stays in the memory tables until the
// note is written.
#include <string>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "incoming/LinhaMapeamentoXML.h"
#include "incoming/xml/DocumentoFiscalXML.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Dados_XML;

class TF_Nota_Entrada_DE_PARA_Produtos_V3 : public TF_DetailGrid5 {
 public:
  // The form reads the document type and company of its owner when that is
  // the dialog, else of F_Dados_XML.
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3(TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3() override;

  TF_Dados_XML* Dados{};

  // ---- header
  TLabel *L_Documento{}, *L_Remetente{}, *L_Valor{}, *lblCategoria{}, *Label2{};
  TcxDateEdit *edt_DataEmi{}, *edt_Data{};
  TEdit* edt_CategoriaEntrada{};
  TSpeedButton *b_Pesquisa{}, *btnPreview{};
  TMemo* Memo_OrdemCompra{};
  TSpeedButton *B_OrdemCompra{}, *B_LimpaOC{};
  TGroupBox* grpDocReferenciados{};
  TPanel* pTituloPagar{};

  // ---- the document
  TMemo* XMLDocument1{};  // the text the dialog loads
  // Empties XMLDocument1 and gives it the document; the text is kept as it
  // came, since the memo keeps its lines with CR LF whatever they ended with.
  void PoeDocumento(const std::string& Texto);
  std::string TextoDocumento;
  TNFeXML DocXML;
  TCTeXML DocXMLCTe;
  // Binds XMLDocument1's text as the dialog's document type says; a text
  // that does not read as that document raises and nothing is kept.
  void ExecutaWS();

  Variant SeqCategoriaEntrada;
  std::string CNPJEmitente, CNPJEmitenteCTe, CNPJTipoCTe;
  double codigo_fornecedor = 0;

  // ---- document values (texts as the document holds them)
  std::string TipoDocumento;  // "NFe" or "CTe"
  std::string ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias,
      ValorTotal, Descontos, TotalProdutos, ValorIPINota, ValorFrete, SubstituicaoICMS,
      valorServico, ValorIPI, PesoBruto, PesoLiquido, EspVol, PlacaTransporte, UFTransportadora,
      cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim;

  // ---- the issuer's entity
  double codFornec = 0, IdEntidade = 0;
  std::string UF, NomeEntidade;
  std::string UfEmpresa;  // the import's company's state

  // ---- the tax texts of the item being read
  std::string CstICMS, AliquotaICMS, BaseICMS, ValorICMS, AliquotaICMSReducao, AliquotaICMSST,
      BaseICMSST, ValorICMSST, AliquotaICMSReducaoST, CstIPI, AliquotaIPI, BaseIPI, CstCOFINS,
      AliquotaCOFINS, BaseCOFINS, ValorCOFINS, CstPIS, AliquotaPIS, BasePIS, ValorPIS;
  void LeICMSNFe(const TGrupoImpostoXML& ICMS);
  void LeICMSCTe(const TGrupoImpostoXML& ICMS);
  void LeIPINFe(const TGrupoImpostoXML& IPI);
  void LeCOFINSNFe(const TGrupoImpostoXML& COFINS);
  void LePISNFe(const TGrupoImpostoXML& PIS);
  // The CT-e's taker: its CNPJ, its role into CNPJTipoCTe.
  std::string TomadorCTe();

  bool Confere = false;
  bool ExisteRegraCTE = false, ExisteRegraNFE = false;
  std::string SQLRegraCFOPCTE, SQLRegraCFOPNFE;

  // ---- memory tables
  TMemTable *RxMemoryData{}, *RxMemoryDataAux{}, *RxMTitulos{}, *RxMemoryDocRelacionados{},
      *RxMDistribuicaoCusto{}, *RxMDistribuicaoCustoAux{}, *RxMemoryOrdemCompra{};
  TDataSource *DS_RxMemoryData{}, *DS_RxMTitulos{}, *DS_RxMemoryDocRelacionados{},
      *DS_RxMDistribuicaoCusto{};
  TcxGrid *cxGrid1{}, *cxGrid2{}, *cxGrid3{}, *cxGrid5{};
  TcxGridDBBandedTableView* cxGrid1DBBandedTableView1{};
  TcxGridDBTableView *cxGrid2DBTableView1{}, *cxGrid3DBTableView1{}, *cxGrid5DBTableView1{};

  TQuery *Q_FormatoST{}, *Q_ParametrosMateriais{}, *Q_VerificaTransportadora{}, *Q_BuscaNfe{},
      *q_CategoriaEntrada{}, *Q_Almoxarifado{};

  // ---- the category and the item mapping (Categoria.cpp)
  double old_Categoria = 0;  // the category the items were mapped with
  bool permiteAlterarAliqPISCOFINS = false;
  int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0;
  double calcula_qtd = 0;
  virtual void edt_CategoriaEntradaExit(TObject* Sender);
  virtual void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void b_PesquisaClick(TObject* Sender);
  // One line per NF-e item or CT-e value component, mapped through what
  // the category learned; runs once per form.
  void buscaDeParaCategoria();
  // The entry CFOPs the current line's document allows.
  void DefineRegraCFOP();
  // Refuses a target CFOP of the wrong direction for the current line.
  void ValidaDirecaoCFOP();

  // ---- cost distribution (Distribuicao.cpp)
  TGroupBox* GBDistribuicao{};  // "Distribuição Financeira"
  TButton *BIncluirDistribuicao{}, *BExcluirDistribuicao{};
  // The current item's rows, shown while it is a direct application.
  virtual void RxMemoryDataAfterScroll(TDataSet& DataSet);
  // The material's rows from the listed orders' requisitions, unless it
  // has rows already.
  void GeraDistribuicaoMaterial(const std::string& Material);
  virtual void BIncluirDistribuicaoClick(TObject* Sender);
  virtual void BExcluirDistribuicaoClick(TObject* Sender);
  virtual void cxGrid5DBCodigoContaContabilPropertiesButtonClick(TObject* Sender);
  virtual void cxGrid5DBCodObjetoCustoPropertiesButtonClick(TObject* Sender);
  virtual void RxMDistribuicaoCustoCodigoContaContabilChange();
  virtual void RxMDistribuicaoCustoCodigoObjetoCustoChange();
  virtual void RxMDistribuicaoCustoBeforePost(TDataSet& DataSet);

  // ---- remittance notes (Remessa.cpp)
  virtual void cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(TObject* Sender);
  // The remittance note written into the current line must be an issued
  // storage remittance to the supplier carrying the line's material.
  void RxMemoryDataNotaRemessaValidate(const std::string& Valor);
  // The "Nota Remessa" column shows while the category asks for it.
  void ExibeColunaNotaRemessa();

  // ---- purchase orders (Ordens.cpp)
  int ordemCompraDireta = 0;  // the first listed order is a direct one
  virtual void B_OrdemCompraClick(TObject* Sender);
  virtual void B_LimpaOCClick(TObject* Sender);
  // The orders the supplier quoted join the list, each once.
  void ConsolidaOrdensCompra();
  // The document number of an order quoted as "year/number" (or
  // "year-number"); empty when there is none.
  std::string BuscaNumeroOrdem(const std::string& Texto);
  void verificaOrdemCompraDireta();

  // ---- rules of the item fields, for the clerk's typing and the mapping
  // alike (Edicao.cpp). A validation sees the new value and refuses it by
  // its message and a silent stop; a change runs once it is stored.
  void RxMemoryDataNewRecord(TDataSet& DataSet);
  void RxMemoryDataProdutoParaValidate(const std::string& Valor);
  void rxmDataProdutoChange();
  void RxMemoryDataProdutoParaChange();
  // Every line with a target material reads its material again.
  void AtualizaItensMapeados();
  void cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(const std::string& Valor);
  void RxMemoryDataUnidadeMaterialValidate(const std::string& Unidade);
  void RxMemoryDataFatorConversaoChange();
  void RxMemoryDataCfopParaValidate(const std::string& Valor);
  void RxMemoryDataIcmsParaValidate(const std::string& Valor);
  void RxMemoryDataIcmsParaChange();
  void RxMemoryDataIpiParaValidate(const std::string& Valor);
  void RxMemoryDataIpiParaChange();
  void RxMemoryDataCofinsParaValidate(const std::string& Valor);
  void RxMemoryDataCofinsParaChange();
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  // The code chosen in the search of a kind (0 material ... 10 remittance
  // note), or the empty text.
  std::string PesquisaCodigo(int Tipo);
  // The search button of an item column on the current line.
  void PesquisaColuna(const std::string& Campo);
  // The search buttons of the material, CFOP, ICMS, IPI and PIS/COFINS
  // PARA columns, of the warehouse and of the receiving unit.
  virtual void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject* Sender);
  virtual void cxGrid1DBBandedTableView1Column8PropertiesButtonClick(TObject* Sender);
  virtual void cxGrid1DBBandedTableView1Column10PropertiesButtonClick(TObject* Sender);
  virtual void cxGrid1DBBandedTableView1Column12PropertiesButtonClick(TObject* Sender);
  virtual void cxGrid1DBBandedTableView1Column14PropertiesButtonClick(TObject* Sender);
  virtual void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject* Sender);
  virtual void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject* Sender);
  // F3 in the item grid runs the focused column's search.
  virtual void cxGrid1DBBandedTableView1EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // "Alíq Red." takes a value only for the reduced ICMS situations.
  void cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(const std::string& Valor);
  // Writes a field of the current line through its rules.
  void EscreveCampo(const std::string& Campo, const std::string& Valor);

  // "&DANFE": the NF-e's printable document from the company's document
  // manager, by the key typed in the dialog.
  virtual void btnPreviewClick(TObject* Sender);
  // "&Imprimir Divergencias" (hidden): the company's import divergences of
  // the day.
  void B_NovoClick(TObject* Sender) override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void RxMemoryDataAfterOpen(TDataSet& DataSet);

  // ---- payable titles (Titulos.cpp)
  TButton *sbInserirTitulo{}, *sbExcluirTitulo{};
  // A CT-e's titles again for the category in the field.
  void geraTitulosAutomaticos();
  virtual void sbInserirTituloClick(TObject* Sender);
  virtual void sbExcluirTituloClick(TObject* Sender);
  // The title's supplier typed: its name, or the refusal of an unknown code.
  virtual void RxMTitulosfornecedorChange();

  // ---- the save: checks (Gravacao.cpp), writing (Escrita.cpp), what it
  // learns (Aprendizado.cpp) and the unit cost after it (CustoMedio.cpp)
  // "&Grava" (Ctrl+S): the note and all it carries in one transaction, or
  // nothing with the refusal's message.
  void B_GravaClick(TObject* Sender) override;
  // Raised while an item is written whose situations make its cost change.
  bool geraCustoMedio = false;
  double CodigoProdutoAux = 0;  // the material whose cost rows are checked
  double SequencialNotaGravada = 0;
  // Set by the first CT-e freight parameter learned and never cleared while
  // the library stays loaded: later saves learn no other.
  static bool ParametroCteGravado;
  bool OrdemCompraObrigatoria(const Variant& Categoria);
  // With the distribution empty and orders listed, the rows of every direct
  // application item from the orders (a direct order's own cost split).
  void GeraDistribuicaoAplicacaoDireta();
  // The warehouse keeps stock of the material; otherwise the clerk is told.
  bool AlmoxarifadoPermitido(double Almoxarifado, double Material);
  void validaUnidadeMedida(const std::string& unidade_medida);
  // The quantity in the purchase unit.
  double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida,
                    const std::string& unidade);
  void GravaDocumentosRelacionados(double Nota);
  void GravaArquivoXML(double Nota);
  void atualizaDadosCustoMedioUnitario(double Nota);

 private:
  // ---- the save
  using Linha = LinhaMapeamentoXML;
  bool DaCategoria(const char* Coluna) const;
  std::vector<Linha> ConfereAntesDeGravar();
  void ConfereDistribuicao(const std::vector<Linha>& linhas);
  void GravaNota(const std::vector<Linha>& linhas);
  void GravaCabecalho();
  void GravaItens(const std::vector<Linha>& linhas);
  void GravaDistribuicaoOrdensETitulos();
  void gravaParametrosCte(const Linha& Item,
                          const std::vector<std::pair<std::string, Variant>>& Gravados);
  // Adds to the cost rows the material's share of the orders; Direta: by a
  // direct order's cost split; Existentes: not when the material has rows.
  void DistribuiMaterial(const std::string& Material, bool Direta, bool Existentes);
  double codCliente_ = 0;
  double ultimoAlmoxarifado_ = 0;

  // Construcao.cpp
  void CriaTabelas();
  void CriaControles();
  // Carga.cpp
  bool LeEntidade();
  void LeCabecalho();
  void CarregaTitulos();
  // Regeneracao: the rule of a category exit rather than of the first show.
  void TitulosCTe(const Variant& Categoria, bool Regeneracao);
  void CriaEdicaoTitulos();
  void AdicionaTitulo(const Variant& Valor, const std::string& Numero, const Variant& Vencimento,
                      const std::string& Razao, int Aprovado);
  void CarregaDocumentosReferenciados();
  void MapeiaItemNFe(const TItemNFeXML& item);
  void MapeiaLinhaCTe(int Indice, const std::string& Descricao, const std::string& Valor);
  void CriaRegrasItens();
  void CriaPesquisas();
  void CriaDistribuicao(TGroupBox* Grupo);
  // The description of a commitment or cost object; an unknown one is
  // refused with its message.
  std::string DescricaoContaContabil(const std::string& Codigo);
  std::string DescricaoObjetoCusto(const std::string& Codigo);
  std::vector<std::string> OrdensListadas() const;
  // The material's name, units, factor, warehouse and direct application
  // into the current line; the document unit upper-cased or as stored.
  void PreencheMaterial(bool UnidadeMaiuscula);
  // The supplier whose register CGC is the issuer's CNPJ (0 when none).
  double FornecedorPorCGC();
  // The first digit of a CFOP as the checks compare it ("0" when empty).
  static std::string PrimeiroDigito(const std::string& Cfop);
  std::string DigitoRegraCFOP() const;

  // An amount of the document, or nothing when it gives none; a
  // "dd/mm/yyyy" date, or nothing.
  static Variant ValorOuNulo(const std::string& Texto);
  static Variant DataOuNula(const std::string& Texto);

  int contadorTitulos_ = 1;
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V3* F_Nota_Entrada_DE_PARA_Produtos_V3;

}  // namespace vorta
