#include "frame/C_Pesquisa5.h"

#include "frame/BotoesToolBar.h"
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
  Localizar1 = ItemMenu(this, PopupMenu3, "Localizar1", "&Localizar", "F9",
                        [this](TObject* s) { SpeedButton1Click(s); });
}

void TF_Pesquisa5::SpeedButton1Click(TObject*) {}

}  // namespace vorta
