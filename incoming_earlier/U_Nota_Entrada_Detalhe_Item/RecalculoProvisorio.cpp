// Provisional: the part of the item's tax recomputation and the category's
// ICMS credit that the PIS/COFINS, DIFAL and IVA pages need, until the full
// tax situation rules take this file's place. The recomputation only opens
// or locks the rate-difference edits by the CFOP's kind; it computes no
// base or value.
#include "frame/RotinasBD.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/CamposTributos.h"
#include "platform/core/Exceptions.h"

namespace vorta {

using namespace tributos_item;

namespace {

constexpr const char* kSqlTipoNatureza = R"sql(
SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
)sql";

constexpr const char* kSqlCreditaIcmsCategoria = R"sql(
SELECT /*PRG #1757*/ CREDITA_ICMS FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

void Habilita(TWinControl* c, bool habilita) {
  c->SetEnabled(habilita);
  c->Color = habilita ? clWindow : clInactiveBorder;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::verifica_situacao(const std::string&, const std::string&,
                                                     const std::string&, bool, bool, bool, bool,
                                                     bool, bool, bool, bool, bool, bool) {
  if (!executaVerificaSituacao || T(Nota(), "SITUACAO").substr(0, 1) == "F") return;
  std::string tipo;
  if (!MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
    auto q = AbreQuery(kSqlTipoNatureza,
                       {{"CODIGO_NATUREZA_OPERACAO",
                         MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}});
    tipo = T(q.get(), "TIPO_NATUREZA");
  }
  const bool foraDoEstado = tipo == "FE";
  Habilita(DBEdit37, foraDoEstado);
  Habilita(DBEditBASEDIFERENCIAL, foraDoEstado);
  CKLIBERABASEDIF->SetEnabled(foraDoEstado);
  DBEdit45->SetEnabled(false);
  DBEdit45->Color = clInactiveBorder;
}

int TF_Nota_Entrada_Detalhe_Item::CategoriaCreditaICMS() {
  try {
    auto q = AbreQuery(kSqlCreditaIcmsCategoria,
                       {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                         Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    return q->IsEmpty() ? 1 : static_cast<int>(N(q.get(), "CREDITA_ICMS"));
  } catch (const EDatabaseError&) {
    return 1;
  }
}

}  // namespace vorta
