#pragma once
// "Importação de XML CTe 2.00 e NFe 3.10": one supplier document (an NF-e of
// layout 3.10 or a CT-e of layout 2.00) becomes an incoming note.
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
// note, its items, cost rows, purchase-order links, titles, related
// documents and the learned mapping in one transaction; the document's whole
// text is stored on the note in that same transaction and the items' average
// cost recomputed there. Success is told, and the source file moved to its
// backup folder, only after the commit.
//
// The automatic incoming tax is weighed once, when the form is shown: on
// this layout generation a later entry date does not switch it on.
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

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;

  // ---- header controls
  TLabel *L_Documento{}, *L_Remetente{}, *L_Valor{}, *lblCategoria{}, *lbPreenchimento{};
  TcxDateEdit *edt_Data{}, *edt_DataEmi{};
  TEdit* edt_CategoriaEntrada{};
  TSpeedButton *b_Pesquisa{}, *btnPreview{}, *btnVisualizaRegrasImpostos{};
  TGroupBox *gbOrdemCompra{}, *gbDocumentosReferenciados{}, *GBDistribuicao{};
  TMemo* Memo_OrdemCompra{};
  TPanel* pnlGerandoNota{};
  TButton *btnIncluiTitulo{}, *btnExcluiTitulo{};
  TButton *BIncluirDistribuicao{}, *BExcluirDistribuicao{}, *B_LimpaOC{};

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
  Variant SeqCategoriaEntrada;
  // "NFe" or "CTe": the kind of the document loaded.
  std::string vTipoDocumento;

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
  bool vImpostoEntradaAutomatico = false;
  Variant vDataImpostoEntradaAutomatico;
  bool geraCustoMedio = false;
  double calcula_qtd = 0;
  double IdClassificacaoFiscal = 0;
  int CodigoTipoLigacao = 0, CodigoGrupoTensao = 0;

  // ---- memory tables
  TMemTable* RxMemoryData{};
  TMemTable* RxMTitulos{};
  TMemTable* RxMemoryDocRelacionados{};
  TMemTable* RxMDistribuicaoCusto{};
  TMemTable* RxMemoryOrdemCompra{};
  TDataSource *DS_RxMemoryData{}, *DS_RxMTitulos{}, *DS_RxMDistribuicaoCusto{};
  TcxGrid *cxGrid1{}, *cxGridTitulos{}, *cxGridDistribuicao{}, *cxGridDocumentos{};
  TcxGridDBTableView *cxGrid1DBBandedTableView1{}, *viewTitulos{}, *viewDistribuicao{};
  TcxGridDBColumn* cxGrid1DBBandedTableView1ReducaoIcms{};

  TQuery* q_CategoriaEntrada{};

  // Creates the form for a document with the context the load relies on
  // and binds it (ExecutaWS); the caller shows or drives it and frees it.
  static TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* CriaParaDocumento(
      TComponent* Owner, const std::string& Texto, const std::string& Especie, double Empresa,
      const std::string& UfDaEmpresa, const std::string& Chave, double Fornecedor = 0);
  // Drives the form without showing it, as the bulk CT-e import does:
  // loads, takes the dates and the category, maps and saves, raising every
  // check's message.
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
  // Stops with its message when the own CFOP's direction (first digit)
  // does not answer the supplier's: 5 needs 1, 6 needs 2, 7 needs 3.
  void validaCfopPorOrigem(const std::string& CfopDe, const std::string& CfopPara);
  // The automatic incoming tax in force for the entry date.
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  // The tax columns take the clerk's focus only outside the automatic rules.
  void HabilitaDesabilitaColunasImpostoAuto();
  // The CT-e's titles, from the carrier's instalment rules or from its
  // billing group; nothing for an NF-e.
  void geraTitulosAutomaticos();
  // The purchase orders the NF-e's items name join the linked orders in
  // Memo_OrdemCompra, once each. Orders are named and linked as "year/number"
  // (ANO_ORDEM_COMPRA/NUMERO_ORDEM_COMPRA) everywhere on this form.
  void carregaOrdensCompraXML();
  // The "year/number" of the order a text such as "2024/15" names; empty
  // when no order has it.
  std::string retornaNumeroOrdem(const std::string& AnoNumero);
  // The quantity an item enters the stock with: unless the category has the
  // clerk give it (calcula_qtd), the document's quantity in the material's
  // stock units per unit of purchase.
  double retornaQtd(const std::string& unidade, double qtdeConvertida, double produtoQtde,
                    double codigoMaterial);
  // 1 when the first linked order is a direct order.
  void verificaOrdemCompraDireta();
  int ordemCompraDireta = 0;
  // With no share typed yet, each direct-application line's value is split
  // as its orders charge the material: a direct order's own cost lines,
  // otherwise the purchase requests of the orders' items.
  void geraDistribuicaoCustoOrdemCompra();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  virtual void edt_CategoriaEntradaExit(TObject* Sender);
  virtual void edt_CategoriaEntradaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void b_PesquisaClick(TObject* Sender);
  virtual void edt_DataPropertiesEditValueChanged(TObject* Sender);
  virtual void sbInserirTituloClick(TObject* Sender);
  virtual void sbExcluirTituloClick(TObject* Sender);
  // A title's supplier must exist; its name follows the code.
  virtual void RxMTitulosBeforePost(TDataSet& DataSet);
  // A share names an account of the company (or of the company it is a
  // branch of) and an existing cost object; an account needs a value.
  virtual void RxMDistribuicaoCustoBeforePost(TDataSet& DataSet);
  virtual void BIncluirDistribuicaoClick(TObject* Sender);
  virtual void BExcluirDistribuicaoClick(TObject* Sender);
  virtual void B_LimpaOCClick(TObject* Sender);
  // The searches of the grid's button columns (kinds: 0 material, 1 CFOP,
  // 2 ICMS, 3 IPI, 4 PIS/COFINS, 6 supplier); the chosen code, empty when
  // nothing was chosen.
  std::string retornaPesquisa(int Tipo);
  std::string abrePesquisa(const std::string& Sql);
  // The CFOP search offers the entry codes of the supplier's direction
  // (5, 6, 7 ask for 1, 2, 3) when the line's CFOP has one.
  void verificaRegraCFOP();
  bool ExisteRegraNFE = false;
  std::string SQLRegraCFOPNFE;
  virtual void ProdutoParaButtonClick(TObject* Sender);
  // "CfopPara", "IcmsPara", "IpiPara" or "CofinsPara"; nothing under the
  // automatic incoming tax.
  virtual void SituacaoButtonClick(const std::string& Coluna);
  virtual void FornecedorTituloButtonClick(TObject* Sender);

  // Set by the save: the note it wrote, and whether closing it afterwards
  // failed (the note stays saved and open).
  double SequenceNotaEntradaImportacao = 0;
  bool NotaImportadaXML = false;
  // What a caller stores with the note, in the save's own transaction (a
  // CT-e's register row): the two are there together or not at all.
  std::function<void()> GravaComNota;

 private:
  // The construction, load, item mapping and item save both layout
  // generations share work on these members.
  friend struct MapeamentoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
  friend struct GravacaoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
  friend struct ConstrucaoMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
  friend struct CargaMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
  friend struct GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;

  // ---- the per-item tax texts of the document (Impostos.cpp)
  std::string CstICMS, CstIPI, CstPIS, CstCOFINS, AliquotaICMS, AliquotaICMSST, AliquotaIPI,
      AliquotaPIS, AliquotaCOFINS, AliquotaICMSReducao, AliquotaICMSReducaoST, BaseICMS, BaseICMSST,
      BaseIPI, BasePIS, BaseCOFINS, ValorICMS, ValorICMSST, ValorIPI, ValorPIS, ValorCOFINS;
  void LeImpostosItemNFe(const TItemNFeXML& item);
  void LeImpostoCTe();

  // ---- loading (Carga.cpp)
  void CriaTabelas();
  void CriaControles();
  void PropoeTitulos();
  void CarregaDocumentosRelacionados();
  static Variant VencimentoXML(const std::string& Data);
  void AdicionaTitulo(double Valor, const std::string& Numero, const Variant& Vencimento,
                      const std::string& Razao, int Aprovado);
  void AplicaRegraPreenchimento();
  std::string DescricaoCategoria() const;
  double CategoriaDigitada() const;
  bool Devolucao() const;

  // ---- mapping (Mapeamento.cpp)
  void MapeiaItemNFe(const TItemNFeXML& item);
  void MapeiaCTe();
  void MapeiaComponenteCTe(int Item, const std::string& Descricao, double Valor);
  void AplicaRegrasAutomaticas(bool copiaStRetido);
  std::string Enquadramento(std::string* descricao = nullptr) const;
  void OrdenaItens();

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
  void GravaDistribuicao(const std::vector<Linha>& linhas);
  void GravaTitulos();
  void GravaOrdensCompra();
  void GravaDocumentosRelacionados();
  void atualizaDadosCustoMedioUnitario();
  void atualizaTelasNotaEntrada();
  void ListaOrdensNaClausula();
  [[noreturn]] void Recusa(const std::string& Mensagem, TWinControl* Foco = nullptr,
                           ModoRecusaXML Modo = {});

  double codigoAlmoxarifadoPadrao_ = 0;
  double sequencialNota_ = 0;
  int contadorTitulos_ = 1;
  bool propondoTitulos_ = false;

  // ---- the clerk's line editing, the order search and the auxiliary screens
 public:
  TButton* B_OrdemCompra{};
  // Wires the grid's editors, searches and checks and the auxiliary buttons
  // (called once, at the end of the construction).
  void CriaEdicaoLinhas();
  // F3 in an editor of the item grid opens the focused column's search,
  // on an NF-e outside the automatic incoming tax only.
  void cxGrid1DBBandedTableView1EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // The material the clerk chose for the current line: its data, direct
  // application (also through a type-2 request of a listed order) and the
  // distribution the orders propose.
  void MaterialEscolhido(const std::string& Codigo);
  // The current line's material derived again: name, units, factor,
  // warehouse and direct application, by the listed orders when there are
  // any. False, with the "Material não existe" box, when the material is
  // missing or blocked (the line then has none).
  bool DerivaMaterialLinha();
  // The factor of UnidadeDANFE for the material, when it has one.
  void AtualizaFatorConversao(const std::string& CodigoMaterial, const std::string& UnidadeDANFE);
  // The own CFOP typed or chosen must be an entry code of the operation's
  // direction; the tax situations must be registered ones.
  void RxMemoryDataCfopParaValidate(const std::string& Cfop);
  void SituacaoValidate(const std::string& Coluna, const std::string& Codigo);
  // After a situation changed: on a CT-e its taxation type unlocks the
  // rate (type 1) or zeroes and locks it; an NF-e's rates stay locked.
  void SituacaoChange(const std::string& Coluna);
  // Every line derived again after the order list changed.
  void atualizaItensOrdemCompra();
  // The current line's material split as the listed orders' requests
  // charge it, once per material.
  void distribuiCustoOrdemCompra(const std::string& Material);
  virtual void B_OrdemCompraClick(TObject* Sender);
  virtual void btnPreviewClick(TObject* Sender);
  virtual void btnVisualizaRegrasImpostosClick(TObject* Sender);
  void B_NovoClick(TObject* Sender) override;
  // Inside the save, once the note's orders are linked: what it brought is
  // received on them (once, however many orders it links) and the boxes
  // of transfer orders are counted.
  void RecebeOrdensETransferencias();

 private:
  void RecusaLinha(const std::string& Mensagem, const std::string& Titulo);
  void MostraDistribuicaoLinha();
  // The shares of a material that no line holds any more go once its last
  // line takes another material: the note would book them for goods it
  // does not have. A material still on the note keeps them.
  void DescartaDistribuicaoSemLinha();
  // A share the clerk left open is posted before a line takes another
  // material; its refusal stops the change, so the line keeps its material
  // and the share stays in sight to be finished or deleted.
  void FechaDistribuicaoAberta();
  void PesquisaColunaLinha(const std::string& Campo, int Tipo);
  void PesquisaDistribuicao(const std::string& Campo, int Tipo);
  void DistribuicaoCodigoValidate(const std::string& Coluna, const std::string& Codigo);
  // The share's account or cost object named as its code changes.
  void DistribuicaoCodigoChange(const std::string& Coluna);
  void TituloFornecedorValidate(const std::string& Codigo);
  // The title's supplier named as its code changes.
  void RxMTitulosfornecedorChange();
  // A mapped or chosen CFOP or tax situation, checked before it is stored
  // and followed by its rate switch, as a typed one is.
  void AtribuiPara(const std::string& Coluna, const std::string& Codigo);
  void OrigemPelasOrdens();
  std::string TipoNaturezaOperacao();
  bool temOrdensNoMemo() const;
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

}  // namespace vorta
