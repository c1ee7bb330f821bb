#pragma once
// "Documentos em Contingência EPEC não Autorizados": the company's NF-e
// issued in EPEC that the authority has not authorised yet, opened from the
// console's alert strip while the console is in the normal mode. The person
// ticks notes and transmits them through the console's resolve, or has their
// electronic-document data regenerated from the source documents first
// ("Resolver"). Notes handled here (CLAUSULA_IN key 2, emptied when the
// dialog is created) stay listed with their new situation.
//
//   auto f = make<TF_eDocContingenciaEPEC>(console);
//   f->ShowModal();
#include <string>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_eDoc;

class TF_eDocContingenciaEPEC : public TF_Single_Form5 {
 public:
  // The owner is the console (TF_eDoc) whose resolve transmits the notes.
  explicit TF_eDocContingenciaEPEC(TComponent* owner);

  TQuery* Q_Nota;
  TDataSource* DS_Nota;
  TcxGrid* cxGridNFe;
  TcxGridDBTableView* cxGridNFeTB;
  TSpeedButton *B_Grava, *SpeedButton1, *b_Resolver, *b_localiza;
  TSpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *btnExportaRomaneioExcel;
  TLabel *lblTransmQTD, *lblAutorizadosQTD, *lblErrosQTD;
  TRichEdit* RichProgresso;

  bool vEnviandoSefaz = false;
  int qtdEnvio = 0;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void B_GravaClick(TObject* Sender);
  virtual void b_ResolverClick(TObject* Sender);
  virtual void b_localizaClick(TObject* Sender);
  virtual void b_SelecionarTodosClick(TObject* Sender);
  virtual void b_DesmarcarTodosClick(TObject* Sender);
  virtual void b_InverterSelecaoClick(TObject* Sender);
  virtual void btnExportaRomaneioExcelClick(TObject* Sender);

  // 0 none, 1 all, 2 invert; in the grid's order.
  void marcarSelecao(int Modo);
  // Transmits the ticked notes, regenerating each one first with `Regerar`.
  void processarNotas(bool Regerar);
  // Rebuilds the note's electronic-document data from its source document
  // and commits it; the replication mode is left as it was found.
  void regerarNFe(const Variant& IdNotaFiscal);

 private:
  void Q_NotaAfterOpen();
  void contaPassagem();
  void habilitarControles(bool Habilitar);
  void registrarLog(const std::string& Texto, TColor Cor);
  void copiarLogConsole();

  TF_eDoc& console_;
};

}  // namespace vorta
