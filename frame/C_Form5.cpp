#include "frame/C_Form5.h"

namespace vorta {

TF_Single_Form5::TF_Single_Form5(TComponent* owner)
    : TTelaComSair(owner, 65, "Fechar a tela", "&Sair", true) {}

}  // namespace vorta
