#pragma once
// Before an incoming note prints, the clerk confirms or changes its
// customer, carrier and rural property on the list's current note; OK
// saves the note and leaves the chosen property in id_propriedade, where
// the incoming-note layouts read it. The plant's billing method decides
// which lines are offered.
#include <string>

#include "frame/C_Filter.h"

namespace vorta {

class TDataSet;
class TDataSource;
class TDBEdit;
class TEdit;
class TLabel;

class TF_Nota_Entrada_Impressao : public TFilter {
 public:
  // `notas`: the list's DS_Nota_Entrada, its dataset on the note (cached
  // updates, written by the list's update statement).
  TF_Nota_Entrada_Impressao(TComponent* owner, TDataSource* notas);

  // The rural property chosen for the print; 0 when none or cancelled.
  double id_propriedade = 0;
  // Whether the dialog ended with OK.
  bool Confirmado = false;

  TLabel* Label2{};
  TDBEdit* DBEdit1{};
  TSpeedButton* b_Cliente{};
  TDBEdit* DBText1{};
  TLabel* Label3{};
  TDBEdit* DBEdit2{};
  TSpeedButton* b_transportadora{};
  TLabel* Lb_Transportadora{};
  TLabel* Label1{};
  TEdit* Edit_Propriedade{};
  TSpeedButton* b_propriedade{};
  TLabel* Lb_Propriedade{};

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void Edit_PropriedadeExit(TObject* Sender);
  void b_ClienteClick(TObject* Sender);
  void b_transportadoraClick(TObject* Sender);
  void b_propriedadeClick(TObject* Sender);

 private:
  TDataSet& Nota() const;
  std::string Modo() const { return modo_; }
  void LinhaVisivel(TWinControl* edit, TControl* botao, TControl* rotulo, TControl* texto,
                    bool visivel);

  TDataSource* notas_;
  std::string modo_;
};

}  // namespace vorta
