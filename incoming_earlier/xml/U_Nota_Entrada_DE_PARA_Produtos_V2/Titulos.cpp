// The payable titles of a CT-e (proposed at each category exit, edited by
// the clerk), the CT-e import parameters a save learns, and the DANFE.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "incoming/DanfeImportacaoXML.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlRazaoFornecedorV2 = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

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

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::RazaoFornecedorTitulo(const Variant& Codigo) {
  auto q = AbreQuery(kSqlRazaoFornecedorV2, {{"CODIGO_FORNECEDOR", Codigo}});
  if (q->IsEmpty()) Para("Fornecedor não existe!", "Títulos");
  return q->Fields(0)->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMTitulosfornecedorChange() {
  TMemTable* t = RxMTitulos;
  if (t->FieldByName("Fornecedor")->IsNull()) return;
  const std::string razao = RazaoFornecedorTitulo(t->FieldByName("Fornecedor")->Value());
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
  t->FieldByName("RazaoSocial")->SetAsString(razao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::GravaParametrosCte(
    const Linha& Item, const std::vector<std::pair<std::string, Variant>>& Inseridos) {
  // Every component name the category does not know yet is learned, so
  // the next CT-e that names it maps by itself.
  const std::string descricao = Item.S("ProdutoDescricao");
  if (!ParametroCTeXML(UpperCase(descricao), FSeqCategoriaEntrada)->IsEmpty()) return;
  InsereParametroCteXMLAnterior(FSeqCategoriaEntrada, descricao, Inseridos);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::btnPreviewClick(TObject*) {
  VisualizaDanfeXML(ValorOuZero(Origem.codEmpresa), Origem.ChaveAcesso);
}

}  // namespace vorta
