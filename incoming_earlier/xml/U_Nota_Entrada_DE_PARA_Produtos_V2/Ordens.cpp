// The purchase orders an NF-e answers and the financial distribution of its
// direct-application materials over the accounts and cost objects those
// orders were bought for.
#include <set>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlOrdemDoPedidoV2 = R"sql(
SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
  FROM VORTA_MAT.ORDEM_COMPRA
 WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
)sql";

// The account of the company, or of a company the company is a branch of.
constexpr const char* kSqlContaContabilV2 = R"sql(
SELECT C.DESCRICAO
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

constexpr const char* kSqlObjetoCustoV2 = R"sql(
SELECT DESCRICAO FROM VORTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
)sql";

int64_t ComoInteiro(const std::string& texto) {
  return static_cast<int64_t>(StrToFloatDef(Trim(texto), 0));
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2::B_OrdemCompraClick(TObject*) {
  TDateTime entrada{};
  const Variant data = TryStrToDate(edt_Data->Text(), entrada) ? Variant(entrada) : Variant();
  const std::string ordem =
      PesquisaOrdensCompraXML(CNPJEmitente, data, ValorOuZero(Origem.codEmpresa));
  if (ordem.empty()) return;
  Memo_OrdemCompra->Lines.Add(ordem);
  reaplicaMateriais();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::B_LimpaOCClick(TObject*) { Memo_OrdemCompra->Clear(); }

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::buscaNumeroOrdemCompra(const std::string& xPed) {
  const std::string t = Trim(xPed);
  auto q = AbreQuery(kSqlOrdemDoPedidoV2,
                     {{"ANO_ORDEM_COMPRA", Variant(TextoParaValor(Copy(t, 1, 4), 0))},
                      {"NUMERO_ORDEM_COMPRA", Variant(TextoParaValor(Copy(t, 6, t.size()), 0))}});
  if (q->IsEmpty()) return "";
  return q->FieldByName("ANO_ORDEM_COMPRA")->AsString() + "/" +
         q->FieldByName("NUMERO_ORDEM_COMPRA")->AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::carregaOrdensCompra() {
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  std::set<std::string> ordens;
  for (const std::string& l : Memo_OrdemCompra->Lines.Items())
    if (!Trim(l).empty()) ordens.insert(Trim(l));
  for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next()) {
    const std::string ordem =
        buscaNumeroOrdemCompra(RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString());
    if (!ordem.empty()) ordens.insert(ordem);
  }
  Memo_OrdemCompra->Clear();
  for (const std::string& o : ordens) Memo_OrdemCompra->Lines.Add(o);
  reaplicaMateriais();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::verificaOrdemCompraDireta() {
  ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
  ordemCompraDireta = TemOrdens() ? OrdemCompraDiretaXML() : 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::reaplicaMateriais() {
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty() || Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) return;
  if (r->Editing()) r->Post();
  const TBookmark atual = r->GetBookmark();
  for (r->First(); !r->Eof(); r->Next()) {
    const TBookmark linha = r->GetBookmark();
    if (Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) {
      Application().MessageBox("Material não existe ou está bloqueado!", "Material",
                               MB_OK | MB_ICONINFORMATION);
      continue;
    }
    rxmDataProdutoChange();
    r->GotoBookmark(linha);
    if (r->FieldByName("AplicacaoDireta")->AsInteger() == 1 && !RxMemoryOrdemCompra->IsEmpty())
      rateiaCustoOrdemCompra(StrToFloatDef(r->FieldByName("ProdutoPara")->AsString(), 0));
    r->GotoBookmark(linha);
  }
  if (r->BookmarkValid(atual)) r->GotoBookmark(atual);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::FiltraDistribuicao(double Material) {
  const int64_t material = static_cast<int64_t>(Material);
  RxMDistribuicaoCusto->SetFilter([material](TDataSet& d) {
    return ComoInteiro(d.FieldByName("ProdutoPara")->AsString()) == material;
  });
  RxMDistribuicaoCusto->SetFiltered(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::PropoeRateio(double Material, bool Direta) {
  TMemTable* r = RxMemoryData;
  TMemTable* d = RxMDistribuicaoCusto;
  auto grupos = RateioOrdensCompraXML(Material, Direta);
  double total = 0;
  for (grupos->First(); !grupos->Eof(); grupos->Next())
    total += ValorOuZero(grupos->FieldByName("VALOR")->Value());
  if (total == 0) return;
  auto parte = [&](double rateio, const char* campo) {
    return ArredondaBanco(2, rateio * r->FieldByName(campo)->AsFloat());
  };
  for (grupos->First(); !grupos->Eof(); grupos->Next()) {
    const double rateio = ValorOuZero(grupos->FieldByName("VALOR")->Value()) / total;
    d->Append();
    d->FieldByName("Valor")->SetValue(Variant(0.0));
    d->FieldByName("id_item")->SetValue(r->FieldByName("id_item")->Value());
    d->FieldByName("ProdutoPara")->SetAsString(FloatToStr(Material));
    d->FieldByName("CodigoAlmoxarifado")->SetValue(r->FieldByName("CodigoAlmoxarifado")->Value());
    d->FieldByName("CodigoContaContabil")
        ->SetValue(Variant(ValorOuZero(grupos->FieldByName("CODIGO_EMPENHO")->Value())));
    RxMDistribuicaoCustoCodigoContaContabilChange();
    d->FieldByName("ContaContabil")
        ->SetAsString(grupos->FieldByName("DESCRICAO_EMPENHO")->AsString());
    if (ValorOuZero(grupos->FieldByName("CODIGO_OBJETO_CUSTO")->Value()) > 0) {
      d->FieldByName("CodigoObjetoCusto")
          ->SetAsString(grupos->FieldByName("CODIGO_OBJETO_CUSTO")->AsString());
      RxMDistribuicaoCustoCodigoObjetoCustoChange();
    }
    d->FieldByName("ObjetoCusto")->SetAsString(grupos->FieldByName("DESCRICAO_OBJETO")->AsString());
    d->FieldByName("Valor")->SetValue(
        Variant(parte(rateio, "ProdutoValor") - parte(rateio, "DescontoItem") +
                parte(rateio, "DespesasAcessorias") + parte(rateio, "ValorFrete")));
    d->Post();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::rateiaCustoOrdemCompra(double Material) {
  FiltraDistribuicao(Material);
  if (!RxMDistribuicaoCusto->IsEmpty()) return;
  ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
  PropoeRateio(Material, false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::distribuiCustoOrdensCompra() {
  RxMDistribuicaoCusto->SetFiltered(false);
  if (!RxMDistribuicaoCusto->IsEmpty() || !TemOrdens()) return;
  ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next())
    if (r->FieldByName("AplicacaoDireta")->AsInteger() == 1)
      PropoeRateio(StrToFloatDef(r->FieldByName("ProdutoPara")->AsString(), 0),
                   ordemCompraDireta == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMemoryDataAfterScroll() {
  if (!RxMemoryData->Active() || RxMemoryData->IsEmpty() ||
      RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() != 1) {
    GBDistribuicao->Hide();
    return;
  }
  FiltraDistribuicao(StrToFloatDef(RxMemoryData->FieldByName("ProdutoPara")->AsString(), 0));
  GBDistribuicao->Show();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::BIncluirDistribuicaoClick(TObject*) {
  TMemTable* d = RxMDistribuicaoCusto;
  d->Append();
  d->FieldByName("Valor")->SetValue(Variant(0.0));
  for (const char* c : {"id_item", "ProdutoPara", "CodigoAlmoxarifado"})
    d->FieldByName(c)->SetValue(RxMemoryData->FieldByName(c)->Value());
  d->Post();
  cxGridDBDistribuicao->SetFocusedColumn(
      cxGridDBDistribuicao->GetColumnByFieldName("CodigoContaContabil"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::BExcluirDistribuicaoClick(TObject*) {
  if (!RxMDistribuicaoCusto->IsEmpty()) RxMDistribuicaoCusto->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::DistribuicaoButtonClick(const std::string& Campo,
                                                                  int Tipo) {
  TMemTable* d = RxMDistribuicaoCusto;
  if (d->IsEmpty()) return;
  d->Edit();
  const std::string codigo = pesquisaPorTipo(Tipo);
  if (codigo.empty()) return;
  if (Campo == "CodigoContaContabil") {
    d->FieldByName(Campo)->SetValue(Variant(StrToFloatDef(codigo, 0)));
    RxMDistribuicaoCustoCodigoContaContabilChange();
  } else {
    d->FieldByName(Campo)->SetAsString(codigo);
    RxMDistribuicaoCustoCodigoObjetoCustoChange();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMDistribuicaoCustoCodigoContaContabilChange() {
  TMemTable* d = RxMDistribuicaoCusto;
  if (d->FieldByName("CodigoContaContabil")->IsNull()) return;
  auto q =
      AbreQuery(kSqlContaContabilV2, {{"CONTA", d->FieldByName("CodigoContaContabil")->Value()},
                                      {"CODIGO_EMPRESA", Origem.codEmpresa}});
  if (q->IsEmpty()) Para("Conta Contábil não existe!", "Distribuição de Custo");
  d->FieldByName("ContaContabil")->SetAsString(q->Fields(0)->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMDistribuicaoCustoCodigoObjetoCustoChange() {
  TMemTable* d = RxMDistribuicaoCusto;
  const std::string objeto = Trim(d->FieldByName("CodigoObjetoCusto")->AsString());
  if (objeto.empty()) return;
  auto q =
      AbreQuery(kSqlObjetoCustoV2, {{"CODIGO_OBJETO_CUSTO", Variant(StrToFloatDef(objeto, -1))}});
  if (q->IsEmpty()) Para("Objeto de Custo não existe!", "Distribuição de Custo");
  d->FieldByName("ObjetoCusto")->SetAsString(q->Fields(0)->AsString());
}

}  // namespace vorta
