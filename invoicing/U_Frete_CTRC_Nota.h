#pragma once
// One note carried by a freight document, edited on the entry form's own
// note query (F_Fretes_CTRC_Detalhe's Q_FreteCTRCNota): the company's own
// NF-e, another issuer's NF-e by its access key, or a paper note of model 1A.
// All notes of a document have the same model.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Fretes_CTRC_Detalhe;

class TF_Frete_CTRC_Nota : public TF_DetailGrid2 {
 public:
  explicit TF_Frete_CTRC_Nota(TComponent* owner);
  ~TF_Frete_CTRC_Nota() override;

  TDBRadioGroup* RG_Modelo{};  // "  Espécie  "
  TPanel* Panel_1A{};
  TDBEdit* DBEdit_DataEmissao{};
  TDBEdit* DBEdit_CFOP{};
  TDBEdit* DBEdit_Serie{};
  TDBEdit* DBEdit_Documento{};
  TDBEdit* DBEdit_BaseICMS{};
  TDBEdit* DBEdit_ICMS{};
  TDBEdit* DBEdit_BaseICMSST{};
  TDBEdit* DBEdit_ICMSST{};
  TDBEdit* DBEdit_TotalProdutos{};
  TDBEdit* DBEdit_TotalNF{};
  TPanel* Panel_NFe{};
  TDBCheckBox* DBCheckBox_Propria{};  // "Nota Fiscal Própria"
  TPanel* Panel_Propria{};
  TDBEdit* DBEdit_NotaSaida{};
  TSpeedButton* SB_NotaSaida{};
  TLabel* Label_Chave{};
  TPanel* Panel_Chave{};
  TDBEdit* DBEdit_ChaveAcesso{};

  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void RG_ModeloClick(TObject* Sender);
  void DBCheckBox_PropriaClick(TObject* Sender);
  void SB_NotaSaidaClick(TObject* Sender);
  void DBEdit_NotaSaidaExit(TObject* Sender);

  // What the entry form's note query runs after an insert and before a post.
  void NotaAfterInsert(TDataSet& DataSet);
  void NotaBeforePost(TDataSet& DataSet);

 private:
  TF_Fretes_CTRC_Detalhe* detalhe_ = nullptr;
  // The company that issues the document, whose own notes it carries.
  Variant Empresa() const;
  std::string modelo_;  // the model the panels show
  void MostraPaineis();
};

extern TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota;

}  // namespace vorta
