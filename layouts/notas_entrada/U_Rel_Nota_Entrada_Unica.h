#pragma once
// The parameters of the incoming-note report: the list's current note and
// its company as origin, a destination company typed or searched, then the
// report previewed or printed. The opener sets NotaEntrada (the list's note
// dataset) before showing it.
#include "frame/C_Print_Form.h"

namespace vorta {

class TDataSet;
class TEdit;
class TGroupBox;
class TLabel;
class TQuery;

class TF_Rel_Nota_Entrada_Unica : public TF_Print_Form {
 public:
  explicit TF_Rel_Nota_Entrada_Unica(TComponent* owner);

  TDataSet* NotaEntrada = nullptr;

  TLabel* Label2{};
  TEdit* NotaEntradaID{};
  TGroupBox* GroupBox1{};
  TLabel* Label1{};
  TEdit* EmpresaOrigemID{};
  TEdit* EmpresaOrigemRazaoSocial{};
  TLabel* lbAlmoxOrigem{};
  TEdit* EmpresaDestinoID{};
  TSpeedButton* BtnPesquisaEmpresaDestino{};
  TEdit* EmpresaDestinoRazaoSocial{};
  TQuery* BuscaEmpresa{};

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void EmpresaDestinoIDExit(TObject* Sender);
  void BtnPesquisaEmpresaDestinoClick(TObject* Sender);

 private:
  bool EmpresaDestinoOK = false;
};

// An incoming-note list's report of its current note: the dialog, owned by
// the list `Lista`, over its note dataset `Notas`, shown modally.
void RelatorioNotaEntradaUnica(TComponent* Lista, TDataSet* Notas);

}  // namespace vorta
