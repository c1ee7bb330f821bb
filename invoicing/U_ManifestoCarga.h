#pragma once
// Cargo manifests: the printed list of the outgoing notes that travel under
// one freight document, which the driver carries with it. The list shows a
// company's manifests by situation ("G" generated, "I" printed, "C"
// cancelled); the entry form picks the freight document and loads its notes.
#include <memory>
#include <string>

#include "frame/C_EntryGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TRDprint;

class TF_ManifestoCarga : public TF_EntryGrid2 {
 public:
  explicit TF_ManifestoCarga(TComponent* owner);
  ~TF_ManifestoCarga() override;

  TPanel* Panel_Filtro{};
  TDBLookupComboBox* DBLookupComboBox1{};  // the company
  TCheckBox* cbGeradas{};
  TCheckBox* cbImpressos{};
  TCheckBox* cbCancelados{};
  TSpeedButton* b_cancelar{};
  TSpeedButton* b_liberar{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  TQuery* Q_ManifestoCarga{};
  TUpdateSQL* upd_ManifestoCarga{};
  TDataSource* DS_ManifestoCarga{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TRDprint* RDprint1{};

  // The manifest is being created from the freight document list.
  bool frete = false;

  double Empresa() const;
  void Atualizar();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  virtual void b_cancelarClick(TObject* Sender);
  virtual void b_liberarClick(TObject* Sender);

  void Q_ManifestoCargaAfterInsert(TDataSet& DataSet);
  void Q_ManifestoCargaBeforePost(TDataSet& DataSet);
  void Q_ManifestoCargaAfterScroll(TDataSet& DataSet);

 private:
  std::unique_ptr<TRDprint> rdprint_;
  template <class Acao>
  void ComDetalhe(Acao acao);
};

// Prints the notes of every manifest of the freight document on the
// fixed-position manifest form: a page holds 33 notes, each page with its
// header and footer. The job is closed also after an error; only a job that
// printed notes and reached the printer has `marca` (an UPDATE with one
// parameter :ID) mark the manifests printed for `chave`.
void ImprimeManifestoCarga(TRDprint& rd, const Variant& idFrete, bool ordenaPorNota,
                           const std::string& cidade, const std::string& marca,
                           const Variant& chave);

extern TF_ManifestoCarga* F_ManifestoCarga;

}  // namespace vorta
