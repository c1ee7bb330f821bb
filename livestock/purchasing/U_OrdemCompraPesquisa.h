#pragma once
// "Pesquisa Ordem de Compra": the order list's search window. It collects
// the adviser, the rancher (of the order, or as the supplier of the
// settlement's notes), the species, the order number, a date range on one
// of four dates and the situations, writes them into the list's MainTable
// parameters (F_OrdemCompra) and opens it. The list creates it into
// F_OrdemCompraPesquisa, owned by itself, shows it without waiting from its
// search button and frees it with itself. The search leaves the planner's
// window where it is.
#include "frame/C_Pesquisa5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The search window's layout, shared with no other screen.
class TCF_OrdemCompraPesquisa : public TF_Pesquisa5 {
 public:
  using TF_Pesquisa5::TF_Pesquisa5;
};

class TF_OrdemCompraPesquisa : public TCF_OrdemCompraPesquisa {
 public:
  explicit TF_OrdemCompraPesquisa(TComponent* owner);
  ~TF_OrdemCompraPesquisa() override;

  TPageControl* PageControl1{};
  // "Detalhes": codes (whole numbers), their searches and names.
  TTabSheet* TabSheet1{};
  TEdit* NumEdit4{};  // "Assessor"
  TSpeedButton* SpeedButton2{};
  TLabel* Label6{};
  TEdit* NumEdit5{};  // "Pecuarista OC"
  TSpeedButton* SpeedButton3{};
  TLabel* Label7{};
  TEdit* NumEdit1{};  // "Pecuarista Nota"
  TSpeedButton* SpeedButton4{};
  TLabel* Label8{};
  TDBLookupComboBox* DBLookupComboBox1{};  // "Espécie"
  TEdit* NumEdit6{};                       // "Número OC"
  // "Período"
  TTabSheet* TabSheet2{};
  TCheckBox* CheckBox7{};              // "Selecionar Data"
  TRadioGroup* RadioGroup1{};          // "Ordem de Compra", "Abate", "Fechamento", "Emissão"
  TcxDateEdit* RuzaviDateTimeEdit1{};  // "Data Inicial"
  TcxDateEdit* RuzaviDateTimeEdit2{};  // "Data Final"
  // "Situação"
  TTabSheet* TabSheet3{};
  TCheckBox* CheckBox1{};  // "Pendentes"
  TCheckBox* CheckBox2{};  // "Fechadas"
  TCheckBox* CheckBox3{};  // "Recebidas"
  TCheckBox* CheckBox4{};  // "Calculadas"
  TCheckBox* CheckBox5{};  // "Aprovadas"
  TCheckBox* CheckBox6{};  // "Canceladas"

  TQuery* Q_Tipo_Entidade{};
  TQuery* Q_Entidade{};
  TQuery* Q_EspecieGado{};
  TDataSource* DS_EspecieGado{};

  void FormShow(TObject* Sender) override;
  void SpeedButton1Click(TObject* Sender) override;
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void NumEdit4Exit(TObject* Sender);
  virtual void NumEdit5Exit(TObject* Sender);
  virtual void NumEdit1Exit(TObject* Sender);
  virtual void CheckBox7Click(TObject* Sender);

 private:
  // The entity ids found for the typed codes.
  double assessor = 0;
  double proprietario = 0;

  // The picker of an entity of a type into a code edit, then its exit.
  void PesquisaEntidade(TEdit* Edit, const char* TipoEntidade,
                        void (TF_OrdemCompraPesquisa::*Saida)(TObject*));
  // The entity of a typed code checked against a type: its name in the
  // label and its id; false (code and label cleared, focus back) when the
  // entity is not of the type.
  bool ValidaEntidade(TEdit* Edit, TLabel* Nome, const char* TipoEntidade, double& Id,
                      const char* Recusa);
  void RancherExit(TEdit* Edit, TLabel* Nome, TEdit* Outro, TSpeedButton* OutroBotao);
};

extern TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa;

}  // namespace vorta
