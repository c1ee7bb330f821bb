// The note's items and what the save learns, through the body both layout
// generations share.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlFatorConversaoCompra = R"sql(
SELECT VORTA_MAT.F_FATOR_CONVERSAO_COMPRA(:CODIGO_MATERIAL, :UNIDADE) FATOR FROM DUAL
)sql";

using ComumItens = GravacaoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
// NF-e 3.10 rows carry neither a remittance note nor a box count.
constexpr bool kRemessaECaixas = false;
// A customer's return brings its quantities like a purchase: a line
// without one is refused, as on a purchase.
constexpr bool kQuantidadeNaDevolucao = true;
// Its items keep their ICMS situation in SITUACAO_TRIBUTARIA_ICMS too.
constexpr bool kGravaSituacaoIcms = true;
// Its item totals the goods less the item's discount, the IPI apart, as the
// cost shares the form proposes and checks count it.
constexpr bool kIpiNoTotal = false;

}  // namespace

std::vector<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Linha>
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeLinhas() {
  return ComumItens::LeLinhas(*this);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AprendeMateriaisFornecedor(
    const std::vector<Linha>& linhas) {
  ComumItens::AprendeMateriaisFornecedor(*this, linhas);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AprendeDePara(const std::vector<Linha>& linhas) {
  // This layout generation learns the conversion of a unit the material
  // does not convert yet from the factor the clerk gave.
  ComumItens::AprendeDePara(*this, linhas, true);
}

std::vector<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ItemAgrupado>
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AgrupaItens(const std::vector<Linha>& linhas) {
  return ComumItens::AgrupaItens(*this, linhas, vTipoDocumento == "CTe", kRemessaECaixas, false,
                                 kQuantidadeNaDevolucao, " - ");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaItem(ItemAgrupado& item) {
  ComumItens::GravaItem(
      *this, item, vTipoDocumento == "CTe", kRemessaECaixas, kGravaSituacaoIcms, kIpiNoTotal,
      [this](double almoxarifado, double material) {
        const std::string recusa = AlmoxarifadoNaoPermitidoXML(almoxarifado, material);
        if (!recusa.empty()) Recusa(recusa, nullptr, {nullptr, mtInformation});
      },
      " - ", true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaParametrosCte(const Linha& linha) {
  ComumItens::GravaParametrosCte(*this, linha);
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaQtd(const std::string& unidade,
                                                            double qtdeConvertida,
                                                            double produtoQtde,
                                                            double codigoMaterial) {
  if (calcula_qtd != 0) return qtdeConvertida;
  auto q = AbreQuery(kSqlFatorConversaoCompra,
                     {{"CODIGO_MATERIAL", Variant(codigoMaterial)}, {"UNIDADE", Variant(unidade)}});
  return produtoQtde * ValorOuZero(q->Fields(0)->Value());
}

}  // namespace vorta
