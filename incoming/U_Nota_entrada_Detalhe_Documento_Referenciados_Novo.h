#pragma once
// "Detalhes Documentos Relacionados": one related document of an incoming
// note, edited on the detail screen's q_DocumentosRelacionados, with one tab
// per kind of document (the note's type shows one of them). The related-
// documents tab of either incoming-note detail creates it for each add or
// change and frees it afterwards; the checks that complete the row run when
// it is posted.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TTelaDocumentosRelacionados;
class TQuery;

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner);
  ~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() override;

  TEdit* edtEmpresa{};  // the note's company
  TPageControl* pc_Notas{};
  TTabSheet* ts_nota_entrada{};  // "Nota Entrada"
  TDBEdit* edtFornecedorNE{};    // the partner's CNPJ
  TDBEdit* txtFornecedorNE{};
  TDBEdit* edtNumeroNE{};
  TSpeedButton* b_NotaEntrada{};
  TDBEdit* edtEspecieNE{};
  TDBEdit* edtSerieNE{};
  TDBEdit* edtChaveNE{};
  TDBEdit* txtDataEntradaNE{};
  TLabel* lbValorRateio{};
  TDBEdit* edtValorRateio{};
  TTabSheet* ts_nota_saida{};  // "Nota Saída"
  TDBEdit* edtRomaneio{};
  TDBEdit* edtNumeroNS{};
  TTabSheet* TabNFP{};  // "Recebimento de Gado"
  TDBEdit* edtNotaProdutor{};
  TTabSheet* TabNP{};  // "Nota Fiscal Produtor"
  // NP_MODELO_DOCUMENTO_FISCAL, chosen from Q_modeloDocumentoFiscal.
  TDBLookupComboBox* edtModeloNP{};
  TQuery* Q_modeloDocumentoFiscal{};
  TDataSource* DS_modeloDocumentoFiscal{};
  TDBEdit* edtEspecieNP{};
  TDBEdit* edtChaveNP{};
  TDBEdit* edtNumeroNP{};
  TDBEdit* edtSerieNP{};
  TDBEdit* edtPecuarista{};
  TDBEdit* edtPropriedade{};
  TDBEdit* edtEmissaoNP{};
  TTabSheet* TabCTe{};  // "CT-e"
  TDBEdit* edtCTe{};

  // The incoming and outgoing note picked or found; empty when none.
  Variant nota_entrada_relacionada;
  Variant nota_saida_relacionada;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void edtFornecedorNEEnter(TObject* Sender);
  virtual void edtFornecedorNEExit(TObject* Sender);
  // A typed number finds the partner's incoming note (Q_BuscaNota); a
  // changed one fills the row from it, or clears what it had filled.
  virtual void edtNumeroNEEnter(TObject* Sender);
  virtual void edtNumeroNEExit(TObject* Sender);
  TQuery* Q_BuscaNota{};
  // A tab changed by hand starts the row over.
  virtual void pc_NotasChange(TObject* Sender);
  void limparCampos();
  // The incoming-note search: a chosen note fills the row.
  virtual void b_NotaEntradaClick(TObject* Sender);
  // A romaneio must have been carried by, or hold notes to, the supplier.
  virtual void edtRomaneioExit(TObject* Sender);
  virtual void edtRomaneioEnter(TObject* Sender);
  // The kind of document of the tab shown: "NE", "NS", "RG", "NP" or "CT".
  std::string AbaMostrada() const;

  // Searches and lookups of the outgoing-note, cattle-reception,
  // producer's-note and CT-e tabs. A search's choice goes into the field and
  // runs the field's exit handler; a cancelled one empties the field (the
  // rancher and the property keep theirs).
  TSpeedButton* b_FornecedorNE{};
  virtual void b_FornecedorNEClick(TObject* Sender);
  // The producer's note's model decides its species and whether it has a key
  // (on closing the list and on leaving it).
  virtual void edtModeloNPExit(TObject* Sender);
  TSpeedButton* b_Romaneio{};
  TSpeedButton* b_NotaSaida{};
  TDBEdit* txtClienteNS{};     // CLIENTE_FORNECEDOR
  TDBEdit* edtFornecedorRG{};  // CODIGO_FORNECEDOR: a supplier code, 0 for all
  TSpeedButton* b_FornecedorRG{};
  TDBEdit* txtFornecedorRG{};  // DESCRICAO_FORNECEDOR
  TSpeedButton* b_NotaProdutor{};
  TDBEdit* txtNotaProdutor{};  // DESCRICAO_NOTA
  TDBEdit* edtSerieRG{};
  TDBEdit* edtValorRG{};
  TDBEdit* edtRecebimento{};  // ID_RECEBIMENTO_GADO
  TSpeedButton* b_Recebimento{};
  TDBEdit* txtFreteRG{};  // VALOR_FRETE
  TSpeedButton* b_Pecuarista{};
  TDBEdit* txtPecuarista{};  // CLIENTE_FORNECEDOR
  TSpeedButton* b_Propriedade{};
  TDBEdit* txtPropriedade{};  // DESC_PROPRIEDADE_RURAL
  TSpeedButton* b_CTe{};
  TDBEdit* txtCTe{};  // CLIENTE_FORNECEDOR
  virtual void b_RomaneioClick(TObject* Sender);
  virtual void b_NotaSaidaClick(TObject* Sender);
  virtual void edtNumeroNSEnter(TObject* Sender);
  virtual void edtNumeroNSExit(TObject* Sender);
  virtual void b_FornecedorRGClick(TObject* Sender);
  virtual void edtFornecedorRGExit(TObject* Sender);
  virtual void b_NotaProdutorClick(TObject* Sender);
  virtual void edtNotaProdutorExit(TObject* Sender);
  virtual void b_RecebimentoClick(TObject* Sender);
  virtual void edtRecebimentoExit(TObject* Sender);
  virtual void b_PecuaristaClick(TObject* Sender);
  virtual void edtPecuaristaEnter(TObject* Sender);
  virtual void edtPecuaristaExit(TObject* Sender);
  virtual void b_PropriedadeClick(TObject* Sender);
  virtual void edtPropriedadeExit(TObject* Sender);
  virtual void b_CTeClick(TObject* Sender);
  virtual void edtCTeEnter(TObject* Sender);
  virtual void edtCTeExit(TObject* Sender);
  // The value the last search returned or the last lookup found.
  Variant result;

 private:
  TTelaDocumentosRelacionados* detalhe_ = nullptr;
  // A field's text when it was entered: a typed lookup runs only on change.
  std::string seq_anterior, seq_atual, cgc_anterior, cgc_atual, cte_anterior, rom_anterior,
      rom_atual;
  // Fills the row from the chosen incoming note.
  void PreencheNotaEntrada(const Variant& Nota);
  Variant vPecuaristaOld;
  // The outgoing note read by key (after the search) or by typed number.
  void LeNotaSaida(bool PorPesquisa);
  // The entity of the note's supplier, else of its customer; Null when none.
  Variant EntidadeParceira() const;
};

extern TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo*
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

}  // namespace vorta
