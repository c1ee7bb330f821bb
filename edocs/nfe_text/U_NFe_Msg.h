#pragma once
// "Atenção": the notes for which the NF-e text generator made no text, with
// a hint on the registrations that usually cause it. Created by the run,
// filled with preencher_grid, shown modally and freed.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

namespace vorta {

class TBitBtn;
class TLabel;
class TListView;
class TMemo;
class TPanel;

class TF_NFe_Msg : public TForm {
 public:
  explicit TF_NFe_Msg(TComponent* owner);

  TLabel* Label1{};
  TListView* StringGrid1{};
  TPanel* Panel_Dica{};
  TMemo* Memo_Dica{};
  TBitBtn* BitBtn_Dica{};
  TBitBtn* BitBtn_Ok{};

  // Each row holds the note's key, "Nota: ...", "Série: ..." and
  // "Destinatário: ..."; the grid shows the last three of the first
  // mtx_linha rows.
  void preencher_grid(const std::vector<std::array<std::string, 4>>& mtx_nota, int mtx_linha);

  void FormShow(TObject* Sender) override;
  void BitBtn_DicaClick(TObject* Sender);
  void BitBtn_OkClick(TObject* Sender);
};

}  // namespace vorta
