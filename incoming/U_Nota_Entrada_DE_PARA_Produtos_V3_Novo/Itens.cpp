// The note's items and what the save learns, through the body both layout
// generations share.
#include "incoming/GravacaoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using ComumItens = GravacaoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;
// Rows of this generation carry their remittance note and box count.
constexpr bool kRemessaECaixas = true;
// Its items leave SITUACAO_TRIBUTARIA_ICMS to the item screen.
constexpr bool kGravaSituacaoIcms = false;
// Its item with IPI totals goods plus IPI, as the item screen does.
constexpr bool kIpiNoTotal = true;

}  // namespace

std::vector<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Linha>
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeLinhas() {
  return ComumItens::LeLinhas(*this);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AprendeMateriaisFornecedor(
    const std::vector<Linha>& linhas) {
  ComumItens::AprendeMateriaisFornecedor(*this, linhas);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AprendeDePara(const std::vector<Linha>& linhas) {
  ComumItens::AprendeDePara(*this, linhas);
}

std::vector<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ItemAgrupado>
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AgrupaItens(const std::vector<Linha>& linhas) {
  return ComumItens::AgrupaItens(*this, linhas, TipoDocumentoXML == "CTe", kRemessaECaixas,
                                 vRealizaApontamentoRetornoNotaRemessa == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaItem(ItemAgrupado& item) {
  ComumItens::GravaItem(*this, item, TipoDocumentoXML == "CTe", kRemessaECaixas, kGravaSituacaoIcms,
                        kIpiNoTotal, [this](double almoxarifado, double material) {
                          if (!AlmoxarifadoPermitido(almoxarifado, material)) Abort();
                        });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaParametrosCte(const Linha& linha) {
  ComumItens::GravaParametrosCte(*this, linha);
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AlmoxarifadoPermitido(double Almoxarifado,
                                                                     double Material) {
  const std::string mensagem = AlmoxarifadoNaoPermitidoXML(Almoxarifado, Material);
  if (mensagem.empty()) return true;
  if (ImportacaoSilenciosa) throw Exception(mensagem);
  MessageDlg(mensagem, mtInformation, {mbOK});
  return false;
}

}  // namespace vorta
