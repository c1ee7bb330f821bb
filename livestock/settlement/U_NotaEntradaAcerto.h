#pragma once
// "Detalhes do Acerto": a settlement of the settlement incoming note and the
// slaughter lots tied to it. Every control is bound to the note detail's
// DS_Acerto (U_NotaEntradaDetalhe.h), which drives the form through
// NovoRegistro, AlteraRegistro and ExcluiRegistro and saves the row with
// this form's base save. Lots are written at once, outside that save.
#include "frame/C_DetailGrid5.h"

namespace vorta {

class TDBEdit;
class TDBGrid;
class TGroupBox;
class TPageControl;
class TTabSheet;

class TCF_NotaEntradaAcerto : public TF_DetailGrid5 {
 public:
  explicit TCF_NotaEntradaAcerto(TComponent* owner);

  TPageControl* PageControl1{};
  TTabSheet *TabSheet1{}, *TabSheet2{};  // "G&eral", "&Lotes"
  TDBEdit *DBEditData{}, *DBEditUsuario{}, *DBEdit1{}, *DBEdit2{}, *DBEditDescricao{}, *DBEdit3{},
      *DBEdit4{}, *DBEdit5{}, *DBEdit6{}, *DBEdit7{}, *DBEdit8{}, *DBEdit9{}, *DBEdit10{},
      *DBEdit11{}, *DBEdit12{}, *DBEdit13{};
  TLabel *LabelFunrural{}, *LabelAliquota{}, *LabelDespesa{};
  TGroupBox* GroupBox1{};  // "&Demonstrativo de Crédito de ICMS - Gado"
  TSpeedButton *SpeedButtonOrdem{}, *SpeedButtonPropriedade{}, *SpeedButtonNFP{},
      *SpeedButtonLimpaNFP{};
  TDBGrid* DBGrid1{};
  TSpeedButton *B_IncluirLote{}, *B_ExcluirLote{};
  TMenuItem* VisualizadadosReais1{};
};

class TF_NotaEntradaAcerto : public TCF_NotaEntradaAcerto {
 public:
  explicit TF_NotaEntradaAcerto(TComponent* owner);

  TQuery* Q_AcertoLote{};
  TDataSource* DS_AcertoLote{};

  void FormShow(TObject* Sender) override;
  void ConsultaRegistro(TQuery* Query) override;
  virtual void B_IncluirLoteClick(TObject* Sender);
  virtual void B_ExcluirLoteClick(TObject* Sender);
  virtual void SpeedButtonOrdemClick(TObject* Sender);
  virtual void SpeedButtonPropriedadeClick(TObject* Sender);
  virtual void SpeedButtonNFPClick(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void VisualizadadosReais1Click(TObject* Sender);

 private:
  TQuery* Acerto() const;
  void AbreLotes();
  // Writes a settlement still being typed, so that its lots can refer to it.
  void GravaAntes();
};

extern TF_NotaEntradaAcerto* F_NotaEntradaAcerto;

}  // namespace vorta
