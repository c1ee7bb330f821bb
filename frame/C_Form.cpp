#include "frame/C_Form.h"

namespace vorta {

TF_Single_Form::TF_Single_Form(TComponent* owner)
    : TTelaComSair(owner, 80, "Cerra la pantalla", "&Salir", false) {}

}  // namespace vorta
