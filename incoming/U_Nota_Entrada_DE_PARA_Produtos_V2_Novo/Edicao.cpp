// What the clerk edits beside the mapped lines: the payable titles, the
// cost distribution of the direct-application materials and the list of
// linked purchase orders.
#include <set>
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

constexpr const char* kSqlFornecedor = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// The account of the company or of the head office it is a branch of.
constexpr const char* kSqlContaContabil = R"sql(
SELECT C.DESCRICAO
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                                  FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
)sql";

constexpr const char* kSqlObjetoCusto = R"sql(
SELECT DESCRICAO FROM VORTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
)sql";

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMTitulosBeforePost(TDataSet&) {
  // The titles the document proposes carry the names it gives them.
  if (propondoTitulos_) return;
  RxMTitulosfornecedorChange();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TituloFornecedorValidate(const std::string& Codigo) {
  // A supplier the plant does not have is refused as it is typed; the title
  // keeps the one it had.
  if (Codigo.empty()) return;
  if (AbreQuery(kSqlFornecedor, {{"CODIGO_FORNECEDOR", Variant(Codigo)}})->IsEmpty())
    Recusa(" - Fornecedor não existe!", nullptr, {"Títulos"});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMTitulosfornecedorChange() {
  TField* fornecedor = RxMTitulos->FieldByName("Fornecedor");
  if (fornecedor->IsNull() || Trim(fornecedor->AsString()).empty()) return;
  auto q = AbreQuery(kSqlFornecedor, {{"CODIGO_FORNECEDOR", fornecedor->Value()}});
  if (q->IsEmpty()) Recusa(" - Fornecedor não existe!", nullptr, {"Títulos"});
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(q->Fields(0)->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoBeforePost(TDataSet& d) {
  const double conta = ValorOuZero(d.FieldByName("CodigoContaContabil")->Value());
  if (ValorOuZero(d.FieldByName("Valor")->Value()) == 0 && conta > 0)
    Recusa("É necessário informar o Valor! ", nullptr, {nullptr, mtError});
  // The shares the orders propose are named here; a typed or searched code
  // was named as it changed.
  DistribuicaoCodigoChange("CodigoContaContabil");
  DistribuicaoCodigoChange("CodigoObjetoCusto");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DistribuicaoCodigoChange(const std::string& Coluna) {
  TMemTable* d = RxMDistribuicaoCusto;
  if (Coluna == "CodigoContaContabil") {
    const double conta = ValorOuZero(d->FieldByName("CodigoContaContabil")->Value());
    if (conta == 0) return;
    auto q = AbreQuery(kSqlContaContabil,
                       {{"CONTA", Variant(conta)}, {"EMPRESA", Variant(CodigoEmpresa)}});
    if (q->IsEmpty()) Recusa(" - Conta Contábil não existe!", nullptr, {"Distribuição de Custo"});
    d->FieldByName("ContaContabil")->SetAsString(q->Fields(0)->AsString());
    return;
  }
  const std::string objeto = Trim(d->FieldByName("CodigoObjetoCusto")->AsString());
  if (objeto.empty()) return;
  auto q = AbreQuery(kSqlObjetoCusto, {{"CODIGO_OBJETO_CUSTO", Variant(objeto)}});
  if (q->IsEmpty()) Recusa(" - Objeto de Custo não existe!", nullptr, {"Distribuição de Custo"});
  d->FieldByName("ObjetoCusto")->SetAsString(q->Fields(0)->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DistribuicaoCodigoValidate(
    const std::string& Coluna, const std::string& Codigo) {
  // A code the plant does not register is refused as it is typed; the
  // share keeps the one it had.
  if (Codigo.empty()) return;
  if (Coluna == "CodigoContaContabil") {
    auto q = AbreQuery(kSqlContaContabil, {{"CONTA", Variant(StrToFloatDef(Codigo, -1))},
                                           {"EMPRESA", Variant(CodigoEmpresa)}});
    if (q->IsEmpty()) Recusa(" - Conta Contábil não existe!", nullptr, {"Distribuição de Custo"});
  } else {
    auto q = AbreQuery(kSqlObjetoCusto, {{"CODIGO_OBJETO_CUSTO", Variant(Codigo)}});
    if (q->IsEmpty()) Recusa(" - Objeto de Custo não existe!", nullptr, {"Distribuição de Custo"});
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BIncluirDistribuicaoClick(TObject*) {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  TMemTable* d = RxMDistribuicaoCusto;
  d->Append();
  d->FieldByName("Valor")->SetValue(Variant(0.0));
  d->FieldByName("id_item")->SetValue(r->FieldByName("id_item")->Value());
  d->FieldByName("ProdutoPara")->SetValue(r->FieldByName("ProdutoPara")->Value());
  d->FieldByName("CodigoAlmoxarifado")
      ->SetValue(Variant(ValorOuZero(r->FieldByName("CodigoAlmoxarifado")->Value())));
  d->Post();
  // The clerk goes on with the share's account.
  viewDistribuicao->SetFocusedColumn(viewDistribuicao->GetColumnByFieldName("CodigoContaContabil"));
  if (cxGridDistribuicao->CanFocus()) cxGridDistribuicao->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BExcluirDistribuicaoClick(TObject*) {
  if (!RxMDistribuicaoCusto->IsEmpty()) RxMDistribuicaoCusto->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FechaDistribuicaoAberta() {
  if (RxMDistribuicaoCusto->Editing()) RxMDistribuicaoCusto->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DescartaDistribuicaoSemLinha() {
  TMemTable* d = RxMDistribuicaoCusto;
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  if (d->Editing()) d->Post();
  // A material still on the note keeps its shares, of direct application
  // or not: they are written with it.
  std::set<int> naNota;
  const auto volta = r->GetBookmark();
  for (r->First(); !r->Eof(); r->Next())
    naNota.insert(MaterialComoInteiro(r->FieldByName("ProdutoPara")->AsString()));
  const bool filtrada = d->Filtered();
  d->SetFiltered(false);
  for (d->First(); !d->Eof();) {
    if (naNota.count(MaterialComoInteiro(d->FieldByName("ProdutoPara")->AsString())) == 0)
      d->Delete();
    else
      d->Next();
  }
  d->SetFiltered(filtrada);
  // Back on the clerk's line, with its own shares.
  r->GotoBookmark(volta);
  MostraDistribuicaoLinha();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(TObject*) {
  // Only the list goes: the lines and the distribution keep what the orders
  // gave them.
  Memo_OrdemCompra->Lines.Clear();
}

}  // namespace vorta
