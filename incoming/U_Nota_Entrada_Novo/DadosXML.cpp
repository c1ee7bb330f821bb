#include "frame/RotinasSessao.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

// Each mapping form registers with the dialog from its own unit. A library
// that reaches the incoming screens only through this entry would otherwise
// link none of them, and every document would meet the "not available" stop.
[[gnu::used]] const void* const kMapeamentos[] = {
    reinterpret_cast<const void*>(&TF_Nota_Entrada_DE_PARA_Produtos::CriaParaDocumento),
    reinterpret_cast<const void*>(&TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaParaDocumento),
    reinterpret_cast<const void*>(&TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento),
};

}  // namespace

void ExecutaDadosXML() {
  if (F_Dados_XML_Novo) {
    F_Dados_XML_Novo->ImportaXML(nullptr, EmpresaAtual());
    return;
  }
  auto* dialogo = make<TF_Dados_XML_Novo>(&Application(), "F_Dados_XML_Novo");
  F_Dados_XML_Novo = dialogo;
  // The destructor clears the global.
  ScopeExit libera([dialogo] { dialogo->Free(); });
  dialogo->ImportaXML(nullptr, EmpresaAtual());
}

}  // namespace vorta
