#include "frame/C_Pesquisa5.h"

#include "platform/ui/Keys.h"

namespace vorta {

TF_Pesquisa5::TF_Pesquisa5(TComponent* owner) : TF_Single_Form5(owner) {
  SpeedButton1 = make<TSpeedButton>(this, "SpeedButton1", ToolBar1);
  SpeedButton1->Width = 65;
  SpeedButton1->Height = 26;
  SpeedButton1->Flat = true;
  SpeedButton1->Caption = "&Localizar";
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  // The item and the button share one handler, so F9 searches even while the
  // focus sits in a filter field.
  Localizar1 = make<TMenuItem>(this, "Localizar1");
  Localizar1->Caption = "&Localizar";
  Localizar1->ShortCut = TextToShortCut("F9");
  Localizar1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  PopupMenu3->Add(Localizar1);
}

void TF_Pesquisa5::SpeedButton1Click(TObject*) {}

}  // namespace vorta
