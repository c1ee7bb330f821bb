#pragma once
// "Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados": adds
// the documents a stand-alone note refers to - electronic notes of the
// system, incoming or outgoing, issued to an entity, or another issuer's
// NF-e by its access key ("Terceiro") - as rows of
// VORTA_MAT.NOTA_SAIDA_DOCUMENTOS, in one transaction of its own. The
// header's "Documentos Referenciados" page opens it and deletes references.
#include "frame/C_Consult_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public TF_Consult_Form {
 public:
  explicit TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(TComponent* owner);
  ~TF_Nota_Avulsa_Detalhe_Documentos_Referenciados() override;

  // The note that receives the references (spelled as its callers know it).
  double vSeqeuncialNotaSaida = 0;

  TSpeedButton* b_localizar{};
  TSpeedButton* b_confirmar{};
  TSpeedButton* b_cancelar{};
  TRadioButton* RBNotaEntrada{};
  TRadioButton* RBNotaSaida{};
  TRadioButton* rdbTerceiro{};
  TPanel* PnlFiltros{};
  TEdit* EdtCategora{};
  TSpeedButton* b_categoria{};
  TLabel* LblCategoria{};
  TEdit* EdtEntidade{};
  TSpeedButton* b_entidade{};
  TLabel* LblEntidade{};
  TcxDateEdit* EdtDataEmissaoInicial{};
  TcxDateEdit* EdtDataEmissaoFinal{};
  TPanel* pnlChave{};
  TEdit* edtChaveAcesso{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};
  TQuery* Q_Documentos{};
  TUpdateSQL* UPD_Documentos{};
  TDataSource* DS_Documentos{};

  // The key panel instead of the filters and the grid, or the other way.
  void ModoChaveAcesso(bool Chave);
  void LimpaCategoria();

  void FormShow(TObject* Sender) override;
  virtual void b_localizarClick(TObject* Sender);
  virtual void b_confirmarClick(TObject* Sender);
  virtual void b_cancelarClick(TObject* Sender);
  virtual void b_categoriaClick(TObject* Sender);
  virtual void b_entidadeClick(TObject* Sender);
  virtual void EdtCategoraExit(TObject* Sender);
  virtual void EdtEntidadeExit(TObject* Sender);
  virtual void TipoClick(TObject* Sender);

 private:
  int TipoDocumento() const;
  // The references of the rows ticked and of the typed key; false when
  // there was nothing to insert or the key was refused (warned).
  bool InsereReferencias();
};

extern TF_Nota_Avulsa_Detalhe_Documentos_Referenciados*
    F_Nota_Avulsa_Detalhe_Documentos_Referenciados;

}  // namespace vorta
