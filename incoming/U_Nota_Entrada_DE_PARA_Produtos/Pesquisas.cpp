// The searches and checks of the mapping grid's columns and of the titles'
// supplier, wired to the grid's cells.
#include "frame/RotinasBD.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlIpiPadraoCfop = R"sql(
SELECT CST_PADRAO_IPI FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO
)sql";

constexpr const char* kSqlUfFornecedor = R"sql(
SELECT CASE WHEN MAX(E.UF) = :UF THEN 1 ELSE 0 END FROM VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

std::string TF_Nota_Entrada_DE_PARA_Produtos::PesquisaValor(int Tipo) {
  TPesquisaMapeamento c;
  c.Empresa = CodigoEmpresa;
  c.Material = RxMemoryData->IsEmpty()
                   ? -1
                   : StrToFloatDef(RxMemoryData->FieldByName("ProdutoPara")->AsString(), -1);
  c.Fornecedor = codFornec;
  if (Tipo == 0) {
    ListaOrdensCompra();
    c.ComOrdens = Memo_OrdemCompra->Lines.Count() > 0;
  }
  if (Tipo == 1) {
    auto q = AbreQuery(kSqlUfFornecedor,
                       {{"UF", Variant(UF)}, {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    c.DentroDoEstado = q->Fields(0)->AsInteger() == 1;
  }
  return PesquisaMapeamentoXML(Tipo, c);
}

void TF_Nota_Entrada_DE_PARA_Produtos::PesquisaColuna(const std::string& Campo) {
  static const std::pair<const char*, int> kTipos[] = {
      {"ProdutoPara", 0}, {"CfopPara", 1},           {"IcmsPara", 2},       {"IpiPara", 3},
      {"CofinsPara", 4},  {"CodigoAlmoxarifado", 5}, {"UnidadeMaterial", 7}};
  for (auto [campo, tipo] : kTipos) {
    if (Campo != campo || RxMemoryData->IsEmpty()) continue;
    const std::string escolha = PesquisaValor(tipo);
    if (escolha.empty()) return;
    RxMemoryData->Edit();
    RxMemoryData->FieldByName(Campo)->SetAsString(escolha);
    ColunaAlterada(Campo);
    if (RxMemoryData->State() == dsEdit) RxMemoryData->Post();
    return;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos::PesquisaFornecedorTitulo() {
  if (RxMTitulos->IsEmpty()) return;
  const std::string escolha = PesquisaValor(6);
  if (escolha.empty()) return;
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("Fornecedor")->SetAsString(escolha);
  RxMTitulosfornecedorChange();
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::ColunaAlterada(const std::string& Campo) {
  TMemTable* r = RxMemoryData;
  if (Campo == "ProdutoPara") return BuscaDadosMaterial();
  if (Campo == "FatorConversao") return RxMemoryDataFatorConversaoChange();
  if (Campo != "CfopPara" && Campo != "IcmsPara" && Campo != "IpiPara" && Campo != "CofinsPara")
    return;
  const std::string codigo = r->FieldByName(Campo)->AsString();
  try {
    ValidaPara(Campo, codigo);
  } catch (const EAbort&) {
    // A refused code is not kept.
    if (r->Editing()) r->Cancel();
    throw;
  }
  if (Campo == "CfopPara") IpiPadraoDoCfop(codigo);
}

void TF_Nota_Entrada_DE_PARA_Produtos::IpiPadraoDoCfop(const std::string& Cfop) {
  if (Trim(Cfop).empty()) return;
  auto q = AbreQuery(kSqlIpiPadraoCfop, {{"CODIGO", Variant(Cfop)}});
  if (q->IsEmpty() || q->Fields(0)->IsNull() || q->Fields(0)->AsString().empty()) return;
  const std::string ipi = q->Fields(0)->AsString();
  ValidaPara("IpiPara", ipi);
  RxMemoryData->FieldByName("IpiPara")->SetAsString(ipi);
}

}  // namespace vorta
