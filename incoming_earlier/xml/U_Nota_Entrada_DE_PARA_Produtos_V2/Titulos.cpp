// The payable titles of a CT-e (proposed at each category exit, edited by
// the clerk), the CT-e import parameters a save learns, and the DANFE.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "incoming/DanfeImportacaoXML.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlRazaoFornecedorV2 = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlInsereParametroCteV2 = R"sql(
INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE
  (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE,
   CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI,
   CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
VALUES
  (:ID_PARAMETRO_IMPORT_XML_CTE, :SEQUENCIAL_CATEGORIA_ENTRADA, UPPER(:MATERIAL_DESCRICAO_DE),
   :CODIGO_MATERIAL, :UNIDADE_MEDIDA, :CST_ICMS, :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI,
   :CST_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS)
)sql";

Variant Parametro(const std::vector<std::pair<std::string, Variant>>& p, const std::string& nome) {
  for (const auto& [n, v] : p)
    if (n == nome) return v;
  return Variant();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2::geraTitulosAutomaticos() {
  if (TipoDocumento != "CTe") return;
  RxMTitulos->EmptyTable();
  contadorTitulos_ = 0;
  ProporTitulosCTe(false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::sbInserirTituloClick(TObject*) {
  if (TipoDocumento != "CTe" || !sbInserirTitulo->Enabled()) return;
  TDateTime emissao{};
  AdicionaTitulo(0, "0", TryStrToDate(DataEmissao, emissao) ? Variant(emissao) : Variant(), 0,
                 L_Remetente->Caption);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::sbExcluirTituloClick(TObject*) {
  if (TipoDocumento != "CTe" || !sbExcluirTitulo->Enabled() || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::FornecedorTituloButtonClick(TObject*) {
  const std::string codigo = pesquisaPorTipo(6);
  if (codigo.empty() || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(StrToFloatDef(codigo, 0)));
  RxMTitulosfornecedorChange();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMTitulosfornecedorChange() {
  TMemTable* t = RxMTitulos;
  if (t->FieldByName("Fornecedor")->IsNull()) return;
  auto q = AbreQuery(kSqlRazaoFornecedorV2,
                     {{"CODIGO_FORNECEDOR", t->FieldByName("Fornecedor")->Value()}});
  if (q->IsEmpty()) Para("Fornecedor não existe!", "Títulos");
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
  t->FieldByName("RazaoSocial")->SetAsString(q->Fields(0)->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::GravaParametrosCte(
    const Linha& Item, const std::vector<std::pair<std::string, Variant>>& Inseridos) {
  // Every component name the category does not know yet is learned, so
  // the next CT-e that names it maps by itself.
  const std::string descricao = Item.S("ProdutoDescricao");
  if (!ParametroCTeXML(UpperCase(descricao), FSeqCategoriaEntrada)->IsEmpty()) return;
  ExecutaSQL(kSqlInsereParametroCteV2,
             {{"ID_PARAMETRO_IMPORT_XML_CTE",
               Variant(ProximoSequencial("VORTA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE"))},
              {"SEQUENCIAL_CATEGORIA_ENTRADA", FSeqCategoriaEntrada},
              {"MATERIAL_DESCRICAO_DE", Variant(descricao)},
              {"CODIGO_MATERIAL", Parametro(Inseridos, "CODIGO_MATERIAL")},
              {"UNIDADE_MEDIDA", Parametro(Inseridos, "CODIGO_UNIDADE_MEDIDA")},
              {"CST_ICMS", Parametro(Inseridos, "CODIGO_SITUACAO_TRIBUTARIA")},
              {"ALIQUOTA_ICMS", Parametro(Inseridos, "ALIQUOTA_ICMS_NFE")},
              {"CST_IPI", Parametro(Inseridos, "SITUACAO_TRIBUTARIA_IPI")},
              {"ALIQUOTA_IPI", Parametro(Inseridos, "ALIQUOTA_IPI_NFE")},
              {"CST_PIS_COFINS", Parametro(Inseridos, "SITUACAO_TRIBUTARIA_PIS")},
              {"ALIQUOTA_PIS", Parametro(Inseridos, "ALIQUOTA_PIS")},
              {"ALIQUOTA_COFINS", Parametro(Inseridos, "ALIQUOTA_COFINS")}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::btnPreviewClick(TObject*) {
  VisualizaDanfeXML(ValorOuZero(Origem.codEmpresa), Origem.ChaveAcesso);
}

}  // namespace vorta
