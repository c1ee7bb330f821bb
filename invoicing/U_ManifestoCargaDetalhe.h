#pragma once
// One cargo manifest, edited on the manifest list's query: its number, date,
// remark and freight document, and the outgoing notes loaded from the
// document's list of note numbers.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_ManifestoCarga;

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
 public:
  explicit TF_ManifestoCargaDetalhe(TComponent* owner);
  ~TF_ManifestoCargaDetalhe() override;

  TDBEdit* DBEdit_Numero{};  // "Número Manifesto"
  TDBEdit* DBEdit_Data{};    // "Data Emissão"
  TDBMemo* DBMemo_Observacao{};
  TDBEdit* DBEdit_Frete{};  // "Frete CTRC"
  TSpeedButton* SB_Frete{};
  TSpeedButton* SB_Carrega{};
  TSpeedButton* B_ExcluiItem{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  TQuery* Q_ManifestoCargaItem{};
  TUpdateSQL* upd_ManifestoCargaItem{};
  TDataSource* DS_ManifestoCargaItem{};
  TQuery* Q_Notas{};

  // The note numbers of the chosen freight document.
  std::string notas;

  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void DBEdit_FreteExit(TObject* Sender);
  void SB_FreteClick(TObject* Sender);
  void SB_CarregaClick(TObject* Sender);
  void B_ExcluiItemClick(TObject* Sender);
  void ReabreItens();

 private:
  TF_ManifestoCarga* lista_ = nullptr;
  // Reads the freight document of the typed number into `notas` and the
  // manifest, and prepares the note query for those numbers.
  void LeFrete();
};

extern TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe;

}  // namespace vorta
