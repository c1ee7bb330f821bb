#pragma once
// "Pesquisa Ordens de Compra": the filters of the settlement list. Its
// search gives the list's three queries their template texts again, puts
// the producer's-note and fiscal-settlement conditions at their markers
// unless the list shows every record, binds the filters and opens them.
// The list creates it (owned by itself) and shows it without waiting.
#include "livestock/purchasing/U_OrdemCompraPesquisa.h"
#include "platform/ui/Menus.h"

namespace vorta {

class TF_FaturamentoPesquisa : public TCF_OrdemCompraPesquisa {
 public:
  explicit TF_FaturamentoPesquisa(TComponent* owner);

  TPageControl* PageControl1{};
  TTabSheet* TabSheet1{};
  TEdit* NumEdit6{};  // "Número OC"
  TEdit* NumEdit4{};  // "Assessor"
  TSpeedButton* SpeedButton2{};
  TLabel* Label6{};
  TDBLookupComboBox* DBLookupComboBox1{};  // "Espécie"
  TEdit* NumEdit5{};                       // "Pecuarista"
  TSpeedButton* SpeedButton3{};
  TLabel* Label7{};
  TTabSheet* TabSheet2{};
  TRadioGroup* RadioGroup1{};  // "Ordem de Compra", "Abate", "Fechamento", "Emissão"
  TCheckBox* CheckBox7{};      // "Selecionar Data"
  TcxDateEdit* RuzaviDateTimeEdit1{};
  TcxDateEdit* RuzaviDateTimeEdit2{};
  TTabSheet* TabSheet3{};
  TCheckBox* CheckBox1{};  // "Pendentes"
  TCheckBox* CheckBox2{};  // "Fechadas"
  TCheckBox* CheckBox3{};  // "Recebidas", the only one that can be chosen
  TCheckBox* CheckBox4{};  // "Calculadas"
  TCheckBox* CheckBox5{};  // "Aprovadas"
  TCheckBox* CheckBox6{};  // "Canceladas"
  TMenuItem* Atalhos1{};   // Ctrl+Shift+F1

  TQuery* Q_EspecieGado{};
  TDataSource* DS_EspecieGado{};
  TQuery* Q_Entidade{};
  TQuery* Q_Tipo_Entidade{};

  // The entity ids of the adviser and the seller typed.
  double assessor = 0;
  double proprietario = 0;

  // What the list does to the window when it is shown: the entity types of
  // advisers (6) and sellers (5), the species and both dates today.
  void PreparaLista();

  void FormShow(TObject* Sender) override;
  void SpeedButton1Click(TObject* Sender) override;
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void NumEdit4Exit(TObject* Sender);
  virtual void NumEdit5Exit(TObject* Sender);
  virtual void CheckBox7Click(TObject* Sender);
  virtual void Atalhos1Click(TObject* Sender);

 private:
  bool ValidaEntidade(TEdit* Edit, TLabel* Nome, const char* Tipo, double& Id, const char* Recusa);
  void PesquisaEntidade(TEdit* Edit, const char* Tipo,
                        void (TF_FaturamentoPesquisa::*Saida)(TObject*));
};

}  // namespace vorta
